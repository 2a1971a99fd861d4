// Window layout records: main window, tabs, screen frames and menu toggles.
#include <gtest/gtest.h>
#include <QVariantList>
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderHistorySetting.h"
#include "core/settings/OrderListCtrlSetting.h"
#include "core/settings/RateListSettingInfo.h"
#include "support/ArchiveFixture.h"

using namespace testsupport;
using platform::KeyedArchiver;

namespace {

// Builds one screen with a telling value in each field. No number repeats across the five
// rectangles (1 to 20), so a record that swaps two of them on the way out or in fails the
// comparison. Each call makes a new screen and a new local setting, so nothing is shared between
// the samples.
std::shared_ptr<SettingScreen> sampleScreen(qint32 type)
{
    auto s = std::make_shared<SettingScreen>();
    s->isShow = true;
    s->isMDI = false;
    s->isShowSummary = true;
    s->isMinimized = true;
    s->screenType = type;
    s->stateRestoreWindow = 2;
    s->btnClickedState = 103;
    s->isFloatingWindow = 7;
    // This is 4294967301, which needs more than 32 bits. Cut to 32 bits it would come back as 5.
    s->screenTag = 0x1'0000'0005LL;
    s->rectMDI = QRectF(1, 2, 3, 4);
    s->rectSDI = QRectF(5, 6, 7, 8);
    s->rectBeforeIsSDI = QRectF(9, 10, 11, 12);
    s->minimizeFrame = QRectF(13, 14, 15, 16);
    s->parentRectAtCalcTime = QRectF(17, 18, 19, 20);
    auto local = OrderHistorySetting::initOrderHistorySetting();
    // The state set here is what the round-trip and copy tests look at to tell a kept local
    // setting from a fresh or a shared one.
    local->sortingState = 1;
    s->localSetting = local;
    return s;
}

// Compares field by field with EXPECT, so one run reports every field that differs. Of the local
// setting only the class name is compared; a test that cares about its contents must check them
// itself.
void expectSameScreen(const SettingScreen &a, const SettingScreen &b)
{
    EXPECT_EQ(a.isShow, b.isShow);
    EXPECT_EQ(a.isMDI, b.isMDI);
    EXPECT_EQ(a.isShowSummary, b.isShowSummary);
    EXPECT_EQ(a.isMinimized, b.isMinimized);
    EXPECT_EQ(a.screenType, b.screenType);
    EXPECT_EQ(a.stateRestoreWindow, b.stateRestoreWindow);
    EXPECT_EQ(a.btnClickedState, b.btnClickedState);
    EXPECT_EQ(a.isFloatingWindow, b.isFloatingWindow);
    EXPECT_EQ(a.screenTag, b.screenTag);
    EXPECT_EQ(a.rectMDI, b.rectMDI);
    EXPECT_EQ(a.rectSDI, b.rectSDI);
    EXPECT_EQ(a.rectBeforeIsSDI, b.rectBeforeIsSDI);
    EXPECT_EQ(a.minimizeFrame, b.minimizeFrame);
    EXPECT_EQ(a.parentRectAtCalcTime, b.parentRectAtCalcTime);
    // Both pointers must be set or both null, otherwise the branch below could read through a null
    // one. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(bool(a.localSetting), bool(b.localSetting));
    if (a.localSetting) {
        EXPECT_EQ(a.localSetting->className(), b.localSetting->className());
    }
}

} // namespace

