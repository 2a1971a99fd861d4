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
#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>
#include "calculation/CalculationSupport.h"
#include "push/cache/DataProvider.h"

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

// The prices one pair's positions are valued at.
struct PairValuation
{
    double bid = 0;
    double ask = 0;
    double conversionBid = 1;
    double conversionAsk = 1;
    double lotAmount = 0;
    double scale = 1; // 10 to the pair's digits
};

// What the valuation of one position at a pair's prices gives, as numbers:
// the price difference it is valued at, the profit and loss per unit before
// the conversion, the whole yen and whether it gains. The totals are made
// of the whole yen at every rate; the texts of a row are written from the
// same figures when the list is next read (computed alike both times).
struct PositionValue
{
    double diff = 0;
    double unit = 0;
    double whole = 0;
    bool gain = false;

    PositionValue(double exec, qint64 qty, bool buy, const PairValuation &v)
    {
        diff = buy ? v.bid - exec : exec - v.ask;
        unit = v.lotAmount * diff;
        const double amount = double(qty) * unit;
        gain = amount >= 0;
        whole = truncValue(gain ? amount * v.conversionBid + 1e-8 : amount * v.conversionAsk - 1e-8);
    }
    double pips(const PairValuation &v) const { return roundValue(v.scale * diff); }
    // The profit and loss per unit in yen.
    double yenUnit(const PairValuation &v) const { return gain ? unit * v.conversionBid : unit * v.conversionAsk; }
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
    const PositionFacts &facts(qsizetype i) const { return m_facts[size_t(m_slotOf[size_t(i)])]; }
    bool present(qsizetype i) const { return m_present[size_t(i)]; }

    // The calculation wrote a new total profit and loss into row i.
    void setTotal(qsizetype i, qint64 total) { setTotalAt(m_slotOf[size_t(i)], total); }

    // The facts lie in slots, one a row: of a regular list the rows of each
    // pair side by side in the order of rowsOf, the pairs in code order
    // (pair c's rows fill the slots from groupBegin(c) to groupEnd(c));
    // otherwise in list order.
    qsizetype slotOf(qsizetype i) const { return m_slotOf[size_t(i)]; }
    qsizetype rowAt(qsizetype slot) const { return m_rowAt[size_t(slot)]; }
    const std::vector<qsizetype> &rowsAtSlots() const { return m_rowAt; }
    qsizetype groupBegin(qsizetype codeIndex) const { return m_groupBegin[size_t(codeIndex)]; }
    qsizetype groupEnd(qsizetype codeIndex) const { return m_groupBegin[size_t(codeIndex) + 1]; }
    const PositionFacts &factsAt(qsizetype slot) const { return m_facts[size_t(slot)]; }
    void setTotalAt(qsizetype slot, qint64 total);
    // New totals of rows of one pair, summed up (in wrapping arithmetic, as
    // the sums are kept) and moved into the sums at once by finishTotals.
    struct TotalMoves
    {
        quint64 total = 0, totalWithoutLock = 0;
        quint64 buy = 0, buyWithoutLock = 0, sell = 0, sellWithoutLock = 0;
        bool moved = false;
    };
    void setTotalAt(qsizetype slot, qint64 total, TotalMoves &moves)
    {
        PositionFacts &f = m_facts[size_t(slot)];
        const quint64 delta = quint64(total) - quint64(f.total);
        f.total = total;
        if (delta == 0)
            return;
        moves.moved = true;
        moves.total += delta;
        const quint64 unlocked = f.locked ? 0 : delta;
        moves.totalWithoutLock += unlocked;
        if (f.side == 2) {
            moves.sell += delta;
            moves.sellWithoutLock += unlocked;
        } else if (f.side == 1) {
            moves.buy += delta;
            moves.buyWithoutLock += unlocked;
        }
    }
    // The moves of rows of pair codeIndex (all of whose slots lie in its group).
    void finishTotals(qsizetype codeIndex, const TotalMoves &moves);
    // Values every row of pair codeIndex (of a regular book) at the prices in
    // one pass over its slots: the new totals go into the rows' facts and the
    // sums (the rows' other figures follow from the prices, PositionValue).
    void revalue(qsizetype codeIndex, const PairValuation &prices);

