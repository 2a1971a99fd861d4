#pragma once
// The confirmation of a withdrawal request: the transferable amount, the
// valid ratio, the amount to transfer and the registered financial
// institution as the service confirmed them, with Transfer Request and
// Back. Opened by the withdrawal list over itself and run modally;
// Transfer Request tells the delegate first, then the dialog closes; every
// close tells btnBackInPaymentInputConfirmDlgCtrlClick. No service call.
//
// GUI thread.
#include "account/AccountDialog.h"
#include "account/WithdrawalModels.h"

class PaymentInputConfirmDlgCtrlDelegate
{
public:
    virtual ~PaymentInputConfirmDlgCtrlDelegate() = default;
    virtual void btnTransferRequestInPaymentInputConfirmDlgCtrlClick() = 0;
    // Every close, also right after Transfer Request.
    virtual void btnBackInPaymentInputConfirmDlgCtrlClick() = 0;
};

class PaymentInputConfirmDlgCtrl : public AccountDialog
{
    Q_OBJECT
public:
    explicit PaymentInputConfirmDlgCtrl(const PaymentInputConfirmDlgModel &model, QWidget *parent = nullptr);

    void setDelegate(PaymentInputConfirmDlgCtrlDelegate *delegate) { m_delegate = delegate; }
    const PaymentInputConfirmDlgModel &model() const { return m_model; }

    void actBtnTransferRequest();
    void actBtnBackClick() { closeWindow(); }

    QLabel *lbTransferableAmount() const { return m_lbTransferableAmount; }
    QLabel *lbValidRatio() const { return m_lbValidRatio; }
    QLabel *lbTransferAmount() const { return m_lbTransferAmount; }
    QLabel *lbRegistFinancial() const { return m_lbRegistFinancial; }
    QPushButton *btnTransferRequest() const { return m_btnTransferRequest; }
    QPushButton *btnBack() const { return m_btnBack; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    PaymentInputConfirmDlgModel m_model;
    PaymentInputConfirmDlgCtrlDelegate *m_delegate = nullptr;
    QLabel *m_lbTransferableAmount = nullptr;
    QLabel *m_lbValidRatio = nullptr;
    QLabel *m_lbTransferAmount = nullptr;
    QLabel *m_lbRegistFinancial = nullptr;
    QPushButton *m_btnTransferRequest = nullptr;
    QPushButton *m_btnBack = nullptr;
};
