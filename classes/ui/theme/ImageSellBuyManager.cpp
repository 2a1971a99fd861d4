/*
 * Holds four shared badges and redraws them from a design set's colours and the localized words
 * for buy and sell. applyColorForImageSellBuy picks the colours and word for each type and passes
 * them through setColorForType to the badge; imageWithType and pixmapWithType then read the
 * badge's current image. The instance is made on first use.
 */
#include "ui/theme/ImageSellBuyManager.h"

#include "core/LocalizedText.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ThemeUtils.h"

ImageSellBuyManager &ImageSellBuyManager::sharedInstance()
{
    static ImageSellBuyManager manager;
    return manager;
}

ImageSellBuyManager::ImageSellBuyManager()
{
    // The row height is read once here as the starting size of types 0 and 1, while 2 and 3 start
    // at a fixed size.
    const int side = tableRowHeight();
    m_arrImages[0] = std::make_unique<CustomImageSellBuy>(QSize(side, side));
    m_arrImages[1] = std::make_unique<CustomImageSellBuy>(QSize(side, side));
    m_arrImages[2] = std::make_unique<CustomImageSellBuy>(QSize(22, 22));
    m_arrImages[3] = std::make_unique<CustomImageSellBuy>(QSize(22, 22));
}

CustomImageSellBuy *ImageSellBuyManager::getImageCellWithType(int type)
{
    // The range check must come before the cast: -1 as size_t would be a huge index.
    if (type < 0 || type > 3)
        return nullptr;
    return m_arrImages[size_t(type)].get();
}

QImage ImageSellBuyManager::imageWithType(int type)
{
    const CustomImageSellBuy *badge = getImageCellWithType(type);
    return badge ? badge->image() : QImage();
}

QPixmap ImageSellBuyManager::pixmapWithType(int type) { return QPixmap::fromImage(imageWithType(type)); }

void ImageSellBuyManager::setColorForType(int type, const QColor &textColor, const QColor &bgroundColor,
                                          const QColor &borderColor, const QString &textSellBuy, const QRectF &rect)
{
    CustomImageSellBuy *badge = getImageCellWithType(type);
    if (!badge)
        return;
    // The size flag goes in first, so it is already in force when setTextColor runs.
    badge->setIsChangeSize(type == 0 || type == 1);
    badge->setTextColor(textColor, bgroundColor, borderColor, textSellBuy, rect);
}

void ImageSellBuyManager::applyColorForImageSellBuy()
{
    applyColorForImageSellBuy(*DesignSettingData::getDesignSettingData());
}

void ImageSellBuyManager::applyColorForImageSellBuy(const DesignSettingData &set)
{
    ImageSellBuyManager &m = sharedInstance();
    // A colour the set does not have is passed on as an invalid QColor, so the badge is still
    // updated.
    const auto c = [](const OptionalColor &color) { return color.value_or(QColor()); };
    const QString buy = localizedString(QStringLiteral("buy"));
    const QString sell = localizedString(QStringLiteral("sell"));
    // Types 1 and 3 take the buy colours and word, 0 and 2 the sell ones, so the list badge and
    // the dialog badge of one side match.
    for (int type : {1, 0, 3, 2}) {
        const bool isBuy = type == 1 || type == 3;
        if (isBuy)
            m.setColorForType(type, c(set.list_buyIconTextColor()), c(set.list_buyIconBgColor()),
                              c(set.list_buyIconBorderColor()), buy, QRectF());
        else
            m.setColorForType(type, c(set.list_sellIconTextColor()), c(set.list_sellIconBgColor()),
                              c(set.list_sellIconBorderColor()), sell, QRectF());
    }
}
