/*
 * Links HTTP control calls to WebSocket streams through m_sessions: "connect" creates a session
 * and its key, "login" gives it a user and "filtering" its pairs. A stream's "ARQ" must name the
 * session and present the key; the session's user and pairs are then copied into the stream. From
 * then on the account's and the rates' signals become JSON lines for authenticated streams, prices
 * filtered by pair and account lines by user. Because "ARQ" copies, "login" has to come before it,
 * and a later "filtering" does not change a stream until it sends "ARQ" again. Order lines can be
 * parked in m_heldLines, and replies in m_heldReplies, until released.
 */
#include "PushHub.h"

#include "DemoAccount.h"
#include "RequestRecorder.h"
#include "SimUtil.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QWebSocket>

#include <utility>

using namespace simutil;

namespace {

// Number formatting drops leading zeros, so the padding keeps the length at 16: the value 255
// becomes "00000000000000ff".
QString randomHex()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

// The order row's fields under the stream's short keys.
QJsonObject orderDetail(const QJsonObject &row)
{
    static const QList<QPair<const char *, const char *>> keys = {
        {"id", "orderId"}, {"v", "version"}, {"ids", "orderSubId"}, {"od", "orderReceivedDate"},
        {"ed", "executeDate"}, {"s", "symbolCode"}, {"q", "orderQty"}, {"t", "orderType"}, {"p", "orderPrice"},
        {"dv", "orderDiv"}, {"tr", "triggerPrice"}, {"bs", "buySellType"}, {"oc", "openClose"},
        {"os", "orderStatus"}, {"sl", "slippage"}, {"ps", "pipSpread"}, {"ety", "orderExpireType"},
        {"eda", "orderExpireDate"}, {"eti", "orderExpireTime"}, {"a", "adjPrice"}, {"ac", "activatePrice"},
        {"ad", "activateDateTime"}, {"ep", "execPrice"}, {"eq", "execQty"}, {"pid", "positionId"},
        {"cd", "orderCancelDateTime"}, {"st", "straddle"}, {"co", "correctableFlag"}, {"ca", "cancelableFlag"},
        {"cs", "closeSeq"}, {"cop", "closeOption"}, {"as", "acceptSpread"}, {"asc", "activateSymbolCode"},
        {"ar", "activateTargetRate"}, {"ri", "repeatInterval"}, {"red", "repeatEndDate"}};
    QJsonObject d;
    // A field the row lacks reads as undefined, and inserting undefined into a QJsonObject adds no
    // key, so the short key is then left out of the line.
    for (const auto &[shortKey, rowKey] : keys)
        d.insert(QLatin1String(shortKey), row.value(QLatin1String(rowKey)));
    return d;
}

// Position rows need their own table because the same short key stands for another field here:
// "id" is the position id and "q" the position quantity, where an order has its order id and order
// quantity.
QJsonObject positionChange(const QJsonObject &row)
{
    static const QList<QPair<const char *, const char *>> keys = {
        {"id", "positionId"}, {"v", "version"}, {"s", "symbolCode"}, {"bs", "side"}, {"oid", "entryCiOrderid"},
        {"ed", "execDateTime"}, {"q", "positionQty"}, {"epq", "exitPossibleQty"}, {"ep", "execPrice"},
        {"op", "openSwapProfitLoss"}, {"pls", "positionLockStatus"}};
    QJsonObject d;
    for (const auto &[shortKey, rowKey] : keys)
        d.insert(QLatin1String(shortKey), row.value(QLatin1String(rowKey)));
    return d;
}

} // namespace

PushHub::PushHub(DemoAccount &account, RequestRecorder &recorder, QObject *parent)
    : QObject(parent)
    , m_account(account)
    , m_recorder(recorder)
{
    connect(&m_account.rates(), &RateWalk::stepped, this, &PushHub::onStepped);
    connect(&m_account, &DemoAccount::ordersPushed, this, &PushHub::onOrders);
    connect(&m_account, &DemoAccount::accountEvent, this, &PushHub::onAccountEvent);
    connect(&m_account, &DemoAccount::autoSettlementEvent, this, &PushHub::onAutoSettlement);
    connect(&m_beacon, &QTimer::timeout, this, [this] {
        // The timer keeps running while beacons are stopped, so clearing the flag in reset() is
        // enough for them to resume at the next tick.
        if (m_beaconsStopped)
            return;
        for (const auto &s : std::as_const(m_streams))
            if (s->authenticated)
                sendLine(*s, {{QStringLiteral("kind"), QStringLiteral("BCN")}});
    });
    m_beacon.start(10000);
}

