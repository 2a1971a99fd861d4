// The tab strip: restoring, selecting, deleting, dragging, moving and
// copying tabs, its context menu, and the name and move/copy dialogs.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "TabTestHelpers.h"
#include "core/settings/MainWinSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/EditNameTabDlgCtr.h"
#include "mainwindow/MovementAndCopyTabDlgCtr.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"

namespace {

class RecordingStrip : public CustomSegmentedCtrDelegate
{
public:
    void selectedSegment(quint64 tabIndex) override { calls << QStringLiteral("selected %1").arg(tabIndex); }
    void selectedSegmentOnLoad(quint64 tabIndex) override { calls << QStringLiteral("onLoad %1").arg(tabIndex); }
    void addTab(quint64 tabIndex) override { calls << QStringLiteral("add %1").arg(tabIndex); }
    void removeTabAtIndex(quint64 tabIndex) override { calls << QStringLiteral("remove %1").arg(tabIndex); }
    void copyTabFromIndex(qint64 from, qint64 to) override { calls << QStringLiteral("copy %1 %2").arg(from).arg(to); }
    int getNumberOfChartAllTabs() const override { return allCharts; }
    int getNumberOfChartAtTabIndex(qint64 position) const override { return position == sourcePosition ? sourceCharts : 0; }
    void alertOver64ChartWhenCopyTab() override { ++alerts; }

    QStringList calls;
    int allCharts = 0;
    qint64 sourcePosition = 0;
    int sourceCharts = 0;
    int alerts = 0;
};

// A strip in a window of its own with tabs of these names in slotNumbers 0, 1, ...
// and the first one selected.
struct StripFixture
{
    explicit StripFixture(const QStringList &names)
    {
        auto setting = std::make_shared<MainWinSetting>();
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto tab = std::make_shared<TabSetting>();
            tab->tabIndex = quint64(i);
            tab->tabName = names[i];
            setting->arrayTab.append(tab);
        }
        strip.setDelegate(&delegate);
        strip.view()->setParent(&window);
        window.resize(1100, 60);
        window.show();
        strip.initWithSetting(setting);
        strip.selectedTabAtIndexOnLoad(0);
        delegate.calls.clear();
    }

    QStringList names() const
    {
        QStringList out;
        for (CustomTab *tab : strip.getCurrentArrayTab())
            out << tab->getLabel();
        return out;
    }
    QList<int> xs() const
    {
        QList<int> out;
        for (CustomTab *tab : strip.getCurrentArrayTab())
            out << tab->x();
        return out;
    }
    CustomTab *at(qsizetype position) const { return strip.getCurrentArrayTab().at(position); }
    qsizetype positionOfSelected() const
    {
        const auto tabs = strip.getCurrentArrayTab();
        for (qsizetype i = 0; i < tabs.size(); ++i)
            if (tabs[i]->isSelected())
                return i;
        return -1;
    }

    QWidget window;
    RecordingStrip delegate;
    CustomSegmentedCtr strip;
};

QList<int> placesOf(int n)
{
    QList<int> out;
    for (int i = 0; i < n; ++i)
        out << 5 + 121 * i;
    return out;
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// The name dialog, answered with a name (or its proposal when name is null).
void answerNameDialog(const QString &name, QString *proposal = nullptr)
{
    tabtest::whenShown<EditNameTabDlgCtr>([name, proposal](EditNameTabDlgCtr *dialog) {
        if (proposal)
            *proposal = dialog->inputName()->text();
        if (!name.isNull())
            dialog->inputName()->setText(name);
        dialog->yesBtn()->click();
    });
}

} // namespace

