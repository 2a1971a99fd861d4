/*
 * Turns one line of the push stream into typed records, by a direct scan first and by the JSON
 * parser when the scan declines. Both ways fill a PushLine, whose object flag links them: false
 * after the scan sends the line to the parser, false after the parser means it gave no object.
 */
#include "push/records/PushRecord.h"
#include "push/records/PushData.h"
#include <QJsonDocument>

bool isExecution(const PushRecord &record)
{
    return std::holds_alternative<DealtingNotificationData>(record);
}

QList<PushRecord> pushRecordsOfLine(const QString &kind, const QJsonObject &line)
{
    QList<PushRecord> records;
    if (kind == PushKind::Market) {
        QList<RatePushData> rates = RatePushData::listFromLine(line);
        records.reserve(rates.size());
        for (RatePushData &rate : rates)
            records.append(PushRecord(std::move(rate)));
    } else if (kind == PushKind::Event) {
        records.append(PushRecord(EventNotificationPushData::initWithData(line)));
    } else if (kind == PushKind::Order) {
        records.append(PushRecord(DealtingNotificationData::initWithData(line)));
    }
    return records;
}

PushLine readPushLineAsJson(const QString &line)
{
    PushLine read;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
    if (!doc.isObject())
        return read;
    read.object = true;
    read.json = doc.object();
    read.kind = read.json.value(QLatin1String("kind")).toString();
    read.records = pushRecordsOfLine(read.kind, read.json);
    return read;
}

PushLine readPushLine(const QString &line)
{
    PushLine read = readMarketLine(line);
    return read.object ? read : readPushLineAsJson(line);
}

PushLine readMarketLine(const QString &line)
{
    const std::optional<QStringView> r = RatePushData::scanMarketLine(line);
    if (!r)
        return {};
    PushLine read;
    // Set even if every rate is then dropped for its prices, so readPushLine doesn't parse the
    // line again.
    read.object = true;
    read.kind = PushKind::Market;
    // The view points into the caller's line; the reader gets its own copy because it overwrites
    // separators with zeros.
    RatePushData::appendFromText(r->toString(), read.records);
    return read;
}
