// The login window against the local trading service: the request it
// sends, the user id check, the texts shown for each failure, and the
// agreement step by deadline flag.
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "AppTestSupport.h"
#include "BuildConfig.h"
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "session/LoginProgressView.h"
#include "support/SimProcess.h"

using namespace apptest;

namespace {

// Each test starts with a session already pointed at the simulator and with its window in login.
// From there logIn() drives the window as a user would, requests() reads back what the simulator
// received, and arm() makes it answer with a failure.
class LoginSimTest : public SimSuiteTest<LoginSimTest, AppFixture>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        // An ASSERT that fails in the base SetUp() returns only from that function. Without this
        // check the lines below would go on to use sim even though it may not have started.
        if (HasFatalFailure())
            return;
        AppSession::Options o = options();
        o.serviceUrl = sim->serviceUrl();
        o.pushUrl = sim->pushUrl();
        // The simulator's own certificate has to be handed over as trusted, otherwise the login
        // ends in the certificate error that ALoginWithoutReplyLogsItsRealCause provokes on
        // purpose.
        o.trustedCertificatePem = SimProcess::certificatePem();
        login = start(o).loginWinCrl();
        ASSERT_NE(login, nullptr);
    }

    // Asks the simulator for its request log and keeps the entries whose path contains pathPart,
    // in the order of the log. A reply without a "requests" array gives an empty result, not an
    // error. Tests that expect exactly one entry after one login depend on the log holding nothing
    // from earlier tests.
    QJsonArray requests(const QString &pathPart) const
    {
        QJsonArray out;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const auto &r : all)
            if (r.toObject().value(QStringLiteral("path")).toString().contains(pathPart))
                out.append(r);
        return out;
    }
    // The status is asserted because a fault the simulator did not accept would leave it answering
    // normally, and the test would then fail later for a misleading reason. The ASSERT leaves only
    // this helper; the calling test carries on.
    void arm(const QJsonObject &fault) { ASSERT_EQ(sim->post(QStringLiteral("sim/fault"), fault).status, 200); }

    // Waits for the window to be shown (a click before is ignored), enters the
    // credentials, presses login, waits for the login thread and runs what it
    // handed to the GUI thread before it ended.
    void logIn(const QString &user, const QString &password = QStringLiteral("demo-pass"))
    {
        ASSERT_TRUE(waitFor([this] { return login->isWindowLoaded(); }));
        login->usernameTF->setText(user);
        login->passwordSTF->setText(password);
        login->loginClick();
        // A user id refused by the window's own check starts no attempt, so this wait also ends
        // for logins that never reach the service.
        ASSERT_TRUE(waitFor([this] { return !login->isLoginRunning(); }));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Points into the current session. A test that resets m_delegate has to fetch it again from
    // the new session before it uses it.
    LoginWinCtrl *login = nullptr;
};

} // namespace

