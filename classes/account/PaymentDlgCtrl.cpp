/*
 * Lists withdrawal requests and runs two flows from the list: requesting a transfer and cancelling
 * one. A flow step locks the controls, makes a service call and opens the next dialog or box from
 * the answer; these report back through delegate methods. Searches are numbered, so that an answer
 * overtaken by a newer search or by closing is dropped. Execution and cancellation calls are bound
 * to the application instead of the window, so their answers can still be told over the main
 * window. A lost reply to either is not resent; the account and the list are read again.
 */
#include "account/PaymentDlgCtrl.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "WebService/WebService.h"
#include "account/AccountListTable.h"
#include "account/AccountServiceCall.h"
#include "core/NumberText.h"
#include "core/ServerTime.h"
#include "core/Utils.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/WarningLargerBox.h"
#include "ui/dialogs/WarningMediumBox.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"

namespace {

using accountservice::Outcome;

const QString kClassName = QStringLiteral("PaymentDlgCtrl");

QString tagOf(const char *step)
{
    return methodTag(kClassName, QString::fromLatin1(step));
}

const ColumnCatalogue &listColumns()
{
    static const ColumnCatalogue columns({
        {QStringLiteral("cashFlowId"), QStringLiteral("PDLG_columnCashFlowId"), 150},
        {QStringLiteral("cashFlowDivision"), QStringLiteral("PDLG_columnCashFlowDevision"), 104},
        {QStringLiteral("cashFlowAcceptDateTime"), QStringLiteral("PDLG_columnCashFlowDate"), 140},
        {QStringLiteral("paymentRequestAmount"), QStringLiteral("PDLG_columnRequestTransferAmount"), 98},
        {QStringLiteral("cashFlowStatus"), QStringLiteral("PDLG_columnCashFlowStatus"), 69},
    });
    return columns;
}

KeyedTableModel<PaymentDlgModel>::Columns modelColumns()
{
    using Row = PaymentDlgModel;
    // Titles are taken by position, so the entries below must keep the order of listColumns(): a
    // column inserted there shifts the titles here.
    const QStringList titles = listColumns().titleList();
    return {
        {titles.at(0), [](const Row &r) { return QVariant(textOrEmpty(r.cashFlowId)); }},
        {titles.at(1), [](const Row &r) { return QVariant(textOrEmpty(r.cashFlowDivision)); }},
        {titles.at(2), [](const Row &r) { return QVariant(textOrEmpty(r.cashFlowAcceptDateTime)); }},
        {titles.at(3), [](const Row &r) { return QVariant(r.paymentRequestAmount); },
         [](const Row &, int role) {
             return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
         }},
        {titles.at(4), [](const Row &r) { return QVariant(textOrEmpty(r.cashFlowStatus)); }},
    };
}

} // namespace

// What a search brings back. The service lambda fills this and touches no member of the window;
// the handler then copies it into the window.
struct PaymentDlgCtrl::SearchReply
{
    QList<PaymentDlgModel> rows;
    TableResultConditionDto paging;
    NSCustomResult result;
};

// Used by both the transfer information and the check of an amount, which answer with the same
// record.
struct PaymentDlgCtrl::TransferReply
{
    std::optional<BondTransferDto> dto;
    NSCustomResult result;
};

struct PaymentDlgCtrl::ExecuteReply
{
    OptionalText acceptanceId;
    NSCustomResult result;
};

