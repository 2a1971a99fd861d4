// The position summary: sums, averages, pips and the margin of each pair.
#include <algorithm>
#include <cstring>
#include <numeric>
#include "platform/Format.h"
#include "push/Calculation.h"
#include "push/CalculationSupport.h"

using namespace calc;

namespace {

bool isLocked(const PositionSearchDtos &p) { return p.positionLockStatus == 1; }

// The sums of one pair's positions.
struct PairSums
{
    // Counts every position added, even one whose side is neither Sell nor Buy, so it can differ
    // from the sell and buy profits added together.
    qint64 total = 0;
    qint64 swap = 0;
    qint64 totalWithoutLock = 0;
    struct Side
    {
        qint64 profitLoss = 0;
        qint64 profitLossWithoutLock = 0;
        qint64 lots = 0;
        qint64 lotsWithoutLock = 0;
        // Sum of quantity times execution price; divided by lots it gives the quantity-weighted
        // average price that averageText writes.
        double notional = 0;
        double notionalWithoutLock = 0;
    } sell, buy;

    // Takes a position that is already parsed. The overload below does the same from the row's
    // texts, and callers use one or the other for the same summary fields, so a change to one
    // belongs in both.
    void add(const PositionFacts &f)
    {
        total += f.total;
        swap += f.swap;
        if (!f.locked)
            totalWithoutLock += f.total;
        // A side that is neither Sell nor Buy has already entered the totals above and goes no
        // further.
        Side *s = f.side == Sell ? &sell : f.side == Buy ? &buy : nullptr;
        if (!s)
            return;
        const double notional = double(f.qty) * f.exec;
        s->profitLoss += f.total;
        s->lots += f.qty;
        s->notional += notional;
        if (!f.locked) {
            s->profitLossWithoutLock += f.total;
            s->lotsWithoutLock += f.qty;
            s->notionalWithoutLock += notional;
        }
    }

