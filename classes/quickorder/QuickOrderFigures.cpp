/*
 * Turns rate texts and a pair's position row into the figures a quick-order window shows, as plain
 * functions that keep no state between calls. For the position summary the path has two steps:
 * withPipFigures writes the pip profits for the current rate into a copy of the row, then
 * positionDisplay turns that copy into texts, signs and button states. Both steps take the same
 * allPositions choice, because it decides which of the two sets of fields is written and which is
 * read.
 */
#include "quickorder/QuickOrderFigures.h"

#include <QLocale>
#include <cmath>
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "platform/Format.h"
#include "WebService/dto/PriceAndQuotationDtos.h"

namespace quickorder {

// Cuts from the right end, so the point stays wherever it falls: "151.234" has 7 characters, k is
// 4, and the parts are "151.", "23" and "4".
RateParts splitNumbetText(const OptionalText &text)
{
    QString t = text.value_or(QStringLiteral("0.000"));
    if (t.size() < 3)
        t = QStringLiteral("0.000");
    const qsizetype k = t.size() - 3;
    return {t.left(k), t.mid(k, 2), t.right(1)};
}

int getDecimalNumber(const OptionalText &text)
{
    // For "1.08345" the point is at index 1 of 7 characters, which gives 7 - 1 - 1 = 5.
    if (!text || text->isEmpty())
        return 0;
    const qsizetype dot = text->indexOf(u'.');
    return dot < 0 ? 0 : int(text->size() - dot - 1);
}

int getDisplaySpread(double bidValue, double askValue, int decimal)
{
    // The rounding comes before the cast because a difference such as 151.237 - 151.234, times
    // 1000, can land just under 3, which a bare int() would cut to 2.
    return int(roundToDigits(std::pow(10.0, decimal) * std::fabs(bidValue - askValue), 0));
}

QString spreadLabelText(const OptionalText &bidRate, const OptionalText &askRate, int decimalEffectiveDigit)
{
    if (!bidRate || !askRate || bidRate->isEmpty() || askRate->isEmpty())
        return QString();
    // The division by 10 turns units of the last digit into pips: 151.234 and 151.237 with 3
    // digits give 3 units, shown as 0.3. A crossed rate gives a negative figure here, unlike in
    // getDisplaySpread.
    const double pips =
        (leadingDouble(askRate) - leadingDouble(bidRate)) * std::pow(10.0, decimalEffectiveDigit) / 10.0;
    return QLocale().toString(pips, 'f', 1);
}

SideMove compareSide(double oldValue, double newValue)
{
    if (newValue > oldValue)
        return SideMove::Rise;
    if (newValue < oldValue)
        return SideMove::Fall;
    return SideMove::Same;
}

namespace {

QString pipText(double average, double against, int decimals, bool sell)
{
    if (average <= 0)
        return QStringLiteral("0");
    // A sell gains when the rate falls, a buy when it rises: with average 151.234, rate 151.200
    // and 3 decimals, a sell shows 34 and a buy -34.
    const double pips = (sell ? average - against : against - average) * std::pow(10.0, decimals);
    // Halves away from zero: a half that the subtraction left a hair short
    // of .5 still rounds up.
    const double nudged = pips + (pips >= 0 ? 1e-8 : -1e-8);
    return QString::number(qint64(roundToDigits(nudged, 0)));
}

int sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

QString zeroWhenZeroInt(const OptionalText &t)
{
    // Judges by the whole-number part, so "0.00" becomes "0", while a text with another whole part
    // is passed on as it came.
    return leadingInt64(t) == 0 ? QStringLiteral("0") : textOrEmpty(t);
}

} // namespace

// Without a rate both sides get "0". The two pip fields of the set not chosen keep what the row
// held.
OtcPositionSummaryDtos withPipFigures(const OtcPositionSummaryDtos &row, const push::RateRow &rate, int decimals,
                                      bool allPositions)
{
    OtcPositionSummaryDtos copy = row;
    const double ask = rate ? leadingDouble(rate->askRate) : 0;
    const double bid = rate ? leadingDouble(rate->bidRate) : 0;
    const double sellAverage = leadingDouble(allPositions ? row.sellExecPrice : row.sellExecPriceWithoutLock);
    const double buyAverage = leadingDouble(allPositions ? row.buyExecPrice : row.buyExecPriceWithoutLock);
    const QString sellPips = rate ? pipText(sellAverage, ask, decimals, true) : QStringLiteral("0");
    const QString buyPips = rate ? pipText(buyAverage, bid, decimals, false) : QStringLiteral("0");
    if (allPositions) {
        copy.sellPipProfitLoss = sellPips;
        copy.buyPipProfitLoss = buyPips;
    } else {
        copy.sellPipProfitLossWithoutLock = sellPips;
        copy.buyPipProfitLossWithoutLock = buyPips;
    }
    return copy;
}

PositionDisplay positionDisplay(const std::optional<OtcPositionSummaryDtos> &row, int decimals, bool allPositions,
                                qint32 allCloseOrderMethod)
{
    PositionDisplay d;
    // Without a row the pair holds no position: every figure is 0.
    const OtcPositionSummaryDtos r = row.value_or(OtcPositionSummaryDtos());
    d.hasRow = row.has_value();
    const auto pick = [allPositions](const OptionalText &all, const OptionalText &unlocked) {
        return allPositions ? all : unlocked;
    };
    d.sellRemainLot = zeroWhenZeroInt(pick(r.sellExitPossibleQty, r.sellExitPossibleQtyWithoutLockPosition));
    d.buyRemainLot = zeroWhenZeroInt(pick(r.buyExitPossibleQty, r.buyExitPossibleQtyWithoutLockPosition));
    const auto average = [decimals](const OptionalText &t) {
        // A zero average is written with the pair's decimals, so with 3 decimals it lines up with
        // real rates; other averages keep the text of the row.
        return leadingDouble(t) == 0 ? formatFixed(decimals, 0) : textOrEmpty(t);
    };
    d.sellAverageRate = average(pick(r.sellExecPrice, r.sellExecPriceWithoutLock));
    d.buyAverageRate = average(pick(r.buyExecPrice, r.buyExecPriceWithoutLock));
    const OptionalText sellPip = pick(r.sellPipProfitLoss, r.sellPipProfitLossWithoutLock);
    const OptionalText buyPip = pick(r.buyPipProfitLoss, r.buyPipProfitLossWithoutLock);
    d.sellPipProfitLoss = leadingDouble(sellPip) == 0 ? QStringLiteral("0") : groupedIntegerText(sellPip);
    d.buyPipProfitLoss = leadingDouble(buyPip) == 0 ? QStringLiteral("0") : groupedIntegerText(buyPip);
    const OptionalText sellEval = pick(r.sellPositionProfitLoss, r.sellPositionProfitLossWithoutLockPosition);
    const OptionalText buyEval = pick(r.buyPositionProfitLoss, r.buyPositionProfitLossWithoutLockPosition);
    d.sellEvaluateProfitLoss = groupedIntegerText(zeroWhenZeroInt(sellEval));
    d.buyEvaluateProfitLoss = groupedIntegerText(zeroWhenZeroInt(buyEval));
    // The total is summed from the raw texts, before grouping puts commas into them.
    const qint64 total = leadingInt64(sellEval) + leadingInt64(buyEval);
    d.total = groupedIntegerText(QString::number(total));
    d.sellPipSign = sign(leadingDouble(sellPip));
    d.buyPipSign = sign(leadingDouble(buyPip));
    d.sellEvaluateSign = sign(leadingDouble(sellEval));
    d.buyEvaluateSign = sign(leadingDouble(buyEval));
    d.totalSign = sign(leadingDouble(sellEval) + leadingDouble(buyEval));
    // The buttons go by the quantities of the whole position, also when the figures shown are
    // those without lock.
    d.buyButtonsEnabled = d.hasRow && leadingInt64(r.buyExitPossibleQty) > 0;
    d.sellButtonsEnabled = d.hasRow && leadingInt64(r.sellExitPossibleQty) > 0;
    d.allCloseByCurrencyEnabled = d.hasRow && allCloseOrderMethod == 0;
    return d;
}

bool remainLotFlashes(const QString &oldText, const QString &newText)
{
    if (oldText == newText)
        return false;
    // An empty cell and "0" both mean no lots, so the first fill of a window stays quiet, while
    // "3" to "0" or empty to "5" flashes.
    if ((oldText.isEmpty() && newText == u"0") || (oldText == u"0" && newText.isEmpty()))
        return false;
    return true;
}

} // namespace quickorder
