// The position summary: sums, averages, pips and the margin of each pair.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <numeric>
#include "platform/Format.h"
#include "calculation/CalculationSummary.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

namespace calc {

namespace {

bool isLocked(const PositionSearchDtos &p)
{
    return p.positionLockStatus == 1;
}

QString averageText(double notional, qint64 lots, int digits)
{
    return floorDecimal(lots != 0 ? notional / double(lots) : notional, digits, digits);
}

void writeProfitLoss(OtcPositionSummaryDtos &row, const PairSums &s)
{
    row.sellPositionProfitLoss = int64Text(s.sell.profitLoss);
    row.sellUnfixedYenProfit = int64Text(s.sell.profitLoss);
    row.buyPositionProfitLoss = int64Text(s.buy.profitLoss);
    row.buyUnfixedYenProfit = int64Text(s.buy.profitLoss);
    row.totalPositionProfitLoss = int64Text(s.total);
    row.totalOpenSwapProfitLoss = int64Text(s.swap);
    row.totalPositionProfitLossWithoutLockPosition = int64Text(s.totalWithoutLock);
    row.sellPositionProfitLossWithoutLockPosition = int64Text(s.sell.profitLossWithoutLock);
    row.buyPositionProfitLossWithoutLockPosition = int64Text(s.buy.profitLossWithoutLock);
}

void writeQuantitiesAndAverages(OtcPositionSummaryDtos &row, const PairSums &s, int digits)
{
    row.sellExitPossibleQty = int64Text(s.sell.lots);
    row.buyExitPossibleQty = int64Text(s.buy.lots);
    row.sellExitPossibleQtyWithoutLockPosition = int64Text(s.sell.lotsWithoutLock);
    row.buyExitPossibleQtyWithoutLockPosition = int64Text(s.buy.lotsWithoutLock);
    row.sellExecPrice = averageText(s.sell.notional, s.sell.lots, digits);
    row.sellExecPriceWithoutLock = averageText(s.sell.notionalWithoutLock, s.sell.lotsWithoutLock, digits);
    row.buyExecPrice = averageText(s.buy.notional, s.buy.lots, digits);
    row.buyExecPriceWithoutLock = averageText(s.buy.notionalWithoutLock, s.buy.lotsWithoutLock, digits);
}

QString pipText(double average, double scale, double difference)
{
    if (average <= 0)
        return QStringLiteral("0");
    const double pips = std::round(scale * difference);
    const int whole = pips >= 2147483647.0 ? 2147483647 : pips <= -2147483648.0 ? int(-2147483647 - 1) : int(pips);
    return QString::number(whole); // "%d"
}

// The pips of the average prices against the pair's current rate; while the
// pair has no rate the row keeps the pips it had.
void writePips(OtcPositionSummaryDtos &row, const DataProvider::RateRow &rate, int digits)
{
    if (!hasPrices(rate))
        return;
    const double scale = pow10(digits);
    const double sellAverage = leadingDouble(row.sellExecPrice);
    const double buyAverage = leadingDouble(row.buyExecPrice);
    row.sellPipProfitLoss = pipText(sellAverage, scale, sellAverage - leadingDouble(rate->askRate));
    row.buyPipProfitLoss = pipText(buyAverage, scale, leadingDouble(rate->bidRate) - buyAverage);
}

// First row index per pair code.
QHash<QString, qsizetype> summaryIndex(const DataProvider::SummaryRowList &rows)
{
    QHash<QString, qsizetype> index;
    index.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).symbolCode && !index.contains(*rows.at(i).symbolCode))
            index.insert(*rows.at(i).symbolCode, i);
    }
    return index;
}

// The positions of each code, in list order.
QHash<QString, QList<const PositionSearchDtos *>> byCode(const DataProvider::PositionList &positions)
{
    QHash<QString, QList<const PositionSearchDtos *>> groups;
    for (const auto &p : positions) {
        if (p)
            groups[textOrEmpty(p->symbolCode)].append(p.get());
    }
    return groups;
}

} // namespace

namespace {

// The average opening price text; true when its value may have changed.
// The row is made writable only when the text is written.
bool putAverage(DataProvider::SummaryRowList &rows, qsizetype r, OptionalText OtcPositionSummaryDtos::*field,
                SummaryRowFacts::Average &k, double notional, qint64 lots, int digits)
{
    if (k.known && sameBits(k.notional, notional) && k.lots == lots && k.digits == digits)
        return false;
    OptionalText &text = rows[r].*field;
    setFloorDecimalText(text, lots != 0 ? notional / double(lots) : notional, digits, digits);
    k.known = true;
    k.notional = notional;
    k.lots = lots;
    k.digits = digits;
    k.value = leadingDouble(text);
    return true;
}

void putQuantities(OtcPositionSummaryDtos &row, SummaryRowFacts &k, const PairSums &s)
{
    const bool all = !k.quantities;
    if (all || k.sellLots != s.sell.lots)
        writeInt64Text(row.sellExitPossibleQty, s.sell.lots);
    if (all || k.buyLots != s.buy.lots)
        writeInt64Text(row.buyExitPossibleQty, s.buy.lots);
    if (all || k.sellLotsWithoutLock != s.sell.lotsWithoutLock)
        writeInt64Text(row.sellExitPossibleQtyWithoutLockPosition, s.sell.lotsWithoutLock);
    if (all || k.buyLotsWithoutLock != s.buy.lotsWithoutLock)
        writeInt64Text(row.buyExitPossibleQtyWithoutLockPosition, s.buy.lotsWithoutLock);
    k.quantities = true;
    k.sellLots = k.heldSell = s.sell.lots;
    k.buyLots = k.heldBuy = s.buy.lots;
    k.sellLotsWithoutLock = s.sell.lotsWithoutLock;
    k.buyLotsWithoutLock = s.buy.lotsWithoutLock;
}

int pipValue(double average, double scale, double difference)
{
    if (average <= 0)
        return 0;
    const double pips = std::round(scale * difference);
    return pips >= 2147483647.0 ? 2147483647 : pips <= -2147483648.0 ? int(-2147483647 - 1) : int(pips);
}

// The pips of the average prices against the pair's rate (k.bid, k.ask as
// read); without a rate the row keeps its pips.
void putPips(SummaryTexts &texts, qsizetype r, const OtcPositionSummaryDtos &row, SummaryRowFacts &k, int digits)
{
    if (!k.rated)
        return;
    const double scale = pow10(digits);
    const double sellAverage = k.sellAverage.known ? k.sellAverage.value : leadingDouble(row.sellExecPrice);
    const double buyAverage = k.buyAverage.known ? k.buyAverage.value : leadingDouble(row.buyExecPrice);
    texts.putPips(r, pipValue(sellAverage, scale, sellAverage - k.ask),
                  pipValue(buyAverage, scale, k.bid - buyAverage));
    k.pips = true;
}

} // namespace

