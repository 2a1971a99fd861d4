/*
 * Shows the orders of a whole snapshot and narrows them with four filters. refreshUI and
 * refreshUIWithData rebuild every row, while updateListInScreen first tries to replace just the
 * rows whose records changed and falls back to the same rebuild. The filters act in the table's
 * proxy, so m_dataListOrigin stays complete and the cancel and change rules can see legs that are
 * filtered out. A filter choice clears the selection, filters anew and then sets the buttons.
 */
#include "positions/orderlist/OrderListViewCtr.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/settings/OrderListSettingInfo.h"
#include "mainwindow/api/MDIDelegate.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "positions/common/FilterPopup.h"
#include "positions/common/ListTableView.h"
#include "push/cache/DataProvider.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"

namespace {

// One pointer for the order lists together, separate from the one the table of the selected
// positions uses. It reads null once the dialog is destroyed.
QPointer<OrderCancelConfirmDlg> &cancelDialogOfOrderLists()
{
    static QPointer<OrderCancelConfirmDlg> dialog;
    return dialog;
}

} // namespace

OrderListViewCtr::OrderListViewCtr(QWidget *parent)
    : OrderTableController(QStringLiteral("OrderListViewCtr"), kScreenType, &cancelDialogOfOrderLists(), parent)
{
    // Must come first: buildFilters puts its boxes into the top view and bar layout and hooks its
    // filter into the table's proxy.
    buildViews();
    buildFilters();
    m_gearMenuItem1 = gearMenu()->addAction(localizedString(QStringLiteral("OLS_Print_Menu")));
    m_gearMenuItem1->setFont(UiSettings::appFontWithSize(12));
    connect(m_gearMenuItem1, &QAction::triggered, this, [this] { clickGearMenuItem1(); });
    // A QMenu does not show the tooltips of its actions unless told to; setToolTips gives the
    // print item one.
    gearMenu()->setToolTipsVisible(true);
    resize(670, 148);
}

bool OrderListViewCtr::checkOrderCancelIsShowing()
{
    const OrderCancelConfirmDlg *dialog = cancelDialogOfOrderLists();
    return dialog && dialog->isVisible();
}

void OrderListViewCtr::buildFilters()
{
    const auto combo = [this](const char *name) {
        auto *box = new FilterPopup(topView());
        box->setObjectName(QLatin1String(name));
        // Qt emits activated for a choice by the user, not for setCurrentIndex, so
        // addItemCurrencyPair can refill its box without running filterChanged and losing the
        // selection.
        connect(box, &QComboBox::activated, this, [this] { filterChanged(); });
        return box;
    };
    m_popUpCurrencyPair = combo("popUp_currencyPair");
    m_popUpOtherType = combo("popUp_otherType");
    m_popUpSellBuy = combo("popUp_sellBuy");
    m_popUpExecutionCondition = combo("popUp_executionCondition");
    int at = 0;
    for (QComboBox *box : {m_popUpCurrencyPair, m_popUpOtherType, m_popUpSellBuy, m_popUpExecutionCondition})
        barLayout()->insertWidget(at++, box);
    barLayout()->insertSpacing(at, 8);

    // The fixed items are the texts the rows' code tables give.
    m_popUpCurrencyPair->addItem(localizedString(QStringLiteral("PLS_ComboBox_CurrencyPair")));
    // Item 0 of each box is its heading and means no filter; passesFilters tests for an index
    // above 0. A new box needs such a heading too.
    m_popUpOtherType->addItems({localizedString(QStringLiteral("OLS_Popup_OrderType")),
                                textOrEmpty(orderDivisionText(QStringLiteral("1"))),
                                textOrEmpty(orderDivisionText(QStringLiteral("3")))});
    m_popUpSellBuy->addItems({localizedString(QStringLiteral("OLS_Popup_SellBuy")),
                              textOrEmpty(sideText(QStringLiteral("2"))), textOrEmpty(sideText(QStringLiteral("1")))});
    m_popUpExecutionCondition->addItem(localizedString(QStringLiteral("OLS_Popup_ExecutionCondition")));
    for (const char *code : {"2", "3", "9", "10", "11", "12", "14", "15", "16", "17", "18"})
        m_popUpExecutionCondition->addItem(textOrEmpty(orderTypeText(QLatin1String(code))));

    // The filter reads the boxes at the moment it runs, so a changed choice takes effect only
    // after a refilter. An index without a row is filtered out.
    listTable()->proxy()->setFilter([this](int sourceRow) {
        const OrderModel::Ptr row = m_model->rowAt(sourceRow);
        return row && passesFilters(*row);
    });
}