    // Parses the texts itself, for the paths that do not go through the position book.
    void add(const PositionSearchDtos &p)
    {
        const qint64 profitLoss = leadingInt64(p.totalProfitLoss);
        const bool locked = isLocked(p);
        total += profitLoss;
        swap += leadingInt64(p.openSwapProfitLoss);
        if (!locked)
            totalWithoutLock += profitLoss;
        const int side = leadingInt(p.side);
        Side *s = side == Sell ? &sell : side == Buy ? &buy : nullptr;
        if (!s)
            return;
        // The quantity still open to exit weighs the average here, not the quantity the position
        // was opened with.
        const qint64 lots = leadingInt64(p.exitPossibleQty);
        const double notional = double(lots) * leadingDouble(p.execPrice);
        s->profitLoss += profitLoss;
        s->lots += lots;
        s->notional += notional;
        if (!locked) {
            s->profitLossWithoutLock += profitLoss;
            s->lotsWithoutLock += lots;
            s->notionalWithoutLock += notional;
        }
    }
};

// Compared byte for byte by the refresh's memo: no padding inside.
static_assert(sizeof(PairSums) == 15 * sizeof(qint64));

// Average price as text with the pair's digits. Two lots at 150.10 and one at 150.40 give a
// notional of 450.60, and 450.60 / 3 is 150.20 before floorDecimal. With no lots the notional is
// passed on undivided, which avoids a division by zero and is 0 when nothing was added.
QString averageText(double notional, qint64 lots, int digits)
{
    return floorDecimal(lots != 0 ? notional / double(lots) : notional, digits, digits);
}

// Each side's profit goes into two fields, the position profit and the unfixed yen profit, from
// the same sum. The rate push and both margin recomputations share this, so the three agree on
// these fields.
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

// Used by the two margin recomputations only. The rate push leaves the quantities and the averages
// without locked positions alone and writes just the two plain averages itself.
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

// The average serves only as a test: zero or less means the side has no priced position, and its
// pips are "0" whatever the difference says.
QString pipText(double average, double scale, double difference)
{
    if (average <= 0)
        return QStringLiteral("0");
    const double pips = std::round(scale * difference);
    // The bounds are tested before the cast because converting a double outside int's range is
    // undefined. The lowest int is spelled as -2147483647 - 1 since 2147483648 does not fit an int
    // literal.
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
    // Read back from the row, so the averages must be written before this runs, and the pips
    // follow the cut-off price that is stored, not the exact quotient.
    const double sellAverage = leadingDouble(row.sellExecPrice);
    const double buyAverage = leadingDouble(row.buyExecPrice);
    // A sell is closed by buying at the ask and a buy by selling at the bid, hence the different
    // rates and the opposite order of subtraction. With a scale of 1000, a sell average of 150.250
    // against an ask of 150.100 gives 150.
    row.sellPipProfitLoss = pipText(sellAverage, scale, sellAverage - leadingDouble(rate->askRate));
    row.buyPipProfitLoss = pipText(buyAverage, scale, leadingDouble(rate->bidRate) - buyAverage);
}

// The fields the rate-driven refresh writes.
#define CVN_REFRESHED_FIELDS(F)                                                                                        \
    F(sellPositionProfitLoss) F(sellUnfixedYenProfit) F(buyPositionProfitLoss) F(buyUnfixedYenProfit)                  \
    F(totalPositionProfitLoss) F(totalOpenSwapProfitLoss) F(totalPositionProfitLossWithoutLockPosition)               \
    F(sellPositionProfitLossWithoutLockPosition) F(buyPositionProfitLossWithoutLockPosition) F(sellExecPrice)         \
    F(buyExecPrice) F(sellPipProfitLoss) F(buyPipProfitLoss)

// Equal texts; a text shared with the other (a row copied from the memo) is
// known equal without reading it.
bool sameText(const OptionalText &a, const OptionalText &b)
{
    // Two absent texts are equal; an absent text and a present one differ, even if the present one
    // is empty.
    if (!a || !b)
        return !a && !b;
    return (a->constData() == b->constData() && a->size() == b->size()) || *a == *b;
}

// Compares just the fields in the list above. A field that the rate push starts to write has to
// join that list, or a memo hit would neither notice nor copy it.
bool sameRefreshedFields(const OtcPositionSummaryDtos &a, const OtcPositionSummaryDtos &b)
{
// Each field adds one more && term after the leading true, so the comparison stops at the first
// difference.
#define CVN_SAME(field) &&sameText(a.field, b.field)
    return true CVN_REFRESHED_FIELDS(CVN_SAME);
#undef CVN_SAME
}

// Leaves the rest of the target row as it is, such as quantities and required margin, which other
// methods write.
void copyRefreshedFields(OtcPositionSummaryDtos &to, const OtcPositionSummaryDtos &from)
{
#define CVN_COPY(field) to.field = from.field;
    CVN_REFRESHED_FIELDS(CVN_COPY)
#undef CVN_COPY
}
#undef CVN_REFRESHED_FIELDS

// First row index per pair code.
QHash<QString, qsizetype> summaryIndex(const DataProvider::SummaryRowList &rows)
{
    QHash<QString, qsizetype> index;
    index.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Rows without a code are left out, and a later row with a repeated code never replaces
        // the first. The indices belong to the list passed in, and callers hand them back to the
        // cache as the places to replace.
        if (rows.at(i).symbolCode && !index.contains(*rows.at(i).symbolCode))
            index.insert(*rows.at(i).symbolCode, i);
    }
    return index;
}

// The positions of each code, in list order.
QHash<QString, QList<const PositionSearchDtos *>> byCode(const DataProvider::PositionList &positions)
{
    // The groups hold bare pointers into the positions, so the list passed in must outlive the
    // result.
    QHash<QString, QList<const PositionSearchDtos *>> groups;
    for (const auto &p : positions) {
        if (p)
            groups[textOrEmpty(p->symbolCode)].append(p.get());
    }
    return groups;
}

} // namespace

