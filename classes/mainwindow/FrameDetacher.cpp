/*
 * Moves a frame's view between its tab and a window of its own, and keeps the placement record in
 * step. The title bar button starts the move: its tag says which way, then showSDI or showMDI
 * reparents the view, switches the frame's borders, corners and buttons, and tells the tab and the
 * screen. Both need the frame's view and its record and do nothing without them. Closing the
 * window normally closes the screen as well, so a close that is part of a move first raises
 * m_isHidenSwitcherWindow, which closeSwitcherWindow reads and clears.
 */
#include "mainwindow/FrameDetacher.h"

#include <QLabel>
#include <QWidget>
#include "core/settings/ForegroundSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/FrameHooks.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabarView.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/ModalWindow.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"

FrameDetacher::FrameDetacher(MovableViewCtr &frame)
    : m_frame(frame)
{
}

// Defined here because destroying the unique_ptr needs the complete SwitcherWindowCtr, which the
// header only declares.
FrameDetacher::~FrameDetacher() = default;

void FrameDetacher::makeWindow(MDIDelegate *frame)
{
    m_switcherWindow = std::make_unique<SwitcherWindowCtr>();
    m_switcherWindow->setMdiDelegate(frame);
}

void FrameDetacher::releaseWindow()
{
    m_switcherWindow.reset();
}

bool FrameDetacher::isOwnWindow(const QWidget *widget) const
{
    return widget && m_switcherWindow && m_switcherWindow->isWindowLoaded() && widget == m_switcherWindow->window();
}

bool FrameDetacher::isViewInTab() const
{
    MainView *view = m_frame.loadedView();
    // The parent is checked first so that a view without a parent does not match a frame whose
    // tabView() is null.
    return view && view->parentWidget() && view->parentWidget() == m_frame.tabView();
}

// ---- The detach button ---------------------------------------------------------

void FrameDetacher::switcherBtnClick()
{
    if (!m_frame.view() || !m_frame.screenSetting())
        return;
    m_frame.states().setIsDefaultSetting(false);
    m_isHidenSwitcherWindow = false;
    m_frame.makeFocus();
    // The tag is what the button offers next. On detach the frame's place is kept twice, here and
    // in the record, since the first showSDI after loading takes it from the record. On attach
    // that place is set after showMDI, which has by then laid the view out at rectMDI, so the
    // place held before detaching wins.
    const int tag = m_frame.controls().switcherBtn->tag();
    if (tag == MovableViewCtr::kTagDetach) {
        m_frameOfViewBeforeMoveToSDI = m_frame.viewFrame();
        m_frame.screenSetting()->rectBeforeIsSDI = m_frame.viewFrame();
        showSDI();
    } else if (tag == MovableViewCtr::kTagAttach) {
        showMDI();
        m_frame.setViewFrame(m_frameOfViewBeforeMoveToSDI);
    }
    m_frame.titleBar().changeStandardTooltip();
    m_frame.states().recalculateRatioZoom();
}

QRectF FrameDetacher::convertToWindowFromView(const QRectF &rect, QWidget *view) const
{
    QWidget *superview = view ? view->parentWidget() : nullptr;
    if (!superview || isOwnWindow(superview))
        superview = m_frame.tabView(); // a frame not yet in its tab is placed as it would be there
    if (!superview)
        return rect;
    // Only the origin is converted: with the superview's corner at (100, 80) on the screen, a 300
    // x 200 rectangle at (10, 20) moves to (110, 100) and stays 300 x 200.
    return QRectF(superview->mapToGlobal(rect.topLeft()), rect.size());
}

// ---- Detach ------------------------------------------------------------------

