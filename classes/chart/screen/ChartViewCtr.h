#pragma once
// The chart screen (screen type 2): one chart container in a frame of the
// main window, with its toolbar (pair, pair link, interval, interval link and
// chart-type pop-ups, the date of a past search and its search button), the
// left bar of tool buttons (cross line, trend lines, indicator settings,
// design, price axis, comments and alerts, display settings, print, CSV),
// the inline trend-line tool bar, the vertical price-axis slider with its
// labels and the move-direction button.
//
// Trend-line tools (ChartViewCtrTrendLines.cpp): each chart shows its tools
// inline (its own tool state, trendLineDisplay 1), in the floating palette
// that all charts share (the shared state, 2) or nowhere (0). The palette
// follows the chart selected last: it is a child of the window that hosts
// that chart. The chart's own properties window serves its inline bar; the
// palette has one of its own.
//
// The pop-ups turn choices into calls on the container; the pair and the
// interval are linked with the other charts of the selected tab through
// "NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK" and
// "NOTIFICATION_CHANGE_INTERVAL_LINK" (a group 0 links nothing; the link
// setting of the order operation settings 0 hides the link pop-ups). The
// screen is its container's delegate: the context commands (orders at the
// clicked price through the order family, alerts, comments, change and
// cancel of an order, templates, printing, CSV) and its trend-line tool
// state. Its dialogs (the indicator settings window, comments, alerts,
// templates, design, display and price axis) are requests of the chart
// family, the turning-point alert the main window's (the shell family).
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
#include <QSlider>
#include <memory>
#include "chart/alerts/ChartDataSender.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "ui/calendar/PopupDatePickerProtocol.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/ScreenRequests.h"
#include "core/OpenOrderParam.h"
#include "platform/Types.h"
#include "core/Notifications.h"

class ChartSettings;
class SettingTrendLineToolBarView;
class ChartViewContainer;
class PopupDatePicker;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QAction;
class QToolButton;
class TrendLineToolBarView;
class QVBoxLayout;

// The price-axis slider: a double click on the thumb that did not move it
// resets the axis (onThumbDoubleClicked).
class SLSlider : public QSlider
{
    Q_OBJECT
public:
    explicit SLSlider(QWidget *parent = nullptr);
    int lastValue = 0;
    std::function<void()> onThumbDoubleClicked;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class ChartViewCtr : public NSBaseViewController,
                     public ChartViewContainerDelegate,
                     public TrendLineToolBarViewDelegate,
                     public ChangeTrendTypeDlgDelegate,
                     public PairDropTarget,
                     public PopupDatePickerProtocol,
                     public ChartDataSender
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 2;
    // The link groups of the two link pop-ups (item i is group i; 0 none).
    static constexpr int kLinkGroups = 5;
    // The interval tag of ticks.
    static constexpr int kTickTag = -1;
    // Which pop-up an item belongs to.
    enum class Popup { CurrencyPair, CurrencyPairLink, Interval, IntervalLink, ChartType };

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

    std::shared_ptr<ChartSettings> settings() const { return m_settings; }
    // Before the set-up: the settings the screen starts from (a template).
    void setSettings(const std::shared_ptr<ChartSettings> &settings);
    ChartViewContainer *chartView() const { return m_chartView; }

    // ---- Toolbar ----
    QComboBox *pubCurrencyPair() const { return m_pubCurrencyPair; }
    QComboBox *pubCurrencyPairLink() const { return m_pubCurrencyPairLink; }
    QComboBox *pubInterval() const { return m_pubInterval; }
    QComboBox *pubIntervalLink() const { return m_pubIntervalLink; }
    QComboBox *pubChartType() const { return m_pubChartType; }
    PopupDatePicker *datePicker() const { return m_datePicker; }
    QPushButton *chartSearchBtn() const { return m_chartSearchBtn; }
    SLSlider *sliderPriceAxis() const { return m_sliderPriceAxis; }
    QWidget *customChangeAxisOriginView() const { return m_customChangeAxisOriginView; }
    TrendLineToolBarView *trendLineBar() const { return m_trendLineBar; }
    QToolButton *toolButton(const QString &name) const;

