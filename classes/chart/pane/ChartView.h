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
// loads under the chart's one lock; what only the GUI thread touches is its
// collaborators' (the drawing pass, the point mapping, the series painter,
// the indicator dispatch, the price lines, the trend lines, the mouse and
// the mouse on the icons), which the pane's own code and the tests reach
// through its accessors. The pane keeps its properties and the forwards
// that other classes call by name. Everything here runs on the GUI thread
// unless an operation says otherwise.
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
#include "chart/pane/ChartIndicatorDispatch.h"
#include "chart/pane/ChartPaneDrawing.h"
#include "chart/pane/ChartPaneMouse.h"
#include "chart/pane/ChartPaneTrendLines.h"
#include "chart/pane/ChartPanePoints.h"
#include "chart/pane/ChartPaneTexts.h"
#include "chart/pane/ChartPriceLines.h"
#include "chart/pane/ChartSeriesPainter.h"
#include "chart/pane/ChartShapesPainter.h"
#include "chartmodel/series/CSVData.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/series/ChartViewData.h"
#include "chartmodel/drawn/ShapeHitTest.h"
#include "chartmodel/drawn/TrendlineData.h"

class AlertShapeObject;
class ChartViewDelegate;
class TrendLineToolBarViewDelegate;
class ShapeObject;

class ChartView : public QWidget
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
    // The trend-line tool state (the chart screen's), which the point
    // mapping's magnet and the trend lines follow.
    void setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate)
    {
        m_points.setTlDelegate(tlDelegate);
        m_trendLines.setTlDelegate(tlDelegate);
    }

    // ---- Properties (read and written under the lock) ----
    int chartView() const { return d->chartView; }
    void setTechType(int value);
    void setStdType(int value);
    int priType() const;
    void setPriType(int value);
    void setMakingType(int value);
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
    void setValidDataCount(int value);
    void setCandleArr(const ChartSlots &bars);
    void setMarginRight(double value);
    double marginLeft() const;
    bool isInfoHidden() const;
    void setIsInfoHidden(bool hidden);
    bool crosslineEnable() const { return m_crosslineEnable; }
    // Also asks for a redraw.
    void setCrosslineEnable(bool enable);
    void setFocus(bool focus) { m_focus = focus; }
    // What the next drawing pass does (ChartPaneDrawing): rebuild the alert
    // icons, take the resize step, draw as a print copy (with the print
    // colours), draw nothing antialiased (pictures whose pixels tests read).
    void setNeedReDrawing(bool value) { m_drawing.setNeedReDrawing(value); }
    void setNeedResizeLayers(bool value) { m_drawing.setNeedResizeLayers(value); }
    void setIsPrintMode(bool value) { m_drawing.setIsPrintMode(value); }
    void setNeedChangeColorAtPrinting(bool value) { m_drawing.setNeedChangeColorAtPrinting(value); }
    void setAntialiasingAllowed(bool allowed) { m_drawing.setAntialiasingAllowed(allowed); }
    void setWillDrawCurrentLine(bool value) { m_lines.setWillDrawCurrentLine(value); }
    // The mouse position (ChartPaneMouse; the container copies one pane's x
    // into the others with no y).
    void setMouseX(double x) { m_mouse.setMouseX(x); }
    void setMouseY(double y) { m_mouse.setMouseY(y); }

    // The settings records are the chart's own objects; the container hands
    // them over with its data's takeSettingsRecords. The price-axis record:
    // on the price pane its setter also recomputes the range and redraws.
    void setDisplaySettings(const std::shared_ptr<ChartSettingDisplayDlg> &s);
    void setPriceAxisScaleSettings(const std::shared_ptr<ChartSettingsPriceAxisScale> &s);
    std::shared_ptr<ChartSettingsPriceAxisScale> priceAxisScaleSettings() const;
    // The pane's record of an indicator kind (the indicator table's row;
    // none clears it, a record of another class is ignored).
    void setIndicatorSettings(ChartIndicatorKind kind, const platform::ObjectPtr &record);

    // The fill of the whole pane (the cross line's colours are the price
    // lines').
    QColor bgChartViewColor() const { return m_bgChartViewColor; }
    void setBgChartViewColor(const QColor &c) { m_bgChartViewColor = c; }

    // ---- Recomputation (any thread; under the lock) ----
    void recalc() { d->recalc(); }
    void recalcMinMax() { d->recalcMinMax(); }
    // The range ends the price-axis drag starts from.
    double getMinCurrent() const;
    double getMaxCurrent() const;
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
    void redrawAfterSettingDisplay();
    // The drawing pass, its flags, its texts and the live region
    // (ChartPaneDrawing).
    ChartPaneDrawing &drawing() { return m_drawing; }
    // Kept for callers; it draws nothing.
    void drawCrossLineLayer() {}

    // ---- Point mapping (what the drawn objects see of the pane) ----
    const ChartPanePoints &points() const { return m_points; }

    // ---- Trend lines (price pane; ChartPaneTrendLines) ----
    ChartPaneTrendLines &trendLines() { return m_trendLines; }
    TrendlineData::TrendLines trendline() const { return m_trendLines.trendline(); }
    void setTrendline(const TrendlineData::TrendLines &lines) { m_trendLines.setTrendline(lines); }
    QColor defaultTrendLineColor() const { return m_trendLines.defaultTrendLineColor(); }
    void handleToolDialogChanged() { m_trendLines.handleToolDialogChanged(); }
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &edited)
    {
        m_trendLines.trendLinePropertiesDidChanged(edited);
    }

    // ---- Order, position, alert and comment icons (price pane) ----
    // Prunes stale placements once, rebuilds the icons; with needRedraw the
    // pane redraws on the GUI thread when it pruned or draws the icons
    // differently now. Any thread.
    void setOrderList(const ChartViewData::OrderList &orders, const ChartViewData::PositionList &positions,
                      bool needRedraw);
    // The one pruning of stale saved placements of the pane's life (GUI
    // thread); the shared placement lists lose the stale entries.
    void prunePlacementsOnce(const ChartViewData::OrderList &orders, const ChartViewData::PositionList &positions);
    void updateOrderData();
    void updatePositionData();
    void updateAlertShapes();
    void updateCommentShapes();
    // The mouse on the icons: what it picked and the drag's rules
    // (ChartIconMouse).
    ChartIconMouse &icons() { return m_icons; }
    bool canOrderChartIconChangeOrder(const OrderSearchDtos &order) const
    {
        return m_icons.canOrderChartIconChangeOrder(order);
    }

    // ---- Turning-point alert (price pane) ----
    void checkAndShowTurningPointAlert(const ChartSlots &bars) { m_lines.checkAndShowTurningPointAlert(bars); }

    // ---- The lines over the bars (ChartPriceLines) ----
    ChartPriceLines &lines() { return m_lines; }

    // ---- Mouse (ChartPaneMouse; pane coordinates, y up) ----
    ChartPaneMouse &mouse() { return m_mouse; }

    // ---- Drawing operations (inside a drawing pass, lock held) ----
    // The bars and series are the series painter's (ChartSeriesPainter).
    ChartSeriesPainter &series() { return m_series; }
    // Which series are drawn with which operation, and the overlay line
    // under a point (ChartIndicatorDispatch).
    const ChartIndicatorDispatch &dispatch() const { return m_dispatch; }

