// Detaching the frame into its window and attaching it back, the title-bar
// layouts of both states and the window's level (kept in front or not).
#include "mainwindow/MovableViewCtr.h"

#include <QLabel>
#include <QWidget>
#include "core/settings/ForegroundSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabarView.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/ModalWindow.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"

// ---- The detach button ---------------------------------------------------------

void MovableViewCtr::switcherBtnClick()
{
    // Calling view() loads the view on first use, so the button tag read below exists by then.
    if (!view() || !m_screenSetting)
        return;
    m_isDefaultSetting = false;
    m_isHidenSwitcherWindow = false;
    makeFocus();
    // The tag names the action the button offers next: kTagDetach means the frame stands in the
    // tab now, kTagAttach that it is in its window.
    if (m_ui.switcherBtn->tag() == kTagDetach) {
        m_frameOfViewBeforeMoveToSDI = viewFrame();
        // The rectangle is kept twice: the member serves the next attach, the record lets a
        // rebuilt frame get it back at its first showSDI.
        m_screenSetting->rectBeforeIsSDI = viewFrame();
        showSDI();
    } else if (m_ui.switcherBtn->tag() == kTagAttach) {
        showMDI();
        // showMDI puts the view at rectMDI; this then sets the rectangle held before the detach.
        setViewFrame(m_frameOfViewBeforeMoveToSDI);
    }
    m_titleBar.changeStandardTooltip();
    recalculateRatioZoom();
}

// Gives the rectangle in global coordinates. Only the corner is mapped and the size stays: with
// the parent's origin at (300, 200), a 500 x 400 frame at (20, 40) becomes 500 x 400 at (320,
// 240). Without a parent or tab the rectangle comes back unchanged.
QRectF MovableViewCtr::convertToWindowFromView(const QRectF &rect, QWidget *view) const
{
    QWidget *superview = view ? view->parentWidget() : nullptr;
    if (!superview || (m_switcherWindow && m_switcherWindow->isWindowLoaded() && superview == m_switcherWindow->window()))
        superview = tabView(); // a frame not yet in its tab is placed as it would be there
    if (!superview)
        return rect;
    return QRectF(superview->mapToGlobal(rect.topLeft()), rect.size());
}

// ---- Detach ------------------------------------------------------------------

void MovableViewCtr::showSDI()
{
    if (!m_switcherWindow || !view() || !m_screenSetting)
        return;
    if (!platform::isMainThread()) {
        platform::runOnMainAndWait([this] { showSDI(); });
        return;
    }
    QWidget *window = m_switcherWindow->window();
    // A visible window means the frame is already detached; going on would record and place
    // everything a second time.
    if (window->isVisible())
        return;
    SettingScreen &record = *m_screenSetting;
    m_isSDI = true;
    setAllBorderEnable(false);
    m_ui.icon->hide();
    setAllCornerEnable(false);
    if (m_delegate)
        m_delegate->updateMDI(false, this);
    m_mover.setCanMoving(false);
    // The frame's place in the tab, taken only while the view is there (in
    // the window its rectangle is the window's).
    if (isViewInTab())
        record.rectMDI = viewFrame();
    m_titleBar.hideMaxMinCloseBtn();
    // closeSwitcherWindow uses this flag up. Set, the call only notes the minimised state and
    // unhooks the window from its parent; clear, it would go on to closeBtnClick and close the
    // screen.
    m_isHidenSwitcherWindow = true;
    closeSwitcherWindow();
    QRectF frame;
    if (m_isFirstLoaded) {
        // A frame rebuilt as detached never went through switcherBtnClick, so the rectangle to
        // return to comes from the record. After a button click both already hold the same value.
        m_frameOfViewBeforeMoveToSDI = record.rectBeforeIsSDI;
        m_isFirstLoaded = false;
        frame = !record.rectSDI.isEmpty() ? record.rectSDI : convertToWindowFromView(record.rectMDI, m_view);
    } else {
        frame = !record.rectSDI.isEmpty() ? record.rectSDI : convertToWindowFromView(viewFrame(), m_view);
    }
    // A saved frame may lie on a screen that is gone or was saved at another
    // scale: the window opens on a screen.
    frame = QRectF(frameOnScreen(frame.toRect()));
    record.rectSDI = frame;
    m_switcherWindow->setStartFrame(frame);
    // From here on the window has a real frame, which lets showMDI read it back into rectSDI.
    m_hasWindowFrame = true;
    // The view fills the window below its title bar (the client
    // area the desktop leaves inside the frame).
    m_view->setParent(m_switcherWindow->contentView());
    setViewFrame(QRectF(QPointF(0, 0), QSizeF(window->size())));
    allowAutoresizing(true);
    // Qt hides a widget when its parent changes, so the view must be shown again.
    m_view->show();
    if (!m_screenTitle.isEmpty())
        window->setWindowTitle(m_screenTitle);
    m_ui.labelTitle->hide();
    record.isMDI = false;
    for (QWidget *child : ChildWindows::childWindows(window)) {
        if (!child->isVisible())
            continue;
        child->close();
        ChildWindows::removeChildWindow(window, child);
    }
    m_switcherWindow->showWindow();
    if (m_contentCtr)
        m_contentCtr->viewDidChangedToSDI();
    // Needs m_isSDI, set above: without it the level would not reach the window and only the
    // button image would change.
    setWindowFloatingState();
    m_titleBar.changeStandardTooltip();
    recalculateRatioZoom();
}

// ---- Attach --------------------------------------------------------------------

