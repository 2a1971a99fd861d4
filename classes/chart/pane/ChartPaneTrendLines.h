#pragma once
// The trend lines of a price pane: its working copy of the shared list of
// every pair's lines (TrendlineData), which of them it draws and in which
// order, the reload when another pane changed the list, the tool state
// turned into the drawing state, the deletions of the pair's lines within
// the limit of lines per pair, the anchors of horizontal and vertical
// lines, edits from the properties window, and the editing with the mouse
// (draw, select, move, rotate, erase, copy and paste, pick for the
// properties window). It owns the editing state; the pane's mouse hands it
// the presses, drags, releases and hovers while a tool is on. GUI thread.
//
//   ChartPaneTrendLines lines(pane);
//   lines.handleToolDialogOpenAndChanged();           // the tool changed
//   lines.trendLinePress(point, event, &endPress);    // from the mouse
//   lines.drawTrendLinesWithContext(context);         // in a drawing pass
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <functional>
#include <memory>
#include "chart/raster/ChartKeptDrawing.h"
#include "chartmodel/drawn/TrendlineData.h"

class ChartContext;
class ChartView;
class ChartViewData;
class QMouseEvent;
class TrendLine;
class TrendLineToolBarViewDelegate;

class ChartPaneTrendLines
{
public:
    explicit ChartPaneTrendLines(ChartView &pane);
    // The tool state the lines follow (the chart screen's).
    void setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate) { m_tlDelegate = tlDelegate; }

    // ---- State ----
    TrendlineData::TrendLines trendline() const { return m_trendline; }
    void setTrendline(const TrendlineData::TrendLines &lines) { m_trendline = lines; }
    bool drawingMode() const { return m_drawingMode; }
    int currentAction() const { return m_currentAction; }
    int trendlineType() const { return m_trendlineType; }
    std::shared_ptr<TrendLine> selectLine() const { return m_selectLine; }
    std::shared_ptr<TrendLine> currentLine() const { return m_currentLine; }
    qint64 selectIndex() const { return m_selectIndex; }
    qint64 indexSelectedForChange() const { return m_indexSelectedForChange; }
    // The colour of a line drawn now: the one the user chose, else the
    // default of the pane's background.
    QColor trendlineColor() const;
    // White where it reads on the plot's background (a dark pane), else the
    // pane's foreground (the colour of its price axis texts) where that
    // reads, else black.
    QColor defaultTrendLineColor() const;

    // ---- Drawing (inside a drawing pass) ----
    void drawTrendLinesWithContext(ChartContext &context);
    void drawTrendLineWithContext(ChartContext &context, TrendLine &line, int lineType);
    bool isChartContainsTrendLine(const TrendLine &line) const;
    // Whether the pane draws any line, and every input of what it draws
    // over the series picture of that geometry.
    bool hasTrendLinesToDraw() const;
    QByteArray trendLinesKey(const QByteArray &geometry, bool antialiasing) const;
    // Each drawing pass of the pane: a change of the list that came before
    // the first pass is taken now.
    void paneDrawn();
    // The lines' pixels kept for the patches of the series picture.
    const ChartKeptDrawing &keptDrawing() const { return m_kept; }

    // ---- The shared list and the tool state ----
    void handleTrendlineChange(bool fromNotification = true);
    void handleToolDialogChanged();
    void handleToolDialogOpenAndChanged();
    void notify();
    void publish();
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &edited);

    // ---- Deletions of the pair's lines ----
    void deleteAllTrendLine();
    void deleteFirstTrendLine(qint64 n);
    void deleteLastTrendLine(qint64 n);
    static void sortTrendline(TrendlineData::TrendLines &lines, qint64 n);
    bool isNot75LineHorizontal() const;
    void checkCurrentLineTypeHorizontalOrVertical(const QRectF &plotBox, const QPointF &mouse);

    // ---- Editing with the mouse (pane points) ----
    void trendLinePress(const QPointF &p, QMouseEvent *event, bool *endPress);
    void trendLineDrag(const QPointF &p, QMouseEvent *event, bool *endDrag);
    void trendLineRelease(const QPointF &p, QMouseEvent *event, bool *endRelease);
    void trendLineHover(const QPointF &p);

private:
    int findTrendLineAt(const QPointF &p, bool fullTest) const;
    void selectTrendLine(int index, const QPointF &p, bool rotationHandles);
    // The limit of lines per pair, over `bound` lines of the pane's pair:
    // Below, Continue (the delete method "the oldest line" deleted one),
    // DialogShown (every other method: the user chose what goes, or was told
    // that the line was not added).
    enum class LimitResult { Below, Continue, DialogShown };
    LimitResult limitCheck(qint64 bound, bool *dialogConfirmed = nullptr, int *dialogRow = nullptr,
                           const std::function<void(bool, int)> &beforeDeleting = {});
    void startTrendLine(const QPointF &p, const QPointF &plotPoint, const QRectF &plotBox, bool *endPress);
    void pastePress(const QPointF &p, QMouseEvent *event, bool *endPress);
    void moveWorkingCopy(const QPointF &p, Qt::KeyboardModifiers modifiers);
    // The pointing hand while a line is under the mouse.
    void showPointingHand(bool on);
    QString code() const;

    ChartView &m_pane;
    std::shared_ptr<ChartViewData> d;
    TrendLineToolBarViewDelegate *m_tlDelegate = nullptr;
    TrendlineData::TrendLines m_trendline;
    std::shared_ptr<TrendLine> m_selectLine;
    std::shared_ptr<TrendLine> m_currentLine;
    qint64 m_selectIndex = -1;
    qint64 m_indexSelectedForChange = -1;
    bool m_isPastingLine = false;
    int m_trendlineType = -1;
    int m_currentAction = -1;
    bool m_drawingMode = false;
    bool m_needRenotifyTrendlineChange = false;
    bool m_paneDrawn = false;
    QPointF m_selectPoint;
    // The lines' pixels a patch of the series picture blends over its
    // columns.
    ChartKeptDrawing m_kept;
};
