// Moving the frame by its title bar, resizing it by its edges and corners,
// the corner cursors and the magnet that snaps frames to one another and
// to the tab's edges.
#include "mainwindow/MovableViewCtr.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <cmath>
#include "core/settings/SettingScreen.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/CornerView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"

namespace {

// v held within [low, high]; low wins when the range is empty.
double hold(double v, double low, double high) { return std::max(low, std::min(v, high)); }

// The sides of a rectangle, each from its smaller end to its larger one:
// 0 top, 1 right, 2 bottom, 3 left.
struct Side
{
    // The offset methods read only the first point of a side, which is enough because both ends
    // share y on a horizontal side and x on a vertical one.
    QPointF from, to;
    bool horizontal;
};

std::array<Side, 4> sidesOf(const QRectF &r)
{
    // Negative widths and heights are put in order first: x 100 with width -40 gives l 60 and rt
    // 100. A resize trial rectangle can look like this once the pointer crosses the fixed edge.
    const double l = std::min(r.left(), r.right()), rt = std::max(r.left(), r.right());
    const double t = std::min(r.top(), r.bottom()), b = std::max(r.top(), r.bottom());
    return {Side{{l, t}, {rt, t}, true}, Side{{rt, t}, {rt, b}, false}, Side{{l, b}, {rt, b}, true},
            Side{{l, t}, {l, b}, false}};
}

// Whether the span [a1, a2] widened by len at both ends and the span
// [b1, b2] overlap, by the ends lying strictly inside one another.
bool spansMeet(double a1, double a2, double b1, double b2, double len)
{
    // With [0, 100], [105, 200] and len 10, the widened end 110 lies past 105, so the spans meet.
    // A second span starting at 110 would only touch and does not count.
    const double lo = std::min(a1, a2) - len, hi = std::max(a1, a2) + len;
    const double clo = std::min(b1, b2), chi = std::max(b1, b2);
    auto inside = [](double v, double from, double to) { return v > from && v < to; };
    // The last two tests are for a second span that encloses the widened first one, where neither
    // of its own ends lies inside.
    return inside(b1, lo, hi) || inside(b2, lo, hi) || inside(lo, clo, chi) || inside(hi, clo, chi);
}

// A result equal to len means no snap, so an offset of exactly len, in either direction, is
// already out of reach.
float snapOffset(double offset, float len) { return std::abs(offset) < len ? float(offset) : len; }

} // namespace

// The result is in the coordinates that the limits from tabSize() use; without a tab it stays in
// screen coordinates.
QPointF MovableViewCtr::pointerInTab(const QMouseEvent *event) const
{
    const QWidget *tab = tabView();
    return tab ? tab->mapFromGlobal(event->globalPosition()) : event->globalPosition();
}

// ---- Moving --------------------------------------------------------------------

void MovableViewCtr::onMouseDown(QMouseEvent *event)
{
    if (!view())
        return;
    // Keeps the distance from the frame's corner to the pointer: a press at (130, 90) on a frame
    // at (100, 80) stores (30, 10). doMoving subtracts it, so the frame does not jump to the
    // pointer.
    m_dragNormal = pointerInTab(event) - QPointF(m_view->pos());
    makeFocus();
}

void MovableViewCtr::letMoving(QMouseEvent *event)
{
    if (m_canMoving && m_view)
        doMoving(pointerInTab(event));
    recalculateRatioZoom();
}

void MovableViewCtr::doMoving(const QPointF &pointer)
{
    const QSizeF tab = tabSize();
    const double W = tab.width(), H = tab.height();
    QPointF p = pointer;
    if (m_delegate && m_delegate->isEnableMagnet()) {
        // The trial is where the frame would land without a snap. The whole frame moves, so its
        // four sides may all catch, and the offset goes to the pointer so that the limits below
        // still apply afterwards.
        const QSizeF snap = magnetProccess(QRectF(p - m_dragNormal, QSizeF(m_view->size())), true, true, true, true);
        p += QPointF(snap.width(), snap.height());
    }
    // Holding the pointer inside the tab first makes a drag beyond the edge act as if the pointer
    // had stopped there.
    p.setX(hold(p.x(), 0, W));
    p.setY(hold(p.y(), 0, H));
    // Sideways the frame may leave the tab until a strip of kMargin remains: its right edge stops
    // at kMargin on the left, its left edge at W - kMargin on the right. Upwards it may go out by
    // kMargin at most.
    const double x = hold(p.x() - m_dragNormal.x(), kMargin - m_view->width(), W - kMargin);
    const double y = hold(p.y() - m_dragNormal.y(), -kMargin, H - kMargin);
    m_view->move(int(std::lround(x)), int(std::lround(y)));
    recalculateRatioZoom();
}

