/*
 * Posts JSON to the service over HTTP and turns the outcome into a parsed object or nothing, with
 * logging, message boxes and a failure code kept per thread. The public post forms gather their
 * arguments into a Call and end in send, which runs a request from its admission checks to the
 * central check of the reply. A request shares the push cookie and time-out marks through the app
 * delegate's request state, and its thread's last failure is overwritten by the next one. To shut
 * down, endRequests comes first, then waitUntilNoRequestRuns, which counts the requests still
 * inside send.
 */
#include "WebService/ConnectionUtils.h"

#include "BuildConfig.h"
#include "WebService/NSCustomResult.h"
#include "core/AppDelegateInterface.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/SharedRequestState.h"
#include "core/Utils.h"
#include "platform/Assert.h"
#include "platform/Cancellation.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/SessionWork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QDeadlineTimer>
#include <QJsonParseError>
#include <QMutex>
#include <QNetworkCookie>
#include <QSslCertificate>
#include <QThread>

namespace {

// See lastFailureOfThisThread.
thread_local OptionalText t_lastFailure;
// Set together with the text above on each path out of send, so the two agree; both are empty
// after a request that did not fail.
thread_local std::optional<int> t_lastFailureCode;

// Guards g_observer, which one thread may replace while another is logging.
QMutex g_observerMutex;
ConnectionUtils::LogObserver g_observer;

void notifyObserver(const QString &prefix, const QString &text, bool important)
{
    // The observer is copied under the lock and called after it is released. Called under the
    // lock, an observer that logs or sets another observer would deadlock on this non-recursive
    // mutex. It follows that a replaced observer can still get a call already on its way.
    ConnectionUtils::LogObserver observer;
    {
        QMutexLocker l(&g_observerMutex);
        observer = g_observer;
    }
    if (observer)
        observer(prefix, text, important);
}

// The text goes to the log and the observer as it is given: nothing is masked here, so callers
// pass JSON through maskedForLog first.
void logText(const QString &prefix, const QString &text, bool important)
{
    writeLog(prefix, text, important);
    notifyObserver(prefix, text, important);
}

void logData(const QString &prefix, const QByteArray &data, bool important)
{
    writeLogData(prefix, data, important);
    notifyObserver(prefix, QString::fromUtf8(data), important);
}

// A value that is neither array nor object becomes an empty object, so a plain string or number is
// written as {}.
QByteArray compactJson(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Polls that run by themselves carry one of these two tags; send shows no transport failure box
// for them and does not mark them as timed out. A request without a tag counts as the user's own
// and does get the box for failures other than a time-out.
bool isBackgroundTag(const OptionalText &screenId)
{
    return screenId
        && (*screenId == ConnectionUtils::newTelopRequestId || *screenId == ConnectionUtils::heartBeatRequestId);
}

// The first cookie named exactly "bcp" wins. A reply without one gives nothing, which differs from
// a cookie with an empty value.
OptionalText bcpCookieOf(const QList<QNetworkCookie> &cookies)
{
    for (const QNetworkCookie &c : cookies) {
        if (c.name() == "bcp")
            return QString::fromUtf8(c.value());
    }
    return std::nullopt;
}

} // namespace

// Adds the given certificates to the system's list instead of replacing it, so servers signed by a
// public authority are still accepted. With blank text, or text that holds no readable
// certificate, the system's list stands alone.
QSslConfiguration ConnectionUtils::sslConfigurationTrusting(const QByteArray &pem)
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // The system's list is read once per process.
    static const QList<QSslCertificate> systemCertificates = QSslConfiguration::systemCaCertificates();
    // A copy, because the static list is shared by all later calls and must not gather their extra
    // certificates.
    QList<QSslCertificate> trusted = systemCertificates;
    if (!pem.trimmed().isEmpty())
        trusted += QSslCertificate::fromData(pem, QSsl::Pem);
    conf.setCaCertificates(trusted);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    conf.setProtocol(QSsl::SecureProtocols);
    return conf;
}

ConnectionUtils::ConnectionUtils() : ConnectionUtils(QByteArray(BuildConfig::trustedCertificatePem)) {}

ConnectionUtils::ConnectionUtils(const QByteArray &trustedCertificatePem)
    : m_sslConfiguration(sslConfigurationTrusting(trustedCertificatePem))
{
}

ConnectionUtils::~ConnectionUtils() = default;

QString ConnectionUtils::errorcode0005()
{
    return localizedString(QStringLiteral("ERR_0005"));
}

