/*
 * Moves chart colours between memory, keyed archives and the theme section. An archive holds a
 * colour either as an integer code, converted by ColorCorvane, or as an ArchivedColor object with
 * four components. The result of formOf steers decode, so it has to be obtained first. Theme
 * lookups go through themeEntry and keep no copy here, so each call asks ColorDataBases again.
 */
#include "chart/ChartColor.h"

#include <QVariantMap>
#include "ui/ColorDataBases.h"

namespace {
const QString kRed = QStringLiteral("red");
const QString kGreen = QStringLiteral("green");
const QString kBlue = QStringLiteral("blue");
const QString kAlpha = QStringLiteral("alpha");

std::optional<QVariant> themeEntry(const QString &record, const QString &entry)
{
    const auto section = ColorDataBases::getChartBaseSettingColorDatabase();
    if (!section)
        return std::nullopt;
    // The record is found under one flat, dotted key, not by descending through nested maps.
    // Anything but a map there counts as a missing entry.
    const QVariant dictionary = section->value(QStringLiteral("Chart.BaseSetting.") + record);
    if (dictionary.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = dictionary.toMap();
    const auto it = map.constFind(entry);
    if (it == map.cend())
        return std::nullopt;
    return *it;
}
} // namespace

void ArchivedColor::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(0, 0, 0);
    coder.encodeDouble(rgb.redF(), kRed);
    coder.encodeDouble(rgb.greenF(), kGreen);
    coder.encodeDouble(rgb.blueF(), kBlue);
    coder.encodeDouble(rgb.alphaF(), kAlpha);
}

void ArchivedColor::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Missing colour components read 0 and a missing alpha reads 1, which gives opaque black. The
    // clamp matters because QColor::fromRgbF returns an invalid colour for an alpha outside 0 to
    // 1.
    auto component = [&](const QString &key, double fallback) {
        const double v = coder.containsValueForKey(key) ? coder.decodeDoubleForKey(key) : fallback;
        return float(qBound(0.0, v, 1.0));
    };
    color = QColor::fromRgbF(component(kRed, 0), component(kGreen, 0), component(kBlue, 0), component(kAlpha, 1));
}

namespace ChartColorCoding {

Form formOf(const platform::KeyedUnarchiver &coder, const QString &firstColorKey)
{
    if (coder.decodeObjectForKey<ArchivedColor>(firstColorKey))
        return Form::Object;
    // Codes run from 0 to 0xFFFFFF, so a negative integer cannot be one. A record marked that way
    // reads as Object, and its first colour comes back empty.
    return coder.decodeInt32ForKey(firstColorKey) < 0 ? Form::Object : Form::Code;
}

ChartColor decode(const platform::KeyedUnarchiver &coder, const QString &key, Form form)
{
    if (form == Form::Object)
        return decodeObject(coder, key);
    return ColorCorvane::colorFromCodeValue(coder.decodeInt32ForKey(key));
}

void encodeCode(platform::KeyedArchiver &coder, const ChartColor &color, const QString &key)
{
    coder.encodeInt32(ColorCorvane::colorCodeValue(color), key);
}

void encodeObject(platform::KeyedArchiver &coder, const ChartColor &color, const QString &key)
{
    // Emptiness does not survive a round trip: an empty or invalid colour is stored as black and
    // decodeObject returns it as a real colour.
    const ArchivedColor object(color && color->isValid() ? *color : QColor(0, 0, 0));
    coder.encodeObject(&object, key);
}

ChartColor decodeObject(const platform::KeyedUnarchiver &coder, const QString &key)
{
    if (const auto object = coder.decodeObjectForKey<ArchivedColor>(key))
        return object->color;
    return std::nullopt;
}

QString themeSuffix(bool white)
{
    return white ? QStringLiteral("_white") : QStringLiteral("_black");
}

ChartColor themeColor(const QString &record, const QString &entry)
{
    const auto value = themeEntry(record, entry);
    // QVariant would also turn a number into text, so the type is checked before the value is
    // parsed as a colour.
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return ColorCorvane::initWithHTMLString(value->toString());
}

bool themeFlag(const QString &record, const QString &entry)
{
    const auto value = themeEntry(record, entry);
    // Only a real Boolean counts; the text "true" or the number 1 reads false.
    return value && value->typeId() == QMetaType::Bool && value->toBool();
}

} // namespace ChartColorCoding
