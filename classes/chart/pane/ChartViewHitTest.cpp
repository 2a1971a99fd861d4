// Which overlay indicator of the price pane lies under a point: the first
// shown overlay, in the order of the indicator table, one of whose lines,
// bands or areas holds it.
#include "chart/pane/ChartView.h"

#include <algorithm>

int ChartView::detectTechLineContainsPoint(const QPointF &p) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    if (v.chartView != ChartViewData::PricePane)
        return 0;
    const int s = v.startDis, c = v.countDis;
    const auto holds = [&](const ChartIndicatorShape &shape) {
        switch (shape.kind) {
        case ChartIndicatorShape::Line:
        case ChartIndicatorShape::BrokenLine:
            return isPolylineRangeContainsPoint(*shape.first, s, c, p);
        case ChartIndicatorShape::Band:
            return isEnvelopPreLineContainsPoint(*shape.first, *shape.second, s, c, shape.showFill, p);
        case ChartIndicatorShape::Area:
            return isAreaContainsPoint(*shape.first, *shape.second, s, c, shape.showFill, shape.show1, shape.show2, p);
        case ChartIndicatorShape::Histogram:
        case ChartIndicatorShape::Candles:
            return false;
        }
        return false;
    };
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        if (!row.isOverlay() || !(v.stdType & row.code))
            continue;
        ChartIndicatorShapes shapes;
        row.shapes(v, shapes);
        if (std::any_of(shapes.cbegin(), shapes.cend(), holds))
            return row.code;
    }
    return 0;
}
