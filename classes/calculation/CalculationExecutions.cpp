// Pushed executions merged into the positions, the orders and today's dealings.
#include "calculation/CalculationExecutions.h"
#include "calculation/CalculationSupport.h"

namespace calc {

namespace {

// Both ids must match, since orderId alone does not single out a row. The unnamed namespace keeps
// this helper local to its source file.
bool sameOrder(const OrderSearchDtos &a, const OrderSearchDtos &b)
{
    return a.orderId == b.orderId && a.orderSubId == b.orderSubId;
}

} // namespace

// Looks up each pushed position by id, updates the cache through m_shared and leaves valuation to
// m_positions and totals to m_summary. The method takes no lock itself, and the index it finds is
// only right if nobody else alters the list before the replacement. An empty batch returns nullopt
// before any total is touched.
std::optional<Executions::PositionList> Executions::positions(const QList<PushPositionSettlement> &records)
{
    if (records.isEmpty())
        return std::nullopt;
    PositionList changed;
    QStringList touched;
    bool structureChanged = false;
    bool sound = false;
    for (const PushPositionSettlement &record : records) {
        PositionSearchDtos row = record.getPositionSearchDtos();
        // This snapshot belongs to one record only. If the first record removes the row at index
        // 0, the row that was at index 1 moves up, and the next record has to see that.
        const PositionList stored = m_shared.cache.getSoftArrPositionListForCalculating();
        qsizetype index = -1;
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
            // The null second argument says there is no earlier row to carry on from. The call
            // must precede make_shared, which copies row as it stands at that moment.
            m_positions.valueNew(row, nullptr);
            auto added = std::make_shared<PositionSearchDtos>(row);
            m_shared.cache.arrPositionListForCalculatingAddObject(added);
            m_positions.notePair(*row.symbolCode);
            m_summary.insertPosition(row);
            // Each pair is listed once however many of its positions are in the batch: three new
            // positions in one symbol add a single entry.
            if (!touched.contains(*row.symbolCode))
                touched.append(*row.symbolCode);
            structureChanged = true;
            sound = true;
        } else if (gone) {
            // A position announced as gone that is not stored leaves the
            // list and the summary alone.
            structureChanged = true;
            if (previous) {
                m_shared.cache.arrPositionListForCalculatingRemoveObject(previous);
                // The removed row is passed on because the pushed one no longer names its symbol.
                // The shared pointer in previous keeps it alive after the removal.
                m_summary.deletePosition(*previous, touched);
                sound = true;
            }
        } else {
            m_positions.valueNew(row, previous.get());
            sound = row.exitPossibleQty != previous->exitPossibleQty;
            // A new object goes into the cache instead of an edit to the old one, so whoever still
            // holds the previous pointer keeps unchanged values.
            auto replaced = std::make_shared<PositionSearchDtos>(row);
            m_shared.cache.arrPositionListForCalculatingReplaceObjectAtIndex(index, replaced);
            changed.append(replaced);
            if (!touched.contains(*row.symbolCode))
                touched.append(*row.symbolCode);
        }
    }
    if (sound)
        m_shared.services.playDealSound();

    // Totals are run once after the loop, over the pairs gathered in touched, and not once per
    // record. The fixed rate sum also gets the freshly read position list.
    switch (m_shared.services.currencyPairMarginCalculationSystem()) {
    case FixedRateSystem:
        m_summary.sumFixedRate(touched, m_shared.cache.getSoftArrPositionListForCalculating(), nullptr);
        break;
    case FixedAmountSystem:
        m_summary.sumFixedAmount(touched);
        break;
    default:
        break;
    }
    // The list is handed back only if every record replaced an existing row; it then has one entry
    // per record.
    if (structureChanged)
        return std::nullopt;
    return changed;
}

