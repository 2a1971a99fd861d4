#pragma once
// Valuation and margin figures of the live data: rate rows, position values,
// the position summary, the account figures, the margin of open orders, the
// merge of pushed executions and the bar feed.
//
// Every operation reads fresh snapshots of the data cache's calculating
// copies and writes whole rows back through its locked operations. Rates and
// executions arrive on two receive queues; one calculation lock, taken by
// every operation and held by the dispatch around each whole rate chain
// (calculatingRateChain) and each whole execution batch
// (calculatingExecutionBatch), keeps the two from interleaving a snapshot and
// its write-back. No service call may be made while it is held.
//
// A position is valued only while its rate and, for a pair not quoted in yen,
// its yen conversion rate are known; until then it keeps its last figures
// (and the summary pips, the pair margin and the leverage theirs).
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include "WebService/MarketConditionLookup.h"
#include "platform/Lock.h"
#include "calculation/AccountFigureTexts.h"
#include "calculation/CalculationBook.h"
#include "calculation/CalculationFacts.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationServices.h"
#include "calculation/CalculationText.h"
#include "push/ChartSeriesMemo.h"
#include "push/DataProvider.h"
#include "push/DealtingNotificationData.h"
#include "push/PushCalculation.h"
#include "push/RatePushData.h"
#include "push/RateRowPool.h"

class Calculation final : public PushCalculation
{
public:
    using SummaryRowList = DataProvider::SummaryRowList;

    explicit Calculation(DataProvider *cache = dataProvider(),
                         const MarketConditionLookup *pairs = marketConditionLookup(),
                         CalculationServices *services = calculationServices());
    ~Calculation();
    Calculation(const Calculation &) = delete;
    Calculation &operator=(const Calculation &) = delete;

    // The lock of the whole calculation (re-entrant).
    platform::LockObject &calculationLock() const override { return m_calculationLock; }

    // ---- Whole chains, each under the calculation lock ----

    // The whole rate chain of one pushed rate and the whole batch of one
    // pushed execution (push/PushCalculation.h tells what they do).
    RateRow calculatingRateChain(const RatePushData &rate, bool replay, RateRow *oldRow = nullptr,
                                 const DataProvider::MarketConditionRow *pairRecord = nullptr) override;
    ExecutionBatchResult calculatingExecutionBatch(const DealtingNotificationData &execution,
                                                   const RatePushData *rate) override;

    // The rates kept by calculatingRateChain since the positions, summary
    // and account were last valued: for each pair its last rate, in the
    // order those came, the three steps as the chain ran them. The
    // figures are those the chain would have made rate by rate: they depend
    // on the rates as they stand, and a pair's steps revalue all that is
    // valued through it. Every operation of this class values them first,
    // and so does the data cache before those sets, the rates or the pair
    // list are read or changed (LateValuation).
    void valueKeptRates();

    // ---- Rate rows and position valuation ----

    RateRow calculatingRatePushForRateData(const RatePushData &rate, RateRow *oldRow = nullptr);
    void calculatingRatePushForPositionList(const RatePushData &rate);
    void calculatingRatePushForPositionList(const RatePushData &rate, PositionList &positionUpdated);
    // Values a pushed position row in place. previous: the stored row it
    // replaces, whose figures are kept while a rate is missing.
    void calcualatingNewPosition(PositionSearchDtos &row, const PositionSearchDtos *previous = nullptr) const;
    void getDistinctSymbolCode();
    // A snapshot of the pair map (code → pair text of the pairs with positions).
    QHash<QString, QString> posListDic() const;

    // ---- Position summary ----

    void calculatingRatePushForPositionSummary(const RatePushData &rate);
    void calculatingPositionSumFixRate(const QStringList &symbolCodes, const PositionList &useRelatedPositionList,
                                       SummaryRowList *positionSumUpdate);
    void calculatingPositionSumFixAmount(const QStringList &symbolCodes);
    void processPositionSummaryWhenInsert(const PositionSearchDtos &row);
    void processPositionSummaryWhenDelete(const PositionSearchDtos &row, QStringList &symbolCodes);
    void reCalculatingPositionSummaryFirstLoad();

