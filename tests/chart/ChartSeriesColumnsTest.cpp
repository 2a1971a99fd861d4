// With more than one slot a pixel column, a line keeps of each column the
// points a one-pixel stroke can tell apart: its first value, the lowest and
// the highest in their order, and its last; a column of four values or
// fewer keeps them all. Missing values are passed over.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <limits>
#include <QPainter>
#include "ChartViewTestSupport.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"

class ChartSeriesColumnsTest : public ChartPaneTest
{};

TEST_F(ChartSeriesColumnsTest, ADenseColumnKeepsItsFirstLowestHighestAndLastValues)
{
    constexpr double N = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *what;
        std::vector<double> values; // the column's eight slots, newest first
        std::vector<int> kept;      // the slots kept, in slot order
    } columns[] = {
        {"the lowest before the highest", {5, 3, 7, 1, 9, 4, 6, 2}, {0, 3, 4, 7}},
        {"the highest before the lowest", {5, 9, 7, 4, 1, 4, 6, 2}, {0, 1, 4, 7}},
        {"equal lowest and highest values: the first of each", {5, 1, 3, 1, 8, 8, 6, 2}, {0, 1, 4, 7}},
        {"missing values at both ends", {N, 5, 2, 7, 3, 6, 4, N}, {1, 2, 3, 6}},
        {"three values among missing ones", {N, 4, N, N, 2, N, 6, N}, {1, 4, 6}},
        {"four values among missing ones", {N, 1, 2, N, 3, N, 4, N}, {1, 2, 4, 6}},
        {"five values among missing ones", {3, N, 1, N, 5, N, 4, 2}, {0, 2, 4, 7}},
        {"the first value the lowest", {1, 5, 3, 9, 2, 4, 6, 3}, {0, 3, 7}},
        {"the last value the highest", {4, 2, 3, 5, 1, 6, 7, 8}, {0, 4, 7}},
        {"no value", {N, N, N, N, N, N, N, N}, {}},
    };
    auto pane = makePane();
    ChartViewData &v = *pane->data();
    // Slot j's centre at 100 - (j + 0.5) / 8: slots 8c .. 8c + 7 in column
    // 99 - c.
    v.setPlotArea(0, v.view().yChart, 100, v.view().hChart);
    v.setUnitWidth(0.125);
    v.bars().setStartDis(0);
    ASSERT_TRUE(pane->series().columnsDense());
    ChartValues values;
    for (const auto &column : columns)
        values.insert(values.end(), column.values.begin(), column.values.end());
    // A point's x tells its slot, its y the value.
    QPolygonF points;
    pane->series().appendLinePoints(points, values, 0, qsizetype(values.size()) - 1,
                                    [](qsizetype j, double value) { return QPointF(double(j), value); });
    qsizetype at = 0;
    for (size_t c = 0; c < std::size(columns); ++c) {
        const auto &column = columns[c];
        std::vector<int> kept;
        for (; at < points.size() && points[at].x() < double(8 * (c + 1)); ++at) {
            const int slot = int(points[at].x());
            kept.push_back(slot - int(8 * c));
            EXPECT_EQ(points[at].y(), values[size_t(slot)]) << column.what;
        }
        EXPECT_EQ(kept, column.kept) << column.what;
    }
    EXPECT_EQ(at, points.size());
}

