#include "chartmodel/drawn/AlertShapeObject.h"

#include "chartmodel/common/ChartContext.h"
#include "chartmodel/drawn/ChartImages.h"

namespace {
const QColor kAlertColor = QColor::fromRgbF(1.0f, 0.0f, 0.8f, 1.0f);
constexpr int kAlertLineStyle = 5;
} // namespace

void AlertShapeObject::draw(ChartContext &context, double x, double y, double xChartValue, double wChartValue)
{
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    QColor lineColor = kAlertColor;
    lineColor.setAlphaF(qBound(0.0f, alpha, 1.0f));
    drawMarkerLine(context, y + 0.5, xChartValue, wChartValue, lineColor, kAlertLineStyle);

    const bool ask = alertData && alertData->ask;
    const QImage bell =
        ChartImages::imageNamed(ask ? QStringLiteral("chart-icon_bell-ask") : QStringLiteral("chart-icon_bell-bit"));
    if (!drawCentredImage(context, bell, x, y))
        return;
    if (textInfo)
        drawTextBesideIcon(context, *textInfo, kAlertColor);
}

std::shared_ptr<ShapeObject> AlertShapeObject::copyWithZone() const
{
    auto copy = std::make_shared<AlertShapeObject>();
    if (alertData)
        copy->alertData = alertData->copyWithZone();
    return copy;
}
