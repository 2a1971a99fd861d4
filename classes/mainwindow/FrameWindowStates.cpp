#include "mainwindow/FrameWindowStates.h"

#include <QAction>
#include <QWidget>
#include <cmath>
#include "core/TextHelpers.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/ContentView.h"
#include "mainwindow/CornerView.h"
#include "mainwindow/FrameHooks.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"

namespace {
constexpr quint64 kMaskTopLeft = MainView::MaxXMargin | MainView::MaxYMargin;    // 36
constexpr quint64 kMaskBottomLeft = MainView::MaxXMargin | MainView::MinYMargin; // 12

bool isMinimizedCode(int code)
{
    return code == MovableViewCtr::kStateMinimized || code == MovableViewCtr::kStateMinimizedFromMaximized;
}
} // namespace

FrameWindowStates::FrameWindowStates(MovableViewCtr &frame)
    : m_frame(frame),
      m_btnClicked(MovableViewCtr::kStateNormal),
      m_currentStateRestoreWindow(MovableViewCtr::kRestoreNormal)
{
}

// ---- Title bar by state ------------------------------------------------------

void FrameWindowStates::setLogoMenuItemsAndTitleBarButtonsStatus()
{
    if (!m_frame.isAwoken())
        return;
    const MovableViewCtr::Controls &ui = m_frame.controls();
    FrameTitleBar &titleBar = m_frame.titleBar();
    bool restore, minimize, maximize, content, screenButtons, detach, edges, moving;
    std::optional<bool> autoresize;
    QString maxImage, minImage;
    int maxTag, minTag;
    switch (m_btnClicked) {
    case MovableViewCtr::kStateNormal:
        restore = false, minimize = true, maximize = true;
        maxImage = QStringLiteral("maximize"), maxTag = MovableViewCtr::kTagMaximize;
        minImage = QStringLiteral("minimize"), minTag = MovableViewCtr::kTagMinimize;
        content = true, screenButtons = true, detach = true, edges = true, moving = true;
        break;
    case MovableViewCtr::kStateMinimized:
    case MovableViewCtr::kStateMinimizedFromMaximized:
        restore = true, minimize = false, maximize = true;
        maxImage = QStringLiteral("maximize"), maxTag = MovableViewCtr::kTagMaximize;
        minImage = QStringLiteral("normal"), minTag = MovableViewCtr::kTagRestoreFromMinimized;
        content = false, screenButtons = false, detach = false, edges = false, moving = true;
        autoresize = false;
        break;
    case MovableViewCtr::kStateMaximized:
        restore = true, minimize = true, maximize = false;
        maxImage = QStringLiteral("normal"), maxTag = MovableViewCtr::kTagRestoreFromMaximized;
        minImage = QStringLiteral("minimize"), minTag = MovableViewCtr::kTagMinimize;
        content = true, screenButtons = true, detach = true, edges = false, moving = false;
        autoresize = true;
        break;
    default:
        return;
    }
    ui.restoreMenuItem->setEnabled(restore);
    ui.minimizeMenuItem->setEnabled(minimize);
    ui.maximizeMenuItem->setEnabled(maximize);
    titleBar.setButtonImages(ui.maxBtn, maxImage);
    ui.maxBtn->setTag(maxTag);
    titleBar.setButtonImages(ui.minBtn, minImage);
    ui.minBtn->setTag(minTag);
    ui.contentView->setHidden(!content);
    ui.displayBtn->setHidden(!screenButtons || titleBar.hideDisplayBtn());
    ui.gearBtn->setHidden(!screenButtons || titleBar.hideGearBtn());
    ui.paintBtn->setHidden(!screenButtons || titleBar.hidePaintBtn());
    ui.menuBtn->setHidden(!screenButtons || titleBar.hideMenuBtn());
    ui.switcherBtn->setHidden(!detach);
    // (Set directly: enabling is refused while minimised or maximised.) A
    // detached frame is resized by its window, never by its edges.
    const bool detached = m_frame.detacher().isSDI();
    for (FrameHandleView *handle : ui.handles())
        handle->setResizeEnabled(edges && !detached);
    m_frame.mover().setCanMoving(moving);
    if (autoresize)
        allowAutoresizing(*autoresize);
    titleBar.placeTitleBarButtons(detached);
}

