#pragma once
// The withdrawal list: the pending withdrawal requests the service holds
// (cash-flow type "4", status "1" being accepted), 100 a page with a page
// pop-up, a new request and the cancellation of the selected one. Opened
// by the menu (AccountWindows) and run modally over the main window.
//
// A new request runs in three calls, each followed by a dialog: the
// transferable amount, then the amount input (PaymentInputDlgCtrl); the
// service's check of the amount, then its confirmation
// (PaymentInputConfirmDlgCtrl); the execution of the confirmed amount,
// then the acceptance box with the acceptance id and a new search.
// Cancelling sends the selected row's acceptance id after its confirmation
// (PaymentCancelConfirmDlgCtrl), then a search. A refused check or
// execution leads back to the transferable amount (but for
// "WCDA_PAYMENT_0015", the amount above the payable one, which ends the
// flow).
//
// Every call runs on a worker (accountservice); its answer is taken on the
// GUI thread. While a call of the request or cancel flow runs, nothing
// else can be asked for (Request, Cancel Request, Search, the page pop-up
// and the list are disabled; a search leaves the window usable) and the
// window says what it waits for; Close, the close box and Escape still
// close it. An execution's or a cancellation's answer that comes after the
// window closed is told over the main window. A result with no reply shows
// nothing more of the transferable amount or the check (the request
// machinery has told the user); an execution or a cancellation whose reply
// is lost is never sent again: the user is told at once (after the request
// machinery's own box) that the outcome is not known, and the account and
// the list are read again. A search supersedes the one before it.
//
// GUI thread.
#include <QPointer>
#include <optional>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "account/AccountDialog.h"
#include "account/PaymentCancelConfirmDlgCtrl.h"
#include "account/PaymentInputConfirmDlgCtrl.h"
#include "account/PaymentInputDlgCtrl.h"
#include "account/WithdrawalModels.h"
#include "ui/dialogs/DialogDelegates.h"
#include "ui/kit/KeyedTableModel.h"

class AccountListTable;
class AlertDlgCtrl;
class QComboBox;
class WarningLargerBox;
class WarningMediumBox;

