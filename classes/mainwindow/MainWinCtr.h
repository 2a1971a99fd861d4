#pragma once
// The main window: the one window that lives from the end of the login
// until logout or quit. From the top down it carries the margin status bar,
// the toolbar (eleven buttons that open screens and order windows, the login
// line, the new-account and notice buttons) and the news strip, and below
// them the content area with the tab strip and a tab view of 8 slots whose
// items are the tab content areas (TabContentView), each holding the screens
// of one tab in movable frames.
//
// The window is made of collaborators, each its own object living as long
// as the window:
//   MainWinTabs          the tab view's items, the tab strip's delegate, the
//                        screens of a tab, copying tabs, arranging (tabs())
//   MainWinLayoutStore   layout save and restore, the default layouts, the
//                        central save, logout, reset to defaults and the way
//                        out (layoutStore())
//   MainWinAnswers       its answers of the shell and screen families and of
//                        the menu's commands, the open commands, where a
//                        dragged pair lands (answers())
//   MainWinBars          the bars and the chrome: building and laying out the
//                        margin status bar, the toolbar and the news strip,
//                        hiding them, the login line, the buttons' looks and
//                        tooltips, the notice and new-account buttons (bars())
// and MarginStatusBar, MainWinNotices, MainWinAlerts, MainWinDialogs for the
// margin status bar's figures, the notices, the alerts and the one-instance
// dialogs. The window itself (MainWinCtr.cpp, MainWinCtrFanOut.cpp) keeps
// its views and state: creation, start-up, resize, closing, focus and full
// screen, click routing, and the fan-out of pushed updates.
//
// Tab slots and positions: a tab is named by its slot 0-7 (the tab view item
// at that index, the TabSetting's tabIndex) or, in copy operations, by its
// position among the tabs in use from the left. kSelectedTab (2^63 - 1) given
// as a slot means the selected tab.
//
// The window areas see it only through the public face (mainwindow/api/):
// its answers (MainWinAnswers) answer the shell family (ShellRequests) and
// the screen family (ScreenRequests), and it asks the other areas through
// their families.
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
#include "mainwindow/MainWinAnswers.h"
#include "mainwindow/MainWinBars.h"
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/MainWinLayoutStore.h"
#include "mainwindow/MainWinTabs.h"
#include "platform/KeyedArchive.h"
#include "push/receivers/PushReceivers.h"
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

