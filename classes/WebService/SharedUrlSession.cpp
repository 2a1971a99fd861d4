#include "WebService/SharedUrlSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

namespace {

// Extra time the caller waits beyond the exchange's own time-out before it
// gives up on a network thread that did not answer.
constexpr int kGraceMs = 10000;

bool isLoopbackHost(const QString &host)
{
    const QString h = host.toLower();
    if (h == QLatin1String("localhost"))
        return true;
    QHostAddress address;
    return address.setAddress(h) && address.isLoopback();
}

// Why an exchange to this address is not even started; nothing when it may be.
std::optional<TransportError> refusalFor(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty())
        return TransportError{TransportError::badURL, QStringLiteral("The URL is not valid.")};
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host()))
        return TransportError{TransportError::requiresSecureConnection,
                              QStringLiteral("A secure connection (https) is required for %1.").arg(url.host())};
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return TransportError{TransportError::unsupportedURL,
                              QStringLiteral("The URL scheme \"%1\" is not supported.").arg(url.scheme())};
    return std::nullopt;
}

const TransportError kUnavailable{TransportError::cancelled, QStringLiteral("The URL session is not available.")};
const TransportError kCancelled{TransportError::cancelled, QStringLiteral("The request was cancelled.")};
const TransportError kTimedOut{TransportError::timedOut, QStringLiteral("The request timed out.")};

UrlSessionResponse failed(const TransportError &error)
{
    UrlSessionResponse response;
    response.error = error;
    return response;
}

} // namespace

// One exchange, shared by the caller and the network thread.
struct UrlExchange
{
    QNetworkRequest request;
    QByteArray body;
    bool isGet = false;
    int timeoutMs = 30000;
    qint64 maxBytes = SharedUrlSession::maximumReplySize;
    // An exchange nobody waits for: its result goes to `onDone` on the main
    // thread while `context` stands (read there only).
    std::function<void(const UrlSessionResponse &)> onDone;
    QPointer<QObject> context;

    QMutex mutex;
    QWaitCondition finished;
    bool done = false;      // the network thread has put the response here
    bool cancelled = false; // the caller's stop token stopped it first
    bool abandoned = false; // the caller has gone; the network thread drops the reply
    QEventLoop *callerLoop = nullptr; // GUI-thread caller only
    UrlSessionResponse response;

    // Wakes the caller waiting for ex; the waker holds ex->mutex.
    static void wakeCaller(const std::shared_ptr<UrlExchange> &ex)
    {
        ex->finished.wakeAll();
        if (ex->callerLoop) {
            // The loop is the caller's local: quit only while it still waits in it.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [ex] {
                QMutexLocker l(&ex->mutex);
                if (ex->callerLoop)
                    ex->callerLoop->quit();
            }, Qt::QueuedConnection);
        }
    }

    // Network thread only.
    QPointer<QNetworkReply> reply;
    bool timedOut = false;
    bool tooLarge = false;
    bool refusedRedirect = false;
    QList<QSslError> sslErrors;
};

class UrlSessionWorker : public QObject
{
public:
    UrlSessionWorker() = default;

