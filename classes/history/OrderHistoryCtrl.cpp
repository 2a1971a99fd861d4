/*
 * Turns a search condition into an order request and its records into rows for the history frame,
 * and opens the change history of a selected order. The frame calls makeSearch for a closure that
 * runs the request, and whenSearching and whenFinishSearching around it. The change-history button
 * follows both the search and the selection: it is hidden while a search runs, comes back
 * disabled, and is enabled by selecting a row that has recorded changes. Columns, sort and
 * condition go to and from an OrderHistorySetting through loadSetting and writeSetting.
 */
#include "history/OrderHistoryCtrl.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>

#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "core/settings/OrderHistorySetting.h"
#include "history/HistoryConditionTexts.h"
#include "history/HistoryRowModels.h"
#include "history/OrderHistoryConfirmCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"

namespace {

using Cell = HistoryColumn::Cell;
using Csv = HistoryColumn::Csv;

// The id is the key of the row model's text, while sortName is the separate key for sorting:
// orderReceivedDate, for one, sorts as orderDateTime.
HistoryColumn col(const char *id, const char *key, const char *sortName, int width, Cell cell = Cell::Text,
                  bool fixed = false, Csv csv = Csv::Text)
{
    return {QString::fromLatin1(id), QString::fromLatin1(key), QString::fromLatin1(sortName), cell, csv, width, fixed};
}

// The code -1 means no restriction and becomes an empty text, as a missing code does; another code
// goes through unchanged, so 1 stays 1.
QString emptyForAll(const OptionalText &code)
{
    return textOrEmpty(code) == u"-1" ? QString() : textOrEmpty(code);
}

} // namespace

const HistoryColumns &OrderHistoryCtrl::orderColumns()
{
    // The sort names are literal keys and not display texts. Spellings such as orderQry and
    // ExecQry have to stay as they are, since a corrected one would be a different key.
    static const HistoryColumns columns = {
        col("orderReceivedDate", "OHW_Header_OrderAcceptanceDateTime", "orderDateTime", 172),
        col("orderId", "OHW_Header_OrderID", "orderId", 90),
        col("symbolCode", "OHW_Header_CurrencyPair", "symbolCode", 80, Cell::PairText, true),
        col("orderSubId", "OHW_Header_OrderMethod", "orderMethod", 80),
        col("buySellType", "OHW_Header_SellBuy", "side", 50, Cell::SideBadge, true, Csv::SideText),
        col("orderDiv", "OHW_Header_OrderType", "orderDivision", 80),
        col("straddle", "OHW_Header_CrossOrder", "crossOrderDivision", 70),
        col("closeSeq", "OHW_Header_CloseSeq", "closeSeq", 110),
        col("closeOption", "OHW_Header_CloseOption", "closeOption", 120),
        col("orderQty", "OHW_Header_OrderLotNumber", "orderQry", 70, Cell::Text, true),
        col("execQty", "OHW_Header_DealtLotNumber", "ExecQry", 70),
        col("orderType", "OHW_Header_ExecutionCondition", "orderType", 130),
        col("orderPrice", "OHW_Header_SpecifiedRate", "price", 80),
        col("adjPrice", "OHW_Header_Trial", "adjPrice", 80),
        col("execPrice", "OHW_Header_DealtPrice", "execPrice", 80),
        col("orderCancelDateTime", "OHW_Header_DealtCancelledDateTime", "execCancelDateTime", 172),
        col("orderStatus", "OHW_Header_OrderStatus", "orderStatus", 150),
        col("activateDateTime", "OHW_Header_ActivateDateTime", "activateDateTime", 172),
        col("activatePrice", "OHW_Header_ActivatePrice", "activatePrice", 80),
        col("orderExpireType", "OHW_Header_Expiration", "timeInForce", 130),
        col("startTime", "OHW_Header_TimeSpecification", "startTime", 130),
        col("slippage", "OHW_Header_AllowSlip", "slippagePrice", 80),
        col("pipSpread", "OLS_Pip", "pipSpread", 60),
        col("acceptSpread", "ORD_Allowable_Spread", "acceptSpread", 90),
        col("triggerSymbolCode", "OHW_Header_TriggerSymbolCode", "activateSymbolCode", 90, Cell::PairText),
        col("triggerMonitorRate", "OHW_Header_TriggerMonitorRate", "activateTargetRate", 80),
        col("repeatInterval", "OHW_Header_RepeatInterval", "repeatInterval", 80),
        col("repeatEndDate", "OHW_Header_RepeatEndDate", "repeatEndDate", 90),
    };
    return columns;
}

const QList<QPair<QString, bool>> &OrderHistoryCtrl::addedColumns()
{
    // A saved layout knows only the columns of its time. A column that joins orderColumns later is
    // listed here under the same identifier, so that loadSetting can pass it on with the old
    // layout.
    static const QList<QPair<QString, bool>> added = {
        {QStringLiteral("closeSeq"), false},          {QStringLiteral("closeOption"), false},
        {QStringLiteral("activateDateTime"), false},  {QStringLiteral("activatePrice"), false},
        {QStringLiteral("acceptSpread"), true},       {QStringLiteral("triggerSymbolCode"), true},
        {QStringLiteral("triggerMonitorRate"), true}, {QStringLiteral("repeatInterval"), true},
        {QStringLiteral("repeatEndDate"), true},
    };
    return added;
}