TEST_F(LoginSimTest, LoginSendsTheFixedValuesAndHandsTheInputsToTheLoad)
{
    // Only the user id is marked to be saved, so the two save flags checked at the end must
    // differ: true for the user id, false for the password.
    login->isSaveUserBtn->setChecked(true);
    logIn(QStringLiteral("demo01"));

    const QJsonArray sent = requests(QStringLiteral("loginService/login"));
    ASSERT_EQ(sent.size(), 1);
    // The simulator keeps the parsed body under "json". A missing key reads as an empty string
    // here, so a field that was not sent fails its comparison instead of stopping the test.
    const QJsonObject body = sent.first().toObject().value(QStringLiteral("json")).toObject();
    const QJsonObject info = body.value(QStringLiteral("loginInfoDto")).toObject();
    EXPECT_EQ(info.value(QStringLiteral("userId")).toString(), QStringLiteral("demo01"));
    EXPECT_EQ(info.value(QStringLiteral("password")).toString(), QStringLiteral("demo-pass"));
    EXPECT_EQ(body.value(QStringLiteral("companyId")).toString(), QStringLiteral("1"));
    EXPECT_EQ(body.value(QStringLiteral("channel")).toString(), QStringLiteral("12"));
    EXPECT_EQ(body.value(QStringLiteral("locale")).toString(), QStringLiteral("1"));
    EXPECT_EQ(body.value(QStringLiteral("reLoginFlag")).toString(), QStringLiteral("0"));
    EXPECT_EQ(body.value(QStringLiteral("apiKey")).toString(), QString::fromUtf8(BuildConfig::apiKey));
    const QString code = WebService::applicationVersionCode();
    EXPECT_EQ(body.value(QStringLiteral("checkAppliVer")).toString(), code);
    // The two version fields differ: checkAppliVer is the bare code, while appliVer continues
    // after a slash. With a code of "7" the first is "7" and the second begins with "7/".
    EXPECT_TRUE(body.value(QStringLiteral("appliVer")).toString().startsWith(code + u'/'));

    // No document pending: the load starts with what the window showed.
    ASSERT_TRUE(waitFor([this] { return m_load.starts().size() == 1; }));
    // The password reaches the load although saving it was not chosen; isSavePassword only tells
    // what may be kept.
    const LoginInputs inputs = m_load.starts().first();
    EXPECT_EQ(inputs.username, QStringLiteral("demo01"));
    EXPECT_EQ(inputs.usernameTmp, QStringLiteral("demo01"));
    EXPECT_EQ(inputs.password, QStringLiteral("demo-pass"));
    EXPECT_TRUE(inputs.isSaveUsername);
    EXPECT_FALSE(inputs.isSavePassword);
    EXPECT_FALSE(login->detailView->isVisible());
    EXPECT_TRUE(login->progressView->isVisible());
    EXPECT_FALSE(login->errorScrollview->isVisible());
}

TEST_F(LoginSimTest, UserIdLongerThan24CharactersIsRefusedWithoutARequest)
{
    // The limit is tested from both sides: 25 characters stop in the window with no attempt and no
    // request, 24 go through. The second half checks only that a request was made, not that the
    // service accepts the id.
    logIn(QString(25, u'a'));
    EXPECT_EQ(login->loginAttempts(), 0);
    EXPECT_EQ(requests(QStringLiteral("loginService/login")).size(), 0);
    EXPECT_EQ(login->errorTF->toPlainText(), localizedString(QStringLiteral("LOGIN_VALIDATE_USERID")));

    logIn(QString(24, u'a'));
    // Still 1 after two presses, because the refused press was not counted as an attempt.
    EXPECT_EQ(login->loginAttempts(), 1);
    EXPECT_EQ(requests(QStringLiteral("loginService/login")).size(), 1);
}