    // Pair codes of the positions in text order (regular lists only).
    const QStringList &codes() const { return m_codes; }
    // Row indices of one pair: its buys in list order, then its sells in list
    // order (the order of a stable sort by code, then side text).
    const std::vector<qsizetype> &rowsOf(qsizetype codeIndex) const { return m_groups[size_t(codeIndex)]; }
    // Index of a code in codes(), or -1.
    qsizetype codeIndex(const QString &code) const { return m_codeIndex.value(code, -1); }
    // A pair's sums, added in the order of rowsOf.
    const PairSums &sums(qsizetype codeIndex) const { return m_sums[size_t(codeIndex)]; }
    // Counts the changes of a pair's sums.
    quint64 sumsVersion(qsizetype codeIndex) const { return m_sumsVersion[size_t(codeIndex)]; }
    // The highest of the counts above (every change of any pair's sums raises it).
    quint64 version() const { return m_version; }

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
    std::vector<PositionFacts> m_facts; // by slot
    std::vector<qsizetype> m_slotOf;
    std::vector<qsizetype> m_rowAt;
    std::vector<qsizetype> m_codeOfSlot;
    std::vector<qsizetype> m_groupBegin; // one more than the codes
    std::vector<qsizetype> m_sellBegin;  // per code the first slot of its sells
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

// The margins the rate-driven refresh gives order rows, kept back from the
// order list until somebody next reads or changes it (DeferredWrites): per
// row the last margin given, so a row given a margin by many rates between
// two reads is written once. Touched only inside the refresh's edit of the
// list and in apply (both under the list's lock). Stops deferring in the
// cache it was used with when it goes.
class OrderMarginTexts final : public DeferredWrites<DataProvider::OrderList>
{
public:
    OrderMarginTexts() = default;
    OrderMarginTexts(const OrderMarginTexts &) = delete;
    OrderMarginTexts &operator=(const OrderMarginTexts &) = delete;
    ~OrderMarginTexts();
    // The cache whose order list the writes are kept back from.
    void use(DataProvider *cache) { m_cache = cache; }
    // Row i's margin text is now the whole number's.
    void keep(qsizetype i, qint64 margin)
    {
        if (size_t(i) >= m_kept.size()) {
            m_kept.resize(size_t(i) + 1, 0);
            m_margins.resize(size_t(i) + 1, 0);
        }
        m_margins[size_t(i)] = margin;
        if (!m_kept[size_t(i)]) {
            m_kept[size_t(i)] = 1;
            m_rows.push_back(i);
        }
    }
    void apply(DataProvider::OrderList &list) override;
    bool pending() const override { return !m_rows.empty(); }

private:
    DataProvider *m_cache = nullptr;
    std::vector<qint64> m_margins;
    std::vector<char> m_kept;
    std::vector<qsizetype> m_rows;
};

// The prices of the rate list's rows as the order margins read them, brought
// to each new list by its changed slots only. It holds no row and no list
// (which would make the rate path's writes copy them): a slot is known by
// its row's ownership, which the weak reference kept of it pins, so a row
// seen before is never mistaken for another row. A slot whose row changed to
// one of another code makes the slots again. Only used under the
// calculation lock.
class RateSlots
{
public:
    struct Prices
    {
        double bid = 0; // leadingDouble(bidRate)
        double ask = 0; // leadingDouble(askRate)
    };
    // Brought to this list.
    void sync(const DataProvider::RateList &rates);
    // The same for the list at the given change count. When the one change
    // since the count last seen here is known to be the replace of one slot
    // (written: the count after it and the slot), only that slot is read.
    void sync(const DataProvider::RateList &rates, quint64 generation, quint64 writtenGeneration,
              qsizetype writtenSlot);
    // A text already read as a number (held by the caller while it is
    // given here): a price sharing its storage is not read again.
    struct ReadText
    {
        const QString *text = nullptr;
        double value = 0;
    };
    // The same without the list, when that one change is known to be the
    // given row written into the slot (its prices maybe the texts given,
    // read already); false (nothing done) when it is not known to be, and
    // the list is to be given.
    bool syncWritten(quint64 generation, quint64 writtenGeneration, qsizetype writtenSlot,
                     const DataProvider::RateRow &written, ReadText first, ReadText second);
    bool syncWritten(quint64 generation, quint64 writtenGeneration, qsizetype writtenSlot,
                     const DataProvider::RateRow &written);
    void readTexts(ReadText first, ReadText second)
    {
        m_read[0] = first;
        m_read[1] = second;
    }
    // Counts the times the slots were made again (a slot found before names
    // another code when the count moved).
    quint64 layout() const { return m_layout; }
    // The slot of a code's first row (-1: none).
    qsizetype firstSlot(const QString &code) const { return m_firstAt.value(code, -1); }
    // Whether the slot's bid is unset or empty, and its prices.
    bool bidEmptyAt(qsizetype slot) const { return m_slots[size_t(slot)].bidEmpty; }
    const Prices &pricesAt(qsizetype slot) const { return m_slots[size_t(slot)].prices; }

private:
    friend class OrderMarginBook;
    void rebuild(const DataProvider::RateList &rates);
    // syncWritten's body.
    bool syncWrittenSlot(quint64 generation, quint64 writtenGeneration, qsizetype writtenSlot,
                         const DataProvider::RateRow &written, const ReadText &first, const ReadText &second);
    struct Slot
    {
        std::weak_ptr<const PriceAndQuotationDtos> owner;
        const PriceAndQuotationDtos *row = nullptr;
        Prices prices;
        bool bidEmpty = true;
    };
    // The slot brought to its row, its prices maybe the texts given (read
    // already); false when its row names another code.
    bool syncSlot(const DataProvider::RateRow &row, size_t i, const ReadText &first, const ReadText &second);
    std::array<ReadText, 2> m_read;
    std::vector<Slot> m_slots;
    quint64 m_generation = 0;
    std::vector<OptionalText> m_codes; // per slot its row's code
    QHash<QString, qsizetype> m_firstAt;
    quint64 m_layout = 0;
};

// The order rows the rate-driven margin refresh reads, parsed, for the order
// list as it stood at one change count of the set: per row its facts, its
// pair code, its stored margin and its place in the group walk (a stable
// sort by orderId, then orderSubId); the rows sharing a name; per pushed pair
// the rows the refresh visits. The book holds no row and no list (either
// would make every write of the refresh copy it): its row indices are valid
// only while the set's change count is the one the book was built at or last
// wrote. Only used under the calculation lock.
class OrderMarginBook
{
public:
    // What the margins of one pair of a walk read of the pair record (fixed
    // while the pair list stays) and of the rates (per rate).
    struct PairMargin
    {
        double lotAmount = 0;
        double marginRate = 0;
        // Per rate: the pair's rate row and the conversion bid.
        double conversion = 1;
        double ask = 0;
        double bid = 0;
        bool hasPair = false; // the pair has a record
        bool offYen = false;  // its text has no "JPY": converted into yen
        bool known = false;   // the pair record and, off yen, the conversion rate
        bool rated = false;   // the pair has a rate row
    };
    // One row of a walk: the row's facts (the walk is made again whenever
    // the facts of a row change), its list index, its pair's index in the
    // walk's codes and the last walk row of its name (the rows of a name
    // stand together in the walk).
    struct WalkRow
    {
        OrderFacts facts;
        qsizetype row = 0;
        int slot = 0;
        int lastOfName = 0;
        // The group walk computes a margin for this row (the first row of a
        // group), reading the next row as its second leg when hasSecond.
        bool computed = false;
        bool hasSecond = false;
        // That margin reads the pair's rate (a market order), not only its
        // conversion.
        bool market = false;
    };
    // What the refresh reads of a walk row for every rate, packed, in walk
    // order: how its margin is made (its recipe, found with the walk's pair
    // records), of which pair, and the one figure of the row it reads. The
    // recipe is none (the row keeps its margin), the conversion times a
    // product (the price is the row's own), or from the pair's ask or bid (a
    // market order buying or selling).
    struct Step
    {
        enum Kind : quint32 { NoMargin = 0, Product = 1, FromAsk = 2, FromBid = 3 };
        // lotAmount * (qty * (price * marginRate)) for Product, qty for FromAsk/FromBid
        double value = 0;
        qint32 row = 0;                 // list index
        quint32 kindAndSlot = NoMargin; // kind in the low two bits, the pair's slot above
        Kind kind() const { return Kind(kindAndSlot & 3u); }
        size_t slot() const { return size_t(kindAndSlot >> 2); }
    };
    // What the writes of a name read: its group, whether the group's rows
    // are one row, and the group's rows (all of them, of any code) among the
    // walk's members.
    struct NameInfo
    {
        qint32 group = 0;
        qint32 membersBegin = 0;
        qint32 membersEnd = 0;
        bool uniform = false;
    };
    struct Walk
    {
        // The figures of pairs the last refresh read (PairMargin's per-rate part).
        struct Seen
        {
            bool known = false;
            bool rated = false;
            double conversion = 1;
            double ask = 0;
            double bid = 0;
        };
        // What a rate reads and leaves of one code of the walk, side by side.
        struct Code
        {
            // Filled by the refresh once the pair records are read.
            PairMargin pair;
            // The rate list slots of its rate row and of its conversion
            // pair's (-1: none), found for the rate list layout rateLayout.
            qsizetype rateSlot = -1;
            qsizetype conversionSlot = -1;
            // What the walk's last refresh read of the code: the figures and
            // the code's write count after it.
            Seen seen;
            quint64 seenWrites = 0;
            int codeId = -1; // its code number in the book
            // Whether each of its names is one row (refreshing such a name
            // twice under the same figures changes nothing the second time).
            bool singleRowNames = true;
            // Whether its names are made as those of a code of another
            // walk, last asked (sameShape; the walks stay together).
            const Walk *shapeAskedOf = nullptr;
            size_t shapeAskedSlot = 0;
            bool shapeSame = false;
            // Each of its names is a group of its own, its rows one row
            // standing in the list as often, whose recipes (when it has
            // any) are the same: a refresh gives its rows the margin of
            // that recipe and the pair's figures alone, whatever they held,
            // so its margins may be kept back as those figures
            // (keepFigures).
            bool keepable = true;
            // Set by keepFigures for this rate: the figures are kept, or
            // every name of the code is visited.
            bool keptNow = false;
            bool visitAll = false;
        };
        // Set by keepFigures: every code's figures are kept for this rate
        // (so are the margins of every name: the refresh visits none).
        bool allKeptNow = false;
        // Every code is keepable and of a code number, and no name takes
        // rows over (set with the recipes).
        bool keepsEvery = false;
        // Every code's figures as last read from the rates are complete
        // (figuresComplete).
        bool ratesComplete = false;
        // What every rate reads first.
        bool ran = false;
        bool recordsRead = false;
        bool uniqueNames = true;
        // A name's rows are other rows: a write-back takes them over by name
        // (which makes the walks again).
        bool takesOver = false;
        int nameCount = 0;
        quint64 rateLayout = 0;
        std::vector<Code> perCode;
        // Per walk row, filled with the recipes.
        std::vector<Step> steps;
        // Name n holds the walk rows from nameStart[n] to nameStart[n + 1]
        // (one more entry than names).
        std::vector<qint32> nameStart;
        // The names the last refresh changed (by number). A name it left
        // unchanged stays so while neither its pair's figures it reads nor
        // any row of its codes changed since.
        std::vector<int> changedNames;
        std::vector<NameInfo> nameInfo;
        struct Member
        {
            qint32 row = 0;
            qint32 codeId = -1; // its code number
        };
        std::vector<Member> members;
        // Per code: the names (by number) with a row of it, and the names
        // with a market row of it.
        std::vector<std::vector<int>> namesOf;
        std::vector<std::vector<int>> marketNamesOf;
        std::vector<WalkRow> rows; // in walk order
        QStringList codes;
        // Per code, off yen: the code of its yen conversion pair, when that
        // pair has a record.
        std::vector<std::optional<QString>> conversionCodes;
        // Per code what its names' margins are made of: per row of its names
        // the row, its legs' flags and its second leg's row.
        std::vector<std::vector<qsizetype>> shapeOf;
    };
    // A walk is named by the pushed pair's code and its pair text.
    struct WalkKey
    {
        OptionalText code;
        QString pairText;
        bool operator==(const WalkKey &o) const { return code == o.code && pairText == o.pairText; }
    };
    // One name's change of a rate: every row of the name takes the winner
    // row, with the new margin when computed.
    struct NameWrite
    {
        NameWrite() = default;
        NameWrite(qint64 newMargin, qsizetype winnerRow, size_t name, bool computed)
            : margin(newMargin),
              winner(qint32(winnerRow)),
              nameAndComputed(quint32(name) << 1 | quint32(computed))
        {
        }
        qint64 margin = 0;
        qint32 winner = 0;
        quint32 nameAndComputed = 0;
        size_t name() const { return nameAndComputed >> 1; } // its number in the walk
        bool computed() const { return nameAndComputed & 1u; }
    };

