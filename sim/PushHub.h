// The push side of the local trading service. For now it answers the three
// HTTP control calls under the push base ("control/connect", "control/login",
// "control/filtering") and hands out the "bcp" cookie; the WebSocket stream
// at "/push-server-ws/wsock" is to come and will hang off this class
// (rates from RateWalk, executions from DemoAccount::executed).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class DemoAccount;

class PushHub
{
public:
    explicit PushHub(DemoAccount &account);

    static bool isControlPath(const QString &path); // "/push/control/..."

    // Answers one control call. `cookie` is the request's "bcp" cookie value
    // (empty when none); `setCookie` gets the value to set on the reply.
    QJsonObject control(const QString &path, const QByteArray &body, const QByteArray &authorization,
                        const QString &cookie, QString *setCookie);
    void reset();

    static QString authKey(const QString &companyId, const QString &apiKey, const QString &authSeed,
                           const QString &sessionId);

private:
    struct PushSession {
        QString authKey;
        QString userId;
        QStringList symbolCodes;
    };
    DemoAccount &m_account;
    QHash<QString, PushSession> m_sessions;
    QStringList m_cookies;
};