    // ---- Account figures ----

    // rate: the pushed rate (null when there is none yet).
    void calculatingRatePushForMargin(const RatePushData *rate);

    // ---- Margin of open orders ----

    void calculatingRatePushForOrderList(const RatePushData &rate);
    void calculatingRatePushForOrderListFixedRate(QList<OrderSearchDtos> &orders) const;
    void calculatingRatePushForOrderListFixedRate(OrderSearchDtos &first, const OrderSearchDtos *second,
                                                  const OrderSearchDtos *third) const;
    void calculatingRatePushForOrderListFixedAmount(OrderSearchDtos &order) const;

    // ---- Pushed executions ----

    std::optional<PositionList> calculatingPosititonList(const QList<PushPositionSettlement> &records);
    std::optional<OrderList> calculatingOrderList(const QList<PushOrderDetail> &records);
    std::optional<DealingList> calculatingDealingList(const QList<PushOrderDetail> &records, bool isOpen) const;

    // ---- Bars ----

    void updateOHCL(const RatePushData &rate);
    void calculatingRatePushForChart(const RateRow &row);
    void proccessChartWithRate(const RateRow &row);

    // An order is open while its status is 3, 9, 23, 24, 25 or 26.
    static bool isOpenOrderStatus(const OptionalText &orderStatus);

private:
    struct Conversion;
    // The named steps of the longer operations of a rate, each defined beside
    // the operation it serves: the margins of the open orders
    // (calculatingRatePushForOrderList), the positions (revaluePositions),
    // the summary rows (summaryFromBook) and the account figures
    // (calculatingRatePushForMargin).
    struct OrderMarginRefresh;
    // The order margins the rate chain kept back as figures, made and
    // written (under the calculation lock).
    void writeKeptOrderMargins();
    struct PositionValuation;
    struct SummaryRefresh;
    struct AccountRefresh;
    QString symbolTextFromCode(const OptionalText &code) const;

    DataProvider *m_cache;
    const MarketConditionLookup *m_pairs;
    CalculationServices *m_services;
    mutable platform::LockObject m_calculationLock;
    // The calculation lock for one call, taken unless this thread holds it
    // through an outer call already (each step of a chain takes it): taken
    // again, a held recursive lock costs two calls and its count.
    // Taken from outside, it values the kept rates first (unless told not to).
    class CalculationLocker
    {
    public:
        explicit CalculationLocker(const Calculation &c, bool valueKept = true)
            : m_outer(t_lockHolder),
              m_c(c)
        {
            if (m_outer != &c) {
                c.m_calculationLock.lock();
                t_lockHolder = &c;
                if (valueKept && !c.m_keptRates.empty())
                    const_cast<Calculation &>(c).valueKeptRatesLocked();
            }
        }
        ~CalculationLocker()
        {
            if (m_outer != &m_c) {
                t_lockHolder = m_outer;
                m_c.m_calculationLock.unlock();
            }
        }
        CalculationLocker(const CalculationLocker &) = delete;
        CalculationLocker &operator=(const CalculationLocker &) = delete;

