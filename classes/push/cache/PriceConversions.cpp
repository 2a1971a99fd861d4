/*
 * Converts between price distances, pips and yen amounts for a currency pair given as text. Lot
 * amounts and decimals come from the market condition lookup, and current rates from the
 * calculating rate list of the data cache. Amounts in a pair not quoted in yen pass through the
 * yen pair of its quote currency. Where a needed pair or rate is not found, the yen functions
 * return 0, which a caller cannot tell from a real zero.
 */
#include "push/cache/PriceConversions.h"
#include "WebService/MarketConditionLookup.h"
#include "core/NumberText.h"
#include <cmath>

namespace {

constexpr int Buy = 1;
constexpr int Sell = 2;

// Seven characters cover the layout "EUR/USD", whose quote currency "USD" starts at index 4.
bool hasPairText(const QString &pairText) { return pairText.size() >= 7; }
QString quoteCurrency(const QString &pairText) { return pairText.mid(4, 3); }
bool isYenQuoted(const QString &pairText) { return quoteCurrency(pairText) == u"JPY"; }

std::shared_ptr<const MarketConditionDtos> pairRecord(const QString &pairText)
{
    return marketConditionLookup()->searchMarketConditionFromText(pairText);
}

// An unknown pair gives 0, which makes a profit come out as 0 and must be caught before dividing.
qint64 lotAmount(const QString &pairText)
{
    const auto pair = pairRecord(pairText);
    return pair ? leadingInt64(pair->lotAmount) : 0;
}

// An unknown pair gives 0 digits, so the scale derived from it is 1.
int decimalDigits(const QString &pairText)
{
    const auto pair = pairRecord(pairText);
    return pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
}

bool isEmptyText(const OptionalText &t) { return !t || t->isEmpty(); }

// The bid and ask of the yen conversion pair of a quote currency; nothing
// when the broker has no such pair or its row lacks a price.
struct ConversionRate
{
    double bid = 0;
    double ask = 0;
};

std::optional<ConversionRate> conversionRate(const QString &pairText)
{
    // For "EUR/USD" this looks up "USD/JPY".
    const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(
        quoteCurrency(pairText) + QStringLiteral("/JPY"));
    if (isEmptyText(code))
        return std::nullopt;
    const auto row = rateRowForSymbol(*code);
    if (!row || isEmptyText(row->bidRate) || isEmptyText(row->askRate))
        return std::nullopt;
    return ConversionRate{leadingDouble(row->bidRate), leadingDouble(row->askRate)};
}

// A price cut to the pair's decimals, with the fixed +1e-8 nudge.
double cutToDecimals(double price, double scale)
{
    // Truncation drops surplus digits: 150.1239 at scale 1000 becomes 150.123. The nudge keeps a
    // product just under a whole number from losing a full step.
    return std::trunc(price * scale + 1e-8) / scale;
}

} // namespace

DataProvider::RateRow rateRowForSymbol(const QString &symbolCode)
{
    // Linear scan where the first match wins; null rows and rows without a code are skipped.
    for (const auto &row : dataProvider()->getSoftArrRateListForCalculating()) {
        if (row && row->symbolCode && *row->symbolCode == symbolCode)
            return row;
    }
    return {};
}

qint64 profitLossInYen(int side, const QString &pairText, double fromPrice, double toPrice, double lots)
{
    if (!hasPairText(pairText) || (side != Buy && side != Sell))
        return 0;
    const double lot = double(lotAmount(pairText));
    // Positive means a gain for either side. Buying 2 lots of 10000 at 150.000 and closing at
    // 150.250 in a yen pair gives 0.25 x 2 x 10000 = 5000 yen.
    const double move = side == Buy ? toPrice - fromPrice : fromPrice - toPrice;
    double value = move * lots * lot;
    if (!isYenQuoted(pairText)) {
        const auto rate = conversionRate(pairText);
        if (!rate)
            return 0;
        // A gain converts at the bid, a loss at the ask; for a sell an
        // unchanged price counts as a gain.
        const bool gain = side == Buy ? move > 0 : move >= 0;
        value *= gain ? rate->bid : rate->ask;
    }
    return truncYen(value);
}

