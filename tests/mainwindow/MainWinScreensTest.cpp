// Opening screens in the main window through the screen-type table: the
// records remembered for closed screens (used up or kept, per type), the
// open commands and their menu items, the record rules of the zooming
// screens, the rounding of a record's rectangle and the default sizes. (The
// limits of a tab and of all tabs are the tab content area's tests.)
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/WindowRegistry.h"
#include "core/settings/SettingScreen.h"
#include "support/FontSizeChoice.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/TabContentView.h"
#include "ui/kit/UiSettingsHooks.h"

namespace {

class RecordingMenu : public MenuRequests
{
public:
    std::shared_ptr<MenuSetting> menuSetting() const override { return setting; }
    void updateMenuTag(int menuTag, int itemTag) override { updates.append(QStringLiteral("%1/%2").arg(menuTag).arg(itemTag)); }
    std::shared_ptr<MenuSetting> setting = MenuSetting::initWithDefault();
    QStringList updates;
};

class MainWinScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        WindowRegistry::shared().clear();
        // Four empty tabs in slots 0 to 3, the first selected.
        auto layout = MainWinSetting::initWithDefault();
        layout->arrayTab.clear();
        for (quint64 slot = 0; slot < 4; ++slot) {
            auto t = TabSetting::initWithDefault();
            t->tabIndex = slot;
            t->arrayScreen.clear();
            layout->arrayTab.append(t);
        }
        window = std::make_unique<MainWinCtr>(MainWinCtr::Dependencies{});
        setMenuRequests(&menu);
        window->setMainWinSetting(layout);
        window->resize(1300, 800);
        window->awakeFromNib();
        window->tabs().selectTabViewItemAtIndex(0);
        window->setIsLoadedFromSetting(false);
    }
    void TearDown() override
    {
        window.reset();
        setMenuRequests(nullptr);
        WindowRegistry::shared().clear();
        OrderSettings::resetSharedInstanceForTesting();
    }
    TabContentView *tab(quint64 slot = 0) const { return window->tabs().getTabContentByIndex(slot); }
    QList<std::shared_ptr<SettingScreen>> records(int type, quint64 slot = 0) const
    {
        QList<std::shared_ptr<SettingScreen>> out;
        for (const ScreenInfoPtr &info : tab(slot)->arrScreenInfo())
            if (TabContentView::checkNotNullScreenInfo(info.get()) && info->screen->screenSetting()->screenType == type)
                out.append(info->screen->screenSetting());
        return out;
    }
    static std::shared_ptr<SettingScreen> record(int type, QRectF rect, bool mdi = true)
    {
        auto r = SettingScreen::initWithDefault();
        r->screenType = type;
        r->rectMDI = rect;
        r->isMDI = mdi;
        return r;
    }
    RecordingMenu menu;
    std::unique_ptr<MainWinCtr> window;
};

} // namespace

TEST_F(MainWinScreensTest, ARememberedRecordIsUsedUpOrKeptByItsType)
{
    // Types 1, 3, 6, 7, 8, 9 and 14 keep the record for every later screen;
    // the others use it up.
    for (const ScreenType &t : ScreenTypes::all()) {
        SCOPED_TRACE(t.type);
        const auto saved = record(t.type, QRectF(5, 5, 300, 200));
        tab()->setArrScreenSaved({saved});
        EXPECT_EQ(window->tabs().getSettingScreenFromArrScreenSavedAtTabIndex(0, t.type), saved);
        const bool kept = QList<int>{1, 3, 6, 7, 8, 9, 14}.contains(t.type);
        EXPECT_EQ(tab()->arrScreenSaved().size(), kept ? 1 : 0);
        // Another type finds nothing in the tab.
        EXPECT_EQ(window->tabs().getSettingScreenFromArrScreenSavedAtTabIndex(0, t.type == 0 ? 3 : 0), nullptr);
    }
    // Without one in the tab, the program-wide list's record (which stays).
    tab()->setArrScreenSaved({});
    const auto programWide = record(10, QRectF(1, 2, 3, 4));
    window->tabs().tempArrScreenSaved() = {programWide};
    EXPECT_EQ(window->tabs().getSettingScreenFromArrScreenSavedAtTabIndex(0, 10), programWide);
    EXPECT_EQ(window->tabs().tempArrScreenSaved().size(), 1);
    // A tab slot without a tab content area looks at the program-wide list only.
    EXPECT_EQ(window->tabs().getSettingScreenFromArrScreenSavedAtTabIndex(99, 10), programWide);
}

