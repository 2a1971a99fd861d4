#pragma once
// The records of the push stream as the push connection hands them on: one
// pushed rate, event or execution, and the handler that receives them (the
// push dispatch). Building the records from a parsed line is done here, so
// that the connection knows nothing of their fields.
#include <QJsonObject>
#include <QList>
#include <functional>
#include <variant>
#include "push/records/DealtingNotificationData.h"
#include "push/records/EventNotificationPushData.h"
#include "push/records/PushRecordHandler.h"
#include "push/records/RatePushData.h"

// Executions go to their own receive queue.
bool isExecution(const PushRecord &record);

// The records carried by one parsed line of the given kind: one rate per
// piece of an "MKT" line (in piece order), one event for "EVE", one execution
// for "ORD"; none for any other kind.
QList<PushRecord> pushRecordsOfLine(const QString &kind, const QJsonObject &line);

// One line of the stream, read.
struct PushLine
{
    bool object = false; // the line is one JSON object (a line that is not is dropped)
    QString kind;        // its "kind" (empty when it has none that is a text)
    QJsonObject json;    // the object, for the kinds read further (empty for an "MKT" line scanned)
    QList<PushRecord> records;
};
// An "MKT" line of the usual form is scanned directly
// (RatePushData::scanMarketLine); every other line is read by the JSON reader.
PushLine readPushLine(const QString &line);
// The line when the direct scan reads it (an "MKT" line of the usual form);
// else a line read as no object, which the caller reads otherwise.
PushLine readMarketLine(const QString &line);
// The same by the JSON reader alone, whatever the line.
PushLine readPushLineAsJson(const QString &line);
