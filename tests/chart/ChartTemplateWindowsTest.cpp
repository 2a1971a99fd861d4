// The chart template windows on the template list: the management window's
// commands and its write-back, the rename and save dialogs' checks, the
// chooser and the new-chart window handing over a template's settings, and
// the outline's selection and column rules they share.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateApplyCtrl.h"
#include "chart/templates/TemplateChangeNameCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chart/templates/TemplateSaveCtrl.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/records/ChartSettings.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "core/LocalizedText.h"
#include "support/BoxWatcher.h"
#include "support/Wait.h"

namespace {

using Store = ChartTemplateStore;

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

std::shared_ptr<TemplateTreeNode> userTemplate(const QString &name, qint32 unitCount)
{
    auto node = TemplateTreeNode::initWithName(name);
    node->setDisplayName(name);
    node->setIsMovable(true);
    auto settings = ChartSettings::initDefautValueWithBlackBG();
    settings->unitCount = unitCount;
    node->setChartSettings(settings);
    return node;
}

std::shared_ptr<TemplateTreeNode> nodeAt(qsizetype position)
{
    const Store::Archives &list = Store::getDataTemplates();
    return position < list.size() ? Store::decodeNode(list.at(position)) : nullptr;
}

// Runs `act` on the first visible top-level window of the class, from the
// event loop (so also while a modal run waits).
template <class Window>
void whenShown(std::function<void(Window *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Window *>(w); window && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(window);
                return;
            }
    });
    timer->start(10);
}

// The management window with its delete confirmation answered.
class ManagementWindow : public TemplateManagementCtrl
{
public:
    bool answer = true;
    int asked = 0;

protected:
    bool confirmDelete() override
    {
        ++asked;
        return answer;
    }
};

class SaveDialog : public TemplateSaveCtrl
{
public:
    using TemplateSaveCtrl::TemplateSaveCtrl;
    bool answer = true;
    int asked = 0;

protected:
    bool confirmOverwrite() override
    {
        ++asked;
        return answer;
    }
};

class ChartTemplateWindows : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        ChartStoreTest::SetUp();
        // Four fixed entries, two user templates, the last-chart entry.
        Store::settingsForNewChart();
        Store::Archives list = Store::getDataTemplates();
        list.append(Store::archive(*a));
        list.append(Store::archive(*b));
        Store::setDataTemplates(list);
        last->unitCount = 777;
        Store::saveLastChartTemplate(last);
    }
    // Rows with every folder open: 0 standard, 1 black, 2 white, 3 user,
    // 4 "a", 5 "b", 6 the last chart.
    std::shared_ptr<TemplateTreeNode> a = userTemplate(QStringLiteral("a"), 101);
    std::shared_ptr<TemplateTreeNode> b = userTemplate(QStringLiteral("b"), 102);
    std::shared_ptr<ChartSettings> last = ChartSettings::initDefautValueWithBlackBG();
};

TEST_F(ChartTemplateWindows, TheManagementCommandsFollowTheSelectedRow)
{
    ManagementWindow window;
    window.show();
    ASSERT_EQ(window.rowCount(), 7);
    struct Case
    {
        int row;
        bool setDefault;
        bool userCommands;
    };
    for (const Case &c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, false}, Case{3, false, false},
                          Case{4, true, true}, Case{6, false, false}}) {
        SCOPED_TRACE(c.row);
        window.selectRow(c.row);
        EXPECT_EQ(window.btnDefault()->isEnabled(), c.setDefault);
        for (QPushButton *button : {window.btnRename(), window.btnMoveUp(), window.btnMoveDown(), window.btnDelete()})
            EXPECT_EQ(button->isEnabled(), c.userCommands);
    }
    EXPECT_TRUE(window.btnClose()->isEnabled());
}

