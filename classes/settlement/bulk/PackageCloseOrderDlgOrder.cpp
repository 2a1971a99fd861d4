// The package settlement window's order road: the inputs read, the check,
// the confirmation, the one request (off the GUI thread) and its outcome,
// and the wait for the execution of a settlement that deals at once.
#include "settlement/bulk/PackageCloseOrderDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "WebService/WebService.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "push/records/PushOrderDetail.h"
#include "settlement/bulk/PackageCloseOrderConfirmCtrl.h"
#include "settlement/bulk/PackageCloseOrderPositionListCtr.h"
#include "settlement/views/RatePanelCtrl.h"
#include "settlement/views/RateStepperController.h"
#include "settlement/common/SettlementNumberField.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/kit/ListWindowUtils.h"

namespace {

// Fetched anew at each call and possibly null. Both callers test the pointer before reading a
// flag, and null counts as a flag that is off: the spread alert is not suppressed and deal
// acceptance is off.
std::shared_ptr<OrderOperationSettings> liveOperation()
{
    return OrderSettings::getOrderSettings()->orderOperation();
}

} // namespace

// Takes one snapshot of the window for the check and the request builder, so neither reads a
// widget itself. Numeric inputs travel as a value and, for most of them, also as the text typed.
PackageCloseOrderInput PackageCloseOrderDlg::collectInput() const
{
    PackageCloseOrderInput in;
    in.orderTypeValue = m_orderTypeValue;
    in.excutionConditionValue = m_excutionConditionValue;
    in.excutionValue2 = m_excutionValue2;
    in.timeLimitValue = m_timeLimitValue;
    in.symbolCode = m_posItem ? textOrEmpty(m_posItem->symbolCode) : m_symbolCode;
    in.posSide = m_posItem ? textOrEmpty(m_posItem->side) : m_side;
    // The pointers in m_c start as null, so the controls are read only once m_loaded is set. Until
    // then these fields keep the defaults of the input struct.
    if (m_loaded) {
        in.allowedSlipValue = qint64(m_c.allowedSlip->number());
        in.allowedSlipValueStr = m_c.allowedSlip->text();
        in.allowableSpreadText = m_c.allowableSpread->field()->text();
        in.normalTrialValue = m_c.normalTrail->number();
        in.normalTrialValueStr = m_c.normalTrail->text();
        in.trialOCOValue = m_c.trailOCO->number();
        in.trialOCOValueStr = m_c.trailOCO->text();
        in.activateValue = m_c.activate->number();
        in.activateValueStr = m_c.activate->text();
        in.normalDate = m_c.normalCalendar->dateValue();
        in.limitDate = m_c.limitCalendar->dateValue();
        in.hour = m_c.txtHour->text();
        in.minute = m_c.txtMinute->text();
    }
    in.showAllowableSpread = m_showAllowableSpread;
    in.bid = m_mBIDValue;
    in.ask = m_mASKValue;
    in.decimalEffectiveDigit = settlementui::decimalsOfCode(m_symbolCode);
    const auto operation = liveOperation();
    in.notDisplayAllowableSpreadAlert = operation && operation->notDisplayAllowableSpreadAlert;
    // A package of buys ("1") is settled by selling, so it takes the bid text. A package of sells
    // is settled by buying and takes the ask.
    in.streamingPrice = m_side == QLatin1String("1") ? m_ratePanel->bidValueStr() : m_ratePanel->askValueStr();
    in.rateValue = m_rateStepperController->rateValue();
    in.rateValueStr = m_rateStepperController->rateValueStr();
    in.rateOCOValue = m_rateStepperControllerOCO->rateValue();
    // Rows that are not ticked go in as well, with their check flag. Whoever reads the input must
    // test that flag before counting a row.
    for (const PackagePosListModel &row : m_positionList->dataList())
        in.rows.append({textOrEmpty(row.positionId), row.check, PackageCloseOrderPositionListCtr::closeLotText(row),
                        PackageCloseOrderPositionListCtr::closeLotNum(row), leadingInt64(row.remainLot)});
    in.totalLot = m_positionList->totalLot();
    return in;
}

// ---------------------------------------------------------------- ordering

void PackageCloseOrderDlg::clickOrder()
{
    // A field being edited ends its editing.
    m_c.btnOrder->setFocus();
    placeOrder(m_c.chkDisplayConfirm->isChecked());
}

// Clicks on the other pages are ignored. On the streaming page the click itself is the order, so
// it skips the confirmation whatever the check box last said.
void PackageCloseOrderDlg::mouseLeftClick()
{
    if (m_orderTypeValue == PackageCloseOrderInput::Streaming)
        placeOrder(false);
}

