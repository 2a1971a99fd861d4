// The layout of the main window: collected into the layout record, written,
// read back and rebuilt equal; records of types that are no screen skipped;
// the firms' default layouts; the central save and logout.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "MainWindowFixture.h"
#include "TabTestHelpers.h"
#include "core/ScreenKind.h"
#include "core/SettingInfo.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/LocalScreenSetting.h"
#include "mainwindow/CustomTab.h"
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "platform/KeyedArchive.h"
#include "platform/NotificationCenter.h"
#include "support/Wait.h"
#include "core/Notifications.h"

using namespace tabtest;

// A screen's own setting, as a list screen keeps its columns.
class LayoutTestColumns : public LocalScreenSetting
{
    CVN_ARCHIVED(LayoutTestColumns)
public:
    // The array goes out under the key "columns" and initWithCoder asks for the same key. Change
    // one and the other must follow, or the round trip loses the names.
    void encodeWithCoder(platform::KeyedArchiver &coder) const override
    {
        coder.encodeStringArray(columns, QStringLiteral("columns"));
    }
    void initWithCoder(const platform::KeyedUnarchiver &coder) override
    {
        columns = coder.decodeStringArrayForKey(QStringLiteral("columns"));
    }
    QStringList columns;
};
// SettingScreen holds the setting through its base type, and screenText casts it back to this
// class. The round trip therefore compares equal only if the reader rebuilds exactly this type.
CVN_REGISTER_ARCHIVED(LayoutTestColumns)

namespace {

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Turns one screen record into a line that can be compared. The local setting shows as its joined
// columns, such as "pair|bid|ask", as its class name when it is another kind of setting, and as
// "-" when there is none.
QString screenText(const SettingScreen &s)
{
    QString local = QStringLiteral("-");
    if (auto columns = std::dynamic_pointer_cast<LayoutTestColumns>(s.localSetting))
        local = columns->columns.join(QLatin1Char('|'));
    else if (s.localSetting)
        local = s.localSetting->className();
    // Each arg call fills the lowest marker still open, so the calls must keep the order of the
    // numbers; the call with two arguments fills %6 and %7 together. The detached rectangle of a
    // screen inside the tab is masked with "-", so a difference there does not count as a change.
    return QStringLiteral("type %1 shown %2 mdi %3 state %4 button %5 mdiRect %6 sdiRect %7 minimized %8 "
                          "level %9 tag %10 local %11")
        .arg(s.screenType)
        .arg(s.isShow)
        .arg(s.isMDI)
        .arg(s.stateRestoreWindow)
        .arg(s.btnClickedState)
        .arg(rectText(s.rectMDI), s.isMDI ? QStringLiteral("-") : rectText(s.rectSDI))
        .arg(s.isMinimized)
        .arg(s.isFloatingWindow)
        .arg(s.screenTag)
        .arg(local);
}

// The layout record as lines of text: what a round trip must keep.
QStringList describe(const MainWinSetting &layout)
{
    // The lines follow the order of the lists in the record, so a changed order of tabs or screens
    // makes two descriptions differ just as a changed value does.
    QStringList out;
    out << QStringLiteral("selected %1 fullScreen %2").arg(layout.selectedTabIndex).arg(layout.isFullScreen);
    for (const auto &tab : layout.arrayTab) {
        out << QStringLiteral("tab %1 %2").arg(tab->tabIndex).arg(textOrEmpty(tab->tabName));
        for (const auto &screen : tab->arrayScreen)
            out << QStringLiteral("  ") + screenText(*screen);
        // Records of closed screens get their own prefix, so a screen that moved from the open
        // list to the saved list cannot pass as unchanged.
        for (const auto &saved : tab->arrScreenSaved)
            out << QStringLiteral("  saved ") + screenText(*saved);
    }
    return out;
}

// Passes the layout through plain bytes, so the result can hold only what the coders wrote.
// Callers check the result for null before using it.
std::shared_ptr<MainWinSetting> writtenAndReadBack(const MainWinSetting &layout)
{
    const QByteArray bytes = platform::KeyedArchiver::archivedDataWithRootObject(layout);
    return platform::KeyedUnarchiver::unarchive<MainWinSetting>(bytes);
}

std::shared_ptr<LayoutTestColumns> columns(QStringList names)
{
    auto setting = std::make_shared<LayoutTestColumns>();
    setting->columns = std::move(names);
    return setting;
}

// Stands in for the application and notes each call in order, so a test can compare the whole
// sequence. The flag of updateLoginWinSetting becomes a digit: true gives "login 1", false "login
// 0".
class RecordingDelegate : public MainWinDelegate
{
public:
    void saveSetting() override { calls << QStringLiteral("saveSetting"); }
    void saveWindowAreaSettings() override { calls << QStringLiteral("windowAreas"); }
    void restartApp() override { calls << QStringLiteral("restart"); }
    void updateLoginWinSetting(bool save) override { calls << QStringLiteral("login %1").arg(save); }
    QStringList calls;
};

} // namespace

