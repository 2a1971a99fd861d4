#pragma once
// What the parts of the calculation share beside their own state: the data
// cache, the pair lookup and the services they work on; what the steps of a
// chain tell one another (ChainState) and the pushed prices as read; the
// lookup tables of the last pair list and rate list seen; the figures the
// summary and the account both keep up (HeldFigures); and what the parts
// found for each pushed pair record (PushedRecords).
//
// The calculation (Calculation.h) owns one Shared and hands it to every part
// it makes. All of it is guarded by the calculation lock: it is touched only
// by the calculation's operations, which hold that lock.
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>
#include "WebService/MarketConditionLookup.h"
#include "calculation/CalculationBook.h"
#include "calculation/CalculationFacts.h"
#include "calculation/CalculationServices.h"
#include "calculation/CalculationSupport.h"
#include "push/cache/DataProvider.h"
#include "push/records/RatePushData.h"

namespace calc {

// A text read as a number once: the text is held, so while another field
// shares its storage it is the same text.
struct ReadPrice
{
    QString text;
    double value = 0;
    // The decimals d for which isFixedText(text, d) holds, -1 for none:
    // read with the value.
    int fixedDecimals = -1;
};
void readPriceAnew(ReadPrice &memo, const QString &text);
inline double readPrice(ReadPrice &memo, const OptionalText &text)
{
    if (!text)
        return 0.0;
    if (memo.text.constData() != text->constData() || memo.text.size() != text->size())
        readPriceAnew(memo, *text);
    return memo.value;
}
// isFixedText(text, digits), from the memo when it holds that very text.
inline bool isFixedPrice(const ReadPrice &memo, const QString &text, int digits)
{
    if (memo.text.constData() != text.constData() || memo.text.size() != text.size())
        return isFixedText(text, digits);
    return digits >= 0 && memo.fixedDecimals == digits;
}

// The rate row of the pair of the text: getRateBySymbolCode of the code
// the pair lookup gives for the text (the empty code when none), read
// without copying the code.
inline DataProvider::RateRow rateRowOfText(const MarketConditionLookup &pairs, const DataProvider &cache,
                                           const QString &text)
{
    static const QString none;
    const auto pair = pairs.searchMarketConditionFromText(text);
    return cache.getRateBySymbolCode(pair && pair->symbolCode ? *pair->symbolCode : none, false);
}

// The pushed prices as the rate row step (and, for a kept rate, the
// position valuation) read them last.
struct PushedPrices
{
    ReadPrice ask;
    ReadPrice bid;
};

// What the steps of a rate chain tell the parts of the chain they run in.
struct ChainState
{
    bool inRateChain = false; // calculatingRateChain runs
    // The pair list the steps of a rate chain read, taken once for the
    // chain (pairsTaken while it runs); a step called alone takes its own.
    DataProvider::MarketConditionList pairs;
    bool pairsTaken = false;
    // The pair list's change count when pairs was taken (read before
    // it): while the count stays, the list taken is the cache's list.
    quint64 pairsGeneration = 0;
    // The rate list's change count after the last rate row this
    // calculation wrote, and the slot it wrote (the rate row step's).
    quint64 rateWrittenGeneration = 0;
    qsizetype rateWrittenSlot = -1;
    // The row written there, while the rate chain that wrote it runs.
    const DataProvider::RateRow *writtenRow = nullptr;
    // The pair lookup's record of the rate's code, asked once for a chain
    // (recordTaken while it runs); a step called alone asks itself.
    DataProvider::MarketConditionRow record;
    bool recordTaken = false;
    // Set by the position step of a chain: the rate list's change count
    // after the chain's rate row, and the pushed code (the summary and
    // account steps of the chain know the rate row just written by it;
    // the account step, the last, clears it).
    bool positionStep = false;
    quint64 positionStepRates = 0;
    OptionalText positionStepCode;

    // The chain's pair list taken (pairs), unless the list is the one taken.
    void takePairs(const DataProvider &cache);
    // The chain's record of the code, or the one the lookup gives.
    DataProvider::MarketConditionRow recordOf(const QString &code, const MarketConditionLookup &lookup) const
    {
        return recordTaken ? record : lookup.searchMarketConditionFromCode(code);
    }
};

// The pair list a step reads: the chain's, or its own.
struct StepPairs
{
    StepPairs(const ChainState &chain, DataProvider &cache)
        : own(chain.pairsTaken ? DataProvider::MarketConditionList()
                               : cache.getSoftArrMarketConditionServerForCalculating()),
          list(chain.pairsTaken ? chain.pairs : own)
    {
    }
    StepPairs(const StepPairs &) = delete;
    StepPairs &operator=(const StepPairs &) = delete;
    const DataProvider::MarketConditionList own;
    const DataProvider::MarketConditionList &list;
};

// What every step reads beside its part's own state: the data cache, the
// chain it runs in, the pushed prices as read, and the lookup tables.
struct PartInputs
{
    DataProvider &cache;
    const ChainState &chain;
    const PushedPrices &pushed;
    PairIndexCache &pairIndex;
    RateIndexCache &rateIndex;
};

// Which rate rows moved since a step last looked: none, only the pushed
// pair's (the chain's own rate row, written right before), or possibly any
// (KeptRates::rateMoves).
enum class RateMoves { None, Pushed, All };

// A price text read as a number, kept as its own copy of the characters
// (no row's text is held) and read again when the text differs.
struct TextRead
{
    bool valid = false;
    QString text;
    double value = 0;
    double read(const OptionalText &field)
    {
        if (!field)
            return 0.0;
        if (!valid || text.size() != field->size() || !std::equal(field->cbegin(), field->cend(), text.cbegin())) {
            text.resize(field->size());
            std::copy(field->cbegin(), field->cend(), text.begin());
            value = leadingDouble(text);
            valid = true;
        }
        return value;
    }
};
// A pair's rate as last read (the summary's pips, the account's leverage).
struct LeverageReads
{
    TextRead bid, ask, conversion;
};

// What the summary and the account both keep up: the pair list's entries
// with their ordered lots, and the count of held changes. The summary
// counts its changes of the held figures here; the account puts the
// ordered lots in the entries.
struct HeldFigures
{
    // The entries brought to the pair list and the summary rows (the
    // summary's index of its rows by code, counted by summaryEpoch).
    void sync(const DataProvider::MarketConditionList &pairs, const QHash<QString, qsizetype> &summaryIndex,
              quint64 summaryEpoch);

