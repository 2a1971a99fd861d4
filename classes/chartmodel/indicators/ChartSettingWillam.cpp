/*
 * Stores the Williams %R settings through the three-period table, with defaults 5, 13 and 21. The
 * text WILLAM belongs to the stored format, so its spelling has to stay.
 */
#include "chartmodel/indicators/ChartSettingWillam.h"

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingWillam::layout()
{
    static const auto l = threePeriodLayout("Chart.BaseSetting.ChartWillamSetting", QStringLiteral("WILLAM"),
                                            {5, 13, 21, false, true, false, 0, 0, 0});
    return l;
}

void ChartSettingWillam::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingWillam::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
