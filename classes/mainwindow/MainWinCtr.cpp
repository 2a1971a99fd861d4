/*
 * Runs the main window from making to closing, leaving bars, tabs, alerts, dialogs and the stored
 * layout to collaborators that it calls in a fixed order. The session first hands over the layout
 * and menu settings with startInitMainWin(), then startMainWindow() shows the window, and the
 * first showing builds the tabs, registers observers and hooks and loads the layout. After that
 * Qt's events drive it: resizing lays the bars out before the frames, activation and state changes
 * update two process-wide flags, and left presses are routed to the frame under them. Closing goes
 * through closeWindow() and quitApplication(), and closeEvent() accepts only once the layout store
 * says that closing is under way.
 */
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinDialogs.h"
#include "mainwindow/MainWinNotices.h"
#include "mainwindow/MarginStatusBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <limits>
#include "BuildConfig.h"
#include "WebService/WebService.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "core/Utils.h"
#include "core/WindowRegistry.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainWindowImages.h"
#include "mainwindow/MainView.h"
#include "mainwindow/FrameHooks.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/AttachableWindow.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "session/LoginWinCtrl.h"
#include "push/cache/DataProvider.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/UiSettingsHooks.h"
#include "core/Notifications.h"

namespace {

// Set by the constructor and cleared by the destructor, so shared() gives null before the window
// is made and after it is gone.
MainWinCtr *g_shared = nullptr;
// Both flags are atomic, so the static getters can read them from another thread while the
// window's event handlers write them.
std::atomic<bool> g_isFullscreen{false};
std::atomic<bool> g_isFocused{false};

} // namespace

// The steps build on each other: the settings record and the shared pointer are in place before
// buildViews(), so code run while the views are built can already reach both.
MainWinCtr::MainWinCtr(Dependencies dependencies, QWidget *parent)
    : QWidget(parent, Qt::Window), m_deps(dependencies)
{
    setObjectName(QStringLiteral("MainWinView"));
    // A caller that passes no array gets the window's own, so the pointer in m_deps is not null
    // after this line.
    if (!m_deps.tempArrScreenSaved)
        m_deps.tempArrScreenSaved = &m_ownTempArrScreenSaved;
    m_mainSetting = MainWinSetting::initWithDefault();
    g_shared = this;
    buildViews();
}