void FrameDetacher::showSDI()
{
    if (!m_switcherWindow || !m_frame.view() || !m_frame.screenSetting())
        return;
    // Widgets may be touched only on the main thread. Another thread waits here while the call is
    // repeated there, checks included.
    if (!platform::isMainThread()) {
        platform::runOnMainAndWait([this] { showSDI(); });
        return;
    }
    QWidget *window = m_switcherWindow->window();
    // A visible window means the frame is detached already; going on would overwrite its state.
    if (window->isVisible())
        return;
    SettingScreen &record = *m_frame.screenSetting();
    const MovableViewCtr::Controls &ui = m_frame.controls();
    FrameWindowStates &states = m_frame.states();
    MainView *view = m_frame.view();
    m_isSDI = true;
    states.setAllBorderEnable(false);
    ui.icon->hide();
    states.setAllCornerEnable(false);
    if (MovableViewCtrDelegate *tab = m_frame.delegate())
        tab->updateMDI(false, &m_frame);
    m_frame.mover().setCanMoving(false);
    // The frame's place in the tab, taken only while the view is there (in
    // the window its rectangle is the window's).
    if (isViewInTab())
        record.rectMDI = m_frame.viewFrame();
    m_frame.titleBar().hideMaxMinCloseBtn();
    // The flag must be up before closeSwitcherWindow: the call then only notes the minimized state
    // and unhooks the window from a parent window. With the flag down it would go on to
    // closeBtnClick and close the frame being detached. It lowers the flag again itself.
    m_isHidenSwitcherWindow = true;
    closeSwitcherWindow();
    QRectF frame;
    // A saved window frame wins in both branches; without one the window opens over the frame's
    // place in the tab. The first time after loading, that place and the one to return to come
    // from the record, later from the view itself.
    if (m_isFirstLoaded) {
        m_frameOfViewBeforeMoveToSDI = record.rectBeforeIsSDI;
        m_isFirstLoaded = false;
        frame = !record.rectSDI.isEmpty() ? record.rectSDI : convertToWindowFromView(record.rectMDI, view);
    } else {
        frame = !record.rectSDI.isEmpty() ? record.rectSDI : convertToWindowFromView(m_frame.viewFrame(), view);
    }
    // A saved frame may lie on a screen that is gone or was saved at another
    // scale: the window opens on a screen.
    frame = QRectF(frameOnScreen(frame.toRect()));
    // The corrected frame goes back into the record, so the next detach opens there and no longer
    // falls back to the place in the tab.
    record.rectSDI = frame;
    m_switcherWindow->setStartFrame(frame);
    m_hasWindowFrame = true;
    // The view fills the window below its title bar (the client
    // area the desktop leaves inside the frame).
    view->setParent(m_switcherWindow->contentView());
    m_frame.setViewFrame(QRectF(QPointF(0, 0), QSizeF(window->size())));
    states.allowAutoresizing(true);
    // Qt hides a widget when its parent changes, so the view has to be shown again.
    view->show();
    if (!m_frame.screenTitle().isEmpty())
        window->setWindowTitle(m_frame.screenTitle());
    ui.labelTitle->hide();
    record.isMDI = false;
    // Child windows still open on the detached window are closed and unhooked before it is shown;
    // hidden ones stay attached.
    for (QWidget *child : ChildWindows::childWindows(window)) {
        if (!child->isVisible())
            continue;
        child->close();
        ChildWindows::removeChildWindow(window, child);
    }
    m_switcherWindow->showWindow();
    if (NSBaseViewController *screen = m_frame.contentCtr())
        screen->viewDidChangedToSDI();
    // Takes effect on the window only because m_isSDI was set above.
    setWindowFloatingState();
    m_frame.titleBar().changeStandardTooltip();
    states.recalculateRatioZoom();
}

// ---- Attach --------------------------------------------------------------------