void FrameWindowStates::allowAutoresizing(bool allow)
{
    MainView *view = m_frame.loadedView();
    if (!view)
        return;
    if (allow)
        view->setAutoresizingMask(m_autoresizingMask);
    else if (!isMinimizedCode(m_btnClicked) && m_btnClicked != MovableViewCtr::kStateMaximized)
        view->setAutoresizingMask(MainView::NotSizable);
}

bool FrameWindowStates::hasDefaultAutoresizingMask()
{
    MainView *view = m_frame.view();
    return view && view->autoresizingMask() == m_autoresizingMask;
}

void FrameWindowStates::setAllBorderEnable(bool enable)
{
    if (enable && m_btnClicked != MovableViewCtr::kStateNormal)
        return;
    for (int type = BorderView::Top; type <= BorderView::Bottom; ++type)
        setBorderEnable(enable, type);
}

void FrameWindowStates::setAllCornerEnable(bool enable)
{
    if (enable && m_btnClicked != MovableViewCtr::kStateNormal)
        return;
    for (int type = CornerView::UpperLeft; type <= CornerView::LowerRight; ++type)
        setCornerEnable(enable, type);
}

void FrameWindowStates::setBorderEnable(bool enable, int borderType)
{
    const MovableViewCtr::Controls &ui = m_frame.controls();
    BorderView *const borders[] = {ui.borderTop, ui.borderLeft, ui.borderRight, ui.borderBottom};
    if (borderType >= 0 && borderType < 4 && borders[borderType])
        borders[borderType]->setResizeEnabled(enable);
}

void FrameWindowStates::setCornerEnable(bool enable, int cornerType)
{
    const MovableViewCtr::Controls &ui = m_frame.controls();
    CornerView *const corners[] = {ui.upperLeftCorner, ui.lowerLeftCorner, ui.upperRightCorner, ui.lowerRightCorner};
    if (cornerType >= 0 && cornerType < 4 && corners[cornerType])
        corners[cornerType]->setResizeEnabled(enable);
}

// ---- Minimise, maximise, restore ---------------------------------------------------

void FrameWindowStates::applyStateRectangle(const QRectF &target, int code, std::optional<quint64> mask)
{
    NSBaseViewController *screen = m_frame.contentCtr();
    if (screen)
        screen->willUpdateViewWhenClickButton(code);
    m_frame.setViewFrame(target);
    if (screen)
        screen->didUpdateViewWhenClickButton(code);
    setLogoMenuItemsAndTitleBarButtonsStatus();
    if (mask)
        m_frame.loadedView()->setAutoresizingMask(*mask);
    m_frame.titleBar().resizeTitleFrame();
    recalculateRatioZoom();
}

void FrameWindowStates::minimizeWindow()
{
    if (!m_frame.view())
        return;
    m_isDefaultSetting = false;
    m_isMinimized = false;
    if (m_frame.controls().minBtn->tag() == MovableViewCtr::kTagMinimize) {
        m_currentStateRestoreWindow = MovableViewCtr::kRestoreMinimized;
        QRectF bar;
        if (m_isfirstMinimize || isZeroRect(m_minimizeFrame)) {
            bar = getMinimizeRect();
            if (MovableViewCtrDelegate *tab = m_frame.delegate())
                tab->addViewToMinimizeList(&m_frame);
            m_isfirstMinimize = false;
        } else {
            bar = m_minimizeFrame;
        }
        if (m_btnClicked == MovableViewCtr::kStateMaximized) {
            m_btnClicked = MovableViewCtr::kStateMinimizedFromMaximized;
        } else {
            m_btnClicked = MovableViewCtr::kStateMinimized;
            m_restoreFrame = m_frame.viewFrame();
        }
        const QSizeF tab = m_frame.tabSize();
        if (tab.height() != m_parentRectAtCalcTime.height()) {
            bar.translate(0, tab.height() - m_parentRectAtCalcTime.height());
            m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tab);
        }
        m_minimizeFrame = bar;
        m_isMinimized = true;
        applyStateRectangle(bar, m_btnClicked, kMaskBottomLeft);
        return;
    }
    m_currentStateRestoreWindow = MovableViewCtr::kRestoreNormal;
    if (m_btnClicked == MovableViewCtr::kStateMinimizedFromMaximized) {
        maximizeWindow();
        return;
    }
    m_btnClicked = MovableViewCtr::kStateNormal;
    applyStateRectangle(m_restoreFrame, m_btnClicked, kMaskTopLeft);
}