SummaryTexts::~SummaryTexts()
{
    m_cache->stopDeferringPositionSummary(*this);
}

void SummaryTexts::begin(std::optional<PositionSummaryDto> &summary, quint64 generation, bool afresh)
{
    const size_t rows = summary ? size_t(summary->otcPositionDtos.size()) : 0;
    if (afresh || generation - 1 != m_generation || m_generation == 0 || m_rows.size() != rows) {
        // Writes are kept only while nobody else changed the set, so any
        // still kept belong to these rows.
        if (pending())
            apply(summary);
        m_rows.assign(rows, Row());
    }
    m_generation = generation;
}

void SummaryTexts::mark(qsizetype r)
{
    Row &k = m_rows[size_t(r)];
    if (!k.marked) {
        k.marked = true;
        m_dirty.push_back(r);
    }
}

void SummaryTexts::putProfitLoss(qsizetype r, const PairSums &s)
{
    Row &k = m_rows[size_t(r)];
    const ProfitLoss figures{s.sell.profitLoss,
                             s.sell.profitLossWithoutLock,
                             s.buy.profitLoss,
                             s.buy.profitLossWithoutLock,
                             s.total,
                             s.totalWithoutLock,
                             s.swap};
    k.profitLoss = figures;
    k.profitLossPut = true;
    if (!k.profitLossKnown || k.profitLossShown != figures)
        mark(r);
}

void SummaryTexts::putPips(qsizetype r, int sell, int buy)
{
    Row &k = m_rows[size_t(r)];
    k.pips = {sell, buy};
    k.pipsPut = true;
    if (!k.pipsKnown || k.pipsShown != k.pips)
        mark(r);
}

void SummaryTexts::putMargin(qsizetype r, qint64 margin)
{
    Row &k = m_rows[size_t(r)];
    k.margin = margin;
    k.marginPut = true;
    if (!k.marginKnown || k.marginShown != margin)
        mark(r);
}

void SummaryTexts::apply(std::optional<PositionSummaryDto> &summary)
{
    for (const qsizetype r : m_dirty) {
        Row &k = m_rows[size_t(r)];
        k.marked = false;
        if (!summary || r >= summary->otcPositionDtos.size())
            continue;
        OtcPositionSummaryDtos &row = summary->otcPositionDtos[r];
        if (k.profitLossPut) {
            const ProfitLoss &f = k.profitLoss;
            const ProfitLoss &shown = k.profitLossShown;
            const bool all = !k.profitLossKnown;
            // (The profit and loss and the unfixed yen of a side are one
            // figure: formatted once for both.)
            if (all || shown[0] != f[0]) {
                const Int64Text sell(f[0]);
                sell.writeTo(row.sellPositionProfitLoss);
                sell.writeTo(row.sellUnfixedYenProfit);
            }
            if (all || shown[1] != f[1])
                writeInt64Text(row.sellPositionProfitLossWithoutLockPosition, f[1]);
            if (all || shown[2] != f[2]) {
                const Int64Text buy(f[2]);
                buy.writeTo(row.buyPositionProfitLoss);
                buy.writeTo(row.buyUnfixedYenProfit);
            }
            if (all || shown[3] != f[3])
                writeInt64Text(row.buyPositionProfitLossWithoutLockPosition, f[3]);
            if (all || shown[4] != f[4])
                writeInt64Text(row.totalPositionProfitLoss, f[4]);
            if (all || shown[5] != f[5])
                writeInt64Text(row.totalPositionProfitLossWithoutLockPosition, f[5]);
            if (all || shown[6] != f[6])
                writeInt64Text(row.totalOpenSwapProfitLoss, f[6]);
            k.profitLossShown = f;
            k.profitLossKnown = true;
        }
        if (k.pipsPut) {
            if (!k.pipsKnown || k.pipsShown[0] != k.pips[0])
                writeInt64Text(row.sellPipProfitLoss, k.pips[0]);
            if (!k.pipsKnown || k.pipsShown[1] != k.pips[1])
                writeInt64Text(row.buyPipProfitLoss, k.pips[1]);
            k.pipsShown = k.pips;
            k.pipsKnown = true;
        }
        if (k.marginPut) {
            if (!k.marginKnown || k.marginShown != k.margin)
                writeInt64Text(row.orderRequiredMargin, k.margin);
            k.marginShown = k.margin;
            k.marginKnown = true;
        }
    }
    m_dirty.clear();
}

