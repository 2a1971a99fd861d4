#pragma once
// The real-time transfer: the transferable amount and the band of amounts
// paid out at once (the instant lower and upper limits), one amount, and
// the choice between the two kinds of request. An amount inside the band
// (limits included) is a real-time transfer (cash-flow type "25"); one
// outside it but not above the transferable amount becomes, after a
// confirmation, an ordinary transfer request ("4"). The service checks the
// amount ("Corvane.RealtimePayment", on a worker), then the confirmation
// window (RealTimePaymentConfirmDlgCtrl) executes it.
//
// The menu opens it with the reply of the transfer information request
// (AccountWindows); a failed one is told here once and leaves limits of 0,
// so every amount is refused as above the transferable amount.
//
// The amount: every "," removed and the blanks around it trimmed, digits
// alone, more than 0, within 64 bits (TypedAmount); its own digits are
// what the check request carries. Anything else is refused with the
// window's message and the field shows the last amount that passed.
//
// The window closes while a step runs and comes back (runModally, after
// the step's modal run has ended) where the flow goes back to it.
//
// GUI thread.
#include <QPointer>
#include <optional>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "account/AccountDialog.h"
#include "account/RealTimePaymentConfirmDlgCtrl.h"

class AlertDlgCtrl;
class ConfirmDlgCtrl;
class CustomInputTextField;

class RealTimePaymentInputDlg : public AccountDialog
{
    Q_OBJECT
public:
    RealTimePaymentInputDlg(const NSCustomResult &result, const std::optional<BondTransferDto> &record,
                            QWidget *parent = nullptr);
    ~RealTimePaymentInputDlg() override;

    // Centred over the main window and run modally (returns when it closes).
    void runModally();
    // Runs it again once the modal run on the way out has ended.
    void showRealTimePayMentWindow();

    void btnConfirm();
    void btnCancel() { closeWindow(); }

    // The band text of a limit: 10000 and more in units of 10,000 yen.
    static QString bandText(const QString &limit);

    const NSCustomResult &resultFromService() const { return m_resultFromService; }
    const QString &tmpPaymentPossibleAmount() const { return m_tmpPaymentPossibleAmount; }
    const QString &upperVal() const { return m_upperVal; }
    const QString &lowerVal() const { return m_lowerVal; }
    const QString &strTransferAmount() const { return m_strTransferAmount; }
    const OptionalText &strRememberValue() const { return m_strRememberValue; }
    // A step of the flow is under way (the window is closed meanwhile).
    bool isFlowRunning() const { return m_flowRunning; }
    RealTimePaymentConfirmDlgCtrl *confirmDlg() const { return m_confirmDlg; }

    QLabel *lblTransferAmountValue() const { return m_lblTransferAmountValue; }
    QLabel *lbNoteValuePermit() const { return m_lbNoteValuePermit; }
    QLabel *lblNote1() const { return m_lblNote1; }
    QLabel *lblNote3() const { return m_lblNote3; }
    CustomInputTextField *txtTransferRequestAmount() const { return m_txtTransferRequestAmount; }
    QPushButton *btnConfirmButton() const { return m_btnConfirm; }
    QPushButton *btnCancelButton() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;

private:
    void showWarningBox();
    void warnOfFailedInformation();
    void refuse(const char *messageKey, bool overWindow);
    void confirmOrdinaryRequest();
    void callServiceAndShowConfirmRealTime(bool normal);
    void showCheckReply(const NSCustomResult &result, const std::optional<BondTransferDto> &dto, bool normal);
    // The next step once the modal run of the window has ended.
    void later(std::function<void()> step);

    NSCustomResult m_resultFromService;
    QString m_tmpPaymentPossibleAmount;
    QString m_upperVal;
    QString m_lowerVal;
    QString m_strTransferAmount;
    OptionalText m_strRememberValue;
    bool m_flowRunning = false;
    bool m_warned = false;
    QPointer<RealTimePaymentConfirmDlgCtrl> m_confirmDlg;

    QLabel *m_lblTransferAmountValue = nullptr;
    QLabel *m_lbNoteValuePermit = nullptr;
    QLabel *m_lblNote1 = nullptr;
    QLabel *m_lblNote3 = nullptr;
    CustomInputTextField *m_txtTransferRequestAmount = nullptr;
    QPushButton *m_btnConfirm = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
