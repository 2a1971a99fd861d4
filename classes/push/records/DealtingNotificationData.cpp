/*
 * Builds an execution record from one line: the base's kind, two texts, and the lists of orders
 * and positions. Both lists go through usableRecords(), which parses every element first and then
 * drops and logs those with a refused figure, so one bad element shortens a list without losing
 * the rest.
 */
#include "push/records/DealtingNotificationData.h"
#include "WebService/dto/JsonFields.h"
#include "push/records/RefusedFigures.h"

namespace {

// The records of the key's array, those with a figure that is not usable
// left out (and the log told).
template <class Record>
QList<Record> usableRecords(const QJsonObject &line, const char *key, const char *what, const OptionalText Record::*id,
                            const MarketConditionLookup *pairs)
{
    QList<Record> records = JsonFields::records<Record>(
        line, QLatin1String(key), [pairs](const QJsonObject &o) { return Record::initWithNSDictionnary(o, pairs); });
    records.removeIf([&](const Record &record) {
        const pushfigures::Refused refused = record.refusedFigure();
        if (refused)
            pushfigures::logRefusedExecutionRecord(what, record.*id, record.symbolCode, refused);
        return bool(refused);
    });
    return records;
}

} // namespace

DealtingNotificationData DealtingNotificationData::initWithData(const QJsonObject &line,
                                                                const MarketConditionLookup *pairs)
{
    DealtingNotificationData execution;
    // The call is qualified because the static initWithData() of this type hides the base's.
    execution.PushData::initWithData(line);
    execution.cashUpdateFlag = JsonFields::text(line, QStringLiteral("cf"));
    execution.registrationDateTime = JsonFields::text(line, QStringLiteral("t"));
    // The member pointer tells the shared template which field identifies a record in the log.
    execution.arrayPushOrderDetail = usableRecords(line, "ord", "order", &PushOrderDetail::orderId, pairs);
    execution.arrayPushPositionSetlement =
        usableRecords(line, "pos", "position", &PushPositionSettlement::positionId, pairs);
    return execution;
}
