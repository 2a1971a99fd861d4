// The frame's window states (normal, minimised to a bar, maximised), the
// free place of a minimised bar, the placement record in both directions
// and the proportions kept while the main window is resized.
#include "mainwindow/MovableViewCtr.h"

#include <QAction>
#include <QWidget>
#include <cmath>
#include "core/TextHelpers.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/ContentView.h"
#include "mainwindow/CornerView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "ui/kit/ModalWindow.h"

namespace {
// The upper left mask goes with a frame put back to normal, the lower left one with a bar, whose
// place is measured from the tab's lower edge.
constexpr quint64 kMaskTopLeft = MainView::MaxXMargin | MainView::MaxYMargin;    // 36
constexpr quint64 kMaskBottomLeft = MainView::MaxXMargin | MainView::MinYMargin; // 12

// The two codes look the same in the title bar and differ in where restoring leads: to the normal
// frame or back to the maximised one.
bool isMinimizedCode(int code)
{
    return code == MovableViewCtr::kStateMinimized || code == MovableViewCtr::kStateMinimizedFromMaximized;
}
} // namespace

// ---- Title bar by state ------------------------------------------------------

void MovableViewCtr::setLogoMenuItemsAndTitleBarButtonsStatus()
{
    if (!m_awoken)
        return;
    bool restore, minimize, maximize, content, screenButtons, detach, edges, moving;
    // Left empty for the normal state, whose mask is set by the method that restores the frame.
    std::optional<bool> autoresize;
    QString maxImage, minImage;
    int maxTag, minTag;
    // The image and tag of a button describe what its next click will do. minimizeWindow and
    // maximizeWindow choose their direction by these tags, so this must run after each change of
    // m_btnClicked and before the next click.
    switch (m_btnClicked) {
    case kStateNormal:
        restore = false, minimize = true, maximize = true;
        maxImage = QStringLiteral("maximize"), maxTag = kTagMaximize;
        minImage = QStringLiteral("minimize"), minTag = kTagMinimize;
        content = true, screenButtons = true, detach = true, edges = true, moving = true;
        break;
    case kStateMinimized:
    case kStateMinimizedFromMaximized:
        restore = true, minimize = false, maximize = true;
        maxImage = QStringLiteral("maximize"), maxTag = kTagMaximize;
        minImage = QStringLiteral("normal"), minTag = kTagRestoreFromMinimized;
        content = false, screenButtons = false, detach = false, edges = false, moving = true;
        autoresize = false;
        break;
    case kStateMaximized:
        restore = true, minimize = true, maximize = false;
        maxImage = QStringLiteral("normal"), maxTag = kTagRestoreFromMaximized;
        minImage = QStringLiteral("minimize"), minTag = kTagMinimize;
        content = true, screenButtons = true, detach = true, edges = false, moving = false;
        autoresize = true;
        break;
    default:
        // An unknown state leaves the title bar as it was; going on would read variables that no
        // case has set.
        return;
    }
    m_ui.restoreMenuItem->setEnabled(restore);
    m_ui.minimizeMenuItem->setEnabled(minimize);
    m_ui.maximizeMenuItem->setEnabled(maximize);
    m_titleBar.setButtonImages(m_ui.maxBtn, maxImage);
    m_ui.maxBtn->setTag(maxTag);
    m_titleBar.setButtonImages(m_ui.minBtn, minImage);
    m_ui.minBtn->setTag(minTag);
    m_ui.contentView->setHidden(!content);
    m_ui.displayBtn->setHidden(!screenButtons || m_titleBar.hideDisplayBtn());
    m_ui.gearBtn->setHidden(!screenButtons || m_titleBar.hideGearBtn());
    m_ui.paintBtn->setHidden(!screenButtons || m_titleBar.hidePaintBtn());
    m_ui.menuBtn->setHidden(!screenButtons || m_titleBar.hideMenuBtn());
    m_ui.switcherBtn->setHidden(!detach);
    // (Set directly: enabling is refused while minimised or maximised.) A
    // detached frame is resized by its window, never by its edges.
    for (FrameHandleView *handle : m_ui.handles())
        handle->setResizeEnabled(edges && !m_isSDI);
    m_mover.setCanMoving(moving);
    if (autoresize)
        allowAutoresizing(*autoresize);
    m_titleBar.placeTitleBarButtons(m_isSDI);
}