TEST(TabStripTest, RestoreBringsTheRecordsTabsIntoUseInOrderAndSelectsOnlyTheSavedOne)
{
    QWidget window;
    RecordingStrip delegate;
    CustomSegmentedCtr strip;
    strip.setDelegate(&delegate);
    strip.view()->setParent(&window);
    auto setting = std::make_shared<MainWinSetting>();
    for (auto [slot, name] : {std::pair{2, "Rates"}, std::pair{0, "Main"}, std::pair{5, "Charts"}}) {
        auto tab = std::make_shared<TabSetting>();
        tab->tabIndex = quint64(slot);
        tab->tabName = QString::fromLatin1(name);
        setting->arrayTab.append(tab);
    }
    strip.initWithSetting(setting);

    QList<quint64> slotNumbers;
    for (CustomTab *tab : strip.getCurrentArrayTab()) {
        slotNumbers << tab->tabIndex();
        EXPECT_TRUE(tab->isEnable());
        EXPECT_FALSE(tab->isSelected());
    }
    EXPECT_EQ(slotNumbers, (QList<quint64>{2, 0, 5}));
    ASSERT_EQ(delegate.calls, (QStringList{"add 2", "add 0", "add 5"}));
    QList<int> xs;
    for (CustomTab *tab : strip.getCurrentArrayTab())
        xs << tab->x();
    EXPECT_EQ(xs, placesOf(3));
    EXPECT_FALSE(strip.arrayTab()[1]->isEnable());

    strip.selectedTabAtIndexOnLoad(0);
    EXPECT_TRUE(strip.arrayTab()[0]->isSelected());
    EXPECT_EQ(strip.arrayTab()[0]->imageView()->height(), CustomTab::kSelectedImageHeight);
    EXPECT_EQ(strip.arrayTab()[2]->imageView()->height(), CustomTab::kNormalImageHeight);
    EXPECT_EQ(delegate.calls.last(), "onLoad 0");

    // Selecting the selected tab again tells nobody; another one is told.
    delegate.calls.clear();
    strip.selectedTabAtIndex(0);
    EXPECT_TRUE(delegate.calls.isEmpty());
    strip.selectedTabAtIndex(5);
    EXPECT_EQ(delegate.calls, QStringList{"selected 5"});
    EXPECT_FALSE(strip.arrayTab()[0]->isSelected());
}

