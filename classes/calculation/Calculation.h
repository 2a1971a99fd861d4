#pragma once
// Valuation and margin figures of the live data: rate rows, position values,
// the position summary, the account figures, the margin of open orders, the
// merge of pushed executions and the bar feed.
//
// Every operation reads fresh snapshots of the data cache's calculating
// copies and writes whole rows back through its locked operations. Rates and
// executions arrive on two receive queues; one calculation lock, taken by
// every operation and held by the dispatch around each whole rate chain
// (calculatingRateChain) and each whole execution batch
// (calculatingExecutionBatch), keeps the two from interleaving a snapshot and
// its write-back. No service call may be made while it is held.
//
// A position is valued only while its rate and, for a pair not quoted in yen,
// its yen conversion rate are known; until then it keeps its last figures
// (and the summary pips, the pair margin and the leverage theirs).
//
// The calculation is the composition of its parts, each in a file of its
// own with the state it owns (calculation/Calculation<Part>.h): the rate
// rows (RateRows), the day bars and chart series (Bars), the rates kept for
// the valuation (KeptRates), the position valuation with the pair map
// (Positions), the summary (Summary), the order margins (OrderMargins), the
// account figures (Account) and the merge of executions (Executions); what
// they share, the state of the chain that runs among it, is Shared
// (CalculationShared.h). Every part's state is guarded by the calculation
// lock, which this class owns and takes around each operation: the parts
// are only called under it. (The positions' pair map has a lock of its own
// besides.) The operations below run the parts' steps; the two whole chains
// and the valuation of the kept rates put them in order.
#include <QHash>
#include <QStringList>
#include <optional>
#include "WebService/MarketConditionLookup.h"
#include "platform/Lock.h"
#include "calculation/CalculationAccount.h"
#include "calculation/CalculationBars.h"
#include "calculation/CalculationExecutions.h"
#include "calculation/CalculationKeptRates.h"
#include "calculation/CalculationOrderMargins.h"
#include "calculation/CalculationPositions.h"
#include "calculation/CalculationRateRows.h"
#include "calculation/CalculationServices.h"
#include "calculation/CalculationShared.h"
#include "calculation/CalculationSummary.h"
#include "push/cache/DataProvider.h"
#include "push/records/DealtingNotificationData.h"
#include "push/cache/PushCalculation.h"
#include "push/records/RatePushData.h"

class Calculation final : public PushCalculation
{
public:
    using SummaryRowList = DataProvider::SummaryRowList;

    explicit Calculation(DataProvider *cache = dataProvider(),
                         const MarketConditionLookup *pairs = marketConditionLookup(),
                         CalculationServices *services = calculationServices());
    ~Calculation();
    Calculation(const Calculation &) = delete;
    Calculation &operator=(const Calculation &) = delete;

    // The lock of the whole calculation (re-entrant).
    platform::LockObject &calculationLock() const override { return m_calculationLock; }

    // ---- Whole chains, each under the calculation lock ----

    // The whole rate chain of one pushed rate and the whole batch of one
    // pushed execution (push/cache/PushCalculation.h tells what they do).
    RateRow calculatingRateChain(const RatePushData &rate, bool replay, RateRow *oldRow = nullptr,
                                 const DataProvider::MarketConditionRow *pairRecord = nullptr) override;
    ExecutionBatchResult calculatingExecutionBatch(const DealtingNotificationData &execution,
                                                   const RatePushData *rate) override;

    // The rates kept by calculatingRateChain since the positions, summary
    // and account were last valued: for each pair its last rate, in the
    // order those came, the three steps as the chain ran them. The
    // figures are those the chain would have made rate by rate: they depend
    // on the rates as they stand, and a pair's steps revalue all that is
    // valued through it. Every operation of this class values them first,
    // and so does the data cache before those sets, the rates or the pair
    // list are read or changed (LateValuation).
    void valueKeptRates();

    // ---- Rate rows (RateRows) and position valuation (Positions) ----

    RateRow calculatingRatePushForRateData(const RatePushData &rate, RateRow *oldRow = nullptr);
    void calculatingRatePushForPositionList(const RatePushData &rate);
    void calculatingRatePushForPositionList(const RatePushData &rate, PositionList &positionUpdated);
    // Values a pushed position row in place. previous: the stored row it
    // replaces, whose figures are kept while a rate is missing.
    void calcualatingNewPosition(PositionSearchDtos &row, const PositionSearchDtos *previous = nullptr) const;
    void getDistinctSymbolCode();
    // A snapshot of the pair map (code → pair text of the pairs with positions).
    QHash<QString, QString> posListDic() const;

