#pragma once
// The chart screen (screen type 2): one chart container in a frame of the
// main window, with its bars (ChartScreenToolbar: the pair, pair-link,
// interval, interval-link and chart-type choosers, the date of a past search
// and its search button; the left bar of tool buttons, the vertical
// price-axis slider with its labels and the move-direction button) and the
// inline trend-line tool bar.
//
// The choosers turn choices into calls on the container; the pair and the
// interval are linked with the other charts of the selected tab through
// "NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK" and
// "NOTIFICATION_CHANGE_INTERVAL_LINK" (a group 0 links nothing; the link
// setting of the order operation settings 0 hides the link choosers). The
// screen's commands (ChartScreenCommands) answer its container as its
// delegate: the context commands (orders at the clicked price through the
// order family, alerts, comments, change and cancel of an order, templates,
// printing, CSV); its dialogs (the indicator settings window, comments,
// alerts, templates, design, display and price axis) are requests of the
// chart family, the turning-point alert the main window's (the shell
// family). The screen itself keeps the trend-line tool state.
//
// Trend-line tools (ChartViewCtrTrendLines.cpp): each chart shows its tools
// inline (its own tool state, trendLineDisplay 1), in the floating palette
// that all charts share (the shared state, 2) or nowhere (0). The palette
// follows the chart selected last: it is a child of the window that hosts
// that chart. The chart's own properties window serves its inline bar; the
// palette has one of its own.
//
// The chart's settings record (ChartSettings) is the one the container
// holds; the screen saves it with the layout as a ChartSettingsInfo
// ("CHART_SETTINGS") and starts from the saved one.
//
// Threads: GUI thread; the push adapter of the base hands the pushed rates,
// the half-second redraws and the order and position lists over to it, and
// the container does its own work off the GUI thread.
#include <QDate>
#include <QPointer>
#include <memory>
#include "chart/screen/ChartScreenCommands.h"
#include "chart/screen/ChartScreenToolbar.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/ScreenRequests.h"
#include "platform/Types.h"
#include "core/Notifications.h"

class ChartSettings;
class SettingTrendLineToolBarView;
class ChartViewContainer;
class QAction;
class TrendLineToolBarView;