TEST_F(ChartTemplateWindows, MakingWhiteTheDefaultReachesTheListAndTheNextChart)
{
    {
        ManagementWindow window;
        window.show();
        window.selectRow(2);
        QTest::mouseClick(window.btnDefault(), Qt::LeftButton);
        EXPECT_EQ(window.selectedRow(), -1);
        EXPECT_FALSE(window.btnDefault()->isEnabled());
        EXPECT_EQ(window.nodeAtRow(2)->displayName(), text("TM_TXT_standardTemplateWhite") + text("TM_TXT_default"));
        EXPECT_EQ(window.nodeAtRow(1)->displayName(), text("TM_TXT_standardTemplateBlack"));
        QTest::mouseClick(window.btnClose(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    ASSERT_EQ(Store::getDataTemplates().size(), 7);
    for (int position = 0; position < 7; ++position)
        EXPECT_EQ(nodeAt(position)->isDefault(), position == 2) << position;
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(6)));
    EXPECT_EQ(Store::settingsForNewChart()->generalSettings()->bgColor,
              ChartSettings::initDefautValueWithWhiteBG()->generalSettings()->bgColor);
}

TEST_F(ChartTemplateWindows, MovingAndDeletingUserTemplatesWithTheStandardFolderClosed)
{
    {
        ManagementWindow window;
        window.show();
        window.outlineView()->topLevelItem(0)->setExpanded(false);
        // Rows now: 0 standard, 1 user, 2 "a", 3 "b", 4 the last chart.
        window.selectRow(2);
        window.moveUpTemplate(); // the first does not move up
        EXPECT_EQ(window.nodeAtRow(2)->description(), QStringLiteral("a"));
        window.moveDownTemplate();
        EXPECT_EQ(window.nodeAtRow(2)->description(), QStringLiteral("b"));
        EXPECT_EQ(window.selectedRow(), 3);
        window.moveDownTemplate(); // the last chart below is no user template
        EXPECT_EQ(window.selectedRow(), 3);

        // "a" becomes the default, then is deleted: black takes the mark.
        QTest::mouseClick(window.btnDefault(), Qt::LeftButton);
        window.selectRow(3);
        window.answer = false;
        window.deleteTemplate();
        EXPECT_EQ(window.rowCount(), 5);
        window.answer = true;
        window.deleteTemplate();
        EXPECT_EQ(window.asked, 2);
        EXPECT_EQ(window.rowCount(), 4);
        window.selectRow(2);
        window.deleteTemplate();
        EXPECT_EQ(window.rowCount(), 3);
        window.close();
    }
    ASSERT_EQ(Store::getDataTemplates().size(), 5);
    EXPECT_TRUE(nodeAt(1)->isDefault());
    EXPECT_EQ(nodeAt(1)->displayName(), text("TM_TXT_standardTemplateBlack") + text("TM_TXT_default"));
    EXPECT_EQ(nodeAt(3)->name(), text("TM_TXT_userTemplate"));
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(4)));
}

TEST_F(ChartTemplateWindows, RenamingThroughTheDialogKeepsTheDefaultMark)
{
    testsupport::BoxWatcher boxes;
    ManagementWindow window;
    window.show();
    window.selectRow(4);
    QTest::mouseClick(window.btnDefault(), Qt::LeftButton);
    window.selectRow(4);
    // The unchanged name is refused; then a new one is taken.
    whenShown<TemplateChangeNameCtrl>([](TemplateChangeNameCtrl *dialog) {
        EXPECT_EQ(dialog->txtName()->text(), QStringLiteral("a"));
        dialog->changeName();
        EXPECT_TRUE(dialog->isVisible());
        dialog->txtName()->setText(QStringLiteral("b"));
        dialog->changeName();
        EXPECT_TRUE(dialog->isVisible());
        dialog->txtName()->setText(QStringLiteral("Swing"));
        QTest::mouseClick(dialog->btnChange(), Qt::LeftButton);
    });
    window.renameTemplate();
    EXPECT_EQ(boxes.messages(), QStringList({text("TCN_DLG_MSG_Duplicate_Info"), text("TCN_DLG_MSG_Duplicate_Info")}));
    const auto node = window.nodeAtRow(4);
    EXPECT_EQ(node->name(), QStringLiteral("Swing"));
    EXPECT_EQ(node->displayName(), QStringLiteral("Swing") + text("TM_TXT_default"));
    EXPECT_TRUE(*node == *a);
    EXPECT_EQ(window.outlineView()->topLevelItem(1)->child(0)->text(0), node->displayName());
}

