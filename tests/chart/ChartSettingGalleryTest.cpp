// Pictures of the indicator settings window on every overlay page and every
// technical page, in both themes and both languages, for a person to look
// at; the test checks that every text fits its control.
#include <QDir>
#include "chart/ChartSettingWindowTestSupport.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "appearance/UiSettingsHooks.h"
#include "support/Wait.h"

namespace {

// Opens the indicator settings window four times, once for each pair of theme and language, and
// selects each page kind in turn. A page must have settled layouts and no clipped text, and its
// picture is saved in the test output folder. Theme and language are global and outlive the
// window, so each round sets them before opening it and TearDown puts them back to 0.
class ChartSettingGallery : public ChartSettingWindowTest
{
protected:
    void TearDown() override
    {
        // The window goes first, so that it does not see the settings change under it. The loops
        // end with theme and language at 1, which later tests would otherwise inherit.
        window.reset();
        SettingInfo::getSettingInfo()->setLanguageType(0);
        setUiSettingsHooks({});
        useGalleryTheme(0);
        ChartSettingWindowTest::TearDown();
    }
};

} // namespace

TEST_F(ChartSettingGallery, EveryPageInBothThemesAndLanguages)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    const QString folder = testsupport::testOutputDir();
    for (int theme : {0, 1}) {
        useGalleryTheme(theme);
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << " language " << language);
            store->setLanguageType(language);
            // Drops what the round before left in the controller's static state.
            ChartSettingRootWinCtrl::resetSharedStateForTesting();
            chart =
                theme == 0 ? ChartSettings::initDefautValueWithBlackBG() : ChartSettings::initDefautValueWithWhiteBG();
            chart->stdType = ChartSettings::StdSMA | ChartSettings::StdBoll;
            chart->techType1 = ChartSettings::TechMACD;
            open();
            for (int k = 0; k < ChartSettingPages::kKindCount; ++k) {
                const auto kind = ChartSettingPageKind(k);
                SCOPED_TRACE(ChartSettingPages::titleKey(kind).toStdString());
                select(rowOf(kind, 1));
                ASSERT_NE(window->shownPage(), nullptr);
                ASSERT_TRUE(testsupport::settleLayouts(window.get()));
                EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(window.get())), QString());
                // Gives names such as chart-settings-smaNib-blue-ja.png; a page needs an object
                // name of its own or its picture is overwritten.
                const QString name = QStringLiteral("%1/chart-settings-%2-%3-%4.png")
                                         .arg(folder, window->shownPage()->objectName(),
                                              theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                                              language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
                EXPECT_TRUE(window->grab().save(name)) << name.toStdString();
            }
        }
    }
}
