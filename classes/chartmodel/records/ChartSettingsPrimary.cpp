/*
 * Saves and restores the price-series settings through one table that ties members to their key
 * strings. encodeWithCoder and initWithCoder hold no field code of their own: both pass the record
 * to the table from layout(), so writing and reading use the same entries. A member without an
 * entry there is neither saved nor restored.
 */
#include "chartmodel/records/ChartSettingsPrimary.h"

// The table is built on the first call and the same object is returned from then on; C++ runs this
// construction once even when several threads call.
const ChartRecordLayout<ChartSettingsPrimary> &ChartSettingsPrimary::layout()
{
    using P = ChartSettingsPrimary;
    using namespace ChartFields;
    // The line-type entries need the ChartFields:: prefix: inside this class a bare lineType finds
    // the data member, which hides the function of that name.
    static const ChartRecordLayout<P> l{
        QStringLiteral("Chart.BaseSetting.ChartPrimarySetting"),
        true,
        {
            flag(&P::showUpFill, "showUpFillKey", true),
            flag(&P::showDownFill, "showDownFillKey", true),
            flag(&P::showLineFill, "showLineFillKey", true),
            ChartFields::lineType(&P::lineType, "lineTypeKey", 0),
            ChartFields::lineType(&P::lineBidType, "lineBidTypeKey", 0),
            ChartFields::lineType(&P::lineAskType, "lineAskTypeKey", 0),
            ChartFields::lineType(&P::lineRateType, "lineRateTypeKey", 0),
            color(&P::candleUpBorderColor, "candleUpBorderColorKey", "candleUpBorderColor"),
            color(&P::candleUpFillColor, "candleUpFillColorKey", "candleUpFillColor"),
            color(&P::candleDownBorderColor, "candleDownBorderColorKey", "candleDownBorderColor"),
            color(&P::candleDownFillColor, "candleDownFillColorKey", "candleDownFillColor"),
            color(&P::candleNoChangeColor, "candleNoChangeColorKey", "candleNoChangeColor"),
            color(&P::lineColor, "lineColorKey", "lineColor"),
            color(&P::lineBidColor, "lineBidColorKey", "lineBidColor"),
            color(&P::lineAskColor, "lineAskColorKey", "lineAskColor"),
            color(&P::lineFillColor, "lineFillColorKey", "lineFillColor"),
            color(&P::turningPointMountainColor, "turningPointMountainColorKey", "turningPointMountainColor"),
            color(&P::turningPointValleyColor, "turningPointValleyColorKey", "turningPointValleyColor"),
            color(&P::lineRateColor, "lineRateColorKey", "lineRateColor"),
        },
        kColorWellMinimumAlpha};
    return l;
}

void ChartSettingsPrimary::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsPrimary::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
