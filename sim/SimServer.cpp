/*
 * Answers the HTTP requests of the local trading service and hands its WebSocket connections to
 * the push hub. handleRequest() passes a plain request to serve(), which builds a Reply without
 * sending anything; answer() then sends it at once, after a delay, or when the push hub releases
 * it. Instances work on the account, router, faults, recorder and hub they are given by reference,
 * so a control call on one port changes what another instance sharing these parts serves. For TLS,
 * useTls() must succeed before listenLoopback(), which picks the kind of server from m_tls.
 */
#include "SimServer.h"

#include "DemoAccount.h"
#include "FaultInjector.h"
#include "PushHub.h"
#include "RequestRecorder.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QHttpHeaders>
#include <QHttpServerWebSocketUpgradeResponse>
#include <QSslServer>
#endif
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace {

// Used for the recorded request only; the serving code compares the enum itself.
QString methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}

// Finds the name without regard to case and gives an empty array when the header is missing, so
// callers need no separate test.
QByteArray header(const QHttpServerRequest &r, const char *name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return r.headers().value(QAnyStringView(name)).toByteArray();
#else
    for (const auto &[k, v] : r.headers())
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
#endif
}

// Both branches give the same list type, so the recorder does not depend on the Qt version.
QList<QPair<QByteArray, QByteArray>> headerList(const QHttpServerRequest &r)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return r.headers().toListOfPairs();
#else
    return r.headers();
#endif
}

// Cuts at the first equals sign only, so a value may contain more of them: "a=1; bcp=x=y" gives
// "x=y" for "bcp". A part without a name is skipped, and a missing cookie gives an empty string.
QString cookieValue(const QByteArray &cookieHeader, const char *name)
{
    for (const QByteArray &part : cookieHeader.split(';')) {
        const QByteArray p = part.trimmed();
        const int eq = p.indexOf('=');
        if (eq > 0 && p.left(eq) == name)
            return QString::fromLatin1(p.mid(eq + 1));
    }
    return {};
}

} // namespace

SimServer::SimServer(Role role, SimParts parts, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_role(role)
    , m_parts(parts)
{
    // A control-only instance connects nothing here, and handleRequest() turns its upgrades down,
    // so it never has a stream to adopt.
    if (m_role == Role::Service) {
        // The loop empties the queue, since more than one connection may be waiting when the slot
        // runs. Each comes as a unique_ptr and is passed straight on to the hub.
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
            while (hasPendingWebSocketConnections())
                m_parts.push.adopt(nextPendingWebSocketConnection());
        });
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Every upgrade is taken; the push hub checks the path and closes
        // a stream it does not know.
        addWebSocketUpgradeVerifier(this, [](const QHttpServerRequest &) {
            return QHttpServerWebSocketUpgradeResponse::accept();
        });
#endif
    }
}

// On failure, error is filled and m_tls stays as it was; both tests return before anything is
// assigned, so the caller must check the result or it would go on to listen without TLS.
bool SimServer::useTls(const QString &certDir, QString *error)
{
    QFile certFile(certDir + QStringLiteral("/test-server.crt"));
    QFile keyFile(certDir + QStringLiteral("/test-server.key"));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the certificate or key in %1").arg(certDir);
        return false;
    }
    const QSslCertificate cert(&certFile, QSsl::Pem);
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    // Qt reports data it cannot decode by a null certificate or key, not by an error, so this is
    // where a file that opens but does not parse is caught.
    if (cert.isNull() || key.isNull()) {
        *error = QStringLiteral("the certificate or key in %1 is not valid PEM").arg(certDir);
        return false;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(cert);
    conf.setPrivateKey(key);
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone); // clients do not present certificates
    // From Qt 6.8 this copy is what listenLoopback() gives its QSslServer. Before that the base
    // class does the TLS itself and gets the configuration through sslSetup().
    m_tls = conf;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    sslSetup(conf);
#endif
    return true;
}

quint16 SimServer::listenLoopback(quint16 port)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTcpServer *server = nullptr;
    // Without an earlier successful useTls() this falls to the plain server, as the control-only
    // port wants.
    if (m_tls) {
        auto *tls = new QSslServer(this);
        tls->setSslConfiguration(*m_tls);
        server = tls;
    } else {
        server = new QTcpServer(this);
    }
    // bind() takes a server that already listens.
    if (!server->listen(QHostAddress::LocalHost, port) || !bind(server)) {
        // The server is a child of this object, so a failed one would otherwise stay around until
        // the whole SimServer is destroyed.
        delete server;
        return 0;
    }
    // Read back from the server because the caller may have passed 0; a listening server has a
    // non-zero port, so 0 is free to mean failure.
    return server->serverPort();
