#pragma once
// The valuation of the open positions: per pushed rate the rows of the pairs
// it moves (its own pair and, for a yen pair, the crosses quoted in its
// base) valued against it, their totals at once and their texts kept back
// until the position list is next read (PositionTexts); a pushed position
// row valued on its own; and the pair map of the pairs with positions (code
// to pair text), which gates the valuation.
//
// Owns the position book (the parsed rows, grouped by pair) with its per-code
// facts, the kept texts, the pair map and the gate's reading of it. All of it
// is guarded by the calculation lock (every call runs under it) but the pair
// map, which is guarded by its own lock besides (m_pairMapLock: read without
// the calculation lock by pairMap, written under both). It reads the shared
// facts (Shared: the chain, the pushed prices, which it reads itself for a
// kept rate, the pushed records) and asks the kept rates being valued
// whether a later one values a cross as its own pair (KeptRates).
#include <QHash>
#include <QSet>
#include <array>
#include <vector>
#include "calculation/CalculationKeptRates.h"
#include "calculation/CalculationShared.h"
#include "platform/Lock.h"

namespace calc {

class Positions
{
public:
    using PositionList = DataProvider::PositionList;
    using RateRow = DataProvider::RateRow;

    Positions(Shared &shared, KeptRates &kept)
        : m_shared(shared),
          m_kept(kept)
    {
    }
    ~Positions();
    Positions(const Positions &) = delete;
    Positions &operator=(const Positions &) = delete;

    // The positions valued for one pushed rate, when the gate lets it
    // through (the rate moves a pair with positions); the step also tells
    // the chain that its rate row is the chain's (ChainState::positionStep).
    void valueAtRate(const RatePushData &rate);
    // The positions valued for the rate, whatever the gate says; updated,
    // when given, gets the rows written.
    void revalue(const RatePushData &rate, PositionList *updated);
    // Values a pushed position row in place. previous: the stored row it
    // replaces, whose figures are kept while a rate is missing.
    void valueNew(PositionSearchDtos &row, const PositionSearchDtos *previous) const;

    // The pair map read afresh from the position list and the pair lookup.
    void readPairMap();
    // A snapshot of the pair map (code -> pair text of the pairs with positions).
    QHash<QString, QString> pairMap() const;
    // A pair with positions added to the map (with its pair's text, when
    // the pair lookup has one), and one without removed.
    void notePair(const QString &code);
    void forgetPair(const QString &code);

    // What the summary and the account read: the book brought to the
    // stored list when anybody else changed it, the per-code facts brought
    // to the book and the pair list, and both as they stand.
    void syncBook();
    void syncCodeFacts(const DataProvider::MarketConditionList &pairs);
    const PositionBook &book() const { return m_state.positionBook; }
    const std::vector<CodeFacts> &codeFacts() const { return m_state.codeFacts; }
    // Counts the times the code facts were made.
    const quint64 &codeFactsVersion() const { return m_state.codeFactsVersion; }
    // Per conversion text and per conversion code, the book codes of the
    // crosses converting through it (made with the code facts).
    const QHash<QString, std::vector<qsizetype>> &codesByConversionText() const
    {
        return m_state.codesByConversionText;
    }
    const QHash<QString, std::vector<qsizetype>> &codesByConversionCode() const
    {
        return m_state.codesByConversionCode;
    }

private:
    struct Conversion;
    // Per pushed code, what the valuation makes of the rate's record and
    // which pairs of the book the rate moves, while the code facts stay.
    struct PushedMoves
    {
        DataProvider::MarketConditionRow record; // the rate's record, held
        QString text;
        bool jpy = false;
        int digits = 0;
        double lotAmount = 0;
        QString conversionText;          // off yen, the pair's yen conversion
        bool conversionIsPushed = false; // that text is the pushed pair's
        struct Target
        {
            qsizetype code = 0;
            bool own = false;                // the pushed pair itself
            bool conversionIsPushed = false; // a cross converted by the pushed rate
            size_t begin = 0, end = 0;       // its rows' slots in the position book
        };
        std::vector<Target> targets; // in code order
        // The pushed texts last handed to the rows, so equal texts stay shared.
        QString bidText;
        QString askText;
    };
    // Figures a row's texts were written from.
    struct RowWritten
    {
        double pips = 0;
        double whole = 0;
        bool valid = false;
    };
    // The texts of the valued rows, kept back until the position list is
    // next read: a rate valued many times between two reads writes each row
    // once. Per pair it keeps the prices and texts of the pair's last
    // valuation, from which its rows' figures are made again when they are
    // written. Touched only under the position list's lock.
    class PositionTexts final : public DeferredWrites<PositionList>
    {
    public:
        // Forgets every row (none may be pending) and takes the slots of
        // the (regular) book: per slot its row and what its figures are made
        // of, per pair its slots.
        void reset(const PositionBook &book);
        size_t slotCount() const { return m_inputs.size(); }
        // Pair code's rows were valued at the prices: they are written out
        // at the next apply, taking the conversion's bid when a row gains
        // (else its ask) and the evaluation's bid for a buy (else its ask).
        void valued(qsizetype code, const PairValuation &prices, const QString &conversionBid,
                    const QString &conversionAsk, const QString &evaluationBid, const QString &evaluationAsk);
        void apply(PositionList &rows) override;
        bool pending() const override { return !m_dirtyPairs.empty(); }

