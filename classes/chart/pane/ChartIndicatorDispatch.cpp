// Which series a pane draws, in which order and with which operation, as
// the rows of the indicator table shape them; and which overlay lies under
// a point.
#include "chart/pane/ChartIndicatorDispatch.h"

#include <QPainter>
#include <algorithm>
#include "chart/pane/ChartSeriesPainter.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/series/ChartViewData.h"

using chartcolors::colorOf;
using chartcolors::withAlpha;

ChartIndicatorDispatch::ChartIndicatorDispatch(std::shared_ptr<ChartViewData> data, const ChartSeriesPainter &series)
    : d(std::move(data)),
      m_series(series)
{
}

// The lock is held to the end of the pass, because the private drawing functions below read the
// bars, the view and the series without taking it themselves.
void ChartIndicatorDispatch::drawIndicatorsWithContext(ChartContext &context) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    QPainter &painter = context.painter();
    painter.save();
    // The plot rectangle is in chart coordinates and the painter clips in device ones, hence the
    // conversion. Intersecting keeps a clip the painter already has, so a pass limited to a small
    // region stays limited to it.
    painter.setClipRect(context.toDevice(QRectF(v.view().xChart, v.view().yChart, v.view().wChart, v.view().hChart)),
                        Qt::IntersectClip);
    ChartContextStateSaver saver(context);
    if (v.chartView == ChartViewData::PricePane)
        drawPriceIndicators(context);
    else
        drawTechnicalIndicators(context);
    painter.restore();
}

// Paints the shapes in list order, so a later one covers an earlier one. The pointers are followed
// without a check: a row has to set `first` for lines and histograms, `first` and `second` for
// bands and areas, and `bars` for candles.
void ChartIndicatorDispatch::drawIndicatorShapes(ChartContext &context, const ChartIndicatorShapes &shapes) const
{
    const ChartViewData &v = *d;
    const int s = v.bars().startDis(), c = v.bars().countDis();
    for (const ChartIndicatorShape &shape : shapes) {
        switch (shape.kind) {
        case ChartIndicatorShape::Line:
            m_series.drawPolylineRangeWithContext(context, *shape.first, shape.color, shape.type, s, c);
            break;
        case ChartIndicatorShape::BrokenLine:
            m_series.drawPolylineRangeIncludeBrokenWithContext(context, *shape.first, shape.color, shape.type, s, c);
            break;
        case ChartIndicatorShape::Band:
            m_series.drawEnvelopPreLineWithContext(context, *shape.first, *shape.second, shape.color, shape.fill,
                                                   shape.showFill, shape.type, s, c);
            break;
        case ChartIndicatorShape::Area:
            m_series.drawAreaWithContext(context, *shape.first, *shape.second, shape.color, shape.color2, shape.fill,
                                         shape.fill2, shape.type, shape.type2, shape.showFill, shape.show1, shape.show2,
                                         s, c);
            break;
        case ChartIndicatorShape::Histogram:
            m_series.drawMACDBarWithContext(context, *shape.first, shape.color, shape.fill, shape.color2, shape.fill2,
                                            s, c);
            break;
        case ChartIndicatorShape::Candles:
            m_series.drawCandleWithContext(context, *shape.bars, shape.color, shape.fill, shape.color2, shape.fill2,
                                           shape.noChange, shape.showFill, shape.show2, s, c);
            break;
        }
    }
}

// A technical type that has no row in the table leaves the list of shapes empty, and the pane is
// then drawn without an indicator.
void ChartIndicatorDispatch::drawTechnicalIndicators(ChartContext &context) const
{
    ChartIndicatorShapes shapes;
    if (const ChartIndicatorRow *row = chartTechnicalOfType(d->view().techType))
        row->shapes(*d, shapes);
    drawIndicatorShapes(context, shapes);
}

