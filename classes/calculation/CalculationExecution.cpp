// Pushed executions merged into the positions, the orders and today's dealings.
#include "calculation/Calculation.h"
#include "calculation/CalculationSupport.h"

using namespace calc;

namespace {

// An order is identified by orderId and orderSubId together, so two legs that share an orderId but
// differ in orderSubId stay separate rows. The fields are optional, and two absent values count as
// equal.
bool sameOrder(const OrderSearchDtos &a, const OrderSearchDtos &b)
{
    return a.orderId == b.orderId && a.orderSubId == b.orderSubId;
}

} // namespace

// Merges a batch of pushed positions into the cached list, then refreshes the summary once. A
// returned list holds the rows replaced in place. nullopt means either an empty batch or that rows
// came or went, so the replaced rows alone no longer describe the change. The lock is held from
// the lookup to the summary, which keeps the indexes found here valid.
std::optional<Calculation::PositionList> Calculation::calculatingPosititonList(
    const QList<PushPositionSettlement> &records)
{
    CalculationLocker locker(*this);
    if (records.isEmpty())
        return std::nullopt;
    PositionList changed;
    QStringList touched;
    bool structureChanged = false;
    bool sound = false;
    for (const PushPositionSettlement &record : records) {
        PositionSearchDtos row = record.getPositionSearchDtos();
        // The list is fetched again for each record because earlier records of the same batch may
        // have added or removed rows, which would shift a stale index.
        const PositionList stored = m_cache->getSoftArrPositionListForCalculating();
        qsizetype index = -1;
        // A record without a positionId must not be searched for, as it would match a stored row
        // whose id is absent too.
        if (row.positionId) {
            for (qsizetype i = 0; i < stored.size(); ++i) {
                if (stored.at(i) && stored.at(i)->positionId == row.positionId) {
                    index = i;
                    break;
                }
            }
        }
        const DataProvider::PositionRow previous = index >= 0 ? stored.at(index) : nullptr;
        const bool gone = isEmpty(row.symbolCode);
        sound = false;
        if (!previous && !gone) {
            // Valuation comes before the copy into the shared row below, so that whatever it
            // writes into row also reaches the cache and the summary.
            calcualatingNewPosition(row);
            auto added = std::make_shared<PositionSearchDtos>(row);
            m_cache->arrPositionListForCalculatingAddObject(added);
            {
                // The symbol text map has a lock of its own, and the inner block releases it
                // before the summary work starts.
                platform::Locker dicLocker(m_posListDicLock);
                const QString text = symbolTextFromCode(row.symbolCode);
                if (!text.isEmpty())
                    m_posListDic.insert(*row.symbolCode, text);
            }
            processPositionSummaryWhenInsert(row);
            if (!touched.contains(*row.symbolCode))
                touched.append(*row.symbolCode);
            structureChanged = true;
            sound = true;
        } else if (gone) {
            // A position announced as gone that is not stored leaves the
            // list and the summary alone.
            structureChanged = true;
            if (previous) {
                // previous is a shared pointer, so the row can still be read for the summary after
                // it has left the cache. The pushed row has an empty symbolCode here, so the pair
                // has to come from the stored row.
                m_cache->arrPositionListForCalculatingRemoveObject(previous);
                processPositionSummaryWhenDelete(*previous, touched);
                sound = true;
            }
        } else {
            calcualatingNewPosition(row, previous.get());
            sound = row.exitPossibleQty != previous->exitPossibleQty;
            auto replaced = std::make_shared<PositionSearchDtos>(row);
            m_cache->arrPositionListForCalculatingReplaceObjectAtIndex(index, replaced);
            changed.append(replaced);
            if (!touched.contains(*row.symbolCode))
                touched.append(*row.symbolCode);
        }
    }
    if (sound)
        m_services->playDealSound();

    switch (m_services->currencyPairMarginCalculationSystem()) {
    case FixedRateSystem:
        // The list is read anew so that the sums include the merge just made. Under any system
        // other than these two, no sums are run at this point.
        calculatingPositionSumFixRate(touched, m_cache->getSoftArrPositionListForCalculating(), nullptr);
        break;
    case FixedAmountSystem:
        calculatingPositionSumFixAmount(touched);
        break;
    default:
        break;
    }
    // One structural change outweighs all replacements: a batch that replaces two rows and adds
    // one returns nullopt, not a list of two.
    if (structureChanged)
        return std::nullopt;
    return changed;
}