void Summary::SummaryState::resetSummaryFacts(const SummaryRowList &rows, quint64 generation, quint64 &heldVersion)
{
    summaryFacts.assign(size_t(rows.size()), SummaryRowFacts());
    summaryIndex.clear();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const OtcPositionSummaryDtos &row = rows.at(i);
        SummaryRowFacts &k = summaryFacts[size_t(i)];
        k.held = true;
        k.heldSell = leadingInt64(row.sellExitPossibleQty);
        k.heldBuy = leadingInt64(row.buyExitPossibleQty);
        k.heldMargin = leadingInt64(row.orderRequiredMargin);
        if (row.symbolCode && !summaryIndex.contains(*row.symbolCode))
            summaryIndex.insert(*row.symbolCode, i);
    }
    ++summaryEpoch;
    ++heldVersion;
    summaryGeneration = generation;
}

void Summary::syncFacts()
{
    const quint64 generation = m_shared.cache.positionSummaryGeneration();
    if (generation == m_state.summaryGeneration && m_state.summaryGeneration != 0)
        return;
    // The count is read before the rows (a change in between only makes the
    // next look read them again).
    m_state.resetSummaryFacts(m_shared.cache.getSoftArrOtcPositionSummaryDtosForCalculating(), generation,
                              m_shared.held.heldVersion);
}

void Summary::valueAtRate(const RatePushData &rate)
{
    const StepPairs stepPairs(m_shared.chain, m_shared.cache);
    const DataProvider::MarketConditionList &pairList = stepPairs.list;
    m_positions.syncBook();
    m_shared.held.sync(pairList, m_state.summaryIndex, m_state.summaryEpoch);

    // Under the fixed-rate system a pair's margin moves with its yen
    // conversion pair only: a yen pair's rate recomputes the crosses quoted
    // in its base currency.
    const bool fixedRate = m_shared.services.currencyPairMarginCalculationSystem() == FixedRateSystem;
    static const QStringList noCodes;
    const QStringList &related = fixedRate ? m_shared.records.relatedCodes(rate) : noCodes;

    if (!m_positions.book().regular()) {
        // Irregular rows: every pair summed afresh from a snapshot.
        const PositionList positions = m_shared.cache.getSoftArrPositionListForCalculating();
        const SummaryRowList rows = m_shared.cache.getSoftArrOtcPositionSummaryDtosForCalculating();
        const PairIndex &pairs = m_shared.pairIndex.of(pairList);
        if (!positions.isEmpty() && !rows.isEmpty()) {
            const QHash<QString, qsizetype> index = summaryIndex(rows);
            QList<QPair<qsizetype, OtcPositionSummaryDtos>> writes;
            auto finish = [&](const OptionalText &code, const PairSums &sums) {
                const auto it = index.constFind(textOrEmpty(code));
                if (!code || it == index.constEnd())
                    return;
                const auto pair = pairs.code(code);
                const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
                OtcPositionSummaryDtos row = rows.at(*it);
                writeProfitLoss(row, sums);
                row.sellExecPrice = averageText(sums.sell.notional, sums.sell.lots, digits);
                row.buyExecPrice = averageText(sums.buy.notional, sums.buy.lots, digits);
                writePips(row, m_shared.cache.getRateBySymbolCode(*code, false), digits);
                writes.append({*it, row});
            };
            const QList<const PositionSearchDtos *> sorted = sortedByPairAndSide(positions);
            PairSums sums;
            OptionalText current = sorted.first()->symbolCode;
            for (const PositionSearchDtos *p : sorted) {
                if (p->symbolCode != current) {
                    finish(current, sums);
                    sums = PairSums();
                    current = p->symbolCode;
                }
                sums.add(*p);
            }
            finish(current, sums);
            if (!writes.isEmpty())
                m_shared.cache.arrOtcPositionSummaryDtosForCalculatingReplaceObjects(writes);
        }
        if (related.isEmpty())
            return;
        PositionList relatedPositions;
        for (const auto &p : positions) {
            if (p
                && ((p->symbolCode && p->symbolCode == rate._symbolCode)
                    || related.contains(textOrEmpty(p->symbolCode))))
                relatedPositions.append(p);
        }
        sumFixedRate(related, relatedPositions, nullptr);
        return;
    }

    bool recompute = false;
    if (!related.isEmpty()) {
        recompute = m_shared.records.codeIndex(&rate, m_positions.book()) >= 0;
        if (!recompute) {
            PushedRecords::Facts *facts = m_shared.records.of(rate);
            if (facts && facts->relatedInBookEpoch == m_positions.book().epoch()) {
                recompute = facts->relatedInBook;
            } else {
                recompute = std::any_of(related.cbegin(), related.cend(),
                                        [&](const QString &code) { return m_positions.book().codeIndex(code) >= 0; });
                if (facts) {
                    facts->relatedInBookEpoch = m_positions.book().epoch();
                    facts->relatedInBook = recompute;
                }
            }
        }
    }
    if (m_positions.book().size() == 0 && !recompute)
        return;
    // The rate list for the conversion rates of the recomputed margins.
    const DataProvider::RateList rates =
        recompute ? m_shared.cache.getSoftArrRateListForCalculating() : DataProvider::RateList();
    fromBook(rate, pairList, recompute ? related : noCodes, recompute ? &rates : nullptr);
}

