#pragma once
// The rates a rate chain keeps for the valuation of the positions, the
// summary and the account: per pair code its last rate, in the order they
// came. The calculation values them when anybody next reads or changes what
// they move (Calculation::valueKeptRates): it takes them over here
// (beginValuation), runs each one's steps in the order they came
// (valueAt), and lets them go (endValuation). While they are valued the
// steps ask which rate rows moved since they last looked (rateMoves), and
// the position valuation whether a later kept rate values a cross as its
// own pair anyway (valuedLaterAsOwn).
//
// Owns the kept rates and the valuation's place among them; guarded by the
// calculation lock (every call runs under it).
#include <vector>
#include "calculation/CalculationShared.h"

namespace calc {

class KeptRates
{
public:
    struct KeptRate
    {
        RatePushData rate;                       // its code, prices and pair record
        DataProvider::MarketConditionRow record; // the chain's record of the code
        bool recordTaken = false;
        quint64 order = 0; // when it came
    };

    bool empty() const { return m_keptRates.empty(); }
    // The kept rates are being valued.
    bool valuing() const { return m_valuingKept; }

    // Keeps the chain's rate (code: the rate's code as the rate row written
    // for it holds it, the rate list's own text of the code, the same from
    // rate to rate); the first kept tells the cache that owner has a
    // valuation pending.
    void keep(const RatePushData &rate, const OptionalText &code, const ChainState &chain, DataProvider &cache,
              LateValuation &owner);

    // The valuation: the kept rates taken over (none kept after), then each
    // in the order they came (j below valuedCount, counting up), then let go.
    void beginValuation();
    size_t valuedCount() const { return m_valuedOrder.size(); }
    const KeptRate &valueAt(size_t j)
    {
        m_valuingIndex = j;
        return m_valuedRates[m_valuedOrder[j]];
    }
    void endValuation();

    // Which rate rows moved since a step last looked (lastSeen: the rate
    // list's change count it saw).
    RateMoves rateMoves(quint64 &lastSeen, const RatePushData *rate, const ChainState &chain,
                        const DataProvider &cache) const;

    // Whether a later kept rate values book code c as its own pair, so that
    // a cross the rate being valued converts needs no valuation now: what
    // the later one writes replaces all of it (its rows' totals and texts).
    // conversionText: the cross's yen conversion, the rate's pair. What it
    // reads of the positions: their book, its code facts and the gate's
    // epoch (Positions).
    bool valuedLaterAsOwn(qsizetype c, bool &conversionRated, bool &conversionKnown, const QString &conversionText,
                          const PositionBook &book, const std::vector<CodeFacts> &codeFacts, quint64 gateEpoch,
                          PushedRecords &records, const MarketConditionLookup &pairs, const DataProvider &cache);

private:
    // One per code; by the rate list's slot of the code, the index of its
    // kept rate (-1: none).
    std::vector<KeptRate> m_keptRates;
    std::vector<KeptRate> m_valuedRates; // the kept rates being valued
    std::vector<size_t> m_valuedOrder;   // their indices in the order they came
    std::vector<qint32> m_keptRateOfSlot;
    quint64 m_keptCount = 0;
    // The rate list's change count before the first kept rate's row, and
    // after the last; a gap: the list changed otherwise in between.
    quint64 m_keptBase = 0;
    quint64 m_keptLastWritten = 0;
    bool m_keptGap = false;
    bool m_valuingKept = false;
    // While the kept rates are valued: the place in m_valuedOrder of the
    // one whose steps run, and per book code the place of the code's own
    // kept rate (-1: none), found for the book's epoch m_ownKeptEpoch in
    // the valuation counted m_ownKeptRound.
    size_t m_valuingIndex = 0;
    quint64 m_valuingRound = 0;
    std::vector<qsizetype> m_ownKeptOfCode;
    quint64 m_ownKeptEpoch = 0;
    quint64 m_ownKeptRound = 0;
};

} // namespace calc
