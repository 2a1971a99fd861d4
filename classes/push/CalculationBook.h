#pragma once
// What the calculation reads of the position and order rows, parsed once per
// row instead of once per rate, and the positions grouped by pair.
//
// The position book holds no row: it describes the position list as it
// stood at one change of the list (the caller keeps the list's change count
// with it and reads the book again when anybody else changed the list), and
// the calculation's own writes keep it current. The order books compare
// row pointers with a fresh snapshot. Only used under the calculation lock.
#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>
#include "push/DataProvider.h"

namespace calc {

struct PositionFacts
{
    qint64 qty = 0;   // exitPossibleQty
    qint64 swap = 0;  // openSwapProfitLoss
    qint64 total = 0; // totalProfitLoss
    double exec = 0;  // execPrice
    int side = 0;
    bool locked = false;
};

PositionFacts positionFacts(const PositionSearchDtos &row);

// The sums of one pair's positions, as the summary adds them.
struct PairSums
{
    qint64 total = 0;
    qint64 swap = 0;
    qint64 totalWithoutLock = 0;
    struct Side
    {
        qint64 profitLoss = 0;
        qint64 profitLossWithoutLock = 0;
        qint64 lots = 0;
        qint64 lotsWithoutLock = 0;
        double notional = 0;
        double notionalWithoutLock = 0;
    } sell, buy;

    void add(const PositionFacts &f);
    void add(const PositionSearchDtos &p);
    // A position's total changed by delta (the notionals do not move).
    void moveTotal(const PositionFacts &f, qint64 delta);
};

class PositionBook
{
public:
    // Reads the list afresh. Regular: every row present with a non-empty pair
    // code and a side text of "1" or "2" (only then are the groups and pair
    // sums below valid; otherwise callers take the row-by-row way).
    void rebuild(const DataProvider::PositionList &list);
    bool regular() const { return m_regular; }
    // Counts the rebuilds, so a reader can tell its facts of the groups are stale.
    quint64 epoch() const { return m_epoch; }

    qsizetype size() const { return qsizetype(m_facts.size()); }
    // Facts of row i (zeros for an absent row).
    const PositionFacts &facts(qsizetype i) const { return m_facts[size_t(i)]; }
    bool present(qsizetype i) const { return m_present[size_t(i)]; }

    // The calculation wrote a new total profit and loss into row i.
    void setTotal(qsizetype i, qint64 total);

    // Pair codes of the positions in text order (regular lists only).
    const QStringList &codes() const { return m_codes; }
    // Row indices of one pair: its buys in list order, then its sells in list
    // order (the order of a stable sort by code, then side text).
    const std::vector<qsizetype> &rowsOf(qsizetype codeIndex) const { return m_groups[size_t(codeIndex)]; }
    // Index of a code in codes(), or -1.
    qsizetype codeIndex(const QString &code) const { return m_codeIndex.value(code, -1); }
    // The pair of row i (regular lists only).
    qsizetype codeOf(qsizetype i) const { return m_codeOf[size_t(i)]; }
    // A pair's sums, added in the order of rowsOf.
    const PairSums &sums(qsizetype codeIndex) const { return m_sums[size_t(codeIndex)]; }
    // Counts the changes of a pair's sums.
    quint64 sumsVersion(qsizetype codeIndex) const { return m_sumsVersion[size_t(codeIndex)]; }

    // Over every present row.
    struct Totals
    {
        qint64 swap = 0;
        qint64 swapWithoutLock = 0;
        qint64 total = 0;
        qint64 totalWithoutLock = 0;
    };
    const Totals &totals() const { return m_totals; }

private:
    std::vector<PositionFacts> m_facts;
    std::vector<char> m_present;
    bool m_regular = false;
    quint64 m_epoch = 0;
    quint64 m_version = 0;
    QStringList m_codes;
    QHash<QString, qsizetype> m_codeIndex;
    std::vector<std::vector<qsizetype>> m_groups;
    std::vector<qsizetype> m_codeOf;
    std::vector<PairSums> m_sums;
    std::vector<quint64> m_sumsVersion;
    Totals m_totals;
};

// What the margin of an order reads of its row, parsed.
struct OrderFacts
{
    int orderDiv = 0;
    int subId = 0;
    int orderType = 0;
    int side = 0;
    bool open = false; // an open order status
    bool priceEmpty = true;
    double price = 0;   // orderPrice
    double trigger = 0; // triggerPrice
    qint64 qty = 0;     // orderQty
};

OrderFacts orderFacts(const OrderSearchDtos &row);

// The orders a rate's margin refresh visits, per pushed pair: the rows of
// the pairs it moves in the order of the group walk (a stable sort by
// orderId, then orderSubId), kept while no order changes in its name or
// pair and the pair list stays the same; and the parsed facts of every row.
class OrderMarginBook
{
public:
    struct Walk
    {
        std::vector<qsizetype> rows; // row indices in walk order
        std::vector<qsizetype> slot; // per walk row: its pair's index in codes
        QStringList codes;
        bool uniqueNames = true;
        // Only with repeated names: per walk row, the last walk row of its name.
        std::vector<qsizetype> lastOfName;
    };

    void sync(const DataProvider::OrderList &snapshot, const DataProvider::MarketConditionList &pairs);
    const DataProvider::OrderList &rows() const { return m_rows; }
    const OrderFacts &facts(qsizetype i) const { return m_facts[size_t(i)]; }
    // The walk for a key; codes() gives the set of pair codes it visits
    // when the walk is not known yet.
    template <class Codes>
    const Walk &walk(const QString &key, Codes &&codes)
    {
        auto it = m_walks.find(key);
        if (it == m_walks.end())
            it = m_walks.insert(key, makeWalk(codes()));
        return *it;
    }

private:
    void rebuild(const DataProvider::OrderList &snapshot);
    Walk makeWalk(const QSet<QString> &codes) const;

    DataProvider::OrderList m_rows;
    DataProvider::MarketConditionList m_pairs;
    std::vector<OrderFacts> m_facts;
    QHash<QString, Walk> m_walks;
    bool m_valid = false;
};

// The lots of open new orders per pair code (sell, buy) as the account
// figures count them, kept while no order changes in a field the count reads
// (the rate path only rewrites margins).
class OrderLotsBook
{
public:
    using Lots = QHash<QString, std::pair<qint64, qint64>>;
    // compute(snapshot) gives the lots of a snapshot from scratch.
    template <class Compute>
    const Lots &lots(const DataProvider::OrderList &snapshot, Compute &&compute)
    {
        if (!current(snapshot)) {
            m_lots = compute(snapshot);
            m_rows = snapshot;
            m_valid = true;
        }
        return m_lots;
    }

private:
    bool current(const DataProvider::OrderList &snapshot);

    DataProvider::OrderList m_rows;
    Lots m_lots;
    bool m_valid = false;
};

} // namespace calc