PaymentDlgCtrl::PaymentDlgCtrl(QWidget *parent)
    : AccountDialog(kClassName, parent)
{
    AccountWindowParts &p = parts();
    m_lbDateTime = p.newLabel("lbDateTime");
    m_lbStatus = p.newLabel("lbStatus");
    m_lbStatus->hide();
    m_lbCurrentInfo = p.newLabel("lbCurrentInfo");
    m_coboCurrentInfo = new QComboBox(this);
    m_coboCurrentInfo->setObjectName(QStringLiteral("coboCurrentInfo"));
    m_coboCurrentInfo->setMinimumWidth(140);
    m_coboCurrentInfo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_contentTable = new AccountListTable(listColumns(), this);
    m_contentTable->setObjectName(QStringLiteral("contentTable"));
    // Rows are keyed by cashFlowId; a row without one gets the empty key.
    m_rows = new KeyedTableModel<PaymentDlgModel>([](const PaymentDlgModel &r) { return textOrEmpty(r.cashFlowId); },
                                                  modelColumns(), this);
    m_contentTable->setModel(m_rows);
    m_btnRequest = p.newButton("btnRequest", "PDLG_btnRequest");
    m_btnCancelTransfer = p.newButton("btnCancelTransfer", "PDLG_btnCancelTransfer");
    m_btnSearch = p.newButton("btnSearch", "PDLG_btnSearch");
    m_btnClose = p.newButton("btnClose", "PDLG_btnClose");
    p.addTooltip(m_btnRequest, "PDLG_tootipBtnRequest");
    p.addTooltip(m_btnCancelTransfer, "PDLG_tootipBtnCancel");
    p.addTooltip(m_btnSearch, "PDLG_tootipBtnSearch");
    p.addTooltip(m_btnClose, "PDLG_tootipBtnClose");

    auto *top = new QHBoxLayout;
    top->addWidget(m_lbDateTime);
    top->addSpacing(12);
    top->addWidget(m_lbStatus);
    top->addStretch(1);
    top->addWidget(m_lbCurrentInfo);
    top->addWidget(m_coboCurrentInfo);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_btnRequest);
    bottom->addWidget(m_btnCancelTransfer);
    bottom->addStretch(1);
    bottom->addWidget(m_btnSearch);
    bottom->addWidget(m_btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_contentTable, 1);
    layout->addLayout(bottom);
    resize(620, 360);

    connect(m_btnRequest, &QPushButton::clicked, this, [this] { actRequestTransfer(); });
    connect(m_btnCancelTransfer, &QPushButton::clicked, this, [this] { actCancelTransfer(); });
    connect(m_btnSearch, &QPushButton::clicked, this, [this] { actSearch(); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { actClose(); });
    // activated fires for the user's choice only. processQuantity sets the index from code, and
    // with currentIndexChanged that would start another search.
    connect(m_coboCurrentInfo, &QComboBox::activated, this, [this](int index) { actCurrentInfoChanged(index); });
    connect(m_contentTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { tableViewSelectionDidChange(); });
}

// The dialogs are created without a parent, so Qt's clean-up of children would not reach them. The
// members are QPointers: one already deleted reads as null, and deleting null does nothing.
PaymentDlgCtrl::~PaymentDlgCtrl()
{
    // The dialogs report to this window: none may outlive it doing so.
    for (AccountDialog *dialog : std::initializer_list<AccountDialog *>{
             m_paymentInputDlgCtrl, m_paymentInputConfirmDlgCtrl, m_paymentCancelConfirmDlg})
        delete dialog;
    for (QDialog *box :
         std::initializer_list<QDialog *>{m_warningBox, m_boxTransferRequestAccepted, m_boxErrorForPaymentInput})
        delete box;
}

// ---------------------------------------------------------------------------
// Opening

void PaymentDlgCtrl::windowDidLoad()
{
    setWindowTitle(text("PDLG_title"));
    m_lbCurrentInfo->setText(text("THW_CurrentInfo"));
    disableScrollElasticity(m_contentTable);
    // This shows the page selector and enables the table; the lines below hide the selector again
    // until a search has answered.
    printInfoAndSettingParam();
    m_lbDateTime->setText(text("DHW_LBL_SearchingStatus"));
    m_btnCancelTransfer->setEnabled(false);
    m_lbCurrentInfo->hide();
    m_coboCurrentInfo->hide();
    m_isSearching = false;
    m_isRequestTransferring = false;
    m_dataList.clear();
    m_resultFromService = NSCustomResult();
    m_contentTable->changeFontSize();
    parts().growToLayout();
    // Last, because it puts the disabled controls of a running search on top of the state set
    // above.
    updateDataFromWebService(true);
}

void PaymentDlgCtrl::windowWillClose()
{
    // Calls still running end on their own: a search's or a check's answer
    // opens nothing, an execution's or a cancellation's is told over the
    // main window.
    m_closed = true;
    // Makes the number held by a running search stale, so its handler skips the update.
    m_searchGeneration++;
}

void PaymentDlgCtrl::closeEvent(QCloseEvent *event)
{
    // Also while a call runs: the window never holds the user.
    AccountDialog::closeEvent(event);
}

void PaymentDlgCtrl::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as its close box does; Return closes it
    // while its key equivalents are on.
    const int key = event->key();
    // Return is accepted even when it does nothing. Passed on to the base class, it could press a
    // default button.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (key == Qt::Key_Escape || m_keyEquivalents)
            actClose();
        event->accept();
        return;
    }
    AccountDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Search

void PaymentDlgCtrl::actSearch()
{
    if (isLocked())
        return;
    m_isSearching = true;
    searchWithListEmptied();
}

