// The boxes that end a session: one at a time, only over a main window, and
// the relaunch flags each one leaves for the next start.
#include "AppTestSupport.h"
#include "core/LocalizedText.h"
#include "ui/kit/DynamicWindow.h"

using namespace apptest;

namespace {

// Drives an AppSession through the calls that end a session and checks the boxes, log lines,
// recorded relaunches and flags left in the settings store. SetUp starts a session with remembered
// credentials and password saving off, and a test then hands it a FakeMainWin through
// setMainWinCtr. Handlers registered with whenDialogShown run while a box is up: they read its
// text, raise a second event and answer it, so the code after the raising call sees the finished
// result. To play a later start, a test drops m_delegate and resets the shared SettingInfo before
// it calls start() again.
class SessionEndTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app = &start();
        SettingInfo *store = SettingInfo::existingSettingInfo();
        ASSERT_NE(store, nullptr);
        // The session of a user who does not keep the password.
        store->setIsSavePassword(false);
        // Remembered although the password is not to be kept: the relaunch test expects this pair
        // to reach the next login window once.
        store->rememberLoginCredentials(QStringLiteral("demo01"), QStringLiteral("demo-pass"));
        ASSERT_TRUE(store->saveSettingsToFile());
    }

    struct Flags
    {
        bool autoLogin;
        bool dataWasBackup;
        bool saveTmpUserPass;
    };
    Flags storedFlags()
    {
        SettingInfo *store = reopenStore();
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns Flags. The empty braces below then answer false for all three
        // flags.
        EXPECT_NE(store, nullptr);
        if (!store)
            return {};
        return {store->isAutoLogin(), store->dataWasBackup(), store->isSaveTmpUserPass()};
    }

    // The join puts a newline between lines but adds none after the last, so a search for an entry
    // plus its newline needs another element behind that entry.
    static QString mainLog() { return todaysMainLogLines().join(u'\n'); }

    // Valid only until m_delegate is reset. Tests that do so go on with the reference from their
    // own start().
    AppSession *app = nullptr;
    // A test that hands this window to the session takes it back with setMainWinCtr(nullptr)
    // before it ends, so the session keeps no pointer to a destroyed member.
    FakeMainWin mainWin;
};

} // namespace

TEST_F(SessionEndTest, WithoutAMainWindowNothingIsShownOrStopped)
{
    app->showPullErrorBox(QStringLiteral("ended"));
    app->showDisconectWarningBox();
    app->showParseJsonError(QStringLiteral("unreadable"));
    EXPECT_EQ(visibleDialogCount(), 0);
    EXPECT_FALSE(app->stoppedService());
    EXPECT_EQ(m_relauncher.launches().size(), 0);
}

// Every cause of a session end reaches the log, also when no box can be shown
// (before the main window) and when it comes while another box is up.
TEST_F(SessionEndTest, EveryCauseIsLoggedWhetherOrNotItsBoxIsShown)
{
    const QString ddn = localizedString(QStringLiteral("DDN_message"));
    app->showPullErrorBox(QStringLiteral("ended"));
    app->showPushErrorBox(QStringLiteral("gone"));
    app->showDisconectWarningBox();
    app->showHeartBeatTimeoutWarningBox();
    app->showCommonErrorBox(QStringLiteral("first transport error"));
    const QString before = mainLog();
    // The pull and push boxes log the localized DDN text and not their argument, so "ended" and
    // "gone" are not looked for. The common error box logs its own argument, under the pull
    // prefix.
    for (const QString &entry : {QStringLiteral("Pull Exception: ") + ddn, QStringLiteral("Push Exception: ") + ddn,
                                 QStringLiteral("Disconnect:") + ddn,
                                 QStringLiteral("Push Exception: ") + localizedString(QStringLiteral("PUSH_ERR_HEART_BEAT_TIME_OUT")),
                                 QStringLiteral("Pull Exception: first transport error")})
        EXPECT_TRUE(before.contains(QStringLiteral("] ") + entry + u'\n')) << qPrintable(entry);
    EXPECT_EQ(visibleDialogCount(), 0);

    app->setMainWinCtr(&mainWin);
    // The second cause is raised from inside the first box's handler, before actOk closes that
    // box, so it must be logged at a moment when no box of its own can open.
    whenDialogShown<AlertDlgCtrl>([&](AlertDlgCtrl *box) {
        app->showCommonErrorBox(QStringLiteral("second cause"));
        box->actOk();
    });
    app->showCommonErrorBox(QStringLiteral("first cause"));
    app->setMainWinCtr(nullptr);
    const QString after = mainLog();
    EXPECT_TRUE(after.contains(QStringLiteral("] Pull Exception: first cause\n")));
    EXPECT_TRUE(after.contains(QStringLiteral("] Pull Exception: second cause\n")));
}