void MovableViewCtr::allowAutoresizing(bool allow)
{
    if (!m_view)
        return;
    // Switching off is ignored for a minimised or maximised frame, which keeps the mask its state
    // gave it. Switching on restores the default mask in any state.
    if (allow)
        m_view->setAutoresizingMask(m_autoresizingMask);
    else if (!isMinimizedCode(m_btnClicked) && m_btnClicked != kStateMaximized)
        m_view->setAutoresizingMask(MainView::NotSizable);
}

bool MovableViewCtr::hasDefaultAutoresizingMask() { return view() && m_view->autoresizingMask() == m_autoresizingMask; }

void MovableViewCtr::setAllBorderEnable(bool enable)
{
    // Only enabling is refused outside the normal state; disabling goes through in each state.
    if (enable && m_btnClicked != kStateNormal)
        return;
    for (int type = BorderView::Top; type <= BorderView::Bottom; ++type)
        setBorderEnable(enable, type);
}

void MovableViewCtr::setAllCornerEnable(bool enable)
{
    if (enable && m_btnClicked != kStateNormal)
        return;
    for (int type = CornerView::UpperLeft; type <= CornerView::LowerRight; ++type)
        setCornerEnable(enable, type);
}

void MovableViewCtr::setBorderEnable(bool enable, int borderType)
{
    // The array is indexed by border type: top, left, right, bottom. An unknown type or an absent
    // border is ignored.
    BorderView *const borders[] = {m_ui.borderTop, m_ui.borderLeft, m_ui.borderRight, m_ui.borderBottom};
    if (borderType >= 0 && borderType < 4 && borders[borderType])
        borders[borderType]->setResizeEnabled(enable);
}

void MovableViewCtr::setCornerEnable(bool enable, int cornerType)
{
    CornerView *const corners[] = {m_ui.upperLeftCorner, m_ui.lowerLeftCorner, m_ui.upperRightCorner,
                                   m_ui.lowerRightCorner};
    if (cornerType >= 0 && cornerType < 4 && corners[cornerType])
        corners[cornerType]->setResizeEnabled(enable);
}

// ---- Minimise, maximise, restore ---------------------------------------------------

void MovableViewCtr::applyStateRectangle(const QRectF &target, int code, std::optional<quint64> mask)
{
    // The content controller is told before and after the rectangle changes, and the new state
    // code must already be in m_btnClicked for the title bar update below.
    if (m_contentCtr)
        m_contentCtr->willUpdateViewWhenClickButton(code);
    setViewFrame(target);
    if (m_contentCtr)
        m_contentCtr->didUpdateViewWhenClickButton(code);
    setLogoMenuItemsAndTitleBarButtonsStatus();
    // Set after the title bar update because that one can set the default mask too, and the mask
    // asked for here has to win. maximizeWindow passes none, having set its own beforehand.
    if (mask)
        m_view->setAutoresizingMask(*mask);
    m_titleBar.resizeTitleFrame();
    recalculateRatioZoom();
}