TEST_F(ChartTemplateWindows, TheRenameDialogRefusesEmptyAndBlankNamesAndLongOnes)
{
    testsupport::BoxWatcher boxes;
    QStringList accepted;
    TemplateChangeNameCtrl dialog(QStringLiteral("a"), {QStringLiteral("a")},
                                  [&](const QString &name) { accepted.append(name); });
    dialog.show();
    for (const QString &name : {QString(), QStringLiteral("  \t ")}) {
        dialog.txtName()->setText(name);
        dialog.changeName();
    }
    EXPECT_EQ(boxes.messages(), QStringList({text("TCN_DLG_MSG_Null_Info"), text("TCN_DLG_MSG_Space_Info")}));
    EXPECT_TRUE(accepted.isEmpty());
    dialog.txtName()->clear();
    QTest::keyClicks(dialog.txtName(), QString(33, QLatin1Char('x')));
    EXPECT_EQ(dialog.txtName()->text().size(), 32);
    dialog.txtName()->setText(QStringLiteral(" a"));
    dialog.changeName();
    EXPECT_EQ(accepted, QStringList({QStringLiteral(" a")}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChartTemplateWindows, SavingAddsOrOverwritesUserTemplatesOnly)
{
    testsupport::BoxWatcher boxes;
    const auto chart = ChartSettings::initDefautValueWithBlackBG();
    chart->unitCount = 555;
    {
        SaveDialog dialog(chart);
        dialog.show();
        ASSERT_EQ(dialog.rowCount(), 3); // the user folder only
        dialog.selectRow(2);
        EXPECT_EQ(dialog.txtChartName()->text(), QStringLiteral("b"));
        for (const QString &name : {QString(), QStringLiteral("   ")}) {
            dialog.txtChartName()->setText(name);
            dialog.saveTemplate();
        }
        EXPECT_EQ(boxes.messages(), QStringList({text("TS_DLG_MSG_Null_Info"), text("TS_DLG_MSG_Space_Info")}));
        dialog.txtChartName()->setText(QStringLiteral("b"));
        dialog.answer = false;
        dialog.saveTemplate();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.isSaved());
        dialog.close();
    }
    EXPECT_EQ(nodeAt(5)->chartSettings()->unitCount, 102); // cancelled: nothing written

    {
        SaveDialog dialog(chart);
        dialog.show();
        dialog.txtChartName()->setText(QStringLiteral("b"));
        QTest::mouseClick(dialog.btnSave(), Qt::LeftButton);
        EXPECT_EQ(dialog.asked, 1);
        EXPECT_FALSE(dialog.isVisible());
    }
    chart->unitCount = 666; // the chart goes on; the template keeps what it saved
    ASSERT_EQ(Store::getDataTemplates().size(), 7);
    EXPECT_TRUE(*nodeAt(5) == *b);
    EXPECT_EQ(nodeAt(5)->chartSettings()->unitCount, 555);
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(6)));

    // Another case, another space, a standard template's name: new templates.
    for (const QString &name : {QStringLiteral("B"), QStringLiteral("b "), text("TM_TXT_standardTemplateBlack")}) {
        SaveDialog dialog(chart);
        dialog.show();
        dialog.txtChartName()->setText(name);
        dialog.saveTemplate();
        EXPECT_EQ(dialog.asked, 0);
    }
    ASSERT_EQ(Store::getDataTemplates().size(), 10);
    EXPECT_EQ(nodeAt(6)->name(), QStringLiteral("B"));
    EXPECT_EQ(nodeAt(7)->name(), QStringLiteral("b "));
    EXPECT_EQ(nodeAt(8)->name(), text("TM_TXT_standardTemplateBlack"));
    EXPECT_TRUE(nodeAt(8)->isMovable());
    EXPECT_EQ(nodeAt(8)->chartSettings()->unitCount, 666);
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(9)));
}

