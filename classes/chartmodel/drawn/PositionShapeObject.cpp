/*
 * Draws a position marker: the price line first, then the tinted tag over it, then the quantity
 * that can still be settled. The side of the record chooses the image and slightly shifts the
 * text. drawCentredImage stores the hit area, so a hidden or missing tag leaves the earlier one in
 * rect.
 */
#include "chartmodel/drawn/PositionShapeObject.h"

#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/drawn/ChartImages.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "core/NumberText.h"
#include "appearance/UiSettingsHooks.h"

QString PositionShapeObject::imageName(const OptionalText &side, bool over)
{
    const bool bid = side && *side == QLatin1String("2");
    return QStringLiteral("chart-icon_position-") + (bid ? QStringLiteral("bid") : QStringLiteral("ask"))
        + (over ? QStringLiteral("_select") : QString());
}

void PositionShapeObject::draw(ChartContext &context, double x, double y, double xChartValue, double wChartValue,
                               bool over, const ChartSettingsDisplay &settings)
{
    ChartContextStateSaver saver(context);
    const QColor lineColor = withAlpha(settings.linePositionColor);
    if (!isDisableHorizontalLine && settings.showLinePosition)
        drawMarkerLine(context, y, xChartValue, wChartValue, lineColor, settings.positionLineType);
    if (!settings.showIconPosition)
        return;

    const OptionalText side = posData ? posData->side : OptionalText();
    const QImage image = ChartImages::imageNamed(imageName(side, over));
    if (image.isNull())
        return;
    // Opaque here, since the context's alpha already carries the marker's opacity while the tag is
    // drawn.
    QColor tint = withAlpha(settings.iconPositionColor);
    tint.setAlphaF(1.0f);
    context.setAlpha(alpha);
    drawCentredImage(context, ChartImages::tinted(image, tint), x, y);
    // Back to full before the quantity and its backing are drawn.
    context.setAlpha(1.0);

    const QString quantity = posData ? posData->exitPossibleQty.value_or(QString()) : QString();
    const QFont font = UiSettings::appFontWithSize(9);
    const QSizeF size = ChartUtils::stringToSize(quantity, font);
    const double tw = size.width(), th = size.height();
    const double tx = x - tw / 2;
    // Centres the text on the anchor, raised by 0.7 for side "1".
    const double ty = y - th / 2 + (side && *side == QLatin1String("1") ? 0.7 : 0.0);
    // Quantities from 100 up get a backing in the line's colour, so "100" has one and "99" does
    // not. With ty 194 and th 12 it covers y 195 to 204.
    if (leadingInt(quantity) >= 100) {
        context.setFillColor(lineColor);
        context.fillRect(QRectF(tx, ty + 1, tw, th - 3));
    }
    ChartUtils::drawStringInRectWithContext(context, quantity, QRectF(tx - 5, ty, tw, th), font, Qt::black,
                                            ChartUtils::AlignCenter);
}

void PositionShapeObject::draw(ChartContext &context, bool over)
{
    ShapeObject::draw(context, xPos, yPos, xChart, wChart, over);
}

std::shared_ptr<ShapeObject> PositionShapeObject::copyWithZone() const
{
    auto copy = std::make_shared<PositionShapeObject>();
    // The copy owns its own record, and its relateObjects list starts empty.
    if (posData)
        copy->posData = std::make_shared<PositionSearchDtos>(*posData);
    return copy;
}
