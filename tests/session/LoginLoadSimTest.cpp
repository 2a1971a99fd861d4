// From the login window to a running session against the local trading
// service, with the delegate's own load and push objects: the whole initial
// load, the hand-over, the push stream feeding the data cache, the notice
// poll and the logout hook of the main window, and a failing step shown in
// the login window.
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <atomic>

#include "AppTestSupport.h"
#include "core/AppState.h"
#include "core/settings/OrderSettings.h"
#include "platform/MainThread.h"
#include "calculation/CalculationServices.h"
#include "push/cache/DataProvider.h"
#include "push/dispatch/PushManager.h"
#include "session/LoginInitialDataLoading.h"
#include "session/LoginProgressView.h"
#include "session/MainWindowHandOver.h"
#include "session/NoticePoll.h"
#include "session/PushStarter.h"
#include "support/SimProcess.h"
#include "ui/theme/ColorDataBases.h"

using namespace apptest;

namespace {

class RecordingHandOver : public MainWindowHandOver
{
public:
    void startMainWindow(LoginWinCtrl *loginWindow) override
    {
        onMain = platform::isMainThread();
        window = loginWindow;
        themeLoaded = ColorDataBases::colorDatabases().has_value();
        if (onStart)
            onStart();
        ++starts;
        loginWindow->closeLoginWindow();
    }
    void getDataNotify() override { ++notifies; }
    void performLogOut() override { ++logOuts; }

    std::function<void()> onStart;
    std::atomic<int> starts{0};
    std::atomic<int> notifies{0};
    std::atomic<int> logOuts{0};
    std::atomic<bool> onMain{false};
    std::atomic<bool> themeLoaded{false};
    LoginWinCtrl *window = nullptr;
};

class LoginLoadSimTest : public SimSuiteTest<LoginLoadSimTest, AppFixture>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("50")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
    }
    void TearDown() override
    {
        m_delegate.reset();
        NoticePoll::setIntervalForTesting(0);
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
        AppFixture::TearDown();
    }

    AppSession &startWith(MainWindowHandOver *mainWindow)
    {
        AppSession::Options o = options();
        o.initialDataLoading = nullptr; // the delegate's own load
        o.mainWindowHandOver = mainWindow;
        o.serviceUrl = sim->serviceUrl();
        o.pushUrl = sim->pushUrl();
        o.trustedCertificatePem = SimProcess::certificatePem();
        AppSession &d = start(o);
        login = d.loginWinCrl();
        return d;
    }

    void logIn()
    {
        login->usernameTF->setText(QStringLiteral("demo01"));
        login->passwordSTF->setText(QStringLiteral("demo-pass"));
        login->loginClick();
    }

    InitialDataLoader &loader() { return m_delegate->loginInitialDataLoading()->loader(); }

    bool handedOver()
    {
        const InitialDataLoader::State s = loader().state();
        return s == InitialDataLoader::State::HandedOver || s == InitialDataLoader::State::Finished;
    }

    int requestCount(const QString &pathPart) const
    {
        int n = 0;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const auto &r : all)
            n += r.toObject().value(QStringLiteral("path")).toString().contains(pathPart);
        return n;
    }

    // Codes whose rate row was replaced since the snapshot.
    static int changedRates(const DataProvider::RateDictionary &before, const DataProvider::RateDictionary &now)
    {
        int n = 0;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            n += before.contains(it.key()) && before.value(it.key()) != it.value();
        return n;
    }

    // Outlives the delegate (reset in TearDown).
    RecordingHandOver handOver;
    LoginWinCtrl *login = nullptr;
};

} // namespace

