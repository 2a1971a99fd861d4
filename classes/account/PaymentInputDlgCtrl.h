#pragma once
// The amount input of a withdrawal request: the transferable amount and
// the amount to request, opened by the withdrawal list (PaymentDlgCtrl)
// over itself and run modally. Confirm judges the amount: digits alone
// after the grouping is removed, more than 0, not above the transferable
// amount (TypedAmount, 64-bit); a refused amount stays in the field with
// an alert. An accepted one goes to the delegate as its own digits, then
// the dialog closes. However it closes, the delegate hears
// btnCancelInPaymentInputDlgClick. The dialog calls no service.
//
// GUI thread.
#include <QPointer>
#include <memory>

#include "account/AccountDialog.h"
#include "account/WithdrawalModels.h"

class AlertDlgCtrl;
class CustomInputTextField;

class PaymentInputDlgDelegate
{
public:
    virtual ~PaymentInputDlgDelegate() = default;
    // The accepted amount, digits alone.
    virtual void btnConfirmInPaymentInputDlgClick(const QString &amount) = 0;
    // Every close, also right after a confirmation.
    virtual void btnCancelInPaymentInputDlgClick() = 0;
};

class PaymentInputDlgCtrl : public AccountDialog
{
    Q_OBJECT
public:
    // The amount entered before (digits alone), or "" for a new request.
    PaymentInputDlgCtrl(const PaymentInputDlgModel &model, const QString &transferRequest, QWidget *parent = nullptr);
    ~PaymentInputDlgCtrl() override;

    void setDelegate(PaymentInputDlgDelegate *delegate) { m_delegate = delegate; }
    const PaymentInputDlgModel &model() const { return m_model; }

    void actConfirmClick();
    void actCancelClick() { closeWindow(); }

    QLabel *lbTransferableAmount() const { return m_lbTransferableAmount; }
    CustomInputTextField *txtRequestTransferAmount() const { return m_txtRequestTransferAmount; }
    QPushButton *btnConfirm() const { return m_btnConfirm; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    // The last input-error box (kept until the next).
    AlertDlgCtrl *alertDlg() const { return m_alertDlg.get(); }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    void showInputError(const char *messageKey);

    PaymentInputDlgModel m_model;
    QString m_transferRequestAmount;
    PaymentInputDlgDelegate *m_delegate = nullptr;
    std::unique_ptr<AlertDlgCtrl> m_alertDlg;
    QLabel *m_lbTransferableAmount = nullptr;
    CustomInputTextField *m_txtRequestTransferAmount = nullptr;
    QPushButton *m_btnConfirm = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
