/*
 * Checks the colour tables behind ColorDataBases and the lookups built on them. The parameterised
 * suite loads theme 0 or 1 before a test, then walks key lists, chart settings, named accessors
 * and the design defaults against that table. The ThemeLoading tests drive the loading themselves:
 * switching themes, a theme that does not exist, and small tables installed by hand. The table in
 * use outlives a test, so both fixtures end by loading theme 0 again. Expected colours mostly come
 * from colorForKey, so a theme can change a colour without a change here.
 */
#include <gtest/gtest.h>

#include <functional>
#include "UiTestDoubles.h"
#include "appearance/ColorDataBases.h"

namespace {

// Runs its tests once for theme 0 and once for theme 1; the parameter is the theme number handed
// to loadTheme.
class ThemeDatabase : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(GetParam());
    }
    // The table stays loaded after the test, so without this the white run would leave its colours
    // to whichever test comes next.
    void TearDown() override { uitest::loadTheme(0); }
};

// Keys that must hold a colour in both themes. A prefix such as "Order." or "Sound." is part of
// the key, not a section name: these are all looked up under "General".
const QStringList kGeneralKeys = {
    "Color.InnerBG", "Color.OutterBG", "Color.DesktopBG", "Order.TitleHeader", "Color.LabelFG",
    "Color.LabelFG.disable", "Color.MainHeaderFG", "Color.WindowTitleFG", "Color.WindowTitleFG.select",
    "Color.MdiBorderColorDeactive", "Color.TextDisabledButton", "Color.TextFieldBG", "Color.TextFieldBG.disable",
    "Color.TextFieldBG.select", "Color.TextFieldFG", "Color.TextFieldFG.disable", "Color.Border",
    "Color.Border.disable", "Color.BorderAndLine", "Sound.BarFG", "Sound.BarBG", "Color.DotenButton",
    "Color.DotenButton.disable", "Color.DotenButton.select"};
// Plain names such as "Border" and "Header.Background" occur in the stream list too; only the
// section passed with the key tells them apart.
const QStringList kTableKeys = {
    "Empty.Background", "Header.Background", "Header.Highlight", "Border", "Cell.Even.Background",
    "Cell.Odd.Background", "Cell.Select.Background", "Cell.Select.Foreground", "Cell.Minus.Foreground",
    "Cell.Zero.Foreground", "Cell.Plus.Foreground", "Cell.Upper.Background", "Cell.Lower.Background",
    "Cell.Upper.Foreground", "Cell.Lower.Foreground", "Cell.Currency.Foreground", "Cell.Foreground",
    "Cell.Sell.Background", "Cell.Sell.Foreground", "Cell.Sell.Border", "Cell.Buy.Background", "Cell.Buy.Foreground",
    "Cell.Buy.Border"};
const QStringList kStreamKeys = {
    "Border", "Header.Shadow", "Header.Highlight", "Price.Rollover.Background", "Price.Press.Background",
    "Price.Press.Highlight", "Price.Press.Shadow", "Empty.Border", "Header.Background", "Header.Foreground",
    "Price.Background", "Price.Foreground", "Price.Upper.Background", "Price.Upper.Foreground",
    "Price.Lower.Background", "Price.Lower.Foreground"};
// This section has a "Price.Select.Background" that the other price lists lack, and no upper or
// lower foreground is asked of it.
const QStringList kOrderStreamKeys = {"Price.Background", "Price.Foreground", "Price.Select.Background",
                                      "Price.Upper.Background", "Price.Lower.Background"};
// Both themes must supply the upper and lower foregrounds here. The fallback for these two keys is
// therefore exercised by a table made by hand, in StreamingTextDefaultsFallBackToThePriceText.
const QStringList kStreamButtonKeys = {"Price.Background",      "Price.Rollover.Background", "Price.Foreground",
                                       "Price.Upper.Background", "Price.Upper.Foreground",   "Price.Lower.Background",
                                       "Price.Lower.Foreground"};
// "Color.TextFieldFG.disable" is also a General key; the calendar section must carry an entry of
// its own.
const QStringList kCalendarKeys = {
    "Color.TextFieldFG.disable", "NoneDayBG", "TodayBG", "TodayBD", "TodayFG", "RollOverBG", "RollOverBD",
    "RollOverFG", "PressedBG", "PressedBD", "PressedFG", "HeaderBG.YYYYMM", "HeaderBG.week", "HeaderFG", "HeaderHL",
    "HeaderFG.sunday", "HeaderFG.saturday"};

