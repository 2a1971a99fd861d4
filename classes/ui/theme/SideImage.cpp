/*
 * Turns a side code into a list badge by way of sideImageIsBuy, with a null image where there is
 * no side to show.
 */
#include "ui/theme/SideImage.h"

#include "core/CodeTables.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace {
// Badge types of the lists: they follow the list font size.
constexpr int kListSellBadge = 0;
constexpr int kListBuyBadge = 1;
constexpr int kSideImageColumn = 8;
} // namespace

QImage sideImage(const OptionalText &code)
{
    const std::optional<bool> isBuy = sideImageIsBuy(code);
    // Tests that a side is present, not which one: a sell is a present false and must go on.
    if (!isBuy)
        return QImage();
    return ImageSellBuyManager::sharedInstance().imageWithType(*isBuy ? kListBuyBadge : kListSellBadge);
}

QImage columnCellImage(const OptionalText &value, int columnType)
{
    return columnType == kSideImageColumn ? sideImage(value) : QImage();
}
