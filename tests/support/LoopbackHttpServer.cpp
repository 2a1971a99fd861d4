/*
 * Runs a QTcpServer or QSslServer on a thread of its own, cuts the bytes of each connection into
 * HTTP requests, records them and writes back what the handler returns. Bytes go from serve(),
 * which buffers and parses, to answer(), which sends at once, after a delay, or when releaseHeld()
 * asks for it. The public class is called from the test's thread: it reads shared state under one
 * mutex, and passes whatever touches the server or its sockets to the server's thread, waiting
 * there until it is done.
 */
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

namespace {

// A status not listed still gets a valid status line, such as "HTTP/1.1 503 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QByteArray LoopbackHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &[k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return QByteArray();
}

// Shows repeats that header() hides, since that one stops at the first match.
int LoopbackHttpServer::Request::headerCount(const QByteArray &name) const
{
    int n = 0;
    for (const auto &h : headers)
        n += h.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return n;
}

LoopbackHttpServer::Response LoopbackHttpServer::json(const QByteArray &body, int status)
{
    Response r;
    r.status = status;
    r.body = body;
    r.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    return r;
}

// The object itself lives in the thread that built it; only run() and what its event loop calls
// execute on the server's thread.
class LoopbackHttpServerPrivate : public QThread
{
public:
    LoopbackHttpServerPrivate(LoopbackHttpServer::Mode mode, LoopbackHttpServer::Handler handler)
        : m_mode(mode), m_handler(std::move(handler))
    {
        // The members have their values before this body runs, so the new thread can read the mode
        // and the handler at once.
        start();
        QMutexLocker l(&m_mutex);
        // The flag covers a thread that was ready before this wait began, as well as a spurious
        // wake-up. It is set after a failed listen too, so construction ends either way and
        // isListening() tells the result.
        while (!m_started)
            m_ready.wait(&m_mutex);
    }

    ~LoopbackHttpServerPrivate() override
    {
        quit();
        wait();
    }

