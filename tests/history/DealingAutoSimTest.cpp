// Today's dealings against the local trading service with the push stream
// running: executions pushed while the first load runs and after it, the
// day's summary, the start of the day changed in the order settings, and a
// busy service asked again less and less often until the screen closes.
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "HistoryTestSupport.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/OrderSettings.h"
#include "history/DealingHistoryAutoViewCtrl.h"
#include "history/HistorySearchRunner.h"
#include "history/HistoryTotalsBox.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DealingHistoryModel.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

using historytest::HistorySession;

const QString kContracts = QStringLiteral("contractSearchService/getContractInfomationByCondition");
const QString kSummary = QStringLiteral("profitLossSummarySearchService/getProfitLossPeriodSummary");

QJsonObject obj(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toObject();
}

class DealingAutoSimTest : public SimSuiteTest<DealingAutoSimTest>
{
public:
    static QStringList simArguments() { return HistorySession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
    }
    void TearDown() override
    {
        historysearch::waitForIdle();
        processMainEvents(20);
        session.stop();
    }
    // A market order of one lot of USD/JPY; its order id.
    QString buy()
    {
        return runOnWorker([this] {
            const InputOrderDto dto = InputOrderDto::initWithData(
                QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QString(),
                QString(), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QString(), QString(),
                QString(), QString(), QString(), QString(), QStringLiteral("1"), QString(), QString(), QString());
            NSCustomResult e;
            return textOrEmpty(session.client->executeNormalOrder(dto, e, QStringLiteral("test")));
        });
    }
    static int rowsOfOrder(const DealingHistoryAutoViewCtrl &screen, const QString &orderId)
    {
        int n = 0;
        for (int r = 0; r < screen.contentTable()->rowCount(); ++r)
            if (screen.contentTable()->rowAt(r)->valueForKey(QStringLiteral("orderId")) == orderId)
                ++n;
        return n;
    }
    // The screen, opened as the main window opens it, in the fan-out.
    std::unique_ptr<DealingHistoryAutoViewCtrl> open()
    {
        auto screen = std::make_unique<DealingHistoryAutoViewCtrl>();
        screen->resize(1000, 360);
        screen->openFanOut(DealingHistoryAutoViewCtrl::kScreenType, 0);
        screen->show();
        return screen;
    }

    HistorySession session;
    historytest::BoxWatcher boxes;
};

TEST_F(DealingAutoSimTest, ExecutionsPushedWhileLoadingAndAfterAreListedOnceNewestFirst)
{
    // The load's answer is held at the service while an order is dealt.
    session.fault(kContracts, QStringLiteral("hold"));
    auto screen = open();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kContracts) == 1; }));
    EXPECT_EQ(session.manager->statePullDealingAuto(), 1); // loading
    const QString during = buy();
    ASSERT_FALSE(during.isEmpty());
    // Held back until the load has ended.
    ASSERT_TRUE(testsupport::waitFor([&] { return !session.manager->tempArrDealingList().isEmpty(); }));
    EXPECT_EQ(screen->resultsShown(), 0);
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 1; }));
    EXPECT_EQ(session.manager->statePullDealingAuto(), 2); // loaded
    EXPECT_EQ(rowsOfOrder(*screen, during), 0);            // the load was answered before the deal

    // The next deal brings the held one with it: each once, newest first.
    const QString after = buy();
    ASSERT_TRUE(testsupport::waitFor([&] { return rowsOfOrder(*screen, after) == 1; }));
    EXPECT_EQ(rowsOfOrder(*screen, during), 1);
    EXPECT_EQ(screen->contentTable()->rowAt(0)->valueForKey(QStringLiteral("orderId")), after);
    EXPECT_EQ(session.countOf(kContracts), 1); // pushes never ask for the list

    // A second screen finds the list in the data cache and asks nothing.
    auto second = open();
    ASSERT_TRUE(
        testsupport::waitFor([&] { return second->contentTable()->rowCount() == screen->contentTable()->rowCount(); }));
    EXPECT_EQ(session.countOf(kContracts), 1);
    second->closeScreen();
    EXPECT_FALSE(session.cache.getSoftArrDealingListForUpdatingUI().isEmpty());
    // The last one gives the day's list back.
    screen->closeScreen();
    EXPECT_EQ(session.manager->statePullDealingAuto(), 0);
    EXPECT_TRUE(session.cache.getSoftArrDealingListForUpdatingUI().isEmpty());
    EXPECT_TRUE(session.services.menu.contains(QStringLiteral("remove 577 5778")));
}