void FrameDetacher::showMDI()
{
    if (!m_frame.view() || !m_frame.screenSetting())
        return;
    SettingScreen &record = *m_frame.screenSetting();
    const MovableViewCtr::Controls &ui = m_frame.controls();
    FrameWindowStates &states = m_frame.states();
    m_isSDI = false;
    states.setAllBorderEnable(true);
    ui.icon->show();
    states.setAllCornerEnable(true);
    m_frame.titleBar().showMaxMinCloseBtn();
    // A frame that was maximized comes back maximized and stays fixed; any other can be dragged
    // again.
    m_frame.mover().setCanMoving(states.btnClicked() != MovableViewCtr::kStateMaximized);
    record.isMDI = true;
    if (m_switcherWindow) {
        QWidget *window = m_switcherWindow->window();
        // A foreground setting changed while the frame was detached was only flagged by
        // updateForegroundSetting. It is read from the settings now, so after several changes the
        // last one counts.
        if (m_isNeedUpdateForegroundSettingWhenReturnMDI) {
            m_isNeedUpdateForegroundSettingWhenReturnMDI = false;
            const auto foreground = OrderSettings::getOrderSettings()->foregroundSetting();
            record.isFloatingWindow =
                foreground && foreground->otherScreen ? MovableViewCtr::kLevelInFront : MovableViewCtr::kLevelNormal;
        }
        // Done before the window is closed below, so that open child windows pass to the main
        // window and stay with the frame.
        childWindowsToMainWindow();
        if (!record.rectSDI.isEmpty() && m_hasWindowFrame)
            record.rectSDI = NSBaseWindowController::windowFrame(window);
        // The view is taken from the window's content. Clearing its parent lifts it out and hides
        // it, and the delegate's reshowView is then called to bring it back.
        const QList<MainView *> views = m_switcherWindow->mainViews();
        if (!views.isEmpty()) {
            MainView *returning = views.first();
            returning->setGeometry(record.rectMDI.toRect());
            returning->setParent(nullptr);
            if (MovableViewCtrDelegate *tab = m_frame.delegate())
                tab->reshowView(&m_frame);
        }
        states.allowAutoresizing(false);
        ui.labelTitle->show();
        if (MovableViewCtrDelegate *tab = m_frame.delegate())
            tab->updateMDI(true, &m_frame);
        // Closes the emptied window with the flag raised, so the close does not end the screen. It
        // comes after the window's frame was read and the view taken out.
        setHidenSwitcherWindow(true);
        if (NSBaseViewController *screen = m_frame.contentCtr())
            screen->viewDidChangedToMDI();
    }
    m_frame.titleBar().changeStandardTooltip();
    states.recalculateRatioZoom();
}

void FrameDetacher::childWindowsToMainWindow()
{
    // The caller has checked m_switcherWindow. Hidden children stay where they are, and without a
    // main window the visible ones are left with no parent window.
    QWidget *window = m_switcherWindow->window();
    QWidget *main = FrameHooks::window();
    for (QWidget *child : ChildWindows::childWindows(window)) {
        if (!child->isVisible())
            continue;
        ChildWindows::removeChildWindow(window, child);
        if (main)
            ChildWindows::addChildWindow(main, child);
    }
}

// ---- Hiding and closing the window -------------------------------------------------

void FrameDetacher::setHidenSwitcherWindow(bool hiden)
{
    // Set before close(), because closeSwitcherWindow decides by this flag whether the screen goes
    // too.
    m_isHidenSwitcherWindow = hiden;
    if (m_switcherWindow)
        m_switcherWindow->window()->close();
}

void FrameDetacher::closeSwitcherWindow()
{
    if (m_switcherWindow && m_frame.screenSetting()) {
        m_frame.screenSetting()->isMinimized = m_switcherWindow->isMinimized();
        QWidget *window = m_switcherWindow->window();
        if (QWidget *parent = ChildWindows::parentWindow(window))
            ChildWindows::removeChildWindow(parent, window);
    }
    // The flag is good for one close: it is copied and cleared before closeBtnClick runs, so the
    // next close ends the screen unless the flag is raised again.
    const bool onlyHidden = m_isHidenSwitcherWindow;
    m_isHidenSwitcherWindow = false;
    if (!onlyHidden)
        m_frame.closeBtnClick();
}

void FrameDetacher::setMinSizeSwitcherWindow(const QSizeF &size)
{
    if (m_switcherWindow)
        m_switcherWindow->setMinSize(size);
}