TEST(TabStripTest, DeletingATabSelectsTheTabThatFollowedItOrElseTheOneBefore)
{
    struct Case
    {
        int tabs;
        qsizetype deleted;
        QStringList left;
        QString selected;
    };
    const Case cases[] = {
        {5, 2, {"A", "B", "D", "E"}, "D"}, // the third of five: the new third
        {3, 2, {"A", "B"}, "B"},           // the last of three: the second
        {3, 0, {"B", "C"}, "B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deleted);
        StripFixture f(QStringList{"A", "B", "C", "D", "E"}.mid(0, c.tabs));
        const quint64 slot = f.at(c.deleted)->tabIndex();
        f.strip.doRemoveTab(slot);
        EXPECT_EQ(f.names(), c.left);
        EXPECT_EQ(f.xs(), placesOf(c.tabs - 1));
        EXPECT_FALSE(f.strip.arrayTab()[qsizetype(slot)]->isVisible());
        EXPECT_EQ(f.at(f.positionOfSelected())->getLabel(), c.selected);
        EXPECT_EQ(f.delegate.calls.first(), QStringLiteral("remove %1").arg(slot));
    }
}

TEST(TabStripTest, DeletingAsksFirstAndCancelKeepsTheTab)
{
    StripFixture f({"A", "B", "C"});
    tabtest::whenShown<ConfirmDlgCtrl>([](ConfirmDlgCtrl *box) { box->btnCancel()->click(); });
    f.strip.removeTabAtIndex(1);
    EXPECT_EQ(f.names(), (QStringList{"A", "B", "C"}));

    tabtest::whenShown<ConfirmDlgCtrl>([](ConfirmDlgCtrl *box) { box->btnOK()->click(); });
    f.strip.removeTabAtIndex(1);
    EXPECT_EQ(f.names(), (QStringList{"A", "C"}));
    EXPECT_EQ(f.delegate.calls.first(), "remove 1");
}

TEST(TabStripTest, DraggingATabSwapsItPastTheMiddleOfASlotAndStopsAtTheEnds)
{
    StripFixture f({"A", "B", "C", "D"});
    CustomTab *dragged = f.at(0);
    const QPoint start(10, 10); // in the tab
    auto dragTo = [&](int stripX) {
        sendMouse(dragged, QEvent::MouseMove, QPoint(stripX, 12) - dragged->pos(), Qt::NoButton, Qt::LeftButton);
    };
    sendMouse(dragged, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);

    dragTo(10 + 65); // left edge 65: not yet past the middle of the second slot
    EXPECT_EQ(f.names(), (QStringList{"A", "B", "C", "D"}));
    dragTo(10 + 67); // left edge 67: past it
    EXPECT_EQ(f.names(), (QStringList{"B", "A", "C", "D"}));
    EXPECT_EQ(f.at(0)->x(), 5);
    EXPECT_EQ(dragged->x(), 67);

    dragTo(10 + 2000); // beyond the last slot: stops there
    EXPECT_EQ(dragged->x(), 5 + 121 * 3);
    dragTo(10 + 67);
    sendMouse(dragged, QEvent::MouseButtonRelease, QPoint(77, 12) - dragged->pos(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.names(), (QStringList{"B", "A", "C", "D"}));
    EXPECT_EQ(dragged->x(), 126);

    sendMouse(dragged, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(dragged, QEvent::MouseMove, QPoint(-300, 12) - dragged->pos(), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dragged->x(), 5); // left of x 5: stops there
    EXPECT_EQ(f.names(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_TRUE(f.delegate.calls.isEmpty() || !f.delegate.calls.contains("copy"));
}

TEST(TabStripTest, MovingATabPutsItInFrontOfTheChosenPlace)
{
    struct Case
    {
        qint64 from, to;
        QStringList order;
    };
    const Case cases[] = {
        {0, 3, {"B", "C", "A", "D", "E"}}, // in front of the tab at 3: it stands at 2
        {0, 5, {"B", "C", "D", "E", "A"}}, // the end of the row
        {3, 1, {"A", "D", "B", "C", "E"}},
        {2, 2, {"A", "B", "C", "D", "E"}}, // in front of itself: nothing
        {2, 3, {"A", "B", "C", "D", "E"}}, // in front of its neighbour: nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        StripFixture f({"A", "B", "C", "D", "E"});
        f.strip.movementTabFromIndex(c.from, c.to);
        EXPECT_EQ(f.names(), c.order);
        EXPECT_EQ(f.xs(), placesOf(5));
        EXPECT_TRUE(f.delegate.calls.isEmpty()); // the main window is not told
    }
}

TEST(TabStripTest, ACopyIsProposedTheNextFreeCopyName)
{
    struct Case
    {
        QStringList tabs;
        qsizetype source;
        QString proposal;
    };
    const Case cases[] = {
        {{"Rate", "Rate (2)"}, 0, "Rate (3)"},
        {{"Rate (3)", "X"}, 0, "Rate (4)"},
        {{"Charts12", "x"}, 0, "Charts12 (2)"}, // longer than 8: proposed as it is
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.proposal.toStdString());
        StripFixture f(c.tabs);
        QString proposal;
        answerNameDialog(QString(), &proposal); // confirmed without an edit
        f.strip.copyTabFromIndex(c.source, c.tabs.size());
        EXPECT_EQ(proposal, c.proposal);
        EXPECT_EQ(f.names().last(), c.proposal);
    }
}

TEST(TabStripTest, ACopyGoesToTheChosenPlaceTellsBothPositionsAndIsSelected)
{
    struct Case
    {
        qint64 from, to;
        QStringList order;
        QString told;
    };
    const Case cases[] = {
        {0, 3, {"A", "B", "C", "copy"}, "copy 0 3"}, // to the end: the fourth tab
        {0, 0, {"copy", "A", "B", "C"}, "copy 1 0"}, // in front of itself: the source moved to 1
        {2, 1, {"A", "copy", "B", "C"}, "copy 3 1"},
        {0, 2, {"A", "B", "copy", "C"}, "copy 0 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        StripFixture f({"A", "B", "C"});
        answerNameDialog(QStringLiteral("copy"));
        f.strip.copyTabFromIndex(c.from, c.to);
        EXPECT_EQ(f.names(), c.order);
        EXPECT_EQ(f.xs(), placesOf(4));
        EXPECT_EQ(f.at(f.positionOfSelected())->getLabel(), "copy");
        EXPECT_TRUE(f.delegate.calls.contains(c.told)) << f.delegate.calls.join(", ").toStdString();
        // The copy's slot is the first free one, and the screens are copied
        // before the copy is selected... or after it was selected by the add.
        EXPECT_EQ(f.delegate.calls.filter("add").size(), 1);
        EXPECT_EQ(f.delegate.calls.filter("selected").size(), 1);
        QSet<quint64> slotNumbers;
        for (CustomTab *tab : f.strip.getCurrentArrayTab())
            slotNumbers.insert(tab->tabIndex());
        EXPECT_EQ(slotNumbers.size(), 4);
    }

    // Cancelling the name dialog copies nothing.
    StripFixture f({"A", "B"});
    tabtest::whenShown<EditNameTabDlgCtr>([](EditNameTabDlgCtr *d) { d->cancelBtn()->click(); });
    f.strip.copyTabFromIndex(0, 2);
    EXPECT_EQ(f.names(), (QStringList{"A", "B"}));
    EXPECT_TRUE(f.delegate.calls.isEmpty());
}

TEST(TabStripTest, AddingAndRenamingGoThroughTheNameDialog)
{
    StripFixture f({"A", "B"});
    answerNameDialog(QStringLiteral("New"));
    f.strip.addTab();
    EXPECT_EQ(f.names(), (QStringList{"A", "B", "New"}));
    EXPECT_EQ(f.delegate.calls, (QStringList{"add 2", "selected 2"}));

    f.delegate.calls.clear();
    QString shown;
    answerNameDialog(QStringLiteral("Renamed"), &shown);
    f.strip.renameTabAtIndex(0);
    EXPECT_EQ(shown, "A"); // the dialog starts with the present name
    EXPECT_EQ(f.names(), (QStringList{"Renamed", "B", "New"}));
    EXPECT_TRUE(f.delegate.calls.isEmpty()); // the name is read when the layout is saved

    StripFixture full({"1", "2", "3", "4", "5", "6", "7", "8"});
    full.strip.addTab(); // no dialog: nothing to add
    EXPECT_EQ(full.names().size(), 8);
}

TEST(TabStripTest, TheContextMenuOffersWhatThePlaceAllows)
{
    struct Case
    {
        int tabs;
        bool onTab;
        bool add, rename, remove, moveCopy;
    };
    const Case cases[] = {
        {1, true, true, true, false, true},   // the only tab cannot be deleted
        {3, true, true, true, true, true},
        {8, true, false, true, true, true},   // no ninth tab
        {3, false, true, false, false, false}, // the empty strip: only add
        {8, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tabs * 10 + c.onTab);
        QStringList names;
        for (int i = 0; i < c.tabs; ++i)
            names << QString::number(i);
        StripFixture f(names);
        QMenu *menu = c.onTab ? f.at(0)->getMenuFromCustomImage()
                              : f.strip.getMenuFromCustomImageHandleCtrlLeftClick(QPoint(1050, 20));
        ASSERT_NE(menu, nullptr);
        const auto items = menu->actions();
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0]->isEnabled(), c.add);
        EXPECT_EQ(items[1]->isEnabled(), c.rename);
        EXPECT_EQ(items[2]->isEnabled(), c.remove);
        EXPECT_EQ(items[3]->isEnabled(), c.moveCopy);
    }

    // A right-button release over a tab in use gives that tab's menu.
    StripFixture f({"A", "B"});
    QMenu *menu = f.strip.getMenuFromCustomImageHandleCtrlLeftClick(f.at(1)->geometry().center());
    EXPECT_TRUE(menu->actions()[2]->isEnabled());
    answerNameDialog(QStringLiteral("B2"));
    menu->actions()[1]->trigger(); // rename acts on that tab
    EXPECT_EQ(f.names(), (QStringList{"A", "B2"}));
}

TEST(TabStripTest, TheNameFieldTakesAtMostEightCharactersAndOkNeedsAName)
{
    EditNameTabDlgCtr dialog;
    dialog.setEdit(true, QStringLiteral("ABCDEFGHIJ")); // a proposal may be longer
    dialog.windowDidLoad();
    QLineEdit *field = dialog.inputName();
    EXPECT_EQ(field->text(), "ABCDEFGHIJ");
    EXPECT_TRUE(dialog.yesBtn()->isEnabled());

    field->setFocus();
    field->end(false);
    field->backspace(); // shortening a longer name is accepted
    EXPECT_EQ(field->text(), "ABCDEFGHI");
    field->insert(QStringLiteral("K")); // lengthening it is not
    EXPECT_EQ(field->text(), "ABCDEFGHI");

    field->clear();
    EXPECT_FALSE(dialog.yesBtn()->isEnabled());
    field->insert(QStringLiteral("12345678"));
    EXPECT_TRUE(dialog.yesBtn()->isEnabled());
    field->insert(QStringLiteral("9")); // a ninth character is refused
    EXPECT_EQ(field->text(), "12345678");

    EditNameTabDlgCtr empty;
    empty.setEdit(false, QStringLiteral("ignored"));
    empty.windowDidLoad();
    EXPECT_TRUE(empty.inputName()->text().isEmpty());
    EXPECT_FALSE(empty.yesBtn()->isEnabled());
}

TEST(TabStripTest, TheMoveCopyDialogMovesByDefaultCopiesWhenTickedAndGuardsTheChartLimit)
{
    class Recorder : public MovementAndCopyTabDlgCtrDelegate
    {
    public:
        void movementTabFromIndex(qint64 f, qint64 t) override { calls << QStringLiteral("move %1 %2").arg(f).arg(t); }
        void copyTabFromIndex(qint64 f, qint64 t) override { calls << QStringLiteral("copy %1 %2").arg(f).arg(t); }
        QStringList calls;
    };
    StripFixture f({"A", "B", "C"});
    auto dialogFor = [&](Recorder &recorder, qint64 from, int allCharts, int sourceCharts, int *alerts) {
        auto dialog = std::make_unique<MovementAndCopyTabDlgCtr>();
        dialog->setArrayTabEnable(f.strip.getCurrentArrayTab());
        dialog->setFromIndex(from);
        dialog->setDelegate(&recorder);
        dialog->setChartCounts({[allCharts] { return allCharts; },
                                [from, sourceCharts](qint64 p) { return p == from ? sourceCharts : 0; },
                                [alerts] { ++*alerts; }});
        dialog->windowDidLoad();
        return dialog;
    };

    // Rows: one per tab and the end of the row.
    Recorder r1;
    int alerts = 0;
    auto d1 = dialogFor(r1, 1, 0, 0, &alerts);
    ASSERT_EQ(d1->tableWidget()->rowCount(), 4);
    EXPECT_EQ(d1->tableWidget()->item(1, 0)->text(), "B");
    EXPECT_TRUE(d1->cbConfirmLbl()->isHidden());
    d1->btnYesClicked(); // no row chosen: the destination is the source
    d1->cbConfirmCopy()->setChecked(true);
    d1->btnYesClicked(); // ticked: a copy in front of the source
    d1->tableWidget()->selectRow(3);
    d1->cbConfirmCopy()->setChecked(false);
    d1->btnYesClicked();
    EXPECT_EQ(r1.calls, (QStringList{"move 1 1", "copy 1 1", "move 1 3"}));

    // 60 charts in all, 5 in the source: ticking is refused with the alert;
    // 59 and 5 make exactly 64, which is allowed.
    struct Limit
    {
        int all, source;
        bool staysTicked;
    };
    for (const Limit &l : {Limit{60, 5, false}, Limit{59, 5, true}}) {
        SCOPED_TRACE(l.all);
        Recorder r;
        int shown = 0;
        auto d = dialogFor(r, 0, l.all, l.source, &shown);
        d->cbConfirmCopy()->click();
        EXPECT_EQ(d->cbConfirmCopy()->isChecked(), l.staysTicked);
        EXPECT_EQ(shown, l.staysTicked ? 0 : 1);
    }

    // With 8 tabs the copy is greyed out: only a move can be chosen.
    StripFixture full({"1", "2", "3", "4", "5", "6", "7", "8"});
    MovementAndCopyTabDlgCtr d8;
    d8.setArrayTabEnable(full.strip.getCurrentArrayTab());
    d8.windowDidLoad();
    EXPECT_FALSE(d8.cbConfirmCopy()->isEnabled());
    EXPECT_TRUE(d8.cbConfirmCopy()->text().isEmpty());
    EXPECT_FALSE(d8.cbConfirmLbl()->isHidden());
}

TEST(TabStripTest, TheStripRunsTheMoveCopyDialogForTheSelectedTab)
{
    StripFixture f({"A", "B", "C"});
    f.strip.selectedTabAtIndex(2);
    tabtest::whenShown<MovementAndCopyTabDlgCtr>([](MovementAndCopyTabDlgCtr *d) {
        EXPECT_EQ(d->fromIndex(), 2);
        d->tableWidget()->selectRow(0);
        d->btnOK()->click();
    });
    f.strip.movementCopyTab();
    EXPECT_EQ(f.names(), (QStringList{"C", "A", "B"}));
}