// The steps of the summary rows' refresh from the position book for one
// pushed rate (fromBook), under the calculation lock. It owns the
// summary state; fromBook brings the facts it reads up to date first.
struct Summary::SummaryRefresh
{
    // What the summary reads of the other parts' state: the position book
    // and its code facts, the count of held changes it shares with the
    // account, and the pushed record's facts (null: none, or no related
    // codes); and which rate rows moved and the book's index of the pushed
    // code (-1: none).
    struct Views
    {
        const PositionBook &book;
        const std::vector<CodeFacts> &codeFacts;
        quint64 &heldVersion;
        PushedRecords::Facts *pushedFacts;
        bool rateGap;
        qsizetype pushed;
    };
    SummaryRefresh(SummaryState &own, const PartInputs &inputs, const Views &views, const RatePushData &pushedRate,
                   const DataProvider::MarketConditionList &pairs, const QStringList &relatedCodes,
                   const DataProvider::RateList *rateList);

    void run();
    // The deferring edit's body.
    void refresh(std::optional<PositionSummaryDto> &summary, quint64 generation);
    // The facts brought to the rows and the book's codes; full is set when
    // every row must be read afresh.
    void begin(std::optional<PositionSummaryDto> &summary, quint64 generation);
    // The pair's rate for the pips, read again only when it may have moved.
    void readRate(SummaryRowFacts &k, const QString &code, bool ownRate);
    // The pairs whose sums moved since the last look (every change of the
    // book's sums takes a higher count), and the pushed pair.
    void visitMovedPairs(SummaryRowList &rows);
    void visitPair(SummaryRowList &rows, qsizetype c);
    // The last rate row of a conversion code (the related pairs mostly
    // share one); its bid in lastBid.
    const PriceAndQuotationDtos *lastRateRow(const QString &conversionCode);
    // The fixed-rate recomputation of the related pairs from every position
    // of those pairs.
    void recomputeRelated(SummaryRowList &rows);
    // What the margins of a related pair read of its record: from the code's
    // facts (c >= 0), or else looked up.
    struct PairFigures
    {
        double marginRate = 0;
        qint64 lotAmount = 0;
        int digits = 0;
        bool offYen = false;
        bool hasConversionPair = false;
        QString conversionCode;
    };
    PairFigures relatedPairFigures(SummaryRowFacts &k, qsizetype c, const QString &code);
    // The fixed-rate margins of the pair's positions (book code c) into the
    // row's facts, made again only when an input changed.
    void positionMargins(SummaryRowFacts &k, qsizetype c, double conversion, const PairFigures &pair);
    void recomputePair(SummaryRowList &rows, qsizetype r, qsizetype c, const QString &code);

    SummaryState &state;
    const PartInputs in;
    const RatePushData &rate;
    const DataProvider::MarketConditionList &pairList;
    const QStringList &related;
    const DataProvider::RateList *rates;
    const PositionBook &book;
    const std::vector<CodeFacts> &codeFacts;
    quint64 &heldVersion;
    PushedRecords::Facts *const pushedFacts;
    const bool rateGap;
    const qsizetype pushed;
    const PairIndex *pairIndex = nullptr; // for related pairs without positions
    bool full = false;
    // The last conversion row found (lastRateRow).
    bool lastKnown = false;
    QString lastCode;
    const PriceAndQuotationDtos *lastRow = nullptr;
    double lastBid = 0;
};

Summary::SummaryRefresh::SummaryRefresh(SummaryState &own, const PartInputs &inputs, const Views &views,
                                        const RatePushData &pushedRate, const DataProvider::MarketConditionList &pairs,
                                        const QStringList &relatedCodes, const DataProvider::RateList *rateList)
    : state(own),
      in(inputs),
      rate(pushedRate),
      pairList(pairs),
      related(relatedCodes),
      rates(rateList),
      book(views.book),
      codeFacts(views.codeFacts),
      heldVersion(views.heldVersion),
      pushedFacts(views.pushedFacts),
      rateGap(views.rateGap),
      pushed(views.pushed)
{
}

void Summary::SummaryRefresh::begin(std::optional<PositionSummaryDto> &summary, quint64 generation)
{
    const SummaryRowList &stored = summary->otcPositionDtos; // read without making the list writable
    full = rateGap;
    bool afresh = false;
    if (generation - 1 != state.summaryGeneration || state.summaryGeneration == 0
        || state.summaryFacts.size() != size_t(stored.size()))
        afresh = true;
    // Kept writes are made before the rows are read afresh.
    state.summaryTexts.begin(summary, generation, afresh);
    if (afresh) {
        state.resetSummaryFacts(stored, generation - 1, heldVersion);
        full = true;
    }
    state.summaryGeneration = generation;
    if (state.summaryCodesEpoch != book.epoch() || state.summaryCodesSummaryEpoch != state.summaryEpoch
        || state.summaryRowOfCode.size() != size_t(book.codes().size())) {
        state.summaryCodesEpoch = book.epoch();
        state.summaryCodesSummaryEpoch = state.summaryEpoch;
        state.summaryRowOfCode.assign(size_t(book.codes().size()), -1);
        for (qsizetype c = 0; c < book.codes().size(); ++c)
            state.summaryRowOfCode[size_t(c)] = state.summaryIndex.value(book.codes().at(c), -1);
        full = true;
    }
    if (full) {
        for (SummaryRowFacts &k : state.summaryFacts)
            k.rateRead = false;
    }
}