void MovableViewCtr::minimizeWindow()
{
    if (!view())
        return;
    m_isDefaultSetting = false;
    // Cleared for both directions; only the minimising branch sets it again.
    m_isMinimized = false;
    // One method serves both directions: the button's tag, not the state code, tells whether to
    // minimise or restore.
    if (m_ui.minBtn->tag() == kTagMinimize) {
        m_currentStateRestoreWindow = kRestoreMinimized;
        QRectF bar;
        if (m_isfirstMinimize || isZeroRect(m_minimizeFrame)) {
            // A bar place loaded from the record comes back unchanged from this call, so the first
            // minimising uses it and still enters the frame in the delegate's list.
            bar = getMinimizeRect();
            if (m_delegate)
                m_delegate->addViewToMinimizeList(this);
            m_isfirstMinimize = false;
        } else {
            bar = m_minimizeFrame;
        }
        if (m_btnClicked == kStateMaximized) {
            // m_restoreFrame is not touched here. The view now fills the tab, and the normal
            // rectangle was already saved when it was maximised.
            m_btnClicked = kStateMinimizedFromMaximized;
        } else {
            m_btnClicked = kStateMinimized;
            m_restoreFrame = viewFrame();
        }
        const QSizeF tab = tabSize();
        // Keeps the bar's distance from the lower edge: a bar at y 570 in a tab 600 high moves to
        // 670 when the tab is 700 high. A place just worked out has the current height stored with
        // it, so it is not shifted.
        if (tab.height() != m_parentRectAtCalcTime.height()) {
            bar.translate(0, tab.height() - m_parentRectAtCalcTime.height());
            m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tab);
        }
        m_minimizeFrame = bar;
        m_isMinimized = true;
        applyStateRectangle(bar, m_btnClicked, kMaskBottomLeft);
        return;
    }
    m_currentStateRestoreWindow = kRestoreNormal;
    if (m_btnClicked == kStateMinimizedFromMaximized) {
        // The maximise button of a minimised frame carries kTagMaximize, so this call takes the
        // maximising branch and fills the tab again.
        maximizeWindow();
        return;
    }
    m_btnClicked = kStateNormal;
    applyStateRectangle(m_restoreFrame, m_btnClicked, kMaskTopLeft);
}

void MovableViewCtr::maximizeWindow()
{
    if (!view())
        return;
    m_isDefaultSetting = false;
    m_isMinimized = false;
    QRectF target;
    if (m_ui.maxBtn->tag() == kTagMaximize) {
        m_currentStateRestoreWindow = kRestoreMaximized;
        target = QRectF(QPointF(0, 0), tabSize());
        // A minimised frame's current rectangle is the bar, so the normal rectangle saved earlier
        // must be kept.
        if (!isMinimizedCode(m_btnClicked))
            m_restoreFrame = viewFrame();
        m_btnClicked = kStateMaximized;
        m_view->setAutoresizingMask(m_autoresizingMask);
    } else {
        m_currentStateRestoreWindow = kRestoreNormal;
        m_btnClicked = kStateNormal;
        target = m_restoreFrame;
        m_view->setAutoresizingMask(kMaskTopLeft);
    }
    applyStateRectangle(target, m_btnClicked, std::nullopt);
}

void MovableViewCtr::minBtnClick()
{
    minimizeWindow();
    m_titleBar.changeStandardTooltip();
}

void MovableViewCtr::maxBtnClick()
{
    maximizeWindow();
    m_titleBar.changeStandardTooltip();
}

void MovableViewCtr::onMinimizeMenuItem() { minBtnClick(); }

void MovableViewCtr::onMaximizeMenuItem() { maxBtnClick(); }

void MovableViewCtr::onRestoreMenuItem()
{
    if (!view() || m_btnClicked == kStateNormal)
        return;
    // The normal state has already returned, so an enabled minimise item means the frame is
    // maximised. Each method then finds a restore tag on its button and undoes its own state.
    if (m_ui.minimizeMenuItem->isEnabled())
        maximizeWindow();
    else
        minimizeWindow();
    m_titleBar.changeStandardTooltip();
}

void MovableViewCtr::doubleClick(QMouseEvent *)
{
    // A detached frame ignores the double click; one without a record is treated as attached.
    if (m_screenSetting && !m_screenSetting->isMDI)
        return;
    maxBtnClick();
}

void MovableViewCtr::backToNormalMDI()
{
    if (!view() || m_ui.maxBtn->tag() != kTagRestoreFromMaximized)
        return;
    // The tag checked above makes this call restore the frame rather than maximise it.
    maximizeWindow();
    makeViewToSelected(m_view->selected());
}

// ---- The free place of a minimised bar --------------------------------------------

bool MovableViewCtr::checkIntersectRect(const QRectF &rect1, const QRectF &rect2)
{
    // Comparing the left and upper edges is enough for rectangles of one size, as two bars are. If
    // both were 100 wide, at x 0 and 100, then 100 > 100 fails: touching bars do not overlap.
    return (rect1.width() + rect2.width()) * 0.5 > std::abs(rect1.x() - rect2.x())
        && (rect1.height() + rect2.height()) * 0.5 > std::abs(rect1.y() - rect2.y());
}

