/*
 * Gives the record its fixed defaults and moves it to and from an archive by expanding the colour,
 * line type and flag tables. The defaults come from the tables alone, not from the theme. Decoding
 * uses them again, but just for guarded rows whose key is absent.
 */
#include "chart/ChartSettingsDisplay.h"

std::shared_ptr<ChartSettingsDisplay> ChartSettingsDisplay::init()
{
    auto s = std::make_shared<ChartSettingsDisplay>();
// The table holds plain RRGGBB numbers, so 0xE8E800 has to be converted to a colour before it is
// stored.
#define CVN_DEFAULT_COLOR(field, key, def, guarded) s->field = ColorCorvane::colorFromCodeValue(def);
#define CVN_DEFAULT_VALUE(field, key, def, guarded) s->field = def;
    CVN_CHART_DISPLAY_COLORS(CVN_DEFAULT_COLOR)
    CVN_CHART_DISPLAY_LINE_TYPES(CVN_DEFAULT_VALUE)
    CVN_CHART_DISPLAY_FLAGS(CVN_DEFAULT_VALUE)
#undef CVN_DEFAULT_COLOR
#undef CVN_DEFAULT_VALUE
    return s;
}

void ChartSettingsDisplay::encodeWithCoder(platform::KeyedArchiver &coder) const
{
#define CVN_ENCODE_FLAG(field, key, def, guarded) coder.encodeBool(field, QStringLiteral(key));
#define CVN_ENCODE_LINE_TYPE(field, key, def, guarded) coder.encodeInt32(field, QStringLiteral(key));
#define CVN_ENCODE_COLOR(field, key, def, guarded) ChartColorCoding::encodeCode(coder, field, QStringLiteral(key));
    CVN_CHART_DISPLAY_FLAGS(CVN_ENCODE_FLAG)
    CVN_CHART_DISPLAY_LINE_TYPES(CVN_ENCODE_LINE_TYPE)
    CVN_CHART_DISPLAY_COLORS(CVN_ENCODE_COLOR)
#undef CVN_ENCODE_FLAG
#undef CVN_ENCODE_LINE_TYPE
#undef CVN_ENCODE_COLOR
}

void ChartSettingsDisplay::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Takes the key as a run-time pointer, which QStringLiteral cannot accept, hence fromLatin1.
    auto present = [&](const char *key) { return coder.containsValueForKey(QString::fromLatin1(key)); };
// With its key absent, showLineBuyAverageContractPrice (guarded) turns on, while showLinePosition
// (not guarded) reads off.
#define CVN_DECODE_FLAG(field, key, def, guarded) \
    field = guarded && !present(key) ? def : coder.decodeBoolForKey(QStringLiteral(key));
#define CVN_DECODE_LINE_TYPE(field, key, def, guarded) \
    field = guarded && !present(key) ? def : coder.decodeInt32ForKey(QStringLiteral(key));
// The explicit ChartColor gives both branches of the conditional a common type.
#define CVN_DECODE_COLOR(field, key, def, guarded)                                                       \
    field = guarded && !present(key) ? ChartColor(ColorCorvane::colorFromCodeValue(def))                  \
                                     : ChartColorCoding::decode(coder, QStringLiteral(key), form);
    CVN_CHART_DISPLAY_FLAGS(CVN_DECODE_FLAG)
    CVN_CHART_DISPLAY_LINE_TYPES(CVN_DECODE_LINE_TYPE)
    const auto form = ChartColorCoding::formOf(coder, QStringLiteral("iconPositionColorKey"));
    // The form was found from iconPositionColorKey, an unguarded key, and must be known before
    // this expansion uses it.
    CVN_CHART_DISPLAY_COLORS(CVN_DECODE_COLOR)
#undef CVN_DECODE_FLAG
#undef CVN_DECODE_LINE_TYPE
#undef CVN_DECODE_COLOR
}
