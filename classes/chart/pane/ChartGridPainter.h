#pragma once
// The fills, frames and grid of one pane: the pane's fill and frames, the
// value lines and their labels (a technical pane's fixed levels), the date
// lines and their labels, the fine line through every bar slot. It draws
// them on one drawing context a pass, or copies them from the picture of
// the last pass while every input they were drawn from is the same (their
// key). GUI thread; it reads the pane's data under the chart's lock.
//
//   ChartGridPainter grid(paneData, paneTexts);
//   grid.drawFrameAndGridLayer(context, fills, {printGreys, antialiasing, recordsTexts});
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <memory>
#include "chart/pane/ChartPaneTexts.h"

class ChartContext;
class ChartViewData;

class ChartGridPainter
{
public:
    // The fills and frames of the pane as the pass's start measured them.
    struct FrameFills
    {
        double width = 0, height = 0, legendHeight = 0;
        QRectF band, plot;
        bool pricePane = false;
        QColor paneColor, axisColor, valuesColor, bandColor, plotColor;
    };
    // How the pass draws: the printed page's greys, antialiasing, and the
    // texts recorded for a test (drawn on the device, never copied).
    struct Look
    {
        bool printGreys = false;
        bool antialiasing = true;
        bool recordsTexts = false;
    };

    ChartGridPainter(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts);

    // The fills, frames and grid: copied from the picture while it stands
    // for them, else drawn (into the picture anew where a picture can
    // stand for the device).
    void drawFrameAndGridLayer(ChartContext &context, const FrameFills &fills, Look look);
    // Drawn on the context itself.
    void drawFrameWithContext(ChartContext &context, const FrameFills &fills) const;
    void drawGridWithContext(ChartContext &context, Look look) const;
    // Every input the fills, frames and grid are drawn from.
    QByteArray frameAndGridKey(const FrameFills &fills, Look look) const;

    // How often they were drawn anew rather than copied (tests).
    int gridLayerDraws() const { return m_gridLayerDraws; }
    // Off: every pass draws them on the device itself.
    void setGridLayerAllowed(bool allowed) { m_gridLayerAllowed = allowed; }

private:
    void drawHorizontalLineWithContext(ChartContext &context, Look look) const;
    void drawDateLineWithContext(ChartContext &context) const;
    void drawVerMiniScaleWithContext(ChartContext &context, Look look) const;

    std::shared_ptr<ChartViewData> d;
    const ChartPaneTexts &m_texts;
    QImage m_gridLayer;
    QByteArray m_gridLayerKey;
    int m_gridLayerDraws = 0;
    bool m_gridLayerAllowed = true;
};