TEST_P(ThemeDatabase, EveryColourKeyOfEverySectionIsAColour)
{
    // Pairs a section name with a pointer to its list, so the loop below can treat the six
    // sections alike without copying the lists.
    const std::pair<const char *, const QStringList *> sections[] = {
        {"General", &kGeneralKeys}, {"Table", &kTableKeys},           {"Stream", &kStreamKeys},
        {"OrderStream", &kOrderStreamKeys}, {"StreamButton", &kStreamButtonKeys}, {"Calendar", &kCalendarKeys}};
    // EXPECT rather than ASSERT lets one run report all the keys a theme lacks, with section and
    // key in the message.
    for (const auto &[section, keys] : sections)
        for (const QString &key : *keys)
            EXPECT_TRUE(ColorDataBases::colorForKey(QString::fromLatin1(section), key))
                << section << " / " << key.toStdString();
    // The tab colours belong to the "Rich" section, which has no key list above, so they are
    // reached through their accessors.
    EXPECT_TRUE(ColorDataBases::colorTabForeGround());
    EXPECT_TRUE(ColorDataBases::colorTabSelect());
    // The stream section mixes fonts with colours. Font entries are strings that would not pass as
    // colours, so they are only required to be non-empty.
    const auto stream = ColorDataBases::getStreamColorDatabase();
    ASSERT_TRUE(stream);
    EXPECT_FALSE(stream->value("Font").toString().isEmpty());
    EXPECT_FALSE(stream->value("Bold.Font").toString().isEmpty());
}