// The page index is kept, so a new search asks for the page shown last and not for the first one.
void PaymentDlgCtrl::searchWithListEmptied()
{
    // The rows leave the table before the call starts, so that no old row can be chosen while the
    // answer is on its way.
    m_dataList.clear();
    showRows();
    updateDataFromWebService(true);
}

void PaymentDlgCtrl::actCurrentInfoChanged(int index)
{
    if (isLocked() || index < 0)
        return;
    // Pages count from 1 and travel as text: the third entry, index 2, asks for page "3".
    m_pageIndex = QString::number(index + 1);
    // The local time shows until the answer comes, when printInfoAndSettingParam writes the server
    // time.
    m_lbDateTime->setText(QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yy/MM/dd HH:mm:ss")));
    m_contentTable->clearSelection();
    // False keeps the page selector visible, disabled, during the call; a full search hides it.
    updateDataFromWebService(false);
}

void PaymentDlgCtrl::updateDataFromWebService(bool showSearching)
{
    m_isSearching = true;
    if (showSearching)
        whenSearching();
    disableButtons();
    // The handler keeps its own number. When search 5 starts while 4 still runs, the answer to 4
    // finds 5 in the member and is dropped, whichever arrives first.
    const int generation = ++m_searchGeneration;
    TableResultConditionDto paging;
    paging.pageIndex = m_pageIndex;
    paging.pageRowSize = QString::number(kPageRowSize);
    paging.sortname = QString();
    paging.sortorder = QString();
    ++m_pendingCalls;
    accountservice::call<SearchReply>(
        this, QStringLiteral("PaymentDlgCtrl.Search"),
        [paging](WebService &service) {
            SearchReply reply;
            // Goes into the call as the page asked for and comes back with the total count and the
            // page answered.
            reply.paging = paging;
            TransferTotal totals;
            const auto rows =
                service.searchCashFlowHistory(QString(), QString(), QString(), kCashFlowType, QStringLiteral("1"),
                                              totals, reply.paging, reply.result, tagOf("getDataFromWebService"));
            // No list in the answer counts as no rows, so a failed search shows an empty table.
            for (const CashFlowHistoryDtos &row : rows.value_or(QList<CashFlowHistoryDtos>()))
                reply.rows.append(PaymentDlgModel::initWithDto(row));
            return reply;
        },
        [this, generation](const SearchReply &reply) {
            // Counted down before the test, so that a dropped answer does not stay pending.
            --m_pendingCalls;
            // A newer search, or a closed window, takes no older answer.
            if (generation == m_searchGeneration)
                updateGUIAfterUpdateData(reply);
        });
}

void PaymentDlgCtrl::updateGUIAfterUpdateData(const SearchReply &reply)
{
    m_dataList = reply.rows;
    m_tableResultCondition = reply.paging;
    m_resultFromService = reply.result;
    // The service answers page 1 when the page asked for holds no rows any more.
    if (reply.paging.pageIndex && !reply.paging.pageIndex->isEmpty())
        m_pageIndex = *reply.paging.pageIndex;
    // Must come before processQuantity, which turns the table and the page selector off for an
    // empty result; the other way round they would come on again.
    enableButtons();
    printInfoAndSettingParam();
    processQuantity(m_tableResultCondition.totalCount);
    showRows();
    m_contentTable->clearSelection();
    // enableButtons went by the selection in the former list. The new rows have none, so the
    // button and the flag are both reset.
    m_btnCancelTransfer->setEnabled(false);
    m_hasRowSelected = false;
    ++m_searchesShown;
    // Last, because the box is modal: the list and the buttons behind it are already up to date.
    if (accountservice::outcomeOf(reply.result) == Outcome::Refused) {
        AlertDlgCtrl alert(text("CM_DLG_WD_Error_Title"), textOrEmpty(reply.result.message));
        alert.showAlertWindow(this);
    }
}

void PaymentDlgCtrl::whenSearching()
{
    m_lbDateTime->setText(text("DHW_LBL_SearchingStatus"));
    m_lbCurrentInfo->hide();
    m_coboCurrentInfo->hide();
}

void PaymentDlgCtrl::printInfoAndSettingParam()
{
    m_lbCurrentInfo->show();
    m_coboCurrentInfo->show();
    m_contentTable->setEnabled(true);
    m_lbDateTime->setText(serverNowText());
}

// The page selector's entries. With 100 rows a page, 250 rows give 1 to 100, 101 to 200 and 201 to
// 250, while 200 rows give two entries and no remainder. A single page ends at the real count, so
// 1 row reads 1 to 1.
QStringList PaymentDlgCtrl::pageItemTexts(qint64 n)
{
    const QString q = text("OHW_Quantity");
    const QChar tilde(0xFF5E);
    if (n <= 0)
        return {QStringLiteral("0") + q};
    if (n <= kPageRowSize)
        return {QStringLiteral("1%1%2%3").arg(tilde).arg(n).arg(q)};
    QStringList items;
    const qint64 pages = n / kPageRowSize;
    const qint64 rest = n % kPageRowSize;
    // The 99 belongs to a page size of 100: k = 2 gives 200 - 99 = 101 as the first row. Changing
    // kPageRowSize means changing this number as well.
    for (qint64 k = 1; k <= pages; ++k)
        items.append(QStringLiteral("%1%2%3%4").arg(kPageRowSize * k - 99).arg(tilde).arg(kPageRowSize * k).arg(q));
    // A remainder of one row is shown as a number, not a range: 201 rows end with 201 alone.
    if (rest == 1)
        items.append(QStringLiteral("%1%2").arg(n).arg(q));
    else if (rest >= 2)
        items.append(QStringLiteral("%1%2%3%4")
                         .arg(kPageRowSize * pages + 1)
                         .arg(tilde)
                         .arg(kPageRowSize * pages + rest)
                         .arg(q));
    return items;
}

void PaymentDlgCtrl::processQuantity(const OptionalText &totalCount)
{
    const qint64 n = leadingInt64(totalCount);
    m_coboCurrentInfo->clear();
    m_coboCurrentInfo->addItems(pageItemTexts(n));
    // The one entry then reads 0, and there is no page to choose.
    if (n <= 0) {
        m_contentTable->setEnabled(false);
        m_coboCurrentInfo->setEnabled(false);
        return;
    }
    const int index = leadingInt(m_pageIndex) - 1;
    // Clamped in case the page lies beyond the entries: page 5 with 3 entries selects index 2.
    m_coboCurrentInfo->setCurrentIndex(std::clamp(index, 0, m_coboCurrentInfo->count() - 1));
}

void PaymentDlgCtrl::showRows()
{
    QList<std::shared_ptr<const PaymentDlgModel>> rows;
    rows.reserve(m_dataList.size());
    // The order must stay that of m_dataList, because tableViewSelectionDidChange uses the table's
    // row number as an index into it.
    for (const PaymentDlgModel &row : std::as_const(m_dataList))
        rows.append(std::make_shared<const PaymentDlgModel>(row));
    m_rows->setRows(rows);
    updateTableScrollers(m_contentTable);
}

void PaymentDlgCtrl::tableViewSelectionDidChange()
{
    const int row = m_contentTable->selectedRow();
    // No selection (a click beside the rows) keeps the row chosen last.
    if (row < 0 || row >= m_dataList.size())
        return;
    // A copy, so the cancel dialog and the cancellation still have the chosen request after a
    // search has replaced m_dataList.
    m_model = m_dataList.at(row);
    m_hasRowSelected = true;
    m_btnCancelTransfer->setEnabled(!isLocked());
}

// ---------------------------------------------------------------------------
// Enabling

void PaymentDlgCtrl::disableButtons()
{
    // A search leaves the window usable.
    m_coboCurrentInfo->setEnabled(false);
    m_contentTable->setEnabled(false);
    // The selected row may be gone from the next answer, so cancelling waits for a new selection.
    m_btnCancelTransfer->setEnabled(false);
    m_isSearching = false;
    if (!isLocked())
        m_keyEquivalents = true;
}

void PaymentDlgCtrl::enableButtons()
{
    // Nothing is asked for while a call of a flow runs.
    if (isLocked())
        return;
    m_btnRequest->setEnabled(true);
    m_btnSearch->setEnabled(true);
    m_coboCurrentInfo->setEnabled(true);
    m_btnClose->setEnabled(true);
    m_contentTable->setEnabled(true);
    // Cancelling needs a row as well as an unlocked window, unlike the other buttons.
    m_btnCancelTransfer->setEnabled(m_hasRowSelected);
}

void PaymentDlgCtrl::beginFlowCall(FlowCall call)
{
    m_flowCall = call;
    // While this is off, Return is swallowed and Escape still closes the window.
    m_keyEquivalents = false;
    for (QWidget *w : std::initializer_list<QWidget *>{m_btnRequest, m_btnCancelTransfer, m_btnSearch,
                                                       m_coboCurrentInfo, m_contentTable})
        w->setEnabled(false);
    // Close stays: the window closes whenever the user wants it to.
    m_btnClose->setEnabled(true);
    m_lbStatus->setText(text(call == FlowCall::Execution          ? "PDLG_LBL_SendingRequest"
                                 : call == FlowCall::Cancellation ? "PDLG_LBL_SendingCancel"
                                                                  : "PDLG_LBL_Waiting"));
    m_lbStatus->show();
}

void PaymentDlgCtrl::endFlowCall()
{
    // Reset before enableButtons, which returns without doing anything while a flow call is
    // running.
    m_flowCall = FlowCall::None;
    m_lbStatus->hide();
    enableButtons();
}

// ---------------------------------------------------------------------------
// Request flow

void PaymentDlgCtrl::actRequestTransfer()
{
    if (m_isRequestTransferring || isLocked())
        return;
    m_isRequestTransferring = true;
    // Emptied only here. Back and a refusal go straight to threadCallPaymentInputDlg, so the input
    // dialog then opens with the amount typed before.
    m_transferRequestAmount = QString();
    threadCallPaymentInputDlg();
}

// The entry to the input dialog for a first request, for Back and after a refusal. The transfer
// information is fetched anew each time.
void PaymentDlgCtrl::threadCallPaymentInputDlg()
{
    beginFlowCall(FlowCall::TransferInfo);
    ++m_pendingCalls;
    accountservice::call<TransferReply>(
        this, QStringLiteral("PaymentDlgCtrl.TransferInfo"),
        [](WebService &service) {
            TransferReply reply;
            reply.dto = service.getBondTransferInfo(reply.result, tagOf("getDataForPaymentInputDlgFromWebservice"));
            reply.result = NSCustomResult::withMessageDecoded(reply.result);
            return reply;
        },
        [this](const TransferReply &reply) {
            --m_pendingCalls;
            callPaymentInputDlg(reply);
        });
}

void PaymentDlgCtrl::callPaymentInputDlg(const TransferReply &reply)
{
    // Cleared ahead of the returns below, so that no outcome blocks the next request.
    m_isRequestTransferring = false;
    endFlowCall();
    if (m_closed)
        return;
    m_paymentInputDlgModel = PaymentInputDlgModel::initWithDto(reply.dto);
    m_resultFromService = reply.result;
    switch (accountservice::outcomeOf(reply.result)) {
    case Outcome::Success: {
        auto *dialog = new PaymentInputDlgCtrl(m_paymentInputDlgModel, m_transferRequestAmount);
        // The order matters: the dialog is held first, so the destructor can reach it, and gets
        // its delegate before the modal run, during which it reports.
        replace(m_paymentInputDlgCtrl, dialog);
        dialog->setDelegate(this);
        runOver(dialog);
        return;
    }
    case Outcome::Refused: {
        auto *box = new AlertDlgCtrl(text("CM_DLG_WD_Error_Title"), textOrEmpty(reply.result.message));
        replace(m_warningBox, box);
        runOver(box);
        return;
    }
    case Outcome::NoReply:
    case Outcome::Handled:
        // Nothing was sent that could have changed anything, so no box and no re-reading follow.
        return;
    }
}

void PaymentDlgCtrl::btnConfirmInPaymentInputDlgClick(const QString &amount)
{
    // Locks before the dialog is closed: closing it calls btnCancelInPaymentInputDlgClick, which
    // would turn the key equivalents on again if no call were running.
    beginFlowCall(FlowCall::Check);
    // Kept for the input dialog, which shows it again after Back or a refusal.
    m_transferRequestAmount = amount;
    if (m_paymentInputDlgCtrl && m_paymentInputDlgCtrl->isVisible())
        m_paymentInputDlgCtrl->closeWindow();
    ++m_pendingCalls;
    accountservice::call<TransferReply>(
        this, QStringLiteral("PaymentDlgCtrl.ConfirmTransfer"),
        [amount](WebService &service) {
            TransferReply reply;
            reply.dto = service.confirmBondTransfer(amount, kCashFlowType, reply.result,
                                                    tagOf("getDataForPaymentInputConfirmDlgFromWebservice"));
            reply.result = NSCustomResult::withMessageDecoded(reply.result);
            return reply;
        },
        [this](const TransferReply &reply) {
            --m_pendingCalls;
            callPaymentInputConfirmDlg(reply);
        });
}

void PaymentDlgCtrl::btnCancelInPaymentInputDlgClick()
{
    // endFlowCall enabled the table and the selector regardless of the rows; with an empty list
    // they go off again.
    if (m_dataList.isEmpty()) {
        m_coboCurrentInfo->setEnabled(false);
        m_contentTable->setEnabled(false);
    }
    // (Also after Confirm, whose check has just started.)
    if (!isLocked())
        restoreKeyEquivalents();
}

void PaymentDlgCtrl::callPaymentInputConfirmDlg(const TransferReply &reply)
{
    // Unlocks before the closed check, so the state is reset for a closed window too.
    endFlowCall();
    if (m_closed)
        return;
    m_paymentInputConfirmDlgModel = PaymentInputConfirmDlgModel::initWithDto(reply.dto);
    m_resultFromService = reply.result;
    // Kept for btnTransferRequestInPaymentInputConfirmDlgCtrlClick, which sends the amount from
    // this record.
    m_bondTransferDto = reply.dto;
    const Outcome outcome = accountservice::outcomeOf(reply.result);
    // A check without the checked amount confirms nothing.
    if (outcome == Outcome::Success && reply.dto && reply.dto->transferAmount) {
        auto *dialog = new PaymentInputConfirmDlgCtrl(m_paymentInputConfirmDlgModel);
        replace(m_paymentInputConfirmDlgCtrl, dialog);
        dialog->setDelegate(this);
        runOver(dialog);
        return;
    }
    // A success without an amount, a lost reply and a handled code all end the flow here.
    if (outcome != Outcome::Refused)
        return;
    AlertDlgCtrl alert(text("PDLG_WarningTitle"), textOrEmpty(reply.result.message));
    runOver(&alert);
    // This one code ends the flow after its message. Any other refusal leads back to the input
    // dialog with the amount still filled in.
    if (textOrEmpty(reply.result.result) != u"WCDA_PAYMENT_0015")
        threadCallPaymentInputDlg();
}

void PaymentDlgCtrl::btnTransferRequestInPaymentInputConfirmDlgCtrlClick()
{
    // The amount is dereferenced below, so without a checked record nothing is sent.
    CVN_ASSERT(m_bondTransferDto && m_bondTransferDto->transferAmount, return );
    beginFlowCall(FlowCall::Execution);
    // Set before the dialog is closed further down. Its close calls Back, which would otherwise
    // fetch the transfer information and open the input dialog during the execution.
    m_executing = true;
    // The amount the service confirmed, not the one typed.
    const QString amount = *m_bondTransferDto->transferAmount;
    ++m_pendingCalls;
    // The call is bound to qApp, so its handler may run after this window is gone. The handler
    // therefore goes through this pointer and never through this.
    QPointer<PaymentDlgCtrl> self(this);
    // Its answer is told even when the window has closed or gone meanwhile.
    accountservice::call<ExecuteReply>(
        qApp, QStringLiteral("PaymentDlgCtrl.ExecuteTransfer"),
        [amount](WebService &service) {
            ExecuteReply reply;
            reply.acceptanceId = service.executeBondTransfer(amount, kCashFlowType, reply.result,
                                                             tagOf("sendRequestTransferAcceptedToWebservice"));
            reply.result = NSCustomResult::withMessageDecoded(reply.result);
            return reply;
        },
        [self](const ExecuteReply &reply) {
            if (!self) {
                tellAnswerOverMainWindow(FlowCall::Execution, reply.result, reply.acceptanceId);
                return;
            }
            // Only a living window has a count to adjust.
            --self->m_pendingCalls;
            self->callBoxTransferRequestAccepted(reply);
        });
    if (m_paymentInputConfirmDlgCtrl && m_paymentInputConfirmDlgCtrl->isVisible())
        m_paymentInputConfirmDlgCtrl->closeWindow();
}

void PaymentDlgCtrl::btnBackInPaymentInputConfirmDlgCtrlClick()
{
    // Closed by Transfer Request: the execution goes on.
    if (m_executing)
        return;
    threadCallPaymentInputDlg();
}

void PaymentDlgCtrl::callBoxTransferRequestAccepted(const ExecuteReply &reply)
{
    // Cleared before anything can return, or Back would stay without effect in the next request.
    m_executing = false;
    endFlowCall();
    m_acceptanceId = reply.acceptanceId;
    m_resultFromService = reply.result;
    // The window object can outlive its closing, so the pointer test in the handler is not enough.
    if (m_closed) {
        tellAnswerOverMainWindow(FlowCall::Execution, reply.result, reply.acceptanceId);
        return;
    }
    switch (accountservice::outcomeOf(reply.result)) {
    case Outcome::Success: {
        auto *box = acceptedBox(m_acceptanceId);
        replace(m_boxTransferRequestAccepted, box);
        box->setDelegate(this);
        runOver(box);
        return;
    }
    case Outcome::Refused: {
        auto *box = new WarningLargerBox(textOrEmpty(reply.result.message), text("CM_DLG_WD_Error_Title"));
        replace(m_boxErrorForPaymentInput, box);
        box->setDelegate(this);
        runOver(box);
        return;
    }
    case Outcome::NoReply:
        // The request may have gone through: it is not sent again, the
        // account and the list are read again.
        recheckAfterLostReply(FlowCall::Execution);
        return;
    case Outcome::Handled:
        return;
    }
}

void PaymentDlgCtrl::btnOkInWarningMediumBoxClicked()
{
    // The new request is not added by hand: the list is searched again to show it.
    restoreKeyEquivalents();
    searchWithListEmptied();
}

void PaymentDlgCtrl::btnOkInWarningLargerBoxClicked()
{
    // After a refused execution the flow starts over with the amount typed before.
    threadCallPaymentInputDlg();
}

// ---------------------------------------------------------------------------
// Cancel flow

void PaymentDlgCtrl::actCancelTransfer()
{
    // m_model is empty until a row has been chosen for the first time.
    if (!m_model || isLocked())
        return;
    auto *dialog = new PaymentCancelConfirmDlgCtrl(*m_model);
    replace(m_paymentCancelConfirmDlg, dialog);
    dialog->setDelegate(this);
    runOver(dialog);
}

void PaymentDlgCtrl::btnConfirmClicked()
{
    CVN_ASSERT(m_model.has_value(), return );
    beginFlowCall(FlowCall::Cancellation);
    // Set before closeWindow below, for the same reason as m_executing: the close reports
    // btnCancelClicked, which would start a search while the cancellation is being sent.
    m_cancelling = true;
    // Taken as a copy, so the lambda needs neither the window nor the selected row.
    const QString cashFlowId = textOrEmpty(m_model->cashFlowId);
    ++m_pendingCalls;
    QPointer<PaymentDlgCtrl> self(this);
    accountservice::call<NSCustomResult>(
        qApp, QStringLiteral("PaymentDlgCtrl.CancelTransfer"),
        [cashFlowId](WebService &service) {
            NSCustomResult result;
            service.request(cashFlowId, result, tagOf("sendRequestCancelTransferToWebservice"));
            return result;
        },
        [self](const NSCustomResult &result) {
            if (!self) {
                tellAnswerOverMainWindow(FlowCall::Cancellation, result, std::nullopt);
                return;
            }
            --self->m_pendingCalls;
            self->callWarningSmallBox(result);
        });
    if (m_paymentCancelConfirmDlg && m_paymentCancelConfirmDlg->isVisible())
        m_paymentCancelConfirmDlg->closeWindow();
}

void PaymentDlgCtrl::btnCancelClicked()
{
    // Closed by Confirm: the cancellation goes on.
    if (m_cancelling)
        return;
    // A plain Cancel also refreshes the list, which drops the selection.
    searchWithListEmptied();
}

void PaymentDlgCtrl::callWarningSmallBox(const NSCustomResult &result)
{
    // From here on, a close of the next confirmation counts as a real Cancel again.
    m_cancelling = false;
    endFlowCall();
    m_resultFromService = result;
    if (m_closed) {
        tellAnswerOverMainWindow(FlowCall::Cancellation, result, std::nullopt);
        return;
    }
    const Outcome outcome = accountservice::outcomeOf(result);
    if (outcome == Outcome::NoReply) {
        // Not sent again: the account and the list are read again.
        recheckAfterLostReply(FlowCall::Cancellation);
        return;
    }
    if (outcome == Outcome::Handled)
        return;
    // A success and a refusal share the box; its OK searches again in both cases, through
    // actOkClickedOnAlertDlgCtrl.
    auto *box = cancellationBox(result);
    replace(m_warningBox, box);
    box->setDelegate(this);
    runOver(box);
}

void PaymentDlgCtrl::actOkClickedOnAlertDlgCtrl()
{
    restoreKeyEquivalents();
    searchWithListEmptied();
}

// ---------------------------------------------------------------------------
// A lost reply, and the answers told once the window has closed

void PaymentDlgCtrl::recheckAfterLostReply(FlowCall call)
{
    restoreKeyEquivalents();
    // The user is told at once; the account and the list show what the
    // service holds once it has answered.
    rereadAccount();
    // Started before the box is queued, so the search does not wait for the user's answer.
    searchWithListEmptied();
    tellLostReply(call, this);
}

void PaymentDlgCtrl::rereadAccount()
{
    accountservice::start(QStringLiteral("PaymentDlgCtrl.Reread"),
                          [] { sessionServices().reloadOrdersAndPositions(); });
}

// Static, with over null when no window is left. Only Execution and Cancellation come here;
// anything but Execution gets the cancellation text.
void PaymentDlgCtrl::tellLostReply(FlowCall call, PaymentDlgCtrl *over)
{
    // In turn, after the service client's own box: at once over the window
    // (modal) while it is open, over the main window once it has closed.
    showBoxInTurn(qApp, over, [call, window = QPointer<PaymentDlgCtrl>(over)] {
        AlertDlgCtrl alert(text("PDLG_WarningTitle"),
                           text(call == FlowCall::Execution ? "PDLG_NoReply_Request" : "PDLG_NoReply_Cancel"));
        // Tested when the box's turn comes, not when it is queued, because the window may have
        // closed in between.
        if (window && !window->m_closed) {
            window->runOver(&alert);
            return;
        }
        QWidget *main = shellRequests().window();
        centerWindowOnWindow(&alert, main);
        showModalWindowAboveParent(&alert, main);
    });
}

// Shared by the open window and tellAnswerOverMainWindow. The caller owns the box and sets a
// delegate if OK is to do something.
WarningMediumBox *PaymentDlgCtrl::acceptedBox(const OptionalText &acceptanceId)
{
    auto *box =
        new WarningMediumBox(withAcceptanceNumber(text("PDLG_PIC_DLG_LBL_Above"), acceptanceId),
                             text("PDLG_PIC_DLG_LBL_Under"), text("PDLG_PIC_DLG_WD_Title"), QStringLiteral("OK"));
    box->setImageIcon(MessageDialogBase::informationIcon());
    return box;
}

AlertDlgCtrl *PaymentDlgCtrl::cancellationBox(const NSCustomResult &result)
{
    // Made for a success or a refusal only: a success has a fixed text and the information icon, a
    // refusal the service's message.
    auto *box = new AlertDlgCtrl(text("PCC_DLG_WD_Title"),
                                 result.isOK() ? text("PCC_DLG_LBL_Message") : textOrEmpty(result.message));
    if (result.isOK())
        box->setImageIcon(MessageDialogBase::informationIcon());
    return box;
}

// Static, because the window may no longer exist. The boxes get no delegate here, so OK only
// closes them and starts no search.
void PaymentDlgCtrl::tellAnswerOverMainWindow(FlowCall call, const NSCustomResult &result,
                                              const OptionalText &acceptanceId)
{
    QWidget *main = shellRequests().window();
    std::unique_ptr<QDialog> box;
    switch (accountservice::outcomeOf(result)) {
    case Outcome::Success:
        if (call == FlowCall::Execution)
            box.reset(acceptedBox(acceptanceId));
        else
            box.reset(cancellationBox(result));
        break;
    case Outcome::Refused:
        if (call == FlowCall::Execution)
            box = std::make_unique<WarningLargerBox>(textOrEmpty(result.message), text("CM_DLG_WD_Error_Title"));
        else
            box.reset(cancellationBox(result));
        break;
    case Outcome::NoReply:
        // Not sent again: the user is told, and the account read again.
        rereadAccount();
        // Returns without a box of its own, as tellLostReply queues one.
        tellLostReply(call, nullptr);
        return;
    case Outcome::Handled:
        return;
    }
    // Reached with a box for a success or a refusal only; the other outcomes have returned. The
    // box is freed when the function ends, after its modal run.
    centerWindowOnWindow(box.get(), main);
    showModalWindowAboveParent(box.get(), main);
}

// ---------------------------------------------------------------------------

void PaymentDlgCtrl::runOver(QDialog *box)
{
    // Boxes of another type give null and skip this step.
    if (auto *ordered = qobject_cast<WindowOrderedModal *>(box))
        ordered->setBelowWindow(this);
    centerWindowOnWindow(box, this);
    showModalWindowAboveParent(box, this);
}

// Takes ownership of next in held and lets go of the former box later. Deleting it at once could
// destroy a dialog whose own method is still on the call stack, for example when its delegate call
// leads to the next one.
template <class T>
void PaymentDlgCtrl::replace(QPointer<T> &held, T *next)
{
    // The one held may still be on its way out of its modal run.
    if (held)
        held->deleteLater();
    held = next;
}