// The sockets are destroyed with the members, after this body. Without the disconnect, a socket
// closing at that point could call the handler that walks m_streams while the list is being torn
// down.
PushHub::~PushHub()
{
    for (const auto &s : std::as_const(m_streams))
        s->socket->disconnect(this);
}

bool PushHub::isControlPath(const QString &path)
{
    return path.startsWith(QStringLiteral("/push/control/"));
}

void PushHub::reset()
{
    m_beaconsStopped = false;
    m_timing = Timing::Live;
    // Held lines are dropped unsent, unlike the held replies.
    m_heldLines.clear();
    // A held reply still has its client waiting: answer it.
    const auto replies = std::exchange(m_heldReplies, {});
    for (const auto &send : replies)
        send();
    m_sessions.clear();
    m_cookies.clear();
    // The member list is emptied first and the sockets are closed from a copy, so no lookup finds
    // a stream that is going away.
    const auto streams = m_streams;
    m_streams.clear();
    for (const auto &s : streams) {
        // Ownership leaves the unique_ptr here, and deleteLater() takes over. Disconnecting first
        // keeps the disconnected handler from running for a stream that is already off the list.
        QWebSocket *ws = s->socket.release();
        ws->disconnect(this);
        ws->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("reset"));
        ws->deleteLater();
    }
}

int PushHub::streamCount() const
{
    return int(m_streams.size());
}

// The reply to "connect" carries the seed and the session id but not the key, so the client must
// compute the same digest: the four parts in this order, joined by colons. For "1", "abcdefgh",
// "s" and "i" the hashed text is "1:abcdefgh:s:i", and the key is its MD5 as 32 lower-case hex
// digits.
QString PushHub::authKey(const QString &companyId, const QString &apiKey, const QString &authSeed,
                         const QString &sessionId)
{
    const QString joined = companyId + u':' + apiKey + u':' + authSeed + u':' + sessionId;
    return QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Md5).toHex());
}

QJsonObject PushHub::control(const QString &path, const QByteArray &body, const QByteArray &authorization,
                             const QString &cookie, QString *setCookie)
{
    // A known cookie is echoed; a missing or unknown one, such as one from before a reset(), is
    // replaced. This happens before the request is looked at, so refused calls set a cookie too.
    if (cookie.isEmpty() || !m_cookies.contains(cookie)) {
        const QString fresh = randomHex() + randomHex();
        m_cookies.append(fresh);
        *setCookie = fresh;
    } else {
        *setCookie = cookie;
    }
    // Takes the data by value and adds the three common fields last, so they replace entries of
    // the same name.
    auto reply = [this](const char *result, const char *message, QJsonObject data = {}) {
        data.insert(QStringLiteral("result"), QString::fromLatin1(result));
        data.insert(QStringLiteral("message"), encodeMessage(QString::fromUtf8(message)));
        data.insert(QStringLiteral("operationNumber"), m_account.operationNumber());
        return data;
    };
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return reply("WCDA_COMMON_0001", "リクエストの形式が正しくありません。");
    const QJsonObject req = doc.object();
    // Strips the prefix that isControlPath() tests for, so the path must have passed that test.
    const QString name = path.mid(int(qstrlen("/push/control/")));

    if (name == u"connect") {
        const QString apiKey = text(req, "apiKey");
        if (apiKey.size() != 8 || text(req, "companyId") != u"1")
            return reply("WRMA_PUSH_0001", "プッシュサーバへの接続が拒否されました。");
        const QString sessionId = randomHex();
        const QString seed = randomHex();
        // A new session has no user, and "ARQ" is refused until "login" sets one. Its empty pair
        // list means all pairs.
        m_sessions.insert(sessionId, PushSession{authKey(text(req, "companyId"), apiKey, seed, sessionId), {}, {}});
        return reply("OK", "", {{QStringLiteral("sessionId"), sessionId}, {QStringLiteral("authSeed"), seed}});
    }
    // Every call but "connect" needs a known session and its key as the exact authorization value.
    // An unknown call name is reported only after this check has passed.
    auto it = m_sessions.find(text(req, "sessionId"));
    if (it == m_sessions.end() || QString::fromLatin1(authorization) != it->authKey)
        return reply("WRMA_PUSH_0002", "プッシュサーバの認証に失敗しました。");
    if (name == u"login") {
        if (!m_account.user(text(req, "userId")))
            return reply("WRMA_PUSH_0003", "ユーザーが見つかりません。");
        it->userId = text(req, "userId");
        return reply("OK", "");
    }
    if (name == u"filtering") {
        // Each call replaces the whole list; sending no codes goes back to all pairs.
        it->symbolCodes.clear();
        for (const QJsonValue &v : req.value(QStringLiteral("symbolCodes")).toArray())
            it->symbolCodes.append(text(v));
        return reply("OK", "");
    }
    return reply("WCDA_COMMON_0002", "指定されたサービスはありません。");
}

