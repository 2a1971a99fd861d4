// The menu over a real main window: each screen item opens its screen type
// through the screen-type table (placeholders count), the chart and history
// screens get their entries and slot tags, the entries follow the current
// tab, and the state submenus command the screens.
#include <QTest>
#include <map>
#include "core/ScreenKind.h"
#include "mainwindow/api/ScreenTypes.h"
#include "core/WindowRegistry.h"
#include "core/MenuManagedWindow.h"
#include "mainwindow/MainWindowFixture.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "menu/MenuTestSupport.h"
#include "support/Wait.h"

using namespace menutest;

namespace {

// The menu's entries of chart or history screens, tags in order.
QList<qint64> entryTags(const QMenu *menu)
{
    QList<qint64> tags;
    for (const QAction *item : menu->actions()) {
        const qint64 tag = MainMenuCtr::tagOf(item);
        if (MainMenuScreenEntries::isChartSlot(tag) || MainMenuScreenEntries::isHistorySlot(tag))
            tags << tag;
    }
    return tags;
}

QAction *stateCommand(const QAction *holder, int command)
{
    if (!holder || !holder->menu())
        return nullptr;
    for (QAction *item : holder->menu()->actions())
        if (MainMenuCtr::tagOf(item) == command)
            return item;
    return nullptr;
}

} // namespace

class MenuScreensTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        main = std::make_unique<tabtest::MainWindowFixture>(tabtest::emptyLayout(2));
        attachMenu(false);
    }
    void TearDown() override
    {
        // Closed frames go by deleteLater: they and what their windows posted
        // (activations of detached windows) go while their tab still stands.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (main)
            setMenuRequests(nullptr);
        main.reset();
        MenuFixture::TearDown();
    }

    void attachMenu(bool isDefaultSetting)
    {
        menu->setDelegate(&main->window.answers());
        menu->setIsDefaultSetting(isDefaultSetting);
        setMenuRequests(menu.get());
        main->window.tabs().updateMenu(main->tab(0));
    }

    int screensOfType(quint64 slot, int type) const { return int(main->typesIn(slot).count(type)); }
    QMenu *windowMenu() const { return menu->menuWithTag(621); }

    std::unique_ptr<tabtest::MainWindowFixture> main;
};

namespace {

// The screen types that have a menu item, from the screen-type table.
QList<const ScreenType *> typesWithAnItem()
{
    QList<const ScreenType *> types;
    for (const ScreenType &type : ScreenTypes::all())
        if (type.menuTag != 0)
            types << &type;
    return types;
}

} // namespace

TEST_F(MenuScreensTest, EachScreenItemOpensItsScreenTypeThroughTheTable)
{
    const QList<const ScreenType *> types = typesWithAnItem();
    ASSERT_FALSE(types.isEmpty());
    for (const ScreenType *t : types) {
        SCOPED_TRACE(t->itemTag);
        EXPECT_EQ(screensOfType(0, t->type), 0);
        choose(t->menuTag, t->itemTag);
        EXPECT_EQ(screensOfType(0, t->type), 1) << "the placeholder of the type is open";
        if (t->isChart) {
            EXPECT_EQ(entryTags(menu->menuWithTag(544)), (QList<qint64>{5444}));
            EXPECT_EQ(item(544, 5440)->menu(), nullptr) << "the charts' entries hold their state submenus";
            continue;
        }
        if (t->menuTag == MainMenuCtr::kMenuInformation) {
            EXPECT_TRUE(checkedWhenShown(t->menuTag, t->itemTag));
        }
        QAction *holder = item(t->menuTag, t->itemTag);
        EXPECT_NE(holder->menu(), nullptr) << "the open screen's item holds its state submenu";
        QAction *entry = menu->itemWithTag(621, t->itemTag);
        ASSERT_NE(entry, nullptr) << "listed in the window-management menu";
        menu->validateMenuItem(entry);
        EXPECT_FALSE(entry->isChecked());
    }
    // Choosing it again brings it forward: still one.
    choose(533, 5331);
    EXPECT_EQ(screensOfType(0, 3), 1);
}

// The menu ticks an Information item while the tab shows its screen, and no
// other screen item: chosen while its screen shows, the item keeps its tick
// (Qt flips a checkable action by itself when it is chosen), and the tick
// goes with the closed frame.
TEST_F(MenuScreensTest, EachScreenItemsTickIsAsItsFrameIsWhenChosenAgainAndClosed)
{
    for (const ScreenType *t : typesWithAnItem()) {
        if (t->isChart)
            continue; // the Chart menu's "add": each chart has its entry
        SCOPED_TRACE(t->itemTag);
        const bool ticks = t->menuTag == MainMenuCtr::kMenuInformation;
        choose(t->menuTag, t->itemTag);
        ASSERT_NE(main->frameOf(0, t->type), nullptr);
        EXPECT_EQ(checkedWhenShown(t->menuTag, t->itemTag), ticks) << "shown";
        choose(t->menuTag, t->itemTag);
        ASSERT_EQ(screensOfType(0, t->type), 1);
        EXPECT_EQ(checkedWhenShown(t->menuTag, t->itemTag), ticks) << "chosen again, still shown";
        main->frameOf(0, t->type)->closeBtnClick();
        ASSERT_EQ(screensOfType(0, t->type), 0);
        EXPECT_FALSE(checkedWhenShown(t->menuTag, t->itemTag)) << "closed";
        choose(t->menuTag, t->itemTag);
        EXPECT_EQ(checkedWhenShown(t->menuTag, t->itemTag), ticks) << "shown again";
    }
}

// The item each type's screen ticks and holds its state submenu in, both
// ways; the chart and the history screens have entries instead.
TEST(MenuScreenItems, EachScreenTypeHasItsItemBothWays)
{
    const std::map<int, qint64> cases = {
        {0, 5332}, {1, 5333}, {2, 0},     {3, 5331},  {4, 5330},  {5, 5335}, {6, 0},     {7, 0},
        {8, 0},    {9, 5334}, {10, 5336}, {11, 5338}, {12, 5339}, {13, 0},   {14, 5778}, {-1, 0},
    };
    for (ScreenKind kind : kScreenKinds)
        EXPECT_TRUE(cases.count(int(kind))) << "a line for kind " << int(kind);
    for (const auto &[type, itemTag] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(MainMenuScreenEntries::informationItemOfScreenType(type), itemTag);
        if (itemTag != 0) {
            EXPECT_EQ(MainMenuScreenEntries::screenTypeOfHolderTag(itemTag), type);
        }
    }
    for (qint64 tag : {qint64(0), qint64(5440), qint64(5337), qint64(5444), qint64(5772)})
        EXPECT_EQ(MainMenuScreenEntries::screenTypeOfHolderTag(tag), -1) << tag;
}

TEST_F(MenuScreensTest, ChartEntriesTakeTheFreeSlotsInOrder)
{
    for (int i = 0; i < 3; ++i)
        choose(544, 5440);
    QMenu *charts = menu->menuWithTag(544);
    EXPECT_EQ(entryTags(charts), (QList<qint64>{5444, 5445, 5446}));
    EXPECT_EQ(entryTags(windowMenu()), (QList<qint64>{5444, 5445, 5446}));

    // Closing the chart of 5445 gives its slot back at the end.
    const QList<ScreenInfoPtr> inMenu = main->tab(0)->arrScreenInMenu();
    ASSERT_EQ(inMenu.size(), 3);
    EXPECT_EQ(inMenu.at(1)->screenInMenuTag, 5445);
    inMenu.at(1)->screen->closeBtnClick();
    EXPECT_EQ(entryTags(charts), (QList<qint64>{5444, 5446}));
    EXPECT_EQ(menu->arrAvlChartTag().last(), 5445);
    choose(544, 5440);
    EXPECT_EQ(entryTags(charts), (QList<qint64>{5444, 5446, 5447}));

    // The saved tags: the fixed items, 0 for the separator, then the entries.
    QList<qint64> expected{5440, 5441, 5442};
    if (menu->firm() != MainMenuCtr::Firm::Pellory)
        expected << 5451 << 5454 << 5450;
    expected << 0 << 5444 << 5446 << 5447;
    EXPECT_EQ(menu->screenEntries().getArrayChartTag(), expected);
}

TEST_F(MenuScreensTest, TwentyChartsTakeTheTwentySlotsAndNoMore)
{
    QList<std::shared_ptr<ScreenInfo>> entries;
    QList<qint64> tags;
    for (int i = 0; i < 21; ++i) {
        auto info = std::make_shared<ScreenInfo>();
        info->screen = MovableViewCtr::init();
        info->screen->screenSetting()->screenType = 2;
        menu->addSubMenuScreen(info.get());
        entries << info;
        tags << info->screenInMenuTag;
    }
    const QList<qint64> slots20 = MainMenuScreenEntries::chartSlots();
    EXPECT_EQ(tags.mid(0, 20), slots20);
    EXPECT_EQ(tags.at(6), 5452);
    EXPECT_EQ(tags.at(8), 5455);
    EXPECT_EQ(tags.at(19), 5466);
    EXPECT_EQ(tags.at(20), 0) << "no slot left: no entry";
    EXPECT_EQ(entryTags(menu->menuWithTag(544)), slots20);
    // A screen type without entries adds nothing.
    auto list = std::make_shared<ScreenInfo>();
    list->screen = MovableViewCtr::init();
    list->screen->screenSetting()->screenType = 3;
    menu->addSubMenuScreen(list.get());
    menu->addSubMenuScreen(nullptr);
    EXPECT_EQ(entryTags(menu->menuWithTag(544)).size(), 20);
}

TEST_F(MenuScreensTest, HistoryEntriesAndTodaysDealings)
{
    for (int type : {6, 7, 8})
        main->add(0, tabtest::screenRecord(type));
    QMenu *history = menu->menuWithTag(577);
    EXPECT_EQ(entryTags(history), (QList<qint64>{5772, 5773, 5774}));
    // The window-management menu lists them as if their tags were 1000 higher:
    // after a chart entry of any slot.
    choose(544, 5440);
    EXPECT_EQ(entryTags(windowMenu()), (QList<qint64>{5444, 5772, 5773, 5774}));

    EXPECT_EQ(item(577, 5778)->menu(), nullptr);
    choose(577, 5778);
    EXPECT_EQ(entryTags(history), (QList<qint64>{5772, 5773, 5774})) << "today's dealings gets no entry";
    EXPECT_NE(item(577, 5778)->menu(), nullptr);
    main->frameOf(0, 14)->closeBtnClick();
    EXPECT_EQ(item(577, 5778)->menu(), nullptr);
    EXPECT_EQ(menu->itemWithTag(621, 5778), nullptr);
}

TEST_F(MenuScreensTest, EntriesFollowTheSelectedTab)
{
    choose(544, 5440);
    choose(544, 5440);
    choose(533, 5331);
    menu->addStateMenuNormalOrderWithIndex(5900, QStringLiteral("New order: USD/JPY"));
    main->window.tabs().selectedSegment(1);
    EXPECT_TRUE(entryTags(menu->menuWithTag(544)).isEmpty());
    EXPECT_EQ(tagsOf(windowMenu()), (QList<qint64>{5900})) << "only the order window's entry stays";
    EXPECT_FALSE(checkedWhenShown(533, 5331));
    choose(544, 5440);
    EXPECT_EQ(entryTags(menu->menuWithTag(544)), (QList<qint64>{5444})) << "slots start again";

    main->window.tabs().selectedSegment(0);
    EXPECT_EQ(entryTags(menu->menuWithTag(544)), (QList<qint64>{5444, 5445}));
    EXPECT_TRUE(checkedWhenShown(533, 5331));
    EXPECT_NE(item(533, 5331)->menu(), nullptr);
}

// After a start from saved settings the first tab shown lists its charts in
// the order the Chart menu had when the settings were saved.
TEST_F(MenuScreensTest, TheFirstRebuildFromSavedSettingsKeepsTheSavedOrder)
{
    setMenuRequests(nullptr);
    main.reset();
    auto first = tabtest::screenRecord(2, QRectF(0, 0, 300, 200));
    first->screenTag = 5445;
    auto second = tabtest::screenRecord(2, QRectF(40, 40, 300, 200));
    second->screenTag = 5444;
    auto unsaved = tabtest::screenRecord(2, QRectF(80, 80, 300, 200));
    unsaved->screenTag = 5450 + 100;
    auto layout = tabtest::emptyLayout(1);
    layout->arrayTab.first()->arrayScreen = {first, second, unsaved};
    build(menu->firm());
    auto setting = MenuSetting::initWithDefault();
    setting->arrChartTag = QList<qint64>{5440, 5441, 5442, 0, 5444, 5445};
    menu->updateSetting(setting);
    main = std::make_unique<tabtest::MainWindowFixture>(layout);
    attachMenu(false);

    const QList<ScreenInfoPtr> inTab = main->tab(0)->arrScreenInMenu();
    ASSERT_EQ(inTab.size(), 3);
    // The screen saved as 5444 comes first (and takes 5444 again), then the
    // one saved as 5445; the third is not among the saved tags.
    EXPECT_EQ(entryTags(menu->menuWithTag(544)), (QList<qint64>{5444, 5445}));
    EXPECT_EQ(inTab.at(1)->screenInMenuTag, 5444);
    EXPECT_EQ(inTab.at(0)->screenInMenuTag, 5445);

    // The next rebuild lists every chart in the tab's order.
    main->window.tabs().updateMenu(main->tab(0));
    EXPECT_EQ(entryTags(menu->menuWithTag(544)), (QList<qint64>{5444, 5445, 5446}));
    EXPECT_EQ(inTab.at(0)->screenInMenuTag, 5444);
}

TEST_F(MenuScreensTest, StateSubmenuCommandsOnAnAttachedScreen)
{
    choose(533, 5331);
    MovableViewCtr *frame = main->frameOf(0, 3);
    ASSERT_NE(frame, nullptr);
    QAction *holder = menu->itemWithTag(621, 5331);
    ASSERT_NE(holder, nullptr);

    stateCommand(holder, MainMenuCtr::kMinimize)->trigger();
    EXPECT_EQ(frame->states().btnClicked(), MovableViewCtr::kStateMinimized);
    stateCommand(holder, MainMenuCtr::kRestore)->trigger();
    EXPECT_EQ(frame->states().btnClicked(), MovableViewCtr::kStateNormal);
    stateCommand(holder, MainMenuCtr::kMaximize)->trigger();
    EXPECT_EQ(frame->states().btnClicked(), MovableViewCtr::kStateMaximized);
    stateCommand(holder, MainMenuCtr::kRestore)->trigger();
    frame->view()->move(120, 90);
    stateCommand(holder, MainMenuCtr::kTopLeft)->trigger();
    EXPECT_EQ(frame->view()->pos(), QPoint(0, 0));

    // Separate on a minimised screen restores it first, then detaches it;
    // the entry's submenu then attaches it back.
    stateCommand(holder, MainMenuCtr::kMinimize)->trigger();
    stateCommand(holder, MainMenuCtr::kSeparate)->trigger();
    EXPECT_TRUE(frame->detacher().isSDI());
    EXPECT_EQ(frame->states().btnClicked(), MovableViewCtr::kStateNormal);
    stateCommand(menu->itemWithTag(621, 5331), MainMenuCtr::kCancelSeparate)->trigger();
    EXPECT_FALSE(frame->detacher().isSDI());

    // Close: the screen goes with its entry and its item's submenu.
    stateCommand(menu->itemWithTag(621, 5331), MainMenuCtr::kClose)->trigger();
    EXPECT_EQ(screensOfType(0, 3), 0);
    EXPECT_EQ(menu->itemWithTag(621, 5331), nullptr);
    EXPECT_EQ(item(533, 5331)->menu(), nullptr);
    EXPECT_FALSE(checkedWhenShown(533, 5331));
}

TEST_F(MenuScreensTest, ChoosingAnEntryBringsItsChartForward)
{
    choose(544, 5440);
    choose(544, 5440);
    const QList<ScreenInfoPtr> inMenu = main->tab(0)->arrScreenInMenu();
    MovableViewCtr *first = inMenu.at(0)->screen.get();
    QAction *entry = item(544, 5444);
    menu->screenEntries().refocusSubScreen(entry);
    EXPECT_EQ(main->tab(0)->children().last(), first->view()) << "the first chart is on top of its tab";

    // Detached: its window comes to the front.
    stateCommand(entry, MainMenuCtr::kSeparate)->trigger();
    ASSERT_TRUE(first->detacher().isSDI());
    QWidget *detached = first->switcherWindow()->window();
    detached->showMinimized();
    menu->screenEntries().refocusSubScreen(entry);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(detached));
    EXPECT_TRUE(detached->isVisible());
}

// Order and quick-order windows, as their areas will register them.
namespace {

class FakeOrderWindow : public MenuManagedWindow
{
public:
    FakeOrderWindow(int index, QuickOrderLayout layout) : m_index(index), m_layout(layout) { widget.resize(200, 100); }
    int index() const override { return m_index; }
    bool isSDI() const override { return sdi; }
    void swicherButtonClick() override
    {
        sdi = !sdi;
        ++switches;
    }
    QWidget *window() override { return &widget; }
    void close() override { ++closes; }
    QuickOrderLayout quickOrderLayout() const override { return m_layout; }

    QWidget widget;
    bool sdi = false;
    int switches = 0;
    int closes = 0;

private:
    int m_index;
    QuickOrderLayout m_layout;
};

} // namespace

TEST_F(MenuScreensTest, QuickOrderWindowsAreListedLargeFirstAndTakeFreedTagsLast)
{
    WindowRegistry &registry = WindowRegistry::shared();
    registry.clear();
    const int standardTag = menu->windowEntries().quickOrderAvailableTag();
    const int largeTag = menu->windowEntries().quickOrderAvailableTag();
    EXPECT_EQ(standardTag, 6200);
    EXPECT_EQ(largeTag, 6201);
    auto standard = std::make_shared<FakeOrderWindow>(standardTag, MenuManagedWindow::QuickOrderLayout::Standard);
    auto large = std::make_shared<FakeOrderWindow>(largeTag, MenuManagedWindow::QuickOrderLayout::Large);
    ASSERT_TRUE(registry.open<MenuManagedWindow>(WindowClass::QuickOrder, standard));
    menu->addStateMenuQuickOrderWithIndex(standardTag, QStringLiteral("Standard: USD/JPY"));
    ASSERT_TRUE(registry.open<MenuManagedWindow>(WindowClass::QuickOrder, large));
    menu->addStateMenuQuickOrderWithIndex(largeTag, QStringLiteral("Large: EUR/JPY"));
    EXPECT_EQ(tagsOf(windowMenu()), (QList<qint64>{6201, 6200})) << "large first, whatever the opening order";
    EXPECT_EQ(tagsOf(menu->menuWithTag(612)), (QList<qint64>{6123, 6121, 6122, 999, 6200, 6201}));

    // The state submenu of a quick-order entry commands its window.
    QAction *entry = menu->itemWithTag(612, largeTag);
    EXPECT_EQ(stateCommand(entry, MainMenuCtr::kMaximize), nullptr) << "no maximise for quick orders";
    stateCommand(entry, MainMenuCtr::kSeparate)->trigger();
    EXPECT_TRUE(large->sdi);
    stateCommand(entry, MainMenuCtr::kClose)->trigger();
    EXPECT_EQ(large->closes, 1);

    // Freed tags are taken again last.
    registry.close(standard.get());
    menu->windowEntries().removeQuickOrderMenuAtIndex(standardTag);
    EXPECT_EQ(menu->windowEntries().quickOrderAvailableTag(), 6202);
    EXPECT_EQ(menu->windowEntries().quickOrderAvailableTag(), 6200);
    EXPECT_EQ(menu->windowEntries().quickOrderAvailableTag(), MainMenuCtr::kNoQuickOrderTag);
    registry.close(large.get());
    menu->windowEntries().removeQuickOrderMenuAtIndex(largeTag);
    EXPECT_EQ(tagsOf(menu->menuWithTag(612)), (QList<qint64>{6123, 6121, 6122, 999})) << "the separator stays";
    EXPECT_TRUE(tagsOf(windowMenu()).isEmpty());
    registry.clear();
}

TEST_F(MenuScreensTest, TheAllWindowsCommandReachesEveryScreenAndWindow)
{
    WindowRegistry &registry = WindowRegistry::shared();
    registry.clear();
    auto order = std::make_shared<FakeOrderWindow>(5900, MenuManagedWindow::QuickOrderLayout::None);
    ASSERT_TRUE(registry.open<MenuManagedWindow>(WindowClass::Order, order));
    choose(533, 5331);
    choose(533, 5332);
    QAction *all = item(522, MainMenuCtr::kAllWindowsTag);
    stateCommand(all, MainMenuCtr::kSeparate)->trigger();
    // The commands run after the menu action returns.
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return main->frameOf(0, 3)->detacher().isSDI() && main->frameOf(0, 0)->detacher().isSDI(); }));
    EXPECT_TRUE(order->sdi);
    stateCommand(all, MainMenuCtr::kClose)->trigger();
    EXPECT_TRUE(testsupport::waitFor([&] { return main->typesIn(0).isEmpty(); }));
    EXPECT_EQ(order->closes, 1);
    registry.clear();
}
