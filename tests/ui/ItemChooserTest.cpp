/*
 * Drives a dialog that moves items between a hidden list (tableA, dataArrayInvisible) and a shown
 * one (tableB, dataArrayVisible), and checks that lists, tables and button states agree. The
 * fixture installs settings and a theme first; open() then hands over both lists and the delegate
 * before loadWindow(). The tests select rows, press buttons or call their actions, and compare
 * titles. What OK delivers is read from m_delegate, which the tests share through the fixture. The
 * last suite renders the dialog once per theme.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "RenderCheck.h"
#include "UiTestDoubles.h"
#include "appearance/ColorDataBases.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"

namespace {

using Dlg = DisplayCurrencyPairChangeDlgCtr;

// Items by title; a title starting with '*' is fixed (may not be hidden).
ColumnSettingList items(const QStringList &titles)
{
    // The star is only a mark for the test and is cut off: "*fixed" becomes an item titled "fixed"
    // whose last argument is false. Expected lists therefore name it without the star.
    ColumnSettingList list;
    for (const QString &t : titles) {
        const bool fixed = t.startsWith('*');
        list.append(OrderListTableSettingModel::initWithColumnSelected(nullptr, fixed ? t.mid(1) : t, !fixed));
    }
    return list;
}

QStringList titles(const ColumnSettingList &list)
{
    QStringList out;
    for (const auto &item : list)
        out.append(textOrEmpty(item->titleColumn));
    return out;
}

// Reads the rows of the widget itself, so a test can tell a table that was not refreshed from a
// list that was not changed.
QStringList shownTitles(const QListWidget *table)
{
    QStringList out;
    for (int i = 0; i < table->count(); ++i)
        out.append(table->item(i)->text());
    return out;
}

// Keeps what OK hands over as plain titles, which stay readable after the dialog and its items are
// gone. The call count tells a single delivery from none or several.
class RecordingDelegate : public DisplayCurrencyPairChangeDlgCtrDelegate3
{
public:
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override
    {
        ++calls;
        shown = titles(visible);
        hidden = titles(invisible);
        checked = checkBoxAll;
    }
    int calls = 0;
    QStringList shown;
    QStringList hidden;
    bool checked = false;
};

class ItemChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(0);
    }

    // A loaded dialog with the lists.
    std::unique_ptr<Dlg> open(const QStringList &hidden, const QStringList &shown)
    {
        // The lists and the delegate are set before loadWindow(). Note the order of the arguments:
        // hidden first, then shown.
        auto dlg = std::make_unique<Dlg>();
        dlg->setArrayTable(items(hidden), items(shown));
        dlg->setDelegate(&m_delegate);
        dlg->loadWindow();
        return dlg;
    }

    // A fixture member, so it outlives the dialogs, which are locals of the tests and hold a
    // pointer to it.
    RecordingDelegate m_delegate;
};

} // namespace

// A selected row moves one place, and the selection moves with its item so that a further press
// carries on with the same block.
TEST_F(ItemChooser, UpAndDownMoveTheSelectedBlock)
{
    struct Case
    {
        const char *what;
        bool up;
        QList<int> selected;
        QStringList order;
        QList<int> selectedAfter;
    };
    const QStringList start = {"a", "b", "c", "d", "e"};
    // Moving rows 2 and 3 up takes c and d past b: a, c, d, b, e, with rows 1 and 2 selected. If
    // the selection touches the edge it moves toward, nothing moves at all: with {0, 2} up, c
    // stays put although it has room.
    const QList<Case> cases = {
        {"rows 2 and 3 up", true, {2, 3}, {"a", "c", "d", "b", "e"}, {1, 2}},
        {"row 0 with others up: nothing moves", true, {0, 2}, start, {0, 2}},
        {"scattered rows up", true, {1, 3}, {"b", "a", "d", "c", "e"}, {0, 2}},
        {"rows 1 and 2 down", false, {1, 2}, {"a", "d", "b", "c", "e"}, {2, 3}},
        {"last row with others down: nothing moves", false, {1, 4}, start, {1, 4}},
        {"scattered rows down", false, {0, 2}, {"b", "a", "d", "c", "e"}, {1, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto dlg = open({"h"}, start);
        Dlg::selectRows(dlg->tableB(), c.selected);
        if (c.up)
            dlg->btn_up_action();
        else
            dlg->btn_down_action();
        EXPECT_EQ(titles(dlg->dataArrayVisible), c.order);
        EXPECT_EQ(shownTitles(dlg->tableB()), c.order);
        EXPECT_EQ(Dlg::selectedRows(dlg->tableB()), c.selectedAfter);
        EXPECT_EQ(titles(dlg->dataArrayInvisible), QStringList{"h"}); // the hidden list never moves
        EXPECT_TRUE(dlg->btn_up()->isEnabled());
        EXPECT_TRUE(dlg->btn_down()->isEnabled());
    }
}

TEST_F(ItemChooser, ShowAndHideMoveItemsBetweenTheLists)
{
    auto dlg = open({"p", "q", "r"}, {"*fixed", "x", "y"});
    EXPECT_FALSE(dlg->btn_send()->isEnabled());
    EXPECT_FALSE(dlg->btn_receive()->isEnabled());
    EXPECT_TRUE(dlg->btn_ok()->isEnabled());

    // Shown after the existing items, in hidden-list order whatever the selection order.
    dlg->tableA()->item(2)->setSelected(true);
    // Selected after row 2 on purpose: p still comes before r in the shown list.
    dlg->tableA()->item(0)->setSelected(true);
    EXPECT_TRUE(dlg->btn_send()->isEnabled());
    dlg->btn_send()->click();
    EXPECT_EQ(titles(dlg->dataArrayVisible), (QStringList{"fixed", "x", "y", "p", "r"}));
    EXPECT_EQ(titles(dlg->dataArrayInvisible), QStringList{"q"});
    EXPECT_TRUE(Dlg::selectedRows(dlg->tableA()).isEmpty());
    EXPECT_FALSE(dlg->btn_send()->isEnabled());

    // Only fixed items selected: hide stays off.
    Dlg::selectRows(dlg->tableB(), {0});
    // The signal is raised by hand so that the button states are worked out for this selection,
    // whether or not selectRows() raised it.
    dlg->tableB()->itemSelectionChanged();
    EXPECT_FALSE(dlg->btn_receive()->isEnabled());
    EXPECT_TRUE(dlg->btn_up()->isEnabled());

    // A mixed selection hides the movable ones, in row order.
    dlg->tableB()->item(4)->setSelected(true);
    // The rows are now fixed, x, y, p, r, and row 0 is still selected. Hiding takes x and r,
    // leaves fixed where it is, and puts both behind q.
    dlg->tableB()->item(1)->setSelected(true);
    EXPECT_TRUE(dlg->btn_receive()->isEnabled());
    dlg->btn_receive()->click();
    EXPECT_EQ(titles(dlg->dataArrayVisible), (QStringList{"fixed", "y", "p"}));
    EXPECT_EQ(titles(dlg->dataArrayInvisible), (QStringList{"q", "x", "r"}));
    EXPECT_FALSE(dlg->btn_receive()->isEnabled());
    EXPECT_FALSE(dlg->btn_up()->isEnabled());
    EXPECT_FALSE(dlg->btn_down()->isEnabled());
    EXPECT_TRUE(dlg->btn_ok()->isEnabled());
    // Fixed items look disabled but stay selectable.
    EXPECT_EQ(dlg->tableB()->item(0)->foreground().color(), QColor(Qt::gray));
    EXPECT_TRUE(dlg->tableB()->item(0)->flags() & Qt::ItemIsSelectable);
}

TEST_F(ItemChooser, OkNeedsAShownItem)
{
    // Opening with nothing shown: OK is off until an item is shown.
    auto dlg = open({"a", "b"}, {});
    EXPECT_FALSE(dlg->btn_ok()->isEnabled());
    dlg->btn_ok_action(); // even when called directly
    EXPECT_EQ(m_delegate.calls, 0);
    dlg->tableA()->item(1)->setSelected(true);
    dlg->btn_send()->click();
    EXPECT_TRUE(dlg->btn_ok()->isEnabled());

    // Hiding every shown item turns it off again.
    Dlg::selectRows(dlg->tableB(), {0});
    dlg->tableB()->itemSelectionChanged();
    dlg->btn_receive()->click();
    EXPECT_TRUE(dlg->dataArrayVisible.isEmpty());
    EXPECT_FALSE(dlg->btn_ok()->isEnabled());
}

TEST_F(ItemChooser, OkHandsOverTheListsAndCancelNothing)
{
    // Both passes expect the ticked state to be delivered: a disabled check box cannot be changed
    // by the user but still reports its value.
    for (bool checkEnabled : {true, false}) {
        SCOPED_TRACE(checkEnabled);
        // A fresh recorder, so the count of one belongs to this pass alone.
        m_delegate = RecordingDelegate();
        auto dlg = std::make_unique<Dlg>();
        dlg->setArrayTable(items({"h"}), items({"a", "b"}));
        dlg->checkbox_isEnable = checkEnabled;
        dlg->isCheck = true;
        dlg->setDelegate(&m_delegate);
        dlg->loadWindow();
        EXPECT_EQ(dlg->checkbox_all()->isEnabled(), checkEnabled);
        EXPECT_TRUE(dlg->checkbox_all()->isChecked());
        // Row 1 is moved up first, so the delegate must receive the edited order b, a and not the
        // one passed in.
        Dlg::selectRows(dlg->tableB(), {1});
        dlg->btn_up_action();
        dlg->btn_ok()->click();
        EXPECT_EQ(m_delegate.calls, 1);
        EXPECT_EQ(m_delegate.shown, (QStringList{"b", "a"}));
        EXPECT_EQ(m_delegate.hidden, QStringList{"h"});
        EXPECT_TRUE(m_delegate.checked);
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
    }
    // Cancel, the close button and Escape send nothing.
    const QList<std::function<void(Dlg *)>> closers = {
        [](Dlg *d) { d->btn_cancel()->click(); },
        [](Dlg *d) { d->close(); },
        [](Dlg *d) { QTest::keyClick(d, Qt::Key_Escape); },
    };
    for (const auto &closeIt : closers) {
        m_delegate = RecordingDelegate();
        auto dlg = open({"h"}, {"a"});
        // Shown first; otherwise the visibility check below would hold without anything having
        // been closed.
        dlg->show();
        closeIt(dlg.get());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(m_delegate.calls, 0);
    }
}

TEST_F(ItemChooser, SelectionsOfTheTwoTablesNeverMix)
{
    auto dlg = open({"p", "q"}, {"a", "b", "c"});
    dlg->show();
    Dlg::selectRows(dlg->tableB(), {0, 1});
    // A click in the hidden table clears the shown table's selection.
    const QRect first = dlg->tableA()->visualItemRect(dlg->tableA()->item(0));
    // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
    // coordinates.
    QTest::mouseClick(dlg->tableA()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(Dlg::selectedRows(dlg->tableA()), QList<int>{0});
    EXPECT_TRUE(Dlg::selectedRows(dlg->tableB()).isEmpty());
    EXPECT_TRUE(dlg->btn_send()->isEnabled());

    // Select-all in the shown table selects it all and clears the other.
    QTest::keySequence(dlg->tableB(), QKeySequence::SelectAll);
    EXPECT_EQ(Dlg::selectedRows(dlg->tableB()), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(Dlg::selectedRows(dlg->tableA()).isEmpty());
    EXPECT_FALSE(dlg->btn_send()->isEnabled());
    EXPECT_TRUE(dlg->btn_receive()->isEnabled());
}

class ItemChooserRendering : public ItemChooser, public ::testing::WithParamInterface<int>
{
};

TEST_P(ItemChooserRendering, RendersInTheTheme)
{
    // Replaces theme 0 from SetUp() before the dialog is built, so the dialog is created under the
    // theme being tested.
    uitest::loadTheme(GetParam());
    auto dlg = open({"Order No.", "Expiry"}, {"*Pair", "Side", "Lots", "Rate"});
    dlg->checkbox_isEnable = true;
    dlg->show();
    Dlg::selectRows(dlg->tableB(), {1});
    // The theme is part of the name, which keeps the images of the two runs apart.
    const QString name = QString("DisplayCurrencyPairChangeDlgCtr_%1").arg(GetParam() == 0 ? "blue" : "white");
    const QImage image = rendercheck::saveAndCheck(dlg.get(), name);
    EXPECT_TRUE(rendercheck::containsColour(image, *ColorDataBases::colorTheme()));
}

INSTANTIATE_TEST_SUITE_P(Themes, ItemChooserRendering, ::testing::Values(0, 1));