    // True while the book describes the list at this change count.
    bool current(quint64 generation) const { return m_valid && generation == m_generation; }
    quint64 generation() const { return m_generation; }
    // Reads the list, which stands at the given change count (or later).
    void rebuild(const DataProvider::OrderList &list, quint64 generation);
    void invalidate() { m_valid = false; }
    // The book's own change produced this count (the book entered what it
    // changed through the calls below).
    void written(quint64 generation) { m_generation = generation; }
    // Forgets the walks when another pair list comes.
    void pairsSeen(const DataProvider::MarketConditionList &pairs)
    {
        if (!samePairs(pairs)) {
            m_pairs = pairs;
            clearWalks();
        }
    }
    bool samePairs(const DataProvider::MarketConditionList &pairs) const
    {
        return pairs.constData() == m_pairs.constData() && pairs.size() == m_pairs.size();
    }
    void clearWalks()
    {
        m_walks.clear();
        ++m_walksEpoch;
    }
    // The walk last found for this pushed pair (hint: the pair record, which
    // only picks a place to look), when the code and the pair text are still
    // the key's; else null.
    Walk *knownWalk(const void *hint, const OptionalText &code, const OptionalText &pairText)
    {
        const size_t first = slotOf(hint);
        for (size_t p = 0; p < WalkProbes; ++p) {
            const WalkSlot &s = m_walkSlots[(first + p) % WalkSlots];
            if (s.hint != hint || !s.walk || s.epoch != m_walksEpoch)
                continue;
            if (!s.sameCode(code))
                return nullptr;
            // (The pushed pair's text is mostly the very text the slot holds.)
            const bool sameText = pairText
                ? (s.pairText.constData() == pairText->constData() && s.pairText.size() == pairText->size())
                    || s.pairText == *pairText
                : s.pairText.isEmpty();
            return sameText ? s.walk : nullptr;
        }
        return nullptr;
    }
    // Counts the times the walks were forgotten (a walk taken before is gone
    // when the count moved).
    quint64 walksEpoch() const { return m_walksEpoch; }
    // Counts the margins written into rows of a code (a code number of the book).
    quint64 codeWrites(int codeId) const { return codeId < 0 ? 0 : m_codeWrites[size_t(codeId)]; }
    // A walk's refresh left the margins of code c's names as the figures
    // seen give them (the code's names are one row each).
    void codeSettled(const Walk &walk, size_t c, const Walk::Seen &seen)
    {
        const int id = walk.perCode[c].codeId;
        if (id < 0 || !walk.perCode[c].singleRowNames)
            return;
        m_codeStamps[size_t(id)] = CodeStamp{m_walksEpoch, m_codeWrites[size_t(id)], seen, &walk.shapeOf[c]};
    }
    // The figures the margins of code c's names of this walk stand at, when
    // the last refresh of the code was by a walk whose names of it are made
    // the same way and nothing was written into the code since; else null.
    const Walk::Seen *codeSettledAs(const Walk &walk, size_t c) const
    {
        const int id = walk.perCode[c].codeId;
        if (id < 0)
            return nullptr;
        const CodeStamp &s = m_codeStamps[size_t(id)];
        if (!s.shape || s.epoch != m_walksEpoch || s.writes != m_codeWrites[size_t(id)]
            || !walk.perCode[c].singleRowNames)
            return nullptr;
        return (s.shape == &walk.shapeOf[c] || *s.shape == walk.shapeOf[c]) ? &s.seen : nullptr;
    }