void OrderListViewCtr::awakeFromNib()
{
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(localizedString(QStringLiteral("OLS_Title_Window")));
    // The cast gives null when the local setting is missing or of another kind.
    setOrderSettingInfo1(std::dynamic_pointer_cast<OrderListSettingInfo>(localSetting()));
    loadSetting();
    setUpObservers();
    setToolTips();
    observe(TooltipSetting::kChangeTooltipNotification, [this] { setToolTips(); });
    refreshUI();
}

void OrderListViewCtr::saveLocalSetting()
{
    if (isLoaded())
        setLocalSetting(saveLocalSettingInfo());
}

QStringList OrderListViewCtr::defaultShownColumns() const
{
    return {
        QStringLiteral("orderId"),         QStringLiteral("orderStatus"),       QStringLiteral("symbolCode"),
        QStringLiteral("orderSubId"),      QStringLiteral("buySellType"),       QStringLiteral("orderDiv"),
        QStringLiteral("straddle"),        QStringLiteral("orderType"),         QStringLiteral("orderPrice"),
        QStringLiteral("adjPrice"),        QStringLiteral("orderQty"),          QStringLiteral("orderReceivedDate"),
        QStringLiteral("orderExpireType"), QStringLiteral("startTime"),         QStringLiteral("slippage"),
        QStringLiteral("acceptSpread"),    QStringLiteral("triggerSymbolCode"), QStringLiteral("triggerMonitorRate"),
        QStringLiteral("repeatInterval"),  QStringLiteral("repeatEndDate"),     QStringLiteral("pipSpread")};
}

QStringList OrderListViewCtr::defaultHiddenColumns() const
{
    return {QStringLiteral("closeSeq"), QStringLiteral("closeOption"), QStringLiteral("activateDateTime"),
            QStringLiteral("activatePrice")};
}

QList<std::pair<QString, bool>> OrderListViewCtr::versionUpColumns() const
{
    // The flags follow the default lists: true for columns shown by default, false for the four
    // hidden ones.
    return {{QStringLiteral("closeSeq"), false},          {QStringLiteral("closeOption"), false},
            {QStringLiteral("activateDateTime"), false},  {QStringLiteral("activatePrice"), false},
            {QStringLiteral("acceptSpread"), true},       {QStringLiteral("triggerSymbolCode"), true},
            {QStringLiteral("triggerMonitorRate"), true}, {QStringLiteral("repeatInterval"), true},
            {QStringLiteral("repeatEndDate"), true}};
}

// ---- Refresh paths ----

void OrderListViewCtr::refreshUI()
{
    CVN_ASSERT(platform::isMainThread(), return );
    rebuild(dataProvider()->getSoftArrOrderListForUpdatingUI());
}

void OrderListViewCtr::refreshUIWithData(const push::OrderList &orders)
{
    CVN_ASSERT(platform::isMainThread(), return );
    rebuild(orders);
}

void OrderListViewCtr::rebuild(const push::OrderList &orders)
{
    // The order matters: addItemCurrencyPair collects the pairs from the new m_dataListOrigin, and
    // it may drop a chosen pair that is gone, which has to happen before the new rows are shown
    // through the filter.
    m_dataListOrigin = rowsOfRecords(orders);
    addItemCurrencyPair();
    showRows(m_dataListOrigin);
}