void Summary::SummaryRefresh::readRate(SummaryRowFacts &k, const QString &code, bool ownRate)
{
    if (k.rateRead && !ownRate)
        return;
    const RateRow row = in.cache.getRateBySymbolCode(code, false);
    k.rateRead = true;
    k.rated = hasPrices(row);
    if (!k.rated)
        return;
    if (state.summaryReads.size() != state.summaryFacts.size())
        state.summaryReads.assign(state.summaryFacts.size(), {});
    auto &reads = state.summaryReads[size_t(&k - state.summaryFacts.data())];
    // The pushed prices as the rate row step read them, while the row holds those very texts.
    auto price = [](TextRead &read, const ReadPrice &pushedPrice, const OptionalText &field) {
        if (field && pushedPrice.text.constData() == field->constData() && pushedPrice.text.size() == field->size())
            return pushedPrice.value;
        return read.read(field);
    };
    k.bid = price(reads.bid, in.pushed.bid, row->bidRate);
    k.ask = price(reads.ask, in.pushed.ask, row->askRate);
}

void Summary::SummaryRefresh::visitPair(SummaryRowList &rows, qsizetype c)
{
    const qsizetype r = state.summaryRowOfCode[size_t(c)];
    if (r < 0)
        return;
    const SummaryRowList &stored = rows;
    SummaryRowFacts &k = state.summaryFacts[size_t(r)];
    const int digits = codeFacts[size_t(c)].digits;
    const PairSums &sums = book.sums(c);
    state.summaryTexts.putProfitLoss(r, sums);
    bool moved = putAverage(rows, r, &OtcPositionSummaryDtos::sellExecPrice, k.sellAverage, sums.sell.notional,
                            sums.sell.lots, digits);
    moved = putAverage(rows, r, &OtcPositionSummaryDtos::buyExecPrice, k.buyAverage, sums.buy.notional, sums.buy.lots,
                       digits)
        || moved;
    if (!moved && !full && c != pushed && k.pips)
        return;
    readRate(k, book.codes().at(c), c == pushed);
    putPips(state.summaryTexts, r, stored.at(r), k, digits);
}

void Summary::SummaryRefresh::visitMovedPairs(SummaryRowList &rows)
{
    if (book.size() == 0 || rows.isEmpty())
        return;
    if (!full && book.version() == state.summaryVersionSeen) {
        if (pushed >= 0)
            visitPair(rows, pushed);
        return;
    }
    // Each change of a pair's sums takes the next count: one change since
    // the last look, and it was the pushed pair's (a rebuild, which counts
    // once for every pair, makes the visit full).
    if (!full && pushed >= 0 && book.version() == state.summaryVersionSeen + 1
        && book.sumsVersion(pushed) == book.version()) {
        visitPair(rows, pushed);
        state.summaryVersionSeen = book.version();
        return;
    }
    for (qsizetype c = 0; c < book.codes().size(); ++c) {
        if (full || c == pushed || book.sumsVersion(c) > state.summaryVersionSeen)
            visitPair(rows, c);
    }
    state.summaryVersionSeen = book.version();
}

const PriceAndQuotationDtos *Summary::SummaryRefresh::lastRateRow(const QString &conversionCode)
{
    if (lastKnown && lastCode == conversionCode)
        return lastRow;
    lastRow = nullptr;
    lastBid = 0;
    if (rates) {
        for (qsizetype i = rates->size() - 1; i >= 0 && !lastRow; --i) {
            const RateRow &candidate = rates->at(i);
            if (candidate && candidate->symbolCode && *candidate->symbolCode == conversionCode)
                lastRow = candidate.get();
        }
    }
    if (lastRow && !isEmpty(lastRow->bidRate)) {
        // The pushed bid as the rate row step read it, while the row holds that very text.
        const QString &bid = *lastRow->bidRate;
        lastBid = in.pushed.bid.text.constData() == bid.constData() && in.pushed.bid.text.size() == bid.size()
            ? in.pushed.bid.value
            : leadingDouble(bid);
    }
    lastKnown = true;
    lastCode = conversionCode;
    return lastRow;
}

Summary::SummaryRefresh::PairFigures Summary::SummaryRefresh::relatedPairFigures(SummaryRowFacts &k, qsizetype c,
                                                                                 const QString &code)
{
    // The margin rate of a record, read once.
    auto marginRateOf = [&k](const DataProvider::MarketConditionRow &pair) {
        if (k.marginRecord != pair) {
            k.marginRecord = pair;
            k.marginRecordRate = leadingDouble(pair->marginRate);
        }
        return k.marginRecordRate;
    };
    PairFigures figures;
    if (c >= 0) {
        const CodeFacts &f = codeFacts[size_t(c)];
        if (f.pair) {
            figures.marginRate = marginRateOf(f.pair);
            figures.lotAmount = f.lotAmountWhole;
            figures.digits = f.digits;
            figures.offYen = f.offYen;
            figures.hasConversionPair = f.conversionCode.has_value();
            if (figures.hasConversionPair)
                figures.conversionCode = *f.conversionCode;
        }
        return figures;
    }
    if (!pairIndex)
        pairIndex = &in.pairIndex.of(pairList);
    const PairIndex &pairs = *pairIndex;
    const auto pair = pairs.byCode.value(code);
    figures.marginRate = pair ? marginRateOf(pair) : 0;
    figures.lotAmount = pair ? leadingInt64(pair->lotAmount) : 0;
    const QString text = pair ? textOrEmpty(pair->symbolText) : QString();
    figures.digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    figures.offYen = !text.isEmpty() && !containsJPY(text);
    if (figures.offYen) {
        const auto conversionPair = pairs.text(yenConversionText(text));
        figures.hasConversionPair = conversionPair != nullptr;
        if (conversionPair)
            figures.conversionCode = textOrEmpty(conversionPair->symbolCode);
    }
    return figures;
}

