#include "chartmodel/drawn/ChartViewInterface.h"

#include <cmath>
#include "chartmodel/common/ChartUtils.h"

void ChartViewInterface::drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                                      const QFont &font, const QColor &color) const
{
    const QSizeF size = ChartUtils::stringToSize(string, font);
    ChartUtils::drawStringInRectWithContext(
        context, string, QRectF(x, y, std::ceil(size.width()), std::ceil(size.height())), font, color);
}
