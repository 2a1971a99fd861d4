#include "calculation/CalculationBook.h"
#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <numeric>
#include "core/NumberText.h"
#include "core/SameText.h"
#include "calculation/CalculationText.h"

namespace calc {

PositionFacts positionFacts(const PositionSearchDtos &row)
{
    PositionFacts f;
    f.qty = leadingInt64(row.exitPossibleQty);
    f.swap = leadingInt64(row.openSwapProfitLoss);
    f.total = leadingInt64(row.totalProfitLoss);
    f.exec = leadingDouble(row.execPrice);
    f.side = leadingInt(row.side);
    f.locked = row.positionLockStatus == 1;
    return f;
}

namespace {

bool regularRow(const DataProvider::PositionRow &row)
{
    return row && row->symbolCode && !row->symbolCode->isEmpty() && row->side
        && (*row->side == u"1" || *row->side == u"2");
}

// Exact sums whatever the sign of a change (integers wrap as the sums of
// all rows would).
inline void addTo(qint64 &sum, qint64 delta)
{
    sum = qint64(quint64(sum) + quint64(delta));
}

} // namespace

void PairSums::add(const PositionFacts &f)
{
    total += f.total;
    swap += f.swap;
    if (!f.locked)
        totalWithoutLock += f.total;
    Side *s = f.side == 2 ? &sell : f.side == 1 ? &buy : nullptr;
    if (!s)
        return;
    const double notional = double(f.qty) * f.exec;
    s->profitLoss += f.total;
    s->lots += f.qty;
    s->notional += notional;
    if (!f.locked) {
        s->profitLossWithoutLock += f.total;
        s->lotsWithoutLock += f.qty;
        s->notionalWithoutLock += notional;
    }
}

void PairSums::add(const PositionSearchDtos &p)
{
    PositionFacts f;
    f.total = leadingInt64(p.totalProfitLoss);
    f.swap = leadingInt64(p.openSwapProfitLoss);
    f.locked = p.positionLockStatus == 1;
    f.side = leadingInt(p.side);
    if (f.side == 1 || f.side == 2) {
        f.qty = leadingInt64(p.exitPossibleQty);
        f.exec = leadingDouble(p.execPrice);
    }
    add(f);
}

void PairSums::moveTotal(const PositionFacts &f, qint64 delta)
{
    addTo(total, delta);
    if (!f.locked)
        addTo(totalWithoutLock, delta);
    Side *s = f.side == 2 ? &sell : f.side == 1 ? &buy : nullptr;
    if (!s)
        return;
    addTo(s->profitLoss, delta);
    if (!f.locked)
        addTo(s->profitLossWithoutLock, delta);
}

void PositionBook::rebuild(const DataProvider::PositionList &list)
{
    ++m_epoch;
    const size_t n = size_t(list.size());
    m_facts.assign(n, PositionFacts());
    m_present.assign(n, 0);
    m_regular = true;
    m_totals = Totals();
    for (size_t i = 0; i < n; ++i) {
        const auto &row = list.at(qsizetype(i));
        if (!regularRow(row))
            m_regular = false;
        if (!row)
            continue;
        const PositionFacts f = positionFacts(*row);
        m_facts[i] = f;
        m_present[i] = 1;
        addTo(m_totals.swap, f.swap);
        m_totals.total += f.total;
        if (!f.locked) {
            m_totals.swapWithoutLock += f.swap;
            m_totals.totalWithoutLock += f.total;
        }
    }
    m_codes.clear();
    m_codeIndex.clear();
    m_groups.clear();
    m_codeOf.clear();
    m_codeOfSlot.clear();
    m_groupBegin.clear();
    m_sellBegin.clear();
    m_sums.clear();
    m_sumsVersion.clear();
    m_slotOf.resize(n);
    m_rowAt.resize(n);
    std::iota(m_slotOf.begin(), m_slotOf.end(), qsizetype(0));
    std::iota(m_rowAt.begin(), m_rowAt.end(), qsizetype(0));
    if (!m_regular)
        return;
    for (const auto &row : list) {
        if (!m_codeIndex.contains(*row->symbolCode)) {
            m_codeIndex.insert(*row->symbolCode, 0);
            m_codes.append(*row->symbolCode);
        }
    }
    std::sort(m_codes.begin(), m_codes.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    for (qsizetype c = 0; c < m_codes.size(); ++c)
        m_codeIndex[m_codes.at(c)] = c;
    m_codeOf.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_codeOf[i] = m_codeIndex.value(*list.at(qsizetype(i))->symbolCode);
    m_groups.assign(size_t(m_codes.size()), {});
    for (const char16_t side : {u'1', u'2'}) {
        for (size_t i = 0; i < n; ++i) {
            if (list.at(qsizetype(i))->side->at(0) == side)
                m_groups[size_t(m_codeOf[i])].push_back(qsizetype(i));
        }
    }
    m_sums.assign(size_t(m_codes.size()), PairSums());
    for (size_t c = 0; c < m_groups.size(); ++c) {
        for (const qsizetype i : m_groups[c])
            m_sums[c].add(m_facts[size_t(i)]);
    }
    m_sumsVersion.assign(size_t(m_codes.size()), ++m_version);
    // The facts moved to their slots.
    std::vector<PositionFacts> byRow;
    byRow.swap(m_facts);
    m_facts.reserve(n);
    m_codeOfSlot.reserve(n);
    m_groupBegin.reserve(m_groups.size() + 1);
    m_sellBegin.reserve(m_groups.size());
    for (size_t c = 0; c < m_groups.size(); ++c) {
        m_groupBegin.push_back(qsizetype(m_facts.size()));
        m_sellBegin.push_back(m_groupBegin.back());
        for (const qsizetype i : m_groups[c]) {
            if (byRow[size_t(i)].side == 1)
                ++m_sellBegin.back();
            m_slotOf[size_t(i)] = qsizetype(m_facts.size());
            m_rowAt[m_facts.size()] = i;
            m_codeOfSlot.push_back(qsizetype(c));
            m_facts.push_back(byRow[size_t(i)]);
        }
    }
    m_groupBegin.push_back(qsizetype(m_facts.size()));
}

void PositionBook::setTotalAt(qsizetype slot, qint64 total)
{
    PositionFacts &f = m_facts[size_t(slot)];
    const qint64 delta = qint64(quint64(total) - quint64(f.total));
    f.total = total;
    if (delta == 0)
        return;
    addTo(m_totals.total, delta);
    if (!f.locked)
        addTo(m_totals.totalWithoutLock, delta);
    if (!m_regular)
        return;
    const size_t c = size_t(m_codeOfSlot[size_t(slot)]);
    m_sums[c].moveTotal(f, delta);
    m_sumsVersion[c] = ++m_version;
}

void PositionBook::finishTotals(qsizetype codeIndex, const TotalMoves &moves)
{
    if (!moves.moved)
        return;
    addTo(m_totals.total, qint64(moves.total));
    addTo(m_totals.totalWithoutLock, qint64(moves.totalWithoutLock));
    if (!m_regular)
        return;
    PairSums &s = m_sums[size_t(codeIndex)];
    addTo(s.total, qint64(moves.total));
    addTo(s.totalWithoutLock, qint64(moves.totalWithoutLock));
    addTo(s.buy.profitLoss, qint64(moves.buy));
    addTo(s.buy.profitLossWithoutLock, qint64(moves.buyWithoutLock));
    addTo(s.sell.profitLoss, qint64(moves.sell));
    addTo(s.sell.profitLossWithoutLock, qint64(moves.sellWithoutLock));
    m_sumsVersion[size_t(codeIndex)] = ++m_version;
}

namespace {

// The whole yen of an amount beyond the usual ones, as PositionValue and
// wholeValue give it.
[[gnu::noinline, gnu::cold]] qint64 wholeYenBeyond(double yen)
{
    return wholeValue(truncValue(yen));
}

// What a side's run reads of the prices: the conversion and the nudge of a
// loss (index 0) and of a gain (index 1).
struct RunPrices
{
    double bid, ask, lotAmount;
    double conversion[2];
    double nudge[2];
    explicit RunPrices(const PairValuation &v)
        : bid(v.bid),
          ask(v.ask),
          lotAmount(v.lotAmount),
          conversion{v.conversionAsk, v.conversionBid},
          nudge{-1e-8, 1e-8}
    {
    }
};

// The whole yen of one position as PositionValue gives it, as an integer:
// wholeValue(PositionValue(exec, qty, buy, v).whole) (the same operations in
// the same order), without branches for the usual amounts.
template <bool Buy>
inline qint64 wholeYen(const PositionFacts &f, const RunPrices &v)
{
    const double diff = Buy ? v.bid - f.exec : f.exec - v.ask;
    const double amount = double(f.qty) * (v.lotAmount * diff);
    const size_t gain = amount >= 0;
    const double yen = amount * v.conversion[gain] + v.nudge[gain];
    // Below 9e15 the truncated double's integer is the truncated integer
    // (a double of 2^52 or more is whole already).
    if (Q_LIKELY(std::fabs(yen) < 9.0e15))
        return qint64(yen);
    return wholeYenBeyond(yen);
}

// New totals of one side's run of slots (each the swap plus the whole yen,
// held at the 64-bit limits); the moves of the totals added (in wrapping
// arithmetic) to all and unlocked.
template <bool Buy>
inline bool revalueRun(PositionFacts *facts, size_t begin, size_t end, const RunPrices &v, quint64 &all,
                       quint64 &unlocked)
{
    quint64 moves = 0, movesUnlocked = 0, changed = 0;
    for (size_t j = begin; j < end; ++j) {
        PositionFacts &f = facts[j];
        const quint64 newTotal = quint64(saturatingAdd(f.swap, wholeYen<Buy>(f, v)));
        const quint64 delta = newTotal - quint64(f.total);
        f.total = qint64(newTotal);
        changed |= delta;
        moves += delta;
        movesUnlocked += delta & (quint64(f.locked) - 1); // nothing of a locked one
    }
    all = moves;
    unlocked = movesUnlocked;
    return changed != 0;
}

} // namespace

void PositionBook::revalue(qsizetype codeIndex, const PairValuation &v)
{
    // A regular book holds a pair's buys, then its sells.
    const size_t begin = size_t(groupBegin(codeIndex));
    const size_t sells = size_t(m_sellBegin[size_t(codeIndex)]);
    const size_t end = size_t(groupEnd(codeIndex));
    PositionFacts *facts = m_facts.data();
    const RunPrices prices(v);
    TotalMoves moves;
    moves.moved = revalueRun<true>(facts, begin, sells, prices, moves.buy, moves.buyWithoutLock);
    moves.moved |= revalueRun<false>(facts, sells, end, prices, moves.sell, moves.sellWithoutLock);
    moves.total = moves.buy + moves.sell;
    moves.totalWithoutLock = moves.buyWithoutLock + moves.sellWithoutLock;
    finishTotals(codeIndex, moves);
}

OrderFacts orderFacts(const OrderSearchDtos &row)
{
    OrderFacts f;
    f.orderDiv = leadingInt(row.orderDiv);
    f.subId = leadingInt(row.orderSubId);
    f.orderType = leadingInt(row.orderType);
    f.side = leadingInt(row.buySellType);
    f.open = isOpenOrderStatus(row.orderStatus);
    f.priceEmpty = !row.orderPrice || row.orderPrice->isEmpty();
    f.price = leadingDouble(row.orderPrice);
    f.trigger = leadingDouble(row.triggerPrice);
    f.qty = leadingInt64(row.orderQty);
    return f;
}

OrderMarginTexts::~OrderMarginTexts()
{
    if (m_cache)
        m_cache->stopDeferringOrderList(*this);
}

void OrderMarginTexts::apply(DataProvider::OrderList &list)
{
    // The rows lie apart in memory: the row (its reference counts and its
    // margin field) is fetched some writes ahead, its margin text half as far.
    constexpr size_t Ahead = 16;
    constexpr size_t Half = Ahead / 2;
    const size_t n = m_rows.size();
    auto rowAt = [&](size_t k) -> const OrderSearchDtos * {
        const qsizetype i = m_rows[k];
        return i < list.size() ? list.at(i).get() : nullptr;
    };
    for (size_t k = 0; k < n + Ahead; ++k) {
        if (k < n) {
            if (const char *row = reinterpret_cast<const char *>(rowAt(k))) {
                __builtin_prefetch(row - 16); // the reference counts before a row made by make_shared
                __builtin_prefetch(row + offsetof(OrderSearchDtos, orderRequiredMargin));
            }
        }
        if (k >= Half && k - Half < n) {
            if (const OrderSearchDtos *row = rowAt(k - Half); row && row->orderRequiredMargin)
                __builtin_prefetch(row->orderRequiredMargin->constData());
        }
        if (k < Ahead)
            continue;
        const qsizetype i = m_rows[k - Ahead];
        m_kept[size_t(i)] = 0;
        if (i >= list.size() || !list.at(i))
            continue;
        // A row nobody else holds (nor a copy of the list) takes the text
        // over its own characters (the same text again changes nothing
        // anybody sees).
        if (list.isDetached() && list.at(i).use_count() == 1
            && writeInt64TextInPlace(writableRow(list[i]).orderRequiredMargin, m_margins[size_t(i)]))
            continue;
        // Else a row holding the margin already stays as it is: a screen may
        // hold it (or the list), which a write would copy.
        const Int64Text margin(m_margins[size_t(i)]);
        if (margin.heldBy(list.at(i)->orderRequiredMargin))
            continue;
        margin.writeTo(writableRow(list[i]).orderRequiredMargin);
    }
    m_rows.clear();
}

namespace {

// The price of a text: the value of a read text sharing its storage (the
// one given first is looked at first), else the text read.
inline double priceOf(const OptionalText &text, const RateSlots::ReadText &first, const RateSlots::ReadText &second)
{
    if (!text)
        return 0;
    const QChar *const chars = text->constData();
    const qsizetype size = text->size();
    if (first.text && first.text->constData() == chars && first.text->size() == size)
        return first.value;
    if (second.text && second.text->constData() == chars && second.text->size() == size)
        return second.value;
    return leadingDouble(*text);
}

} // namespace

inline bool RateSlots::syncSlot(const DataProvider::RateRow &row, size_t i, const ReadText &first,
                                const ReadText &second)
{
    Slot &slot = m_slots[i];
    // (The weak reference keeps the ownership of the row seen before
    // from being reused, so a row in its place is another one.)
    if (row.get() == slot.row && !row.owner_before(slot.owner) && !slot.owner.owner_before(row))
        return true;
    if (!row || !slot.row)
        return false;
    // (A code of a few characters, compared inline.)
    const OptionalText &code = row->symbolCode;
    const OptionalText &slotCode = m_codes[i];
    if (code.has_value() != slotCode.has_value() || (code && !sameText(*code, *slotCode)))
        return false;
    slot.owner = row;
    slot.row = row.get();
    slot.prices = {priceOf(row->bidRate, first, second), priceOf(row->askRate, second, first)};
    slot.bidEmpty = isEmpty(row->bidRate);
    return true;
}

void RateSlots::sync(const DataProvider::RateList &rates)
{
    m_generation = 0;
    const size_t n = size_t(rates.size());
    if (n != m_slots.size()) {
        rebuild(rates);
        return;
    }
    const DataProvider::RateRow *given = rates.constData();
    for (size_t i = 0; i < n; ++i) {
        if (!syncSlot(given[i], i, m_read[0], m_read[1])) {
            rebuild(rates);
            return;
        }
    }
}

void RateSlots::sync(const DataProvider::RateList &rates, quint64 generation, quint64 writtenGeneration,
                     qsizetype writtenSlot)
{
    const bool oneSlot = m_generation != 0 && generation == m_generation + 1 && writtenGeneration == generation
        && size_t(rates.size()) == m_slots.size() && writtenSlot >= 0 && size_t(writtenSlot) < m_slots.size();
    if (!oneSlot || !syncSlot(rates.at(writtenSlot), size_t(writtenSlot), m_read[0], m_read[1]))
        sync(rates);
    m_generation = generation;
    m_read = {};
}

inline bool RateSlots::syncWrittenSlot(quint64 generation, quint64 writtenGeneration, qsizetype writtenSlot,
                                       const DataProvider::RateRow &written, const ReadText &first,
                                       const ReadText &second)
{
    // The slots are of the list at the count last seen (the one change since
    // is the write, made after they were synced), so the list is as long.
    const bool oneSlot = m_generation != 0 && generation == m_generation + 1 && writtenGeneration == generation
        && writtenSlot >= 0 && size_t(writtenSlot) < m_slots.size();
    if (!oneSlot)
        return false;
    // syncSlot's, but the slot does not take the written row's ownership:
    // the chain writes a new row at every rate, and taking it costs two
    // locked counts a rate. The slot keeps the ownership it held, which is
    // never a new row's (it holds it), so the next sync of the whole list
    // reads the slot again.
    Slot &slot = m_slots[size_t(writtenSlot)];
    if (written.get() != slot.row || written.owner_before(slot.owner) || slot.owner.owner_before(written)) {
        if (!written || !slot.row)
            return false;
        const OptionalText &code = written->symbolCode;
        const OptionalText &slotCode = m_codes[size_t(writtenSlot)];
        if (code.has_value() != slotCode.has_value() || (code && !sameText(*code, *slotCode)))
            return false;
        slot.row = written.get();
        slot.prices = {priceOf(written->bidRate, first, second), priceOf(written->askRate, second, first)};
        slot.bidEmpty = isEmpty(written->bidRate);
    }
    m_generation = generation;
    m_read = {};
    return true;
}

bool RateSlots::syncWritten(quint64 generation, quint64 writtenGeneration, qsizetype writtenSlot,
                            const DataProvider::RateRow &written, ReadText first, ReadText second)
{
    return syncWrittenSlot(generation, writtenGeneration, writtenSlot, written, first, second);
}

bool RateSlots::syncWritten(quint64 generation, quint64 writtenGeneration, qsizetype writtenSlot,
                            const DataProvider::RateRow &written)
{
    return syncWrittenSlot(generation, writtenGeneration, writtenSlot, written, ReadText(), ReadText());
}

void RateSlots::rebuild(const DataProvider::RateList &rates)
{
    ++m_layout;
    const size_t n = size_t(rates.size());
    m_slots.assign(n, Slot());
    m_codes.assign(n, std::nullopt);
    m_firstAt.clear();
    for (size_t i = 0; i < n; ++i) {
        const DataProvider::RateRow &row = rates.at(qsizetype(i));
        if (!row)
            continue;
        Slot &slot = m_slots[i];
        slot.owner = row;
        slot.row = row.get();
        slot.prices = {leadingDouble(row->bidRate), leadingDouble(row->askRate)};
        slot.bidEmpty = isEmpty(row->bidRate);
        m_codes[i] = row->symbolCode;
        if (row->symbolCode && !m_firstAt.contains(*row->symbolCode))
            m_firstAt.insert(*row->symbolCode, qsizetype(i));
    }
}

// (One body: the steps' own calls are made here, with no call between them.)
[[gnu::flatten]] OrderMarginBook::Quick OrderMarginBook::keepAtRate(const ChainRate &rate)
{
    Walk *walk = knownWalk(rate.hint, *rate.code, *rate.pairText);
    if (!walk)
        return Quick::NotRead;
    if (walk->rows.empty())
        return Quick::Done;
    if (!walk->recordsRead || !walk->keepsEvery || walk->rateLayout != m_rates.layout())
        return Quick::NotRead;
    if (!m_rates.syncWrittenSlot(rate.rateGeneration, rate.writtenGeneration, rate.writtenSlot, *rate.written, rate.bid,
                                 rate.ask))
        return Quick::NotRead;
    if (!readAndKeepEvery(*walk))
        return Quick::RatesRead;
    m_pending.clear();
    walk->changedNames.clear();
    walk->ran = true;
    return Quick::Done;
}

size_t OrderMarginBook::WalkKeyHash::operator()(const WalkKey &key) const
{
    return qHash(key);
}

std::vector<OrderMarginBook::KeptFigures> OrderMarginBook::takeKeptFigures()
{
    std::vector<KeptFigures> taken;
    taken.reserve(m_keptCodes.size());
    for (const int id : m_keptCodes) {
        KeptFigures &k = m_keptFiguresOf[size_t(id)];
        taken.push_back(k);
        k.kept = false;
    }
    m_keptCodes.clear();
    if (m_keptWalksEpoch != m_walksEpoch)
        taken.clear();
    std::stable_sort(taken.begin(), taken.end(),
                     [](const KeptFigures &a, const KeptFigures &b) { return std::less<>()(a.walk, b.walk); });
    return taken;
}

void OrderMarginBook::rebuild(const DataProvider::OrderList &list, quint64 generation)
{
    // Kept figures name rows of the list the book read before.
    for (const int id : m_keptCodes)
        m_keptFiguresOf[size_t(id)].kept = false;
    m_keptCodes.clear();
    m_entries.assign(size_t(list.size()), Entry());
    m_margin.assign(size_t(list.size()), Mark);
    m_knownAtMark.assign(size_t(list.size()), 0);
    m_codeOf.assign(size_t(list.size()), -1);
    m_sorted.clear();
    m_sorted.reserve(size_t(list.size()));
    m_codeIds.clear();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto &row = list.at(i);
        if (!row)
            continue;
        Entry &e = m_entries[size_t(i)];
        e.present = true;
        e.facts = orderFacts(*row);
        e.hasCode = row->symbolCode.has_value();
        if (e.hasCode) {
            e.code = *row->symbolCode;
            auto id = m_codeIds.constFind(e.code);
            if (id == m_codeIds.constEnd())
                id = m_codeIds.insert(e.code, int(m_codeIds.size()));
            m_codeOf[size_t(i)] = *id;
        }
        qint64 margin = 0;
        const bool known = readInt64Text(row->orderRequiredMargin, margin);
        setStored(i, margin, known);
        if (!known)
            e.otherMargin = row->orderRequiredMargin;
        m_sorted.push_back(i);
    }
    m_codeWrites.assign(size_t(m_codeIds.size()), 0);
    m_codeStamps.assign(size_t(m_codeIds.size()), CodeStamp());
    m_keptFiguresOf.resize(m_codeWrites.size());
    // The group sort of the whole list once: a walk's order is its rows' ranks.
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [&](qsizetype a, qsizetype b) { return list.at(a)->compare(*list.at(b)) < 0; });
    m_groupStart.clear();
    m_uniform.clear();
    m_regular = true;
    for (size_t k = 0; k < m_sorted.size(); ++k) {
        const OrderSearchDtos &row = *list.at(m_sorted[k]);
        if (k == 0 || list.at(m_sorted[k - 1])->compare(row) != 0) {
            m_groupStart.push_back(qsizetype(k));
            m_uniform.push_back(1);
        } else {
            const qsizetype first = m_sorted[size_t(m_groupStart.back())];
            const OrderSearchDtos &head = *list.at(first);
            if (head.orderId.has_value() != row.orderId.has_value()
                || head.orderSubId.has_value() != row.orderSubId.has_value())
                m_regular = false;
            // Rows of one name are known to agree only when they are one row.
            if (list.at(first).get() != list.at(m_sorted[k]).get())
                m_uniform.back() = 0;
        }
        Entry &e = m_entries[size_t(m_sorted[k])];
        e.rank = int(k);
        e.group = int(m_groupStart.size()) - 1;
    }
    m_groupStart.push_back(qsizetype(m_sorted.size()));
    clearWalks();
    m_generation = generation;
    m_valid = true;
}