void Summary::SummaryRefresh::positionMargins(SummaryRowFacts &k, qsizetype c, double conversion,
                                              const PairFigures &pair)
{
    const double marginRate = pair.marginRate;
    const qint64 lotAmount = pair.lotAmount;
    if (k.marginsKnown && k.marginsEpoch == book.epoch() && sameBits(k.marginConversion, conversion)
        && sameBits(k.marginRate, marginRate) && k.marginLotAmount == lotAmount)
        return;
    qint64 buyMargin = 0;
    qint64 sellMargin = 0;
    if (c >= 0) {
        if (state.marginRowsEpoch != book.epoch() || state.marginRows.size() != size_t(book.codes().size())) {
            // Per code what the margins read of its positions, side by side.
            state.marginRowsEpoch = book.epoch();
            state.marginRows.assign(size_t(book.codes().size()), {});
            state.marginBases.assign(size_t(book.codes().size()), {});
            for (qsizetype b = 0; b < book.codes().size(); ++b) {
                for (const qsizetype i : book.rowsOf(b)) {
                    const PositionFacts &p = book.facts(i);
                    state.marginRows[size_t(b)].push_back({double(p.qty), p.exec, p.side == Buy});
                }
            }
        }
        // The products before the conversion, for this margin rate and lot amount.
        MarginBase &base = state.marginBases[size_t(c)];
        if (!base.valid || !sameBits(base.marginRate, marginRate) || base.lotAmount != lotAmount) {
            base.buy.clear();
            base.sell.clear();
            for (const MarginRow &p : state.marginRows[size_t(c)])
                (p.buy ? base.buy : base.sell).push_back(p.lots * (p.exec * marginRate) * double(lotAmount));
            base.valid = true;
            base.marginRate = marginRate;
            base.lotAmount = lotAmount;
        }
        auto total = [conversion](const std::vector<double> &products) {
            qint64 sum = 0;
            for (const double product : products) {
                const double margin = std::ceil(product * conversion - 1e-8);
                sum = saturatingAdd(sum, std::fabs(margin) < 9.0e15 ? qint64(margin) : saturatingTrunc(margin));
            }
            return sum;
        };
        buyMargin = total(base.buy);
        sellMargin = total(base.sell);
    }
    k.marginsKnown = true;
    k.marginsEpoch = book.epoch();
    k.marginConversion = conversion;
    k.marginRate = marginRate;
    k.marginLotAmount = lotAmount;
    k.buyMargin = buyMargin;
    k.sellMargin = sellMargin;
}

void Summary::SummaryRefresh::recomputePair(SummaryRowList &rows, qsizetype r, qsizetype c, const QString &code)
{
    const SummaryRowList &stored = rows;
    SummaryRowFacts &k = state.summaryFacts[size_t(r)];
    const PairFigures pair = relatedPairFigures(k, c, code);
    const int digits = pair.digits;
    double conversion = 1;
    bool conversionKnown = true;
    if (pair.offYen) {
        const PriceAndQuotationDtos *last = pair.hasConversionPair ? lastRateRow(pair.conversionCode) : nullptr;
        conversionKnown = last && !isEmpty(last->bidRate);
        if (conversionKnown)
            conversion = lastBid;
    }
    static const PairSums none;
    const PairSums &sums = c >= 0 ? book.sums(c) : none;
    positionMargins(k, c, conversion, pair);
    SummaryTexts &texts = state.summaryTexts;
    texts.putProfitLoss(r, sums);
    putQuantities(rows[r], k, sums);
    putAverage(rows, r, &OtcPositionSummaryDtos::sellExecPrice, k.sellAverage, sums.sell.notional, sums.sell.lots,
               digits);
    putAverage(rows, r, &OtcPositionSummaryDtos::sellExecPriceWithoutLock, k.sellAverageWithoutLock,
               sums.sell.notionalWithoutLock, sums.sell.lotsWithoutLock, digits);
    putAverage(rows, r, &OtcPositionSummaryDtos::buyExecPrice, k.buyAverage, sums.buy.notional, sums.buy.lots, digits);
    putAverage(rows, r, &OtcPositionSummaryDtos::buyExecPriceWithoutLock, k.buyAverageWithoutLock,
               sums.buy.notionalWithoutLock, sums.buy.lotsWithoutLock, digits);
    readRate(k, code, full || (rate._symbolCode && *rate._symbolCode == code));
    putPips(texts, r, stored.at(r), k, digits);
    // Without the conversion rate the pair keeps the margin it had.
    if (conversionKnown) {
        const qint64 margin = std::max(k.buyMargin, k.sellMargin);
        if (!k.margin || k.marginValue != margin)
            texts.putMargin(r, margin);
        k.margin = true;
        k.marginValue = k.heldMargin = margin;
    }
}