QRectF MovableViewCtr::getMinimizeRect()
{
    // A remembered place is returned without checking it against the other bars.
    if (!isZeroRect(m_minimizeFrame))
        return m_minimizeFrame;
    const QSizeF tab = tabSize();
    m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tab);
    QRectF candidate(0, tab.height() - kMinimizedHeight, kMinimizedWidth, kMinimizedHeight);
    const QList<MovableViewCtr *> bars = m_delegate ? m_delegate->getListMinimizeView() : QList<MovableViewCtr *>();
    for (qsizetype i = 0; i < bars.size(); ++i) {
        MovableViewCtr *other = bars.at(i);
        if (!other || other == this)
            continue;
        // This call also brings the other bar up to date with the tab's present height, so both
        // rectangles are compared in the same tab.
        const QRectF bar = other->getMinimizeFrame();
        if (isZeroRect(bar) || !checkIntersectRect(candidate, bar))
            continue;
        // Tests whether one more bar fits to the right; if not, the search goes on at the left of
        // the row above. With bars 100 wide in a tab 250 wide, x goes from 0 to 100, then a new
        // row starts.
        if (candidate.x() + 2 * kMinimizedWidth > tab.width())
            candidate.moveTo(0, candidate.y() - kMinimizedHeight);
        else
            candidate.translate(kMinimizedWidth, 0);
        // The new place may hit a bar already passed. The search still ends, because the candidate
        // moves only right or up and the list is finite.
        i = -1; // scan again from the first bar
    }
    return candidate;
}

QRectF MovableViewCtr::getMinimizeFrame()
{
    const QSizeF tab = tabSize();
    if (tab.isValid() && !isZeroRect(m_minimizeFrame)) {
        m_minimizeFrame.translate(0, tab.height() - m_parentRectAtCalcTime.height());
        // Storing the new height makes a repeated call shift the bar by zero.
        m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tab);
    }
    return m_minimizeFrame;
}

// ---- The placement record -------------------------------------------------------------

void MovableViewCtr::buildFromSetting()
{
    if (!m_screenSetting || !m_awoken)
        return;
    setViewFrame(m_screenSetting->rectMDI);
    m_restoreFrame = m_screenSetting->rectMDI;
    if (m_switcherWindow) {
        // An empty rectangle means the window had no frame to restore. m_hasWindowFrame then stays
        // as it is, and getScreenSetting relies on it before writing one.
        if (!m_screenSetting->rectSDI.isEmpty()) {
            NSBaseWindowController::setWindowFrame(m_switcherWindow->window(),
                                                   QRectF(frameOnScreen(m_screenSetting->rectSDI.toRect())));
            m_hasWindowFrame = true;
        }
        m_switcherWindow->setRestoreRect(m_screenSetting->rectSDI);
    }
    if (!m_screenSetting->isMDI) {
        // For a detached frame the saved states are copied and shown in the title bar without
        // running the minimise or maximise steps, so its rectangle is not changed here.
        m_currentStateRestoreWindow = m_screenSetting->stateRestoreWindow;
        m_btnClicked = m_screenSetting->btnClickedState;
        setLogoMenuItemsAndTitleBarButtonsStatus();
        m_isDefaultSetting = false;
    }
}

void MovableViewCtr::setMinimizeAndMaximize()
{
    if (!m_screenSetting || !view())
        return;
    if (m_screenSetting->stateRestoreWindow == kRestoreMinimized) {
        // Marked as applied before the click, because a second run would find the restore tag on
        // the button and undo the state.
        m_screenSetting->stateRestoreWindow = kRestoreApplied;
        // The saved place and its tab size must be in position before the click, which then shifts
        // the bar if the tab's height differs.
        m_minimizeFrame = m_screenSetting->minimizeFrame;
        m_parentRectAtCalcTime = m_screenSetting->parentRectAtCalcTime;
        minBtnClick();
    } else if (m_screenSetting->stateRestoreWindow == kRestoreMaximized) {
        m_screenSetting->stateRestoreWindow = kRestoreApplied;
        maxBtnClick();
    }
    // The replayed click started from the normal state and gives the plain minimised code. Putting
    // the recorded code back lets a later restore lead to the maximised frame.
    if (m_btnClicked == kStateMinimized && m_screenSetting->btnClickedState == kStateMinimizedFromMaximized)
        m_btnClicked = kStateMinimizedFromMaximized;
}