bool OrderMarginBook::sameStoredMargin(qsizetype a, qsizetype b) const
{
    if (a == b)
        return true;
    qint64 x = 0, y = 0;
    const bool xKnown = storedMargin(a, x);
    const bool yKnown = storedMargin(b, y);
    if (xKnown || yKnown)
        return xKnown && yKnown && x == y;
    return m_entries[size_t(a)].otherMargin == m_entries[size_t(b)].otherMargin;
}

void OrderMarginBook::rowCopied(qsizetype from, qsizetype to)
{
    const Entry &source = m_entries[size_t(from)];
    Entry &target = m_entries[size_t(to)];
    target.facts = source.facts;
    target.code = source.code;
    target.hasCode = source.hasCode;
    countWrite(to);
    m_codeOf[size_t(to)] = m_codeOf[size_t(from)];
    marginCopied(from, to);
    clearWalks();
}

void OrderMarginBook::marginCopied(qsizetype from, qsizetype to)
{
    qint64 margin = 0;
    const bool known = storedMargin(from, margin);
    setStored(to, margin, known);
    m_entries[size_t(to)].otherMargin = m_entries[size_t(from)].otherMargin;
    countWrite(to);
}

OrderMarginBook::Walk OrderMarginBook::makeWalk(const QSet<QString> &codes) const
{
    Walk walk;
    // The codes by number; the walk's rows are the rows of them in the order
    // of the group sort.
    std::vector<char> wanted(m_codeWrites.size(), 0);
    for (const QString &code : codes) {
        if (const int id = m_codeIds.value(code, -1); id >= 0)
            wanted[size_t(id)] = 1;
    }
    std::vector<int> slotOfId(m_codeWrites.size(), -1);
    for (const qsizetype i : m_sorted) {
        const int id = m_codeOf[size_t(i)];
        if (id < 0 || !wanted[size_t(id)])
            continue;
        int &slot = slotOfId[size_t(id)];
        if (slot < 0) {
            slot = int(walk.codes.size());
            walk.codes.append(m_entries[size_t(i)].code);
        }
        WalkRow w;
        w.facts = m_entries[size_t(i)].facts;
        w.row = i;
        w.slot = slot;
        walk.rows.push_back(w);
    }
    // The rows of a name are neighbours in the walk.
    const size_t count = walk.rows.size();
    for (size_t k = count; k-- > 0;) {
        const bool sameAsNext = k + 1 < count && group(walk.rows[k].row) == group(walk.rows[k + 1].row);
        walk.rows[k].lastOfName = sameAsNext ? walk.rows[k + 1].lastOfName : int(k);
        if (sameAsNext)
            walk.uniqueNames = false;
    }
    // The legs of the group walk: the first row of a group takes a margin,
    // reading the next row as its second leg; the group's other legs are
    // passed over.
    for (size_t k = 0; k < count;) {
        WalkRow &w = walk.rows[k];
        size_t legs = 1;
        switch (w.facts.subId) {
        case 1:
            w.computed = true;
            w.market = w.facts.orderType == 1 || w.facts.orderType == 10;
            break;
        case 11:
        case 4:
            w.computed = true;
            w.hasSecond = k + 1 < count;
            legs = 2;
            break;
        case 13:
            w.computed = true;
            w.hasSecond = k + 1 < count;
            legs = 3;
            break;
        default:
            break;
        }
        k += legs;
    }
    // Per code the names that read it.
    const size_t codeCount = size_t(walk.codes.size());
    walk.perCode.resize(codeCount);
    for (size_t c = 0; c < codeCount; ++c)
        walk.perCode[c].codeId = m_codeIds.value(walk.codes.at(qsizetype(c)), -1);
    walk.namesOf.assign(codeCount, {});
    walk.marketNamesOf.assign(codeCount, {});
    for (size_t k = 0; k < count; k = size_t(walk.rows[k].lastOfName) + 1) {
        const int name = walk.nameCount++;
        const size_t last = size_t(walk.rows[k].lastOfName);
        walk.nameStart.push_back(qint32(k));
        NameInfo info;
        info.group = group(walk.rows[k].row);
        info.uniform = uniform(info.group);
        info.membersBegin = qint32(walk.members.size());
        for (const qsizetype *m = membersBegin(info.group); m != membersEnd(info.group); ++m)
            walk.members.push_back({qint32(*m), qint32(m_codeOf[size_t(*m)])});
        info.membersEnd = qint32(walk.members.size());
        // (Rows of a group that is one row stand together in the walk.)
        const bool ownGroup = info.uniform && size_t(info.membersEnd - info.membersBegin) == last - k + 1;
        if (!info.uniform)
            walk.takesOver = true;
        walk.nameInfo.push_back(info);
        for (size_t j = k; j <= last; ++j) {
            const WalkRow &w = walk.rows[j];
            std::vector<int> &names = walk.namesOf[size_t(w.slot)];
            if (names.empty() || names.back() != name)
                names.push_back(name);
            std::vector<int> &market = walk.marketNamesOf[size_t(w.slot)];
            if (w.market && (market.empty() || market.back() != name))
                market.push_back(name);
            if (!ownGroup)
                walk.perCode[size_t(w.slot)].keepable = false;
        }
    }
    walk.nameStart.push_back(qint32(count));
    walk.shapeOf.assign(codeCount, {});
    for (size_t c = 0; c < codeCount; ++c) {
        std::vector<qsizetype> &shape = walk.shapeOf[c];
        for (const int name : walk.namesOf[c]) {
            const size_t k = size_t(walk.nameStart[size_t(name)]);
            const size_t last = size_t(walk.nameStart[size_t(name) + 1]) - 1;
            if (last != k)
                walk.perCode[c].singleRowNames = false;
            for (size_t j = k; j <= last; ++j) {
                const WalkRow &w = walk.rows[j];
                shape.push_back(w.row);
                shape.push_back(qsizetype(w.slot == int(c)) | qsizetype(w.computed) << 1 | qsizetype(w.market) << 3);
                // Of the second leg a margin reads only the price of an
                // IFD-OCO's (1 without one).
                double second = 0;
                if (w.computed && w.facts.subId == 11) {
                    second = 1;
                    if (w.hasSecond) {
                        const OrderFacts &leg = walk.rows[j + 1].facts;
                        second = leg.orderType == 2 ? leg.price : leg.orderType == 3 ? leg.trigger : 1;
                    }
                }
                shape.push_back(std::bit_cast<qsizetype>(second));
            }
        }
    }
    return walk;
}

