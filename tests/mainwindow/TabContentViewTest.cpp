// The tab content area: limits of a tab and of all tabs with their alerts and
// the chart warning, cascading, arranging, the records of closed screens,
// selecting, copying and deleting tabs.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

#include "MainWindowFixture.h"
#include "TabTestHelpers.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmCbDlgCtrl.h"

using namespace tabtest;

namespace {

constexpr int kChart = 2;

void setChartWarningOff(bool off)
{
    const auto settings = OrderSettings::getOrderSettings();
    auto operation = std::make_shared<OrderOperationSettings>(*settings->orderOperation());
    operation->notDisplayOver8ChartWarning = off;
    settings->setOrderOperation(operation);
}

bool chartWarningOff() { return OrderSettings::getOrderSettings()->orderOperation()->notDisplayOver8ChartWarning; }

// Charts added as a layout restore adds them: no warning is asked.
void addCharts(MainWindowFixture &f, quint64 slot, int count)
{
    f.window.setIsLoadedFromSetting(true);
    f.add(slot, kChart, count);
    f.window.setIsLoadedFromSetting(false);
}

// The alert that comes up, answered with OK; its message is kept.
void answerAlert(QString *message)
{
    whenShown<AlertDlgCtrl>([message](AlertDlgCtrl *alert) {
        *message = alert->lcAlertMesage();
        alert->btnOk()->click();
    });
}

} // namespace

class TabContentViewTest : public ::testing::Test
{
protected:
    void SetUp() override { setChartWarningOff(false); }
    void TearDown() override { setChartWarningOff(false); }
};

TEST_F(TabContentViewTest, TheNinthChartOfATabAsksAndTheAnswerDecides)
{
    MainWindowFixture f(emptyLayout(2));
    addCharts(f, 0, 8);
    addCharts(f, 1, 8);
    TabContentView *tab = f.tab(0);
    ASSERT_EQ(tab->numberOfChart(), 8u);

    struct Answer
    {
        bool yes;
        bool tick;
        bool refused;
    };
    for (const Answer &a : {Answer{false, false, true}, Answer{true, false, false}}) {
        whenShown<ConfirmCbDlgCtrl>([a](ConfirmCbDlgCtrl *warning) {
            (a.yes ? warning->btnOk() : warning->btnCancel())->click();
        });
        EXPECT_EQ(tab->checkExistEnoughScreen(kChart), a.refused);
        EXPECT_FALSE(chartWarningOff());
    }

    // While a layout is restored or a tab copied nothing is asked.
    {
        NoModalDialogs none;
        f.window.setIsLoadedFromSetting(true);
        EXPECT_FALSE(tab->checkExistEnoughScreen(kChart));
        f.window.setIsLoadedFromSetting(false);
        f.window.tabs().setIsTabCopying(true);
        EXPECT_FALSE(tab->checkExistEnoughScreen(kChart));
        f.window.tabs().setIsTabCopying(false);
    }

    // Yes with the box ticked: added, and never asked again, in any tab.
    whenShown<ConfirmCbDlgCtrl>([](ConfirmCbDlgCtrl *warning) {
        warning->cbRemain()->setChecked(true);
        warning->btnOk()->click();
    });
    EXPECT_FALSE(tab->checkExistEnoughScreen(kChart));
    EXPECT_TRUE(chartWarningOff());
    NoModalDialogs none;
    EXPECT_FALSE(f.tab(1)->checkExistEnoughScreen(kChart));
    EXPECT_FALSE(tab->checkExistEnoughScreen(kChart));
}

TEST_F(TabContentViewTest, TwentyChartsFillATabAndSixtyFourFillEveryTab)
{
    setChartWarningOff(true);
    MainWindowFixture f(emptyLayout(5));
    addCharts(f, 0, 20);
    QString message;
    answerAlert(&message);
    EXPECT_TRUE(f.tab(0)->checkExistEnoughScreen(kChart)); // 20 in the tab, 20 in all
    EXPECT_TRUE(message.contains(QLatin1String("20"))) << message.toStdString();

    // Adding past the check is refused too, and the chart is not registered.
    answerAlert(&message);
    f.add(0, kChart);
    EXPECT_EQ(f.tab(0)->numberOfChart(), 20u);

    addCharts(f, 1, 20);
    addCharts(f, 2, 20);
    addCharts(f, 3, 4);
    ASSERT_EQ(f.window.tabs().getNumberOfChartAllTabs(), 64);
    for (quint64 slot : {0u, 3u, 4u}) { // also the tab that has none
        SCOPED_TRACE(slot);
        answerAlert(&message);
        EXPECT_TRUE(f.tab(slot)->checkExistEnoughScreen(kChart));
        EXPECT_TRUE(message.contains(QLatin1String("64"))) << message.toStdString();
    }
    answerAlert(&message);
    f.add(4, kChart);
    EXPECT_EQ(f.tab(4)->numberOfChart(), 0u);
}