TEST_P(ThemeDatabase, ChartDefaultsHoldEveryStemInBothForms)
{
    // Chart settings are a map of maps. The outer key is "Chart.BaseSetting." plus a suffix, and
    // the inner key is a stem plus "_black" or "_white". For example, stem "lineColor" of
    // "ChartPrimarySetting" is read as "lineColor_black" inside
    // "Chart.BaseSetting.ChartPrimarySetting".
    const auto chart = ColorDataBases::getChartBaseSettingColorDatabase();
    ASSERT_TRUE(chart);
    // This key is read from the outer map itself; a key of the same name is checked again inside
    // "DetailSetting" below.
    EXPECT_TRUE(ColorCorvane::initWithHTMLString(chart->value("ColorWell.Boder").toString()));
    // The strings are the stored keys, so spellings such as "precedind1stLineColor" and
    // "ChartWillamSetting" have to match the theme data letter for letter.
    const std::pair<const char *, QStringList> suffixed[] = {
        {"GeneralSetting", {"bgColor", "verMiniScaleColor", "verScaleColor", "verSubScaleColor", "verCycleColor1",
                            "verCycleColor2", "verCycleColor3", "verCycleColor4", "horMiniScaleColor", "horScaleColor"}},
        {"ChartPrimarySetting", {"candleUpBorderColor", "candleUpFillColor", "candleDownBorderColor",
                                 "candleDownFillColor", "candleNoChangeColor", "lineColor", "lineBidColor",
                                 "lineAskColor", "lineFillColor", "turningPointMountainColor",
                                 "turningPointValleyColor", "lineRateColor"}},
        {"ChartSMASetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartEMASetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartRSISetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartRateDeviationSetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartRCISetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartROCSetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartWillamSetting", {"shortColor", "mediumColor", "longColor"}},
        {"ChartGMMASetting", {"short1Color", "short2Color", "short3Color", "short4Color", "short5Color", "short6Color",
                              "long1Color", "long2Color", "long3Color", "long4Color", "long5Color", "long6Color"}},
        {"ChartSpanSetting", {"spanAColor", "spanChikouColor", "spanCloud1Color", "spanCloud2Color"}},
        {"ChartSBollSetting", {"sbollPlus3Color", "sbollPlus2Color", "sbollPlus1Color", "sbollTPColor",
                               "sbollMinus1Color", "sbollMinus2Color", "sbollMinus3Color", "sbollChikouLineColor",
                               "sbollFillPlus3Color", "sbollFillPlus2Color", "sbollFillPlus1Color",
                               "sbollFillMinus1Color", "sbollFillMinus2Color", "sbollFillMinus3Color"}},
        {"ChartBollSetting", {"stdColor", "PreAColor", "PreBColor", "PreCColor"}},
        {"ChartEnvelopSetting", {"stdColor", "PreAColor", "PreBColor"}},
        {"ChartParabolicSetting", {"buyColor", "sellColor"}},
        {"ChartIchimokuSetting", {"stdColor", "turnColor", "precedind1stLineColor", "precedind2stLineColor",
                                  "delayColor", "fillColor1", "fillColor2"}},
        {"ChartStoSetting", {"kColor", "dColor", "sdColor"}},
        {"ChartDMISetting", {"pdiColor", "mdiColor", "adxColor", "adxrColor"}},
        {"ChartMACDSetting", {"macdColor", "signalColor", "borderBarUpColor", "fillBarUpColor", "borderBarDownColor",
                              "fillBarDownColor"}},
        {"ChartRVISetting", {"rviColor", "signalColor"}},
        {"ChartPSYSetting", {"pciColor", "perPCIColor", "slowPCIColor"}},
        {"ChartUOSISetting", {"uosiColor"}},
        {"ChartHeikenSetting", {"candleUpBorderColor", "candleUpFillColor", "candleDownBorderColor",
                                "candleDownFillColor", "candleNoChangeColor"}},
    };
    // toMap gives an empty map when the entry is missing or is not a map, so a wrong suffix does
    // not stop the test here; it shows up in the checks on the inner keys.
    const auto tableOf = [&](const char *suffix) {
        return chart->value(QStringLiteral("Chart.BaseSetting.") + QString::fromLatin1(suffix)).toMap();
    };
    // Both forms are required whichever theme is loaded: the black and white suffixes are
    // independent of the blue and white theme names, so a stem is looked up four times over the
    // two runs.
    for (const auto &[suffix, stems] : suffixed) {
        const QVariantMap t = tableOf(suffix);
        for (const QString &stem : stems)
            for (const char *form : {"_black", "_white"})
                EXPECT_TRUE(ColorCorvane::initWithHTMLString(t.value(stem + QString::fromLatin1(form)).toString()))
                    << suffix << " / " << stem.toStdString() << form;
    }
    // Only the black form of this stem is checked, which is why it stands apart from the
    // "ChartSpanSetting" row that goes through both forms.
    EXPECT_TRUE(ColorCorvane::initWithHTMLString(tableOf("ChartSpanSetting").value("spanBColor_black").toString()));
    // The stored type is compared, not the value. QVariant would also turn a string or a number
    // into a bool, so toBool could not tell a real flag from text.
    for (const char *stem : {"showVerMiniScale", "showVerSubScale", "showHorMiniScale"})
        for (const char *form : {"_black", "_white"})
            EXPECT_EQ(tableOf("GeneralSetting").value(QString::fromLatin1(stem) + QString::fromLatin1(form)).typeId(),
                      QMetaType::Bool)
                << stem << form;
    // These keys are complete as written and take no "_black" or "_white" ending.
    const std::pair<const char *, QStringList> plain[] = {
        {"DetailSetting", {"priceAxisTextColor", "priceAxisAndTimeAxisBackgroundColor", "borderOfPriceCrosslineColor",
                           "priceCrosslineBackgroundColor", "priceCrosslineTextColor", "borderOfTimeCrosslineColor",
                           "timeCrosslineBackgroundColor", "timeCrosslineTextColor", "timeAxisTextColor",
                           "currentRateBorderColor", "currentRateBackgroundColor", "currentRateTextColor",
                           "displayTechnicalDetailBackgroundColor", "displayTechnicalTextColor",
                           "topLeft4ValueBackgroundColor", "topLeft4ValueTextColor", "bottomLeft4ValueBackgroundColor",
                           "bottomLeft4ValueTextColor", "ColorWell.Boder"}},
        {"ChartHLSetting", {"colorHBand", "colorLBand", "colorIntermedia"}},
    };
    for (const auto &[suffix, keys] : plain) {
        const QVariantMap t = tableOf(suffix);
        for (const QString &key : keys)
            EXPECT_TRUE(ColorCorvane::initWithHTMLString(t.value(key).toString())) << suffix << " / " << key.toStdString();
    }
}