// Works in three stages: a first window is changed by its buttons and saved, the saved record goes
// through bytes, and a second window is built from what was read and saved again. All three
// records must give the same description, so neither the archive nor a rebuild may alter anything.
TEST(LayoutTest, ASavedLayoutIsWrittenReadBackAndBuiltAgainAsItWas)
{
    // Three tabs, not in slot order, the last one selected: plain, minimised,
    // maximised and detached frames, a screen with its own setting, and the
    // record of a closed screen.
    auto layout = MainWinSetting::initWithDefault();
    auto rateList = screenRecord(3, QRectF(10.4, 20.5, 354.2, 202.5)); // shown at whole points
    rateList->localSetting = columns({"pair", "bid", "ask"});
    // Position in arrayTab and slot differ on purpose: Rates is element 0 but slot 1, Orders is
    // element 1 but slot 0. The calls frameOf and add below take the slot, while the checks on the
    // saved record index by position.
    layout->arrayTab = {
        tabRecord(1, QStringLiteral("Rates"), {rateList, screenRecord(4, QRectF(400, 0, 565, 435)),
                                                screenRecord(0, QRectF(0, 300, 670, 148))}),
        tabRecord(0, QStringLiteral("Orders"), {screenRecord(1, QRectF(5, 5, 670, 221)),
                                                 screenRecord(9, QRectF(100, 120, 354, 167), false)}),
        tabRecord(2, QStringLiteral("Charts"), {screenRecord(2, QRectF(0, 0, 616, 392)),
                                                 screenRecord(2, QRectF(616, 0, 616, 392))}),
    };
    // Screen 9 is the detached one, so this rectangle is the one describe prints for it.
    layout->arrayTab[1]->arrayScreen[1]->rectSDI = QRectF(300, 200, 354, 197);
    // Slot 2 is selected later through the strip. The 2 expected after saving can therefore come
    // only from the window, not from this starting value.
    layout->selectedTabIndex = 1;

    // Declared outside the block so that the record outlives the first window, which is gone
    // before the second one is built.
    std::shared_ptr<MainWinSetting> saved;
    {
        // Declared before the fixture and so destroyed after it, which keeps it in force while the
        // window is torn down.
        NoModalDialogs none;
        MainWindowFixture f(layout);
        f.frameOf(1, 4)->minBtnClick();
        f.frameOf(1, 0)->maxBtnClick();
        // The record lists the screens as 3, 4, 0. Raising 3 moves it to the end, which gives the
        // order 4, 0, 3 expected below.
        f.frameOf(1, 3)->bringViewToTop(f.frameOf(1, 3)->view());
        f.frameOf(2, 2)->closeBtnClick(); // charts keep no record
        f.add(0, screenRecord(10, QRectF(50, 60, 584, 436)));
        f.frameOf(0, 10)->closeBtnClick(); // the news keeps its record
        f.window.tabs().customSegmentCtr()->selectedTabAtIndex(2);
        // Brings the window's record up to date with the frames and the selected tab; the copy on
        // the next line has to come after it.
        f.window.layoutStore().saveSetting();
        saved = f.window.mainSetting()->copyValues();
    }
    const QStringList before = describe(*saved);
    // Bottom-most first, every record shown, the selected tab's slot kept.
    EXPECT_EQ(saved->selectedTabIndex, 2u);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(saved->arrayTab.size(), 3);
    QList<int> order;
    for (const auto &s : saved->arrayTab[0]->arrayScreen)
        order << s->screenType;
    ASSERT_EQ(order, (QList<int>{4, 0, 3}));
    // Each number is rounded to a whole point, halves upward: 10.4 becomes 10, 20.5 becomes 21,
    // 354.2 becomes 354 and 202.5 becomes 203.
    EXPECT_EQ(saved->arrayTab[0]->arrayScreen[2]->rectMDI, QRectF(10, 21, 354, 203));
    // The state is 1 for the frame that was minimised and 2 for the one that was maximised.
    EXPECT_EQ(saved->arrayTab[0]->arrayScreen[0]->stateRestoreWindow, 1);
    EXPECT_EQ(saved->arrayTab[0]->arrayScreen[1]->stateRestoreWindow, 2);
    EXPECT_EQ(saved->arrayTab[0]->arrayScreen[1]->rectMDI, QRectF(0, 300, 670, 148)); // the rectangle before
    // Two charts were in this tab and one was closed, so one is left.
    EXPECT_EQ(saved->arrayTab[2]->arrayScreen.size(), 1);
    ASSERT_EQ(saved->arrayTab[1]->arrScreenSaved.size(), 1);
    EXPECT_EQ(saved->arrayTab[1]->arrScreenSaved[0]->screenType, 10);

    const std::shared_ptr<MainWinSetting> read = writtenAndReadBack(*saved);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(describe(*read), before);

    NoModalDialogs none;
    MainWindowFixture g(read);
    EXPECT_EQ(g.window.tabs().customSegmentCtr()->getCurrentArrayTab().size(), 3);
    EXPECT_EQ(g.window.tabs().getSelectedTabContent(), g.tab(2));
    EXPECT_FALSE(g.frameOf(0, 9)->screenSetting()->isMDI);
    g.window.layoutStore().saveSetting();
    // The second window saves from its own frames, so this also fails when a screen was read
    // correctly but built in another place, order or state.
    EXPECT_EQ(describe(*g.window.mainSetting()), before);
}