    // Rows of one name (orderId and orderSubId as texts, an unset part as "")
    // also agree in which parts are unset: then the rows a row written back
    // by name replaces are the rows of its group.
    bool regular() const { return m_regular; }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    const OrderFacts &facts(qsizetype i) const { return m_entries[size_t(i)].facts; }
    int group(qsizetype i) const { return m_entries[size_t(i)].group; }
    // The rows of a group in list order.
    const qsizetype *membersBegin(int group) const { return m_sorted.data() + m_groupStart[size_t(group)]; }
    const qsizetype *membersEnd(int group) const { return m_sorted.data() + m_groupStart[size_t(group) + 1]; }
    // Every row of the group holds the same texts but maybe the margin.
    bool uniform(int group) const { return m_uniform[size_t(group)] != 0; }
    void setUniform(int group) { m_uniform[size_t(group)] = 1; }

    // The stored margin of a row when it is a whole-number text.
    bool storedMargin(qsizetype i, qint64 &value) const
    {
        value = m_margin[size_t(i)];
        return value != Mark || m_knownAtMark[size_t(i)];
    }
    // Starts loading what storedMargin reads of a row.
    void prefetchStored(qsizetype i) const { __builtin_prefetch(&m_margin[size_t(i)]); }
    // The stored margins of two rows are the same text.
    bool sameStoredMargin(qsizetype a, qsizetype b) const;
    void marginWritten(qsizetype i, qint64 value) { marginWritten(i, value, m_codeOf[size_t(i)]); }
    // The same for a row whose code number is known.
    void marginWritten(qsizetype i, qint64 value, int codeId)
    {
        qint64 was = 0;
        // (A whole-number text has no other margin to forget.)
        if (!storedMargin(i, was))
            m_entries[size_t(i)].otherMargin.reset();
        setStored(i, value, true);
        if (codeId >= 0)
            ++m_codeWrites[size_t(codeId)];
    }
    // Row to now holds the texts of row from (the same name); the walks are
    // made again.
    void rowCopied(qsizetype from, qsizetype to);
    // Row to's margin is now the text of row from's.
    void marginCopied(qsizetype from, qsizetype to);

