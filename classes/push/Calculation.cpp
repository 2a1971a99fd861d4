// Rate rows and position valuation, and the two whole chains.
#include "push/Calculation.h"
#include "platform/Format.h"
#include "push/CalculationSupport.h"

using namespace calc;

// The pointers are kept as given and not owned. The cache and the pair lookup are used below
// without a null test, so both must be set and outlive this object.
Calculation::Calculation(DataProvider *cache, const MarketConditionLookup *pairs, CalculationServices *services)
    : m_cache(cache)
    , m_pairs(pairs)
    , m_services(services)
{
}

QString Calculation::symbolTextFromCode(const OptionalText &code) const
{
    // An unset code and an unknown pair both give the empty text, so callers cannot tell the two
    // apart.
    if (!code)
        return QString();
    const auto pair = m_pairs->searchMarketConditionFromCode(*code);
    return pair ? textOrEmpty(pair->symbolText) : QString();
}

bool Calculation::isOpenOrderStatus(const OptionalText &orderStatus)
{
    // The status is text and is compared by its number; a status not listed here counts as not
    // open.
    switch (leadingInt(orderStatus)) {
    case 3:
    case 9:
    case 23:
    case 24:
    case 25:
    case 26:
        return true;
    default:
        return false;
    }
}

Calculation::RateRow Calculation::calculatingRateChain(const RatePushData &rate, bool replay)
{
    // Held for the whole chain, so no execution batch can change positions between two steps. The
    // steps take the same lock again, so it has to be one that a thread may lock twice.
    platform::Locker locker(m_calculationLock);
    RateRow row = calculatingRatePushForRateData(rate);
    // No row means that the rate has no code or its pair is not in the rate list; the later steps
    // are then skipped.
    if (!row)
        return row;
    updateOHCL(rate);
    // A replayed rate updates the rate row and the OHCL data, and leaves the chart, orders,
    // positions and margin alone.
    if (replay)
        return row;
    calculatingRatePushForChart(row);
    calculatingRatePushForOrderList(rate);
    // The rate row was replaced in the cache first because the position valuation looks up
    // conversion rates there; run earlier, it could mix the new rate with old ones.
    calculatingRatePushForPositionList(rate);
    calculatingRatePushForPositionSummary(rate);
    calculatingRatePushForMargin(&rate);
    return row;
}

Calculation::ExecutionBatchResult Calculation::calculatingExecutionBatch(const DealtingNotificationData &execution,
                                                                         const RatePushData *rate)
{
    platform::Locker locker(m_calculationLock);
    ExecutionBatchResult result;
    // Settlement rows first, while the settled positions are still stored.
    result.settleDealings = calculatingDealingList(execution.arrayPushOrderDetail, false);
    // Positions change between the two passes over the order details: the pass with false needs
    // the old list, the one with true at the end runs on the new list.
    result.positions = calculatingPosititonList(execution.arrayPushPositionSetlement);
    result.orders = calculatingOrderList(execution.arrayPushOrderDetail);
    // The margin is worked out again only if the batch carried something. rate may be null and is
    // handed on as it is.
    if (!execution.arrayPushOrderDetail.isEmpty() || !execution.arrayPushPositionSetlement.isEmpty())
        calculatingRatePushForMargin(rate);
    result.openDealings = calculatingDealingList(execution.arrayPushOrderDetail, true);
    return result;
}

namespace {

// The number's "%.*f" text (formatFixed) in a buffer.
struct FixedText
{
    char buffer[400];
    qsizetype size = -1; // -1: the text is formatFixed's own
    // Writes the digits into the stack buffer, so comparing with an existing text needs no new
    // QString. The buffer is not initialised otherwise and must not be read when size is negative.
    FixedText(int digits, double value)
        : size(writeFixed(buffer, sizeof buffer, digits, value))
    {
    }
    bool is(const OptionalText &text) const
    {
        // Lengths are compared first, so the loop never reads past either text. A number that did
        // not fit the buffer matches nothing.
        if (size < 0 || !text || text->size() != size)
            return false;
        const QChar *p = text->constData();
        for (qsizetype i = 0; i < size; ++i) {
            if (p[i].unicode() != char16_t(uchar(buffer[i])))
                return false;
        }
        return true;
    }
};

// Sets the field to the number's "%.*f" text: the text of the first of the
// candidates that holds it, else a new text. True when it is the first's.
bool setFixed(OptionalText &field, int digits, double value, const OptionalText &first, const OptionalText &second)
{
    // With 3 digits and the value 150.12, the candidates "150.12" and "150.120" lead to the second
    // one, since the text must match exactly. Reusing a candidate shares its string data instead
    // of allocating for each rate. The result tells the caller that the field is the first
    // candidate's text, so its parsed value can be kept.
    const FixedText text(digits, value);
    if (text.size < 0) {
        field = formatFixed(digits, value);
    } else if (text.is(first)) {
        field = first;
        return true;
    } else if (text.is(second)) {
        field = second;
    } else {
        field = QString::fromLatin1(text.buffer, text.size);
    }
    return false;
}

} // namespace