// Columns of many slots keep the same four: the first of equal lowest and
// highest values wherever in the column they lie, among missing values,
// against the values read one by one.
TEST_F(ChartSeriesColumnsTest, AColumnOfManySlotsKeepsTheFirstOfEqualLowestAndHighestValues)
{
    constexpr double N = std::numeric_limits<double>::quiet_NaN();
    auto pane = makePane();
    ChartViewData &v = *pane->data();
    v.setPlotArea(0, v.view().yChart, 100, v.view().hChart);
    v.bars().setStartDis(0);
    std::mt19937 random(5);
    // Columns of a slot or two, and of up to four, keep every value.
    for (const double slotsAColumn : {1.3, 1.9, 2.5, 3.7, 5.0, 15.0, 16.0, 17.0, 31.5, 64.0, 100.0, 333.0}) {
        v.setUnitWidth(1 / slotsAColumn);
        ASSERT_TRUE(pane->series().columnsDense());
        const int count = int(40 * slotsAColumn);
        // Few distinct values, so that equal lowest and highest values are
        // common; a column with missing values only now and then.
        std::uniform_int_distribution<int> value(0, 6), missing(0, 9);
        ChartValues values;
        for (int i = 0; i < count; ++i)
            values.push_back(missing(random) == 0 || (i / int(slotsAColumn)) % 13 == 7 ? N : value(random));
        std::vector<qsizetype> expected;
        for (qsizetype begin = 0; begin < count;) {
            const int column = int(std::floor(v.slotCenter(begin)));
            qsizetype end = begin;
            while (end + 1 < count && int(std::floor(v.slotCenter(end + 1))) == column)
                ++end;
            std::vector<qsizetype> numbers;
            for (qsizetype i = begin; i <= end; ++i)
                if (!std::isnan(values[size_t(i)]))
                    numbers.push_back(i);
            if (numbers.size() <= 4) {
                expected.insert(expected.end(), numbers.begin(), numbers.end());
            } else {
                qsizetype lowest = numbers.front(), highest = numbers.front();
                for (qsizetype i : numbers) {
                    lowest = values[size_t(i)] < values[size_t(lowest)] ? i : lowest;
                    highest = values[size_t(i)] > values[size_t(highest)] ? i : highest;
                }
                const qsizetype a = std::min(lowest, highest), b = std::max(lowest, highest);
                expected.push_back(numbers.front());
                if (a != numbers.front())
                    expected.push_back(a);
                if (b != a && b != numbers.back())
                    expected.push_back(b);
                expected.push_back(numbers.back());
            }
            begin = end + 1;
        }
        QPolygonF points;
        pane->series().appendLinePoints(points, values, 0, count - 1,
                                        [](qsizetype j, double) { return QPointF(double(j), 0); });
        std::vector<qsizetype> kept;
        for (const QPointF &p : points)
            kept.push_back(qsizetype(p.x()));
        EXPECT_EQ(kept, expected) << slotsAColumn << " slots a column";
    }
}

// With more than four slots a pixel column, a line one or two points wide
// sets in each column one run of pixels without antialiasing: the rows its
// pen covers from the lowest to the highest point of the line over the
// column, where it crosses the column's edges included (which joins the
// runs of neighbouring columns, across columns without a value too). A
// dashed line's run keeps the rows on its dashes from its top; where the
// line is about level, its columns on them.
TEST_F(ChartSeriesColumnsTest, ADenseLineSetsOneRunOfPixelsAColumn)
{
    struct Run
    {
        int column, firstRow, lastRow; // device rows, top down
        int width = 1;
    };
    const struct
    {
        const char *what;
        QPolygonF points; // pane coordinates (y up), oldest first
        std::vector<Run> runs;
        double width = 1;
        QList<double> dash = {};
    } lines[] = {
        {"a zigzag in one column, then the next",
         QPolygonF(QList<QPointF>{{10.2, 50}, {10.5, 40}, {10.8, 45}, {11.3, 47}}),
         {{10, 49, 60}, {11, 52, 54}}},
        {"a segment across columns without a value",
         QPolygonF(QList<QPointF>{{20.5, 10}, {23.5, 16}}),
         {{20, 88, 90}, {21, 86, 89}, {22, 84, 87}, {23, 83, 85}}},
        {"a flat line: one row", QPolygonF(QList<QPointF>{{30.5, 20.3}, {31.5, 20.3}}), {{30, 79, 79}, {31, 79, 79}}},
        {"down and back up within a column",
         QPolygonF(QList<QPointF>{{40.1, 30}, {40.5, 24.6}, {40.9, 30}}),
         {{40, 69, 75}}},
        {"two points wide: two columns, a row more each end",
         QPolygonF(QList<QPointF>{{50.5, 40}, {50.9, 44}}),
         {{50, 55, 60, 2}},
         2},
        {"dashed: the rows on its dashes",
         QPolygonF(QList<QPointF>{{60.5, 30}, {60.7, 40}}),
         {{60, 59, 61}, {60, 64, 66}, {60, 69, 70}},
         1,
         {3, 2}},
        {"dashed and about level: the columns on its dashes",
         QPolygonF(QList<QPointF>{{70.5, 20.3}, {74.5, 20.3}}),
         {{70, 79, 79}, {71, 79, 79}, {72, 79, 79}},
         1,
         {3, 2}},
    };
    auto pane = makePane();
    ChartViewData &v = *pane->data();
    v.setPlotArea(0, v.view().yChart, 100, v.view().hChart);
    v.setUnitWidth(0.125);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    ChartContext context(painter, 100);
    for (const auto &line : lines) {
        context.setLineWidth(line.width);
        context.setLineDash(line.dash);
        ASSERT_TRUE(pane->series().linesAsColumns(context)) << line.what;
        QList<QRectF> rects;
        pane->series().appendLineColumns(rects, context, line.points);
        std::vector<Run> runs;
        for (const QRectF &r : rects) {
            const QRect device = context.toDevice(r).toRect();
            runs.push_back({device.left(), device.top(), device.bottom(), device.width()});
        }
        ASSERT_EQ(runs.size(), line.runs.size()) << line.what;
        for (size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].column, line.runs[k].column) << line.what;
            EXPECT_EQ(runs[k].firstRow, line.runs[k].firstRow) << line.what;
            EXPECT_EQ(runs[k].lastRow, line.runs[k].lastRow) << line.what;
            EXPECT_EQ(runs[k].width, line.runs[k].width) << line.what;
        }
    }
    // Of another width, or with fewer slots a column, lines are stroked.
    context.setLineDash({});
    context.setLineWidth(1.5);
    EXPECT_FALSE(pane->series().linesAsColumns(context));
    context.setLineWidth(1);
    v.setUnitWidth(0.3);
    EXPECT_FALSE(pane->series().linesAsColumns(context));
}

