// Which series a pane draws, in which order and with which operation: the
// grids first, then, clipped to the plotting rectangle, the bars and every
// indicator that is switched on, as its row of the indicator table shapes
// it.
#include <QPainter>
#include <algorithm>
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"

using chartcolors::colorOf;
using chartcolors::withAlpha;

// The lock is held for the whole drawing, so the arrays, ranges and settings read by the functions
// called from here stay under it until the last shape is painted.
void ChartView::drawChartWithContext(ChartContext &context, bool withGrid)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    // A pane without height draws nothing at all, not even its grid.
    if (v.hChart <= 0)
        return;
    // Has to come before the clip is set: the grid is not confined to the plotting rectangle, and
    // the series are painted over it.
    if (withGrid)
        m_grid.drawGridWithContext(context, gridLook());
    QPainter &painter = context.painter();
    painter.save();
    // The rectangle is converted to device coordinates first. Intersecting keeps a clip the
    // painter already has, so drawing can only become more restricted.
    painter.setClipRect(context.toDevice(QRectF(v.xChart, v.yChart, v.wChart, v.hChart)), Qt::IntersectClip);
    ChartContextStateSaver saver(context);
    if (v.chartView == ChartViewData::PricePane)
        drawPriceIndicators(context);
    else
        drawTechnicalIndicators(context);
    painter.restore();
}

// Paints the shapes in list order, so later ones cover earlier ones. The shapes refer to their
// values by pointer and these are dereferenced without a test: each kind needs its own pointers
// set, and the arrays must outlive this call.
void ChartView::drawIndicatorShapes(ChartContext &context, const ChartIndicatorShapes &shapes)
{
    const ChartViewData &v = *d;
    // Start and count of the displayed slots; every shape is drawn over this same range.
    const int s = v.startDis, c = v.countDis;
    for (const ChartIndicatorShape &shape : shapes) {
        switch (shape.kind) {
        case ChartIndicatorShape::Line:
            drawPolylineRangeWithContext(context, *shape.first, shape.color, shape.type, s, c);
            break;
        case ChartIndicatorShape::BrokenLine:
            drawPolylineRangeIncludeBrokenWithContext(context, *shape.first, shape.color, shape.type, s, c);
            break;
        case ChartIndicatorShape::Band:
            drawEnvelopPreLineWithContext(context, *shape.first, *shape.second, shape.color, shape.fill, shape.showFill,
                                          shape.type, s, c);
            break;
        case ChartIndicatorShape::Area:
            drawAreaWithContext(context, *shape.first, *shape.second, shape.color, shape.color2, shape.fill,
                                shape.fill2, shape.type, shape.type2, shape.showFill, shape.show1, shape.show2, s, c);
            break;
        case ChartIndicatorShape::Histogram:
            drawMACDBarWithContext(context, *shape.first, shape.color, shape.fill, shape.color2, shape.fill2, s, c);
            break;
        case ChartIndicatorShape::Candles:
            drawCandleWithContext(context, *shape.bars, shape.color, shape.fill, shape.color2, shape.fill2,
                                  shape.noChange, shape.showFill, shape.show2, s, c);
            break;
        }
    }
}

void ChartView::drawTechnicalIndicators(ChartContext &context)
{
    ChartIndicatorShapes shapes;
    // A type without a row in the table leaves the list empty, and the pane then shows only its
    // grid.
    if (const ChartIndicatorRow *row = chartTechnicalOfType(d->techType))
        row->shapes(*d, shapes);
    drawIndicatorShapes(context, shapes);
}

void ChartView::drawPriceIndicators(ChartContext &context)
{
    ChartViewData &v = *d;
    const int s = v.startDis, c = v.countDis;
    // The overlays shown, in their drawing order: those of a negative rank
    // (the Bollinger bands and the envelope) under the bars.
    QList<const ChartIndicatorRow *> overlays;
    // An overlay's code is its bit in stdType, so several rows can match.
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        if (row.isOverlay() && (v.stdType & row.code))
            overlays.append(&row);
    // The stable sort keeps rows of equal rank in table order: ranks 2, -1, 2 become -1, then the
    // first 2, then the second 2.
    std::stable_sort(overlays.begin(), overlays.end(), [](const ChartIndicatorRow *a, const ChartIndicatorRow *b) {
        return a->drawingRank < b->drawingRank;
    });
    // Goes through the sorted overlays once for each side of the bars. A row of rank -1 is drawn
    // only with underBars true, one of rank 0 or higher only with false, so no overlay is painted
    // twice.
    const auto draw = [&](bool underBars) {
        for (const ChartIndicatorRow *row : std::as_const(overlays)) {
            if ((row->drawingRank < 0) != underBars)
                continue;
            // A fresh list for each row, because the shapes are drawn right away and must not be
            // repeated with the next row.
            ChartIndicatorShapes shapes;
            row->shapes(v, shapes);
            drawIndicatorShapes(context, shapes);
        }
    };
    const auto line = [&](const ChartValues &values, const OptionalColor &color, int type) {
        drawPolylineRangeWithContext(context, values, colorOf(color), type, s, c);
    };

    draw(true);
    // The bars.
    if (v.primarySettings) {
        // Without primary settings only the bars are left out; the overlays are still drawn before
        // and after this block.
        const auto &r = *v.primarySettings;
        switch (v.priType) {
        case 0:
            drawCandleWithContext(context, v.candleArr, colorOf(r.candleUpBorderColor), colorOf(r.candleUpFillColor),
                                  colorOf(r.candleDownBorderColor), colorOf(r.candleDownFillColor),
                                  colorOf(r.candleNoChangeColor), r.showUpFill, r.showDownFill, s, c);
            break;
        case 1:
            line(v.priLine, r.lineColor, r.lineType);
            break;
        case 2:
            // The area fill gets an alpha of 0.3, so what was painted earlier shows through it.
            drawBidAskLineWithContext(context, colorOf(r.lineBidColor), colorOf(r.lineAskColor),
                                      withAlpha(r.lineFillColor, 0.3), r.showLineFill, r.lineAskType, r.lineBidType, s,
                                      c);
            break;
        case 3:
            // Heiken bars are drawn only when their data exists. There is no fallback to the
            // ordinary candles, so the overlays may stand alone.
            if (v.heikenData)
                drawCandleWithContext(context, *v.heikenData, colorOf(r.candleUpBorderColor),
                                      colorOf(r.candleUpFillColor), colorOf(r.candleDownBorderColor),
                                      colorOf(r.candleDownFillColor), colorOf(r.candleNoChangeColor), r.showUpFill,
                                      r.showDownFill, s, c);
            break;
        default:
            break;
        }
    }

    // Must follow the bars, so that the overlays of rank 0 and above lie on top of them.
    draw(false);
}