class PaymentDlgCtrl : public AccountDialog,
                       public PaymentInputDlgDelegate,
                       public PaymentInputConfirmDlgCtrlDelegate,
                       public PaymentCancelConfirmDlgCtrlDelegate,
                       public WarningMediumBoxDelegate,
                       public WarningLargerBoxDelegate,
                       public AlertDelegate
{
    Q_OBJECT
public:
    static constexpr int kPageRowSize = 100;
    // The cash-flow type of a withdrawal request.
    static inline const QString kCashFlowType = QStringLiteral("4");

    explicit PaymentDlgCtrl(QWidget *parent = nullptr);
    ~PaymentDlgCtrl() override;

    // ---- Actions ----
    void actRequestTransfer();
    void actCancelTransfer();
    void actSearch();
    void actCurrentInfoChanged(int index);
    void actClose() { closeWindow(); }

    // ---- The dialogs' and boxes' reports ----
    void btnConfirmInPaymentInputDlgClick(const QString &amount) override;
    void btnCancelInPaymentInputDlgClick() override;
    void btnTransferRequestInPaymentInputConfirmDlgCtrlClick() override;
    void btnBackInPaymentInputConfirmDlgCtrlClick() override;
    void btnConfirmClicked() override;
    void btnCancelClicked() override;
    void btnOkInWarningMediumBoxClicked() override;
    void btnOkInWarningLargerBoxClicked() override;
    using AlertDelegate::actOkClickedOnAlertDlgCtrl;
    void actOkClickedOnAlertDlgCtrl() override;

    // ---- What it shows ----
    const QList<PaymentDlgModel> &dataList() const { return m_dataList; }
    const std::optional<PaymentDlgModel> &model() const { return m_model; }
    const QString &pageIndex() const { return m_pageIndex; }
    const QString &transferRequestAmount() const { return m_transferRequestAmount; }
    const NSCustomResult &resultFromService() const { return m_resultFromService; }
    // A call of the window runs (its answer not yet taken).
    bool isBusy() const { return m_pendingCalls > 0; }
    // A call of the request or cancel flow runs: nothing else may be asked for.
    bool isLocked() const { return m_flowCall != FlowCall::None; }
    bool isRequestTransferring() const { return m_isRequestTransferring; }
    // Searches whose rows were shown.
    int searchesShown() const { return m_searchesShown; }
    bool keyEquivalentsOn() const { return m_keyEquivalents; }

    QLabel *lbDateTime() const { return m_lbDateTime; }
    // What a call of a flow waits for (hidden while none runs).
    QLabel *lbStatus() const { return m_lbStatus; }
    QLabel *lbCurrentInfo() const { return m_lbCurrentInfo; }
    QComboBox *coboCurrentInfo() const { return m_coboCurrentInfo; }
    AccountListTable *contentTable() const { return m_contentTable; }
    QPushButton *btnRequest() const { return m_btnRequest; }
    QPushButton *btnCancelTransfer() const { return m_btnCancelTransfer; }
    QPushButton *btnSearch() const { return m_btnSearch; }
    QPushButton *btnClose() const { return m_btnClose; }
    PaymentInputDlgCtrl *paymentInputDlgCtrl() const { return m_paymentInputDlgCtrl; }
    PaymentInputConfirmDlgCtrl *paymentInputConfirmDlgCtrl() const { return m_paymentInputConfirmDlgCtrl; }
    PaymentCancelConfirmDlgCtrl *paymentCancelConfirmDlg() const { return m_paymentCancelConfirmDlg; }

    // The items of the page pop-up for a total count of rows.
    static QStringList pageItemTexts(qint64 totalCount);

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct SearchReply;
    struct TransferReply;
    struct ExecuteReply;
    // The call of a flow under way.
    enum class FlowCall { None, TransferInfo, Check, Execution, Cancellation };

    // Search
    void updateDataFromWebService(bool showSearching);
    void searchWithListEmptied();
    void updateGUIAfterUpdateData(const SearchReply &reply);
    void whenSearching();
    void printInfoAndSettingParam();
    void processQuantity(const OptionalText &totalCount);
    void showRows();
    void tableViewSelectionDidChange();
    // Enabling
    void disableButtons();
    void enableButtons();
    void restoreKeyEquivalents() { m_keyEquivalents = true; }
    void beginFlowCall(FlowCall call);
    void endFlowCall();
    // Request flow
    void threadCallPaymentInputDlg();
    void callPaymentInputDlg(const TransferReply &reply);
    void callPaymentInputConfirmDlg(const TransferReply &reply);
    void callBoxTransferRequestAccepted(const ExecuteReply &reply);
    // Cancel flow
    void callWarningSmallBox(const NSCustomResult &result);
    // A lost reply of an execution or a cancellation: the user told, the
    // account and the list read again.
    void recheckAfterLostReply(FlowCall call);
    // Reads the account again (sessionServices) on a worker of its own.
    static void rereadAccount();
    // The box of a lost reply, in turn, over the window while it is open
    // (else over the main window).
    static void tellLostReply(FlowCall call, PaymentDlgCtrl *over);
    // The answer of an execution or a cancellation once the window has
    // closed, over the main window.
    static void tellAnswerOverMainWindow(FlowCall call, const NSCustomResult &result, const OptionalText &acceptanceId);
    static WarningMediumBox *acceptedBox(const OptionalText &acceptanceId);
    static AlertDlgCtrl *cancellationBox(const NSCustomResult &result);
    // A box of the window, modal over it.
    void runOver(QDialog *box);
    template <class T>
    void replace(QPointer<T> &held, T *next);

    QString m_pageIndex = QStringLiteral("1");
    QList<PaymentDlgModel> m_dataList;
    KeyedTableModel<PaymentDlgModel> *m_rows = nullptr;
    TableResultConditionDto m_tableResultCondition;
    std::optional<PaymentDlgModel> m_model;
    bool m_hasRowSelected = false;
    bool m_isSearching = false;
    bool m_isRequestTransferring = false;
    bool m_keyEquivalents = true;
    // The execution and the cancellation call run (a confirmation dialog
    // that closes meanwhile was closed by its confirming button).
    bool m_executing = false;
    bool m_cancelling = false;
    int m_pendingCalls = 0;
    FlowCall m_flowCall = FlowCall::None;
    bool m_closed = false;
    int m_searchGeneration = 0;
    int m_searchesShown = 0;
    QString m_transferRequestAmount;
    PaymentInputDlgModel m_paymentInputDlgModel;
    PaymentInputConfirmDlgModel m_paymentInputConfirmDlgModel;
    std::optional<BondTransferDto> m_bondTransferDto;
    OptionalText m_acceptanceId;
    NSCustomResult m_resultFromService;

    QPointer<PaymentInputDlgCtrl> m_paymentInputDlgCtrl;
    QPointer<PaymentInputConfirmDlgCtrl> m_paymentInputConfirmDlgCtrl;
    QPointer<PaymentCancelConfirmDlgCtrl> m_paymentCancelConfirmDlg;
    QPointer<AlertDlgCtrl> m_warningBox;
    QPointer<WarningMediumBox> m_boxTransferRequestAccepted;
    QPointer<WarningLargerBox> m_boxErrorForPaymentInput;

    QLabel *m_lbDateTime = nullptr;
    QLabel *m_lbStatus = nullptr;
    QLabel *m_lbCurrentInfo = nullptr;
    QComboBox *m_coboCurrentInfo = nullptr;
    AccountListTable *m_contentTable = nullptr;
    QPushButton *m_btnRequest = nullptr;
    QPushButton *m_btnCancelTransfer = nullptr;
    QPushButton *m_btnSearch = nullptr;
    QPushButton *m_btnClose = nullptr;
};