#else
    return listen(QHostAddress::LocalHost, port);
#endif
}

SimServer::Reply SimServer::json(const QJsonObject &o, int status)
{
    Reply r;
    r.status = status;
    r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

void SimServer::send(QHttpServerResponder &responder, const Reply &reply)
{
    const auto status = QHttpServerResponder::StatusCode(reply.status);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Written whole; the responder adds the body's length.
    QHttpHeaders headers;
    headers.append(QHttpHeaders::WellKnownHeader::ContentType, reply.contentType);
    // Extra headers, such as the Set-Cookie of a push control call, are added to the content type
    // and do not replace it.
    for (const auto &[k, v] : reply.headers)
        headers.append(k, v);
    responder.write(reply.body, headers, status);
#else
    // Here the parts are written one by one, so status line, headers and body must follow in this
    // order, and the length has to be given by hand.
    responder.writeStatusLine(status);
    responder.writeHeader(QByteArrayLiteral("Content-Type"), reply.contentType);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(reply.body.size()));
    for (const auto &[k, v] : reply.headers)
        responder.writeHeader(k, v);
    responder.writeBody(reply.body);
#endif
}

// Expects the path without "/fx/", as in "orderDeleteService/..." for
// "/fx/orderDeleteService/...". The slash at the end of each prefix keeps a service with a merely
// longer name from matching.
bool SimServer::isOrderOperation(const QString &servicePath)
{
    static const QStringList services = {
        QStringLiteral("normalOrderService/"),       QStringLiteral("compositOrderService/"),
        QStringLiteral("positionExitOrderService/"), QStringLiteral("allSettlementService/"),
        QStringLiteral("orderCorrectService/"),      QStringLiteral("orderDeleteService/"),
    };
    for (const QString &prefix : services)
        if (servicePath.startsWith(prefix))
            return true;
    return false;
}

