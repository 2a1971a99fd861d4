/*
 * Draws a corner's L and reports drags and releases to the delegate. The corner type decides which
 * two strips are painted and which number goes out with a drag; the cursor type is set separately
 * and decides only the cursor. makeCursor answers the base class's currentCursor and keeps its
 * result for getCursor.
 */
#include "mainwindow/CornerView.h"

#include <QHash>
#include <QPainter>
#include "mainwindow/ChildMovableViewDelegate.h"
#include "ui/theme/ThemeUtils.h"

namespace {
constexpr int kStrip = 2;
}

CornerView::CornerView(int cornerType, QWidget *parent)
    : FrameHandleView(parent),
      m_cornerType(cornerType)
{
    refreshCursor();
}

void CornerView::setCornerType(int type)
{
    // The cursor hangs on the cursor type alone, so a new corner type needs just a repaint.
    m_cornerType = type;
    update();
}

void CornerView::setCursorType(int type)
{
    if (type == m_cursorType)
        return;
    m_cursorType = type;
    refreshCursor();
}

QCursor CornerView::makeCursor()
{
    m_cursor = !enabled() || isHiddenAtCursor() ? QCursor(Qt::ArrowCursor) : cursorForType(m_cursorType);
    return m_cursor;
}

QString CornerView::cursorImageName(int cursorType)
{
    switch (cursorType) {
    case NWSE: return QStringLiteral("NWSEResizeCursor");
    case NESW: return QStringLiteral("NESWResizeCursor");
    case NE: return QStringLiteral("NEResizeCursor");
    case NW: return QStringLiteral("NWResizeCursor");
    case SE: return QStringLiteral("SEResizeCursor");
    case SW: return QStringLiteral("SWResizeCursor");
    default: return QString();
    }
}

QCursor CornerView::cursorForType(int cursorType)
{
    // One cursor per type is kept for the whole process and shared by the corners. The fallback is
    // stored too, so the image of a type is looked up once, whether or not it was found.
    static QHash<int, QCursor> cursors;
    if (const auto it = cursors.constFind(cursorType); it != cursors.cend())
        return *it;
    const QPixmap image = bundleImageNamed(QStringLiteral("frame/") + cursorImageName(cursorType));
    QCursor cursor;
    if (!image.isNull())
        cursor = QCursor(image, 8, 8);
    else // without the picture, the nearest cursor of the desktop
        cursor = QCursor(cursorType == NESW || cursorType == NE || cursorType == SW ? Qt::SizeBDiagCursor
                                                                                   : Qt::SizeFDiagCursor);
    cursors.insert(cursorType, cursor);
    return cursor;
}

void CornerView::dragged(QMouseEvent *event) { delegate()->resizeByCorner(m_cornerType, event); }

void CornerView::released() { delegate()->finishResizeBorder(); }

void CornerView::paintEvent(QPaintEvent *)
{
    if (!borderColor().isValid())
        return;
    const QRect r = rect();
    const QRect left(r.x(), r.y(), kStrip, r.height());
    // QRect::right() and bottom() name the last pixel inside, hence the + 1: in a view 10 by 10
    // the right strip covers columns 8 and 9, the bottom strip rows 8 and 9.
    const QRect right(r.right() + 1 - kStrip, r.y(), kStrip, r.height());
    const QRect top(r.x(), r.y(), r.width(), kStrip);
    const QRect bottom(r.x(), r.bottom() + 1 - kStrip, r.width(), kStrip);
    QPainter painter(this);
    switch (m_cornerType) {
    case UpperLeft: painter.fillRect(left, borderColor()); painter.fillRect(top, borderColor()); break;
    case LowerLeft: painter.fillRect(left, borderColor()); painter.fillRect(bottom, borderColor()); break;
    case UpperRight: painter.fillRect(right, borderColor()); painter.fillRect(top, borderColor()); break;
    case LowerRight: painter.fillRect(right, borderColor()); painter.fillRect(bottom, borderColor()); break;
    default: break;
    }
}
