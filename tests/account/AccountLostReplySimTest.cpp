// A lost reply of each account window that sends a request, the window
// opened as the menu (or the position list) opens it: modal over the main
// window, but for the swap-point transfer. The service client's box comes at
// once while the window is open, alone, in front of every window (the
// modal one that asked among them; the box is a box of the window the user
// works in, and without a window manager no window has the focus once a
// dialog of the flow has closed, so it opens over the main window) and
// takes clicks; the window's word on the outcome, where it has one, comes
// next, over the window while it is still open, alone and in front; and no
// window comes back over the box meanwhile. The request is never sent again.
#include <QCheckBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "AccountTestSupport.h"
#include "account/AccountListTable.h"
#include "account/AccountWindows.h"
#include "account/ChangeMailCtrl.h"
#include "account/PasswordChangeWinCtrl.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/SwapPointTransferCtrl.h"
#include "account/TargetMailSettingListWinCtrl.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/widgets/CustomInputTextField.h"

using namespace accounttest;

namespace {

class AccountLostReplySimTest : public AccountSimTest<AccountLostReplySimTest>
{
protected:
    static AccountWindows &windows() { return AccountWindows::accountRequestsAnswer(); }

    // Runs `then` from the event loop once `ready` holds (looked at every
    // 10 ms while the context lives): a window's step that waits for the
    // window's own first load. Never inside the call that asks for it: the
    // step may run a modal dialog, whose answer would then wait for good
    // behind the call (a dialog's answer comes from a timer).
    static void once(QObject *context, std::function<bool()> ready, std::function<void()> then)
    {
        QTimer::singleShot(10, context, [context, ready = std::move(ready), then = std::move(then)] {
            if (ready())
                then();
            else
                once(context, ready, then);
        });
    }
};

} // namespace

