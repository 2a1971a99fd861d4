#pragma once
// What the rate chain keeps between two rates about the positions, the
// position summary and the account figures, so a rate only revisits the
// pairs it moves. Every part is tagged with the change count of the data set
// it describes and read afresh when anybody else changed that set. Only used
// under the calculation lock.
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>
#include "calculation/CalculationBook.h"

namespace calc {

// Per pair code of the position book: what its record says and what the
// last rate made of it.
struct CodeFacts
{
    DataProvider::MarketConditionRow pair; // first record of the code, or null
    QString text;
    bool jpy = false;
    QString quote;
    int digits = 0;
    double lotAmount = 0;
    // The lot amount as an integer and, off yen, the conversion pair (the
    // summary's margins, the account's leverage).
    qint64 lotAmountWhole = 0;
    bool offYen = false;
    QString conversionText;
    OptionalText conversionCode; // code of the conversion pair's record, if any

    // Evaluation texts of the last valuation.
    bool textsValid = false;
    int textDigits = 0;
    double textBid = 0;
    double textAsk = 0;
    QString bidText;
    QString askText;

    // Own and conversion rate texts as last read for the valuation.
    QString yenConversion; // the yen conversion text of the pair's text
    struct Price
    {
        QString text;
        double value = 0;
    };
    Price ownBid, ownAsk, conversionBid, conversionAsk;
};

// The figures the calculation last put in one summary row (the profit and
// loss, pips and margin texts themselves are kept by SummaryTexts), and its
// quantities and margin as read.
struct SummaryRowFacts
{
    // What a rate reads first, side by side.
    bool pips = false; // the pips were put since the facts were started
    // The pair's rate as last read for the pips (while the rate list saw no other change).
    bool rateRead = false;
    bool rated = false;
    double bid = 0, ask = 0;

    struct Average
    {
        bool known = false;
        int digits = 0;
        double notional = 0;
        qint64 lots = 0;
        double value = 0; // the text read back
    } sellAverage, buyAverage, sellAverageWithoutLock, buyAverageWithoutLock;

    bool quantities = false;
    qint64 sellLots = 0, buyLots = 0, sellLotsWithoutLock = 0, buyLotsWithoutLock = 0;

    bool margin = false;
    qint64 marginValue = 0;

    // Read by the account figures: sellExitPossibleQty, buyExitPossibleQty,
    // orderRequiredMargin as numbers.
    bool held = false;
    qint64 heldSell = 0, heldBuy = 0, heldMargin = 0;

    // The pair's margin rate as read from its record (held, so the pointer names one record).
    DataProvider::MarketConditionRow marginRecord;
    double marginRecordRate = 0;

    // The last fixed-rate margins of the pair's positions and their inputs.
    bool marginsKnown = false;
    quint64 marginsEpoch = 0;
    double marginConversion = 0, marginRate = 0;
    qint64 marginLotAmount = 0;
    qint64 buyMargin = 0, sellMargin = 0;
};

// The integer texts a rate rewrites in the summary rows (the profit and
// loss figures and the pips), kept back until the summary is next read or
// changed (DataProvider::editPositionSummaryDeferring). Touched only inside
// that edit or in apply, both under the summary's lock.
class SummaryTexts final : public DeferredWrites<std::optional<PositionSummaryDto>>
{
public:
    explicit SummaryTexts(DataProvider *cache)
        : m_cache(cache)
    {
    }
    ~SummaryTexts();
    SummaryTexts(const SummaryTexts &) = delete;
    SummaryTexts &operator=(const SummaryTexts &) = delete;

    // At the start of each deferring edit (generation: the summary's change
    // count after it). Unless the change before was this owner's last edit
    // and afresh is false, what the rows' texts hold is forgotten (writes
    // still kept are made first).
    void begin(std::optional<PositionSummaryDto> &summary, quint64 generation, bool afresh);
    // The figures row r's texts are to show.
    void putProfitLoss(qsizetype r, const PairSums &sums);
    void putPips(qsizetype r, int sell, int buy);
    void putMargin(qsizetype r, qint64 margin);
    void apply(std::optional<PositionSummaryDto> &summary) override;
    bool pending() const override { return !m_dirty.empty(); }

private:
    // sell, sell without lock, buy, buy without lock, total, total without lock, swap
    using ProfitLoss = std::array<qint64, 7>;
    struct Row
    {
        ProfitLoss profitLoss{};
        ProfitLoss profitLossShown{};
        std::array<int, 2> pips{}; // sell, buy
        std::array<int, 2> pipsShown{};
        bool profitLossPut = false, profitLossKnown = false;
        bool pipsPut = false, pipsKnown = false;
        bool marked = false;
        bool marginPut = false, marginKnown = false;
        qint64 margin = 0, marginShown = 0;
    };
    void mark(qsizetype r);

    DataProvider *m_cache;
    std::vector<Row> m_rows;
    std::vector<qsizetype> m_dirty;
    quint64 m_generation = 0;
};

// Per entry of the service's pair list, for the margin of open orders.
struct PairEntryFacts
{
    QString code;
    bool present = false;
    bool hasCode = false;
    qint64 sellPerLot = 0, buyPerLot = 0;
    qsizetype summaryRow = -1;
    qint64 sellOrdered = 0, buyOrdered = 0;
    // The cross pairs this entry's text makes related to a yen pair.
    QString quote;
};

} // namespace calc
