#pragma once
// The confirmation of a real-time transfer (or of an ordinary transfer
// request made from the real-time window): what the service answered to
// the check, with Execute and Back. Execute closes the window and executes
// the amount the check answered on a worker ("RealTimePaymentConfirmDlgCtrl
// .Execute"), once; the acceptance number, or the service's refusal, is
// told over the main window whether or not the window still exists. Back
// and the close box leave isClickOK false, and the opener brings its own
// window back.
//
// GUI thread.
#include "WebService/NSCustomResult.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "account/AccountDialog.h"

class RealTimePaymentConfirmDlgCtrl : public AccountDialog
{
    Q_OBJECT
public:
    explicit RealTimePaymentConfirmDlgCtrl(const BondTransferDto &bondTransfer, QWidget *parent = nullptr);

    // Set by the opener: an ordinary transfer request (type "4") rather
    // than a real-time transfer ("25").
    bool isExecuteNormal() const { return m_isExecuteNormal; }
    void setIsExecuteNormal(bool normal) { m_isExecuteNormal = normal; }
    bool isClickOK() const { return m_isClickOK; }
    const NSCustomResult &resultFromService() const { return m_resultFromService; }
    const BondTransferDto &bondTransferDto() const { return m_bondTransferDto; }
    // The execution's report has been shown (or there was none to show).
    bool isExecutionReported() const { return m_executionReported; }

    void btnTransferExecute();
    void btnCancel();

    // The report of an execution: the acceptance number with "OK", else
    // the refusal (nothing for a centrally handled code or no reply), over
    // the main window. `normal`: the ordinary request's title.
    static void showIdAfterExeTransfer(const OptionalText &cashFlowId, const NSCustomResult &result, bool normal);

    QLabel *lblTransferAmountValue() const { return m_lblTransferAmountValue; }
    QLabel *lblEffectiveRateValue() const { return m_lblEffectiveRateValue; }
    QLabel *lblTransferRequestValue() const { return m_lblTransferRequestValue; }
    QLabel *lblRegisteredFinanceValue() const { return m_lblRegisteredFinanceValue; }
    QPushButton *btnTransferExecuteButton() const { return m_btnTransferExecute; }
    QPushButton *btnCancelButton() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;

private:
    BondTransferDto m_bondTransferDto;
    QString m_strTransferAmount;
    bool m_isExecuteNormal = false;
    bool m_isClickOK = false;
    bool m_executionReported = false;
    NSCustomResult m_resultFromService;
    QLabel *m_lblTransferAmountValue = nullptr;
    QLabel *m_lblEffectiveRateValue = nullptr;
    QLabel *m_lblTransferRequestValue = nullptr;
    QLabel *m_lblRegisteredFinanceValue = nullptr;
    QPushButton *m_btnTransferExecute = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
