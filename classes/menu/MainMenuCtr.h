#pragma once
// The application menu: the menu bar of the main window, built in code once
// the user has logged in, with its thirteen menus (Setting 511, Display 522,
// Information 533, quick order 612, package order 71, Chart 544, payments
// 555, option trading 566, Search/Report 577, support 588, manual 599, Q&A
// 611, window management 621). Every menu and item is found by its tag,
// never by its title; the tags, title and tooltip keys, commands, firm
// conditions and key equivalents of the fixed items are one table
// (MainMenuCtr.cpp).
//
// The controller also holds what the menu shows: the font size ticked, which
// screens the current tab shows (check marks of the Information items), the
// entries of the tab's chart and history screens in the Chart and
// Search/Report menus with their slot tags, the state submenus of open
// screens and windows and the window-management entries, and the free tags
// of the order and quick-order windows.
//
// The menu is made of collaborators, each its own object living as long as
// the menu: MainMenuCommands (what the fixed items run, commands()),
// MainMenuScreenEntries (the screen entries of the Chart and Search/Report
// menus and the Information ticks, screenEntries()) and
// MainMenuWindowEntries (the state submenus, the window-management menu and
// the order and quick-order window entries, windowEntries()). The controller
// itself builds the bar from the table, finds, relabels and validates the
// items, enables them as their commands exist, and answers the menu family
// (MenuRequests), handing each request to its collaborator.
//
// Commands:
// - screen commands go to the main window (MainMenuDelegate);
// - the display toggles write the menu setting and tell the main window;
// - save all, reset all, logout, quit and the about box are built here;
// - the commands whose windows or pages other areas build (the settings
//   windows, the account windows, the web and one-time-URL pages, the repeat
//   order) are registered with setCommandHandler by the application delegate
//   once the area exists; those the main window opens through the request
//   families of the areas (quick and package orders, the history search,
//   chart templates) go to the main window once the family can open them
//   (setMainWindowCommandAvailable);
// - the order settings window, closing the main window and quitting go to
//   the settings and shell families (mainwindow/api/).
//   Until then their items stay visible and disabled, and their tooltip
//   names what they will open.
//
// Threads: everything on the GUI thread. refreshLabelMenuItem may be called
// from another thread (the end of the initial load): it moves itself to the
// GUI thread and returns at once.
#include <QHash>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/TabScreen.h"
#include "menu/LogoutConfirmDlgCtrl.h"
#include "menu/MainMenuCommands.h"
#include "menu/MainMenuScreenEntries.h"
#include "menu/MainMenuWindowEntries.h"

class DesignSettingWinCtrl;
class ExitConfirmDlg;
class QDialog;
class MainMenuDelegate;
class MenuManagedWindow;
class MenuSetting;
class QAction;
class QMenu;
class VersionDisplayDlg;

class MainMenuCtr : public QObject, public MenuRequests, public LogoutConfirmDlgCtrlDelegate
{
    Q_OBJECT
public:
    // The menu table: per menu of the bar its tag, title key and rows, one
    // row per fixed item {tag, title key, tooltip key, command, firms, key
    // equivalent, what it needs} (MainMenuCtr_p.h).
    struct Row;
    struct MenuTable;
    using Handler = void (MainMenuCommands::*)();
    static const QList<MenuTable> &menuTables();
    // The items of the font-size submenu of item 5220.
    static const QList<Row> &fontSizeRows();

    // The broker firm whose items the menu carries (the build's firm unless
    // a test asks for another).
    enum class Firm { Ferrow = 1, Zrm = 2, Pellory = 4 };
    static Firm buildFirm();

    // Tags of the menus of the bar.
    enum MenuTag : int {
        kMenuSetting = 511,
        kMenuDisplay = 522,
        kMenuInformation = 533,
        kMenuQuickOrder = 612,
        kMenuPackageOrder = 71,
        kMenuChart = 544,
        kMenuReceiptTransfer = 555,
        kMenuOptionTrade = 566,
        kMenuSearchReport = 577,
        kMenuSupportService = 588,
        kMenuOperationManual = 599,
        kMenuQA = 611,
        kMenuWindowManagement = 621,
    };
    // The commands of a state submenu (its items' tags).
    enum StateCommand : int { kRestore = 0, kMinimize = 1, kMaximize = 2, kSeparate = 3, kCancelSeparate = 4,
                              kTopLeft = 5, kClose = 6 };
    // The holder tag of the all-windows state submenu (Display menu).
    static constexpr int kAllWindowsTag = 5229;
    // The tag of a quick-order window when no free tag is left.
    static constexpr int kNoQuickOrderTag = 99900;
    // The separator the quick-order menu gets before its first window entry.
    static constexpr int kQuickOrderSeparatorTag = 999;

