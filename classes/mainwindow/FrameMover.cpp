/*
 * Turns pointer events on a frame's title bar, edges and corners into a new place or size for the
 * frame. Each event is mapped to tab coordinates, shifted by the magnet, held within the tab's
 * limits and then applied. A move needs the grab point that the press stored; a resize works from
 * the side or corner that stays fixed, and needs finishResizeBorder at its end to allow moving
 * again, enable the handles and give back the focus.
 */
#include "mainwindow/FrameMover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <cmath>
#include "core/settings/SettingScreen.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/CornerView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"

namespace {

// The frame's limits (MovableViewCtr.h).
constexpr double kMargin = MovableViewCtr::kMargin;
constexpr double kMinimumWidth = MovableViewCtr::kMinimumWidth;
constexpr double kMinimumHeight = MovableViewCtr::kMinimumHeight;
constexpr double kMinimizedWidth = MovableViewCtr::kMinimizedWidth;
constexpr double kMinimizedHeight = MovableViewCtr::kMinimizedHeight;
constexpr float kMagnetLen = MovableViewCtr::kMagnetLen;

// v held within [low, high]; low wins when the range is empty.
double hold(double v, double low, double high)
{
    return std::max(low, std::min(v, high));
}

// The sides of a rectangle, each from its smaller end to its larger one:
// 0 top, 1 right, 2 bottom, 3 left.
struct Side
{
    QPointF from, to;
    bool horizontal;
};

std::array<Side, 4> sidesOf(const QRectF &r)
{
    // The smaller and larger ends are sorted because a trial rectangle dragged past its fixed side
    // has a negative size: y 300 with height -40 gives top 260 and bottom 300.
    const double l = std::min(r.left(), r.right()), rt = std::max(r.left(), r.right());
    const double t = std::min(r.top(), r.bottom()), b = std::max(r.top(), r.bottom());
    return {Side{{l, t}, {rt, t}, true}, Side{{rt, t}, {rt, b}, false}, Side{{l, b}, {rt, b}, true},
            Side{{l, t}, {l, b}, false}};
}

// Whether the span [a1, a2] widened by len at both ends and the span
// [b1, b2] overlap, by the ends lying strictly inside one another.
bool spansMeet(double a1, double a2, double b1, double b2, double len)
{
    // With len 5, [0, 10] becomes (-5, 15): a span from 12 to 20 meets it, one from 15 to 20 does
    // not. The widening also lets two identical spans meet, which the strict comparisons alone
    // would refuse.
    const double lo = std::min(a1, a2) - len, hi = std::max(a1, a2) + len;
    const double clo = std::min(b1, b2), chi = std::max(b1, b2);
    auto inside = [](double v, double from, double to) { return v > from && v < to; };
    return inside(b1, lo, hi) || inside(b2, lo, hi) || inside(lo, clo, chi) || inside(hi, clo, chi);
}

float snapOffset(double offset, float len)
{
    // The answer len itself means "no snap", so a real offset is always smaller in size. With len
    // 8, -5 stays -5, while 8 and -8 both give 8.
    return std::abs(offset) < len ? float(offset) : len;
}

} // namespace

QPointF FrameMover::pointerInTab(const QMouseEvent *event) const
{
    const QWidget *tab = m_frame.tabView();
    return tab ? tab->mapFromGlobal(event->globalPosition()) : event->globalPosition();
}

// ---- Moving --------------------------------------------------------------------

void FrameMover::onMouseDown(QMouseEvent *event)
{
    MainView *view = m_frame.view();
    if (!view)
        return;
    // The offset of the pointer within the frame is kept for the whole drag, so that the frame
    // does not jump its corner to the pointer on the first move.
    m_dragNormal = pointerInTab(event) - QPointF(view->pos());
    m_frame.makeFocus();
}

void FrameMover::letMoving(QMouseEvent *event)
{
    // When the frame may not move, the event changes no position, but the ratios are still
    // recalculated.
    if (m_canMoving && m_frame.loadedView())
        doMoving(pointerInTab(event));
    m_frame.states().recalculateRatioZoom();
}