    private:
        const Calculation *const m_outer;
        const Calculation &m_c;
    };
    // The calculation whose lock this thread took last through a locker.
    static inline thread_local const Calculation *t_lockHolder = nullptr;
    // ---- Rates kept for the valuation (valueKeptRates), under the lock ----
    struct KeptRate
    {
        RatePushData rate;                       // its code, prices and pair record
        DataProvider::MarketConditionRow record; // the chain's record of the code
        bool recordTaken = false;
        quint64 order = 0; // when it came
    };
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
    // Whether a later kept rate values book code c as its own pair, so that
    // a cross the rate being valued converts needs no valuation now: what
    // the later one writes replaces all of it (its rows' totals and texts).
    // conversionText: the cross's yen conversion, the rate's pair.
    bool valuedLaterAsOwn(qsizetype c, bool &conversionRated, bool &conversionKnown, const QString &conversionText);
    // code: the rate's code as the rate row written for it holds it (the
    // rate list's own text of the code, the same from rate to rate).
    void keepRate(const RatePushData &rate, const OptionalText &code);
    void valueKeptRatesLocked();
    // What the data cache calls before it reads or changes a set the kept
    // rates move.
    struct KeptRatesValuation final : LateValuation
    {
        explicit KeptRatesValuation(Calculation &c)
            : calculation(c)
        {
        }
        void valueNow() override { calculation.valueKeptRates(); }
        Calculation &calculation;
    };
    KeptRatesValuation m_lateValuation{*this};
    mutable platform::LockObject m_posListDicLock;
    QHash<QString, QString> m_posListDic;
    // ---- Kept facts of the position valuation, the summary and the account
    // figures (push/CalculationFacts.h), under the calculation lock ----
    void revaluePositions(const RatePushData &rate, PositionList *updated);
    // The book brought to the stored list when anybody else changed it.
    void syncPositionBook();
    // The per-code facts brought to the book and the pair list.
    void syncCodeFacts(const DataProvider::MarketConditionList &pairs);
    // The summary facts brought to the stored rows when anybody else changed them.
    void syncSummaryFacts();
    // The pair-list entries brought to the pair list and the summary rows.
    void syncPairEntries(const DataProvider::MarketConditionList &pairs);
    // Which rate rows moved since a step last looked (lastSeen: the rate
    // list's change count it saw): none, only the pushed pair's (the chain's
    // own rate row, written right before), or possibly any.
    enum class RateMoves { None, Pushed, All };
    RateMoves rateMoves(quint64 &lastSeen, const RatePushData *rate);
    // The chain's pair list taken (ChainState::pairs).
    void takeChainPairs();
    // The pair lookup's record of the rate's code, asked once for a chain
    // (m_chainRecordTaken while it runs); a step called alone asks itself.
    DataProvider::MarketConditionRow m_chainRecord;
    bool m_chainRecordTaken = false;
    DataProvider::MarketConditionRow pairRecordOf(const QString &code) const;
    struct ChainState;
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
    // Set by the position step of a chain: the rate list's change count
    // after the chain's rate row, and the pushed code.
    bool m_chainStep = false;
    quint64 m_chainRateGeneration = 0;
    OptionalText m_chainCode;
    // The book's index of the pushed code (-1: none), kept for the same code text.
    qsizetype pushedCodeIndex(const RatePushData *rate);
    bool m_pushedIndexValid = false;
    quint64 m_pushedIndexEpoch = 0;
    QString m_pushedIndexCode;
    qsizetype m_pushedIndex = -1;
    // The codes a pushed yen pair makes related under the fixed-rate system.
    const QStringList &relatedCodes(const RatePushData &rate);
    // Per pushed pair record (held, so a pointer names one record): the
    // book's index of the rate's code while the book stays, and the related
    // codes of the record's text while the pair entries stay.
    struct PushedRecordFacts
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
        // record, while the gate's pair map stays (m_gateEpoch; 0: not known).
        quint64 gateEpoch = 0;
        QString gateCode;
        DataProvider::MarketConditionRow gateRecord;
        bool revalue = false;
    };
    PushedRecordFacts *pushedRecordFacts(const RatePushData &rate);
    // Open addressing by record pointer into m_pushedRecordFacts (-1: free).
    std::vector<qint32> m_pushedRecordSlots;
    std::vector<PushedRecordFacts> m_pushedRecordFacts;
    const MarketConditionDtos *m_lastPushedRecord = nullptr;
    qsizetype m_lastPushedFacts = -1;
    DataProvider::MarketConditionList m_pushedRecordPairs; // the pair entries' list the related codes were found in
    void summaryFromBook(const RatePushData &rate, const DataProvider::MarketConditionList &pairs,
                         const QStringList &related, const DataProvider::RateList *rates);
    // Parsed position rows and their facts: PositionState below.
    // The pair map as last read for the valuation's gate, and the quotes of its crosses.
    QHash<QString, QString> m_gateDic;
    QSet<QString> m_gateQuotes;
    bool m_gateValid = false;
    // Counts the pair maps the gate has read: the gate's answers are kept in
    // the pushed record's facts for one map.
    quint64 m_gateEpoch = 0;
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
        void reset(const calc::PositionBook &book);
        size_t slotCount() const { return m_inputs.size(); }
        // Pair code's rows were valued at the prices: they are written out
        // at the next apply, taking the conversion's bid when a row gains
        // (else its ask) and the evaluation's bid for a buy (else its ask).
        void valued(qsizetype code, const calc::PairValuation &prices, const QString &conversionBid,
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
            calc::PairValuation prices;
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
    // Per book code its positions' lots, prices and sides for the fixed-rate margins.
    struct MarginRow
    {
        double lots = 0;
        double exec = 0;
        bool buy = false;
    };
    // Per book code, lots * (price * margin rate) * lot amount of each of
    // its positions (buys, then sells, each in row order) for the margin
    // rate and lot amount beside them; valid for marginRowsEpoch.
    struct MarginBase
    {
        bool valid = false;
        double marginRate = 0;
        qint64 lotAmount = 0;
        std::vector<double> buy, sell;
    };
    struct LeverageLots
    {
        std::vector<double> buy, sell;
    };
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
    struct LeverageReads
    {
        TextRead bid, ask, conversion;
    };
    // Per book code its own rate row's figures as last read for the leverage.
    struct LeverageOwn
    {
        bool valid = false;
        bool known = false; // the row is there with both prices
        bool rated = false; // the row is there and the code has a record
        double bid = 0;
        double ask = 0;
    };
    // The book codes a pushed rate makes the leverage visit (the pushed
    // pair, the pairs converting through its code, and those converting
    // through its record's text), kept per pushed record.
    struct LeverageCodes
    {
        DataProvider::MarketConditionRow record; // held
        OptionalText code;
        quint64 epoch = 0;
        QHash<QString, std::vector<qsizetype>> byText, byCode; // the maps they were read from, held
        std::vector<qsizetype> codes;
    };
    // ---- Rate rows and day bars (calculatingRatePushForRateData, updateOHCL) ----
    // Their steps, under the calculation lock (the rate chain holds it).
    RateRow rateRowLocked(const RatePushData &rate, RateRow *oldRow);
    void dayBarLocked(const RatePushData &rate);
    // A text read as a number once: the text is held, so while another
    // field shares its storage it is the same text.
    struct ReadPrice
    {
        QString text;
        double value = 0;
        // The decimals d for which isFixedText(text, d) holds, -1 for none:
        // read with the value.
        int fixedDecimals = -1;
    };
    static double readPrice(ReadPrice &memo, const OptionalText &text)
    {
        if (!text)
            return 0.0;
        if (memo.text.constData() != text->constData() || memo.text.size() != text->size())
            readPriceAnew(memo, *text);
        return memo.value;
    }
    static void readPriceAnew(ReadPrice &memo, const QString &text);
    // isFixedText(text, digits), from the memo when it holds that very text.
    static bool isFixedPrice(const ReadPrice &memo, const QString &text, int digits)
    {
        if (memo.text.constData() != text.constData() || memo.text.size() != text.size())
            return isFixedText(text, digits);
        return digits >= 0 && memo.fixedDecimals == digits;
    }

    // ---- The state of the parts ----
    // Each part of the valuation owns one of these; the calculation hands
    // it narrow views of the others' (the parts' constructors, in the files
    // that define them, say which).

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
        // calculation wrote, and the slot it wrote.
        quint64 rateWrittenGeneration = 0;
        qsizetype rateWrittenSlot = -1;
        // The row written there, while the rate chain that wrote it runs.
        const DataProvider::RateRow *writtenRow = nullptr;
    };
    // The pushed prices as the rate row step (and, for a kept rate, the
    // position valuation) read them last.
    struct PushedPrices
    {
        ReadPrice ask;
        ReadPrice bid;
    };

    // The position valuation's (PositionValuation).
    struct PositionState
    {
        // The per-code facts brought to the book and the pair list; true
        // when they were made again.
        bool syncCodeFacts(const DataProvider::MarketConditionList &pairs, calc::PairIndexCache &pairIndex);
        PushedMoves &pushedMovesOf(const RatePushData &rate);

        // Parsed position rows of the list as it stood at positionGeneration.
        calc::PositionBook positionBook;
        quint64 positionGeneration = 0;
        std::vector<calc::CodeFacts> codeFacts;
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

    // The summary refresh's (SummaryRefresh).
    struct SummaryState
    {
        explicit SummaryState(DataProvider *cache)
            : summaryTexts(cache)
        {
        }
        // The summary rows' facts started afresh from the stored rows (the
        // held figures change with them).
        void resetSummaryFacts(const SummaryRowList &rows, quint64 generation, quint64 &heldVersion);

        // Summary rows as they stood at summaryGeneration.
        quint64 summaryGeneration = 0;
        quint64 summaryEpoch = 0;
        std::vector<calc::SummaryRowFacts> summaryFacts;
        // The rows' profit and loss and pips texts, kept back until the summary is next read.
        calc::SummaryTexts summaryTexts;
        QHash<QString, qsizetype> summaryIndex;
        std::vector<qsizetype> summaryRowOfCode;
        quint64 summaryVersionSeen = 0; // the book's count of sums changes at the last look
        // Per book code its positions' lots, prices and sides for the fixed-rate margins.
        std::vector<std::vector<MarginRow>> marginRows;
        quint64 marginRowsEpoch = 0;
        // Per book code the margins' products (MarginBase), valid for marginRowsEpoch.
        std::vector<MarginBase> marginBases;
        quint64 summaryCodesEpoch = 0;
        quint64 summaryCodesSummaryEpoch = 0;
        quint64 summaryRateGeneration = 0;
        // Per summary row, the pair's rate as last read for the pips.
        std::vector<LeverageReads> summaryReads;
    };

    // What the summary and the account both keep up: the pair list's
    // entries with their ordered lots, and the count of held changes.
    struct HeldFigures
    {
        // The pair list's entries for the account figures.
        std::vector<calc::PairEntryFacts> pairEntries;
        QHash<QString, qsizetype> firstEntryOfCode;
        DataProvider::MarketConditionList pairEntriesList;
        quint64 pairEntriesSummaryEpoch = 0;
        // Per pushed pair text, the codes its rate makes related under the
        // fixed-rate system (from pairEntries; forgotten with them).
        QHash<QString, QStringList> relatedOfText;
        // Counts the changes of what the account's margins read of the
        // summary facts and the pair entries (held lots and margins,
        // per-lot margins, ordered lots); the account keeps its sums while
        // it stays.
        quint64 heldVersion = 1;
    };

    // The account refresh's (AccountRefresh).
    struct AccountState
    {
        explicit AccountState(DataProvider *cache)
            : accountTexts(cache)
        {
        }
        calc::OrderLotsBook::Lots accountLots;
        bool accountLotsValid = false;
        // The account record as it stood at accountGeneration.
        quint64 accountGeneration = 0;
        double accountCash = 0;
        qint64 accountPayment = 0;
        quint64 accountRateGeneration = 0;
        quint64 leverageEpoch = 0;
        bool leverageValid = false;
        quint64 codeFactsSeen = 0; // the code facts' count the leverage was valued with
        std::vector<qsizetype> leverageFromPush;
        // The account record's texts, kept back until the record is next read.
        calc::AccountFigureTexts accountTexts;
        quint64 accountHeldSeen = 0;
        qint64 accountOnOrder = 0;
        qint64 accountRequired = 0;
        // The leverage's rate rows: per book code the slot of its first rate
        // row and of its conversion pair's (-1: none), found again whenever
        // any rate row may have moved; the pair terms' total while no term
        // changes.
        std::vector<qsizetype> leverageRateSlot;
        std::vector<qsizetype> leverageConversionSlot;
        std::vector<LeverageLots> leverageLots;
        std::vector<LeverageReads> leverageReads;
        std::vector<LeverageOwn> leverageOwn;
        // 128: leverageCodesOf picks a home slot by seven bits.
        std::array<LeverageCodes, 128> leverageCodes;
        // Per slot whether it holds a record, and the record's address
        // (probed without touching the slots).
        std::array<bool, 128> leverageCodesValid{};
        std::array<const MarketConditionDtos *, 128> leverageCodesRecord{};
        std::vector<qsizetype> leverageVisit;
        std::vector<quint64> leverageVisitStamp;
        quint64 leverageVisitCount = 0;
        std::vector<double> leverageTerms;
        std::vector<char> leverageKnown;
        qsizetype leverageUnknown = 0; // the codes leverageKnown holds false for
        bool leverageTotalValid = false;
        std::vector<double> leverageRunningSums; // the total after each term, in code order
        double leverageTotal = 0;
        bool leverageRatesKnown = true;
    };

    // The order margin refresh's (OrderMarginRefresh).
    struct OrderMarginState
    {
        // Open order lots per pair of the last order snapshot (the account
        // counts them).
        calc::OrderLotsBook orderLotsBook;
        // The orders the rate-driven margin refresh visits.
        calc::OrderMarginBook orderMarginBook;
    };

    // What every part reads beside its own state: the data cache, the chain
    // it runs in, the pushed prices as read, and the lookup tables.
    struct PartInputs
    {
        DataProvider &cache;
        const ChainState &chain;
        const PushedPrices &pushed;
        calc::PairIndexCache &pairIndex;
        calc::RateIndexCache &rateIndex;
    };
    PartInputs partInputs() const { return {*m_cache, m_chain, m_pushed, m_pairIndex, m_rateIndex}; }
    // What the position valuation asks of the kept rates being valued.
    struct KeptRatesAhead
    {
        bool valuedLaterAsOwn(qsizetype c, bool &conversionRated, bool &conversionKnown,
                              const QString &conversionText) const
        {
            return calculation.valuedLaterAsOwn(c, conversionRated, conversionKnown, conversionText);
        }
        Calculation &calculation;
    };
    // The rows the rate row step makes (a row let go comes back here).
    push::RateRowPool m_rateRows;
    quint64 m_storedTextsMarks = 0; // the last RateSlotFigures::storedTexts given
    PushedPrices m_pushed;
    // The first slot of each code in the calculating rate list and the bar
    // list, and the figures read from the row or bar in a slot. Both are
    // valid while the list's change count is the one kept beside them
    // (nobody else changed the list since); a slot's figures belong to the
    // row or bar they name.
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
    QHash<QString, qsizetype> m_rateSlots;
    calc::FirstSlotMemo m_rateSlotsMemo;
    std::vector<RateSlotFigures> m_rateFigures;
    quint64 m_rateSlotsGeneration = 0;
    // No code has two rows in the rate list (then a code's first row is its last).
    bool m_rateCodesUnique = false;
    struct BarSlotFigures
    {
        const OHLCData *bar = nullptr;
        double askHigh = 0;
        double askLow = 0;
        double bidHigh = 0;
        double bidLow = 0;
    };
    QHash<QString, qsizetype> m_barSlots;
    calc::FirstSlotMemo m_barSlotsMemo;
    QList<BarSlotFigures> m_barFigures;
    quint64 m_barSlotsGeneration = 0;
    // ---- end of rate rows and day bars ----
    // The chart feed's series of the pairs (the step of the charts).
    calc::ChartSeriesMemo m_chartSeries;
    // Lookup tables of the last pair list and rate list seen.
    mutable calc::PairIndexCache m_pairIndex;
    mutable calc::RateIndexCache m_rateIndex;
    // The parts' state.
    ChainState m_chain;
    PositionState m_positions;
    SummaryState m_summary{m_cache};
    HeldFigures m_held;
    AccountState m_account{m_cache};
    OrderMarginState m_orders;
};
