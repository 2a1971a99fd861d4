#pragma once
// The records of the push stream as the push connection hands them on: one
// pushed rate, event or execution, and the handler that receives them (the
// push dispatch). Building the records from a parsed line is done here, so
// that the connection knows nothing of their fields.
#include <QJsonObject>
#include <QList>
#include <functional>
#include <variant>
#include "push/DealtingNotificationData.h"
#include "push/EventNotificationPushData.h"
#include "push/PushRecordHandler.h"
#include "push/RatePushData.h"

// Executions go to their own receive queue.
bool isExecution(const PushRecord &record);

// The records carried by one parsed line of the given kind: one rate per
// piece of an "MKT" line (in piece order), one event for "EVE", one execution
// for "ORD"; none for any other kind.
QList<PushRecord> pushRecordsOfLine(const QString &kind, const QJsonObject &line);