double Calculation::readPrice(ReadPrice &memo, const OptionalText &text)
{
    if (!text)
        return 0.0;
    // Compares the address and length of the string data, not the characters. This is sound
    // because memo.text keeps a share of that data: while the memo holds it, the memory cannot be
    // freed and reused for another price. Storing the number alone would break this.
    if (memo.text.constData() != text->constData() || memo.text.size() != text->size()) {
        memo.text = *text;
        memo.value = leadingDouble(*text);
    }
    return memo.value;
}

Calculation::RateRow Calculation::calculatingRatePushForRateData(const RatePushData &rate)
{
    platform::Locker locker(m_calculationLock);
    if (!rate._symbolCode)
        return nullptr;
    const QString &code = *rate._symbolCode;
    // Without a market condition prices are written with no decimals.
    const int digits = rate.marketCondition ? leadingInt(rate.marketCondition->decimalEffectiveDigit) : 0;
    // Ask and bid have a memo each; with a shared one they would push each other out on every
    // rate.
    const double ask = readPrice(m_pushedAsk, rate._askRate);
    const double bid = readPrice(m_pushedBid, rate._bidRate);
    const auto pair = m_pairs->searchMarketConditionFromCode(code);

    // The first row of the code, found under the list's lock.
    qsizetype index = -1;
    // The map from code to slot is kept between rates and rebuilt only when the list's generation
    // differs from the one it was built for. Walking backwards makes the lowest index win, since a
    // later insert overwrites an earlier one. The cached figures are indexed by the same slots, so
    // they are reset together with the map.
    auto find = [&](const DataProvider::RateList &rates, quint64 generation) -> qsizetype {
        if (generation != m_rateSlotsGeneration) {
            m_rateSlots.clear();
            for (qsizetype i = rates.size() - 1; i >= 0; --i) { // the first slot of a code wins
                if (rates.at(i) && rates.at(i)->symbolCode)
                    m_rateSlots.insert(*rates.at(i)->symbolCode, i);
            }
            m_rateFigures = QList<RateSlotFigures>(rates.size());
            m_rateSlotsGeneration = generation;
        }
        index = m_rateSlots.value(code, -1);
        return index;
    };
    // Relies on find having run just before and left a valid slot in index.
    auto make = [&](const PriceAndQuotationDtos &stored) -> RateRow {
        RateSlotFigures &figures = m_rateFigures[index];
        // The parsed close, high and low belong to one particular row object. If another writer
        // has replaced the row, the address differs and the texts are parsed again.
        if (figures.row != &stored)
            figures = {&stored, leadingDouble(stored.previousClosePrice), leadingDouble(stored.highPrice),
                       leadingDouble(stored.lowPrice)};
        // The new row, field by field: the stored row's fields but those the
        // rate sets (a field added to the row must be added here).
        static_assert(sizeof(PriceAndQuotationDtos) == 18 * sizeof(OptionalText) + sizeof(qint64));
        // A new object is made because readers may still hold the stored row. The size check above
        // stops the build when the struct gains a field that is not copied here.
        auto made = std::make_shared<PriceAndQuotationDtos>();
        PriceAndQuotationDtos &row = *made;
        row.symbolCode = stored.symbolCode;
        row.seq = rate._seq;
        // Prices as pushed when they have the pair's digits already.
        const bool askAsPushed = setFixed(row.askRate, digits, ask, rate._askRate, stored.askRate);
        const bool bidAsPushed = setFixed(row.bidRate, digits, bid, rate._bidRate, stored.bidRate);
        // This is the distance from the previous close in price, not a percentage: bid 150.250 and
        // close 149.900 with 3 digits give "0.350".
        setFixed(row.changeRatio, digits, bid - figures.close, stored.changeRatio, std::nullopt);
        // The first bid seen becomes the opening price; later rates leave it.
        row.openPrice = isEmpty(stored.openPrice) ? rate._bidRate : stored.openPrice;
        // The day's high follows the bid, the low the ask.
        if (isEmpty(stored.highPrice) || bid > figures.high) {
            row.highPrice = row.bidRate;
            row.highTime = rate._calcTime;
            // Keeps the figure equal to the text in the row. With 2 digits a pushed 1.239 is
            // stored as "1.24", and the next comparison must use 1.24, so the rounded text is
            // parsed unless the pushed text was taken over.
            figures.high = bidAsPushed ? bid : leadingDouble(row.highPrice);
        } else {
            row.highPrice = stored.highPrice;
            row.highTime = stored.highTime;
        }
        if (isEmpty(stored.lowPrice) || figures.low > ask) {
            row.lowPrice = row.askRate;
            row.lowTime = rate._calcTime;
            figures.low = askAsPushed ? ask : leadingDouble(row.lowPrice);
        } else {
            row.lowPrice = stored.lowPrice;
            row.lowTime = stored.lowTime;
        }
        row.closePrice = stored.closePrice;
        row.previousClosePrice = stored.previousClosePrice;
        row.calcTime = rate._calcTime;
        row.strUnit = stored.strUnit;
        row.currpairText = pair ? pair->symbolText : std::nullopt;
        row.strRateTimeHigh = stored.strRateTimeHigh;
        row.strRateTimeLow = stored.strRateTimeLow;
        row.strTimeCal = stored.strTimeCal;
        row.lot = stored.lot;
        // Records the new row as the owner of the figures, so the next rate for this slot skips
        // parsing. The pointer is only compared, not followed.
        figures.row = made.get();
        return made;
    };
    RateRow stored = m_cache->replaceRateForCalculating(find, make);
    // Follows the step the list's generation takes for this replacement, so the map stays current.
    // A change made elsewhere leaves the two numbers apart, and the next find rebuilds the map.
    if (stored)
        ++m_rateSlotsGeneration; // this change keeps every code in its slot
    return stored;
}

