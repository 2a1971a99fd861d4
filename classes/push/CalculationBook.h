#pragma once
// What the calculation reads of the position and order rows, parsed once per
// row object instead of once per rate, and the positions grouped by pair.
//
// Rows are immutable and shared by pointer, so a row object always holds the
// same texts: the book describes one snapshot of a list (the row pointers it
// holds keep those objects alive, so an address is never reused) and is
// brought up to date by comparing pointers with a fresh snapshot. Rows the
// calculation itself writes are entered with their known figures. Only used
// under the calculation lock.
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

class PositionBook
{
public:
    // Brings the book to the snapshot. True when the rows are regular: every
    // row present with a non-empty pair code and a side text of "1" or "2"
    // (only then are the groups below valid; otherwise callers take the
    // row-by-row way).
    bool sync(const DataProvider::PositionList &snapshot);

    // After the calculation stored row at index i in place of the row the
    // book holds there (same positionId, code and side).
    void replaced(qsizetype i, const DataProvider::PositionRow &row, const PositionFacts &facts);

    const DataProvider::PositionList &rows() const { return m_rows; }
    const PositionFacts &facts(qsizetype i) const { return m_facts[size_t(i)]; }
    qsizetype size() const { return m_rows.size(); }

    // Pair codes of the positions in text order.
    const QStringList &codes() const { return m_codes; }
    // Row indices of one pair: its buys in list order, then its sells in list
    // order (the order of a stable sort by code, then side text).
    const std::vector<qsizetype> &rowsOf(qsizetype codeIndex) const { return m_groups[size_t(codeIndex)]; }
    // Index of a code in codes(), or -1.
    qsizetype codeIndex(const QString &code) const { return m_codeIndex.value(code, -1); }

private:
    void rebuild(const DataProvider::PositionList &snapshot);

    DataProvider::PositionList m_rows;
    std::vector<PositionFacts> m_facts;
    bool m_regular = false;
    QStringList m_codes;
    QHash<QString, qsizetype> m_codeIndex;
    std::vector<std::vector<qsizetype>> m_groups;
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
