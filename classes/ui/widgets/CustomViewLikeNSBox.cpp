/*
 * Places and paints a border with its title set into the top line. titledFrameGeometry does the
 * placing from a bounds rectangle and a measured title size and uses no widget state, so other
 * widgets can call it with a font of their own. The size passed in must be measured in the font
 * later used for drawing.
 */
#include "ui/widgets/CustomViewLikeNSBox.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/theme/ThemeUtils.h"

CustomViewLikeNSBox::CustomViewLikeNSBox(QWidget *parent)
    : QWidget(parent)
{
}

QFont CustomViewLikeNSBox::titleFont(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    return font;
}

CustomViewLikeNSBox::Geometry CustomViewLikeNSBox::titledFrameGeometry(const QRectF &bounds, const QSizeF &titleSize,
                                                                      bool roundHalfHeight)
{
    Geometry g;
    // A title 17 high gives 8.5, rounded to 9: in bounds 100 high the frame then starts at 9 and
    // is 91 high before pixel alignment.
    double m = titleSize.height() / 2.0;
    if (roundHalfHeight)
        m = std::round(m);
    // The frame leaves the upper half of the title above its top line.
    g.frame = pixelAlignedRect(QRectF(bounds.x(), bounds.y() + m, bounds.width(), bounds.height() - m));
    const QRectF &r = g.frame;
    const double top = r.top();
    g.titleRect = QRectF(r.x() + 15, top - m, titleSize.width(), titleSize.height());
    g.gapStart = r.x() + 10;
    // Leaves 5 points on either side of the title: one 60 wide covers 15 to 75 from the frame's
    // left, the gap 10 to 80.
    g.gapEnd = r.x() + titleSize.width() + 20;
    g.path.moveTo(g.gapEnd, top);
    g.path.lineTo(r.right(), top);
    g.path.lineTo(r.right(), r.bottom());
    g.path.lineTo(r.x(), r.bottom());
    g.path.lineTo(r.x(), top);
    g.path.lineTo(g.gapStart, top);
    return g;
}

void CustomViewLikeNSBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (titleBox.isEmpty()) {
        painter.setPen(QPen(borderBoxColor, 1.0));
        painter.drawRect(pixelAlignedRect(rect()));
        return;
    }
    const QFont font = titleFont(13);
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, titleBox);
    const Geometry g = titledFrameGeometry(rect(), size, true);
    painter.setFont(font);
    painter.setPen(titleBoxColor);
    painter.drawText(g.titleRect, Qt::AlignLeft | Qt::AlignVCenter, titleBox);
    painter.setPen(QPen(borderBoxColor, 1.0));
    // The path is open, but a brush would still fill it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(g.path);
}
