/*
 * Draws two-tone edge lines by running each enabled edge rule twice, first for an outer rectangle
 * and then for an inner one. The switches and the gap rectangle are only stored by the setters and
 * take effect at the next paint, so the caller must call update() after changing them. All rules
 * share one flipped coordinate system, in which a larger y is nearer the top of the widget.
 */
#include "ui/widgets/CustomContainerView.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A closed strip between two x and two y values, filled.
void fillStrip(QPainter &painter, double x1, double y1, double x2, double y2, const QColor &colour)
{
    // The corners may come in either order: the left edges pass an x2 smaller than x1.
    QPainterPath path;
    path.moveTo(x1, y1);
    path.lineTo(x2, y1);
    path.lineTo(x2, y2);
    path.lineTo(x1, y2);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

} // namespace

CustomContainerView::CustomContainerView(QWidget *parent)
    : QWidget(parent),
      m_strokeColor1(QColor::fromRgbF(0.517647f, 0.517647f, 0.517647f, 1.0f)),
      m_strokeColor2(QColor::fromRgbF(0, 0, 0, 1.0f))
{
}

void CustomContainerView::redrawTopLine(const QRectF &frame)
{
    // Only the x and width of the rectangle are used in painting. Leave drawTopLine() off for a
    // view with a gap, since its unbroken line would fill the gap and cannot be switched off
    // again.
    m_isRedrawTopLine = true;
    m_frameRedraw = frame;
}

void CustomContainerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // y grows upward from the bottom edge, as the line rules are written.
    painter.translate(0, height());
    painter.scale(1, -1);
    const QRectF b(0, 0, width(), height());
    // For a view of 100 x 50, outer runs from 0.5 to 99.5 and inner from 2 to 98 across. The
    // strips lie just outside these rectangles, so the left inner line covers x 1 to 2, while the
    // outer one covers -0.5 to 0.5 and is half clipped.
    const QRectF outer(b.x() + 0.5, b.y() + 0.5, b.width() - 1, b.height() - 1);
    const QRectF inner = outer.adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor colours[2] = {m_strokeColor1, m_strokeColor2};
    const QRectF rects[2] = {outer, inner};
    const auto forBoth = [&](auto &&strip) {
        for (int k = 0; k < 2; ++k) {
            // minY is QRectF::top() here, maxY bottom().
            const QRectF &r = rects[k];
            strip(r.left(), r.top(), r.right(), r.bottom(), k == 1, colours[k]);
        }
    };
    if (m_isDrawLeftLine)
        forBoth([&](double minX, double minY, double, double maxY, bool, const QColor &c) {
            fillStrip(painter, minX, minY, minX - 1, maxY, c);
        });
    if (m_isDrawRightLine)
        forBoth([&](double, double minY, double maxX, double maxY, bool, const QColor &c) {
            fillStrip(painter, maxX, minY, maxX + 1, maxY, c);
        });
    if (m_isDrawLeftLinePlus1PixelAtBottom)
        forBoth([&](double minX, double minY, double, double maxY, bool, const QColor &c) {
            // Two points further down take the inner line from y 2 to 0, the widget's bottom edge;
            // the top variants do the same upward.
            fillStrip(painter, minX, minY - 2, minX - 1, maxY, c);
        });
    if (m_isDrawRightLinePlus1PixelAtBottom)
        forBoth([&](double, double minY, double maxX, double maxY, bool, const QColor &c) {
            fillStrip(painter, maxX, minY - 2, maxX + 1, maxY, c);
        });
    if (m_isDrawLeftLinePlus1PixelAtTop)
        forBoth([&](double minX, double minY, double, double maxY, bool, const QColor &c) {
            fillStrip(painter, minX, minY, minX - 1, maxY + 2, c);
        });
    if (m_isDrawRightLinePlus1PixelAtTop)
        forBoth([&](double, double minY, double maxX, double maxY, bool, const QColor &c) {
            fillStrip(painter, maxX, minY, maxX + 1, maxY + 2, c);
        });
    if (m_isDrawTopLine)
        forBoth([&](double minX, double, double maxX, double maxY, bool isInner, const QColor &c) {
            // The inner line is one point longer at each end, so it fills the corners where it
            // meets the inner side lines.
            const double d = isInner ? 1 : 0;
            fillStrip(painter, minX - d, maxY, maxX + d, maxY + 1, c);
        });
    if (m_isDrawBottomLine)
        forBoth([&](double minX, double minY, double maxX, double, bool isInner, const QColor &c) {
            const double d = isInner ? 1 : 0;
            fillStrip(painter, minX - d, minY - 1, maxX + d, minY, c);
        });
    if (m_isRedrawTopLine) {
        const QRectF &gap = m_frameRedraw;
        forBoth([&](double minX, double, double maxX, double maxY, bool isInner, const QColor &c) {
            const double d = isInner ? 1 : 0;
            // With a gap at x 10 and width 30 in a view 100 wide, the outer line covers 0.5 to
            // 10.5 and 40 to 99.5, the inner one 1 to 12 and 40 to 99.
            fillStrip(painter, minX - d, maxY, minX + gap.x(), maxY + 1, c);
            fillStrip(painter, gap.x() + gap.width(), maxY, maxX + d, maxY + 1, c);
        });
    }
}