TEST(LayoutRecords, MainWindowRoundTripKeepsTabsScreensAndLocalSettings)
{
    MainWinSetting main;
    main.mainRect = QRectF(10, 20, 1200, 900);
    main.selectedTabIndex = 1;
    main.isFullScreen = true;
    for (int t = 0; t < 2; ++t) {
        auto tab = std::make_shared<TabSetting>();
        tab->tabName = QStringLiteral("Tab %1").arg(t);
        tab->tabIndex = quint64(t);
        // Tab 0 holds screen types 7 and 2, tab 1 holds 7 and 3, and the saved list holds 9.
        // Swapped tabs, screens or lists therefore show up as a wrong type.
        tab->arrayScreen = {sampleScreen(7), sampleScreen(2 + t)};
        tab->arrScreenSaved = {sampleScreen(9)};
        main.arrayTab.append(tab);
    }

    const auto read = roundTrip(main);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mainRect, main.mainRect);
    EXPECT_EQ(read->selectedTabIndex, 1u);
    EXPECT_TRUE(read->isFullScreen);
    // The sizes are asserted before anything is indexed, because the loops below use fixed counts.
    ASSERT_EQ(read->arrayTab.size(), 2);
    for (int t = 0; t < 2; ++t) {
        const auto &tab = *read->arrayTab[t];
        EXPECT_EQ(tab.tabName, main.arrayTab[t]->tabName);
        EXPECT_EQ(tab.tabIndex, quint64(t));
        ASSERT_EQ(tab.arrayScreen.size(), 2);
        ASSERT_EQ(tab.arrScreenSaved.size(), 1);
        for (int s = 0; s < 2; ++s) expectSameScreen(*tab.arrayScreen[s], *main.arrayTab[t]->arrayScreen[s]);
        expectSameScreen(*tab.arrScreenSaved[0], *main.arrayTab[t]->arrScreenSaved[0]);
    }
    // The field has a base type, so the cast shows that the reader rebuilt the concrete class, and
    // the state shows that its contents came back too.
    auto local = std::dynamic_pointer_cast<OrderHistorySetting>(read->arrayTab[0]->arrayScreen[0]->localSetting);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->sortingState, 1);
}

TEST(LayoutRecords, LocalSettingComesBackAsTheStoredClass)
{
    // The list holds each setting through the common object pointer, the way a screen receives it.
    // A class added as a local setting belongs here, so that its name is shown to lead back to
    // itself.
    const QList<platform::ObjectPtr> settings = {
        LocalScreenSetting::initWithDefault(),
        OrderListSettingInfo::initOrderSetttingInfo(),
        RateListSettingInfo::initRateSetttingInfo(),
        OrderHistorySetting::initOrderHistorySetting(),
        OrderListCtrlSetting::initPositionList(OrderListSettingInfo::initOrderSetttingInfo(),
                                               OrderListSettingInfo::initOrderSetttingInfo()),
    };
    for (const auto &setting : settings) {
        SettingScreen screen;
        screen.localSetting = setting;
        const auto read = roundTrip(screen);
        // Both pointers are checked before the next line reads through them, and the class name in
        // the message tells which entry of the list failed.
        ASSERT_TRUE(read && read->localSetting) << setting->className().toStdString();
        EXPECT_EQ(read->localSetting->className(), setting->className());
    }
}

