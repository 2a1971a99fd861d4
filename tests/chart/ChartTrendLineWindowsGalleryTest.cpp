// Pictures of the trend-line windows (the floating palette, every tab and
// advanced item of the properties window, the limit dialog) in both themes
// and both languages, for a person to look at; the test checks that every
// text fits its control and that the captions read on their background.
#include <QCoreApplication>
#include <QTabWidget>
#include "ChartViewTestSupport.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLineToolDlg.h"
#include "chart/tools/TrendlineLimitationDlg.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/WindowAreaServices.h"
#include "support/Wait.h"

namespace {

using testsupport::loadTheme;

// A line of the type on pair "1" between two times a day apart.
std::shared_ptr<TrendLine> lineOf(int type)
{
    auto line = TrendLine::initWithStart(MyPointStruct{790000000, 150.125, 0, 0, 0, -1}, QColor(255, 160, 0), type,
                                         QStringLiteral("1"), 0, 2.0, 1, 60);
    line->pEnd = MyPointStruct{790086400, 151.5, 0, 0, 0, -1};
    line->pExpan = MyPointStruct{790172800, 150.8, 0, 0, 0, -1};
    line->fiboLevelDisplay = 0;
    return line;
}

class ChartTrendLineWindowsGallery : public ChartPaneTest
{
protected:
    void TearDown() override
    {
        SettingInfo::getSettingInfo()->setLanguageType(0);
        setUiSettingsHooks({});
        loadTheme(0);
        ChartPaneTest::TearDown();
    }

    // Checks and saves the picture of the window.
    static void look(QWidget *window, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        window->show();
        ASSERT_TRUE(testsupport::settleLayouts(window));
        EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(window)), QString());
        const QImage whole = window->grab().toImage();
        EXPECT_EQ(testsupport::unreadableCaptions(whole, window), QStringList());
        EXPECT_TRUE(whole.save(testsupport::testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

} // namespace

TEST_F(ChartTrendLineWindowsGallery, EveryWindowAndTabInBothThemesAndLanguages)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    const int types[] = {TrendLine::TypeHorizontal, TrendLine::TypeVertical,        TrendLine::TypeStraight,
                         TrendLine::TypeFiboFan,    TrendLine::TypeFiboRetracement, TrendLine::TypeFiboExpansion};
    for (int theme : {0, 1}) {
        loadTheme(theme);
        for (int language : {0, 1}) {
            store->setLanguageType(language);
            const QString suffix =
                QStringLiteral("-%1-%2").arg(theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                                             language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
            // The palette is made anew for the theme and the language.
            delete TrendLineToolDlg::getTrendLineTool();
            TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
            palette->loadTrendLineSetting();
            look(palette, QStringLiteral("trendline-palette") + suffix);
            palette->close();

            ChangeTrendTypeDlg properties;
            properties.setupWithTrendLine(lineOf(TrendLine::TypeStraight));
            look(&properties, QStringLiteral("trendline-properties-standard") + suffix);
            properties.tabTrendlineSetting()->setCurrentIndex(1);
            look(&properties, QStringLiteral("trendline-properties-intervals") + suffix);
            for (int type : types) {
                properties.setupWithTrendLine(lineOf(type));
                properties.tabTrendlineSetting()->setCurrentIndex(2);
                look(&properties,
                     QStringLiteral("trendline-properties-%1").arg(properties.tabIdentifiers().last()) + suffix);
            }
            properties.closeWindow();

            TrendlineLimitationDlg limit(QStringLiteral("USD/JPY"));
            look(&limit, QStringLiteral("trendline-limit") + suffix);
            limit.close();
        }
    }
    delete TrendLineToolDlg::getTrendLineTool();
}