signals:
    // The pane was drawn (tests wait for it).
    void drawn();

protected:
    // The drawing pass (ChartPaneDrawing) and the mouse (ChartPaneMouse).
    void paintEvent(QPaintEvent *event) override { m_drawing.paintEvent(event); }
    void mousePressEvent(QMouseEvent *event) override { m_mouse.pressEvent(event); }
    void mouseMoveEvent(QMouseEvent *event) override { m_mouse.moveEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { m_mouse.releaseEvent(event); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { m_mouse.doubleClickEvent(event); }
    void enterEvent(QEnterEvent *event) override { m_mouse.enterEvent(event); }
    void leaveEvent(QEvent *event) override { m_mouse.leaveEvent(event); }

private:
    std::shared_ptr<ChartViewData> d;
    ChartPaneDrawing m_drawing;
    ChartPanePoints m_points;
    ChartSeriesPainter m_series;
    ChartIndicatorDispatch m_dispatch;
    ChartIconMouse m_icons;
    ChartPriceLines m_lines;
    ChartPaneTrendLines m_trendLines;
    ChartPaneMouse m_mouse;
    ChartViewDelegate *m_delegate = nullptr;

    // Flags.
    bool m_focus = false;
    bool m_crosslineEnable = false;

    // Colours.
    QColor m_bgChartViewColor = QColor::fromRgbF(1, 1, 1, 1);
};

Q_DECLARE_METATYPE(std::shared_ptr<TrendLine>)
