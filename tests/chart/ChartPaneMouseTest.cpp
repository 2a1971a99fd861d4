// The mouse on a pane: dragging the chart, drawing a trend line and moving
// and turning it with the select tool, dragging an order icon (also one
// handed over again and not yet painted).
#include <gtest/gtest.h>
#include "ChartViewTestSupport.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "ui/theme/TextContrast.h"

namespace {

const ChartTime kNewest = tokyo("2026.01.13.10.00.00");

// A press, moves through the points, and a release at the last, left button.
void dragThrough(ChartView &pane, const QList<QPointF> &points, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouse(pane, QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton, modifiers);
    for (qsizetype i = 1; i < points.size(); ++i)
        sendMouse(pane, QEvent::MouseMove, points[i], Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(pane, QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton, modifiers);
}

} // namespace

class ChartPaneMouseTest : public ChartPaneTest
{
protected:
    // A pane point in the slot of entry e at a fraction of the plot's height.
    QPointF at(const ChartView &pane, qsizetype e, double heightFraction) const
    {
        const ChartViewData &v = *pane.data();
        return QPointF(v.slotCenter(e), v.view().yChart + heightFraction * v.view().hChart);
    }
    static double priceAt(const ChartView &pane, double y)
    {
        const ChartViewData &v = *pane.data();
        return (y - v.view().yChart) / v.view().scale + v.view().min;
    }
    RecordingPaneOwner owner;
};

TEST_F(ChartPaneMouseTest, DraggingTheChartHandsTheMovesToTheOwner)
{
    const ChartSlots bars = makeBars(200, 150, 60, kNewest);
    auto pane = makePane();
    pane->setDelegate(&owner);
    loadPane(*pane, bars, 0, 50);
    const QPointF start = at(*pane, 30, 0.5);
    // Pane y grows upwards, the owner gets widget moves (y down).
    dragThrough(*pane, {start, start + QPointF(-20, 5), start + QPointF(-50, 15)});
    EXPECT_EQ(owner.drags, (QList<QPointF>{{-20, -5}, {-30, -10}}));

    // A technical pane moves the chart sideways only.
    RecordingPaneOwner techOwner;
    auto rsi = makePane(2, 60, QSize(800, 200));
    rsi->setDelegate(&techOwner);
    loadPane(*rsi, bars, 0, 50);
    const QPointF t = at(*rsi, 30, 0.5);
    dragThrough(*rsi, {t, t + QPointF(12, 8)});
    EXPECT_EQ(techOwner.drags, (QList<QPointF>{{12, 0}}));
}

TEST_F(ChartPaneMouseTest, DrawATrendLineThenMoveAndTurnIt)
{
    const ChartSlots bars = makeBars(200, 150, 60, kNewest);
    auto pane = makePane();
    pane->setDelegate(&owner);
    ToolState tool;
    tool.pane = pane.get();
    pane->setTlDelegate(&tool);
    loadPane(*pane, bars, 0, 50);
    const ChartViewData &v = *pane->data();

    // The straight-line tool: press, drag, release.
    tool.state->isOpen = true;
    tool.setTrendLineOption(TrendLine::TypeStraight);
    tool.handleToolDialogChanged();
    ASSERT_TRUE(pane->trendLines().drawingMode());
    ASSERT_EQ(pane->trendLines().currentAction(), 1);
    const QPointF a = at(*pane, 30, 0.3), b = at(*pane, 10, 0.7);
    dragThrough(*pane, {a, (a + b) / 2, b});
    auto lines = TrendlineData::getInstance()->listOfTrendLines();
    ASSERT_EQ(lines.size(), 1);
    const TrendLine drawn = *lines[0];
    EXPECT_EQ(drawn.type, TrendLine::TypeStraight);
    EXPECT_EQ(drawn.pStart.date + kChartPointEpochOffset, bars[30]->date);
    EXPECT_EQ(drawn.pEnd.date + kChartPointEpochOffset, bars[10]->date);
    EXPECT_NEAR(drawn.pStart.price, priceAt(*pane, a.y()), 1e-9);
    EXPECT_NEAR(drawn.pEnd.price, priceAt(*pane, b.y()), 1e-9);

    // The select tool: grabbing the middle moves the whole line by whole bars.
    tool.setTrendLineOption(4);
    tool.handleToolDialogChanged();
    ASSERT_EQ(pane->trendLines().currentAction(), 2);
    const QPointF middle =
        (pane->points().getLocationFromMyPoint(drawn.pStart) + pane->points().getLocationFromMyPoint(drawn.pEnd)) / 2;
    const QPointF shift(-2 * v.view().unitWidth, 20);
    dragThrough(*pane, {middle, middle + shift / 2, middle + shift});
    lines = TrendlineData::getInstance()->listOfTrendLines();
    ASSERT_EQ(lines.size(), 1);
    const TrendLine moved = *lines[0];
    EXPECT_EQ(moved.pStart.date + kChartPointEpochOffset, bars[32]->date);
    EXPECT_EQ(moved.pEnd.date + kChartPointEpochOffset, bars[12]->date);
    EXPECT_NEAR(moved.pStart.price, drawn.pStart.price + 20 / v.view().scale, 1e-6);
    EXPECT_NEAR(moved.pEnd.price, drawn.pEnd.price + 20 / v.view().scale, 1e-6);

    // Grabbing the end turns the line about its start.
    const QPointF end = pane->points().getLocationFromMyPoint(moved.pEnd);
    const QPointF target = at(*pane, 5, 0.2);
    dragThrough(*pane, {end, (end + target) / 2, target});
    lines = TrendlineData::getInstance()->listOfTrendLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]->pStart.date, moved.pStart.date);
    EXPECT_NEAR(lines[0]->pStart.price, moved.pStart.price, 1e-9);
    EXPECT_EQ(lines[0]->pEnd.date + kChartPointEpochOffset, bars[5]->date);
    EXPECT_NEAR(lines[0]->pEnd.price, priceAt(*pane, target.y()), 1e-6);
    // Dragging the chart was never asked for.
    EXPECT_TRUE(owner.drags.isEmpty());
}

