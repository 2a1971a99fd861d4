// The chart template windows on the template list: the management window's
// commands, its renaming in place and its write-back, the rename and save
// dialogs' checks, the chooser and the new-chart window handing over a
// template's settings, and the outline's rows, selection and column rules
// they share.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include "chart/screen/ChartRequestsAnswer.h"
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateApplyCtrl.h"
#include "chart/templates/TemplateChangeNameCtrl.h"
#include "chart/templates/TemplateCustomCellCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chart/templates/TemplateSaveCtrl.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "core/LocalizedText.h"
#include "appearance/ColorDataBases.h"
#include "support/BoxWatcher.h"
#include "support/Contrast.h"
#include "support/Wait.h"
#include "support/WindowAreaServices.h"

namespace {

using Store = ChartTemplateStore;
using RowView = TemplateCustomCellCtrl::RowView;
using testsupport::waitFor;

// Expected texts are looked up by key, so they hold in whichever language is set.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The unit count works as a fingerprint: 101, 102 or 777 in a received setting tells which
// template it came from. The display name starts equal to the name; the default mark is later
// added to the display name alone. The movable flag is what makes the node a user template.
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

// Decodes the stored archive anew on each call, so a test sees what was written back and not the
// nodes a window holds. Positions count the folders too and equal the row numbers while every
// folder is open. A position past the end gives null.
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
    // On the heap because it has to outlive this function, which returns before the window exists.
    // Tests call this first and then start the modal dialog, which would otherwise block them.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Window *>(w); window && window->isVisible()) {
                // Stopped before act runs: act may open a message box with an event loop of its
                // own, and a timer still running would then call act a second time.
                timer->stop();
                // Deleted later and not at once, since this code runs inside the timer's own
                // signal.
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
    // Answers in place of the modal question, which would hold up the test. The counter tells a
    // refused deletion from one where the question was not reached.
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

// Every test starts from seven entries. The nodes a and b stay with the fixture because equality
// goes by identity and not by name: a template that was renamed or overwritten can still be
// recognised by comparing it with them.
class ChartTemplateWindows : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        ChartStoreTest::SetUp();
        // Four fixed entries, two user templates, the last-chart entry.
        Store::settingsForNewChart();
        // This is a copy of the list; the two additions reach the store through setDataTemplates
        // below.
        Store::Archives list = Store::getDataTemplates();
        list.append(Store::archive(*a));
        list.append(Store::archive(*b));
        Store::setDataTemplates(list);
        // Set before the save, so that 777 is what the last-chart entry holds.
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
    // Move up and down only where a user template is there to change places.
    struct Case
    {
        int row;
        // Wider than the user commands: the black and white templates can become the default but
        // cannot be renamed, deleted or moved.
        bool setDefault;
        bool userCommands;
        // "a" is the first user template and cannot go up, "b" is the last and cannot go down,
        // although the last-chart entry follows it.
        bool up;
        bool down;
    };
    for (const Case &c :
         {Case{0, false, false, false, false}, Case{1, true, false, false, false}, Case{2, true, false, false, false},
          Case{3, false, false, false, false}, Case{4, true, true, false, true}, Case{5, true, true, true, false},
          Case{6, false, false, false, false}}) {
        SCOPED_TRACE(c.row);
        window.selectRow(c.row);
        EXPECT_EQ(window.btnDefault()->isEnabled(), c.setDefault);
        EXPECT_EQ(window.btnRename()->isEnabled(), c.userCommands);
        EXPECT_EQ(window.btnDelete()->isEnabled(), c.userCommands);
        EXPECT_EQ(window.btnMoveUp()->isEnabled(), c.up);
        EXPECT_EQ(window.btnMoveDown()->isEnabled(), c.down);
    }
    EXPECT_TRUE(window.btnClose()->isEnabled());
}