TEST_F(TabContentViewTest, SixHistoryScreensOfAnyKindFillATab)
{
    MainWindowFixture f;
    f.window.setIsLoadedFromSetting(true); // placed where their records say
    f.add(0, 6, 3);
    f.add(0, 7, 2);
    f.add(0, 8, 1);
    f.window.setIsLoadedFromSetting(false);
    EXPECT_EQ(f.tab(0)->numberOfHistory(), 6u);
    for (int type : {6, 7, 8}) {
        SCOPED_TRACE(type);
        QString message;
        answerAlert(&message);
        EXPECT_TRUE(f.tab(0)->checkExistEnoughScreen(type));
        EXPECT_TRUE(message.contains(QLatin1String("6"))) << message.toStdString();
    }
}

TEST_F(TabContentViewTest, OneScreenOfEachOtherTypeAndTheOpenOneComesForward)
{
    MainWindowFixture f;
    f.add(0, 3);
    f.add(0, 4);
    f.add(0, kChart);
    NoModalDialogs none;
    TabContentView *tab = f.tab(0);
    EXPECT_TRUE(tab->checkExistEnoughScreen(3));
    EXPECT_FALSE(tab->checkExistEnoughScreen(0));
    EXPECT_FALSE(tab->checkExistEnoughScreen(kChart)); // a second chart is fine

    ASSERT_EQ(f.typesIn(0), (QList<int>{3, 4, kChart}));
    tab->refocusedScreen(3);
    EXPECT_EQ(f.typesIn(0), (QList<int>{4, kChart, 3}));
    EXPECT_TRUE(f.frameOf(0, 3)->view()->selected());
    tab->refocusedScreen(kChart); // charts are never brought forward by type
    EXPECT_EQ(f.typesIn(0), (QList<int>{4, kChart, 3}));
}

TEST_F(TabContentViewTest, CascadedFramesTakeFifteenPlacesThirtyPointsApart)
{
    MainWindowFixture f;
    TabContentView *tab = f.tab(0);
    QList<double> offsets;
    for (int i = 0; i < 17; ++i) {
        SettingScreen record;
        record.isMDI = true;
        record.rectMDI = QRectF(10, 20, 300, 200);
        tab->cascadeView(record, MovableViewCtr::kHeaderHeight);
        EXPECT_EQ(record.rectMDI.size(), QSizeF(300, 200));
        EXPECT_EQ(record.rectMDI.x() - 10, record.rectMDI.y() - 20);
        offsets << record.rectMDI.x() - 10;
    }
    EXPECT_EQ(offsets[0], 0);
    EXPECT_EQ(offsets[14], 420);
    EXPECT_EQ(offsets[15], 0);  // the 16th lands where the 1st did
    EXPECT_EQ(offsets[16], 30); // the 17th at offset 30

    // A screen opened with no record starts at its default size, cascaded.
    MainWindowFixture g;
    for (int type : {0, 3})
        g.window.tabs().addChildScreen(ScreenTypes::make(type), 0, nullptr);
    EXPECT_EQ(g.frameOf(0, 0)->view()->geometry(), QRect(0, 0, 670, 148));
    EXPECT_EQ(g.frameOf(0, 3)->view()->geometry(), QRect(30, 30, 354, 202));
}