void OrderListViewCtr::updateListInScreen(const push::OrderList &orders)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The records of the rows, each where its row stands (a tick of the
    // list as it was): nothing to look up.
    if (orders.size() == m_dataListOrigin.size()) {
        // Compares record pointers, not contents, and stops at the first null or different one.
        // Two empty lists count as equal and return at once.
        qsizetype same = 0;
        while (same < orders.size() && orders.at(same) && orders.at(same) == m_dataListOrigin.at(same)->orderSearchDTos)
            ++same;
        if (same == orders.size())
            return;
    }
    // The changed records' rows, in place. Orders come and go with their
    // pushes, which rebuild the rows; the tick rebuilds them when its list
    // holds other orders than the rows (the lists read again after a
    // request whose reply was lost, with no push of what it did).
    QHash<QString, std::shared_ptr<const OrderSearchDtos>> byLeg;
    // The key is the order id and the leg number, such as 1001|3; the separator keeps 12 with 3
    // apart from 1 with 23. The number is parsed as initWithDto parses orderSubIdCompare, so both
    // sides give the same key.
    for (const auto &record : orders)
        if (record)
            byLeg.insert(textOrEmpty(record->orderId) + u'|' + QString::number(leadingInt(record->orderSubId)), record);
    // Equal counts alone do not prove the same legs: with rows A, B and a tick of A, C both counts
    // are 2, and the lookup of B below fails and rebuilds.
    if (byLeg.size() != m_dataListOrigin.size()) {
        rebuild(orders);
        return;
    }
    // The replacements go into a copy, which is simply dropped if a missing leg turns the update
    // into a rebuild.
    QList<OrderModel::Ptr> rows = m_dataListOrigin;
    bool changed = false;
    for (OrderModel::Ptr &row : rows) {
        const auto it = byLeg.constFind(row->orderId + u'|' + QString::number(row->orderSubIdCompare));
        if (it == byLeg.constEnd()) {
            rebuild(orders);
            return;
        }
        // An unchanged record keeps its row object; for a changed one the loop's reference puts a
        // new row in the same place.
        if (*it == row->orderSearchDTos)
            continue;
        row = OrderModel::initWithDto(*it);
        changed = true;
    }
    // Reached when the same records arrive in another order: the rows keep their places and the
    // table is left alone.
    if (!changed)
        return;
    m_dataListOrigin = rows;
    showRows(m_dataListOrigin);
}

void OrderListViewCtr::addItemCurrencyPair()
{
    QSet<QString> texts;
    for (const OrderModel::Ptr &row : std::as_const(m_dataListOrigin))
        texts.insert(row->symbolCode);
    // The entries follow the order of the market conditions, not of the rows. With rows in USD/JPY
    // and EUR/JPY and conditions listing EUR/JPY, GBP/JPY, USD/JPY, the box gets its heading,
    // EUR/JPY and USD/JPY.
    QStringList wanted{localizedString(QStringLiteral("PLS_ComboBox_CurrencyPair"))};
    for (const auto &pair : dataProvider()->getSoftArrMarketConditionServerForUpdatingUI())
        if (pair && texts.contains(textOrEmpty(pair->symbolText)))
            wanted.append(textOrEmpty(pair->symbolText));
    QStringList current;
    for (int i = 0; i < m_popUpCurrencyPair->count(); ++i)
        current.append(m_popUpCurrencyPair->itemText(i));
    // Most rebuilds should not disturb the box, so equal entries leave it and its choice
    // untouched.
    if (current == wanted)
        return;
    // The choice is remembered as text, since clear() drops it and the same pair may return at
    // another index. If the pair is gone, indexOf gives -1 and the box falls back to its heading.
    const QString chosen = m_popUpCurrencyPair->currentIndex() > 0 ? m_popUpCurrencyPair->currentText() : QString();
    m_popUpCurrencyPair->clear();
    m_popUpCurrencyPair->addItems(wanted);
    const int again = chosen.isEmpty() ? 0 : int(wanted.indexOf(chosen));
    m_popUpCurrencyPair->setCurrentIndex(again > 0 ? again : 0);
    // Needed because setting the index from code does not run filterChanged.
    listTable()->proxy()->refilter();
}

// ---- Filters ----

bool OrderListViewCtr::passesFilters(const OrderModel &row) const
{
    if (m_popUpCurrencyPair->currentIndex() > 0 && row.symbolCode != m_popUpCurrencyPair->currentText())
        return false;
    // "Settlement" keeps every settlement kind (specified, plain, search).
    if (m_popUpOtherType->currentIndex() > 0
        && !row.orderDiv.contains(m_popUpOtherType->currentText(), Qt::CaseInsensitive))
        return false;
    // The row keeps the raw side code, so it is turned into text here before the comparison.
    if (m_popUpSellBuy->currentIndex() > 0 && textOrEmpty(sideText(row.buySellType)) != m_popUpSellBuy->currentText())
        return false;
    if (m_popUpExecutionCondition->currentIndex() > 0 && row.orderType != m_popUpExecutionCondition->currentText())
        return false;
    return true;
}

