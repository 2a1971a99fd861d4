/*
 * Finds the handler for a path, runs it and turns its reply into the object sent back. dispatch()
 * checks in a fixed order: the path, the body's form, then the session if the route asks for one.
 * Failures after the path check are ordinary replies and pass through envelope() like the
 * handlers' own.
 */
#include "ServiceRouter.h"

#include "DemoAccount.h"
#include "SimUtil.h"

#include <QJsonDocument>

#include <algorithm>

ServiceReply ServiceReply::ok(const QJsonObject &data)
{
    ServiceReply r;
    r.data = data;
    return r;
}

ServiceReply ServiceReply::fail(const SimError &e, const QJsonObject &data)
{
    ServiceReply r;
    r.result = e.code;
    r.message = e.message;
    r.data = data;
    return r;
}

ServiceRouter::ServiceRouter(DemoAccount &account)
    : m_account(account)
{
}

void ServiceRouter::add(const QString &path, ServiceHandler handler, int flags)
{
    // A later handler would replace the earlier one without a word.
    if (m_routes.contains(path))
        qFatal("corvane-sim: the operation %s is registered twice", qPrintable(path));
    m_routes.insert(path, Route{std::move(handler), flags});
}

QStringList ServiceRouter::paths() const
{
    QStringList p = m_routes.keys();
    // Hash keys come in no fixed order; sorting keeps the list stable.
    std::sort(p.begin(), p.end());
    return p;
}

QJsonObject ServiceRouter::envelope(const QString &path, const ServiceReply &reply)
{
    const bool raw = isRawMessage(path);
    // The reply's data goes in first, so the envelope's three keys replace any of the same name.
    QJsonObject out = reply.data;
    out.insert(QStringLiteral("result"), reply.result);
    out.insert(QStringLiteral("message"), raw ? reply.message : simutil::encodeMessage(reply.message));
    out.insert(QStringLiteral("operationNumber"), m_account.operationNumber());
    return out;
}

QJsonObject ServiceRouter::dispatch(const QString &path, const QByteArray &body, bool *known)
{
    const auto it = m_routes.constFind(path);
    *known = it != m_routes.constEnd();
    // Only an unknown path returns without an envelope; the caller must look at known to tell.
    if (!*known)
        return {};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    // An empty body fails here too, so an operation without parameters still needs "{}".
    if (parseError.error != QJsonParseError::NoError || !doc.isObject())
        return envelope(path, ServiceReply::fail(SimError{QStringLiteral("WCDA_COMMON_0001"),
                                                          QStringLiteral("リクエストの形式が正しくありません。")}));
    const QJsonObject request = doc.object();
    const QString sessionId = simutil::text(request, "sessionId");
    SimUser *user = nullptr;
    if (it->flags & NeedsSession) {
        user = m_account.userForSession(sessionId);
        if (!user)
            return envelope(path, ServiceReply::fail(SimError{sessionEndedCode(),
                                                              QStringLiteral("セッションが切断されました。再度ログインしてください。")}));
    }
    // ServiceCall refers to the local request, so a handler must not keep it beyond the call. The
    // user is null when the route lacks NeedsSession.
    return envelope(path, it->handler(ServiceCall{request, user, sessionId}));
}
