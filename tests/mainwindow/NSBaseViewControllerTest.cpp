// The screen base: its own settings are copied in and out, and a screen that
// overrides nothing answers no to every question and changes nothing. The
// kit: a screen of a type takes its frame chrome from the screen-type
// table, is set up once, saves its working record only once set up, hears
// its notifications on the GUI thread and closes in one call.
#include <QCoreApplication>
#include <QMenu>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

#include "core/LocalizedText.h"
#include "core/settings/RateListSettingInfo.h"
#include "core/WindowRegistry.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/NotificationCenter.h"
#include "support/QtLists.h"
#include "support/Wait.h"
#include "ui/kit/PushReceiverAdapter.h"

// Checks NSBaseViewController from outside, first on plain screens made by name or with nothing,
// then through KitScreen, a small subclass that counts its set-ups and saves and writes down its
// hooks. ChromeRecorder stands where the frame would and SettingPages where the settings windows
// would, so a screen's effect on either is read back as plain values. The window registry, the
// notification center and the settings answer are shared by the whole process: tests that count
// windows clear the registry first, and SettingPages takes itself back when destroyed. In the kit
// tests the order matters: the setting is given first, then the screen is set up, and only then is
// it saved, notified or closed.
TEST(NSBaseViewControllerTest, TheLocalSettingIsCopiedInAndOut)
{
    NSBaseViewController screen(QStringLiteral("RateListViewCtr"));
    EXPECT_EQ(screen.localSetting(), nullptr);
    // Null is a valid setting and leaves the screen with none, not with a default record.
    screen.setLocalSetting(nullptr);
    EXPECT_EQ(screen.localSetting(), nullptr);

    auto given = RateListSettingInfo::initWithDefault();
    given->lotSelection = 1;
    screen.setLocalSetting(given);
    given->lotSelection = 7; // the screen kept a copy of its own
    // Each call hands out a fresh copy as the base pointer, so the caller casts it to the class it
    // expects.
    const auto first = std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting());
    const auto second = std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->lotSelection, 1);
    first->lotSelection = 3; // changes neither the other copy nor the stored one
    EXPECT_EQ(second->lotSelection, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting())->lotSelection, 1);
}

TEST(NSBaseViewControllerTest, AScreenThatOverridesNothingAnswersNo)
{
    NSBaseViewController screen;
    EXPECT_FALSE(screen.isSavedAfterClose());
    EXPECT_FALSE(screen.isChartViewCtrl());
    EXPECT_FALSE(screen.checkScreenIsMatchCurrency(QStringLiteral("1")));
    EXPECT_FALSE(screen.tableView(nullptr, 0, 0));
    const QRectF rect(10, 20, 150, 60);
    EXPECT_EQ(screen.editRectBeforeChange(rect, true), rect);
    EXPECT_EQ(screen.mdiDelegate(), nullptr);
    EXPECT_FALSE(screen.isInFanOut());
}

TEST(NSBaseViewControllerTest, TheFanOutKnowsTheScreenFromOpenToCloseAndItsPair)
{
    // Screens left by an earlier test would be counted below, so the registry starts empty.
    WindowRegistry::shared().clear();
    {
        NSBaseViewController chart(QStringLiteral("ChartViewCtr"));
        // The pair is set before opening; the push adapter is later asked by its code, "3", not by
        // its name.
        chart.setScreenCurrencyPair(QStringLiteral("3"), QStringLiteral("EUR/JPY"));
        chart.openFanOut(2, 1);
        ASSERT_TRUE(chart.isInFanOut());
        // Each check after a change asks for a new snapshot; this one serves only the checks of
        // the first opening.
        const WindowRegistry::SnapshotPtr open = WindowRegistry::shared().snapshot();
        EXPECT_TRUE(open->hasScreen(2, false));
        EXPECT_EQ(open->count(WindowClass::Screen), 1);
        EXPECT_TRUE(chart.pushAdapter()->checkScreenIsMatchCurrency(QStringLiteral("3")));
        // Again on another tab: it moves, it is not there twice.
        chart.openFanOut(2, 4);
        ASSERT_EQ(WindowRegistry::shared().snapshot()->count(WindowClass::Screen), 1);
        EXPECT_EQ(WindowRegistry::shared().snapshot()->entries().front().tab, 4);
        chart.closeFanOut();
        EXPECT_FALSE(chart.isInFanOut());
        EXPECT_FALSE(WindowRegistry::shared().snapshot()->hasScreen(2, false));
        // Nothing closes this opening before the block ends, so the destructor has to take the
        // screen out.
        chart.openFanOut(2, 0);
    }
    // A screen destroyed while open leaves the fan-out too.
    EXPECT_EQ(WindowRegistry::shared().snapshot()->count(WindowClass::Screen), 0);
}

