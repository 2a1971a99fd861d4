// Pictures of the chart design window on each of its pages, the display
// switches and the price-axis scale dialog, in both themes and both
// languages, for a person to look at; every text fits its control.
#include <QDir>
#include <QPushButton>
#include "ChartSettingWindowTestSupport.h"
#include "ChartViewTestSupport.h"
#include "chart/design/ChartDesignSettingWinCtrl.h"
#include "chart/design/ChartDisplaySettingDlg.h"
#include "chart/design/PriceAxisScaleSettingDlgCtrl.h"
#include "chartmodel/settings/ChartSettings.h"
#include "core/SettingInfo.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/Wait.h"
#include "ui/theme/TextContrast.h"

namespace {

class ChartDesignGallery : public ChartPaneTest
{
protected:
    void TearDown() override
    {
        SettingInfo::getSettingInfo()->setLanguageType(0);
        setUiSettingsHooks({});
        useGalleryTheme(0);
        ChartPaneTest::TearDown();
    }
    // The window's picture in the output folder, and what of it does not fit.
    static QString shoot(QWidget &window, const QString &name, int theme, int language)
    {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        EXPECT_TRUE(testsupport::settleLayouts(&window)) << name.toStdString();
        const QString path =
            QStringLiteral("%1/%2-%3-%4.png")
                .arg(testsupport::testOutputDir(), name, theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                     language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
        return testsupport::describeClippedTexts(testsupport::clippedTexts(&window));
    }
};

// A button as drawn: its face (beside its left edge, halfway down, where no
// title reaches) and its title (the colour that stands out most from it).
struct ButtonLook
{
    QColor face;
    QColor text;
};

ButtonLook lookOf(QPushButton *button)
{
    const QImage image = button->grab().toImage();
    ButtonLook look{QColor(image.pixel(3, image.height() / 2)), QColor()};
    double best = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (const double c = contrastRatio(QColor(image.pixel(x, y)), look.face); c > best) {
                best = c;
                look.text = QColor(image.pixel(x, y));
            }
    return look;
}

} // namespace

// The price-axis scale's "take current values" button in both themes:
// enabled, its title reads on its face; disabled, its face is not the
// enabled one's and its title still reads.
TEST_F(ChartDesignGallery, TheTakeCurrentButtonReadsAndLooksDisabledWhenItIs)
{
    QObject chart;
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme == 0 ? "blue" : "white");
        useGalleryTheme(theme);
        auto scale = std::make_shared<ChartSettingsPriceAxisScale>();
        scale->code = QStringLiteral("1");
        scale->scaleType = 1;
        scale->minVal = 148.25;
        scale->maxVal = 152.5;
        scale->chartViewContainerGetCurrentMinMax = &chart;
        PriceAxisScaleSettingDlgCtrl dialog(scale);
        dialog.adjustSize();
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        QPushButton *button = dialog.btnGetCurSts();
        ASSERT_TRUE(button->isEnabled());
        const ButtonLook enabled = lookOf(button);
        button->setEnabled(false);
        const ButtonLook disabled = lookOf(button);
        EXPECT_GE(contrastRatio(enabled.text, enabled.face), kReadableContrast)
            << qPrintable(enabled.text.name() + u' ' + enabled.face.name());
        EXPECT_GE(contrastRatio(disabled.face, enabled.face), 1.25)
            << qPrintable(disabled.face.name() + u' ' + enabled.face.name());
        EXPECT_GE(contrastRatio(disabled.text, disabled.face), 2.5)
            << qPrintable(disabled.text.name() + u' ' + disabled.face.name());
    }
}

TEST_F(ChartDesignGallery, EveryWindowAndPageInBothThemesAndLanguages)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    const char *pages[] = {"general", "general-display", "detail", "display"};
    for (int theme : {0, 1}) {
        useGalleryTheme(theme);
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << " language " << language);
            store->setLanguageType(language);
            auto chart =
                theme == 0 ? ChartSettings::initDefautValueWithBlackBG() : ChartSettings::initDefautValueWithWhiteBG();
            chart->setCode(QStringLiteral("1"));
            {
                ChartDesignSettingWinCtrl window(chart);
                window.adjustSize();
                for (int page = 0; page < ChartDesignSettingWinCtrl::kPageCount; ++page) {
                    window.selectRow(page);
                    EXPECT_EQ(shoot(window, QStringLiteral("chart-design-%1").arg(QLatin1String(pages[page])), theme,
                                    language),
                              QString())
                        << pages[page];
                }
            }
            {
                ChartDisplaySettingDlg dialog(chart->displayDlgSettings());
                dialog.adjustSize();
                EXPECT_EQ(shoot(dialog, QStringLiteral("chart-display-switches"), theme, language), QString());
            }
            {
                // The fixed range chosen: its controls enabled, the pips' not.
                auto scale = std::make_shared<ChartSettingsPriceAxisScale>();
                scale->code = QStringLiteral("1");
                scale->scaleType = 1;
                scale->minVal = 148.25;
                scale->maxVal = 152.5;
                scale->autoWidthLine = false;
                scale->pipVal = 5;
                PriceAxisScaleSettingDlgCtrl dialog(scale);
                dialog.adjustSize();
                EXPECT_EQ(shoot(dialog, QStringLiteral("chart-price-axis-scale"), theme, language), QString());
            }
        }
    }
}
