#pragma once
// The request machinery of the service client: one JSON request posted to
// the trading service, the calling thread blocked until the reply, the error
// or the time-out. Transport errors, time-outs, unreadable replies and result
// codes that end the session are reported here, once, through the
// application delegate; the operations only copy the reply into their
// NSCustomResult.
//
// Every form below forwards to the core form with the defaults it names
// (30 s, no Authorization, no screen tag). Several threads may send at the
// same time through one instance. A request sent on a thread inside a
// platform::CancelScope ends at once, without a reply and without a box,
// when the scope's token stops (lastFailureOfThisThread then says so); so
// does every request once the program ends them all (endRequests).
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QWaitCondition>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include "WebService/SharedUrlSession.h"
#include "platform/Types.h"

// The "Authorization" value of a request (a distinct type, so that it is never
// taken for a method or screen tag by overload resolution).
struct AuthorHeader
{
    explicit AuthorHeader(QString v) : value(std::move(v)) {}
    QString value;
};

// Whether a request is the logout request.
enum class IsLogout : bool { no = false, yes = true };

class ConnectionUtils
{
public:
    using Param = std::optional<QJsonObject>;
    using Reply = std::optional<QJsonObject>;

    static constexpr int defaultInterval = 30; // seconds
    // Background requests whose transport failures are never shown: the
    // main window's notice poll and the news ticker tag theirs with these.
    static inline const QString heartBeatRequestId = QStringLiteral("NOTIFICATION_REQUEST_HEART_BEAT_ID");
    static inline const QString newTelopRequestId = QStringLiteral("NEW_TELOP_REQUEST_ID");

    // Trusts the system's certificates plus the build's trusted certificate.
    ConnectionUtils();
    // Trusts the system's certificates plus the given PEM certificates (may be empty).
    explicit ConnectionUtils(const QByteArray &trustedCertificatePem);
    ~ConnectionUtils();
    ConnectionUtils(const ConnectionUtils &) = delete;
    ConnectionUtils &operator=(const ConnectionUtils &) = delete;

    // The core: given Authorization (or none), time-out in whole seconds and screen tag (or none).
    Reply post(const QUrl &url, const Param &param, const OptionalText &authorHeader, int interval,
               const QString &executingMethod, const OptionalText &screenId);
    Reply post(const QUrl &url, const Param &param, const AuthorHeader &authorHeader,
               const QString &executingMethod, const OptionalText &screenId);
    Reply post(const QUrl &url, const Param &param, int interval, const QString &executingMethod,
               const OptionalText &screenId);
    Reply post(const QUrl &url, const Param &param, const QString &executingMethod, const OptionalText &screenId);
    Reply postNews(const QUrl &url, const Param &param, const QString &executingMethod, const OptionalText &screenId);
    // The logout form: with IsLogout::yes the client counts as logged out from
    // then on, and this request's reply is kept from the central result-code check.
    Reply post(const QUrl &url, const Param &param, const QString &executingMethod, IsLogout isLogout,
               const OptionalText &screenId);
    Reply post(const QUrl &url, const Param &param, const QString &executingMethod, IsLogout isLogout);
    Reply post(const QUrl &url, const Param &param, const QString &executingMethod);
    Reply post(const QUrl &url, const Param &param, const AuthorHeader &authorHeader, const QString &executingMethod);
    // Quiet twin of the core for the push heartbeat: no exception or reply log
    // entries, no time-out marks, no transport or processing-error boxes.
    Reply postHeartBeat(const QUrl &url, const Param &param, const OptionalText &authorHeader, int interval,
                        const QString &executingMethod, const OptionalText &screenId);

    // One exchange through the session, blocking until it has completed or
    // `cancel` stops it.
    static UrlSessionResponse sendSynchronousRequestWithSession(SharedUrlSession &session,
                                                               const QNetworkRequest &request,
                                                               const QByteArray &body, int timeoutMs,
                                                               std::stop_token cancel = {});
    // Writes a transport error to the log (two important entries); nothing without an error.
    static void getFurtherInformationWithURL(const QString &url, const std::optional<TransportError> &error);
    // Why the last request this thread sent (through any instance) brought
    // no reply: the English text of its transport error, or of a reply that
    // could not be read. Nothing after a readable reply or before any request.
    static OptionalText lastFailureOfThisThread();
    // The same as a code (TransportError's; cannotParseResponse for a reply
    // that could not be read).
    static std::optional<int> lastFailureCodeOfThisThread();

    // True once this client has sent a logout request; never cleared.
    bool isLogedOut() const { return m_isLogedOut.load(); }

    // The program is ending and waits for no reply: every request under way
    // through this instance ends at once, as cancelled (no box, no time-out
    // mark), and every later one is refused unsent. Each is logged as one
    // whose outcome at the service is not known (a request that had gone
    // out may still be carried out there). Any thread; once for good.
    void endRequests();
    // Stops when endRequests is called (work that would only ask again gives up).
    std::stop_token endOfRequests() const { return m_endRequests.get_token(); }
    // Waits until no request runs through this instance, at most timeoutMs
    // (on the GUI thread it runs what other threads wait for it to run
    // meanwhile); answers whether none runs.
    bool waitUntilNoRequestRuns(int timeoutMs);

    // Texts of "ERR_0005" (unreadable reply) and "ERR_0006" (time-out), in
    // the language chosen when they are shown (the client is made before the
    // user chooses one at the login).
    static QString errorcode0005();
    static QString errorcode0006();

    // TLS settings trusting the system's certificates and the given PEM
    // certificate(s), with the peer checked.
    static QSslConfiguration sslConfigurationTrusting(const QByteArray &pem);

    // The keys whose values never reach the log, wherever they occur.
    static const QStringList &maskedKeys();
    static QJsonValue maskedForLog(const QJsonValue &value);
    static inline const QString maskText = QStringLiteral("********");

    // Every entry this machinery hands to the log writer is also given to the
    // observer, when one is set (diagnostics and tests).
    using LogObserver = std::function<void(const QString &prefix, const QString &text, bool important)>;
    static void setLogObserver(LogObserver observer);

private:
    struct Call
    {
        OptionalText authorHeader;
        int interval = defaultInterval;
        QString executingMethod;
        OptionalText screenId;
        bool isLogout = false;
        bool heartBeat = false;
    };
    Reply send(const QUrl &url, const Param &param, const Call &call);
    QNetworkRequest buildRequest(const QUrl &url, const OptionalText &cookie, const OptionalText &authorHeader) const;

    QSslConfiguration m_sslConfiguration;
    std::atomic<bool> m_isLogedOut{false};
    std::stop_source m_endRequests;
    // Requests running through send (see waitUntilNoRequestRuns).
    QMutex m_runningMutex;
    QWaitCondition m_noneRunning;
    int m_running = 0;
};
