/*
 * Keeps one chart pane's state behind a lock that can be shared: its identity and geometry, its
 * settings records, and the icons drawn over its bars. Small setters write single values, and the
 * geometry steps build on each other, with the frame giving the plot size and the plot size giving
 * the width of a slot. Order and position lists are copied, sorted, filtered to the pane's code
 * and turned into linked icons, then compared with the current icons to tell whether the drawing
 * changes. Saved placements are loaded separately, pruned once against the live lists, and looked
 * up by id.
 */
#include "chartmodel/series/ChartViewData.h"

#include <algorithm>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "chartmodel/drawn/AlertShapeObject.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "chartmodel/drawn/OrderTriggerShapeObject.h"
#include "chartmodel/drawn/PositionShapeObject.h"
#include "chartmodel/series/ChartIndicators.h"
#include "core/CodeTables.h"
#include "core/NumberText.h"

namespace {

// A missing text reads as an empty one, so the comparisons made through this helper treat the two
// as equal.
QString text(const OptionalText &t)
{
    return t.value_or(QString());
}

// Texts read as decimal numbers: smaller first.
bool numericLess(const OptionalText &a, const OptionalText &b)
{
    // Compared as text, "10" would come before "9". A text that is no number reads as 0, so it
    // sorts with the zeros.
    return text(a).toDouble() < text(b).toDouble();
}
bool numericEqual(const OptionalText &a, const OptionalText &b)
{
    return text(a).toDouble() == text(b).toDouble();
}

// What the pane draws of an order's icon (ChartShapesPainter and the icons'
// draw): its kind, prices, activation, side and quantity, and the ids its
// placement, its linked leg and its position are found by.
bool drawnAlike(const OrderShapeObject &a, const OrderShapeObject &b)
{
    // An icon without a record is alike only to another without one and of the same kind; past
    // this point both records can be dereferenced.
    if (a.openType != b.openType || !a.orderData || !b.orderData)
        return a.openType == b.openType && a.orderData == b.orderData;
    const OrderSearchDtos &x = *a.orderData, &y = *b.orderData;
    return x.orderId == y.orderId && x.orderSubId == y.orderSubId && x.positionId == y.positionId
        && x.symbolCode == y.symbolCode && x.orderType == y.orderType && x.buySellType == y.buySellType
        && x.orderQty == y.orderQty && x.orderPrice == y.orderPrice && x.activatePrice == y.activatePrice
        && x.activateDateTime == y.activateDateTime;
}

bool drawnAlike(const PositionShapeObject &a, const PositionShapeObject &b)
{
    // Two icons without records count as alike, one with and one without do not.
    if (!a.posData || !b.posData)
        return a.posData == b.posData;
    const PositionSearchDtos &x = *a.posData, &y = *b.posData;
    return x.positionId == y.positionId && x.symbolCode == y.symbolCode && x.side == y.side
        && x.execPrice == y.execPrice && x.execDateTime == y.execDateTime && x.exitPossibleQty == y.exitPossibleQty;
}

// The icons drawn alike one by one, in drawing order (the links between
// them follow from the ids compared).
template <typename Shape>
bool drawnAlike(const QList<std::shared_ptr<Shape>> &a, const QList<std::shared_ptr<Shape>> &b)
{
    // Both ends are passed for both lists, so lists of different length are unequal and two empty
    // lists are alike. A null entry makes the lists differ, even against another null.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const auto &x, const auto &y) { return x && y && drawnAlike(*x, *y); });
}

// Needs lists of equal length without null entries, as it indexes one by the other's size. A true
// result of the list comparison above guarantees both.
template <typename Shape>
void takePaneState(const QList<std::shared_ptr<Shape>> &from, const QList<std::shared_ptr<Shape>> &to)
{
    for (qsizetype i = 0; i < to.size(); ++i)
        to[i]->takePaneStateOf(*from[i]);
}

} // namespace

