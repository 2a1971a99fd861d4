#pragma once
// The body of one chart: a price pane over up to eight technical panes in two
// split views, the controls of the shown bar range along the bottom (value
// bar: today's open, high, low and close, the scroll slider, the bar-count
// combo box with its plus and minus buttons), a loading overlay, the context
// menus, printing and CSV export. It owns the chart's bars and the one lock
// object that guards them and its panes' series, its loading queue and the
// chart's settings record, whose sub-records it hands to the panes by
// reference.
//
// It is a coordinator: the named operations its screen, its panes and the
// print flow call stay on it as one- or two-line forwards; their bodies and
// state are its collaborators': the pane stack (ChartPaneStack), the strip
// and window of bars (ChartRangeControls), the loads (ChartContainerLoading),
// what it shows and its settings (ChartContainerSettings) and the menus
// (ChartContainerMenus). They reach each other through the container's
// public face.
//
// Threads. Widgets, menus and layout run on the GUI thread. Loads run on the
// container's own operation queue (as many at once as the machine has
// processors); a live refresh runs on a background queue too. Both work on
// the container's load state and the panes' ChartViewData alone, shared
// with the container, and hand every widget change back to the GUI thread
// for the container while it exists: a load that finishes after the
// container was destroyed touches nothing of it, and destroying the
// container never waits for a load (a running one finishes on its own).
//
// The chart screen that hosts it forwards the pushed data it receives
// (onRateUpdated, redrawChartWithNewData, notificationDataUpdateAndRedraw),
// is its ChartViewContainerDelegate and its trend-line tool state.
#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>
#include "chartmodel/settings/ChartSettings.h"
#include "chart/container/ChartContainerLoading.h"
#include "chart/container/ChartContainerMenus.h"
#include "chart/container/ChartContainerSettings.h"
#include "chart/container/ChartPaneStack.h"
#include "chart/container/ChartRangeControls.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chartmodel/drawn/TrendlineData.h"
#include "push/receivers/PushReceivers.h"

class ChartView;
class ChartViewContainerDelegate;
class QMenu;
class TrendLineToolBarViewDelegate;

// The loading overlay: takes the clicks, drags and right clicks over the
// panes while data loads.
class NSViewWithoutMouseEvent : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void mouseDoubleClickEvent(QMouseEvent *) override {}
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *) override {}
    void leaveEvent(QEvent *) override {}
};

class ChartViewContainer : public QWidget, public ChartViewDelegate
{
    Q_OBJECT
public:
    // The tags of the menu items.
    enum MenuTag : int {
        TagQuick = 0,
        TagBuy = 1,
        TagSell = 2,
        TagBuyAt = 3,
        TagSellAt = 4,
        TagAlertAt = 5,
        TagComment = 6,
        TagOrderSettings = 7,
        TagCrossline = 8,
        TagTrendline = 9,
        TagChartSettings = 10,
        TagGeneralSettings = 11,
        TagPriceAxisScale = 12,
        TagDisplaySettings = 13,
        TagCommentAlertList = 14,
        TagTemplateApply = 15,
        TagTemplateSaving = 16,
        TagPrint = 17,
        TagCSV = 18,
        TagMarketClose = 20,
        TagTrialTriggerClose = 31,
        TagChangeOrder = 32,
        TagCancelOrder = 33,
    };

    // A container of the frame's size with the settings record (none: the
    // dark-background defaults for pair "2001", interval "1", bid prices, 100
    // bars and overlays 7); isPrintMode makes a print copy. It starts its
    // first load at once.
    ChartViewContainer(const QRectF &frame, std::shared_ptr<ChartSettings> settings, bool isPrintMode = false,
                       QWidget *parent = nullptr);
    explicit ChartViewContainer(const QRectF &frame, QWidget *parent = nullptr);
    ~ChartViewContainer() override;
    // A new container of the same frame with a copy of the settings; it has
    // no delegate and loads by itself.
    std::unique_ptr<ChartViewContainer> copyWithZone() const;

    // ---- The collaborators ----
    // The panes, the two split views and the layout of their stack.
    ChartPaneStack &stack() const { return *m_stack; }
    // The strip under the panes (value bar, slider, bar count) and the
    // window of slots it moves.
    ChartRangeControls &range() const { return *m_range; }
    // The loads, the loading queue and cover, the live refresh.
    ChartContainerLoading &loading() const { return *m_loading; }
    // What the chart shows (pair, interval, sides, kinds, slots) and the
    // settings record, with their setters.
    ChartContainerSettings &containerSettings() const { return *m_containerSettings; }
    // The four menus, what the last right click was on, command enabling and
    // dispatch.
    ChartContainerMenus &menus() const { return *m_menus; }