TEST_P(ThemeDatabase, NamedAccessorsReadTheirKeys)
{
    using Accessor = std::function<OptionalColor()>;
    // Ties an accessor to the section and key it must read. Two accessors may share a key, as
    // colorTableBackground and colorViewContent do. std::function lets plain function pointers
    // stand beside lambdas, which the row colours need because colorRowOddEvenList takes a bool:
    // true is the even row, false the odd one.
    const std::tuple<const char *, const char *, Accessor> rows[] = {
        {"General", "Color.InnerBG", &ColorDataBases::colorTheme},
        {"General", "Order.TitleHeader", &ColorDataBases::darkColorTheme},
        {"General", "Color.LabelFG", &ColorDataBases::colorString},
        {"General", "Color.LabelFG.disable", &ColorDataBases::colorStringDisable},
        {"General", "Color.MainHeaderFG", &ColorDataBases::colorMainHeader},
        {"General", "Color.WindowTitleFG", &ColorDataBases::colorWindowTitle},
        {"General", "Color.WindowTitleFG.select", &ColorDataBases::colorWindowTitleSelect},
        {"General", "Color.MdiBorderColorDeactive", &ColorDataBases::borderColorDeactive},
        {"General", "Color.TextDisabledButton", &ColorDataBases::textColorDisableButton},
        {"General", "Color.TextFieldBG", &ColorDataBases::ratePanelTextFieldBackground},
        {"General", "Color.TextFieldBG.disable", &ColorDataBases::ratePanelTextFieldBackgroundDisable},
        {"General", "Color.TextFieldBG.select", &ColorDataBases::ratePanelTextFieldSelect},
        {"General", "Color.TextFieldFG", &ColorDataBases::ratePanelTextFieldForground},
        {"General", "Color.Border", &ColorDataBases::ratePanelBorderComponent},
        {"General", "Color.Border.disable", &ColorDataBases::ratePanelBorderComponentDisable},
        {"General", "Color.BorderAndLine", &ColorDataBases::colorBorderAndLine},
        {"General", "Sound.BarFG", &ColorDataBases::colorSoundBarFG},
        {"General", "Sound.BarBG", &ColorDataBases::colorSoundBarBG},
        {"General", "Color.DotenButton", &ColorDataBases::colorDotenButton},
        {"General", "Color.DotenButton.disable", &ColorDataBases::colorDotenButtonDisable},
        {"General", "Color.DotenButton.select", &ColorDataBases::colorDotenButtonSelect},
        {"Table", "Empty.Background", &ColorDataBases::colorTableBackground},
        {"Table", "Empty.Background", &ColorDataBases::colorViewContent},
        {"Table", "Header.Background", &ColorDataBases::colorViewItem},
        {"Table", "Border", &ColorDataBases::colorHeaderBorder},
        {"Table", "Cell.Even.Background", [] { return ColorDataBases::colorRowOddEvenList(true); }},
        {"Table", "Cell.Odd.Background", [] { return ColorDataBases::colorRowOddEvenList(false); }},
        {"Table", "Cell.Select.Background", &ColorDataBases::colorHightLightOddEvenList},
        {"Table", "Cell.Minus.Foreground", &ColorDataBases::colorNegativeNumber},
        {"Table", "Cell.Zero.Foreground", &ColorDataBases::colorZeroNumber},
        {"Table", "Cell.Plus.Foreground", &ColorDataBases::colorPositiveNumber},
        {"Table", "Cell.Upper.Background", &ColorDataBases::colorCellRedUp},
        {"Table", "Cell.Lower.Background", &ColorDataBases::colorCellBlueDown},
        {"Rich", "TabButtonFG", &ColorDataBases::colorTabForeGround},
        {"Rich", "TabButtonFG.select", &ColorDataBases::colorTabSelect},
        {"Stream", "Border", &ColorDataBases::ratePanelBorder},
        {"Stream", "Header.Shadow", &ColorDataBases::ratePanelHeaderShadow},
        {"Stream", "Header.Highlight", &ColorDataBases::ratePanelHeaderHightlight},
        {"Stream", "Price.Rollover.Background", &ColorDataBases::ratePanelPriceRolloverBackground},
        {"Stream", "Price.Press.Background", &ColorDataBases::ratePanelPricePressBackground},
        {"Stream", "Price.Press.Highlight", &ColorDataBases::ratePanelPricePressHighlight},
        {"Stream", "Price.Press.Shadow", &ColorDataBases::ratePanelPricePressShadow},
        {"Stream", "Empty.Border", &ColorDataBases::ratePanelBorderEmpty},
        {"StreamButton", "Price.Background", &ColorDataBases::sflashColorTheme},
        {"StreamButton", "Price.Rollover.Background", &ColorDataBases::sflashTargetColorTheme},
    };
    for (const auto &[section, key, accessor] : rows) {
        const OptionalColor expected = ColorDataBases::colorForKey(QString::fromLatin1(section), QString::fromLatin1(key));
        // The key must exist before the comparison. Two empty optionals are equal, so a missing
        // key and an accessor that finds nothing would otherwise count as a match.
        ASSERT_TRUE(expected) << section << " / " << key;
        EXPECT_EQ(accessor(), expected) << section << " / " << key;
    }
    // Even and odd rows are told apart.
    EXPECT_NE(ColorDataBases::colorRowOddEvenList(true), ColorDataBases::colorRowOddEvenList(false));
}

