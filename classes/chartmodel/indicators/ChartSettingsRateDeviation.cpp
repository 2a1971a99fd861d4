/*
 * Passes the periods 5, 13 and 21, a theme section and the name "RATE" to the shared three-line
 * layout; unlike the RSI defaults, the last three values aren't all zero.
 */
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingsRateDeviation::layout()
{
    static const auto l = threePeriodLayout("Chart.BaseSetting.ChartRateDeviationSetting", QStringLiteral("RATE"),
                                            {5, 13, 21, true, false, true, 1, 2, 0});
    return l;
}

void ChartSettingsRateDeviation::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}

void ChartSettingsRateDeviation::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
