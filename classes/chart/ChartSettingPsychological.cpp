/*
 * Describes the record as one table of members, archive keys and defaults, which encoding and
 * decoding share, so the two cannot drift apart.
 */
#include "chart/ChartSettingPsychological.h"

const ChartRecordLayout<ChartSettingPsychological> &ChartSettingPsychological::layout()
{
    using P = ChartSettingPsychological;
    using namespace ChartFields;
    // Built on the first call and reused afterwards. The keys do not follow the member names:
    // percentPCI, 3 and hidden by default, is stored under mediumPSYValueKey. Changing a key
    // string would leave the value in existing archives unread.
    static const ChartRecordLayout<P> l{
        QStringLiteral("Chart.BaseSetting.ChartPSYSetting"),
        true,
        {
            int32(&P::PCI, "shortPSYValueKey", 12),
            flag(&P::showPCI, "showShortPSYKey", true),
            int32(&P::pciLineType, "shortPSYLineTypeKey", 0),
            int32(&P::percentPCI, "mediumPSYValueKey", 3),
            flag(&P::showPercentPCI, "showMediumPSYKey", false),
            int32(&P::perPCILineType, "mediumPSYLineTypeKey", 0),
            int32(&P::slowPCI, "longPSYValueKey", 3),
            flag(&P::showSlowPCI, "showLongPSYKey", false),
            int32(&P::slowPCILineType, "longPSYLineTypeKey", 0),
            color(&P::pciColor, "shortPSYColorKey", "pciColor"),
            color(&P::perPCIColor, "mediumPSYColorKey", "perPCIColor"),
            color(&P::slowPCIColor, "longPSYColorKey", "slowPCIColor"),
        }};
    return l;
}

void ChartSettingPsychological::encodeWithCoder(platform::KeyedArchiver &coder) const { layout().encode(*this, coder); }
void ChartSettingPsychological::initWithCoder(const platform::KeyedUnarchiver &coder) { layout().decode(*this, coder); }