void MovableViewCtr::showMDI()
{
    if (!view() || !m_screenSetting)
        return;
    SettingScreen &record = *m_screenSetting;
    m_isSDI = false;
    setAllBorderEnable(true);
    m_ui.icon->show();
    setAllCornerEnable(true);
    m_titleBar.showMaxMinCloseBtn();
    // A maximised frame stays fixed in the tab; in the other states it can be dragged again.
    m_mover.setCanMoving(m_btnClicked != kStateMaximized);
    record.isMDI = true;
    if (m_switcherWindow) {
        QWidget *window = m_switcherWindow->window();
        // A foreground choice made while detached was only noted, so the open window kept its
        // level. The record takes the current setting now; with no setting it falls back to
        // kLevelNormal.
        if (m_isNeedUpdateForegroundSettingWhenReturnMDI) {
            m_isNeedUpdateForegroundSettingWhenReturnMDI = false;
            const auto foreground = OrderSettings::getOrderSettings()->foregroundSetting();
            record.isFloatingWindow = foreground && foreground->otherScreen ? kLevelInFront : kLevelNormal;
        }
        // The visible child windows move to the main window before this window closes below.
        childWindowsToMainWindow();
        // Keeps the window's last place for the next detach. If the window was never given a
        // frame, the saved rectangle is left alone.
        if (!record.rectSDI.isEmpty() && m_hasWindowFrame)
            record.rectSDI = NSBaseWindowController::windowFrame(window);
        const QList<MainView *> views = m_switcherWindow->mainViews();
        if (!views.isEmpty()) {
            MainView *returning = views.first();
            returning->setGeometry(record.rectMDI.toRect());
            returning->setParent(nullptr);
            if (m_delegate)
                m_delegate->reshowView(this);
        }
        allowAutoresizing(false);
        m_ui.labelTitle->show();
        if (m_delegate)
            m_delegate->updateMDI(true, this);
        // Comes after the children and the view have left the window and its frame has been read.
        setHidenSwitcherWindow(true);
        if (m_contentCtr)
            m_contentCtr->viewDidChangedToMDI();
    }
    m_titleBar.changeStandardTooltip();
    recalculateRatioZoom();
}

void MovableViewCtr::childWindowsToMainWindow()
{
    QWidget *window = m_switcherWindow->window();
    QWidget *main = mainWindow();
    for (QWidget *child : ChildWindows::childWindows(window)) {
        if (!child->isVisible())
            continue;
        ChildWindows::removeChildWindow(window, child);
        if (main)
            ChildWindows::addChildWindow(main, child);
    }
}

// ---- Hiding and closing the window -------------------------------------------------

void MovableViewCtr::setHidenSwitcherWindow(bool hiden)
{
    // Set before the close, so that a closeSwitcherWindow call it leads to finds the new value.
    m_isHidenSwitcherWindow = hiden;
    if (m_switcherWindow)
        m_switcherWindow->window()->close();
}

void MovableViewCtr::closeSwitcherWindow()
{
    if (m_switcherWindow && m_screenSetting) {
        m_screenSetting->isMinimized = m_switcherWindow->isMinimized();
        QWidget *window = m_switcherWindow->window();
        if (QWidget *parent = ChildWindows::parentWindow(window))
            ChildWindows::removeChildWindow(parent, window);
    }
    const bool onlyHidden = m_isHidenSwitcherWindow;
    // The flag counts for one call: it is cleared here, so the next close ends the screen unless
    // the flag is set again.
    m_isHidenSwitcherWindow = false;
    if (!onlyHidden)
        closeBtnClick();
}

// ---- Keep in front -------------------------------------------------------------------

void MovableViewCtr::windowFloatingClick()
{
    if (!m_screenSetting)
        return;
    // Toggles between 0 and 7; a saved level other than 0 also goes back to 0.
    m_screenSetting->isFloatingWindow = m_screenSetting->isFloatingWindow == kLevelNormal ? kLevelInFront : kLevelNormal;
    setWindowFloatingState();
    m_titleBar.changeStandardTooltip();
}

void MovableViewCtr::setWindowFloatingState()
{
    if (!m_screenSetting || !m_awoken)
        return;
    const qint64 level = m_screenSetting->isFloatingWindow;
    // Only the detached window takes the level: the main window keeps its own.
    if (m_isSDI && m_switcherWindow) {
        m_switcherWindow->setLevel(level);
        QWidget *window = m_switcherWindow->window();
        for (QWidget *child : ChildWindows::childWindows(window))
            if (child->isVisible())
                ChildWindows::addChildWindow(window, child);
    }
    if (level == kLevelNormal)
        m_titleBar.setButtonImages(m_ui.windowFloatingButton, QStringLiteral("topwin"));
    else
        m_titleBar.setButtonImages(m_ui.windowFloatingButton, QStringLiteral("topwin_on"), false);
}

// An attached frame stores the new level at once, and it reaches the window at the next detach. A
// detached one only marks the change, and showMDI reads the setting itself later.
void MovableViewCtr::updateForegroundSetting(const platform::Notification &notification)
{
    if (!m_awoken || !m_screenSetting)
        return;
    const bool inFront = notification.object.toBool();
    if (m_ui.switcherBtn->tag() == kTagDetach)
        m_screenSetting->isFloatingWindow = inFront ? kLevelInFront : kLevelNormal;
    else if (m_ui.switcherBtn->tag() == kTagAttach)
        m_isNeedUpdateForegroundSettingWhenReturnMDI = true;
}

// ---- Title-bar layouts ---------------------------------------------------------------
