// The older records of the demo account that the history searches find
// beside the account's live ones: orders with their change records,
// dealings and cash flows of the weeks before the seeded start (from eight
// days back), enough for several pages of 100. Made once per user from the
// seed, in the wire form of the searches' rows, oldest first.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

class RateWalk;

struct HistoryArchive
{
    QList<QJsonObject> orders;                       // orderSearchDtos rows
    QList<QJsonObject> contracts;                    // contractSearchDtos rows, with "execDateTime"
    QList<QJsonObject> cashFlows;                    // cashFlowHistoryDtos rows
    QHash<QString, QList<QJsonObject>> orderChanges; // order id -> the order after each change

    // The archive of a user: demo01's holds the rows; the other users have none.
    static HistoryArchive make(const QString &userId, const RateWalk &rates, quint64 seed, const QDateTime &now);

    static constexpr int kOrders = 260;
    static constexpr int kContracts = 240;
    static constexpr int kCashFlows = 150;
    static constexpr int kOldestDaysBack = 8;
};