// A caller that passes a lock shares it with this pane; with null the pane makes its own, so the
// methods can dereference the lock without a check.
ChartViewData::ChartViewData(int kind, std::shared_ptr<platform::LockObject> lock)
    : synchronizedCandleArr(lock ? std::move(lock) : std::make_shared<platform::LockObject>()),
      chartView(kind)
{
}

// Returns true only when one code replaces a different one. Setting the first code on a new pane
// returns false, and so does setting the same code again.
bool ChartViewData::setCode(const QString &newCode)
{
    platform::Locker lock(*synchronizedCandleArr);
    // Has to be worked out before the code is overwritten below.
    const bool changed = !m_view.code.isEmpty() && m_view.code != newCode;
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(newCode);
    // A code the lookup does not find is still stored, with 0 digits and an empty display text, so
    // nothing of the previous pair stays behind.
    m_view.decimalDigit = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    m_view.codeText = pair ? text(pair->symbolText) : QString();
    m_view.code = newCode;
    return changed;
}

// ---- Settings records -------------------------------------------------------

#define CVN_VIEW_SET(setter, type, field)              \
    void ChartViewData::setter(type value)             \
    {                                                  \
        platform::Locker lock(*synchronizedCandleArr); \
        m_view.field = value;                          \
    }
// Each of these setters stores its one value and recomputes nothing. A new right margin, for
// example, reaches the plot width only with the next setFrame().
CVN_VIEW_SET(setDecimalDigit, int, decimalDigit)
CVN_VIEW_SET(setTechType, int, techType)
CVN_VIEW_SET(setStdType, int, stdType)
CVN_VIEW_SET(setPriType, int, priType)
CVN_VIEW_SET(setMakingType, int, makingType)
CVN_VIEW_SET(setDataType, int, dataType)
CVN_VIEW_SET(setAshi, int, ashi)
CVN_VIEW_SET(setMarginRight, double, marginRight)
CVN_VIEW_SET(setInfoHidden, bool, isInfoHidden)
CVN_VIEW_SET(setPriceAxisLevel, double, priceAxisLevel)
#undef CVN_VIEW_SET

void ChartViewData::setFrame(double width, double height)
{
    // With the default margins (left 5, right 63, top 0, bottom 5) a frame of 600 by 400 gives a
    // plot at (5, 5) of 532 by 395. Any plot area set earlier is replaced.
    platform::Locker lock(*synchronizedCandleArr);
    ChartPaneView &v = m_view;
    v.wChartView = width;
    v.hChartView = height;
    v.xChart = v.marginLeft;
    v.yChart = v.marginBottom;
    v.wChart = v.wChartView - v.marginLeft - v.marginRight;
    v.hChart = v.hChartView - v.marginTop - v.marginBottom;
}

// The technical pane's line height comes before the price pane's; all three arguments are doubles,
// so the compiler does not notice a swap.
void ChartViewData::setTextHeights(double dateText, double firstLineTech, double firstLinePrimary)
{
    platform::Locker lock(*synchronizedCandleArr);
    m_view.heightDateText = dateText;
    m_view.hFirstInfoLineTechChart = firstLineTech;
    m_view.hFirstInfoLinePrimaryChart = firstLinePrimary;
}

// Sets the plot rectangle directly, leaving the frame size and margins as they are. A later
// setFrame() derives the rectangle from those again and overwrites this one.
void ChartViewData::setPlotArea(double x, double y, double width, double height)
{
    platform::Locker lock(*synchronizedCandleArr);
    m_view.xChart = x;
    m_view.yChart = y;
    m_view.wChart = width;
    m_view.hChart = height;
}

// Stores a given slot width, which lasts until the next call here or to takeUnitWidth().
void ChartViewData::setUnitWidth(double width)
{
    platform::Locker lock(*synchronizedCandleArr);
    m_view.unitWidth = width;
}