TEST_P(ThemeDatabase, DesignDefaultsHaveAllThirtyFourColours)
{
    const QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    // Entries whose key is missing are left out of the map, so the size reveals a gap in a theme.
    // Adding or removing a design colour means changing this number and the test's name.
    EXPECT_EQ(defaults.size(), 34);
    // The prefixes of the design names are not section names: "RatePanel" reads from Stream and
    // "List" from Table, while "StreamButton" keeps its name. A design name that is absent gives
    // an invalid QColor from value, which equals no parsed colour.
    EXPECT_EQ(defaults.value("RatePanel.IncreasedValuedTextColor"),
              *ColorDataBases::colorForKey("Stream", "Price.Upper.Foreground"));
    EXPECT_EQ(defaults.value("List.BuyIconBorderColor"), *ColorDataBases::colorForKey("Table", "Cell.Buy.Border"));
    EXPECT_EQ(defaults.value("StreamButton.DecreasedValueTextColor"),
              *ColorDataBases::colorForKey("StreamButton", "Price.Lower.Foreground"));
}

// The lambda turns the parameter into the last part of the test name, as in
// BothThemes/ThemeDatabase.NamedAccessorsReadTheirKeys/white.
INSTANTIATE_TEST_SUITE_P(BothThemes, ThemeDatabase, ::testing::Values(0, 1),
                         [](const auto &param) { return param.param == 0 ? "blue" : "white"; });

// Loads no theme up front, since loading is what these tests are about. The reload of theme 0
// afterwards matters more here, because a test may end with no table or with one that holds a
// single section.
class ThemeLoading : public ::testing::Test
{
protected:
    void SetUp() override { uitest::installFakeSettings(); }
    void TearDown() override { uitest::loadTheme(0); }
};

TEST_F(ThemeLoading, TableIsFixedUntilReset)
{
    uitest::loadTheme(0);
    const OptionalColor blueBackground = ColorDataBases::colorTheme();
    // A load while a table is fixed is ignored: the colour stays blue even though the white theme
    // exists.
    ColorDataBases::loadColorDatabasesWithThemeName("white");
    EXPECT_EQ(ColorDataBases::colorTheme(), blueBackground);
    // Reset does not clear anything; it only lets the next load replace the table. Until that load
    // comes, lookups still answer from the blue one.
    ColorDataBases::reset();
    // Reset alone keeps the table in use.
    EXPECT_EQ(ColorDataBases::colorTheme(), blueBackground);
    ColorDataBases::loadColorDatabasesWithThemeName("white");
    // Without this an empty result would also differ from blue, and a failed load would look like
    // a successful switch.
    ASSERT_TRUE(ColorDataBases::colorTheme());
    EXPECT_NE(ColorDataBases::colorTheme(), blueBackground);
}

TEST_F(ThemeLoading, MissingThemeGivesNoColours)
{
    uitest::loadTheme(0);
    // Needed for the load below to have an effect; without it the call would be ignored and the
    // blue colours would remain.
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName("no-such-theme");
    // A failed load after a reset drops the old table rather than keeping it. Section maps, single
    // colours and the header gradient then come back empty, and the design defaults are an empty
    // map, not a map of invalid colours.
    EXPECT_FALSE(ColorDataBases::colorDatabases());
    EXPECT_FALSE(ColorDataBases::getGeneralColorDatabase());
    EXPECT_FALSE(ColorDataBases::colorTheme());
    EXPECT_FALSE(ColorDataBases::colorHeader());
    EXPECT_TRUE(ColorDataBases::designDatabaseDefault().isEmpty());
}

