/*
 * Builds the price pane's settings from theme defaults and moves them to and from an archive. The
 * header's colour, flag and line-type lists are expanded once per task, so a field added to a list
 * is written and read along with the others.
 */
#include "chart/ChartSettingsPrimary.h"

const QString ChartSettingsPrimary::kThemeRecord = QStringLiteral("ChartPrimarySetting");

std::shared_ptr<ChartSettingsPrimary> ChartSettingsPrimary::init()
{
    auto s = std::make_shared<ChartSettingsPrimary>();
    s->takeThemeColors(false);
#define CVN_DEFAULT_FLAG(field, key) s->field = true;
    CVN_CHART_PRIMARY_FLAGS(CVN_DEFAULT_FLAG)
#undef CVN_DEFAULT_FLAG
    return s;
}

std::shared_ptr<ChartSettingsPrimary> ChartSettingsPrimary::initWithDefaultWhite()
{
    auto s = init();
    s->takeThemeColors(true);
    return s;
}

void ChartSettingsPrimary::takeThemeColors(bool white)
{
    const QString suffix = ChartColorCoding::themeSuffix(white);
// The field's own name is the theme key, as in "lineColor" plus the suffix, so renaming a field
// changes which theme entry is looked up; the archive keys are separate strings.
#define CVN_THEME_COLOR(field, key) field = ChartColorCoding::themeColor(kThemeRecord, QStringLiteral(#field) + suffix);
    CVN_CHART_PRIMARY_COLORS(CVN_THEME_COLOR)
#undef CVN_THEME_COLOR
}

void ChartSettingsPrimary::encodeWithCoder(platform::KeyedArchiver &coder) const
{
#define CVN_ENCODE_FLAG(field, key) coder.encodeBool(field, QStringLiteral(key));
#define CVN_ENCODE_LINE_TYPE(field, key) coder.encodeInt32(field, QStringLiteral(key));
#define CVN_ENCODE_COLOR(field, key) ChartColorCoding::encodeCode(coder, field, QStringLiteral(key));
    CVN_CHART_PRIMARY_FLAGS(CVN_ENCODE_FLAG)
    CVN_CHART_PRIMARY_LINE_TYPES(CVN_ENCODE_LINE_TYPE)
    CVN_CHART_PRIMARY_COLORS(CVN_ENCODE_COLOR)
#undef CVN_ENCODE_FLAG
#undef CVN_ENCODE_LINE_TYPE
#undef CVN_ENCODE_COLOR
}

void ChartSettingsPrimary::initWithCoder(const platform::KeyedUnarchiver &coder)
{
#define CVN_DECODE_FLAG(field, key) field = coder.decodeBoolForKey(QStringLiteral(key));
#define CVN_DECODE_LINE_TYPE(field, key) field = coder.decodeInt32ForKey(QStringLiteral(key));
// The name form is resolved where the list is expanded, so that local must be declared before the
// colours are read. One form, taken at candleUpBorderColorKey, serves all twelve.
#define CVN_DECODE_COLOR(field, key) field = ChartColorCoding::decode(coder, QStringLiteral(key), form);
    CVN_CHART_PRIMARY_FLAGS(CVN_DECODE_FLAG)
    CVN_CHART_PRIMARY_LINE_TYPES(CVN_DECODE_LINE_TYPE)
    const auto form = ChartColorCoding::formOf(coder, QStringLiteral("candleUpBorderColorKey"));
    CVN_CHART_PRIMARY_COLORS(CVN_DECODE_COLOR)
#undef CVN_DECODE_FLAG
#undef CVN_DECODE_LINE_TYPE
#undef CVN_DECODE_COLOR
}
