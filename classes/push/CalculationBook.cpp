/*
 * Turns the text fields of position and order rows into numbers and keeps sums, groupings and
 * visiting orders built on them, so that a rate change costs a small update instead of a full
 * pass. For positions, rebuild reads the whole list once, and setTotal then carries each new
 * profit figure into the row, the overall totals and the pair's sums. For orders, sync and current
 * compare row pointers with the rows held from the last snapshot and look at fields only where a
 * pointer differs. Row indices tie everything together, so facts, groups and walks hold only for
 * the list they were built from.
 */
#include "push/CalculationBook.h"
#include <algorithm>
#include "core/NumberText.h"
#include "push/Calculation.h"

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

// Lets rebuild dereference the pair code and read the first character of the side without further
// checks.
bool regularRow(const DataProvider::PositionRow &row)
{
    return row && row->symbolCode && !row->symbolCode->isEmpty() && row->side
        && (*row->side == u"1" || *row->side == u"2");
}

// Exact sums whatever the sign of a change (integers wrap as the sums of
// all rows would).
inline void addTo(qint64 &sum, qint64 delta) { sum = qint64(quint64(sum) + quint64(delta)); }

} // namespace

void PairSums::add(const PositionFacts &f)
{
    total += f.total;
    swap += f.swap;
    if (!f.locked)
        totalWithoutLock += f.total;
    // A side other than 1 or 2 counts in the pair-wide totals above but in neither side's sums.
    Side *s = f.side == 2 ? &sell : f.side == 1 ? &buy : nullptr;
    if (!s)
        return;
    // Lots times execution price, without the lot amount: 3 lots at 150.5 add 451.5.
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
    // Quantity and price feed only the side sums, so they are not parsed for a row that has no
    // side.
    if (f.side == 1 || f.side == 2) {
        f.qty = leadingInt64(p.exitPossibleQty);
        f.exec = leadingDouble(p.execPrice);
    }
    add(f);
}