// Changes only the lower bound and the scale; the upper bound and the displayed range keep their
// values.
void ChartViewData::setValueMapping(double min, double scale)
{
    platform::Locker lock(*synchronizedCandleArr);
    m_view.min = min;
    m_view.scale = scale;
}

// Spreads the shown slots over the plot's width: 532 wide with 133 slots gives 4 per slot. It has
// to follow any change of the plot width or the slot count, and the count must be above zero.
void ChartViewData::takeUnitWidth()
{
    platform::Locker lock(*synchronizedCandleArr);
    m_view.unitWidth = m_view.wChart / m_bars.unitCount();
}

// The two sides are equal for overlay rows in the price pane and for the other rows in a technical
// pane, so each pane stores only the records of its own group of indicators.
void ChartViewData::takeIndicatorRecords(const ChartSettings &settings, int slot)
{
    platform::Locker lock(*synchronizedCandleArr);
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() == (chartView == PricePane))
            row.setPaneRecord(*this, row.record(settings, slot));
}

// The records are taken as shared pointers, so a later edit of a settings object shows in the pane
// without another call; a call is needed when the objects themselves are replaced.
void ChartViewData::takeSettingsRecords(const ChartSettings &settings, int slot)
{
    platform::Locker lock(*synchronizedCandleArr);
    m_view.generalSettings = settings.generalSettings();
    m_view.detailSettings = settings.detailSettings();
    m_view.mainDisplaySettings = settings.displaySettings();
    // Other panes leave these three pointers untouched, so code that runs for a technical pane
    // cannot count on them being set.
    if (chartView == PricePane) {
        m_view.primarySettings = settings.primarySettings();
        m_view.displaySettings = settings.displayDlgSettings();
        m_view.priceAxisScaleSettings = settings.priceAxisScaleSettings();
    }
    // This call takes the lock again while it is held here, so the lock has to let the thread that
    // owns it enter a second time.
    takeIndicatorRecords(settings, slot);
}

// Marks the alert invalid in the icon's own record and in the alert list; the pane's icon list
// itself is not changed here.
void ChartViewData::removeAlertShapes(const std::shared_ptr<AlertShapeObject> &shape)
{
    if (!shape || !shape->alertData)
        return;
    shape->alertData->isValid = false;
    ChartAlertData::List alerts = ChartAlertData::getDataAlert();
    for (const auto &alert : alerts) {
        // Matched by values and not by pointer, so the entry is found even if the list holds
        // another object for the same alert.
        if (alert && alert->code == shape->alertData->code && alert->alertVal == shape->alertData->alertVal
            && alert->bid == shape->alertData->bid && alert->ask == shape->alertData->ask) {
            alert->isValid = false;
            break;
        }
    }
    ChartAlertData::setDataAlertWithoutRefresh(alerts);
}

// ---- Orders and positions ---------------------------------------------------

