// The push side of the local trading service: the three HTTP control calls
// under the push base ("control/connect", "control/login",
// "control/filtering", with the "bcp" cookie) and the WebSocket stream at
// "/push-server-ws/wsock": after the client's "ARQ" it answers "ARS", then
// sends a "MKT" line of the subscribed pairs on every rate move, an "ORD"
// line for every change of the user's orders and positions, an "EVE" line
// (type 2) when money moves outside of orders, an "EVE" (type 11) when the
// automatic-settlement setting is written, and a "BCN" beacon every
// 10 seconds. Every line is one JSON object followed by a newline.
#pragma once

#include "DemoRecords.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class DemoAccount;
class QWebSocket;
class RequestRecorder;

class PushHub : public QObject
{
    Q_OBJECT
public:
    PushHub(DemoAccount &account, RequestRecorder &recorder, QObject *parent = nullptr);
    ~PushHub() override;

    static bool isControlPath(const QString &path); // "/push/control/..."
    static QString streamPath() { return QStringLiteral("/push-server-ws/wsock"); }

    // Answers one control call. `cookie` is the request's "bcp" cookie value
    // (empty when none); `setCookie` gets the value to set on the reply.
    QJsonObject control(const QString &path, const QByteArray &body, const QByteArray &authorization,
                        const QString &cookie, QString *setCookie);

    // Takes over a WebSocket the HTTP front accepted.
    void adopt(std::unique_ptr<QWebSocket> socket);
    // Sends one raw line to every authenticated stream (test control).
    int broadcast(const QString &line);
    int streamCount() const;
    void reset(); // drops push sessions and closes the streams, clears the stream faults

    // Stream faults (test control): "stopBeacons" (no more beacons until
    // reset), "drop" (every stream cut without a closing handshake), "close"
    // (every stream closed with a closing handshake), "halfLine" (`text` sent
    // to every authenticated stream as it is, no newline added). Answers the
    // number of streams touched, or -1 for an unknown mode.
    int fault(const QString &mode, const QString &text);

    static QString authKey(const QString &companyId, const QString &apiKey, const QString &authSeed,
                           const QString &sessionId);

    // When the executions of the order operations reach the client (test
    // control): "live" sends every "ORD" line as it happens, which is before
    // the operation's reply is written; "holdReplies" does the same but keeps
    // the replies of the order operations back; "holdExecutions" keeps the
    // "ORD" lines back and answers at once. Held lines and replies wait for
    // releaseHeld(), the lines going out first. False for an unknown mode.
    bool setExecutionTiming(const QString &mode);
    QString executionTiming() const;
    bool holdsReplies() const { return m_timing == Timing::HoldReplies; }
    // Keeps a reply back; `send` writes it when released.
    void holdReply(std::function<void()> send);
    // Sends the held lines, then the held replies, in the order they were
    // held. Answers {"lines": n, "replies": m}.
    QJsonObject releaseHeld();
    QJsonObject heldState() const;

private:
    struct PushSession {
        QString authKey;
        QString userId;
        QStringList symbolCodes;
    };
    struct Stream {
        std::unique_ptr<QWebSocket> socket;
        QString sessionId;
        QString userId;
        QStringList symbolCodes;
        bool authenticated = false;
    };

    void onFrame(QWebSocket *socket, const QString &frame);
    void onStepped();
    void onOrders(const QString &userId, const QList<SimOrder> &orders, const QList<SimPosition> &positions,
                  const QStringList &gone, bool cashChanged);
    void onAccountEvent(const QString &userId);
    void onAutoSettlement(const QString &userId, const QJsonObject &setting);
    void sendLine(Stream &s, const QJsonObject &line);
    void sendToUser(const QString &userId, const QJsonObject &line);
    Stream *find(QWebSocket *socket);

    DemoAccount &m_account;
    RequestRecorder &m_recorder;
    QHash<QString, PushSession> m_sessions;
    QStringList m_cookies;
    QList<std::shared_ptr<Stream>> m_streams;
    QTimer m_beacon;
    bool m_beaconsStopped = false;

    enum class Timing { Live, HoldReplies, HoldExecutions };
    Timing m_timing = Timing::Live;
    QList<QPair<QString, QJsonObject>> m_heldLines; // user id, line
    QList<std::function<void()>> m_heldReplies;
};
