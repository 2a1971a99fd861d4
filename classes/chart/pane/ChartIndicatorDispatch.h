#pragma once
// Which series a pane draws, in which order and with which of the series
// painter's operations: on the price pane the overlays switched on (those
// of a negative drawing rank under the bars), the bars in the pane's style
// and the other overlays; on a technical pane its one indicator; each as
// its row of the indicator table shapes it. The same rows answer which
// overlay line lies under a point. Inside a drawing pass or a mouse
// gesture, GUI thread; the chart's lock is taken here.
//
//   ChartIndicatorDispatch dispatch(paneData, seriesPainter);
//   dispatch.drawIndicatorsWithContext(context);          // clipped to the plot
//   const int bit = dispatch.detectTechLineContainsPoint(point);
#include <QPointF>
#include <memory>
#include "chartmodel/series/ChartIndicators.h"

class ChartContext;
class ChartSeriesPainter;
class ChartViewData;

class ChartIndicatorDispatch
{
public:
    ChartIndicatorDispatch(std::shared_ptr<ChartViewData> data, const ChartSeriesPainter &series);

    // The bars and every indicator switched on, clipped to the plot.
    void drawIndicatorsWithContext(ChartContext &context) const;
    // The stdType bit of the first shown overlay (in table order) one of
    // whose lines, bands or areas holds the point; 0 for none and on a
    // technical pane.
    int detectTechLineContainsPoint(const QPointF &point) const;

private:
    void drawIndicatorShapes(ChartContext &context, const ChartIndicatorShapes &shapes) const;
    void drawTechnicalIndicators(ChartContext &context) const;
    void drawPriceIndicators(ChartContext &context) const;

    std::shared_ptr<ChartViewData> d;
    const ChartSeriesPainter &m_series;
};
