// The chart screen's answers to its container: the context commands (new
// orders and orders at the clicked price, alerts, comments, the change and
// cancel of an order, templates), the chart dialogs, printing and CSV, and
// the cross line.
#include <QComboBox>
#include <QToolButton>
#include "chart/container/ChartPrinting.h"
#include "mainwindow/api/ShellRequests.h"
#include "chartmodel/records/ChartSettings.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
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
#include "push/DataProvider.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

// ---------------------------------------------------------------------------
// Orders

OpenOrderParam ChartViewCtr::orderAtPrice(int side, double price, double currentValue, const QString &pairText)
{
    // Fills an order for a clicked price without opening anything; openOrder does that. Side 1 is
    // a buy, and any other value takes the sell branch.
    OpenOrderParam param = OpenOrderParam::init();
    param.orderType = 0;
    param.orderBuySell = side;
    // Below the newest close a buy waits as a limit and a sell as a stop;
    // at or above it the other way round.
    const bool below = price < currentValue;
    // With a newest close of 150.00, a buy at 149.50 gets 2 (limit) and a sell there gets 3
    // (stop). At exactly 150.00 below is false, so the buy gets 3 and the sell 2.
    if (side == 1)
        param.orderCondition = below ? 2 : 3;
    else
        param.orderCondition = below ? 3 : 2;
    param.rateIndicate = price;
    param.currencyPair = pairText;
    param.orderLotNumber = QStringLiteral("-1");
    return param;
}

void ChartViewCtr::openOrder(const OpenOrderParam &param)
{
    orderRequests().showOpenOrder(param, this);
}

void ChartViewCtr::openNewOrder(int side)
{
    // Either record may be missing; order type and condition then both fall back to 0.
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderInitialSettings> initial = settings ? settings->orderInitial() : nullptr;
    OpenOrderParam param = OpenOrderParam::init();
    param.orderType = initial ? initial->openMethod : 0;
    param.orderBuySell = side;
    param.orderCondition = initial ? initial->openExeType : 0;
    // Condition 100 overrides the configured open method: the order type becomes 4 whatever
    // openMethod holds. The check therefore has to follow both assignments.
    if (param.orderCondition == 100)
        param.orderType = 4;
    // No price was clicked for this order, so the rate is 0, where orderAtPrice passes the clicked
    // one.
    param.rateIndicate = 0;
    param.currencyPair = getCurrentCurrencyPair();
    param.orderLotNumber = QStringLiteral("-1");
    openOrder(param);
}

void ChartViewCtr::chartSelectMenuQuick()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<QuickOrderSetting> quick = settings ? settings->quickOrderSetting() : nullptr;
    const int choice = quick ? quick->cbDefaultOrderScreen : 0;
    // Choices 1 and 2 map to the layouts of the same number; any other value, including the 0 used
    // when there is no quick order record, gives layout 3.
    const int layout = choice == 1 ? 1 : choice == 2 ? 2 : 3;
    quickOrderRequests().showQuickOrder(layout, this, getCurrentCurrencyPair(), false, 1);
}

void ChartViewCtr::chartSelectMenuBuy()
{
    openNewOrder(1);
}

void ChartViewCtr::chartSelectMenuSell()
{
    openNewOrder(2);
}

void ChartViewCtr::chartSelectMenuBuyAt(double value, double currentValue)
{
    openOrder(orderAtPrice(1, value, currentValue, getCurrentCurrencyPair()));
}

void ChartViewCtr::chartSelectMenuSellAt(double value, double currentValue)
{
    openOrder(orderAtPrice(2, value, currentValue, getCurrentCurrencyPair()));
}

void ChartViewCtr::chartSelectMenuOrderSettings()
{
    // Page 0 centred over the chart's window; while a new-order window is
    // open, the order settings alert over it instead.
    settingsRequests().openOrderSettingScreenOverWindow(chartWindow());
}

void ChartViewCtr::chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order, bool isPriceChanged)
{
    // A null order is ignored, and the same check that canChangeOrder offers to callers is
    // repeated right before the dialog opens.
    if (order && canChangeOrder(*order))
        orderRequests().openChangeOrderDialog(*order, this, isPriceChanged);
}

bool ChartViewCtr::canChangeOrder(const OrderSearchDtos &order) const
{
    return orderRequests().canOpenChangeOrderDialog(order);
}

