#pragma once
// The figures a quick-order window shows, without widgets: the rate split
// into its three parts, the number of decimals of a rate text, the spread in
// pips and in units of the last decimal, and the position summary of the
// pair (texts, signs for the colours, which settle-all and reverse buttons
// are enabled, when a remaining lot flashes).
#include <QString>
#include <optional>
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "platform/Types.h"
#include "push/records/PushRecords.h"

namespace quickorder {

// A rate text in three parts: the leading figures (with the point), the
// two pip digits, the last digit. Absent or shorter than three characters:
// "0.000".
struct RateParts
{
    QString left;
    QString middle;
    QString right;
};
RateParts splitNumbetText(const OptionalText &text);
// The characters after the first "."; 0 for none.
int getDecimalNumber(const OptionalText &text);
// round(10^decimals x |bid - ask|), halves away from zero.
int getDisplaySpread(double bidValue, double askValue, int decimal);
// The spread label: (ask - bid) x 10^digits / 10 with one decimal in the
// user's locale; empty when either rate text is missing.
QString spreadLabelText(const OptionalText &bidRate, const OptionalText &askRate, int decimalEffectiveDigit);

// Which way a shown side moved.
enum class SideMove { Same, Rise, Fall };
SideMove compareSide(double oldValue, double newValue);

// The position summary of one pair as shown.
struct PositionDisplay
{
    bool hasRow = false;
    QString sellRemainLot, buyRemainLot;
    QString sellAverageRate, buyAverageRate;
    QString sellPipProfitLoss, buyPipProfitLoss;
    QString sellEvaluateProfitLoss, buyEvaluateProfitLoss;
    QString total;
    // -1, 0 or 1: the sign colours of the four figures and the total.
    int sellPipSign = 0, buyPipSign = 0, sellEvaluateSign = 0, buyEvaluateSign = 0, totalSign = 0;
    bool sellButtonsEnabled = false; // sell settle-all and sell reverse
    bool buyButtonsEnabled = false;
    bool allCloseByCurrencyEnabled = false;
};

// The window's copy of the pair's row with the pip figures written (of all
// positions, or of those without lock): sell (average - ask) x 10^d, buy
// (bid - average) x 10^d, halves away from zero, for a side whose average
// is above 0; "0" otherwise.
OtcPositionSummaryDtos withPipFigures(const OtcPositionSummaryDtos &row, const push::RateRow &rate, int decimals,
                                      bool allPositions);
// The display of the row, alike in every layout: the pips, the valued
// profits and their total with "," grouping (as the margin bar writes its
// amounts). No row, as after the pair's last position was settled: every
// figure 0 and every button disabled.
PositionDisplay positionDisplay(const std::optional<OtcPositionSummaryDtos> &row, int decimals, bool allPositions,
                                qint32 allCloseOrderMethod);
// A remaining-lot cell flashes when its text changes, except between empty
// and "0".
bool remainLotFlashes(const QString &oldText, const QString &newText);

} // namespace quickorder