// Paints in three layers: overlays of negative rank, the bars, then the other overlays. The lock
// is the caller's.
void ChartIndicatorDispatch::drawPriceIndicators(ChartContext &context) const
{
    ChartViewData &v = *d;
    const int s = v.bars().startDis(), c = v.bars().countDis();
    // The overlays shown, in their drawing order: those of a negative rank
    // (the Bollinger bands and the envelope) under the bars.
    QList<const ChartIndicatorRow *> overlays;
    // Each overlay's code is a bit of stdType: with stdType 5, the rows of codes 1 and 4 are
    // taken. Pointers to the rows are kept, so the table has to outlive this call.
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (v.view().stdType & row.code))
            overlays.append(&row);
    // The sort has to be stable, so that overlays of equal rank keep their table order and don't
    // swap places between passes. Ranks 2, -1, 2, 0 become -1, 0, 2, 2, the two of rank 2 in the
    // order they had.
    std::stable_sort(overlays.begin(), overlays.end(), [](const ChartIndicatorRow *a, const ChartIndicatorRow *b) {
        return a->drawingRank < b->drawingRank;
    });
    // Walks the same sorted list for either layer and skips the rows of the other one. Rank 0
    // counts as over the bars, since only ranks below zero go under them.
    const auto draw = [&](bool underBars) {
        for (const ChartIndicatorRow *row : std::as_const(overlays)) {
            if ((row->drawingRank < 0) != underBars)
                continue;
            ChartIndicatorShapes shapes;
            row->shapes(v, shapes);
            drawIndicatorShapes(context, shapes);
        }
    };
    const auto line = [&](const ChartValues &values, const OptionalColor &color, int type) {
        m_series.drawPolylineRangeWithContext(context, values, colorOf(color), type, s, c);
    };

    draw(true);
    // The bars.
    if (v.view().primarySettings) {
        const auto &r = *v.view().primarySettings;
        // The style chooses one way to draw the bars. A value not listed here draws none, as do
        // missing settings, while the overlays on both sides are drawn all the same.
        switch (v.view().priType) {
        case 0:
            m_series.drawCandleWithContext(context, v.bars().candleArr(), colorOf(r.candleUpBorderColor),
                                           colorOf(r.candleUpFillColor), colorOf(r.candleDownBorderColor),
                                           colorOf(r.candleDownFillColor), colorOf(r.candleNoChangeColor), r.showUpFill,
                                           r.showDownFill, s, c);
            break;
        case 1:
            line(v.lines().priLine, r.lineColor, r.lineType);
            break;
        case 2:
            m_series.drawBidAskLineWithContext(context, colorOf(r.lineBidColor), colorOf(r.lineAskColor),
                                               withAlpha(r.lineFillColor, 0.3), r.showLineFill, r.lineAskType,
                                               r.lineBidType, s, c);
            break;
        // These candles come from a series of their own, which may not be there; then no bars are
        // drawn, rather than the plain candles in their place.
        case 3:
            if (v.lines().heikenData)
                m_series.drawCandleWithContext(context, *v.lines().heikenData, colorOf(r.candleUpBorderColor),
                                               colorOf(r.candleUpFillColor), colorOf(r.candleDownBorderColor),
                                               colorOf(r.candleDownFillColor), colorOf(r.candleNoChangeColor),
                                               r.showUpFill, r.showDownFill, s, c);
            break;
        default:
            break;
        }
    }

    draw(false);
}

// ---- The overlay under a point -------------------------------------------------

int ChartIndicatorDispatch::detectTechLineContainsPoint(const QPointF &p) const
{
    // Taken before the first read of the pane's data and held through the tests, as the shapes
    // refer to series that must not change meanwhile.
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    if (v.chartView != ChartViewData::PricePane)
        return 0;
    const int s = v.bars().startDis(), c = v.bars().countDis();
    // Tests a shape over the same range of bars that drawing uses. The show flags are passed on,
    // so the test knows which parts are visible. Histograms and candles never hold a point, so an
    // overlay made only of those is never found here.
    const auto holds = [&](const ChartIndicatorShape &shape) {
        switch (shape.kind) {
        case ChartIndicatorShape::Line:
        case ChartIndicatorShape::BrokenLine:
            return m_series.isPolylineRangeContainsPoint(*shape.first, s, c, p);
        case ChartIndicatorShape::Band:
            return m_series.isEnvelopPreLineContainsPoint(*shape.first, *shape.second, s, c, shape.showFill, p);
        case ChartIndicatorShape::Area:
            return m_series.isAreaContainsPoint(*shape.first, *shape.second, s, c, shape.showFill, shape.show1,
                                                shape.show2, p);
        case ChartIndicatorShape::Histogram:
        case ChartIndicatorShape::Candles:
            return false;
        }
        return false;
    };
    // Goes by table order, not by drawing rank: where two overlays cross under the point, the one
    // earlier in the table is the answer, even if the other is painted over it.
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        if (!row.isOverlay() || !(v.view().stdType & row.code))
            continue;
        // The shapes are built anew from the row, as drawing does, so the test follows the current
        // settings and series and needs nothing kept from the last pass.
        ChartIndicatorShapes shapes;
        row.shapes(v, shapes);
        if (std::any_of(shapes.cbegin(), shapes.cend(), holds))
            return row.code;
    }
    return 0;
}
