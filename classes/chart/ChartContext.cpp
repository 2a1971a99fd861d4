/*
 * Draws shapes given in pane coordinates, with y growing upwards, on a QPainter whose y grows
 * downwards. Drawing settings live in m_state, which saveGState and restoreGState stack separately
 * from the painter's own state. Each drawing primitive applies them between a painter save and
 * restore, so the painter is left as it was found.
 */
#include "chart/ChartContext.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

ChartContext::ChartContext(QPainter &painter, double paneHeight) : m_painter(painter), m_height(paneHeight) {}

QRectF ChartContext::toDevice(const QRectF &r) const
{
    // The upper edge y + height becomes the device top: in a pane 100 high, y 20 and height 30
    // give a device y of 50.
    return QRectF(r.x(), m_height - r.y() - r.height(), r.width(), r.height());
}

QPainterPath ChartContext::toDevice(const QPainterPath &path) const
{
    return QTransform(1, 0, 0, -1, 0, m_height).map(path);
}

void ChartContext::saveGState()
{
    m_saved.append(m_state);
}

void ChartContext::restoreGState()
{
    // A restore without a matching save leaves the current state as it is.
    if (!m_saved.isEmpty())
        m_state = m_saved.takeLast();
}

QPen ChartContext::pen() const
{
    QPen pen(m_state.stroke);
    pen.setWidthF(m_state.lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!m_state.dash.isEmpty()) {
        // Qt counts dash lengths in pen widths; a zero width draws one device
        // pixel wide and counts as 1.
        const double unit = m_state.lineWidth > 0 ? m_state.lineWidth : 1.0;
        // With a line width of 2, a dash length of 4 becomes 2 pen widths and still draws 4 units
        // long.
        QList<qreal> pattern;
        for (double length : m_state.dash)
            pattern.append(length / unit);
        if (pattern.size() % 2 == 1)
            pattern.append(pattern); // an odd list repeats to make on-off pairs
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    return pen;
}

void ChartContext::applyToPainter() const
{
    m_painter.setOpacity(qBound(0.0, m_state.alpha, 1.0));
    m_painter.setRenderHint(QPainter::Antialiasing, shouldAntialias());
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, shouldAntialias());
}

void ChartContext::strokeLine(const QPointF &a, const QPointF &b)
{
    QPainterPath path(a);
    path.lineTo(b);
    strokePath(path);
}

void ChartContext::strokePath(const QPainterPath &path)
{
    m_painter.save();
    applyToPainter();
    m_painter.strokePath(toDevice(path), pen());
    m_painter.restore();
}

void ChartContext::fillPath(const QPainterPath &path)
{
    m_painter.save();
    applyToPainter();
    m_painter.fillPath(toDevice(path), m_state.fill);
    m_painter.restore();
}

void ChartContext::fillRect(const QRectF &rect)
{
    // The painter's own rectangle fill: far cheaper than a path of one
    // rectangle, which the rasteriser treats as any outline.
    m_painter.save();
    applyToPainter();
    // A rectangle dragged to a negative width or height is normalised before its edges are
    // flipped.
    m_painter.fillRect(toDevice(rect.normalized()), m_state.fill);
    m_painter.restore();
}

void ChartContext::strokeRect(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    strokePath(path);
}

void ChartContext::fillEllipse(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    fillPath(path);
}

void ChartContext::drawImage(const QRectF &rect, const QImage &image)
{
    m_painter.save();
    applyToPainter();
    // Only the target rectangle is flipped, not the pixels, so the first image row stays at the
    // top.
    m_painter.drawImage(toDevice(rect), image);
    m_painter.restore();
}