bool SimServer::isWebSocketUpgrade(const QHttpServerRequest &request)
{
    return header(request, "Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// Takes over the responder, so the reply can go out after the request handler has returned.
// Holding is tested before the delay: a reply that is held goes out on release, and its delayMs is
// not used.
void SimServer::answer(QHttpServerResponder &&responder, const Reply &reply, QTcpSocket *socket)
{
    // Remembered apart from the guard, because a null guard later on could mean either that the
    // socket is gone or that none was given. Only the first case must suppress the reply.
    const bool known = socket != nullptr;
    if (reply.held || (reply.holdable && m_parts.push.holdsReplies())) {
        // Kept back until the test releases it (its executions go out meanwhile).
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        // QPointer turns null when the socket is destroyed, so the callback can test it even after
        // the client has gone.
        QPointer<QTcpSocket> guard(socket);
        // The responder can be moved but not copied; the shared pointer lets the callback be
        // copied and keeps the responder alive until it runs. The reply is captured by value for
        // the same reason.
        m_parts.push.holdReply([held, guard, known, reply] {
            if (!known || (guard && guard->state() == QAbstractSocket::ConnectedState))
                send(*held, reply);
        });
        return;
    }
    if (reply.delayMs <= 0) {
        send(responder, reply);
        return;
    }
    // A late answer: keep the responder and answer when the time is up.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QPointer<QTcpSocket> guard(socket);
    // With this object as context, the timer does not fire once the server has been destroyed.
    QTimer::singleShot(reply.delayMs, this, [held, guard, known, reply] {
        if (!known || (guard && guard->state() == QAbstractSocket::ConnectedState))
            send(*held, reply);
    });
}

// A WebSocket upgrade is not answered here: the HTTP server hands such a
// socket to its WebSocket side (newWebSocketConnection), where the push hub
// checks the path.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
bool SimServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // True leaves the upgrade to the WebSocket side. The control-only role returns false, because
    // nothing there would adopt the socket.
    if (isWebSocketUpgrade(request))
        return m_role == Role::Service;
    const Reply reply = serve(request);
    // The socket goes along so that a late or held reply can check that the client is still
    // connected.
    answer(makeResponder(request, socket), reply, socket);
    return true;
}

void SimServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    send(responder, json({{QStringLiteral("error"), QStringLiteral("not found")}}, 404));
}
#else
bool SimServer::handleRequest(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    if (isWebSocketUpgrade(request))
        return m_role == Role::Service;
    const Reply reply = serve(request);
    // No socket is known in this interface, so answer() sends a late reply without a connection
    // check. The responder is moved from and must not be used after this.
    answer(std::move(responder), reply, nullptr);
    return true;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void SimServer::missingHandler(const QHttpServerRequest &, QHttpServerResponder &&responder)
#else
void SimServer::missingHandler(const QHttpServerRequest &, QHttpServerResponder &responder)
#endif
{
    send(responder, json({{QStringLiteral("error"), QStringLiteral("not found")}}, 404));
}
#endif

// Picks the reply by path, and the order of the tests matters: controls first, then the role, the
// recording, the pages, the 404 and 405 refusals, and last the faults with the real work.
SimServer::Reply SimServer::serve(const QHttpServerRequest &request)
{
    const QString path = request.url().path();
    const bool post = request.method() == QHttpServerRequest::Method::Post;

    // Handled before the recording and the faults, so a test's own control calls neither show up
    // in the request list nor meet a fault.
    if (path.startsWith(QStringLiteral("/sim/")) || path == u"/sim")
        return serveControl(request, path);
    if (m_role == Role::ControlOnly)
        return json({{QStringLiteral("error"), QStringLiteral("this port serves only /sim/")}}, 404);

    // Recorded before the path and method are judged, so requests that end in 404 or 405, or that
    // meet a fault, are in the list too.
    m_parts.recorder.record(methodName(request.method()), path, headerList(request), request.body());

    // Pages leave before the POST test, which is why a plain GET works for them.
    if (path.startsWith(QStringLiteral("/free/")))
        return servePage(path);

    const bool service = path.startsWith(QStringLiteral("/fx/"));
    const bool control = PushHub::isControlPath(path);
    if (!service && !control)
        return json({{QStringLiteral("error"), QStringLiteral("not found")}}, 404);
    if (!post)
        return json({{QStringLiteral("error"), QStringLiteral("use POST")}}, 405);

    // Asked for only now, so a request refused with 404 or 405 never reaches the fault list.
    const std::optional<Fault> fault = m_parts.faults.take(path);
    // "empty" and "broken" return with status 200 before the dispatch, so the account sees nothing
    // of the request.
    if (fault && fault->mode == u"empty") {
        Reply r;
        r.contentType = QByteArrayLiteral("application/json");
        return r;
    }
    if (fault && fault->mode == u"broken") {
        Reply r;
        r.contentType = QByteArrayLiteral("text/html");
        r.body = QByteArrayLiteral("<html><body>Service Temporarily Unavailable</body></html>");
        return r;
    }

    Reply r;
    if (fault && fault->mode == u"result") {
        // The operation is not performed; the envelope carries the code.
        QJsonObject o;
        o.insert(QStringLiteral("result"), fault->result);
        // As the operation sends its own messages: encoded, or as they stand.
        const QString message = fault->message.isEmpty() ? QStringLiteral("ただいま処理できません。") : fault->message;
        // mid(4) drops "/fx/" to give the path in the router's form. A push control call has no
        // such form, so its message is always encoded.
        const bool raw = service && m_parts.router.isRawMessage(path.mid(4));
        o.insert(QStringLiteral("message"), raw ? message : simutil::encodeMessage(message));
        o.insert(QStringLiteral("operationNumber"), m_parts.account.operationNumber());
        r = json(o);
    } else if (service) {
        // Set by dispatch(); it separates an unknown service, answered with 404, from an operation
        // that ran and refused, whose envelope goes out with status 200.
        bool known = false;
        const QJsonObject o = m_parts.router.dispatch(path.mid(4), request.body(), &known);
        r = known ? json(o)
                  : json({{QStringLiteral("result"), QStringLiteral("WCDA_COMMON_0002")},
                          {QStringLiteral("message"), simutil::encodeMessage(QStringLiteral("指定されたサービスはありません。"))},
                          {QStringLiteral("operationNumber"), m_parts.account.operationNumber()}},
                         404);
        // Only an order operation the router knows can wait for the push side; the 404 for an
        // unknown one goes out at once.
        r.holdable = known && isOrderOperation(path.mid(4));
        // Comes after the dispatch on purpose: the client gets the same empty body as with
        // "empty", but the operation has taken effect. Copying holdable makes the lost answer wait
        // like the real one would.
        if (fault && fault->mode == u"lost") {
            // Performed, but the client never reads the answer.
            Reply lost;
            lost.contentType = QByteArrayLiteral("application/json");
            lost.holdable = r.holdable;
            return lost;
        }
    } else {
        QString setCookie;
        // The "bcp" cookie makes a round trip: the client's value goes in, and the value the hub
        // puts in setCookie goes back in the reply for the next call.
        const QJsonObject o = m_parts.push.control(path, request.body(), header(request, "Authorization"),
                                                   cookieValue(header(request, "Cookie"), "bcp"), &setCookie);
        r = json(o);
        r.headers.append({QByteArrayLiteral("Set-Cookie"),
                          QByteArrayLiteral("bcp=") + setCookie.toLatin1() + QByteArrayLiteral("; Path=/; Secure; HttpOnly")});
    }
    // "delay" and "hold" come this far with the operation already performed; they change only when
    // its reply is sent.
    if (fault && fault->mode == u"delay")
        r.delayMs = fault->delayMs;
    r.held = fault && fault->mode == u"hold";
    return r;
}

// Each control is matched by path and method together, so a known path with the wrong method falls
// through to the 404 at the end.
SimServer::Reply SimServer::serveControl(const QHttpServerRequest &request, const QString &path)
{
    // Tested before any control is looked up, so a caller from another address changes nothing.
    if (!request.remoteAddress().isLoopback())
        return json({{QStringLiteral("error"), QStringLiteral("loopback only")}}, 403);
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    const bool get = request.method() == QHttpServerRequest::Method::Get;
    if (path == u"/sim/requests" && get)
        return json({{QStringLiteral("requests"), m_parts.recorder.list()}});
    if (path == u"/sim/reset" && post) {
        m_parts.account.reset();
        m_parts.faults.clear();
        m_parts.recorder.clear();
        m_parts.push.reset();
        // The pinned clock belongs to simutil and not to one of the parts, so it needs its own
        // reset or the next test would start at the old time.
        simutil::pinnedClock().reset();
        return json({{QStringLiteral("ok"), true}});
    }
    if (path == u"/sim/clock" && post) {
        // A body that is not JSON, or has no "now" string, also ends up empty here and so unpins
        // the clock.
        const QString now = QJsonDocument::fromJson(request.body()).object().value(QStringLiteral("now")).toString();
        if (now.isEmpty()) {
            simutil::pinnedClock().reset();
            return json({{QStringLiteral("ok"), true}});
        }
        const QString digits = simutil::digits14(now, QStringLiteral("000000"));
        // The pattern needs all fourteen digits: "20240305093000" reads as 2024-03-05 09:30:00,
        // and a month of 13 gives an invalid date-time and a 400.
        const QDateTime pinned = QDateTime::fromString(digits, QStringLiteral("yyyyMMddHHmmss"));
        if (digits.isEmpty() || !pinned.isValid())
            return json({{QStringLiteral("ok"), false},
                         {QStringLiteral("error"), QStringLiteral("now must be a dotted Tokyo date-time")}},
                        400);
        // fromString() gives a time in the machine's own zone. Rebuilding it from date and time
        // keeps the reading instead of converting it, so 09:30 stays 09:30 in Tokyo wherever the
        // server runs.
        simutil::pinnedClock() = QDateTime(pinned.date(), pinned.time(), QTimeZone("Asia/Tokyo"));
        return json({{QStringLiteral("ok"), true}, {QStringLiteral("now"), simutil::nowText()}});
    }
    if (path == u"/sim/fault" && post) {
        const QJsonDocument doc = QJsonDocument::fromJson(request.body());
        // This text stands only when the body is not an object, since add() is then not called;
        // otherwise add() has the pointer to report its own reason.
        QString error = QStringLiteral("body must be a JSON object");
        if (doc.isObject() && m_parts.faults.add(doc.object(), &error))
            return json({{QStringLiteral("ok"), true}, {QStringLiteral("faults"), m_parts.faults.list()}});
        return json({{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}}, 400);
    }
    if (path == u"/sim/push" && post) {
        const QJsonObject o = QJsonDocument::fromJson(request.body()).object();
        const QString line = o.value(QStringLiteral("line")).toString();
        if (line.isEmpty())
            return json({{QStringLiteral("ok"), false}, {QStringLiteral("error"), QStringLiteral("line is required")}}, 400);
        return json({{QStringLiteral("ok"), true}, {QStringLiteral("sent"), m_parts.push.broadcast(line)}});
    }
    if (path == u"/sim/push-fault" && post) {
        const QJsonObject o = QJsonDocument::fromJson(request.body()).object();
        const int touched = m_parts.push.fault(o.value(QStringLiteral("mode")).toString(),
                                               o.value(QStringLiteral("text")).toString());
        // A negative count marks an unknown mode. Zero is a success: the mode was valid but
        // touched no stream.
        if (touched < 0)
            return json({{QStringLiteral("ok"), false},
                         {QStringLiteral("error"), QStringLiteral("mode must be stopBeacons, drop, close or halfLine")}},
                        400);
        return json({{QStringLiteral("ok"), true}, {QStringLiteral("streams"), touched}});
    }
    if (path == u"/sim/executions" && post) {
        const QString mode = QJsonDocument::fromJson(request.body()).object().value(QStringLiteral("mode")).toString();
        if (!m_parts.push.setExecutionTiming(mode))
            return json({{QStringLiteral("ok"), false},
                         {QStringLiteral("error"), QStringLiteral("mode must be live, holdReplies or holdExecutions")}},
                        400);
        // Read after the switch, so the reply shows the state the new mode has led to.
        QJsonObject o = m_parts.push.heldState();
        o.insert(QStringLiteral("ok"), true);
        return json(o);
    }
    if (path == u"/sim/executions" && get)
        return json(m_parts.push.heldState());
    if (path == u"/sim/executions/release" && post) {
        QJsonObject o = m_parts.push.releaseHeld();
        o.insert(QStringLiteral("ok"), true);
        return json(o);
    }
    if (path == u"/sim/settlements" && post) {
        const QJsonObject o = QJsonDocument::fromJson(request.body()).object();
        const QString mode = o.value(QStringLiteral("mode")).toString();
        // A missing or non-numeric delay counts as 0; the test below limits it to ten minutes
        // (600000 ms).
        const double delay = o.value(QStringLiteral("dealAfterMs")).toDouble(0);
        if ((mode != u"live" && mode != u"hold") || delay < 0 || delay > 600000)
            return json({{QStringLiteral("ok"), false},
                         {QStringLiteral("error"), QStringLiteral("mode must be live or hold, dealAfterMs 0..600000")}},
                        400);
        // -1 stands for live. It cannot clash with a hold, whose delay was checked to be 0 or
        // more; a fraction is cut off, so 1500.9 becomes 1500.
        m_parts.account.holdSettlementDeals(mode == u"live" ? -1 : qint64(delay));
        QJsonObject state = m_parts.account.settlementDealState();
        state.insert(QStringLiteral("ok"), true);
        return json(state);
    }
    if (path == u"/sim/settlements" && get)
        return json(m_parts.account.settlementDealState());
    if (path == u"/sim/settlements/release" && post)
        return json(
            {{QStringLiteral("ok"), true}, {QStringLiteral("dealt"), m_parts.account.releaseSettlementDeals()}});
    if (path == u"/sim/streams" && get)
        return json({{QStringLiteral("streams"), m_parts.push.streamCount()}});
    if (path == u"/sim/fault" && get)
        return json({{QStringLiteral("faults"), m_parts.faults.list()}});
    return json({{QStringLiteral("error"), QStringLiteral("unknown control")}}, 404);
}

SimServer::Reply SimServer::servePage(const QString &path) const
{
    Reply r;
    r.contentType = QByteArrayLiteral("text/html; charset=utf-8");
    // The path comes from the request and is shown in the page, so characters with a meaning in
    // HTML are escaped to appear as plain text.
    const QString safe = path.toHtmlEscaped();
    r.body = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Corvane demo page</title></head>"
                            "<body><h1>Corvane local trading service</h1><p>Demo page: %1</p></body></html>")
                 .arg(safe)
                 .toUtf8();
    return r;
}