    // Builds the menu on the bar (hiding what the bar held before) for the
    // firm. The bar is not owned; the controller lives as long as the process.
    static std::unique_ptr<MainMenuCtr> initMenu(QMenuBar *menuBar, Firm firm = buildFirm());
    ~MainMenuCtr() override;

    Firm firm() const { return m_firm; }
    QMenuBar *menuBar() const { return m_menuBar.data(); }

    // ---- Collaborators ----
    MainMenuCommands &commands() { return m_dispatch; }
    MainMenuScreenEntries &screenEntries() { return m_screenEntries; }
    const MainMenuScreenEntries &screenEntries() const { return m_screenEntries; }
    MainMenuWindowEntries &windowEntries() { return m_windowEntries; }

    // ---- Set-up (application delegate) ----
    MainMenuDelegate *delegate() const { return m_delegate; }
    void setDelegate(MainMenuDelegate *delegate) { m_delegate = delegate; }
    bool isDefaultSetting() const { return m_isDefaultSetting; }
    void setIsDefaultSetting(bool value) { m_isDefaultSetting = value; }
    // Registers the command of an item whose window or page another area
    // builds; the item is enabled from now on. An empty handler disables it
    // again.
    void setCommandHandler(qint64 tag, std::function<void()> handler);
    bool hasCommandHandler(qint64 tag) const;
    // The items whose windows the main window opens through its openers
    // (quick orders 6121 to 6123, package order 711, chart templates 5441 and
    // 5442, history search 5770): enabled or disabled as the opener is set,
    // each sending its command to the delegate as the screen items do. False
    // for other tags.
    bool setMainWindowCommandAvailable(qint64 tag, bool available);
    // The items whose windows belong to the request families are enabled or
    // disabled again as the families answer now (after one was installed).
    void refreshCommandStates();
    // Keeps a copy of the menu setting and takes its font size.
    void updateSetting(const std::shared_ptr<MenuSetting> &setting);

    // ---- What the menu shows ----
    std::shared_ptr<MenuSetting> menuSetting() const override { return m_menuSetting; }
    quint64 currentFont() const { return m_currentFont; }
    bool needResetMenu() const { return m_needResetMenu; }
    void setNeedResetMenu(bool value) override { m_needResetMenu = value; }
    // The Information item itemTag's screen is showing (isShowingRatePanel
    // for 5330, isShowingRateList for 5331, ... isShowingTradeConditionList
    // for 5339); false for a tag that is no such item.
    bool isShowing(qint64 itemTag) const;
    // The font-size item ticked (52200 to 52204).
    void setCurrentFont(quint64 itemTag) { m_currentFont = itemTag; }
    // The Information item itemTag shows its screen now; false for a tag
    // that is no such item.
    bool markShowing(qint64 itemTag);
    // No Information item shows its screen.
    void clearShowingFlags();
    // The menu setting, a default one made first when there is none.
    MenuSetting &ownMenuSetting();
    // The tooltips are shown (the View menu's setting; true without one).
    bool showsTooltips() const;
    // The screen entries' free slot tags and the order and quick-order
    // windows' free tags (the collaborators keep them).
    const QList<qint64> &arrAvlChartTag() const { return m_screenEntries.arrAvlChartTag(); }
    const QList<qint64> &arrAvlHistoryTag() const { return m_screenEntries.arrAvlHistoryTag(); }
    const QStringList &listOfAvailableTag() const { return m_windowEntries.listOfAvailableTag(); }
    const QStringList &listOfAvailableNormalOrderTag() const { return m_windowEntries.listOfAvailableNormalOrderTag(); }

    // ---- Finding items ----
    static qint64 tagOf(const QAction *item);
    // The top-level item of the menu with the tag (the last one with it), or null.
    QAction *menuItemWithTag(qint64 menuTag) const;
    QMenu *menuWithTag(qint64 menuTag) const;
    // The first item with the tag in that menu, or null.
    QAction *itemWithTag(qint64 menuTag, qint64 itemTag) const;
    static QAction *firstItemWithTag(const QMenu *menu, qint64 tag);
    // The Information item (or today's dealings) a window-management entry
    // of that tag stands for; null for other tags.
    const Row *informationRowOf(qint64 tag) const;
    static void setItemTitle(QAction *item, const QString &title);

