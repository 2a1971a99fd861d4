// The HTTP(S) front of the local trading service. One instance serves the
// whole protocol over TLS (service operations under "/fx/", push control
// calls under "/push/", public pages under "/free/", test controls under
// "/sim/"); a second, optional instance serves only the test controls over
// plain HTTP on its own loopback port.
//
// Qt's HTTP server changed its interface after 6.4: from 6.5 a request
// comes with its responder instead of its socket, and from 6.8 the server
// listens through a QTcpServer or QSslServer of our own, headers are
// QHttpHeaders, a reply is written whole and WebSocket upgrades need a
// verifier. The few places that differ are marked by version.
#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QtGlobal>
#include <optional>

class DemoAccount;
class FaultInjector;
class PushHub;
class QHttpServerResponder;
class RequestRecorder;
class ServiceRouter;

struct SimParts {
    DemoAccount &account;
    ServiceRouter &router;
    FaultInjector &faults;
    RequestRecorder &recorder;
    PushHub &push;
};

class SimServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    enum class Role { Service, ControlOnly };

    SimServer(Role role, SimParts parts, QObject *parent = nullptr);

    // Loads test-server.crt and test-server.key from the folder.
    bool useTls(const QString &certDir, QString *error);
    // Listens on 127.0.0.1; 0 chooses a port. Returns the port, 0 on failure.
    quint16 listenLoopback(quint16 port);

protected:
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;
#else
    bool handleRequest(const QHttpServerRequest &request, QHttpServerResponder &responder) override;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void missingHandler(const QHttpServerRequest &request, QHttpServerResponder &&responder) override;
#else
    void missingHandler(const QHttpServerRequest &request, QHttpServerResponder &responder) override;
#endif
#endif

private:
    struct Reply {
        int status = 200;
        QByteArray contentType = QByteArrayLiteral("application/json");
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        // The reply of an order operation: kept back while the push side holds replies.
        bool holdable = false;
        // Kept back with the held replies whatever the push side does (the
        // "hold" fault).
        bool held = false;
    };

    static bool isOrderOperation(const QString &servicePath);

    Reply serve(const QHttpServerRequest &request);
    Reply serveControl(const QHttpServerRequest &request, const QString &path);
    Reply servePage(const QString &path) const;
    static Reply json(const QJsonObject &o, int status = 200);
    static void send(QHttpServerResponder &responder, const Reply &reply);
    // Sends the reply now, or after its delay unless the client has gone
    // (the socket is known up to Qt 6.4 only; later the responder itself
    // drops what is written to a connection that has closed).
    void answer(QHttpServerResponder &&responder, const Reply &reply, QTcpSocket *socket);
    static bool isWebSocketUpgrade(const QHttpServerRequest &request);

    Role m_role;
    SimParts m_parts;
    std::optional<QSslConfiguration> m_tls;
};