class ChartViewCtr : public NSBaseViewController,
                     public TrendLineToolBarViewDelegate,
                     public ChangeTrendTypeDlgDelegate,
                     public PairDropTarget
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::Chart);
    static constexpr int kTickTag = ChartScreenToolbar::kTickTag;
    using Popup = ChartScreenToolbar::Popup;

    // A screen on the settings (none: the default record of a new chart, a
    // copy of the saved one replaces it at set-up).
    explicit ChartViewCtr(std::shared_ptr<ChartSettings> settings = nullptr, QWidget *parent = nullptr);
    ~ChartViewCtr() override;

    // Every open chart screen, oldest first (GUI thread).
    static QList<ChartViewCtr *> allChartScreens();
    // The chart screen the user worked in last.
    static ChartViewCtr *lastChartViewCtrlIsSelected();
    // Also moves a shown palette onto the window that hosts the screen.
    static void setLastChartViewCtrlIsSelected(ChartViewCtr *screen);
    // The floating trend-line palette is shown (one flag for every chart).
    static bool isShowTrendLineToolDlg();
    static void showTrendLineToolDlg(bool shown);
    // The pair (its display text) of the first chart of the selected tab in
    // the pair-link group; empty for group 0 or when no such chart shows.
    static QString currencyPairOfLinkGroup(int group);

    // The chart's settings record: the container's once it is made.
    std::shared_ptr<ChartSettings> settings() const;
    // Before the set-up: the settings the screen starts from (a template).
    void setSettings(const std::shared_ptr<ChartSettings> &settings);
    ChartViewContainer *chartView() const { return m_chartView; }

    // ---- Toolbar ----
    // The top and left bars: the choosers, the date search, the tool
    // buttons, the price-axis slider and the move direction.
    ChartScreenToolbar &toolbar() const { return *m_toolbar; }
    TrendLineToolBarView *trendLineBar() const { return m_trendLineBar; }
    // The chart's pair as its display text.
    QString getCurrentCurrencyPair() const;
    // The tooltips of the bars, the menus and the frame's gear button set
    // or cleared.
    void changeToolTip();
    // The left bar fitted into the screen's height.
    void mainViewResize();
    // The window the screen's dialogs open over: the main window while the
    // screen is docked, its own window while it is detached.
    QWidget *chartWindow();

    // ---- Commands ----
    // The container's delegate and the alert and comment windows' sender:
    // the context commands and the chart's dialogs.
    ChartScreenCommands &commands() const { return *m_commands; }
    // Between viewWillAppear and viewWillDisappear.
    bool isActive() const { return m_isActive; }

    // ---- Trend-line tools (ChartViewCtrTrendLines.cpp) ----
    // The trend-line button and menu item: closes the palette when the chart
    // shows it, closes the inline bar when open, opens it otherwise.
    void openTrendLineToolDlg();
    void openTrendLine();
    void closeTrendLine();
    bool isShowTrendLineTool() const;
    // The palette opened or closed (every chart screen hears it).
    void trendLineToolDlgOpened();
    void trendLineToolDlgClosed();
    // The window that hosts the screen (chartWindow).
    QWidget *getCustomParentWindow() { return chartWindow(); }
    // The screen's own properties window, made on the first call.
    ChangeTrendTypeDlg *getChangeTrendTypeDlg();
    // After a template was applied: its tools as its settings say (a shown
    // palette keeps precedence).
    void showTrendLineToolsOfTemplate();

    // ---- NSBaseViewController ----
    bool checkScreenIsMatchCurrency(const QString &symbolCode) const override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void viewWillClose() override;
    void viewDidChangedToMDI() override;
    void viewDidChangedToSDI() override;
    void viewBecomeKey() override;
    bool isChartViewCtrl() const override { return true; }
    void saveLocalSetting() override;
    using NSBaseViewController::refreshUIWithData;
    void refreshUI() override;
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &chartData) override;
    void onRateUpdated(const push::RateRow &rate) override;
    void redrawWithNewData(const QString &symbolCode) override;

    // ---- PairDropTarget ----
    bool dropCurrencyPair(const QString &currencyPair) override;

    // ---- TrendLineToolBarViewDelegate ----
    std::shared_ptr<SettingTrendLineToolBarView> getSettingTrendLineToolBarView() override;
    void setTrendLineOption(int option) override;
    int getTrendLineOption() override;
    void setMagnet() override;
    bool isMagnet() override;
    void setIsOpen(bool open) override;
    bool isOpen() override;
    void setTrendLineColor(const QColor &color) override;
    QColor getTrendLineColor() override;
    void handleToolDialogChanged() override;
    void openChangeTrendTypeDlg() override;
    void closeChangeTrendTypeDlg() override;
    bool isChangeTrendTypeDlgVisible() override;
    void setChangeTrendTypeDlgLastPosition(const QPointF &position) override;
    void setupChangeTrendTypeDlgWithTrendLine(const std::shared_ptr<TrendLine> &line) override;
    int getLineWidth() override;
    void setLineWidth(int width) override;
    int getLineStyle() override;
    void setLineStyle(int style) override;
    void actOpenTrendLineToolDlg() override;
    bool checkIfChartViewCtrlIsInSelectedTab() override;

    // ---- ChangeTrendTypeDlgDelegate ----
    // Kept as the chart's lastTrendLineSelected and applied by the price pane.
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line) override;

protected:
    void awakeFromNib() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildViews();
    // The shared palette asks the chart screens for the chart worked in last
    // (TrendLinePalette::Charts); installed with the first screen.
    static void installTrendLinePaletteCharts();
    // The chart's own tool state (the inline bar's), made when missing.
    std::shared_ptr<SettingTrendLineToolBarView> ownTrendLineState();
    // The palette on this screen's window, shown and loaded, announced.
    void attachTrendLinePalette();
    // Trend-line parts of the set-up and of becoming the selected chart.
    void setUpTrendLinePalette();
    void followTrendLinePalette();
    // The properties window shown again while the chart's own tool is the
    // change-properties tool and its bar is open: when the screen appears
    // (in the selected tab) and after a template.
    void showChangeTrendTypeDlgIfNeeded(bool afterTemplate);

    std::shared_ptr<ChartSettings> m_settings;
    ChartViewContainer *m_chartView = nullptr;
    std::unique_ptr<ChartScreenToolbar> m_toolbar;
    std::unique_ptr<ChartScreenCommands> m_commands;
    QWidget *m_chartViewContent = nullptr;
    // The paint menu's design item: enabled while its window exists.
    QAction *m_designAction = nullptr;
    TrendLineToolBarView *m_trendLineBar = nullptr;
    QPointer<ChangeTrendTypeDlg> m_changeTrendTypeDlg;
    bool m_isTrendLineToolOpenedOneTime = false;
    // A template opens a bar already shown, or closes one already hidden:
    // the next open or close keeps the layout.
    bool m_isTemplateApplying = false;
    bool m_isChangeTrendTypeOpenedOneTime = false;

    bool m_isFistLoading = false;
    bool m_isSDI = false;
    bool m_isActive = false;
    QPointer<QWidget> m_customParentWindow;
};