    private:
        struct Input
        {
            double exec = 0;
            qint64 qty = 0;
            qint64 swap = 0;
            bool buy = false;
        };
        struct Pair
        {
            PairValuation prices;
            std::array<QString, 4> texts;
            size_t begin = 0, end = 0; // its slots
            bool dirty = false;
        };
        std::vector<qsizetype> m_rowAt;
        std::vector<Input> m_inputs; // by slot
        std::vector<Pair> m_pairs;   // by the book's code index
        std::vector<qsizetype> m_dirtyPairs;
        std::vector<qsizetype> m_dirty; // apply's slots, in pair order
        // What the row's texts hold.
        std::vector<RowWritten> m_written;
        // By slot, the row a write reuses once a screen lets it go (writableRow).
        std::vector<DataProvider::PositionRow> m_spare;
    };
    // What the valuation keeps between two rates.
    struct PositionState
    {
        // The per-code facts brought to the book and the pair list; true
        // when they were made again.
        bool syncCodeFacts(const DataProvider::MarketConditionList &pairs, PairIndexCache &pairIndex);
        PushedMoves &pushedMovesOf(const RatePushData &rate);

        // Parsed position rows of the list as it stood at positionGeneration.
        PositionBook positionBook;
        quint64 positionGeneration = 0;
        std::vector<CodeFacts> codeFacts;
        quint64 codeFactsEpoch = 0;
        DataProvider::MarketConditionList codeFactsPairs;
        quint64 codeFactsVersion = 0; // counts the times the code facts were made
        // Per conversion text and per conversion code, the book codes of the
        // crosses converting through it (made with the code facts).
        QHash<QString, std::vector<qsizetype>> codesByConversionText;
        QHash<QString, std::vector<qsizetype>> codesByConversionCode;
        QHash<QString, PushedMoves> pushedMoves;
        PositionTexts positionTexts;
        quint64 positionTextsEpoch = 0; // the book's epoch the slots follow
    };
    // The steps of the valuation for one pushed rate (revalue).
    struct PositionValuation;
    // What the valuation asks of the kept rates being valued.
    struct KeptRatesAhead
    {
        bool valuedLaterAsOwn(qsizetype c, bool &conversionRated, bool &conversionKnown,
                              const QString &conversionText) const
        {
            return positions.m_kept.valuedLaterAsOwn(c, conversionRated, conversionKnown, conversionText,
                                                     positions.m_state.positionBook, positions.m_state.codeFacts,
                                                     positions.m_gateEpoch, positions.m_shared.records,
                                                     positions.m_shared.pairs, positions.m_shared.cache);
        }
        Positions &positions;
    };

    Shared &m_shared;
    KeptRates &m_kept;
    PositionState m_state;
    // The pair map, under its own lock.
    mutable platform::LockObject m_pairMapLock;
    QHash<QString, QString> m_pairMap;
    // The pair map as last read for the valuation's gate, and the quotes of its crosses.
    QHash<QString, QString> m_gateDic;
    QSet<QString> m_gateQuotes;
    bool m_gateValid = false;
    // Counts the pair maps the gate has read: the gate's answers are kept in
    // the pushed records' facts for one map.
    quint64 m_gateEpoch = 0;
};

} // namespace calc
