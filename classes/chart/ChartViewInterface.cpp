/*
 * Draws a string in a rectangle that starts at the given point and has the measured text size,
 * rounded up so that a text 41.3 wide gets 42.
 */
#include "chart/ChartViewInterface.h"

#include <cmath>
#include "chart/ChartDrawingUtils.h"

void ChartViewInterface::drawStringAtPointWithContext(ChartContext &context, const QString &string, double x,
                                                      double y, const QFont &font, const QColor &color) const
{
    const QSizeF size = ChartDrawingUtils::stringToSize(string, font);
    ChartDrawingUtils::drawStringInRectWithContext(context, string,
                                                   QRectF(x, y, std::ceil(size.width()), std::ceil(size.height())),
                                                   font, color);
}
