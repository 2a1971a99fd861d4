#pragma once
// What the push dispatch asks of the calculation (calculation/Calculation.h,
// an area above this one): the whole rate chain of one pushed rate, the whole
// batch of one pushed execution, and the lock they run under. The dispatch
// does not own the calculation; whoever makes the dispatch makes the
// calculation first and keeps it until the dispatch is gone.
#include <optional>
#include "platform/Lock.h"
#include "push/cache/DataProvider.h"
#include "push/records/DealtingNotificationData.h"
#include "push/records/RatePushData.h"

class PushCalculation
{
public:
    using RateRow = DataProvider::RateRow;
    using PositionList = DataProvider::PositionList;
    using OrderList = DataProvider::OrderList;
    using DealingList = DataProvider::DealingList;

    // The lock of the whole calculation (re-entrant).
    virtual platform::LockObject &calculationLock() const = 0;

    // One pushed rate (the dispatch has attached its pair record and cut its
    // prices): the rate row; then, unless replaying, the day bar, the chart
    // series and the order margins, and the rate is kept for the positions,
    // the summary and the account figures, which are valued for every rate
    // kept since they were last valued when anybody next reads or changes
    // them (valueKeptRates); while replaying only the rate row and the day
    // bar (the kept rates valued first). Returns the new rate row, or null
    // when the pair has no rate row (nothing else runs).
    // oldRow, when given, gets the pair's last row in the rate list before
    // the rate (null when none). pairRecord, when given, is what the pair
    // lookup gives for the rate's code, as the caller has just asked it (the
    // dispatch, attaching it to the rate): the chain asks it no more.
    virtual RateRow calculatingRateChain(const RatePushData &rate, bool replay, RateRow *oldRow = nullptr,
                                         const DataProvider::MarketConditionRow *pairRecord = nullptr) = 0;

    struct ExecutionBatchResult
    {
        // Changed rows, or nothing when rows were added or removed.
        std::optional<PositionList> positions;
        std::optional<OrderList> orders;
        // Dealing rows of settling and of opening executions (nothing when none).
        std::optional<DealingList> settleDealings;
        std::optional<DealingList> openDealings;
    };
    // One pushed execution: settlement dealing rows, positions, orders, the
    // account figures (with the given rate, when any), opening dealing rows.
    virtual ExecutionBatchResult calculatingExecutionBatch(const DealtingNotificationData &execution,
                                                           const RatePushData *rate) = 0;

protected:
    PushCalculation() = default;
    ~PushCalculation() = default;
    PushCalculation(const PushCalculation &) = delete;
    PushCalculation &operator=(const PushCalculation &) = delete;
};
