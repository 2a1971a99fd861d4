#include "account/AccountWindows.h"

#include <optional>

#include "WebService/WebService.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "account/AccountServiceCall.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/TradeReportDlgCtrl.h"
#include "core/Utils.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/ModalWindow.h"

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
    static AccountWindows answer;
    return answer;
}

const QList<qint64> &AccountWindows::menuTags()
{
    static const QList<qint64> tags = {5551, 5552, 5771};
    return tags;
}

bool AccountWindows::openMenuCommand(qint64 tag)
{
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

template <class T>
void AccountWindows::keep(QPointer<T> &field, T *window)
{
    if (field)
        field->deleteLater();
    field = window;
}

void AccountWindows::openRealtimeTransferRequestInputScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_fetchingRealTimeInput || (m_realInput && m_realInput->isFlowRunning()))
        return;
    m_fetchingRealTimeInput = true;
    accountservice::call<InfoReply>(
        &m_guard, QStringLiteral("MainMenuCtr.RealTimeInput"),
        [](WebService &service) {
            InfoReply reply;
            reply.dto = service.getBondTransferInfo(
                reply.result, methodTag(QStringLiteral("MainMenuCtr"), QStringLiteral("getDataForRealTimeInputDlg")));
            return reply;
        },
        [this](const InfoReply &reply) {
            // The window tells of a failed request itself.
            auto *window = new RealTimePaymentInputDlg(reply.result, reply.dto);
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

void AccountWindows::takeBack()
{
    accountservice::stopAll();
    m_fetchingRealTimeInput = false;
}
