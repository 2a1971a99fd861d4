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
// - 5771 the trade reports (TradeReportDlgCtrl);
// - 5113 the target-rate mails (TargetMailSettingListWinCtrl);
// - 5114 the notification mails: the settings are asked for on a worker
//   first, then ChangeMailCtrl opens with the reply (a second choice while
//   they are asked for is ignored); a refused update opens it again with
//   the record that was sent, a lost one loads the settings again (once the
//   service client's box has been answered);
// - 5115 the password change (PasswordChangeWinCtrl).
// The account family's swap-point transfer (SwapPointTransferCtrl, from the
// position list) is one window in the whole program: an opening while it
// is on screen is ignored.
//
// GUI thread.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "WebService/NSCustomResult.h"
#include "WebService/dto/MailSettingDto.h"
#include "account/ChangeMailCtrl.h"
#include "mainwindow/api/AccountRequests.h"

class PasswordChangeWinCtrl;
class PaymentDlgCtrl;
class RealTimePaymentInputDlg;
class SwapPointTransferCtrl;
class TargetMailSettingListWinCtrl;
class TradeReportDlgCtrl;

class AccountWindows : public AccountRequests, public ChangeMailCtrlDelegate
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
    void openTargetMailSettingScreen();
    void setNotificationMailAddress();
    void openChangePasswordScreen();

    // ---- The account family ----
    void showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode, const QString &side,
                                  QWidget *sender, int parentFrm) override;
    bool canShowSwapPointTransferDlg() const override { return true; }
    QWidget *swapPointTransferDlgCtrl() override;

    // ---- The notification-mail window's reports ----
    void btnDecideOnChangeMailCtrlClicked(const MailSettingDto &sent) override;
    void mailSettingUpdateLost() override;

    // The windows opened last (null when none is left).
    PaymentDlgCtrl *paymentDlgCtrl() const;
    RealTimePaymentInputDlg *realInput() const;
    TradeReportDlgCtrl *tradeReport() const;
    TargetMailSettingListWinCtrl *targetMailSettingListWin() const;
    ChangeMailCtrl *changeMailCtrl() const;
    PasswordChangeWinCtrl *passwordChangeWin() const;
    bool isFetchingMailSetting() const { return m_fetchingMailSetting; }
    // The real-time transfer's information is being asked for.
    bool isFetchingRealTimeInput() const { return m_fetchingRealTimeInput; }

    // The area is taken back (the session has ended, its calls with it):
    // the fetch marks clear and the swap-point window closes.
    void takeBack();

private:
    AccountWindows() = default;
    template <class T>
    static void keep(QPointer<T> &field, T *window);
    void openChangeMail(const std::optional<MailSettingDto> &record, bool loadFailed, const NSCustomResult &result);

    QPointer<PaymentDlgCtrl> m_paymentDlgCtrl;
    QPointer<RealTimePaymentInputDlg> m_realInput;
    QPointer<TradeReportDlgCtrl> m_tradeReport;
    QPointer<TargetMailSettingListWinCtrl> m_targetMailSettingListWin;
    QPointer<ChangeMailCtrl> m_changeMailCtrl;
    QPointer<PasswordChangeWinCtrl> m_passwordChangeWin;
    QPointer<SwapPointTransferCtrl> m_swapPointTransferDlgCtrl;
    bool m_fetchingRealTimeInput = false;
    bool m_fetchingMailSetting = false;
    QObject m_guard;
};
