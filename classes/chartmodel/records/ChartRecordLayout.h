#pragma once
// The indicator parameter records of a chart each list their fields once:
// member, archive key, default, and for a colour its theme entry and the
// colour the plain initialiser falls back to. Defaults, theme colours and the
// keyed archive all follow from that one list.
//
// Numbers may carry the range the settings windows let the user give them,
// and a record may name the lowest opacity its colours may hold (that of
// the colour wells); a record read from an archive or a template is brought
// into them before a chart uses it (ChartSettings does that for every
// record it reads).
//
// Colours are optional colours (an empty colour is no colour). The defaults
// come from the section of the record in the theme's "Chart.BaseSetting"
// dictionary, under the entry name followed by "_black" or "_white". In an
// archive a colour is its colour code 0xRRGGBB (alpha dropped, an empty colour
// written as 0); an older archive held colour objects instead. The form is
// decided once per record, on its first colour key: an object there, or a
// negative code, means every colour of the record is read as an object; a
// code of 0 or more (a missing key reads 0) means every colour is a code.
#include <QList>
#include <QString>
#include <cmath>
#include <memory>
#include <optional>
#include <variant>
#include "platform/KeyedArchive.h"
#include "appearance/ColorCorvane.h"

// The two default sets of a chart: a dark and a light chart background.
enum class ChartBackground { Black, White };

namespace ChartRecordColors {

// The colour of an entry of a section of "Chart.BaseSetting" in the theme
// table in use; nothing for a missing table, section or entry, or a text that
// is not a colour string of six or eight characters.
OptionalColor themeColor(const QString &section, const QString &entry);

enum class ColorForm { Codes, Objects };
ColorForm colorFormOf(const platform::KeyedUnarchiver &coder, const QString &firstColorKey);
OptionalColor decodeColor(const platform::KeyedUnarchiver &coder, const QString &key, ColorForm form);
void encodeColor(platform::KeyedArchiver &coder, const OptionalColor &color, const QString &key);

} // namespace ChartRecordColors

// The values a number may hold. A value outside is moved to the nearer bound,
// or to the lower one when `outsideToLow` (a line style the window does not
// offer shows as its first item); a value that is not a number takes the
// field's default.
struct ChartValueRange
{
    double low = 0;
    double high = 0;
    bool outsideToLow = false;
};

template <class Owner>
struct ChartRecordField
{
    using Member =
        std::variant<bool Owner::*, qint32 Owner::*, qint64 Owner::*, double Owner::*, OptionalColor Owner::*>;
    Member member;
    QString key;
    double defaultValue = 0;              // numbers and flags (a flag: non-zero is YES)
    QString themeEntry;                   // colours: entry name before "_black" / "_white"
    QString fallback;                     // colours: colour string init() takes when the theme gives none
    bool optional = false;                // read only when the archive holds the key
    std::optional<ChartValueRange> range; // numbers: what the settings window allows
};

