// Cancelling a request that blocks its caller: a stop releases the caller at
// once whichever thread it waits on, a request stopped before it starts is
// never sent, the request machinery reports a cancelled request without a
// reply and without a box, and a stop racing a reply that completes gives
// either the whole reply or the cancellation.
#include <gtest/gtest.h>

#include <QNetworkRequest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stop_token>
#include <thread>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/SharedUrlSession.h"
#include "WebService/TransportError.h"
#include "platform/Cancellation.h"
#include "support/LoopbackHttpServer.h"
#include "support/Wait.h"

namespace {

using Response = LoopbackHttpServer::Response;
using Request = LoopbackHttpServer::Request;
using testsupport::waitFor;

// The exchange's own time-out; the server holds its slow answers for good.
// A caller the stop releases is told it was cancelled: one that waited for
// the time-out would be told of the time-out, so no test measures how soon
// a release comes on a machine that may be loaded.
constexpr int kTimeoutMs = 30000;
const QString kMethod = QStringLiteral("WebService\\searchInformation:");

QNetworkRequest requestTo(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    return request;
}

// Never answers "slow" paths, the others at once with their path.
Response answer(const Request &r)
{
    Response response = LoopbackHttpServer::json(R"({"result":"OK","path":")" + r.path + R"("})");
    response.held = r.path.contains("slow");
    return response;
}

int requestsTo(const LoopbackHttpServer &server, const char *part)
{
    int n = 0;
    for (const Request &r : server.requests())
        n += r.path.contains(part);
    return n;
}

void expectCancelled(const UrlSessionResponse &response)
{
    ASSERT_TRUE(response.error.has_value());
    EXPECT_EQ(response.error->code, TransportError::cancelled);
    EXPECT_FALSE(response.data.has_value());
}

} // namespace

TEST(RequestCancelTest, AStopReleasesTheWaitingCallerAtOnceOnAWorkerAndOnTheGuiThread)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, answer);
    SharedUrlSession &session = SharedUrlSession::shared();

    for (const bool onGuiThread : {false, true}) {
        SCOPED_TRACE(onGuiThread ? "GUI thread" : "worker thread");
        const QByteArray path = onGuiThread ? "slow-gui" : "slow-worker";
        std::stop_source stop;
        // The stop comes from another thread once the server has the request.
        std::atomic<bool> seen{false};
        std::thread stopper([&] {
            while (!seen.load())
                std::this_thread::yield();
            stop.request_stop();
        });
        UrlSessionResponse response;
        if (onGuiThread) {
            // The local loop serves timers: one of them watches the server.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] { seen = requestsTo(server, path) > 0; });
            watch.start(5);
            response = session.post(requestTo(server.url(QString::fromLatin1(path))), "{}", kTimeoutMs,
                                    stop.get_token());
        } else {
            WorkerCall<UrlSessionResponse> call([&] {
                return session.post(requestTo(server.url(QString::fromLatin1(path))), "{}", kTimeoutMs,
                                    stop.get_token());
            });
            EXPECT_TRUE(waitFor([&] { return requestsTo(server, path) > 0; }));
            seen = true;
            response = call.get();
        }
        stopper.join();
        expectCancelled(response);
    }

    // Stopped before it was made: nothing reaches the server, and the next
    // request is the only one it sees.
    std::stop_source early;
    early.request_stop();
    expectCancelled(session.post(requestTo(server.url("never")), "{}", kTimeoutMs, early.get_token()));
    const UrlSessionResponse next =
        runOnWorker([&] { return session.post(requestTo(server.url("next")), "{}", kTimeoutMs); });
    ASSERT_FALSE(next.error.has_value());
    EXPECT_EQ(requestsTo(server, "never"), 0);
    EXPECT_EQ(requestsTo(server, "next"), 1);
}

TEST(RequestCancelTest, ARequestInACancelScopeEndsWithoutAReplyABoxOrATimeOutMark)
{
    RecordingDelegate delegate;
    setAppDelegate(&delegate);
    LogRecorder log;
    ConnectionUtils connection;
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, answer);
    const QString screen = QStringLiteral("OrderWinCtrl\\placeOrder");

    std::stop_source stop;
    struct Outcome
    {
        ConnectionUtils::Reply cancelled;
        OptionalText failure;
        ConnectionUtils::Reply afterScope;
    };
    WorkerCall<Outcome> call([&] {
        Outcome out;
        {
            const platform::CancelScope scope(stop.get_token());
            out.cancelled = connection.post(server.url("slow"), QJsonObject{{"a", 1}}, kMethod, screen);
            out.failure = ConnectionUtils::lastFailureOfThisThread();
        }
        // Outside the scope the thread's requests are its own again.
        out.afterScope = connection.post(server.url("after"), QJsonObject{{"a", 2}}, kMethod, screen);
        return out;
    });
    EXPECT_TRUE(waitFor([&] { return requestsTo(server, "slow") > 0; }));
    stop.request_stop();
    const Outcome out = call.get();
    processMainEvents(30); // boxes are queued without waiting

    EXPECT_FALSE(out.cancelled.has_value());
    EXPECT_EQ(out.failure, OptionalText(TransportError::description(TransportError::cancelled)));
    ASSERT_TRUE(out.afterScope.has_value());
    EXPECT_EQ(out.afterScope->value("path").toString(), QStringLiteral("/after"));
    EXPECT_TRUE(delegate.boxes().isEmpty());
    EXPECT_FALSE(delegate.state.timeOutMark(screen).has_value());
    EXPECT_TRUE(log.withPrefix("Pull Exception: ").isEmpty());
    EXPECT_EQ(log.withPrefix("Pull cancelled: ").size(), 1);
    setAppDelegate(nullptr);
}

