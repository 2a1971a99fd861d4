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

bool regularRow(const DataProvider::PositionRow &row)
{
    return row && row->symbolCode && !row->symbolCode->isEmpty() && row->side
        && (*row->side == u"1" || *row->side == u"2");
}

} // namespace

bool PositionBook::sync(const DataProvider::PositionList &snapshot)
{
    if (snapshot.size() != m_rows.size()) {
        rebuild(snapshot);
        return m_regular;
    }
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        const auto &row = snapshot.at(i);
        if (row.get() == m_rows.at(i).get())
            continue;
        const auto &old = m_rows.at(i);
        if (!m_regular || !regularRow(row) || !old || row->symbolCode != old->symbolCode || row->side != old->side) {
            rebuild(snapshot);
            return m_regular;
        }
        m_rows[i] = row;
        m_facts[size_t(i)] = positionFacts(*row);
    }
    return m_regular;
}

void PositionBook::replaced(qsizetype i, const DataProvider::PositionRow &row, const PositionFacts &facts)
{
    if (i < 0 || i >= m_rows.size())
        return;
    m_rows[i] = row;
    m_facts[size_t(i)] = facts;
}

void PositionBook::rebuild(const DataProvider::PositionList &snapshot)
{
    // Facts of rows already known are kept.
    QHash<const PositionSearchDtos *, qsizetype> known;
    known.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i))
            known.insert(m_rows.at(i).get(), i);
    }
    std::vector<PositionFacts> facts(size_t(snapshot.size()));
    m_regular = true;
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        const auto &row = snapshot.at(i);
        if (!regularRow(row)) {
            m_regular = false;
            if (!row)
                continue;
        }
        const auto it = known.constFind(row.get());
        facts[size_t(i)] = it != known.constEnd() ? m_facts[size_t(*it)] : positionFacts(*row);
    }
    m_rows = snapshot;
    m_facts = std::move(facts);
    m_codes.clear();
    m_codeIndex.clear();
    m_groups.clear();
    if (!m_regular)
        return;
    for (const auto &row : snapshot) {
        if (!m_codeIndex.contains(*row->symbolCode)) {
            m_codeIndex.insert(*row->symbolCode, 0);
            m_codes.append(*row->symbolCode);
        }
    }
    std::sort(m_codes.begin(), m_codes.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    for (qsizetype c = 0; c < m_codes.size(); ++c)
        m_codeIndex[m_codes.at(c)] = c;
    m_groups.assign(size_t(m_codes.size()), {});
    for (const char16_t side : {u'1', u'2'}) {
        for (qsizetype i = 0; i < snapshot.size(); ++i) {
            const auto &row = snapshot.at(i);
            if (row->side->at(0) == side)
                m_groups[size_t(m_codeIndex.value(*row->symbolCode))].push_back(i);
        }
    }
}

OrderFacts orderFacts(const OrderSearchDtos &row)
{
    OrderFacts f;
    f.orderDiv = leadingInt(row.orderDiv);
    f.subId = leadingInt(row.orderSubId);
    f.orderType = leadingInt(row.orderType);
    f.side = leadingInt(row.buySellType);
    f.open = Calculation::isOpenOrderStatus(row.orderStatus);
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
    return a->constData() == b->constData() && a->size() == b->size();
}

bool sameFactTexts(const OrderSearchDtos &a, const OrderSearchDtos &b)
{
    return sharedText(a.orderDiv, b.orderDiv) && sharedText(a.orderSubId, b.orderSubId)
        && sharedText(a.orderType, b.orderType) && sharedText(a.buySellType, b.buySellType)
        && sharedText(a.orderStatus, b.orderStatus) && sharedText(a.orderPrice, b.orderPrice)
        && sharedText(a.triggerPrice, b.triggerPrice) && sharedText(a.orderQty, b.orderQty);
}

} // namespace

void OrderMarginBook::sync(const DataProvider::OrderList &snapshot, const DataProvider::MarketConditionList &pairs)
{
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
        if (!row || !old || row->orderId != old->orderId || row->orderSubId != old->orderSubId
            || row->symbolCode != old->symbolCode) {
            rebuild(snapshot);
            return;
        }
        // A row copied from the old one with another margin shares the
        // texts its facts are read from.
        if (!sameFactTexts(*row, *old))
            m_facts[size_t(i)] = orderFacts(*row);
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
    std::stable_sort(walk.rows.begin(), walk.rows.end(),
                     [&](qsizetype a, qsizetype b) { return m_rows.at(a)->compare(*m_rows.at(b)) < 0; });
    QHash<QString, qsizetype> slotOf;
    walk.slot.reserve(walk.rows.size());
    for (const qsizetype i : walk.rows) {
        const QString &code = *m_rows.at(i)->symbolCode;
        auto it = slotOf.constFind(code);
        if (it == slotOf.constEnd()) {
            it = slotOf.insert(code, walk.codes.size());
            walk.codes.append(code);
        }
        walk.slot.push_back(*it);
    }
    for (size_t k = 1; k < walk.rows.size() && walk.uniqueNames; ++k)
        walk.uniqueNames = m_rows.at(walk.rows[k - 1])->compare(*m_rows.at(walk.rows[k])) != 0;
    if (!walk.uniqueNames) {
        auto name = [&](size_t k) {
            const auto &o = *m_rows.at(walk.rows[k]);
            return QPair<QString, QString>(textOrEmpty(o.orderId), textOrEmpty(o.orderSubId));
        };
        QHash<QPair<QString, QString>, qsizetype> last;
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
        if (!row || !old || row->orderId != old->orderId || row->orderSubId != old->orderSubId
            || row->symbolCode != old->symbolCode || row->orderStatus != old->orderStatus
            || row->orderDiv != old->orderDiv || row->buySellType != old->buySellType || row->orderQty != old->orderQty)
            return false;
        m_rows[i] = row;
    }
    return true;
}

} // namespace calc
