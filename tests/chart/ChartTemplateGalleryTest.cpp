// Pictures of the chart template windows in both themes and both
// languages, the management window also with a row's name field open, for a
// person to look at; the test checks that every text fits its control or
// its row and that the captions, the drawn rows and the name field read on
// their background.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateApplyCtrl.h"
#include "chart/templates/TemplateChangeNameCtrl.h"
#include "chart/templates/TemplateCustomCellCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chart/templates/TemplateSaveCtrl.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/settings/ChartSettings.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/WindowAreaServices.h"
#include "support/Wait.h"

namespace {

using testsupport::loadTheme;

// Each picture is one grab of the settled window, and the colours are measured on that same grab.
// The checks on texts and colours do not end look(), so a window with an unreadable text still
// leaves its picture behind for inspection.
class ChartTemplateGallery : public ChartStoreTest
{
protected:
    void TearDown() override
    {
        // The test ends on language 1 and theme 1, which are shared by the whole process. The
        // reset belongs here and not at the end of the test because TearDown also runs after a
        // failed ASSERT.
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
        // Sizes and colours taken before the layouts settle would be those of a half-arranged
        // window. A failure here leaves look() alone; the test goes on with the next window.
        ASSERT_TRUE(testsupport::settleLayouts(window));
        EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(window)), QString());
        const QImage whole = window->grab().toImage();
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            // A label for which no colours are found is passed over and does not fail the test.
            if (const auto seen = testsupport::captionColours(whole, window, label)) {
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast)
                    << label->objectName().toStdString() << " " << seen->describe();
            }
        }
        // The rows are painted by the view and are no labels, so the loop above misses them. For a
        // window of another class the cast gives null and the row checks are left out.
        if (auto *outline = qobject_cast<TemplateOutlineWindow *>(window))
            lookAtRows(outline, whole);
        EXPECT_TRUE(whole.save(testsupport::testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
        window->close();
    }

    // Every drawn row's text fits the row and reads on the row's background
    // (the ink is the row's own colour); the open name field's text reads on
    // the field and fits its height.
    static void lookAtRows(TemplateOutlineWindow *window, const QImage &whole)
    {
        QWidget *viewport = window->outlineView()->viewport();
        const QFontMetrics metrics(window->outlineView()->font());
        // Null unless a name is being edited, so the checks on the field run for the renaming
        // picture.
        QLineEdit *field = window->cell()->editor();
        for (int row = 0; row < window->rowCount(); ++row) {
            SCOPED_TRACE(row);
            TemplateCustomCellCtrl *controller = window->cellViewController(window->nodeAtRow(row));
            ASSERT_TRUE(controller);
            const QRect title = TemplateCustomCellCtrl::titleRect(window->rowRect(row), controller->rowView());
            if (field && field->geometry().intersects(title))
                continue; // the field covers the row's title
            EXPECT_LE(metrics.horizontalAdvance(controller->title()), title.width())
                << controller->title().toStdString();
            EXPECT_LE(metrics.height(), title.height());
            // Row rectangles are in the viewport's coordinates while the picture is of the whole
            // window, so the corner is moved over before any pixel is read.
            const QRect inWindow(viewport->mapTo(window, title.topLeft()), title.size());
            // Two pixels are cut off at the top, right and bottom to keep the current row's focus
            // frame out of the background sample.
            const QColor background = testsupport::textColoursIn(whole, inWindow.adjusted(0, 2, -2, -2)).background;
            EXPECT_GE(testsupport::contrastRatio(controller->textColor(), background), testsupport::kReadableContrast)
                << controller->title().toStdString();
        }
        if (field) {
            EXPECT_LE(field->fontMetrics().height(), field->contentsRect().height());
            EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), field->contentsRect().width());
            const QRect inWindow(field->mapTo(window, QPoint()), field->size());
            const QColor background = testsupport::textColoursIn(whole, inWindow).background;
            EXPECT_GE(testsupport::contrastRatio(field->palette().color(QPalette::Text), background),
                      testsupport::kReadableContrast);
        }
    }
};

} // namespace

// Six pictures for each of the four combinations, 24 in all. The suffix keeps them apart: theme 1
// with language 1 gives "template-management-white-en".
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
            // Each combination starts from an empty list. settingsForNewChart() is called for its
            // effect on the store, its result unused: the fixed entries have to be there before
            // the list is read, so that the user template lands on row 4 and the last chart on row
            // 5.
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
            // A second window, because look() has closed the first.
            TemplateManagementCtrl renaming;
            renaming.show();
            renaming.selectRow(4);
            renaming.editTemplateName();
            ASSERT_TRUE(renaming.cell()->editor());
            renaming.cell()->editor()->setText(QStringLiteral("EUR/USD 1h Bollinger"));
            look(&renaming, QStringLiteral("template-management-renaming") + suffix);
            // Nothing is chosen in a picture, so the handlers stay empty.
            TemplateApplyCtrl chooser({}, {});
            chooser.selectRow(1);
            look(&chooser, QStringLiteral("template-apply") + suffix);
            AddNewChartCtrl newChart({});
            newChart.selectRow(5); // the last-chart entry
            look(&newChart, QStringLiteral("template-new-chart") + suffix);
            TemplateSaveCtrl save(chart);
            // The save dialog lists the user folder alone: the template that is row 4 in the
            // management window is row 1 here.
            save.selectRow(1);
            look(&save, QStringLiteral("template-save") + suffix);
            TemplateChangeNameCtrl rename(mine->description(), {}, {});
            look(&rename, QStringLiteral("template-rename") + suffix);
        }
    }
}
