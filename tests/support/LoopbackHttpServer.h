#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or TLS (the test
// certificate of sim/certs), running on its own thread. Each request is
// recorded and answered by the handler; an answer can be delayed, held until
// the test releases it, or replaced by dropping the connection.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

class LoopbackHttpServer
{
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QByteArray path;
        Headers headers;
        QByteArray body;
        // The value of the first header of that name (case-insensitive), or a null array.
        QByteArray header(const QByteArray &name) const;
        int headerCount(const QByteArray &name) const;
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        Headers headers;
        int delayMs = 0;
        // Kept until the test releases it (releaseHeld), however long that
        // takes: an answer that must come after something, or never.
        bool held = false;
        bool dropConnection = false;  // close without answering
    };

    using Handler = std::function<Response(const Request &)>;

    enum class Mode { plain, tls };

    explicit LoopbackHttpServer(Mode mode = Mode::plain, Handler handler = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    bool isListening() const;
    quint16 port() const;
    QUrl url(const QString &path = QString()) const;
    void setHandler(Handler handler);
    QList<Request> requests() const;
    // Sends the held answers to the requests whose path contains the part
    // (every held answer for an empty part), in the order they came; how
    // many. An answer whose connection has closed meanwhile goes nowhere.
    int releaseHeld(const QByteArray &pathPart = {});
    // Stops listening and closes every connection (the port is then free).
    void close();

    // A JSON reply body.
    static Response json(const QByteArray &body, int status = 200);

private:
    std::unique_ptr<class LoopbackHttpServerPrivate> d;
};