void FrameDetacher::setTitle(const QString &title)
{
    // A title that arrives before the window is loaded is not kept here; showSDI sets the frame's
    // screenTitle() when it opens the window.
    if (m_switcherWindow && m_switcherWindow->isWindowLoaded())
        m_switcherWindow->window()->setWindowTitle(title);
}

// ---- Keep in front -------------------------------------------------------------------

void FrameDetacher::windowFloatingClick()
{
    const std::shared_ptr<SettingScreen> &record = m_frame.screenSetting();
    if (!record)
        return;
    // Any level other than kLevelNormal goes back to normal, so the button always toggles between
    // two states.
    record->isFloatingWindow = record->isFloatingWindow == MovableViewCtr::kLevelNormal ? MovableViewCtr::kLevelInFront
                                                                                        : MovableViewCtr::kLevelNormal;
    setWindowFloatingState();
    m_frame.titleBar().changeStandardTooltip();
}

void FrameDetacher::setWindowFloatingState()
{
    const std::shared_ptr<SettingScreen> &record = m_frame.screenSetting();
    if (!record || !m_frame.isAwoken())
        return;
    const qint64 level = record->isFloatingWindow;
    // Only the detached window takes the level: the main window keeps its own.
    if (m_isSDI && m_switcherWindow) {
        m_switcherWindow->setLevel(level);
        QWidget *window = m_switcherWindow->window();
        for (QWidget *child : ChildWindows::childWindows(window))
            if (child->isVisible())
                ChildWindows::addChildWindow(window, child);
    }
    // The button follows the record even while the frame is in its tab, where the level itself is
    // not applied.
    TitleBarButton *button = m_frame.controls().windowFloatingButton;
    if (level == MovableViewCtr::kLevelNormal)
        m_frame.titleBar().setButtonImages(button, QStringLiteral("topwin"));
    else
        m_frame.titleBar().setButtonImages(button, QStringLiteral("topwin_on"), false);
}

void FrameDetacher::updateForegroundSetting(const platform::Notification &notification)
{
    const std::shared_ptr<SettingScreen> &record = m_frame.screenSetting();
    if (!m_frame.isAwoken() || !record)
        return;
    const bool inFront = notification.object.toBool();
    // With the detach tag the frame is in its tab and the record takes the new value at once. With
    // the attach tag it is detached: its window keeps its level, and the change waits for showMDI.
    const int tag = m_frame.controls().switcherBtn->tag();
    if (tag == MovableViewCtr::kTagDetach)
        record->isFloatingWindow = inFront ? MovableViewCtr::kLevelInFront : MovableViewCtr::kLevelNormal;
    else if (tag == MovableViewCtr::kTagAttach)
        m_isNeedUpdateForegroundSettingWhenReturnMDI = true;
}

// ---- The placement record ------------------------------------------------------------

void FrameDetacher::buildFromSetting(const SettingScreen &record)
{
    if (!m_switcherWindow)
        return;
    // An empty rectSDI means no window frame was saved: the window is left as it is and
    // m_hasWindowFrame stays unchanged, so writeToRecord does not store a frame on its account.
    if (!record.rectSDI.isEmpty()) {
        NSBaseWindowController::setWindowFrame(m_switcherWindow->window(),
                                               QRectF(frameOnScreen(record.rectSDI.toRect())));
        m_hasWindowFrame = true;
    }
    // The restore rectangle is the saved one as it stands, without the on-screen correction;
    // writeToRecord treats an empty one as absent.
    m_switcherWindow->setRestoreRect(record.rectSDI);
}

void FrameDetacher::writeToRecord(SettingScreen &record) const
{
    // A window that never had a frame has none to keep.
    if (!m_switcherWindow || !m_hasWindowFrame)
        return;
    // While the window is minimized its restore rectangle is the one worth saving; if that is
    // empty, or the window is not minimized, its current frame is stored.
    const QRectF restore = m_switcherWindow->restoreRect();
    record.rectSDI = m_switcherWindow->isMinimized() && !restore.isEmpty()
        ? restore
        : NSBaseWindowController::windowFrame(m_switcherWindow->window());
}
