/*
 * Tells executions from other push records and turns a parsed line into records by its kind,
 * leaving the reading of the fields to the builders of the data types.
 */
#include "push/PushRecord.h"
#include "push/PushData.h"

bool isExecution(const PushRecord &record)
{
    return std::holds_alternative<DealtingNotificationData>(record);
}

QList<PushRecord> pushRecordsOfLine(const QString &kind, const QJsonObject &line)
{
    QList<PushRecord> records;
    if (kind == PushKind::Market) {
        // Empty when the line has no text in "r", so such a line yields no record.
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
