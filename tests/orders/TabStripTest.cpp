// The order-type tab strip: every type has a tab, only the built ones can
// be chosen, the click rule, and how a tab and the page frame are drawn.
#include <QImage>
#include <QLabel>

#include "OrdersTestSupport.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/widgets/OrderTypeViewDelegate.h"

using namespace orderstest;

namespace {

// Plays the window's part as the strip's delegate. It logs the tag of a reported tab in call
// order, so a test sees both which tab was reported and how often, and it leaves the selection
// alone.
struct RecordingTabHost : OrderTypeViewDelegate
{
    QList<int> chosen;
    void selectAtOrderTypeView(CustomOrderTypeView *view) override { chosen.append(view->tagName()); }
};

// Renders over a transparent image with DrawChildren alone, which leaves out DrawWindowBackground.
// A pixel the widget's own painting does not touch therefore stays at alpha 0, and the tests use
// that to tell painted from unpainted.
QImage drawn(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

TEST_F(OrdersTest, EveryTypeHasATabThatCanBeChosen)
{
    OrderTypeTabStrip strip;
    strip.resize(480, OrderTypeTabStrip::kTabHeight);
    RecordingTabHost host;
    strip.setDelegate(&host);

    // Left to right: normal, time-specified, OCO, IFD, IFO, streaming.
    QList<int> order;
    for (const CustomOrderTypeView *tab : strip.orderTypeViews())
        order.append(tab->tagName());
    EXPECT_EQ(order, QList<int>({0, 5, 1, 2, 3, 4}));
    const OptionalColor colour = ColorDataBases::colorString();
    // Must stop the test here: the loop below dereferences the colour for each label.
    ASSERT_TRUE(colour);
    for (int tag = 0; tag <= 5; ++tag) {
        SCOPED_TRACE(tag);
        ASSERT_NE(strip.orderTypeViewWithTag(tag), nullptr);
        EXPECT_FALSE(strip.labelWithTag(tag)->text().isEmpty());
        // The two page calls have to agree: tags 0 to 5 have a page that reports the same tag,
        // while 6, the first tag past the range, gives false and null.
        EXPECT_TRUE(OrderTypePages::hasOrderTypeViewCtrl(tag));
        const auto page = OrderTypePages::makeOrderTypeViewCtrl(tag);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->orderType(), tag);
        EXPECT_FALSE(strip.orderTypeViewWithTag(tag)->isDisableView());
        EXPECT_EQ(strip.labelWithTag(tag)->palette().color(QPalette::WindowText), *colour);
    }
    EXPECT_FALSE(OrderTypePages::hasOrderTypeViewCtrl(6));
    EXPECT_EQ(OrderTypePages::makeOrderTypeViewCtrl(6), nullptr);

    // A click on a tab is reported once, and the selection stays the
    // window's; the selected tab ignores clicks.
    strip.timeOrderTypeView()->mouseDown();
    strip.streamingOrderTypeView()->mouseDown();
    EXPECT_EQ(host.chosen, QList<int>({5, 4}));
    EXPECT_FALSE(strip.streamingOrderTypeView()->isSelected());
    // Selects the tab by hand, as the window would, so the click that follows must leave the log
    // at {5, 4}.
    strip.normalOrderTypeView()->setIsSelected(true);
    strip.normalOrderTypeView()->mouseDown();
    EXPECT_EQ(host.chosen, QList<int>({5, 4}));
}

TEST(OrderTypeTabDrawing, SelectedIsAHollowBandUnselectedIsFilledAndLower)
{
    CustomOrderTypeView tab;
    tab.resize(80, 28);
    const QRgb fill = tab.borderColor().rgba();

    QImage image = drawn(tab);
    // Row 2 lies above the top edge of an unselected tab, which starts 5 points down, so it stays
    // transparent while rows 20 and 26 are filled.
    EXPECT_EQ(image.pixel(40, 2), qRgba(0, 0, 0, 0)) << "an unselected tab stands 5 points lower";
    EXPECT_EQ(image.pixel(40, 20), fill);
    EXPECT_EQ(image.pixel(1, 26), fill);

    tab.setIsSelected(true);
    image = drawn(tab);
    EXPECT_EQ(image.pixel(40, 20), qRgba(0, 0, 0, 0)) << "a selected tab's inside stays unpainted";
    EXPECT_EQ(image.pixel(40, 2), fill) << "the band is 5 points wide at the top";
    EXPECT_EQ(image.pixel(0, 26), fill) << "and 2 points at the sides";
    EXPECT_EQ(image.pixel(79, 26), fill);

    // Rotating a point a quarter turn about a centre.
    const QPointF turned = tab.translateFromPoint(QPointF(2, 1), QPointF(1, 1), M_PI / 2);
    // The offset from the centre is (1, 0); a quarter turn makes it (0, 1), so (2, 1) lands on (1,
    // 2). The tolerance is needed because the cosine of M_PI / 2 is not exactly 0 in floating
    // point.
    EXPECT_NEAR(turned.x(), 1, 1e-6);
    EXPECT_NEAR(turned.y(), 2, 1e-6);
}

TEST(OrderTypeTabDrawing, ThePageFrameDrawsOnlyItsSwitchedOnEdgesWithAGapUnderTheTab)
{
    CustomContainerView frame;
    frame.resize(100, 40);
    const QImage blank = drawn(frame);
    for (int y = 0; y < 40; y += 3)
        for (int x = 0; x < 100; x += 3)
            ASSERT_EQ(blank.pixel(x, y), qRgba(0, 0, 0, 0));

    frame.drawBottomLine();
    // The rectangle spans x from 30 to 70. The top line is therefore missing at x = 50 and present
    // at 10 and 85.
    frame.redrawTopLine(QRectF(30, 0, 40, 20));
    const QImage lines = drawn(frame);
    EXPECT_NE(lines.pixel(50, 38), qRgba(0, 0, 0, 0)) << "the bottom line";
    EXPECT_NE(lines.pixel(10, 1), qRgba(0, 0, 0, 0)) << "the top line left of the tab";
    EXPECT_NE(lines.pixel(85, 1), qRgba(0, 0, 0, 0)) << "and right of it";
    EXPECT_EQ(lines.pixel(50, 1), qRgba(0, 0, 0, 0)) << "the gap under the tab";
    EXPECT_EQ(lines.pixel(0, 20), qRgba(0, 0, 0, 0)) << "no side lines";
}
