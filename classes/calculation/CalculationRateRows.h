#pragma once
// The rate row of each pushed rate: the stored row of the pair's code with
// the rate's prices, times, change and day's high and low, made in a row of
// the chain's pool (a row nobody holds comes back for the next rate, only
// its changed fields set) and written to the code's first slot of the rate
// list. It reads the chain's record of the code and the pushed prices as
// read (which it reads itself), and tells the chain the slot and the list's
// change count it wrote (ChainState).
//
// Owns the pool, the first slot of each code in the rate list and the
// figures read from the stored rows; guarded by the calculation lock (every
// call runs under it).
#include <QHash>
#include <vector>
#include "calculation/CalculationShared.h"
#include "push/cache/RateRowPool.h"

namespace calc {

class RateRows
{
public:
    explicit RateRows(Shared &shared)
        : m_shared(shared)
    {
    }
    RateRows(const RateRows &) = delete;
    RateRows &operator=(const RateRows &) = delete;
    using RateRow = DataProvider::RateRow;

    // The rate's new row, written (null when the pair has no rate row or
    // the rate no code); oldRow, when given, gets the pair's last row before.
    RateRow write(const RatePushData &rate, RateRow *oldRow);

private:
    // The figures read from the row in a slot, valid while the list's
    // change count is the one kept beside them (nobody else changed the
    // list since); a slot's figures belong to the row they name.
    struct RateSlotFigures
    {
        const PriceAndQuotationDtos *row = nullptr;
        double close = 0;
        double high = 0;
        double low = 0;
        // The mark of the texts a new row copies unchanged from the stored
        // row, new whenever the slot's row is one this calculation did not
        // make: the pool's rows (which never go, and change only when made
        // again here) made for the slot since hold its very texts, and carry
        // the mark in the pool, so a row that comes back is not given them
        // again.
        quint64 storedTexts = 0;
    };

    Shared &m_shared;
    // The rows this step makes (a row let go comes back here).
    push::RateRowPool m_rateRows;
    quint64 m_storedTextsMarks = 0; // the last RateSlotFigures::storedTexts given
    // The first slot of each code in the calculating rate list, and the
    // figures of each slot.
    QHash<QString, qsizetype> m_rateSlots;
    FirstSlotMemo m_rateSlotsMemo;
    std::vector<RateSlotFigures> m_rateFigures;
    quint64 m_rateSlotsGeneration = 0;
    // No code has two rows in the rate list (then a code's first row is its last).
    bool m_rateCodesUnique = false;
};

} // namespace calc