    // The user's choice of an item (the pop-ups' action): posts a link of a
    // linked pair or interval, else applies it.
    void actMenuPopupButtonsSelectedItem(Popup popup, int index);
    void menuPopupButtonsSelectedItem(Popup popup, int index);
    void selectItemCurrencyPair(int index);
    void selectItemInterval(int index);
    void selectItemChartType(int tag);
    void setCurrencyPairFromCode(const QString &code);
    void setCurrencyPairFromCodeText(const QString &text);
    void selectPopupButtonCurrencyPairFromCode(const QString &code);
    void setInterval(const QString &minutes);
    void selectPopupButtonsFromSettings(const ChartSettings &settings);
    void toggleChartType(bool tick);
    OptionalText getCurrencyPairSelected() const { return m_currencypairSelected; }
    QString getCurrentCurrencyPair() const;
    void initPopupButtons();
    void initPopupButtonCurrencyPair();
    void showHideMenuPopupButtons();
    void applyOrderOperationSettings();
    void linkForceChangeCurrencyPair(const QVariant &object);
    void linkForceChangeInterval(const QVariant &object);
    void changeCurrencyPair();
    void toggleCrossline();
    void actSearchDate();
    void actChangeDirection();
    void setIconForDirectionBtn();
    void resetToDefaultMoveDirection();
    void actChangePriceAxis(int value);
    void onThumbDoubleClicked();
    void changeToolTip();

    // ---- Layout ----
    void mainViewResize();

    // ---- Dialogs ----
    void openChartSettingsDlg(int selectedChart = 2);
    void openChartGeneralSettingDlg();
    void openPriceAxisScaleSettingDlg();
    void openChartDisplaySettingDlg();
    void openOtherChartDataDlg(int index);
    void openPrintDlg(std::function<void(bool printed)> done = {});
    void openCSVDlg();
    void applySetting(const std::shared_ptr<ChartSettings> &settings);
    void actApplyTemplate(const std::shared_ptr<ChartSettings> &templateSettings);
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
    // The window that hosts the screen: the main window while it is docked,
    // its own while detached.
    QWidget *getCustomParentWindow() { return chartWindow(); }
    // The screen's own properties window, made on the first call.
    ChangeTrendTypeDlg *getChangeTrendTypeDlg();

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

    // ---- PopupDatePickerProtocol (the date of a past search) ----
    // The search button follows the picker's date: enabled while the picker
    // is enabled and holds one.
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;
    void dateChangedAtPopupDatePicker(PopupDatePicker *picker) override;
    // The dates the picker offers: from 1998/01/01 to the day the screen
    // was made.
    static QDateTime earliestSearchDate();

    // ---- ChartDataSender (the alert and comment windows; ChartViewCtrAlerts.cpp) ----
    void displayAlertsOnChart() override;
    void displayCommentsOnChart() override;
    void showAlertOnChart(const QString &currencyPairText) override;
    void doChartCommentDisplayAction(const std::shared_ptr<ChartCommentData> &comment) override;

    // ---- ChartViewContainerDelegate ----
    void chartSelectMenuQuick() override;
    void chartSelectMenuBuy() override;
    void chartSelectMenuSell() override;
    void chartSelectMenuBuyAt(double value, double currentValue) override;
    void chartSelectMenuSellAt(double value, double currentValue) override;
    void chartSelectMenuAlertAt(double value) override;
    void chartSelectMenuComment(double date) override;
    void chartSelectMenuOrderSettings() override;
    void chartSelectMenuCrossline(bool on, bool needRedraw) override;
    void chartSelectMenuTrendline() override;
    void chartSelectMenuChartSettings() override { openChartSettingsDlg(); }
    void chartSelectMenuGeneralChartSettings() override { openChartGeneralSettingDlg(); }
    void chartSelectMenuPriceAxisScaleSettings() override { openPriceAxisScaleSettingDlg(); }
    void chartSelectMenuDisplaySettings() override { openChartDisplaySettingDlg(); }
    void chartSelectMenuCommentAlertList(int index) override { openOtherChartDataDlg(index); }
    void chartSelectMenuTemplateApply() override;
    void chartSelectMenuTemplateSaving(const std::shared_ptr<ChartSettings> &settings) override;
    void chartSelectMenuPrint() override { openPrintDlg(); }
    void chartSelectMenuCSV() override { openCSVDlg(); }
    void chartResetPriceAxis() override { resetToDefaultMoveDirection(); }
    void chartEditComment(int index) override;
    void chartEditAlert(int index) override;
    void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order, bool isPriceChanged) override;
    void chartOrderDelete(const QString &orderId) override;
    bool isCommandAvailable(int tag) const override;
    bool canChangeOrder(const OrderSearchDtos &order) const override;
    bool showTurningPointAlert(const QString &message) override;
    void openChartSettingsDlgWithSelectedChart(int page) override { openChartSettingsDlg(page); }
    void setSlider(int value) override;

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

    // The order parameters of an order at a clicked price (side 1 buy, 2
    // sell; p the clicked price, c the newest close).
    static OpenOrderParam orderAtPrice(int side, double price, double currentValue, const QString &pairText);

