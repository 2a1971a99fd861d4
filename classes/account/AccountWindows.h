#pragma once
// The account area's face: its answer of the account family and the menu
// commands that open its windows (the application delegate registers them
// with the menu, MainMenuCtr::setCommandHandler, and installs the answer
// while the service client lives).
//
// Each command makes its window anew, keeps it as the one opened last and
// runs it modally over the main window:
// - 5551 the real-time transfer: the transfer information is asked for on
//   a worker first, then RealTimePaymentInputDlg opens with its reply (a
//   second choice while the first is asked for, or while that window's
//   flow runs, is ignored);
// - 5552 the withdrawal list (PaymentDlgCtrl);
// - 5771 the trade reports (TradeReportDlgCtrl).
//
// GUI thread.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "mainwindow/api/AccountRequests.h"

class PaymentDlgCtrl;
class RealTimePaymentInputDlg;
class TradeReportDlgCtrl;

class AccountWindows : public AccountRequests
{
public:
    static AccountWindows &accountRequestsAnswer();

    // The menu items the area answers, and their commands.
    static const QList<qint64> &menuTags();
    // Runs the command of the item; false for a tag of no account window.
    bool openMenuCommand(qint64 tag);

    void openRealtimeTransferRequestInputScreen();
    void openTransferRequestScreen();
    void openReportScreen();

    // The windows opened last (null when none is left).
    PaymentDlgCtrl *paymentDlgCtrl() const;
    RealTimePaymentInputDlg *realInput() const;
    TradeReportDlgCtrl *tradeReport() const;
    // The real-time transfer's information is being asked for.
    bool isFetchingRealTimeInput() const { return m_fetchingRealTimeInput; }

    // The area is taken back (the session ends): the calls that run are cut
    // short and waited for.
    void takeBack();

private:
    AccountWindows() = default;
    template <class T>
    static void keep(QPointer<T> &field, T *window);

    QPointer<PaymentDlgCtrl> m_paymentDlgCtrl;
    QPointer<RealTimePaymentInputDlg> m_realInput;
    QPointer<TradeReportDlgCtrl> m_tradeReport;
    bool m_fetchingRealTimeInput = false;
    QObject m_guard;
};