    void start(const std::shared_ptr<UrlExchange> &ex)
    {
        {
            // Cancelled (or given up) before the network thread got to it.
            QMutexLocker l(&ex->mutex);
            if (ex->abandoned)
                return;
        }
        QNetworkRequest request = ex->request;
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        // A kept connection (and its TLS session) was checked against the
        // certificates the exchange that opened it trusted: one that trusts
        // others opens its own.
        const QList<QSslCertificate> trusted = request.sslConfiguration().caCertificates();
        if (trusted != m_trusted) {
            m_manager.clearConnectionCache();
            m_trusted = trusted;
        }
        QNetworkReply *reply = ex->isGet ? m_manager.get(request) : m_manager.post(request, ex->body);
        ex->reply = reply;

        SharedUrlSession::startTimeOut(reply, ex->timeoutMs, [ex, reply] {
            ex->timedOut = true;
            reply->abort();
        });

        connect(reply, &QNetworkReply::sslErrors, reply, [ex](const QList<QSslError> &errors) {
            ex->sslErrors += errors; // never ignored: the handshake fails
        });
        connect(reply, &QNetworkReply::redirected, reply, [ex, reply](const QUrl &target) {
            // Same rule as for the first URL: TLS, or plain HTTP on loopback.
            const bool allowed = target.scheme() == QLatin1String("https")
                || (target.scheme() == QLatin1String("http") && isLoopbackHost(target.host()));
            if (allowed) {
                emit reply->redirectAllowed();
            } else {
                ex->refusedRedirect = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [ex, reply](qint64 received, qint64) {
            if (received > ex->maxBytes) {
                ex->tooLarge = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, ex, reply] { complete(ex, reply); });
    }

    // The reply goes with its completion (deleteLater), which the guarded
    // pointer notices; a reply that has finished already ignores the abort.
    void abort(const std::shared_ptr<UrlExchange> &ex)
    {
        if (ex->reply)
            ex->reply->abort();
    }

    // Hands the result of an exchange nobody waits for to the main thread.
    static void deliver(const std::shared_ptr<UrlExchange> &ex, UrlSessionResponse response)
    {
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(app, [ex, response = std::move(response)] {
                if (ex->context)
                    ex->onDone(response);
            }, Qt::QueuedConnection);
        }
    }

private:
    static bool isContentLevelError(QNetworkReply::NetworkError e)
    {
        // Errors Qt derives from the HTTP status alone; the status is not examined.
        return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
            || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
    }

    void complete(const std::shared_ptr<UrlExchange> &ex, QNetworkReply *reply)
    {
        UrlSessionResponse response;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        response.hasResponse = status.isValid();
        response.statusCode = status.toInt();
        response.setCookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();

        const QNetworkReply::NetworkError e = reply->error();
        if (ex->timedOut) {
            response.error = kTimedOut;
        } else if (ex->refusedRedirect) {
            response.error = TransportError{TransportError::requiresSecureConnection,
                                            QStringLiteral("The server redirected to an insecure address.")};
        } else if (ex->tooLarge) {
            response.error = TransportError{TransportError::dataLengthExceedsMaximum,
                                            QStringLiteral("The reply is too large.")};
        } else if (e != QNetworkReply::NoError && !(response.hasResponse && isContentLevelError(e))) {
            response.error = TransportError{TransportError::codeForNetworkError(e, ex->sslErrors), reply->errorString()};
        } else {
            response.data = reply->readAll();
        }
        reply->deleteLater();

        if (ex->onDone) {
            deliver(ex, std::move(response));
            return;
        }
        QMutexLocker lock(&ex->mutex);
        if (ex->abandoned || ex->cancelled)
            return;
        ex->response = std::move(response);
        ex->done = true;
        UrlExchange::wakeCaller(ex);
    }

    QNetworkAccessManager m_manager;
    QList<QSslCertificate> m_trusted; // of the last exchange started
};

class SharedUrlSessionPrivate : public QThread
{
public:
    SharedUrlSessionPrivate()
    {
        setObjectName(QStringLiteral("Corvane.URLSession"));
        start();
        QMutexLocker l(&m_mutex);
        while (!m_worker)
            m_ready.wait(&m_mutex);
    }

    ~SharedUrlSessionPrivate() override { stop(); }

    // Ends the thread; its network access manager goes with it.
    void stop()
    {
        quit();
        wait();
    }

    UrlSessionWorker *worker() const
    {
        QMutexLocker l(&m_mutex);
        return m_worker;
    }

    // Queues fn for the worker on the network thread; false once the
    // thread has ended (the worker is taken away under the same lock before
    // it goes, and events queued for it go with it).
    bool queue(std::function<void(UrlSessionWorker *)> fn) const
    {
        QMutexLocker l(&m_mutex);
        UrlSessionWorker *w = m_worker;
        if (w)
            QMetaObject::invokeMethod(w, [w, fn = std::move(fn)] { fn(w); }, Qt::QueuedConnection);
        return w != nullptr;
    }

protected:
    void run() override
    {
        UrlSessionWorker worker;
        {
            QMutexLocker l(&m_mutex);
            m_worker = &worker;
            m_ready.wakeAll();
        }
        exec();
        QMutexLocker l(&m_mutex);
        m_worker = nullptr;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_ready;
    UrlSessionWorker *m_worker = nullptr;
};

SharedUrlSession &SharedUrlSession::shared()
{
    static SharedUrlSession instance;
    return instance;
}

SharedUrlSession::SharedUrlSession() : d(std::make_unique<SharedUrlSessionPrivate>())
{
    // The network access manager must go while the application object still
    // stands: Qt's own network thread, ended with it, closes its cached TLS
    // connections through the application (at process exit, after the
    // application, that gave "QObject::connect(QObject, Unknown): invalid
    // nullptr parameter" at every quit after a login). The application calls
    // this first thing when it is destroyed.
    qAddPostRoutine([] { shared().d->stop(); });
}

SharedUrlSession::~SharedUrlSession() = default;

QTimer *SharedUrlSession::startTimeOut(QObject *owner, int timeoutMs, std::function<void()> onTimeOut)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(onTimeOut));
    timer->start(timeoutMs);
    return timer;
}

void SharedUrlSession::get(const QNetworkRequest &request, qint64 maxBytes, int timeoutMs, QObject *context,
                           std::function<void(const UrlSessionResponse &)> done)
{
    auto ex = std::make_shared<UrlExchange>();
    ex->request = request;
    ex->isGet = true;
    ex->timeoutMs = qMax(1, timeoutMs);
    ex->maxBytes = qMin(maxBytes, maximumReplySize);
    ex->onDone = std::move(done);
    ex->context = context;
    if (std::optional<TransportError> refusal = refusalFor(request.url())) {
        UrlSessionWorker::deliver(ex, failed(*refusal));
        return;
    }
    if (!d->queue([ex](UrlSessionWorker *worker) { worker->start(ex); }))
        UrlSessionWorker::deliver(ex, failed(kUnavailable));
}

UrlSessionResponse SharedUrlSession::post(const QNetworkRequest &request, const QByteArray &body, int timeoutMs,
                                          std::stop_token cancel)
{
    if (std::optional<TransportError> refusal = refusalFor(request.url()))
        return failed(*refusal);
    if (!d->worker() || QThread::currentThread() == d.get())
        return failed(kUnavailable);
    if (cancel.stop_requested())
        return failed(kCancelled);

    auto ex = std::make_shared<UrlExchange>();
    ex->request = request;
    ex->body = body;
    ex->timeoutMs = qMax(1, timeoutMs);

    QCoreApplication *app = QCoreApplication::instance();
    const bool onGuiThread = app && QThread::currentThread() == app->thread();
    QEventLoop loop;
    if (onGuiThread)
        ex->callerLoop = &loop;

    // Runs on the thread that asks for the stop (here at once when that
    // happened since the check above). Whoever takes the exchange's lock
    // first, this or the reply's completion, decides the outcome. The
    // callback is unregistered, waiting for a run on another thread, before
    // this function returns and only after the lock below is released.
    std::stop_callback onCancel(cancel, [ex] {
        QMutexLocker l(&ex->mutex);
        if (ex->done || ex->abandoned)
            return;
        ex->cancelled = true;
        UrlExchange::wakeCaller(ex);
    });

    if (!d->queue([ex](UrlSessionWorker *worker) { worker->start(ex); })) {
        QMutexLocker l(&ex->mutex);
        ex->callerLoop = nullptr;
        ex->abandoned = true;
        return failed(kUnavailable);
    }

    const int waitMs = ex->timeoutMs + kGraceMs;
    if (onGuiThread) {
        bool finishedAlready;
        {
            QMutexLocker l(&ex->mutex);
            finishedAlready = ex->done || ex->cancelled;
        }
        if (!finishedAlready) {
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            guard.start(waitMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }

    QMutexLocker l(&ex->mutex);
    ex->callerLoop = nullptr;
    if (!onGuiThread) {
        QDeadlineTimer deadline(waitMs);
        while (!ex->done && !ex->cancelled && ex->finished.wait(&ex->mutex, deadline)) {
        }
    }
    if (ex->done)
        return ex->response;
    // Cancelled, or the network thread never answered: the reply that may
    // still come is dropped there, and the exchange aborted.
    ex->abandoned = true;
    d->queue([ex](UrlSessionWorker *worker) { worker->abort(ex); });
    return failed(ex->cancelled ? kCancelled : kTimedOut);
}