void Summary::SummaryRefresh::recomputeRelated(SummaryRowList &rows)
{
    if (related.isEmpty())
        return;
    ++heldVersion;
    // The summary row and book index of each related code.
    if (pushedFacts
        && (pushedFacts->relatedRowsEpoch != book.epoch() + 1
            || pushedFacts->relatedRowsSummaryEpoch != state.summaryEpoch
            || pushedFacts->relatedRows.size() != size_t(related.size()))) {
        pushedFacts->relatedRows.clear();
        for (const QString &code : related)
            pushedFacts->relatedRows.push_back({state.summaryIndex.value(code, -1), book.codeIndex(code)});
        pushedFacts->relatedRowsEpoch = book.epoch() + 1;
        pushedFacts->relatedRowsSummaryEpoch = state.summaryEpoch;
    }
    for (qsizetype j = 0; j < related.size(); ++j) {
        const QString &code = related.at(j);
        const qsizetype r =
            pushedFacts ? pushedFacts->relatedRows[size_t(j)].first : state.summaryIndex.value(code, -1);
        if (r < 0)
            continue;
        const qsizetype c = pushedFacts ? pushedFacts->relatedRows[size_t(j)].second : book.codeIndex(code);
        recomputePair(rows, r, c, code);
    }
}

void Summary::SummaryRefresh::refresh(std::optional<PositionSummaryDto> &summary, quint64 generation)
{
    if (!summary) {
        state.summaryGeneration = 0;
        return;
    }
    begin(summary, generation);
    SummaryRowList &rows = summary->otcPositionDtos;
    visitMovedPairs(rows);
    recomputeRelated(rows);
}

void Summary::SummaryRefresh::run()
{
    in.cache.editPositionSummaryDeferring(
        state.summaryTexts,
        [this](std::optional<PositionSummaryDto> &summary, quint64 generation) { refresh(summary, generation); });
}

void Summary::fromBook(const RatePushData &rate, const DataProvider::MarketConditionList &pairList,
                       const QStringList &related, const DataProvider::RateList *rates)
{
    m_positions.syncCodeFacts(pairList);
    // Unless only the pushed pair's rate row moved, every pair's rate is read again.
    const bool rateGap =
        m_kept.rateMoves(m_state.summaryRateGeneration, &rate, m_shared.chain, m_shared.cache) == RateMoves::All;
    const qsizetype pushed = m_shared.records.codeIndex(&rate, m_positions.book());
    const SummaryRefresh::Views views{m_positions.book(),
                                      m_positions.codeFacts(),
                                      m_shared.held.heldVersion,
                                      related.isEmpty() ? nullptr : m_shared.records.of(rate),
                                      rateGap,
                                      pushed};
    SummaryRefresh(m_state, m_shared.inputs(), views, rate, pairList, related, rates).run();
}

void Summary::sumFixedRate(const QStringList &symbolCodes, const PositionList &useRelatedPositionList,
                           SummaryRowList *positionSumUpdate)
{
    if (useRelatedPositionList.isEmpty())
        return;
    const auto groups = byCode(useRelatedPositionList);
    const SummaryRowList rows = m_shared.cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    const QHash<QString, qsizetype> index = summaryIndex(rows);
    const PairIndex &pairs = m_shared.pairIndex.of(m_shared.cache.getSoftArrMarketConditionServerForCalculating());
    const RateIndex &rates = m_shared.rateIndex.of(m_shared.cache.getSoftArrRateListForCalculating());
    QList<QPair<qsizetype, OtcPositionSummaryDtos>> writes;
    for (const QString &code : symbolCodes) {
        const auto pair = pairs.code(code);
        const double marginRate = pair ? leadingDouble(pair->marginRate) : 0;
        const qint64 lotAmount = pair ? leadingInt64(pair->lotAmount) : 0;
        const QString text = pair ? textOrEmpty(pair->symbolText) : QString();
        const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;

        double conversion = 1;
        bool conversionKnown = true;
        if (!text.isEmpty() && !containsJPY(text)) {
            const auto conversionPair = pairs.text(yenConversionText(text));
            const auto row = conversionPair ? rates.last.value(textOrEmpty(conversionPair->symbolCode)) : nullptr;
            conversionKnown = row && !isEmpty(row->bidRate);
            if (conversionKnown)
                conversion = leadingDouble(row->bidRate);
        }

        PairSums sums;
        qint64 buyMargin = 0;
        qint64 sellMargin = 0;
        for (const PositionSearchDtos *position : groups.value(code)) {
            const PositionFacts p = positionFacts(*position);
            sums.add(p);
            const double lots = double(p.qty);
            const double margin = std::ceil(lots * (p.exec * marginRate) * double(lotAmount) * conversion - 1e-8);
            if (p.side == Buy)
                buyMargin = saturatingAdd(buyMargin, saturatingTrunc(margin));
            else
                sellMargin = saturatingAdd(sellMargin, saturatingTrunc(margin));
        }

        const auto it = index.constFind(code);
        if (it == index.constEnd())
            continue;
        OtcPositionSummaryDtos row = rows.at(*it);
        writeProfitLoss(row, sums);
        writeQuantitiesAndAverages(row, sums, digits);
        writePips(row, m_shared.cache.getRateBySymbolCode(code, false), digits);
        // Without the conversion rate the pair keeps the margin it had.
        if (conversionKnown)
            row.orderRequiredMargin = int64Text(std::max(buyMargin, sellMargin));
        writes.append({*it, row});
        if (positionSumUpdate)
            positionSumUpdate->append(row);
    }
    if (!writes.isEmpty())
        m_shared.cache.arrOtcPositionSummaryDtosForCalculatingReplaceObjects(writes);
}