    // ---- Titles, tooltips and check marks ----
    // Titles and tooltips of every menu and item again from their keys, the
    // tooltips as the tooltip setting says. Any thread (see above).
    void refreshLabelMenuItem() override;
    // Check mark and, for chart and history entries, the title of the item;
    // always true (the item is enabled unless its command is missing).
    bool validateMenuItem(QAction *item);
    void updateMenuSubScreenTitle(QAction *item, qint64 tag);

    // ---- MenuRequests, handed to the collaborators ----
    void clearChartAndHistoryMenu() override;
    void addSubMenuScreen(TabScreen *screenInfo) override;
    void deleteSubMenuScreen(TabScreen *screenInfo) override;
    // The current tab (a ScreenTab): its screens' entries and ticks.
    void updateMenu(QWidget *tabContentView) override;
    void updateMenuTag(int menuTag, int itemTag) override;
    void removeStateSubmenuInTag(int menuTag, int itemTag) override;
    void addStateMenuQuickOrderWithIndex(int tag, const QString &title) override;
    void removeQuickOrderMenuAtIndex(int tag) override;
    void addStateMenuNormalOrderWithIndex(int tag, const QString &title) override;
    void removeNormalOrderMenuAtIndex(int tag) override;

    // The logout confirmation's answer (and the server-saved setting changed
    // elsewhere): log out, saving first or not, and start again.
    void logoutConfirmDlgDoneWithSaving(bool save) override;
    // The quit confirmation (MainMenuCommands::openExitConfirmScreen).
    bool showExitConfirm() override;
    void closeAllWebWin() override {}

    // The dialogs last opened (the commands keep them).
    LogoutConfirmDlgCtrl *logoutDlg() const { return m_dispatch.logoutDlg(); }
    ExitConfirmDlg *exitConfirmDlg() const { return m_dispatch.exitConfirmDlg(); }
    DesignSettingWinCtrl *designSettingWin() const { return m_dispatch.designSettingWin(); }
    VersionDisplayDlg *versionDisplayDlg() const { return m_dispatch.versionDisplayDlg(); }

signals:
    // The titles and tooltips were set again (on the GUI thread).
    void labelsRefreshed();

private:
    MainMenuCtr(QMenuBar *menuBar, Firm firm);
    void hidenLoginMenu();
    void buildMenu(const MenuTable &table);
    QAction *buildItem(QMenu *menu, const Row &row);
    bool carries(const Row &row) const;
    bool isAvailable(const Row &row) const;
    void applyItemTexts(QAction *item, const Row &row);
    void relabelMenu(QAction *menuItem, const MenuTable &table);
    const Row *rowOf(qint64 menuTag, qint64 itemTag) const;
    static QString menuTitleText(const QString &text);
    void validateMenu(QMenu *menu);
    // The flag of an Information item (null for a tag that is no such item).
    static bool MainMenuCtr::*showingFlagOf(qint64 itemTag);

    QPointer<QMenuBar> m_menuBar;
    Firm m_firm;
    MainMenuDelegate *m_delegate = nullptr;
    QHash<qint64, std::function<void()>> m_commands;

    quint64 m_currentFont = 0;
    bool m_isShowingPackageOrder = false;
    bool m_isShowingRepeatTimeDesignated = false;
    bool m_isShowingRatePanel = false;
    bool m_isShowingRateList = false;
    bool m_isShowingOrderList = false;
    bool m_isShowingPositionList = false;
    bool m_isShowingTotalizePosition = false;
    bool m_isShowingMarginStatus = false;
    bool m_isShowingNews = false;
    bool m_isShowingOperationCalendar = false;
    bool m_isShowingTradeConditionList = false;
    bool m_needResetMenu = false;
    bool m_isDefaultSetting = false;
    std::shared_ptr<MenuSetting> m_menuSetting;

    // Each owns its state; they reach the menu through its public face.
    MainMenuCommands m_dispatch{*this};
    MainMenuScreenEntries m_screenEntries{*this};
    MainMenuWindowEntries m_windowEntries{*this};
};