protected:
    void awakeFromNib() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildViews();
    void buildTopBar(QVBoxLayout *root);
    void buildLeftBar(QHBoxLayout *body);
    // The steps of a chooser's choice (menuPopupButtonsSelectedItem).
    void pairChosen(int index);
    void intervalChosen(int tag);
    void pairLinkChosen(int group);
    // The buttons and items that open a window, enabled as it exists.
    void enableAvailableCommands();
    void initButtonImages();
    void setChartTitle();
    void openOrder(const OpenOrderParam &param);
    void openNewOrder(int side);
    void postPairLink(int group, const QString &pairText);
    void postIntervalLink(int group, int index);
    QList<ChartViewCtr *> chartsOfSelectedTab() const;
    int linkSetting() const;
    QWidget *chartWindow();
    // The chart's own tool state (the inline bar's), made when missing.
    std::shared_ptr<SettingTrendLineToolBarView> ownTrendLineState();
    // The palette on this screen's window, shown and loaded, announced.
    void attachTrendLinePalette();
    // Trend-line parts of the set-up, of becoming the selected chart and of
    // appearing.
    void setUpTrendLinePalette();
    void followTrendLinePalette();
    // The properties window shown again while the chart's own tool is the
    // change-properties tool and its bar is open: when the screen appears
    // (in the selected tab) and after a template.
    void showChangeTrendTypeDlgIfNeeded(bool afterTemplate);
    // After a template was applied: its tools as its settings say (a shown
    // palette keeps precedence).
    void showTrendLineToolsOfTemplate();
    void setCrosslineButtonImages(bool on);
    void setTrendlineButtonImages(bool on);
    void restoreDateSearch();
    QComboBox *comboOf(Popup popup) const;
    int tagOf(Popup popup, int index) const;

    std::shared_ptr<ChartSettings> m_settings;
    ChartViewContainer *m_chartView = nullptr;
    QWidget *m_topBar = nullptr;
    QWidget *m_leftBar = nullptr;
    QWidget *m_chartViewContent = nullptr;
    QComboBox *m_pubCurrencyPair = nullptr;
    QComboBox *m_pubCurrencyPairLink = nullptr;
    QComboBox *m_pubInterval = nullptr;
    QComboBox *m_pubIntervalLink = nullptr;
    QComboBox *m_pubChartType = nullptr;
    PopupDatePicker *m_datePicker = nullptr;
    QPushButton *m_chartSearchBtn = nullptr;
    QToolButton *m_btnCrossline = nullptr;
    QToolButton *m_btnTrendline = nullptr;
    QToolButton *m_btnChangeDirection = nullptr;
    QList<QToolButton *> m_toolButtons;
    // The tool buttons that open a window, with their menu command's tag,
    // and the paint menu's design item: enabled while the window exists.
    QList<std::pair<QToolButton *, int>> m_commandButtons;
    QAction *m_designAction = nullptr;
    SLSlider *m_sliderPriceAxis = nullptr;
    QWidget *m_customChangeAxisOriginView = nullptr;
    QLabel *m_lblS = nullptr;
    QLabel *m_lblL = nullptr;
    TrendLineToolBarView *m_trendLineBar = nullptr;
    QPointer<ChangeTrendTypeDlg> m_changeTrendTypeDlg;
    bool m_isTrendLineToolOpenedOneTime = false;
    bool m_isChangeTrendTypeOpenedOneTime = false;

    QStringList m_arrCurrencyPair;
    // The chart-type menu in the pop-up: the tick one (3 line types) or not.
    bool m_tickChartTypes = false;
    OptionalText m_currencypairSelected;
    bool m_isFistLoading = false;
    std::optional<QDate> m_dateSearching;
    qint64 m_preTagOfDate = 0;
    bool m_canSearchDate = false;
    bool m_canResetData = true;
    bool m_isSDI = false;
    bool m_isTemplateApplying = false;
    bool m_isActive = false;
    OptionalText m_lastDateSearch;
    QPointer<QWidget> m_customParentWindow;
};
