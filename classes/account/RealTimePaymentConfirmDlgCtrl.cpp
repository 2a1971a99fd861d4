/*
 * Shows a transfer the service has checked and, on Execute, starts a call whose reply may arrive
 * after the dialog is gone. windowDidLoad stores the amount to send, btnTransferExecute sets the
 * click flag, closes the window and starts the call, and the reply handler passes the result to
 * the static showIdAfterExeTransfer. The opener reads isClickOK once its modal call returns, so
 * the flag has to be settled before the window closes. The reply handler reaches the dialog's
 * members only through a guarded pointer.
 */
#include "account/RealTimePaymentConfirmDlgCtrl.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "WebService/WebService.h"
#include "account/AccountServiceCall.h"
#include "core/Utils.h"
#include "mainwindow/api/ShellRequests.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ModalWindow.h"

namespace {

// Carries both results of the execution from the lambda that calls the service to the one that
// reports them.
struct ExecuteReply
{
    OptionalText cashFlowId;
    NSCustomResult result;
};

} // namespace

RealTimePaymentConfirmDlgCtrl::RealTimePaymentConfirmDlgCtrl(const BondTransferDto &bondTransfer, QWidget *parent)
    : AccountDialog(QStringLiteral("RealTimePaymentConfirmDlgCtrl"), parent),
      m_bondTransferDto(bondTransfer)
{
    auto *grid = new QGridLayout;
    AccountWindowParts &p = parts();
    m_lblTransferAmountValue = p.addValueRow(grid, "lblTransferAmount", "RTC_TransferAmount", "lblTransferAmountValue",
                                             "lblTransferAmountUnit", "ACCOUNT_UNIT_YEN")
                                   .value;
    // The amount to execute beside the request's caption, the ratio beside
    // the rate's.
    m_lblEffectiveRateValue = p.addValueRow(grid, "lblTransferRequest", "RTC_TransferRequest", "lblEffectiveRateValue",
                                            "lblEffectiveRateUnit", "ACCOUNT_UNIT_YEN")
                                  .value;
    m_lblTransferRequestValue = p.addValueRow(grid, "lblEffectiveRate", "RTC_EffectiveRate", "lblTransferRequestValue",
                                              "lblTransferRequestUnit", "ACCOUNT_UNIT_PERCENT")
                                    .value;
    m_lblRegisteredFinanceValue = p.addValueRow(grid, "lblRegisteredFinance", "RTC_RegisteredFinance",
                                                "lblRegisteredFinanceValue", "lblRegisteredFinanceUnit")
                                      .value;
    grid->setColumnStretch(1, 1);
    m_btnTransferExecute = p.newButton("btnTransferExecute", "RTC_Execute");
    m_btnTransferExecute->setDefault(true);
    m_btnCancel = p.newButton("btnCancel", "RTC_TurnBack");
    p.addTooltip(m_btnTransferExecute, "PIC_BTN_Tooltip_TransferRequest");
    p.addTooltip(m_btnCancel, "PIC_BTN_Tooltip_Back");
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnTransferExecute, m_btnCancel}));
    connect(m_btnTransferExecute, &QPushButton::clicked, this, [this] { btnTransferExecute(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { btnCancel(); });
}

void RealTimePaymentConfirmDlgCtrl::windowDidLoad()
{
    setWindowTitle(text("RTC_tille"));
    m_resultFromService = NSCustomResult();
    m_lblTransferAmountValue->setText(decimalText(m_bondTransferDto.paymentPossibleAmount));
    m_lblEffectiveRateValue->setText(decimalText(m_bondTransferDto.transferAmount));
    m_lblTransferRequestValue->setText(textOrEmpty(m_bondTransferDto.validRatio));
    m_lblRegisteredFinanceValue->setText(textOrEmpty(m_bondTransferDto.registFinancial));
    // The amount is kept as the service sent it; the label above holds the decimalText form, which
    // is for display only.
    m_strTransferAmount = textOrEmpty(m_bondTransferDto.transferAmount);
}

void RealTimePaymentConfirmDlgCtrl::btnTransferExecute()
{
    // Once: the window closes before the execution starts.
    if (m_isClickOK)
        return;
    // Set before closeWindow, since the opener takes a false flag after the close as Back and
    // would show its amount window again. It also makes a second click return at the check above.
    m_isClickOK = true;
    closeWindow();
    // The amount, the type and the kind of request are copied into locals, so the service lambda
    // does not touch the dialog.
    const QString amount = m_strTransferAmount;
    const bool normal = m_isExecuteNormal;
    // This has to be the type the check was made with. The opener derives that type from the same
    // flag it hands to setIsExecuteNormal, so the two agree.
    const QString type = normal ? QStringLiteral("4") : QStringLiteral("25");
    // Becomes null when the dialog is deleted. The reply handler tests it twice because the report
    // between the two tests runs a modal box, and the dialog can be destroyed while that box is
    // open.
    QPointer<RealTimePaymentConfirmDlgCtrl> self(this);
    // The report needs no window: it is told even when this one has gone.
    accountservice::call<ExecuteReply>(
        qApp, QStringLiteral("RealTimePaymentConfirmDlgCtrl.Execute"),
        [amount, type](WebService &service) {
            ExecuteReply reply;
            reply.cashFlowId = service.executeBondTransfer(
                amount, type, reply.result,
                methodTag(QStringLiteral("RealTimePaymentConfirmDlgCtrl"), QStringLiteral("threadExeTransfer")));
            reply.result = NSCustomResult::withMessageDecoded(reply.result);
            return reply;
        },
        [self, normal](const ExecuteReply &reply) {
            if (self)
                self->m_resultFromService = reply.result;
            showIdAfterExeTransfer(reply.cashFlowId, reply.result, normal);
            if (self)
                self->m_executionReported = true;
        });
}

void RealTimePaymentConfirmDlgCtrl::btnCancel()
{
    // A false flag is what makes the opener bring back its amount window.
    m_isClickOK = false;
    closeWindow();
}

void RealTimePaymentConfirmDlgCtrl::showIdAfterExeTransfer(const OptionalText &cashFlowId, const NSCustomResult &result,
                                                           bool normal)
{
    QString title;
    QString message;
    const accountservice::Outcome outcome = accountservice::outcomeOf(result);
    // An acceptance needs both the success outcome and a non-empty number. A success without a
    // number is neither accepted nor refused, so it ends in the plain return below without a box.
    const bool accepted = outcome == accountservice::Outcome::Success && cashFlowId && !cashFlowId->isEmpty();
    if (accepted) {
        // The number as received between corner brackets, in both
        // languages, then the second text on a line of its own.
        message = text("RTC_tran_acceptance").arg(text("RTC_tran_sms1"), textOrEmpty(cashFlowId), text("RTC_tran_sms2"));
        title = text(normal ? "PDLG_PIC_DLG_WD_Title" : "RTC_tran_sms3");
    } else if (outcome == accountservice::Outcome::Refused) {
        title = text("HSC_warningTitle");
        message = textOrEmpty(result.message);
    } else {
        return;
    }
    AlertDlgCtrl alert(title, message);
    // Only the acceptance gets the information icon; a refusal keeps the box's own.
    if (accepted)
        alert.setImageIcon(MessageDialogBase::informationIcon());
    // The method is static and uses the main window as parent, so it works without an instance of
    // this dialog.
    QWidget *main = shellRequests().window();
    centerWindowOnWindow(&alert, main);
    showModalWindowAboveParent(&alert, main);
}
