// Drawn chart objects on a pane of fixed geometry (see FixedChartView): hit
// tests, moves and anchor edits, and the drawing of lines, labels, handles
// and Fibonacci levels checked at a few pixels and at the texts the pane
// was asked to draw.
#include <gtest/gtest.h>

#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/drawn/TrendLine.h"
#include "support/FakePairLookup.h"

namespace {

using V = FixedChartView;

// An object of the kind between two chart points.
TrendLine lineOf(qint32 type, const MyPointStruct &start, const MyPointStruct &end)
{
    TrendLine line;
    line.type = type;
    line.pStart = start;
    line.pEnd = end;
    line.mColor = QColor(0, 0, 0);
    line.fLineWidth = 1;
    line.currency = QStringLiteral("2001");
    line.showFiboLevelDefault = true;
    line.fiboLevelDisplay = 1;
    return line;
}

// Start (110, 105), end (310, 105) in pane points: a horizontal segment.
TrendLine horizontalSegment(qint32 type = TrendLine::TypeStraight)
{
    return lineOf(type, V::at(600, 110), V::at(1800, 110));
}

TEST(TrendLineHitTest, PointsAndSegmentsOnAFixedPane)
{
    const V view;
    const struct
    {
        qint32 type;
        QPointF point;
        bool touched;
        const char *why;
    } cases[] = {
        {TrendLine::TypeStraight, {210, 110}, false, "5 above the middle: the band ends below 5"},
        {TrendLine::TypeStraight, {210, 109.9}, true, "4.9 above the middle"},
        {TrendLine::TypeStraight, {210, 100}, true, "5 below the middle"},
        {TrendLine::TypeStraight, {110, 110}, true, "exactly 5 from the start"},
        {TrendLine::TypeStraight, {315, 105}, true, "5 beyond the end, on the line"},
        {TrendLine::TypeStraight, {316, 105}, false, "6 beyond the end"},
        {TrendLine::TypeStraight, {400, 105}, false, "a straight line ends at its anchors"},
        {TrendLine::TypeHorizontal, {400, 105}, true, "a horizontal line spans the plot"},
        {TrendLine::TypeHorizontal, {20, 108}, true, "near the left edge"},
        {TrendLine::TypeHorizontal, {400, 111}, false, "above the band"},
    };
    for (const auto &c : cases) {
        const TrendLine line = horizontalSegment(c.type);
        EXPECT_EQ(line.ifContainPoint(c.point, view), c.touched) << c.why;
    }

    // A vertical line spans the plot's height.
    const TrendLine vertical = lineOf(TrendLine::TypeVertical, V::at(600, 110), V::at(600, 111));
    EXPECT_TRUE(vertical.ifContainPoint(QPointF(110, 290), view));
    EXPECT_TRUE(vertical.ifContainPoint(QPointF(114, 20), view));
    EXPECT_FALSE(vertical.ifContainPoint(QPointF(116, 290), view));

    // The second leg of an expansion counts, and an invalid object never does.
    TrendLine expansion = horizontalSegment(TrendLine::TypeFiboExpansion);
    expansion.pExpan = V::at(1800, 120); // (310, 205)
    EXPECT_TRUE(expansion.ifContainPoint(QPointF(312, 160), view));
    EXPECT_FALSE(expansion.ifContainPoint(QPointF(320, 160), view));
    expansion.pEnd = MyPointStruct::empty();
    EXPECT_FALSE(expansion.ifContainPoint(QPointF(110, 105), view));
}

TEST(TrendLineHitTest, GrabbingAnAnchorNeedsLessThanFivePoints)
{
    const V view;
    const TrendLine line = horizontalSegment();
    EXPECT_FALSE(line.detectedRotatedPoint(QPointF(110, 110), line.pStart, view)); // exactly 5
    EXPECT_TRUE(line.detectedRotatedPoint(QPointF(110, 109), line.pStart, view));
    EXPECT_FALSE(line.detectedRotatedPoint(QPointF(110, 109), line.pEnd, view));

    // With all three anchors under the pointer the selection tool, asking in
    // the order start, end, expansion point, ends with the expansion point.
    TrendLine tiny = lineOf(TrendLine::TypeFiboExpansion, V::at(600, 110), V::at(606, 110.1));
    tiny.pExpan = V::at(612, 110);
    const QPointF pointer(111, 105.5);
    int grabbed = -1;
    const MyPointStruct anchors[] = {tiny.pStart, tiny.pEnd, tiny.pExpan};
    for (int i = 0; i < 3; ++i)
        if (tiny.detectedRotatedPoint(pointer, anchors[i], view))
            grabbed = i;
    EXPECT_EQ(grabbed, TrendLine::AnchorExpansion);
}

TEST(TrendLineHitTest, LineInRectangleShrunkByThree)
{
    const QRectF plot(5, 5, 500, 300); // shrunk: x 8 to 502, y 8 to 302
    const struct
    {
        qint32 type;
        QPointF a, b;
        bool inside;
        const char *why;
    } cases[] = {
        {1, {100, 100}, {200, 200}, true, "both ends inside"},
        {1, {100, 100}, {700, 100}, true, "one end inside, one outside"},
        {1, {0, 150}, {600, 150}, true, "both outside, passing through"},
        {1, {0, 6}, {600, 6}, false, "passing only through the border"},
        {1, {600, 0}, {700, 400}, false, "wholly beside it"},
        {1, {8, 8}, {501, 301}, true, "lower edges count as inside"},
        {1, {502, 100}, {502, 200}, false, "upper edges do not"},
        {6, {1000, 150}, {2000, 150}, true, "a horizontal line spans the rectangle"},
    };
    for (const auto &c : cases) {
        TrendLine line;
        line.type = c.type;
        EXPECT_EQ(line.lineInRect(c.a, c.b, plot), c.inside) << c.why;
    }
}

TEST(TrendLineHitTest, FibonacciLevelsAreTouchedAlongTheirLines)
{
    const V view;
    PaneCanvas canvas;
    TrendLine retracement = lineOf(TrendLine::TypeFiboRetracement, V::at(600, 100), V::at(1800, 110));
    retracement.drawWithChartView(view, canvas.context, 0); // the pixel points
    // Level 38.2 at 103.82: y 43.2, from x 110 to the plot's right edge.
    EXPECT_TRUE(retracement.ifFibonacciLineContainsPoint(QPointF(450, 44), view));
    EXPECT_TRUE(retracement.ifFibonacciLineContainsPoint(QPointF(115, 42), view));
    EXPECT_FALSE(retracement.ifFibonacciLineContainsPoint(QPointF(100, 43.2), view)); // left of the levels
    // 23.6 is not among the default levels: y 28.6 is far from every shown one.
    EXPECT_FALSE(retracement.ifFibonacciLineContainsPoint(QPointF(450, 28.6), view));
    retracement.showFiboLevelDefault = false;
    retracement.showFiboLevel23_6 = true;
    EXPECT_TRUE(retracement.ifFibonacciLineContainsPoint(QPointF(450, 28.6), view));

    TrendLine fan = lineOf(TrendLine::TypeFiboFan, V::at(600, 100), V::at(1800, 110));
    fan.drawWithChartView(view, canvas.context, 0);
    // The 50.0 ray runs from (110, 5) through (310, 55).
    EXPECT_TRUE(fan.ifFibonacciLineContainsPoint(QPointF(210, 30), view));
    EXPECT_TRUE(fan.ifFibonacciLineContainsPoint(QPointF(410, 80), view)); // beyond the far anchor
    EXPECT_FALSE(fan.ifFibonacciLineContainsPoint(QPointF(210, 60), view));
    EXPECT_FALSE(horizontalSegment().ifFibonacciLineContainsPoint(QPointF(210, 105), view));
}

TEST(TrendLineEdit, TranslationAlwaysMovesAndRemembersPlotPositions)
{
    const V view;
    TrendLine line = horizontalSegment();
    line.translateWithVector(QPointF(20, 30), view);
    EXPECT_EQ(line.pStart, V::pointAt(130, 135));
    EXPECT_EQ(line.pEnd, V::pointAt(330, 135));
    EXPECT_EQ(line.oldStart, QPointF(125, 130));
    EXPECT_EQ(line.oldEnd, QPointF(325, 130));
    // Also out of the plot.
    line.translateWithVector(QPointF(1000, 0), view);
    EXPECT_EQ(line.pStart, V::pointAt(1130, 135));
}

TEST(TrendLineEdit, AnchorMovesOutOfThePlotAreRefused)
{
    const V view;
    // End right of the plot: moving the start there too leaves nothing inside.
    TrendLine line = lineOf(TrendLine::TypeStraight, V::at(600, 110), V::pointAt(700, 105));
    const TrendLine before = line;
    line.rotatedPoint = TrendLine::AnchorStart;
    line.rotateWithSelectedPoint(QPointF(800, 500), view);
    EXPECT_EQ(line.pStart, before.pStart); // no move accepted yet: nothing changes
    EXPECT_EQ(line.pEnd, before.pEnd);

    line.rotateWithSelectedPoint(QPointF(200, 150), view); // accepted
    EXPECT_EQ(line.pStart, V::pointAt(200, 150));
    EXPECT_EQ(line.oldStart, QPointF(195, 145));
    EXPECT_EQ(line.oldEnd, QPointF(695, 100));
    line.pStart = V::at(9999, 1); // as if a refused step had left it anywhere
    line.rotateWithSelectedPoint(QPointF(800, 500), view);
    EXPECT_EQ(line.pStart, V::pointAt(200, 150)); // back to the last accepted place
    EXPECT_EQ(line.pEnd, V::pointAt(700, 105));
}

TEST(TrendLineEdit, ExpansionPointStaysOnItsSideOfTheStart)
{
    const V view;
    const struct
    {
        qint32 grabbed;
        double expanDate;
        QPointF pointer;
        double startDate, expanResult;
        const char *why;
    } cases[] = {
        {TrendLine::AnchorExpansion, 2400, {50, 150}, 600, 660, "after the start, dragged before it: the next bar"},
        {TrendLine::AnchorExpansion, 0, {250, 150}, 600, 540, "before the start, dragged after it: the bar before"},
        {TrendLine::AnchorStart, 2400, {600, 100}, 2340, 2400, "the start dragged past it: the bar before"},
        {TrendLine::AnchorExpansion, 2400, {400, 150}, 600, 2340, "staying after the start: where it was dropped"},
    };
    for (const auto &c : cases) {
        TrendLine line = lineOf(TrendLine::TypeFiboExpansion, V::at(600, 110), V::at(1800, 115));
        line.pExpan = V::at(c.expanDate, 105);
        line.rotatedPoint = c.grabbed;
        line.rotateWithSelectedPoint(c.pointer, view);
        EXPECT_DOUBLE_EQ(line.pStart.date, c.startDate) << c.why;
        EXPECT_DOUBLE_EQ(line.pExpan.date, c.expanResult) << c.why;
    }
    // The adjusted anchor's old position follows it.
    TrendLine line = lineOf(TrendLine::TypeFiboExpansion, V::at(600, 110), V::at(1800, 115));
    line.pExpan = V::at(2400, 105);
    line.rotatedPoint = TrendLine::AnchorExpansion;
    line.rotateWithSelectedPoint(QPointF(50, 150), view);
    EXPECT_EQ(line.oldExpan, QPointF(V::xOf(660) - 5, 145));
}

// --- drawing ----------------------------------------------------------------

TEST(TrendLineDrawing, StraightLineLeftOfThePlotAndItsEndExtension)
{
    const V view;
    // Anchors at x -90 and -40, y 105 and 115: the line rises 0.2 per point.
    TrendLine line = lineOf(TrendLine::TypeStraight, V::at(-600, 110), V::at(-300, 111));
    PaneCanvas plain;
    line.drawWithChartView(view, plain.context, 0);
    EXPECT_EQ(plain.inkIn(QRectF(20, 5, 480, 300)), 0);
    EXPECT_EQ(line.pStartInPixel, QPointF(-90, 105));

    line.showEndExtendLine = true;
    line.endExtendLineStyle = 0;
    PaneCanvas extended;
    line.drawWithChartView(view, extended.context, 0);
    EXPECT_TRUE(extended.inkAt(255, 174));
    EXPECT_TRUE(extended.inkAt(495, 222));
    EXPECT_FALSE(extended.inkAt(255, 190));
}

TEST(TrendLineDrawing, NearlyUprightLineCountsAsVertical)
{
    const V view;
    // x 100.01 and 100.03, start below the end.
    TrendLine line = lineOf(TrendLine::TypeStraight, V::at((100.01 - 10) * 6, 104.5), V::at((100.03 - 10) * 6, 114.5));
    line.showStartExtendLine = true;
    line.startExtendLineStyle = 0;
    PaneCanvas canvas;
    line.drawWithChartView(view, canvas.context, 0);
    EXPECT_TRUE(canvas.inkAt(100.5, 100));
    EXPECT_TRUE(canvas.inkAt(100.5, 10));   // the start extension runs down to minY
    EXPECT_FALSE(canvas.inkAt(100.5, 200)); // no end extension
}

TEST(TrendLineDrawing, HorizontalAndVerticalLinesWithTheirLabels)
{
    V view;
    // Above the plot: nothing at all, not even label or handles.
    TrendLine above = lineOf(TrendLine::TypeHorizontal, V::at(600, 131), V::at(1800, 131));
    above.isSelected = true;
    above.horizontalPriceAxis = 0;
    PaneCanvas empty;
    above.drawHorizontalOrVertical(view, empty.context, 0);
    EXPECT_EQ(empty.inkIn(QRectF(0, 0, 600, 400)), 0);
    EXPECT_TRUE(view.texts.isEmpty());

    const struct
    {
        qint32 type;
        qint32 position;
        bool labelled;
        double x, y; // where the text is drawn (box + 5, box + 1); NaN: not checked
    } labels[] = {
        {TrendLine::TypeHorizontal, 2, true, V::kMaxX + 5, std::nan("")},
        {TrendLine::TypeHorizontal, 3, false, 0, 0},
        {TrendLine::TypeVertical, 0, true, std::nan(""), V::kMaxY + 1},
        {TrendLine::TypeVertical, 3, false, 0, 0},
    };
    for (const auto &l : labels) {
        view.texts.clear();
        TrendLine line = lineOf(l.type, V::at(600, 110), V::at(600, 110));
        line.horizontalPriceAxis = line.verticalTimeAxis = l.position;
        PaneCanvas canvas;
        line.drawHorizontalOrVertical(view, canvas.context, 0);
        ASSERT_EQ(view.texts.size(), l.labelled ? 1 : 0) << l.type << " " << l.position;
        if (l.labelled) {
            EXPECT_EQ(view.texts[0].text,
                      l.type == TrendLine::TypeHorizontal ? QStringLiteral("110.00") : QStringLiteral("T600"));
            if (!std::isnan(l.x)) {
                EXPECT_DOUBLE_EQ(view.texts[0].x, l.x);
            }
            if (!std::isnan(l.y)) {
                EXPECT_DOUBLE_EQ(view.texts[0].y, l.y);
            }
        }
        EXPECT_TRUE(l.type == TrendLine::TypeHorizontal ? canvas.inkAt(300, 105) : canvas.inkAt(110, 250));
    }

    // A vertical label at position 2 ends at maxY.
    view.texts.clear();
    TrendLine vertical = lineOf(TrendLine::TypeVertical, V::at(600, 110), V::at(600, 110));
    vertical.verticalTimeAxis = 2;
    PaneCanvas canvas;
    vertical.drawHorizontalOrVertical(view, canvas.context, 0);
    ASSERT_EQ(view.texts.size(), 1);
    EXPECT_LT(view.texts[0].y, V::kMaxY);
    EXPECT_GT(canvas.inkIn(QRectF(90, V::kMaxY - 20, 40, 20)), 0);
    EXPECT_EQ(canvas.inkIn(QRectF(90, V::kMaxY + 1, 10, 20)), 0); // nothing above the plot beside the line
}

TEST(TrendLineDrawing, HandlesOnlyWhereTheyFitInsideThePlot)
{
    const V view;
    // Start 2 points inside the left edge: its square would reach 1 point out.
    TrendLine line = lineOf(TrendLine::TypeStraight, V::pointAt(7, 105), V::at(1800, 110));
    line.isSelected = true;
    PaneCanvas canvas;
    line.drawWithChartView(view, canvas.context, 0);
    EXPECT_TRUE(canvas.inkAt(310, 107.5)); // the end's rotated square, off the line
    EXPECT_FALSE(canvas.inkAt(7, 107.5));  // no square at the start
    EXPECT_TRUE(canvas.inkAt(50, 105));    // the line itself

    // A grabbed end gets a round handle of radius 4.
    line.status = TrendLine::StatusAnchorGrabbed;
    line.rotatedPoint = TrendLine::AnchorEnd;
    PaneCanvas grabbed;
    line.drawWithChartView(view, grabbed.context, 0);
    EXPECT_TRUE(grabbed.inkAt(310, 108.5));
    EXPECT_FALSE(grabbed.inkAt(306, 101)); // outside the circle, inside the square's reach
}

TEST(TrendLineDrawing, DashesAreClearedAfterTheMovingStyleOnly)
{
    const V view;
    for (const qint32 code : {1, 2}) {
        TrendLine line = horizontalSegment();
        PaneCanvas canvas;
        line.drawWithChartView(view, canvas.context, code);
        EXPECT_EQ(canvas.context.lineDash().isEmpty(), code == 1) << code;
        TrendLine horizontal = horizontalSegment(TrendLine::TypeHorizontal);
        PaneCanvas other;
        horizontal.drawHorizontalOrVertical(view, other.context, code);
        EXPECT_EQ(other.context.lineDash().isEmpty(), code == 1) << code;
    }
}

// --- Fibonacci tools ---------------------------------------------------------

// Ink along a level's row from x 120 to 500, as a share of the width.
double rowCoverage(PaneCanvas &canvas, double y)
{
    int ink = 0;
    for (int x = 120; x < 500; ++x)
        ink += canvas.inkAt(x + 0.5, y) ? 1 : 0;
    return ink / 380.0;
}

TEST(FibonacciDrawing, RetracementLevelsPricesLabelsAndStyles)
{
    V view;
    TrendLine line = lineOf(TrendLine::TypeFiboRetracement, V::at(600, 100), V::at(1800, 110));
    EXPECT_EQ(line.shownFiboLevels(), (QList<double>{0.0, 38.2, 50.0, 61.8, 100.0, 161.8, 261.8, 423.6}));
    PaneCanvas canvas;
    line.drawWithChartView(view, canvas.context, 0);
    view.texts.clear();
    line.drawRetracement(view, canvas.context, 0);
    // Labels only where they fit below maxY: 423.6 (y 428.6) has neither text nor line.
    EXPECT_EQ(view.textsDrawn(), (QStringList{"0.0 %", "38.2 %", "50.0 %", "61.8 %", "100.0 %", "161.8 %", "261.8 %"}));
    // Level 38.2 at 103.82 (y 43.2) and 161.8 at 116.18 (y 166.8): dashed;
    // 0.0 and 100.0 in the given style (solid).
    EXPECT_GT(rowCoverage(canvas, V::yOf(103.82)), 0.2);
    EXPECT_LT(rowCoverage(canvas, V::yOf(103.82)), 0.8);
    EXPECT_LT(rowCoverage(canvas, V::yOf(116.18)), 0.8);
    EXPECT_GT(rowCoverage(canvas, V::yOf(110)), 0.95);
    EXPECT_LT(rowCoverage(canvas, V::yOf(102.36)), 0.05); // 23.6 is not shown (the anchor segment crosses)

    // Level and price texts, the price text left of the level text (each
    // drawing on a canvas of its own: reading the first one ended its painter).
    line.fiboLevelDisplay = 0;
    view.texts.clear();
    PaneCanvas withPrices;
    line.drawRetracement(view, withPrices.context, 0);
    ASSERT_GE(view.texts.size(), 4);
    EXPECT_EQ(view.texts[2].text, QStringLiteral("38.2 %"));
    EXPECT_EQ(view.texts[3].text, QStringLiteral("103.82"));
    EXPECT_LT(view.texts[3].x, view.texts[2].x);
    EXPECT_GT(withPrices.inkIn(QRectF(view.texts[3].x, V::yOf(103.82), 30, 12)), 0) << "the price text is drawn";
    // Position 2: the price text at the left end of the level line.
    line.fiboLevelDisplayPosition = 2;
    view.texts.clear();
    PaneCanvas atTheLeft;
    line.drawRetracement(view, atTheLeft.context, 0);
    ASSERT_GE(view.texts.size(), 4);
    EXPECT_EQ(view.texts[3].text, QStringLiteral("103.82"));
    EXPECT_DOUBLE_EQ(view.texts[3].x, 110);
    EXPECT_GT(atTheLeft.inkIn(QRectF(110, V::yOf(103.82), 30, 12)), 0) << "the price text is drawn";
}

TEST(FibonacciDrawing, RetracementLabelAtTheTopKeepsItsLineOnly)
{
    V view;
    // End 130 puts the 100.0 level at maxY: its text would overlap the top.
    TrendLine line = lineOf(TrendLine::TypeFiboRetracement, V::at(600, 100), V::at(1800, 129.5));
    PaneCanvas canvas;
    line.drawWithChartView(view, canvas.context, 0);
    view.texts.clear();
    line.drawRetracement(view, canvas.context, 0);
    EXPECT_FALSE(view.textsDrawn().contains(QStringLiteral("100.0 %")));
    EXPECT_GT(rowCoverage(canvas, V::yOf(129.5)), 0.95);
}

TEST(FibonacciDrawing, ExpansionProjectsTheSpanFromTheThirdAnchor)
{
    V view;
    TrendLine line = lineOf(TrendLine::TypeFiboExpansion, V::at(600, 100), V::at(1800, 110));
    line.pExpan = V::at(2400, 105);
    line.fiboLevelDisplay = 0;
    PaneCanvas canvas;
    line.drawWithChartView(view, canvas.context, 0);
    view.texts.clear();
    line.drawExpansion(view, canvas.context, 0);
    EXPECT_EQ(view.textsDrawn(), (QStringList{"61.8", "FE 111.18", "100.0", "FE 115.00", "161.8", "FE 121.18"}));
    EXPECT_GT(rowCoverage(canvas, V::yOf(121.18)), 0.95);
}

TEST(FibonacciDrawing, FanRaysAndTheirTexts)
{
    V view;
    TrendLine line = lineOf(TrendLine::TypeFiboFan, V::at(600, 100), V::at(1800, 110));
    line.fiboLevelDisplay = 0;
    PaneCanvas canvas;
    line.drawWithChartView(view, canvas.context, 0);
    view.texts.clear();
    line.drawFan(view, canvas.context, 0);
    ASSERT_EQ(view.textsDrawn(), (QStringList{"38.2", "50.0", "61.8"}));
    // Each text 5 points above the ray's crossing with the far anchor's time.
    EXPECT_DOUBLE_EQ(view.texts[1].y, V::yOf(105) + 5);
    // The 50.0 ray from (110, 5) through (310, 55) goes on to the edge.
    EXPECT_TRUE(canvas.inkAt(210, 30));
    EXPECT_TRUE(canvas.inkAt(450, 90));

    // A left anchor right of the plot: nothing.
    TrendLine beyond = lineOf(TrendLine::TypeFiboFan, V::at(3600, 100), V::at(4200, 110));
    PaneCanvas nothing;
    beyond.drawWithChartView(view, nothing.context, 0);
    view.texts.clear();
    beyond.drawFan(view, nothing.context, 0);
    EXPECT_TRUE(view.texts.isEmpty());
    EXPECT_EQ(nothing.inkIn(QRectF(0, 0, 600, 400)), 0);

    // Both anchors at one pane x: no level, no failure.
    TrendLine upright = lineOf(TrendLine::TypeFiboFan, V::at(600, 100), V::at(600, 110));
    PaneCanvas same;
    upright.drawWithChartView(view, same.context, 0);
    upright.drawFan(view, same.context, 0);
    EXPECT_FALSE(upright.ifFibonacciLineContainsPoint(QPointF(200, 50), view));
}

TEST(FibonacciDrawing, LineIntersection)
{
    EXPECT_EQ(TrendLine::getLineIntersection({0, 0}, {10, 10}, {0, 5}, {10, 15}), QPointF(0, 0)); // parallel
    EXPECT_EQ(TrendLine::getLineIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}), QPointF(5, 5));
    // Line a upright: the other line at a's x.
    EXPECT_EQ(TrendLine::getLineIntersection({4, 0}, {4, 100}, {0, 1}, {10, 21}), QPointF(4, 9));
}

} // namespace
