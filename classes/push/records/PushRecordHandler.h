#pragma once
// The push record and its handler, named without the records' fields, for
// those who only pass records on (PushRecord.h holds the records).
#include <functional>
#include <variant>

struct DealtingNotificationData;
struct EventNotificationPushData;
struct RatePushData;

// One pushed rate, event or execution.
using PushRecord = std::variant<RatePushData, EventNotificationPushData, DealtingNotificationData>;

// Receives one record and whether it was held back during the initial load
// (then it is replayed). Called on one of the connection's two receive queues.
// The record is the handler's to take (a handler may also take it by value).
using PushRecordHandler = std::function<void(PushRecord &&record, bool temporaryData)>;