TEST(LayoutRecords, OlderArchivesReadTheirFallbacks)
{
    // Screens: the title-bar state falls back to 101 only when its key is absent.
    auto noState = readFixture<SettingScreen>([](KeyedArchiver &a) { a.encodeInt32(2, "SETTING_SCREEN_SCREENTYPE"); });
    ASSERT_TRUE(noState);
    EXPECT_EQ(noState->btnClickedState, 101);
    // The one key the archive does hold is read, so the fallbacks around it come from missing keys
    // and not from an unread archive.
    EXPECT_EQ(noState->screenType, 2);
    EXPECT_FALSE(noState->isShow);       // read from zero values, not the defaults
    EXPECT_FALSE(noState->isMDI);
    EXPECT_EQ(noState->rectMDI, QRectF());
    EXPECT_FALSE(noState->localSetting);

    // The key is present here and holds 0. The reader has to ask whether the key exists; a test
    // for a zero value would turn this stored 0 into 101.
    auto zeroState = readFixture<SettingScreen>([](KeyedArchiver &a) { a.encodeInt32(0, "SETTING_SCREEN_BTN_CLICKED_STATE"); });
    ASSERT_TRUE(zeroState);
    EXPECT_EQ(zeroState->btnClickedState, 0);

    // Main window: no full-screen key, no tab list: not full screen and no tabs at all.
    auto main = readFixture<MainWinSetting>([](KeyedArchiver &a) { a.encodeRect(QRectF(1, 2, 3, 4), "MAIN_WIN_MAIN_RECT"); });
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->isFullScreen);
    EXPECT_TRUE(main->arrayTab.isEmpty());
    EXPECT_EQ(main->mainRect, QRectF(1, 2, 3, 4));

    // Tab: no saved-screen list gives an empty one; a negative index is sign-extended.
    auto tab = readFixture<TabSetting>([](KeyedArchiver &a) { a.encodeInt32(-1, "TAB_SETTING_TAB_INDEX"); });
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->arrScreenSaved.isEmpty());
    EXPECT_TRUE(tab->arrayScreen.isEmpty());
    // A missing name reads as no value, which is not the same as an empty name.
    EXPECT_FALSE(tab->tabName.has_value());
    // The stored -1 is 32 bits wide. Sign extension sets all 64 bits; zero extension would give
    // 4294967295 instead.
    EXPECT_EQ(tab->tabIndex, std::numeric_limits<quint64>::max());
}

TEST(LayoutRecords, WrongTypesReadAsZeroValues)
{
    // The keys are present here but hold another type. No conversion is tried: the text "103" does
    // not become 103, and the integer 1 does not become true.
    auto screen = readFixture<SettingScreen>([](KeyedArchiver &a) {
        a.encodeString(QStringLiteral("103"), "SETTING_SCREEN_BTN_CLICKED_STATE");
        a.encodeInt32(1, "SETTING_SCREEN_ISSHOW");
        a.encodeString(QStringLiteral("x"), "SETTING_SCREEN_RECT_MDI");
        a.encodeBool(true, "SETTING_SCREEN_LOCAL_SETTING");
    });
    ASSERT_TRUE(screen);
    // The fallback 101 belongs to a missing key, so a present key of the wrong type gives 0.
    EXPECT_EQ(screen->btnClickedState, 0);
    EXPECT_FALSE(screen->isShow);
    EXPECT_EQ(screen->rectMDI, QRectF());
    EXPECT_FALSE(screen->localSetting);

    auto main = readFixture<MainWinSetting>([](KeyedArchiver &a) {
        a.encodeString(QStringLiteral("tabs"), "MAIN_WIN_ARRAY_TAB");
        a.encodeInt32(1, "MAIN_WIN_IS_FULL_SCREEN");
    });
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->arrayTab.isEmpty());
    EXPECT_FALSE(main->isFullScreen);
}