MainWinCtr::~MainWinCtr()
{
    closePushReceiver();
    // If a second window was made meanwhile, the pointer names that one and must stay.
    if (g_shared == this)
        g_shared = nullptr;
    // No deactivation is handled once the window is gone, so the flag is dropped by hand.
    g_isFocused = false;
    // The observers' callbacks capture this window; left registered, they would be called on a
    // destroyed object.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

MainWinCtr *MainWinCtr::shared()
{
    return g_shared;
}

// The setting held by the menu requests wins; the window's own copy from startInitMainWin()
// answers only while they have none. The result can be null, so callers test it.
std::shared_ptr<MenuSetting> MainWinCtr::menuSetting() const
{
    if (std::shared_ptr<MenuSetting> setting = menuRequests().menuSetting())
        return setting;
    return m_menuSetting;
}

void MainWinCtr::setMainWinSetting(const std::shared_ptr<MainWinSetting> &setting)
{
    // The record is copied, so later changes here don't reach the caller's object, and null gives
    // the defaults. m_mainSetting is therefore used elsewhere without a null test. The loop below
    // takes each tab by reference in order to replace the entry in the list itself; null entries
    // stay null.
    m_mainSetting = setting ? setting->copyValues() : MainWinSetting::initWithDefault();
    // The tab records are the window's own from now on.
    for (std::shared_ptr<TabSetting> &tab : m_mainSetting->arrayTab)
        if (tab)
            tab = tab->copyValues();
}

bool MainWinCtr::isFullscreenMode()
{
    return g_isFullscreen.load();
}

bool MainWinCtr::mainWinIsFocused()
{
    return g_isFocused.load();
}

// ---------------------------------------------------------------------------
// Views

void MainWinCtr::buildViews()
{
    // The bars come first and the content view before the tab view, which is built inside it;
    // layoutBars() at the end places all of them.
    m_bars.buildBars();
    MainWinAlerts::Dependencies alerts;
    alerts.window = this;
    m_alerts = new MainWinAlerts(std::move(alerts), this);
    m_dialogs = new MainWinDialogs(this, this);

    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_tabs.buildTabView(m_contentView);

    resize(1024, 768);
    // Qt holds back a hidden widget's resize event until it is shown, so resize() alone would not
    // lay out the bars here.
    m_bars.layoutBars();
}

// ---------------------------------------------------------------------------
// Start-up

void MainWinCtr::showWindow()
{
    // Read before awakeFromNib() sets m_awoken. Later calls skip the loading and fitting and just
    // show, raise and activate the window.
    const bool first = !m_awoken;
    if (first) {
        awakeFromNib();
        windowDidLoad();
    }
    show();
    // The desktop's decoration is known once the window is shown: the frame
    // is fitted to the screen with it.
    if (first && !(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        layoutStore().setGeometryFromSetting(QRectF(geometry()));
    if (first)
        layoutStore().fitDefaultLayoutShown();
    raise();
    activateWindow();
    // Shown and raised, the window goes back below the selected tab's first
    // detached window again.
    moveMainWindowToBack();
}

void MainWinCtr::awakeFromNib()
{
    if (m_awoken)
        return;
    m_awoken = true;
    tabs().createTabViewItems();
    // Two of the settings say "show" and are negated, the third already says "hide": isShowToolbar
    // false calls hideToolbar(true), while isHideMarginStatusBar true is passed on as it is.
    // Without a menu setting the bars stay as they were built.
    if (const std::shared_ptr<MenuSetting> menu = menuSetting()) {
        m_bars.hideToolbar(!menu->isShowToolbar);
        m_bars.hideNewsMarquee(!menu->isShowNewsMarquee);
        m_bars.hideMarginStatusBar(menu->isHideMarginStatusBar);
    }
    tabs().initTab();
}

void MainWinCtr::windowDidLoad()
{
    setWindowTitle(QString::fromUtf8(BuildConfig::productTitle));
    // Size and place from the layout record.
    layoutStore().setGeometryFromSetting(m_mainSetting->mainRect);
    // The bars and the tab view take the window's size now: the layout is
    // built in the tab view's size before the window is first shown.
    m_bars.layoutBars();
    // The flag is added to the present state, so other state flags are kept.
    if (m_mainSetting->isFullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);

    m_mainWinIsLoaded = true;
    m_isLoadedFromSetting = true;
    m_tabs.setIsTabCopying(false);
    m_statusOfNotifyBtn = 1;
    // Without a data provider the figures are empty, and both the bars and the window's display
    // are given that empty value.
    const push::AccountFigures account =
        m_deps.dataProvider ? m_deps.dataProvider->getAccountDetailForUpdatingUI() : std::nullopt;
    m_bars.initOnLoad(account);
    refreshMainWinUI(account);
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderInitialSettings> initial = orderSettings ? orderSettings->orderInitial() : nullptr;
    // Only the value 1 counts as cross-order; missing order settings give false.
    m_bars.setLoginInfo(initial && initial->crossOrder == 1);
    m_bars.initStringDisplay();
    m_bars.initThemeDisplay();
    setMouseTracking(true);
    // The notification may be posted on another thread, while tooltips belong to the GUI thread,
    // so the work is passed to the main thread.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kChangeTooltipNotification,
        [this](const platform::Notification &) { platform::runOnMain(this, [this] { m_bars.changeTooltip(); }); });
    // Lists too low for their rows at a new font size take room where their
    // neighbours have it.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kChangeFontNotification, [this](const platform::Notification &) {
            // On the main thread the frames are fitted before the poster goes on; from another
            // thread the fitting is handed over.
            if (platform::isMainThread())
                m_tabs.fitFramesToTheirScreens();
            else
                platform::runOnMain(this, [this] { m_tabs.fitFramesToTheirScreens(); });
        });
    // Installed on the application, the filter sees events of all its GUI-thread objects;
    // eventFilter() narrows them to this window.
    qApp->installEventFilter(this);
    installFrameHooks();
    openPushReceiver();

    // The frame hooks are installed before the layout is loaded, so frames made by the loading can
    // already ask for the tab view's size.
    layoutStore().loadSetting();
    moveMainWindowToBack();
    // Called by hand because loading a layout need not change the window's size, and the loaded
    // frames must still be cut to the tab view.
    windowDidResize();
    // Runs when control is back in the event loop, so the rest of showWindow() goes first.
    QTimer::singleShot(0, this, [this] { m_bars.showNotification(); });
}

// ---------------------------------------------------------------------------
// Resize and closing

void MainWinCtr::windowDidResize()
{
    // The order matters: layoutBars() gives the tab view its new size, the frames are then cut to
    // that size, and observers hear of it last.
    m_bars.layoutBars();
    tabs().cutFramesToTabView();
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_ZOOMING);
}