TEST_F(LoginSimTest, EachFailureShowsItsTextAndTheWindowIsReadyAgain)
{
    struct Case
    {
        const char *name;
        QJsonObject fault; // none when empty
        QString password;
        QString expected;
    };
    // The wrong password needs no fault, since the simulator refuses it by itself. It stands
    // first, so no fault armed for another case can affect it. The second case expects the
    // service's message word for word, while the ended session, maintenance and service error
    // cases carry no message and expect a text from the string tables.
    const Case cases[] = {
        {"wrong password", {}, QStringLiteral("wrong-pass"),
         QStringLiteral("ログインIDまたはパスワードが正しくありません。")},
        {"service's own code and message",
         {{"path", "loginService/login"}, {"mode", "result"}, {"result", "WCDA_LOGIN_0099"}, {"message", "LoginRefused"}},
         QStringLiteral("demo-pass"), QStringLiteral("LoginRefused")},
        {"ended session", {{"path", "loginService/login"}, {"mode", "result"}, {"result", "WCDA_COMMON_0003"}},
         QStringLiteral("demo-pass"), localizedString(QStringLiteral("WCDA_COMMON_0003"))},
        {"maintenance", {{"path", "loginService/login"}, {"mode", "result"}, {"result", "WRMA_SORRY_0001"}},
         QStringLiteral("demo-pass"), localizedString(QStringLiteral("WRMA_SORRY_0001"))},
        {"interceptor", {{"path", "loginService/login"}, {"mode", "result"}, {"result", "ECDA_INTERCEPTOR_0000"}},
         QStringLiteral("demo-pass"), localizedString(QStringLiteral("ECDA_INTERCEPTOR_000")).replace(QStringLiteral("%@"), QStringLiteral("\n"))},
        {"service error", {{"path", "loginService/login"}, {"mode", "result"}, {"result", "FRMA_ERMA_0001"}},
         QStringLiteral("demo-pass"), localizedString(QStringLiteral("FRMA_ERMA_F_E"))},
        {"unreadable reply", {{"path", "loginService/login"}, {"mode", "broken"}}, QStringLiteral("demo-pass"),
         QStringLiteral("接続エラー")},
    };
    // Both heights are taken before the first failure, as the window is reused for all the cases.
    // If the banner were 100 high and the error box 30, it would have to measure 70 after every
    // case, not 70, then 40, then 10.
    const int bannerHeight = login->wvHTMLbanner->height();
    const int windowHeight = login->height();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.fault.isEmpty())
            arm(c.fault);
        logIn(QStringLiteral("demo01"), c.password);
        EXPECT_EQ(login->errorTF->toPlainText(), c.expected);
        EXPECT_TRUE(login->errorScrollview->isVisible());
        EXPECT_TRUE(login->loginBtn->isVisible());
        // The button must be usable again, because the next round of this loop logs in through the
        // same window.
        EXPECT_TRUE(login->loginBtn->isEnabled());
        EXPECT_FALSE(login->progressView->isVisible());
        // Every error box shown is hidden again by the next attempt: the
        // banner gives the box its room once, not once per failure, and the
        // window keeps its size.
        EXPECT_EQ(login->height(), windowHeight);
        EXPECT_EQ(login->wvHTMLbanner->height(), bannerHeight - LoginWinCtrl::kErrorBoxHeight);
    }
    // Checked once after the loop: none of the failures may have started the load.
    EXPECT_EQ(m_load.starts().size(), 0);
    // No main window yet: no session-ending box and no relaunch.
    EXPECT_EQ(visibleDialogCount(), 0);
    EXPECT_EQ(m_relauncher.launches().size(), 0);
}

// A login that brought no reply says why in the window (a certificate that
// is not trusted apart from the other failures) and logs what went wrong with
// its request, not a fixed text.
TEST_F(LoginSimTest, ALoginWithoutReplyLogsItsRealCause)
{
    struct Case
    {
        const char *name;
        bool reachable; // the service is up but its certificate is not trusted
        QString shown;
    };
    for (const Case &c : {Case{"connection refused", false, QStringLiteral("接続エラー")},
                          Case{"certificate not trusted", true,
                               localizedString(QStringLiteral("ERR_SERVICE_CERTIFICATE_NOT_TRUSTED"))}}) {
        SCOPED_TRACE(c.name);
        // The old session goes first and the shared settings after it, so that the session started
        // below builds its settings afresh and does not inherit those of the case before.
        m_delegate.reset();
        SettingInfo::resetSharedInstanceForTesting();
        AppSession::Options o = options(); // nothing listens there
        if (c.reachable) {
            o.serviceUrl = sim->serviceUrl();
            o.trustedCertificatePem = "no certificate of this service"; // the system's alone
        }
        // The pointer from SetUp() belonged to the session that was just dropped.
        login = start(o).loginWinCrl();
        logIn(QStringLiteral("demo01"));
        EXPECT_TRUE(waitFor([this] { return !login->errorTF->toPlainText().isEmpty(); }));
        EXPECT_EQ(login->errorTF->toPlainText(), c.shown);

        QStringList causes;
        // Collects the text behind the marker from each matching log line. The marker is 18
        // characters long, so a line ending in "] Pull Exception: timed out" adds "timed out".
        // Lines without the marker give -1 and are skipped.
        for (const QString &line : todaysMainLogLines())
            if (const qsizetype at = line.indexOf(QStringLiteral("] Pull Exception: ")); at >= 0)
                causes.append(line.mid(at + 18));
        // At least two entries are needed, one from the request machinery and one from the window;
        // with fewer, the comparison of the last with those before it would mean nothing.
        ASSERT_GE(causes.size(), 2);
        // The window's entry, the last, is the failure the request machinery
        // logged before it.
        EXPECT_NE(causes.last(), QStringLiteral("The Internet connection appears to be offline."));
        EXPECT_TRUE(causes.mid(0, causes.size() - 1).contains(causes.last())) << qPrintable(causes.join(u'|'));
    }
}