class MainWinCtr : public QWidget, public MainWinCtrHandle, public MainWindowHandOver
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
    // The screens are being built from the layout record (the tab content
    // areas skip their limit alerts and cascading).
    bool isLoadedFromSetting() const { return m_isLoadedFromSetting; }
    void setIsLoadedFromSetting(bool value) { m_isLoadedFromSetting = value; }
    int statusOfNotifyBtn() const { return m_statusOfNotifyBtn; }
    void setStatusOfNotifyBtn(int status) { m_statusOfNotifyBtn = status; }
    // The window is in full-screen mode / is the active window.
    bool isFullscreenMode();
    static bool mainWinIsFocused();

    // ---- Collaborators ----
    MainWinTabs &tabs() { return m_tabs; }
    const MainWinTabs &tabs() const { return m_tabs; }
    MainWinLayoutStore &layoutStore() { return m_layoutStore; }
    const MainWinLayoutStore &layoutStore() const { return m_layoutStore; }
    MainWinAnswers &answers() { return m_answers; }
    MainWinBars &bars() { return m_bars; }

    // What the window was made with (the delegate's list of closed screens'
    // records always set: the window's own when none was given).
    const Dependencies &dependencies() const { return m_deps; }

    // ---- Views (the tabs' and the bars' own, shown here) ----
    // The tab view: one item per slot, item n the tab content area of slot n.
    QStackedWidget *tabView() const { return m_tabs.tabView(); }
    // Host of the tab strip's view.
    QWidget *customSegment() const { return m_tabs.customSegment(); }
    QWidget *contentView() const { return m_contentView; }
    QWidget *marginStatusBar() const { return m_bars.marginStatusBar(); }
    QWidget *toolbar() const { return m_bars.toolbar(); }
    QWidget *newsMarquee() const { return m_bars.newsMarquee(); }
    QLabel *loginInfoLabel() const { return m_bars.loginInfoLabel(); }
    const QList<QLabel *> &marginStatusLabels() const { return m_bars.marginStatusLabels(); }
    const QList<QLabel *> &marginStatusValues() const { return m_bars.marginStatusValues(); }
    // What fills the margin status bar's labels and values.
    MarginStatusBar *marginStatusBarCtr() const { return m_bars.marginStatusBarCtr(); }
    // The eleven toolbar buttons in toolbar order (sell, buy, package order,
    // rate panel, rate list, chart, order list, positions, margin status,
    // position summary, quick order).
    const QList<HoverButton *> &toolbarButtons() const { return m_bars.toolbarButtons(); }
    QWidget *notificationBtn() const { return m_bars.notificationBtn(); }
    // The notice poll's fetch and the notice button's blinking.
    MainWinNotices *notices() const { return m_bars.notices(); }
    // The price, turning-point and spread alerts.
    MainWinAlerts *alerts() const { return m_alerts; }
    // The one-instance dialogs, the warning boxes, the one-time-URL queue.
    MainWinDialogs *dialogs() const { return m_dialogs; }

    // ---- Resize, closing ----
    // Relayout of the bars and the selected tab's frames; posts
    // "NOTIFICATION_ZOOMING".
    void windowDidResize();
    // The window's close button (and the quit key): the quit confirmation,
    // or quitApplication as the quit setting says; the confirmation always
    // while a request that changes orders or money waits for its reply.
    void closeWindow();
    // The quit confirmation's answer: the central save as told, the logout
    // at the service and the end of the application (the delegate's), as
    // quitApplication(save, quit) below.
    void quitApplication(bool save);

    // ---- Small parts ----
    // A left mouse-down anywhere in the window (position in window
    // coordinates): the attached frame under it takes it.
    void mouseDownOnMainWin(QMouseEvent *event);
    void windowDidEnterFullScreen();
    void windowDidExitFullScreen();
    void moveMainWindowToBack();
    // What the frames read of the main window (installed at the window's load).
    void installFrameHooks();

    // ---- Fan-out (MainWinCtrFanOut.cpp) ----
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

    // ---- The way out (MainWinLayoutStore) ----
    // How long the way out waits for the service to answer the logout (and
    // a request still under way meanwhile): a quit ends within two seconds
    // of the user's word, so a service that does not answer keeps the
    // session until its own end, and what had not come back by then is
    // known at the next login.
    static constexpr int kLogOutWaitMs = 1000;
    // The logout's wait, for tests: held, it ends when the test reaches it
    // (reachLogOutWaitForTesting) rather than after kLogOutWaitMs, so that it
    // is kept on a clock the test controls.
    static void holdLogOutWaitForTesting(bool hold);
    static void reachLogOutWaitForTesting();
    // The user quits: the settings are saved as chosen (a save that fails
    // is told, and the user stays unless they choose to quit without it),
    // the session logs out, the window closes (the push session
    // stops with it) and `quit` runs once the logout has ended, or after
    // kLogOutWaitMs when the service does not answer. The GUI thread serves
    // events all the while. Once.
    void quitApplication(bool saveSettings, std::function<void()> quit);

    // ---- MainWinCtrHandle, MainWindowHandOver ----
    QWidget *window() override { return this; }
    void clearMarginInfo() override;
    // The central save (MainWinLayoutStore::updateMainWinSetting(true)).
    void saveAllSettings() override;
    // MainWinLayoutStore::performLogOut. Any thread.
    void performLogOut() override;
    // The session's layout and View-menu state (on the default settings the
    // firm's default layout record; a loaded window takes its frame at once).
    void startInitMainWin(const std::shared_ptr<MainWinSetting> &layout, const std::shared_ptr<MenuSetting> &menu,
                          bool isDefaultSetting) override;
    // Closes the login window, shows this window (built from the layout
    // record given before).
    void startMainWindow(LoginWinCtrl *loginWindow) override;
    void getDataNotify() override;

signals:
    // The window became or stopped being active (the frames follow it).
    void activeChanged(bool active);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class PushHooks;
    void buildViews();
    void windowDidBecomeKey();
    void windowDidResignKey();

    Dependencies m_deps;
    MainWinDelegate *m_delegate = nullptr;
    std::shared_ptr<MenuSetting> m_menuSetting;
    QPointer<QWidget> m_loginWindow;
    std::shared_ptr<MainWinSetting> m_mainSetting;
    QList<std::shared_ptr<SettingScreen>> m_ownTempArrScreenSaved;

    bool m_isMinimizing = false;
    bool m_isFirstLoading = true;
    bool m_mainWinIsLoaded = false;
    bool m_isLoadedFromSetting = false;
    bool m_awoken = false;
    quint64 m_lastRoutedPress = 0;
    int m_statusOfNotifyBtn = 1;

    QWidget *m_contentView = nullptr;
    MainWinAlerts *m_alerts = nullptr;
    MainWinDialogs *m_dialogs = nullptr;

    // Shared: made where the class is complete (MainWinCtrFanOut.cpp).
    std::shared_ptr<PushHooks> m_pushHooks;
    std::shared_ptr<PushReceiverAdapter> m_pushReceiver;

    // Last, so that they go first (the tabs take the strip's delegate back).
    // Each owns its state; they reach the window through its public face.
    MainWinBars m_bars{*this};
    MainWinTabs m_tabs{*this};
    MainWinLayoutStore m_layoutStore{*this};
    MainWinAnswers m_answers{*this};
};