TEST_F(SessionEndTest, EachBoxEndsTheSessionWithItsFlags)
{
    // One row is one way to end a session. The flag confirmation picks the dialog class to wait
    // for, and title to clearMargin, apart from the raising call, hold the expected results.
    struct Case
    {
        const char *name;
        std::function<void(AppSession &)> raise;
        bool confirmation;
        // Read only for confirmation rows; an alert has a single answer and is closed with actOk.
        bool answerYes;
        QString title;
        QString message;
        // Expected flag for the next start: true after a yes and after maintenance, false after a
        // no and after the plain error alerts.
        bool autoLogin;
        int clearMargin;
    };
    const QString ddn = localizedString(QStringLiteral("DDN_message"));
    const QString heartBeat = localizedString(QStringLiteral("PUSH_ERR_HEART_BEAT_TIME_OUT"));
    const Case cases[] = {
        {"transport error", [](AppSession &a) { a.showCommonErrorBox(QStringLiteral("offline")); }, false, true,
         localizedString(QStringLiteral("ERR_TITLE")), QStringLiteral("offline"), false, 0},
        {"central result code", [](AppSession &a) { a.showPullErrorBox(QStringLiteral("session over")); }, false,
         true, localizedString(QStringLiteral("ERR_TITLE")), QStringLiteral("session over"), false, 0},
        {"push error, yes", [](AppSession &a) { a.showPushErrorBox(QStringLiteral("push failed")); }, true, true,
         localizedString(QStringLiteral("ERR_TITLE")),
         QStringLiteral("push failed ") + localizedString(QStringLiteral("PUSH_ERR_SUFFIX")), true, 0},
        {"network lost, yes", [](AppSession &a) { a.showDisconectWarningBox(); }, true, true,
         localizedString(QStringLiteral("DDN_title")), ddn, true, 0},
        {"network lost, no", [](AppSession &a) { a.showDisconectWarningBox(); }, true, false,
         localizedString(QStringLiteral("DDN_title")), ddn, false, 0},
        {"heartbeat, no", [](AppSession &a) { a.showHeartBeatTimeoutWarningBox(); }, true, false,
         localizedString(QStringLiteral("DDN_title")), heartBeat, false, 0},
        {"maintenance over", [](AppSession &a) { a.showMaintenaceFishedMessageBox(); }, false, true,
         localizedString(QStringLiteral("TITLE_AFTER_MAINTENANCE_FINISHED")),
         localizedString(QStringLiteral("MSG_AFTER_MAINTENANCE_FINISHED")), true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old session goes before the store is reset and a new one is started, so no case
        // inherits flags from the one before. From here on the member app dangles and only the
        // local reference may be used.
        m_delegate.reset();
        SettingInfo::resetSharedInstanceForTesting();
        AppSession &a = start();
        SettingInfo::existingSettingInfo()->rememberLoginCredentials(QStringLiteral("demo01"),
                                                                     QStringLiteral("demo-pass"));
        FakeMainWin win;
        a.setMainWinCtr(&win);
        // The relauncher keeps its list across cases, so each case compares with its own starting
        // count: the third case starts at 2 and must end at 3.
        const int launchesBefore = m_relauncher.launches().size();

        int shown = 0;
        bool stoppedWhileShown = false;
        bool restartBlockedWhileShown = false;
        if (c.confirmation) {
            whenDialogShown<ConfirmDlgCtrl>([&](ConfirmDlgCtrl *box) {
                ++shown;
                EXPECT_EQ(box->lcAlertTitle(), c.title);
                EXPECT_EQ(box->lcAlertMesage(), c.message);
                EXPECT_EQ(box->lcAlertButtonOk(), localizedString(QStringLiteral("DDN_btnYes")));
                EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
                // Sampled while the box is open, because isAllowedStartService() is true again
                // once the box has been answered, as checked after the raise.
                stoppedWhileShown = a.stoppedService();
                restartBlockedWhileShown = !a.isAllowedStartService();
                // A second event while the box is up is ignored entirely.
                a.showPushErrorBox(QStringLiteral("second"));
                EXPECT_EQ(visibleDialogCount(), 1);
                if (c.answerYes)
                    box->actOk();
                else
                    box->actCancel();
            });
        } else {
            whenDialogShown<AlertDlgCtrl>([&](AlertDlgCtrl *box) {
                ++shown;
                EXPECT_EQ(box->lcAlertTitle(), c.title);
                EXPECT_EQ(box->lcAlertMesage(), c.message);
                stoppedWhileShown = a.stoppedService();
                restartBlockedWhileShown = !a.isAllowedStartService();
                // A different kind of event from the one that raised the alert; the count staying
                // at 1 shows that the block covers all box types and not just a repeat of the same
                // call.
                a.showDisconectWarningBox();
                EXPECT_EQ(visibleDialogCount(), 1);
                box->actOk();
            });
        }
        c.raise(a);

        // Guards the checks inside the handler: had no box of the expected class appeared, they
        // would have been skipped silently and shown would be 0.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(stoppedWhileShown);
        EXPECT_TRUE(restartBlockedWhileShown);
        EXPECT_FALSE(a.isShowingErrorDlg());
        EXPECT_TRUE(a.isAllowedStartService());
        EXPECT_EQ(win.saveCount, 1);
        EXPECT_EQ(win.clearMarginCount, c.clearMargin);
        // One relaunch is expected whichever button was pressed; a no changes only the autoLogin
        // flag.
        ASSERT_EQ(m_relauncher.launches().size(), launchesBefore + 1);
        EXPECT_EQ(m_relauncher.launches().last().program, platform::Bundle::relaunchProgramPath());
        // Detached before win goes out of scope at the end of this pass.
        a.setMainWinCtr(nullptr);

        const Flags flags = storedFlags();
        EXPECT_EQ(flags.autoLogin, c.autoLogin);
        EXPECT_TRUE(flags.dataWasBackup);
        EXPECT_TRUE(flags.saveTmpUserPass);
    }
}

TEST_F(SessionEndTest, RelaunchHandsTheCredentialsOverOnceAndNeverKeepsAnUnsavedPassword)
{
    app->setMainWinCtr(&mainWin);
    // Answering no leaves autoLogin false, which is why the next start must fill in the fields but
    // count 0 login attempts.
    whenDialogShown<ConfirmDlgCtrl>([](ConfirmDlgCtrl *box) { box->actCancel(); });
    app->showDisconectWarningBox();
    app->setMainWinCtr(nullptr);
    m_delegate.reset();

    // The next start: the login window shows the temporary credentials and
    // does not log in by itself.
    SettingInfo::resetSharedInstanceForTesting();
    AppSession &next = start();
    LoginWinCtrl *login = next.loginWinCrl();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->usernameTF->text(), QStringLiteral("demo01"));
    EXPECT_EQ(login->passwordSTF->text(), QStringLiteral("demo-pass"));
    EXPECT_EQ(login->loginAttempts(), 0);
    m_delegate.reset();

    // Read once: the file keeps no password of a user who did not save it.
    SettingInfo *store = reopenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->isSaveTmpUserPass());
    const auto tmp = store->passwordTmp();
    // A missing entry passes, and so does one that decrypts to an empty text. Text that does not
    // decrypt also counts as empty here, through value_or.
    EXPECT_TRUE(!tmp || SettingInfo::decryptStoredText(*tmp).value_or(QString()).isEmpty());
    const auto saved = store->password();
    EXPECT_TRUE(!saved || SettingInfo::decryptStoredText(*saved).value_or(QString()).isEmpty());
}