OrderHistoryCtrl::OrderHistoryCtrl(QWidget *parent)
    : HistoryListScreen(kScreenType, orderColumns(),
                        Texts{QStringLiteral("OHW_OrderHistory"), QString(), QStringLiteral("OHW_ChangeCondition"),
                              QStringLiteral("OHW_Update"), QStringLiteral("OHW_CSVOutPut"),
                              QStringLiteral("OHW_Label_BeingSearch"), QStringLiteral("OHW_CurrentInformation"),
                              QStringLiteral("OHW_PrintItem"), QStringLiteral("OHW_GearTooltip"),
                              QStringLiteral("OHW_PrintTooltip"), QStringLiteral("OHW_BTN_ChangeCondtion_ToolTip"),
                              QStringLiteral("OHW_BTN_Update_ToolTip"), QStringLiteral("OHW_BTN_CSV_ToolTip"),
                              QStringLiteral("OHW_BTN_TableSetting_ToolTip"), QStringLiteral("HSC_duration"),
                              QStringLiteral("OHW_Duration")},
                        Features{}, parent)
{
    m_btnChangingHistory = new QPushButton(controls().topView);
    m_btnChangingHistory->setObjectName(QStringLiteral("btnChangingHistory"));
    // Nothing is selected yet, so there is no order whose changes could be opened.
    m_btnChangingHistory->setEnabled(false);
    // Inserting at the update button's index puts the new button just before it. Were that button
    // not in the row, indexOf would give -1 and the new one would go to the end.
    controls().toolRow->insertWidget(controls().toolRow->indexOf(controls().btnUpdate), m_btnChangingHistory);
    connect(m_btnChangingHistory, &QPushButton::clicked, this, [this] { btnChangingHistoryAction(); });
    // The connection belongs to the table's present selection model. Giving a Qt view another
    // model also replaces its selection model, and the connection would then have to be made
    // again.
    connect(contentTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(); });
    const auto tooltips = [this] {
        m_btnChangingHistory->setToolTip(TooltipSetting::isShowTooltip()
                                             ? localizedString(QStringLiteral("OHW_BTN_ChangingHistory_ToolTip"))
                                             : QString());
    };
    // Called once by hand, because the notification tells only of later changes of the tooltip
    // setting.
    tooltips();
    observe(TooltipSetting::kChangeTooltipNotification, tooltips);
    m_btnChangingHistory->setText(localizedString(QStringLiteral("OHW_ChangingHistory")));
}

// Builds the request from the model and the frame's paging and sorting. The condition must not be
// null, as it is dereferenced without a test.
OrderSearchConditionDto OrderHistoryCtrl::conditionOf(const SearchInput &input)
{
    const HistorySearchModel &model = *input.condition;
    OrderSearchConditionDto condition;
    condition.orderReceivedDateTimeFrom = textOrEmpty(model.strTimeFrom);
    condition.orderReceivedDateTimeTo = textOrEmpty(model.strTimeTo1);
    // Of the model, only the received period, the pair and the side enter the request. The
    // remaining criteria are fixed here: empty texts, and 0 for the order status.
    condition.execDateTimeFrom = QString();
    condition.execDateTimeTo = QString();
    condition.symbolCode = emptyForAll(model.currencyPairEnum);
    condition.orderDiv = QString();
    condition.side = emptyForAll(model.sellBuyTypeEnum);
    condition.orderStatus = QStringLiteral("0");
    condition.orderSubId = QString();
    condition.tableResultCondtionDto.pageRowSize = input.pageRowSize;
    // An empty page index asks for the first page; an index of 3 is sent as 3.
    condition.tableResultCondtionDto.pageIndex = input.pageIndex.isEmpty() ? QStringLiteral("1") : input.pageIndex;
    condition.tableResultCondtionDto.sortname = input.sortName;
    condition.tableResultCondtionDto.sortorder = input.sortOrder;
    return condition;
}

HistoryListScreen::Search OrderHistoryCtrl::makeSearch(const SearchInput &input) const
{
    // The closure owns a copy of the whole condition and uses no member, so it does not depend on
    // the screen or on the input still being there when it runs.
    return [condition = conditionOf(input)](WebService &service) mutable {
        SearchOutput out;
        // This copy takes the paging request into the call and is read for the total count
        // afterwards.
        TableResultConditionDto page = condition.tableResultCondtionDto;
        const auto records = service.getOrderInformationByCondition(
            condition, page, out.result,
            methodTag(QStringLiteral("OrderHistoryCtrl"), QStringLiteral("getDataFromWebService")));
        for (const OrderSearchDtos &record : records.value_or(QList<OrderSearchDtos>()))
            out.rows.append(OrderHistoryModel::initWithDto(record));
        // Without records the count is left missing, so a failed call is not reported as a search
        // with a known total. An empty list of records still passes its count on.
        out.totalCount = records ? page.totalCount : OptionalText();
        return out;
    };
}