void OrderListViewCtr::filterChanged()
{
    // The selection goes first, so that no row stays selected once the filter hides it; the
    // buttons come last because they depend on both the selection and the remaining rows.
    deselectAllWhenFilter();
    listTable()->proxy()->refilter();
    updateButtons();
}

// ---- Rules ----

OrderListViewCtr::Rows OrderListViewCtr::legsToCancel(const Rows &selected) const
{
    // Every leg of the order, also the legs the filters hide.
    return ordertable::gatherLegs(selected, m_dataListOrigin);
}

bool OrderListViewCtr::canChange(const OrderModel &row) const
{
    return !ordertable::isTrailOrder(row, dataList()) && ordertable::canOrderChange(row, m_dataListOrigin, true)
        && hasChangeWindow(row);
}

void OrderListViewCtr::updateButtons()
{
    const Rows selected = selectedRows();
    if (listTable()->rowCount() == 0) {
        setCancelEnabled(false);
        setChangeEnabled(false);
        setCancelItemsEnabled(false, false);
        listTable()->checkboxAll()->setChecked(false);
        return;
    }
    // Starts true, so an empty selection leaves cancel-all enabled while cancelling the selection
    // is off. Two selected rows, one with cancelableFlag 0, turn both off.
    bool allCancelable = true;
    for (const OrderModel::Ptr &row : selected)
        allCancelable = allCancelable && leadingInt(row->cancelableFlag) != 0;
    const bool cancelSelected = !selected.isEmpty() && allCancelable;
    setCancelEnabled(cancelSelected);
    setCancelItemsEnabled(cancelSelected, allCancelable);
    bool change = false;
    if (selected.size() == 1) {
        const OrderModel &row = *selected.first();
        change = leadingInt(row.correctableFlag) != 0 && canChange(row);
    }
    setChangeEnabled(change);
    // Three cases: no selection unchecks the box, a fully cancellable one checks it, and a
    // selection holding a row that cannot be cancelled leaves it as it was.
    if (selected.isEmpty())
        listTable()->checkboxAll()->setChecked(false);
    else if (!hasSelectedRowNotCancelable())
        listTable()->checkboxAll()->setChecked(true);
}

// ---- Printing and tooltips ----

QStringList OrderListViewCtr::printCaptions() const
{
    return {localizedString(QStringLiteral("OLS_Title_Window")),
            platform::format(QStringLiteral("%@    %@    %@    %@"), m_popUpCurrencyPair->currentText(),
                             m_popUpOtherType->currentText(), m_popUpSellBuy->currentText(),
                             m_popUpExecutionCondition->currentText())};
}

void OrderListViewCtr::clickGearMenuItem1()
{
    printTableImage(getCaptureImage(), printCaptions(), listTable()->captureRect());
}

void OrderListViewCtr::setToolTips()
{
    const bool on = TooltipSetting::isShowTooltip();
    // With tooltips switched off each text is empty, which clears what an earlier call set, so one
    // pass serves both states.
    const auto text = [on](const char *key) { return on ? localizedString(QLatin1String(key)) : QString(); };
    m_popUpCurrencyPair->setToolTip(text("OLS_CurrencyPair_Tooltip"));
    m_popUpOtherType->setToolTip(text("OLS_OtherType_Tooltip"));
    m_popUpSellBuy->setToolTip(text("OLS_SellBuy_Tooltip"));
    m_popUpExecutionCondition->setToolTip(text("OLS_ExecutionCondition_Tooltip"));
    // The item index goes from 0 to 2 while the text keys count 1 and 2.
    cancelItem(0)->setToolTip(text("OLS_CancelOrder_ComboxBoxTooltip_Item1"));
    cancelItem(2)->setToolTip(text("OLS_CancelOrder_ComboxBoxTooltip_Item2"));
    rightclick_item1()->setToolTip(text("OLS_RightClick_ChangeOrder_ToolTip"));
    rightclick_item2()->setToolTip(text("OLS_RightClick_DeleteOrder_ToolTip"));
    m_gearMenuItem1->setToolTip(text("OLS_Print_Menu_Tooltip"));
}