void FrameWindowStates::maximizeWindow()
{
    MainView *view = m_frame.view();
    if (!view)
        return;
    m_isDefaultSetting = false;
    m_isMinimized = false;
    QRectF target;
    if (m_frame.controls().maxBtn->tag() == MovableViewCtr::kTagMaximize) {
        m_currentStateRestoreWindow = MovableViewCtr::kRestoreMaximized;
        target = QRectF(QPointF(0, 0), m_frame.tabSize());
        if (!isMinimizedCode(m_btnClicked))
            m_restoreFrame = m_frame.viewFrame();
        m_btnClicked = MovableViewCtr::kStateMaximized;
        view->setAutoresizingMask(m_autoresizingMask);
    } else {
        m_currentStateRestoreWindow = MovableViewCtr::kRestoreNormal;
        m_btnClicked = MovableViewCtr::kStateNormal;
        target = m_restoreFrame;
        view->setAutoresizingMask(kMaskTopLeft);
    }
    applyStateRectangle(target, m_btnClicked, std::nullopt);
}

void FrameWindowStates::minBtnClick()
{
    minimizeWindow();
    m_frame.titleBar().changeStandardTooltip();
}

void FrameWindowStates::maxBtnClick()
{
    maximizeWindow();
    m_frame.titleBar().changeStandardTooltip();
}

void FrameWindowStates::onRestoreMenuItem()
{
    if (!m_frame.view() || m_btnClicked == MovableViewCtr::kStateNormal)
        return;
    if (m_frame.controls().minimizeMenuItem->isEnabled())
        maximizeWindow();
    else
        minimizeWindow();
    m_frame.titleBar().changeStandardTooltip();
}

void FrameWindowStates::backToNormalMDI()
{
    MainView *view = m_frame.view();
    if (!view || m_frame.controls().maxBtn->tag() != MovableViewCtr::kTagRestoreFromMaximized)
        return;
    maximizeWindow();
    m_frame.makeViewToSelected(view->selected());
}

// ---- The free place of a minimised bar --------------------------------------------

bool FrameWindowStates::checkIntersectRect(const QRectF &rect1, const QRectF &rect2)
{
    return (rect1.width() + rect2.width()) * 0.5 > std::abs(rect1.x() - rect2.x())
        && (rect1.height() + rect2.height()) * 0.5 > std::abs(rect1.y() - rect2.y());
}

QRectF FrameWindowStates::getMinimizeRect()
{
    if (!isZeroRect(m_minimizeFrame))
        return m_minimizeFrame;
    const QSizeF tab = m_frame.tabSize();
    m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tab);
    QRectF candidate(0, tab.height() - MovableViewCtr::kMinimizedHeight, MovableViewCtr::kMinimizedWidth,
                     MovableViewCtr::kMinimizedHeight);
    MovableViewCtrDelegate *delegate = m_frame.delegate();
    const QList<MovableViewCtr *> bars = delegate ? delegate->getListMinimizeView() : QList<MovableViewCtr *>();
    for (qsizetype i = 0; i < bars.size(); ++i) {
        MovableViewCtr *other = bars.at(i);
        if (!other || other == &m_frame)
            continue;
        const QRectF bar = other->states().getMinimizeFrame();
        if (isZeroRect(bar) || !checkIntersectRect(candidate, bar))
            continue;
        if (candidate.x() + 2 * MovableViewCtr::kMinimizedWidth > tab.width())
            candidate.moveTo(0, candidate.y() - MovableViewCtr::kMinimizedHeight);
        else
            candidate.translate(MovableViewCtr::kMinimizedWidth, 0);
        i = -1; // scan again from the first bar
    }
    return candidate;
}

QRectF FrameWindowStates::getMinimizeFrame()
{
    const QSizeF tab = m_frame.tabSize();
    if (tab.isValid() && !isZeroRect(m_minimizeFrame)) {
        m_minimizeFrame.translate(0, tab.height() - m_parentRectAtCalcTime.height());
        m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tab);
    }
    return m_minimizeFrame;
}

// ---- The placement record -------------------------------------------------------------

