/*
 * Ties the periods, flags, line types and colours of the overlay to archive keys and theme names
 * in one layout, and writes and reads the record through it. The layout is built on the first call
 * and shared by all records afterwards.
 */
#include "chartmodel/indicators/ChartSettingsIchimoku.h"

const ChartRecordLayout<ChartSettingsIchimoku> &ChartSettingsIchimoku::layout()
{
    using I = ChartSettingsIchimoku;
    using namespace ChartFields;
    // precedind1stLine holds the forward shift of both leading spans and precedind2ndLine the
    // window of the second, so by default span 2 looks at 52 bars and is drawn 26 bars ahead. The
    // colour keys don't follow the member names: turnColor is stored under "ichiTurningColorKey"
    // and the span colours under "ichiPreAColorKey" and "ichiPreBColorKey". Take a key from this
    // list, not from the member.
    static const ChartRecordLayout<I> l{
        QStringLiteral("Chart.BaseSetting.ChartIchimokuSetting"),
        true,
        {
            period(&I::stdLine, "stdLineKey", 26),
            period(&I::turnLine, "turnLineKey", 9),
            period(&I::delayLine, "delayLineKey", 26),
            period(&I::precedind1stLine, "precedind1stLineKey", 26),
            period(&I::precedind2ndLine, "precedind2ndLineKey", 52),
            flag(&I::showStdLine, "showStdLineKey", true),
            flag(&I::showTurnLine, "showTurnLineKey", true),
            flag(&I::showDelayLine, "showDelayLineKey", true),
            flag(&I::showPre1Line, "showPre1LineKey", true),
            flag(&I::showPre2Line, "showPre2LineKey", true),
            flag(&I::showFill, "showFillKey", true),
            lineType(&I::stdLineType, "stdLineTypeKey", 0),
            lineType(&I::turnLineType, "turnLineTypeKey", 0),
            lineType(&I::delayLineType, "delayLineTypeKey", 0),
            lineType(&I::precedind1stLineType, "precedind1stLineTypeKey", 0),
            lineType(&I::precedind2ndLineType, "precedind2ndLineTypeKey", 0),
            color(&I::stdColor, "ichiStdColorKey", "stdColor"),
            color(&I::turnColor, "ichiTurningColorKey", "turnColor"),
            color(&I::precedind1stLineColor, "ichiPreAColorKey", "precedind1stLineColor"),
            color(&I::precedind2stLineColor, "ichiPreBColorKey", "precedind2stLineColor"),
            color(&I::delayColor, "ichiDelayColorKey", "delayColor"),
            color(&I::fillColor1, "ichiFill1ColorKey", "fillColor1"),
            color(&I::fillColor2, "ichiFill2ColorKey", "fillColor2"),
        }};
    return l;
}

void ChartSettingsIchimoku::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsIchimoku::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
