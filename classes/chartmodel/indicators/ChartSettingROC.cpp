/*
 * Keeps the rate of change settings in the inherited three-line fields, with periods 9, 38 and 72
 * as defaults and one table for writing and reading.
 */
#include "chartmodel/indicators/ChartSettingROC.h"

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingROC::layout()
{
    static const auto l = threePeriodLayout("Chart.BaseSetting.ChartROCSetting", QStringLiteral("ROC"),
                                            {9, 38, 72, true, false, true, 0, 0, 0});
    return l;
}

void ChartSettingROC::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingROC::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