bool ChartViewData::setOrderList(const OrderList &orders, const PositionList &positions)
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane)
        return false;

    // Own copies: an order without a price takes its trigger price.
    QList<std::shared_ptr<OrderSearchDtos>> sortedOrders;
    for (const auto &order : orders)
        if (order)
            sortedOrders.append(std::make_shared<OrderSearchDtos>(*order));
    // Orders go by received date, compared as text, then by order id as a number. The sort is
    // stable, so orders equal in every key keep the caller's order.
    std::stable_sort(sortedOrders.begin(), sortedOrders.end(), [](const auto &a, const auto &b) {
        const QString ra = text(a->orderReceivedDate), rb = text(b->orderReceivedDate);
        if (ra != rb)
            return ra < rb;
        if (!numericEqual(a->orderId, b->orderId))
            return numericLess(a->orderId, b->orderId);
        // The arguments are swapped on purpose: within one order the higher sub id comes first, 2
        // before 1.
        return numericLess(b->orderSubId, a->orderSubId);
    });
    QList<std::shared_ptr<PositionSearchDtos>> sortedPositions;
    for (const auto &position : positions)
        if (position)
            sortedPositions.append(std::make_shared<PositionSearchDtos>(*position));
    std::stable_sort(sortedPositions.begin(), sortedPositions.end(),
                     [](const auto &a, const auto &b) { return numericLess(a->positionId, b->positionId); });

    // Built in local lists, so that the icons still held by the pane can be compared with the new
    // ones before they are replaced.
    QList<std::shared_ptr<OrderShapeObject>> orderShapes;
    QList<std::shared_ptr<OrderTriggerShapeObject>> triggerShapes;
    for (const auto &order : sortedOrders) {
        if (text(order->symbolCode) != m_view.code || !isOpenOrderStatus(order->orderStatus))
            continue;
        // Kind 1 gives an icon with openType 1, kinds 2 and 3 give one with openType 0, and an
        // order of any other kind gets no icon.
        const int div = leadingInt(order->orderDiv);
        bool openType;
        if (div == 1)
            openType = true;
        else if (div == 2 || div == 3)
            openType = false;
        else
            continue;
        // Writes to the copy made above, so the caller's record keeps its empty price. The order
        // icon and the trigger icon share this copy and see the same price.
        if (text(order->orderPrice).isEmpty() && !text(order->triggerPrice).isEmpty())
            order->orderPrice = order->triggerPrice;
        auto shape = std::make_shared<OrderShapeObject>();
        shape->orderData = order;
        shape->openType = openType ? 1 : 0;
        orderShapes.append(shape);
        // The second icon exists only while the order has an activation price and no activation
        // time; once a time is set, the next list brings the order icon alone.
        if (!text(order->activatePrice).isEmpty() && text(order->activateDateTime).isEmpty()) {
            auto trigger = std::make_shared<OrderTriggerShapeObject>();
            trigger->orderData = order;
            trigger->openType = openType ? 1 : 0;
            triggerShapes.append(trigger);
        }
    }
    // The legs of one order and kind link to each other.
    for (qsizetype i = 0; i < orderShapes.size(); ++i) {
        // A link that was never set also counts as expired. The links are weak, so two icons
        // pointing at each other do not keep each other alive.
        const auto &shape = orderShapes[i];
        if (!shape->linkObject.expired())
            continue;
        // Both ends are set at once: if icon 0 finds its partner at index 2, the outer loop later
        // meets icon 2 already linked and skips it.
        for (qsizetype j = 0; j < orderShapes.size(); ++j) {
            const auto &other = orderShapes[j];
            if (j == i || text(other->orderData->orderId) != text(shape->orderData->orderId)
                || (other->openType != 0) != (shape->openType != 0))
                continue;
            shape->linkObject = other;
            other->linkObject = shape;
            break;
        }
    }
    QList<std::shared_ptr<PositionShapeObject>> positionShapes;
    for (const auto &position : sortedPositions) {
        if (text(position->symbolCode) != m_view.code)
            continue;
        auto shape = std::make_shared<PositionShapeObject>();
        shape->posData = position;
        for (const auto &order : orderShapes) {
            // Only icons with openType 0 are tied to a position. The tie is recorded on both
            // sides, and one position can collect several orders.
            if (order->openType == 0 && text(order->orderData->positionId) == text(position->positionId)) {
                order->relateObject = shape;
                shape->relateObjects.append(order);
            }
        }
        positionShapes.append(shape);
    }
    // New icons even when drawn alike: those the mouse reads carry the
    // newest records.
    const bool alike = drawnAlike(m_icons.arrOrderShapeObject, orderShapes)
        && drawnAlike(m_icons.arrOrderTriggerShapeObject, triggerShapes)
        && drawnAlike(m_icons.arrPositionShapeObject, positionShapes);
    // The fresh icons would otherwise lose the state the pane keeps on the old ones. This has to
    // run before the assignments below drop the old lists.
    if (alike) {
        takePaneState(m_icons.arrOrderShapeObject, orderShapes);
        takePaneState(m_icons.arrOrderTriggerShapeObject, triggerShapes);
        takePaneState(m_icons.arrPositionShapeObject, positionShapes);
    }
    m_icons.arrOrderShapeObject = orderShapes;
    m_icons.arrPositionShapeObject = positionShapes;
    m_icons.arrOrderTriggerShapeObject = triggerShapes;
    // True tells the caller that the icons now look different; the new records are stored either
    // way.
    return !alike;
}

