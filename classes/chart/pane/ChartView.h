#pragma once
// One pane of a chart: the price pane (the bar series in one of four styles,
// the overlay indicators, trend lines, the icons of orders, positions,
// alerts and comments, the current-price, contract-price and cross lines) or
// a technical pane (one technical indicator under the same time axis). It
// draws in paintEvent through the chart drawing utilities in pane
// coordinates (origin bottom left, y up; ChartContext flips once), and turns
// the mouse into scrolling, cross-line moves, trend-line drawing and
// editing, icon drags and requests to its owner (ChartViewDelegate).
//
// The pane's bars, window, geometry, range, settings records, series and
// icons live in its ChartViewData, shared with the chart container and its
// loads under the chart's one lock; the widget keeps what only the GUI
// thread touches (mouse, trend-line editing, cursor, colours). Everything
// here runs on the GUI thread unless an operation says otherwise.
#include <QColor>
#include <QFont>
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "chart/pane/ChartGridPainter.h"
#include "chart/pane/ChartIconMouse.h"
#include "chart/pane/ChartLegend.h"
#include "chart/pane/ChartPaneTexts.h"
#include "chart/pane/ChartSeriesPainter.h"
#include "chart/pane/ChartShapesPainter.h"
#include "chartmodel/series/CSVData.h"
#include "chartmodel/ChartContext.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/series/ChartViewData.h"
#include "chartmodel/drawn/ChartViewInterface.h"
#include "chartmodel/drawn/ShapeHitTest.h"
#include "chartmodel/drawn/TrendlineData.h"

class AlertShapeObject;
class ChartViewDelegate;
class TrendLineToolBarViewDelegate;
class ShapeObject;

class ChartView : public QWidget, public ChartViewInterface, private ChartPaneTexts
{
    Q_OBJECT
public:
    // A pane of the kind (0 price, 1 technical) sharing the chart's lock
    // (a new lock when none is given), sized like the frame.
    ChartView(const QRectF &frame, int chartType, std::shared_ptr<platform::LockObject> lock = nullptr,
              QWidget *parent = nullptr);
    ~ChartView() override;

    const std::shared_ptr<ChartViewData> &data() const { return d; }
    // The lock shared with the container and the other panes.
    const std::shared_ptr<platform::LockObject> &synchronizedCandleArr() const { return d->synchronizedCandleArr; }

