// The menu's web pages against the local trading service: each one-time-URL
// command asks its operation and hands the issued https address to the
// browser (recorded), never writing it to the log; a refusal shows the
// service's message once, a centrally handled one shows nothing; an address
// that is not https is refused; fixed pages open their configured address.
#include <QMutex>
#include <QStringList>
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "NewsTestSupport.h"
#include "WebService/ConnectionUtils.h"
#include "news/WebPages.h"
#include "platform/SerialQueue.h"

namespace {

using newstest::NewsSession;
using newstest::RecordingBrowser;

// Drives the page commands with a session on the simulated service and a browser that only
// records. A one-time command puts its work on the serial queue, where the service is asked, and
// the outcome is either an address in the browser's list or a message in alerts. The log observer
// and the alert callback append under logMutex, and the tests read those lists only through
// alertsSeen and allLogged. A test that expects an effect waits for it, and one that expects none
// drains the queue first.
class WebPagesSimTest : public SimSuiteTest<WebPagesSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
        // The observer is set for all of ConnectionUtils and holds this, so TearDown has to take
        // it away again. It is set after the session has started, so what start() logs is not
        // collected.
        ConnectionUtils::setLogObserver([this](const QString &prefix, const QString &text, bool) {
            QMutexLocker lock(&logMutex);
            logged.append(prefix + text);
        });
        WebPages::Dependencies deps;
        // Stands in for the application's own way of running one-time requests: the task goes to
        // the fixture's queue and the command returns without waiting for it.
        deps.getOneTimeServiceWithBlock = [this](std::function<void()> task) { queue.async(std::move(task)); };
        deps.showServiceErrorAlert = [this](const QString &message) {
            // The alert may be raised from the queue's thread while the test's thread polls
            // alertsSeen, hence the lock.
            QMutexLocker lock(&logMutex);
            alerts.append(message);
        };
        pages = std::make_unique<WebPages>(deps);
    }
    void TearDown() override
    {
        // The order matters: queued tasks still use the session and write to the fixture's lists,
        // so they finish first, then the observer that points here goes, and the session stops
        // last.
        queue.drain();
        ConnectionUtils::setLogObserver({});
        session.stop();
    }
    // Returns a copy made under the lock, so the caller can inspect it while further alerts are
    // added.
    QStringList alertsSeen()
    {
        QMutexLocker lock(&logMutex);
        return alerts;
    }
    QString allLogged()
    {
        QMutexLocker lock(&logMutex);
        // The line break between entries keeps a search from matching across the end of one and
        // the start of the next.
        return logged.join(u'\n');
    }

    NewsSession session;
    RecordingBrowser browser;
    // Members are destroyed in reverse order, so the lists and the mutex below go before this
    // queue does. No task may be left by then, which the drain in TearDown sees to.
    platform::SerialQueue queue{QStringLiteral("Corvane.OneTimeService"), platform::SerialQueue::Tasks::SessionWork};
    std::unique_ptr<WebPages> pages;
    QMutex logMutex;
    QStringList logged;
    QStringList alerts;
};

TEST_F(WebPagesSimTest, EachOneTimeCommandAsksItsOperationAndOpensTheHttpsAddressUnlogged)
{
    struct Case
    {
        qint64 tag;
        const char *path;
        const char *page;
    } cases[] = {
        {5122, "getOneTimeUrlServerSavedSetting", "serversavedsetting"},
        {5344, "getOneTimeUrlSelfAnalysis", "selfanalysis"},
        {5342, "getOneTimeUrlBankAccount", "bankaccount"},
        {5343, "getOneTimeUrlImageUpload", "imageupload"},
        {5451, "getOneTimeUrlBexomChart", "bexomchart"},
        {5454, "getOneTimeUrlBexomChartBasic", "bexomchartbasic"},
        {5450, "getOneTimeUrlPredictiveChart", "predictivechart"},
        {5550, "getOneTimeUrlDeposit", "deposit"},
        {5660, "getOneTimeUrlBOLogin", "bologin"},
        {5661, "getOneTimeUrlBOTransfer", "botransfer"},
    };
    // A one-time command added to WebPages without a row here fails at this line rather than going
    // untested.
    ASSERT_EQ(WebPages::oneTimeUrlTags().size(), qsizetype(std::size(cases)));
    int opened = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QStringLiteral("oneTimeService/") + QLatin1String(c.path);
        // Taken before the command, so that the check below counts only the request this row
        // causes.
        const auto before = session.requestsTo(path).size();
        ASSERT_TRUE(pages->openPageOfTag(c.tag));
        // The browser's list is never cleared: the first row waits for 1 address, the tenth for
        // 10.
        ASSERT_TRUE(testsupport::waitFor([&] { return browser.urls().size() == opened + 1; }));
        ++opened;
        EXPECT_EQ(session.requestsTo(path).size(), before + 1);
        const QUrl url = browser.urls().constLast();
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(url.path().endsWith(QStringLiteral("onetime/") + QLatin1String(c.page)))
            << url.path().toStdString();
        // The address signs the user in: it never reaches the log.
        EXPECT_FALSE(allLogged().contains(url.query())) << url.query().toStdString();
        // The reply was logged, its address masked.
        EXPECT_EQ(allLogged().count(QStringLiteral("\"oneTimeURL\":\"********\"")), opened);
    }
    EXPECT_TRUE(alertsSeen().isEmpty());
}