// Both ways of ordering meet here. The order is fixed: refuse when busy, check, freeze the
// request, then confirm or send.
void PackageCloseOrderDlg::placeOrder(bool withConfirmation)
{
    // Stops a second settlement while a confirmation is open, since showConfirmation() sets busy
    // first. A quick second click on a price panel could otherwise order the same positions twice.
    if (isBusy() || isClosed())
        return;
    // The check and the request items use this same snapshot, so what was checked is what is sent.
    const PackageCloseOrderInput input = collectInput();
    const PackageCloseOrderRequest::Check check = PackageCloseOrderRequest::validateData(input);
    if (check.message) {
        // The spread's own alert stands for its message.
        if (check.spreadAlert)
            shellRequests().showAllowableSpreadAlert(this);
        else
            showWarningBox(*check.message, QStringLiteral("ERR_BOX_TITLE"));
        return;
    }
    // The request is frozen here. Rates and positions may change while the confirmation is open,
    // but closeOrder() sends these items and does not read the inputs again.
    m_exitOrderArr = PackageCloseOrderRequest::buildParamsForService(input);
    m_arrPosCheck.clear();
    for (const PackagePosListModel &row : m_positionList->dataList())
        if (row.check)
            m_arrPosCheck.append(row);
    if (withConfirmation)
        showConfirmation();
    else
        closeOrder();
}

void PackageCloseOrderDlg::showConfirmation()
{
    // Must come before the modal call below, which keeps handling events. placeOrder() refuses
    // while this is set.
    setBusy(true);
    m_confirmDlg = std::make_unique<PackageCloseOrderConfirmCtrl>();
    PackageCloseOrderConfirmCtrl *confirm = m_confirmDlg.get();
    confirm->setDelegate(this);
    confirm->setPosItem(m_posItem, settlementui::pairTextOfCode(m_symbolCode));
    confirm->setPosArray(m_arrPosCheck);
    confirm->setRateOCOStr(m_rateStepperControllerOCO->rateValueStr());
    confirm->setRateNormalStr(m_rateStepperController->rateValueStr());
    confirm->setDateNormal(m_c.normalCalendar->dateValue());
    confirm->setDateMargin(m_c.limitCalendar->dateValue());
    confirm->setHourString(platform::format(text("PLO_HOUR_AND_MINUTE_FORMAT"), leadingInt(m_c.txtHour->text()),
                                            leadingInt(m_c.txtMinute->text())));
    confirm->setTrailMarginValue(m_c.normalTrail->field()->text());
    confirm->setTrailMarginOCOValue(m_c.trailOCO->text());
    confirm->setExcutionStr(m_c.popUpExecution->currentText());
    const qint64 e = m_excutionConditionValue;
    // Executions 14, 15 and 16 take an activation price, and only on the normal page. Elsewhere
    // the confirmation gets an empty text.
    const bool activation = m_orderTypeValue == PackageCloseOrderInput::Normal && (e == 14 || e == 15 || e == 16);
    confirm->setActivateStr(activation ? m_c.activate->text() : QString());
    // The confirmation gets the plain execution and the activation price separately: 14 goes in as
    // 2, 15 as 3 and 16 as 9. Without activation the value passes unchanged, so 3 stays 3.
    const qint64 shown = !activation ? e : e == 14 ? 2 : e == 15 ? 3 : 9;
    confirm->setUpViewWithOrderType(m_orderTypeValue, shown, m_timeLimitValue, m_excutionValue2, QStringLiteral("0"));
    confirm->reLocateWindow(frameGeometry(), confirm);
    // The window may be destroyed while the modal confirmation runs, and m_confirmDlg goes with
    // it. The guard is therefore tested first below, before confirm is touched.
    QPointer<PackageCloseOrderDlg> self(this);
    confirm->showModalWindowWithParentWindow(this);
    // Back leaves the window as it was.
    if (self && confirm->buttonResult() != 1 && !isHidden())
        setBusy(false);
}

// Reached through the delegate set in showConfirmation(). There is no second check: the items
// built before the confirmation opened are sent as they are.
void PackageCloseOrderDlg::clickConfirmBtn()
{
    closeOrder();
}

void PackageCloseOrderDlg::closeOrder()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Executions are buffered from now on.
    m_wait->orderSent();
    // Ids of an earlier settlement must not be left for the outcome of this one, for example when
    // the new request fails and brings none.
    m_arrayIds.clear();
    m_orderCount = 0;
    // The items are captured by copy and the sending function is static, so the worker does not
    // touch the window's members while the GUI thread goes on using them.
    sendRequest([items = m_exitOrderArr] { return executePositionExitOrder(items); },
                [this](const settlementrequest::Reply &reply) {
                    m_errorMessage = reply.result;
                    m_arrayIds = reply.orderIds;
                    m_orderCount = int(m_arrayIds.size());
                    // Set before showOutcome(), which picks the success or the refusal branch from
                    // this status.
                    setApiStatus(reply.result.isOK() ? ApiClose : ApiReshow);
                    showOutcome();
                });
}

