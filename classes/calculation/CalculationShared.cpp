// What the parts of the calculation share.
#include "calculation/CalculationShared.h"
#include "core/HeldText.h"

namespace calc {

// The memo keeps the text beside the figures parsed from it, so a later caller can tell whether
// they still belong to its text.
void readPriceAnew(ReadPrice &memo, const QString &text)
{
    assignHeldText(memo.text, text);
    const NumberAndDecimals read = leadingDoubleAndFixedDecimals(text);
    memo.value = read.value;
    memo.fixedDecimals = read.fixedDecimals;
}

void ChainState::takePairs(const DataProvider &cache)
{
    // The count is read before the list: should the list change in between, the older count is
    // kept and the next call takes the list again.
    const quint64 generation = cache.marketConditionServerGeneration();
    if (generation == pairsGeneration)
        return;
    pairs = cache.getSoftArrMarketConditionServerForCalculating();
    pairsGeneration = generation;
}

void HeldFigures::sync(const DataProvider::MarketConditionList &pairs, const QHash<QString, qsizetype> &summaryIndex,
                       quint64 summaryEpoch)
{
    // Lists are compared by storage, not by content; the copy kept in pairEntriesList holds that
    // storage, so its address cannot come back for another list.
    if (pairs.constData() != pairEntriesList.constData() || pairs.size() != pairEntriesList.size()
        || pairEntries.size() != size_t(pairs.size())) {
        pairEntriesList = pairs;
        pairEntries.assign(size_t(pairs.size()), PairEntryFacts());
        firstEntryOfCode.clear();
        for (qsizetype p = 0; p < pairs.size(); ++p) {
            const auto &pair = pairs.at(p);
            PairEntryFacts &e = pairEntries[size_t(p)];
            // A null pair keeps its default entry, so entry p still stands for pair p.
            if (!pair)
                continue;
            e.present = true;
            e.hasCode = pair->symbolCode.has_value();
            e.code = textOrEmpty(pair->symbolCode);
            e.sellPerLot = leadingInt64(pair->sellMargin);
            e.buyPerLot = leadingInt64(pair->buyMargin);
            e.quote = quoteOf(textOrEmpty(pair->symbolText));
            // With codes A, B, A the map gives A entry 0: the first entry wins.
            if (!firstEntryOfCode.contains(e.code))
                firstEntryOfCode.insert(e.code, p);
        }
        // The new entries have no summary rows yet; the reset makes the step below look them up
        // for any nonzero summary epoch.
        pairEntriesSummaryEpoch = 0;
        ++pairEntriesVersion;
        relatedOfText.clear();
        ++heldVersion;
    }
    if (pairEntriesSummaryEpoch != summaryEpoch) {
        for (PairEntryFacts &e : pairEntries)
            e.summaryRow = e.present && e.hasCode ? summaryIndex.value(e.code, -1) : -1;
        pairEntriesSummaryEpoch = summaryEpoch;
        ++heldVersion;
    }
}

// Finds or makes the facts of the rate's record, keyed by the record's address; null without a
// record. Facts hold their record, so a kept address cannot be reused by another one.
PushedRecords::Facts *PushedRecords::of(const RatePushData &rate)
{
    const MarketConditionDtos *record = rate.marketCondition.get();
    if (!record)
        return nullptr;
    // The related codes were found in the pair entries of one pair list.
    if (m_pairs.constData() != m_held.pairEntriesList.constData() || m_pairs.size() != m_held.pairEntriesList.size()) {
        // Done before the last-record shortcut, which would otherwise hand out codes related under
        // the former pair list; the code indexes do not depend on that list and stay.
        m_pairs = m_held.pairEntriesList;
        for (Facts &f : m_facts) {
            f.relatedKnown = false;
            f.related.clear();
            f.relatedRowsEpoch = 0;
            f.relatedRows.clear();
        }
    }
    if (record == m_lastRecord)
        return &m_facts[size_t(m_lastFacts)];
    // At most half the slots are taken; the facts never move (room for all
    // is kept), so a pointer to them stays valid until they are forgotten.
    constexpr size_t Slots = 256;
    constexpr size_t MaxFacts = Slots / 2;
    if (m_slots.size() != Slots) {
        m_slots.assign(Slots, -1);
        m_facts.clear();
        m_facts.reserve(MaxFacts);
    }
    auto slotOf = [&]() {
        // The product's top eight bits give a slot from 0 to 255.
        return size_t((quint64(quintptr(record)) >> 4) * 0x9E3779B97F4A7C15ull >> 56) & (Slots - 1);
    };
    size_t slot = slotOf();
    // Probes onward from the hashed slot, 255 wrapping to 0, up to the first free one; the
    // half-empty table ensures there is one, and single entries are never taken out, so no gap
    // hides a record.
    for (; m_slots[slot] >= 0; slot = (slot + 1) & (Slots - 1)) {
        const qint32 i = m_slots[slot];
        if (m_facts[size_t(i)].record.get() == record) {
            m_lastRecord = record;
            m_lastFacts = i;
            return &m_facts[size_t(i)];
        }
    }
    if (m_facts.size() >= MaxFacts) {
        // Records replaced many times over: start again.
        m_slots.assign(Slots, -1);
        // The 129th record empties the table and ends every pointer handed out before; clear keeps
        // the reserved room, so later additions still move nothing.
        m_facts.clear();
        slot = slotOf();
    }
    m_slots[slot] = qint32(m_facts.size());
    m_facts.push_back(Facts());
    m_facts.back().record = rate.marketCondition;
    m_lastRecord = record;
    m_lastFacts = qsizetype(m_facts.size() - 1);
    return &m_facts.back();
}

// Answers from the last code, then from the record's facts, and only then asks the book; each
// remembered index counts for one book epoch only. Without a rate or code it is -1.
qsizetype PushedRecords::codeIndex(const RatePushData *rate, const PositionBook &book)
{
    if (!rate || !rate->_symbolCode)
        return -1;
    const QString &code = *rate->_symbolCode;
    // The code text held here is the same text while it is the same storage.
    if (!m_indexValid || m_indexEpoch != book.epoch() || m_indexCode.constData() != code.constData()
        || m_indexCode.size() != code.size()) {
        // The index last found for the rate's record, while the code is the same.
        Facts *facts = of(*rate);
        // Compared by characters here, since a later push may bring the same code in other
        // storage.
        if (facts && facts->codeEpoch == book.epoch() && facts->code.size() == code.size()
            && std::equal(code.cbegin(), code.cend(), facts->code.cbegin())) {
            m_index = facts->codeIndex;
        } else {
            m_index = book.codeIndex(code);
            if (facts) {
                facts->code = code;
                facts->codeIndex = m_index;
                facts->codeEpoch = book.epoch();
            }
        }
        m_indexCode = code;
        m_indexEpoch = book.epoch();
        m_indexValid = true;
    }
    return m_index;
}

const QStringList &PushedRecords::relatedCodes(const RatePushData &rate)
{
    static const QStringList none;
    Facts *facts = of(rate);
    if (!facts)
        return none; // no record, no text
    // The flag, not an empty list, tells that the answer is known: a pair off yen has none.
    if (facts->relatedKnown)
        return facts->related;
    static const QString noText;
    const QString &pushedText = rate.marketCondition->symbolText ? *rate.marketCondition->symbolText : noText;
    facts->related.clear();
    // Only a yen pair's rate makes pairs related.
    if (containsJPY(pushedText)) {
        // Records with the same pair text share one search of the entries, until sync clears it
        // for a new pair list.
        auto it = m_held.relatedOfText.constFind(pushedText);
        if (it == m_held.relatedOfText.constEnd()) {
            QStringList related;
            const QString base = baseOf(pushedText);
            for (const PairEntryFacts &e : m_held.pairEntries) {
                // For a dollar-yen rate this picks the pairs quoted in dollars, such as
                // euro-dollar, in pair list order.
                if (e.present && e.quote == base)
                    related.append(e.code);
            }
            it = m_held.relatedOfText.insert(pushedText, related);
        }
        facts->related = *it;
    }
    facts->relatedKnown = true;
    return facts->related;
}

} // namespace calc