TEST_F(TabContentViewTest, ArrangingFillsTheTabWithCellsNearestToEachFrame)
{
    struct Case
    {
        QSize tab;
        int frames;
        bool horizontal;
        QList<QRect> cells; // by the frames' order of adding
    };
    const QList<Case> cases = {
        {{1300, 700}, 5, false,
         {{0, 0, 433, 350}, {433, 0, 433, 350}, {867, 0, 433, 350}, {0, 350, 433, 350}, {433, 350, 433, 350}}},
        {{1300, 700}, 5, true,
         {{0, 0, 260, 700}, {260, 0, 260, 700}, {520, 0, 260, 700}, {780, 0, 260, 700}, {1040, 0, 260, 700}}},
        {{500, 900}, 3, false, {{0, 0, 500, 300}, {0, 300, 500, 300}, {0, 600, 500, 300}}},
    };
    const int types[] = {0, 1, 3, 4, 9};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frames * 10 + c.horizontal);
        MainWindowFixture f(emptyLayout(), c.tab);
        // Each frame starts nearest to the cell it should get.
        for (int i = 0; i < c.frames; ++i)
            f.add(0, screenRecord(types[i], QRectF(c.cells[i].topLeft() + QPoint(5, 5), QSize(200, 120))));
        c.horizontal ? f.window.answers().arrangeChildViewsHorizontal() : f.window.answers().arrangeChildViews();
        EXPECT_EQ(geometries(f.framesIn(0)), c.cells);
    }

    // A minimised frame keeps its place; the others share the tab.
    MainWindowFixture f(emptyLayout(), QSize(1300, 700));
    f.add(0, screenRecord(0, QRectF(0, 0, 300, 200)));
    f.add(0, screenRecord(1, QRectF(700, 0, 300, 200)));
    f.add(0, screenRecord(3, QRectF(0, 300, 300, 200)));
    MovableViewCtr *minimised = f.frameOf(0, 3);
    minimised->minBtnClick();
    const QRect bar = minimised->view()->geometry();
    ASSERT_EQ(bar.height(), 30);
    f.window.answers().arrangeChildViews();
    EXPECT_EQ(minimised->view()->geometry(), bar);
    EXPECT_EQ(f.frameOf(0, 0)->view()->geometry(), QRect(0, 0, 650, 700));
    EXPECT_EQ(f.frameOf(0, 1)->view()->geometry(), QRect(650, 0, 650, 700));
}

TEST_F(TabContentViewTest, AClosedScreensRecordIsRememberedInEveryTabAsItsTypeSays)
{
    MainWindowFixture f(emptyLayout(3));
    auto typesSaved = [&](quint64 slot) {
        QList<int> out;
        for (const auto &record : f.tab(slot)->arrScreenSaved())
            out << record->screenType;
        return out;
    };
    auto rectsSaved = [&](quint64 slot, int type) {
        QList<QRectF> out;
        for (const auto &record : f.tab(slot)->arrScreenSaved())
            if (record->screenType == type)
                out << record->rectMDI;
        return out;
    };
    f.window.setIsLoadedFromSetting(true);
    f.add(0, screenRecord(6, QRectF(10, 10, 400, 300)));
    f.add(1, screenRecord(6, QRectF(50, 50, 400, 300)));
    f.window.setIsLoadedFromSetting(false);

    // A dealing history replaces any dealing-history record of every tab in use.
    f.frameOf(0, 6)->closeBtnClick();
    f.frameOf(1, 6)->closeBtnClick();
    for (quint64 slot : {0u, 1u, 2u}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(rectsSaved(slot, 6), QList<QRectF>{QRectF(50, 50, 400, 300)});
    }
    EXPECT_EQ(f.tab(0)->numberOfHistory(), 0u);

    // Rate panels pile up, in the order they closed.
    f.add(0, screenRecord(4, QRectF(1, 1, 500, 400)));
    f.add(1, screenRecord(4, QRectF(2, 2, 500, 400)));
    f.frameOf(0, 4)->closeBtnClick();
    f.frameOf(1, 4)->closeBtnClick();
    EXPECT_EQ(rectsSaved(2, 4), (QList<QRectF>{QRectF(1, 1, 500, 400), QRectF(2, 2, 500, 400)}));
    EXPECT_EQ(typesSaved(2), (QList<int>{6, 4, 4}));

    // The program's own list keeps one record of each type.
    QList<int> program;
    for (const auto &record : f.window.tabs().tempArrScreenSaved())
        program << record->screenType;
    ASSERT_EQ(program, (QList<int>{6, 4}));
    EXPECT_EQ(f.window.tabs().tempArrScreenSaved().last()->rectMDI, QRectF(2, 2, 500, 400));

    // A chart keeps nothing; the counts never go below 0.
    f.add(0, kChart);
    f.frameOf(0, kChart)->closeBtnClick();
    EXPECT_EQ(f.tab(0)->numberOfChart(), 0u);
    EXPECT_EQ(typesSaved(0), (QList<int>{6, 4, 4}));
    EXPECT_TRUE(f.typesIn(0).isEmpty());
}

