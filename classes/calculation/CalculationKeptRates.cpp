// The rates kept for the valuation of the positions, the summary and the account.
#include "calculation/CalculationKeptRates.h"
#include "core/SameText.h"

#include <algorithm>
#include <numeric>

namespace calc {

namespace {

// Whether the codes are the same texts (both unset, or the same characters):
// the pushed code is a new text every rate.
bool sameCode(const OptionalText &a, const OptionalText &b)
{
    return a.has_value() == b.has_value() && (!a || sameText(*a, *b));
}

} // namespace

void KeptRates::keep(const RatePushData &rate, const OptionalText &code, const ChainState &chain, DataProvider &cache,
                     LateValuation &owner)
{
    if (m_keptRates.empty()) {
        m_keptBase = chain.rateWrittenGeneration - 1;
        m_keptGap = false;
        cache.valuationPending(owner);
    } else if (chain.rateWrittenGeneration - 1 != m_keptLastWritten) {
        m_keptGap = true; // somebody else changed the rate list in between
    }
    m_keptLastWritten = chain.rateWrittenGeneration;
    const qsizetype slot = chain.rateWrittenSlot;
    if (slot >= 0 && size_t(slot) >= m_keptRateOfSlot.size())
        m_keptRateOfSlot.resize(size_t(slot) + 1, -1);
    qint32 at = slot >= 0 ? m_keptRateOfSlot[size_t(slot)] : -1;
    // A slot names one code while the list stays; else the code is looked for.
    // (The kept codes are the list's texts, mostly shared with the code.)
    bool codeKept =
        at >= 0 && size_t(at) < m_keptRates.size() && sameCode(m_keptRates[size_t(at)].rate._symbolCode, code);
    if (!codeKept) {
        const auto it = std::find_if(m_keptRates.cbegin(), m_keptRates.cend(),
                                     [&](const KeptRate &k) { return sameCode(k.rate._symbolCode, code); });
        at = qint32(it - m_keptRates.cbegin());
        codeKept = it != m_keptRates.cend();
        if (!codeKept)
            m_keptRates.emplace_back();
        if (slot >= 0)
            m_keptRateOfSlot[size_t(slot)] = at;
    }
    KeptRate &kept = m_keptRates[size_t(at)];
    // What the steps read of the rate (an entry found holds its code already).
    if (!codeKept)
        kept.rate._symbolCode = code;
    kept.rate._bidRate = rate._bidRate;
    kept.rate._askRate = rate._askRate;
    // (The records are mostly the ones kept already: no count changes then.)
    if (kept.rate.marketCondition != rate.marketCondition)
        kept.rate.marketCondition = rate.marketCondition;
    if (kept.record != chain.record)
        kept.record = chain.record;
    kept.recordTaken = chain.recordTaken;
    kept.order = ++m_keptCount;
}

void KeptRates::beginValuation()
{
    m_valuingKept = true;
    std::swap(m_valuedRates, m_keptRates);
    std::fill(m_keptRateOfSlot.begin(), m_keptRateOfSlot.end(), -1);
    // In the order they came: their indices are sorted, the rates stay where
    // they are (each is a whole rate record, dear to move).
    m_valuedOrder.resize(m_valuedRates.size());
    std::iota(m_valuedOrder.begin(), m_valuedOrder.end(), size_t(0));
    std::sort(m_valuedOrder.begin(), m_valuedOrder.end(),
              [this](size_t a, size_t b) { return m_valuedRates[a].order < m_valuedRates[b].order; });
    ++m_valuingRound;
}

void KeptRates::endValuation()
{
    m_valuedRates.clear();
    m_valuingKept = false;
}

RateMoves KeptRates::rateMoves(quint64 &lastSeen, const RatePushData *rate, const ChainState &chain,
                               const DataProvider &cache) const
{
    const quint64 generation = cache.rateListGeneration();
    if (m_valuingKept) {
        // Every rate row that moved since the steps last looked is a kept
        // rate's, whose steps all run in turn: each is valued as pushed.
        const bool pushed = !m_keptGap && lastSeen != 0 && (lastSeen == m_keptBase || lastSeen == generation) && rate
            && chain.positionStep && generation == chain.positionStepRates
            && rate->_symbolCode == chain.positionStepCode;
        lastSeen = generation;
        return pushed ? RateMoves::Pushed : RateMoves::All;
    }
    RateMoves moves = RateMoves::All;
    if (generation == lastSeen && lastSeen != 0)
        moves = RateMoves::None;
    else if (lastSeen != 0 && generation == lastSeen + 1 && rate && chain.positionStep
             && generation == chain.positionStepRates && rate->_symbolCode == chain.positionStepCode)
        moves = RateMoves::Pushed; // the chain's own rate row is the one change since
    lastSeen = generation;
    return moves;
}

bool KeptRates::valuedLaterAsOwn(qsizetype c, bool &conversionRated, bool &conversionKnown,
                                 const QString &conversionText, const PositionBook &book,
                                 const std::vector<CodeFacts> &codeFacts, quint64 gateEpoch, PushedRecords &records,
                                 const MarketConditionLookup &pairs, const DataProvider &cache)
{
    if (!m_valuingKept)
        return false;
    if (m_ownKeptRound != m_valuingRound || m_ownKeptEpoch != book.epoch()
        || m_ownKeptOfCode.size() != size_t(book.codes().size())) {
        m_ownKeptRound = m_valuingRound;
        m_ownKeptEpoch = book.epoch();
        m_ownKeptOfCode.assign(size_t(book.codes().size()), -1);
        for (size_t j = 0; j < m_valuedOrder.size(); ++j) {
            const KeptRate &k = m_valuedRates[m_valuedOrder[j]];
            if (!k.rate._symbolCode)
                continue;
            const QString &code = *k.rate._symbolCode;
            // The index the summary step keeps for the rate's record, else looked up.
            const PushedRecords::Facts *f = records.of(k.rate);
            const qsizetype at =
                f && f->codeEpoch == book.epoch() && sameText(f->code, code) ? f->codeIndex : book.codeIndex(code);
            if (at >= 0)
                m_ownKeptOfCode[size_t(at)] = qsizetype(j);
        }
    }
    const qsizetype later = m_ownKeptOfCode[size_t(c)];
    if (later < 0 || size_t(later) <= m_valuingIndex)
        return false;
    // The later rate's steps take the cross's own record (its digits, lot
    // amount and conversion) ...
    const KeptRate &k = m_valuedRates[m_valuedOrder[size_t(later)]];
    const CodeFacts &facts = codeFacts[size_t(c)];
    if (!facts.pair || k.rate.marketCondition != facts.pair || facts.jpy || !k.recordTaken)
        return false;
    // ... pass the gate (as it answered for this record, code and pair map
    // before; an answer not kept is taken for a no) ...
    const PushedRecords::Facts *f = records.of(k.rate);
    if (!f || f->gateEpoch != gateEpoch || f->gateRecord != k.record || !f->revalue
        || !sameText(f->gateCode, *k.rate._symbolCode))
        return false;
    // ... and find the conversion's rate row with prices (the same row now
    // and then: no rate row changes while the kept rates are valued).
    if (!conversionKnown) {
        conversionRated = hasPrices(rateRowOfText(pairs, cache, conversionText));
        conversionKnown = true;
    }
    return conversionRated;
}

} // namespace calc