TEST_F(DealingAutoSimTest, TheSummaryBoxShowsTheDaysFigures)
{
    auto screen = open();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 1; }));
    EXPECT_TRUE(screen->summaryView()->isHidden());
    const int before = session.countOf(kSummary);
    screen->btnDisplaySummary()->setChecked(true);
    screen->actDisplaySummary();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->summaryDto().has_value(); }));
    EXPECT_FALSE(screen->summaryView()->isHidden());
    EXPECT_GT(session.countOf(kSummary), before);
    const ProfitLossSummaryResultDto &summary = *screen->summaryDto();
    EXPECT_EQ(screen->summaryValueLabel(0)->text(), DealingHistoryAutoViewCtrl::summaryText(summary.entryExecQty));
    EXPECT_EQ(screen->summaryValueLabel(5)->text(),
              DealingHistoryAutoViewCtrl::summaryText(summary.transactionProfitLoss));
    // The data cache keeps the day's summary for the rest of the program.
    EXPECT_EQ(session.cache.getProfitLossSummary().has_value(), true);

    // A deal restarts the summary's timer: it is read again.
    const int reads = screen->summaryReads();
    ASSERT_FALSE(buy().isEmpty());
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->summaryReads() > reads; }));
    screen->closeScreen();
}

TEST_F(DealingAutoSimTest, TheStartOfTheDayFollowsTheOrderSettings)
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    ASSERT_TRUE(settings);
    auto bar = MarginStatusBarSetting::initWithDefault();
    bar->isCalendarBase = false;
    settings->setMarginStatusBarSetting(bar);
    auto screen = open();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 1; }));
    EXPECT_EQ(screen->startTimeMatrix()->selectedTag(), 1);
    const QString tradingDayFrom = obj(session.requestsTo(kContracts).last(), "contractSearchConditionDto")
                                       .value(QStringLiteral("execDateTimeFrom"))
                                       .toString();
    EXPECT_FALSE(tradingDayFrom.endsWith(QStringLiteral(".00.00.00")));

    // The order settings switch to the calendar day.
    auto calendar = MarginStatusBarSetting::initWithDefault();
    calendar->isCalendarBase = true;
    settings->setMarginStatusBarSetting(calendar);
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_CALENDAR_BASE);
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 2; }));
    EXPECT_TRUE(screen->isCalendarBase());
    EXPECT_EQ(screen->startTimeMatrix()->selectedTag(), 0);
    const QString calendarFrom = obj(session.requestsTo(kContracts).last(), "contractSearchConditionDto")
                                     .value(QStringLiteral("execDateTimeFrom"))
                                     .toString();
    EXPECT_TRUE(calendarFrom.endsWith(QStringLiteral(".00.00.00"))) << calendarFrom.toStdString();

    // Choosing the trading day here changes the shared setting.
    screen->startTimeMatrix()->clickCell(screen->startTimeMatrix()->cellWithTag(1));
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 3; }));
    EXPECT_FALSE(OrderSettings::getOrderSettings()->marginStatusBarSetting()->isCalendarBase);
    // The same setting again changes nothing.
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_CALENDAR_BASE);
    processMainEvents(20);
    EXPECT_EQ(screen->loadsStarted(), 3);
    screen->closeScreen();
}

TEST_F(DealingAutoSimTest, ABusyServiceIsAskedAgainLessOftenUntilTheScreenCloses)
{
    session.fault(kContracts, QStringLiteral("result"), QStringLiteral("WRMA_INTERCEPTOR_0012"), 2);
    auto screen = open();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 1; }));
    EXPECT_FALSE(screen->controls().lblRequestHistoryError->isHidden());
    EXPECT_TRUE(screen->isRetryPending());
    EXPECT_EQ(screen->retriesAfterBusy(), 1);
    // After 1.5 s the second try, busy again; the line stays; 3 s to the next.
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 2; }));
    EXPECT_EQ(screen->retriesAfterBusy(), 2);
    EXPECT_FALSE(screen->controls().lblRequestHistoryError->isHidden());
    EXPECT_TRUE(screen->isRetryPending());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The third try goes through.
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 3; }));
    EXPECT_TRUE(screen->controls().lblRequestHistoryError->isHidden());
    EXPECT_FALSE(screen->isRetryPending());
    EXPECT_EQ(screen->retriesAfterBusy(), 0);

    // Closed while it waits to try again: it tries no more.
    session.fault(kContracts, QStringLiteral("result"), QStringLiteral("WRMA_INTERCEPTOR_0012"), 1);
    screen->updateDataFromWebService();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen->isRetryPending(); }));
    const int loads = screen->loadsStarted();
    screen->closeScreen();
    EXPECT_FALSE(screen->isRetryPending());
    screen->updateDataFromWebService();
    EXPECT_EQ(screen->loadsStarted(), loads);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace
