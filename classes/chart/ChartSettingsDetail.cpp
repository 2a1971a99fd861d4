/*
 * Fills, writes and reads the record by expanding its two field tables with a different macro for
 * each job. A row added to a table therefore gets its default, its archive entry and its decoding
 * together.
 */
#include "chart/ChartSettingsDetail.h"

const QString ChartSettingsDetail::kThemeRecord = QStringLiteral("DetailSetting");

std::shared_ptr<ChartSettingsDetail> ChartSettingsDetail::init()
{
    auto s = std::make_shared<ChartSettingsDetail>();
// The member name itself becomes the theme entry here and the archive key below, so renaming a
// member changes both.
#define CVN_DEFAULT_COLOR(field) s->field = ChartColorCoding::themeColor(kThemeRecord, QStringLiteral(#field));
#define CVN_DEFAULT_SIZE(field, def, guarded) s->field = def;
    CVN_CHART_DETAIL_COLORS(CVN_DEFAULT_COLOR)
    CVN_CHART_DETAIL_TEXT_SIZES(CVN_DEFAULT_SIZE)
#undef CVN_DEFAULT_COLOR
#undef CVN_DEFAULT_SIZE
    return s;
}

void ChartSettingsDetail::encodeWithCoder(platform::KeyedArchiver &coder) const
{
#define CVN_ENCODE_SIZE(field, def, guarded) coder.encodeInt32(field, QStringLiteral(#field));
#define CVN_ENCODE_COLOR(field) ChartColorCoding::encodeCode(coder, field, QStringLiteral(#field));
    CVN_CHART_DETAIL_TEXT_SIZES(CVN_ENCODE_SIZE)
    CVN_CHART_DETAIL_COLORS(CVN_ENCODE_COLOR)
#undef CVN_ENCODE_SIZE
#undef CVN_ENCODE_COLOR
}

void ChartSettingsDetail::initWithCoder(const platform::KeyedUnarchiver &coder)
{
// With no stored key, priceCrosslineTextSize (guarded) becomes 11, while priceAxisTextSize (not
// guarded) takes whatever decodeInt32ForKey returns.
#define CVN_DECODE_SIZE(field, def, guarded)                                                        \
    field = guarded && !coder.containsValueForKey(QStringLiteral(#field)) ? def                     \
                                                                           : coder.decodeInt32ForKey(QStringLiteral(#field));
// The name form is resolved where the macro is expanded, so it must be declared before the colour
// table below; one value serves all 18 colours.
#define CVN_DECODE_COLOR(field) field = ChartColorCoding::decode(coder, QStringLiteral(#field), form);
    CVN_CHART_DETAIL_TEXT_SIZES(CVN_DECODE_SIZE)
    const auto form = ChartColorCoding::formOf(coder, QStringLiteral("priceAxisTextColor"));
    CVN_CHART_DETAIL_COLORS(CVN_DECODE_COLOR)
#undef CVN_DECODE_SIZE
#undef CVN_DECODE_COLOR
}