// Works in two stages: first the profits, averages and pips of every pair that has positions and a
// row, not just the pushed pair; then, under the fixed-rate system, the margins that depend on the
// pushed rate. The second stage may call calculatingPositionSumFixRate, which takes
// m_calculationLock again on this thread, so the code relies on a lock that can be re-entered.
void Calculation::calculatingRatePushForPositionSummary(const RatePushData &rate)
{
    platform::Locker locker(m_calculationLock);
    const PositionList positions = m_cache->getSoftArrPositionListForCalculating();
    const SummaryRowList rows = m_cache->getSoftArrOtcPositionSummaryDtosForCalculating();
    const PairIndex pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());

    if (!positions.isEmpty() && !rows.isEmpty()) {
        // Sorted by pair code, then side (a stable sort keeps the list order
        // inside a pair, so the sums add up in a fixed order).
        const QHash<QString, qsizetype> index = summaryIndex(rows);
        QList<QPair<qsizetype, OtcPositionSummaryDtos>> writes;
        // Turns the finished sums of one pair into a pending row write. A pair without a code or
        // without a summary row is dropped; this method adds no rows.
        auto finish = [&](const OptionalText &code, const PairSums &sums) {
            const auto it = index.constFind(textOrEmpty(code));
            if (!code || it == index.constEnd())
                return;
            const auto pair = pairs.code(code);
            const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
            const DataProvider::RateRow rate = m_cache->getRateBySymbolCode(*code, false);
            // The sums are compared as raw bytes, which works because PairSums is 15 eight-byte
            // fields without gaps: three totals and six per side. Values that are equal but differ
            // in bytes, such as 0.0 and -0.0, only cost a recomputation.
            std::array<char, sizeof(PairSums)> sumBytes;
            std::memcpy(sumBytes.data(), &sums, sizeof(PairSums));
            const OtcPositionSummaryDtos &stored = rows.at(*it);
            // Same sums, digits and rate row as last time: the same texts.
            if (hasPrices(rate)) {
                // The memo is consulted only when the rate has prices. Without them writePips
                // keeps the row's earlier pips, so the result would depend on more than sums,
                // digits and rate.
                const auto memo = m_summaryMemo.constFind(*code);
                if (memo != m_summaryMemo.constEnd() && memo->digits == digits && memo->rate == rate
                    && memo->sums == sumBytes) {
                    // When the stored row already shows these texts nothing is queued, and if that
                    // holds for all pairs the cache is not written at all.
                    if (sameRefreshedFields(stored, memo->row))
                        return;
                    // Starts from the stored row, not the memo's, because its quantities or margin
                    // may have changed since the memo was made.
                    OtcPositionSummaryDtos row = stored;
                    copyRefreshedFields(row, memo->row);
                    writes.append({*it, row});
                    return;
                }
            }
            OtcPositionSummaryDtos row = stored;
            writeProfitLoss(row, sums);
            row.sellExecPrice = averageText(sums.sell.notional, sums.sell.lots, digits);
            row.buyExecPrice = averageText(sums.buy.notional, sums.buy.lots, digits);
            // Has to follow the two averages above, which it reads from the row.
            writePips(row, rate, digits);
            if (hasPrices(rate))
                m_summaryMemo.insert(*code, SummaryMemo{sumBytes, digits, rate, row});
            writes.append({*it, row});
        };
        // If the book takes the list, its parsed facts are summed; otherwise the rows are sorted
        // and parsed here. Both ways end in finish with one PairSums per pair.
        if (m_positionBook.sync(positions)) {
            // The book's pairs in code order, each pair's rows by side.
            const QStringList &codes = m_positionBook.codes();
            for (qsizetype c = 0; c < codes.size(); ++c) {
                PairSums sums;
                for (const qsizetype i : m_positionBook.rowsOf(c))
                    sums.add(m_positionBook.facts(i));
                finish(codes.at(c), sums);
            }
        } else {
            const QList<const PositionSearchDtos *> sorted = sortedByPairAndSide(positions);
            PairSums sums;
            OptionalText current = sorted.first()->symbolCode;
            for (const PositionSearchDtos *p : sorted) {
                // A change of code closes the running group. For codes A, A, B the sums of A are
                // finished on reaching B, then start again from zero.
                if (p->symbolCode != current) {
                    finish(current, sums);
                    sums = PairSums();
                    current = p->symbolCode;
                }
                sums.add(*p);
            }
            // The last group has no following code to close it, so it is finished after the loop.
            finish(current, sums);
        }
        if (!writes.isEmpty())
            m_cache->arrOtcPositionSummaryDtosForCalculatingReplaceObjects(writes);
    }

    // The fixed-amount margins come from lots and per-lot amounts, with no rate in them, so a rate
    // push does not touch them.
    if (m_services->currencyPairMarginCalculationSystem() != FixedRateSystem)
        return;
    // Under the fixed-rate system a pair's margin moves with its yen
    // conversion pair only: a yen pair's rate recomputes the crosses quoted
    // in its base currency.
    const QString pushedText = rate.marketCondition ? textOrEmpty(rate.marketCondition->symbolText) : QString();
    QStringList related;
    // A push of the dollar against the yen, for example, has the dollar as base and so selects the
    // euro quoted in dollars. A push of a pair without the yen leaves the list empty and ends the
    // method.
    if (containsJPY(pushedText)) {
        const QString base = baseOf(pushedText);
        for (const auto &pair : m_cache->getSoftArrMarketConditionServerForCalculating()) {
            if (pair && pair->symbolCode && quoteOf(textOrEmpty(pair->symbolText)) == base)
                related.append(*pair->symbolCode);
        }
    }
    if (related.isEmpty())
        return;
    if (m_positionBook.sync(positions)) {
        // Plays the part that the empty-list test plays on the other path: with no position in the
        // pushed pair or a related one there is nothing to do. The pushed pair counts for this
        // test only; the recomputation walks the related codes.
        const bool any = (rate._symbolCode && m_positionBook.codeIndex(*rate._symbolCode) >= 0)
            || std::any_of(related.cbegin(), related.cend(),
                           [&](const QString &code) { return m_positionBook.codeIndex(code) >= 0; });
        if (any)
            positionSumFixRateFromBook(related);
        return;
    }
    PositionList relatedPositions;
    for (const auto &p : positions) {
        if (p && ((p->symbolCode && p->symbolCode == rate._symbolCode) || related.contains(textOrEmpty(p->symbolCode))))
            relatedPositions.append(p);
    }
    calculatingPositionSumFixRate(related, relatedPositions, nullptr);
}