TEST_F(MainWinScreensTest, OpenCommandsOpenOnceAndUpdateTheirMenuItems)
{
    window->answers().openRateListScreen();
    window->answers().openRateListScreen(); // brought forward, and the menu item updated again
    window->answers().openHistoryDealingAutoScreen();
    window->answers().openHistoryDealingAutoScreen(); // brought forward: no menu update
    window->answers().openPositionListScreen();       // no menu item
    window->answers().openOrderListScreen();
    ASSERT_EQ(records(3).size(), 1);
    EXPECT_EQ(records(14).size(), 1);
    ASSERT_EQ(records(1).size(), 1);
    EXPECT_EQ(menu.updates, (QStringList{QStringLiteral("533/5331"), QStringLiteral("533/5331"), QStringLiteral("577/5778"),
                                         QStringLiteral("533/5332")}));
    // A new screen without a record takes its type's default size.
    EXPECT_EQ(records(3).first()->rectMDI.size(), QSizeF(354, 202));
    EXPECT_EQ(records(1).first()->rectMDI.size(), QSizeF(670, 221));
    EXPECT_TRUE(window->answers().checkExistScreen(ScreenKind::RateList));
    EXPECT_TRUE(window->tabs().checkExistInCurrentScreen(14));
}

TEST_F(MainWinScreensTest, ZoomingScreensReuseOnlyAnAttachedRecordAndOnlyWithZoomOn)
{
    const struct
    {
        const char *name;
        bool zooming;
        bool attached;
        QSizeF expected;
    } cases[] = {
        {"zoom off", false, true, {584, 436}},
        {"zoom on, attached", true, true, {400, 300}},
        {"zoom on, detached", true, false, {584, 436}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        menu.setting->isZooming = c.zooming;
        tab()->setArrScreenSaved({record(10, QRectF(10, 10, 400, 300), c.attached)});
        window->answers().openNewsScreen();
        ASSERT_EQ(records(10).size(), 1);
        EXPECT_EQ(records(10).first()->rectMDI.size(), c.expected);
        tab()->removeAllSubScreen();
        QCoreApplication::processEvents();
    }
}

TEST_F(MainWinScreensTest, AGivenRecordIsRoundedAndANewMarginStatusFollowsTheFontSize)
{
    window->tabs().addChildScreen(ScreenTypes::make(9), 0, record(9, QRectF(10.5, 20.4, 300.5, 200.49)));
    ASSERT_EQ(records(9).size(), 1);
    EXPECT_EQ(records(9).first()->rectMDI, QRectF(11, 20, 301, 200));

    testsupport::FontSizeChoice fontSize;
    for (const auto &[index, size] : {std::pair{3, QSizeF(1080, 411)}, std::pair{4, QSizeF(1330, 486)}}) {
        fontSize.choose(index, false);
        window->answers().openMarginStatusReferenceScreen();
        ASSERT_EQ(records(5).size(), 1);
        EXPECT_EQ(records(5).first()->rectMDI.size(), size) << index;
        tab()->removeAllSubScreen();
        tab()->setArrScreenSaved({});
        window->tabs().tempArrScreenSaved().clear();
        QCoreApplication::processEvents();
    }
}

TEST_F(MainWinScreensTest, ANewScreenOpensInsideTheTabShown)
{
    // The margin status at the largest text is wider than this main window.
    window->resize(1024, 768);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    {
        const testsupport::FontSizeChoice largest(4);
        window->answers().openMarginStatusReferenceScreen();
    }
    ASSERT_EQ(records(5).size(), 1);
    const QRectF frame = records(5).first()->rectMDI;
    EXPECT_TRUE(QRectF(tab()->rect()).contains(frame)) << frame.width() << "x" << frame.height();
    EXPECT_EQ(frame.width(), tab()->width() - frame.x());
    EXPECT_EQ(frame.height(), 486);
}
