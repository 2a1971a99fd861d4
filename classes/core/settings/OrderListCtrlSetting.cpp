#include "core/settings/OrderListCtrlSetting.h"

namespace {
const QString kOrderList = QStringLiteral("ORDER_LIST_TABLE_SETTING_MODEL");
const QString kPositionList = QStringLiteral("POSITION_LIST_TABLE_SETTING_MODEL");
const QString kHeightSplitView = QStringLiteral("HEIGHT_SPLITVIEW_KEY");
const QString kHeightRatio = QStringLiteral("HEIGHT_RATIO_KEY");
} // namespace

OrderListCtrlSetting::OrderListCtrlSetting(const OrderListCtrlSetting &other)
    : platform::ArchivedObject(other),
      orderlistTableSetting(other.orderlistTableSetting ? other.orderlistTableSetting->copyValues() : nullptr),
      positionlistTableSetting(other.positionlistTableSetting ? other.positionlistTableSetting->copyValues() : nullptr),
      heightSplitView(other.heightSplitView),
      heightRatio(other.heightRatio)
{
}

std::shared_ptr<OrderListCtrlSetting> OrderListCtrlSetting::initPositionList(
    std::shared_ptr<OrderListSettingInfo> positionList, std::shared_ptr<OrderListSettingInfo> orderList)
{
    auto s = std::make_shared<OrderListCtrlSetting>();
    s->positionlistTableSetting = std::move(positionList);
    s->orderlistTableSetting = std::move(orderList);
    return s;
}

void OrderListCtrlSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(orderlistTableSetting.get(), kOrderList);
    coder.encodeObject(positionlistTableSetting.get(), kPositionList);
    coder.encodeDouble(heightSplitView, kHeightSplitView);
    coder.encodeDouble(heightRatio, kHeightRatio);
}

void OrderListCtrlSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    orderlistTableSetting = coder.decodeObjectForKey<OrderListSettingInfo>(kOrderList);
    positionlistTableSetting = coder.decodeObjectForKey<OrderListSettingInfo>(kPositionList);
    heightSplitView = coder.containsValueForKey(kHeightSplitView) ? coder.decodeDoubleForKey(kHeightSplitView) : -1.0;
    heightRatio = coder.containsValueForKey(kHeightRatio) ? coder.decodeDoubleForKey(kHeightRatio) : -1.0;
}