void MovableViewCtr::finishMoving()
{
    if (!m_view)
        return;
    if (m_screenSetting && m_screenSetting->isMDI) {
        m_screenSetting->rectMDI = viewFrame();
        // A dragged bar also becomes the remembered bar place, stored with the tab size it was
        // measured in. minimizeWindow and getMinimizeFrame need both to shift it after the tab's
        // height has changed.
        if (m_isMinimized) {
            m_minimizeFrame = viewFrame();
            m_parentRectAtCalcTime = QRectF(QPointF(0, 0), tabSize());
        }
    }
    recalculateRatioZoom();
}

// ---- Resizing ------------------------------------------------------------------

void MovableViewCtr::applyResizedRect(const QRectF &rect, bool needChangeY)
{
    // Only the position is rounded here. The content controller, if there is one, decides the
    // final rectangle, and needChangeY tells it that the upper edge is being dragged.
    const QRectF proposed(std::round(rect.x()), std::round(rect.y()), rect.width(), rect.height());
    setViewFrame(m_contentCtr ? m_contentCtr->editRectBeforeChange(proposed, needChangeY) : proposed);
}

void MovableViewCtr::putResponderAside()
{
    // A chart gives up the keyboard focus while it is resized.
    if (m_respondersPutAside || !m_contentCtr || !m_contentCtr->isChartViewCtrl())
        return;
    // The flag is set before the focus is read, so later events of the same drag return early and
    // do not replace the saved widget with the state after clearFocus().
    m_respondersPutAside = true;
    m_lastResponder = m_view->window()->focusWidget();
    if (m_lastResponder)
        m_lastResponder->clearFocus();
}

void MovableViewCtr::resizeByBorder(int borderType, QMouseEvent *event)
{
    if (!m_view || borderType < BorderView::Top || borderType > BorderView::Bottom)
        return;
    const QRectF f = viewFrame();
    const double x = f.x(), y = f.y(), w = std::trunc(f.width()), h = std::trunc(f.height());
    const bool leadingSide = borderType == BorderView::Top || borderType == BorderView::Left;
    // The point that stays still: the lower right corner when the top or left border is dragged,
    // otherwise the upper left one. The new size is measured from it to the pointer.
    const QPointF a = leadingSide ? QPointF(x + f.width(), y + f.height()) : QPointF(x, y);
    const QSizeF tab = tabSize();
    const double W = tab.width(), H = tab.height();
    QPointF p = pointerInTab(event);
    if (m_delegate && m_delegate->isEnableMagnet()) {
        QRectF trial;
        switch (borderType) {
        case BorderView::Top: trial = QRectF(x, p.y(), w, std::trunc(y + f.height() - p.y())); break;
        case BorderView::Left: trial = QRectF(p.x(), y, std::trunc(x + f.width() - p.x()), h); break;
        case BorderView::Right: trial = QRectF(x, y, std::trunc(p.x() - x), h); break;
        default: trial = QRectF(x, y, w, std::trunc(p.y() - y)); break;
        }
        // Only the dragged border may snap; the other three stay where they are and must not pull
        // the pointer.
        const QSizeF snap = magnetProccess(trial, borderType == BorderView::Top, borderType == BorderView::Bottom,
                                           borderType == BorderView::Left, borderType == BorderView::Right);
        p += QPointF(snap.width(), snap.height());
    }
    // The dragged border can reach the tab's edge on its own side, while the opposite limit stays
    // kMargin inside the tab.
    p.setX(hold(p.x(), borderType == BorderView::Left ? 0 : kMargin, borderType == BorderView::Right ? W : W - kMargin));
    p.setY(hold(p.y(), borderType == BorderView::Top ? 0 : kMargin, borderType == BorderView::Bottom ? H : H - kMargin));
    const double dx = std::trunc(p.x() - a.x());
    const double dy = std::trunc(p.y() - a.y());
    QRectF r;
    switch (borderType) {
    case BorderView::Top: {
        // dy is negative while the pointer is above the fixed lower edge. With that edge at 400
        // and the pointer at 100, d is -300, giving y 100 and height 300; the minimum height
        // replaces any smaller distance.
        const double d = std::min(dy, -kMinimumHeight);
        r = QRectF(x, a.y() + d, w, -d);
        break;
    }
    case BorderView::Left: {
        const double d = std::min(dx, -kMinimumWidth);
        r = QRectF(a.x() + d, y, -d, h);
        break;
    }
    case BorderView::Right: r = QRectF(x, y, std::max(dx, kMinimumWidth), h); break;
    default: r = QRectF(x, y, w, std::max(dy, kMinimumHeight)); break;
    }
    applyResizedRect(r, borderType == BorderView::Top);
    // The other borders are switched off for the length of the drag; finishResizeBorder switches
    // them on again.
    for (int type = BorderView::Top; type <= BorderView::Bottom; ++type)
        setBorderEnable(type == borderType, type);
    recalculateRatioZoom();
    putResponderAside();
}