QList<HistoryListScreen::ConditionField> OrderHistoryCtrl::conditionFields(HistorySearchModel &model) const
{
    const QString pair = historytexts::currencyPairText(model);
    const QString side = historytexts::sellBuyText(model);
    // The texts are also written into the caller's model, so the model that writeSetting stores
    // carries the same wording as the condition line.
    model.currencyPair = pair;
    model.sellBuyType = side;
    return {{QStringLiteral("HSC_currencyPair"), QStringLiteral("OHW_CurrencyPair"), pair},
            {QStringLiteral("HSC_sellBuyType"), QStringLiteral("OHW_SellBuyType"), side}};
}

void OrderHistoryCtrl::showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent)
{
    dialog.showSearchHistoryFormOrderDlg(historySearchModel(), parent);
}

void OrderHistoryCtrl::whenSearching()
{
    // During a search the rows may be about to be replaced, so their changes cannot be opened.
    m_btnChangingHistory->hide();
}

void OrderHistoryCtrl::whenFinishSearching()
{
    m_btnChangingHistory->show();
    // The selection belonged to the earlier rows; a row of the new result has to be selected
    // before the button works again.
    m_btnChangingHistory->setEnabled(false);
}

void OrderHistoryCtrl::tableViewSelectionDidChange()
{
    const QModelIndexList rows = contentTable()->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return; // the button keeps its state
    const HistoryRowPtr row = contentTable()->rowAt(rows.constFirst().row());
    // Only a flag of 1 enables the button. A missing row, a missing flag or another value disables
    // it, so moving from a changed order to an unchanged one turns it off.
    m_btnChangingHistory->setEnabled(row && textOrEmpty(row->valueForKey(QStringLiteral("correctDetailFlag"))) == u"1");
}

void OrderHistoryCtrl::btnChangingHistoryAction()
{
    const QModelIndexList rows = contentTable()->selectionModel()->selectedRows();
    // This can happen with the button enabled, because clearing the selection leaves the button's
    // state alone.
    if (rows.isEmpty())
        return;
    const HistoryRowPtr row = contentTable()->rowAt(rows.constFirst().row());
    if (!row)
        return;
    // The dialog lives in this call and gets its own copies of the two texts. Both must be set
    // before it is shown, as its first show writes them into the heading and sends the order id to
    // the service.
    OrderHistoryConfirmCtrl dialog(parentWindow());
    dialog.setStringCurrencyPair(textOrEmpty(row->valueForKey(QStringLiteral("symbolCode"))));
    dialog.setStringOrderId(textOrEmpty(row->valueForKey(QStringLiteral("orderId"))));
    centerWindowOnWindow(&dialog, parentWindow());
    showModalWindowAboveParent(&dialog, parentWindow());
}

void OrderHistoryCtrl::loadSetting()
{
    const std::shared_ptr<OrderHistorySetting> setting = settingRecord<OrderHistorySetting>();
    // Without a stored setting the table gets its default columns, and no search condition is
    // taken from the record.
    if (!setting || !hasStoredSetting()) {
        applyColumnLayout(contentTable()->defaultLayout());
        return;
    }
    ColumnLayout layout = ColumnLayout::ofLists(setting->arrayVisibleColumn, setting->arrayInvisibleColumn);
    layout.sortState = setting->sortingState;
    // The saved sort column is used only if the layout still shows it; otherwise the sort would
    // rest on a column the user cannot see.
    if (setting->sortingColumn && layout.isShown(setting->sortingColumn->identifier))
        layout.sortColumn = setting->sortingColumn->identifier;
    // The layout is moved away here, so nothing may read it after this call.
    applyColumnLayout(std::move(layout), addedColumns());
    takeSettingModel(setting->historySearchModel);
}

void OrderHistoryCtrl::writeSetting()
{
    const std::shared_ptr<OrderHistorySetting> setting = settingRecord<OrderHistorySetting>();
    if (!setting)
        return;
    const ColumnLayout layout = columnLayout();
    setting->historySearchModel = historySearchModel();
    setting->arrayVisibleColumn = layout.shown;
    setting->arrayInvisibleColumn = layout.hidden;
    // A column that is not shown is not saved as the sort column, which matches the test in
    // loadSetting.
    const auto sorted = layout.isShown(layout.sortColumn) ? layout.find(layout.sortColumn) : nullptr;
    setting->sortingColumn = sorted ? sorted->columnSelected : nullptr;
    // With no sort column there is nothing to sort by, so the state is saved as Unsorted whatever
    // the layout holds.
    setting->sortingState = layout.sortColumn.isEmpty() ? ColumnLayout::Unsorted : layout.sortState;
}