    // The pair list's entries for the account figures.
    std::vector<PairEntryFacts> pairEntries;
    QHash<QString, qsizetype> firstEntryOfCode;
    DataProvider::MarketConditionList pairEntriesList;
    quint64 pairEntriesSummaryEpoch = 0;
    // Counts the times the entries were made again (their ordered lots are
    // then put in again).
    quint64 pairEntriesVersion = 0;
    // Per pushed pair text, the codes its rate makes related under the
    // fixed-rate system (from pairEntries; forgotten with them).
    QHash<QString, QStringList> relatedOfText;
    // Counts the changes of what the account's margins read of the
    // summary facts and the pair entries (held lots and margins,
    // per-lot margins, ordered lots); the account keeps its sums while
    // it stays.
    quint64 heldVersion = 1;
};

// Per pushed pair record (held, so a pointer names one record), what the
// parts found for it: the position book's index of the rate's code, the
// related codes and their summary rows (the summary), and the valuation
// gate's answer (the positions).
class PushedRecords
{
public:
    explicit PushedRecords(HeldFigures &held)
        : m_held(held)
    {
    }
    PushedRecords(const PushedRecords &) = delete;
    PushedRecords &operator=(const PushedRecords &) = delete;

    struct Facts
    {
        DataProvider::MarketConditionRow record;
        QString code;
        quint64 codeEpoch = 0; // of the book; 0: not known
        qsizetype codeIndex = -1;
        bool relatedKnown = false;
        QStringList related;
        quint64 relatedInBookEpoch = 0; // whether one of them has positions, for the book's epoch
        bool relatedInBook = false;
        // Per related code its summary row and book index, for the book's
        // epoch and the summary facts' epoch.
        quint64 relatedRowsEpoch = 0, relatedRowsSummaryEpoch = 0;
        std::vector<std::pair<qsizetype, qsizetype>> relatedRows;
        // The valuation gate's answer for the rate's code and the code's own
        // record, while the gate's pair map stays (the gate's epoch; 0: not known).
        quint64 gateEpoch = 0;
        QString gateCode;
        DataProvider::MarketConditionRow gateRecord;
        bool revalue = false;
    };
    // The facts of the rate's record (null: the rate has none).
    Facts *of(const RatePushData &rate);
    // The book's index of the pushed code (-1: none), kept for the same code text.
    qsizetype codeIndex(const RatePushData *rate, const PositionBook &book);
    // The codes a pushed yen pair makes related under the fixed-rate system.
    const QStringList &relatedCodes(const RatePushData &rate);

private:
    HeldFigures &m_held;
    // Open addressing by record pointer into m_facts (-1: free).
    std::vector<qint32> m_slots;
    std::vector<Facts> m_facts;
    const MarketConditionDtos *m_lastRecord = nullptr;
    qsizetype m_lastFacts = -1;
    DataProvider::MarketConditionList m_pairs; // the pair entries' list the related codes were found in
    // codeIndex's last answer.
    bool m_indexValid = false;
    quint64 m_indexEpoch = 0;
    QString m_indexCode;
    qsizetype m_index = -1;
};

// What the parts share (see the top of this file).
struct Shared
{
    Shared(DataProvider &dataCache, const MarketConditionLookup &pairLookup, CalculationServices &calculationServices)
        : cache(dataCache),
          pairs(pairLookup),
          services(calculationServices)
    {
    }
    Shared(const Shared &) = delete;
    Shared &operator=(const Shared &) = delete;

    PartInputs inputs() { return {cache, chain, pushed, pairIndex, rateIndex}; }

    DataProvider &cache;
    const MarketConditionLookup &pairs;
    CalculationServices &services;
    ChainState chain;
    PushedPrices pushed;
    // Lookup tables of the last pair list and rate list seen.
    PairIndexCache pairIndex;
    RateIndexCache rateIndex;
    HeldFigures held;
    PushedRecords records{held};
};

} // namespace calc