    // ---- Position summary (Summary) ----

    void calculatingRatePushForPositionSummary(const RatePushData &rate);
    void calculatingPositionSumFixRate(const QStringList &symbolCodes, const PositionList &useRelatedPositionList,
                                       SummaryRowList *positionSumUpdate);
    void calculatingPositionSumFixAmount(const QStringList &symbolCodes);
    void processPositionSummaryWhenInsert(const PositionSearchDtos &row);
    void processPositionSummaryWhenDelete(const PositionSearchDtos &row, QStringList &symbolCodes);
    void reCalculatingPositionSummaryFirstLoad();

    // ---- Account figures (Account) ----

    // rate: the pushed rate (null when there is none yet).
    void calculatingRatePushForMargin(const RatePushData *rate);

    // ---- Margin of open orders (OrderMargins) ----

    void calculatingRatePushForOrderList(const RatePushData &rate);
    void calculatingRatePushForOrderListFixedRate(QList<OrderSearchDtos> &orders) const;
    void calculatingRatePushForOrderListFixedRate(OrderSearchDtos &first, const OrderSearchDtos *second,
                                                  const OrderSearchDtos *third) const;
    void calculatingRatePushForOrderListFixedAmount(OrderSearchDtos &order) const;

    // ---- Pushed executions (Executions) ----

    std::optional<PositionList> calculatingPosititonList(const QList<PushPositionSettlement> &records);
    std::optional<OrderList> calculatingOrderList(const QList<PushOrderDetail> &records);
    std::optional<DealingList> calculatingDealingList(const QList<PushOrderDetail> &records, bool isOpen) const;

    // ---- Day bars and chart series (Bars) ----

    void updateOHCL(const RatePushData &rate);
    void calculatingRatePushForChart(const RateRow &row);
    void proccessChartWithRate(const RateRow &row);

private:
    // The rates kept since the positions, summary and account were last
    // valued, valued (under the calculation lock).
    void valueKeptRatesLocked();

    mutable platform::LockObject m_calculationLock;
    // The calculation lock for one call, taken unless this thread holds it
    // through an outer call already (each step of a chain takes it): taken
    // again, a held recursive lock costs two calls and its count.
    // Taken from outside, it values the kept rates first (unless told not to).
    class CalculationLocker
    {
    public:
        explicit CalculationLocker(const Calculation &c, bool valueKept = true)
            : m_outer(t_lockHolder),
              m_c(c)
        {
            if (m_outer != &c) {
                c.m_calculationLock.lock();
                t_lockHolder = &c;
                if (valueKept && !c.m_kept.empty())
                    const_cast<Calculation &>(c).valueKeptRatesLocked();
            }
        }
        ~CalculationLocker()
        {
            if (m_outer != &m_c) {
                t_lockHolder = m_outer;
                m_c.m_calculationLock.unlock();
            }
        }
        CalculationLocker(const CalculationLocker &) = delete;
        CalculationLocker &operator=(const CalculationLocker &) = delete;

    private:
        const Calculation *const m_outer;
        const Calculation &m_c;
    };
    // The calculation whose lock this thread took last through a locker.
    static inline thread_local const Calculation *t_lockHolder = nullptr;
    // What the data cache calls before it reads or changes a set the kept
    // rates move.
    struct KeptRatesValuation final : LateValuation
    {
        explicit KeptRatesValuation(Calculation &c)
            : calculation(c)
        {
        }
        void valueNow() override { calculation.valueKeptRates(); }
        Calculation &calculation;
    };
    KeptRatesValuation m_lateValuation{*this};

    // What the parts share, and the parts (each made with the parts it reads).
    calc::Shared m_shared;
    calc::KeptRates m_kept;
    calc::RateRows m_rates{m_shared};
    calc::Bars m_bars{m_shared};
    calc::Positions m_positions{m_shared, m_kept};
    calc::Summary m_summary{m_shared, m_positions, m_kept};
    calc::OrderMargins m_orders{m_shared};
    calc::Account m_account{m_shared, m_positions, m_summary, m_orders, m_kept};
    calc::Executions m_executions{m_shared, m_positions, m_summary, m_orders};
};