// A layout saved at twice the scale, or on a screen that is gone, opens the
// window on the screen and within its available area. The record holds the
// window's client area; the frame adds the desktop's decoration.
TEST(LayoutTest, TheMainWindowComesBackOnTheScreen)
{
    // The cases are placed relative to the real screen. QRect::right() is left + width - 1, so on
    // an area 1920 wide starting at 0 the third case begins at 1919 + 200 = 2119, wholly outside.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char *name;
        QRectF saved;
        bool kept; // else moved, and cut where it is larger than the screen
    } cases[] = {
        {"as saved", QRectF(40, 30, 1024, 768), true},
        {"above and left of the screen", QRectF(-64, -114, 1024, 768), false},
        {"right of the screen", QRectF(area.right() + 200, 100, 1024, 768), false},
        {"larger than the screen", QRectF(-10, 20, area.width() + 400, area.height() + 300), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by the whole process, so a request for the default layout left by
        // another test is withdrawn before each window is made.
        if (SettingInfo *store = SettingInfo::getSettingInfo())
            store->setIsDefaultSetting(false);
        MainWinCtr window(MainWinCtr::Dependencies{});
        auto layout = emptyLayout();
        layout->mainRect = c.saved;
        window.setMainWinSetting(layout);
        window.showWindow();
        // In Qt frameGeometry() includes the title bar and borders while geometry() is the client
        // area alone. The frame has to fit the screen, but the saved rectangle is compared with
        // the client area.
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // Three outcomes: a rectangle that fits comes back exactly, one that is merely off the
        // screen keeps its size and only moves, and one larger than the screen ends with its frame
        // filling the available area.
        if (c.kept)
            EXPECT_EQ(window.geometry(), c.saved.toRect());
        else if (c.saved.width() < area.width())
            EXPECT_EQ(window.geometry().size(), c.saved.size().toSize());
        else
            EXPECT_EQ(frame, area);
        window.close();
    }
}