// Asks the request family that serves a command whether it can be carried out now. Tags without a
// case count as available, so a new command that depends on such a request needs its own case
// here.
bool ChartViewCtr::isCommandAvailable(int tag) const
{
    using Tag = ChartViewContainer::MenuTag;
    const ChartRequests &charts = chartRequests();
    switch (tag) {
    case Tag::TagQuick:
        return quickOrderRequests().canOpenQuickOrder();
    case Tag::TagAlertAt:
        return charts.canShowChartAlert();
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

void ChartViewCtr::chartOrderDelete(const QString &orderId)
{
    // The order is looked up by its id in the current list, so the confirmation gets the listed
    // rows and not a record the chart kept. Without a data provider the list stays empty and
    // nothing opens.
    QList<std::shared_ptr<const OrderSearchDtos>> rows;
    if (DataProvider *cache = dataProvider())
        for (const DataProvider::OrderRow &row : cache->getSoftArrOrderListForUpdatingUI())
            if (row && row->orderId == OptionalText(orderId))
                rows.append(row);
    // An order that is no longer listed opens nothing.
    if (!rows.isEmpty() && positionRequests().canShowOrderCancelConfirm())
        positionRequests().showOrderCancelConfirm(rows, this);
}

// ---------------------------------------------------------------------------
// Alerts, comments, templates

void ChartViewCtr::chartSelectMenuTemplateApply()
{
    // The callback may come after the screen is gone; the QPointer is null by then and the answer
    // is dropped. The other dialog callbacks below use the same guard.
    QPointer<ChartViewCtr> self(this);
    chartRequests().showTemplateApply(chartWindow(), [self](const platform::ObjectPtr &t) {
        if (self)
            self->actApplyTemplate(std::dynamic_pointer_cast<ChartSettings>(t));
    });
}

void ChartViewCtr::chartSelectMenuTemplateSaving(const std::shared_ptr<ChartSettings> &settings)
{
    // Without a record from the caller, the container's current one is saved.
    chartRequests().showTemplateSave(settings ? settings : m_chartView->settings(), chartWindow());
}

void ChartViewCtr::actApplyTemplate(const std::shared_ptr<ChartSettings> &templateSettings)
{
    if (!templateSettings)
        return;
    // The chart goes on with the copy, so the link groups written below do not end up in the
    // template record that was passed in.
    const std::shared_ptr<ChartSettings> t = templateSettings->copyWithZone();
    // The flag is down only while the choosers are set from the template. An early return added
    // before it is raised again would leave it down for the screen's later work.
    m_canResetData = false;
    // The pop-ups follow the template, on the screen's record.
    selectPopupButtonsFromSettings(*t);
    m_canResetData = true;
    m_chartView->setCrosslineEnabled(t->crosslineEnable, false);
    setCrosslineButtonImages(t->crosslineEnable);
    // The link groups belong to the screen, not to the template: a chart in pair group 2 stays
    // there even if the template was saved with group 0. They must be read before m_settings is
    // replaced.
    t->currencyPairLinkType = m_settings->currencyPairLinkType;
    t->intervalLinkType = m_settings->intervalLinkType;
    m_settings = t;
    // From here on the screen and the container are given the same record.
    m_chartView->setSettings(t);
    // Linked charts are told once the new record is in place; group 0 tells none. The pair goes
    // out as its display text, the interval as its index in the chooser.
    if (t->currencyPairLinkType != 0)
        postPairLink(t->currencyPairLinkType, m_pubCurrencyPair->currentText());
    if (t->intervalLinkType != 0)
        postIntervalLink(t->intervalLinkType, m_pubInterval->currentIndex());
    showTrendLineToolsOfTemplate();
}

// ---------------------------------------------------------------------------
// Dialogs

void ChartViewCtr::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The dialog callbacks pass the result of a dynamic cast, which is null when the answer is no
    // ChartSettings; the current record then stays.
    if (!settings)
        return;
    // The screen's reference and the container's are changed together, so that later commands and
    // dialogs start from the record the chart draws with.
    m_settings = settings;
    m_chartView->applySetting(settings);
    m_chartView->redraw();
}

void ChartViewCtr::openChartSettingsDlg(int selectedChart)
{
    QPointer<ChartViewCtr> self(this);
    chartRequests().openChartSettings(m_settings, selectedChart, chartWindow(),
                                      [self](const platform::ObjectPtr &edited) {
                                          if (self)
                                              self->applySetting(std::dynamic_pointer_cast<ChartSettings>(edited));
                                      });
}

void ChartViewCtr::openChartGeneralSettingDlg()
{
    QPointer<ChartViewCtr> self(this);
    chartRequests().showChartDesignSetting(m_settings, chartWindow(), [self](const platform::ObjectPtr &s) {
        if (self)
            self->applySetting(std::dynamic_pointer_cast<ChartSettings>(s));
    });
}

void ChartViewCtr::openPriceAxisScaleSettingDlg()
{
    // The dialog works on a copy, so its edits reach the chart only through the callback. A chart
    // without an axis record starts from a default one.
    const std::shared_ptr<ChartSettingsPriceAxisScale> axis = m_settings->priceAxisScaleSettings();
    auto copy =
        axis ? std::make_shared<ChartSettingsPriceAxisScale>(*axis) : std::make_shared<ChartSettingsPriceAxisScale>();
    QPointer<ChartViewCtr> self(this);
    chartRequests().showPriceAxisScaleSetting(copy, chartWindow(), [self](const platform::ObjectPtr &record) {
        const auto edited = std::dynamic_pointer_cast<ChartSettingsPriceAxisScale>(record);
        if (self && edited)
            self->m_chartView->setSettingsAxisScale(edited);
    });
}

void ChartViewCtr::openChartDisplaySettingDlg()
{
    QPointer<ChartViewCtr> self(this);
    // This callback brings no record, unlike those of the other settings dialogs: m_settings
    // itself was handed over, and the answer only has to redraw.
    chartRequests().showChartDisplaySetting(m_settings, chartWindow(), [self] {
        if (self)
            self->m_chartView->redrawAfterSettingDisplay();
    });
}

void ChartViewCtr::openPrintDlg(std::function<void(bool)> done)
{
    ChartPrinting::openPrintDlg(*m_chartView, std::move(done));
}

void ChartViewCtr::openCSVDlg()
{
    ChartPrinting::openCSVDlg(*m_chartView, chartWindow());
}

bool ChartViewCtr::showTurningPointAlert(const QString &message)
{
    // A screen that is not active returns false without asking the shell at all.
    return m_isActive && shellRequests().showTurningPointAlert(message);
}

// ---------------------------------------------------------------------------
// Cross line (the trend-line tools are in ChartViewCtrTrendLines.cpp)

void ChartViewCtr::chartSelectMenuCrossline(bool on, bool needRedraw)
{
    // Four places hold the cross line state: the container, its menu, the settings record and the
    // button images. They are updated together here; the record's flag is the one actApplyTemplate
    // reads back from a template.
    m_chartView->setCrosslineEnabled(on, needRedraw);
    m_chartView->updateMenuCrossline(on);
    m_settings->crosslineEnable = on;
    setCrosslineButtonImages(on);
}
