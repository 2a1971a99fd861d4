// The chart screen's answers to its container: the context commands (new
// orders and orders at the clicked price, the change and cancel of an order,
// templates), the chart dialogs, printing and CSV.
#include <QComboBox>
#include <QToolButton>
#include "chart/container/ChartPrinting.h"
#include "mainwindow/api/ShellRequests.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartScreenCommands.h"
#include "chart/screen/ChartViewCtr.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "core/Notifications.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuickOrderSetting.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

// Keeps a reference to the screen, so the screen has to outlive this object.
ChartScreenCommands::ChartScreenCommands(ChartViewCtr &screen)
    : m_screen(screen)
{
}

// ---------------------------------------------------------------------------
// Orders

OpenOrderParam ChartScreenCommands::orderAtPrice(int side, double price, double currentValue, const QString &pairText)
{
    OpenOrderParam param = OpenOrderParam::init();
    param.orderType = 0;
    param.orderBuySell = side;
    // Below the newest close a buy waits as a limit and a sell as a stop;
    // at or above it the other way round.
    const bool below = price < currentValue;
    // Side 1 is a buy; condition 2 is a limit and 3 a stop. With the newest close at 150.00, a buy
    // at 149.50 gets 2 and a sell there gets 3. At 150.50, and also at exactly 150.00, the buy
    // gets 3 and the sell 2.
    if (side == 1)
        param.orderCondition = below ? 2 : 3;
    else
        param.orderCondition = below ? 3 : 2;
    param.rateIndicate = price;
    param.currencyPair = pairText;
    param.orderLotNumber = QStringLiteral("-1");
    return param;
}

void ChartScreenCommands::openOrder(const OpenOrderParam &param)
{
    // New orders and orders at a clicked price both end here, so the order window gets this screen
    // in either case.
    orderRequests().showOpenOrder(param, &m_screen);
}

void ChartScreenCommands::openNewOrder(int side)
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    // Either the order settings or their initial part may be absent; the type and the condition
    // then both fall back to 0.
    const std::shared_ptr<OrderInitialSettings> initial = settings ? settings->orderInitial() : nullptr;
    OpenOrderParam param = OpenOrderParam::init();
    param.orderType = initial ? initial->openMethod : 0;
    param.orderBuySell = side;
    param.orderCondition = initial ? initial->openExeType : 0;
    // An initial condition of 100 overrides the open method from the settings: the order type
    // becomes 4 whatever was chosen there.
    if (param.orderCondition == 100)
        param.orderType = 4;
    // No price was clicked for this kind of order, so the rate is 0, unlike in orderAtPrice.
    param.rateIndicate = 0;
    param.currencyPair = m_screen.getCurrentCurrencyPair();
    param.orderLotNumber = QStringLiteral("-1");
    openOrder(param);
}

void ChartScreenCommands::chartSelectMenuQuick()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<QuickOrderSetting> quick = settings ? settings->quickOrderSetting() : nullptr;
    const int choice = quick ? quick->cbDefaultOrderScreen : 0;
    // Choices 1 and 2 map to the layouts of the same number and everything else to 3. A missing
    // setting gives choice 0 and so opens layout 3 as well.
    const int layout = choice == 1 ? 1 : choice == 2 ? 2 : 3;
    quickOrderRequests().showQuickOrder(layout, &m_screen, m_screen.getCurrentCurrencyPair(), false, 1);
}

void ChartScreenCommands::chartSelectMenuBuy()
{
    // Side 1 stands for a buy and 2 for a sell, here and in the commands at a clicked price.
    openNewOrder(1);
}

void ChartScreenCommands::chartSelectMenuSell()
{
    openNewOrder(2);
}

void ChartScreenCommands::chartSelectMenuBuyAt(double value, double currentValue)
{
    openOrder(orderAtPrice(1, value, currentValue, m_screen.getCurrentCurrencyPair()));
}

void ChartScreenCommands::chartSelectMenuSellAt(double value, double currentValue)
{
    openOrder(orderAtPrice(2, value, currentValue, m_screen.getCurrentCurrencyPair()));
}

void ChartScreenCommands::chartSelectMenuOrderSettings()
{
    // Page 0 centred over the chart's window; while a new-order window is
    // open, the order settings alert over it instead.
    settingsRequests().openOrderSettingScreenOverWindow(m_screen.chartWindow());
}

void ChartScreenCommands::chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order, bool isPriceChanged)
{
    // The order is tested for null first, as canChangeOrder takes a reference. An order that
    // cannot be changed now opens nothing.
    if (order && canChangeOrder(*order))
        orderRequests().openChangeOrderDialog(*order, &m_screen, isPriceChanged);
}

bool ChartScreenCommands::canChangeOrder(const OrderSearchDtos &order) const
{
    return orderRequests().canOpenChangeOrderDialog(order);
}