TEST_F(LoginSimTest, PendingDocumentShowsTheAgreementViewByDeadlineFlag)
{
    struct Case
    {
        const char *user;
        bool agreementShown;
        bool laterEnabled;
    };
    // The three users stand for the three situations: demo01 has nothing to agree to, demo02 may
    // still postpone, and demo03 has to agree now, so Later is disabled.
    const Case cases[] = {{"demo01", false, false}, {"demo02", true, true}, {"demo03", true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        m_delegate.reset();
        SettingInfo::resetSharedInstanceForTesting();
        AppSession::Options o = options();
        o.serviceUrl = sim->serviceUrl();
        o.trustedCertificatePem = SimProcess::certificatePem();
        login = start(o).loginWinCrl();
        // m_load outlives the sessions made in this loop, so its count runs on. It goes from 0 to
        // 1 for demo01, and must still be 1 after demo02 and demo03, whose load waits for the
        // agreement.
        const int loadsBefore = m_load.starts().size();

        logIn(QString::fromLatin1(c.user));
        EXPECT_EQ(login->detailView->isVisible(), c.agreementShown);
        if (!c.agreementShown) {
            EXPECT_TRUE(waitFor([&] { return m_load.starts().size() == loadsBefore + 1; }));
            continue;
        }
        EXPECT_FALSE(login->progressView->isVisible());
        // Agree stays disabled until the document has been opened, which the next test does
        // through btnServiceClick().
        EXPECT_FALSE(login->btnAgree->isEnabled());
        EXPECT_EQ(login->btnLaterButton->isEnabled(), c.laterEnabled);
        EXPECT_FALSE(login->lblInformation->text().isEmpty());
        EXPECT_EQ(login->btnAgree->text(), localizedString(QStringLiteral("LI_agree")));
        EXPECT_EQ(m_load.starts().size(), loadsBefore);
    }
}

TEST_F(LoginSimTest, AgreeAfterReadingTheDocumentSendsTheConsentAndStartsTheLoad)
{
    logIn(QStringLiteral("demo03"));
    ASSERT_TRUE(login->detailView->isVisible());

    // Opening the document is the step that enables Agree, so it has to come before
    // btnAgreeClick().
    login->btnServiceClick();
    ASSERT_EQ(m_opened.size(), 1);
    // The link carries the service's own address, port included.
    EXPECT_EQ(m_opened.first(), sim->freeUrl().resolved(QUrl(QStringLiteral("documents/DOC-2026-002"))));
    EXPECT_TRUE(login->btnAgree->isEnabled());

    login->btnAgreeClick();
    // Read without waiting: the consent request must be finished when btnAgreeClick() returns.
    const QJsonArray consents = requests(QStringLiteral("agreementService/executeAllAgreement"));
    ASSERT_EQ(consents.size(), 1);
    // The raw body is searched for the document's id, so the test does not depend on how the
    // consent is encoded.
    EXPECT_TRUE(consents.first().toObject().value(QStringLiteral("body")).toString().contains(QStringLiteral("DOC-2026-002")));
    EXPECT_FALSE(login->detailView->isVisible());
    EXPECT_EQ(login->btnService->text(), localizedString(QStringLiteral("LI_service_after_agree")));
    ASSERT_TRUE(waitFor([this] { return m_load.starts().size() == 1; }));
    EXPECT_EQ(m_load.starts().first().username, QStringLiteral("demo03"));
}

TEST_F(LoginSimTest, RefusedConsentWithAMessageShowsAnAlertAndKeepsTheAgreementView)
{
    logIn(QStringLiteral("demo02"));
    ASSERT_TRUE(login->detailView->isVisible());
    login->btnServiceClick();
    // Armed for the agreement path only, after the login has already succeeded.
    arm({{"path", "agreementService/executeAllAgreement"}, {"mode", "result"}, {"result", "WCDA_AGREEMENT_0001"},
         {"message", "同意できません"}});
    // The handler has to be in place before the click that brings up the box. It also closes the
    // box with actOk(), so that the test can go on.
    whenDialogShown<AlertDlgCtrl>([](AlertDlgCtrl *box) {
        EXPECT_EQ(box->lcAlertMesage(), QStringLiteral("同意できません"));
        EXPECT_EQ(box->lcAlertTitle(), localizedString(QStringLiteral("CM_DLG_WD_Error_Title")));
        box->actOk();
    });
    login->btnAgreeClick();
    EXPECT_TRUE(login->detailView->isVisible());
    // A refusal must leave the user where they were, with the load not started.
    EXPECT_EQ(m_load.starts().size(), 0);

    // Later goes on without the consent.
    login->btnLater();
    EXPECT_FALSE(login->detailView->isVisible());
    ASSERT_TRUE(waitFor([this] { return m_load.starts().size() == 1; }));
}

TEST_F(LoginSimTest, AutomaticLoginWithSavedCredentialsReachesTheLoadAfterStartUp)
{
    // The session from SetUp() already ran its start-up without saved credentials, so it is
    // dropped and the store is prepared for a second start.
    m_delegate.reset();
    SettingInfo *store = reopenStore();
    ASSERT_NE(store, nullptr);
    store->setIsSaveUsername(true);
    store->setIsSavePassword(true);
    store->rememberLoginCredentials(QStringLiteral("demo01"), QStringLiteral("demo-pass"));
    store->setIsAutoLogin(true);
    // The settings must be in the file, because the reset that follows discards the instance in
    // memory and store must not be used after it.
    ASSERT_TRUE(store->saveSettingsToFile());
    SettingInfo::resetSharedInstanceForTesting();

    // The load records whether the start-up had finished when it began.
    class CheckingLoad : public InitialDataLoading
    {
    public:
        // Takes the address of the pointer because the load has to exist before the session that
        // receives it in its options. The pointer is filled in once the session is built.
        explicit CheckingLoad(AppSession **app) : m_app(app) {}
        void startInitialLoad(LoginWinCtrl *, const LoginInputs &inputs) override
        {
            startupWasComplete = (*m_app)->isStartupComplete();
            user = inputs.username;
            // Set last. The test polls this atomic and reads the other two only after it turns
            // true, so it never reads user while it is being written.
            started = true;
        }
        std::atomic<bool> started{false};
        std::atomic<bool> startupWasComplete{false};
        QString user;

    private:
        AppSession **m_app;
    };
    AppSession *appPtr = nullptr;
    CheckingLoad load(&appPtr);
    AppSession::Options o = options();
    o.serviceUrl = sim->serviceUrl();
    o.trustedCertificatePem = SimProcess::certificatePem();
    o.initialDataLoading = &load;
    // Built by hand instead of through start(), so that appPtr is set before the launch. The
    // automatic login begins during the launch, and startInitialLoad() follows the pointer.
    m_delegate = std::make_unique<AppSession>(o);
    appPtr = m_delegate.get();
    setAppDelegate(appPtr);
    appPtr->applicationWillFinishLaunching();

    // The attempt must already be counted when the launch call returns; only the load is waited
    // for.
    EXPECT_EQ(appPtr->loginWinCrl()->loginAttempts(), 1);
    ASSERT_TRUE(waitFor([&load] { return load.started.load(); }));
    EXPECT_TRUE(load.startupWasComplete.load());
    EXPECT_EQ(load.user, QStringLiteral("demo01"));
    EXPECT_EQ(requests(QStringLiteral("loginService/login")).size(), 1);
    // load and appPtr are locals, while the session lives on in m_delegate. The login thread has
    // to end before they go out of scope.
    appPtr->loginWinCrl()->waitForLoginThread();
}