TEST(LayoutTest, RecordsOfTypesThatAreNoScreenAreSkippedAndTheRestBuilt)
{
    auto layout = emptyLayout();
    auto hidden = screenRecord(4);
    hidden->isShow = false;
    // Eight records give three screens: 0, 3 and 14. Types 13, kScreenKindsEnd and -1 name no
    // screen, the 4 is marked as not shown, and the second 3 repeats one already built.
    layout->arrayTab[0]->arrayScreen = {
        screenRecord(0),  screenRecord(13), screenRecord(3), screenRecord(kScreenKindsEnd),
        screenRecord(-1), hidden,           screenRecord(3), screenRecord(14)};
    // A damaged record naming slot 0 twice: the first tab of the slot counts.
    layout->arrayTab.append(tabRecord(0, QStringLiteral("again"), {screenRecord(5)}));
    layout->arrayTab.append(tabRecord(9, QStringLiteral("no slot"), {screenRecord(5)}));
    NoModalDialogs none;
    MainWindowFixture f(layout);
    // The second rate list is not built (the first comes forward instead).
    EXPECT_EQ(f.typesIn(0), (QList<int>{0, 3, 14}));
    EXPECT_EQ(f.window.tabs().customSegmentCtr()->getCurrentArrayTab().size(), 1);
    f.window.layoutStore().saveSetting();
    // Saving writes what was built, so the repeated slot 0 and the tab of slot 9 disappear from
    // the record, and the name is that of the first tab.
    ASSERT_EQ(f.window.mainSetting()->arrayTab.size(), 1);
    EXPECT_EQ(f.window.mainSetting()->arrayTab[0]->tabName, QStringLiteral("T0"));
}

TEST(LayoutTest, NineChartsAreRestoredWithoutTheChartWarning)
{
    auto layout = emptyLayout();
    // Chart i is placed at (10i, 10i), so the ninth, with i = 8, must be found at (80, 80) below.
    for (int i = 0; i < 9; ++i)
        layout->arrayTab[0]->arrayScreen.append(screenRecord(2, QRectF(10 * i, 10 * i, 616, 392)));
    NoModalDialogs none;
    MainWindowFixture f(layout);
    EXPECT_EQ(f.tab(0)->numberOfChart(), 9u);
    // The loading flag has to be off again once the tabs are built. Tests that call the default
    // layout routines by hand set and clear it around the call.
    EXPECT_FALSE(f.window.isLoadedFromSetting());
    // Restored records keep their places: nothing is cascaded.
    EXPECT_EQ(f.framesIn(0).last()->view()->geometry(), QRect(80, 80, 616, 392));
}

TEST(LayoutTest, TheSavedScreensCarryTheirWindowMenuTags)
{
    auto layout = emptyLayout();
    layout->arrayTab[0]->arrayScreen = {screenRecord(6, QRectF(0, 0, 785, 356)), screenRecord(3)};
    layout->arrayTab[0]->arrayScreen[0]->screenTag = 7001;
    MainWindowFixture f(layout);
    // The live screen now carries another tag than the 7001 of the record. Saving must take the
    // live one, so 7005 is expected.
    f.tab(0)->arrScreenInfo().first()->screenInMenuTag = 7005; // as the menu gives it
    f.window.layoutStore().saveSetting();
    const auto &screens = f.window.mainSetting()->arrayTab[0]->arrayScreen;
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0]->screenTag, 7005);
    EXPECT_TRUE(screens[0]->isShow && screens[1]->isShow);
}