void PackageCloseOrderDlg::showOutcome()
{
    const auto operation = liveOperation();
    if (apiStatus() == ApiClose) {
        // Only a streaming order or a normal market order (execution 1) is expected to deal at
        // once. An OCO order or a normal limit has no execution to wait for yet, so it gets the
        // plain acceptance message.
        const bool dealsAtOnce = m_orderTypeValue == PackageCloseOrderInput::Streaming
            || (m_orderTypeValue == PackageCloseOrderInput::Normal && m_excutionConditionValue == 1);
        if (!operation || !operation->dealAcceptance) {
            actOkClickedOnAlertDlgCtrl();
        } else if (!dealsAtOnce || m_arrayIds.isEmpty()) {
            showWarningBox(text("RESULT_ORDER_SUCCESSFUL"), QStringLiteral("ORDER_RESULT_BOX_TITLE"),
                           Outcome::Succeeded);
        } else if (!processGetPriceFromOrderIds(m_arrayIds)) {
            QPointer<PackageCloseOrderDlg> self(this);
            // Reached only when the buffer held no execution for these ids. The first callback
            // shows the price of the record that arrives, the second the plain success text when
            // none came. Both may run after the window is gone, hence the QPointer.
            m_wait->startWaitting(
                m_arrayIds,
                [self](const PushOrderDetail &record) {
                    if (self)
                        self->showDealOnMainThread(self->dealtText(record));
                },
                [self] {
                    if (!self)
                        return;
                    self->m_orderCount = 0;
                    self->m_arrayIds.clear();
                    self->showDealOnMainThread(text("RESULT_ORDER_SUCCESSFUL"));
                });
        }
        return;
    }
    // This refusal does not reach the general outcome box. The spread alert takes its place,
    // unless the settings suppress that alert; with no settings object it is shown.
    if (m_errorMessage.result == QLatin1String("WCDA_ORDER_0084")) {
        actOkClickedOnAlertDlgCtrl();
        if (!operation || !operation->notDisplayAllowableSpreadAlert)
            shellRequests().showAllowableSpreadAlert(this);
        return;
    }
    showRequestOutcome(m_errorMessage, QString(), QString(), QStringLiteral("ORDER_RESULT_BOX_TITLE"));
}

// Fills the reply in one call: the helper writes the service result into reply.result and returns
// the order ids. When it returns no list the ids are empty, not an error of their own; success is
// judged by the result alone.
settlementrequest::Reply PackageCloseOrderDlg::executePositionExitOrder(QList<ExitOrderDtos> items)
{
    settlementrequest::Reply reply;
    reply.orderIds = settlementui::executePositionExitOrder(items, QStringLiteral("1"),
                                                            QStringLiteral("PackageCloseOrderDlg"), reply.result)
                         .value_or(QStringList());
    return reply;
}

// ---------------------------------------------------------------- the execution

QString PackageCloseOrderDlg::dealtText(const PushOrderDetail &record) const
{
    const QString price = textOrEmpty(record.execPrice);
    // An execution record without a price still ends the wait. It gets its own text, so no message
    // appears with a gap where the price belongs.
    if (price.isEmpty())
        return text("RESULT_ORDER_MAKET_NOT_HOLD");
    // The count is the number of order ids in the reply, while the price comes from this one
    // record. Three ids and a record at 150.25 give the text for several orders with 3 and 150.25.
    if (m_orderCount > 1)
        return platform::format(text("RESULT_ORDER_MAKET_SUCCESSFUL_MORE"), m_orderCount, price);
    return platform::format(text("RESULT_ORDER_MAKET_SUCCESSFUL"), price);
}

// Looks for an execution that arrived before the reply did. True means the price is already shown
// and the caller must not start a wait; false means nothing was buffered.
bool PackageCloseOrderDlg::processGetPriceFromOrderIds(const QStringList &orderIds)
{
    const std::optional<PushOrderDetail> found = m_wait->takeFromBuffer(orderIds);
    if (!found)
        return false;
    m_wait->stopWaitting();
    showDealOnMainThread(dealtText(*found));
    return true;
}

// Pushed executions go to the wait object, which buffers them from orderSent() on. That is why
// closeOrder() calls orderSent() before it sends.
void PackageCloseOrderDlg::showDealtMessage(const push::OrderDetails &details)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_wait->showDealtMessage(details);
}
