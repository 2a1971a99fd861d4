/*
 * Fills, archives and restores the per-tool drawing defaults by expanding the two field lists of
 * the header, so the three methods always cover the same fields. Each expansion picks the column
 * it needs: creation takes the default, decoding takes the fallback, encoding takes neither.
 */
#include "core/settings/TrendlineSetting.h"

std::shared_ptr<TrendlineSetting> TrendlineSetting::initWithDefault()
{
    auto s = std::make_shared<TrendlineSetting>();
#define CVN_DEFAULT(field, def, fallback) s->field = def;
    CVN_TRENDLINE_BOOLS(CVN_DEFAULT)
    CVN_TRENDLINE_INTS(CVN_DEFAULT)
#undef CVN_DEFAULT
    return s;
}

void TrendlineSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
// The key is the field's own name plus "Key": showStartExtendLine is stored under
// "showStartExtendLineKey". Renaming a field therefore changes its key, and values archived under
// the old one decode as the fallback.
#define CVN_ENCODE_BOOL(field, def, fallback) coder.encodeBool(field, QStringLiteral(#field "Key"));
#define CVN_ENCODE_INT(field, def, fallback) coder.encodeInt32(field, QStringLiteral(#field "Key"));
    CVN_TRENDLINE_BOOLS(CVN_ENCODE_BOOL)
    CVN_TRENDLINE_INTS(CVN_ENCODE_INT)
#undef CVN_ENCODE_BOOL
#undef CVN_ENCODE_INT
}

void TrendlineSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
// The braces give each expansion its own scope, so the many key constants don't clash.
#define CVN_DECODE_BOOL(field, def, fallback)                                               \
    {                                                                                       \
        const QString key = QStringLiteral(#field "Key");                                   \
        field = coder.containsValueForKey(key) ? coder.decodeBoolForKey(key) : fallback;    \
    }
#define CVN_DECODE_INT(field, def, fallback)                                                \
    {                                                                                       \
        const QString key = QStringLiteral(#field "Key");                                   \
        field = coder.containsValueForKey(key) ? coder.decodeInt32ForKey(key) : fallback;   \
    }
    CVN_TRENDLINE_BOOLS(CVN_DECODE_BOOL)
    CVN_TRENDLINE_INTS(CVN_DECODE_INT)
#undef CVN_DECODE_BOOL
#undef CVN_DECODE_INT
}