TEST_F(AccountLostReplySimTest, EachWindowsLostReplyIsToldOneBoxAtATimeInFrontOfIt)
{
    boxes.setHolding(true);
    testsupport::ServiceErrorBoxes errors(session.delegate, session.mainWindow.get());
    const auto visible = [](const QWidget *w) { return w && w->isVisible(); };
    struct Case
    {
        const char *name;
        QString path;
        // Answers the window's dialogs so that it sends the request.
        std::function<void()> drive = {};
        // Opens the window as its command does: returns once its modal run
        // has ended (or, for a window that runs modeless or opens later, at
        // once).
        std::function<void()> open = {};
        // The window's word on the outcome (its title's key, its text's), and
        // the window that asked, which it comes over; none for a window that
        // says nothing of its own.
        const char *titleKey = nullptr;
        const char *wordKey = nullptr;
        std::function<QWidget *()> asker = {};
        // A window without a word has taken the reply (and done what it does
        // at once).
        std::function<bool()> heard = {};
        // Closes what is left once the boxes have gone; true once all is closed.
        std::function<bool()> closed = {};
    };
    const auto paymentList = [] { return windows().paymentDlgCtrl(); };
    const auto paymentClosed = [&] {
        PaymentDlgCtrl *w = paymentList();
        if (visible(w) && !w->isBusy())
            w->closeWindow();
        return !visible(w);
    };
    const auto targetList = [] { return windows().targetMailSettingListWin(); };
    const auto targetClosed = [&] {
        TargetMailSettingListWinCtrl *w = targetList();
        if (visible(w) && !w->isBusy())
            w->btn_CloseClick();
        return !visible(w);
    };
    const auto swapWindow = [] { return qobject_cast<SwapPointTransferCtrl *>(windows().swapPointTransferDlgCtrl()); };
    auto mailShown = std::make_shared<int>(0);
    const Case cases[] = {
        {
            .name = "a withdrawal request",
            .path = QStringLiteral("bondTransferService/executeBondTransfer"),
            .drive =
                [&] {
                    answers.on<PaymentDlgCtrl>([](PaymentDlgCtrl *d) {
                        once(
                            d, [d] { return d->searchesShown() == 1 && !d->isBusy(); },
                            [d] { d->btnRequest()->click(); });
                    });
                    answers.on<PaymentInputDlgCtrl>([](PaymentInputDlgCtrl *d) {
                        QTimer::singleShot(0, d, [d] {
                            d->txtRequestTransferAmount()->setText(QStringLiteral("20000"));
                            d->actConfirmClick();
                        });
                    });
                    answers.on<PaymentInputConfirmDlgCtrl>([](PaymentInputConfirmDlgCtrl *d) {
                        QTimer::singleShot(0, d, [d] { d->actBtnTransferRequest(); });
                    });
                },
            .open = [] { windows().openTransferRequestScreen(); },
            .titleKey = "PDLG_WarningTitle",
            .wordKey = "PDLG_NoReply_Request",
            .asker = paymentList,
            .closed = paymentClosed,
        },
        // The request before went through: the service holds it.
        {
            .name = "a withdrawal's cancellation",
            .path = QStringLiteral("cancelPaymentRequestService/request"),
            .drive =
                [&] {
                    answers.on<PaymentDlgCtrl>([](PaymentDlgCtrl *d) {
                        once(
                            d, [d] { return d->searchesShown() == 1 && !d->isBusy() && !d->dataList().isEmpty(); },
                            [d] {
                                d->contentTable()->selectRow(0);
                                d->btnCancelTransfer()->click();
                            });
                    });
                    answers.on<PaymentCancelConfirmDlgCtrl>([](PaymentCancelConfirmDlgCtrl *d) {
                        QTimer::singleShot(0, d, [d] { d->actConfirmClicked(); });
                    });
                },
            .open = [] { windows().openTransferRequestScreen(); },
            .titleKey = "PDLG_WarningTitle",
            .wordKey = "PDLG_NoReply_Cancel",
            .asker = paymentList,
            .closed = paymentClosed,
        },
        // Its windows have closed before the execution is sent.
        {
            .name = "a real-time transfer",
            .path = QStringLiteral("bondTransferService/executeBondTransfer"),
            .drive =
                [&] {
                    answers.on<RealTimePaymentInputDlg>([](RealTimePaymentInputDlg *d) {
                        QTimer::singleShot(0, d, [d] {
                            d->txtTransferRequestAmount()->setText(QStringLiteral("15000"));
                            d->btnConfirm();
                        });
                    });
                    answers.on<ConfirmDlgCtrl>(
                        [](ConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actOk(); }); });
                    answers.on<RealTimePaymentConfirmDlgCtrl>([](RealTimePaymentConfirmDlgCtrl *d) {
                        QTimer::singleShot(0, d, [d] { d->btnTransferExecute(); });
                    });
                },
            .open = [] { windows().openRealtimeTransferRequestInputScreen(); },
            .heard =
                [] {
                    RealTimePaymentInputDlg *input = windows().realInput();
                    return input && input->confirmDlg() && input->confirmDlg()->isExecutionReported();
                },
            .closed = [] { return !windows().realInput()->isVisible() && !windows().realInput()->isFlowRunning(); },
        },
        // Modeless over the main window.
        {
            .name = "a swap-point transfer",
            .path = QStringLiteral("swapTransferService/executeSwapTransfer"),
            .drive = [] {},
            .open =
                [&] {
                    windows().showSwapPointTransferDlg(session.cache.getSoftArrPositionListForUpdatingUI(), QString(),
                                                       QString(), session.mainWindow.get(), 1);
                    SwapPointTransferCtrl *w = swapWindow();
                    ASSERT_NE(w, nullptr);
                    w->cbDisplayConfirm()->setChecked(false);
                    w->confirmButton()->click();
                },
            .heard = [&] { return swapWindow() && !swapWindow()->isTransferring(); },
            .closed =
                [&] {
                    SwapPointTransferCtrl *w = swapWindow();
                    if (visible(w) && accountservice::activeCount() == 0)
                        w->close();
                    return !visible(w);
                },
        },
        // The current password is not the account's: nothing changes at the
        // service.
        {
            .name = "a password change",
            .path = QStringLiteral("passwordChangeService/update"),
            .drive =
                [&] {
                    answers.on<PasswordChangeWinCtrl>([](PasswordChangeWinCtrl *d) {
                        QTimer::singleShot(0, d, [d] {
                            d->txt_CurrentPassword()->setText(QStringLiteral("wrong-pass"));
                            d->txt_NewPassword()->setText(QStringLiteral("newpass12"));
                            d->txt_NewPasswordConfirmation()->setText(QStringLiteral("newpass12"));
                            d->btn_Change_Click();
                        });
                    });
                },
            .open = [] { windows().openChangePasswordScreen(); },
            .heard =
                [] { return windows().passwordChangeWin() && windows().passwordChangeWin()->attemptsEnded() == 1; },
            .closed =
                [&] {
                    PasswordChangeWinCtrl *w = windows().passwordChangeWin();
                    if (visible(w))
                        w->btn_Cancel_Click();
                    return !visible(w);
                },
        },
        // The window closes with the reply, and comes back with the settings
        // loaded again: not over the service client's box.
        {
            .name = "the notification mails",
            .path = QStringLiteral("mailDeliverySettingService/updateMailDeliverySetting"),
            .drive =
                [&] {
                    answers.on<ChangeMailCtrl>([mailShown, &errors](ChangeMailCtrl *d) {
                        const bool first = ++*mailShown == 1;
                        if (!first) {
                            EXPECT_EQ(errors.current(), nullptr) << "came back over the service client's box";
                        }
                        QTimer::singleShot(0, d, [d, first] {
                            if (first) {
                                d->setChoice(1, 1, 1);
                                d->actBtnDecideClicked();
                            } else {
                                d->actBtnCancelClicked();
                            }
                        });
                    });
                },
            .open = [] { windows().setNotificationMailAddress(); },
            .heard =
                [mailShown] {
                    ChangeMailCtrl *w = windows().changeMailCtrl();
                    return w && !w->isUpdating() && (boxesWaitingTheirTurn() > 0 || *mailShown == 2);
                },
            .closed =
                [&] {
                    return *mailShown == 2 && !windows().isFetchingMailSetting()
                        && !visible(windows().changeMailCtrl());
                },
        },
        // The input window over the list window, both modal.
        {
            .name = "a target-rate mail registered",
            .path = QStringLiteral("specifiedRateSettingService/confirmAndUpdate"),
            .drive =
                [&] {
                    answers.on<TargetMailSettingListWinCtrl>([](TargetMailSettingListWinCtrl *d) {
                        once(
                            d, [d] { return d->reloads() == 1 && !d->isBusy(); }, [d] { d->btn_Add()->click(); });
                    });
                    answers.on<TargetMailSettingInputWinCtrl>([](TargetMailSettingInputWinCtrl *d) {
                        QTimer::singleShot(0, d, [d] {
                            fillTargetMailSetting(d, QStringLiteral("150.5"));
                            d->btn_doDecideClick();
                        });
                    });
                },
            .open = [] { windows().openTargetMailSettingScreen(); },
            .heard =
                [&] {
                    TargetMailSettingInputWinCtrl *input =
                        targetList() ? targetList()->targetMailSettingInputWin() : nullptr;
                    return input && !input->isVisible() && input->isCloseByOK();
                },
            .closed = targetClosed,
        },
        // The setting registered before went through.
        {
            .name = "a target-rate mail cancelled",
            .path = QStringLiteral("specifiedRateSettingService/cancelSetting"),
            .drive =
                [&] {
                    answers.on<TargetMailSettingListWinCtrl>([](TargetMailSettingListWinCtrl *d) {
                        once(
                            d, [d] { return d->reloads() == 1 && !d->isBusy() && !d->dataList().isEmpty(); },
                            [d] {
                                d->table_TargetMailSettingList()->selectRow(0);
                                d->btn_Cancel()->click();
                            });
                    });
                },
            .open = [] { windows().openTargetMailSettingScreen(); },
            .heard = [&] { return targetList() && targetList()->reloads() == 2 && !targetList()->isBusy(); },
            .closed = targetClosed,
        },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int sent = session.countOf(c.path);
        std::unique_ptr<testsupport::OneBoxAtATime> turns;
        if (c.wordKey)
            turns = std::make_unique<testsupport::OneBoxAtATime>(errors, session.services.rereadGate, false);
        else
            turns = std::make_unique<testsupport::OneBoxAtATime>(errors, session.services.rereadGate,
                                                                 testsupport::OneBoxAtATime::Silent{c.heard});
        bool closed = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] { closed = turns->done() && c.closed(); });
        turns->start();
        closer.start(10);
        session.fault(c.path, QStringLiteral("lost"));
        c.drive();
        c.open();
        ASSERT_TRUE(waitFor([&] { return closed; }, 60000));
        if (c.wordKey) {
            EXPECT_EQ(turns->told(),
                      localizedString(QLatin1String(c.titleKey)) + u'\n' + localizedString(QLatin1String(c.wordKey)));
            // Before the window is closed: told at once.
            EXPECT_EQ(turns->wordOver(), c.asker()) << "over the window that asked, while it is open";
        }
        answers.clear();
        ASSERT_TRUE(waitFor([] { return accountservice::activeCount() == 0; }));
        EXPECT_EQ(session.countOf(c.path), sent + 1) << "never sent again";
    }
}