namespace {

// The positions of one pair as the fixed-rate recomputation walks them.
struct PairRows
{
    const std::vector<qsizetype> *indices = nullptr; // through the book
    const calc::PositionBook *book = nullptr;
    QList<const PositionSearchDtos *> rows;          // or parsed here

    template <class F>
    void each(F &&f) const
    {
        if (indices) {
            for (const qsizetype i : *indices)
                f(book->facts(i));
        } else {
            for (const PositionSearchDtos *p : rows)
                f(calc::positionFacts(*p));
        }
    }
};

} // namespace

// Recomputes the rows of the given codes from the given positions and, if positionSumUpdate is not
// null, also appends each rewritten row to it. An empty position list changes nothing, whereas a
// code without positions in a non-empty list has its sums written as zero.
void Calculation::calculatingPositionSumFixRate(const QStringList &symbolCodes, const PositionList &useRelatedPositionList,
                                                SummaryRowList *positionSumUpdate)
{
    platform::Locker locker(m_calculationLock);
    if (useRelatedPositionList.isEmpty())
        return;
    const auto groups = byCode(useRelatedPositionList);
    fixRateRecomputation(symbolCodes, positionSumUpdate, [&](const QString &code) {
        PairRows rows;
        rows.rows = groups.value(code);
        return rows;
    });
}

// Takes no lock itself: it relies on the caller holding m_calculationLock and on the book having
// just accepted the current positions.
void Calculation::positionSumFixRateFromBook(const QStringList &symbolCodes)
{
    // Stands in for a code the book does not know. A null pointer would switch PairRows to its
    // other source; an empty vector keeps it on the book and yields zero sums. It is static
    // because its address leaves the lambda.
    static const std::vector<qsizetype> none;
    fixRateRecomputation(symbolCodes, nullptr, [&](const QString &code) {
        PairRows rows;
        rows.book = &m_positionBook;
        const qsizetype c = m_positionBook.codeIndex(code);
        rows.indices = c >= 0 ? &m_positionBook.rowsOf(c) : &none;
        return rows;
    });
}