void MovableViewCtr::resizeByCorner(int cornerType, QMouseEvent *event)
{
    if (!m_view || cornerType < CornerView::UpperLeft || cornerType > CornerView::LowerRight)
        return;
    // Stops letMoving from moving the frame while a corner is dragged, until finishResizeBorder
    // sets it back.
    m_canMoving = false;
    const QRectF f = viewFrame();
    const bool left = cornerType == CornerView::UpperLeft || cornerType == CornerView::LowerLeft;
    const bool upper = cornerType == CornerView::UpperLeft || cornerType == CornerView::UpperRight;
    // The fixed corner, opposite the dragged one.
    const QPointF a(left ? f.x() + f.width() : f.x(), upper ? f.y() + f.height() : f.y());
    const QSizeF tab = tabSize();
    const double W = tab.width(), H = tab.height();
    QPointF p = pointerInTab(event);
    if (m_delegate && m_delegate->isEnableMagnet()) {
        // On each axis the trial rectangle starts at the pointer if the left or upper side is
        // dragged, and at the fixed corner otherwise, so its two free sides follow the pointer.
        const double tx = left ? p.x() : a.x(), ty = upper ? p.y() : a.y();
        const QRectF trial(tx, ty, std::trunc(left ? a.x() - p.x() : p.x() - a.x()),
                           std::trunc(upper ? a.y() - p.y() : p.y() - a.y()));
        const QSizeF snap = magnetProccess(trial, upper, !upper, left, !left);
        p += QPointF(snap.width(), snap.height());
    }
    p.setX(hold(p.x(), left ? 0 : kMargin, left ? W - kMargin : W));
    p.setY(hold(p.y(), upper ? 0 : kMargin, upper ? H - kMargin : H));
    double dx = std::trunc(p.x() - a.x());
    double dy = std::trunc(p.y() - a.y());
    double x = a.x(), y = a.y(), w, h;
    if (left) {
        // The minimum is applied to the signed distance, so the frame grows away from the fixed
        // corner and that corner keeps its place even when the pointer passes it.
        dx = std::min(dx, -kMinimumWidth);
        x = a.x() + dx;
        w = -dx;
    } else {
        w = std::max(dx, kMinimumWidth);
    }
    if (upper) {
        dy = std::min(dy, -kMinimumHeight);
        y = a.y() + dy;
        h = -dy;
    } else {
        h = std::max(dy, kMinimumHeight);
    }
    applyResizedRect(QRectF(x, y, w, h), upper);
    recalculateRatioZoom();
    putResponderAside();
}

void MovableViewCtr::finishResizeBorder()
{
    if (!m_view)
        return;
    m_canMoving = true;
    // Both calls do nothing unless the frame is in the normal state, so a minimised or maximised
    // frame does not get its handles back here.
    setAllBorderEnable(true);
    setAllCornerEnable(true);
    if (m_screenSetting)
        m_screenSetting->rectMDI = viewFrame();
    // Focus goes back only if this resize took it away. The flag is separate from the saved widget
    // because there may have been no focused widget to save.
    if (m_respondersPutAside) {
        m_respondersPutAside = false;
        if (m_lastResponder)
            m_lastResponder->setFocus();
        m_lastResponder = nullptr;
    }
}

// ---- Corner cursors ----------------------------------------------------------------

