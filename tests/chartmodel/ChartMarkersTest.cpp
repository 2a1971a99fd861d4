// The markers of the price pane drawn into a picture (checked at a few
// pixels and at their hit rectangles), their hit test and copies, and the
// saved sideways placements of order, trigger-price and position markers.
#include <gtest/gtest.h>

#include <QObject>
#include "chartmodel/drawn/AlertShapeObject.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartImages.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "chartmodel/drawn/OrderTriggerShapeObject.h"
#include "chartmodel/drawn/PositionShapeObject.h"
#include "platform/NotificationCenter.h"
#include "support/ArchiveFixture.h"
#include "support/FakePairLookup.h"

namespace {

// Anchor shared by the drawing tests, in pane coordinates with y pointing up. The plot starts at x
// 5 and is 500 wide, so its right end is 505.
constexpr double kX = 300, kY = 200, kXChart = 5, kWChart = 500;

// Counts the pixels in a pane rectangle whose red, green and blue each lie within the tolerance of
// the given colour; alpha is not compared. It calls finish(), which ends the painter, so
// everything must be drawn before the first count.
int countColour(PaneCanvas &canvas, const QRectF &rect, const QColor &colour, int tolerance = 8)
{
    const QImage &image = canvas.finish();
    int count = 0;
    // Pane y points up and image rows run down, so the rectangle is flipped. On a 400-high
    // picture, y 200 with height 20 gives rows 180 up to but not including 200. Both loops are
    // clamped to the image, so a rectangle that hangs over an edge is cut off there.
    const int top = int(image.height() - rect.y() - rect.height());
    for (int r = std::max(0, top); r < std::min(image.height(), int(image.height() - rect.y())); ++r)
        for (int c = std::max(0, int(rect.x())); c < std::min(image.width(), int(rect.x() + rect.width())); ++c) {
            const QColor p = image.pixelColor(c, r);
            if (std::abs(p.red() - colour.red()) <= tolerance && std::abs(p.green() - colour.green()) <= tolerance
                && std::abs(p.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// Builds an order with fixed ids and a quantity of 10. The two activation values are passed
// through untouched, because an absent value and an empty string are different cases for the tests
// that use them.
std::shared_ptr<OrderSearchDtos> orderOf(OptionalText activatePrice, OptionalText activateDateTime,
                                         const char *side = "1")
{
    auto order = std::make_shared<OrderSearchDtos>();
    order->orderId = QStringLiteral("100");
    order->orderSubId = QStringLiteral("1");
    order->buySellType = QString::fromLatin1(side);
    order->orderQty = QStringLiteral("10");
    order->activatePrice = activatePrice;
    order->activateDateTime = activateDateTime;
    return order;
}

// Sets up a theme and display settings but no settings store, so tests that save or load lists
// belong in MarkerPlacements instead.
class ChartMarkers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The colour database is process-wide, so whatever an earlier test loaded is dropped
        // first. The theme is in place before the display settings are created.
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("blue"));
        display = ChartSettingsDisplay::init();
    }
    std::shared_ptr<ChartSettingsDisplay> display;
};

TEST_F(ChartMarkers, TheImagesExist)
{
    for (const char *name :
         {"chart-icon_sun", "chart-icon_bell-ask", "chart-icon_bell-bit", "chart-icon_position-bid_select",
          "chart-icon_triggerkessai-ask_b_select", "chart-icon_trigger-bid_a"})
        EXPECT_FALSE(ChartImages::imageNamed(QString::fromLatin1(name)).isNull()) << name;
    // An unknown name yields a null image, which is what gives the checks in the loop above their
    // meaning.
    EXPECT_TRUE(ChartImages::imageNamed(QStringLiteral("chart-icon_none")).isNull());
}

// Uses the short draw overloads, which take no coordinates and rely on a placement stored earlier
// by setInfoWithX(). Here none was stored, so nothing may be drawn and the hit rectangle has to
// stay null.
TEST_F(ChartMarkers, UnplacedMarkersDrawNothingAndAreNeverHit)
{
    PositionShapeObject position;
    position.posData = std::make_shared<PositionSearchDtos>();
    OrderTriggerShapeObject trigger;
    trigger.orderData = orderOf(QStringLiteral("1.5"), std::nullopt);
    PaneCanvas canvas;
    position.draw(canvas.context, *display);
    trigger.drawTrigger(canvas.context, false, *display);
    EXPECT_EQ(canvas.inkIn(QRectF(0, 0, 600, 400)), 0);
    EXPECT_TRUE(position.rect.isNull());
    EXPECT_FALSE(position.contain(std::nan(""), 1));

    // The hit area is half open: x from 10 up to but not including 30, y from 10 up to but not
    // including 20. Hence 29.9, 19.9 hits and x 30 misses.
    position.rect = QRectF(10, 10, 20, 10);
    EXPECT_TRUE(position.contain(10, 10));
    EXPECT_TRUE(position.contain(29.9, 19.9));
    EXPECT_FALSE(position.contain(30, 15)); // right edge excluded
    EXPECT_FALSE(position.contain(15, std::nan("")));
    // A null rectangle sits at the origin, so a plain comparison with its corner could match the
    // point 0, 0. The marker must still report a miss.
    position.rect = QRectF();
    EXPECT_FALSE(position.contain(0, 0));
}

TEST_F(ChartMarkers, CommentIconsHangFromTheAnchor)
{
    CommentShapeObject comment;
    comment.commentData = ChartCommentData::init();
    comment.commentData->displayMethod = 7;
    EXPECT_EQ(CommentShapeObject::iconName(7), QStringLiteral("chart-icon_sun"));
    EXPECT_EQ(CommentShapeObject::iconName(3), QStringLiteral("chart-icon_heart"));
    const QImage sun = ChartImages::imageNamed(QStringLiteral("chart-icon_sun"));
    PaneCanvas canvas;
    comment.draw(canvas.context, kX, kY, kXChart, kWChart);
    // With y up, the rectangle's y is its lower edge. Subtracting the full height puts the icon's
    // top edge exactly on the anchor, and subtracting half the width centres it.
    EXPECT_EQ(comment.rect, QRectF(kX - sun.width() / 2.0, kY - sun.height(), sun.width(), sun.height()));
    EXPECT_GT(canvas.inkIn(comment.rect), 0);
    // The strip starts one point above the anchor, so the pixel row touching the icon's top edge
    // is left out of the count.
    EXPECT_EQ(canvas.inkIn(QRectF(kX - 20, kY + 1, 40, 20)), 0); // nothing above the anchor
}

TEST_F(ChartMarkers, CommentBalloonBelowTheAnchorWithItsTail)
{
    CommentShapeObject comment;
    comment.commentData = ChartCommentData::init();
    comment.commentData->fontSize = 1;
    comment.commentData->strComment = QStringLiteral("i");
    PaneCanvas canvas;
    // The balloon is white, like a new canvas, so a blue ground is painted first; otherwise its
    // fill could not be told from untouched background.
    canvas.context.setFillColor(QColor(0, 0, 255));
    canvas.context.fillRect(QRectF(0, 0, 600, 400));
    comment.draw(canvas.context, kX, kY, kXChart, kWChart);
    // A one-character text: the balloon is 20 wide; its top edge 11 below the anchor.
    EXPECT_DOUBLE_EQ(comment.rect.width(), 20);
    // The balloon starts 4 left of the anchor, at 296, and being 20 wide ends at 316. The later
    // probe at x 314 is therefore inside it and the one at x 330 outside.
    EXPECT_DOUBLE_EQ(comment.rect.x(), kX - 4);
    EXPECT_DOUBLE_EQ(comment.rect.y() + comment.rect.height(), kY - 11);
    // White inside, grey outline, the tail from the anchor to the top edge.
    EXPECT_EQ(canvas.colorAt(kX + 14, comment.rect.y() + comment.rect.height() / 2), QColor(Qt::white));
    // The wide tolerance accepts grey blended with its surroundings by antialiasing. It allows
    // channels from 111 to 251, so pure white (255) and the blue ground (red 0) still do not
    // count.
    EXPECT_GT(countColour(canvas, QRectF(kX + 2, kY - 10, 6, 9), QColor(181, 181, 181), 70), 0);
    EXPECT_EQ(canvas.colorAt(kX + 30, kY - 20), QColor(0, 0, 255));
}

TEST_F(ChartMarkers, PositionQuantityBoxFromOneHundred)
{
    // The quantity box is recognised by the line colour. With the line itself hidden, red inside
    // the marker's rectangle can come only from the box.
    display->showLinePosition = false;
    display->linePositionColor = QColor(255, 0, 0);
    display->iconPositionColor = QColor(0, 255, 0);
    // The quantity is text. "99" is below the threshold and "100" reaches it, while "1,000" with
    // its separator and the word "lots" get no box either.
    for (const char *quantity : {"99", "100", "1,000", "lots"}) {
        PositionShapeObject position;
        position.posData = std::make_shared<PositionSearchDtos>();
        position.posData->side = QStringLiteral("1");
        position.posData->exitPossibleQty = QString::fromLatin1(quantity);
        // Stores the placement that the short draw() reads. Without this call the marker would
        // count as unplaced, draw nothing and leave its rectangle null.
        position.setInfoWithX(kX, kY, kXChart, kWChart);
        PaneCanvas canvas;
        position.draw(canvas.context, *display);
        const bool box = QString::fromLatin1(quantity) == QLatin1String("100");
        EXPECT_EQ(countColour(canvas, position.rect, QColor(255, 0, 0)) > 0, box) << quantity;
        EXPECT_GT(countColour(canvas, position.rect, QColor(0, 255, 0)), 0) << quantity; // the tinted icon
    }
    EXPECT_EQ(PositionShapeObject::imageName(QStringLiteral("2"), true),
              QStringLiteral("chart-icon_position-bid_select"));
    // An absent side falls back to the ask image instead of yielding an empty name.
    EXPECT_EQ(PositionShapeObject::imageName(std::nullopt, false), QStringLiteral("chart-icon_position-ask"));
}

TEST_F(ChartMarkers, OrdersWaitingForTheirActivationPriceUseTheTriggerImages)
{
    // An order is not plain while it has an activation price and its activation time is absent or
    // empty. Once a time is filled in, or if the price is an empty string, it is plain.
    const struct
    {
        OptionalText price, time;
        bool plain;
    } cases[] = {
        {QStringLiteral("1.2345"), QStringLiteral(""), false},
        {QStringLiteral("1.2345"), std::nullopt, false},
        {std::nullopt, std::nullopt, false}, // an absent price counts as not empty
        {QStringLiteral("1.2345"), QStringLiteral("2024.01.05 10:00:00"), true},
        {QStringLiteral(""), std::nullopt, true},
    };
    // The two tints differ strongly, so the colour found in the rectangle tells which image was
    // used. Both lines are switched off to keep their colours out of the count.
    display->iconOpenOrderColor = QColor(0, 255, 0);
    display->iconOpenOrderTriggerColor = QColor(255, 0, 255);
    display->showLineOpenOrder = display->showLineOpenOrderTrigger = false;
    for (const auto &c : cases) {
        EXPECT_EQ(OrderShapeObject::isPlainOrder(*orderOf(c.price, c.time)), c.plain);
        OrderShapeObject order;
        order.openType = 1;
        order.orderData = orderOf(c.price, c.time);
        PaneCanvas canvas;
        order.draw(canvas.context, kX, kY, kXChart, kWChart, false, *display);
        // Together the two checks require exactly one tint: green for a plain order, magenta for a
        // waiting one.
        EXPECT_EQ(countColour(canvas, order.rect, QColor(0, 255, 0)) > 0, c.plain);
        EXPECT_EQ(countColour(canvas, order.rect, QColor(255, 0, 255)) > 0, !c.plain);
    }
}

TEST_F(ChartMarkers, IconSwitchedOffLeavesTheLineAndTheOldRectangle)
{
    display->showIconOpenOrder = false;
    display->lineOpenOrderColor = QColor(255, 0, 0);
    display->openOrderLineType = 0;
    OrderShapeObject order;
    order.openType = 1;
    order.orderData = orderOf(QStringLiteral(""), std::nullopt);
    // A recognisable rectangle set beforehand. With the icon off, draw() neither clears nor
    // recomputes it, so a caller must not take rect as proof that an icon was just drawn.
    order.rect = QRectF(1, 2, 3, 4);
    PaneCanvas canvas;
    order.draw(canvas.context, kX, kY, kXChart, kWChart, false, *display);
    EXPECT_EQ(order.rect, QRectF(1, 2, 3, 4));
    // At y 200 the line lies on the border between two pixel rows and covers about half of each.
    // Red over white then keeps red at 255 and brings green to roughly 128, hence the limit of 200
    // instead of a test for pure red.
    const QColor line = canvas.colorAt(50, kY); // antialiased across two rows: half red
    EXPECT_EQ(line.red(), 255);
    EXPECT_LT(line.green(), 200);
    EXPECT_EQ(canvas.colorAt(kX, kY + 10), QColor(Qt::white));
}

TEST_F(ChartMarkers, DraggedCopiesAreHalfTransparentWithoutTheirLine)
{
    display->lineOpenOrderColor = QColor(255, 0, 0);
    display->iconOpenOrderColor = QColor(0, 0, 0);
    OrderShapeObject order;
    order.openType = 1;
    order.orderData = orderOf(QStringLiteral(""), std::nullopt);
    // copyWithZone() returns a base pointer, so it is cast back. Alpha and the line flag are set
    // on the copy afterwards because a copy starts out opaque, whatever the source's alpha.
    auto copy = std::static_pointer_cast<OrderShapeObject>(order.copyWithZone());
    copy->alpha = 0.5f;
    copy->isDisableHorizontalLine = true;
    PaneCanvas canvas;
    copy->draw(canvas.context, kX, kY, kXChart, kWChart, false, *display);
    EXPECT_EQ(canvas.colorAt(50, kY), QColor(Qt::white));                     // no line
    // Black at alpha 0.5 over white gives about 128 per channel, and the tolerance of 12 accepts
    // 116 to 140. The next check finds no nearly black pixel, so no part of the icon was drawn
    // opaque.
    EXPECT_GT(countColour(canvas, copy->rect, QColor(128, 128, 128), 12), 0); // black at half: grey
    EXPECT_EQ(countColour(canvas, copy->rect, QColor(0, 0, 0), 12), 0);

    // An alert copy still draws its line.
    AlertShapeObject alert;
    alert.alertData = ChartAlertData::init();
    auto alertCopy = std::static_pointer_cast<AlertShapeObject>(alert.copyWithZone());
    alertCopy->alpha = 0.5f;
    alertCopy->isDisableHorizontalLine = true;
    PaneCanvas alertCanvas;
    alertCopy->draw(alertCanvas.context, kX, kY, kXChart, kWChart);
    // Three places 4 points apart are probed, so a gap in a dashed line at one of them does not
    // fail the test.
    EXPECT_TRUE(alertCanvas.inkAt(40, kY + 0.5) || alertCanvas.inkAt(44, kY + 0.5) || alertCanvas.inkAt(48, kY + 0.5));
    EXPECT_EQ(alertCopy->rect.size(), QSizeF(ChartImages::imageNamed("chart-icon_bell-bit").size()));
}

TEST_F(ChartMarkers, DrawingRestoresTheContextOnEveryWayOut)
{
    PaneCanvas canvas;
    ChartContext &c = canvas.context;
    // Sets distinctive values for width, dash, colour and alpha. A draw that leaves any of them
    // changed makes same() false, and later drawing on the shared context would inherit the
    // change.
    c.setLineWidth(3);
    c.setLineDash({4, 4});
    c.setStrokeColor(Qt::cyan);
    c.setAlpha(0.7);
    auto same = [&] {
        return c.lineWidth() == 3 && c.lineDash() == QList<double>{4, 4} && c.strokeColor() == QColor(Qt::cyan)
            && c.alpha() == 0.7;
    };
    OrderTriggerShapeObject trigger;
    trigger.orderData = orderOf(QStringLiteral("1.5"), std::nullopt, "2");
    trigger.textInfo = QStringLiteral("1.5000");
    trigger.drawTrigger(c, kX, kY, kXChart, kWChart, true, *display);
    EXPECT_TRUE(same());
    // Takes the path with the icon switched off; the calls after it cover a marker without a
    // record and the static link line. Each has to restore the context by itself.
    display->showIconTriggerRate = false;
    trigger.drawTrigger(c, kX, kY, kXChart, kWChart, false, *display);
    EXPECT_TRUE(same());
    PositionShapeObject position; // no record at all
    position.draw(c, kX, kY, kXChart, kWChart, false, *display);
    EXPECT_TRUE(same());
    OrderShapeObject::drawLinkLine(c, 100, 50, 150, true, *display);
    EXPECT_TRUE(same());
}

TEST_F(ChartMarkers, CopiesOfEachKind)
{
    CommentShapeObject comment;
    // Comments cannot be copied: the result is null, so callers have to check it before use.
    EXPECT_EQ(comment.copyWithZone(), nullptr);

    // Both targets are held in locals because the marker refers to them weakly. If they were
    // freed, lock() would return null and an expired relateObject would prove nothing about
    // copying.
    auto other = std::make_shared<OrderShapeObject>();
    auto position = std::make_shared<PositionShapeObject>();
    OrderTriggerShapeObject order;
    order.openType = 1;
    order.orderData = orderOf(QStringLiteral("1.5"), std::nullopt);
    order.linkObject = other;
    order.relateObject = position;
    order.textInfo = QStringLiteral("1.6");
    order.lineLinkDrawed = 1;
    order.setInfoWithX(1, 2, 3, 4);
    order.alpha = 0.5f;
    // The dynamic cast shows that the copy has the derived trigger type, not just the order base.
    // ASSERT stops the test here, since the lines below dereference the pointer.
    const auto copy = std::dynamic_pointer_cast<OrderTriggerShapeObject>(order.copyWithZone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->openType, 1);
    EXPECT_EQ(copy->linkObject.lock(), other);
    // The copy keeps the type, the link and the order's data. The related position, the text, the
    // link-line mark, the placement and the alpha return to their starting values.
    EXPECT_TRUE(copy->relateObject.expired());
    EXPECT_EQ(copy->textInfo, std::nullopt);
    EXPECT_EQ(copy->lineLinkDrawed, 0);
    EXPECT_FALSE(copy->isPlaced());
    EXPECT_EQ(copy->alpha, 1.0f);
    // The copy owns a separate order record. Changing its quantity to 99 must leave the source at
    // 10.
    ASSERT_NE(copy->orderData, order.orderData);
    copy->orderData->orderQty = QStringLiteral("99");
    EXPECT_EQ(order.orderData->orderQty, QStringLiteral("10"));

    PositionShapeObject held;
    held.posData = std::make_shared<PositionSearchDtos>();
    held.posData->positionId = QStringLiteral("7");
    const auto heldCopy = std::static_pointer_cast<PositionShapeObject>(held.copyWithZone());
    EXPECT_EQ(heldCopy->posData->positionId, QStringLiteral("7"));
    EXPECT_NE(heldCopy->posData, held.posData);
}

// --- placements --------------------------------------------------------------

class Counter : public QObject
{
public:
    // Counts the notifications of one name posted from construction onwards, so it has to be
    // created before the changes a test wants counted.
    explicit Counter(const QString &name)
    {
        platform::NotificationCenter::defaultCenter().addObserver(this, name,
                                                                  [this](const platform::Notification &) { ++count; });
    }
    int count = 0;
};

// Builds a saved placement keyed by order id and leg id. The ratio is the sideways position across
// the plot: 0 is the left end, 1 the right end, and -1 marks a record not yet placed.
std::shared_ptr<ChartOrderData> placement(const char *id, const char *sub, double ratio)
{
    auto d = ChartOrderData::init();
    d->orderID = QString::fromLatin1(id);
    d->orderSubID = QString::fromLatin1(sub);
    d->ratioX = ratio;
    return d;
}

// The placement lists are process-wide; the base fixture forgets them around each test, so every
// test here begins with lists that were never loaded.
class MarkerPlacements : public ChartStoreTest
{};

TEST_F(MarkerPlacements, RecordsAndTheirArchives)
{
    const auto fresh = ChartOrderData::init();
    EXPECT_EQ(fresh->orderID, QStringLiteral(""));
    EXPECT_EQ(fresh->ratioX, -1);
    EXPECT_EQ(ChartPositionData::init()->ratioX, -1);
    const auto back = testsupport::roundTrip(*placement("12", "2", 0.25));
    EXPECT_EQ(back->orderID, QStringLiteral("12"));
    EXPECT_EQ(back->orderSubID, QStringLiteral("2"));
    EXPECT_EQ(back->ratioX, 0.25);
    // Without "ratioXKey": placed at the left end, not unplaced.
    EXPECT_EQ(testsupport::readFixture<ChartOrderData>([](platform::KeyedArchiver &) {})->ratioX, 0);
    EXPECT_EQ(testsupport::readFixture<ChartPositionData>([](platform::KeyedArchiver &) {})->positionID, std::nullopt);
    // Markers stay 16 points inside the plot. With the plot at 5 and 500 wide, ratio 0 gives 5 +
    // 16 = 21 and ratio 1 gives 505 - 16 = 489.
    EXPECT_DOUBLE_EQ(ChartOrderData::markerX(0, 5, 500), 21);
    EXPECT_DOUBLE_EQ(ChartOrderData::markerX(1, 5, 500), 489);
}

TEST_F(MarkerPlacements, AddOrReplaceByOrderAndLeg)
{
    Counter posted(BROADCAST_NOTIFICATION_ORDER_UPDATED);
    // A list never loaded or set takes nothing, but the change is announced.
    ChartOrderData::addOrReplaceWithChartOrderData(placement("1", "1", 0.1));
    EXPECT_EQ(posted.count, 1);
    EXPECT_TRUE(ChartOrderData::getOrderData().isEmpty());

    // Setting a list makes it present, so later additions are kept. It is stored as given: the two
    // entries for order 2, leg 1 are not merged.
    ChartOrderData::setOrderData(
        ChartOrderData::List{placement("1", "1", 0.1), placement("2", "1", 0.2), placement("2", "1", 0.3)});
    EXPECT_EQ(posted.count, 2);
    const struct
    {
        // The rows build on each other: each expected list is the state left by the row before
        // plus one change, so their order matters.
        const char *id, *sub;
        double ratio;
        QList<double> ratios;
    } steps[] = {
        {"1", "2", 0.5, {0.1, 0.2, 0.3, 0.5}}, // same order, other leg: appended
        {"1", "1", 0.9, {0.9, 0.2, 0.3, 0.5}}, // both match: replaced at its index
        {"2", "1", 0.7, {0.9, 0.7, 0.3, 0.5}}, // two match: only the first
    };
    for (const auto &s : steps) {
        ChartOrderData::addOrReplaceWithChartOrderData(placement(s.id, s.sub, s.ratio));
        QList<double> ratios;
        for (const auto &d : ChartOrderData::getOrderData())
            ratios.append(d->ratioX);
        EXPECT_EQ(ratios, s.ratios) << s.id << "/" << s.sub;
    }
    // One notification for the addition to the missing list, one for the set and one per step: 1 +
    // 1 + 3 = 5. Replacing is announced just like appending.
    EXPECT_EQ(posted.count, 5);
}

TEST_F(MarkerPlacements, TriggerListStartsFromTheOrderPlacements)
{
    ChartOrderData::setOrderData(ChartOrderData::List{placement("1", "1", 0.1)});
    // This first read seeds the trigger list from the order list. From then on the two grow apart:
    // order 5 goes only to the triggers and order 6 only to the orders, leaving two entries in
    // each.
    const auto triggers = ChartOrderData::getOrderTriggerData();
    ASSERT_EQ(triggers.size(), 1);
    EXPECT_EQ(triggers[0]->orderID, QStringLiteral("1"));
    ChartOrderData::addOrReplaceWithChartOrderTriggerData(placement("5", "1", 0.5));
    ChartOrderData::addOrReplaceWithChartOrderData(placement("6", "1", 0.6));
    EXPECT_EQ(ChartOrderData::getOrderTriggerData().size(), 2);
    ASSERT_EQ(ChartOrderData::getOrderData().size(), 2);
    EXPECT_EQ(ChartOrderData::getOrderData()[1]->orderID, QStringLiteral("6"));

    // Never loaded order list: the trigger list starts empty.
    ChartOrderData::resetForTesting();
    EXPECT_TRUE(ChartOrderData::getOrderTriggerData().isEmpty());
}

TEST_F(MarkerPlacements, PositionListLoadsAgainAfterBeingDropped)
{
    Counter posted(BROADCAST_NOTIFICATION_POSITION_UPDATED);
    auto p = ChartPositionData::init();
    p->positionID = QStringLiteral("P1");
    p->ratioX = 0.4;
    ChartPositionData::setPositionData(ChartPositionData::List{p});
    // Stores the list while the ratio is still 0.4. The replacement with 0.8 below changes only
    // the list in memory.
    ChartPositionData::save();
    auto q = ChartPositionData::init();
    q->positionID = QStringLiteral("P1");
    q->ratioX = 0.8;
    ChartPositionData::addOrReplaceWithChartPositionData(q);
    EXPECT_EQ(ChartPositionData::getPositionData()[0]->ratioX, 0.8);
    // Passing no list drops the one in memory, which differs from setting an empty list: the next
    // read goes back to the store and the unsaved 0.8 is lost.
    ChartPositionData::setPositionData(std::nullopt);
    ASSERT_EQ(ChartPositionData::getPositionData().size(), 1); // the stored list again
    EXPECT_EQ(ChartPositionData::getPositionData()[0]->ratioX, 0.4);
    // The set, the replacement and the drop each post once; saving and loading again post nothing.
    EXPECT_EQ(posted.count, 3);
}

// The shared alert and comment lists: the stored lists on first use, the
// records themselves, a change announced (an alert list also quietly).
TEST_F(MarkerPlacements, AlertAndCommentListsLoadFromTheStoreAndAnnounceChanges)
{
    auto alert = ChartAlertData::init();
    alert->alertVal = 150.5;
    auto comment = ChartCommentData::init();
    comment->strComment = QStringLiteral("top");
    SettingInfo *store = SettingInfo::getSettingInfo();
    // The store is filled before the first read, because the shared lists load on first use. The
    // counters are created only after these saves.
    store->saveAlertData(QList<platform::ObjectPtr>{alert});
    store->saveCommentData(QList<platform::ObjectPtr>{comment});
    Counter alerts(kAlertUpdatedNotification);
    Counter comments(kCommentUpdatedNotification);
    ASSERT_EQ(ChartAlertData::getDataAlert().size(), 1);
    EXPECT_EQ(ChartAlertData::getDataAlert().first()->alertVal, 150.5);
    ASSERT_EQ(ChartCommentData::getDataComments().size(), 1);
    EXPECT_EQ(ChartCommentData::getDataComments().first()->strComment, QStringLiteral("top"));

    // The list holds the records themselves.
    ChartAlertData::getDataAlert().first()->alertVal = 151;
    EXPECT_EQ(ChartAlertData::getDataAlert().first()->alertVal, 151);
    ChartAlertData::setDataAlertWithoutRefresh({});
    EXPECT_TRUE(ChartAlertData::getDataAlert().isEmpty());
    // Still zero after the first load, the direct edit and the quiet set. Code that uses the quiet
    // form has to trigger any redraw itself.
    EXPECT_EQ(alerts.count, 0);
    ChartAlertData::setDataAlert({alert, ChartAlertData::init()});
    EXPECT_EQ(ChartAlertData::getDataAlert().size(), 2);
    EXPECT_EQ(alerts.count, 1);
    ChartCommentData::setDataComments({});
    EXPECT_TRUE(ChartCommentData::getDataComments().isEmpty());
    EXPECT_EQ(comments.count, 1);
}

} // namespace
