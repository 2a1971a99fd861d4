/*
 * Paints one comment marker and leaves its hit area in rect. displayMethod picks the branch:
 * non-zero looks up an icon through iconName, zero measures strComment and builds a balloon
 * outline around it. Coordinates run upward, so subtracting from y moves down the pane. Both
 * branches set rect last, so an early return leaves the hit area of the previous paint in place.
 */
#include "chartmodel/drawn/CommentShapeObject.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/drawn/ChartImages.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// A quarter circle from the current point to `to` around the corner it
// rounds (cubic approximation of a circle).
void roundCorner(QPainterPath &path, const QPointF &corner, const QPointF &to)
{
    constexpr double k = 0.5522847498;
    // The arc starts wherever the path stands, so the preceding lineTo must end exactly one radius
    // before the corner. With a radius of 3 the control points lie about 1.66 from each end
    // towards the corner.
    const QPointF from = path.currentPosition();
    path.cubicTo(from + (corner - from) * k, to + (corner - to) * k, to);
}

} // namespace

QString CommentShapeObject::iconName(qint32 displayMethod)
{
    switch (displayMethod) {
    case 1:
        return QStringLiteral("chart-icon_smile");
    case 2:
        return QStringLiteral("chart-icon_cry");
    case 3:
        return QStringLiteral("chart-icon_heart");
    case 4:
        return QStringLiteral("chart-icon_star");
    default:
        return QStringLiteral("chart-icon_sun");
    }
}

void CommentShapeObject::draw(ChartContext &context, double x, double y, double, double)
{
    if (!commentData)
        return;
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);

    if (commentData->displayMethod != 0) {
        const QImage image = ChartImages::imageNamed(iconName(commentData->displayMethod));
        if (image.isNull())
            return;
        // The top edge sits on the anchor: a 24 by 24 image at (100, 200) takes x 88 to 112 and y
        // 176 to 200.
        const QRectF where(x - image.width() / 2.0, y - image.height(), image.width(), image.height());
        context.drawImage(where, image);
        rect = where;
        return;
    }

    const QFont font = UiSettings::appFontWithSize(commentData->fontSize);
    const QString text = commentData->strComment.value_or(QString());
    const QFontMetricsF metrics(font);
    // The huge layout rectangle keeps the width from limiting the text, so only its own line
    // breaks add lines.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text);
    const double tw = box.width();
    const double th = box.height() - metrics.leading();
    const double W = tw + 10, H = th + 10;
    const double yT = y - 11;
    const double bx = x - 4;
    // The text gets 5 points of slack on each side and the balloon 4 more. A text 50 wide and 12
    // high at anchor (100, 200) gives W 60, H 22, bw 68, bh 30, yT 189, bx 96 and by 159. The
    // minimum of 20 matters for texts narrower than 2 points, such as an empty one.
    const double bw = std::max(20.0, W + 8);
    const double bh = H + 8;
    const double by = yT - bh;
    constexpr double r = 3;

    // Runs from the tip to the top edge, then right, down, left and up around the box, and back to
    // x + 2. The gap between x + 2 and x + 9 is the base of the tail.
    QPainterPath outline(QPointF(x, y));
    outline.lineTo(x + 9, yT);
    outline.lineTo(bx + bw - r, yT);
    roundCorner(outline, QPointF(bx + bw, yT), QPointF(bx + bw, yT - r));
    outline.lineTo(bx + bw, by + r);
    roundCorner(outline, QPointF(bx + bw, by), QPointF(bx + bw - r, by));
    outline.lineTo(bx + r, by);
    roundCorner(outline, QPointF(bx, by), QPointF(bx, by + r));
    outline.lineTo(bx, yT - r);
    roundCorner(outline, QPointF(bx, yT), QPointF(bx + r, yT));
    outline.lineTo(x + 2, yT);
    outline.closeSubpath();

    // The fill goes first, because it would otherwise cover the inner half of the grey border.
    context.setFillColor(Qt::white);
    context.fillPath(outline);
    context.setStrokeColor(QColor::fromRgbF(0.71f, 0.71f, 0.71f, 1.0f));
    ChartUtils::setLineStyleForContext(context, 0);
    context.strokePath(outline);

    const QColor textColor =
        commentData->color && commentData->color->isValid() ? *commentData->color : QColor(0, 0, 0);
    ChartUtils::drawMultiLineStringInRectWithContext(context, text, QRectF(x, by + 4, W, H), font, textColor);
    // The tail is left out of the hit area.
    rect = QRectF(bx, by, bw, bh);
}
