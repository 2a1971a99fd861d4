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
        QNetworkReply *reply = ex->isGet ? m_manager.get(request) : m_manager.post(request, ex->body);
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
            if (received > ex->maxBytes) {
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

        if (ex->onDone) {
            deliver(ex, std::move(response));
            return;
        }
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
    UrlSessionWorker *worker = d->worker();
    std::optional<TransportError> refused = refusalFor(request.url());
    if (!refused && !worker)
        refused = kUnavailable;
    if (refused) {
        UrlSessionResponse response;
        response.error = refused;
        UrlSessionWorker::deliver(ex, std::move(response));
        return;
    }
    QMetaObject::invokeMethod(worker, [worker, ex] { worker->start(ex); }, Qt::QueuedConnection);
}

UrlSessionResponse SharedUrlSession::post(const QNetworkRequest &request, const QByteArray &body, int timeoutMs)
{
    UrlSessionResponse refused;
    refused.error = refusalFor(request.url());
    if (refused.error)
        return refused;
    UrlSessionWorker *worker = d->worker();
    if (!worker || QThread::currentThread() == d.get()) {
        refused.error = kUnavailable;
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