    // The walk for a key; codes() gives the set of pair codes it visits
    // when the walk is not known yet. Valid until the next rebuild.
    template <class Codes>
    Walk &walk(const WalkKey &key, Codes &&codes, const void *hint)
    {
        auto it = m_walks.find(key);
        if (it == m_walks.end())
            it = m_walks.emplace(key, makeWalk(codes())).first;
        // The hint's own place, else a free or stale one, else the first.
        const size_t first = slotOf(hint);
        size_t chosen = WalkSlots;
        for (size_t p = 0; p < WalkProbes && chosen == WalkSlots; ++p) {
            const WalkSlot &s = m_walkSlots[(first + p) % WalkSlots];
            if (s.hint == hint || !s.walk || s.epoch != m_walksEpoch)
                chosen = (first + p) % WalkSlots;
        }
        WalkSlot &s = m_walkSlots[chosen == WalkSlots ? first : chosen];
        s.hint = hint;
        s.setCode(key.code);
        s.pairText = key.pairText;
        s.walk = &it->second;
        s.epoch = m_walksEpoch;
        return it->second;
    }

    // The pair has its record, its rate with both prices and, off yen, its
    // conversion rate: every row of it with a recipe takes a margin.
    static bool figuresComplete(const PairMargin &m) { return m.known && m.rated && m.ask != 0 && m.bid != 0; }