TEST_F(ThemeLoading, StreamingTextDefaultsFallBackToThePriceText)
{
    // Holds just one section and leaves out "Price.Upper.Foreground" and "Price.Lower.Foreground",
    // so both text defaults have to come from "Price.Foreground", ABCDEF.
    QVariantMap streamButton{{"Price.Background", "101010"}, {"Price.Foreground", "ABCDEF"},
                             {"Price.Upper.Background", "FF0000"}, {"Price.Lower.Background", "0000FF"}};
    // Installing replaces the table at once, with no reset before it; the second install further
    // down relies on this too.
    ColorDataBases::installColorDatabases(QVariantMap{{"StreamButton", streamButton}});
    QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    const QColor priceText = *ColorCorvane::initWithHTMLString(QStringLiteral("ABCDEF"));
    EXPECT_EQ(defaults.value("StreamButton.IncreasedValueTextColor"), priceText);
    EXPECT_EQ(defaults.value("StreamButton.DecreasedValueTextColor"), priceText);
    // Other missing keys leave their entries out.
    EXPECT_FALSE(defaults.contains("RatePanel.HeaderTextColor"));

    // Two values that differ from each other and from ABCDEF, so swapped keys or a fallback still
    // in use would both fail.
    streamButton.insert("Price.Upper.Foreground", "111111");
    streamButton.insert("Price.Lower.Foreground", "222222");
    // The installed map holds its own copy of the section, so the two inserts are not seen until
    // the table is installed again. The defaults are a snapshot as well and must be fetched anew.
    ColorDataBases::installColorDatabases(QVariantMap{{"StreamButton", streamButton}});
    defaults = ColorDataBases::designDatabaseDefault();
    EXPECT_EQ(defaults.value("StreamButton.IncreasedValueTextColor"), *ColorCorvane::initWithHTMLString(QStringLiteral("111111")));
    EXPECT_EQ(defaults.value("StreamButton.DecreasedValueTextColor"), *ColorCorvane::initWithHTMLString(QStringLiteral("222222")));
}

TEST_F(ThemeLoading, ValuesThatAreNoColourStringsGiveNothing)
{
    // Three kinds of unusable entry: a string with a leading "#" (colours are stored as bare
    // digits, like "ABCDEF"), a number instead of a string, and a section that is a string instead
    // of a map.
    ColorDataBases::installColorDatabases(QVariantMap{
        {"General", QVariantMap{{"Color.InnerBG", "#123456"}, {"Color.LabelFG", qint64(0x123456)}}}, {"Table", "FFFFFF"}});
    EXPECT_FALSE(ColorDataBases::colorTheme());
    EXPECT_FALSE(ColorDataBases::colorString());
    // A section of the wrong type counts as absent, so a colour looked up inside it is absent too.
    EXPECT_FALSE(ColorDataBases::getTableColorDatabase());
    EXPECT_FALSE(ColorDataBases::colorNegativeNumber());
}

// The factor moves the brightness by its distance from 1 and does not multiply it. For 0.5, a
// factor of 0.8 gives 0.5 - 0.2 = 0.3 and 1.2 gives 0.7, where multiplying would give 0.4 and 0.6.
TEST(ThemeBrightness, GradientsSpanPlusMinusTwoTenths)
{
    struct Case
    {
        float brightness, start, end;
    };
    // The first two cases hit the limits: 0.1 - 0.2 stops at 0.0, and 0.95 + 0.2 stops at 1.0.
    for (const Case c : {Case{0.1f, 0.0f, 0.3f}, Case{0.95f, 0.75f, 1.0f}, Case{0.5f, 0.3f, 0.7f}}) {
        const QColor base = QColor::fromHsvF(0.6f, 0.5f, c.brightness);
        EXPECT_NEAR(ColorDataBases::adjustBrightness(base, 0.8f).valueF(), c.start, 0.01) << c.brightness;
        EXPECT_NEAR(ColorDataBases::adjustBrightness(base, 1.2f).valueF(), c.end, 0.01) << c.brightness;
        // Only the brightness may move; the hue has to come through unchanged.
        EXPECT_NEAR(ColorDataBases::adjustBrightness(base, 1.2f).hsvHueF(), 0.6, 0.01);
    }
    // This test has no fixture, so it prepares the settings and the theme itself. It ends with
    // theme 0 loaded, the same state the fixtures leave.
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    const auto header = ColorDataBases::colorHeader();
    ASSERT_TRUE(header);
    // The header gradient is built around the colorViewItem colour, that is "Header.Background" of
    // the Table section, with the same step of 0.2 either way and the same limits.
    const float base = ColorDataBases::colorViewItem()->valueF();
    EXPECT_NEAR(header->startingColor.valueF(), std::max(0.0f, base - 0.2f), 0.01);
    EXPECT_NEAR(header->endingColor.valueF(), std::min(1.0f, base + 0.2f), 0.01);
}

} // namespace
