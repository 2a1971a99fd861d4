// Pictures of the chart template windows in both themes and both
// languages, for a person to look at; the test checks that every text fits
// its control and that the captions read on their background.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateApplyCtrl.h"
#include "chart/templates/TemplateChangeNameCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chart/templates/TemplateSaveCtrl.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/records/ChartSettings.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/WindowAreaServices.h"

namespace {

using testsupport::loadTheme;

class ChartTemplateGallery : public ChartStoreTest
{
protected:
    void TearDown() override
    {
        SettingInfo::getSettingInfo()->setLanguageType(0);
        setUiSettingsHooks({});
        loadTheme(0);
        ChartStoreTest::TearDown();
    }

    // Checks and saves the picture of the window.
    static void look(QWidget *window, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(window)), QString());
        const QImage whole = window->grab().toImage();
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            if (const auto seen = testsupport::captionColours(whole, window, label)) {
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast)
                    << label->objectName().toStdString() << " " << seen->describe();
            }
        }
        EXPECT_TRUE(whole.save(testsupport::testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
        window->close();
    }
};

} // namespace

TEST_F(ChartTemplateGallery, EveryWindowInBothThemesAndLanguages)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    for (int theme : {0, 1}) {
        loadTheme(theme);
        for (int language : {0, 1}) {
            store->setLanguageType(language);
            const QString suffix =
                QStringLiteral("-%1-%2").arg(theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                                             language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
            ChartTemplateStore::setDataTemplates({});
            auto chart = ChartSettings::initDefautValueWithBlackBG();
            ChartTemplateStore::settingsForNewChart();
            ChartTemplateStore::Archives list = ChartTemplateStore::getDataTemplates();
            auto mine = TemplateTreeNode::initWithName(QStringLiteral("USD/JPY 5m MACD RSI"));
            mine->setDisplayName(mine->description());
            mine->setIsMovable(true);
            mine->setChartSettings(chart);
            list.append(ChartTemplateStore::archive(*mine));
            ChartTemplateStore::setDataTemplates(list);
            ChartTemplateStore::saveLastChartTemplate(chart);

            TemplateManagementCtrl management;
            management.selectRow(4);
            look(&management, QStringLiteral("template-management") + suffix);
            TemplateApplyCtrl chooser({}, {});
            chooser.selectRow(1);
            look(&chooser, QStringLiteral("template-apply") + suffix);
            AddNewChartCtrl newChart({});
            newChart.selectRow(6);
            look(&newChart, QStringLiteral("template-new-chart") + suffix);
            TemplateSaveCtrl save(chart);
            save.selectRow(1);
            look(&save, QStringLiteral("template-save") + suffix);
            TemplateChangeNameCtrl rename(mine->description(), {}, {});
            look(&rename, QStringLiteral("template-rename") + suffix);
        }
    }
}