const std::shared_ptr<SettingScreen> &MovableViewCtr::getScreenSetting()
{
    // The record is brought up to date on each call, and the caller receives that same shared
    // object, or null if there is none.
    if (!m_screenSetting)
        return m_screenSetting;
    SettingScreen &record = *m_screenSetting;
    // While detached the view's rectangle is the window's, not the tab's:
    // the record keeps the rectangle the frame had in the tab.
    if (isMinimizedCode(m_btnClicked)) {
        record.minimizeFrame = m_minimizeFrame;
        record.parentRectAtCalcTime = m_parentRectAtCalcTime;
        // The normal rectangle is recorded rather than the bar's, which has its own field.
        record.rectMDI = m_restoreFrame;
    } else if (m_btnClicked == kStateMaximized) {
        record.rectMDI = m_restoreFrame;
    } else if (m_view && !m_isSDI) {
        record.rectMDI = viewFrame();
    }
    record.stateRestoreWindow = m_currentStateRestoreWindow;
    // A window that never had a frame has none to keep.
    if (m_switcherWindow && m_hasWindowFrame) {
        // For a minimised window its restore rectangle is recorded if it has one; otherwise the
        // window's present frame is taken.
        const QRectF restore = m_switcherWindow->restoreRect();
        record.rectSDI = m_switcherWindow->isMinimized() && !restore.isEmpty()
            ? restore
            : NSBaseWindowController::windowFrame(m_switcherWindow->window());
    }
    record.btnClickedState = m_btnClicked;
    if (m_contentCtr) {
        // The content has to save its settings first, so that the copy taken next is current.
        m_contentCtr->saveLocalSetting();
        record.localSetting = m_contentCtr->localSetting();
    }
    return m_screenSetting;
}

// ---- Proportions in the main window ----------------------------------------------------

void MovableViewCtr::recalculateRatioZoom()
{
    if (!m_view)
        return;
    const QSizeF size = mainTabViewSize();
    // Without a real size there is nothing to divide by, and the earlier proportions are kept.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QRectF f = viewFrame();
    // In an area of 1000 by 500, a frame at (250, 100) sized 400 by 200 gives 0.25, 0.2, 0.4 and
    // 0.4.
    m_ratioZoom = QRectF(f.x() / size.width(), f.y() / size.height(), f.width() / size.width(),
                         f.height() / size.height());
}

void MovableViewCtr::windowIsZooming()
{
    // Outside a zoom this only records the proportions, so they are ready when the next zoom
    // starts.
    if (!menuIsZooming()) {
        recalculateRatioZoom();
        return;
    }
    // Bars, maximised frames and detached frames are left alone; only a normal frame in the tab is
    // scaled.
    if (!m_view || !m_screenSetting || !m_screenSetting->isMDI || m_btnClicked != kStateNormal)
        return;
    const QSizeF size = mainTabViewSize();
    const double w = size.width();
    const double h = size.height();
    // With proportions 0.25, 0.2, 0.4 and 0.4, an area of 1200 by 600 gives (300, 120) and 480 by
    // 240. The minimums limit the size only and do not move the position.
    setViewFrame(QRectF(std::trunc(m_ratioZoom.x() * w), std::trunc(m_ratioZoom.y() * h),
                        std::trunc(std::max(kMinimumWidth, w * m_ratioZoom.width())),
                        std::trunc(std::max(kMinimumHeight, h * m_ratioZoom.height()))));
}

void MovableViewCtr::finishMoving()
{
    if (!m_view)
        return;
    if (m_screenSetting && m_screenSetting->isMDI) {
        m_screenSetting->rectMDI = viewFrame();
        if (m_isMinimized) {
            m_minimizeFrame = viewFrame();
            m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tabSize());
        }
    }
    recalculateRatioZoom();
}