// Asks the family that would carry out the command whether it can, so the answer follows what is
// installed at the time of the call. A new tag that depends on a family needs a case of its own,
// because the default counts it as available.
bool ChartScreenCommands::isCommandAvailable(int tag) const
{
    using Tag = ChartViewContainer::MenuTag;
    const ChartRequests &charts = chartRequests();
    switch (tag) {
    case Tag::TagQuick:
        return quickOrderRequests().canOpenQuickOrder();
    case Tag::TagAlertAt:
        return charts.canShowChartAlert();
    // The comment editor and the comment and alert list share one answer, while the alert editor
    // at a price has its own.
    case Tag::TagComment:
    case Tag::TagCommentAlertList:
        return charts.canShowComments();
    case Tag::TagOrderSettings:
        return settingsRequests().canOpenOrderSettings();
    case Tag::TagGeneralSettings:
        return charts.canShowChartDesignSetting();
    case Tag::TagPriceAxisScale:
        return charts.canShowPriceAxisScaleSetting();
    case Tag::TagDisplaySettings:
        return charts.canShowChartDisplaySetting();
    case Tag::TagTemplateApply:
    case Tag::TagTemplateSaving:
        return charts.canUseTemplates();
    case Tag::TagCancelOrder:
        return positionRequests().canShowOrderCancelConfirm();
    default:
        return true;
    }
}

void ChartScreenCommands::chartOrderDelete(const QString &orderId)
{
    // The chart knows just the id, so the full rows are looked up in the cached order list.
    // Without a cache the list stays empty and nothing opens.
    QList<std::shared_ptr<const OrderSearchDtos>> rows;
    if (DataProvider *cache = dataProvider())
        for (const DataProvider::OrderRow &row : cache->getSoftArrOrderListForUpdatingUI())
            if (row && row->orderId == OptionalText(orderId))
                rows.append(row);
    // An order that is no longer listed opens nothing.
    if (!rows.isEmpty() && positionRequests().canShowOrderCancelConfirm())
        positionRequests().showOrderCancelConfirm(rows, &m_screen);
}

// ---------------------------------------------------------------------------
// Alerts, comments, templates

void ChartScreenCommands::chartSelectMenuTemplateApply()
{
    // The handler may run after this object has gone; the QPointer is then null and the choice is
    // dropped. Capturing this directly would leave a dangling pointer.
    QPointer<ChartScreenCommands> self(this);
    chartRequests().showTemplateApply(m_screen.chartWindow(), [self](const platform::ObjectPtr &t) {
        if (self)
            self->actApplyTemplate(std::dynamic_pointer_cast<ChartSettings>(t));
    });
}

void ChartScreenCommands::chartSelectMenuTemplateSaving(const std::shared_ptr<ChartSettings> &settings)
{
    // A caller that passes no settings saves the ones the container shows.
    chartRequests().showTemplateSave(settings ? settings : m_screen.chartView()->settings(), m_screen.chartWindow());
}

void ChartScreenCommands::actApplyTemplate(const std::shared_ptr<ChartSettings> &templateSettings)
{
    if (!templateSettings)
        return;
    // The changes below, to the code and the link types, go to this object rather than to the
    // template settings handed in, so that the chart's own values do not end up in the template.
    const std::shared_ptr<ChartSettings> t = templateSettings->copyWithZone();
    // A pair the service does not list (the standard templates name none
    // of its pairs) would leave the chart loading for ever: the chart keeps
    // its own.
    if (!ChartScreenToolbar::isListedPair(t->code().value_or(QString())))
        t->setCode(m_screen.chartView()->code());
    ChartScreenToolbar &bars = m_screen.toolbar();
    // Switched off just while the choosers are set from the template, and on again right after. A
    // return added between the two calls would leave it off.
    bars.setCanResetData(false);
    // The choosers follow the template, on the screen's record.
    bars.selectPopupButtonsFromSettings(*t);
    bars.setCanResetData(true);
    // The second argument asks for no redraw at this point, since the new settings are not in
    // place yet.
    m_screen.chartView()->setCrosslineEnabled(t->crosslineEnable, false);
    bars.setCrosslineButtonImages(t->crosslineEnable);
    // Link groups belong to the screen and not to the template. They have to be read before
    // setSettings below, which replaces the settings they come from.
    t->currencyPairLinkType = m_screen.settings()->currencyPairLinkType;
    t->intervalLinkType = m_screen.settings()->intervalLinkType;
    m_screen.setSettings(t);
    // Type 0 means there is no group to tell. Otherwise the pair now shown in the chooser is
    // posted, which is why this comes after the choosers have followed the template; the interval
    // below works the same way.
    if (t->currencyPairLinkType != 0)
        bars.postPairLink(t->currencyPairLinkType, bars.controls().pubCurrencyPair->currentText());
    if (t->intervalLinkType != 0)
        bars.postIntervalLink(t->intervalLinkType, bars.controls().pubInterval->currentIndex());
    m_screen.showTrendLineToolsOfTemplate();
}

// ---------------------------------------------------------------------------
// Dialogs

