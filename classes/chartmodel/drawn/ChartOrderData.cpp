#include "chartmodel/drawn/ChartOrderData.h"

#include "chartmodel/drawn/ChartPlacementList.h"
#include "core/SettingInfo.h"

namespace {
const QString kOrderID = QStringLiteral("orderIDKey");
const QString kOrderSubID = QStringLiteral("orderSubIDKey");
const QString kRatioX = QStringLiteral("ratioXKey");

ChartPlacementList<ChartOrderData> &orderList()
{
    static ChartPlacementList<ChartOrderData> list(BROADCAST_NOTIFICATION_ORDER_UPDATED);
    return list;
}

ChartPlacementList<ChartOrderData> &triggerList()
{
    static ChartPlacementList<ChartOrderData> list(BROADCAST_NOTIFICATION_ORDER_UPDATED);
    return list;
}

bool sameLeg(const ChartOrderData &a, const ChartOrderData &b)
{
    return a.orderID == b.orderID && a.orderSubID == b.orderSubID;
}

ArchivedObjectList storedOrders()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    return store ? store->getOrderData() : std::nullopt;
}

ArchivedObjectList storedTriggers()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    return store ? store->getOrderTriggerData() : std::nullopt;
}
} // namespace

std::shared_ptr<ChartOrderData> ChartOrderData::init()
{
    auto d = std::make_shared<ChartOrderData>();
    d->orderID = QString(QLatin1String(""));
    d->orderSubID = QString(QLatin1String(""));
    d->ratioX = -1;
    return d;
}

double ChartOrderData::markerX(double ratioX, double xChart, double wChart)
{
    return xChart + 16 + ratioX * (wChart - 32);
}

void ChartOrderData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(orderID, kOrderID);
    coder.encodeString(orderSubID, kOrderSubID);
    coder.encodeDouble(ratioX, kRatioX);
}

void ChartOrderData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    orderID = coder.decodeStringForKey(kOrderID);
    orderSubID = coder.decodeStringForKey(kOrderSubID);
    ratioX = coder.decodeDoubleForKey(kRatioX);
}

ChartOrderData::List ChartOrderData::getOrderData()
{
    return orderList().get(storedOrders, [] { return List(); });
}

void ChartOrderData::setOrderData(const std::optional<List> &list)
{
    orderList().set(list);
}

void ChartOrderData::addOrReplaceWithChartOrderData(const std::shared_ptr<ChartOrderData> &record)
{
    orderList().addOrReplace(record, sameLeg);
}

ChartOrderData::List ChartOrderData::getOrderTriggerData()
{
    return triggerList().get(storedTriggers, [] {
        // What the order list holds now (nothing when it was never loaded).
        const ArchivedObjectList orders = orderList().forStore();
        List list;
        if (orders)
            for (const auto &object : *orders)
                list.append(std::static_pointer_cast<ChartOrderData>(object));
        return list;
    });
}

void ChartOrderData::setOrderTriggerData(const std::optional<List> &list)
{
    triggerList().set(list);
}

void ChartOrderData::addOrReplaceWithChartOrderTriggerData(const std::shared_ptr<ChartOrderData> &record)
{
    triggerList().addOrReplace(record, sameLeg);
}

void ChartOrderData::save()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return;
    // A list never loaded is handed over as none, which leaves the store
    // without an entry rather than erasing a stored one by an empty list.
    if (orderList().isLoaded())
        store->saveOrderData(orderList().forStore());
    if (triggerList().isLoaded())
        store->saveOrderTriggerData(triggerList().forStore());
}

void ChartOrderData::resetForTesting()
{
    orderList().reset();
    triggerList().reset();
}
