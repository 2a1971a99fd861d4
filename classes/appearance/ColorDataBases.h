#pragma once
// The theme colour table of the process: the property list "blue" or "white"
// of the bundle, read once after login. Every operation reads the table in
// use at the moment of the call and makes its colour anew; a missing table,
// section or key, and a value that is not a colour string, give no colour.
#include <QColor>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include "appearance/ColorCorvane.h"

// A two-colour linear gradient (start at the top of a header, end at its bottom).
struct ThemeGradient
{
    QColor startingColor;
    QColor endingColor;
};

class ColorDataBases
{
public:
    // Loads the table of the theme ("blue" or "white") unless one was loaded
    // since start-up or since the last reset. The path is logged ("Load: ").
    static void loadColorDatabasesWithThemeName(const QString &themeName);
    // Clears the load guard only; the table stays in use until the next load.
    static void reset();
    // Puts a table in use directly (and sets the load guard), as a load would.
    static void installColorDatabases(const std::optional<QVariantMap> &table);
    // The whole table; nothing when no table is loaded or the file was missing.
    static std::optional<QVariantMap> colorDatabases();
    // A number that changes whenever another table (or none) is put in use:
    // colours read from the table while it stays the same are still those.
    static quint64 generation();

    // Sections (nothing when the table or the section is missing).
    static std::optional<QVariantMap> getGeneralColorDatabase();
    static std::optional<QVariantMap> getTableColorDatabase();
    static std::optional<QVariantMap> getRichColorDatabase();
    static std::optional<QVariantMap> getStreamColorDatabase();
    static std::optional<QVariantMap> getOrderStreamColorDatabase();
    static std::optional<QVariantMap> getStreamButtonColorDatabase();
    static std::optional<QVariantMap> getCalendarColorDatabase();
    static std::optional<QVariantMap> getChartBaseSettingColorDatabase();
    // Any key of any section as a colour.
    static OptionalColor colorForKey(const QString &section, const QString &key);

    // "General"
    static OptionalColor colorTheme();
    static OptionalColor darkColorTheme();
    static OptionalColor colorString();
    static OptionalColor colorStringDisable();
    static OptionalColor colorMainHeader();
    static OptionalColor colorWindowTitle();
    static OptionalColor colorWindowTitleSelect();
    static OptionalColor borderColorDeactive();
    static OptionalColor textColorDisableButton();
    static OptionalColor ratePanelTextFieldBackground();
    static OptionalColor ratePanelTextFieldBackgroundDisable();
    static OptionalColor ratePanelTextFieldSelect();
    static OptionalColor ratePanelTextFieldForground();
    static OptionalColor ratePanelBorderComponent();
    static OptionalColor ratePanelBorderComponentDisable();
    static OptionalColor colorBorderAndLine();
    static OptionalColor colorSoundBarFG();
    static OptionalColor colorSoundBarBG();
    static OptionalColor colorDotenButton();
    static OptionalColor colorDotenButtonDisable();
    static OptionalColor colorDotenButtonSelect();

    // "Table"
    static OptionalColor colorTableBackground();
    static OptionalColor colorViewContent();
    static OptionalColor colorViewItem();
    static std::optional<ThemeGradient> colorHeader();
    static std::optional<ThemeGradient> colorHeaderHighlight();
    static OptionalColor colorHeaderBorder();
    static OptionalColor colorRowOddEvenList(bool even);
    static OptionalColor colorHightLightOddEvenList();
    static OptionalColor colorNegativeNumber();
    static OptionalColor colorZeroNumber();
    static OptionalColor colorPositiveNumber();
    static OptionalColor colorCellRedUp();
    static OptionalColor colorCellBlueDown();

    // "Rich"
    static OptionalColor colorTabForeGround();
    static OptionalColor colorTabSelect();

    // "Stream"
    static OptionalColor ratePanelBorder();
    static OptionalColor ratePanelHeaderShadow();
    static OptionalColor ratePanelHeaderHightlight();
    static OptionalColor ratePanelPriceRolloverBackground();
    static OptionalColor ratePanelPricePressBackground();
    static OptionalColor ratePanelPricePressHighlight();
    static OptionalColor ratePanelPricePressShadow();
    static OptionalColor ratePanelBorderEmpty();

    // "StreamButton"
    static OptionalColor sflashColorTheme();
    static OptionalColor sflashTargetColorTheme();

    // The colour with its HSB brightness moved by (amount - 1), kept within 0 to 1.
    static QColor adjustBrightness(const QColor &color, float amount);

    // The 34 default design colours of the table in use (defaults key ->
    // colour); a theme key that is missing leaves its entry out, except the two
    // streaming text colours, which fall back to "Price.Foreground".
    static QMap<QString, QColor> designDatabaseDefault();
};