TEST_F(ChartTemplateWindows, MakingWhiteTheDefaultReachesTheListAndTheNextChart)
{
    {
        // The inner block ends the window's life before the store is read, so the checks after it
        // see what closing wrote back.
        ManagementWindow window;
        window.show();
        window.selectRow(2);
        QTest::mouseClick(window.btnDefault(), Qt::LeftButton);
        // The command clears the selection, and the button is disabled with it. A test that goes
        // on with the same template has to select its row again.
        EXPECT_EQ(window.selectedRow(), -1);
        EXPECT_FALSE(window.btnDefault()->isEnabled());
        // The mark is a text put behind the display name, so moving the default changes two rows:
        // white gains the mark and black loses it.
        EXPECT_EQ(window.nodeAtRow(2)->displayName(), text("TM_TXT_standardTemplateWhite") + text("TM_TXT_default"));
        EXPECT_EQ(window.nodeAtRow(1)->displayName(), text("TM_TXT_standardTemplateBlack"));
        QTest::mouseClick(window.btnClose(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    ASSERT_EQ(Store::getDataTemplates().size(), 7);
    // Compares all seven entries, so a mark left behind on black at position 1 would fail as
    // surely as one missing on white.
    for (int position = 0; position < 7; ++position)
        EXPECT_EQ(nodeAt(position)->isDefault(), position == 2) << position;
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(6)));
    // A new chart takes its settings from the default template; the background colour tells white
    // from black.
    EXPECT_EQ(Store::settingsForNewChart()->generalSettings()->bgColor,
              ChartSettings::initDefautValueWithWhiteBG()->generalSettings()->bgColor);
}

TEST_F(ChartTemplateWindows, MovingAndDeletingUserTemplatesWithTheStandardFolderClosed)
{
    {
        ManagementWindow window;
        window.show();
        // With two rows hidden, rows and list positions no longer agree: row 2 is position 4. A
        // command that took the row for a position would change the wrong entry.
        window.outlineView()->topLevelItem(0)->setExpanded(false);
        // Rows now: 0 standard, 1 user, 2 "a", 3 "b", 4 the last chart.
        window.selectRow(2);
        window.moveUpTemplate(); // the first does not move up
        EXPECT_EQ(window.nodeAtRow(2)->description(), QStringLiteral("a"));
        window.moveDownTemplate();
        EXPECT_EQ(window.nodeAtRow(2)->description(), QStringLiteral("b"));
        // The selection moves along with "a", so the next command still acts on it.
        EXPECT_EQ(window.selectedRow(), 3);
        window.moveDownTemplate(); // the last chart below is no user template
        EXPECT_EQ(window.selectedRow(), 3);

        // "a" becomes the default, then is deleted: black takes the mark.
        QTest::mouseClick(window.btnDefault(), Qt::LeftButton);
        // Needed again, because setting the default has cleared the selection.
        window.selectRow(3);
        window.answer = false;
        window.deleteTemplate();
        EXPECT_EQ(window.rowCount(), 5);
        window.answer = true;
        // Works without selecting again: the refused deletion left the row selected. The count
        // goes from 5 to 4.
        window.deleteTemplate();
        EXPECT_EQ(window.asked, 2);
        EXPECT_EQ(window.rowCount(), 4);
        // With "a" gone, "b" has moved up to row 2. Deleting it empties the user folder, whose row
        // then changes to the view for a group without children.
        window.selectRow(2);
        window.deleteTemplate();
        EXPECT_EQ(window.rowCount(), 3);
        EXPECT_EQ(window.cellViewController(window.nodeAtRow(1))->rowView(), RowView::GroupNoChild);
        window.close();
    }
    // Seven less two. The emptied user folder keeps its entry at position 3, and the last chart
    // moves up to position 4.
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
    // Makes the display name differ from the name, so the test can see which of the two the dialog
    // edits.
    QTest::mouseClick(window.btnDefault(), Qt::LeftButton);
    window.selectRow(4);
    // The unchanged name is refused; then a new one is taken.
    whenShown<TemplateChangeNameCtrl>([](TemplateChangeNameCtrl *dialog) {
        // The field holds the bare name without the default mark.
        EXPECT_EQ(dialog->txtName()->text(), QStringLiteral("a"));
        // The dialog counts the template's own name as taken. Renaming in place, by contrast,
        // accepts it as no change.
        dialog->changeName();
        EXPECT_TRUE(dialog->isVisible());
        dialog->txtName()->setText(QStringLiteral("b"));
        dialog->changeName();
        EXPECT_TRUE(dialog->isVisible());
        dialog->txtName()->setText(QStringLiteral("Swing"));
        QTest::mouseClick(dialog->btnChange(), Qt::LeftButton);
    });
    // Returns when the dialog has closed, so the steps for the dialog had to be handed to
    // whenShown beforehand.
    window.renameTemplate();
    EXPECT_EQ(boxes.messages(), QStringList({text("TCN_DLG_MSG_Duplicate_Info"), text("TCN_DLG_MSG_Duplicate_Info")}));
    const auto node = window.nodeAtRow(4);
    EXPECT_EQ(node->name(), QStringLiteral("Swing"));
    EXPECT_EQ(node->displayName(), QStringLiteral("Swing") + text("TM_TXT_default"));
    // The new name does not touch the identity: the node still equals the fixture's "a".
    EXPECT_TRUE(*node == *a);
    EXPECT_EQ(window.outlineView()->topLevelItem(1)->child(0)->text(0), node->displayName());
}

// A click first: the view takes a double click only on the row it saw pressed.
void doubleClickRow(TemplateOutlineWindow &window, int row)
{
    // Row rectangles are in the viewport's coordinates, and the viewport is the widget that takes
    // the view's mouse events.
    QWidget *viewport = window.outlineView()->viewport();
    const QPoint at = window.rowRect(row).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

TEST_F(ChartTemplateWindows, RenamingInPlaceTakesANewNameAndRefusesTheRestKeepingTheText)
{
    struct Case
    {
        QString typed;
        // Null for a name that is taken; it also decides below which of the two outcomes the test
        // waits for.
        const char *refusal; // the rename dialog's message, or none
        // Spaces around a name are kept, as " Swing " shows; a name made of blanks alone is
        // refused.
        QString nameAfter;
    };
    const Case cases[] = {
        {QString(), "TCN_DLG_MSG_Null_Info", QStringLiteral("a")},
        {QStringLiteral(" \t "), "TCN_DLG_MSG_Space_Info", QStringLiteral("a")},
        {QStringLiteral("b"), "TCN_DLG_MSG_Duplicate_Info", QStringLiteral("a")},
        {QStringLiteral("a"), nullptr, QStringLiteral("a")},
        {QStringLiteral(" Swing "), nullptr, QStringLiteral(" Swing ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testsupport::BoxWatcher boxes;
        ManagementWindow window;
        window.show();
        window.selectRow(4);
        QTest::keyClick(window.outlineView(), Qt::Key_F2);
        QLineEdit *field = window.cell()->editor();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), QStringLiteral("a"));
        field->setText(c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        // Both outcomes may come later through the event loop. After a refusal the wait needs the
        // message and the reopened field together, since either alone would be a state halfway.
        if (c.refusal) {
            // The message, then the field again with what was typed.
            ASSERT_TRUE(waitFor([&] { return !boxes.messages().isEmpty() && window.cell()->editor(); }));
            EXPECT_EQ(boxes.messages(), QStringList{text(c.refusal)});
            EXPECT_EQ(window.cell()->editor()->text(), c.typed);
            EXPECT_EQ(window.selectedRow(), 4);
        } else {
            ASSERT_TRUE(
                waitFor([&] { return !window.cell()->editor() && window.nodeAtRow(4)->name() == c.nameAfter; }));
            // With no field open there is nothing to refuse, so the answer is true and a command
            // may go on.
            EXPECT_TRUE(window.takeEditedName());
            EXPECT_TRUE(boxes.messages().isEmpty());
        }
        EXPECT_TRUE(window.isVisible()); // Enter is the field's, not the Close button's
        const auto node = window.nodeAtRow(4);
        // The name is held or shown in four places, the node's two names, the outline item and the
        // row's controller, and a refused text must reach none of them.
        EXPECT_EQ(node->name(), c.nameAfter);
        EXPECT_EQ(node->displayName(), c.nameAfter);
        EXPECT_EQ(window.outlineView()->topLevelItem(1)->child(0)->text(0), c.nameAfter);
        EXPECT_EQ(window.cellViewController(node)->title(), c.nameAfter);
    }
}

TEST_F(ChartTemplateWindows, TheNameFieldOpensOnUserTemplatesOnlyHoldsThirtyTwoAndEscapeKeepsTheName)
{
    testsupport::BoxWatcher boxes;
    ManagementWindow window;
    window.show();
    // The standard templates, the folders and the last-chart entry keep their
    // names (a double click on a folder with templates opens or closes it).
    for (int row : {0, 1, 2, 3, 6}) {
        SCOPED_TRACE(row);
        window.selectRow(row);
        QTest::keyClick(window.outlineView(), Qt::Key_F2);
        EXPECT_FALSE(window.cell()->editor());
    }
    for (int row : {1, 2, 6}) {
        SCOPED_TRACE(row);
        doubleClickRow(window, row);
        EXPECT_FALSE(window.cell()->editor());
    }
    // Still seven rows, so none of the double clicks above has closed a folder.
    ASSERT_EQ(window.rowCount(), 7);
    // The default template keeps its mark.
    window.selectRow(5);
    window.setDefaultTemplate();
    doubleClickRow(window, 5);
    QLineEdit *field = window.cell()->editor();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("b"));
    field->clear();
    // Sent as keys, one more than fits: of 33 letters the field keeps 32.
    QTest::keyClicks(field, QString(33, QLatin1Char('x')));
    EXPECT_EQ(field->text(), QString(32, QLatin1Char('x')));
    // Drops the 32 letters. The name stays "b", and the true answer below shows that nothing is
    // left waiting to be taken.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(window.cell()->editor());
    EXPECT_TRUE(window.takeEditedName());
    EXPECT_EQ(window.nodeAtRow(5)->name(), QStringLiteral("b"));

    window.selectRow(5);
    window.editTemplateName();
    ASSERT_TRUE(window.cell()->editor());
    window.cell()->editor()->setText(QStringLiteral("Trend"));
    // Leaving the field for another row takes the name.
    QTest::mouseClick(window.outlineView()->viewport(), Qt::LeftButton, {}, window.rowRect(1).center());
    ASSERT_TRUE(waitFor([&] { return window.nodeAtRow(5)->name() == QStringLiteral("Trend"); }));
    EXPECT_EQ(window.nodeAtRow(5)->displayName(), QStringLiteral("Trend") + text("TM_TXT_default"));
    // Taking the name does not pull the selection back to row 5; the clicked row keeps it.
    EXPECT_EQ(window.selectedRow(), 1);
    EXPECT_TRUE(boxes.messages().isEmpty());
}

TEST_F(ChartTemplateWindows, CommandsAndClosingFirstTakeOrRefuseTheNameBeingEdited)
{
    testsupport::BoxWatcher boxes;
    {
        ManagementWindow window;
        window.show();
        window.selectRow(4);
        window.editTemplateName();
        ASSERT_TRUE(window.cell()->editor());
        window.cell()->editor()->setText(QStringLiteral("Swing"));
        // The name is taken before the move. Row 4 becomes "Swing" and then goes down to row 5
        // with the new name, and the selection follows.
        QTest::mouseClick(window.btnMoveDown(), Qt::LeftButton);
        EXPECT_EQ(window.nodeAtRow(5)->name(), QStringLiteral("Swing"));
        EXPECT_EQ(window.selectedRow(), 5);

        // A refused name stops the command and the closing; the field keeps it.
        window.editTemplateName();
        ASSERT_TRUE(window.cell()->editor());
        window.cell()->editor()->setText(QStringLiteral("b"));
        QTest::mouseClick(window.btnDelete(), Qt::LeftButton);
        // The name is checked before the deletion is confirmed, so a refusal means that the
        // question is not even asked.
        EXPECT_EQ(window.asked, 0);
        EXPECT_EQ(window.rowCount(), 7);
        ASSERT_TRUE(window.cell()->editor());
        EXPECT_EQ(window.cell()->editor()->text(), QStringLiteral("b"));
        // Closing goes through the same check as the commands. The window stays, and the second
        // message in the list below comes from this attempt.
        window.close();
        EXPECT_TRUE(window.isVisible());
        ASSERT_TRUE(window.cell()->editor());
        EXPECT_EQ(window.cell()->editor()->text(), QStringLiteral("b"));
        EXPECT_EQ(boxes.messages(),
                  QStringList({text("TCN_DLG_MSG_Duplicate_Info"), text("TCN_DLG_MSG_Duplicate_Info")}));

        // A good name is taken by the closing.
        window.cell()->editor()->setText(QStringLiteral("Range"));
        QTest::mouseClick(window.btnClose(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    ASSERT_EQ(Store::getDataTemplates().size(), 7);
    // The move and the last name were both written back: "b" now stands before the renamed
    // template, which still equals the fixture's "a".
    EXPECT_EQ(nodeAt(4)->name(), QStringLiteral("b"));
    EXPECT_EQ(nodeAt(5)->name(), QStringLiteral("Range"));
    EXPECT_TRUE(*nodeAt(5) == *a);
}

TEST_F(ChartTemplateWindows, RowsShowTheirViewTextFolderImageAndSelectionColoursInBothThemes)
{
    const QStyle *style = QApplication::style();
    // Icons cannot be compared for equality, so they are drawn at one size and their pixels
    // compared.
    const auto image = [](const QIcon &icon) { return icon.pixmap(16).toImage(); };
    // If the style drew open and closed folders alike, the folder checks further down would pass
    // whatever the code did.
    ASSERT_NE(image(style->standardIcon(QStyle::SP_DirOpenIcon)), image(style->standardIcon(QStyle::SP_DirClosedIcon)));
    struct Row
    {
        RowView view;
        QString title;
    };
    // A new list has black as its default, hence its mark. The last chart has the view of a group
    // without children, the same as an emptied user folder.
    const Row rows[] = {{RowView::Group, text("TM_TXT_standardTemplate")},
                        {RowView::Detail, text("TM_TXT_standardTemplateBlack") + text("TM_TXT_default")},
                        {RowView::Detail, text("TM_TXT_standardTemplateWhite")},
                        {RowView::Group, text("TM_TXT_userTemplate")},
                        {RowView::Detail, QStringLiteral("a")},
                        {RowView::Detail, QStringLiteral("b")},
                        {RowView::GroupNoChild, text("TM_TXT_lastTemplate")}};
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        // Loaded before the window is made, so the window starts out with this theme's colours.
        testsupport::loadTheme(theme);
        ManagementWindow window;
        window.show();
        window.selectRow(4);
        const QImage shot = window.outlineView()->viewport()->grab().toImage();
        const QColor selection = ColorDataBases::colorHightLightOddEvenList().value();
        for (int row = 0; row < 7; ++row) {
            SCOPED_TRACE(row);
            TemplateCustomCellCtrl *controller = window.cellViewController(window.nodeAtRow(row));
            EXPECT_EQ(controller->rowView(), rows[row].view);
            EXPECT_EQ(controller->title(), rows[row].title);
            const bool selected = row == 4;
            // Rows that are not selected paint no background of their own; the white measured in
            // the picture is that of the view beneath.
            EXPECT_EQ(controller->backgroundColor(), selected ? selection : QColor(Qt::transparent));
            // Just the selected row of theme 0 has white text. Theme 1 keeps black on its
            // selection colour.
            EXPECT_EQ(controller->textColor(), selected && theme == 0 ? QColor(Qt::white) : QColor(Qt::black));
            // (Inside the focus frame of the current row.)
            const QRect title =
                TemplateCustomCellCtrl::titleRect(window.rowRect(row), rows[row].view).adjusted(0, 2, -2, -2);
            const testsupport::TextColours seen = testsupport::textColoursIn(shot, title);
            EXPECT_EQ(seen.background, selected ? selection : QColor(Qt::white));
            // (The ink is the row's own: one-letter names leave too few
            // full-strength pixels to read it off the picture.)
            EXPECT_TRUE(seen.text.isValid());
            EXPECT_GE(testsupport::contrastRatio(controller->textColor(), seen.background),
                      testsupport::kReadableContrast);
        }
        // A folder's image follows its opening and closing.
        TemplateCustomCellCtrl *user = window.cellViewController(window.nodeAtRow(3));
        EXPECT_EQ(image(user->folderIcon()), image(style->standardIcon(QStyle::SP_DirOpenIcon)));
        window.outlineView()->topLevelItem(1)->setExpanded(false);
        EXPECT_EQ(image(user->folderIcon()), image(style->standardIcon(QStyle::SP_DirClosedIcon)));
        // Opened again before row 6 is read: with the folder closed the last chart would be row 4.
        window.outlineView()->topLevelItem(1)->setExpanded(true);
        EXPECT_EQ(image(user->folderIcon()), image(style->standardIcon(QStyle::SP_DirOpenIcon)));
        EXPECT_EQ(image(window.cellViewController(window.nodeAtRow(6))->folderIcon()),
                  image(style->standardIcon(QStyle::SP_DirClosedIcon)));
    }
    // The loop leaves theme 1 loaded for the whole process.
    testsupport::loadTheme(0);
}

TEST_F(ChartTemplateWindows, TheRenameDialogRefusesEmptyAndBlankNamesAndLongOnes)
{
    testsupport::BoxWatcher boxes;
    QStringList accepted;
    // The second argument holds the names already taken, the third receives an accepted name. The
    // handler must stay silent for both refused texts.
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
    // Names are compared as they stand: with its leading space " a" is not the taken "a", and it
    // is handed over untrimmed.
    dialog.txtName()->setText(QStringLiteral(" a"));
    dialog.changeName();
    EXPECT_EQ(accepted, QStringList({QStringLiteral(" a")}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChartTemplateWindows, SavingAddsOrOverwritesUserTemplatesOnly)
{
    testsupport::BoxWatcher boxes;
    const auto chart = ChartSettings::initDefautValueWithBlackBG();
    // Differs from the counts of "a", "b" and the last chart, so a stored 555 can only come from
    // this save.
    chart->unitCount = 555;
    {
        SaveDialog dialog(chart);
        dialog.show();
        ASSERT_EQ(dialog.rowCount(), 3); // the user folder only
        dialog.selectRow(2);
        // Selecting a template puts its name into the field, which offers it for overwriting.
        EXPECT_EQ(dialog.txtChartName()->text(), QStringLiteral("b"));
        for (const QString &name : {QString(), QStringLiteral("   ")}) {
            dialog.txtChartName()->setText(name);
            dialog.saveTemplate();
        }
        EXPECT_EQ(boxes.messages(), QStringList({text("TS_DLG_MSG_Null_Info"), text("TS_DLG_MSG_Space_Info")}));
        dialog.txtChartName()->setText(QStringLiteral("b"));
        dialog.answer = false;
        // Declining the question leaves the dialog open and unsaved, so another name could still
        // be typed.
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
    // Overwriting replaces the settings, 102 by 555, but keeps the template's identity and its
    // place in the list.
    EXPECT_TRUE(*nodeAt(5) == *b);
    EXPECT_EQ(nodeAt(5)->chartSettings()->unitCount, 555);
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(6)));

    // Another case, another space, a standard template's name: new templates.
    for (const QString &name : {QStringLiteral("B"), QStringLiteral("b "), text("TM_TXT_standardTemplateBlack")}) {
        SaveDialog dialog(chart);
        dialog.show();
        dialog.txtChartName()->setText(name);
        dialog.saveTemplate();
        // None of the three equals a user template's name exactly. The standard template's name
        // does not count, since that template cannot be overwritten.
        EXPECT_EQ(dialog.asked, 0);
    }
    // Seven and three new ones. They go in at positions 6, 7 and 8, ahead of the last-chart entry,
    // which moves on to 9.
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
        // A double click applies a template, but a folder has no settings to hand over, so the
        // chooser stays open.
        QTest::mouseDClick(chooser.outlineView()->viewport(), Qt::LeftButton, {},
                           chooser.outlineView()->visualItemRect(chooser.outlineView()->topLevelItem(1)).center());
        EXPECT_TRUE(chooser.isVisible());
        // The last-chart entry looks like an empty folder, yet it carries settings and can be
        // applied.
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
    // Opening with default details does not extend to the other settings; the text size stands for
    // the detail part here.
    EXPECT_EQ(applied[1]->detailSettings()->priceAxisTextSize, ChartSettingsDetail::init()->priceAxisTextSize);
    {
        TemplateApplyCtrl chooser(record, [&] { ++cancelled; });
        chooser.show();
        chooser.close(); // the window's own close sends nothing
        TemplateApplyCtrl again(record, [&] { ++cancelled; });
        again.show();
        QTest::mouseClick(again.btnCancel(), Qt::LeftButton);
    }
    // Two windows were dismissed but one cancel was reported, the one from the button. An opener
    // cannot count on an answer after every chooser.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(applied.size(), 2);
    EXPECT_EQ(Store::getDataTemplates().size(), 7); // only read
}

// What the chart screen, the indicator settings window and the design window
// get through the chart family: the chosen template's ChartSettings, decoded
// for this chooser alone, so an opener may keep it or take one part of it.
TEST_F(ChartTemplateWindows, TheChartFamilysChooserHandsOverSettingsOfTheirOwn)
{
    QList<platform::ObjectPtr> handed;
    int cancelled = 0;
    const auto hand = [&](const platform::ObjectPtr &record) { handed.append(record); };
    // Given before the request, because showTemplateApply comes back with the chooser already
    // answered: the result is checked right after the call.
    whenShown<TemplateApplyCtrl>([](TemplateApplyCtrl *chooser) {
        chooser->selectRow(4);
        chooser->applySeletedTemplate();
    });
    chartRequestsAnswer().showTemplateApply(nullptr, hand, [&] { ++cancelled; });
    ASSERT_EQ(handed.size(), 1);
    // The request hands over a general object pointer, so the receiver has to cast it to the
    // settings class.
    const auto settings = std::dynamic_pointer_cast<ChartSettings>(handed.at(0));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->unitCount, 101);
    // Changes the received settings at both levels, the object itself and its nested details. A
    // copy that shared its details with the template would be caught by the second check below.
    settings->detailSettings()->priceAxisTextSize = 40;
    settings->unitCount = 5;
    EXPECT_EQ(nodeAt(4)->chartSettings()->unitCount, 101);
    EXPECT_NE(nodeAt(4)->chartSettings()->detailSettings()->priceAxisTextSize, 40);

    whenShown<TemplateApplyCtrl>([](TemplateApplyCtrl *chooser) { chooser->cancelDialog(); });
    chartRequestsAnswer().showTemplateApply(nullptr, hand, [&] { ++cancelled; });
    EXPECT_EQ(handed.size(), 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ChartTemplateWindows, TheNewChartWindowOpensTheWhiteTemplateWithDefaultDetails)
{
    auto list = Store::getDataTemplates();
    auto white = Store::decodeNode(list[2]);
    // Gives the stored white template a detail value that can be told from the default.
    white->chartSettings()->detailSettings()->priceAxisTextSize = 22;
    list[2] = Store::archive(*white);
    Store::setDataTemplates(list);
    QList<std::shared_ptr<ChartSettings>> opened;
    AddNewChartCtrl window([&](const std::shared_ptr<ChartSettings> &s) { opened.append(s); });
    window.show();
    window.selectRow(0);
    EXPECT_FALSE(window.btnOpen()->isEnabled());
    // Called directly, past the disabled button: the method itself has to cope with a folder.
    window.openSeletedTemplate(); // a folder: stays open
    EXPECT_TRUE(window.isVisible());
    window.selectRow(2);
    QTest::mouseClick(window.btnOpen(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->generalSettings()->bgColor,
              ChartSettings::initDefautValueWithWhiteBG()->generalSettings()->bgColor);
    EXPECT_EQ(opened[0]->detailSettings()->priceAxisTextSize, ChartSettingsDetail::init()->priceAxisTextSize);
    // The defaults went into the settings handed over; the template in the store keeps its 22.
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
    // Row 2 has disappeared with its folder, so the selection falls back to the folder itself.
    EXPECT_EQ(window.selectedRow(), 0);
    // The user folder's row is 1 with the standard folder closed, 3 with it open.
    for (bool standardOpen : {false, true}) {
        SCOPED_TRACE(standardOpen);
        outline->topLevelItem(0)->setExpanded(standardOpen);
        outline->topLevelItem(1)->setExpanded(true);
        // "a" is row 2 while the standard folder is closed and row 4 while it is open. Closing the
        // user folder must select row 1 or row 3, which a fixed row number would get wrong in one
        // of the passes.
        window.selectRow(standardOpen ? 4 : 2);
        outline->topLevelItem(1)->setExpanded(false);
        EXPECT_EQ(window.selectedRow(), standardOpen ? 3 : 1);
    }
    // Four pixels above the lower edge, below the last row of the resized window.
    const QPoint below(10, outline->viewport()->height() - 4);
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, below);
    // Row 3 is left from the second pass; a click that hits no row does not clear it.
    EXPECT_EQ(window.selectedRow(), 3);
    EXPECT_EQ(window.detailText(), QString()); // a folder has no description
}

TEST_F(ChartTemplateWindows, ALongNameWidensTheColumnWhileTheUserFolderIsOpen)
{
    auto list = Store::getDataTemplates();
    // 32 wide letters, as many as a name field takes. Position 6 puts the template behind "b" and
    // before the last-chart entry.
    list.insert(6, Store::archive(*userTemplate(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 1)));
    Store::setDataTemplates(list);
    TemplateApplyCtrl window({}, {});
    window.show();
    EXPECT_GT(window.columnWidth(), window.defaultColumnWidth());
    window.outlineView()->topLevelItem(1)->setExpanded(false);
    // The long name is hidden now and no longer counts for the width, which returns to the default
    // and grows again on reopening.
    EXPECT_EQ(window.columnWidth(), window.defaultColumnWidth());
    window.outlineView()->topLevelItem(1)->setExpanded(true);
    EXPECT_GT(window.columnWidth(), window.defaultColumnWidth());
    window.selectRow(4);
    // For a template the detail text is built from its settings; a folder leaves it empty.
    EXPECT_EQ(window.detailText(), nodeAt(4)->chartSettings()->chartSettingDetailsToString());
}

} // namespace
