#pragma once
// Price distances turned into pips and yen and back. They read the pair's
// trading conditions through the service client's pair lookups and the live
// rate rows of the data cache, and change nothing; callable from any thread.
//
// Pair text: "EUR/USD" style; characters 4 to 6 are the quote currency. A text
// shorter than seven characters gives 0. For a quote currency other than JPY
// the yen conversion uses the rate row of the pair "<quote>/JPY"; when the
// broker has no such pair, or its bid or ask is empty, the result is 0.
// Side: 1 buy, 2 sell. isLimit: a limit (take-profit) price, else a stop price.
#include <QString>
#include <QtGlobal>
#include "push/cache/DataProvider.h"

// The first row of the calculating rate list whose symbolCode equals the code.
DataProvider::RateRow rateRowForSymbol(const QString &symbolCode);

// Profit (positive) or loss (negative) in yen of moving a position of the
// side from one price to another; yen-truncated.
qint64 profitLossInYen(int side, const QString &pairText, double fromPrice, double toPrice, double lots);

// Yen value of that many pips for that many lots: pips / 10^digits x lots x
// lot amount, converted at the bid for a quote other than JPY; yen-truncated.
qint64 yenAmountOfPriceMove(const QString &pairText, double pips, double lots);

// The share of the position's total profit or loss that falls on the
// quantity to settle; yen-truncated; 0 when the position has no settleable lots.
qint64 proportionalProfitLoss(const PositionSearchDtos &position, double quantity);

// Signed whole number of pips from the base price to the price, positive when
// the price lies on the expected side of the base (limit: buy below, sell
// above; stop: buy above, sell below). Halves round away from zero.
qint64 pipsBetweenPrices(int decimalDigits, int side, bool isLimit, double price, double basePrice);

// The price P for which profitLossInYen(side, P, base, lots) gives the amount,
// cut (not rounded) to the pair's decimals. 0 for another side, or when the
// lots, the lot amount or the conversion rate is 0 (no such price exists).
double priceForYenAmount(int side, const QString &pairText, double yenAmount, double basePrice, double lots);

// The price that many pips away from the base price, on the side the order
// kind implies; the inverse of pipsBetweenPrices, not rounded.
double priceOffsetByPips(int pips, int decimalDigits, int side, bool isLimit, double basePrice);
