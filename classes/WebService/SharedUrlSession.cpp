#include "WebService/SharedUrlSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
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

} // namespace

// One exchange, shared by the caller and the network thread.
struct UrlExchange
{
    QNetworkRequest request;
    QByteArray body;
    int timeoutMs = 30000;

    QMutex mutex;
    QWaitCondition finished;
    bool done = false;
    bool abandoned = false;
    QEventLoop *callerLoop = nullptr; // GUI-thread caller only
    UrlSessionResponse response;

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
        QNetworkRequest request = ex->request;
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply *reply = m_manager.post(request, ex->body);
        ex->reply = reply;

        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, reply, [ex, reply] {
            ex->timedOut = true;
            reply->abort();
        });
        timer->start(ex->timeoutMs);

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
            if (received > SharedUrlSession::maximumReplySize) {
                ex->tooLarge = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, ex, reply] { complete(ex, reply); });
    }

    void abort(const std::shared_ptr<UrlExchange> &ex)
    {
        if (ex->reply)
            ex->reply->abort();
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
            response.error = TransportError{TransportError::timedOut, QStringLiteral("The request timed out.")};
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

        QMutexLocker lock(&ex->mutex);
        if (ex->abandoned)
            return;
        ex->response = std::move(response);
        ex->done = true;
        ex->finished.wakeAll();
        if (ex->callerLoop) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [ex] {
                QMutexLocker l(&ex->mutex);
                if (ex->callerLoop)
                    ex->callerLoop->quit();
            }, Qt::QueuedConnection);
        }
    }

    QNetworkAccessManager m_manager;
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

    ~SharedUrlSessionPrivate() override
    {
        quit();
        wait();
    }

    UrlSessionWorker *worker() const { return m_worker; }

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
    QMutex m_mutex;
    QWaitCondition m_ready;
    UrlSessionWorker *m_worker = nullptr;
};

SharedUrlSession &SharedUrlSession::shared()
{
    static SharedUrlSession instance;
    return instance;
}

SharedUrlSession::SharedUrlSession() : d(std::make_unique<SharedUrlSessionPrivate>()) {}

SharedUrlSession::~SharedUrlSession() = default;

UrlSessionResponse SharedUrlSession::post(const QNetworkRequest &request, const QByteArray &body, int timeoutMs)
{
    UrlSessionResponse refused;
    const QUrl url = request.url();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()) {
        refused.error = TransportError{TransportError::badURL, QStringLiteral("The URL is not valid.")};
        return refused;
    }
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host())) {
        refused.error = TransportError{TransportError::requiresSecureConnection,
                                       QStringLiteral("A secure connection (https) is required for %1.").arg(url.host())};
        return refused;
    }
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        refused.error = TransportError{TransportError::unsupportedURL,
                                       QStringLiteral("The URL scheme \"%1\" is not supported.").arg(url.scheme())};
        return refused;
    }
    UrlSessionWorker *worker = d->worker();
    if (!worker || QThread::currentThread() == d.get()) {
        refused.error = TransportError{TransportError::cancelled, QStringLiteral("The URL session is not available.")};
        return refused;
    }

    auto ex = std::make_shared<UrlExchange>();
    ex->request = request;
    ex->body = body;
    ex->timeoutMs = qMax(1, timeoutMs);

    QCoreApplication *app = QCoreApplication::instance();
    const bool onGuiThread = app && QThread::currentThread() == app->thread();
    QEventLoop loop;
    if (onGuiThread)
        ex->callerLoop = &loop;

    QMetaObject::invokeMethod(worker, [worker, ex] { worker->start(ex); }, Qt::QueuedConnection);

    const int waitMs = ex->timeoutMs + kGraceMs;
    if (onGuiThread) {
        bool finishedAlready;
        {
            QMutexLocker l(&ex->mutex);
            finishedAlready = ex->done;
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
        while (!ex->done && ex->finished.wait(&ex->mutex, deadline)) {
        }
    }
    if (!ex->done) {
        ex->abandoned = true;
        QMetaObject::invokeMethod(worker, [worker, ex] { worker->abort(ex); }, Qt::QueuedConnection);
        UrlSessionResponse late;
        late.error = TransportError{TransportError::timedOut, QStringLiteral("The request timed out.")};
        return late;
    }
    return ex->response;
}