namespace ChartFields {

template <class O>
ChartRecordField<O> flag(bool O::*m, QString key, bool def, bool optional = false)
{
    return {m, std::move(key), def ? 1.0 : 0.0, {}, {}, optional, {}};
}
template <class O>
ChartRecordField<O> int32(qint32 O::*m, QString key, qint32 def, bool optional = false)
{
    return {m, std::move(key), double(def), {}, {}, optional, {}};
}
template <class O>
ChartRecordField<O> int64(qint64 O::*m, QString key, qint64 def)
{
    return {m, std::move(key), double(def), {}, {}, false, {}};
}
template <class O>
ChartRecordField<O> real(double O::*m, QString key, double def, bool optional = false)
{
    return {m, std::move(key), def, {}, {}, optional, {}};
}

// The ranges of the settings windows' fields: periods 1 to 1000 bars, line
// styles 0 to 5, band factors from 0 to the largest its field takes, the
// text sizes of a chart's labels from the smallest to the largest the design
// window offers (10 to 22 points).
inline constexpr ChartValueRange kPeriodRange{1, 1000, false};
inline constexpr ChartValueRange kLineTypeRange{0, 5, true};
inline constexpr ChartValueRange kTextSizeRange{10, 22, false};
// The lowest opacity the colour wells of the design window hold.
inline constexpr double kColorWellMinimumAlpha = 0.3;

template <class O>
ChartRecordField<O> period(qint32 O::*m, QString key, qint32 def)
{
    return {m, std::move(key), double(def), {}, {}, false, kPeriodRange};
}
template <class O>
ChartRecordField<O> period(qint64 O::*m, QString key, qint64 def)
{
    return {m, std::move(key), double(def), {}, {}, false, kPeriodRange};
}
template <class O>
ChartRecordField<O> lineType(qint32 O::*m, QString key, qint32 def, bool optional = false)
{
    return {m, std::move(key), double(def), {}, {}, optional, kLineTypeRange};
}
template <class O>
ChartRecordField<O> textSize(qint32 O::*m, QString key, qint32 def, bool optional = false)
{
    return {m, std::move(key), double(def), {}, {}, optional, kTextSizeRange};
}
template <class O>
ChartRecordField<O> factor(double O::*m, QString key, double def, double high, bool optional = false)
{
    return {m, std::move(key), def, {}, {}, optional, ChartValueRange{0, high, false}};
}
template <class O>
ChartRecordField<O> color(OptionalColor O::*m, QString key, QString entry, QString fallback = {}, bool optional = false)
{
    return {m, std::move(key), 0, std::move(entry), std::move(fallback), optional, {}};
}

} // namespace ChartFields

template <class Owner>
struct ChartRecordLayout
{
    using Record = Owner; // the class that declares the fields

    QString section;                       // the record's dictionary in "Chart.BaseSetting"
    bool themeSuffix = true;               // false: one entry serves both backgrounds
    QList<ChartRecordField<Owner>> fields; // the first colour field decides the colour form
    // The lowest opacity a colour read may keep (0: any); one below it is
    // raised to it.
    double minimumAlpha = 0;

    // init(): numbers and flags, then the black-background colours, then the
    // fallback of every colour the theme left empty.
    void setDefaults(Owner &r) const
    {
        for (const auto &f : fields) {
            std::visit(
                [&](auto m) {
                    using T = std::remove_reference_t<decltype(r.*m)>;
                    if constexpr (std::is_same_v<T, bool>)
                        r.*m = f.defaultValue != 0;
                    else if constexpr (!std::is_same_v<T, OptionalColor>)
                        r.*m = T(f.defaultValue);
                },
                f.member);
        }
        setThemeColors(r, ChartBackground::Black);
        for (const auto &f : fields)
            if (auto m = std::get_if<OptionalColor Owner::*>(&f.member); m && !(r.**m) && !f.fallback.isEmpty())
                r.**m = ColorCorvane::initWithHTMLString(f.fallback);
    }

    // Every colour from its theme entry, without fallbacks.
    void setThemeColors(Owner &r, ChartBackground background) const
    {
        const QString suffix = !themeSuffix        ? QString()
            : background == ChartBackground::Black ? QStringLiteral("_black")
                                                   : QStringLiteral("_white");
        for (const auto &f : fields)
            if (auto m = std::get_if<OptionalColor Owner::*>(&f.member))
                r.**m = ChartRecordColors::themeColor(section, f.themeEntry + suffix);
    }

    // The fields of the list from another record (colours shared).
    void copyFields(Owner &to, const Owner &from) const
    {
        for (const auto &f : fields)
            std::visit([&](auto m) { to.*m = from.*m; }, f.member);
    }

    void encode(const Owner &r, platform::KeyedArchiver &coder) const
    {
        for (const auto &f : fields) {
            std::visit(
                [&](auto m) {
                    using T = std::remove_cvref_t<decltype(r.*m)>;
                    if constexpr (std::is_same_v<T, bool>)
                        coder.encodeBool(r.*m, f.key);
                    else if constexpr (std::is_same_v<T, qint32>)
                        coder.encodeInt32(r.*m, f.key);
                    else if constexpr (std::is_same_v<T, qint64>)
                        coder.encodeInt64(r.*m, f.key);
                    else if constexpr (std::is_same_v<T, double>)
                        coder.encodeDouble(r.*m, f.key);
                    else
                        ChartRecordColors::encodeColor(coder, r.*m, f.key);
                },
                f.member);
        }
    }

