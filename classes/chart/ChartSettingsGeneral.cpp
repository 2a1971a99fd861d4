/*
 * Builds the pane background and grid settings for a black or a white chart and archives them.
 * Both variants start from init() and then overlay theme values, so the order of the calls decides
 * which value remains. Decoding uses neither the theme nor the table defaults.
 */
#include "chart/ChartSettingsGeneral.h"

const QString ChartSettingsGeneral::kThemeRecord = QStringLiteral("GeneralSetting");

std::shared_ptr<ChartSettingsGeneral> ChartSettingsGeneral::init()
{
    auto s = std::make_shared<ChartSettingsGeneral>();
    // Line types are not set here; they keep the 0 of their member initialisers.
    s->takeThemeColors(false);
#define CVN_DEFAULT_FLAG(field, key, def, themed) s->field = def;
    CVN_CHART_GENERAL_FLAGS(CVN_DEFAULT_FLAG)
#undef CVN_DEFAULT_FLAG
    return s;
}

std::shared_ptr<ChartSettingsGeneral> ChartSettingsGeneral::initWithDefaultBlack()
{
    auto s = init();
    // The colours are already the black ones from init(), so the themed flags are all that is left
    // to take.
    s->takeThemeFlags(false);
    return s;
}

std::shared_ptr<ChartSettingsGeneral> ChartSettingsGeneral::initWithDefaultWhite()
{
    auto s = init();
    // Replaces all ten black colours that init() loaded.
    s->takeThemeColors(true);
    s->takeThemeFlags(true);
    return s;
}

void ChartSettingsGeneral::takeThemeColors(bool white)
{
    const QString suffix = ChartColorCoding::themeSuffix(white);
// The entry name is the member name plus the suffix, for example bgColor_white.
#define CVN_THEME_COLOR(field, key) field = ChartColorCoding::themeColor(kThemeRecord, QStringLiteral(#field) + suffix);
    CVN_CHART_GENERAL_COLORS(CVN_THEME_COLOR)
#undef CVN_THEME_COLOR
}

void ChartSettingsGeneral::takeThemeFlags(bool white)
{
    const QString suffix = ChartColorCoding::themeSuffix(white);
// Rows with themed false keep the value from init(): showVerScale stays true, while
// showVerMiniScale is read from the theme. This must run after init(), which would reset it to
// false.
#define CVN_THEME_FLAG(field, key, def, themed) \
    if (themed)                                 \
        field = ChartColorCoding::themeFlag(kThemeRecord, QStringLiteral(#field) + suffix);
    CVN_CHART_GENERAL_FLAGS(CVN_THEME_FLAG)
#undef CVN_THEME_FLAG
}

void ChartSettingsGeneral::encodeWithCoder(platform::KeyedArchiver &coder) const
{
// Keys come from the table, not from the member names: showVerMiniScale is written as
// showVerMiniKey.
#define CVN_ENCODE_FLAG(field, key, def, themed) coder.encodeBool(field, QStringLiteral(key));
#define CVN_ENCODE_LINE_TYPE(field, key) coder.encodeInt32(field, QStringLiteral(key));
#define CVN_ENCODE_COLOR(field, key) ChartColorCoding::encodeCode(coder, field, QStringLiteral(key));
    CVN_CHART_GENERAL_FLAGS(CVN_ENCODE_FLAG)
    CVN_CHART_GENERAL_LINE_TYPES(CVN_ENCODE_LINE_TYPE)
    CVN_CHART_GENERAL_COLORS(CVN_ENCODE_COLOR)
#undef CVN_ENCODE_FLAG
#undef CVN_ENCODE_LINE_TYPE
#undef CVN_ENCODE_COLOR
}

void ChartSettingsGeneral::initWithCoder(const platform::KeyedUnarchiver &coder)
{
// There is no guarded column here, so an absent key gives the decoder's own value even where
// init() would set true.
#define CVN_DECODE_FLAG(field, key, def, themed) field = coder.decodeBoolForKey(QStringLiteral(key));
#define CVN_DECODE_LINE_TYPE(field, key) field = coder.decodeInt32ForKey(QStringLiteral(key));
#define CVN_DECODE_COLOR(field, key) field = ChartColorCoding::decode(coder, QStringLiteral(key), form);
    CVN_CHART_GENERAL_FLAGS(CVN_DECODE_FLAG)
    CVN_CHART_GENERAL_LINE_TYPES(CVN_DECODE_LINE_TYPE)
    const auto form = ChartColorCoding::formOf(coder, QStringLiteral("verMiniScaleColorKey"));
    CVN_CHART_GENERAL_COLORS(CVN_DECODE_COLOR)
#undef CVN_DECODE_FLAG
#undef CVN_DECODE_LINE_TYPE
#undef CVN_DECODE_COLOR
}
