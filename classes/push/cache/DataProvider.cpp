/*
 * Holds the cache's shared lists and records and changes them under one lock per set. Where a set
 * feeds or receives the late valuation, a write first calls valuationFirst; then it locks, and
 * beginWrite makes kept-back writes, marks the screens' copy stale and raises the change count.
 * The next screen read takes a fresh copy. Rows are replaced and removed by key, with an index as
 * a hint for replacing. The rate dictionary has a lock of its own and remembers where the row of a
 * rate list slot lies. An atomic pointer names the installed cache, with an empty one as the
 * default.
 */
#include "push/cache/DataProvider.h"
#include "core/HeldText.h"
#include "core/Notifications.h"
#include <atomic>
#include <cstring>

namespace {

bool sameOrder(const OrderSearchDtos &a, const OrderSearchDtos &b)
{
    // The two parts are compared one by one: "12"+"34" is not "123"+"4".
    return a.orderId == b.orderId && a.orderSubId == b.orderSubId;
}

// The two-part name of an order row, pointing into a row the caller keeps.
struct OrderName
{
    const OptionalText *id;
    const OptionalText *subId;
    // Compares the texts, not the addresses, so rows from different loads can have equal names.
    bool operator==(const OrderName &o) const { return *id == *o.id && *subId == *o.subId; }
};

// One of 64 bits from the length and the last two characters of an order
// number (an unset number has its own bit): rows whose marks differ differ
// in their names.
quint64 nameMark(const OptionalText &id)
{
    if (!id)
        return 1;
    const qsizetype n = id->size();
    const unsigned last = n > 0 ? id->at(n - 1).unicode() : 0;
    const unsigned before = n > 1 ? id->at(n - 2).unicode() : 0;
    // The remainder is 0 to 62, so this sets one of the bits 1 to 63 and leaves bit 0 to the unset
    // number. For "12" the sum is 62 + 350 + 147 = 559, the remainder 55, and the mark bit 56.
    return quint64(2) << ((unsigned(n) * 31u + last * 7u + before * 3u) % 63u);
}

// An unset part gets a fixed hash; should a text hash to the same value, the comparison of the
// names still tells them apart.
size_t partHash(const OptionalText &t) { return t ? qHash(*t) : size_t(0x5eed); }
// Hashes the contents behind the pointers, as operator== compares them; hashing the addresses
// would make equal names miss each other in the QHash.
size_t qHash(const OrderName &n, size_t seed) { return qHashMulti(seed, partHash(*n.id), partHash(*n.subId)); }

// Two unset keys compare equal here and in the two functions below, so a row without a key matches
// the first other row without one.
bool samePosition(const PositionSearchDtos &a, const PositionSearchDtos &b) { return a.positionId == b.positionId; }
bool sameRate(const PriceAndQuotationDtos &a, const PriceAndQuotationDtos &b) { return a.symbolCode == b.symbolCode; }
bool sameSummaryRow(const OtcPositionSummaryDtos &a, const OtcPositionSummaryDtos &b)
{
    return a.symbolCode == b.symbolCode;
}

// Gives the record behind a list element, so the key helpers below serve lists of shared pointers
// (rates, orders, positions) as well as the summary's list of plain records.
const auto &deref(const auto &element)
{
    if constexpr (requires { *element; })
        return *element;
    else
        return element;
}

bool isNull(const auto &element)
{
    // A plain record cannot be compared with nullptr and so counts as present.
    if constexpr (requires { element == nullptr; })
        return element == nullptr;
    else
        return false;
}

// Replace by key: the element at the index when its key matches, otherwise
// the first element with the key. The index of the replaced element, or -1.
template <class List, class Element, class Same>
qsizetype replaceByKey(List &list, qsizetype index, const Element &element, Same same)
{
    // The range check comes before the search: an index outside the list replaces nothing even
    // when the key exists elsewhere.
    if (isNull(element) || index < 0 || index >= list.size())
        return -1;
    auto matches = [&](qsizetype i) { return !isNull(list.at(i)) && same(deref(list.at(i)), deref(element)); };
    // The index is only a hint. With the keys A, B, C and an element C at index 0, slot 0 does not
    // match, the scan finds slot 2, and 2 is replaced and returned.
    if (!matches(index)) {
        index = -1;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (matches(i)) {
                index = i;
                break;
            }
        }
        if (index < 0)
            return -1;
    }
    // Writing through the non-const list unshares it first, so a snapshot taken earlier keeps its
    // old row.
    list[index] = element;
    return index;
}