void FrameMover::doMoving(const QPointF &pointer)
{
    MainView *view = m_frame.loadedView();
    const QSizeF tab = m_frame.tabSize();
    const double W = tab.width(), H = tab.height();
    QPointF p = pointer;
    if (m_frame.delegate() && m_frame.delegate()->isEnableMagnet()) {
        // All four sides of the place the frame would take are tried. The snap shifts the pointer
        // rather than the frame, so the limits below apply to the snapped place as well.
        const QSizeF snap = magnetProccess(QRectF(p - m_dragNormal, QSizeF(view->size())), true, true, true, true);
        p += QPointF(snap.width(), snap.height());
    }
    p.setX(hold(p.x(), 0, W));
    p.setY(hold(p.y(), 0, H));
    // The pointer is already inside the tab; this second limit is for the frame's corner. At the
    // left the frame may leave the tab until kMargin of its width remains, at the right and bottom
    // until its corner is kMargin from the edge, and at the top by kMargin at most, which keeps
    // the title bar within reach.
    const double x = hold(p.x() - m_dragNormal.x(), kMargin - view->width(), W - kMargin);
    const double y = hold(p.y() - m_dragNormal.y(), -kMargin, H - kMargin);
    view->move(int(std::lround(x)), int(std::lround(y)));
    m_frame.states().recalculateRatioZoom();
}

// ---- Resizing ------------------------------------------------------------------

void FrameMover::applyResizedRect(const QRectF &rect, bool needChangeY)
{
    // Only the origin is rounded here; the sizes come in truncated or at their minimum. The
    // content may then replace the rectangle before it is set, and needChangeY tells it that the
    // top edge is the one being dragged.
    const QRectF proposed(std::round(rect.x()), std::round(rect.y()), rect.width(), rect.height());
    m_frame.setViewFrame(m_frame.contentCtr() ? m_frame.contentCtr()->editRectBeforeChange(proposed, needChangeY)
                                              : proposed);
}

void FrameMover::putResponderAside()
{
    // A chart gives up the keyboard focus while it is resized.
    if (m_respondersPutAside || !m_frame.contentCtr() || !m_frame.contentCtr()->isChartViewCtrl())
        return;
    // Set on the first step of a resize, so that later steps do not overwrite the remembered
    // widget with the focus left after clearFocus. The callers have already checked that the view
    // is loaded.
    m_respondersPutAside = true;
    m_lastResponder = m_frame.loadedView()->window()->focusWidget();
    if (m_lastResponder)
        m_lastResponder->clearFocus();
}

void FrameMover::resizeByBorder(int borderType, QMouseEvent *event)
{
    // This test and the loop at the end both take Top and Bottom as the two ends of the border
    // numbers.
    if (!m_frame.loadedView() || borderType < BorderView::Top || borderType > BorderView::Bottom)
        return;
    const QRectF f = m_frame.viewFrame();
    const double x = f.x(), y = f.y(), w = std::trunc(f.width()), h = std::trunc(f.height());
    const bool leadingSide = borderType == BorderView::Top || borderType == BorderView::Left;
    // The point that must not move: the lower right corner when the top or left edge is dragged,
    // else the upper left one. It uses the full size, not the truncated one.
    const QPointF a = leadingSide ? QPointF(x + f.width(), y + f.height()) : QPointF(x, y);
    const QSizeF tab = m_frame.tabSize();
    const double W = tab.width(), H = tab.height();
    QPointF p = pointerInTab(event);
    if (m_frame.delegate() && m_frame.delegate()->isEnableMagnet()) {
        QRectF trial;
        switch (borderType) {
        case BorderView::Top:
            trial = QRectF(x, p.y(), w, std::trunc(y + f.height() - p.y()));
            break;
        case BorderView::Left:
            trial = QRectF(p.x(), y, std::trunc(x + f.width() - p.x()), h);
            break;
        case BorderView::Right:
            trial = QRectF(x, y, std::trunc(p.x() - x), h);
            break;
        default:
            trial = QRectF(x, y, w, std::trunc(p.y() - y));
            break;
        }
        // Only the dragged side is tried, so the snap can shift the pointer along that side's axis
        // alone; the other part is 0.
        const QSizeF snap = magnetProccess(trial, borderType == BorderView::Top, borderType == BorderView::Bottom,
                                           borderType == BorderView::Left, borderType == BorderView::Right);
        p += QPointF(snap.width(), snap.height());
    }
    // The dragged edge may reach the tab's edge on its own side but stops kMargin short of the
    // opposite one. The limit on the other axis has no effect on the result.
    p.setX(
        hold(p.x(), borderType == BorderView::Left ? 0 : kMargin, borderType == BorderView::Right ? W : W - kMargin));
    p.setY(
        hold(p.y(), borderType == BorderView::Top ? 0 : kMargin, borderType == BorderView::Bottom ? H : H - kMargin));
    const double dx = std::trunc(p.x() - a.x());
    const double dy = std::trunc(p.y() - a.y());
    QRectF r;
    switch (borderType) {
    case BorderView::Top: {
        const double d = std::min(dy, -kMinimumHeight);
        r = QRectF(x, a.y() + d, w, -d);
        break;
    }
    case BorderView::Left: {
        // Both distances are negative on the left, so the smaller one is the larger width. With
        // the fixed side at 400 and the pointer at 150, dx is -250 and the frame runs from 150 to
        // 400, if 250 is at least kMinimumWidth. A pointer beyond 400 gives the minimum width, and
        // the right side still stays at 400.
        const double d = std::min(dx, -kMinimumWidth);
        r = QRectF(a.x() + d, y, -d, h);
        break;
    }
    case BorderView::Right:
        r = QRectF(x, y, std::max(dx, kMinimumWidth), h);
        break;
    default:
        r = QRectF(x, y, w, std::max(dy, kMinimumHeight));
        break;
    }
    applyResizedRect(r, borderType == BorderView::Top);
    // Just the edge in use stays enabled during the drag; finishResizeBorder enables the others
    // again.
    for (int type = BorderView::Top; type <= BorderView::Bottom; ++type)
        m_frame.states().setBorderEnable(type == borderType, type);
    m_frame.states().recalculateRatioZoom();
    putResponderAside();
}