// Works in two passes: first every record is converted and valued, then the results are merged
// into the cached orders. The returned list can be empty without being nullopt, for instance when
// the only record is a closed order that was never stored.
std::optional<Calculation::OrderList> Calculation::calculatingOrderList(const QList<PushOrderDetail> &records)
{
    CalculationLocker locker(*this);
    if (records.isEmpty())
        return std::nullopt;
    const int system = m_services->currencyPairMarginCalculationSystem();
    QList<OrderSearchDtos> collected;
    collected.reserve(records.size());
    for (const PushOrderDetail &record : records) {
        OrderSearchDtos order = record.getOrderSearchDtos();
        // The trigger price takes precedence: with orderPrice 150.10 and triggerPrice 150.25, the
        // row is valued and stored at 150.25.
        if (!isEmpty(order.triggerPrice))
            order.orderPrice = order.triggerPrice;
        if (leadingInt(order.orderDiv) == 1 && leadingInt(order.orderSubId) != 12 && system == FixedAmountSystem)
            calculatingRatePushForOrderListFixedAmount(order);
        collected.append(order);
    }
    // The fixed rate calculation takes the batch as a whole, so it runs after the collecting loop,
    // and before the merge loop copies the rows into the cache.
    if (system == FixedRateSystem)
        calculatingRatePushForOrderListFixedRate(collected);

    OrderList changed;
    bool structureChanged = false;
    for (const OrderSearchDtos &order : collected) {
        const OrderList stored = m_cache->getSoftArrOrderListForCalculating();
        qsizetype index = -1;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (stored.at(i) && sameOrder(*stored.at(i), order)) {
                index = i;
                break;
            }
        }
        const bool open = isOpenOrderStatus(order.orderStatus);
        auto row = std::make_shared<OrderSearchDtos>(order);
        // Stored and open replaces the row, stored and no longer open removes it, unknown and open
        // adds it. Unknown and not open falls through with no effect.
        if (index >= 0 && open) {
            m_cache->arrOrderListForCalculatingReplaceObjectAtIndex(index, row);
            changed.append(row);
        } else if (index >= 0) {
            m_cache->arrOrderListForCalculatingRemoveObject(stored.at(index));
            structureChanged = true;
        } else if (open) {
            m_cache->arrOrderListForCalculatingAddObject(row);
            structureChanged = true;
        }
    }
    if (structureChanged)
        return std::nullopt;
    return changed;
}

// Builds dealing rows from the pushed orders without changing the cache. Each call returns one
// kind, openings when isOpen is true and settlements otherwise, and nullopt when no row qualifies.
std::optional<Calculation::DealingList> Calculation::calculatingDealingList(const QList<PushOrderDetail> &records,
                                                                            bool isOpen) const
{
    CalculationLocker locker(*this);
    const PositionList positions = m_cache->getSoftArrPositionListForCalculating();
    DealingList rows;
    for (const PushOrderDetail &record : records) {
        if (record.orderStatus != u"17" && record.orderStatus != u"18" && record.orderStatus != u"19")
            continue;
        ContractSearchDtos dealing = ContractSearchDtos::init();
        dealing.orderId = record.orderId;
        dealing.symbolCode = record.symbolCode;
        dealing.straddle = record.straddle;
        dealing.orderSubId = record.orderSubId;
        dealing.orderType = record.orderType;
        dealing.side = record.buySellType;
        dealing.execQty = record.execQty;
        dealing.rate = !isEmpty(record.triggerPrice) ? record.triggerPrice
            : !isEmpty(record.orderPrice)            ? record.orderPrice
                                                     : OptionalText(QStringLiteral(""));
        const bool opening = isEmpty(record.positionId);
        if (opening) {
            for (const auto &p : positions) {
                // The orderId check matters because an absent id would equal an absent
                // entryCiOrderid and link the dealing to an unrelated position. If no position
                // matches, positionId keeps its initial value.
                if (p && record.orderId && p->entryCiOrderid == record.orderId) {
                    dealing.positionId = p->positionId;
                    break;
                }
            }
            dealing.newsExecDate = record.executeDate;
            dealing.newsExecRate = record.execPrice;
            dealing.settleExecDate = QStringLiteral("");
            dealing.settleExecRate = QStringLiteral("");
            dealing.settleType = QStringLiteral("1");
        } else {
            dealing.positionId = record.positionId;
            // Entry date and price come from the cached position, so they are filled only while
            // that position is still in the list.
            for (const auto &p : positions) {
                if (p && p->positionId == record.positionId) {
                    dealing.newsExecDate = p->execDateTime;
                    dealing.newsExecRate = p->execPrice;
                }
            }
            dealing.settleExecDate = record.executeDate;
            dealing.settleExecRate = record.execPrice;
            dealing.settleType = QStringLiteral("2");
        }
        // A record with an empty positionId is an opening and is kept only for isOpen true; one
        // that carries a positionId is kept only for isOpen false.
        if (opening == isOpen)
            rows.append(std::make_shared<DealingHistoryModel>(dealing));
    }
    if (rows.isEmpty())
        return std::nullopt;
    return rows;
}
