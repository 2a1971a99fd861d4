/*
 * Runs the real-time transfer as a chain of windows: amount entry, an optional question about an
 * ordinary request, the service's check, then the confirmation. btnConfirm judges the amount,
 * closes this window and schedules the next step through later; callServiceAndShowConfirmRealTime
 * asks the service, and showCheckReply opens the confirmation or reports a refusal. Whenever the
 * user backs out, showRealTimePayMentWindow brings this window back with the remembered amount.
 * The object therefore has to live on while its window is closed. m_flowRunning is true from an
 * accepted amount until the chain ends or this window is due to return.
 */
#include "account/RealTimePaymentInputDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "WebService/WebService.h"
#include "account/AccountServiceCall.h"
#include "account/RealTimePaymentConfirmDlgCtrl.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "mainwindow/api/ShellRequests.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/TextContrast.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/CustomInputTextField.h"

namespace {

using accountservice::Outcome;

// Carries the checked transfer and the service's result from the lambda that calls the service to
// the reply handler.
struct CheckReply
{
    std::optional<BondTransferDto> dto;
    NSCustomResult result;
};

// The notes' warning colour, where it reads on the window's background.
QColor warningColour()
{
    // The theme may have no background colour; the preferred colour is then used without a
    // contrast check.
    const OptionalColor background = ColorDataBases::colorTheme();
    const QColor preferred = isBlueTheme() ? QColor::fromRgbF(1.0, 78.0 / 255.0, 0.0) : QColor(Qt::red);
    if (!background)
        return preferred;
    // The last argument is the alternative for a background the preferred colour does not read on:
    // a lighter orange in the blue theme, a darker red in the others.
    return readableTextColor(*background, preferred, isBlueTheme() ? QColor(255, 140, 60) : QColor(190, 0, 0));
}

} // namespace