    // ---- Links ----
    ChartViewContainerDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChartViewContainerDelegate *delegate) { m_delegate = delegate; }
    void setTlDelegate(TrendLineToolBarViewDelegate *tlDelegate);
    std::shared_ptr<ChartSettings> settings() const;

    // ---- Panes ----
    ChartView *chart() const { return m_stack->chart(); }
    ChartView *getPrimaryChart() const { return m_stack->chart(); }
    void setFocus(bool focus);
    void copyTrendLineData(const TrendlineData::TrendLines &lines);
    TrendlineData::TrendLines getTrendLineDdata() const;
    void changePriceAxis(double level, bool isRedraw);
    void handleToolDialogChanged();
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line);

    // ---- Loading and live update ----
    void stopThread();
    // Pushed rates of the chart's pair (any thread): kept by the bar cache
    // while a load runs.
    void onRateUpdated(const push::RateRow &rate);
    // The half-second redraw of the pair (any thread): a fresh copy of the
    // bars is fetched and every pane recomputed off the GUI thread.
    void redrawChartWithNewData(const QString &symbolCode);
    // The order and position lists for the price pane's icons; nothing: the
    // data cache's lists for the screens. Any thread.
    void notificationDataUpdateAndRedraw(bool needRedraw, const std::optional<push::ChartRefreshData> &lists);
    // The slider's range brought up to date and the container marked for
    // display (a print copy redraws its panes too).
    void redraw();
    void redrawAfterSettingDisplay();
    // The shown start into the settings record, which the screen saves.
    void saveAllLocalSetting();
    bool firstLoaded() const;
    bool isResetData() const;
    bool isLoadingViewShown() const;

    // ---- Settings (the chart screen's choices and dialogs) ----
    void setBidAsk(bool bid, bool ask, int chartType, bool needReset);
    void setCurrencyPair(const QString &code, bool needReset);
    void setInterval(const OptionalText &interval, bool needReset);
    void changeSearchDate(const QDate &date);
    void setCrosslineEnabled(bool enabled, bool needRedraw);
    bool getCrosslineEnabled() const;
    void setSettingsAxisScale(const std::shared_ptr<ChartSettingsPriceAxisScale> &axis);
    double getMinPriceCurrent() const;
    double getMaxPriceCurrent() const;
    void applySetting(const std::shared_ptr<ChartSettings> &settings);
    void setSettings(const std::shared_ptr<ChartSettings> &settings);
    QString code() const;
    QString codeText() const;
    OptionalText ashi() const;
    int priType() const;
    bool bid() const;
    bool ask() const;
    std::optional<QDate> searchDate() const;

    // ---- Menus and tooltips ----
    QMenu *getGearMenu();
    void updateMenuCrossline(bool on);
    void updateMenuWhenTrendlineOpened();
    void updateMenuWhenTrendlineClosed();
    void changeToolTip();
    void updateTooltipRect();

    // ---- Printing and CSV export ----
    void setPrintMode(bool printMode);
    bool printMode() const { return m_printMode; }
    void drawChartToPrint();
    void setChangeColorWhenPrint(bool change);
    // Draws the whole container (panes and title) into a painter of its size.
    void renderForPrint(QPainter &painter);
    // Writes the chart's bars and shown indicators to the file in the
    // encoding (platform::TextEncoding identifiers). Nothing when it was
    // written; the reason otherwise (the file could not be created or
    // written), and the file is left as it was.
    std::optional<QString> exportCSV(const QString &path, unsigned long encoding);
    // The loading cover, the strip's controls and value bar and the upper
    // split view placed in the container (after a resize, a new pair or
    // interval, the print layout).
    void layoutValueBar();

    // ---- ChartViewDelegate (the panes' owner) ----
    void moveOverChart(ChartView *chartView, double xMouse) override;
    void chartRightMouseDown(QMouseEvent *event, double value, const ChartSlot &bar) override;
    void positionShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<PositionSearchDtos> &position) override;
    void orderShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<OrderSearchDtos> &order) override;
    void chartDblClickComment(QMouseEvent *event, int index) override;
    void chartDblClickAlert(QMouseEvent *event, int index) override;
    void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order) override;
    bool canChangeOrder(const OrderSearchDtos &order) const override;
    void saveInfoHiden(ChartView *chartView) override;
    bool showTurningPointAlert(const QString &message) override;
    void dragChartByDeltaX(double deltaX, double deltaY) override;
    void resetChartScaleType() override;
    void openChartSettingsDlgWithChartType(int chartType, ChartView *chartView) override;
    QCursor chartStateDragged() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The collaborators; the loading goes last (it cuts the loads off).
    std::unique_ptr<ChartContainerLoading> m_loading;
    std::unique_ptr<ChartContainerSettings> m_containerSettings;
    std::unique_ptr<ChartPaneStack> m_stack;
    std::unique_ptr<ChartRangeControls> m_range;
    std::unique_ptr<ChartContainerMenus> m_menus;
    ChartViewContainerDelegate *m_delegate = nullptr;
    bool m_focus = false;
    bool m_printMode = false;
};
