/*
 * Describes the three exponential-average lines as a layout over the fields inherited from
 * ChartSettingsSMA, and archives and restores the record through that one layout, so both
 * directions use the same keys.
 */
#include "chartmodel/indicators/ChartSettingsEMA.h"

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingsEMA::layout()
{
    static const auto l = [] {
        // Kept non-const inside the lambda because one key is still renamed before the layout is
        // published as const.
        auto out = threePeriodLayout("Chart.BaseSetting.ChartEMASetting", QStringLiteral("EMA"),
                                     {5, 12, 26, true, false, true, 0, 0, 0});
        // The medium show flag has always been stored under this spelling.
        for (auto &f : out.fields)
            if (f.key == QLatin1String("showMediumEMAKey"))
                f.key = QStringLiteral("showMeidumEMAKey");
        return out;
    }();
    return l;
}

void ChartSettingsEMA::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsEMA::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