QString ConnectionUtils::errorcode0006()
{
    return localizedString(QStringLiteral("ERR_0006"));
}

// Works in two ways: requests already waiting for a reply are released through the stop callback
// in send, and later ones are refused at its start. A stop request cannot be taken back on the
// same source.
void ConnectionUtils::endRequests()
{
    m_endRequests.request_stop();
}

// Returns true when no request is inside send, false when the time ran out first. A zero or
// negative time only looks at the count once and does not wait.
bool ConnectionUtils::waitUntilNoRequestRuns(int timeoutMs)
{
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    const bool onMain = platform::isMainThread();
    QMutexLocker l(&m_runningMutex);
    while (m_running > 0 && !deadline.hasExpired()) {
        // Off the GUI thread the condition alone is enough: the last request to leave wakes it,
        // and the loop looks at the count again after a wake-up without cause.
        if (!onMain) {
            m_noneRunning.wait(&m_runningMutex, deadline);
            continue;
        }
        // A request may wait for the GUI thread (a box) before it ends.
        l.unlock();
        // Run with the mutex released, since requests need it to enter and leave send. Without
        // this step a request waiting for its box in runOnMainAndWait and the GUI thread waiting
        // here would hold each other until the deadline.
        platform::runPendingMainThreadWork();
        l.relock();
        // Waits in short slices so that work queued for the GUI thread meanwhile is soon run: with
        // 400 ms left it waits up to 10 ms, with 3 ms left up to 3.
        m_noneRunning.wait(&m_runningMutex, QDeadlineTimer(qMin<qint64>(10, deadline.remainingTime())));
    }
    return m_running == 0;
}

// Names are compared exactly, case included, and at any depth of the JSON. A new request or reply
// field with private content needs its own entry here before it is logged.
const QStringList &ConnectionUtils::maskedKeys()
{
    // Passwords, the API key and the session id; besides them the push
    // authentication seed and key, and one-time URLs (they sign the user in).
    // Personal data: the registered bank account, the amounts of money moved
    // in and out (transfers, the cash-flow rows and totals) and the mail
    // addresses of the notification and target-rate mails.
    static const QStringList keys = {
        QStringLiteral("password"),
        QStringLiteral("apiKey"),
        QStringLiteral("loginPasswordOld"),
        QStringLiteral("loginPasswordNew1"),
        QStringLiteral("sessionId"),
        QStringLiteral("oneTimeURL"),
        QStringLiteral("authSeed"),
        QStringLiteral("authKey"),
        QStringLiteral("registFinancial"),
        QStringLiteral("transferAmount"),
        QStringLiteral("paymentPossibleAmount"),
        QStringLiteral("bookDepositAmount"),
        QStringLiteral("foundAmount"),
        QStringLiteral("depositAmount"),
        QStringLiteral("totalFoundAmount"),
        QStringLiteral("totalDepositAmount"),
        QStringLiteral("totalNetAmount"),
        QStringLiteral("mailAddress"),
        QStringLiteral("mobileMailAddress"),
    };
    return keys;
}

// Returns a masked copy; the value passed in, which may be the one sent or handed to the caller,
// stays as it was. A listed key loses its whole value, be it text, number, object or array:
// {"password":"x","rows":[{"sessionId":"y","n":1}]} keeps only the 1 readable. A plain value
// outside an object has no key to judge it by and comes back unchanged.
QJsonValue ConnectionUtils::maskedForLog(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject obj = value.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (maskedKeys().contains(it.key()))
                it.value() = maskText;
            else if (it.value().isObject() || it.value().isArray())
                it.value() = maskedForLog(it.value());
        }
        return obj;
    }
    if (value.isArray()) {
        QJsonArray arr = value.toArray();
        for (qsizetype i = 0; i < arr.size(); ++i)
            arr[i] = maskedForLog(arr.at(i));
        return arr;
    }
    return value;
}

void ConnectionUtils::setLogObserver(LogObserver observer)
{
    QMutexLocker l(&g_observerMutex);
    g_observer = std::move(observer);
}

// ---- the forms ----

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const OptionalText &authorHeader,
                                             int interval, const QString &executingMethod, const OptionalText &screenId)
{
    // The forms with a header, an interval or neither all pass through here; only the logout and
    // heartbeat forms fill a Call themselves, for the flag each one adds.
    Call call;
    call.authorHeader = authorHeader;
    call.interval = interval;
    call.executingMethod = executingMethod;
    call.screenId = screenId;
    return send(url, param, call);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const AuthorHeader &authorHeader,
                                             const QString &executingMethod, const OptionalText &screenId)
{
    return post(url, param, OptionalText(authorHeader.value), defaultInterval, executingMethod, screenId);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, int interval,
                                             const QString &executingMethod, const OptionalText &screenId)
{
    return post(url, param, OptionalText(), interval, executingMethod, screenId);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const QString &executingMethod,
                                             const OptionalText &screenId)
{
    return post(url, param, OptionalText(), defaultInterval, executingMethod, screenId);
}