TEST(LayoutTest, TheStandardAndTheZrmDefaultLayoutsOnA1000By700Tab)
{
    struct Case
    {
        MainWinLayoutStore::DefaultLayout layout;
        // Keyed by screen type, which works because each of these layouts shows a type once; a
        // second screen of the same type would replace the first in the map.
        QMap<int, QRect> rects;
    };
    // The rectangles tile the 1000 by 700 tab without gaps. In the standard layout the left column
    // is 280 + 154 + 266 = 700 high and the right one 280 + 245 + 175 = 700, with widths 550 + 450
    // = 1000. In the other the columns are 480 and 520 wide, with heights 420 + 280 and 175 + 350
    // + 175.
    const QList<Case> cases = {
        {MainWinLayoutStore::DefaultLayout::Standard,
         {{4, {0, 0, 1000, 280}},
          {0, {0, 280, 550, 154}},
          {1, {0, 434, 550, 266}},
          {3, {550, 280, 450, 245}},
          {9, {550, 525, 450, 175}}}},
        {MainWinLayoutStore::DefaultLayout::ZRM,
         {{4, {0, 0, 480, 420}},
          {2, {0, 420, 480, 280}},
          {0, {480, 0, 520, 175}},
          {1, {480, 175, 520, 350}},
          {9, {480, 525, 520, 175}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.layout));
        NoModalDialogs none;
        MainWindowFixture f(emptyLayout(), QSize(1000, 700));
        // The window starts empty at a known size and gets the default record only now, so the
        // routine below is what builds the screens.
        f.window.mainSetting()->arrayTab = MainWinLayoutStore::defaultMainWinSetting(c.layout)->arrayTab;
        f.window.setIsLoadedFromSetting(true);
        f.window.layoutStore().initSubScreenFromDefault(c.layout);
        f.window.setIsLoadedFromSetting(false);
        QMap<int, QRect> built;
        for (MovableViewCtr *frame : f.framesIn(0))
            built.insert(frame->screenSetting()->screenType, frame->view()->geometry());
        EXPECT_EQ(built, c.rects);
    }
}

TEST(LayoutTest, TheStandardLayoutBuildsNoChartButGivesItsRecordADefaultChartSetting)
{
    NoModalDialogs none;
    MainWindowFixture f(emptyLayout(), QSize(1000, 700));
    auto tab = tabRecord(0, QStringLiteral("T"), {screenRecord(4), screenRecord(2)});
    // The window's record shares this tab by pointer, so the test sees through it what the routine
    // writes into the chart's record.
    f.window.mainSetting()->arrayTab = {tab};
    f.window.layoutStore().initSubScreenFromDefault();
    EXPECT_EQ(f.typesIn(0), QList<int>{4});
    EXPECT_NE(std::dynamic_pointer_cast<ChartSettingsInfo>(tab->arrayScreen[1]->localSetting), nullptr);
}

TEST(LayoutTest, TheBrisvelThirdTabBuildsTheRateListAndThreeCharts)
{
    NoModalDialogs none;
    MainWindowFixture f(emptyLayout(3), QSize(1000, 700));
    // Four charts are recorded but only three are built; the last record is passed over.
    auto third = tabRecord(2, QStringLiteral("C"),
                           {screenRecord(2), screenRecord(3), screenRecord(2), screenRecord(2), screenRecord(2)});
    // The record now holds a single tab, at position 0 but for slot 2. The screens must still
    // appear in slot 2, so the routine has to go by tabIndex and not by position.
    f.window.mainSetting()->arrayTab = {third};
    f.window.setIsLoadedFromSetting(true);
    f.window.layoutStore().initSubScreenFromDefaultForBrisvel();
    f.window.setIsLoadedFromSetting(false);
    EXPECT_EQ(f.typesIn(2), (QList<int>{2, 3, 2, 2}));
    // Listed in record order. Both columns are 500 wide and split at 322, with 322 + 378 = 700;
    // the rate list takes the upper left quarter and the charts the other three.
    EXPECT_EQ(geometries(f.framesIn(2)), (QList<QRect>{{0, 322, 500, 378}, {0, 0, 500, 322}, {500, 0, 500, 322},
                                                         {500, 322, 500, 378}}));
}

TEST(LayoutTest, TheFirmChoosesTheDefaultRecordAndRoutine)
{
    EXPECT_EQ(MainWinLayoutStore::defaultLayoutOfFirm("FERROW"), MainWinLayoutStore::DefaultLayout::Standard);
    EXPECT_EQ(MainWinLayoutStore::defaultLayoutOfFirm("PELLORY"), MainWinLayoutStore::DefaultLayout::Standard);
    EXPECT_EQ(MainWinLayoutStore::defaultLayoutOfFirm("ZRM"), MainWinLayoutStore::DefaultLayout::ZRM);
    // Lists the types in record order. The order matters, because the frames built from the
    // standard record further down are expected in the same sequence.
    auto typesOf = [](const std::shared_ptr<TabSetting> &tab) {
        QList<int> out;
        for (const auto &s : tab->arrayScreen)
            out << s->screenType;
        return out;
    };
    EXPECT_EQ(
        typesOf(MainWinLayoutStore::defaultMainWinSetting(MainWinLayoutStore::DefaultLayout::Standard)->arrayTab[0]),
        (QList<int>{0, 4, 1, 3, 9}));
    EXPECT_EQ(typesOf(MainWinLayoutStore::defaultMainWinSetting(MainWinLayoutStore::DefaultLayout::ZRM)->arrayTab[0]),
              (QList<int>{4, 2, 0, 1, 9}));
    const auto brisvel = MainWinLayoutStore::defaultMainWinSetting(MainWinLayoutStore::DefaultLayout::Brisvel);
    ASSERT_EQ(brisvel->arrayTab.size(), 3);
    EXPECT_EQ(brisvel->arrayTab[2]->tabIndex, 2u);

    // A start on the defaults builds the layout and clears the request.
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // Has to be set before the fixture is made, because the window acts on the request while it
    // starts and then clears it.
    store->setIsDefaultSetting(true);
    NoModalDialogs none;
    MainWindowFixture f(MainWinLayoutStore::defaultMainWinSetting(MainWinLayoutStore::DefaultLayout::Standard),
                        QSize(1300, 700), true);
    EXPECT_EQ(f.typesIn(0), (QList<int>{0, 4, 1, 3, 9}));
    EXPECT_FALSE(store->isDefaultSetting());
    EXPECT_GT(f.frameOf(0, 4)->view()->width(), 200); // a fraction of the tab, not of nothing
}

TEST(LayoutTest, LogoutWithoutSavingWritesOnlyTheStoreAndRestarts)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // The store starts with the opposite of what logout must leave behind, so a value that was
    // never touched fails its check.
    store->setIsSavePassword(false);
    store->setPassword(QStringLiteral("secret"));
    store->setDataWasBackup(true);
    store->setIsAutoLogin(true);

    // Declared before the fixture, so it is destroyed after the window that holds a pointer to it.
    RecordingDelegate delegate;
    MainWindowFixture f;
    f.window.setDelegate(&delegate);
    QObject observer;
    int logouts = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, NOTIFICATION_LOGOUT,
                                                              [&](const platform::Notification &) { ++logouts; });
    f.window.layoutStore().logoutConfirmDlgDoneWithSaving(false);

    EXPECT_EQ(delegate.calls, (QStringList{"login 0", "restart"})); // no layout, no user settings
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(store->dataWasBackup());
    EXPECT_FALSE(store->isAutoLogin());
    // Compared as decrypted text. The two value_or calls make a missing password and an empty one
    // count alike.
    EXPECT_EQ(SettingInfo::decryptStoredText(store->password().value_or(QString())).value_or(QString()), QString());
    // Written to the file.
    SettingInfo::resetSharedInstanceForTesting();
    // The earlier pointer belongs to the instance just reset, so the store is fetched anew; its
    // values now come from the file.
    store = SettingInfo::getSettingInfo();
    EXPECT_FALSE(store->dataWasBackup());
    EXPECT_FALSE(store->isAutoLogin());

    // A new recorder, so its list starts empty. A full save passes true for the login settings,
    // where the logout above passed false, and the order of the three calls is checked too.
    RecordingDelegate saving;
    MainWindowFixture g;
    g.window.setDelegate(&saving);
    g.window.saveAllSettings();
    EXPECT_EQ(saving.calls, (QStringList{"login 1", "windowAreas", "saveSetting"}));
}