void PushHub::adopt(std::unique_ptr<QWebSocket> socket)
{
    QWebSocket *ws = socket.get();
    const QString path = ws->requestUrl().path();
    // Recorded before the path check, so connections to an unknown path are recorded as well.
    m_recorder.record(QStringLiteral("WEBSOCKET"), path, {}, {});
    if (path != streamPath()) {
        ws->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown stream"));
        ws->deleteLater();
        // The close has only been started, so the unique_ptr must give the socket up; otherwise it
        // would delete it on return, and deleteLater() is already due to do that.
        socket.release();
        return;
    }
    // Shared, so that the list copies made in reset() and fault() keep a stream alive after it has
    // left m_streams.
    auto stream = std::make_shared<Stream>();
    stream->socket = std::move(socket);
    m_streams.append(stream);
    connect(ws, &QWebSocket::textMessageReceived, this, [this, ws](const QString &frame) { onFrame(ws, frame); });
    connect(ws, &QWebSocket::disconnected, this, [this, ws] {
        for (int i = 0; i < m_streams.size(); ++i) {
            if (m_streams[i]->socket.get() == ws) {
                // Let the socket finish its signal before it goes.
                std::shared_ptr<Stream> gone = m_streams.takeAt(i);
                gone->socket.release()->deleteLater();
                break;
            }
        }
    });
}

// The pointer is borrowed and holds only while the stream stays in m_streams. Null means the
// socket's stream has already been removed.
PushHub::Stream *PushHub::find(QWebSocket *socket)
{
    for (const auto &s : std::as_const(m_streams))
        if (s->socket.get() == socket)
            return s.get();
    return nullptr;
}

void PushHub::onFrame(QWebSocket *socket, const QString &frame)
{
    m_recorder.record(QStringLiteral("WS"), streamPath(), {}, frame.toUtf8());
    Stream *s = find(socket);
    if (!s)
        return;
    // One frame may carry several lines. A line that is not a JSON object parses to an empty
    // message, matches no kind and is passed over.
    for (const QString &line : frame.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject msg = QJsonDocument::fromJson(line.toUtf8()).object();
        const QString kind = text(msg, "kind");
        if (kind == u"ARQ") {
            const auto it = m_sessions.constFind(text(msg, "sessionId"));
            // A matching key is not enough: the session must also have logged in, since the user
            // id decides which account lines the stream gets.
            if (it == m_sessions.constEnd() || it->authKey != text(msg, "authKey") || it->userId.isEmpty()) {
                sendLine(*s, {{QStringLiteral("kind"), QStringLiteral("ERR")},
                              {QStringLiteral("code"), QStringLiteral("WRMA_PUSH_0002")},
                              {QStringLiteral("message"), QStringLiteral("プッシュサーバの認証に失敗しました。")}});
                s->socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not authenticated"));
                // The remaining lines of the frame are ignored once the stream is refused.
                return;
            }
            s->sessionId = it.key();
            s->userId = it->userId;
            // A copy, not a link to the session; a repeated "ARQ" takes the pairs and user afresh.
            s->symbolCodes = it->symbolCodes;
            s->authenticated = true;
            sendLine(*s, {{QStringLiteral("kind"), QStringLiteral("ARS")}});
        }
        // "BCN" from the client needs no answer: the service beacons on its own.
    }
}