ConnectionUtils::Reply ConnectionUtils::postNews(const QUrl &url, const Param &param, const QString &executingMethod,
                                                 const OptionalText &screenId)
{
    return post(url, param, OptionalText(), defaultInterval, executingMethod, screenId);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const QString &executingMethod,
                                             IsLogout isLogout, const OptionalText &screenId)
{
    // The logout flag travels with this request alone: replies of other
    // requests completing meanwhile still get the central check.
    const bool logout = isLogout == IsLogout::yes;
    // Set before the request leaves, so other threads see the logout while it is still under way.
    // send does not clear it when the request fails or is refused.
    if (logout)
        m_isLogedOut.store(true);
    Call call;
    call.executingMethod = executingMethod;
    call.screenId = screenId;
    call.isLogout = logout;
    return send(url, param, call);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const QString &executingMethod,
                                             IsLogout isLogout)
{
    return post(url, param, executingMethod, isLogout, std::nullopt);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const QString &executingMethod)
{
    return post(url, param, OptionalText(), defaultInterval, executingMethod, std::nullopt);
}

ConnectionUtils::Reply ConnectionUtils::post(const QUrl &url, const Param &param, const AuthorHeader &authorHeader,
                                             const QString &executingMethod)
{
    return post(url, param, OptionalText(authorHeader.value), defaultInterval, executingMethod, std::nullopt);
}

ConnectionUtils::Reply ConnectionUtils::postHeartBeat(const QUrl &url, const Param &param,
                                                      const OptionalText &authorHeader, int interval,
                                                      const QString &executingMethod, const OptionalText &screenId)
{
    // The quiet form: send logs neither its transport failures nor its reply, shows no box for
    // them and leaves the time-out marks alone. It still logs its parameters, takes part in the
    // cookie cycle and has a parsed reply checked centrally, so a box from that check can appear.
    Call call;
    call.authorHeader = authorHeader;
    call.interval = interval;
    call.executingMethod = executingMethod;
    call.screenId = screenId; // not used by the quiet form
    call.heartBeat = true;
    return send(url, param, call);
}

// ---- helpers ----

UrlSessionResponse ConnectionUtils::sendSynchronousRequestWithSession(SharedUrlSession &session,
                                                                      const QNetworkRequest &request,
                                                                      const QByteArray &body, int timeoutMs,
                                                                      std::stop_token cancel)
{
    return session.post(request, body, timeoutMs, std::move(cancel));
}

// To be read on the thread that sent, before it sends again. It tells apart the reasons for an
// empty reply; a service answer whose result is not "OK" was still read and leaves nothing here.
OptionalText ConnectionUtils::lastFailureOfThisThread()
{
    return t_lastFailure;
}

std::optional<int> ConnectionUtils::lastFailureCodeOfThisThread()
{
    return t_lastFailureCode;
}

void ConnectionUtils::getFurtherInformationWithURL(const QString &url, const std::optional<TransportError> &error)
{
    if (!error)
        return;
    logText(QStringLiteral("Pull Exception: "), url, true);
    logText(QStringLiteral("Pull Exception: "), TransportError::description(error->code), true);
}

QNetworkRequest ConnectionUtils::buildRequest(const QUrl &url, const OptionalText &cookie,
                                              const OptionalText &authorHeader) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Data-Type", "json");
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Accept-Language", "ja");
    request.setRawHeader("charset", "UTF-8");
    // Without a cookie or authorization value the header is left out altogether, not sent empty.
    if (cookie)
        request.setRawHeader("Cookie", cookie->toUtf8());
    if (authorHeader)
        request.setRawHeader("Authorization", authorHeader->toUtf8());
    // The trust settings matter only for an encrypted connection; a plain http address goes out
    // without them.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        request.setSslConfiguration(m_sslConfiguration);
    return request;
}

// ---- the core ----

