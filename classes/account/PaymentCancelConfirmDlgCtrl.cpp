/*
 * Shows one withdrawal request from a copied model and reports the user's answer to a delegate.
 * The labels are built in the constructor and filled when the window loads. Confirm calls the
 * delegate first and then closes the dialog if the delegate has not; the closing itself reports a
 * cancel, so a delegate that was told of a confirmation must expect the cancel call after it.
 */
#include "account/PaymentCancelConfirmDlgCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PaymentCancelConfirmDlgCtrl::PaymentCancelConfirmDlgCtrl(const PaymentDlgModel &settings, QWidget *parent)
    : AccountDialog(QStringLiteral("PaymentCancelConfirmDlgCtrl"), parent),
      m_model(settings)
{
    auto *grid = new QGridLayout;
    AccountWindowParts &p = parts();
    m_lbAcceptanceID = p.addValueRow(grid, "lbAcceptanceIDText", "PCC_LB_AcceptanceIDText", "lbAcceptanceID").value;
    m_lbType = p.addValueRow(grid, "lbTypeText", "PCC_LB_TypeText", "lbType").value;
    m_lbDateAccepted = p.addValueRow(grid, "lbDateAcceptedText", "PCC_LB_DateAcceptedText", "lbDateAccepted").value;
    m_lbAmount =
        p.addValueRow(grid, "lbAmountText", "PCC_LB_AmountText", "lbAmount", "lbYen", "ACCOUNT_UNIT_YEN").value;
    m_lbStatus = p.addValueRow(grid, "lbStatusText", "PCC_LB_StatusText", "lbStatus").value;
    grid->setColumnStretch(1, 1);
    m_btnConfirm = p.newButton("btnConfirm", "PCC_BTN_Confirm");
    m_btnConfirm->setDefault(true);
    m_btnCancel = p.newButton("btnCancel", "PCC_BTN_Cancel");
    p.addTooltip(m_btnConfirm, "PCC_BTN_Tooltip_Confirm");
    p.addTooltip(m_btnCancel, "PCC_BTN_Tooltip_Cancel");
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnConfirm, m_btnCancel}));
    connect(m_btnConfirm, &QPushButton::clicked, this, [this] { actConfirmClicked(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { actCancelClicked(); });
}

void PaymentCancelConfirmDlgCtrl::windowDidLoad()
{
    setWindowTitle(text("PCC_WD_Title"));
    m_lbAcceptanceID->setText(textOrEmpty(m_model.cashFlowId));
    m_lbType->setText(textOrEmpty(m_model.cashFlowDivision));
    m_lbDateAccepted->setText(textOrEmpty(m_model.cashFlowAcceptDateTime));
    // The amount is set as it is, while the optional texts around it show as empty when missing.
    m_lbAmount->setText(m_model.paymentRequestAmount);
    m_lbStatus->setText(textOrEmpty(m_model.cashFlowStatus));
}

void PaymentCancelConfirmDlgCtrl::actConfirmClicked()
{
    // Without a delegate, Confirm just closes the dialog.
    if (m_delegate)
        m_delegate->btnConfirmClicked();
    // The delegate closes the dialog; one that did not closes it here.
    if (isVisible())
        closeWindow();
}

void PaymentCancelConfirmDlgCtrl::windowWillClose()
{
    // Runs for Cancel and Confirm alike. PaymentDlgCtrl tells them apart by m_cancelling, which it
    // sets before it closes this dialog.
    if (m_delegate)
        m_delegate->btnCancelClicked();
}