// Compact JSON contains no line breaks of its own, so the newline added here marks the end of the
// line unambiguously.
void PushHub::sendLine(Stream &s, const QJsonObject &line)
{
    s.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) + u'\n');
}

// A user may have several streams, and each gets the line. With none authenticated the line is
// lost; nothing is queued for a later connection.
void PushHub::sendToUser(const QString &userId, const QJsonObject &line)
{
    for (const auto &s : std::as_const(m_streams))
        if (s->authenticated && s->userId == userId)
            sendLine(*s, line);
}

int PushHub::broadcast(const QString &line)
{
    int sent = 0;
    QString l = line;
    // Adds the newline only when it is missing, so "a" and "a" with a newline go out alike.
    if (!l.endsWith(u'\n'))
        l.append(u'\n');
    for (const auto &s : std::as_const(m_streams)) {
        if (!s->authenticated)
            continue;
        s->socket->sendTextMessage(l);
        ++sent;
    }
    return sent;
}

int PushHub::fault(const QString &mode, const QString &text)
{
    if (mode == u"stopBeacons") {
        m_beaconsStopped = true;
        // Counts all streams, including those not yet authenticated, which get no beacons anyway.
        return int(m_streams.size());
    }
    if (mode == u"drop" || mode == u"close") {
        // Works on a copy because abort() can emit disconnected at once, and its handler removes
        // the stream from m_streams in the middle of the loop.
        const auto streams = m_streams;
        for (const auto &s : streams) {
            if (mode == u"drop")
                s->socket->abort();
            else
                s->socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("closed by test"));
        }
        return int(streams.size());
    }
    if (mode == u"halfLine") {
        int sent = 0;
        for (const auto &s : std::as_const(m_streams)) {
            if (!s->authenticated)
                continue;
            s->socket->sendTextMessage(text);
            ++sent;
        }
        return sent;
    }
    return -1;
}

void PushHub::onStepped()
{
    const RateWalk &rates = m_account.rates();
    for (const auto &s : std::as_const(m_streams)) {
        if (!s->authenticated)
            continue;
        QStringList pieces;
        const QStringList codes = s->symbolCodes;
        for (const PairSpec &p : rates.pairs()) {
            // An empty filter lets every pair through; otherwise only listed codes pass. A stream
            // whose filter matches no pair gets no line at all.
            if (!codes.isEmpty() && !codes.contains(p.code))
                continue;
            const Quote q = rates.quote(p.code);
            // The ask comes before the bid. Pair X with 3 digits, ask 150.003, bid 150.000 and
            // sequence 7 gives "X,time,150.003,150.000,7"; pairs are joined by semicolons.
            pieces.append(QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(p.code, dotted(q.calcTime), fixed(q.ask, p.digits), fixed(q.bid, p.digits))
                              .arg(q.seq));
        }
        if (!pieces.isEmpty())
            sendLine(*s, {{QStringLiteral("kind"), QStringLiteral("MKT")}, {QStringLiteral("r"), pieces.join(u';')}});
    }
}

void PushHub::onOrders(const QString &userId, const QList<SimOrder> &orders, const QList<SimPosition> &positions,
                       const QStringList &gone, bool cashChanged)
{
    const SimUser *u = m_account.user(userId);
    if (!u)
        return;
    QJsonArray ord;
    for (const SimOrder &o : orders)
        ord.append(orderDetail(m_account.orderRow(o)));
    QJsonArray pos;
    for (const SimPosition &p : positions)
        pos.append(positionChange(m_account.positionRow(*u, p)));
    for (const QString &id : gone) // an empty pair code tells the client the position is gone
        pos.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("s"), QString()}});
    // Built even when it will be held, so a held line keeps the time and row values of the event,
    // not those of its release.
    const QJsonObject line{{QStringLiteral("kind"), QStringLiteral("ORD")},
                           {QStringLiteral("cf"), cashChanged ? QStringLiteral("1") : QStringLiteral("0")},
                           {QStringLiteral("t"), nowText()},
                           {QStringLiteral("ord"), ord},
                           {QStringLiteral("pos"), pos}};
    if (m_timing == Timing::HoldExecutions)
        m_heldLines.append({userId, line});
    else
        sendToUser(userId, line);
}