void Calculation::calculatingRatePushForPositionList(const RatePushData &rate)
{
    platform::Locker locker(m_calculationLock);
    const QString code = textOrEmpty(rate._symbolCode);
    const QString text = symbolTextFromCode(rate._symbolCode);
    // A cheap test first, so that a rate touching no held pair does not walk the positions. It
    // relies on m_posListDic, which getDistinctSymbolCode fills.
    bool revalue = false;
    {
        platform::Locker dicLocker(m_posListDicLock);
        // A pair without JPY can move only its own positions, as it is not used to convert into
        // yen.
        if (!containsJPY(text)) {
            revalue = m_posListDic.contains(code);
        } else {
            // A yen rate also moves positions quoted in its base currency. When USD/JPY is pushed,
            // a held EUR/USD matches because its quote, USD, is the base; a held EUR/JPY does not,
            // since it needs its own rate.
            const QString base = rate.marketCondition ? baseOf(textOrEmpty(rate.marketCondition->symbolText)) : QString();
            for (auto it = m_posListDic.constBegin(); it != m_posListDic.constEnd() && !revalue; ++it) {
                if (containsJPY(it.value()))
                    revalue = it.key() == code;
                else
                    revalue = !base.isEmpty() && base == quoteOf(it.value());
            }
        }
    }
    // Runs after the dictionary lock is released, so readers of the dictionary do not wait for the
    // valuation.
    if (revalue) {
        PositionList updated;
        calculatingRatePushForPositionList(rate, updated);
    }
}

// How the positions of one pair are valued against the pushed rate.
struct Calculation::Conversion
{
    // Starts as false, so a pair that none of the cases covers keeps its stored figures.
    bool value = false; // false: the rate does not move the pair, or a rate is missing
    int digits = 0;
    double lotAmount = 0;
    double bid = 0;
    double ask = 0;
    // The factor 1 and the empty conversion texts are what a pair quoted in yen ends up with.
    double conversionBid = 1;
    double conversionAsk = 1;
    QString conversionBidText;
    QString conversionAskText;
    // The evaluation prices of a buy and of a sell, with the pair's digits.
    QString bidText;
    QString askText;
};

