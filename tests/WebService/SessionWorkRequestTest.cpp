// Only the session's work sends a request (platform/SessionWork.h): one sent
// from anywhere else is refused unsent, told in the log and reported as a
// broken contract, which ends a test program.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <functional>
#include <thread>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/TransportError.h"
#include "platform/SerialQueue.h"
#include "platform/SessionWork.h"
#include "platform/StoppableWorkers.h"
#include "support/LoopbackHttpServer.h"
#include "support/SoftAsserts.h"

namespace {

using Response = LoopbackHttpServer::Response;
using Request = LoopbackHttpServer::Request;

// Makes the same kind of request from several calling contexts and compares what reached a
// loopback server with what each context is allowed to send. The first test records broken
// contracts softly, so it can go on after a refusal and then compare the replies, the failure of
// the sending thread, the log entries and the reports. The second leaves the assertion fatal and
// expects the program to die. Each context sends to a path of its own, which is how the server's
// request list is matched to the cases afterwards.
const QString kMethod = QStringLiteral("WebService\\getMarketCondition:");

int requestsTo(const LoopbackHttpServer &server, const QString &path)
{
    // Each comparison adds 0 or 1, since the sum on its right is formed first, then compared, then
    // added to the count.
    int n = 0;
    for (const Request &r : server.requests())
        n += r.path == QLatin1Char('/') + path;
    return n;
}

} // namespace

TEST(SessionWorkRequests, OneSentFromOutsideTheSessionsWorkIsRefusedUnsentToldAndReported)
{
    RecordingDelegate delegate;
    setAppDelegate(&delegate);
    LogRecorder log;
    ConnectionUtils connection;
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain,
                              [](const Request &) { return LoopbackHttpServer::json(R"({"result":"OK"})"); });
    // Has to be in place before the first refused case, as a refusal would otherwise end the
    // program, which is what the death test below relies on.
    const testsupport::SoftAssertScope soft;
    platform::SerialQueue plainQueue(QStringLiteral("Test.Requests.OtherWork"));
    // Differs from plainQueue only in its name and in the SessionWork kind of its tasks, so the
    // opposite results of the two queue cases come from that kind.
    platform::SerialQueue workQueue(QStringLiteral("Test.Requests.SessionWork"),
                                    platform::SerialQueue::Tasks::SessionWork);
    platform::StoppableWorkers pool(QStringLiteral("Test.Requests.Pool"), 1);

    struct Outcome
    {
        bool replied = false;
        OptionalText failure;
    };
    // Sends the request to its own path on the calling thread.
    const auto send = [&](const QString &path) {
        Outcome out;
        out.replied = connection.post(server.url(path), QJsonObject(), kMethod).has_value();
        // Read on the thread that sent, because the failure is kept per thread; the test's own
        // thread could not ask for it after the join or the drain.
        out.failure = ConnectionUtils::lastFailureOfThisThread();
        return out;
    };
    struct Case
    {
        QString path;
        std::function<Outcome(const QString &)> from;
        bool sent;
    };
    const Case cases[] = {
        {QStringLiteral("thread-of-its-own"),
         [&](const QString &path) {
             Outcome out;
             // The join comes before the return because the thread writes to the local variable by
             // reference.
             std::thread([&] { out = send(path); }).join();
             return out;
         },
         false},
        {QStringLiteral("queue-of-other-work"),
         [&](const QString &path) {
             Outcome out;
             plainQueue.async([&] { out = send(path); });
             plainQueue.drain();
             return out;
         },
         false},
        {QStringLiteral("gui-thread"), [&](const QString &path) { return send(path); }, false},
        {QStringLiteral("queue-of-the-sessions-work"),
         [&](const QString &path) {
             Outcome out;
             workQueue.async([&] { out = send(path); });
             workQueue.drain();
             return out;
         },
         true},
        {QStringLiteral("pool"),
         [&](const QString &path) {
             Outcome out;
             pool.start([&] { out = send(path); });
             pool.waitForIdle();
             return out;
         },
         true},
        {QStringLiteral("scope"), [&](const QString &path) { return runOnWorker([&] { return send(path); }); }, true},
        {QStringLiteral("synchronous-dialog"),
         [&](const QString &path) {
             // The guard lives until the lambda returns, so it covers the send. The calling thread
             // is the same as in the refused gui-thread case, and only this object makes the
             // difference.
             const platform::SessionWork::SynchronousDialog dialog;
             return send(path);
         },
         true},
    };
    int refused = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Outcome out = c.from(c.path);
        EXPECT_EQ(requestsTo(server, c.path), c.sent ? 1 : 0);
        EXPECT_EQ(out.replied, c.sent);
        if (!c.sent) {
            ++refused;
            // A refused request looks to its caller like a cancelled one.
            EXPECT_EQ(out.failure, OptionalText(TransportError::description(TransportError::cancelled)));
        }
    }
    const QList<LogEntry> told = log.withPrefix(QStringLiteral("Pull refused: "));
    // One entry for each refusal, three with this table, whereas the contract report below comes
    // once for the three of them.
    ASSERT_EQ(told.size(), refused);
    for (const LogEntry &entry : told) {
        EXPECT_TRUE(entry.text.contains(kMethod)) << entry.text.toStdString();
        EXPECT_TRUE(entry.important);
    }
    // Reported once at its site (soft here), with what was refused.
    ASSERT_EQ(soft.messages().size(), 1);
    EXPECT_TRUE(soft.messages().constFirst().contains(QStringLiteral("the session's work")));
    EXPECT_TRUE(soft.messages().constFirst().contains(kMethod));
    EXPECT_TRUE(delegate.boxes().isEmpty()) << "a refusal is no failure of the service";
    // The delegate is a local of this test, so it is unregistered before it goes.
    setAppDelegate(nullptr);
}

TEST(SessionWorkRequestsDeathTest, InATestProgramARefusedRequestEndsIt)
{
    // This style runs the test program anew for the death statement, so the child does not inherit
    // threads in an arbitrary state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With assertions that are not fatal the statement would simply return, and the expectation
    // below would fail for a misleading reason.
    ASSERT_TRUE(platform::assertsAreFatal());
    EXPECT_DEATH(
        {
            RecordingDelegate delegate;
            setAppDelegate(&delegate);
            ConnectionUtils connection;
            connection.post(QUrl(QStringLiteral("http://127.0.0.1:9/never")), QJsonObject(), kMethod);
        },
        "a request is the session's work: .*getMarketCondition");
}