// ---- The kit ----

namespace {

// The frame's side, written down.
struct ChromeRecorder : MDIDelegate
{
    void setScreenType(long type) override { screenType = type; }
    void showGearButton(bool show) override { gear = show; }
    void showPaintButton(bool show) override { paint = show; }
    void showMenuButton(bool show) override { menu = show; }
    void showDisplayButton(bool show) override { display = show; }
    void setGearContext(QMenu *m) override { gearMenu = m; }
    void setPaintContext(QMenu *m) override { paintMenu = m; }
    void setSetOtherGearTooltip(bool own) override { ownGearTooltip = own; }
    // Stays -1 when the frame is never told a type, which is how the screen made by name alone is
    // recognised.
    long screenType = -1;
    // For types 3 and 4 the four button flags start at the opposite of what is expected, so a call
    // that never came shows as a failure.
    bool gear = false, paint = false, menu = true, display = true, ownGearTooltip = false;
    QMenu *gearMenu = nullptr;
    QMenu *paintMenu = nullptr;
};

// Answers the settings requests for as long as it lives and keeps the page index of each one. It
// must be alive before a menu item is triggered, and its destructor leaves no pointer to it
// installed.
struct SettingPages : SettingsRequests
{
    SettingPages() { setSettingsRequests(this); }
    ~SettingPages() override { setSettingsRequests(nullptr); }
    void openOrderSettingScreenWithInitialViewCtrlIdx(int index) override { order.append(index); }
    void openDesignSettingScreenWithInitialViewCtrlIdx(int index) override { design.append(index); }
    QList<int> order, design;
};

// A screen of a type with nothing of its own but a gear item, its set-up
// and its setting.
class KitScreen : public NSBaseViewController
{
public:
    explicit KitScreen(int type)
        : NSBaseViewController(type)
    {
        // The base constructor has run by now and has made the gear menu or left it null. The item
        // goes in before a frame is attached, so it stands ahead of the separator and the order
        // settings item.
        if (gearMenu())
            gearMenu()->addAction(QStringLiteral("own item"));
    }
    int awakes = 0;
    int writes = 0;
    QStringList hooks;
    QList<Qt::HANDLE> notifiedOn;
    // The second entry notes whether the screen was still in the fan-out at that moment, which
    // fixes the order of the steps in a close.
    void viewWillDisappear() override { hooks << "viewWillDisappear" << (isInFanOut() ? "in" : "out"); }
    void viewWillClose() override { hooks << "viewWillClose"; }
    std::shared_ptr<RateListSettingInfo> record() { return settingRecord<RateListSettingInfo>(); }
    // True when the setting given was of the record's class; a setting of another class counts as
    // none.
    bool stored() const { return hasStoredSetting(); }

protected:
    void awakeFromNib() override
    {
        ++awakes;
        // Asking here ties the working record to set-up: a setting given earlier is its starting
        // point.
        record();
        // The handler appends to a plain list without a lock, which is sound only because it runs
        // on the GUI thread whichever thread posts.
        observe(QStringLiteral("kitTest"), [this] { notifiedOn.append(QThread::currentThreadId()); });
    }
    void writeSetting() override
    {
        ++writes;
        // Differs from the 1 the test stores, so a 5 read back can only have come through this
        // hook.
        record()->lotSelection = 5;
    }
};

QStringList texts(QMenu *menu)
{
    // A separator is written as a dash, so its place among the items is compared as well.
    QStringList out;
    for (QAction *a : menu->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

TEST(NSBaseViewControllerKit, TheFrameChromeComesFromTheScreenTypeTable)
{
    SettingPages pages;
    struct Case
    {
        int type;
        bool gear, paint, display, ownTooltip;
        QStringList gearItems;
        QList<int> orderPages, designPages;
    };
    const QString orderSettings = localizedString(QStringLiteral("MenuOrderSetting"));
    // The page lists hold what triggering the last item of each menu asks for. Type 3 opens order
    // page 1 from the gear menu and design page 3 from the paint menu; the last gear item of type
    // 5 is the screen's own and opens nothing.
    const Case cases[] = {
        {3, true, true, false, false, {"own item", "-", orderSettings}, {1}, {3}},
        {4, true, true, false, false, {"own item", "-", orderSettings}, {2}, {0}},
        // The margin status: its own gear items, the display button, no paint.
        {5, true, false, true, true, {"own item"}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // The recorder outlives each row, so the pages of the row before are dropped first.
        pages.order.clear();
        pages.design.clear();
        KitScreen screen(c.type);
        EXPECT_EQ(screen.screenType(), c.type);
        EXPECT_EQ(screen.nibName(), ScreenTypes::find(c.type)->className);
        ChromeRecorder frame;
        screen.setMdiDelegate(&frame);
        screen.setMdiDelegate(&frame); // a second frame (attached again) adds no second item
        EXPECT_EQ(frame.screenType, c.type);
        EXPECT_EQ(frame.gear, c.gear);
        EXPECT_EQ(frame.paint, c.paint);
        EXPECT_FALSE(frame.menu);
        EXPECT_EQ(frame.display, c.display);
        EXPECT_EQ(frame.ownGearTooltip, c.ownTooltip);
        ASSERT_EQ(frame.gearMenu, screen.gearMenu());
        EXPECT_EQ(frame.paintMenu, screen.paintMenu());
        // Stops the test on a wrong list, since last() below must not be called on an empty one.
        ASSERT_EQ(texts(screen.gearMenu()), c.gearItems);
        screen.gearMenu()->actions().last()->trigger();
        if (screen.paintMenu())
            screen.paintMenu()->actions().last()->trigger();
        EXPECT_EQ(testsupport::asVector(pages.order), testsupport::asVector(c.orderPages));
        EXPECT_EQ(testsupport::asVector(pages.design), testsupport::asVector(c.designPages));
        // The frame is declared after the screen and is destroyed before it, so the screen lets go
        // of it here.
        screen.setMdiDelegate(nullptr);
    }
    // A screen made by name alone tells its frame nothing.
    NSBaseViewController named(QStringLiteral("Other"));
    ChromeRecorder frame;
    named.setMdiDelegate(&frame);
    EXPECT_EQ(frame.screenType, -1);
    EXPECT_EQ(named.gearMenu(), nullptr);
}

TEST(NSBaseViewControllerKit, SetUpOnceAndTheSettingIsSavedOnlyOnceSetUp)
{
    auto stored = RateListSettingInfo::initWithDefault();
    stored->lotSelection = 1;
    {
        KitScreen screen(3);
        screen.setLocalSetting(stored);
        // Never shown: saving keeps the stored setting as it came.
        screen.saveLocalSetting();
        EXPECT_EQ(screen.writes, 0);
        EXPECT_EQ(std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting())->lotSelection, 1);
        // Two shows and an explicit load all reach the same set-up, which must run only at the
        // first.
        screen.show();
        screen.hide();
        screen.show();
        screen.ensureLoaded();
        EXPECT_EQ(screen.awakes, 1);
        EXPECT_TRUE(screen.stored());
        // Still 1: the save before set-up wrote nothing, and the record was filled from the stored
        // setting. The next save turns it into 5.
        EXPECT_EQ(screen.record()->lotSelection, 1);
        screen.saveLocalSetting();
        EXPECT_EQ(screen.writes, 1);
        const auto saved = std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->lotSelection, 5);
        EXPECT_NE(saved.get(), screen.record().get()); // a copy
    }
    // A stored setting of another class: the record's defaults.
    KitScreen screen(3);
    screen.setLocalSetting(OrderListSettingInfo::initWithDefault());
    screen.ensureLoaded();
    EXPECT_FALSE(screen.stored());
    EXPECT_EQ(screen.record()->lotSelection, RateListSettingInfo::initWithDefault()->lotSelection);
}

TEST(NSBaseViewControllerKit, ObserversRunOnTheGuiThreadUntilTheCloseWhichTellsTheScreenFirst)
{
    WindowRegistry::shared().clear();
    KitScreen screen(3);
    // The observer is registered during set-up, so a notification posted before this would be
    // missed.
    screen.ensureLoaded();
    screen.openFanOut(3, 0);
    auto &center = platform::NotificationCenter::defaultCenter();
    center.postNotificationName(QStringLiteral("kitTest"));
    std::thread worker([&] { center.postNotificationName(QStringLiteral("kitTest")); });
    worker.join();
    // The GUI thread was blocked in the join, so the worker's notification can reach the handler
    // only afterwards, during this wait. The assert also guards the at(1) below.
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.notifiedOn.size() == 2; }));
    EXPECT_EQ(screen.notifiedOn.at(1), QThread::currentThreadId());

    screen.closeScreen();
    // The first hook still finds the screen in the fan-out; it has left by the time closeScreen
    // returns.
    EXPECT_EQ(screen.hooks, (QStringList{"viewWillDisappear", "in", "viewWillClose"}));
    EXPECT_FALSE(screen.isInFanOut());
    center.postNotificationName(QStringLiteral("kitTest"));
    std::thread late([&] { center.postNotificationName(QStringLiteral("kitTest")); });
    late.join();
    // Gives a delivery still queued for the GUI thread its chance to run, so a count of 2 means
    // the observer is gone and not merely late.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.notifiedOn.size(), 2);
}