    // ---- Links ----
    ChartViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChartViewDelegate *delegate)
    {
        m_delegate = delegate;
        m_icons.setOwner(delegate);
    }
    TrendLineToolBarViewDelegate *tlDelegate() const { return m_tlDelegate; }
    void setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate) { m_tlDelegate = tlDelegate; }

    // ---- Properties (read and written under the lock) ----
    int chartView() const { return d->chartView; }
    int techType() const;
    void setTechType(int value);
    int stdType() const;
    void setStdType(int value);
    int priType() const;
    void setPriType(int value);
    int makingType() const;
    void setMakingType(int value);
    int dataType() const;
    void setDataType(int value);
    QString code() const;
    void setCode(const QString &code);
    QString codeText() const;
    int ashi() const;
    // The interval in minutes (0 ticks); a new interval forgets the last
    // turning-point alert.
    void setAshi(int ashi);
    int unitStart() const;
    void setUnitStart(int value);
    int unitCount() const;
    void setUnitCount(int value);
    int validDataCount() const;
    void setValidDataCount(int value);
    ChartSlots candleArr() const;
    void setCandleArr(const ChartSlots &bars);
    double marginTop() const;
    double marginRight() const;
    void setMarginRight(double value);
    double marginLeft() const override;
    double marginBottom() const override;
    bool isInfoHidden() const;
    void setIsInfoHidden(bool hidden);
    bool crosslineEnable() const { return m_crosslineEnable; }
    // Also asks for a redraw.
    void setCrosslineEnable(bool enable);
    bool focus() const { return m_focus; }
    void setFocus(bool focus) { m_focus = focus; }
    bool needReDrawing() const { return m_needReDrawing; }
    void setNeedReDrawing(bool value) { m_needReDrawing = value; }
    bool needResizeLayers() const { return m_needResizeLayers; }
    void setNeedResizeLayers(bool value) { m_needResizeLayers = value; }
    bool isPrintMode() const { return m_isPrintMode; }
    void setIsPrintMode(bool value) { m_isPrintMode = value; }
    bool needChangeColorAtPrinting() const { return m_needChangeColorAtPrinting; }
    void setNeedChangeColorAtPrinting(bool value) { m_needChangeColorAtPrinting = value; }
    // Off: the pane draws nothing antialiased (pictures whose pixels tests read).
    void setAntialiasingAllowed(bool allowed) { m_antialiasingAllowed = allowed; }
    bool willDrawCurrentLine() const { return m_willDrawCurrentLine; }
    void setWillDrawCurrentLine(bool value) { m_willDrawCurrentLine = value; }
    double mouseX() const { return m_mouseX; }
    double mouseY() const { return m_mouseY; }
    void setMouseX(double x) { m_mouseX = x; }
    void setMouseY(double y) { m_mouseY = y; }
    QPointF lastMousePoint() const { return m_lastMousePoint; }

    // The settings records (the chart's own objects).
    void setGeneralSettings(const std::shared_ptr<ChartSettingsGeneral> &s);
    void setDetailSettings(const std::shared_ptr<ChartSettingsDetail> &s);
    void setMainDisplaySettings(const std::shared_ptr<ChartSettingsDisplay> &s);
    void setPrimarySettings(const std::shared_ptr<ChartSettingsPrimary> &s);
    void setDisplaySettings(const std::shared_ptr<ChartSettingDisplayDlg> &s);
    // On the price pane also recomputes the range and redraws.
    void setPriceAxisScaleSettings(const std::shared_ptr<ChartSettingsPriceAxisScale> &s);
    std::shared_ptr<ChartSettingsPriceAxisScale> priceAxisScaleSettings() const;
    void setSmaSettings(const std::shared_ptr<ChartSettingsSMA> &s);
    void setEmaSettings(const std::shared_ptr<ChartSettingsEMA> &s);
    void setGmmaSettings(const std::shared_ptr<ChartSettingsGMMA> &s);
    void setSpanSettings(const std::shared_ptr<ChartSettingsSpan> &s);
    void setSbollSettings(const std::shared_ptr<ChartSettingsSBoll> &s);
    void setHlSettings(const std::shared_ptr<ChartSettingsHL> &s);
    void setIchiSettings(const std::shared_ptr<ChartSettingsIchimoku> &s);
    void setBollSettings(const std::shared_ptr<ChartSettingsBoll> &s);
    void setParabolicSettings(const std::shared_ptr<ChartSettingsParabolic> &s);
    void setEnvelopSettings(const std::shared_ptr<ChartSettingsEnvelop> &s);
    void setStoSettings(const std::shared_ptr<ChartSettingsStochastic> &s);
    void setRsiSettings(const std::shared_ptr<ChartSettingsRSI> &s);
    void setRateDeviationSettings(const std::shared_ptr<ChartSettingsRateDeviation> &s);
    void setPciSettings(const std::shared_ptr<ChartSettingPsychological> &s);
    void setDmiSettings(const std::shared_ptr<ChartSettingsDMI> &s);
    void setRciSettings(const std::shared_ptr<ChartSettingRCI> &s);
    void setMacdSettings(const std::shared_ptr<ChartSettingsMACD> &s);
    void setRviSettings(const std::shared_ptr<ChartSettingsRVI> &s);
    void setRocSettings(const std::shared_ptr<ChartSettingROC> &s);
    void setWillamSettings(const std::shared_ptr<ChartSettingWillam> &s);
    void setUosiSettings(const std::shared_ptr<ChartSettingUOSI> &s);
    void setHeikenSettings(const std::shared_ptr<ChartSettingsHeiken> &s);

    // The colours of the pane (the fill of the whole pane and the unused
    // cross-line colours).
    QColor bgChartViewColor() const { return m_bgChartViewColor; }
    void setBgChartViewColor(const QColor &c) { m_bgChartViewColor = c; }
    QColor crosslineColor() const { return m_crosslineColor; }
    void setCrosslineColor(const QColor &c) { m_crosslineColor = c; }
    QColor borderCrosslineColor() const { return m_borderCrosslineColor; }
    void setBorderCrosslineColor(const QColor &c) { m_borderCrosslineColor = c; }
    QColor bgCrosslineColor() const { return m_bgCrosslineColor; }
    void setBgCrosslineColor(const QColor &c) { m_bgCrosslineColor = c; }
    QColor bgCurColor() const { return m_bgCurColor; }
    void setBgCurColor(const QColor &c) { m_bgCurColor = c; }

    // ---- Recomputation (any thread; under the lock) ----
    void recalc() { d->recalc(); }
    void recalcMinMax() { d->recalcMinMax(); }
    void recalcHeightInfo() { d->recalcHeightInfo(); }
    void recalcPrimaryChart() { d->recalcPrimaryChart(); }
    // The range ends (Part of the price-axis drag).
    double getMinCurrent() const;
    double getMaxCurrent() const;
    double min() const;
    double max() const;
    double scale() const;
    // Price pane: the zoom level; with redraw the range follows at once.
    void changePriceAxisOfChart(double level, bool isRedraw);
    // The cursor bars forgotten (with every new or emptied series).
    void resetLocalVariable();

    // ---- Drawing ----
    // Marks the pane for display.
    void redraw();
    // Marks for display what a live refresh (new values of the bars and
    // series, nothing else) changed: the bar columns whose drawn values
    // moved, the legend and the old and new current-price line; the whole
    // pane when the range, window or geometry moved or nothing is kept.
    void redrawLive();
    // The region redrawLive marks, in the pane's coordinates (y down).
    QRegion liveUpdateRegion();
    void redrawAfterSettingDisplay();
    // One drawing pass into a painter on a device of the pane's size.
    void drawWithPainter(QPainter &painter);
    // Kept for callers; they draw nothing.
    void drawBackgroundLayer() {}
    void drawCrossLineLayer() {}
    void drawTrendlineLayer() {}
    void drawShapeObjLayer(bool dragged) { Q_UNUSED(dragged); }

    // Every text the pane draws, in order, while recording (tests).
    void setRecordsTexts(bool on)
    {
        m_recordsTexts = on;
        m_drawnTexts.clear();
    }
    QStringList drawnTexts() const { return m_drawnTexts; }
    // How often the fills, frames and grid were drawn anew rather than
    // copied from the last pass (tests).
    int gridLayerDraws() const { return m_grid.gridLayerDraws(); }
    // Off: every pass draws them on the device itself (the reference the
    // tests compare the copied picture with).
    void setGridLayerAllowed(bool allowed) { m_grid.setGridLayerAllowed(allowed); }
    // How often the series picture (fills, grid, bars, series and trend
    // lines) was made in full, and how often patched in the columns that
    // changed (tests).
    int seriesLayerDraws() const { return m_series.draws(); }
    int seriesLayerPatches() const { return m_series.patches(); }
    // Off: every pass draws the series on the device itself.
    void setSeriesLayerAllowed(bool allowed) { m_series.setAllowed(allowed); }
    // The next pass makes the series picture in full (the benchmark's full
    // redraw).
    void dropSeriesLayer();
    void recordText(const QString &text) const
    {
        if (m_recordsTexts)
            m_drawnTexts.append(text);
    }

    // Texts of the legend, axes and labels (ChartPaneTexts).
    void drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                     const QFont &font, const QColor &color, bool underline = false) const override;

    // The bar entry of the slot under an x, nothing outside the slots.
    ChartSlot getUnitAt(double x) const;

    // ---- Point mapping (ChartViewInterface) ----
    QPointF getLocationFromMyPoint(const MyPointStruct &point) const override;
    MyPointStruct getMyPointFromPoint(const QPointF &plotPoint) const override;
    MyPointStruct getMyPointInTimeAxisFromPoint(const QPointF &plotPoint) const;
    MyPointStruct getMyPointInMagnetFromPoint(const QPointF &plotPoint) const;
    MyPointStruct reCalcMyPointFromMyPoint(const MyPointStruct &point) const override;
    QRectF getBoundsChart() const override;
    double getDateOfNextCandleFromDate(double date) const override;
    double getDateOfPreviousCandleFromDate(double date) const override;
    int getDecimalDigit() const override;
    QString getStrFromDate(double date) const override;
    QRectF frame() const override;

    // ---- Trend lines (price pane) ----
    TrendlineData::TrendLines trendline() const { return m_trendline; }
    void setTrendline(const TrendlineData::TrendLines &lines) { m_trendline = lines; }
    bool drawingMode() const { return m_drawingMode; }
    int currentAction() const { return m_currentAction; }
    int trendlineType() const { return m_trendlineType; }
    // The colour of a line drawn now: the one the user chose, else the
    // default of this pane's background.
    QColor trendlineColor() const;
    // White where it reads on the plot's background (a dark pane), else the
    // pane's foreground (the colour of its price axis texts) where that
    // reads, else black.
    QColor defaultTrendLineColor() const;
    std::shared_ptr<TrendLine> selectLine() const { return m_selectLine; }
    std::shared_ptr<TrendLine> currentLine() const { return m_currentLine; }
    qint64 selectIndex() const { return m_selectIndex; }
    qint64 indexSelectedForChange() const { return m_indexSelectedForChange; }
    void handleTrendlineChange(bool fromNotification = true);
    void handleToolDialogChanged();
    void handleToolDialogOpenAndChanged();
    void notify();
    void deleteAllTrendLine();
    void deleteFirstTrendLine(qint64 n);
    void deleteLastTrendLine(qint64 n);
    static void sortTrendline(TrendlineData::TrendLines &lines, qint64 n);
    bool isNot75LineHorizontal() const;
    bool isChartContainsTrendLine(const TrendLine &line) const;
    void checkCurrentLineTypeHorizontalOrVertical(const QRectF &plotBox, const QPointF &mouse);
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &edited);

    // ---- Order, position, alert and comment icons (price pane) ----
    // Prunes stale placements once, rebuilds the icons; with needRedraw the
    // pane redraws on the GUI thread. Any thread.
    void setOrderList(const ChartViewData::OrderList &orders, const ChartViewData::PositionList &positions,
                      bool needRedraw);
    // The one pruning of stale saved placements of the pane's life (GUI
    // thread); the shared placement lists lose the stale entries.
    void prunePlacementsOnce(const ChartViewData::OrderList &orders, const ChartViewData::PositionList &positions);
    void updateOrderData();
    void updatePositionData();
    void updateAlertShapes();
    void updateCommentShapes();
    // The index of the first (last) icon of a list that holds the point; -1.
    template <class List>
    static int checkContainShapeObject(const List &shapes, double x, double y)
    {
        return firstShapeAt(shapes, x, y);
    }
    template <class List>
    static int checkContainShapeObjectRevert(const List &shapes, double x, double y)
    {
        return topmostShapeAt(shapes, x, y);
    }
    // The icon drag's rules (ChartIconMouse).
    int getMoveChangeState() const { return m_icons.getMoveChangeState(); }
    int getMoveChangeState(const OrderSearchDtos &order) const { return m_icons.getMoveChangeState(order); }
    bool canOrderChartIconChangeOrder(const OrderSearchDtos &order) const
    {
        return m_icons.canOrderChartIconChangeOrder(order);
    }
    bool isPrimaryChartCurrentIsSelected() const;
    void removeAlertShapes(const std::shared_ptr<AlertShapeObject> &shape);

    // ---- Indicator line hit test (price pane) ----
    int detectTechLineContainsPoint(const QPointF &point) const;
    static bool ifLineWithStart(const QPointF &start, const QPointF &end, const QPointF &point)
    {
        return ChartSeriesPainter::ifLineWithStart(start, end, point);
    }

    // ---- Export ----
    QList<CSVData> getCSVFromData(const ChartSlots &series) const { return d->getCSVFromData(series); }
    std::optional<ChartSlots> getHeikenData(const ChartSlots &series) const { return d->getHeikenData(series); }

    // ---- Turning-point alert (price pane) ----
    void checkAndShowTurningPointAlert(const ChartSlots &bars);
    std::optional<double> lastTurningPointTime() const { return m_lastTurningPointTime; }

    // ---- Mouse (also for tests: pane coordinates, y up) ----
    int selectedObjectId() const { return m_icons.selectedObjectId(); }
    int selectedShapeObject() const { return m_icons.selectedShapeObject(); }
    int selectedCommentId() const { return m_icons.selectedCommentId(); }
    int moveChangeState() const { return m_icons.moveChangeState(); }
    bool isMouseDragged() const { return m_isMouseDragged; }
    bool isAutoMoving() const { return m_autoMoveChartTimer.isActive(); }
    // The timer's action: scrolls 4 points towards the held side.
    void autoMoveChart();

    // ---- Drawing operations (inside a drawing pass, lock held) ----
    // The bars and series are the series painter's (ChartSeriesPainter).
    ChartSeriesPainter &series() { return m_series; }
    const ChartSeriesPainter &series() const { return m_series; }
    void drawCandleWithContext(ChartContext &context, const ChartSlots &data, const QColor &upBorderColor,
                               const QColor &upFillColor, const QColor &downBorderColor, const QColor &downFillColor,
                               const QColor &noChangeColor, bool showUpFillColor, bool showDownFillColor, int start,
                               int count) const;
    void drawBidAskLineWithContext(ChartContext &context, const QColor &downColor, const QColor &upColor,
                                   const QColor &fillColor, bool showFill, int upLineStyle, int downLineStyle,
                                   int start, int count) const;
    void drawPolylineRangeWithContext(ChartContext &context, const ChartValues &data, const QColor &color,
                                      int lineStyle, int start, int count) const;
    void drawPolylineRangeIncludeBrokenWithContext(ChartContext &context, const ChartValues &data, const QColor &color,
                                                   int lineStyle, int start, int count) const;
    void drawAreaWithContext(ChartContext &context, const ChartValues &data, const ChartValues &line2,
                             const QColor &color1, const QColor &color2, const QColor &fillColor1,
                             const QColor &fillColor2, int line1Style, int line2Style, bool showFill, bool showLine1,
                             bool showLine2, int start, int count) const;
    void drawEnvelopPreLineWithContext(ChartContext &context, const ChartValues &data, const ChartValues &downLine,
                                       const QColor &lineColor, const QColor &fillColor, bool showFill, int lineStyle,
                                       int start, int count) const;
    void drawMACDBarWithContext(ChartContext &context, const ChartValues &data, const QColor &borderUpColor,
                                const QColor &fillUpColor, const QColor &borderDownColor, const QColor &fillDownColor,
                                int start, int count) const;
    bool isPolylineRangeContainsPoint(const ChartValues &data, int start, int count, const QPointF &point) const;
    bool isAreaContainsPoint(const ChartValues &data, const ChartValues &line2, int start, int count, bool showFill,
                             bool showLine1, bool showLine2, const QPointF &point) const;
    bool isEnvelopPreLineContainsPoint(const ChartValues &data, const ChartValues &downLine, int start, int count,
                                       bool showFill, const QPointF &point) const;
    static QPointF intersectPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4)
    {
        return ChartSeriesPainter::intersectPoint(x1, y1, x2, y2, x3, y3, x4, y4);
    }

