// Maps the service paths under the service base to their handlers, checks
// the session, and wraps every answer in the result envelope
// {"result", "message", "operationNumber", ...}.
#pragma once

#include "DemoRecords.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

class DemoAccount;

struct ServiceReply {
    QString result = QStringLiteral("OK");
    QString message;
    QJsonObject data;

    static ServiceReply ok(const QJsonObject &data = {});
    static ServiceReply fail(const SimError &e, const QJsonObject &data = {});
};

struct ServiceCall {
    const QJsonObject &body;
    SimUser *user;           // null for the operations without a session
    QString sessionId;
};

using ServiceHandler = std::function<ServiceReply(const ServiceCall &)>;

class ServiceRouter
{
public:
    enum Flag {
        NeedsSession = 0x1,
        RawMessage = 0x2,    // the client keeps this operation's message undecoded
    };

    explicit ServiceRouter(DemoAccount &account);

    // One handler an operation: a second one for the same path ends the
    // program at its start (qFatal), naming the path.
    void add(const QString &path, ServiceHandler handler, int flags = NeedsSession);
    bool has(const QString &path) const { return m_routes.contains(path); }
    // The operation's message goes out as it stands (RawMessage).
    bool isRawMessage(const QString &path) const { return m_routes.value(path).flags & RawMessage; }
    QStringList paths() const;

    // The reply object for a request body; `known` tells whether the path exists.
    QJsonObject dispatch(const QString &path, const QByteArray &body, bool *known);
    QJsonObject envelope(const QString &path, const ServiceReply &reply);

    DemoAccount &account() { return m_account; }

    // Base of the public pages, for the one-time URLs ("https://127.0.0.1:N/free/").
    void setPublicBase(const QString &base) { m_publicBase = base; }
    QString publicBase() const { return m_publicBase; }

    static QString sessionEndedCode() { return QStringLiteral("WCDA_COMMON_0003"); }

private:
    struct Route {
        ServiceHandler handler;
        int flags = NeedsSession;
    };
    DemoAccount &m_account;
    QHash<QString, Route> m_routes;
    QString m_publicBase;
};
