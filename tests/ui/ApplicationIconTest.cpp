// The application icon: every size of the desktop's icon theme is drawn (no
// size is a blurred scale of another), and each is the same picture.
#include <gtest/gtest.h>
#include <QImage>
#include "ui/theme/ApplicationIcon.h"

TEST(ApplicationIcon, HoldsEverySizeDrawn)
{
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> available = icon.availableSizes();
    for (int size : applicationIconSizes()) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(available.contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The tile fills the middle and leaves the corners transparent.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size - size / 8)), 255);
        EXPECT_LT(qAlpha(image.pixel(0, 0)), 64);
        // Navy tile, light-blue chevron: blue is the strongest colour.
        const QRgb middle = image.pixel(size / 2, size / 2);
        EXPECT_GT(qBlue(middle), qRed(middle));
    }
}