void PairSums::moveTotal(const PositionFacts &f, qint64 delta)
{
    // Mirrors the profit part of add, so the sums end up as if the row had been added with its new
    // total. Lots, swap and notionals do not depend on the total.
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
    // Raised for irregular lists too, since the groups a reader remembers are gone either way.
    ++m_epoch;
    const size_t n = size_t(list.size());
    m_facts.assign(n, PositionFacts());
    m_present.assign(n, 0);
    m_regular = true;
    m_totals = Totals();
    for (size_t i = 0; i < n; ++i) {
        const auto &row = list.at(qsizetype(i));
        // The loop goes on after an irregular row because the totals must still cover every
        // present row. An absent row keeps zero facts, so indices stay aligned with the list.
        if (!regularRow(row))
            m_regular = false;
        if (!row)
            continue;
        const PositionFacts f = positionFacts(*row);
        m_facts[i] = f;
        m_present[i] = 1;
        m_totals.swap += f.swap;
        m_totals.total += f.total;
        if (!f.locked) {
            m_totals.swapWithoutLock += f.swap;
            m_totals.totalWithoutLock += f.total;
        }
    }
    // Cleared before the early return, so an irregular list cannot leave the groups of an earlier
    // list behind; codeIndex then gives -1 for every code.
    m_codes.clear();
    m_codeIndex.clear();
    m_groups.clear();
    m_codeOf.clear();
    m_sums.clear();
    m_sumsVersion.clear();
    if (!m_regular)
        return;
    for (const auto &row : list) {
        if (!m_codeIndex.contains(*row->symbolCode)) {
            // The 0 only marks the code as seen. The real index is known after the sort and is
            // filled in below.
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
    // One pass per side puts the buys before the sells while keeping list order. Four rows of one
    // pair with sides 2, 1, 2, 1 are grouped as 1, 3, 0, 2.
    for (const char16_t side : {u'1', u'2'}) {
        for (size_t i = 0; i < n; ++i) {
            if (list.at(qsizetype(i))->side->at(0) == side)
                m_groups[size_t(m_codeOf[i])].push_back(qsizetype(i));
        }
    }
    m_sums.assign(size_t(m_codes.size()), PairSums());
    // The notionals are floating-point sums, whose last bits depend on the order of adding, so the
    // rows are added in the order of rowsOf.
    for (size_t c = 0; c < m_groups.size(); ++c) {
        for (const qsizetype i : m_groups[c])
            m_sums[c].add(m_facts[size_t(i)]);
    }
    // The counter carries on across rebuilds, so a version remembered from before a rebuild does
    // not match the new one.
    m_sumsVersion.assign(size_t(m_codes.size()), ++m_version);
}

void PositionBook::setTotal(qsizetype i, qint64 total)
{
    PositionFacts &f = m_facts[size_t(i)];
    // Subtracting as unsigned keeps an overflow well defined. Going from 500 to -200 gives -700,
    // which addTo then adds to each sum.
    const qint64 delta = qint64(quint64(total) - quint64(f.total));
    f.total = total;
    // An unchanged total leaves the version alone, so readers of the pair's sums need not redo
    // their work.
    if (delta == 0)
        return;
    addTo(m_totals.total, delta);
    if (!f.locked)
        addTo(m_totals.totalWithoutLock, delta);
    // An irregular list has no codeOf or pair sums to index; only the facts and the totals are
    // kept for it.
    if (!m_regular)
        return;
    const size_t c = size_t(m_codeOf[size_t(i)]);
    m_sums[c].moveTotal(f, delta);
    m_sumsVersion[c] = ++m_version;
}

OrderFacts orderFacts(const OrderSearchDtos &row)
{
    OrderFacts f;
    f.orderDiv = leadingInt(row.orderDiv);
    f.subId = leadingInt(row.orderSubId);
    f.orderType = leadingInt(row.orderType);
    f.side = leadingInt(row.buySellType);
    f.open = Calculation::isOpenOrderStatus(row.orderStatus);
    // Kept beside the parsed price, so a missing text can be told from a number.
    f.priceEmpty = !row.orderPrice || row.orderPrice->isEmpty();
    f.price = leadingDouble(row.orderPrice);
    f.trigger = leadingDouble(row.triggerPrice);
    f.qty = leadingInt64(row.orderQty);
    return f;
}

namespace {

bool sharedText(const OptionalText &a, const OptionalText &b)
{
    if (!a || !b)
        return !a && !b;
    // Compares storage, not characters. Equal texts in separate buffers count as different, which
    // only costs another parse. The old row is still held, so its buffer cannot have been reused
    // for another text.
    return a->constData() == b->constData() && a->size() == b->size();
}

bool sameFactTexts(const OrderSearchDtos &a, const OrderSearchDtos &b)
{
    // Must name every field orderFacts reads; a field left out here would leave stale facts after
    // it changed.
    return sharedText(a.orderDiv, b.orderDiv) && sharedText(a.orderSubId, b.orderSubId)
        && sharedText(a.orderType, b.orderType) && sharedText(a.buySellType, b.buySellType)
        && sharedText(a.orderStatus, b.orderStatus) && sharedText(a.orderPrice, b.orderPrice)
        && sharedText(a.triggerPrice, b.triggerPrice) && sharedText(a.orderQty, b.orderQty);
}

} // namespace

void OrderMarginBook::sync(const DataProvider::OrderList &snapshot, const DataProvider::MarketConditionList &pairs)
{
    // The held copy keeps the list's storage alive, so the same address and size mean the same
    // list. A walk's codes may have been chosen from the pair list, so a new list drops the walks;
    // the order facts do not depend on it.
    if (pairs.constData() != m_pairs.constData() || pairs.size() != m_pairs.size()) {
        m_pairs = pairs;
        m_walks.clear();
    }
    if (!m_valid || snapshot.size() != m_rows.size()) {
        rebuild(snapshot);
        return;
    }
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        const auto &row = snapshot.at(i);
        const auto &old = m_rows.at(i);
        if (row.get() == old.get())
            continue;
        // A changed name can move a row within a walk, and a changed pair can move it into or out
        // of one, so both need a rebuild. Rows already taken over in this loop are simply replaced
        // again.
        if (!row || !old || row->orderId != old->orderId || row->orderSubId != old->orderSubId
            || row->symbolCode != old->symbolCode) {
            rebuild(snapshot);
            return;
        }
        // A row copied from the old one with another margin shares the
        // texts its facts are read from.
        if (!sameFactTexts(*row, *old))
            m_facts[size_t(i)] = orderFacts(*row);
        // Taken even when the facts stay, so rows() shows the current margin and the next sync
        // compares with this pointer.
        m_rows[i] = row;
    }
}

void OrderMarginBook::rebuild(const DataProvider::OrderList &snapshot)
{
    m_rows = snapshot;
    m_facts.assign(size_t(snapshot.size()), OrderFacts());
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        if (snapshot.at(i))
            m_facts[size_t(i)] = orderFacts(*snapshot.at(i));
    }
    m_walks.clear();
    m_valid = true;
}

