// Every request the service received, in order, for the test controls.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class RequestRecorder
{
public:
    void record(const QString &method, const QString &path, const QList<QPair<QByteArray, QByteArray>> &headers,
                const QByteArray &body);
    QJsonArray list() const;
    int size() const { return int(m_entries.size()); }
    void clear() { m_entries.clear(); }

private:
    QList<QJsonObject> m_entries;
    qint64 m_seq = 0;
};