void Calculation::calculatingRatePushForPositionList(const RatePushData &rate, PositionList &positionUpdated)
{
    platform::Locker locker(m_calculationLock);
    const PositionList positions = m_cache->getSoftArrPositionListForCalculating();
    if (positions.isEmpty())
        return;
    const PairIndex pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());
    const QString pushedText = rate.marketCondition ? textOrEmpty(rate.marketCondition->symbolText) : QString();
    // The pushed prices are parsed once here, not once per position.
    const double pushedBid = leadingDouble(rate._bidRate);
    const double pushedAsk = leadingDouble(rate._askRate);

    // The conversion of a pair whose own prices and text are known.
    auto convert = [&](Conversion &c, const QString &pairText) {
        if (containsJPY(pairText)) {
            c.conversionBid = c.conversionAsk = 1;
            return true;
        }
        const QString conversionText = yenConversionText(pairText);
        // When the pushed pair is itself the conversion pair, its prices come straight from the
        // push and need no lookup in the cache.
        if (conversionText == pushedText) {
            c.conversionBid = pushedBid;
            c.conversionAsk = pushedAsk;
            c.conversionBidText = textOrEmpty(rate._bidRate);
            c.conversionAskText = textOrEmpty(rate._askRate);
            return !isEmpty(rate._bidRate) && !isEmpty(rate._askRate);
        }
        const OptionalText code = m_pairs->searchSymbolCodeFromText(conversionText);
        const RateRow row = m_cache->getRateBySymbolCode(code.value_or(QString()), false);
        if (!hasPrices(row))
            return false; // missing conversion rate: the positions keep their figures
        c.conversionBid = leadingDouble(row->bidRate);
        c.conversionAsk = leadingDouble(row->askRate);
        c.conversionBidText = *row->bidRate;
        c.conversionAskText = *row->askRate;
        return true;
    };

    QHash<QString, Conversion> byCode;
    // Works out one conversion per code and keeps failed ones too, so a missing rate is looked up
    // once per push. The returned reference is good only until the next call, because an insert
    // may move the hash's values.
    auto conversionOf = [&](const OptionalText &code) -> const Conversion & {
        const QString key = textOrEmpty(code);
        auto it = byCode.constFind(key);
        if (it != byCode.constEnd())
            return *it;
        Conversion c;
        // First case: the position is in the pushed pair, and its prices, digits and lot come with
        // the push.
        if (code && code == rate._symbolCode) {
            c.bid = pushedBid;
            c.ask = pushedAsk;
            c.digits = rate.marketCondition ? leadingInt(rate.marketCondition->decimalEffectiveDigit) : 0;
            c.lotAmount = rate.marketCondition ? double(leadingInt64(rate.marketCondition->lotAmount)) : 0;
            c.value = convert(c, pushedText);
        } else if (const auto pair = pairs.code(code)) {
            const QString pairText = textOrEmpty(pair->symbolText);
            // Second case: the pushed yen pair converts the quote currency of another pair. For a
            // EUR/USD position and a USD/JPY push, the EUR/USD prices come from the cache and the
            // conversion from the push.
            if (!containsJPY(pairText) && containsJPY(pushedText) && baseOf(pushedText) == quoteOf(pairText)) {
                c.digits = leadingInt(pair->decimalEffectiveDigit);
                c.lotAmount = double(leadingInt64(pair->lotAmount));
                const OptionalText ownCode = m_pairs->searchSymbolCodeFromText(pairText);
                const RateRow own = m_cache->getRateBySymbolCode(ownCode.value_or(QString()), false);
                // Without its own rate the position keeps its figures.
                if (hasPrices(own)) {
                    c.bid = leadingDouble(own->bidRate);
                    c.ask = leadingDouble(own->askRate);
                    c.value = convert(c, pairText);
                }
            }
        }
        if (c.value) {
            // Formatted once per pair, then shared by its rows.
            c.bidText = formatFixed(c.digits, c.bid);
            c.askText = formatFixed(c.digits, c.ask);
        }
        return *byCode.insert(key, c);
    };

    // Values one row; the new row's facts go to the position book.
    auto revalue = [&](const PositionSearchDtos &stored, const PositionFacts &f, const Conversion &c,
                       PositionFacts &written) {
        const bool buy = f.side == Buy;
        // A buy is closed at the bid and a sell at the ask, so each side is valued at the price it
        // would get now.
        const double diff = buy ? c.bid - f.exec : f.exec - c.ask;
        auto row = std::make_shared<PositionSearchDtos>(stored);
        // A difference of 0.25 with 3 digits is 250.
        row->pipProfitLoss = wholeText(std::round(pow10(c.digits) * diff));
        const double unit = c.lotAmount * diff;
        const double amount = double(f.qty) * unit;
        double yen;
        // A profit is converted at the bid and a loss at the ask. The 1e-8 pushes the result away
        // from zero, so a product that lands just under a whole yen is not cut one too low.
        // Example: lot 10000, difference 0.0012, quantity 1 and bid 150.25 give 12 × 150.25 =
        // 1803, even if the product comes out as 1802.9999999999.
        if (amount >= 0) {
            yen = amount * c.conversionBid + 1e-8;
            row->yenConvertRate = c.conversionBidText;
            // Per unit of quantity and without the small correction, so multiplying it by the
            // quantity need not give the truncated yen amount exactly.
            row->profitLossUnit = unit * c.conversionBid;
        } else {
            yen = amount * c.conversionAsk - 1e-8;
            row->yenConvertRate = c.conversionAskText;
            row->profitLossUnit = unit * c.conversionAsk;
        }
        const double whole = std::trunc(yen);
        const QString unfixed = wholeText(whole);
        row->unfixedYenProfitLoss = unfixed;
        // The facts are carried over and only the total changes: swap -20 and a result of 1803
        // give 1783.
        written = f;
        written.total = f.swap + wholeValue(whole, unfixed);
        row->totalProfitLoss = int64Text(written.total);
        row->evaluationPrice = buy ? c.bidText : c.askText;
        return DataProvider::PositionRow(std::move(row));
    };

    QList<QPair<qsizetype, DataProvider::PositionRow>> writes;
    // When the book can be matched to the list, the rows are reached through their pair; otherwise
    // the loop further down visits each row and reads its facts afresh. Both ways use the same
    // revalue step.
    if (m_positionBook.sync(positions)) {
        // Only the rows of the pairs the rate moves are visited.
        std::vector<qsizetype> moved;
        const QStringList &codes = m_positionBook.codes();
        // Copies: the hash behind conversionOf may move its values.
        std::vector<Conversion> conversions(size_t(codes.size()));
        for (qsizetype c = 0; c < codes.size(); ++c) {
            conversions[size_t(c)] = conversionOf(codes.at(c));
            if (!conversions[size_t(c)].value)
                continue;
            const auto &rows = m_positionBook.rowsOf(c);
            moved.insert(moved.end(), rows.begin(), rows.end());
        }
        // The rows were gathered pair by pair; sorting restores list order, so positionUpdated
        // comes out in the same order as in the other branch.
        std::sort(moved.begin(), moved.end());
        writes.reserve(qsizetype(moved.size()));
        for (const qsizetype i : moved) {
            const auto &stored = positions.at(i);
            const Conversion &c = conversions[size_t(m_positionBook.codeIndex(*stored->symbolCode))];
            PositionFacts facts;
            DataProvider::PositionRow written = revalue(*stored, m_positionBook.facts(i), c, facts);
            // The book must learn of the new row and its total as well as the cache, or it would
            // no longer match the list at the next rate.
            m_positionBook.replaced(i, written, facts);
            writes.append({i, written});
            positionUpdated.append(written);
        }
    } else {
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const auto &stored = positions.at(i);
            if (!stored)
                continue;
            const Conversion &c = conversionOf(stored->symbolCode);
            if (!c.value)
                continue;
            PositionFacts facts;
            DataProvider::PositionRow written = revalue(*stored, positionFacts(*stored), c, facts);
            writes.append({i, written});
            positionUpdated.append(written);
        }
    }
    // One refresh of the screens' copy for the whole rate.
    if (!writes.isEmpty())
        m_cache->arrPositionListForCalculatingReplaceObjects(writes);
}