template <class List, class Element, class Same>
bool removeByKey(List &list, const Element &element, Same same)
{
    if (isNull(element))
        return false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!isNull(list.at(i)) && same(deref(list.at(i)), deref(element))) {
            // Returns right after the removal, since the indexes behind i have shifted; a later
            // row with the same key stays.
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace

void takeDifferingFields(PositionSearchDtos &row, const PositionSearchDtos &from)
{
    // Every field of the record: one added there is to be taken here too.
    static_assert(sizeof(PositionSearchDtos)
                      == 8 + 17 * sizeof(OptionalText) + 3 * sizeof(std::optional<QJsonArray>) + sizeof(double),
                  "takeDifferingFields must take every field of PositionSearchDtos");
    // These are the 17 texts the size check above counts; a new text needs an entry here and a new
    // count there.
    static constexpr OptionalText PositionSearchDtos::*texts[] = {
        &PositionSearchDtos::entryCiOrderid,      &PositionSearchDtos::positionQty,
        &PositionSearchDtos::openSwapProfitLoss,  &PositionSearchDtos::totalProfitLoss,
        &PositionSearchDtos::checkSettlementFlag, &PositionSearchDtos::pipProfitLoss,
        &PositionSearchDtos::positionId,          &PositionSearchDtos::version,
        &PositionSearchDtos::symbolCode,          &PositionSearchDtos::side,
        &PositionSearchDtos::execDateTime,        &PositionSearchDtos::exitPossibleQty,
        &PositionSearchDtos::remainLot,           &PositionSearchDtos::execPrice,
        &PositionSearchDtos::evaluationPrice,     &PositionSearchDtos::unfixedYenProfitLoss,
        &PositionSearchDtos::yenConvertRate};
    for (OptionalText PositionSearchDtos::*text : texts) {
        if (!holdsSameText(row.*text, from.*text))
            assignHeldText(row.*text, from.*text);
    }
    // An array is one pointer to its shared data: the same pointer, the same array.
    static_assert(sizeof(QJsonArray) == sizeof(void *));
    for (std::optional<QJsonArray> PositionSearchDtos::*array :
         {&PositionSearchDtos::settleLimit, &PositionSearchDtos::settleStop, &PositionSearchDtos::settleTrail}) {
        const std::optional<QJsonArray> &a = row.*array, &b = from.*array;
        // The memcmp is reached only when both are set. Two arrays with equal contents but
        // separate data count as different, which costs one assignment and does no harm.
        if (a.has_value() != b.has_value() || (a && std::memcmp(&*a, &*b, sizeof(QJsonArray)) != 0))
            row.*array = b;
    }
    row.positionLockStatus = from.positionLockStatus;
    row.profitLossUnit = from.profitLossUnit;
}

DataProvider::DataProvider() = default;
DataProvider::~DataProvider() = default;

QString DataProvider::autoSettlementNotificationName()
{
    return NOTIFICATION_PUSH_AUTO_SETTLEMENT_SEARCH_DTO;
}

// Reading a rate needs no valuationFirst: rates are what the late valuation works from, not what
// it produces.
DataProvider::RateRow DataProvider::getRateBySymbolCode(const QString &symbolCode, bool isCopy) const
{
    platform::Locker locker(m_rateDicLock);
    const RateRow row = m_rateDic.value(symbolCode);
    if (!row || !isCopy)
        return row;
    return std::make_shared<PriceAndQuotationDtos>(*row);
}

void DataProvider::setRateBySymbolCode(const QString &symbolCode, RateRow row)
{
    // Rates still waiting are valued before a new one replaces them. This comes before the lock
    // because valueNow takes the calculation's lock, which may be held by a thread that is itself
    // waiting for a lock of the cache.
    valuationFirst();
    platform::Locker locker(m_rateDicLock);
    // An insert or a removal can move the entries, so the addresses putRateOfSlot remembers must
    // lapse.
    rateDicMoved();
    if (row)
        m_rateDic.insert(symbolCode, std::move(row));
    else
        m_rateDic.remove(symbolCode);
}

// Writes through a remembered address while the layout number still matches. Starting at layout 1,
// the first row of a new code is inserted, the layout becomes 2 and the place is noted with 2; the
// next row for that slot is written directly. If setRateBySymbolCode then raises it to 3, the next
// row goes through the insert again and the place is noted with 3. Direct writing bypasses QHash's
// copy on write, so it must not happen while a snapshot shares the dictionary.
void DataProvider::putRateOfSlot(qsizetype slot, const QString &code, const RateRow &row)
{
    // (A slot below zero is out of range as a size.)
    if (size_t(slot) < m_rateDicPlaces.size()) {
        const RateDicPlace &place = m_rateDicPlaces[size_t(slot)];
        // (The dictionary is not shared: the place is its own, not a copy's.)
        if (place.value && place.layout == m_rateDicLayout && place.code.size() == code.size() && m_rateDic.isDetached()
            && (place.code.constData() == code.constData() || place.code == code)) {
            *place.value = row;
            return;
        }
    }
    // The insert apart, so that the usual write above stays a short call.
    [&]() __attribute__((noinline))
    {
        // An insert moves the entries when it adds a key or unshares the dictionary.
        const qsizetype size = m_rateDic.size();
        // Read before the insert, which itself unshares the dictionary and would hide that the
        // entries moved.
        const bool shared = !m_rateDic.isDetached();
        const auto it = m_rateDic.insert(code, row);
        if (shared || m_rateDic.size() != size)
            rateDicMoved();
        if (slot < 0)
            return;
        if (size_t(slot) >= m_rateDicPlaces.size())
            m_rateDicPlaces.resize(size_t(slot) + 1);
        // Stored after rateDicMoved, so the place carries the layout its address belongs to.
        m_rateDicPlaces[size_t(slot)] = {code, &it.value(), m_rateDicLayout};
    }
    ();
}

DataProvider::RateDictionary DataProvider::rateDic() const
{
    platform::Locker locker(m_rateDicLock);
    // The snapshot shares its data with the dictionary. While somebody holds it, the next write
    // through putRateOfSlot takes the insert path and copies the dictionary once.
    return m_rateDic;
}

void DataProvider::setSoftArrRateListForCalculating(const RateList &rows)
{
    valuationFirst();
    // Only the list changes; the rate dictionary keeps the rows it has.
    m_rateList.set(rows);
}
DataProvider::RateList DataProvider::getSoftArrRateListForCalculating() const { return m_rateList.getCalculating(); }
DataProvider::RateList DataProvider::getSoftArrRateListForUpdatingUI() const { return m_rateList.getUi(); }

DataProvider::RateList DataProvider::getDeepArrRateListForUpdatingUI() const
{
    // The lock is held through the copying because uiView returns a reference into the set. Null
    // rows stay null, so the indexes agree with the screens' list.
    platform::Locker locker(m_rateList.lock);
    RateList copies;
    const RateList &ui = m_rateList.uiView();
    copies.reserve(ui.size());
    for (const RateRow &row : ui)
        copies.append(row ? std::make_shared<PriceAndQuotationDtos>(*row) : row);
    return copies;
}

void DataProvider::arrRateListForCalculatingReplaceObjectAtIndex(qsizetype index, const RateRow &row)
{
    valuationFirst();
    platform::Locker locker(m_rateList.lock);
    m_rateList.beginWrite();
    // A result of 0 or more also proves that row is not null, which the read of symbolCode relies
    // on.
    if (replaceByKey(m_rateList.calculating, index, row, sameRate) >= 0 && row->symbolCode) {
        // The rate list's lock is always taken before the dictionary's.
        platform::Locker dicLocker(m_rateDicLock);
        rateDicMoved();
        m_rateDic.insert(*row->symbolCode, row);
    }
}

void DataProvider::setSoftArrMarketConditionServerForCalculating(const MarketConditionList &rows)
{
    valuationFirst();
    m_marketConditionServer.set(rows);
}

DataProvider::MarketConditionList DataProvider::getSoftArrMarketConditionServerForCalculating() const
{
    return m_marketConditionServer.getCalculating();
}

DataProvider::MarketConditionList DataProvider::getSoftArrMarketConditionServerForUpdatingUI() const
{
    return m_marketConditionServer.getUi();
}

void DataProvider::setSoftArrMarketConditionStoredForCalculating(const StoredMarketConditionList &rows)
{
    // No valuationFirst: the user's stored list is not among the sets the late valuation reads or
    // writes.
    m_marketConditionStored.set(rows);
}

DataProvider::StoredMarketConditionList DataProvider::getSoftArrMarketConditionStoredForCalculating() const
{
    // The list is a copy but its records are shared and mutable: an edit to a record shows in the
    // cache at once, while an added or removed element needs the setter.
    return m_marketConditionStored.getCalculating();
}

DataProvider::StoredMarketConditionList DataProvider::getSoftArrMarketConditionStoredForUpdatingUI() const
{
    return m_marketConditionStored.getUi();
}

void DataProvider::setSoftArrOrderListForCalculating(const OrderList &rows)
{
    valuationFirst();
    m_orderList.set(rows);
}
DataProvider::OrderList DataProvider::getSoftArrOrderListForCalculating() const
{
    // Runs before getCalculating takes the list's lock, since bringing the valuation up to date
    // may itself edit sets of this cache.
    valuationFirst();
    return m_orderList.getCalculating();
}
DataProvider::OrderList DataProvider::getSoftArrOrderListForUpdatingUI() const
{
    valuationFirst();
    return m_orderList.getUi();
}

void DataProvider::setSoftArrPositionListForCalculating(const PositionList &rows)
{
    valuationFirst();
    m_positionList.set(rows);
}
DataProvider::PositionList DataProvider::getSoftArrPositionListForCalculating() const
{
    valuationFirst();
    return m_positionList.getCalculating();
}
DataProvider::PositionList DataProvider::getSoftArrPositionListForUpdatingUI() const
{
    valuationFirst();
    return m_positionList.getUi();
}

void DataProvider::arrOrderListForCalculatingReplaceObjectAtIndex(qsizetype index, const OrderRow &row)
{
    valuationFirst();
    platform::Locker locker(m_orderList.lock);
    m_orderList.beginWrite();
    replaceByKey(m_orderList.calculating, index, row, sameOrder);
}

void DataProvider::arrOrderListForCalculatingRemoveObject(const OrderRow &row)
{
    valuationFirst();
    platform::Locker locker(m_orderList.lock);
    // Writes a deferring owner kept back are made on the list as that owner left it, before a
    // removal shifts the rows.
    m_orderList.beginWrite();
    removeByKey(m_orderList.calculating, row, sameOrder);
}

void DataProvider::arrOrderListForCalculatingAddObject(const OrderRow &row)
{
    valuationFirst();
    platform::Locker locker(m_orderList.lock);
    m_orderList.beginWrite();
    // The change count has already risen, so a null row still counts as a change of the list.
    if (row)
        m_orderList.calculating.append(row);
}

void DataProvider::arrOrderListForCalculatingUpdateRelated(const OrderList &rows)
{
    valuationFirst();
    platform::Locker locker(m_orderList.lock);
    m_orderList.beginWrite();
    // Index the given rows by their two-part name (an unset part is not the
    // empty text); the last given row of a name wins, as when they are
    // applied one after the other.
    QHash<OrderName, OrderRow> byName;
    // The union of the marks of the given rows: a stored order whose bit is missing here can be
    // skipped without hashing its name.
    quint64 present = 0;
    for (const OrderRow &row : rows) {
        if (row) {
            // For a repeated name QHash replaces the value but keeps the first key, so key and
            // value may belong to different rows. Both stay alive because the caller's list holds
            // them for the whole call.
            byName.insert(OrderName{&row->orderId, &row->orderSubId}, row);
            present |= nameMark(row->orderId);
        }
    }
    // The loop below is non-const and would unshare a list that snapshots hold, so it is not
    // entered when there is nothing to put in.
    if (!byName.isEmpty()) {
        for (OrderRow &stored : m_orderList.calculating) {
            // A stored order whose number leaves another mark is none of them.
            if (!stored || !(present & nameMark(stored->orderId)))
                continue;
            // A common mark proves nothing: "512" and "912" have the same length and last two
            // characters and so the same bit, and the mark ignores orderSubId. The full name
            // decides.
            const auto it = byName.constFind(OrderName{&stored->orderId, &stored->orderSubId});
            if (it != byName.constEnd())
                stored = *it;
        }
    }
}

void DataProvider::arrPositionListForCalculatingReplaceObjectAtIndex(qsizetype index, const PositionRow &row)
{
    valuationFirst();
    platform::Locker locker(m_positionList.lock);
    m_positionList.beginWrite();
    replaceByKey(m_positionList.calculating, index, row, samePosition);
}

void DataProvider::arrPositionListForCalculatingReplaceObjects(const QList<QPair<qsizetype, PositionRow>> &rows)
{
    valuationFirst();
    platform::Locker locker(m_positionList.lock);
    m_positionList.beginWrite();
    // The rows are applied in the given order, so the last one for a positionId wins. Replacing
    // never changes the list's size, so the remaining index hints keep their meaning.
    for (const auto &[index, row] : rows)
        replaceByKey(m_positionList.calculating, index, row, samePosition);
}

void DataProvider::arrPositionListForCalculatingRemoveObject(const PositionRow &row)
{
    valuationFirst();
    platform::Locker locker(m_positionList.lock);
    m_positionList.beginWrite();
    removeByKey(m_positionList.calculating, row, samePosition);
}

void DataProvider::arrPositionListForCalculatingAddObject(const PositionRow &row)
{
    valuationFirst();
    platform::Locker locker(m_positionList.lock);
    m_positionList.beginWrite();
    if (row)
        m_positionList.calculating.append(row);
}

void DataProvider::setSoftArrDealingListForCalculating(const DealingList &rows) { m_dealingList.set(rows); }

void DataProvider::setDeepArrDealingListForCalculating(const DealingList &rows)
{
    // The copies are made before set takes the lock, so readers do not wait for them.
    DealingList copies;
    copies.reserve(rows.size());
    for (const DealingRow &row : rows)
        copies.append(row ? std::make_shared<DealingHistoryModel>(*row) : row);
    m_dealingList.set(copies);
}

DataProvider::DealingList DataProvider::getSoftArrDealingListForCalculating() const { return m_dealingList.getCalculating(); }
DataProvider::DealingList DataProvider::getSoftArrDealingListForUpdatingUI() const { return m_dealingList.getUi(); }

void DataProvider::arrDealingListForCalculatingRemoveAllObjects()
{
    platform::Locker locker(m_dealingList.lock);
    m_dealingList.beginWrite();
    m_dealingList.calculating.clear();
}

void DataProvider::setAccountDetailForCalculating(const AccountMarginInfoDto &account)
{
    // Figures still owed for earlier rates are written before the new record goes in, not over it
    // afterwards.
    valuationFirst();
    m_account.set(account);
}
std::optional<AccountMarginInfoDto> DataProvider::getAccountDetailForCalculating() const
{
    valuationFirst();
    return m_account.getCalculating();
}
std::optional<AccountMarginInfoDto> DataProvider::getAccountDetailForUpdatingUI() const
{
    valuationFirst();
    return m_account.getUi();
}

void DataProvider::setSoftPositionSummaryForCalculating(const PositionSummaryDto &summary)
{
    valuationFirst();
    m_positionSummary.set(summary);
}

std::optional<PositionSummaryDto> DataProvider::getSoftPositionSummaryForCalculating() const
{
    valuationFirst();
    return m_positionSummary.getCalculating();
}

std::optional<PositionSummaryDto> DataProvider::getSoftPositionSummaryForUpdatingUI() const
{
    valuationFirst();
    return m_positionSummary.getUi();
}

DataProvider::SummaryRowList DataProvider::getSoftArrOtcPositionSummaryDtosForCalculating() const
{
    valuationFirst();
    platform::Locker locker(m_positionSummary.lock);
    // This getter reads the calculating copy directly instead of through getCalculating, so it
    // must have the kept-back writes made itself.
    m_positionSummary.settle();
    return m_positionSummary.calculating ? m_positionSummary.calculating->otcPositionDtos : SummaryRowList();
}

DataProvider::SummaryRowList DataProvider::getSoftArrOtcPositionSummaryDtosForUpdatingUI() const
{
    valuationFirst();
    platform::Locker locker(m_positionSummary.lock);
    // The reference is good only under the lock; what leaves the function is an implicitly shared
    // copy of the rows.
    const auto &ui = m_positionSummary.uiView();
    return ui ? ui->otcPositionDtos : SummaryRowList();
}

void DataProvider::arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(qsizetype index,
                                                                              const OtcPositionSummaryDtos &row)
{
    valuationFirst();
    platform::Locker locker(m_positionSummary.lock);
    m_positionSummary.beginWrite();
    // Without a summary there is nothing to replace, yet beginWrite has already counted a change.
    if (m_positionSummary.calculating)
        replaceByKey(m_positionSummary.calculating->otcPositionDtos, index, row, sameSummaryRow);
}

void DataProvider::arrOtcPositionSummaryDtosForCalculatingReplaceObjects(
    const QList<QPair<qsizetype, OtcPositionSummaryDtos>> &rows)
{
    valuationFirst();
    platform::Locker locker(m_positionSummary.lock);
    m_positionSummary.beginWrite();
    if (m_positionSummary.calculating) {
        for (const auto &[index, row] : rows)
            replaceByKey(m_positionSummary.calculating->otcPositionDtos, index, row, sameSummaryRow);
    }
}

void DataProvider::arrOtcPositionSummaryDtosForCalculatingRemoveObjectAtIndex(qsizetype index)
{
    valuationFirst();
    platform::Locker locker(m_positionSummary.lock);
    m_positionSummary.beginWrite();
    // Removes by position, with no key check. After index 0 of three rows goes, the old row 1 is
    // row 0, so an index must come from the current list and not from an older snapshot.
    if (m_positionSummary.calculating && index >= 0 && index < m_positionSummary.calculating->otcPositionDtos.size())
        m_positionSummary.calculating->otcPositionDtos.removeAt(index);
}

void DataProvider::arrOtcPositionSummaryDtosForCalculatingAddObject(const OtcPositionSummaryDtos &row)
{
    valuationFirst();
    platform::Locker locker(m_positionSummary.lock);
    m_positionSummary.beginWrite();
    if (m_positionSummary.calculating)
        m_positionSummary.calculating->otcPositionDtos.append(row);
}

void DataProvider::setProfitlossSummary(const std::optional<ProfitLossSummaryResultDto> &summary)
{
    m_profitLossSummary.set(summary);
}

std::optional<ProfitLossSummaryResultDto> DataProvider::getProfitLossSummary() const
{
    return m_profitLossSummary.getCalculating();
}

void DataProvider::setSoftChartOHLCDataForCalculating(const OHLCList &rows) { m_chartOHLC.set(rows); }
DataProvider::OHLCList DataProvider::getSoftChartOHLCDataForCalculating() const { return m_chartOHLC.getCalculating(); }
DataProvider::OHLCList DataProvider::getSoftChartOHLCDataForUpdatingUI() const { return m_chartOHLC.getUi(); }

void DataProvider::chartOHLCDataForCalculatingRemoveAllObjects()
{
    platform::Locker locker(m_chartOHLC.lock);
    m_chartOHLC.beginWrite();
    m_chartOHLC.calculating.clear();
}

void DataProvider::chartOHLCDataForCalculatingAddObject(const OHLCData &bar)
{
    platform::Locker locker(m_chartOHLC.lock);
    m_chartOHLC.beginWrite();
    // The bar is copied into a new non-const object with the list as its holder, so
    // editChartOHLCBarForCalculating can write it in place until somebody else holds it.
    m_chartOHLC.calculating.append(std::make_shared<OHLCData>(bar));
}

void DataProvider::setMarketStatus(const MarketStatus &status) { m_marketStatus.set(status); }
std::optional<MarketStatus> DataProvider::marketStatus() const { return m_marketStatus.getCalculating(); }

void DataProvider::valuationPending(LateValuation &owner)
{
    // The new owner takes the place before the earlier one is valued, so a valuationDone of the
    // earlier owner no longer clears the flag.
    LateValuation *const other = m_lateValuation.exchange(&owner, std::memory_order_acq_rel);
    if (other && other != &owner && m_valuationPending.load(std::memory_order_acquire))
        other->valueNow();
    // Stored last with release: a reader that sees the flag set in valuationFirst also sees the
    // owner pointer.
    m_valuationPending.store(true, std::memory_order_release);
}

void DataProvider::valuationDone(LateValuation &owner)
{
    // An owner that has been displaced must not clear the flag, which now speaks for its
    // successor's rates.
    if (m_lateValuation.load(std::memory_order_acquire) == &owner)
        m_valuationPending.store(false, std::memory_order_release);
}

void DataProvider::stopLateValuation(LateValuation &owner)
{
    if (m_lateValuation.load(std::memory_order_acquire) != &owner)
        return;
    // Valued while the owner is still registered, so its valuationDone still counts and no rate is
    // left unvalued.
    owner.valueNow();
    LateValuation *expected = &owner;
    // Clears the pointer only if it still names this owner; one registered during valueNow stays.
    m_lateValuation.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

void DataProvider::valueLateNow() const
{
    // The owner may have withdrawn between the reading of the flag and this load, hence the null
    // test.
    if (LateValuation *owner = m_lateValuation.load(std::memory_order_acquire))
        owner->valueNow();
}

namespace {
std::atomic<DataProvider *> g_provider{nullptr};

DataProvider &emptyProvider()
{
    // Made at the first use, with thread-safe initialisation. It is a full cache: what is written
    // to it stays there and does not move to a cache installed later.
    static DataProvider provider;
    return provider;
}
} // namespace

DataProvider *dataProvider()
{
    DataProvider *provider = g_provider.load(std::memory_order_acquire);
    return provider ? provider : &emptyProvider();
}

void setDataProvider(DataProvider *provider)
{
    g_provider.store(provider, std::memory_order_release);
    // Passes on the pointer as given, so after nullptr the service client has no rate provider,
    // while dataProvider() falls back to the empty cache.
    setCurrentRateProvider(provider);
}
