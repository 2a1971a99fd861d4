/*
 * Sets up the three-period table with RCI's own section, key text and periods 6, 9 and 27, then
 * encodes and decodes the inherited fields through it.
 */
#include "chartmodel/indicators/ChartSettingRCI.h"

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingRCI::layout()
{
    static const auto l = threePeriodLayout("Chart.BaseSetting.ChartRCISetting", QStringLiteral("RCI"),
                                            {6, 9, 27, true, false, true, 0, 0, 0});
    return l;
}

void ChartSettingRCI::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingRCI::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