// Values a row that an execution has added or changed, from the rates in the cache, since there
// may be no push for its pair at that moment. previous is the row being replaced, or null for a
// new position.
void Calculation::calcualatingNewPosition(PositionSearchDtos &row, const PositionSearchDtos *previous) const
{
    platform::Locker locker(m_calculationLock);
    const double qty = leadingDouble(row.exitPossibleQty);
    const double swap = leadingDouble(row.openSwapProfitLoss);

    const PairIndex pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());
    const auto pair = pairs.code(row.symbolCode);
    const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    const QString text = pair ? textOrEmpty(pair->symbolText) : QString();
    const double lotAmount = pair ? leadingDouble(pair->lotAmount) : 0;

    const RateIndex rates = m_rateIndex.of(m_cache->getSoftArrRateListForCalculating());
    const RateRow own = row.symbolCode ? rates.first.value(*row.symbolCode) : nullptr;

    // known means that every rate the valuation needs is there: the pair's own and, unless it is a
    // yen pair, the conversion rate. It can turn false again below.
    bool known = hasPrices(own);
    double bid = known ? leadingDouble(own->bidRate) : 0;
    double ask = known ? leadingDouble(own->askRate) : 0;
    double conversionBid = 1;
    double conversionAsk = 1;
    QString conversionBidText;
    QString conversionAskText;
    // A yen pair keeps the factor 1, and so does a pair whose text is not known.
    if (known && !text.isEmpty() && !containsJPY(text)) {
        const auto conversionPair = pairs.text(yenConversionText(text));
        const QString code = conversionPair ? textOrEmpty(conversionPair->symbolCode) : QString();
        const RateRow conversion = rates.first.value(code);
        known = hasPrices(conversion);
        if (known) {
            conversionBid = leadingDouble(conversion->bidRate);
            conversionAsk = leadingDouble(conversion->askRate);
            conversionBidText = *conversion->bidRate;
            conversionAskText = *conversion->askRate;
        }
    }
    if (!known) {
        // Without a rate the row is not valued: a changed position keeps the
        // figures of the row it replaces, a new one has none yet.
        if (previous) {
            row.pipProfitLoss = previous->pipProfitLoss;
            row.yenConvertRate = previous->yenConvertRate;
            row.profitLossUnit = previous->profitLossUnit;
            row.unfixedYenProfitLoss = previous->unfixedYenProfitLoss;
            row.totalProfitLoss = previous->totalProfitLoss;
            row.evaluationPrice = previous->evaluationPrice;
        }
        // Returning here avoids valuing the row at a price of 0, which would show a large false
        // profit or loss.
        return;
    }

    const bool buy = leadingInt(row.side) == Buy;
    const double exec = leadingDouble(row.execPrice);
    row.evaluationPrice = formatFixed(digits, buy ? bid : ask);
    double diff = buy ? bid - exec : exec - ask;
    // Without an execution price the difference would be the whole market price. Setting it to 0
    // makes the amount 0, the yen result 0 and the total just the swap.
    if (isEmpty(row.execPrice))
        diff = 0;
    const double pips = pow10(digits) * diff;
    const double unit = lotAmount * diff;
    const double amount = qty * unit;
    double yen;
    double used;
    // NaN compares false with everything, so it is named here to send it down the loss branch on
    // purpose.
    if (amount < 0 || std::isnan(amount)) {
        yen = amount * conversionAsk - 1e-8;
        row.yenConvertRate = conversionAskText;
        used = conversionAsk;
    } else {
        yen = amount * conversionBid + 1e-8;
        row.yenConvertRate = conversionBidText;
        used = conversionBid;
    }
    row.pipProfitLoss = platform::format(QStringLiteral("%f"), pips);
    row.profitLossUnit = unit * used;
    // Converting a double beyond the range of qint64 is undefined in C++, so the conversion goes
    // through saturatingTrunc instead of a plain cast.
    const qint64 unfixed = saturatingTrunc(yen);
    row.unfixedYenProfitLoss = int64Text(unfixed);
    // Truncated a second time, after the swap is added: 1803 with a swap of -20.5 is 1782.5 and is
    // stored as 1782.
    row.totalProfitLoss = int64Text(saturatingTrunc(swap + double(unfixed)));
}

