#pragma once
// The main window: the one window that lives from the end of the login
// until logout or quit. From the top down it carries the margin status bar,
// the toolbar (eleven buttons that open screens and order windows, the login
// line, the new-account and notice buttons) and the news strip, and below
// them the content area with the tab strip and a tab view of 8 slots whose
// items are the tab content areas (TabContentView), each holding the screens
// of one tab in movable frames.
//
// One class, its operations in several files by what they do:
//   MainWinCtr.cpp          creation, start-up, bars, toolbar, login line,
//                           resize, notice window, closing, focus and full
//                           screen, click routing, chart counts, tooltips
//   MainWinCtrScreens.cpp   the screen types: the queries about open screens,
//                           adding a screen, the open commands, charts, the
//                           toolbar's order and quick-order actions
//   MainWinCtrFanOut.cpp    the fan-out of pushed updates by screen type, the
//                           layout refresh, the margin status bar refresh
//   MainWinCtrDrop.cpp      where a pair dragged out of a screen lands
//   MainWinCtrTabs.cpp      tab handling: the tab content area of a slot, the
//                           tab strip's delegate, copying tabs, arranging
//   MainWinCtrLayout.cpp    layout save and restore, the default layouts,
//                           logout and reset to defaults
//
// Tab slots and positions: a tab is named by its slot 0-7 (the tab view item
// at that index, the TabSetting's tabIndex) or, in copy operations, by its
// position among the tabs in use from the left. kSelectedTab (2^63 - 1) given
// as a slot means the selected tab.
//
// The window areas see it only through the public face (mainwindow/api/):
// it answers the shell family (ShellRequests) and the screen family
// (ScreenRequests), and asks the other areas through their families.
//
// Threads: everything on the GUI thread, except the few operations marked
// "any thread", which read only the window registry's snapshot (never a
// widget). The push layer reaches the screens through the window registry
// and each screen's push adapter (see MainWinCtrFanOut.cpp), never through
// this object.
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/api/MainMenuDelegate.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/KeyedArchive.h"
#include "push/PushReceivers.h"
#include "session/MainWinCtrHandle.h"
#include "session/MainWindowHandOver.h"

class QLabel;
class QMouseEvent;
class QStackedWidget;
class QVBoxLayout;
class HoverButton;
class MainWinSetting;
class MenuSetting;
class MovableViewCtr;
class NSBaseViewController;
class ScreenInfo;
class SettingScreen;
class TabContentView;
class TabSetting;
class WebService;
class DataProvider;
class WindowRegistry;
class CustomSegmentedCtr;
class MarginStatusBar;
class MainWinNotices;
class MainWinAlerts;
class MainWinDialogs;
class PushReceiverAdapter;
struct AccountMarginInfoDto;

