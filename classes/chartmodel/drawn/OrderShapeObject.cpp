/*
 * Draws an order marker in layers: price line, tinted icon, optional drag text, then quantity. The
 * order's opening flag and isPlainOrder select one of four setting groups through kindOf, which
 * also names the image family. drawTwoLayers sets rect, and the texts are placed from that
 * rectangle, so they must follow a successful icon. The copy functions duplicate the order record
 * but share the link to the other leg.
 */
#include "chartmodel/drawn/OrderShapeObject.h"

#include <cmath>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/drawn/ChartImages.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// The display settings of one order kind, gathered so that draw needs no branches per kind. kindOf
// fills it by position, so the field order must match its four initialiser lists.
struct Kind
{
    bool showLine;
    bool showIcon;
    OptionalColor lineColor;
    OptionalColor iconColor;
    qint32 lineType;
    const char *stem;
};

Kind kindOf(bool opening, bool plain, const ChartSettingsDisplay &s)
{
    if (opening && plain)
        return {s.showLineOpenOrder,  s.showIconOpenOrder, s.lineOpenOrderColor,
                s.iconOpenOrderColor, s.openOrderLineType, "shinki"};
    if (opening)
        return {s.showLineOpenOrderTrigger,  s.showIconOpenOrderTrigger, s.lineOpenOrderTriggerColor,
                s.iconOpenOrderTriggerColor, s.openOrderTriggerLineType, "triggershinki"};
    if (plain)
        return {s.showLineCloseOrder,  s.showIconCloseOrder, s.lineCloseOrderColor,
                s.iconCloseOrderColor, s.closeOrderLineType, "kessai"};
    return {s.showLineCloseOrderTrigger,  s.showIconCloseOrderTrigger, s.lineCloseOrderTriggerColor,
            s.iconCloseOrderTriggerColor, s.closeOrderTriggerLineType, "triggerkessai"};
}

} // namespace

bool OrderShapeObject::isPlainOrder(const OrderSearchDtos &order)
{
    // A filled activation time decides alone, whatever the price says. Without one, an activation
    // price of "" makes the order plain, while a missing price or one such as "150.25" does not.
    if (order.activateDateTime && !order.activateDateTime->isEmpty())
        return true;
    return order.activatePrice && order.activatePrice->isEmpty();
}

QString OrderShapeObject::sideName(const OrderSearchDtos *order)
{
    // A null order and a missing side both end up as "ask".
    const bool bid = order && order->buySellType && *order->buySellType == QLatin1String("2");
    return bid ? QStringLiteral("bid") : QStringLiteral("ask");
}

// The name is put together from its parts: stem "shinki", side "bid" and over give
// "chart-icon_shinki-bid_a_select" and the matching "_b_select". Call it inside a
// ChartContextStateSaver, as the callers do, because it changes the context's alpha.
bool OrderShapeObject::drawTwoLayers(ChartContext &context, const QString &stem, bool over, const OptionalColor &tint,
                                     double x, double y)
{
    const QString base = QStringLiteral("chart-icon_") + stem + QLatin1Char('-') + sideName(orderData.get());
    const QString select = over ? QStringLiteral("_select") : QString();
    const QImage a = ChartImages::imageNamed(base + QStringLiteral("_a") + select);
    if (a.isNull())
        return false;
    // The marker's alpha is applied through the context, so the tint is made opaque to keep that
    // alpha from entering twice.
    QColor tintColor = withAlpha(tint);
    tintColor.setAlphaF(1.0f);
    context.setAlpha(alpha);
    const QRectF aRect(x - a.width() / 2.0, y - a.height() / 2.0, a.width(), a.height());
    context.drawImage(aRect, ChartImages::tinted(a, tintColor));
    const QImage b = ChartImages::imageNamed(base + QStringLiteral("_b") + select);
    if (b.isNull())
        return false;
    drawCentredImage(context, b, x, y);
    context.setAlpha(1.0);
    return true;
}

void OrderShapeObject::draw(ChartContext &context, double x, double y, double xChartValue, double wChartValue,
                            bool over, const ChartSettingsDisplay &settings)
{
    ChartContextStateSaver saver(context);
    const bool opening = openType != 0;
    // Without an order record the marker counts as not plain and takes the trigger settings of its
    // opening or settlement side.
    const Kind kind = kindOf(opening, orderData && isPlainOrder(*orderData), settings);
    const QColor lineColor = withAlpha(kind.lineColor);
    // The line comes before the icon so that the icon covers it, and it can show while the icon is
    // switched off.
    if (!isDisableHorizontalLine && kind.showLine) {
        context.setFillColor(lineColor);
        drawMarkerLine(context, y, xChartValue, wChartValue, lineColor, kind.lineType);
    }
    // Leaving here keeps the old rect and skips both the drag text and the quantity, which are
    // positioned from the icon.
    if (!kind.showIcon)
        return;
    if (!drawTwoLayers(context, QString::fromLatin1(kind.stem), over, kind.iconColor, x, y))
        return;

    if (textInfo)
        drawTextBesideIcon(context, *textInfo,
                           opening ? QColor::fromRgbF(0, 1, 0, 1) : QColor::fromRgbF(0.0f, 0.74f, 0.7f, 1.0f));

    const bool bid = sideName(orderData.get()) == QLatin1String("bid");
    // Nudges the quantity up for bid and down for ask, by 2 points on opening orders and 1 on
    // settlement orders. For a bid opening order with rect (88, 176.5, 24, 23) the text box
    // becomes (83, 179, 24, 23).
    const double d = (opening ? 2.0 : 1.0) * (bid ? 1.0 : -1.0);
    const QString quantity = orderData ? orderData->orderQty.value_or(QString()) : QString();
    const QRectF where(rect.x() - 5, std::ceil(rect.y()) + d, rect.width(), std::ceil(rect.height()));
    ChartUtils::drawStringInRectWithContext(context, quantity, where, UiSettings::appFontWithSize(9), Qt::black,
                                            ChartUtils::AlignCenter, alpha);
}

void OrderShapeObject::draw(ChartContext &context, bool over)
{
    ShapeObject::draw(context, xPos, yPos, xChart, wChart, over);
}

void OrderShapeObject::drawLinkLine(ChartContext &context, double x, double yMin, double yMax, bool openType,
                                    const ChartSettingsDisplay &settings)
{
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(false);
    // The link line takes the plain order colours even when the legs are trigger orders.
    const OptionalColor &color = openType ? settings.lineOpenOrderColor : settings.lineCloseOrderColor;
    QColor opaque = color && color->isValid() ? color->toRgb() : QColor(0, 0, 0);
    opaque.setAlphaF(1.0f);
    context.setStrokeColor(opaque);
    context.strokeLine(QPointF(x, yMin), QPointF(x, yMax));
}

void OrderShapeObject::copyOrderInto(OrderShapeObject &copy) const
{
    // The record is duplicated so that changes to the copy's order do not reach this marker.
    // relateObject, textInfo and lineLinkDrawed are not carried over.
    if (orderData)
        copy.orderData = std::make_shared<OrderSearchDtos>(*orderData);
    copy.openType = openType;
    copy.linkObject = linkObject;
}

std::shared_ptr<ShapeObject> OrderShapeObject::copyWithZone() const
{
    auto copy = std::make_shared<OrderShapeObject>();
    copyOrderInto(*copy);
    return copy;
}