void ChartScreenCommands::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Also catches the null that a failed cast leaves in the dialog callbacks, so they need no
    // check of their own.
    if (!settings)
        return;
    // The screen's record is the container's.
    m_screen.chartView()->applySetting(settings);
    // Follows applySetting, so that the drawing uses the new settings.
    m_screen.chartView()->redraw();
}

void ChartScreenCommands::openChartSettingsDlg(int selectedChart)
{
    // The settings window can call back several times, once for each Apply and again at Done, and
    // each call checks that this object still exists.
    QPointer<ChartScreenCommands> self(this);
    chartRequests().openChartSettings(m_screen.settings(), selectedChart, m_screen.chartWindow(),
                                      [self](const platform::ObjectPtr &edited) {
                                          if (self)
                                              self->applySetting(std::dynamic_pointer_cast<ChartSettings>(edited));
                                      });
}

void ChartScreenCommands::openChartGeneralSettingDlg()
{
    QPointer<ChartScreenCommands> self(this);
    chartRequests().showChartDesignSetting(m_screen.settings(), m_screen.chartWindow(),
                                           [self](const platform::ObjectPtr &s) {
                                               if (self)
                                                   self->applySetting(std::dynamic_pointer_cast<ChartSettings>(s));
                                           });
}

void ChartScreenCommands::openPriceAxisScaleSettingDlg()
{
    const std::shared_ptr<ChartSettingsPriceAxisScale> axis = m_screen.settings()->priceAxisScaleSettings();
    // The dialog edits a copy, so the chart's scale changes in the Done handler and a cancelled
    // dialog leaves it alone. A chart without a scale record starts from a default one.
    auto copy =
        axis ? std::make_shared<ChartSettingsPriceAxisScale>(*axis) : std::make_shared<ChartSettingsPriceAxisScale>();
    // The copy is tied to the chart as it is now: its pair, and the container as the source that
    // the record's min and max field refers to.
    copy->code = m_screen.chartView()->code();
    copy->chartViewContainerGetCurrentMinMax = m_screen.chartView();
    QPointer<ChartScreenCommands> self(this);
    chartRequests().showPriceAxisScaleSetting(copy, m_screen.chartWindow(), [self](const platform::ObjectPtr &record) {
        const auto edited = std::dynamic_pointer_cast<ChartSettingsPriceAxisScale>(record);
        if (!self || !edited)
            return;
        // Another scale starts unzoomed and moving sideways.
        const auto current = self->m_screen.settings()->priceAxisScaleSettings();
        // The comparison has to come before setSettingsAxisScale below stores the edited record,
        // or there would be nothing left to compare with. A chart that had no record counts as
        // changed. With the same scale, the zoom and the move direction stay as the user left
        // them.
        if (!current || !current->sameScale(*edited)) {
            self->m_screen.toolbar().setSlider(0);
            self->m_screen.settings()->directionMode = ChartSettings::DirectionHorizontal;
            // The button's icon is set after directionMode, so that it matches the new direction.
            self->m_screen.toolbar().setIconForDirectionBtn();
        }
        self->m_screen.chartView()->setSettingsAxisScale(edited);
    });
}

void ChartScreenCommands::openChartDisplaySettingDlg()
{
    QPointer<ChartScreenCommands> self(this);
    // The callback carries no record, as the request itself puts a new one into the chart's
    // settings at Decide; what remains here is the redraw.
    chartRequests().showChartDisplaySetting(m_screen.settings(), m_screen.chartWindow(), [self] {
        if (self)
            self->m_screen.chartView()->redrawAfterSettingDisplay();
    });
}

void ChartScreenCommands::openPrintDlg(std::function<void(bool)> done)
{
    ChartPrinting::openPrintDlg(*m_screen.chartView(), m_screen.toolbar().pairAndInterval(), std::move(done));
}

void ChartScreenCommands::openCSVDlg()
{
    ChartPrinting::openCSVDlg(*m_screen.chartView(), m_screen.chartWindow());
}

bool ChartScreenCommands::showTurningPointAlert(const QString &message)
{
    // A screen that is not active returns false without asking the shell, so a chart in the
    // background shows no alert.
    return m_screen.isActive() && shellRequests().showTurningPointAlert(message);
}

void ChartScreenCommands::chartResetPriceAxis()
{
    m_screen.toolbar().resetToDefaultMoveDirection();
}

void ChartScreenCommands::setSlider(int value)
{
    m_screen.toolbar().setSlider(value);
}

// ---------------------------------------------------------------------------
// Cross line and trend-line tools

void ChartScreenCommands::chartSelectMenuCrossline(bool on, bool needRedraw)
{
    // The cross-line state is held in four places: the container, its menu, the settings and the
    // toolbar button. They are set together here, so a new way to switch it should go through this
    // method or the menu and the button can disagree with the chart.
    m_screen.chartView()->setCrosslineEnabled(on, needRedraw);
    m_screen.chartView()->updateMenuCrossline(on);
    m_screen.settings()->crosslineEnable = on;
    m_screen.toolbar().setCrosslineButtonImages(on);
}

void ChartScreenCommands::chartSelectMenuTrendline()
{
    m_screen.openTrendLineToolDlg();
}