// The program ends its requests: one a worker waits for ends at once
// (whichever thread it waits on), without a box or a time-out mark, told in
// the log as one whose outcome is not known; one asked for afterwards is
// never sent; and the client knows when no request runs through it.
TEST(RequestCancelTest, EndingTheRequestsReleasesEveryWaitingCallerAndSendsNoMore)
{
    RecordingDelegate delegate;
    setAppDelegate(&delegate);
    LogRecorder log;
    ConnectionUtils connection;
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, answer);
    const QString screen = QStringLiteral("OrderWinCtrl\\placeOrder");

    WorkerCall<ConnectionUtils::Reply> worker([&] {
        return connection.post(server.url("slow-worker"), QJsonObject{{"a", 1}}, kMethod, screen);
    });
    EXPECT_TRUE(waitFor([&] { return requestsTo(server, "slow-worker") > 0; }));
    EXPECT_FALSE(connection.waitUntilNoRequestRuns(0)) << "the worker's request runs";
    // The GUI thread's own request is ended from another thread.
    std::thread ender([&] {
        EXPECT_TRUE(waitFor([&] { return requestsTo(server, "slow-gui") > 0; }));
        connection.endRequests();
    });
    ConnectionUtils::Reply onGui;
    {
        const platform::SessionWork::SynchronousDialog dialog;
        onGui = connection.post(server.url("slow-gui"), QJsonObject{{"a", 2}}, kMethod, screen);
    }
    ender.join();
    const ConnectionUtils::Reply onWorker = worker.get();
    EXPECT_FALSE(onGui.has_value());
    EXPECT_FALSE(onWorker.has_value());
    EXPECT_TRUE(connection.waitUntilNoRequestRuns(kTimeoutMs));

    const ConnectionUtils::Reply later = runOnWorker([&] {
        return connection.post(server.url("later"), QJsonObject{{"a", 3}}, kMethod, screen);
    });
    EXPECT_FALSE(later.has_value());
    EXPECT_EQ(requestsTo(server, "later"), 0);

    processMainEvents(30);
    EXPECT_TRUE(delegate.boxes().isEmpty());
    EXPECT_FALSE(delegate.state.timeOutMark(screen).has_value());
    EXPECT_TRUE(log.withPrefix("Pull Exception: ").isEmpty());
    const auto abandoned = log.withPrefix("Pull abandoned: ");
    ASSERT_EQ(abandoned.size(), 2);
    for (const auto &entry : abandoned) {
        EXPECT_TRUE(entry.important);
        EXPECT_TRUE(entry.text.contains(kMethod)) << entry.text.toStdString();
    }
    const auto notSent = log.withPrefix("Pull not sent: ");
    ASSERT_EQ(notSent.size(), 1);
    EXPECT_TRUE(notSent.first().text.contains(QStringLiteral("/later")));
    setAppDelegate(nullptr);
}

// Many rounds of a stop that comes while the reply is on its way: each ends
// with the whole reply or with the cancellation, on both kinds of caller, and
// the session serves the next request normally (run under the sanitizers, this
// is also the check that no reply is touched after it went or from the wrong
// thread).
TEST(RequestCancelTest, AStopRacingACompletingReplyGivesTheWholeReplyOrTheCancellation)
{
    std::atomic<int> arrived{0};
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [&](const Request &r) {
        ++arrived;
        return answer(r);
    });
    SharedUrlSession &session = SharedUrlSession::shared();
    int replies = 0;
    int cancels = 0;
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const QByteArray path = "race-" + QByteArray::number(i);
        const QByteArray whole = R"({"result":"OK","path":"/)" + path + R"("})";
        std::stop_source stop;
        const int before = arrived.load();
        std::atomic<bool> returned{false};
        std::thread stopper([&] {
            while (arrived.load() == before && !returned.load())
                std::this_thread::yield();
            // A spread of moments from the server's answer to the reply's
            // arrival: jitter for the race, not a wait for anything.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds((i % 25) * 40);
            while (std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            stop.request_stop();
        });
        const auto send = [&] {
            return session.post(requestTo(server.url(QString::fromLatin1(path))), "{}", kTimeoutMs,
                                stop.get_token());
        };
        const UrlSessionResponse response = i % 2 ? runOnWorker(send) : send();
        returned = true;
        stopper.join();
        if (response.error) {
            expectCancelled(response);
            ++cancels;
        } else {
            ASSERT_TRUE(response.data.has_value());
            EXPECT_EQ(*response.data, whole);
            ++replies;
        }
    }
    EXPECT_EQ(replies + cancels, 200);
    std::printf("race: %d whole replies, %d cancellations\n", replies, cancels);

    const UrlSessionResponse after =
        runOnWorker([&] { return session.post(requestTo(server.url("after-race")), "{}", kTimeoutMs); });
    ASSERT_FALSE(after.error.has_value());
    EXPECT_EQ(after.data.value_or(QByteArray()), QByteArray(R"({"result":"OK","path":"/after-race"})"));
}