namespace {

// Two field values alike: both absent, or the same characters (compared
// only when the texts do not share their storage).
bool sameField(const OptionalText &kept, const OptionalText &now)
{
    if (!kept || !now)
        return !kept && !now;
    return (kept->constData() == now->constData() && kept->size() == now->size()) || *kept == *now;
}

} // namespace

const OrderLotsBook::Lots &OrderLotsBook::lots(const DataProvider &cache)
{
    // The count is read before the list: a change between the two makes the
    // next call look again.
    const quint64 generation = cache.orderListGeneration();
    if (m_valid && generation == m_generation)
        return m_lots;
    const DataProvider::OrderList list = cache.getSoftArrOrderListForCalculating();
    bool changed = !m_valid || size_t(list.size()) != m_counted.size();
    if (changed)
        m_counted.assign(size_t(list.size()), Counted());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (keep(i, list.at(i).get()))
            changed = true;
    }
    if (changed)
        count();
    m_generation = generation;
    m_valid = true;
    return m_lots;
}

bool OrderLotsBook::keep(qsizetype i, const OrderSearchDtos *row)
{
    Counted &k = m_counted[size_t(i)];
    if (!row) {
        const bool was = k.present;
        k = Counted();
        return was;
    }
    if (k.present && sameField(k.orderId, row->orderId) && sameField(k.orderSubId, row->orderSubId)
        && sameField(k.symbolCode, row->symbolCode) && sameField(k.buySellType, row->buySellType)
        && sameField(k.orderQty, row->orderQty) && sameField(k.orderStatus, row->orderStatus)
        && sameField(k.orderDiv, row->orderDiv))
        return false;
    k.present = true;
    k.orderId = row->orderId;
    k.orderSubId = row->orderSubId;
    k.symbolCode = row->symbolCode;
    k.buySellType = row->buySellType;
    k.orderQty = row->orderQty;
    k.orderStatus = row->orderStatus;
    k.orderDiv = row->orderDiv;
    k.idHash = k.orderId ? size_t(qHash(QStringView(*k.orderId))) : 0;
    const int subId = leadingInt(k.orderSubId);
    k.leg = subId == 11 || subId == 12;
    k.open = isOpenOrderStatus(k.orderStatus) && leadingInt(k.orderDiv) == 1;
    k.sell = leadingInt(k.buySellType) == 2;
    k.qty = leadingInt64(k.orderQty);
    return true;
}

