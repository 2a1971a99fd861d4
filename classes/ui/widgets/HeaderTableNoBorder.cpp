/*
 * Paints a header cell by flooding the frame with the border colour and laying the gradient over
 * all but a line at each end. In the blue theme a white line then covers the top one, and the
 * title is drawn last. The title's box comes from titleRectForBounds, which drawingRectForBounds
 * also returns, so both give the same place.
 */
#include "ui/widgets/HeaderTableNoBorder.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

void HeaderTableNoBorder::drawWithFrame(QPainter *p, const QRectF &frame, bool highlighted, QWidget *view)
{
    const double x = frame.x(), y = frame.y(), w = frame.width(), h = frame.height();
    p->save();
    if (const auto border = ColorDataBases::colorHeaderBorder())
        p->fillRect(frame, *border);
    const auto g = highlighted ? ColorDataBases::colorHeaderHighlight() : ColorDataBases::colorHeader();
    if (g) {
        // A frame 20 high at y 0 gives a gradient from 1 to 19.
        const QRectF r(x, y + 1, w, h - 2);
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, g->startingColor);
        gradient.setColorAt(1, g->endingColor);
        p->fillRect(r, gradient);
    }
    if (isBlueTheme()) {
        p->setPen(QPen(Qt::white, 1));
        p->drawLine(QPointF(x, y + 0.5), QPointF(x + w, y + 0.5));
    }
    alignment = Qt::AlignCenter;
    drawTitle(p, titleRectForBounds(frame, view), view);
    p->restore();
}

QRectF HeaderTableNoBorder::titleRectForBounds(const QRectF &bounds, QWidget *view) const
{
    const double titleHeight = QFontMetricsF(effectiveFont(view)).height();
    return QRectF(bounds.x(), bounds.y() + (bounds.height() - titleHeight) / 2, bounds.width(), titleHeight);
}
