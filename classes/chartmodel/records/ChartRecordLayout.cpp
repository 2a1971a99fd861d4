/*
 * Does the colour work for the record template: theme lookup, and reading and writing single
 * colours in an archive. The template's decode asks colorFormOf once per record and hands the
 * answer to each decodeColor call, so one record is read in one form.
 */
#include "chartmodel/records/ChartRecordLayout.h"

#include "chartmodel/records/ArchivedColor.h"
#include "appearance/ColorDataBases.h"

namespace ChartRecordColors {

OptionalColor themeColor(const QString &section, const QString &entry)
{
    const auto base = ColorDataBases::getChartBaseSettingColorDatabase();
    if (!base)
        return std::nullopt;
    const QVariant part = base->value(section);
    // A missing section gives an invalid QVariant, so the type test covers absence too, as the
    // next one does for the entry.
    if (part.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant text = part.toMap().value(entry);
    if (text.typeId() != QMetaType::QString)
        return std::nullopt;
    return ColorCorvane::initWithHTMLString(text.toString());
}

ColorForm colorFormOf(const platform::KeyedUnarchiver &coder, const QString &firstColorKey)
{
    if (coder.decodeObjectForKey(firstColorKey))
        return ColorForm::Objects;
    // A stored red is 0xFF0000, or 16711680, and so counts as a code.
    return coder.decodeInt32ForKey(firstColorKey) >= 0 ? ColorForm::Codes : ColorForm::Objects;
}

OptionalColor decodeColor(const platform::KeyedUnarchiver &coder, const QString &key, ColorForm form)
{
    if (form == ColorForm::Codes)
        return ColorCorvane::colorFromCodeValue(coder.decodeInt32ForKey(key));
    if (const auto object = coder.decodeObjectForKey<ArchivedColor>(key))
        return object->color();
    // In the object form a missing colour stays empty, whereas the code form reads a missing key
    // as 0, black.
    return std::nullopt;
}

void encodeColor(platform::KeyedArchiver &coder, const OptionalColor &color, const QString &key)
{
    // An empty colour and black both become 0, so an empty one comes back as black.
    coder.encodeInt32(ColorCorvane::colorCodeValue(color), key);
}

} // namespace ChartRecordColors
