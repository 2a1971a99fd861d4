#include "news/NewsLocalSetting.h"

#include "news/NewsVendors.h"

namespace {
const QString kColumns = QStringLiteral("newsColumn_newsSetting_def");
const QString kColumns1 = QStringLiteral("newsColumn_newsSetting1_def");
const QString kListHeight = QStringLiteral("newsListHeight_newsSetting_def");
const QString kDetailHeight = QStringLiteral("detailViewHeight_newsSetting_def");
const QString kIsAutoUpdate = QStringLiteral("NewsLocalSetting_isAutoUpdate");
const QString kLastDateSearch = QStringLiteral("NewsLocalSetting_lastDateSearch");
const QString kCurrentDate = QStringLiteral("NewsLocalSetting_currentDate");
const QString kLastDelivery = QStringLiteral("NewsLocalSetting_lastDeliverySearch");
const QString kCurrentDelivery = QStringLiteral("NewsLocalSetting_currentDelivery");
const QString kLastDateLbl = QStringLiteral("NewsLocalSetting_lastDateLblSearch");
const QString kQuantity = QStringLiteral("NewsLocalSetting_quantity");
const QString kHeightSplitView = QStringLiteral("NewsLocalSetting_heightSplitView");
const QString kHeightRatio = QStringLiteral("NewsLocalSetting_heightRatio");

QStringList decodeVendors(const platform::KeyedUnarchiver &coder, const QString &key)
{
    if (!coder.containsValueForKey(key))
        return {};
    // The older form: one text.
    if (const OptionalText one = coder.decodeStringForKey(key))
        return {*one};
    QStringList out;
    for (const QString &entry : coder.decodeStringArrayForKey(key))
        out.append(newsvendors::getNewsDeliveryFromVendorId(entry));
    return out;
}
} // namespace

NewsLocalSetting::NewsLocalSetting(const NewsLocalSetting &other)
    : LocalScreenSetting(other),
      orderSettingInfo(other.orderSettingInfo ? other.orderSettingInfo->copyValues() : nullptr),
      orderSettingInfo1(other.orderSettingInfo1 ? other.orderSettingInfo1->copyValues() : nullptr),
      newsListHeight(other.newsListHeight),
      detailViewHeight(other.detailViewHeight),
      isAutoUpdate(other.isAutoUpdate),
      lastDateSearch(other.lastDateSearch),
      currentDate(other.currentDate),
      lastDeliveriesSearch(other.lastDeliveriesSearch),
      currentDeliveries(other.currentDeliveries),
      lastDateLblSearch(other.lastDateLblSearch),
      quantity(other.quantity),
      heightSplitView(other.heightSplitView),
      heightRatio(other.heightRatio)
{
}

std::shared_ptr<NewsLocalSetting> NewsLocalSetting::initNeswLocalSetting()
{
    auto s = std::make_shared<NewsLocalSetting>();
    s->orderSettingInfo = OrderListSettingInfo::initOrderSetttingInfo();
    s->orderSettingInfo1 = OrderListSettingInfo::initOrderSetttingInfo();
    return s;
}

void NewsLocalSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(orderSettingInfo.get(), kColumns);
    coder.encodeObject(orderSettingInfo1.get(), kColumns1);
    coder.encodeDouble(newsListHeight, kListHeight);
    coder.encodeDouble(detailViewHeight, kDetailHeight);
    coder.encodeBool(isAutoUpdate, kIsAutoUpdate);
    coder.encodeString(lastDateSearch, kLastDateSearch);
    coder.encodeString(currentDate, kCurrentDate);
    coder.encodeStringArray(lastDeliveriesSearch, kLastDelivery);
    coder.encodeStringArray(currentDeliveries, kCurrentDelivery);
    coder.encodeString(lastDateLblSearch, kLastDateLbl);
    coder.encodeString(quantity, kQuantity);
    coder.encodeDouble(heightSplitView, kHeightSplitView);
    coder.encodeDouble(heightRatio, kHeightRatio);
}

void NewsLocalSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    orderSettingInfo = coder.decodeObjectForKey<OrderListSettingInfo>(kColumns);
    orderSettingInfo1 =
        coder.containsValueForKey(kColumns1) ? coder.decodeObjectForKey<OrderListSettingInfo>(kColumns1) : nullptr;
    newsListHeight = coder.decodeDoubleForKey(kListHeight);
    detailViewHeight = coder.decodeDoubleForKey(kDetailHeight);
    isAutoUpdate = coder.decodeBoolForKey(kIsAutoUpdate);
    lastDateSearch = coder.decodeStringForKey(kLastDateSearch);
    currentDate = coder.decodeStringForKey(kCurrentDate);
    lastDeliveriesSearch = decodeVendors(coder, kLastDelivery);
    currentDeliveries = decodeVendors(coder, kCurrentDelivery);
    lastDateLblSearch = coder.decodeStringForKey(kLastDateLbl);
    quantity = coder.decodeStringForKey(kQuantity);
    heightSplitView = coder.containsValueForKey(kHeightSplitView) ? coder.decodeDoubleForKey(kHeightSplitView) : 404;
    heightRatio = coder.containsValueForKey(kHeightRatio) ? coder.decodeDoubleForKey(kHeightRatio) : 0.633663;
    if (currentDeliveries.isEmpty()) {
        currentDeliveries = newsvendors::getAllDistribution();
        lastDeliveriesSearch = currentDeliveries;
    }
}