// Rebuilds the map from held pair to its text. It has to follow a change of the position list,
// because the rate push consults this map to decide whether positions need a new valuation.
void Calculation::getDistinctSymbolCode()
{
    platform::Locker locker(m_calculationLock);
    QHash<QString, QString> map;
    for (const auto &row : m_cache->getSoftArrPositionListForCalculating()) {
        if (!row || !row->symbolCode)
            continue;
        const auto pair = m_pairs->searchMarketConditionFromCode(*row->symbolCode);
        // A pair without a known text is left out, so a pushed rate does not start a valuation on
        // its account. Several positions of one pair end up as one entry.
        if (pair && pair->symbolText)
            map.insert(*row->symbolCode, *pair->symbolText);
    }
    // The map is built beforehand and assigned under its own lock, so readers see the old or the
    // new one and never a part. The lock is taken after the calculation lock, the order also used
    // by the rate push; reversing it could deadlock.
    platform::Locker dicLocker(m_posListDicLock);
    m_posListDic = map;
}

QHash<QString, QString> Calculation::posListDic() const
{
    // Takes the dictionary lock alone, so a caller does not wait for a running calculation. The
    // result is a copy and does not follow later changes.
    platform::Locker dicLocker(m_posListDicLock);
    return m_posListDic;
}