void MainWinCtr::closeWindow()
{
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<QuitSetting> quit = orderSettings ? orderSettings->quitSetting() : nullptr;
    // A request that changes orders or money still waiting for its reply is
    // told in the confirmation, also where the user has it not asked.
    const bool changeUnderWay = m_deps.service && m_deps.service->isChangeUnderWay();
    // With confirmQuit off and a change under way the question is still asked. A true answer ends
    // the method here, with nothing saved or quit by it; false goes on to quit. Without a quit
    // setting nothing is asked and the layout is not saved.
    if (quit && (quit->confirmQuit || changeUnderWay) && menuRequests().showExitConfirm())
        return;
    if (quit)
        if (SettingInfo *store = SettingInfo::existingSettingInfo())
            store->saveQuitSetting(*quit);
    // This overload is given its own final step, which ends Qt's event loop; the one with a single
    // argument asks the delegate to terminate instead.
    quitApplication(quit ? quit->saveSetting : false, [] { QCoreApplication::quit(); });
}

void MainWinCtr::quitApplication(bool save)
{
    quitApplication(save, [this] {
        // The delegate is looked up when the callback runs, not when quitting begins.
        if (m_delegate)
            m_delegate->terminateApplication();
    });
}

void MainWinCtr::clearMarginInfo()
{
    m_bars.marginStatusBarCtr()->clearMarginInfo();
}

// ---------------------------------------------------------------------------
// Small parts

void MainWinCtr::windowDidEnterFullScreen()
{
    g_isFullscreen = true;
}

void MainWinCtr::windowDidExitFullScreen()
{
    g_isFullscreen = false;
}

void MainWinCtr::windowDidBecomeKey()
{
    g_isFocused = true;
    // The saved tab is selected at the first activation only. The flag is cleared first, so an
    // activation caused by the selecting doesn't repeat it.
    if (m_isFirstLoading) {
        m_isFirstLoading = false;
        // The strip shows the saved tab selected and tells the window,
        // unless a tab was chosen in the strip since the window loaded.
        if (CustomSegmentedCtr *strip = m_tabs.customSegmentCtr(); !strip)
            tabs().selectedSegmentOnLoad(m_mainSetting->selectedTabIndex);
        else if (tabs().selectedTabIndex() == std::numeric_limits<quint64>::max())
            strip->selectedTabAtIndexOnLoad(m_mainSetting->selectedTabIndex);
    }
    // Turning-point boxes raised while the window was hidden or minimised.
    if (m_alerts)
        m_alerts->attachTurningPointAlerts(this);
    emit activeChanged(true);
}

void MainWinCtr::windowDidResignKey()
{
    g_isFocused = false;
    emit activeChanged(false);
}

// ---------------------------------------------------------------------------
// Events

void MainWinCtr::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    windowDidResize();
}

void MainWinCtr::closeEvent(QCloseEvent *event)
{
    // Reached when quitting has begun; before that, each close request is refused below and turned
    // into a call of closeWindow().
    if (m_layoutStore.isClosing()) {
        // The window goes: nothing more is observed, the push service stops.
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        closePushReceiver();
        if (m_delegate)
            m_delegate->stopService();
        menuRequests().closeAllWebWin();
        event->accept();
        return;
    }
    // The close button asks as the quit setting says.
    event->ignore();
    // Deferred so that a confirmation box doesn't open inside the handling of the close event.
    QTimer::singleShot(0, this, [this] { closeWindow(); });
}

void MainWinCtr::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            windowDidBecomeKey();
        else
            windowDidResignKey();
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        // The old state is compared with the new one, so only a real transition acts: going from
        // maximised to full screen leaves the attached windows alone and sets just the full-screen
        // flag.
        const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
        const bool minimised = windowState() & Qt::WindowMinimized;
        if (minimised != wasMinimised) {
            m_isMinimizing = minimised;
            // The attached windows hide with the window and come back with it.
            if (minimised)
                AttachableWindow::windowWillMiniaturize();
            else
                AttachableWindow::windowDidDeminiaturize();
        }
        const bool wasFull = change->oldState() & Qt::WindowFullScreen;
        const bool full = windowState() & Qt::WindowFullScreen;
        if (full && !wasFull)
            windowDidEnterFullScreen();
        else if (!full && wasFull)
            windowDidExitFullScreen();
    }
}

bool MainWinCtr::event(QEvent *event)
{
    return QWidget::event(event);
}

bool MainWinCtr::eventFilter(QObject *watched, QEvent *event)
{
    // Every left mouse-down in the window goes to the frame under it first.
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // Presses in other top-level windows, such as dialogs and detached windows, fail the
        // window() test. Objects that aren't widgets fail the cast above.
        if (mouse->button() == Qt::LeftButton && widget && widget->window() == this && widget->isWidgetType()) {
            // Once per press: the press is offered to each widget up the chain.
            if (m_lastRoutedPress != mouse->timestamp() || mouse->timestamp() == 0) {
                m_lastRoutedPress = mouse->timestamp();
                // The original position is relative to the watched widget; the copy carries it in
                // this window's coordinates, which mouseDownOnMainWin() expects.
                QMouseEvent inWindow(mouse->type(), mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                                     mouse->button(), mouse->buttons(), mouse->modifiers());
                mouseDownOnMainWin(&inWindow);
            }
        }
    }
    // The base gives false, so the press still reaches the widget after the frame has had it.
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The session's hand-over