qint64 yenAmountOfPriceMove(const QString &pairText, double pips, double lots)
{
    if (!hasPairText(pairText))
        return 0;
    // The same distance / 10^digits x size x lot amount for every quote, as
    // the order windows read it; other quotes convert at the bid.
    const auto pair = pairRecord(pairText);
    const double lot = pair ? leadingDouble(pair->lotAmount) : 0.0;
    const double scale = std::pow(10.0, decimalDigits(pairText));
    // With 3 decimals, 25 pips on 2 lots of 10000 give 25 x 2 x 10000 / 1000 = 500 yen.
    if (isYenQuoted(pairText))
        return truncYen(pips * lots * lot / scale);
    const auto rate = conversionRate(pairText);
    if (!rate)
        return 0;
    return truncYen(rate->bid * (pips * lots * lot) / scale);
}

qint64 proportionalProfitLoss(const PositionSearchDtos &position, double quantity)
{
    const qint64 total = leadingInt64(position.totalProfitLoss);
    const qint64 settleable = leadingInt64(position.exitPossibleQty);
    // Guards the division below.
    if (settleable == 0)
        return 0;
    // Settling 1 of 4 lots with a total of 5000 gives 0.25 x 5000 = 1250 yen.
    return truncYen(quantity / double(settleable) * double(total));
}

qint64 pipsBetweenPrices(int decimalDigits, int side, bool isLimit, double price, double basePrice)
{
    // A limit sell or a non-limit buy is measured upwards from the base price, the other two
    // downwards. A price on the opposite side gives a negative count.
    const bool above = isLimit ? side == Sell : side != Sell;
    const double diff = above ? price - basePrice : basePrice - price;
    // Rounding comes first so that a binary fraction such as 99.9999 counts as 100 pips.
    return saturatingTrunc(std::round(std::pow(10.0, decimalDigits) * diff));
}

double priceOffsetByPips(int pips, int decimalDigits, int side, bool isLimit, double basePrice)
{
    const double offset = pips / std::pow(10.0, decimalDigits);
    // Mirrors the direction chosen in pipsBetweenPrices: a limit buy 100 pips from 150.000 with 3
    // decimals gives 149.900.
    const bool below = isLimit ? side != Sell : side == Sell;
    return below ? basePrice - offset : basePrice + offset;
}

// Reverses profitLossInYen: finds the starting price from which a move to basePrice yields
// yenAmount. For a buy of 2 lots of 10000 in a yen pair, 5000 yen and a base of 150.250 give a
// move of 0.25 and the price 150.000.
double priceForYenAmount(int side, const QString &pairText, double yenAmount, double basePrice, double lots)
{
    if (!hasPairText(pairText) || (side != Buy && side != Sell))
        return 0;
    const double lot = double(lotAmount(pairText));
    const double scale = std::trunc(std::pow(10.0, decimalDigits(pairText)));
    double move = 0;
    if (isYenQuoted(pairText)) {
        if (lots == 0 || lot == 0)
            return 0;
        move = yenAmount / lots / lot;
    } else {
        const auto rate = conversionRate(pairText);
        if (!rate)
            return 0;
        // Bid for a gain and ask for a loss, matching profitLossInYen, so both directions use the
        // same rate.
        const double conversion = yenAmount >= 0 ? rate->bid : rate->ask;
        const double divisor = lot * (conversion * lots);
        if (divisor == 0)
            return 0;
        move = yenAmount / divisor;
    }
    // A very small divisor can still overflow the quotient, and such a value must not reach the
    // price.
    if (!std::isfinite(move))
        return 0;
    return cutToDecimals(side == Buy ? basePrice - move : basePrice + move, scale);
}