void FrameMover::resizeByCorner(int cornerType, QMouseEvent *event)
{
    if (!m_frame.loadedView() || cornerType < CornerView::UpperLeft || cornerType > CornerView::LowerRight)
        return;
    // Stops letMoving from shifting the frame while its corner is dragged. finishResizeBorder
    // lifts this.
    m_canMoving = false;
    const QRectF f = m_frame.viewFrame();
    const bool left = cornerType == CornerView::UpperLeft || cornerType == CornerView::LowerLeft;
    const bool upper = cornerType == CornerView::UpperLeft || cornerType == CornerView::UpperRight;
    // The fixed corner, opposite the dragged one.
    const QPointF a(left ? f.x() + f.width() : f.x(), upper ? f.y() + f.height() : f.y());
    const QSizeF tab = m_frame.tabSize();
    const double W = tab.width(), H = tab.height();
    QPointF p = pointerInTab(event);
    if (m_frame.delegate() && m_frame.delegate()->isEnableMagnet()) {
        // The trial rectangle starts at the pointer on a dragged left or upper side and at the
        // fixed corner otherwise. Two sides are tried, one for each axis, so a corner can snap
        // both ways at once.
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
    // With the fixed corner at (400, 300) and the upper left one dragged to (150, 100), dx is -250
    // and dy -200: the result is x 150, y 100, 250 wide and 200 high, as long as both reach the
    // minimums. Otherwise the minimum is measured from the fixed corner.
    if (left) {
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
    m_frame.states().recalculateRatioZoom();
    putResponderAside();
}

void FrameMover::finishResizeBorder()
{
    if (!m_frame.loadedView())
        return;
    m_canMoving = true;
    m_frame.states().setAllBorderEnable(true);
    m_frame.states().setAllCornerEnable(true);
    // The rectangle is written to the settings here, once the drag ends, and not at each step.
    if (const std::shared_ptr<SettingScreen> &setting = m_frame.screenSetting())
        setting->rectMDI = m_frame.viewFrame();
    if (m_respondersPutAside) {
        m_respondersPutAside = false;
        // The pointer is guarded, so a widget deleted during the resize is simply not focused.
        if (m_lastResponder)
            m_lastResponder->setFocus();
        m_lastResponder = nullptr;
    }
}

// ---- Corner cursors ----------------------------------------------------------------

void FrameMover::updateCursorWithRect(const QRectF &rect)
{
    if (!m_frame.isAwoken())
        return;
    const QSizeF tab = m_frame.tabSize();
    const double W = tab.width(), H = tab.height();
    const double x = rect.x(), y = rect.y(), r = rect.x() + rect.width(), b = rect.y() + rect.height();
    // Compared exactly: a frame counts as a bar only at precisely the minimised size.
    const bool bar = rect.width() == kMinimizedWidth && rect.height() == kMinimizedHeight;
    // A corner lying in the tab's own corner can only go inwards, and this case is tested before
    // the bar. A bar can only grow, so its cursors point outwards; other corners show both
    // directions. In an 800 by 600 tab, a frame at (0, 0) of 400 by 600 gets SE at the upper left,
    // NE at the lower left and two-way cursors at the right.
    m_frame.controls().upperLeftCorner->setCursorType(x == 0 && y == 0 ? CornerView::SE
                                                          : bar        ? CornerView::NW
                                                                       : CornerView::NWSE);
    m_frame.controls().upperRightCorner->setCursorType(y == 0 && r == W ? CornerView::SW
                                                           : bar        ? CornerView::NE
                                                                        : CornerView::NESW);
    m_frame.controls().lowerRightCorner->setCursorType(r == W && b == H ? CornerView::NW
                                                           : bar        ? CornerView::SE
                                                                        : CornerView::NWSE);
    m_frame.controls().lowerLeftCorner->setCursorType(x == 0 && b == H ? CornerView::NE
                                                          : bar        ? CornerView::SW
                                                                       : CornerView::NESW);
}

std::optional<QCursor> FrameMover::getCursorFromCorner(int cornerType) const
{
    // The position in this array is the corner's number: upper left, lower left, upper right,
    // lower right. A new order must follow the numbers the callers pass.
    const CornerView *corners[] = {m_frame.controls().upperLeftCorner, m_frame.controls().lowerLeftCorner,
                                   m_frame.controls().upperRightCorner, m_frame.controls().lowerRightCorner};
    if (cornerType < 0 || cornerType > 3 || !corners[cornerType])
        return std::nullopt;
    return corners[cornerType]->getCursor();
}

// ---- The magnet ------------------------------------------------------------------

float FrameMover::getVerticalOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                    const QPointF &point4, float magnetLen)
{
    // Points 1 and 2 are the ends of the side to be moved, 3 and 4 those of the side it may snap
    // to. For sides at y 103 and 100 with a magnetLen of 8 the answer is -3, a move upwards;
    // magnetLen itself means no snap.
    if (!spansMeet(point1.x(), point2.x(), point3.x(), point4.x(), magnetLen))
        return magnetLen;
    return snapOffset(point3.y() - point1.y(), magnetLen);
}

float FrameMover::getHorizonOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                   const QPointF &point4, float magnetLen)
{
    if (!spansMeet(point1.y(), point2.y(), point3.y(), point4.y(), magnetLen))
        return magnetLen;
    return snapOffset(point3.x() - point1.x(), magnetLen);
}

