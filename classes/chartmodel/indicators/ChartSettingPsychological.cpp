/*
 * One table ties the settings of the psychological line and its two averages to their archive keys
 * and defaults, and both encoding and decoding run through it. The table is built on the first
 * call of layout and then shared.
 */
#include "chartmodel/indicators/ChartSettingPsychological.h"

const ChartRecordLayout<ChartSettingPsychological> &ChartSettingPsychological::layout()
{
    using P = ChartSettingPsychological;
    using namespace ChartFields;
    // The keys are the stored format: renaming one cuts the setting off from archives already
    // written, while the member names can change freely. The header's initialisers are only zeros;
    // the working defaults stand here, 12 bars for the line, 3 for either average, and just the
    // line itself shown.
    static const ChartRecordLayout<P> l{QStringLiteral("Chart.BaseSetting.ChartPSYSetting"),
                                        true,
                                        {
                                            period(&P::PCI, "shortPSYValueKey", 12),
                                            flag(&P::showPCI, "showShortPSYKey", true),
                                            lineType(&P::pciLineType, "shortPSYLineTypeKey", 0),
                                            period(&P::percentPCI, "mediumPSYValueKey", 3),
                                            flag(&P::showPercentPCI, "showMediumPSYKey", false),
                                            lineType(&P::perPCILineType, "mediumPSYLineTypeKey", 0),
                                            period(&P::slowPCI, "longPSYValueKey", 3),
                                            flag(&P::showSlowPCI, "showLongPSYKey", false),
                                            lineType(&P::slowPCILineType, "longPSYLineTypeKey", 0),
                                            color(&P::pciColor, "shortPSYColorKey", "pciColor"),
                                            color(&P::perPCIColor, "mediumPSYColorKey", "perPCIColor"),
                                            color(&P::slowPCIColor, "longPSYColorKey", "slowPCIColor"),
                                        }};
    return l;
}

void ChartSettingPsychological::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingPsychological::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
