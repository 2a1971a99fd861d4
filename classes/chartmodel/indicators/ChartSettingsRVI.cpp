/*
 * Ties the period and the styles of the RVI line and its signal line to archive keys and theme
 * names in one layout, through which the record is written and read.
 */
#include "chartmodel/indicators/ChartSettingsRVI.h"

const ChartRecordLayout<ChartSettingsRVI> &ChartSettingsRVI::layout()
{
    using R = ChartSettingsRVI;
    using namespace ChartFields;
    // offset is the number of bars summed, 10 by default, and not a shift of the line. The members
    // showSignal, signalLineType and signalColor have the same names as in ChartSettingsMACD, but
    // their keys here contain "RVI" and so differ from the ones used there.
    static const ChartRecordLayout<R> l{QStringLiteral("Chart.BaseSetting.ChartRVISetting"),
                                        true,
                                        {
                                            flag(&R::showRVI, "showRVIKey", true),
                                            flag(&R::showSignal, "showRVISignalKey", true),
                                            period(&R::offset, "RVIOffsetKey", 10),
                                            lineType(&R::rviLineType, "RVILineTypeKey", 0),
                                            lineType(&R::signalLineType, "RVISignalLineTypeKey", 0),
                                            color(&R::rviColor, "RVIColorKey", "rviColor", "FF00CCCC"),
                                            color(&R::signalColor, "RVIsignalColorKey", "signalColor", "FFFF0000"),
                                        }};
    return l;
}

void ChartSettingsRVI::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsRVI::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
