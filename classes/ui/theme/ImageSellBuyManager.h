#pragma once
// The four sell and buy badges every list and confirmation dialog shares.
// Type 0 sell and 1 buy follow the list font size; 2 sell and 3 buy are fixed
// (21 x 21 once drawn). Lists take 1 for buy and 0 otherwise; confirmation
// dialogs 3 for buy and 2 otherwise.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <array>
#include <memory>
#include "ui/widgets/CustomImageSellBuy.h"

class DesignSettingData;

class ImageSellBuyManager
{
public:
    static ImageSellBuyManager &sharedInstance();

    // The badge of a type 0 to 3; null for any other type.
    CustomImageSellBuy *getImageCellWithType(int type);
    // The badge's current image (a null image for an unknown type).
    QImage imageWithType(int type);
    QPixmap pixmapWithType(int type);

    // Sets whether the badge follows the font size (types 0 and 1) and redraws it.
    void setColorForType(int type, const QColor &textColor, const QColor &bgroundColor, const QColor &borderColor,
                         const QString &textSellBuy, const QRectF &rect);

    // Redraws all four badges from the process-wide design colours.
    static void applyColorForImageSellBuy();
    // The same from a given set (used while the process-wide set is being made).
    static void applyColorForImageSellBuy(const DesignSettingData &set);

private:
    ImageSellBuyManager();
    std::array<std::unique_ptr<CustomImageSellBuy>, 4> m_arrImages;
};