TEST_F(ChartTemplateWindows, TheChooserHandsOverTheChosenSettingsOrItsCancel)
{
    QList<std::shared_ptr<ChartSettings>> applied;
    int cancelled = 0;
    const auto record = [&](const std::shared_ptr<ChartSettings> &s) { applied.append(s); };
    {
        TemplateApplyCtrl chooser(record, [&] { ++cancelled; });
        chooser.show();
        EXPECT_FALSE(chooser.btnApply()->isEnabled());
        chooser.selectRow(3); // the user folder: nothing to apply
        EXPECT_FALSE(chooser.btnApply()->isEnabled());
        QTest::mouseDClick(chooser.outlineView()->viewport(), Qt::LeftButton, {},
                           chooser.outlineView()->visualItemRect(chooser.outlineView()->topLevelItem(1)).center());
        EXPECT_TRUE(chooser.isVisible());
        chooser.selectRow(6);
        EXPECT_TRUE(chooser.btnApply()->isEnabled());
        QTest::mouseClick(chooser.btnApply(), Qt::LeftButton);
        EXPECT_FALSE(chooser.isVisible());
    }
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0]->unitCount, 777);
    {
        TemplateApplyCtrl chooser(record, [&] { ++cancelled; });
        chooser.show();
        chooser.selectRow(1);
        chooser.applySeletedTemplate();
    }
    // A standard template brings the default detail settings.
    ASSERT_EQ(applied.size(), 2);
    EXPECT_EQ(applied[1]->detailSettings()->priceAxisTextSize, ChartSettingsDetail::init()->priceAxisTextSize);
    {
        TemplateApplyCtrl chooser(record, [&] { ++cancelled; });
        chooser.show();
        chooser.close(); // the window's own close sends nothing
        TemplateApplyCtrl again(record, [&] { ++cancelled; });
        again.show();
        QTest::mouseClick(again.btnCancel(), Qt::LeftButton);
    }
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(applied.size(), 2);
    EXPECT_EQ(Store::getDataTemplates().size(), 7); // only read
}

TEST_F(ChartTemplateWindows, TheNewChartWindowOpensTheWhiteTemplateWithDefaultDetails)
{
    auto list = Store::getDataTemplates();
    auto white = Store::decodeNode(list[2]);
    white->chartSettings()->detailSettings()->priceAxisTextSize = 22;
    list[2] = Store::archive(*white);
    Store::setDataTemplates(list);
    QList<std::shared_ptr<ChartSettings>> opened;
    AddNewChartCtrl window([&](const std::shared_ptr<ChartSettings> &s) { opened.append(s); });
    window.show();
    window.selectRow(0);
    EXPECT_FALSE(window.btnOpen()->isEnabled());
    window.openSeletedTemplate(); // a folder: stays open
    EXPECT_TRUE(window.isVisible());
    window.selectRow(2);
    QTest::mouseClick(window.btnOpen(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->generalSettings()->bgColor,
              ChartSettings::initDefautValueWithWhiteBG()->generalSettings()->bgColor);
    EXPECT_EQ(opened[0]->detailSettings()->priceAxisTextSize, ChartSettingsDetail::init()->priceAxisTextSize);
    EXPECT_EQ(Store::decodeNode(Store::getDataTemplates()[2])->chartSettings()->detailSettings()->priceAxisTextSize,
              22);
}

TEST_F(ChartTemplateWindows, ClosingAFolderMovesTheSelectionOntoItAndEmptySpaceKeepsIt)
{
    TemplateApplyCtrl window({}, {});
    window.resize(320, 420);
    window.show();
    QTreeWidget *outline = window.outlineView();
    window.selectRow(2);
    outline->topLevelItem(0)->setExpanded(false);
    EXPECT_EQ(window.selectedRow(), 0);
    // The user folder's row is 1 with the standard folder closed, 3 with it open.
    for (bool standardOpen : {false, true}) {
        SCOPED_TRACE(standardOpen);
        outline->topLevelItem(0)->setExpanded(standardOpen);
        outline->topLevelItem(1)->setExpanded(true);
        window.selectRow(standardOpen ? 4 : 2);
        outline->topLevelItem(1)->setExpanded(false);
        EXPECT_EQ(window.selectedRow(), standardOpen ? 3 : 1);
    }
    const QPoint below(10, outline->viewport()->height() - 4);
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(window.selectedRow(), 3);
    EXPECT_EQ(window.detailText(), QString()); // a folder has no description
}

TEST_F(ChartTemplateWindows, ALongNameWidensTheColumnWhileTheUserFolderIsOpen)
{
    auto list = Store::getDataTemplates();
    list.insert(6, Store::archive(*userTemplate(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 1)));
    Store::setDataTemplates(list);
    TemplateApplyCtrl window({}, {});
    window.show();
    EXPECT_GT(window.columnWidth(), window.defaultColumnWidth());
    window.outlineView()->topLevelItem(1)->setExpanded(false);
    EXPECT_EQ(window.columnWidth(), window.defaultColumnWidth());
    window.outlineView()->topLevelItem(1)->setExpanded(true);
    EXPECT_GT(window.columnWidth(), window.defaultColumnWidth());
    window.selectRow(4);
    EXPECT_EQ(window.detailText(), nodeAt(4)->chartSettings()->chartSettingDetailsToString());
}

} // namespace