TEST_F(TabContentViewTest, SelectingATabHidesTheOldOnesDetachedWindowsAndRestoresTheNewOnesSelection)
{
    MainWindowFixture f(emptyLayout(2));
    f.add(0, 0);
    f.add(0, 3);
    f.add(1, 1);
    f.add(1, screenRecord(9, QRectF(10, 10, 300, 200), false)); // detached
    f.add(1, 4);

    f.window.tabs().customSegmentCtr()->selectedTabAtIndex(1);
    SwitcherWindowCtr *detached = f.frameOf(1, 9)->switcherWindow();
    ASSERT_TRUE(detached->window()->isVisible());
    // No frame of tab 1 was selected before: the top-most one is.
    EXPECT_TRUE(f.frameOf(1, 4)->view()->selected());
    f.frameOf(1, 1)->bringViewToTop(f.frameOf(1, 1)->view());

    f.frameOf(0, 0)->bringViewToTop(f.frameOf(0, 0)->view());
    f.window.tabs().customSegmentCtr()->selectedTabAtIndex(0);
    EXPECT_FALSE(detached->window()->isVisible());
    EXPECT_TRUE(f.frameOf(0, 0)->view()->selected());
    EXPECT_FALSE(f.frameOf(0, 3)->view()->selected());

    f.window.tabs().customSegmentCtr()->selectedTabAtIndex(1);
    EXPECT_TRUE(detached->window()->isVisible());
    EXPECT_TRUE(f.frameOf(1, 1)->view()->selected()); // selected again as it was left
    EXPECT_FALSE(f.frameOf(1, 4)->view()->selected());
}

TEST_F(TabContentViewTest, CopyingATabCopiesItsScreensWithoutAskingAndDeletingClosesThem)
{
    MainWindowFixture f(emptyLayout(2));
    addCharts(f, 0, 9);
    f.add(0, screenRecord(6, QRectF(40, 50, 400, 300), false)); // a detached history screen
    {
        NoModalDialogs none;
        f.window.tabs().copyTabFromIndex(0, 1);
    }
    QList<int> expected(9, kChart);
    expected << 6;
    EXPECT_EQ(f.typesIn(1), expected);
    EXPECT_EQ(f.tab(1)->numberOfChart(), 9u);
    MovableViewCtr *copy = f.frameOf(1, 6);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->screenSetting()->isMDI);
    EXPECT_EQ(copy->screenSetting()->rectMDI, QRectF(40, 50, 400, 300)); // not cascaded
    EXPECT_FALSE(f.window.tabs().isTabCopying());

    // Deleting a tab closes its screens (the detached window too) and forgets
    // its remembered records.
    f.tab(1)->arrScreenSaved().append(screenRecord(3));
    f.window.tabs().customSegmentCtr()->selectedTabAtIndex(1);
    SwitcherWindowCtr *window = copy->switcherWindow();
    ASSERT_TRUE(window->window()->isVisible());
    f.window.tabs().removeTabAtIndex(1);
    EXPECT_TRUE(f.typesIn(1).isEmpty());
    EXPECT_TRUE(f.tab(1)->arrScreenSaved().isEmpty());
    EXPECT_EQ(f.tab(1)->numberOfChart(), 0u);
    EXPECT_EQ(f.tab(1)->numberOfHistory(), 0u);
    EXPECT_EQ(f.window.tabs().getNumberOfChartAllTabs(), 9);
}

TEST_F(TabContentViewTest, TheTabOfASlotOrOfTheSelectedValue)
{
    MainWindowFixture f(emptyLayout(3));
    f.window.tabs().customSegmentCtr()->selectedTabAtIndex(2);
    EXPECT_EQ(f.window.tabs().getTabContentByIndex(MainWinCtr::kSelectedTab), f.tab(2));
    EXPECT_EQ(f.window.tabs().getSelectedTabContent(), f.tab(2));
    EXPECT_EQ(f.window.tabs().selectedTabIndex(), 2u);
    EXPECT_EQ(f.window.tabs().getTabContentByIndex(9), nullptr);
    EXPECT_EQ(f.tab(5)->tabIndex(), 5u); // every slot has its area, in use or not
}

TEST_F(TabContentViewTest, AFrameOutlivingItsTabNoLongerCallsIt)
{
    // A frame still held when its tab goes (as one waiting for its deferred
    // deletion is) forgets the tab, and a zoom reaching it touches nothing
    // that has gone.
    std::shared_ptr<MovableViewCtr> held;
    {
        MainWindowFixture f(emptyLayout(1));
        f.add(0, 6);
        ASSERT_EQ(f.tab(0)->arrScreenInfo().size(), 1);
        held = f.tab(0)->arrScreenInfo().first()->screen;
        ASSERT_EQ(held->delegate(), static_cast<MovableViewCtrDelegate *>(f.tab(0)));
    }
    EXPECT_EQ(held->delegate(), nullptr);
    platform::NotificationCenter::defaultCenter().postNotificationName(MovableViewCtr::kZoomingNotification);
    EXPECT_TRUE(held->tabSize().isEmpty());
}