void Summary::sumFixedAmount(const QStringList &symbolCodes)
{
    const PositionList positions = m_shared.cache.getSoftArrPositionListForCalculating();
    if (positions.isEmpty())
        return;
    const SummaryRowList rows = m_shared.cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    const QHash<QString, qsizetype> index = summaryIndex(rows);
    const PairIndex &pairs = m_shared.pairIndex.of(m_shared.cache.getSoftArrMarketConditionServerForCalculating());
    const auto groups = byCode(positions);

    QList<QPair<qsizetype, OtcPositionSummaryDtos>> writes;
    for (const QString &code : symbolCodes) {
        const auto pair = pairs.code(code);
        if (!pair)
            continue;
        const int digits = leadingInt(pair->decimalEffectiveDigit);
        const qint64 sellPerLot = std::max<qint64>(100, leadingInt64(pair->sellMargin));
        const qint64 buyPerLot = std::max<qint64>(100, leadingInt64(pair->buyMargin));

        PairSums sums;
        qint64 buyLots = 0;
        qint64 sellLots = 0;
        for (const PositionSearchDtos *p : groups.value(code)) {
            sums.add(*p);
            if (leadingInt(p->side) == Buy)
                buyLots += leadingInt64(p->exitPossibleQty);
            else
                sellLots += leadingInt64(p->exitPossibleQty);
        }
        const auto it = index.constFind(code);
        if (it == index.constEnd())
            continue;
        OtcPositionSummaryDtos row = rows.at(*it);
        writeProfitLoss(row, sums);
        writeQuantitiesAndAverages(row, sums, digits);
        writePips(row, m_shared.cache.getRateBySymbolCode(code, false), digits);
        row.orderRequiredMargin = int64Text(std::max(buyLots * buyPerLot, sellLots * sellPerLot));
        writes.append({*it, row});
    }
    if (!writes.isEmpty())
        m_shared.cache.arrOtcPositionSummaryDtosForCalculatingReplaceObjects(writes);
}

void Summary::insertPosition(const PositionSearchDtos &position)
{
    const SummaryRowList rows = m_shared.cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    const bool sell = leadingInt(position.side) == Sell;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).symbolCode || rows.at(i).symbolCode != position.symbolCode)
            continue;
        OtcPositionSummaryDtos row = rows.at(i);
        OptionalText &lots = sell ? row.sellExitPossibleQty : row.buyExitPossibleQty;
        lots =
            int64Text(leadingInt64(isEmpty(lots) ? QStringLiteral("0") : *lots) + leadingInt64(position.positionQty));
        m_shared.cache.arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(i, row);
        return;
    }
    OtcPositionSummaryDtos row;
    row.symbolCode = position.symbolCode;
    row.totalPositionProfitLoss = position.totalProfitLoss;
    row.totalOpenSwapProfitLoss = position.openSwapProfitLoss;
    const QString zero = QStringLiteral("0");
    if (isLocked(position)) {
        row.totalPositionProfitLossWithoutLockPosition = zero;
        row.sellPositionProfitLossWithoutLockPosition = zero;
        row.buyPositionProfitLossWithoutLockPosition = zero;
    } else {
        row.totalPositionProfitLossWithoutLockPosition = position.totalProfitLoss;
        row.sellPositionProfitLossWithoutLockPosition = sell ? position.totalProfitLoss : zero;
        row.buyPositionProfitLossWithoutLockPosition = sell ? zero : position.totalProfitLoss;
    }
    const QString lots = isEmpty(position.positionQty) ? zero : *position.positionQty;
    if (sell) {
        row.sellExecPrice = position.execPrice;
        row.sellExitPossibleQty = lots;
        row.buyExitPossibleQty = zero;
    } else {
        row.buyExecPrice = position.execPrice;
        row.buyExitPossibleQty = lots;
        row.sellExitPossibleQty = zero;
    }
    m_shared.cache.arrOtcPositionSummaryDtosForCalculatingAddObject(row);
}

void Summary::deletePosition(const PositionSearchDtos &position, QStringList &symbolCodes)
{
    const SummaryRowList rows = m_shared.cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).symbolCode || rows.at(i).symbolCode != position.symbolCode)
            continue;
        OtcPositionSummaryDtos row = rows.at(i);
        OptionalText &lots = leadingInt(position.side) == Sell ? row.sellExitPossibleQty : row.buyExitPossibleQty;
        lots = int64Text(leadingInt64(lots) - leadingInt64(position.exitPossibleQty));
        const QString code = *row.symbolCode;
        if (row.sellExitPossibleQty == u"0" && row.buyExitPossibleQty == u"0") {
            m_shared.cache.arrOtcPositionSummaryDtosForCalculatingRemoveObjectAtIndex(i);
            m_positions.forgetPair(code);
            symbolCodes.removeAll(code);
        } else {
            m_shared.cache.arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(i, row);
            if (!symbolCodes.contains(code))
                symbolCodes.append(code);
        }
        return;
    }
}

void Summary::sumAfresh()
{
    const PositionList positions = m_shared.cache.getSoftArrPositionListForCalculating();
    QStringList codes;
    for (const auto &p : positions) {
        if (p && p->symbolCode && !codes.contains(*p->symbolCode))
            codes.append(*p->symbolCode);
    }
    switch (m_shared.services.currencyPairMarginCalculationSystem()) {
    case FixedRateSystem:
        sumFixedRate(codes, positions, nullptr);
        break;
    case FixedAmountSystem:
        sumFixedAmount(codes);
        break;
    default:
        break;
    }
}

} // namespace calc