void MainWinCtr::startInitMainWin(const std::shared_ptr<MainWinSetting> &layout,
                                  const std::shared_ptr<MenuSetting> &menu, bool isDefaultSetting)
{
    setMenuSetting(menu ? menu : MenuSetting::initWithDefault());
    // The lists' font size is the View menu's; until the menu bar installs
    // itself the main window answers it from the setting it holds.
    UiSettingsHooks hooks = uiSettingsHooks();
    // The hooks capture nothing and look the window up on each call, so they outlive it: with no
    // window or no setting they answer 1. Starting from the present hooks keeps the others that
    // are set.
    hooks.menuFontSizeIndex = [] {
        const MainWinCtr *window = MainWinCtr::shared();
        const std::shared_ptr<MenuSetting> setting = window ? window->menuSetting() : nullptr;
        return setting ? setting->fontSize : 1;
    };
    hooks.lastMenuFontSizeIndex = [] {
        const MainWinCtr *window = MainWinCtr::shared();
        const std::shared_ptr<MenuSetting> setting = window ? window->menuSetting() : nullptr;
        return setting ? setting->lastFontSize : 1;
    };
    setUiSettingsHooks(hooks);
    // The default layout is used when asked for, even if a layout is passed, and also when none is
    // passed.
    setMainWinSetting(isDefaultSetting || !layout ? layoutStore().defaultMainWinSetting() : layout);
    // Before the first load windowDidLoad() applies the rectangle; an already loaded window has to
    // be moved here.
    if (isDefaultSetting && m_mainWinIsLoaded && m_mainSetting->mainRect.isValid())
        layoutStore().setGeometryFromSetting(m_mainSetting->mainRect);
}

void MainWinCtr::startMainWindow(LoginWinCtrl *loginWindow)
{
    if (loginWindow) {
        m_loginWindow = loginWindow;
        loginWindow->closeLoginWindow();
    }
    menuRequests().refreshLabelMenuItem();
    showWindow();
}

void MainWinCtr::getDataNotify()
{
    // On the poll thread.
    m_bars.notices()->startTimerGetNotification();
}

// ---------------------------------------------------------------------------
// The windows of the areas

void MainWinCtr::mouseDownOnMainWin(QMouseEvent *event)
{
    // Expects the event in window coordinates. The point is mapped to the selected tab, and a
    // press outside it, on the toolbar for example, does nothing.
    TabContentView *tab = tabs().getSelectedTabContent();
    if (!tab || !event)
        return;
    const QPoint point = tab->mapFrom(this, event->position().toPoint());
    if (!tab->rect().contains(point))
        return;
    const QList<ScreenInfoPtr> entries = tab->arrScreenInfo();
    // Walked from the last entry to the first, and the first hit ends the search: where two frames
    // overlap at the point, only the later one in the list gets the press.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const ScreenInfoPtr &info = *it;
        // The null check must stand first, since the tests after it dereference the entry and its
        // screen.
        if (!TabContentView::checkNotNullScreenInfo(info.get()) || !info->isMDI || !info->screen->isViewLoaded())
            continue;
        if (info->screen->view()->geometry().contains(point)) {
            info->screen->onMouseDown(event);
            return;
        }
    }
}

void MainWinCtr::moveMainWindowToBack()
{
    // Goes by the tab index in the settings record; if no tab has that index, nothing happens.
    if (TabContentView *tab = tabs().getTabContentByIndex(m_mainSetting->selectedTabIndex))
        tab->moveMainWindowToBack();
}

void MainWinCtr::installFrameHooks()
{
    // These hooks do capture this window, so they may be called only while it lives. A missing
    // menu setting counts as not zooming.
    FrameHooks hooks;
    hooks.tabViewSize = [this] { return QSizeF(m_tabs.tabView()->size()); };
    hooks.isZooming = [this] {
        const std::shared_ptr<MenuSetting> menu = menuSetting();
        return menu && menu->isZooming;
    };
    hooks.mainWindow = [this]() -> QWidget * { return this; };
    FrameHooks::setHooks(std::move(hooks));
}

void MainWinCtr::saveAllSettings()
{
    m_layoutStore.updateMainWinSetting(true);
}

void MainWinCtr::performLogOut()
{
    m_layoutStore.performLogOut();
}

void MainWinCtr::quitApplication(bool saveSettings, std::function<void()> quit)
{
    m_layoutStore.quitApplication(saveSettings, std::move(quit));
}
