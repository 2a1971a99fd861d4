/*
 * Describes a centre line with three lines on each side, one further line with a period of its
 * own, and six fills as a single layout. Each of the eight lines has a show flag, a line type and
 * a colour; each fill has a flag and a colour. Writing and reading a record both go through this
 * layout, which is built on the first call and then shared.
 */
#include "chartmodel/indicators/ChartSettingsSBoll.h"

// By default the eight lines are shown and the six fills are hidden. The hex colours are
// symmetrical: level 3 has 00BFFF, level 2 has FF0000 and level 1 has 00FF00, the same for plus
// and minus and for the line and its fill. To change the colour of a level and keep this symmetry,
// change four entries.
const ChartRecordLayout<ChartSettingsSBoll> &ChartSettingsSBoll::layout()
{
    using S = ChartSettingsSBoll;
    using namespace ChartFields;
    // The first colour, "sbollPlus3ColorKey", decides the colour form.
    static const ChartRecordLayout<S> l{
        QStringLiteral("Chart.BaseSetting.ChartSBollSetting"),
        true,
        {
            period(&S::sbollTPPeriod, "sbollTPPeriodKey", 21),
            period(&S::sbollChikouLinePeriod, "sbollChikouLinePeriodKey", 21),
            flag(&S::showSBollPlus3, "showSBollPlus3Key", true),
            flag(&S::showSBollPlus2, "showSBollPlus2Key", true),
            flag(&S::showSBollPlus1, "showSBollPlus1Key", true),
            flag(&S::showSBollTP, "showSBollTPKey", true),
            flag(&S::showSBollMinus1, "showSBollMinus1Key", true),
            flag(&S::showSBollMinus2, "showSBollMinus2Key", true),
            flag(&S::showSBollMinus3, "showSBollMinus3Key", true),
            flag(&S::showSBollChikouLine, "showSBollChikouLineKey", true),
            flag(&S::showSBollFillPlus3, "showSBollFillPlus3Key", false),
            flag(&S::showSBollFillPlus2, "showSBollFillPlus2Key", false),
            flag(&S::showSBollFillPlus1, "showSBollFillPlus1Key", false),
            flag(&S::showSBollFillMinus1, "showSBollFillMinus1Key", false),
            flag(&S::showSBollFillMinus2, "showSBollFillMinus2Key", false),
            flag(&S::showSBollFillMinus3, "showSBollFillMinus3Key", false),
            lineType(&S::sbollPlus3LineType, "sbollPlus3LineTypeKey", 0),
            lineType(&S::sbollPlus2LineType, "sbollPlus2LineTypeKey", 0),
            lineType(&S::sbollPlus1LineType, "sbollPlus1LineTypeKey", 0),
            lineType(&S::sbollTPLineType, "sbollTPLineTypeKey", 0),
            lineType(&S::sbollMinus1LineType, "sbollMinus1LineTypeKey", 0),
            lineType(&S::sbollMinus2LineType, "sbollMinus2LineTypeKey", 0),
            lineType(&S::sbollMinus3LineType, "sbollMinus3LineTypeKey", 0),
            lineType(&S::sbollChikouLineType, "sbollChikouLineTypeKey", 0),
            color(&S::sbollPlus3Color, "sbollPlus3ColorKey", "sbollPlus3Color", "00BFFF"),
            color(&S::sbollPlus2Color, "sbollPlus2ColorKey", "sbollPlus2Color", "FF0000"),
            color(&S::sbollPlus1Color, "sbollPlus1ColorKey", "sbollPlus1Color", "00FF00"),
            color(&S::sbollTPColor, "sbollTPColorKey", "sbollTPColor", "0000FF"),
            color(&S::sbollMinus1Color, "sbollMinus1ColorKey", "sbollMinus1Color", "00FF00"),
            color(&S::sbollMinus2Color, "sbollMinus2ColorKey", "sbollMinus2Color", "FF0000"),
            color(&S::sbollMinus3Color, "sbollMinus3ColorKey", "sbollMinus3Color", "00BFFF"),
            color(&S::sbollChikouLineColor, "sbollChikouLineColorKey", "sbollChikouLineColor", "FF00FF"),
            color(&S::sbollFillPlus3Color, "sbollFillPlus3ColorKey", "sbollFillPlus3Color", "00BFFF"),
            color(&S::sbollFillPlus2Color, "sbollFillPlus2ColorKey", "sbollFillPlus2Color", "FF0000"),
            color(&S::sbollFillPlus1Color, "sbollFillPlus1ColorKey", "sbollFillPlus1Color", "00FF00"),
            color(&S::sbollFillMinus1Color, "sbollFillMinus1ColorKey", "sbollFillMinus1Color", "00FF00"),
            color(&S::sbollFillMinus2Color, "sbollFillMinus2ColorKey", "sbollFillMinus2Color", "FF0000"),
            color(&S::sbollFillMinus3Color, "sbollFillMinus3ColorKey", "sbollFillMinus3Color", "00BFFF"),
        }};
    // The static object lasts until the program ends, so a caller may keep the reference.
    return l;
}

void ChartSettingsSBoll::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    // Writes what the layout lists and nothing else: a member added to the class isn't archived
    // until it has an entry there.
    layout().encode(*this, coder);
}
void ChartSettingsSBoll::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Values are found by the key strings in the list, so a key has to stay as it is once archives
    // contain it, while the member behind it can be renamed.
    layout().decode(*this, coder);
}