void OrderLotsBook::count()
{
    const size_t n = m_counted.size();
    // Each row's next row of the same order number (-1: none), from the
    // end, through an open-addressed table of the latest row per number.
    m_nextLeg.assign(n, -1);
    size_t capacity = 16;
    while (capacity < n * 2)
        capacity *= 2;
    m_idTable.assign(capacity, -1);
    qsizetype laterWithoutId = -1;
    for (size_t i = n; i-- > 0;) {
        const Counted &k = m_counted[i];
        if (!k.present)
            continue;
        if (!k.orderId) {
            m_nextLeg[i] = laterWithoutId;
            laterWithoutId = qsizetype(i);
            continue;
        }
        size_t slot = k.idHash & (capacity - 1);
        while (m_idTable[slot] >= 0) {
            const Counted &other = m_counted[size_t(m_idTable[slot])];
            if (other.idHash == k.idHash && *other.orderId == *k.orderId)
                break;
            slot = (slot + 1) & (capacity - 1);
        }
        m_nextLeg[i] = m_idTable[slot];
        m_idTable[slot] = qsizetype(i);
    }
    // The lots, in list order; every pair of a row reached has its entry.
    m_skipped.assign(n, 0);
    m_lots = Lots();
    const Counted *lastRow = nullptr;
    std::pair<qint64, qint64> *pairLots = nullptr; // the last row's (valid until the next insertion)
    auto sameText = [](const OptionalText &a, const OptionalText &b) {
        return sameField(a, b) || (a.value_or(QString()).isEmpty() && b.value_or(QString()).isEmpty());
    };
    for (size_t i = 0; i < n; ++i) {
        const Counted &k = m_counted[i];
        if (!k.present || m_skipped[i])
            continue;
        if (!lastRow || !sameField(lastRow->symbolCode, k.symbolCode))
            pairLots = &m_lots[textOrEmpty(k.symbolCode)];
        lastRow = &k;
        if (k.leg) {
            const qsizetype j = m_nextLeg[i];
            if (j >= 0 && sameField(m_counted[size_t(j)].buySellType, k.buySellType)
                && sameText(m_counted[size_t(j)].symbolCode, k.symbolCode))
                m_skipped[size_t(j)] = 1;
        }
        if (k.open)
            (k.sell ? pairLots->first : pairLots->second) += k.qty;
    }
}

} // namespace calc