// Works once: the first call clears the flag even when there are no placements yet, so
// updatePositionData() has to have filled the list before it. An empty list of positions on that
// call removes the placements that have an id.
void ChartViewData::resetPositionData(const PositionList &positions)
{
    platform::Locker lock(*synchronizedCandleArr);
    const bool need = m_icons.needResetPositionData;
    m_icons.needResetPositionData = false;
    if (!need || m_icons.arrPositionData.isEmpty())
        return;
    for (qsizetype i = 0; i < m_icons.arrPositionData.size(); ++i) {
        const QString id = m_icons.arrPositionData[i] ? text(m_icons.arrPositionData[i]->positionID) : QString();
        const bool found = std::any_of(positions.cbegin(), positions.cend(),
                                       [&](const auto &p) { return p && text(p->positionId) == id; });
        if (!found) {
            // The next entry moves into the freed index, so the index steps back to visit it. With
            // i at 0 it becomes -1 for a moment, which the signed type allows.
            m_icons.arrPositionData.removeAt(i);
            --i;
        }
    }
}

// Runs once like resetPositionData(), but an order placement is kept only if both its order id and
// its sub id are still listed.
void ChartViewData::resetOrderData(const OrderList &orders)
{
    platform::Locker lock(*synchronizedCandleArr);
    const bool need = m_icons.needResetOrderData;
    m_icons.needResetOrderData = false;
    if (!need || m_icons.arrOrderData.isEmpty())
        return;
    for (qsizetype i = 0; i < m_icons.arrOrderData.size(); ++i) {
        // Copied, not referenced, so the pointer does not depend on the list element that is
        // removed further down.
        const auto entry = m_icons.arrOrderData[i];
        const QString id = entry ? text(entry->orderID) : QString();
        const QString sub = entry ? text(entry->orderSubID) : QString();
        const bool found = std::any_of(orders.cbegin(), orders.cend(), [&](const auto &o) {
            return o && text(o->orderId) == id && text(o->orderSubId) == sub;
        });
        if (found)
            continue;
        // The trigger placement with the same two ids goes along with its order's. The loop must
        // end right after the removal, because t refers to an element of the list just changed.
        for (qsizetype j = 0; j < m_icons.arrOrderTriggerData.size(); ++j) {
            const auto &t = m_icons.arrOrderTriggerData[j];
            if (t && text(t->orderID) == id && text(t->orderSubID) == sub) {
                m_icons.arrOrderTriggerData.removeAt(j);
                break;
            }
        }
        m_icons.arrOrderData.removeAt(i);
        --i;
    }
}

// Replaces both lists with the stored placements, undoing any pruning done on the old lists in
// this pane.
void ChartViewData::updateOrderData()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane)
        return;
    m_icons.arrOrderData = ChartOrderData::getOrderData();
    m_icons.arrOrderTriggerData = ChartOrderData::getOrderTriggerData();
}

void ChartViewData::updatePositionData()
{
    platform::Locker lock(*synchronizedCandleArr);
    if (chartView != PricePane)
        return;
    m_icons.arrPositionData = ChartPositionData::getPositionData();
}

// Both ids are needed, since the legs of one order share the order id. The first match is
// returned, and null means there is no saved placement.
std::shared_ptr<ChartOrderData> ChartViewData::getOrderDataForOrderShapeObject(const OrderShapeObject &shape) const
{
    if (!shape.orderData)
        return nullptr;
    for (const auto &entry : m_icons.arrOrderData)
        if (entry && text(entry->orderID) == text(shape.orderData->orderId)
            && text(entry->orderSubID) == text(shape.orderData->orderSubId))
            return entry;
    return nullptr;
}