    // The margins of a code's names kept back: the walk whose refresh last
    // made them (valid while the walks stay) and the figures its pairs had
    // then; per code, for the book as it stands (a rebuild forgets them).
    struct KeptFigures
    {
        Walk *walk = nullptr;
        size_t slot = 0; // the code's slot in the walk
        PairMargin pair;
        bool kept = false;
    };
    // Code c of the walk kept back as k, with the figures the walk read.
    void keep(KeptFigures &k, Walk &walk, size_t c)
    {
        if (!k.kept)
            m_keptCodes.push_back(walk.perCode[c].codeId);
        k.walk = &walk;
        k.slot = c;
        k.pair = walk.perCode[c].pair;
        k.kept = true;
    }
    // The refresh of the walk with the figures it read now: of each keepable
    // code with figures that give every row with a recipe its margin, the
    // figures are kept back (Code::keptNow; a later refresh of the code
    // leaves nothing of an earlier one, so its last is made when the margins
    // are written), unless mayKeep is false; every other keepable code is
    // visited whole (Code::visitAll: its rows may stand at figures the walk
    // did not see). False, with nothing kept, when kept figures are to be
    // written first: those of a code visited now, or of a walk that makes a
    // code's margins otherwise (a group's legs cut by a walk's edge can leave
    // a row without a margin in one walk and not in another).
    // Walk::allKeptNow tells that every code of the walk was kept.
    bool keepFigures(Walk &walk, bool mayKeep)
    {
        // (m_keptFiguresOf has an entry per code number since the rebuild.)
        Walk::Code *const codes = walk.perCode.data();
        const size_t count = walk.perCode.size();
        KeptFigures *const keptOf = m_keptFiguresOf.data();
        for (size_t c = 0; c < count; ++c) {
            const Walk::Code &code = codes[c];
            if (!code.keepable || code.codeId < 0)
                continue;
            const KeptFigures &k = keptOf[size_t(code.codeId)];
            if (k.kept
                && (!mayKeep || !figuresComplete(code.pair)
                    || (k.walk != &walk && !sameShape(walk, c, *k.walk, k.slot))))
                return false;
        }
        bool kept = false;
        bool all = true;
        for (size_t c = 0; c < count; ++c) {
            Walk::Code &code = codes[c];
            code.keptNow = code.visitAll = false;
            if (!code.keepable || code.codeId < 0) {
                all = false;
                continue;
            }
            if (!mayKeep || !figuresComplete(code.pair)) {
                code.visitAll = true;
                all = false;
                continue;
            }
            keep(keptOf[size_t(code.codeId)], walk, c);
            code.keptNow = kept = true;
        }
        walk.allKeptNow = all;
        if (kept)
            m_keptWalksEpoch = m_walksEpoch;
        return true;
    }
    // keepFigures(walk, true) of a walk whose codes are all kept
    // (Walk::keepsEvery, Walk::ratesComplete), and what the refresh's
    // settle then leaves of each code, in one pass; false, with nothing
    // done, when a code's figures are kept for a walk making its margins
    // otherwise (then keepFigures says what to do).
    bool keepEvery(Walk &walk)
    {
        for (size_t c = 0; c < walk.perCode.size(); ++c) {
            if (keptElsewhere(walk, c))
                return false;
        }
        keepAll(walk);
        return true;
    }
    // Code c's figures as they stand at the rates (PairMargin's per-rate
    // part, read at the code's rate slots); whether they are complete.
    static bool readRates(Walk::Code &code, const RateSlots &rates)
    {
        PairMargin &m = code.pair;
        const qsizetype own = code.rateSlot;
        const qsizetype conversion = code.conversionSlot;
        const bool rated = own >= 0;
        double ask = 0;
        double bid = 0;
        if (rated) {
            const RateSlots::Prices &p = rates.pricesAt(own);
            ask = p.ask;
            bid = p.bid;
        }
        bool known = m.hasPair;
        double conversionBid = 1;
        if (known && m.offYen) {
            // Without the conversion rate the orders keep the margins they had.
            if (conversion < 0 || rates.bidEmptyAt(conversion))
                known = false;
            else
                conversionBid = rates.pricesAt(conversion).bid;
        }
        m.rated = rated;
        m.ask = ask;
        m.bid = bid;
        m.known = known;
        m.conversion = conversionBid;
        // (figuresComplete.)
        return known && rated && ask != 0 && bid != 0;
    }
    // The figures of a walk of Walk::keepsEvery read at the book's rates
    // (its rate slots found for their layout, Walk::ratesComplete set) and,
    // when they are complete, keepEvery, in one pass over the codes; false
    // when keepEvery is not done.
    bool readAndKeepEvery(Walk &walk)
    {
        Walk::Code *const codes = walk.perCode.data();
        const size_t count = walk.perCode.size();
        bool complete = true;
        bool elsewhere = false;
        for (size_t c = 0; c < count; ++c) {
            complete = readRates(codes[c], m_rates) && complete;
            elsewhere = elsewhere || keptElsewhere(walk, c);
        }
        walk.ratesComplete = complete;
        if (!complete || elsewhere)
            return false;
        keepAll(walk);
        return true;
    }
    // What a rate chain's rate gives keepAtRate: the pushed pair (as
    // knownWalk takes it), the rate list's change count, the write the
    // chain's rate row step made (as RateSlots::syncWritten takes it) and
    // the pushed prices as that step read them.
    struct ChainRate
    {
        const void *hint = nullptr;
        const OptionalText *code = nullptr;
        const OptionalText *pairText = nullptr;
        quint64 rateGeneration = 0;
        quint64 writtenGeneration = 0;
        qsizetype writtenSlot = -1;
        const DataProvider::RateRow *written = nullptr;
        RateSlots::ReadText bid;
        RateSlots::ReadText ask;
    };
    // How far keepAtRate went: every step done; nothing read; or the rates
    // read (the refresh is not to read them again) and no more.
    enum class Quick { Done, NotRead, RatesRead };
    // The refresh of a chain's rate for a book describing the list as it
    // stands, whose walks are of the pair list the chain reads, and whose
    // walk for the rate keeps every code's figures: the walk known, the
    // rates brought to the chain's write, the figures read and
    // keepEvery, as the refresh makes them; a pair no order reads is done.
    Quick keepAtRate(const ChainRate &rate);
    bool figuresKept() const { return !m_keptCodes.empty(); }
    // The kept figures, by walk, and forgets them; nothing when the walks
    // they name are gone.
    std::vector<KeptFigures> takeKeptFigures();

