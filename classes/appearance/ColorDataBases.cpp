/*
 * Holds the current theme as one process-wide table of sections, each a map from key to colour
 * string, and answers colour lookups from it. A table arrives either from a property list read by
 * theme name or ready-made through installColorDatabases(), and both ways publish it with
 * Store::put(). Lookups take a snapshot of the table, pick a section and let ColorCorvane parse
 * the string. Whatever is absent or unreadable comes back as no value, so callers must bring their
 * own fallback. Before the first load or install, lookups find nothing.
 */
#include "appearance/ColorDataBases.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <atomic>
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/Lock.h"
#include "platform/PropertyList.h"

namespace {

using Table = std::shared_ptr<const QVariantMap>;

// Writers hold loadMutex, which also guards the loaded flag. Readers do not take it: they fetch
// the shared pointer from the atomic and keep using that table even if a writer replaces it
// meanwhile.
struct Store
{
    QMutex loadMutex;
    bool loaded = false;           // the load guard
    platform::Atomic<Table> table; // replaced whole, never changed in place
    // Counts publications, including those of an empty table after a failed load, so that holders
    // of derived colours can notice a change.
    std::atomic<quint64> generation{0};
    void put(Table t)
    {
        // The table goes in before the count moves. In the other order a reader could see the new
        // count, take colours from the old table and have no later sign that they are stale.
        table.set(std::move(t));
        generation.fetch_add(1, std::memory_order_release);
    }
};

Store &store()
{
    // Built on the first call, which C++ makes thread-safe, so code running during static
    // initialisation can use it too.
    static Store s;
    return s;
}

// Finds a section by its exact name at the top level of the table. No theme, no such entry and an
// entry that is not a map all give no value.
std::optional<QVariantMap> sectionOf(const QString &name)
{
    // This local pointer keeps the map alive while the iterator below points into it, even if
    // another thread publishes a new theme.
    const Table t = store().table.get();
    if (!t)
        return std::nullopt;
    const auto it = t->constFind(name);
    if (it == t->cend() || it->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return it->toMap();
}

// A value must be a string of six or eight characters to give a colour. The digits are not checked
// as strictly: "zzzzzz" has the right length and its groups read as 0, so it yields opaque black
// rather than nothing.
OptionalColor colorIn(const std::optional<QVariantMap> &section, const QString &key)
{
    if (!section)
        return std::nullopt;
    const auto it = section->constFind(key);
    if (it == section->cend() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return ColorCorvane::initWithHTMLString(it->toString());
}

// This helper and the two below fetch the section afresh on each call. Two colours read one after
// the other can therefore come from different themes if a new table is published in between.
OptionalColor general(const char *key)
{
    return colorIn(sectionOf(QStringLiteral("General")), QString::fromLatin1(key));
}
OptionalColor table(const char *key)
{
    return colorIn(sectionOf(QStringLiteral("Table")), QString::fromLatin1(key));
}
OptionalColor stream(const char *key)
{
    return colorIn(sectionOf(QStringLiteral("Stream")), QString::fromLatin1(key));
}

std::optional<ThemeGradient> gradientOf(const OptionalColor &base)
{
    if (!base)
        return std::nullopt;
    return ThemeGradient{ColorDataBases::adjustBrightness(*base, 0.8f), ColorDataBases::adjustBrightness(*base, 1.2f)};
}

} // namespace

// Only the first call after start or reset() does any work; a later call is ignored even if it
// names another theme. To switch themes, call reset() and then this.
void ColorDataBases::loadColorDatabasesWithThemeName(const QString &themeName)
{
    Store &s = store();
    // Held throughout the file read, so a second caller waits and then finds either the new table
    // or the failed result already published.
    QMutexLocker locker(&s.loadMutex);
    if (s.loaded)
        return;
    // Set before the read, so a failed attempt counts as done too and is not repeated at each
    // call; another try needs reset().
    s.loaded = true;
    const QString path = platform::Bundle::resourcePath(themeName, QStringLiteral("plist"));
    if (path.isNull()) {
        // Publishing an empty table drops the theme that was served before a reset(), instead of
        // leaving its colours in place under the new name.
        s.put(nullptr);
        return;
    }
    writeLog(QStringLiteral("Load: "), path, true);
    QString error;
    const auto root = platform::PropertyList::readFile(path, &error);
    // The sections are looked up in a map, so a property list with any other root, such as an
    // array, is treated like one that could not be read.
    if (!root || root->typeId() != QMetaType::QVariantMap) {
        writeLog(QStringLiteral("Load: "), QStringLiteral("%1 is not a theme table (%2)").arg(path, error), true);
        s.put(nullptr);
        return;
    }
    s.put(std::make_shared<const QVariantMap>(root->toMap()));
}

// Only reopens the load guard. The old table stays in service and the generation does not move
// until the next load or install, so lookups in between still find colours.
void ColorDataBases::reset()
{
    Store &s = store();
    QMutexLocker locker(&s.loadMutex);
    s.loaded = false;
}

void ColorDataBases::installColorDatabases(const std::optional<QVariantMap> &table)
{
    Store &s = store();
    QMutexLocker locker(&s.loadMutex);
    // Marks the theme as loaded, so a later load by name does not overwrite the installed table
    // unless reset() comes first.
    s.loaded = true;
    // The map is copied into the store, so later changes to the caller's map do not show. No value
    // clears the theme.
    s.put(table ? std::make_shared<const QVariantMap>(*table) : nullptr);
}

// A caller that caches colours should read this before fetching them. If the theme changes in
// between, the saved number is then already out of date and the next comparison triggers a
// refresh; read afterwards, the new number could be saved with old colours.
quint64 ColorDataBases::generation()
{
    return store().generation.load(std::memory_order_acquire);
}

std::optional<QVariantMap> ColorDataBases::colorDatabases()
{
    const Table t = store().table.get();
    if (!t)
        return std::nullopt;
    // The copy shares its data with the stored map until one is modified, so it is cheap, and
    // changing it leaves the theme untouched.
    return *t;
}

// The section getters return a copy from a single snapshot. A caller that needs several colours to
// match can read them all from that copy, which a theme change does not affect.
std::optional<QVariantMap> ColorDataBases::getGeneralColorDatabase()
{
    return sectionOf(QStringLiteral("General"));
}
std::optional<QVariantMap> ColorDataBases::getTableColorDatabase()
{
    return sectionOf(QStringLiteral("Table"));
}
std::optional<QVariantMap> ColorDataBases::getRichColorDatabase()
{
    return sectionOf(QStringLiteral("Rich"));
}
std::optional<QVariantMap> ColorDataBases::getStreamColorDatabase()
{
    return sectionOf(QStringLiteral("Stream"));
}
std::optional<QVariantMap> ColorDataBases::getOrderStreamColorDatabase()
{
    return sectionOf(QStringLiteral("OrderStream"));
}
std::optional<QVariantMap> ColorDataBases::getStreamButtonColorDatabase()
{
    return sectionOf(QStringLiteral("StreamButton"));
}
std::optional<QVariantMap> ColorDataBases::getCalendarColorDatabase()
{
    return sectionOf(QStringLiteral("Calendar"));
}
std::optional<QVariantMap> ColorDataBases::getChartBaseSettingColorDatabase()
{
    // The dot is part of the section's name, not a path: the lookup wants one top-level entry
    // called "Chart.BaseSetting".
    return sectionOf(QStringLiteral("Chart.BaseSetting"));
}

// Both names are matched whole and with regard to case. The dots in keys such as
// "Color.LabelFG.disable" do not lead into nested maps.
OptionalColor ColorDataBases::colorForKey(const QString &section, const QString &key)
{
    return colorIn(sectionOf(section), key);
}

OptionalColor ColorDataBases::colorTheme()
{
    return general("Color.InnerBG");
}
OptionalColor ColorDataBases::darkColorTheme()
{
    // Despite its prefix, this key is read from the General section, not from OrderStream. The
    // Sound keys further down are in General as well.
    return general("Order.TitleHeader");
}
OptionalColor ColorDataBases::colorString()
{
    return general("Color.LabelFG");
}
OptionalColor ColorDataBases::colorStringDisable()
{
    return general("Color.LabelFG.disable");
}
OptionalColor ColorDataBases::colorMainHeader()
{
    return general("Color.MainHeaderFG");
}
OptionalColor ColorDataBases::colorWindowTitle()
{
    return general("Color.WindowTitleFG");
}
OptionalColor ColorDataBases::colorWindowTitleSelect()
{
    return general("Color.WindowTitleFG.select");
}
OptionalColor ColorDataBases::borderColorDeactive()
{
    return general("Color.MdiBorderColorDeactive");
}
OptionalColor ColorDataBases::textColorDisableButton()
{
    return general("Color.TextDisabledButton");
}
OptionalColor ColorDataBases::ratePanelTextFieldBackground()
{
    return general("Color.TextFieldBG");
}
OptionalColor ColorDataBases::ratePanelTextFieldBackgroundDisable()
{
    return general("Color.TextFieldBG.disable");
}
OptionalColor ColorDataBases::ratePanelTextFieldSelect()
{
    return general("Color.TextFieldBG.select");
}
OptionalColor ColorDataBases::ratePanelTextFieldForground()
{
    return general("Color.TextFieldFG");
}
OptionalColor ColorDataBases::ratePanelBorderComponent()
{
    return general("Color.Border");
}
OptionalColor ColorDataBases::ratePanelBorderComponentDisable()
{
    return general("Color.Border.disable");
}
OptionalColor ColorDataBases::colorBorderAndLine()
{
    return general("Color.BorderAndLine");
}
OptionalColor ColorDataBases::colorSoundBarFG()
{
    return general("Sound.BarFG");
}
OptionalColor ColorDataBases::colorSoundBarBG()
{
    return general("Sound.BarBG");
}
OptionalColor ColorDataBases::colorDotenButton()
{
    return general("Color.DotenButton");
}
OptionalColor ColorDataBases::colorDotenButtonDisable()
{
    return general("Color.DotenButton.disable");
}
OptionalColor ColorDataBases::colorDotenButtonSelect()
{
    return general("Color.DotenButton.select");
}

OptionalColor ColorDataBases::colorTableBackground()
{
    return table("Empty.Background");
}
OptionalColor ColorDataBases::colorViewContent()
{
    // The same key as colorTableBackground(), so a theme cannot set the two apart.
    return table("Empty.Background");
}
// The flat form of the colour from which colorHeader() builds its gradient; changing the theme's
// header background moves both.
OptionalColor ColorDataBases::colorViewItem()
{
    return table("Header.Background");
}
std::optional<ThemeGradient> ColorDataBases::colorHeader()
{
    return gradientOf(table("Header.Background"));
}
std::optional<ThemeGradient> ColorDataBases::colorHeaderHighlight()
{
    return gradientOf(table("Header.Highlight"));
}
OptionalColor ColorDataBases::colorHeaderBorder()
{
    return table("Border");
}
// The caller decides which rows count as even; nothing here looks at a row index.
OptionalColor ColorDataBases::colorRowOddEvenList(bool even)
{
    return table(even ? "Cell.Even.Background" : "Cell.Odd.Background");
}
OptionalColor ColorDataBases::colorHightLightOddEvenList()
{
    return table("Cell.Select.Background");
}
OptionalColor ColorDataBases::colorNegativeNumber()
{
    return table("Cell.Minus.Foreground");
}
OptionalColor ColorDataBases::colorZeroNumber()
{
    return table("Cell.Zero.Foreground");
}
OptionalColor ColorDataBases::colorPositiveNumber()
{
    return table("Cell.Plus.Foreground");
}
OptionalColor ColorDataBases::colorCellRedUp()
{
    return table("Cell.Upper.Background");
}
OptionalColor ColorDataBases::colorCellBlueDown()
{
    return table("Cell.Lower.Background");
}

OptionalColor ColorDataBases::colorTabForeGround()
{
    return colorIn(sectionOf(QStringLiteral("Rich")), QStringLiteral("TabButtonFG"));
}
OptionalColor ColorDataBases::colorTabSelect()
{
    return colorIn(sectionOf(QStringLiteral("Rich")), QStringLiteral("TabButtonFG.select"));
}

// Comes from the Stream section, whereas ratePanelBorderComponent() reads its border from General,
// so the two can differ within one theme.
OptionalColor ColorDataBases::ratePanelBorder()
{
    return stream("Border");
}
OptionalColor ColorDataBases::ratePanelHeaderShadow()
{
    return stream("Header.Shadow");
}
OptionalColor ColorDataBases::ratePanelHeaderHightlight()
{
    return stream("Header.Highlight");
}
OptionalColor ColorDataBases::ratePanelPriceRolloverBackground()
{
    return stream("Price.Rollover.Background");
}
OptionalColor ColorDataBases::ratePanelPricePressBackground()
{
    return stream("Price.Press.Background");
}
OptionalColor ColorDataBases::ratePanelPricePressHighlight()
{
    return stream("Price.Press.Highlight");
}
OptionalColor ColorDataBases::ratePanelPricePressShadow()
{
    return stream("Price.Press.Shadow");
}
OptionalColor ColorDataBases::ratePanelBorderEmpty()
{
    return stream("Empty.Border");
}

OptionalColor ColorDataBases::sflashColorTheme()
{
    return colorIn(sectionOf(QStringLiteral("StreamButton")), QStringLiteral("Price.Background"));
}
OptionalColor ColorDataBases::sflashTargetColorTheme()
{
    // The key has the same name as the one behind ratePanelPriceRolloverBackground(), but that one
    // is looked up in Stream and this one in StreamButton.
    return colorIn(sectionOf(QStringLiteral("StreamButton")), QStringLiteral("Price.Rollover.Background"));
}

// Shifts the HSV value by amount - 1 and keeps hue, saturation and alpha. The shift is added, not
// multiplied: a value of 0.5 with amount 1.2 becomes 0.7, not 0.6, and black becomes a dark grey
// of value 0.2.
QColor ColorDataBases::adjustBrightness(const QColor &color, float amount)
{
    const QColor hsv = color.toHsv();
    float h, s, v, a;
    // Greys have no hue and give h = -1 here, which fromHsvF() accepts back unchanged.
    hsv.getHsvF(&h, &s, &v, &a);
    float brightness = (amount - 1.0f) + v;
    // A value of 0.9 with amount 1.2 would reach 1.1, and fromHsvF() answers an out-of-range
    // component with an invalid colour.
    brightness = std::clamp(brightness, 0.0f, 1.0f);
    return QColor::fromHsvF(h, s, brightness, a).toRgb();
}

// Translates theme colours into a map of default design colours, one table row per entry. A row
// whose colour is absent or unreadable is left out, so readers of the map must expect missing
// keys, and without a theme it is empty.
QMap<QString, QColor> ColorDataBases::designDatabaseDefault()
{
    struct Row
    {
        // The key in the returned map. Spellings differ between groups (IncreasedValuedTextColor
        // for RatePanel, IncreasedValueTextColor for StreamButton), so a lookup must use the exact
        // string of its row.
        const char *defaultsKey;
        const char *section;
        const char *themeKey;
        const char *fallbackKey; // used when the theme key is absent
    };
    static constexpr Row kRows[] = {
        {"RatePanel.HeaderBackgroundColor", "Stream", "Header.Background", nullptr},
        {"RatePanel.HeaderTextColor", "Stream", "Header.Foreground", nullptr},
        {"RatePanel.GeneralBackgroundColor", "Stream", "Price.Background", nullptr},
        {"RatePanel.GeneralTextColor", "Stream", "Price.Foreground", nullptr},
        {"RatePanel.IncreasedValueBackgroundColor", "Stream", "Price.Upper.Background", nullptr},
        {"RatePanel.IncreasedValuedTextColor", "Stream", "Price.Upper.Foreground", nullptr},
        {"RatePanel.DecreasedValueBackgroundColor", "Stream", "Price.Lower.Background", nullptr},
        {"RatePanel.DecreasedValuedTextColor", "Stream", "Price.Lower.Foreground", nullptr},
        {"OrderRate.GeneralBackgroundColor", "OrderStream", "Price.Background", nullptr},
        {"OrderRate.GeneralTextColor", "OrderStream", "Price.Foreground", nullptr},
        {"OrderRate.SellBuyArrowColor", "OrderStream", "Price.Select.Background", nullptr},
        {"OrderRate.IncreasedValueArrowColor", "OrderStream", "Price.Upper.Background", nullptr},
        {"OrderRate.DecreasedValueArrowColor", "OrderStream", "Price.Lower.Background", nullptr},
        {"StreamButton.GeneralBackgroundColor", "StreamButton", "Price.Background", nullptr},
        {"StreamButton.GeneralTextColor", "StreamButton", "Price.Foreground", nullptr},
        {"StreamButton.IncreasedValueBackgroundColor", "StreamButton", "Price.Upper.Background", nullptr},
        {"StreamButton.IncreasedValueTextColor", "StreamButton", "Price.Upper.Foreground", "Price.Foreground"},
        {"StreamButton.DecreasedValueBackgroundColor", "StreamButton", "Price.Lower.Background", nullptr},
        {"StreamButton.DecreasedValueTextColor", "StreamButton", "Price.Lower.Foreground", "Price.Foreground"},
        {"List.CurrencyPairTextColor", "Table", "Cell.Currency.Foreground", nullptr},
        {"List.CommonTextColor", "Table", "Cell.Foreground", nullptr},
        {"List.MinusValueTextColor", "Table", "Cell.Minus.Foreground", nullptr},
        {"List.ZeroValueTextColor", "Table", "Cell.Zero.Foreground", nullptr},
        {"List.PlusValueTextColor", "Table", "Cell.Plus.Foreground", nullptr},
        {"List.IncreasedValueBackgroundColor", "Table", "Cell.Upper.Background", nullptr},
        {"List.IncreasedValueTextColor", "Table", "Cell.Upper.Foreground", nullptr},
        {"List.DecreasedValueBackgroundColor", "Table", "Cell.Lower.Background", nullptr},
        {"List.DecreasedValueTextColor", "Table", "Cell.Lower.Foreground", nullptr},
        {"List.SellIconBackgroundColor", "Table", "Cell.Sell.Background", nullptr},
        {"List.SellIconTextColor", "Table", "Cell.Sell.Foreground", nullptr},
        {"List.SellIconBorderColor", "Table", "Cell.Sell.Border", nullptr},
        {"List.BuyIconBackgroundColor", "Table", "Cell.Buy.Background", nullptr},
        {"List.BuyIconTextColor", "Table", "Cell.Buy.Foreground", nullptr},
        {"List.BuyIconBorderColor", "Table", "Cell.Buy.Border", nullptr},
    };
    QMap<QString, QColor> defaults;
    for (const Row &row : kRows) {
        const auto section = sectionOf(QString::fromLatin1(row.section));
        QString key = QString::fromLatin1(row.themeKey);
        // The fallback depends on the key's presence, not on its value: a Price.Upper.Foreground
        // that is present but unreadable leaves the row out instead of taking Price.Foreground.
        // The fallback is sought in the same section.
        if (row.fallbackKey && !(section && section->contains(key)))
            key = QString::fromLatin1(row.fallbackKey);
        if (const OptionalColor color = colorIn(section, key))
            defaults.insert(QString::fromLatin1(row.defaultsKey), *color);
    }
    return defaults;
}
