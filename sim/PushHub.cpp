#include "PushHub.h"

#include "DemoAccount.h"
#include "SimUtil.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

using namespace simutil;

namespace {

QString randomHex()
{
    return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
}

} // namespace

PushHub::PushHub(DemoAccount &account)
    : m_account(account)
{
}

bool PushHub::isControlPath(const QString &path)
{
    return path.startsWith(QStringLiteral("/push/control/"));
}

void PushHub::reset()
{
    m_sessions.clear();
    m_cookies.clear();
}

QString PushHub::authKey(const QString &companyId, const QString &apiKey, const QString &authSeed,
                         const QString &sessionId)
{
    const QString joined = companyId + u':' + apiKey + u':' + authSeed + u':' + sessionId;
    return QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Md5).toHex());
}

QJsonObject PushHub::control(const QString &path, const QByteArray &body, const QByteArray &authorization,
                             const QString &cookie, QString *setCookie)
{
    if (!m_cookies.contains(cookie) || cookie.isEmpty()) {
        const QString fresh = randomHex() + randomHex();
        m_cookies.append(fresh);
        *setCookie = fresh;
    } else {
        *setCookie = cookie;
    }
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
    const QString name = path.mid(int(qstrlen("/push/control/")));

    if (name == u"connect") {
        const QString apiKey = text(req, "apiKey");
        if (apiKey.size() != 8 || text(req, "companyId") != u"1")
            return reply("WRMA_PUSH_0001", "プッシュサーバへの接続が拒否されました。");
        const QString sessionId = randomHex();
        const QString seed = randomHex();
        m_sessions.insert(sessionId, PushSession{authKey(text(req, "companyId"), apiKey, seed, sessionId), {}, {}});
        return reply("OK", "", {{QStringLiteral("sessionId"), sessionId}, {QStringLiteral("authSeed"), seed}});
    }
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
        it->symbolCodes.clear();
        for (const QJsonValue &v : req.value(QStringLiteral("symbolCodes")).toArray())
            it->symbolCodes.append(text(v));
        return reply("OK", "");
    }
    return reply("WCDA_COMMON_0002", "指定されたサービスはありません。");
}