    // Room of the refresh, kept to save allocations: the names the rate changes.
    std::vector<NameWrite> &pending() { return m_pending; }
    const std::vector<NameWrite> &pending() const { return m_pending; }
    // The names to visit.
    std::vector<int> &candidates() { return m_candidates; }
    // The pending writes (their places in pending()) taking rows over by name, with their groups.
    std::vector<std::pair<size_t, int>> &takeOvers() { return m_takeOvers; }
    // The margins the refresh keeps back from the list.
    OrderMarginTexts &texts() { return m_texts; }
    // The rates the refresh reads.
    RateSlots &rates() { return m_rates; }

private:
    struct Entry
    {
        OrderFacts facts;
        QString code; // symbolCode, when hasCode
        // A stored margin that is no whole-number text (an unset one included).
        OptionalText otherMargin;
        int rank = 0;  // place in the group sort
        int group = 0; // rows with one name share it
        bool present = false;
        bool hasCode = false;
    };
    // The stored margins lie apart from the entries, as the refresh reads
    // them for every row it visits: per row the whole number, or Mark for a
    // margin that is no whole-number text; a whole number equal to Mark is
    // told by knownAtMark.
    static constexpr qint64 Mark = std::numeric_limits<qint64>::min();
    // Code c of the walk has its margins made as code d of the other walk
    // (the answer kept per code for the last other walk asked).
    static bool sameShape(Walk &walk, size_t c, const Walk &other, size_t d)
    {
        Walk::Code &code = walk.perCode[c];
        if (code.shapeAskedOf != &other || code.shapeAskedSlot != d) {
            code.shapeAskedOf = &other;
            code.shapeAskedSlot = d;
            code.shapeSame = walk.shapeOf[c] == other.shapeOf[d];
        }
        return code.shapeSame;
    }
    // Code c of the walk has its figures kept for a walk making its margins otherwise.
    bool keptElsewhere(Walk &walk, size_t c)
    {
        const KeptFigures &k = m_keptFiguresOf[size_t(walk.perCode[c].codeId)];
        return k.kept && k.walk != &walk && !sameShape(walk, c, *k.walk, k.slot);
    }
    // keepEvery once no code is kept elsewhere.
    void keepAll(Walk &walk)
    {
        Walk::Code *const codes = walk.perCode.data();
        const size_t count = walk.perCode.size();
        KeptFigures *const keptOf = m_keptFiguresOf.data();
        for (size_t c = 0; c < count; ++c) {
            Walk::Code &code = codes[c];
            const size_t id = size_t(code.codeId);
            code.keptNow = true;
            code.visitAll = false;
            keep(keptOf[id], walk, c);
            const PairMargin &m = code.pair;
            code.seen = {m.known, m.rated, m.conversion, m.ask, m.bid};
            if (code.singleRowNames)
                m_codeStamps[id] = CodeStamp{m_walksEpoch, m_codeWrites[id], code.seen, &walk.shapeOf[c]};
            code.seenWrites = m_codeWrites[id];
        }
        walk.allKeptNow = true;
        if (count > 0)
            m_keptWalksEpoch = m_walksEpoch;
    }
    void setStored(qsizetype i, qint64 value, bool known)
    {
        m_margin[size_t(i)] = known ? value : Mark;
        if (!known || value == Mark)
            m_knownAtMark[size_t(i)] = known;
    }
    Walk makeWalk(const QSet<QString> &codes) const;
    struct WalkKeyHash
    {
        size_t operator()(const WalkKey &key) const;
    };
    // A place per pushed pair record, found without hashing a text.
    // A short code is held in the slot itself, so that telling it from the
    // pushed code reads no other memory.
    struct alignas(64) WalkSlot
    {
        static constexpr qsizetype Inline = 6;
        static constexpr qint32 Unset = -1;
        static constexpr qint32 Long = -2;
        const void *hint = nullptr;
        Walk *walk = nullptr; // a node of m_walks: stays while the walks stay
        quint64 epoch = 0;
        qint32 codeSize = Unset; // or Long: the code is only in code
        char16_t codeChars[Inline] = {};
        QString pairText;
        OptionalText code;