signals:
    // The pane was drawn (tests wait for it).
    void drawn();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class ChartViewTestAccess;

    // The drawing pass and its steps (ChartViewDrawing.cpp and friends).
    void drawRect(ChartContext &context);
    void drawPageToPrint(ChartContext &context);
    // The bars and series clipped to the plot, after the grid unless told
    // the grid is drawn.
    void drawChartWithContext(ChartContext &context, bool withGrid = true);
    // The fills, frames and grid are the grid painter's (ChartGridPainter),
    // drawn as this pane draws.
    using FrameFills = ChartGridPainter::FrameFills;
    ChartGridPainter::Look gridLook() const;
    // The fills, grid, bars, series and trend lines (ChartViewSeriesLayer.cpp):
    // drawn into a picture, made in full when anything but the shown values
    // changed and otherwise patched in the bar columns whose values did.
    void drawSeriesLayer(ChartContext &context, const FrameFills &fills);
    void drawSeriesDirect(ChartContext &context, const FrameFills &fills);
    ChartSeriesPainter::Pass seriesPass(const FrameFills &fills);
    bool hasTrendLinesToDraw() const;
    // The trend lines as drawn over the series picture of that geometry.
    QByteArray trendLinesKey(const QByteArray &geometry) const;
    QByteArray seriesLayerKey(const FrameFills &fills) const;
    QByteArray seriesGeometry() const;
    void drawCurrentLineWithContext(ChartContext &context);
    void drawContractPriceLineWithContext(ChartContext &context);
    void drawCrossLineWithContext(ChartContext &context);
    // The legend (ChartLegend) of the bar the cross line or the newest bar
    // shows.
    void drawChartInfoWithContext(ChartContext &context);
    ChartLegend::Cursor legendCursor() const;
    void drawTrendLinesWithContext(ChartContext &context);
    void drawTrendLineWithContext(ChartContext &context, TrendLine &line, int lineType);
    void drawTechnicalIndicators(ChartContext &context);
    void drawPriceIndicators(ChartContext &context);
    void drawIndicatorShapes(ChartContext &context, const ChartIndicatorShapes &shapes);
    void drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                      const QFont &font, const QColor &color) const override;
    void updateGeometryFromFrame();

    // Mouse steps (ChartViewMouse.cpp).
    QPointF panePoint(const QPointF &widgetPoint) const;
    void mouseDown(QMouseEvent *event, int clickCount);
    void mouseDragged(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);
    void mouseMoved(QMouseEvent *event);
    void rightMouseDown(QMouseEvent *event);
    void singleClickSteps(QMouseEvent *event, const QPointF &p);
    void doubleClickSteps(QMouseEvent *event, const QPointF &p, bool *endPress);
    void tooltipStep(QMouseEvent *event, const QPointF &p);
    void stopAutoMove();
    void updateCursor();

    // Trend-line editing steps (ChartViewTrendLineEditing.cpp).
    int findTrendLineAt(const QPointF &p, bool fullTest) const;
    void selectTrendLine(int index, const QPointF &p, bool rotationHandles);
    // The limit of lines per pair, over `bound` lines of the pane's pair:
    // Below, Continue (the delete method "the oldest line" deleted one),
    // DialogShown (every other method: the user chose what goes, or was told
    // that the line was not added).
    enum class LimitResult { Below, Continue, DialogShown };
    LimitResult limitCheck(qint64 bound, bool *dialogConfirmed = nullptr, int *dialogRow = nullptr,
                           const std::function<void(bool, int)> &beforeDeleting = {});
    void publish();
    void trendLinePress(const QPointF &p, QMouseEvent *event, bool *endPress);
    void startTrendLine(const QPointF &p, const QPointF &plotPoint, const QRectF &plotBox, bool *endPress);
    void pastePress(const QPointF &p, QMouseEvent *event, bool *endPress);
    void trendLineDrag(const QPointF &p, QMouseEvent *event, bool *endDrag);
    void trendLineRelease(const QPointF &p, QMouseEvent *event, bool *endRelease);
    void trendLineHover(const QPointF &p);
    void moveWorkingCopy(const QPointF &p, Qt::KeyboardModifiers modifiers);

    // The bars read without copying them (the list is shared with the
    // container's; a non-const access would copy it).
    const ChartSlots &bars() const { return d->candleArr; }

    std::shared_ptr<ChartViewData> d;
    ChartLegend m_legend;
    ChartGridPainter m_grid;
    ChartShapesPainter m_shapes;
    ChartSeriesPainter m_series;
    ChartIconMouse m_icons;
    ChartViewDelegate *m_delegate = nullptr;
    TrendLineToolBarViewDelegate *m_tlDelegate = nullptr;

    // Flags.
    bool m_focus = false;
    bool m_crosslineEnable = false;
    bool m_willDrawCurrentLine = true;
    bool m_needReDrawing = false;
    bool m_needResizeLayers = false;
    bool m_isPrintMode = false;
    bool m_needChangeColorAtPrinting = true;
    bool m_hasDrawn = false;
    bool m_antialiasingAllowed = true;
    bool m_recordsTexts = false;
    mutable QStringList m_drawnTexts;
    QRectF m_rectBeforeResize;
    std::optional<double> m_lastTurningPointTime;

    // Colours.
    QColor m_bgChartViewColor = QColor::fromRgbF(1, 1, 1, 1);
    QColor m_crosslineColor = QColor::fromRgbF(0.71, 0.71, 0.71, 1);
    QColor m_borderCrosslineColor = QColor::fromRgbF(0, 0, 0, 1);
    QColor m_bgCrosslineColor;
    QColor m_bgCurColor;

    // The current-price lines of the last pass (pane widget coordinates).
    QList<QRect> m_currentLineRects;

    // Trend lines.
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
    QPointF m_selectPoint;

    // Mouse and cursor.
    double m_mouseX = ChartViewData::kNaN;
    double m_mouseY = ChartViewData::kNaN;
    QPointF m_lastMousePoint;
    QPointF m_pointAtMouseDown;
    QPointF m_pointAtMouseUp;
    bool m_isMouseDragged = false;
    int m_mouseState = -1;
    QPointF m_lastDragPoint;
    bool m_hasLastDragPoint = false;
    QTimer m_autoMoveChartTimer;
    bool m_mouseAtLeftEdge = false;
    bool m_isPointingHandCursor = false;
    bool m_isDetectedChart = false;
    std::optional<QCursor> m_currentCursor;
};

Q_DECLARE_METATYPE(std::shared_ptr<TrendLine>)