template <class RowsOf>
void Calculation::fixRateRecomputation(const QStringList &symbolCodes, SummaryRowList *positionSumUpdate, RowsOf &&rowsOf)
{
    const SummaryRowList rows = m_cache->getSoftArrOtcPositionSummaryDtosForCalculating();
    const QHash<QString, qsizetype> index = summaryIndex(rows);
    const PairIndex pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());
    const RateIndex rates = m_rateIndex.of(m_cache->getSoftArrRateListForCalculating());
    QList<QPair<qsizetype, OtcPositionSummaryDtos>> writes;
    for (const QString &code : symbolCodes) {
        // An unknown pair is still processed, with margin rate, lot amount and digits of 0 and a
        // conversion of 1, so its margin comes out as 0.
        const auto pair = pairs.code(code);
        const double marginRate = pair ? leadingDouble(pair->marginRate) : 0;
        const qint64 lotAmount = pair ? leadingInt64(pair->lotAmount) : 0;
        const QString text = pair ? textOrEmpty(pair->symbolText) : QString();
        const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;

        // Yen per unit of the quote currency. It stays 1 for a pair that contains the yen, whose
        // prices need no conversion.
        double conversion = 1;
        bool conversionKnown = true;
        if (!text.isEmpty() && !containsJPY(text)) {
            const auto conversionPair = pairs.text(yenConversionText(text));
            const auto row = conversionPair ? rates.last.value(textOrEmpty(conversionPair->symbolCode)) : nullptr;
            // The conversion pair, its rate row and a bid must all be present. If one is missing,
            // the profits and averages below are still written and only the margin is held back.
            conversionKnown = row && !isEmpty(row->bidRate);
            if (conversionKnown)
                conversion = leadingDouble(row->bidRate);
        }

        PairSums sums;
        // The sides are summed apart because the row gets the larger of the two, not their sum:
        // 66000 for buys and 40000 for sells require 66000.
        qint64 buyMargin = 0;
        qint64 sellMargin = 0;
        rowsOf(code).each([&](const PositionFacts &p) {
            sums.add(p);
            const double lots = double(p.qty);
            // Each position is rounded up to a whole amount before it is summed. For 10 lots at
            // 1.1, a margin rate of 0.04, a lot amount of 1000 and a conversion of 150 the product
            // is 66000. The small subtraction keeps floating-point noise just above that from
            // being rounded up to 66001.
            const double margin = std::ceil(lots * (p.exec * marginRate) * double(lotAmount) * conversion - 1e-8);
            if (p.side == Buy)
                buyMargin += saturatingTrunc(margin);
            else
                sellMargin += saturatingTrunc(margin);
        });

        // Rows are only updated here; a code without one is skipped.
        const auto it = index.constFind(code);
        if (it == index.constEnd())
            continue;
        OtcPositionSummaryDtos row = rows.at(*it);
        writeProfitLoss(row, sums);
        writeQuantitiesAndAverages(row, sums, digits);
        writePips(row, m_cache->getRateBySymbolCode(code, false), digits);
        // Without the conversion rate the pair keeps the margin it had.
        if (conversionKnown)
            row.orderRequiredMargin = int64Text(std::max(buyMargin, sellMargin));
        // Writes are gathered and handed to the cache in one call after the loop, with indices
        // from the same snapshot of rows.
        writes.append({*it, row});
        if (positionSumUpdate)
            positionSumUpdate->append(row);
    }
    if (!writes.isEmpty())
        m_cache->arrOtcPositionSummaryDtosForCalculatingReplaceObjects(writes);
}

// Margin from fixed amounts per lot, always over the cache's full position list. Unlike the
// fixed-rate recomputation it skips a code whose pair is unknown, leaving that row as it was.
void Calculation::calculatingPositionSumFixAmount(const QStringList &symbolCodes)
{
    platform::Locker locker(m_calculationLock);
    const PositionList positions = m_cache->getSoftArrPositionListForCalculating();
    if (positions.isEmpty())
        return;
    const SummaryRowList rows = m_cache->getSoftArrOtcPositionSummaryDtosForCalculating();
    const QHash<QString, qsizetype> index = summaryIndex(rows);
    const PairIndex pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());
    const auto groups = byCode(positions);

    QList<QPair<qsizetype, OtcPositionSummaryDtos>> writes;
    for (const QString &code : symbolCodes) {
        const auto pair = pairs.code(code);
        if (!pair)
            continue;
        const int digits = leadingInt(pair->decimalEffectiveDigit);
        // The amount per lot has a floor of 100, so a pair margin of 80 counts as 100.
        const qint64 sellPerLot = std::max<qint64>(100, leadingInt64(pair->sellMargin));
        const qint64 buyPerLot = std::max<qint64>(100, leadingInt64(pair->buyMargin));

        PairSums sums;
        qint64 buyLots = 0;
        qint64 sellLots = 0;
        // A code without positions yields an empty group, so its row is written with zero sums and
        // a margin of 0.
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
        writePips(row, m_cache->getRateBySymbolCode(code, false), digits);
        // Only the larger side counts: 3 buy lots at 5000 and 2 sell lots at 6000 give 15000
        // against 12000, so 15000 is written.
        row.orderRequiredMargin = int64Text(std::max(buyLots * buyPerLot, sellLots * sellPerLot));
        writes.append({*it, row});
    }
    if (!writes.isEmpty())
        m_cache->arrOtcPositionSummaryDtosForCalculatingReplaceObjects(writes);
}