    // Every number that has a range brought into it (see ChartValueRange),
    // every colour's opacity raised to minimumAlpha.
    void bringIntoRange(Owner &r) const
    {
        for (const auto &f : fields) {
            if (auto m = std::get_if<OptionalColor Owner::*>(&f.member)) {
                OptionalColor &colour = r.**m;
                if (colour && colour->alphaF() < minimumAlpha)
                    colour->setAlphaF(minimumAlpha);
                continue;
            }
            if (!f.range)
                continue;
            std::visit(
                [&](auto m) {
                    using T = std::remove_reference_t<decltype(r.*m)>;
                    if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint64> || std::is_same_v<T, double>) {
                        const double v = double(r.*m);
                        if (std::isnan(v))
                            r.*m = T(f.defaultValue);
                        else if (v < f.range->low || v > f.range->high)
                            r.*m = T(f.range->outsideToLow || v < f.range->low ? f.range->low : f.range->high);
                    }
                },
                f.member);
        }
    }

    // Reads every field of the list; a missing key gives 0, NO or black,
    // except that an optional key is read only when present. The caller
    // decides what the record holds before (zero values or the defaults).
    void decode(Owner &r, const platform::KeyedUnarchiver &coder) const
    {
        std::optional<ChartRecordColors::ColorForm> form;
        for (const auto &f : fields) {
            if (auto m = std::get_if<OptionalColor Owner::*>(&f.member); m && !form)
                form = ChartRecordColors::colorFormOf(coder, f.key);
            if (f.optional && !coder.containsValueForKey(f.key))
                continue;
            std::visit(
                [&](auto m) {
                    using T = std::remove_reference_t<decltype(r.*m)>;
                    if constexpr (std::is_same_v<T, bool>)
                        r.*m = coder.decodeBoolForKey(f.key);
                    else if constexpr (std::is_same_v<T, qint32>)
                        r.*m = coder.decodeInt32ForKey(f.key);
                    else if constexpr (std::is_same_v<T, qint64>)
                        r.*m = coder.decodeInt64ForKey(f.key);
                    else if constexpr (std::is_same_v<T, double>)
                        r.*m = coder.decodeDoubleForKey(f.key);
                    else
                        r.*m = ChartRecordColors::decodeColor(coder, f.key, *form);
                },
                f.member);
        }
    }
};

// What every record of the list above declares: its class name and copy, the
// three initialisers (plain defaults, black and white background) and its
// archive. Each record defines encodeWithCoder and initWithCoder itself, and
// a static layout() with its fields.
#define CVN_CHART_RECORD(Type)                                               \
    CVN_ARCHIVED(Type)                                                       \
public:                                                                      \
    static std::shared_ptr<Type> init()                                      \
    {                                                                        \
        auto r = std::make_shared<Type>();                                   \
        layout().setDefaults(*r);                                            \
        return r;                                                            \
    }                                                                        \
    static std::shared_ptr<Type> initWithDefaultBlack()                      \
    {                                                                        \
        return initWithDefault(ChartBackground::Black);                      \
    }                                                                        \
    static std::shared_ptr<Type> initWithDefaultWhite()                      \
    {                                                                        \
        return initWithDefault(ChartBackground::White);                      \
    }                                                                        \
    static std::shared_ptr<Type> initWithDefault(ChartBackground background) \
    {                                                                        \
        auto r = init();                                                     \
        layout().setThemeColors(*r, background);                             \
        return r;                                                            \
    }                                                                        \
    std::shared_ptr<Type> copyWithZone() const                               \
    {                                                                        \
        return std::static_pointer_cast<Type>(copy());                       \
    }                                                                        \
    void encodeWithCoder(platform::KeyedArchiver &coder) const override;     \
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;     \
                                                                             \
private:
