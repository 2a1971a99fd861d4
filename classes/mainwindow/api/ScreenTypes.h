#pragma once
// The screen types of the main window, as one table: for each screen-type
// number the screen's class name, how a new screen is made, its default
// size, how many may be open in a tab and in all tabs (and whether it is a
// history screen or the chart, which have limits and menu entries of their
// own), its menu item (which its open command updates, its closed frame
// takes away and the menu ticks while the tab shows it), and what happens to
// the placement record a closed screen leaves behind. The open commands, the
// layout builders, the tab content areas' limits and records, the frames,
// the menu and the fan-out all read this table: what a kind does differently
// is a field of its row, not a test of its number.
//
// The row also names the screen's frame chrome: which of the title-bar
// buttons (gear, paint, menu, display) the frame shows and the standard items
// its gear and paint menus end with. A screen made for its type
// (NSBaseViewController(type)) gives them to its frame; the screen adds only
// its own items to the menus.
//
// The rows come from the kinds of core/ScreenKind.h: every kind has its
// row (the table's switch does not build without one), and no number has a
// row that is not a kind. Until the area of a type registers its screen
// (registerScreenFactory, from the application delegate, which knows every
// area), the entry makes a PlaceholderScreen that names the type, so a
// layout holding any type opens, saves and restores. In the program every
// area registers its screens at start-up (AppDelegate::registerScreenTypes
// checks that every kind has its factory); the placeholders serve the tests
// of the main window without the window areas, and a factory that makes
// nothing.
//
// How an area adds its screen (app/AppDelegate.cpp, once at start-up):
//
//     ScreenTypes::registerScreenFactory(RateListViewCtr::kScreenType, [] { return new RateListViewCtr(); });
//
// The factory gets nothing and returns a new NSBaseViewController subclass
// (owned by the caller). A factory for a number that has no row is a
// broken contract (an assert, fatal in the tests, and a line in the log) and
// is not kept. For the chart (isChart) the factory is the one
// initChartWithDefaultSetting uses; setChartSettingsApplier gives the chart
// its settings (addChartWithSetting).
//
// Registration: GUI thread, before the main window is built. Lookups: any
// thread after that (the table does not change while screens exist).
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include "platform/KeyedArchive.h"

class NSBaseViewController;

struct ScreenType
{
    // What becomes of the placement record of a closed screen of the type
    // in its tab (when the screen keeps it, isSavedAfterClose):
    enum class KeptRecord {
        UsedUp,  // the next screen of the type in the tab starts from it, once
        Kept,    // every later screen of the type in the tab starts from it
    };
    // Which record the open command starts a new screen from:
    enum class Opening {
        Remembered,           // the remembered record of the tab (or none)
        RememberedFloating,   // the same, its window level from the foreground setting
        RememberedWhenZooming // only with the zoom setting on and an attached record
    };

    int type = -1;
    // The screen's class name (its frame and the layout know it by it).
    QString className;
    // The key of the screen's name in the string tables (the placeholder's
    // text).
    QString titleKey;
    // Default size of a new screen (by the menu font size index 0-4 for
    // the margin status screen; the same five sizes elsewhere).
    QSize defaultSizes[5];
    // How many the tab takes (0: no limit of its own), how many all tabs
    // take together (0: no limit), and the group whose screens share the
    // per-tab limit (the history screens 6, 7, 8 share 6; -1 none).
    int perTab = 1;
    int allTabs = 0;
    int group = -1;
    // When the open command updates the type's menu item:
    enum class MenuUpdate {
        Always,    // when it adds a screen and when it brings one forward
        WhenAdded, // only when it adds one
        Never,     // the item is ticked by the menu's own update only
    };

    // The type's item in the application menu (menu tag, item tag; 0: none):
    // the Information item (today's dealings: its Search/Report item) that
    // holds the state submenu of the tab's screen of the type and that its
    // closed frame takes away; the chart's is the Chart menu's "add" item,
    // its screens having entries of their own (isChart).
    int menuTag = 0;
    int itemTag = 0;
    MenuUpdate menuUpdate = MenuUpdate::Always;
    KeptRecord keptRecord = KeptRecord::UsedUp;
    // A closed screen's record takes the place of the tab's earlier records
    // of the type; otherwise they pile up, one per close.
    bool closeReplacesRecord = false;
    Opening opening = Opening::Remembered;
    // The open command adds the screen with kSelectedTab as its tab.
    bool addWithSelectedTabValue = false;
    // A history screen: its tab takes kHistoriesPerTab of them (all history
    // types together), each has its entry in the Search/Report menu; it is
    // cascaded when opened even with a record, and is the first to take a
    // window position of its own when detached.
    bool isHistory = false;
    // The chart: its tab takes kChartsPerTab, all tabs kChartsInAllTabs,
    // each has its entry in the Chart menu; it is opened by the chart
    // commands (with the chart's settings) and, its placeholder too, keeps
    // no record when closed.
    bool isChart = false;

    // The frame's title-bar buttons and their menus' standard items.
    struct Chrome
    {
        bool gear = false;
        bool paint = false;
        bool menu = false;    // no screen shows it
        bool display = false; // the margin status screen's
        // The screen sets the gear button's tooltip itself.
        bool ownGearTooltip = false;
        // The gear menu ends with "MenuOrderSetting", which opens the order
        // settings on this page; -1: no such item.
        int orderSettingsPage = -1;
        // The paint menu's "MenuDesignSetting" opens the design settings on
        // this page; -1: no such item.
        int designSettingsPage = -1;
    };
    Chrome chrome;

    QSize defaultSize(int menuFontSizeIndex) const;
};

class ScreenTypes
{
public:
    using Factory = std::function<NSBaseViewController *()>;
    using ChartSettingsApplier = std::function<void(NSBaseViewController *chart, const platform::ObjectPtr &settings)>;

    // The per-tab chart limit, the limit over all tabs, the chart from which
    // on a tab warns, and the history screens a tab takes.
    static constexpr int kChartsPerTab = 20;
    static constexpr int kChartsInAllTabs = 64;
    static constexpr int kChartWarningFrom = 9;
    static constexpr int kHistoriesPerTab = 6;

    // The entry of a type, or null for a number that is no screen type
    // (no ScreenKind: 13, negative, above the last kind).
    static const ScreenType *find(int type);
    // Every entry, by type.
    static const QList<ScreenType> &all();
    // A type the builders make screens of.
    static bool isScreenType(int type) { return find(type) != nullptr; }

    // A new screen of the type: the registered factory's, else a placeholder.
    // Null for a number that is no screen type.
    static NSBaseViewController *make(int type);
    // The area's screen takes the place of the placeholder. A type that
    // has no row fails (assert and log) and registers nothing.
    static void registerScreenFactory(int type, Factory factory);
    // Back to the placeholder (tests).
    static void unregisterScreenFactory(int type);
    static bool hasRegisteredFactory(int type);
    static void setChartSettingsApplier(ChartSettingsApplier applier);
    static void applyChartSettings(NSBaseViewController *chart, const platform::ObjectPtr &settings);
};