    void run() override
    {
        // Created here and not in the constructor, so that the server and its sockets belong to
        // this thread and their signals are handled in its event loop.
        std::unique_ptr<QTcpServer> server;
        if (m_mode == LoopbackHttpServer::Mode::tls) {
            auto ssl = std::make_unique<QSslServer>();
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            const QString dir = QStringLiteral(CVN_SOURCE_DIR "/sim/certs/");
            conf.setLocalCertificate(QSslCertificate(readFile(dir + "test-server.crt"), QSsl::Pem));
            conf.setPrivateKey(QSslKey(readFile(dir + "test-server.key"), QSsl::Rsa, QSsl::Pem));
            conf.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(conf);
            server = std::move(ssl);
        } else {
            server = std::make_unique<QTcpServer>();
        }
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [this, s = server.get()] {
            while (QTcpSocket *socket = s->nextPendingConnection())
                serve(socket);
        });
        // Port 0 lets the system pick a free port, so servers running side by side do not collide;
        // the number picked is read back below.
        const bool ok = server->listen(QHostAddress::LocalHost, 0);
        // Set before m_started is published under the mutex, so the constructing thread sees it
        // once it stops waiting.
        m_server = server.get();
        {
            QMutexLocker l(&m_mutex);
            m_listening = ok;
            m_port = ok ? server->serverPort() : 0;
            m_started = true;
            m_ready.wakeAll();
        }
        exec();
        m_server = nullptr;
        // Destroyed on its own thread, together with the sockets still open, which are its
        // children.
        server.reset();
    }

    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // One buffer per connection, kept alive by the slot that captures it: a request may arrive
        // over several reads.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // One read may bring several requests, so parsing goes on until what is left is
            // incomplete.
            for (;;) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                LoopbackHttpServer::Request request;
                // Splitting at the line feed leaves a carriage return on each line, which
                // trimmed() takes off.
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                request.method = first.value(0);
                request.path = first.value(1);
                qsizetype length = 0;
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const QByteArray line = lines.at(i).trimmed();
                    const qsizetype colon = line.indexOf(':');
                    if (colon <= 0)
                        continue;
                    const QByteArray key = line.left(colon).trimmed();
                    const QByteArray value = line.mid(colon + 1).trimmed();
                    request.headers.append(std::pair<QByteArray, QByteArray>(key, value));
                    if (key.compare("Content-Length", Qt::CaseInsensitive) == 0)
                        length = value.toLongLong();
                }
                // The body has not all come: nothing is removed, and the head is parsed again on
                // the next read. With the blank line found at 40 and a length of 5, the body is
                // bytes 44 to 48 and the request needs 49.
                if (buffer->size() < end + 4 + length)
                    return;
                request.body = buffer->mid(end + 4, length);
                buffer->remove(0, end + 4 + length);
                answer(socket, request);
            }
        });
        if (auto *ssl = qobject_cast<QSslSocket *>(socket))
            QObject::connect(ssl, &QSslSocket::sslErrors, ssl, [] {});
    }

    void answer(QTcpSocket *socket, const LoopbackHttpServer::Request &request)
    {
        LoopbackHttpServer::Handler handler;
        {
            // Held only to record the request and copy the handler. The handler runs unlocked, so
            // it may itself call requests() or setHandler(), which take this mutex.
            QMutexLocker l(&m_mutex);
            m_requests.append(request);
            handler = m_handler;
        }
        LoopbackHttpServer::Response response =
            handler ? handler(request) : LoopbackHttpServer::json(R"({"result":"OK"})");
        // A held answer may be sent long after its socket was deleted on disconnection; the guard
        // is then null.
        QPointer<QTcpSocket> guard(socket);
        auto send = [guard, response] {
            if (!guard)
                return;
            if (response.dropConnection) {
                guard->abort();
                return;
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
            for (const auto &[k, v] : response.headers)
                out += k + ": " + v + "\r\n";
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
            out += response.body;
            guard->write(out);
        };
        // Holding wins over a delay. Dropping is decided inside send, so a drop can be held or
        // delayed as well.
        if (response.held) {
            QMutexLocker l(&m_mutex);
            m_held.append({request.path, send});
        } else if (response.delayMs > 0) {
            // With the socket as context, the timer's call is cancelled if the socket goes first.
            QTimer::singleShot(response.delayMs, socket, send);
        } else {
            send();
        }
    }

    // On the server's thread.
    int releaseHeld(const QByteArray &pathPart)
    {
        // Matches are taken out under the lock and sent after it. With /orders/1, /positions and
        // /orders/2 held, "orders" sends the first and third, returns 2 and keeps /positions.
        // Answers whose connection has gone are counted too.
        QList<Held> released;
        {
            QMutexLocker l(&m_mutex);
            for (auto it = m_held.begin(); it != m_held.end();) {
                if (it->path.contains(pathPart)) {
                    released.append(std::move(*it));
                    it = m_held.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const Held &h : std::as_const(released))
            h.send();
        return int(released.size());
    }

    void closeServer()
    {
        // Blocks until the server's thread has run it, so it must not be called from a handler,
        // which would wait for its own thread.
        QMetaObject::invokeMethod(m_server, [this] {
            if (m_server)
                m_server->close();
        }, Qt::BlockingQueuedConnection);
    }

    LoopbackHttpServer::Mode m_mode;
    // Guards the start flag, the listening result, the port, the handler, the recorded requests
    // and the held answers.
    mutable QMutex m_mutex;
    QWaitCondition m_ready;
    bool m_started = false;
    bool m_listening = false;
    quint16 m_port = 0;
    LoopbackHttpServer::Handler m_handler;
    QList<LoopbackHttpServer::Request> m_requests;
    // The answers held until the test releases them (server thread's sends).
    struct Held
    {
        QByteArray path;
        std::function<void()> send;
    };
    QList<Held> m_held;
    QTcpServer *m_server = nullptr;
};

LoopbackHttpServer::LoopbackHttpServer(Mode mode, Handler handler)
    : d(std::make_unique<LoopbackHttpServerPrivate>(mode, std::move(handler)))
{
}

// Defaulted here, where the private class is complete, as the unique_ptr needs to delete it.
LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::isListening() const
{
    QMutexLocker l(&d->m_mutex);
    return d->m_listening;
}

quint16 LoopbackHttpServer::port() const
{
    QMutexLocker l(&d->m_mutex);
    return d->m_port;
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    const QString scheme = d->m_mode == Mode::tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3").arg(scheme).arg(port()).arg(path));
}

// Applies from the next request on; one being answered keeps the copy it took.
void LoopbackHttpServer::setHandler(Handler handler)
{
    QMutexLocker l(&d->m_mutex);
    d->m_handler = std::move(handler);
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    // A list of its own, made under the lock: a copy sharing the server's
    // list would be detached by the caller outside the lock while the
    // server thread appends to it.
    QMutexLocker l(&d->m_mutex);
    return QList<Request>(d->m_requests.cbegin(), d->m_requests.cend());
}

int LoopbackHttpServer::releaseHeld(const QByteArray &pathPart)
{
    // (The sends write to the sockets, which belong to the server's thread.)
    int released = 0;
    // The captured references stay valid because the call blocks until the lambda has run. Calling
    // this from a handler would deadlock.
    QMetaObject::invokeMethod(
        d->m_server, [this, &released, &pathPart] { released = d->releaseHeld(pathPart); },
        Qt::BlockingQueuedConnection);
    return released;
}

void LoopbackHttpServer::close()
{
    d->closeServer();
}