ConnectionUtils::Reply ConnectionUtils::send(const QUrl &url, const Param &param, const Call &call)
{
    // Counts the request for as long as send runs, boxes included: as the first local it is
    // destroyed last, on every return. It must also stand before the stop check below. A request
    // that waitUntilNoRequestRuns missed was counted after endRequests, and so finds the stop and
    // is refused.
    struct Running
    {
        ConnectionUtils &c;
        explicit Running(ConnectionUtils &owner)
            : c(owner)
        {
            QMutexLocker l(&c.m_runningMutex);
            ++c.m_running;
        }
        ~Running()
        {
            QMutexLocker l(&c.m_runningMutex);
            if (--c.m_running == 0)
                c.m_noneRunning.wakeAll();
        }
    } running(*this);

    // A user name and password inside the address are dropped, as this text goes into the log.
    const QString shownUrl = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!platform::SessionWork::isRunningHere()) {
        // Only the session's work sends, so that the session's end waits for
        // every request and what follows its reply (platform/SessionWork.h).
        const QString refusal = QStringLiteral("%1 (%2) on thread \"%3\": sent from outside the session's work")
                                    .arg(shownUrl, call.executingMethod, QThread::currentThread()->objectName());
        logText(QStringLiteral("Pull refused: "), refusal, true);
        platform::reportAssert(qPrintable(QStringLiteral("a request is the session's work: ") + refusal), __FILE__,
                               __LINE__);
        t_lastFailureCode = TransportError::cancelled;
        t_lastFailure = TransportError::description(TransportError::cancelled);
        return std::nullopt;
    }
    // Refused before the cookie ticket is taken, so there is no cookie cycle to finish. The caller
    // sees the same as for a cancelled request: no reply, and the code "cancelled".
    if (m_endRequests.stop_requested()) {
        logText(QStringLiteral("Pull not sent: "),
                QStringLiteral("%1 (%2): the program is ending").arg(shownUrl, call.executingMethod), true);
        t_lastFailureCode = TransportError::cancelled;
        t_lastFailure = TransportError::description(TransportError::cancelled);
        return std::nullopt;
    }

    AppDelegateInterface *delegate = appDelegate();
    SharedRequestState &state = delegate->requestState();

    // The push cookie goes out only while the cookie cycle is on; this request
    // takes part in the cycle when the flag was set as it was sent.
    const SharedRequestState::CookieTicket ticket = state.cookieForRequest();
    // A ticket in the cycle with the cookie a1 sends "bcp=a1". One in the cycle without a stored
    // cookie sends none, yet still finishes the cycle after the reply.
    OptionalText cookie;
    if (ticket.inCycle && ticket.cookie)
        cookie = QStringLiteral("bcp=%1").arg(*ticket.cookie);

    // The request carries the real parameters; only the copy made for the log is masked. Without
    // parameters the body stays empty.
    const QNetworkRequest request = buildRequest(url, cookie, call.authorHeader);
    QByteArray body;
    if (param) {
        body = QJsonDocument(*param).toJson(QJsonDocument::Compact);
        logData(QStringLiteral("Pull request: "), compactJson(maskedForLog(*param)), false);
    }

    // An interval of zero or less means the default. The value is in seconds and the session takes
    // milliseconds, so 15 becomes 15000.
    const int seconds = call.interval > 0 ? call.interval : defaultInterval;
    // A thread that runs in a cancel scope (the notice poll) is released at
    // once when its token stops; every request is when the program ends them.
    std::stop_source stop;
    // Either token stops this request's own source, so cancelling one scope leaves other requests
    // running. A callback made on a token already stopped runs at once, which covers a stop that
    // came after the check above. Both callbacks are declared after the source and so are gone
    // before it is.
    const auto stopThis = [&stop] { stop.request_stop(); };
    const std::stop_callback byScope(platform::currentStopToken(), stopThis);
    const std::stop_callback byEnd(m_endRequests.get_token(), stopThis);
    const UrlSessionResponse response =
        sendSynchronousRequestWithSession(SharedUrlSession::shared(), request, body, seconds * 1000, stop.get_token());
    const std::optional<TransportError> &error = response.error;
    // Cancelled by this side: no failure of the service, so no box and no
    // time-out mark; the caller gets no reply and this thread's last failure
    // says "cancelled".
    const bool cancelled = error && error->code == TransportError::cancelled;

    // The program's end is tested first because both kinds of stop arrive with the same code. Here
    // the request may already have reached the service, so the log must not say that it was not
    // sent.
    if (cancelled && m_endRequests.stop_requested())
        logText(QStringLiteral("Pull abandoned: "),
                QStringLiteral("%1 (%2): the program is ending; whether the service took it is not known")
                    .arg(shownUrl, call.executingMethod),
                true);
    else if (cancelled)
        logText(QStringLiteral("Pull cancelled: "), shownUrl, false);
    else if (!call.heartBeat)
        getFurtherInformationWithURL(shownUrl, error);

    // Done for failed and cancelled requests as well, with no cookie when there was no response,
    // so that a cycle begun with the ticket is not left open.
    if (ticket.inCycle)
        state.finishCookieCycle(response.hasResponse ? bcpCookieOf(response.setCookies) : std::nullopt);

    // Also called without a time-out, with false, so a later request with the same tag that gets
    // through takes the mark away.
    if (!call.heartBeat && !cancelled && call.screenId) {
        const bool timedOut = error && error->code == TransportError::timedOut;
        state.updateTimeOutMark(*call.screenId, timedOut && !isBackgroundTag(call.screenId));
    }

    // A time-out names the screen in a parse-error message and shows nothing when there is no tag;
    // other failures show the common error box, and this thread waits until it has been dealt with
    // on the GUI thread.
    if (!call.heartBeat && error && !cancelled && !isBackgroundTag(call.screenId)) {
        if (error->code != TransportError::timedOut) {
            // The user is told in their language when the certificate was
            // the cause; the system's own text says it only in English.
            const QString cause = TransportError::isCertificateFailure(error->code)
                ? localizedString(QStringLiteral("ERR_SERVICE_CERTIFICATE_NOT_TRUSTED"))
                : TransportError::userText(error->code);
            const QString text = localizedString(QStringLiteral("COMMON_ERROR_REFFIX")) + QLatin1Char('\n') + cause;
            platform::runOnMainAndWait([text] { appDelegate()->showCommonErrorBox(text); });
        } else if (call.screenId) {
            const QString text = platform::format(localizedString(QStringLiteral("ERR_PROCCESS_CONTENT")),
                                                  errorcode0006(), *call.screenId);
            platform::runOnMain([text] { appDelegate()->showParseJsonError(text); });
        }
    }

    // Parse the reply.
    Reply reply;
    bool unreadable = false;
    // An empty answer is normal for a heartbeat: it gives no reply but is no failure either. For
    // other requests it counts as unreadable, as do broken JSON and JSON whose top level is not an
    // object, such as [].
    if (!error && !(call.heartBeat && (!response.data || response.data->isEmpty()))) {
        const OptionalText text = stringFromUTF8Data(response.data ? response.data : std::optional<QByteArray>(QByteArray()));
        if (text) {
            QJsonParseError parseError{};
            const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &parseError);
            if (parseError.error == QJsonParseError::NoError && doc.isObject())
                reply = doc.object();
        }
        unreadable = !reply;
    }
    // A transport error takes precedence over an unreadable body, and a readable reply clears what
    // an earlier request on this thread left behind.
    if (error)
        t_lastFailureCode = error->code;
    else if (unreadable)
        t_lastFailureCode = TransportError::cannotParseResponse;
    else
        t_lastFailureCode.reset();
    t_lastFailure = t_lastFailureCode ? OptionalText(TransportError::description(*t_lastFailureCode)) : std::nullopt;

    // Stays empty when the reply has no usable "result"; such a reply is not logged, but it still
    // goes to the central check.
    OptionalText result;
    if (reply) {
        result = NSCustomResult::textOfValue(reply->value(QLatin1String("result")));
        if (!call.heartBeat && result) {
            const QString masked = QString::fromUtf8(compactJson(maskedForLog(*reply)));
            if (*result == QLatin1String("OK"))
                logText(QStringLiteral("Pull response: "), masked, false);
            else
                logText(QStringLiteral("Pull response error: "), masked, true);
        }
    }

    // Unlike a transport failure, this is shown for the background tags too, and it names the
    // executing method instead of the screen.
    if (!call.heartBeat && unreadable) {
        const QString text = platform::format(localizedString(QStringLiteral("ERR_PROCCESS_CONTENT")), errorcode0005(),
                                              call.executingMethod);
        platform::runOnMain([text] { appDelegate()->showParseJsonError(text); });
    }

    // The logout's own reply skips this check. For others, a text from processPullError is shown
    // before send returns, and the caller still receives the reply, so it must look at the result
    // itself and not take a returned object for success.
    if (!call.isLogout && reply) {
        const OptionalText central = delegate->processPullError(result);
        if (central) {
            const QString text = *central;
            platform::runOnMainAndWait([text] { appDelegate()->showPullErrorBox(text); });
        }
    }
    return reply;
}