// A new line reads on its pane: white on a dark one, the pane's foreground
// on a light one, while the user has chosen no colour; a chosen colour is
// drawn as chosen, white on white included.
TEST_F(ChartPaneMouseTest, ANewLineReadsOnItsPaneAndAChosenColourIsKept)
{
    const ChartSlots bars = makeBars(200, 150, 60, kNewest);
    const QColor white = QColor::fromRgbF(1, 1, 1, 1);
    const struct
    {
        bool lightPane;
        OptionalColor chosen;
    } cases[] = {{false, std::nullopt}, {true, std::nullopt}, {true, white}, {false, QColor(255, 153, 0)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lightPane ? "light pane" : "dark pane");
        TrendlineData::reset();
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(c.lightPane ? QStringLiteral("white") : QStringLiteral("blue"));
        settings =
            c.lightPane ? ChartSettings::initDefautValueWithWhiteBG() : ChartSettings::initDefautValueWithBlackBG();
        settings->setCode(QStringLiteral("1"));
        settings->stdType = 0;
        auto pane = makePane();
        ToolState tool;
        tool.pane = pane.get();
        pane->setTlDelegate(&tool);
        loadPane(*pane, bars, 0, 50);
        if (c.chosen)
            tool.setTrendLineColor(*c.chosen);
        tool.state->isOpen = true;
        tool.setTrendLineOption(TrendLine::TypeStraight);
        tool.handleToolDialogChanged();
        dragThrough(*pane, {at(*pane, 30, 0.3), at(*pane, 20, 0.5), at(*pane, 10, 0.7)});
        const auto lines = TrendlineData::getInstance()->listOfTrendLines();
        ASSERT_EQ(lines.size(), 1);
        const QColor drawn = lines[0]->mColor.value_or(QColor());
        const QColor plot = settings->generalSettings()->bgColor.value_or(QColor());
        if (c.chosen) {
            EXPECT_EQ(drawn, *c.chosen);
        } else {
            EXPECT_GE(contrastRatio(drawn, plot), kReadableContrast) << qPrintable(drawn.name());
            EXPECT_EQ(drawn, c.lightPane ? settings->detailSettings()->priceAxisTextColor.value_or(QColor()) : white);
        }
    }
    useBlueTheme();
}

TEST_F(ChartPaneMouseTest, DraggingAnOrderIconAsksForTheChangeOnce)
{
    settings->displayDlgSettings()->displayOpenOrder = true;
    const ChartSlots bars = makeBars(200, 150, 60, kNewest);
    const struct
    {
        const char *name;
        const char *type;
        bool triggerFollows;
    } cases[] = {{"limit order", "2", false}, {"stop order", "3", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPaneOwner icons;
        auto pane = makePane();
        pane->setDelegate(&icons);
        loadPane(*pane, bars, 0, 50);
        const double price = ChartUtils::round(bars[0]->close, 3);
        auto order = std::make_shared<OrderSearchDtos>();
        order->orderId = QStringLiteral("100");
        order->orderSubId = QStringLiteral("1");
        order->symbolCode = QStringLiteral("1");
        order->orderStatus = QStringLiteral("3");
        order->orderDiv = QStringLiteral("1");
        order->orderType = QString::fromLatin1(c.type);
        order->orderPrice = QString::number(price, 'f', 3);
        order->triggerPrice = QStringLiteral("1.000");
        order->correctableFlag = QStringLiteral("1");
        pane->setOrderList({order}, {}, false);
        paneImage(*pane);
        const ChartViewData &v = *pane->data();
        ASSERT_EQ(v.icons().arrOrderShapeObject.size(), 1);
        const QPointF icon = v.icons().arrOrderShapeObject[0]->rect.center();
        ASSERT_TRUE(v.icons().arrOrderShapeObject[0]->contain(icon.x(), icon.y()));

        // Upwards by 30 points: the order at the price 30 points higher.
        dragThrough(*pane, {icon, icon + QPointF(0, 3), icon + QPointF(0, 30)});
        ASSERT_EQ(icons.changedOrders.size(), 1);
        const QString expected = QString::number(ChartUtils::round(price + 30 / v.view().scale, 3), 'f', 3);
        EXPECT_EQ(icons.changedOrders[0]->orderPrice.value_or(QString()), expected);
        EXPECT_EQ(icons.changedOrders[0]->triggerPrice.value_or(QString()),
                  c.triggerFollows ? expected : QStringLiteral("1.000"));
        EXPECT_TRUE(icons.drags.isEmpty());

        // Sideways: the icon's place is kept, the order is not changed.
        paneImage(*pane);
        const QPointF again = v.icons().arrOrderShapeObject[0]->rect.center();
        dragThrough(*pane, {again, again + QPointF(-3, 0), again + QPointF(-40, 0)});
        EXPECT_EQ(icons.changedOrders.size(), 1);
    }
}

// The lists come again every second; the pane paints nothing for lists it
// draws as before, so their new icons stay where the last paint put the old
// ones: the mouse grabs the order there, and the change asked for carries
// the newest record.
TEST_F(ChartPaneMouseTest, AnOrderIconHandedOverAgainIsGrabbedWhereItWasDrawn)
{
    settings->displayDlgSettings()->displayOpenOrder = true;
    const ChartSlots bars = makeBars(200, 150, 60, kNewest);
    RecordingPaneOwner icons;
    auto pane = makePane();
    pane->setDelegate(&icons);
    loadPane(*pane, bars, 0, 50);
    const auto order = [&](const char *version) {
        auto o = std::make_shared<OrderSearchDtos>();
        o->orderId = QStringLiteral("100");
        o->orderSubId = QStringLiteral("1");
        o->version = QString::fromLatin1(version);
        o->symbolCode = QStringLiteral("1");
        o->orderStatus = QStringLiteral("3");
        o->orderDiv = QStringLiteral("1");
        o->orderType = QStringLiteral("2");
        o->orderPrice = QString::number(ChartUtils::round(bars[0]->close, 3), 'f', 3);
        o->correctableFlag = QStringLiteral("1");
        return o;
    };
    pane->setOrderList({order("1")}, {}, false);
    paneImage(*pane);
    const ChartViewData &v = *pane->data();
    ASSERT_EQ(v.icons().arrOrderShapeObject.size(), 1);
    const QRectF drawn = v.icons().arrOrderShapeObject[0]->rect;
    ASSERT_FALSE(drawn.isEmpty());

    pane->setOrderList({order("2")}, {}, false);
    EXPECT_EQ(v.icons().arrOrderShapeObject[0]->rect, drawn);
    const QPointF icon = drawn.center();
    dragThrough(*pane, {icon, icon + QPointF(0, 3), icon + QPointF(0, 30)});
    ASSERT_EQ(icons.changedOrders.size(), 1);
    EXPECT_EQ(icons.changedOrders[0]->version, QStringLiteral("2"));
}

// The cross line's date box shows the bar under it in the interval's
// format, pass after pass: another interval of the same bar, or another
// bar, shows its own date.
TEST_F(ChartPaneMouseTest, TheCrossLinesDateFollowsTheBarAndTheInterval)
{
    auto pane = makePane();
    loadPane(*pane, makeBars(120, 150.0, 60, kNewest), 0, 60);
    pane->setCrosslineEnable(true);
    pane->setMouseY(250);
    textsOf(*pane); // the geometry
    const struct
    {
        int ashi;
        qsizetype entry; // of the bar under the cross line (0: the newest)
        const char *date;
    } steps[] = {{60, 35, "2026/01/11 23:00"}, {60, 35, "2026/01/11 23:00"}, {1440, 35, "2026/01/11"},
                 {43200, 35, "2026/01"},       {60, 5, "2026/01/13 05:00"},  {60, 35, "2026/01/11 23:00"},
                 {10080, 12, "2026/01/12"}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.date);
        pane->setAshi(s.ashi);
        pane->setMouseX(at(*pane, s.entry, 0.5).x());
        const QStringList texts = textsOf(*pane);
        EXPECT_TRUE(texts.contains(QString::fromLatin1(s.date))) << texts.join(u'|').toStdString();
    }
}
