/*
 * Passes the periods 9, 14 and 42, a theme section and the name "RSI" to the shared three-line
 * layout, then archives and restores the inherited fields through it.
 */
#include "chartmodel/indicators/ChartSettingsRSI.h"

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingsRSI::layout()
{
    static const auto l = threePeriodLayout("Chart.BaseSetting.ChartRSISetting", QStringLiteral("RSI"),
                                            {9, 14, 42, true, false, true, 0, 0, 0});
    return l;
}

void ChartSettingsRSI::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsRSI::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