// The same search over the trigger placements, which are kept apart so that an order's two icons
// can each have a place of their own.
std::shared_ptr<ChartOrderData> ChartViewData::getOrderDataForOrderTriggerShapeObject(
    const OrderShapeObject &shape) const
{
    if (!shape.orderData)
        return nullptr;
    for (const auto &entry : m_icons.arrOrderTriggerData)
        if (entry && text(entry->orderID) == text(shape.orderData->orderId)
            && text(entry->orderSubID) == text(shape.orderData->orderSubId))
            return entry;
    return nullptr;
}

// A position has a single id, so that alone decides the match; null when the icon has no record or
// no placement is stored.
std::shared_ptr<ChartPositionData> ChartViewData::getPositionDataForPositionShapeObject(
    const PositionShapeObject &shape) const
{
    if (!shape.posData)
        return nullptr;
    for (const auto &entry : m_icons.arrPositionData)
        if (entry && text(entry->positionID) == text(shape.posData->positionId))
            return entry;
    return nullptr;
}

// ---- Alerts and comments ----------------------------------------------------

void ChartViewData::updateAlertShapes()
{
    if (chartView != PricePane)
        return;
    QList<std::shared_ptr<AlertShapeObject>> shapes;
    for (const auto &alert : ChartAlertData::getDataAlert()) {
        if (!alert || !alert->code)
            continue;
        // The alert holds the pair as a text, which has to be turned into a symbol code before it
        // can be compared with the pane's. Alerts whose text is not found get no icon.
        const OptionalText alertCode = marketConditionLookup()->searchSymbolCodeFromText(*alert->code);
        if (!alertCode || *alertCode != m_view.code)
            continue;
        auto shape = std::make_shared<AlertShapeObject>();
        shape->alertData = alert;
        shapes.append(shape);
    }
    // The list is complete before the lock is taken, so the lock is held only for the swap and a
    // reader holding it sees either the old icons or the new ones.
    platform::Locker lock(*synchronizedCandleArr);
    m_icons.arrAlertShapeObject = shapes;
}

void ChartViewData::updateCommentShapes()
{
    if (chartView != PricePane)
        return;
    QList<std::shared_ptr<CommentShapeObject>> shapes;
    // Unlike the alerts, comments are not filtered by the pane's code here.
    for (const auto &comment : ChartCommentData::getDataComments()) {
        auto shape = std::make_shared<CommentShapeObject>();
        shape->commentData = comment;
        shapes.append(shape);
    }
    platform::Locker lock(*synchronizedCandleArr);
    m_icons.arrCommentShapeObject = shapes;
}

// Icon and alert indexes differ because the icons leave out other pairs' alerts: if alerts 0 to 2
// belong to other pairs, icon 0 stands for alert 3 and the result is 3.
int ChartViewData::getChartAlertDataIdxFromArrAlertShapeObjectIdx(int index) const
{
    std::shared_ptr<ChartAlertData> record;
    {
        // The lock covers only the read of the icon. The copied pointer keeps the record alive for
        // the search that follows without it.
        platform::Locker lock(*synchronizedCandleArr);
        if (index < 0 || index >= m_icons.arrAlertShapeObject.size() || !m_icons.arrAlertShapeObject[index])
            return -1;
        record = m_icons.arrAlertShapeObject[index]->alertData;
    }
    const auto alerts = ChartAlertData::getDataAlert();
    // Compares pointers, not values, so two alerts with equal values are told apart. A record that
    // is no longer in the list gives -1.
    for (qsizetype i = 0; i < alerts.size(); ++i)
        if (alerts[i] == record)
            return int(i);
    return -1;
}