TEST(LayoutRecords, UnreadableTabAndScreenBlocksAreSkippedAndTheRestKept)
{
    auto goodScreen = sampleScreen(3);
    const QByteArray screenBlock = KeyedArchiver::archivedDataWithRootObject(*goodScreen);
    // This is a well-formed archive of another class, so the reader must look at the class of what
    // it decoded and not only at whether decoding worked.
    const QByteArray wrongClass = KeyedArchiver::archivedDataWithRootObject(MenuSetting());

    auto tab = readFixture<TabSetting>([&](KeyedArchiver &a) {
        a.encodeString(QStringLiteral("T"), "TAB_SETTING_TAB_NAME");
        // Three bad entries stand between two good ones: bytes that are no archive, an archive of
        // the wrong class, and a text. The last good entry is reached only if reading goes on
        // after each failure.
        a.encodeVariant(QVariantList{screenBlock, QByteArray("not an archive"), wrongClass, QStringLiteral("text"),
                                     screenBlock},
                        "TAB_SETTING_ARRAY_SCREEN");
    });
    ASSERT_TRUE(tab);
    // Two of the five entries remain, and no null pointer is left in the place of a skipped one.
    ASSERT_EQ(tab->arrayScreen.size(), 2);
    EXPECT_EQ(tab->arrayScreen[0]->screenType, 3);
    EXPECT_EQ(tab->arrayScreen[1]->screenType, 3);
    EXPECT_EQ(tab->tabName, QStringLiteral("T"));

    TabSetting goodTab;
    goodTab.tabName = QStringLiteral("kept");
    goodTab.arrayScreen = {goodScreen};
    const QByteArray tabBlock = KeyedArchiver::archivedDataWithRootObject(goodTab);
    auto main = readFixture<MainWinSetting>([&](KeyedArchiver &a) {
        // Of these three blocks only the middle one is a tab. The empty block and the archived
        // screen are dropped, which leaves a list of one.
        a.encodeVariant(QVariantList{QByteArray(), tabBlock, screenBlock}, "MAIN_WIN_ARRAY_TAB");
        a.encodeInt32(0, "MAIN_WIN_SELECTED_TAB_INEX");
    });
    ASSERT_TRUE(main);
    ASSERT_EQ(main->arrayTab.size(), 1);
    EXPECT_EQ(main->arrayTab[0]->tabName, QStringLiteral("kept"));
    ASSERT_EQ(main->arrayTab[0]->arrayScreen.size(), 1);
}

TEST(LayoutRecords, CopiesShareOrOwnAsEachRecordKeepsThem)
{
    // A copied tab holds new lists of the same screens.
    auto tab = TabSetting::initWithDefault();
    const OptionalText originalName = tab->tabName;
    const auto tabCopy = tab->copyValues();
    // Writing through the copy changes the original as well, because both lists point to the same
    // screen objects.
    tabCopy->arrayScreen[0]->screenType = 12;
    EXPECT_EQ(tab->arrayScreen[0]->screenType, 12);
    // Removing from the copy's list leaves the original's five entries alone: the lists are
    // separate even though their screens are shared.
    tabCopy->arrayScreen.removeLast();
    tabCopy->tabName = QStringLiteral("renamed");
    EXPECT_EQ(tab->arrayScreen.size(), 5);
    EXPECT_EQ(tab->tabName, originalName);

    // A copied screen owns a copy of its local setting.
    auto screen = sampleScreen(7);
    const auto screenCopy = std::dynamic_pointer_cast<SettingScreen>(screen->copy());
    ASSERT_TRUE(screenCopy);
    expectSameScreen(*screen, *screenCopy);
    // The copy's state goes to 0 while the original keeps the 1 it got from sampleScreen. A shared
    // pointer would show 0 in both.
    std::dynamic_pointer_cast<OrderHistorySetting>(screenCopy->localSetting)->sortingState = 0;
    EXPECT_EQ(std::dynamic_pointer_cast<OrderHistorySetting>(screen->localSetting)->sortingState, 1);

    // A copied main window holds a new list of the same tabs.
    auto main = MainWinSetting::initWithDefault();
    const auto mainCopy = main->copyValues();
    // Changing a tab through the copy reaches the original, while the append and the full-screen
    // flag below stay with the copy.
    mainCopy->arrayTab[0]->tabIndex = 4;
    mainCopy->arrayTab.append(TabSetting::initWithDefault());
    mainCopy->isFullScreen = true;
    EXPECT_EQ(main->arrayTab[0]->tabIndex, 4u);
    EXPECT_EQ(main->arrayTab.size(), 1);
    EXPECT_FALSE(main->isFullScreen);

    // A copied menu setting owns its tag lists.
    auto menu = MenuSetting::initWithDefault();
    const auto menuCopy = menu->copyValues();
    (*menuCopy->arrChartTag)[0] = 9;
    menuCopy->fontSize = 4;
    // The default list holds six zeros, so a 9 here would mean that the copy still shares its
    // tags.
    EXPECT_EQ((*menu->arrChartTag)[0], 0);
    EXPECT_EQ(menu->fontSize, 1);
}