void MovableViewCtr::updateCursorWithRect(const QRectF &rect)
{
    if (!m_awoken)
        return;
    const QSizeF tab = tabSize();
    const double W = tab.width(), H = tab.height();
    const double x = rect.x(), y = rect.y(), r = rect.x() + rect.width(), b = rect.y() + rect.height();
    const bool bar = rect.width() == kMinimizedWidth && rect.height() == kMinimizedHeight;
    // A corner lying exactly in the tab's own corner gets the cursor pointing inwards, and this
    // test comes before the one for the bar size. Elsewhere a bar shows the outward direction and
    // other frames the two-way cursor.
    m_upperLeftCorner->setCursorType(x == 0 && y == 0 ? CornerView::SE : bar ? CornerView::NW : CornerView::NWSE);
    m_upperRightCorner->setCursorType(y == 0 && r == W ? CornerView::SW : bar ? CornerView::NE : CornerView::NESW);
    m_lowerRightCorner->setCursorType(r == W && b == H ? CornerView::NW : bar ? CornerView::SE : CornerView::NWSE);
    m_lowerLeftCorner->setCursorType(x == 0 && b == H ? CornerView::NE : bar ? CornerView::SW : CornerView::NESW);
}

std::optional<QCursor> MovableViewCtr::getCursorFromCorner(int cornerType) const
{
    // The order must follow the numbers of the corner types: upper left, lower left, upper right,
    // lower right.
    const CornerView *corners[] = {m_upperLeftCorner, m_lowerLeftCorner, m_upperRightCorner, m_lowerRightCorner};
    if (cornerType < 0 || cornerType > 3 || !corners[cornerType])
        return std::nullopt;
    return corners[cornerType]->getCursor();
}

void MovableViewCtr::didMoveToSuperview() { updateCursorWithRect(viewFrame()); }

// ---- The magnet ------------------------------------------------------------------

float MovableViewCtr::getVerticalOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                        const QPointF &point4, float magnetLen)
{
    if (!spansMeet(point1.x(), point2.x(), point3.x(), point4.x(), magnetLen))
        return magnetLen;
    // The result is what must be added to the trial side: one at y 207 near a side at y 200 gives
    // -7, if the magnet reaches that far.
    return snapOffset(point3.y() - point1.y(), magnetLen);
}

float MovableViewCtr::getHorizonOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                       const QPointF &point4, float magnetLen)
{
    if (!spansMeet(point1.y(), point2.y(), point3.y(), point4.y(), magnetLen))
        return magnetLen;
    return snapOffset(point3.x() - point1.x(), magnetLen);
}

QSizeF MovableViewCtr::magnetProccess(const QRectF &rect, bool top, bool bottom, bool left, bool right)
{
    float bestHorizontal = kMagnetLen;
    float bestVertical = kMagnetLen;
    QList<QRectF> candidates;
    if (m_delegate)
        for (MovableViewCtr *other : m_delegate->getAllMDIView())
            if (other && other != this && other->m_view)
                candidates.append(other->viewFrame());
    // The tab is treated as one more frame, so its edges attract in the same way.
    candidates.append(QRectF(QPointF(0, 0), tabSize()));

    // This order follows the indexes of sidesOf and differs from the order of the parameters.
    const bool enabled[4] = {top, right, bottom, left};
    const auto trialSides = sidesOf(rect);
    for (int s = 0; s < 4; ++s) {
        if (!enabled[s])
            continue;
        const Side &trial = trialSides[s];
        for (const QRectF &candidate : candidates) {
            for (const Side &other : sidesOf(candidate)) {
                // Both parallel sides of a candidate are tried, so frames can line up on the same
                // edge as well as stand side by side.
                if (other.horizontal != trial.horizontal)
                    continue;
                if (trial.horizontal) {
                    const float off = getVerticalOffset(trial.from, trial.to, other.from, other.to, kMagnetLen);
                    // The comparison is strict, so the first of two equally near sides wins and a
                    // "no snap" result does not replace a found offset.
                    if (std::abs(off) < std::abs(bestVertical))
                        bestVertical = off;
                } else {
                    const float off = getHorizonOffset(trial.from, trial.to, other.from, other.to, kMagnetLen);
                    if (std::abs(off) < std::abs(bestHorizontal))
                        bestHorizontal = off;
                }
            }
        }
    }
    // An untouched kMagnetLen becomes zero, since callers add the result to the pointer without
    // checking it.
    return QSizeF(bestHorizontal == kMagnetLen ? 0.0 : bestHorizontal, bestVertical == kMagnetLen ? 0.0 : bestVertical);
}
