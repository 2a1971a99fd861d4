/*
 * Lists the fill flags and the candle colours in one layout and archives and restores the record
 * through it; there are no periods or line types, since the pane has only candles to style.
 */
#include "chartmodel/indicators/ChartSettingsHeiken.h"

const ChartRecordLayout<ChartSettingsHeiken> &ChartSettingsHeiken::layout()
{
    using H = ChartSettingsHeiken;
    using namespace ChartFields;
    // The order of this list counts, not that of the class: candleUpBorderColor is the fourth
    // colour declared in the class but has to be the first one here.
    static const ChartRecordLayout<H> l{
        QStringLiteral("Chart.BaseSetting.ChartHeikenSetting"),
        true,
        {
            flag(&H::showUpFill, "showUpFillKey", true),
            flag(&H::showDownFill, "showDownFillKey", true),
            // "candleUpBorderColorKey" decides the colour form.
            color(&H::candleUpBorderColor, "candleUpBorderColorKey", "candleUpBorderColor"),
            color(&H::candleUpFillColor, "candleUpFillColorKey", "candleUpFillColor"),
            color(&H::candleDownFillColor, "candleDownFillColorKey", "candleDownFillColor"),
            color(&H::candleNoChangeColor, "candleNoChangeColorKey", "candleNoChangeColor"),
            color(&H::candleDownBorderColor, "candleDownBorderColorKey", "candleDownBorderColor"),
        }};
    return l;
}

void ChartSettingsHeiken::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsHeiken::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