TEST_F(LoginLoadSimTest, LoginRunsTheWholeLoadAndPushedRatesReachTheCacheAfterTheHandOver)
{
    NoticePoll::setIntervalForTesting(50);
    AppSession &delegate = startWith(&handOver);
    ASSERT_NE(login, nullptr);
    DataProvider::RateDictionary atHandOver;
    bool finishedAtHandOver = false;
    handOver.onStart = [&] {
        atHandOver = delegate.dataProvider()->rateDic();
        finishedAtHandOver = delegate.isFinishPullAtInitial();
    };
    login->themestyleCmb->setCurrentIndex(1);
    EXPECT_FALSE(delegate.isFinishPullAtInitial());

    logIn();
    ASSERT_TRUE(waitFor([&] { return handOver.starts.load() == 1; }, 30000));
    EXPECT_TRUE(handOver.onMain);
    EXPECT_EQ(handOver.window, login);
    EXPECT_TRUE(handOver.themeLoaded);
    EXPECT_TRUE(finishedAtHandOver);
    EXPECT_TRUE(delegate.isFinishPullAtInitial());
    EXPECT_FALSE(login->isVisible());
    // Every data set came in, through the push session of this delegate.
    EXPECT_EQ(atHandOver.size(), 14);
    EXPECT_EQ(delegate.dataProvider()->getSoftArrMarketConditionServerForCalculating().size(), 14);
    EXPECT_TRUE(delegate.dataProvider()->getAccountDetailForCalculating().has_value());
    // The live calculation follows the account's margin system and ratios as loaded.
    EXPECT_EQ(calculationServices()->currencyPairMarginCalculationSystem(), 2);
    EXPECT_EQ(calculationServices()->currencyPairMarginCalculationSystem(),
              delegate.service()->currencyPairMarginCalculationSystem());
    EXPECT_EQ(requestCount(QStringLiteral("push/control/filtering")), 1);
    EXPECT_EQ(requestCount(QStringLiteral("autoSettlementService/getSetting")), 1);
    EXPECT_NE(delegate.pushStarter()->internetReachable(), nullptr);
    EXPECT_TRUE(delegate.pushManager()->isTimerUpdateUIRunning());
    EXPECT_EQ(SettingInfo::getSettingInfo()->themeType(), 1);

    // The stream keeps moving the cache's rates after the hand-over. The rates
    // held back during the load are replayed first and change rows too, so
    // the change counted is one after the first live record: the replay runs
    // ahead of every live rate on the same queue.
    ASSERT_TRUE(waitFor([&] { return !delegate.pushManager()->isTemporaryData(); }, 15000));
    const DataProvider::RateDictionary live = delegate.dataProvider()->rateDic();
    ASSERT_TRUE(waitFor([&] { return changedRates(live, delegate.dataProvider()->rateDic()) > 0; }, 15000));

    // The notice poll runs on and asks the main window's part.
    ASSERT_TRUE(waitFor([&] { return handOver.notifies.load() > 0; }));

    // Ending the session stops the poll, the monitor and the stream, and asks
    // the main window's part to log out, once.
    delegate.stopService();
    delegate.stopService();
    EXPECT_EQ(handOver.logOuts.load(), 1);
    EXPECT_EQ(delegate.pushStarter()->internetReachable(), nullptr);
    EXPECT_FALSE(delegate.pushManager()->isTimerUpdateUIRunning());
    EXPECT_TRUE(loader().waitUntilFinished(5000));
    EXPECT_EQ(loader().state(), InitialDataLoader::State::Finished);
}

TEST_F(LoginLoadSimTest, WithoutAMainWindowTheLoginWindowStaysUpWithTheLoadComplete)
{
    AppSession &delegate = startWith(nullptr);
    logIn();
    ASSERT_TRUE(waitFor([&] { return handedOver(); }, 30000));
    // The end of the load reaches the login window's progress after the
    // hand-over.
    QProgressBar *bar = login->progressView->progressBar;
    EXPECT_TRUE(waitFor([&] { return delegate.isFinishPullAtInitial() && bar->value() == bar->maximum(); }));
    EXPECT_TRUE(delegate.isFinishPullAtInitial());
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(login->progressView->isVisible());
    EXPECT_FALSE(login->errorScrollview->isVisible());
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(login->progressView->progressTF->text(), QStringLiteral("100％完了"));
    EXPECT_TRUE(ColorDataBases::colorDatabases().has_value());
    EXPECT_EQ(m_relauncher.terminations(), 0);
}

TEST_F(LoginLoadSimTest, AFailingStepIsShownInTheLoginWindowAndTheNextLoginLoadsAgain)
{
    startWith(&handOver);
    ASSERT_EQ(sim->post(QStringLiteral("sim/fault"),
                        {{QStringLiteral("path"), QStringLiteral("marketStatusService/getMarketStatus")},
                         {QStringLiteral("mode"), QStringLiteral("result")},
                         {QStringLiteral("result"), QStringLiteral("WCDA_TEST_0001")},
                         {QStringLiteral("message"), QStringLiteral("stepfailed")}})
                  .status,
              200);
    logIn();
    ASSERT_TRUE(waitFor([&] { return loader().state() == InitialDataLoader::State::Failed; }, 30000));
    ASSERT_TRUE(waitFor([&] { return login->errorScrollview->isVisible(); }));
    EXPECT_EQ(login->errorTF->toPlainText(), QStringLiteral("stepfailed"));
    EXPECT_FALSE(login->progressView->isVisible());
    EXPECT_EQ(handOver.starts.load(), 0);
    EXPECT_FALSE(m_delegate->isFinishPullAtInitial());
    ASSERT_TRUE(loader().waitUntilFinished(5000));

    // The fault was for one request: the next press loads to the end.
    ASSERT_TRUE(waitFor([&] { return !login->isLoginRunning(); }));
    logIn();
    ASSERT_TRUE(waitFor([&] { return handOver.starts.load() == 1; }, 30000));
    EXPECT_TRUE(m_delegate->isFinishPullAtInitial());
}