TEST_F(WebPagesSimTest, ARefusalShowsTheServiceMessageOnceAndOpensNothing)
{
    session.fault(QStringLiteral("oneTimeService/getOneTimeUrlDeposit"), QStringLiteral("result"),
                  QStringLiteral("WCDA_DEPOSIT_0001"), 1, 0, QStringLiteral("Deposits are closed"));
    pages->openReceiptRequestInputScreen();
    // The alert comes from the queued task, so it has to be awaited.
    ASSERT_TRUE(testsupport::waitFor([&] { return alertsSeen().size() == 1; }));
    EXPECT_EQ(alertsSeen().constFirst(), QStringLiteral("Deposits are closed"));
    // A code the application reports itself: no second message here.
    session.fault(QStringLiteral("oneTimeService/getOneTimeUrlBOLogin"), QStringLiteral("result"),
                  QStringLiteral("ECDA_INTERCEPTOR_0000"));
    pages->openLogin();
    // A reply without an address opens nothing either.
    session.fault(QStringLiteral("oneTimeService/getOneTimeUrlBOTransfer"), QStringLiteral("empty"));
    pages->openAccountTransfer();
    // The last two commands should leave no trace to wait for. Draining makes sure their tasks
    // have run before the absence of an alert and of an address is checked.
    queue.drain();
    EXPECT_EQ(alertsSeen().size(), 1);
    EXPECT_TRUE(browser.urls().isEmpty());
}

TEST_F(WebPagesSimTest, OnlyHttpsOneTimeAddressesReachTheBrowser)
{
    for (const char *refused : {"http://127.0.0.1/onetime/deposit?token=1", "javascript:alert(1)", "file:///etc/passwd",
                                "https://", "not a url"})
        EXPECT_FALSE(WebPages::openOneTimeUrl(QString::fromLatin1(refused))) << refused;
    EXPECT_TRUE(browser.urls().isEmpty());
    EXPECT_TRUE(WebPages::openOneTimeUrl(QStringLiteral("https://127.0.0.1/onetime/deposit?token=1")));
    EXPECT_EQ(browser.urls().size(), 1);
}

TEST_F(WebPagesSimTest, FixedPagesOpenTheirConfiguredAddresses)
{
    // The last row depends on the build: the main broker's page if that flag is set, else the
    // third's, else the second's. One build therefore checks one of these three addresses.
    struct Case
    {
        qint64 tag;
        const char *url;
    } cases[] = {
        {5337, BuildConfig::pageVellmarMarketNavigationUrl},
        {5345, BuildConfig::pageGlobalMarketNavigationUrl},
        {5880, BuildConfig::pageServiceInfoUrl},
        {5883, BuildConfig::pageLossCutToolUrl},
        {5881, BuildConfig::pageHomepageUrl},
        {5882, BuildConfig::pageInquiryUrl},
        {5990, BuildConfig::pageOperationManualUrl},
        {6110, BuildConfig::pageQnaUrl},
        {5123,
         BuildConfig::isMainBrokerBuild        ? BuildConfig::pagePrivacyPolicyMainUrl
             : BuildConfig::isThirdBrokerBuild ? BuildConfig::pagePrivacyPolicyThirdUrl
                                               : BuildConfig::pagePrivacyPolicySecondUrl},
    };
    ASSERT_EQ(WebPages::fixedPageTags().size(), qsizetype(std::size(cases)));
    for (const Case &c : cases) {
        ASSERT_TRUE(pages->openPageOfTag(c.tag));
        // Read without waiting, because a fixed page needs no request and is opened within the
        // call.
        EXPECT_EQ(browser.urls().constLast(), QUrl(QString::fromUtf8(c.url))) << c.tag;
    }
    // The addresses are all different pages.
    QStringList distinct;
    for (const QUrl &u : browser.urls())
        distinct.append(u.toString());
    // Nine addresses must still be nine without duplicates. Two constants configured with the same
    // address would pass the comparison above and fail here.
    distinct.removeDuplicates();
    EXPECT_EQ(distinct.size(), browser.urls().size());
    // This tag is in neither table, and a tag that WebPages does not serve is reported with false.
    EXPECT_FALSE(pages->openPageOfTag(5110));
}

} // namespace