// Keeps the summary in step with one new position. An existing row only has its side's quantity
// raised; its profits, averages and margin wait for a recomputation.
void Calculation::processPositionSummaryWhenInsert(const PositionSearchDtos &position)
{
    platform::Locker locker(m_calculationLock);
    const SummaryRowList rows = m_cache->getSoftArrOtcPositionSummaryDtosForCalculating();
    const bool sell = leadingInt(position.side) == Sell;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).symbolCode || rows.at(i).symbolCode != position.symbolCode)
            continue;
        OtcPositionSummaryDtos row = rows.at(i);
        // Refers to a field of the local copy, so the sum reaches the cache only through the
        // replace call below. An empty quantity counts as 0: empty plus 2 becomes "2".
        OptionalText &lots = sell ? row.sellExitPossibleQty : row.buyExitPossibleQty;
        lots = int64Text(leadingInt64(isEmpty(lots) ? QStringLiteral("0") : *lots) + leadingInt64(position.positionQty));
        m_cache->arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(i, row);
        return;
    }
    // First position of its pair: the new row takes this position's texts as its totals. Pips,
    // required margin and the per-side profits that include locked positions stay unset until a
    // recomputation writes them.
    OtcPositionSummaryDtos row;
    row.symbolCode = position.symbolCode;
    row.totalPositionProfitLoss = position.totalProfitLoss;
    row.totalOpenSwapProfitLoss = position.openSwapProfitLoss;
    const QString zero = QStringLiteral("0");
    // A locked position counts in the totals but adds nothing to the fields that leave locked
    // positions out.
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
        // The opposite side gets an explicit "0", since processPositionSummaryWhenDelete drops a
        // row only when both quantities read exactly "0".
        row.buyExitPossibleQty = zero;
    } else {
        row.buyExecPrice = position.execPrice;
        row.buyExitPossibleQty = lots;
        row.sellExitPossibleQty = zero;
    }
    m_cache->arrOtcPositionSummaryDtosForCalculatingAddObject(row);
}

// Takes one position out of its pair's quantity and keeps symbolCodes as the list of pairs that
// still have a row to recompute: a pair whose row goes away is removed from it, any other is added
// once.
void Calculation::processPositionSummaryWhenDelete(const PositionSearchDtos &position, QStringList &symbolCodes)
{
    platform::Locker locker(m_calculationLock);
    const SummaryRowList rows = m_cache->getSoftArrOtcPositionSummaryDtosForCalculating();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).symbolCode || rows.at(i).symbolCode != position.symbolCode)
            continue;
        OtcPositionSummaryDtos row = rows.at(i);
        OptionalText &lots = leadingInt(position.side) == Sell ? row.sellExitPossibleQty : row.buyExitPossibleQty;
        lots = int64Text(leadingInt64(lots) - leadingInt64(position.exitPossibleQty));
        const QString code = *row.symbolCode;
        // A sell quantity of "5" less an exit quantity of 5 becomes "0"; if the buy side is "0"
        // too, the pair has nothing open and its row goes.
        if (row.sellExitPossibleQty == u"0" && row.buyExitPossibleQty == u"0") {
            m_cache->arrOtcPositionSummaryDtosForCalculatingRemoveObjectAtIndex(i);
            // Taken while m_calculationLock is held. Code that needs both locks must take them in
            // this order, or two threads could block each other.
            platform::Locker dicLocker(m_posListDicLock);
            m_posListDic.remove(code);
            symbolCodes.removeAll(code);
        } else {
            m_cache->arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(i, row);
            if (!symbolCodes.contains(code))
                symbolCodes.append(code);
        }
        // Ends at the first matching row; after a removal the indices of rows would no longer
        // match the cache.
        return;
    }
}

// Builds all pairs' sums from the cached position list, each code once and in order of first
// appearance. The method it calls takes m_calculationLock a second time.
void Calculation::reCalculatingPositionSummaryFirstLoad()
{
    platform::Locker locker(m_calculationLock);
    const PositionList positions = m_cache->getSoftArrPositionListForCalculating();
    QStringList codes;
    for (const auto &p : positions) {
        if (p && p->symbolCode && !codes.contains(*p->symbolCode))
            codes.append(*p->symbolCode);
    }
    switch (m_services->currencyPairMarginCalculationSystem()) {
    case FixedRateSystem:
        calculatingPositionSumFixRate(codes, positions, nullptr);
        break;
    case FixedAmountSystem:
        calculatingPositionSumFixAmount(codes);
        break;
    // Under any other margin system the rows stay as they are.
    default:
        break;
    }
}
