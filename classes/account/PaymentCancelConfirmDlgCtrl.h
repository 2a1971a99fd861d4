#pragma once
// The confirmation of a withdrawal request's cancellation: the request's
// acceptance id, type, acceptance date, amount and status, with Confirm and
// Cancel. Opened by the withdrawal list for its selected row and run
// modally; Confirm tells the delegate (which closes the dialog); every
// close tells btnCancelClicked. No service call.
//
// GUI thread.
#include "account/AccountDialog.h"
#include "account/WithdrawalModels.h"

class PaymentCancelConfirmDlgCtrlDelegate
{
public:
    virtual ~PaymentCancelConfirmDlgCtrlDelegate() = default;
    virtual void btnConfirmClicked() = 0;
    // Every close, also right after Confirm.
    virtual void btnCancelClicked() = 0;
};

class PaymentCancelConfirmDlgCtrl : public AccountDialog
{
    Q_OBJECT
public:
    explicit PaymentCancelConfirmDlgCtrl(const PaymentDlgModel &settings, QWidget *parent = nullptr);

    void setDelegate(PaymentCancelConfirmDlgCtrlDelegate *delegate) { m_delegate = delegate; }
    const PaymentDlgModel &model() const { return m_model; }

    void actConfirmClicked();
    void actCancelClicked() { closeWindow(); }

    QLabel *lbAcceptanceID() const { return m_lbAcceptanceID; }
    QLabel *lbAmount() const { return m_lbAmount; }
    QPushButton *btnConfirm() const { return m_btnConfirm; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    PaymentDlgModel m_model;
    PaymentCancelConfirmDlgCtrlDelegate *m_delegate = nullptr;
    QLabel *m_lbAcceptanceID = nullptr;
    QLabel *m_lbType = nullptr;
    QLabel *m_lbDateAccepted = nullptr;
    QLabel *m_lbAmount = nullptr;
    QLabel *m_lbStatus = nullptr;
    QPushButton *m_btnConfirm = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
