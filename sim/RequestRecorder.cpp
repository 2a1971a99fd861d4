/*
 * Turns each request into a JSON object and keeps these in memory in order of arrival, dropping
 * the oldest once the limit is passed.
 */
#include "RequestRecorder.h"

#include "SimUtil.h"

#include <QJsonDocument>

namespace {
constexpr int kKept = 20000;
}

void RequestRecorder::record(const QString &method, const QString &path,
                             const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body)
{
    QJsonObject h;
    for (const auto &[name, value] : headers) {
        // Header names compare without case; several of one name are joined.
        const QString key = QString::fromLatin1(name).toLower();
        const QString v = QString::fromLatin1(value);
        // Two headers "Accept: a" and "accept: b" end up as "accept" with the value "a, b".
        h.insert(key, h.contains(key) ? h.value(key).toString() + QStringLiteral(", ") + v : v);
    }
    QJsonObject e;
    // The number runs on through clear() and trimming, so the first entry of a list need not be 1.
    e.insert(QStringLiteral("seq"), double(++m_seq));
    e.insert(QStringLiteral("time"), simutil::nowText());
    e.insert(QStringLiteral("method"), method);
    e.insert(QStringLiteral("path"), path);
    e.insert(QStringLiteral("headers"), h);
    e.insert(QStringLiteral("body"), QString::fromUtf8(body));
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // An empty, malformed or non-object body has no "json" key and appears only as text under
    // "body".
    if (doc.isObject())
        e.insert(QStringLiteral("json"), doc.object());
    m_entries.append(e);
    if (m_entries.size() > kKept)
        m_entries.remove(0, m_entries.size() - kKept);
}

QJsonArray RequestRecorder::list() const
{
    QJsonArray a;
    for (const QJsonObject &e : m_entries)
        a.append(e);
    return a;
}
