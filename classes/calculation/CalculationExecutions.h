#pragma once
// The merge of one pushed execution into the data cache: the positions it
// opens, changes or closes (each valued, the pair map and the summary rows
// kept up), the orders it changes (their margins made), and today's dealing
// rows of its settling and its opening executions.
//
// Owns no state: it writes through the positions, the summary and the
// order margins (Positions, Summary, OrderMargins) and the cache's locked
// operations, under the calculation lock (every call runs under it).
#include <QList>
#include <optional>
#include "calculation/CalculationOrderMargins.h"
#include "calculation/CalculationPositions.h"
#include "calculation/CalculationShared.h"
#include "calculation/CalculationSummary.h"
#include "push/records/DealtingNotificationData.h"

namespace calc {

class Executions
{
public:
    using PositionList = DataProvider::PositionList;
    using OrderList = DataProvider::OrderList;
    using DealingList = DataProvider::DealingList;

    Executions(Shared &shared, Positions &positions, Summary &summary, OrderMargins &orders)
        : m_shared(shared),
          m_positions(positions),
          m_summary(summary),
          m_orders(orders)
    {
    }
    Executions(const Executions &) = delete;
    Executions &operator=(const Executions &) = delete;

    // The changed rows, or nothing when rows were added or removed (or
    // there were no records).
    std::optional<PositionList> positions(const QList<PushPositionSettlement> &records);
    std::optional<OrderList> orders(const QList<PushOrderDetail> &records);
    // The dealing rows of the opening (isOpen) or the settling executions,
    // or nothing when there are none.
    std::optional<DealingList> dealings(const QList<PushOrderDetail> &records, bool isOpen) const;

private:
    Shared &m_shared;
    Positions &m_positions;
    Summary &m_summary;
    OrderMargins &m_orders;
};

} // namespace calc
