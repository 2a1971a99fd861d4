/*
 * Paints a header cell in layers: border outline, gradient, a white top line in the blue theme,
 * and the centred title last. The order matters, because each layer is drawn over the ones before
 * it. The title's box comes from drawingRectForBounds, which takes its height from the effective
 * font and its downward shift from titleOffset.
 */
#include "ui/widgets/HeaderTableCellCustom.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

namespace {

void fillGradient(QPainter *p, const QRectF &r, bool highlighted)
{
    const auto g = highlighted ? ColorDataBases::colorHeaderHighlight() : ColorDataBases::colorHeader();
    // With no colours for this state nothing is filled, and what lies below stays visible.
    if (!g)
        return;
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, g->startingColor);
    gradient.setColorAt(1, g->endingColor);
    p->fillRect(r, gradient);
}

} // namespace

void HeaderTableCellCustom::drawWithFrame(QPainter *p, const QRectF &frame, bool highlighted, QWidget *view)
{
    const double x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    p->save();
    if (const auto border = ColorDataBases::colorHeaderBorder()) {
        p->setPen(QPen(*border, 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(pixelAlignedRect(frame));
    }
    // For a frame 20 high at y 0 this fills 1 to 18, leaving the top line and the last two units
    // outside the gradient.
    fillGradient(p, QRectF(x, y + 1, w, h - 3), highlighted);
    if (isBlueTheme()) {
        p->setPen(QPen(Qt::white, 1));
        p->drawLine(QPointF(x, y + 0.5), QPointF(x + w, y + 0.5));
    }
    alignment = Qt::AlignCenter;
    drawTitle(p, drawingRectForBounds(frame, view), view);
    p->restore();
    // From the next drawing on the title follows the menu font size.
    if (m_shouldChangeTitleFont) {
        QFont f = effectiveFont(view);
        f.setPointSizeF(menuFontPointSize());
        font = f;
    }
}

QRectF HeaderTableCellCustom::drawingRectForBounds(const QRectF &bounds, QWidget *view) const
{
    const double titleHeight = QFontMetricsF(effectiveFont(view)).height();
    // Centred, then lowered: bounds 20 high, a title 14 high and an offset of 1 put the top at 1 +
    // 3 = 4.
    return QRectF(bounds.x(), bounds.y() + titleOffset() + (bounds.height() - titleHeight) / 2, bounds.width(),
                  titleHeight);
}

double HeaderTableCellCustom::titleOffset() const
{
    return m_shouldChangeTitleFont ? menuFontSizeIndex() : 1;
}