OrderMarginBook::Walk OrderMarginBook::makeWalk(const QSet<QString> &codes) const
{
    Walk walk;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const auto &order = m_rows.at(i);
        if (order && order->symbolCode && codes.contains(*order->symbolCode))
            walk.rows.push_back(i);
    }
    // Rows of the same name stay in list order, which decides which of them lastOfName picks.
    std::stable_sort(walk.rows.begin(), walk.rows.end(),
                     [&](qsizetype a, qsizetype b) { return m_rows.at(a)->compare(*m_rows.at(b)) < 0; });
    QHash<QString, qsizetype> slotOf;
    walk.slot.reserve(walk.rows.size());
    for (const qsizetype i : walk.rows) {
        const QString &code = *m_rows.at(i)->symbolCode;
        auto it = slotOf.constFind(code);
        if (it == slotOf.constEnd()) {
            // The size before the append is the new code's index. Rows with codes A, B, A get
            // slots 0, 1, 0 and codes holds A, B.
            it = slotOf.insert(code, walk.codes.size());
            walk.codes.append(code);
        }
        walk.slot.push_back(*it);
    }
    // After the sort, rows of the same name are neighbours, so comparing adjacent pairs finds any
    // repeat.
    for (size_t k = 1; k < walk.rows.size() && walk.uniqueNames; ++k)
        walk.uniqueNames = m_rows.at(walk.rows[k - 1])->compare(*m_rows.at(walk.rows[k])) != 0;
    if (!walk.uniqueNames) {
        auto name = [&](size_t k) {
            const auto &o = *m_rows.at(walk.rows[k]);
            return QPair<QString, QString>(textOrEmpty(o.orderId), textOrEmpty(o.orderSubId));
        };
        QHash<QPair<QString, QString>, qsizetype> last;
        // A later insert overwrites an earlier one, so each name ends with its last position:
        // names X, X, Y give 1, 1, 2.
        for (size_t k = 0; k < walk.rows.size(); ++k)
            last.insert(name(k), qsizetype(k));
        walk.lastOfName.resize(walk.rows.size());
        for (size_t k = 0; k < walk.rows.size(); ++k)
            walk.lastOfName[k] = last.value(name(k));
    }
    return walk;
}

bool OrderLotsBook::current(const DataProvider::OrderList &snapshot)
{
    if (!m_valid || snapshot.size() != m_rows.size())
        return false;
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        const auto &row = snapshot.at(i);
        const auto &old = m_rows.at(i);
        if (row.get() == old.get())
            continue;
        // These are the fields the lots depend on, compared by value. A difference in any other
        // field, such as the margin, keeps the lots valid.
        if (!row || !old || row->orderId != old->orderId || row->orderSubId != old->orderSubId
            || row->symbolCode != old->symbolCode || row->orderStatus != old->orderStatus
            || row->orderDiv != old->orderDiv || row->buySellType != old->buySellType || row->orderQty != old->orderQty)
            return false;
        // Taking the new pointer makes the next comparison of this row immediate. If a later row
        // fails, lots() replaces all held rows, so a partly updated list does no harm.
        m_rows[i] = row;
    }
    return true;
}

} // namespace calc
