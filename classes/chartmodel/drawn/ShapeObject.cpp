/*
 * Holds the placement, hit test and drawing helpers that the markers share. The draw overloads
 * with a stored placement check isPlaced and then call a virtual overload with explicit
 * coordinates, which a subclass overrides. The image helper records rect, and contain and
 * drawTextBesideIcon read it afterwards.
 */
#include "chartmodel/drawn/ShapeObject.h"

#include <cmath>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "appearance/UiSettingsHooks.h"

void ShapeObject::setInfoWithX(double x, double y, double xChartValue, double wChartValue)
{
    xPos = x;
    yPos = y;
    xChart = xChartValue;
    wChart = wChartValue;
}

bool ShapeObject::isPlaced() const
{
    return !std::isnan(xPos) && !std::isnan(yPos);
}

bool ShapeObject::contain(double x, double y) const
{
    if (std::isnan(x) || std::isnan(y) || rect.isNull() || rect.isEmpty())
        return false;
    // Right and upper edges are excluded, so touching rectangles never both claim a point: with
    // rect (88, 176, 24, 24), x 88 hits and x 112 misses.
    return rect.x() <= x && x < rect.x() + rect.width() && rect.y() <= y && y < rect.y() + rect.height();
}

void ShapeObject::draw(ChartContext &context, double x, double y, double xChartValue, double wChartValue)
{
    draw(context, x, y, xChartValue, wChartValue, false);
}

void ShapeObject::draw(ChartContext &context)
{
    // Goes on to the virtual overload that takes over, so it shows classes that override that one.
    if (isPlaced())
        draw(context, xPos, yPos, xChart, wChart, overState);
}

void ShapeObject::draw(ChartContext &context, const ChartSettingsDisplay &displaySettings)
{
    if (isPlaced())
        draw(context, xPos, yPos, xChart, wChart, overState, displaySettings);
}

// Empty bodies instead of pure virtuals let a subclass override just the forms it uses.
void ShapeObject::draw(ChartContext &, double, double, double, double, bool) {}

void ShapeObject::draw(ChartContext &, double, double, double, double, bool, const ChartSettingsDisplay &) {}

void ShapeObject::draw(ChartContext &, bool) {}

std::shared_ptr<ShapeObject> ShapeObject::copyWithZone() const
{
    // Callers must be ready for null from a class without its own copy.
    return nullptr;
}

void ShapeObject::drawMarkerLine(ChartContext &context, double y, double xChartValue, double wChartValue,
                                 const QColor &color, int lineStyle)
{
    // Keeps the colour and dash set here from leaking into the caller's later strokes.
    ChartContextStateSaver saver(context);
    context.setStrokeColor(color);
    ChartUtils::setLineStyleForContext(context, lineStyle);
    context.strokeLine(QPointF(xChartValue, y), QPointF(xChartValue + wChartValue, y));
}

bool ShapeObject::drawCentredImage(ChartContext &context, const QImage &image, double x, double y)
{
    // rect is left as it was, so the previous hit area survives.
    if (image.isNull())
        return false;
    const QRectF where(x - image.width() / 2.0, y - image.height() / 2.0, image.width(), image.height());
    context.drawImage(where, image);
    rect = where;
    return true;
}

void ShapeObject::drawTextBesideIcon(ChartContext &context, const QString &text, const QColor &color) const
{
    const QFont font = UiSettings::appFontWithSize(11);
    const QSizeF size = ChartUtils::stringToSize(text, font);
    // With rect (88, 176, 24, 24) and a text of 30 by 13 the box is (59, 199, 30, 13).
    const QRectF where(rect.x() - size.width() + 1, rect.y() + rect.height() - 1, size.width(), size.height());
    ChartUtils::drawStringInRectWithContext(context, text, where, font, color, ChartUtils::AlignLeft, alpha);
}

QColor ShapeObject::withAlpha(const OptionalColor &color) const
{
    QColor c = color && color->isValid() ? color->toRgb() : QColor(0, 0, 0);
    // Clamped because QColor accepts alpha from 0 to 1.
    c.setAlphaF(qBound(0.0f, alpha, 1.0f));
    return c;
}
