#pragma once
// One drawing pass of a pane, in a fixed order: the geometry and the info
// area measured, the fills, frames and grid, the bars and series with the
// trend lines (the series picture, ChartSeriesPainter, keyed by every
// input but the shown values), the legend, the contract-price and
// current-price lines, the cross line and the icons; a print copy draws
// the legend first and every layer on the device. It keeps what the passes
// carry from one to the next (the frame at the last resize, the flags the
// container sets for the next pass), answers the region a live refresh
// repaints, and draws every text of the legend, axes and labels
// (ChartPaneTexts), recording them while a test asks it to. GUI thread; a
// pass holds the chart's lock throughout.
//
//   ChartPaneDrawing drawing(pane);
//   drawing.drawWithPainter(painter);            // one pass
//   pane.update(drawing.liveUpdateRegion());     // after a live refresh
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QStringList>
#include <memory>
#include "chart/pane/ChartGridPainter.h"
#include "chart/pane/ChartLegend.h"
#include "chart/pane/ChartPaneTexts.h"
#include "chart/pane/ChartSeriesPainter.h"
#include "chart/pane/ChartShapesPainter.h"

class ChartView;
class ChartViewData;
class QPaintEvent;
class QPainter;

class ChartPaneDrawing : public ChartPaneTexts
{
public:
    explicit ChartPaneDrawing(ChartView &pane);

    // The pane's paint: paintRegion() on the pane, and a paint asked for
    // of what it answers.
    void paintEvent(QPaintEvent *event);
    // One pass clipped to `region` (a paint event's). What it changed
    // outside the region (values a recalc moved after liveUpdateRegion())
    // goes into the region the refresh of that recalc asks for, so that a
    // live refresh costs one pass; answered (to be painted now) when no
    // recalc came since the region was asked for.
    QRegion paintRegion(QPainter &painter, const QRegion &region);
    // The passes paintRegion() drew (tests and the benchmark count them a
    // refresh).
    int paintPasses() const { return m_paintPasses; }
    // One drawing pass into a painter on a device of the pane's size.
    void drawWithPainter(QPainter &painter);
    // The region a live refresh (new values of the bars and series, nothing
    // else) changed, in the pane's coordinates (y down): the bar columns
    // whose drawn values moved, the legend and the old and new current-price
    // lines; the whole pane when the range, window or geometry moved or
    // nothing is kept. With them what a paint since the last region left
    // for this one (see paintRegion). Within the pane's rectangle, as is
    // what paintRegion() answers.
    QRegion liveUpdateRegion();

    // ---- What the next pass does (set by the container) ----
    void setNeedReDrawing(bool value) { m_needReDrawing = value; }
    void setNeedResizeLayers(bool value) { m_needResizeLayers = value; }
    bool isPrintMode() const { return m_isPrintMode; }
    void setIsPrintMode(bool value) { m_isPrintMode = value; }
    void setNeedChangeColorAtPrinting(bool value) { m_needChangeColorAtPrinting = value; }
    // Off: the pane draws nothing antialiased (pictures whose pixels tests read).
    void setAntialiasingAllowed(bool allowed) { m_antialiasingAllowed = allowed; }

    // ---- For tests and the benchmark ----
    // Every text the pane draws, in order, while recording.
    void setRecordsTexts(bool on)
    {
        m_recordsTexts = on;
        m_drawnTexts.clear();
    }
    QStringList drawnTexts() const { return m_drawnTexts; }
    // The next pass makes the series picture in full (the benchmark's full
    // redraw).
    void dropSeriesLayer();
    // The fills, frames and grid (ChartGridPainter) and the legend.
    ChartGridPainter &grid() { return m_grid; }
    const ChartLegend &legend() const { return m_legend; }

    // ---- Texts (ChartPaneTexts) ----
    void recordText(const QString &text) const
    {
        if (m_recordsTexts)
            m_drawnTexts.append(text);
    }
    void drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                     const QFont &font, const QColor &color, bool underline = false) const override;
    void drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                      const QFont &font, const QColor &color) const override;
    bool recordsTexts() const override { return m_recordsTexts; }

private:
    using FrameFills = ChartGridPainter::FrameFills;
    void drawRect(ChartContext &context);
    void drawPageToPrint(ChartContext &context);
    void updateGeometryFromFrame();
    // The bars and series clipped to the plot, after the grid unless told
    // the grid is drawn.
    void drawChartWithContext(ChartContext &context, bool withGrid = true);
    // The legend (ChartLegend) of the bar the cross line or the newest bar
    // shows.
    void drawChartInfoWithContext(ChartContext &context);
    ChartLegend::Cursor legendCursor() const;
    // The cross line, while it is on.
    void drawCrossLineWithContext(ChartContext &context);
    ChartGridPainter::Look gridLook() const;
    // The fills, grid, bars, series and trend lines (ChartViewSeriesLayer.cpp):
    // drawn into a picture, made in full when anything but the shown values
    // changed and otherwise patched in the bar columns whose values did.
    void drawSeriesLayer(ChartContext &context, const FrameFills &fills);
    void drawSeriesDirect(ChartContext &context, const FrameFills &fills);
    ChartSeriesPainter::Pass seriesPass(const FrameFills &fills);
    QByteArray seriesLayerKey(const FrameFills &fills) const;
    QByteArray seriesGeometry() const;

    ChartView &m_pane;
    std::shared_ptr<ChartViewData> d;
    ChartLegend m_legend;
    ChartGridPainter m_grid;
    ChartShapesPainter m_shapes;
    bool m_needReDrawing = false;
    bool m_needResizeLayers = false;
    bool m_isPrintMode = false;
    bool m_needChangeColorAtPrinting = true;
    bool m_hasDrawn = false;
    bool m_antialiasingAllowed = true;
    bool m_recordsTexts = false;
    mutable QStringList m_drawnTexts;
    QRectF m_rectBeforeResize;
    // The pane's recalc count when liveUpdateRegion() last ran, and what
    // paints since left for the next region.
    bool m_regionAsked = false;
    quint64 m_regionRecalcs = 0;
    QRegion m_owed;
    int m_paintPasses = 0;
    // What liveUpdateRegion() gathers the shown values and legend texts on
    // (nothing is drawn there), kept from rate to rate.
    QImage m_scratch{1, 1, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<QPainter> m_scratchPainter;
};
