/*
 * Creates the account windows and keeps a guarded pointer to the newest of each kind. A menu tag
 * passes through openMenuCommand to one opener; two openers first fetch data with
 * accountservice::call and build their window in the reply callback, the others build it at once.
 * A fetch flag, set before the call and cleared in the reply or by takeBack, turns away a second
 * request while one is pending. The mail window reports back here as its delegate, and both of its
 * reports lead to a fresh mail window, deferred so that it does not open from inside the report.
 */
#include "account/AccountWindows.h"

#include <optional>

#include "WebService/WebService.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "account/AccountServiceCall.h"
#include "account/PasswordChangeWinCtrl.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/SwapPointTransferCtrl.h"
#include "account/TargetMailSettingListWinCtrl.h"
#include "account/TradeReportDlgCtrl.h"
#include "core/Utils.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ModalWindow.h"

#include <QTimer>

namespace {

struct InfoReply
{
    std::optional<BondTransferDto> dto;
    NSCustomResult result;
};

void runOverMainWindow(QDialog *window)
{
    QWidget *main = shellRequests().window();
    centerWindowOnWindow(window, main);
    showModalWindowAboveParent(window, main);
}

} // namespace

AccountWindows &AccountWindows::accountRequestsAnswer()
{
    // Built on the first call and kept until the program ends; the private constructor stops other
    // code from making a second one.
    static AccountWindows answer;
    return answer;
}

const QList<qint64> &AccountWindows::menuTags()
{
    // Keep in step with the cases of openMenuCommand: a tag listed here alone would be announced
    // but answered with false.
    static const QList<qint64> tags = {5551, 5552, 5771, 5113, 5114, 5115};
    return tags;
}

bool AccountWindows::openMenuCommand(qint64 tag)
{
    // True means that the tag is known, not that a window opened: 5114 still gives true while a
    // mail fetch is pending and nothing opens.
    switch (tag) {
    case 5551:
        openRealtimeTransferRequestInputScreen();
        return true;
    case 5552:
        openTransferRequestScreen();
        return true;
    case 5771:
        openReportScreen();
        return true;
    case 5113:
        openTargetMailSettingScreen();
        return true;
    case 5114:
        setNotificationMailAddress();
        return true;
    case 5115:
        openChangePasswordScreen();
        return true;
    default:
        return false;
    }
}

PaymentDlgCtrl *AccountWindows::paymentDlgCtrl() const
{
    return m_paymentDlgCtrl;
}

RealTimePaymentInputDlg *AccountWindows::realInput() const
{
    return m_realInput;
}

TradeReportDlgCtrl *AccountWindows::tradeReport() const
{
    return m_tradeReport;
}

TargetMailSettingListWinCtrl *AccountWindows::targetMailSettingListWin() const
{
    return m_targetMailSettingListWin;
}

ChangeMailCtrl *AccountWindows::changeMailCtrl() const
{
    return m_changeMailCtrl;
}

PasswordChangeWinCtrl *AccountWindows::passwordChangeWin() const
{
    return m_passwordChangeWin;
}

QWidget *AccountWindows::swapPointTransferDlgCtrl()
{
    return m_swapPointTransferDlgCtrl;
}

template <class T>
void AccountWindows::keep(QPointer<T> &field, T *window)
{
    // The old window goes through deleteLater, not delete, because one of its own handlers may
    // still be on the stack. The pointer is null if that window was already destroyed. Pass a new
    // window only: handing in the kept one would schedule it for deletion.
    if (field)
        field->deleteLater();
    field = window;
}

void AccountWindows::openRealtimeTransferRequestInputScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The flag covers the time before the window exists, isFlowRunning the time after it.
    if (m_fetchingRealTimeInput || (m_realInput && m_realInput->isFlowRunning()))
        return;
    m_fetchingRealTimeInput = true;
    accountservice::call<InfoReply>(
        &m_guard, QStringLiteral("MainMenuCtr.RealTimeInput"),
        [](WebService &service) {
            // This part captures nothing, so it touches no member of the GUI-thread object; all it
            // finds travels back in the reply.
            InfoReply reply;
            reply.dto = service.getBondTransferInfo(
                reply.result, methodTag(QStringLiteral("MainMenuCtr"), QStringLiteral("getDataForRealTimeInputDlg")));
            reply.result = NSCustomResult::withMessageDecoded(reply.result);
            return reply;
        },
        [this](const InfoReply &reply) {
            // The window tells of a failed request itself.
            auto *window = new RealTimePaymentInputDlg(reply.result, reply.dto);
            // Stored and unflagged before the modal run, so that during it realInput() already
            // gives this window and isFetchingRealTimeInput() is false.
            keep(m_realInput, window);
            m_fetchingRealTimeInput = false;
            window->runModally();
        });
}

void AccountWindows::openTransferRequestScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto *window = new PaymentDlgCtrl;
    keep(m_paymentDlgCtrl, window);
    runOverMainWindow(window);
}

void AccountWindows::openReportScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto *window = new TradeReportDlgCtrl;
    keep(m_tradeReport, window);
    runOverMainWindow(window);
}

void AccountWindows::openTargetMailSettingScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto *window = new TargetMailSettingListWinCtrl;
    keep(m_targetMailSettingListWin, window);
    runOverMainWindow(window);
}

void AccountWindows::openChangePasswordScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto *window = new PasswordChangeWinCtrl;
    keep(m_passwordChangeWin, window);
    runOverMainWindow(window);
}

namespace {

struct MailReply
{
    std::optional<MailSettingDto> dto;
    NSCustomResult result;
};

} // namespace

void AccountWindows::setNotificationMailAddress()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // A mail window still on screen is left alone, so a reload cannot replace it and drop choices
    // not yet sent.
    if (m_fetchingMailSetting || (m_changeMailCtrl && m_changeMailCtrl->isVisible()))
        return;
    m_fetchingMailSetting = true;
    accountservice::call<MailReply>(
        &m_guard, QStringLiteral("MainMenuCtr.ChangeMail"),
        [](WebService &service) {
            MailReply reply;
            reply.dto = service.getMailDeliverySetting(
                reply.result,
                methodTag(QStringLiteral("MainMenuCtr"), QStringLiteral("getDataFromWebServiceForChangeMailCtrl")));
            return reply;
        },
        [this](const MailReply &reply) {
            // Cleared before the window opens, or a lost update reported from that window would
            // find its reload refused here.
            m_fetchingMailSetting = false;
            // The window tells of a failed load by what it leaves disabled.
            openChangeMail(reply.dto, !reply.result.isOK(), reply.result);
        });
}

void AccountWindows::openChangeMail(const std::optional<MailSettingDto> &record, bool loadFailed,
                                    const NSCustomResult &result)
{
    // The record may be null; the window then counts the load as failed even when loadFailed is
    // false.
    auto *window = new ChangeMailCtrl(record, loadFailed, result);
    keep(m_changeMailCtrl, window);
    // Set before the window runs, since its reports can come during that run.
    window->setDelegate(this);
    runOverMainWindow(window);
}

void AccountWindows::btnDecideOnChangeMailCtrlClicked(const MailSettingDto &sent)
{
    // Once the window that was refused has left its modal run.
    NSCustomResult ok;
    // The reopened window shows the user's own record rather than a loaded one, so it gets an OK
    // result and stays editable. The record is captured by value because the caller's reference
    // may be gone when the timer fires.
    ok.result = QStringLiteral("OK");
    QTimer::singleShot(0, &m_guard, [this, sent, ok] { openChangeMail(sent, false, ok); });
}

void AccountWindows::mailSettingUpdateLost()
{
    // Once the service client's box of the lost reply has been answered:
    // the window, modal, would otherwise come over that box and keep it from
    // the input.
    showBoxInTurn(&m_guard, [this] { setNotificationMailAddress(); });
}

void AccountWindows::showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode,
                                              const QString &side, QWidget *sender, int parentFrm)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_swapPointTransferDlgCtrl && m_swapPointTransferDlgCtrl->isVisible())
        return;
    // Reached only for a window that is hidden or closed but not yet destroyed; it gives way to
    // the new one.
    if (m_swapPointTransferDlgCtrl)
        m_swapPointTransferDlgCtrl->deleteLater();
    auto *window = new SwapPointTransferCtrl;
    m_swapPointTransferDlgCtrl = window;
    window->setArrPosDtos(positions);
    window->setSymbolCode(symbolCode);
    window->setSide(side);
    // Without a sender the main window stands in. If show reports false, the window is scheduled
    // for deletion and the guarded pointer becomes null once that happens.
    if (!window->show(sender ? sender : shellRequests().window(), parentFrm))
        window->deleteLater();
}

void AccountWindows::takeBack()
{
    // A call that ends without its reply would leave its flag set, and the matching menu command
    // would then be ignored from there on.
    m_fetchingRealTimeInput = false;
    m_fetchingMailSetting = false;
    if (m_swapPointTransferDlgCtrl)
        m_swapPointTransferDlgCtrl->close();
}
