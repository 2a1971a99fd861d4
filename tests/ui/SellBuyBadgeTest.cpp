/*
 * Checks the small sell and buy images: their colours, sizes, frames and words, and the lookup
 * that turns a side code into an image. The fixture prepares fake settings, theme 0 and a design
 * of strongly different colours; a test then hands that design to the shared ImageSellBuyManager
 * with applyColorForImageSellBuy, which redraws the images from the settings of that moment. Types
 * 0 and 1 are list badges that follow the font size, 2 and 3 have a fixed size; even types are
 * sell, odd ones buy. Drawing is judged by reading pixels back through near and countNear.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "UiTestDoubles.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/theme/SideImage.h"
#include "ui/theme/ThemeUtils.h"
#include "core/LocalizedText.h"

namespace {

// The tolerance holds for each channel by itself, and a pixel with alpha 200 or less never
// matches, so a transparent pixel cannot pass for black, which is the buy border's colour.
bool near(QRgb pixel, const QColor &color, int tolerance = 40)
{
    return qAlpha(pixel) > 200 && std::abs(qRed(pixel) - color.red()) <= tolerance
           && std::abs(qGreen(pixel) - color.green()) <= tolerance && std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// The tight tolerance of 12 leaves out most blended edge pixels: a count above zero means that the
// colour itself was drawn.
int countNear(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixel(x, y), color, 12);
    return n;
}

// Within one side, any two of the three colours differ by at least 200 in some channel, so even
// the tolerance of 90 cannot mistake one for another. Sell fill and border, for example, are 220
// apart in green, and buy fill and border 200 apart in red.
const QColor kSellText(255, 255, 0);
const QColor kSellFill(0, 0, 200);
const QColor kSellBorder(0, 220, 0);
const QColor kBuyText(255, 255, 255);
const QColor kBuyFill(200, 0, 0);
const QColor kBuyBorder(0, 0, 0);

class SellBuyBadges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(0);
        m_set.setList_sellIconTextColor(kSellText);
        m_set.setList_sellIconBgColor(kSellFill);
        m_set.setList_sellIconBorderColor(kSellBorder);
        m_set.setList_buyIconTextColor(kBuyText);
        m_set.setList_buyIconBgColor(kBuyFill);
        m_set.setList_buyIconBorderColor(kBuyBorder);
    }
    void TearDown() override
    {
        // The manager is shared and outlives the test, so its images are drawn again in the
        // default design's colours. The settings come first because the redraw reads the font size
        // from them.
        uitest::installFakeSettings();
        ImageSellBuyManager::applyColorForImageSellBuy(DesignSettingData());
    }
    DesignSettingData m_set;
};

TEST_F(SellBuyBadges, ImagesAreDrawnInTheDesignColours)
{
    ImageSellBuyManager::applyColorForImageSellBuy(m_set);
    auto &manager = ImageSellBuyManager::sharedInstance();
    struct Case
    {
        int type;
        QColor text, fill, border;
    };
    for (const Case &c : {Case{0, kSellText, kSellFill, kSellBorder}, Case{1, kBuyText, kBuyFill, kBuyBorder},
                          Case{2, kSellText, kSellFill, kSellBorder}, Case{3, kBuyText, kBuyFill, kBuyBorder}}) {
        const QImage image = manager.imageWithType(c.type);
        ASSERT_FALSE(image.isNull()) << c.type;
        // The box's left edge is 3.5 (list) or 2.5 (fixed) points in, its top
        // edge 2 or 3 points down; its fill shows inside the border, above the word.
        const bool list = c.type < 2;
        const int rowAboveWord = list ? 4 : 5;
        const int leftBorderX = list ? 3 : 2;
        // Two pixels right of the border column is already fill: (5, 4) on a list badge, (4, 5) on
        // a fixed one. The border probes below allow 90 because a line's pixels may be blended
        // with what lies beside it.
        EXPECT_TRUE(near(image.pixel(leftBorderX + 2, rowAboveWord), c.fill)) << c.type;
        EXPECT_TRUE(near(image.pixel(leftBorderX, rowAboveWord), c.border, 90)) << c.type;
        EXPECT_TRUE(near(image.pixel(leftBorderX + 6, list ? 2 : 3), c.border, 90)) << c.type;
        // Outside the box the image stays transparent.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.type;
        // The word is drawn in the text colour.
        EXPECT_GT(countNear(image, c.text), 3) << c.type;
    }
    EXPECT_EQ(manager.getImageCellWithType(0)->textSellBuy(), localizedString("sell"));
    EXPECT_EQ(manager.getImageCellWithType(3)->textSellBuy(), localizedString("buy"));
}

TEST_F(SellBuyBadges, ListBadgesFollowTheMenuFontSize)
{
    struct Case
    {
        int index, side, pointSize;
    };
    auto &manager = ImageSellBuyManager::sharedInstance();
    // Each listed side is the point size + 11, so the expected side comes to tableRowHeight() - 2.
    // At 10 points a row of 23 gives 21 + 23 - 23 = 21; if the font needs a row of 27, it gives 21
    // + 27 - 23 = 25.
    for (const Case &c : {Case{0, 21, 10}, Case{1, 23, 12}, Case{2, 25, 14}, Case{3, 28, 17}, Case{4, 33, 22}}) {
        uitest::fakeSettings().fontSizeIndex = c.index;
        // A new font size reaches the images only through this redraw, so the index has to be set
        // before it.
        ImageSellBuyManager::applyColorForImageSellBuy(m_set);
        for (int type : {0, 1}) {
            // The badge grows with the row where a line of the font needs
            // more than the point size + 13.
            const int side = c.side + tableRowHeight() - (c.pointSize + 13);
            EXPECT_EQ(manager.imageWithType(type).size(), QSize(side, side)) << c.index;
            EXPECT_EQ(manager.getImageCellWithType(type)->drawnFontSize(), c.pointSize) << c.index;
            EXPECT_TRUE(manager.getImageCellWithType(type)->isChangeSize());
        }
        for (int type : {2, 3}) {
            EXPECT_EQ(manager.imageWithType(type).size(), QSize(21, 21)) << c.index;
            EXPECT_EQ(manager.getImageCellWithType(type)->drawnFontSize(), 12) << c.index;
            EXPECT_FALSE(manager.getImageCellWithType(type)->isChangeSize());
        }
    }
}

// At every font size each badge's frame lies whole in its image: from each
// edge inwards, the first thing drawn is the border, never the fill of a
// box whose border fell outside. Also with a font whose line is taller than
// its point size says (as a fallback face for Japanese is), which makes the
// list rows, and with them the list badges, larger than point size + 13.
TEST_F(SellBuyBadges, TheFrameLiesWholeInTheImageAtEveryFontSize)
{
    auto &manager = ImageSellBuyManager::sharedInstance();
    const UiSettingsHooks plain = uiSettingsHooks();
    UiSettingsHooks tall = plain;
    tall.appFontWithSize = [](double pointSize) {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(pointSize * 1.3);
        return font;
    };
    // Ten rounds: 0 to 4 run the five font sizes with the plain hooks, 5 to 9 the same sizes with
    // the font enlarged 1.3 times. Round 7, for example, is size index 2 with the tall font.
    for (int at = 0; at < 10; ++at) {
        const int index = at % 5;
        setUiSettingsHooks(at < 5 ? plain : tall);
        uitest::fakeSettings().fontSizeIndex = index;
        ImageSellBuyManager::applyColorForImageSellBuy(m_set);
        for (int type = 0; type <= 3; ++type) {
            SCOPED_TRACE(testing::Message() << "size " << index << (at < 5 ? "" : " tall") << " type " << type);
            const QImage image = manager.imageWithType(type);
            const QColor border = type % 2 ? kBuyBorder : kSellBorder;
            const int w = image.width();
            const int h = image.height();
            // The first opaque pixel from (x, y) on in the step's direction.
            const auto firstDrawn = [&](int x, int y, int dx, int dy) -> QRgb {
                for (; x >= 0 && y >= 0 && x < w && y < h; x += dx, y += dy)
                    if (qAlpha(image.pixel(x, y)) > 200)
                        return image.pixel(x, y);
                // Nothing opaque on the whole line: 0 has alpha 0, which near refuses, so a
                // missing frame fails the check instead of being skipped.
                return 0;
            };
            EXPECT_TRUE(near(firstDrawn(0, h / 2, 1, 0), border, 90)) << "left";
            EXPECT_TRUE(near(firstDrawn(w - 1, h / 2, -1, 0), border, 90)) << "right";
            // The top and bottom scans run down a column a quarter of the way in, x = 5 in an
            // image 21 wide, and the side scans along the middle row.
            EXPECT_TRUE(near(firstDrawn(w / 4, 0, 0, 1), border, 90)) << "top";
            EXPECT_TRUE(near(firstDrawn(w / 4, h - 1, 0, -1), border, 90)) << "bottom";
        }
    }
    // The hooks are global. The checks in the loop are EXPECTs, which do not leave the test, so a
    // failed one still gets here, and TearDown then redraws with the plain font.
    setUiSettingsHooks(plain);
}

TEST_F(SellBuyBadges, UnknownTypesGiveNothing)
{
    auto &manager = ImageSellBuyManager::sharedInstance();
    EXPECT_EQ(manager.getImageCellWithType(4), nullptr);
    EXPECT_EQ(manager.getImageCellWithType(-1), nullptr);
    EXPECT_TRUE(manager.imageWithType(4).isNull());
}

TEST_F(SellBuyBadges, ABadgeBeforeItsFirstColouringIsEmpty)
{
    const CustomImageSellBuy badge(QSize(tableRowHeight(), tableRowHeight()));
    // 25 is the row height for 12 points, 12 + 13. The image has its full size from construction,
    // though no colour or word has been set.
    EXPECT_EQ(badge.image().size(), QSize(25, 25));
    int opaque = 0;
    for (int y = 0; y < badge.image().height(); ++y)
        for (int x = 0; x < badge.image().width(); ++x)
            opaque += qAlpha(badge.image().pixel(x, y)) != 0;
    EXPECT_EQ(opaque, 0);
}

TEST_F(SellBuyBadges, ALongWordIsCentredAndOverflowsTheBox)
{
    CustomImageSellBuy badge(QSize(22, 22));
    badge.setIsChangeSize(true);
    uitest::fakeSettings().fontSizeIndex = 0;
    // Fill and border are both black, so white can only come from the word.
    badge.setTextColor(QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), QStringLiteral("WWWWWWWW"), QRectF());
    const QImage image = badge.image();
    // White text reaches both outer columns, beyond the box on either side.
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y) {
        left += qAlpha(image.pixel(0, y)) > 0;
        right += qAlpha(image.pixel(image.width() - 1, y)) > 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

} // namespace

TEST_F(SellBuyBadges, SideCodesPickTheListBadge)
{
    ImageSellBuyManager::applyColorForImageSellBuy(m_set);
    auto &manager = ImageSellBuyManager::sharedInstance();
    // Code and type number do not match: "1" is buy, type 1, while "2" is sell, type 0.
    EXPECT_EQ(sideImage(QStringLiteral("1")), manager.imageWithType(1));
    EXPECT_EQ(sideImage(QStringLiteral("2")), manager.imageWithType(0));
    // Two null images compare equal, so the comparisons above would also hold if nothing had been
    // drawn; finding the buy fill rules that out.
    EXPECT_GT(countNear(sideImage(QStringLiteral("1")), kBuyFill), 0);
    for (const OptionalText &other : {OptionalText(), OptionalText(QStringLiteral("3")), OptionalText(QString())})
        EXPECT_TRUE(sideImage(other).isNull());
    EXPECT_EQ(columnCellImage(QStringLiteral("2"), 8), manager.imageWithType(0));
    EXPECT_TRUE(columnCellImage(QStringLiteral("2"), 7).isNull());
}
