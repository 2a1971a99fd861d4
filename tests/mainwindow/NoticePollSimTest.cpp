// The notice poll against the local trading service: a poll that finds new
// notices makes the button blink and stores the lists, a poll with the same
// notices changes nothing, a failed poll leaves the held lists and the
// button as they were, and a poll the session stops while it waits stores
// nothing.
#include <QJsonArray>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "mainwindow/MainWinNotices.h"
#include "platform/Cancellation.h"
#include "support/SimSessionTest.h"
#include "support/Wait.h"

namespace {

class NoticePollSimTest : public SimSessionTest<NoticePollSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

protected:
    void SetUp() override
    {
        SimSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        MainWinNotices::Dependencies deps;
        deps.service = service.get();
        deps.languageType = [] { return 1; };
        deps.heldLists = [this] { return std::make_pair(held.first, held.second); };
        deps.setHeldLists = [this](const MainWinNotices::NoticeList &a, const MainWinNotices::NoticeList &b) {
            held = {a, b};
            ++stores;
        };
        notices = std::make_unique<MainWinNotices>(&button, deps);
    }
    void TearDown() override
    {
        notices.reset();
        SimSessionTest::TearDown();
    }
    void poll()
    {
        runOnWorker([this] { notices->startTimerGetNotification(); });
    }

    QPushButton button;
    std::pair<std::optional<MainWinNotices::NoticeList>, std::optional<MainWinNotices::NoticeList>> held;
    int stores = 0;
    std::unique_ptr<MainWinNotices> notices;
};

} // namespace

TEST_F(NoticePollSimTest, NewNoticesBlinkTheButtonAndAFailedPollChangesNothing)
{
    // Nothing held yet: the service's notices are new.
    poll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices->isBlinking(); }, 5000));
    ASSERT_TRUE(held.first.has_value());
    ASSERT_FALSE(held.first->isEmpty());
    EXPECT_EQ(stores, 1);
    // The display date in the English form.
    const QString date = held.first->first().displayStartDateTime.value_or(QString());
    EXPECT_EQ(date.count(QLatin1Char('/')), 2) << date.toStdString();

    // The click stops it; the same notices again change nothing visible.
    notices->stopTimerGetNotification();
    notices->restoreNormalImages();
    poll();
    EXPECT_TRUE(testsupport::waitFor([&] { return stores == 2; }));
    processMainEvents(50); // (nothing blinks after the store)
    EXPECT_FALSE(notices->isBlinking());
    EXPECT_EQ(stores, 2); // the lists taken again, quietly

    // A held notice the service no longer has: new notices again.
    held.first->first().informationId = QStringLiteral("gone");
    const auto before = held;
    ASSERT_EQ(sim->post(QStringLiteral("sim/fault"),
                        {{QStringLiteral("path"), QStringLiteral("customerInformationSearchService/searchInformation")},
                         {QStringLiteral("mode"), QStringLiteral("result")},
                         {QStringLiteral("result"), QStringLiteral("NOT_OK_9999")}})
                  .status,
              200);
    // The personal list fails: nothing is stored, the button stays dark.
    poll();
    processMainEvents(50);
    EXPECT_EQ(stores, 2);
    EXPECT_FALSE(notices->isBlinking());
    EXPECT_EQ(held.first->first().informationId, before.first->first().informationId);

    // The next poll succeeds and finds the replaced notice.
    poll();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices->isBlinking(); }, 5000));
    EXPECT_EQ(stores, 3);
}

// The session stops while the personal list is still on its way (the company
// list has come): the poll thread is released, and nothing of the poll is
// stored or shown.
TEST_F(NoticePollSimTest, APollStoppedWhileWaitingStoresAndShowsNothing)
{
    const QString personal = QStringLiteral("customerInformationSearchService/searchInformation");
    ASSERT_EQ(sim->post(QStringLiteral("sim/fault"),
                        {{QStringLiteral("path"), personal}, {QStringLiteral("mode"), QStringLiteral("hold")}})
                  .status,
              200);
    const auto personalRequests = [&] {
        int n = 0;
        const QJsonArray all =
            sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const auto &r : all)
            n += r.toObject().value(QStringLiteral("path")).toString().endsWith(personal);
        return n;
    };
    LogRecorder log;
    std::stop_source stop;
    WorkerCall<bool> call([&] {
        const platform::CancelScope scope(stop.get_token());
        notices->startTimerGetNotification();
        return true;
    });
    // (The stop below also ends the call when the wait fails.)
    EXPECT_TRUE(testsupport::waitFor([&] { return personalRequests() == 1; }));
    stop.request_stop();
    EXPECT_TRUE(call.get());
    // Released by the stop, not by the request's time-out, however long the
    // machine took.
    EXPECT_EQ(log.withPrefix(QStringLiteral("Pull cancelled: ")).size(), 1) << log.allText().toStdString();
    EXPECT_TRUE(log.withPrefix(QStringLiteral("Pull Exception: ")).isEmpty()) << log.allText().toStdString();
    processMainEvents(50);
    EXPECT_EQ(stores, 0);
    EXPECT_FALSE(held.first.has_value());
    EXPECT_FALSE(notices->isBlinking());
    EXPECT_FALSE(notices->needToChangeBgNotify());
}
