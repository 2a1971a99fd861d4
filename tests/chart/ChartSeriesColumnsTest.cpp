// With more than one slot a pixel column, a line keeps of each column the
// points a one-pixel stroke can tell apart: its first value, the lowest and
// the highest in their order, and its last; a column of four values or
// fewer keeps them all. Missing values are passed over.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "ChartViewTestSupport.h"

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
    v.xChart = 0;
    v.wChart = 100;
    v.unitWidth = 0.125;
    v.startDis = 0;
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