// Values the pushed orders through m_orders and then merges them into the cache. nullopt stands
// for an empty batch or for orders added or removed, while a list, possibly empty, means the set
// of orders is the same as before.
std::optional<Executions::OrderList> Executions::orders(const QList<PushOrderDetail> &records)
{
    if (records.isEmpty())
        return std::nullopt;
    // Read once, so that all rows of the batch are valued under the same margin system.
    const int system = m_shared.services.currencyPairMarginCalculationSystem();
    QList<OrderSearchDtos> collected;
    collected.reserve(records.size());
    for (const PushOrderDetail &record : records) {
        OrderSearchDtos order = record.getOrderSearchDtos();
        // This has to happen before either valuation, so that both work with the trigger price
        // when there is one.
        if (!isEmpty(order.triggerPrice))
            order.orderPrice = order.triggerPrice;
        if (leadingInt(order.orderDiv) == 1 && leadingInt(order.orderSubId) != 12 && system == FixedAmountSystem)
            m_orders.fixedAmount(order);
        collected.append(order);
    }
    if (system == FixedRateSystem)
        m_orders.fixedRate(collected);

    OrderList changed;
    bool structureChanged = false;
    for (const OrderSearchDtos &order : collected) {
        // Two records for the same order in one batch work because of this new read: the first may
        // add the row and the second then finds and replaces it.
        const OrderList stored = m_shared.cache.getSoftArrOrderListForCalculating();
        qsizetype index = -1;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (stored.at(i) && sameOrder(*stored.at(i), order)) {
                index = i;
                break;
            }
        }
        const bool open = isOpenOrderStatus(order.orderStatus);
        auto row = std::make_shared<OrderSearchDtos>(order);
        if (index >= 0 && open) {
            m_shared.cache.arrOrderListForCalculatingReplaceObjectAtIndex(index, row);
            changed.append(row);
        } else if (index >= 0) {
            // An order whose status is no longer open leaves the list, and the pushed row built
            // above is dropped unused.
            m_shared.cache.arrOrderListForCalculatingRemoveObject(stored.at(index));
            structureChanged = true;
        } else if (open) {
            m_shared.cache.arrOrderListForCalculatingAddObject(row);
            structureChanged = true;
        }
    }
    if (structureChanged)
        return std::nullopt;
    return changed;
}

// Turns pushed orders into dealing rows, reading positions only to complete them. The snapshot is
// taken once because nothing in this loop changes the cache.
std::optional<Executions::DealingList> Executions::dealings(const QList<PushOrderDetail> &records, bool isOpen) const
{
    const PositionList positions = m_shared.cache.getSoftArrPositionListForCalculating();
    DealingList rows;
    for (const PushOrderDetail &record : records) {
        // The status is compared as exact text, and records with any status but these three
        // produce no dealing.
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
        // Trigger price first, then order price, then an empty string, so rate is always set: with
        // no trigger price and an order price of 1.0850, it is 1.0850.
        dealing.rate = !isEmpty(record.triggerPrice) ? record.triggerPrice
            : !isEmpty(record.orderPrice)            ? record.orderPrice
                                                     : OptionalText(QStringLiteral(""));
        // The presence of a positionId decides the kind: an order that names no position opens
        // one, an order that names one settles it.
        const bool opening = isEmpty(record.positionId);
        if (opening) {
            for (const auto &p : positions) {
                if (p && record.orderId && p->entryCiOrderid == record.orderId) {
                    dealing.positionId = p->positionId;
                    break;
                }
            }
            dealing.newsExecDate = record.executeDate;
            dealing.newsExecRate = record.execPrice;
            // An opening has no settlement yet, so these fields are set to empty text explicitly
            // and do not depend on what init() left in them.
            dealing.settleExecDate = QStringLiteral("");
            dealing.settleExecRate = QStringLiteral("");
            dealing.settleType = QStringLiteral("1");
        } else {
            dealing.positionId = record.positionId;
            for (const auto &p : positions) {
                if (p && p->positionId == record.positionId) {
                    dealing.newsExecDate = p->execDateTime;
                    dealing.newsExecRate = p->execPrice;
                }
            }
            // The pushed execution date and price go to the settlement side here, whereas an
            // opening stores the same two values as its entry.
            dealing.settleExecDate = record.executeDate;
            dealing.settleExecRate = record.execPrice;
            dealing.settleType = QStringLiteral("2");
        }
        if (opening == isOpen)
            rows.append(std::make_shared<DealingHistoryModel>(dealing));
    }
    // A batch with nothing of the requested kind gives nullopt, never an empty list.
    if (rows.isEmpty())
        return std::nullopt;
    return rows;
}

} // namespace calc