TEST(LayoutRecords, DefaultsOfTabsScreensAndMainWindow)
{
    const auto tab = TabSetting::initWithDefault();
    ASSERT_EQ(tab->arrayScreen.size(), 5);
    // The order matters as well as the set, since each type is compared at its own position in the
    // list.
    const QList<qint32> types = {0, 4, 1, 3, 9};
    for (int i = 0; i < 5; ++i) {
        const auto &s = *tab->arrayScreen[i];
        EXPECT_EQ(s.screenType, types[i]);
        EXPECT_TRUE(s.isShow);
        EXPECT_TRUE(s.isMDI);
        EXPECT_EQ(s.btnClickedState, 101);
        EXPECT_EQ(s.rectMDI, QRectF(0, 0, 785, 500));
    }
    EXPECT_TRUE(tab->arrScreenSaved.isEmpty());
    EXPECT_EQ(tab->tabIndex, 0u);

    struct Case { std::optional<QSizeF> screen; QRectF expected; };
    // The 1024 by 768 window is centred on the screen: (1920 - 1024) / 2 = 448 and (1080 - 768) /
    // 2 = 156. With no screen size the same sum starts from zero, which gives -512 and -384.
    const Case cases[] = {
        {std::nullopt, QRectF(-512, -384, 1024, 768)},
        {QSizeF(1920, 1080), QRectF(448, 156, 1024, 768)},
    };
    for (const auto &c : cases) {
        // The provider refers to the loop's case, so it must be replaced or cleared before that
        // case goes away.
        MainWinSetting::setMainScreenSizeProvider([&c] { return c.screen; });
        const auto main = MainWinSetting::initWithDefault();
        EXPECT_EQ(main->mainRect, c.expected);
        EXPECT_EQ(main->selectedTabIndex, 0u);
        EXPECT_FALSE(main->isFullScreen);
        EXPECT_EQ(main->arrayTab.size(), 1);
    }
    // The provider is set on the class and outlives each record, so it is cleared here; otherwise
    // later tests would call a function that refers to a finished loop.
    MainWinSetting::setMainScreenSizeProvider(nullptr);
}

TEST(LayoutRecords, MenuSettingStoresTheWindowMenusTagsNotItsOwn)
{
    auto menu = MenuSetting::initWithDefault();
    EXPECT_EQ(menu->fontSize, 1);
    EXPECT_EQ(menu->lastFontSize, 1);
    EXPECT_EQ(menu->arrChartTag, QList<qint64>(6, 0));
    EXPECT_EQ(menu->arrHistoryTag, QList<qint64>(6, 0));
    menu->isShowToolbar = false;
    menu->isZooming = true;
    menu->fontSize = 3;
    // These tags are the menu's own and differ from those the source gives, so the check after
    // reading tells which of the two were stored.
    menu->arrChartTag = QList<qint64>{1, 2, 3};

    MenuSetting::setWindowMenuTagSource([] {
        return std::optional<MenuSetting::WindowMenuTags>({{11, 0, 12}, {21}});
    });
    auto read = roundTrip(*menu);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->arrChartTag, (QList<qint64>{11, 0, 12}));
    EXPECT_EQ(read->arrHistoryTag, (QList<qint64>{21}));
    EXPECT_FALSE(read->isShowToolbar);
    // This flag was left at its default, which shows that switching off the toolbar did not touch
    // its neighbour.
    EXPECT_TRUE(read->isShowNewsMarquee);
    EXPECT_TRUE(read->isZooming);
    EXPECT_EQ(read->fontSize, 3);

    // Without a menu controller nothing is stored and the lists read back as nothing.
    MenuSetting::setWindowMenuTagSource(nullptr);
    // The menu still holds 1, 2, 3 as its own chart tags. They are not used in place of the
    // missing source, so the lists come back without a value rather than empty.
    read = roundTrip(*menu);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->arrChartTag.has_value());
    EXPECT_FALSE(read->arrHistoryTag.has_value());
}