RealTimePaymentInputDlg::RealTimePaymentInputDlg(const NSCustomResult &result,
                                                 const std::optional<BondTransferDto> &record, QWidget *parent)
    : AccountDialog(QStringLiteral("RealTimePaymentInputDlg"), parent),
      m_resultFromService(result)
{
    // The limits are taken only from a successful result that brought a record; otherwise the
    // three strings stay empty.
    if (result.isOK() && record) {
        m_tmpPaymentPossibleAmount = textOrEmpty(record->paymentPossibleAmount);
        m_upperVal = textOrEmpty(record->instantlyUpperLimitAmount);
        m_lowerVal = textOrEmpty(record->instantlyLowerLimitAmount);
    }
    AccountWindowParts &p = parts();
    auto *grid = new QGridLayout;
    m_lblTransferAmountValue = p.addValueRow(grid, "lblTransferAmount", "RTP_tranferAmount", "lblTransferAmountValue",
                                             "lblTransferAmountUnit", "ACCOUNT_UNIT_YEN")
                                   .value;
    const int row = grid->rowCount();
    grid->addWidget(p.newLabel("lblTransferRequestAmount", text("RTP_transferRequestAmount")), row, 0);
    m_txtTransferRequestAmount = new CustomInputTextField(this);
    m_txtTransferRequestAmount->setObjectName(QStringLiteral("txtTransferRequestAmount"));
    m_txtTransferRequestAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtTransferRequestAmount->setMinimumWidth(160);
    grid->addWidget(m_txtTransferRequestAmount, row, 1);
    grid->addWidget(p.newLabel("lblTransferRequestAmountUnit", text("ACCOUNT_UNIT_YEN")), row, 2);
    grid->setColumnStretch(1, 1);
    m_lblNote1 = p.newLabel("lblNote1", text("RTP_Note1"));
    m_lbNoteValuePermit = p.newLabel("lbNoteValuePermit");
    QLabel *note2 = p.newLabel("lblNote2", text("RTP_Note2"));
    m_lblNote3 = p.newLabel("lblNote3", text("RTP_Note3"));
    for (QLabel *note : {m_lblNote1, m_lbNoteValuePermit, note2, m_lblNote3}) {
        note->setWordWrap(true);
        note->setMinimumWidth(380);
    }
    m_btnConfirm = p.newButton("btnConfirm", "RTP_Confirm");
    m_btnConfirm->setDefault(true);
    m_btnCancel = p.newButton("btnCancel", "RTP_Cancel");
    p.addTooltip(m_btnConfirm, "RTP_ConfirmTip");
    p.addTooltip(m_btnCancel, "RTP_CancelTip");
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(m_lblNote1);
    layout->addWidget(m_lbNoteValuePermit);
    layout->addWidget(note2);
    layout->addWidget(m_lblNote3);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnConfirm, m_btnCancel}));
    setTabOrder(m_txtTransferRequestAmount, m_btnConfirm);
    setTabOrder(m_btnConfirm, m_btnCancel);
    connect(m_btnConfirm, &QPushButton::clicked, this, [this] { btnConfirm(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { btnCancel(); });
    connect(m_txtTransferRequestAmount, &QLineEdit::returnPressed, this, [this] { btnConfirm(); });
}

RealTimePaymentInputDlg::~RealTimePaymentInputDlg()
{
    // The confirmation is created without a parent, so this object has to delete it. The pointer
    // is null if it was never created or has already gone, and deleting null does nothing.
    delete m_confirmDlg.data();
}

void RealTimePaymentInputDlg::windowDidLoad()
{
    setWindowTitle(text("RTP_tille"));
    showWarningBox();
    const QColor warning = warningColour();
    setTextColour(m_lblNote1, warning);
    setTextColour(m_lblNote3, warning);
    m_txtTransferRequestAmount->setFocus();
}

// Turns a limit into an amount with its unit, switching to units of ten thousand yen from 10000
// upwards: "500000" becomes 50 with the larger unit, while "9500" stays 9500 in yen. The fixed
// six-decimal form keeps exponents out of the text given to decimalText, so 1234567 goes in as
// "123.456700".
QString RealTimePaymentInputDlg::bandText(const QString &limit)
{
    double value = leadingDouble(limit);
    const char *unit = "ACCOUNT_UNIT_YEN";
    if (value >= 10000) {
        value /= 10000;
        unit = "RTP_Unit_TenThousandYen";
    }
    return QStringLiteral("%1 %2").arg(decimalText(QString::number(value, 'f', 6)), text(unit));
}

void RealTimePaymentInputDlg::showWarningBox()
{
    // Done before the result is looked at, so the window accepts input after a failed result too.
    unlockWindowInput(this);
    if (m_resultFromService.isOK()) {
        m_lblTransferAmountValue->setText(decimalText(m_tmpPaymentPossibleAmount));
        // The five texts go in with a single arg call, so a percent sign inside one of them is not
        // taken for a placeholder. The lower limit comes before the upper.
        m_lbNoteValuePermit->setText(QStringLiteral("%1 %2%3 %4%5")
                                         .arg(text("RTP_Note2_1"), bandText(m_lowerVal), text("RTP_Note2_2"),
                                              bandText(m_upperVal), text("RTP_Note2_3")));
        return;
    }
    // Told once the window is on screen, above it.
    QTimer::singleShot(0, this, [this] { warnOfFailedInformation(); });
}

void RealTimePaymentInputDlg::warnOfFailedInformation()
{
    // Only a refusal is told, and only once for this object, however often the window loads.
    if (m_warned || accountservice::outcomeOf(m_resultFromService) != Outcome::Refused)
        return;
    m_warned = true;
    AlertDlgCtrl alert(text("HSC_warningTitle"), textOrEmpty(m_resultFromService.message));
    // Visibility is tested when the timer fires, not when it was set: if the window has closed
    // meanwhile, the alert goes over the main window.
    alert.showAlertWindow(isVisible() ? static_cast<QWidget *>(this) : shellRequests().window());
}

void RealTimePaymentInputDlg::runModally()
{
    QWidget *main = shellRequests().window();
    centerWindowOnWindow(this, main);
    showModalWindowAboveParent(this, main);
}

// Starts the entry again: the flow counts as stopped, and the field gets the last accepted amount,
// or nothing if there was none. The window is shown through later because runModally blocks, and
// the callers here are still inside their own handlers.
void RealTimePaymentInputDlg::showRealTimePayMentWindow()
{
    m_flowRunning = false;
    m_txtTransferRequestAmount->setText(m_strRememberValue.value_or(QString()));
    later([this] { runModally(); });
}

// Runs the step from the event loop, after the current handler has returned. With this object as
// the timer's context, a step still waiting is dropped when the object is destroyed.
void RealTimePaymentInputDlg::later(std::function<void()> step)
{
    QTimer::singleShot(0, this, std::move(step));
}

void RealTimePaymentInputDlg::btnConfirm()
{
    const TypedAmount amount = typedAmount(m_txtTransferRequestAmount->text());
    if (amount.kind == TypedAmount::Missing) {
        refuse("RTI_warning1", true);
        return;
    }
    // An amount equal to the transferable one passes. TooLarge is tested first, so the value is
    // not compared for such input.
    if (amount.kind == TypedAmount::TooLarge || amount.value > leadingInt64(m_tmpPaymentPossibleAmount)) {
        refuse("RTI_warning2", false);
        return;
    }
    // The digits typed, leading zeros kept, are what the requests carry.
    m_strTransferAmount = amount.text;
    m_strRememberValue = amount.text;
    // Both limits belong to the band. With limits of 10000 and 200000, an entry of 200000 goes on
    // as a real-time transfer, while 200001 leads to the question about an ordinary request.
    const bool inBand = amount.value >= leadingInt64(m_lowerVal) && amount.value <= leadingInt64(m_upperVal);
    // Set before closeWindow, so code that runs because of the close already sees the flow as
    // running.
    m_flowRunning = true;
    closeWindow();
    if (inBand) {
        later([this] { callServiceAndShowConfirmRealTime(false); });
        return;
    }
    m_txtTransferRequestAmount->setText(*m_strRememberValue);
    later([this] { confirmOrdinaryRequest(); });
}

// Shows the alert, then puts the last accepted amount back in the field, or clears it if there is
// none; the refused text is not kept. The alert is a local object, so the field changes only after
// its call has returned. The flag chooses just how the box is placed over this window.
void RealTimePaymentInputDlg::refuse(const char *messageKey, bool overWindow)
{
    AlertDlgCtrl alert(text("HSC_warningTitle"), text(messageKey));
    if (overWindow) {
        alert.showAlertWindow(this);
    } else {
        centerWindowOnWindow(&alert, this);
        showModalWindowAboveParent(&alert, this);
    }
    m_txtTransferRequestAmount->setText(m_strRememberValue.value_or(QString()));
}

void RealTimePaymentInputDlg::confirmOrdinaryRequest()
{
    ConfirmDlgCtrl confirm(text("RTC_tille"), text("RPN_Notice1"), text("RTC_Execute"), text("RTC_TurnBack"));
    confirm.showConfirmWindow(shellRequests().window());
    // OK sends the check as an ordinary request, and Cancel returns to the amount window.
    switch (confirm.buttonResult()) {
    case ConfirmDlgCtrl::AnsweredOk:
        callServiceAndShowConfirmRealTime(true);
        return;
    case ConfirmDlgCtrl::AnsweredCancel:
        showRealTimePayMentWindow();
        return;
    default:
        // Closed without an answer: the flow ends.
        m_flowRunning = false;
        return;
    }
}

// Asks the service to check the amount, as type "4" for an ordinary request or "25" for a
// real-time one. The amount and type are captured by value, so the service lambda does not read
// members. The same flag travels on to showCheckReply, which sets it on the confirmation so that
// the execution uses the same type.
void RealTimePaymentInputDlg::callServiceAndShowConfirmRealTime(bool normal)
{
    const QString amount = m_strTransferAmount;
    const QString type = normal ? QStringLiteral("4") : QStringLiteral("25");
    accountservice::call<CheckReply>(
        this, QStringLiteral("Corvane.RealtimePayment"),
        [amount, type](WebService &service) {
            CheckReply reply;
            reply.dto = service.confirmBondTransfer(amount, type, reply.result,
                                                    methodTag(QStringLiteral("RealTimePaymentInputDlg"),
                                                              QStringLiteral("callServiceAndShowConfirmRealTime:")));
            reply.result = NSCustomResult::withMessageDecoded(reply.result);
            return reply;
        },
        [this, normal](const CheckReply &reply) { showCheckReply(reply.result, reply.dto, normal); });
}

void RealTimePaymentInputDlg::showCheckReply(const NSCustomResult &result, const std::optional<BondTransferDto> &dto,
                                             bool normal)
{
    QWidget *main = shellRequests().window();
    const Outcome outcome = accountservice::outcomeOf(result);
    // The transfer amount has to be present because the confirmation executes the amount from this
    // reply, not the digits typed here.
    if (outcome == Outcome::Success && dto && dto->transferAmount) {
        auto *confirm = new RealTimePaymentConfirmDlgCtrl(*dto);
        // An earlier confirmation is replaced, not reused. deleteLater leaves its deletion to the
        // event loop, in case one of its handlers is still running.
        if (m_confirmDlg)
            m_confirmDlg->deleteLater();
        m_confirmDlg = confirm;
        confirm->setIsExecuteNormal(normal);
        confirm->setBelowWindow(main);
        centerWindowOnWindow(confirm, main);
        showModalWindowAboveParent(confirm, main);
        // The modal call has returned, so the click flag is final. After Execute the confirmation
        // reports the outcome itself and nothing is left to do here; Back, the close box or a
        // confirmation that has been deleted brings the amount window back.
        if (m_confirmDlg && m_confirmDlg->isClickOK())
            m_flowRunning = false;
        else
            showRealTimePayMentWindow();
        return;
    }
    if (outcome != Outcome::Refused) {
        // No reply, a centrally handled code, or a check without its
        // amount: the flow ends with the window closed.
        m_flowRunning = false;
        return;
    }
    AlertDlgCtrl alert(text("RTP_tille_error"), textOrEmpty(result.message));
    alert.showAlertWindow(main);
    // This one result code ends the flow after the alert; any other refusal lets the user enter
    // another amount.
    if (textOrEmpty(result.result) == u"WCDA_PAYMENT_0015")
        m_flowRunning = false;
    else
        showRealTimePayMentWindow();
}
