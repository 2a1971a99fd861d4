/*
 * Holds the Ichimoku record's table of periods, visibility flags, line styles and colours, and
 * routes both archive directions through it.
 */
#include "chart/ChartSettingsIchimoku.h"

const ChartRecordLayout<ChartSettingsIchimoku> &ChartSettingsIchimoku::layout()
{
    using I = ChartSettingsIchimoku;
    using namespace ChartFields;
    // The table is created once, on first use. The periods start at the indicator's customary 9,
    // 26 and 52, every line and the fill are shown, and every line type is 0. Each row ties a
    // member to its key through a member pointer, so a wrong member type can be caught by the
    // compiler, but two swapped keys of the same kind cannot: they would load one setting into the
    // other.
    static const ChartRecordLayout<I> l{
        QStringLiteral("Chart.BaseSetting.ChartIchimokuSetting"),
        true,
        {
            int32(&I::stdLine, "stdLineKey", 26),
            int32(&I::turnLine, "turnLineKey", 9),
            int32(&I::delayLine, "delayLineKey", 26),
            int32(&I::precedind1stLine, "precedind1stLineKey", 26),
            int32(&I::precedind2ndLine, "precedind2ndLineKey", 52),
            flag(&I::showStdLine, "showStdLineKey", true),
            flag(&I::showTurnLine, "showTurnLineKey", true),
            flag(&I::showDelayLine, "showDelayLineKey", true),
            flag(&I::showPre1Line, "showPre1LineKey", true),
            flag(&I::showPre2Line, "showPre2LineKey", true),
            flag(&I::showFill, "showFillKey", true),
            int32(&I::stdLineType, "stdLineTypeKey", 0),
            int32(&I::turnLineType, "turnLineTypeKey", 0),
            int32(&I::delayLineType, "delayLineTypeKey", 0),
            int32(&I::precedind1stLineType, "precedind1stLineTypeKey", 0),
            int32(&I::precedind2ndLineType, "precedind2ndLineTypeKey", 0),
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

// Saving and loading walk the same rows, so a setting missing from the table is neither written
// nor restored.
void ChartSettingsIchimoku::encodeWithCoder(platform::KeyedArchiver &coder) const { layout().encode(*this, coder); }
void ChartSettingsIchimoku::initWithCoder(const platform::KeyedUnarchiver &coder) { layout().decode(*this, coder); }