void FrameWindowStates::buildFromSetting()
{
    const std::shared_ptr<SettingScreen> &setting = m_frame.screenSetting();
    if (!setting || !m_frame.isAwoken())
        return;
    m_frame.setViewFrame(setting->rectMDI);
    m_restoreFrame = setting->rectMDI;
    m_frame.detacher().buildFromSetting(*setting);
    if (!setting->isMDI) {
        m_currentStateRestoreWindow = setting->stateRestoreWindow;
        m_btnClicked = setting->btnClickedState;
        setLogoMenuItemsAndTitleBarButtonsStatus();
        m_isDefaultSetting = false;
    }
}

void FrameWindowStates::setMinimizeAndMaximize()
{
    const std::shared_ptr<SettingScreen> &setting = m_frame.screenSetting();
    if (!setting || !m_frame.view())
        return;
    if (setting->stateRestoreWindow == MovableViewCtr::kRestoreMinimized) {
        setting->stateRestoreWindow = MovableViewCtr::kRestoreApplied;
        m_minimizeFrame = setting->minimizeFrame;
        m_parentRectAtCalcTime = setting->parentRectAtCalcTime;
        minBtnClick();
    } else if (setting->stateRestoreWindow == MovableViewCtr::kRestoreMaximized) {
        setting->stateRestoreWindow = MovableViewCtr::kRestoreApplied;
        maxBtnClick();
    }
    if (m_btnClicked == MovableViewCtr::kStateMinimized
        && setting->btnClickedState == MovableViewCtr::kStateMinimizedFromMaximized)
        m_btnClicked = MovableViewCtr::kStateMinimizedFromMaximized;
}

void FrameWindowStates::writeToRecord(SettingScreen &record) const
{
    // While detached the view's rectangle is the window's, not the tab's:
    // the record keeps the rectangle the frame had in the tab.
    if (isMinimizedCode(m_btnClicked)) {
        record.minimizeFrame = m_minimizeFrame;
        record.parentRectAtCalcTime = m_parentRectAtCalcTime;
        record.rectMDI = m_restoreFrame;
    } else if (m_btnClicked == MovableViewCtr::kStateMaximized) {
        record.rectMDI = m_restoreFrame;
    } else if (m_frame.loadedView() && !m_frame.detacher().isSDI()) {
        record.rectMDI = m_frame.viewFrame();
    }
    record.stateRestoreWindow = m_currentStateRestoreWindow;
    record.btnClickedState = m_btnClicked;
}

void FrameWindowStates::finishMoving()
{
    if (!m_frame.loadedView())
        return;
    const std::shared_ptr<SettingScreen> &setting = m_frame.screenSetting();
    if (setting && setting->isMDI) {
        setting->rectMDI = m_frame.viewFrame();
        if (m_isMinimized) {
            m_minimizeFrame = m_frame.viewFrame();
            m_parentRectAtCalcTime = QRectF(QPointF(0, 0), m_frame.tabSize());
        }
    }
    recalculateRatioZoom();
}

// ---- Proportions in the main window ----------------------------------------------------

void FrameWindowStates::recalculateRatioZoom()
{
    if (!m_frame.loadedView())
        return;
    const QSizeF size = FrameHooks::mainTabViewSize(m_frame);
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const QRectF f = m_frame.viewFrame();
    m_ratioZoom =
        QRectF(f.x() / size.width(), f.y() / size.height(), f.width() / size.width(), f.height() / size.height());
}

void FrameWindowStates::windowIsZooming()
{
    if (!FrameHooks::menuIsZooming()) {
        recalculateRatioZoom();
        return;
    }
    const std::shared_ptr<SettingScreen> &setting = m_frame.screenSetting();
    if (!m_frame.loadedView() || !setting || !setting->isMDI || m_btnClicked != MovableViewCtr::kStateNormal)
        return;
    const QSizeF size = FrameHooks::mainTabViewSize(m_frame);
    const double w = size.width();
    const double h = size.height();
    m_frame.setViewFrame(QRectF(std::trunc(m_ratioZoom.x() * w), std::trunc(m_ratioZoom.y() * h),
                                std::trunc(std::max(MovableViewCtr::kMinimumWidth, w * m_ratioZoom.width())),
                                std::trunc(std::max(MovableViewCtr::kMinimumHeight, h * m_ratioZoom.height()))));
}