        void setCode(const OptionalText &given)
        {
            code = given;
            codeSize = !given ? Unset : given->size() > Inline ? Long : qint32(given->size());
            std::fill(std::begin(codeChars), std::end(codeChars), char16_t(0));
            if (codeSize > 0)
                std::copy_n(reinterpret_cast<const char16_t *>(given->constData()), codeSize, codeChars);
        }
        bool sameCode(const OptionalText &given) const
        {
            if (codeSize == Long)
                return code == given;
            if (!given || given->size() != codeSize)
                return !given && codeSize == Unset;
            // (A few characters: compared one by one, not by a call.)
            const char16_t *chars = reinterpret_cast<const char16_t *>(given->constData());
            for (qint32 i = 0; i < codeSize; ++i) {
                if (chars[i] != codeChars[i])
                    return false;
            }
            return true;
        }
    };
    struct CodeStamp
    {
        quint64 epoch = 0;
        quint64 writes = 0;
        Walk::Seen seen;
        const std::vector<qsizetype> *shape = nullptr; // a walk's shapeOf entry
    };
    static constexpr size_t WalkSlots = 128;
    static constexpr size_t WalkProbes = 4;
    static size_t slotOf(const void *hint)
    {
        return size_t((quint64(reinterpret_cast<quintptr>(hint)) * 0x9E3779B97F4A7C15ull) >> 57);
    }
    void countWrite(qsizetype i)
    {
        if (const int id = m_codeOf[size_t(i)]; id >= 0)
            ++m_codeWrites[size_t(id)];
    }

    std::vector<Entry> m_entries;
    std::vector<qint64> m_margin;
    std::vector<char> m_knownAtMark;
    std::vector<int> m_codeOf;           // the row's code's number, when it has a code
    std::vector<qsizetype> m_sorted;     // row indices by rank
    std::vector<qsizetype> m_groupStart; // per group its first place in m_sorted, and the end
    std::vector<char> m_uniform;
    DataProvider::MarketConditionList m_pairs;
    std::unordered_map<WalkKey, Walk, WalkKeyHash> m_walks;
    std::array<WalkSlot, WalkSlots> m_walkSlots;
    std::vector<NameWrite> m_pending;
    std::vector<std::pair<size_t, int>> m_takeOvers;
    std::vector<int> m_candidates;
    QHash<QString, int> m_codeIds;
    std::vector<quint64> m_codeWrites;
    std::vector<CodeStamp> m_codeStamps;
    std::vector<KeptFigures> m_keptFiguresOf; // by code number
    std::vector<int> m_keptCodes;
    quint64 m_keptWalksEpoch = 0;
    OrderMarginTexts m_texts;
    RateSlots m_rates;
    quint64 m_walksEpoch = 0;
    quint64 m_generation = 0;
    bool m_regular = true;
    bool m_valid = false;
};

inline size_t qHash(const OrderMarginBook::WalkKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.code ? qHash(*key.code) : size_t(0x5eed), key.code.has_value(), key.pairText);
}

// The lots of open new orders per pair code (sell, buy) as the account
// figures count them: per pair, in list order, the open new orders' lots
// (an open status and orderDiv 1); the next leg of an OCO pair (the first
// later row of the same order number, or without one the next row without
// one) on the same side and pair is not counted again, wherever it stands
// in the list. Kept while the order list changes only in the margins the
// rate path writes (validated by the order list's change count, so it holds
// no list); each row's counted fields are kept parsed, so a changed list is
// parsed again only in the rows whose counted fields changed, and counted
// again only when any did.
class OrderLotsBook
{
public:
    using Lots = QHash<QString, std::pair<qint64, qint64>>;
    // The lots of the cache's order list (taken from the cache only when the
    // list changed since the last look).
    const Lots &lots(const DataProvider &cache);
    // The rate path's change that only rewrote order margins produced this
    // change count.
    void marginsWritten(quint64 generation)
    {
        if (m_valid && m_generation + 1 == generation)
            m_generation = generation;
    }

private:
    // One row's counted fields (the texts are held, so a field sharing a
    // text's storage holds that text) and what the count reads of them.
    struct Counted
    {
        bool present = false;
        OptionalText orderId, orderSubId, symbolCode, buySellType, orderQty, orderStatus, orderDiv;
        size_t idHash = 0;
        bool leg = false;  // sub id 11 or 12
        bool open = false; // an open new order
        bool sell = false;
        qint64 qty = 0;
    };
    // Row i's kept fields brought to the row; false when they were already.
    bool keep(qsizetype i, const OrderSearchDtos *row);
    void count();
    Lots m_lots;
    std::vector<Counted> m_counted;
    std::vector<qsizetype> m_nextLeg, m_idTable; // room of the count
    std::vector<char> m_skipped;
    quint64 m_generation = 0;
    bool m_valid = false;
};

} // namespace calc
