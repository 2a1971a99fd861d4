/*
 * Ties the three periods, the show flags and the drawing styles of the pane to archive keys and
 * theme names in one layout, which serves both writing and reading. The two lines have a line type
 * each, while the bars have outline and fill colours instead.
 */
#include "chartmodel/indicators/ChartSettingsMACD.h"

const ChartRecordLayout<ChartSettingsMACD> &ChartSettingsMACD::layout()
{
    using M = ChartSettingsMACD;
    using namespace ChartFields;
    // Stored keys are matched letter by letter, so their uneven capitals have to be kept:
    // "macdUpborderColorKey" stands beside "macdDownBorderColorKey", and signalColor is stored
    // under "macdsignalColorKey".
    static const ChartRecordLayout<M> l{
        QStringLiteral("Chart.BaseSetting.ChartMACDSetting"),
        true,
        {
            period(&M::shortEMA, "shortEMAKey", 12),
            period(&M::longEMA, "longEMAKey", 26),
            period(&M::signal, "signalKey", 9),
            flag(&M::showMACD, "showMACDKey", true),
            flag(&M::showSignal, "showSignalKey", true),
            flag(&M::showBar, "showBarKey", true),
            lineType(&M::macdLineType, "macdLineTypeKey", 0),
            lineType(&M::signalLineType, "signalLineTypeKey", 0),
            color(&M::macdColor, "macdColorKey", "macdColor"),
            color(&M::signalColor, "macdsignalColorKey", "signalColor"),
            color(&M::borderBarUpColor, "macdUpborderColorKey", "borderBarUpColor"),
            color(&M::fillBarUpColor, "macdUpFillColorKey", "fillBarUpColor"),
            color(&M::borderBarDownColor, "macdDownBorderColorKey", "borderBarDownColor"),
            color(&M::fillBarDownColor, "macdDownFillColorKey", "fillBarDownColor"),
        }};
    return l;
}

void ChartSettingsMACD::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsMACD::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