// Changes only how later executions and replies are treated. What is already held stays held, even
// after a change to "live", until releaseHeld() or reset(). An unknown mode leaves the timing as
// it was.
bool PushHub::setExecutionTiming(const QString &mode)
{
    if (mode == u"live")
        m_timing = Timing::Live;
    else if (mode == u"holdReplies")
        m_timing = Timing::HoldReplies;
    else if (mode == u"holdExecutions")
        m_timing = Timing::HoldExecutions;
    else
        return false;
    return true;
}

QString PushHub::executionTiming() const
{
    switch (m_timing) {
    case Timing::HoldReplies: return QStringLiteral("holdReplies");
    case Timing::HoldExecutions: return QStringLiteral("holdExecutions");
    case Timing::Live: break;
    }
    return QStringLiteral("live");
}

// The callback runs after the operation has finished, so whatever it captures must still be valid
// then.
void PushHub::holdReply(std::function<void()> send)
{
    m_heldReplies.append(std::move(send));
}

QJsonObject PushHub::releaseHeld()
{
    // Each list is emptied before it is walked, so anything held anew during the release waits for
    // the next one instead of changing the list in use. The mode stays as it is.
    const auto lines = std::exchange(m_heldLines, {});
    for (const auto &[userId, line] : lines)
        sendToUser(userId, line);
    const auto replies = std::exchange(m_heldReplies, {});
    for (const auto &send : replies)
        send();
    // These count what was held, not what was delivered: a line whose user has no authenticated
    // stream is counted too.
    return {{QStringLiteral("lines"), int(lines.size())}, {QStringLiteral("replies"), int(replies.size())}};
}

QJsonObject PushHub::heldState() const
{
    return {{QStringLiteral("mode"), executionTiming()},
            {QStringLiteral("heldLines"), int(m_heldLines.size())},
            {QStringLiteral("heldReplies"), int(m_heldReplies.size())}};
}

void PushHub::onAccountEvent(const QString &userId)
{
    QJsonObject eve{{QStringLiteral("kind"), QStringLiteral("EVE")},
                    {QStringLiteral("type"), QStringLiteral("2")},
                    {QStringLiteral("status"), QString()},
                    {QStringLiteral("registrationDateTime"), nowText()}};
    eve.insert(QStringLiteral("target"), QJsonArray());
    eve.insert(QStringLiteral("targetSub"), QJsonArray());
    // Fills "targetSub2" to "targetSub9" with empty arrays, so this event has the same fields as
    // the type 11 event below.
    for (int i = 2; i <= 9; ++i)
        eve.insert(QStringLiteral("targetSub%1").arg(i), QJsonArray());
    sendToUser(userId, eve);
}

void PushHub::onAutoSettlement(const QString &userId, const QJsonObject &setting)
{
    // Event type 11 carries the setting in its status and target lists.
    auto one = [&](const char *key) { return QJsonArray{text(setting, key)}; };
    // Date and time share one entry. Trimming removes the joining space when either is empty; when
    // both are, the array still holds one empty string.
    const QString when = text(setting, "specifiedSettlementDate") + u' ' + text(setting, "specifiedSettlementTime");
    sendToUser(userId, {{QStringLiteral("kind"), QStringLiteral("EVE")},
                        {QStringLiteral("type"), QStringLiteral("11")},
                        {QStringLiteral("status"), text(setting, "autoSettlementFlg")},
                        {QStringLiteral("target"), one("upperBaseAmount")},
                        {QStringLiteral("targetSub"), one("lowerBaseAmount")},
                        {QStringLiteral("targetSub2"), one("autoSettlementCriterion")},
                        {QStringLiteral("targetSub3"), one("orderDeleteFlg")},
                        {QStringLiteral("targetSub4"), one("timeAutoSettlementFlg")},
                        {QStringLiteral("targetSub5"), QJsonArray{when.trimmed()}},
                        {QStringLiteral("targetSub6"), one("timeOrderDeleteFlg")},
                        {QStringLiteral("targetSub7"), one("includeLockPositionFlg")},
                        {QStringLiteral("targetSub8"), one("timeOrderRepeatInterval")},
                        {QStringLiteral("targetSub9"), one("timeOrderRepeatEndDate")},
                        {QStringLiteral("registrationDateTime"), nowText()}});
}