// The saved selected tab: the window shows its screens and, once active for
// the first time, the strip shows it selected.
TEST(LayoutTest, TheSavedTabIsSelectedInTheStripWhenTheWindowFirstBecomesActive)
{
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        store->setIsDefaultSetting(false);
    auto layout = emptyLayout(3);
    layout->selectedTabIndex = 2;
    layout->arrayTab[2]->arrayScreen = {screenRecord(3)};
    MainWinCtr window(MainWinCtr::Dependencies{});
    window.setMainWinSetting(layout);
    window.showWindow();
    // The strip takes over the saved selection only on activation, so the marks of its tabs must
    // not be read before this wait ends.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Content and strip are checked separately, since the right screens could show while the strip
    // still marks another tab.
    EXPECT_EQ(window.tabs().getSelectedTabContent(), window.tabs().getTabContentByIndex(2));
    EXPECT_EQ(window.tabs().selectedTabIndex(), 2u);
    QList<bool> selected;
    for (CustomTab *tab : window.tabs().customSegmentCtr()->getCurrentArrayTab())
        selected << tab->isSelected();
    EXPECT_EQ(selected, (QList<bool>{false, false, true}));
    window.close();
}

TEST(LayoutTest, ResetToDefaultsAsksForTheDefaultLayoutClosesDetachedScreensAndRestarts)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // Each of these values is the reverse of the one expected after the reset, so the checks at
    // the end prove a change.
    store->setIsAutoLogin(false);
    store->setIsInitialMenuClicked(false);
    store->setIsSaveIncludeLockPosition(true);
    store->setDataWasBackup(true);

    RecordingDelegate delegate;
    MainWindowFixture f;
    f.window.setDelegate(&delegate);
    f.add(0, 3);
    f.add(0, 4);
    MovableViewCtr *detached = f.frameOf(0, 4);
    ASSERT_NE(detached, nullptr);
    detached->switcherBtnClick();
    // The top-level window is remembered while the screen is detached, so that the test can look
    // at it after the reset.
    QWidget *detachedWindow = detached->switcherWindow()->window();
    ASSERT_TRUE(detachedWindow->isVisible());

    f.window.layoutStore().resetToDefaultSetting();
    // Queued for the GUI thread, not run inside the call.
    EXPECT_TRUE(delegate.calls.isEmpty());
    // The wait ends with the first recorded call. By then the windows must be closed and the store
    // changed, as the checks below follow directly.
    ASSERT_TRUE(testsupport::waitFor([&] { return !delegate.calls.isEmpty(); }));

    EXPECT_EQ(delegate.calls, QStringList{"restart"}); // the layout is not saved
    EXPECT_FALSE(detachedWindow->isVisible());
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_FALSE(store->isSaveIncludeLockPosition());
    // The file holds the request for the default layout and the automatic
    // login that follows the restart.
    SettingInfo::resetSharedInstanceForTesting();
    // Fetched again after the reset of the shared instance, so these checks read what was written
    // to the file and not what was left in memory.
    store = SettingInfo::getSettingInfo();
    EXPECT_TRUE(store->isDefaultSetting());
    EXPECT_TRUE(store->isAutoLogin());
    EXPECT_TRUE(store->isInitialMenuClicked());
    EXPECT_FALSE(store->dataWasBackup());
}