class MainWinCtr : public QWidget,
                   public MainWinCtrHandle,
                   public MainWindowHandOver,
                   public MainMenuDelegate,
                   public ShellRequests,
                   public ScreenRequests
{
    Q_OBJECT
public:
    // The slot value that stands for the selected tab.
    static constexpr quint64 kSelectedTab = 0x7fffffffffffffffULL;
    // The number of tab slots.
    static constexpr int kTabSlots = 8;

    // What the main window works with; all not owned and outliving it.
    struct Dependencies
    {
        WebService *service = nullptr;       // the login line, logout
        DataProvider *dataProvider = nullptr; // account copy, pair list
        // The registry of open windows and screens (the process-wide one
        // when null).
        WindowRegistry *windowRegistry = nullptr;
        // The application delegate's list of the placement records of the
        // last closed screen of each type (null: the main window keeps one).
        QList<std::shared_ptr<SettingScreen>> *tempArrScreenSaved = nullptr;
    };

    explicit MainWinCtr(Dependencies dependencies, QWidget *parent = nullptr);
    ~MainWinCtr() override;

    // The one main window of the process, or null before it is made.
    static MainWinCtr *shared();

    // ---- Set-up (application delegate) ----
    void setDelegate(MainWinDelegate *delegate) { m_delegate = delegate; }
    MainWinDelegate *delegate() const { return m_delegate; }
    // The View-menu state while no menu (MenuRequests) answers it.
    void setMenuSetting(const std::shared_ptr<MenuSetting> &setting) { m_menuSetting = setting; }
    // The menu's menu setting, else the one set here (may be null).
    std::shared_ptr<MenuSetting> menuSetting() const;
    // The login window (startMainWindow closes it; the central save updates
    // its stored settings).
    void setLoginWindow(QWidget *loginWindow) { m_loginWindow = loginWindow; }

    // Keeps a copy of the layout record; before showWindow.
    void setMainWinSetting(const std::shared_ptr<MainWinSetting> &setting);
    const std::shared_ptr<MainWinSetting> &mainSetting() const { return m_mainSetting; }

    // Builds the window (awakeFromNib, windowDidLoad) the first time, shows it.
    void showWindow();
    void awakeFromNib();
    void windowDidLoad();

    // ---- State ----
    bool isMinimizing() const override { return m_isMinimizing; }
    bool isFirstLoading() const { return m_isFirstLoading; }
    bool mainWinIsLoaded() const { return m_mainWinIsLoaded; }
    bool isLoadedFromSetting() const { return m_isLoadedFromSetting; }
    void setIsLoadedFromSetting(bool value) { m_isLoadedFromSetting = value; }
    bool isTabCopying() const { return m_isTabCopying; }
    void setIsTabCopying(bool value) { m_isTabCopying = value; }
    int statusOfNotifyBtn() const { return m_statusOfNotifyBtn; }
    void setStatusOfNotifyBtn(int status) { m_statusOfNotifyBtn = status; }
    // The window is in full-screen mode (ShellRequests) / is the active window.
    bool isFullscreenMode() override;
    static bool mainWinIsFocused();

    // ---- Views ----
    // The tab view: one item per slot, item n the tab content area of slot n.
    QStackedWidget *tabView() const { return m_tabView; }
    int numberOfTabViewItems() const;
    // The view of item i (a TabContentView), null when none.
    QWidget *tabViewItemView(int index) const;
    // The index of the selected item (-1 none).
    int indexOfSelectedTabViewItem() const;
    void selectTabViewItemAtIndex(int index);
    // Host of the tab strip's view.
    QWidget *customSegment() const { return m_customSegment; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *marginStatusBar() const { return m_marginStatusBar; }
    QWidget *toolbar() const { return m_toolbar; }
    QWidget *newsMarquee() const { return m_newsMarquee; }
    QLabel *loginInfoLabel() const { return m_loginInfoLabel; }
    const QList<QLabel *> &marginStatusLabels() const { return m_marginStatusLabels; }
    const QList<QLabel *> &marginStatusValues() const { return m_marginStatusValues; }
    // What fills the margin status bar's labels and values.
    MarginStatusBar *marginStatusBarCtr() const { return m_marginBar; }
    // The eleven toolbar buttons in toolbar order (sell, buy, package order,
    // rate panel, rate list, chart, order list, positions, margin status,
    // position summary, quick order).
    const QList<HoverButton *> &toolbarButtons() const { return m_toolbarButtons; }
    QWidget *notificationBtn() const;
    // The notice poll's fetch and the notice button's blinking.
    MainWinNotices *notices() const { return m_notices; }
    // The price, turning-point and spread alerts.
    MainWinAlerts *alerts() const { return m_alerts; }
    // The one-instance dialogs, the warning boxes, the one-time-URL queue.
    MainWinDialogs *dialogs() const { return m_dialogs; }

    // ---- Chrome ----
    // The login line: name, id, the cross-order text when crossOrder, login time.
    void setLoginInfo(bool crossOrder) override;
    // ShellRequests: the margin status bar's items and figures anew.
    void refreshMarginStatusBar() override;
    // The login line's text (the customer's full-width digits made ASCII).
    static QString loginInfoText(const QString &customerName, const QString &loginId, const OptionalText &loginDateTime,
                                 bool crossOrder);
    void initStringDisplay();
    void initThemeDisplay();
    // A toolbar button's look: 1 normal, 2 mouse over, 3 pressed.
    void changeBgButton(HoverButton *button, int mode);
    void setBgColorForButton(QLabel *background, int mode);
    // The widths of the margin status bar's labels and values in a content
    // area `width` wide, with the widest value text and "..." measured (each
    // already plus 10).
    struct MarginBarWidths
    {
        double label = 0;
        int value = 0;
    };
    static MarginBarWidths marginStatusWidths(double width, int widestValue, int ellipsis);
    void hideMarginStatusBar(bool hide);
    void hideToolbar(bool hide);
    void hideNewsMarquee(bool hide);
    void showMarginStatusBar(bool show) override { hideMarginStatusBar(!show); }
    void showToolbar(bool show) override { hideToolbar(!show); }
    void showNewsMarquee(bool show) override { hideNewsMarquee(!show); }
    // Relayout of the bars and the selected tab's frames; posts
    // "NOTIFICATION_ZOOMING".
    void windowDidResize();
    void showNotification();
    void notificationBtnClick();
    void onClickOpenNewAccount();
    // The window's close button (and the quit key): the quit confirmation,
    // or quitApplication as the quit setting says.
    void closeWindow() override;
    // The quit confirmation's answer: the central save as told, the logout
    // at the service and the end of the application (the delegate's), as
    // quitApplication(save, quit) below.
    void quitApplication(bool save) override;
    // The allowable-spread alert of MainWinAlerts (ShellRequests).
    void showAllowableSpreadAlert(QWidget *window) override;

    // ---- Small parts ----
    int getNumberOfChartAllTabs() const;
    int getNumberOfChartAtTabIndex(qint64 position) const;
    void alertOver64ChartWhenCopyTab();
    void changeTooltip();
    void changeMainWinDisplayTooltip(bool show);
    // A left mouse-down anywhere in the window (position in window
    // coordinates): the attached frame under it takes it.
    void mouseDownOnMainWin(QMouseEvent *event) override;
    void windowDidEnterFullScreen();
    void windowDidExitFullScreen();
    void moveMainWindowToBack();
    // What the frames read of the main window (installed at the window's load).
    void installFrameHooks();

    // ---- Screens (MainWinCtrScreens.cpp) ----
    // Some tab holds a screen of the type. Any thread: reads the window
    // registry's snapshot.
    bool checkExistScreen(int screenType) override;
    // The selected tab holds one. Any thread.
    bool checkExistInCurrentScreen(int screenType) const;
    // GUI thread: the tab content area of the slot has one / may not take
    // another (with the limit alerts) / brings it forward.
    bool checkExistScreen(int screenType, quint64 tabIndex) const;
    bool checkExistEnoughScreen(int screenType, quint64 tabIndex);
    void refocusedScreen(int screenType, quint64 tabIndex);
    std::shared_ptr<SettingScreen> getSettingScreenFromArrScreenSavedAtTabIndex(quint64 tabIndex, int screenType);
    std::shared_ptr<SettingScreen> getSettingScreenByScreenType(int screenType) const;
    ScreenInfo *getScreenInfoAtTabContent(TabContentView *tabContent, int screenType) const;
    // Adds the screen (owned from now on) to the tab with the record (null:
    // a new default one at the type's default size, cascaded).
    void addChildScreen(NSBaseViewController *screen, quint64 tabIndex, std::shared_ptr<SettingScreen> setting);
    // A new screen of the type from the screen-type table (a placeholder
    // when its area has not registered it), or null for a type that is none.
    NSBaseViewController *makeScreen(int screenType) const;

    void openOrderListScreen() override;
    void openPositionListScreen() override;
    void openRateListScreen() override;
    void openRatePanelScreen() override;
    void openMarginStatusReferenceScreen() override;
    void openTotalizePositionScreen() override;
    void openNewsScreen() override;
    void openOperationCalendarScreen() override;
    void openTradeConditionListScreen() override;
    void openHistoryDealingAutoScreen() override;
    void addChartNormal() override;
    void addChartWithTemplate() override;
    void manageTemplates() override;
    void openHistorySearchScreen() override;
    void openPackageOrderScreen() override;
    void openQuickOrder() override;
    void openQuickOrderHorizontal() override;
    void openQuickOrderLarge() override;
    void openQuickOrderScreen() override;
    // A new chart screen with the default template's settings.
    NSBaseViewController *initChartWithDefaultSetting() const;
    // A new chart in the selected tab with these chart settings (null: the
    // chart's own defaults).
    void addChartWithSetting(const platform::ObjectPtr &chartSettings);
    // Toolbar actions.
    void sellOrderClick();
    void buyOrderClick();
    void openRepeatDesignatedOrderClick();
    void historySearchClick();
    // Opens the screen of the type as its open command does (any type).
    void openScreenOfType(int screenType) override;
    // ScreenRequests: the layout refresh of a type's screens in the tabs, and
    // where a dragged pair lands (MainWinCtrDrop.cpp).
    bool updateScreenLayoutOfType(int screenType, Tabs tabs) override;
    PairDrop pairDropTarget(QWidget *screen, const QPoint &globalPoint) override;
    // What the toolbar's new-order buttons open with: the order settings'
    // page and condition (condition 100 on the normal page: the streaming
    // page), lot "-1" and the first pair of the pair list.
    struct NewOrderParams
    {
        int orderType = 0;
        int orderBuySell = 0;
        int orderCondition = 0;
        QString orderLotNumber;
        OptionalText currencyPair;
        double rateIndicate = 0;
    };
    NewOrderParams newOrderParams(int orderBuySell) const;


    // ---- Fan-out (MainWinCtrFanOut.cpp) ----
    // The layout refresh of the screens of a type in one tab (kSelectedTab:
    // the selected one), or in every tab but the selected one.
    void updatChildScreenLayout(int screenType, quint64 tabIndex);
    void updateChildScreenLayoutForOtherTab(int screenType);
    // The margin status bar (GUI thread; the push layer's calls come through
    // the window's push adapter).
    void refreshMainWinUI(const push::AccountFigures &account);
    void updateDataForUI(const push::AccountFigures &account);
    // The slot of each tab content area is the tab of its screens in the
    // window registry; the selected tab is told to it here.
    void publishSelectedTab();
    // The main window's receiver of the push layer (the margin status bar,
    // the price alerts), its push adapter, in the window registry from the
    // window's load to its close.
    void openPushReceiver();
    void closePushReceiver();

    // ---- Tab handling (MainWinCtrTabs.cpp) ----
    // Makes the 8 tab view items, each with its TabContentView (awakeFromNib).
    void createTabViewItems();
    // The tabs in use in the strip, from the left.
    int numberOfTabsInUse() const;
    // After a resize: the attached frames of the selected tab that have the
    // default autoresizing and are taller than the tab view are cut to it.
    void cutFramesToTabView();
    TabContentView *getSelectedTabContent() const;
    TabContentView *getTabContentByIndex(quint64 tabIndex) const;
    // The program-wide list of the placement records of closed screens (at
    // most one per type): the application delegate's, else the window's own.
    QList<std::shared_ptr<SettingScreen>> &tempArrScreenSaved();
    quint64 selectedTabIndex() const;
    CustomSegmentedCtr *customSegmentCtr() const { return m_customSegmentCtr; }
    void initTab();
    void selectedSegmentOnLoad(quint64 tabIndex);
    void selectedSegment(quint64 tabIndex);
    void addTab(quint64 tabIndex);
    void removeTabAtIndex(quint64 tabIndex);
    void copyTabFromIndex(qint64 fromPosition, qint64 toPosition);
    void replaceTabFromIndex(quint64 fromTabIndex, quint64 toTabIndex);
    void updateMenu(QWidget *sender);
    void selectViewIfNoViewIsSelectedInTabContentView(TabContentView *tabContent);
    std::shared_ptr<TabSetting> saveTabContentViewFromIndex(quint64 tabIndex);
    void loadTabContentViewFromTabSetting(const std::shared_ptr<TabSetting> &setting, quint64 tabIndex);
    void arrangeChildViews() override;
    void arrangeChildViewsHorizontal() override;
    void autoArrange(bool horizontal);

    // ---- Layout (MainWinCtrLayout.cpp) ----
    void loadSetting();
    void initSubScreenFromSetting();
    void loadScreenSavedFromSetting();
    // The default layouts, built from fixed fractions of the tab content
    // area when the settings store asks for the defaults: the standard one
    // (the firms FERROW and PELLORY), the firm ZRM's, the brand Brisvel's.
    enum class DefaultLayout { Standard, ZRM, Brisvel };
    static DefaultLayout defaultLayoutOfFirm(const QString &firm);
    // The layout record a start on the defaults builds from (the standard
    // record; ZRM's with a chart; Brisvel's with three tabs), and the one of
    // this build's firm (what the application delegate gives setMainWinSetting).
    static std::shared_ptr<MainWinSetting> defaultMainWinSetting(DefaultLayout layout);
    static std::shared_ptr<MainWinSetting> defaultMainWinSetting();
    // The routine of the layout, for every tab record of mainSetting.
    void initSubScreenFromDefault(DefaultLayout layout);
    void initSubScreenFromDefault();
    void initSubScreenFromDefaultForZRM();
    void initSubScreenForZRM(const std::shared_ptr<TabSetting> &tab);
    void initSubScreenFromDefaultForBrisvel();
    void initSubScreen1ForBrisvel(const std::shared_ptr<TabSetting> &tab);
    void initSubScreen2ForBrisvel(const std::shared_ptr<TabSetting> &tab);
    void initSubScreen3ForBrisvel(const std::shared_ptr<TabSetting> &tab);
    void saveSetting();
    // The central save; with all, a save that could not be written is told
    // in a box over the window before this returns (the settings file keeps
    // what it held).
    void updateMainWinSetting(bool all);
    void saveAllSettings() override;
    void resetToDefaultSetting() override;
    void logoutConfirmDlgDoneWithSaving(bool save) override;
    // Logs the session out at the service on "Corvane.LogOut" and returns at
    // once; once a session (later calls do nothing). Any thread.
    void performLogOut() override;
    void emptyMainWin();

    // ---- The way out (MainWinCtrLayout.cpp) ----
    // How long the way out waits for the service to answer the logout.
    static constexpr int kLogOutWaitMs = 3000;
    // The user quits: the settings are saved as chosen (a failure told
    // first), the session logs out, the window closes (the push session
    // stops with it) and `quit` runs once the logout has ended, or after
    // kLogOutWaitMs when the service does not answer. The GUI thread serves
    // events all the while. Once.
    void quitApplication(bool saveSettings, std::function<void()> quit);
    // performLogOut, then `then` on the GUI thread once the logout has
    // ended or after timeoutMs at most (at once without a logout).
    void logOutThen(int timeoutMs, std::function<void()> then);
    // A logout was asked for and is still waited for (neither ended nor
    // given up after the wait).
    bool isLoggingOut() const;

    // ---- MainWinCtrHandle, MainWindowHandOver ----
    QWidget *window() override { return this; }
    void clearMarginInfo() override;
    // The session's layout and View-menu state (on the default settings the
    // firm's default layout record; a loaded window takes its frame at once).
    void startInitMainWin(const std::shared_ptr<MainWinSetting> &layout, const std::shared_ptr<MenuSetting> &menu,
                          bool isDefaultSetting) override;
    // Closes the login window, shows this window (built from the layout
    // record given before).
    void startMainWindow(LoginWinCtrl *loginWindow) override;
    void getDataNotify() override;

    // The quick-order window of the layout (the quick-order family).
    void openQuickOrderWithLayout(int layout);

signals:
    // The window became or stopped being active (the frames follow it).
    void activeChanged(bool active);

public:
    // The height the application's menu bar takes across the top of the
    // window; the bars and the tabs start below it.
    void setMenuBarHeight(int height);
    int menuBarHeight() const { return m_menuBarHeight; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TabSide;
    class PushHooks;
    void buildViews();
    void layoutBars();
    void layoutMarginStatusBar();
    void applyBarVisibility(QWidget *bar, bool hide);
    void setButtonImages(HoverButton *button, int mode);
    // Whether a type is opened on the selected tab with the remembered
    // record (the open commands' table).
    std::shared_ptr<SettingScreen> recordForOpening(int screenType);
    void windowDidBecomeKey();
    void windowDidResignKey();
    void openNewOrder(int orderBuySell, bool repeatDesignated);
    // The layout record's window rectangle (the client area), put on screen.
    void setGeometryFromSetting(const QRectF &rect);
    void showSaveFailure(const QString &reason);

    Dependencies m_deps;
    MainWinDelegate *m_delegate = nullptr;
    std::shared_ptr<MenuSetting> m_menuSetting;
    QPointer<QWidget> m_loginWindow;
    std::shared_ptr<MainWinSetting> m_mainSetting;
    QList<std::shared_ptr<SettingScreen>> m_ownTempArrScreenSaved;

    int m_menuBarHeight = 0;
    bool m_isMinimizing = false;
    bool m_isFirstLoading = true;
    bool m_mainWinIsLoaded = false;
    bool m_isLoadedFromSetting = false;
    bool m_isTabCopying = false;
    bool m_awoken = false;
    bool m_closing = false;
    quint64 m_lastRoutedPress = 0;
    int m_statusOfNotifyBtn = 1;

    QWidget *m_marginStatusBar = nullptr;
    QWidget *m_toolbar = nullptr;
    QWidget *m_newsMarquee = nullptr;
    QWidget *m_contentView = nullptr;
    QWidget *m_customSegment = nullptr;
    QStackedWidget *m_tabView = nullptr;
    QLabel *m_loginInfoLabel = nullptr;
    QWidget *m_imgOpenNewAccount = nullptr;
    QWidget *m_notificationBtn = nullptr;
    QLabel *m_marginImg = nullptr;
    QList<QLabel *> m_marginStatusLabels;
    QList<QLabel *> m_marginStatusValues;
    MarginStatusBar *m_marginBar = nullptr;
    MainWinNotices *m_notices = nullptr;
    MainWinAlerts *m_alerts = nullptr;
    MainWinDialogs *m_dialogs = nullptr;
    QList<HoverButton *> m_toolbarButtons;
    QList<QLabel *> m_toolbarBackgrounds;
    QList<QLabel *> m_themedImages;
    CustomSegmentedCtr *m_customSegmentCtr = nullptr;

    // Shared: made where the class is complete (MainWinCtrFanOut.cpp).
    std::shared_ptr<PushHooks> m_pushHooks;
    std::shared_ptr<PushReceiverAdapter> m_pushReceiver;

    // The tab side's own state (MainWinCtrTabs.cpp, MainWinCtrLayout.cpp).
    TabSide *m_tabSide = nullptr;
    static void deleteTabSide(TabSide *side);
};
