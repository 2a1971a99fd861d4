/*
 * Builds empty rows and buttons in the constructor and fills the labels from the dialog's own copy
 * of the model when the window loads. Both buttons end in closeWindow, and windowWillClose is the
 * one place that reports the close. The delegate is a plain pointer the dialog does not own, so it
 * has to stay valid until that report; without one the buttons just close the dialog.
 */
#include "account/PaymentInputConfirmDlgCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PaymentInputConfirmDlgCtrl::PaymentInputConfirmDlgCtrl(const PaymentInputConfirmDlgModel &model, QWidget *parent)
    : AccountDialog(QStringLiteral("PaymentInputConfirmDlgCtrl"), parent),
      m_model(model)
{
    // The grid has no parent here; addLayout below hands it to the dialog's own layout, which then
    // owns it.
    auto *grid = new QGridLayout;
    AccountWindowParts &p = parts();
    m_lbTransferableAmount = p.addValueRow(grid, "lbTransferableAmountText", "PIC_LBL_TransferableAmountText",
                                           "lbTransferableAmount", "lbYen1", "ACCOUNT_UNIT_YEN")
                                 .value;
    m_lbValidRatio = p.addValueRow(grid, "lbValidRatioText", "PIC_LBL_ValidRatioText", "lbValidRatio", "lbRatio",
                                   "ACCOUNT_UNIT_PERCENT")
                         .value;
    m_lbTransferAmount = p.addValueRow(grid, "lbTransferAmountText", "PIC_LBL_TransferAmountText", "lbTransferAmount",
                                       "lbYen2", "ACCOUNT_UNIT_YEN")
                             .value;
    m_lbRegistFinancial =
        p.addValueRow(grid, "lbRegistFinancialText", "PIC_LBL_RegistFinancialText", "lbRegistFinancial").value;
    grid->setColumnStretch(1, 1);
    m_btnTransferRequest = p.newButton("btnTransferRequest", "PIC_BTN_TransferRequest");
    m_btnTransferRequest->setDefault(true);
    m_btnBack = p.newButton("btnBack", "PIC_BTN_Back");
    p.addTooltip(m_btnTransferRequest, "PIC_BTN_Tooltip_TransferRequest");
    p.addTooltip(m_btnBack, "PIC_BTN_Tooltip_Back");
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnTransferRequest, m_btnBack}));
    connect(m_btnTransferRequest, &QPushButton::clicked, this, [this] { actBtnTransferRequest(); });
    connect(m_btnBack, &QPushButton::clicked, this, [this] { actBtnBackClick(); });
}

void PaymentInputConfirmDlgCtrl::windowDidLoad()
{
    setWindowTitle(text("PIC_WD_Title"));
    m_lbTransferableAmount->setText(textOrEmpty(m_model.paymentPossibleAmount));
    m_lbValidRatio->setText(textOrEmpty(m_model.validRatio));
    m_lbTransferAmount->setText(textOrEmpty(m_model.transferAmount));
    m_lbRegistFinancial->setText(textOrEmpty(m_model.registFinancial));
}

void PaymentInputConfirmDlgCtrl::actBtnTransferRequest()
{
    // The request is reported before the close because the close itself sends the Back callback.
    // That order is what lets a delegate tell a confirmed close from a cancelled one.
    if (m_delegate)
        m_delegate->btnTransferRequestInPaymentInputConfirmDlgCtrlClick();
    // The delegate may already have hidden the dialog from its callback; a second close is then
    // skipped.
    if (isVisible())
        closeWindow();
}

void PaymentInputConfirmDlgCtrl::windowWillClose()
{
    if (m_delegate)
        m_delegate->btnBackInPaymentInputConfirmDlgCtrlClick();
}
