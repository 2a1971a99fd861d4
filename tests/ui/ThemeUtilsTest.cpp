#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "UiTestDoubles.h"
#include "ui/theme/ThemeUtils.h"

namespace {

class FontSizes : public ::testing::Test
{
protected:
    void SetUp() override { uitest::installFakeSettings(); }
    void TearDown() override { uitest::installFakeSettings(); }
};

TEST_F(FontSizes, TableOfTheViewMenuIndex)
{
    struct Case
    {
        int index, points, rowHeight, extraWidth;
        double scale;
    };
    const Case cases[] = {
        {0, 10, 23, 0, 1.0}, {1, 12, 25, 32, 1.2}, {2, 14, 27, 64, 1.4}, {3, 17, 30, 96, 1.7}, {4, 22, 35, 128, 2.2},
        // Out of range: no point size, a bare 13-point row.
        {5, 0, 13, 160, 0.0}, {-1, 0, 13, -32, 0.0},
    };
    for (const Case &c : cases) {
        uitest::fakeSettings().fontSizeIndex = c.index;
        EXPECT_EQ(menuFontSizeIndex(), c.index);
        EXPECT_EQ(fontPointSizeForIndex(c.index), c.points) << c.index;
        EXPECT_EQ(menuFontPointSize(), c.points) << c.index;
        // The point size + 13, and never lower than a line of the list
        // font with a point above and below it (a point of the font is
        // more than a pixel: 22 points need more than 35 pixels).
        const int line = c.points > 0 ? int(std::ceil(QFontMetricsF(listFont()).height())) + 2 : 0;
        EXPECT_EQ(tableRowHeight(), std::max(c.rowHeight, line)) << c.index;
        EXPECT_GE(tableHeaderHeight(), tableRowHeight()) << c.index;
        EXPECT_EQ(fontSizeExtraWidth(), c.extraWidth) << c.index;
        EXPECT_DOUBLE_EQ(fontSizeScale(), c.scale) << c.index;
    }
    EXPECT_EQ(fixedRowHeight(), 22);
}

TEST_F(FontSizes, ScaleRatioAgainstTheLastSize)
{
    uitest::fakeSettings().fontSizeIndex = 3;
    uitest::fakeSettings().lastFontSizeIndex = 1;
    EXPECT_DOUBLE_EQ(fontSizeScaleRatio(), 17.0 / 12.0);
    EXPECT_EQ(lastMenuFontSizeIndex(), 1);
    // A last index out of range has no size to divide by.
    uitest::fakeSettings().lastFontSizeIndex = 7;
    EXPECT_EQ(fontSizeScaleRatio(), 0.0);
}

TEST_F(FontSizes, ThemeNames)
{
    EXPECT_TRUE(isBlueTheme());
    EXPECT_EQ(themePrefixedName("tab"), "blue_tab");
    uitest::fakeSettings().themeType = 1;
    EXPECT_FALSE(isBlueTheme());
    EXPECT_EQ(themePrefixedName("tab"), "white_tab");
    // Missing images are null, not a crash.
    EXPECT_TRUE(themedImageNamed("no-such-image").isNull());
    EXPECT_TRUE(themePrefixedImageNamed("no-such-image").isNull());
}

TEST(PixelAlignment, BorderPathLiesHalfAPointInside)
{
    EXPECT_EQ(pixelAlignedRect(QRectF(10, 20, 30, 40)), QRectF(10.5, 20.5, 29, 39));
}

} // namespace
