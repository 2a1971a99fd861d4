/*
 * Reads, writes and defaults the span record from a single field list. The two cloud colours are
 * optional in that list, and initWithCoder fills them in before the list is read, so an archive
 * without their keys still gives a coloured cloud.
 */
#include "chartmodel/indicators/ChartSettingsSpan.h"

namespace {
const QString kCloud1Key = QStringLiteral("spanCloud1ColorKey");
const QString kCloud2Key = QStringLiteral("spanCloud2ColorKey");
} // namespace

const ChartRecordLayout<ChartSettingsSpan> &ChartSettingsSpan::layout()
{
    using S = ChartSettingsSpan;
    using namespace ChartFields;
    // The fallback strings count only in init(): where the theme has no spanAColor entry,
    // setDefaults puts 0000FF there. initWithDefault then applies the theme again without
    // fallbacks, which can leave such a colour empty. The form of the cloud colours is settled by
    // spanAColorKey, the first colour listed.
    static const ChartRecordLayout<S> l{
        QStringLiteral("Chart.BaseSetting.ChartSpanSetting"),
        true,
        {
            period(&S::spanAPeriod, "spanAPeriodKey", 9),
            period(&S::spanBPeriod, "spanBPeriodKey", 52),
            period(&S::spanChikouPeriod, "spanChikouPeriodKey", 26),
            flag(&S::showSpanA, "showSpanAKey", true),
            flag(&S::showSpanB, "showSpanBKey", true),
            flag(&S::showSpanCloud, "showSpanCloudKey", true),
            flag(&S::showSpanChikouLine, "showSpanChikouLineKey", true),
            lineType(&S::spanALineType, "spanALineTypeKey", 0),
            lineType(&S::spanBLineType, "spanBLineTypeKey", 0),
            lineType(&S::spanChikouLineType, "spanChikouLineTypeKey", 0),
            color(&S::spanAColor, "spanAColorKey", "spanAColor", "0000FF"),
            color(&S::spanBColor, "spanBColorKey", "spanBColor", "FF0000"),
            color(&S::spanChikouColor, "spanChikouColorKey", "spanChikouColor", "FF00FF"),
            color(&S::spanCloud1Color, kCloud1Key, "spanCloud1Color", "0000FF", true),
            color(&S::spanCloud2Color, kCloud2Key, "spanCloud2Color", "FF0000", true),
        }};
    return l;
}

void ChartSettingsSpan::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}

void ChartSettingsSpan::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // The cloud colours came later: archives without them get blue and red,
    // whatever the chart background.
    spanCloud1Color = ColorCorvane::initWithHTMLString(QStringLiteral("0000FF"));
    spanCloud2Color = ColorCorvane::initWithHTMLString(QStringLiteral("FF0000"));
    // Has to follow the two assignments: decode leaves a member as it stands when its optional key
    // is absent, and replaces it when the key is present.
    layout().decode(*this, coder);
}
