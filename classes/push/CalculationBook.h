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