// With more than four slots a pixel column, the area between two lines is
// filled one span a column: the pixels a fill of the outline between the
// lines (each straight from slot centre to slot centre) sets.
TEST_F(ChartSeriesColumnsTest, ADenseAreaIsFilledAsItsOutlineOneSpanAColumn)
{
    auto pane = makePane();
    ChartViewData &v = *pane->data();
    v.setPlotArea(0, 0, 200, v.view().hChart);
    v.setUnitWidth(0.125);
    v.bars().setStartDis(0);
    v.setValueMapping(0, 1);
    // Two lines that wander, cross each other and wiggle within a column;
    // the newest slots without values.
    std::mt19937 random(5);
    std::normal_distribution<double> wiggle(0.0, 1.5);
    ChartValues line1, line2;
    for (int i = 0; i < 1600; ++i) {
        const double a = 100 + 40 * std::sin(i / 90.0) + wiggle(random);
        const double b = 100 + 35 * std::cos(i / 60.0) + wiggle(random);
        line1.push_back(i < 24 ? std::numeric_limits<double>::quiet_NaN() : a);
        line2.push_back(i < 24 ? std::numeric_limits<double>::quiet_NaN() : b);
    }
    const QColor fill(40, 160, 255);
    QImage drawn(200, 200, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        ChartContext context(painter, 200);
        pane->series().drawAreaWithContext(context, line1, line2, Qt::white, Qt::white, fill, fill, 0, 0, true, false,
                                           false, 0, 1600);
    }
    // The outline: along line 1 from its first value with line 2 beside it,
    // back along line 2 (device coordinates).
    QPolygonF outline;
    for (int i = 24; i < 1600; ++i)
        outline.append(QPointF(v.slotCenter(i), 200 - v.yOfValue(line1[size_t(i)])));
    for (int i = 1599; i >= 24; --i)
        outline.append(QPointF(v.slotCenter(i), 200 - v.yOfValue(line2[size_t(i)])));
    QImage expected(200, 200, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(outline);
        path.closeSubpath();
        painter.fillPath(path, fill);
    }
    // The same pixels but for a centre within the rasteriser's rounding of
    // an edge (it places vertices at a 64th of a pixel): one at an end of a
    // column's span, in a few columns.
    const auto set = [&](int x, int y) { return y >= 0 && y < 200 && expected.pixel(x, y) != 0xff000000; };
    int differing = 0, filled = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            filled += set(x, y) ? 1 : 0;
            if (drawn.pixel(x, y) == expected.pixel(x, y))
                continue;
            ++differing;
            EXPECT_TRUE(set(x, y - 1) != set(x, y) || set(x, y + 1) != set(x, y)) << x << ", " << y;
        }
    EXPECT_GT(filled, 2000);
    EXPECT_LE(differing, 4);
}

// A dense line drawn as runs sets the pixels of the runs its kept points
// make (appendLinePoints, oldest first, then appendLineColumns): joined
// across gaps, broken at them, and a band's two lines, over random values
// with missing ones (single, in runs, at the newest end), some above the
// plot, in every line style, many slots a column and few.
TEST_F(ChartSeriesColumnsTest, ADenseLineSetsThePixelsOfTheRunsOfItsKeptPoints)
{
    constexpr double N = std::numeric_limits<double>::quiet_NaN();
    constexpr int W = 240, H = 120;
    auto pane = makePane();
    ChartViewData &v = *pane->data();
    const ChartSeriesPainter &series = pane->series();
    v.setPlotArea(0, 10, W, 100);
    v.setValueMapping(0, 1);
    const QColor color(250, 200, 40);
    const auto drawn = [&](const std::function<void(ChartContext &)> &draw) {
        QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        ChartContext context(painter, H);
        draw(context);
        return image;
    };
    const auto differing = [](const QImage &a, const QImage &b) {
        int pixels = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                pixels += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return pixels;
    };
    // The runs of lines (slots first .. last each, newest first) as the
    // points they keep make them; a band's lines reduced once more as
    // strokePolyline reduces a line's points.
    const auto expected = [&](int style, const std::vector<std::pair<QPolygonF, bool>> &lines) {
        return drawn([&](ChartContext &context) {
            ChartUtils::setLineStyleForContext(context, style);
            QList<QRectF> runs;
            for (auto [points, again] : lines) {
                std::reverse(points.begin(), points.end());
                series.appendLineColumns(runs, context, again ? ChartSeriesPainter::keptPerColumn(points) : points);
            }
            context.setShouldAntialias(false);
            context.setFillColor(color);
            context.fillRects(runs);
        });
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 48; ++trial) {
        v.setUnitWidth(trial % 3 == 0 ? 0.2 + 0.04 * unit(random) : 0.01 + 0.1 * unit(random));
        v.bars().setStartDis(0);
        const int count = int(W / v.view().unitWidth) - 2;
        const int start = int(unit(random) * 3);
        const int style = trial % ChartUtils::kLineStyleCount;
        ASSERT_LE(count, 30000);
        // A random walk with missing values: single ones, runs of them, and
        // none at all in some trials; the newest missing in some.
        ChartValues upper, lower;
        double at = 50;
        const double missing = trial % 4 == 0 ? 0 : 0.02;
        for (int i = 0; i < start + count; ++i) {
            at = std::clamp(at + 4 * (unit(random) - 0.5), -10.0, 130.0);
            const bool gap = unit(random) < missing || (i % 997 > 990 && trial % 2 == 1);
            const bool newest = i < start + 20 && trial % 5 == 1;
            upper.push_back(gap || newest ? N : at + 5 * unit(random));
            lower.push_back(gap || (newest && i > start + 3) ? N : at - 5 * unit(random));
        }
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", slot width " << v.view().unitWidth);
        drawn([&](ChartContext &context) {
            ChartUtils::setLineStyleForContext(context, style);
            EXPECT_TRUE(series.linesAsColumns(context));
        });
        const qsizetype e = qsizetype(start) + count;
        const auto firstOf = [&](const ChartValues &values) {
            qsizetype i = start;
            while (i < e && std::isnan(values[size_t(i)]))
                ++i;
            return i;
        };
        const auto pointsOf = [&](const ChartValues &values, qsizetype first, qsizetype last, bool clamp) {
            QPolygonF points;
            series.appendLinePoints(points, values, first, last, [&](qsizetype j, double value) {
                return QPointF(v.slotCenter(j), clamp ? std::min(v.yOfValue(value), 110.0) : v.yOfValue(value));
            });
            return points;
        };
        // Joined across gaps.
        {
            const qsizetype i = firstOf(upper);
            std::vector<std::pair<QPolygonF, bool>> lines;
            if (i < e - 1)
                lines.push_back({pointsOf(upper, i, e - 1, true), false});
            EXPECT_EQ(differing(drawn([&](ChartContext &context) {
                                    series.drawPolylineRangeWithContext(context, upper, color, style, start, count);
                                }),
                                expected(style, lines)),
                      0)
                << "joined";
        }
        // Broken at gaps.
        {
            std::vector<std::pair<QPolygonF, bool>> lines;
            for (qsizetype j = firstOf(upper); j < e;) {
                qsizetype last = j;
                while (last + 1 < e && !std::isnan(upper[size_t(last + 1)]))
                    ++last;
                lines.push_back({pointsOf(upper, j, last, false), false});
                j = last + 1;
                while (j < e && std::isnan(upper[size_t(j)]))
                    ++j;
            }
            if (firstOf(upper) >= e - 1)
                lines.clear();
            EXPECT_EQ(differing(drawn([&](ChartContext &context) {
                                    series.drawPolylineRangeIncludeBrokenWithContext(context, upper, color, style,
                                                                                     start, count);
                                }),
                                expected(style, lines)),
                      0)
                << "broken";
        }
        // A band without its fill: each line from the band's first slot
        // (where it may have no value), then joining its values.
        {
            qsizetype f = start;
            while (f < e - 1 && std::isnan(lower[size_t(f)]) && std::isnan(upper[size_t(f)]))
                ++f;
            std::vector<std::pair<QPolygonF, bool>> lines;
            if (f < e - 1)
                for (const ChartValues *values : {&lower, &upper}) {
                    QPolygonF line({QPointF(v.slotCenter(f), v.yOfValue((*values)[size_t(f)]))});
                    line.append(pointsOf(*values, f + 1, e - 1, false));
                    lines.push_back({line, true});
                }
            EXPECT_EQ(differing(drawn([&](ChartContext &context) {
                                    series.drawEnvelopPreLineWithContext(context, upper, lower, color, Qt::white, false,
                                                                         style, start, count);
                                }),
                                expected(style, lines)),
                      0)
                << "band";
        }
    }
}
