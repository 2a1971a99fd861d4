/*
 * Builds the one field list from which the moving average record gets its defaults, theme colours
 * and archive form. layout() fills in the general pattern of threePeriodLayout, and both archive
 * methods then walk the result, so a field left out of it is neither written nor read.
 */
#include "chartmodel/indicators/ChartSettingsSMA.h"

ChartRecordLayout<ChartSettingsSMA> ChartSettingsSMA::threePeriodLayout(const char *section, const QString &infix,
                                                                        const ThreePeriodDefaults &d)
{
    using S = ChartSettingsSMA;
    using namespace ChartFields;
    const QString &x = infix;
    ChartRecordLayout<S> l;
    l.section = QString::fromLatin1(section);
    // With the infix SMA the second key is "showShortSMAKey". These keys are the stored format:
    // rename one and older archives read as 0 or false there, not as the default.
    l.fields = {
        period(&S::shortPeriod, "short" + x + "ValueKey", d.shortPeriod),
        flag(&S::showShort, "showShort" + x + "Key", d.showShort),
        lineType(&S::shortLineType, "short" + x + "LineTypeKey", d.shortLineType),
        period(&S::mediumPeriod, "medium" + x + "ValueKey", d.mediumPeriod),
        flag(&S::showMedium, "showMedium" + x + "Key", d.showMedium),
        lineType(&S::mediumLineType, "medium" + x + "LineTypeKey", d.mediumLineType),
        period(&S::longPeriod, "long" + x + "ValueKey", d.longPeriod),
        flag(&S::showLong, "showLong" + x + "Key", d.showLong),
        lineType(&S::longLineType, "long" + x + "LineTypeKey", d.longLineType),
        color(&S::shortColor, "short" + x + "ColorKey", "shortColor"),
        color(&S::mediumColor, "medium" + x + "ColorKey", "mediumColor"),
        color(&S::longColor, "long" + x + "ColorKey", "longColor"),
    };
    return l;
}

const ChartRecordLayout<ChartSettingsSMA> &ChartSettingsSMA::layout()
{
    // Periods of 5, 13 and 21 bars, with the medium line hidden by default.
    static const auto l = threePeriodLayout("Chart.BaseSetting.ChartSMASetting", QStringLiteral("SMA"),
                                            {5, 13, 21, true, false, true, 0, 0, 0});
    return l;
}

void ChartSettingsSMA::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    // Colours go out as codes whatever form they were read in, so saving an older record converts
    // it.
    layout().encode(*this, coder);
}
void ChartSettingsSMA::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