QSizeF FrameMover::magnetProccess(const QRectF &rect, bool top, bool bottom, bool left, bool right)
{
    // The magnet's full length stands for "nothing found", and an offset must be strictly smaller
    // in size to replace it.
    float bestHorizontal = kMagnetLen;
    float bestVertical = kMagnetLen;
    QList<QRectF> candidates;
    if (m_frame.delegate())
        for (MovableViewCtr *other : m_frame.delegate()->getAllMDIView())
            if (other && other != &m_frame && other->loadedView())
                candidates.append(other->viewFrame());
    candidates.append(QRectF(QPointF(0, 0), m_frame.tabSize()));

    const bool enabled[4] = {top, right, bottom, left};
    const auto trialSides = sidesOf(rect);
    for (int s = 0; s < 4; ++s) {
        if (!enabled[s])
            continue;
        const Side &trial = trialSides[s];
        for (const QRectF &candidate : candidates) {
            for (const Side &other : sidesOf(candidate)) {
                // Only parallel sides are compared, but either of the two: a top edge can snap to
                // another frame's top or bottom.
                if (other.horizontal != trial.horizontal)
                    continue;
                if (trial.horizontal) {
                    const float off = getVerticalOffset(trial.from, trial.to, other.from, other.to, kMagnetLen);
                    // The nearest side wins whatever its direction: -3 beats 6. On a tie the first
                    // one found stays, and the frames come before the tab.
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
    // "Nothing found" becomes 0 here, as the callers add the result to the pointer unchecked.
    return QSizeF(bestHorizontal == kMagnetLen ? 0.0 : bestHorizontal, bestVertical == kMagnetLen ? 0.0 : bestVertical);
}