// A box of the service client (a request's time-out) opens over the window
// the user works in (a quick-order window above the main window, made on the
// kit's window of stacked rows as the order windows are), not under it.
TEST_F(SessionEndTest, AProcessingErrorBoxOpensOverTheActiveWindow)
{
    app->setMainWinCtr(&mainWin);
    struct Case
    {
        const char *name;
        // A factory instead of a ready widget, so that each window is made inside its own pass and
        // destroyed at the end of it, before the next one is activated.
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Case cases[] = {
        {"a plain window", [] { return std::make_unique<QWidget>(); }},
        {"a window of stacked rows", [] { return std::make_unique<DynamicWindow>(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> working = c.make();
        working->resize(300, 200);
        working->show();
        working->activateWindow();
        QApplication::setActiveWindow(working.get());
        // Activation may arrive later through the event loop. Without this wait the box could open
        // while another window, or none, is active.
        ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::activeWindow() == working.get(); }));
        QWindow *over = nullptr;
        QRect at;
        whenDialogShown<AlertDlgCtrl>([&](AlertDlgCtrl *box) {
            // The parent and the geometry are copied out while the box is open, as the box need
            // not outlive its closing. A box without a native window gives null, which fails the
            // comparison below.
            over = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            at = box->frameGeometry();
            box->actOk();
        });
        app->showParseJsonError(QStringLiteral("unreadable reply"));
        EXPECT_EQ(over, working->windowHandle());
        // Either centre may lie within the other frame, so the check holds for a box larger or
        // smaller than the working window.
        EXPECT_TRUE(at.contains(working->frameGeometry().center()) || working->frameGeometry().contains(at.center()));
    }
    app->setMainWinCtr(nullptr);
}

TEST_F(SessionEndTest, ProcessingErrorBoxIsShownOnceAndTheSessionGoesOn)
{
    app->setMainWinCtr(&mainWin);
    int shown = 0;
    whenDialogShown<AlertDlgCtrl>([&](AlertDlgCtrl *box) {
        ++shown;
        EXPECT_EQ(box->lcAlertTitle(), localizedString(QStringLiteral("ERR_PROCCESS_TITLE")));
        EXPECT_EQ(box->lcAlertMesage(), QStringLiteral("unreadable reply"));
        EXPECT_TRUE(app->isShowinfWarningBox());
        // Raised while the first box is up. It must neither open beside it nor be queued for
        // later, hence one visible dialog here and shown still at 1 after the box closes.
        app->showParseJsonError(QStringLiteral("another"));
        EXPECT_EQ(visibleDialogCount(), 1);
        box->actOk();
    });
    app->showParseJsonError(QStringLiteral("unreadable reply"));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(app->isShowinfWarningBox());
    // Unlike the boxes that end the session, this one leaves the service running and records no
    // relaunch.
    EXPECT_FALSE(app->stoppedService());
    EXPECT_EQ(m_relauncher.launches().size(), 0);
    app->setMainWinCtr(nullptr);
}
