/*
 * Checks how ConnectionUtils sends requests to a loopback server and what it leaves behind for
 * each outcome: the reply, the boxes asked of the delegate, the log entries, the time-out marks
 * and the push cookie. The usual path is a post from a worker thread while the GUI thread serves
 * events, because boxes are raised there; the test then reads what RecordingDelegate and
 * LogRecorder collected. Where the order of two requests matters, answers are held in the server
 * and released by the test. The TransportError tests need no server and check its texts and codes.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/NSCustomResult.h"
#include "WebService/TransportError.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "platform/Format.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordPrinters.h"
#include "support/Wait.h"

namespace {

using Response = LoopbackHttpServer::Response;
using Request = LoopbackHttpServer::Request;

// The two tags differ, so a box text shows which one was put in: the method for an unreadable
// reply, the screen for a time-out.
const QString kMethod = QStringLiteral("WebService\\getMarketCondition:");
const QString kScreen = QStringLiteral("OrderWinCtrl\\placeOrder");
// A slow answer of the tests of a 1 s time-out: far after it (however
// loaded the machine, the time-out comes first) and before the default
// time-out (a call that ignored its own would get the answer).
constexpr int kAnswerBeforeTheDefaultTimeOutMs = ConnectionUtils::defaultInterval * 1000 * 2 / 3;

QJsonObject object(const char *json)
{
    // A literal that does not parse gives an empty object here and no failure, so a mistyped one
    // would quietly post an object without members.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Waits until the server has a request whose path contains part: a call made
// on another thread is then under way.
::testing::AssertionResult waitForRequest(const LoopbackHttpServer &server, const char *part)
{
    // The server lists a request before its answer goes out, held or not, which is what lets a
    // test act between the two.
    return testsupport::waitFor([&] {
        const auto requests = server.requests();
        return std::any_of(requests.begin(), requests.end(), [&](const Request &r) { return r.path.contains(part); });
    });
}

// The members are built before SetUp installs the delegate, so the client exists before there is a
// delegate to ask. They are destroyed after TearDown in reverse order: the client first, then the
// log observer, then the delegate that holds the shared request state.
class ConnectionUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { setAppDelegate(&delegate); }
    void TearDown() override
    {
        // Boxes still queued have to run while the delegate is installed, so the events come
        // before it is cleared.
        processMainEvents(20);
        setAppDelegate(nullptr);
    }

    // Posts from a worker thread (the usual caller) with the usual form.
    ConnectionUtils::Reply postFromWorker(const QUrl &url, const QJsonObject &param, const OptionalText &screenId,
                                          int interval = ConnectionUtils::defaultInterval)
    {
        auto reply = runOnWorker([&] { return connection.post(url, param, interval, kMethod, screenId); });
        processMainEvents(30); // boxes queued without waiting
        return reply;
    }

    RecordingDelegate delegate;
    LogRecorder log;
    ConnectionUtils connection;
};

TEST_F(ConnectionUtilsTest, RequestCarriesTheFixedHeadersAndTheCompactJsonBody)
{
    // Two overloads are exercised: the first carries a screen tag and must send no Authorization
    // header at all, the second takes its value from AuthorHeader. The bodies can be compared byte
    // for byte because QJsonObject keeps its keys sorted, so the same object gives the same
    // compact text.
    LoopbackHttpServer server;
    const QJsonObject param = object(R"({"sessionId":"S","orderSearchConditionDto":{"symbolCode":"1","list":["a","b"]}})");

    ASSERT_TRUE(postFromWorker(server.url("orderService/search"), param, kScreen));
    ASSERT_TRUE(runOnWorker([&] {
        return connection.post(server.url("control/login"), param, AuthorHeader(QStringLiteral("abc123")), kMethod);
    }));

    const QList<Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    for (const Request &r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.header("Content-Type"), "application/json");
        EXPECT_EQ(r.header("Data-Type"), "json");
        EXPECT_EQ(r.header("Accept"), "*/*");
        EXPECT_EQ(r.header("Accept-Language"), "ja");
        EXPECT_EQ(r.header("charset"), "UTF-8");
        EXPECT_EQ(r.headerCount("Content-Type"), 1);
        EXPECT_EQ(r.body, QJsonDocument(param).toJson(QJsonDocument::Compact));
    }
    EXPECT_EQ(requests[0].path, "/orderService/search");
    EXPECT_EQ(requests[0].headerCount("Authorization"), 0);
    EXPECT_EQ(requests[1].header("Authorization"), "abc123");
}

TEST_F(ConnectionUtilsTest, RequestWithoutParametersHasNoBodyAndNoRequestLog)
{
    LoopbackHttpServer server;
    // std::nullopt stands for no parameters: the request goes out with an empty body, and the
    // "Pull request: " entry is left out as well.
    ASSERT_TRUE(runOnWorker([&] { return connection.post(server.url("x"), std::nullopt, kMethod); }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests()[0].body.isEmpty());
    EXPECT_TRUE(log.withPrefix("Pull request: ").isEmpty());
}

// The four outcomes a caller tells apart, and what each one reports.
TEST_F(ConnectionUtilsTest, OutcomesAreReportedOnceAndCentrally)
{
    struct Case
    {
        const char *name;
        Response response;
        bool replied;            // a parsed reply comes back
        const char *result;      // envelope result (nullptr: absent)
        const char *boxKind;     // the one box asked for (nullptr: none)
        const char *replyLogPrefix;
        bool replyLogImportant;
    };
    // A parsed object counts as a reply whatever its result or HTTP status, so the row with 500 is
    // a success. WORD_0001 is only logged as important; ECDA_INTERCEPTOR_0000 begins with "E", for
    // which RecordingDelegate returns a central text, so that row gets a box as well. A list is
    // valid JSON but no object and counts as unreadable. A dropped connection leaves nothing to
    // parse, hence "common" and not "parse".
    const Case cases[] = {
        {"success", LoopbackHttpServer::json(R"({"result":"OK","message":"a%20b","operationNumber":"77"})"), true,
         "OK", nullptr, "Pull response: ", false},
        {"service error", LoopbackHttpServer::json(R"({"result":"WORD_0001","message":"no"})"), true, "WORD_0001",
         nullptr, "Pull response error: ", true},
        {"session-ending code", LoopbackHttpServer::json(R"({"result":"ECDA_INTERCEPTOR_0000"})"), true,
         "ECDA_INTERCEPTOR_0000", "pull", "Pull response error: ", true},
        {"HTTP status is not examined", LoopbackHttpServer::json(R"({"result":"OK"})", 500), true, "OK", nullptr,
         "Pull response: ", false},
        {"reply without result", LoopbackHttpServer::json(R"({"data":1})"), true, nullptr, nullptr, nullptr, false},
        {"unreadable reply", LoopbackHttpServer::json("<html>busy</html>"), false, nullptr, "parse", nullptr, false},
        {"empty reply", LoopbackHttpServer::json(""), false, nullptr, "parse", nullptr, false},
        {"reply is a list", LoopbackHttpServer::json("[1,2]"), false, nullptr, "parse", nullptr, false},
        {"connection dropped", [] { Response r; r.dropConnection = true; return r; }(), false, nullptr, "common",
         nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate fresh;
        setAppDelegate(&fresh);
        // LogRecorder's destructor sets an empty observer, so after the first case the fixture's
        // log hears nothing more; the checks have to read caseLog.
        LogRecorder caseLog;
        LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [&c](const Request &) { return c.response; });

        const auto reply = postFromWorker(server.url("svc"), object(R"({"a":"1"})"), kScreen);
        // fromReply takes a missing reply too and gives an envelope without a result, so the rows
        // without a reply need no branch of their own.
        const NSCustomResult envelope = NSCustomResult::fromReply(reply);

        EXPECT_EQ(reply.has_value(), c.replied);
        EXPECT_EQ(envelope.result, c.result ? OptionalText(QString::fromUtf8(c.result)) : std::nullopt);
        const auto boxes = fresh.boxes();
        if (c.boxKind) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].kind, QString::fromUtf8(c.boxKind));
            EXPECT_TRUE(boxes[0].onMainThread);
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
        // Both prefixes are gathered, so an entry under the wrong one fails the prefix check and
        // an entry under each fails the size check.
        const auto replyLogs = caseLog.withPrefix("Pull response: ") + caseLog.withPrefix("Pull response error: ");
        if (c.replyLogPrefix) {
            ASSERT_EQ(replyLogs.size(), 1);
            EXPECT_EQ(replyLogs[0].prefix, QString::fromUtf8(c.replyLogPrefix));
            EXPECT_EQ(replyLogs[0].important, c.replyLogImportant);
        } else {
            EXPECT_TRUE(replyLogs.isEmpty());
        }
        EXPECT_FALSE(fresh.state.timeOutMark(kScreen)) << "only a time-out leaves a mark";
        // fresh dies at the end of this pass, so the fixture's delegate goes back in before that.
        setAppDelegate(&delegate);
    }
}

TEST_F(ConnectionUtilsTest, UnreadableReplyNamesTheExecutingMethod)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &) { return LoopbackHttpServer::json(""); });
    EXPECT_FALSE(postFromWorker(server.url("svc"), {}, kScreen));
    const auto boxes = delegate.boxesOf("parse");
    ASSERT_EQ(boxes.size(), 1);
    // The text is the frame ERR_PROCCESS_CONTENT filled with a reason and a tag. A screen tag was
    // passed as well, but an unreadable reply names the method.
    EXPECT_EQ(boxes[0].text, platform::format(localizedString("ERR_PROCCESS_CONTENT"), localizedString("ERR_0005"), kMethod));
}

// The client is made before the user chooses a language at the login: the
// processing-error boxes speak the language chosen by the time they show.
TEST_F(ConnectionUtilsTest, ProcessingErrorBoxesSpeakTheLanguageChosenAfterTheClientWasMade)
{
    // One server plays both failures: the path picks either an empty answer, which cannot be
    // parsed, or a held one, which lets the time-out pass.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &r) {
        if (r.path.contains("unreadable"))
            return LoopbackHttpServer::json("");
        Response late = LoopbackHttpServer::json(R"({"result":"OK"})");
        late.held = true; // never before the time-out
        return late;
    });
    struct Case
    {
        const char *name;
        const char *path;
        const char *errorKey;
        QString tag; // the box names the window's tag, or the method
        int interval;
    };
    const Case cases[] = {
        {"time-out", "timeout", "ERR_0006", kScreen, 1},
        {"unreadable reply", "unreadable", "ERR_0005", kMethod, ConnectionUtils::defaultInterval},
    };
    SettingInfo *store = SettingInfo::getSettingInfo();
    const int before = store->languageType();
    // The settings are one shared store, so a language left behind would reach later tests; the
    // guard puts the old one back even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] { store->setLanguageType(before); });
    // The fixture made its client before either language was set here, so running both means that
    // at least one differs from the language it was made in.
    for (const int language : {1, 0}) {
        store->setLanguageType(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (language == 1 ? " in English" : " in Japanese"));
            RecordingDelegate fresh;
            setAppDelegate(&fresh);
            EXPECT_FALSE(postFromWorker(server.url(c.path), {}, kScreen, c.interval));
            const auto boxes = fresh.boxesOf("parse");
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].text,
                      platform::format(localizedStringForLanguage(QStringLiteral("ERR_PROCCESS_CONTENT"), language),
                                       localizedStringForLanguage(QString::fromLatin1(c.errorKey), language), c.tag));
            setAppDelegate(&delegate);
        }
    }
}

TEST_F(ConnectionUtilsTest, SessionEndingCodeIsShownWithItsCentralText)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain,
                              [](const Request &) { return LoopbackHttpServer::json(R"({"result":"E_SESSION"})"); });
    // The caller still gets the reply although the code ends the session. The box comes on top of
    // it and shows the text that processPullError returned, not the bare code.
    EXPECT_TRUE(postFromWorker(server.url("svc"), {}, kScreen));
    const auto boxes = delegate.boxesOf("pull");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "central:E_SESSION");
}

TEST_F(ConnectionUtilsTest, ConnectionRefusedShowsTheCommonBoxAndLogsTheError)
{
    QUrl url;
    {
        // The server closes its port when the block ends, which leaves a loopback address where
        // nobody listens, so a connection to it is refused.
        LoopbackHttpServer closed;
        url = closed.url("loginService/login");
    }
    EXPECT_FALSE(postFromWorker(url, object(R"({"a":"1"})"), kScreen));

    const auto boxes = delegate.boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, "common");
    EXPECT_TRUE(boxes[0].text.startsWith(localizedString("COMMON_ERROR_REFFIX") + "\n"));
    const auto exceptions = log.withPrefix("Pull Exception: ");
    // A failure is logged as two entries in this order: the address, then the description of the
    // error code. Other tests here rely on the count of 2 and read the second entry.
    ASSERT_EQ(exceptions.size(), 2);
    EXPECT_EQ(exceptions[0].text, url.toString());
    EXPECT_EQ(exceptions[1].text, TransportError::description(TransportError::cannotConnectToHost));
    EXPECT_TRUE(exceptions[0].important && exceptions[1].important);
}

// The client is made at start, before the user chooses a language: every
// box it raises speaks the language chosen when it is raised, and the common
// box gives the failure in the client's own words, never the system's
// (which come in the system's language whatever the user chose).
TEST_F(ConnectionUtilsTest, BoxesSpeakTheLanguageChosenAfterTheClientWasMade)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    QUrl refused;
    {
        LoopbackHttpServer closed;
        refused = closed.url("svc");
    }
    LoopbackHttpServer unreadable(LoopbackHttpServer::Mode::plain,
                                  [](const Request &) { return LoopbackHttpServer::json(""); });
    LoopbackHttpServer slow(LoopbackHttpServer::Mode::plain, [](const Request &) {
        Response r = LoopbackHttpServer::json(R"({"result":"OK"})");
        r.held = true; // never before the time-out
        return r;
    });
    // made and chosen swap roles over the two passes: made in 0 and shown in 1, then the reverse.
    // A client that kept its texts from construction would fail in both.
    for (const int made : {0, 1}) {
        store->setLanguageType(made);
        ConnectionUtils client;
        const int chosen = 1 - made;
        store->setLanguageType(chosen);
        SCOPED_TRACE(testing::Message() << "made in " << made << ", chosen " << chosen);
        const auto text = [chosen](const char *key) {
            return localizedStringForLanguage(QString::fromLatin1(key), chosen);
        };
        struct Case
        {
            const char *name;
            QUrl url;
            int interval;
            QString box;
        };
        // The expected texts differ in shape: the time-out names the screen, the unreadable reply
        // names the method, and the refused connection has the common opening, a line break and
        // the client's own reason without any tag.
        const Case cases[] = {
            {"time-out", slow.url("svc"), 1, platform::format(text("ERR_PROCCESS_CONTENT"), text("ERR_0006"), kScreen)},
            {"unreadable reply", unreadable.url("svc"), ConnectionUtils::defaultInterval,
             platform::format(text("ERR_PROCCESS_CONTENT"), text("ERR_0005"), kMethod)},
            {"connection refused", refused, ConnectionUtils::defaultInterval,
             text("COMMON_ERROR_REFFIX") + u'\n' + text("ERR_NET_CANNOT_CONNECT")},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            RecordingDelegate fresh;
            setAppDelegate(&fresh);
            EXPECT_FALSE(runOnWorker([&] { return client.post(c.url, {}, c.interval, kMethod, kScreen); }));
            processMainEvents(30);
            const auto boxes = fresh.boxes();
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].text, c.box);
            setAppDelegate(&delegate);
        }
    }
    store->setLanguageType(0);
}

// Every failure the common box can tell has the client's own text, in both
// languages; a code without one is told by its number.
TEST(TransportErrorTest, EveryFailureIsToldInTheClientsOwnWords)
{
    for (const int language : {0, 1}) {
        SettingInfo::getSettingInfo()->setLanguageType(language);
        for (const int code : TransportError::knownCodes()) {
            // Three ways to miss are caught: an empty text, a raw key, which would start with
            // "ERR_", and the wording of description(), which is what the log gets.
            const QString told = TransportError::userText(code);
            EXPECT_FALSE(told.isEmpty() || told.startsWith(QLatin1String("ERR_"))) << code << " " << language;
            EXPECT_NE(told, TransportError::description(code)) << code;
        }
        EXPECT_TRUE(TransportError::userText(-1).contains(QLatin1String("-1")));
    }
    SettingInfo::getSettingInfo()->setLanguageType(0);
}

TEST_F(ConnectionUtilsTest, PlainHttpIsRefusedForAHostOtherThanLoopback)
{
    // Names under .invalid never resolve, so a request that got as far as a name lookup would log
    // another error. The entry for requiresSecureConnection shows that the plain scheme was
    // refused first.
    const QUrl url(QStringLiteral("http://trade.example.invalid/trade-server-ws/services/loginService/login"));
    EXPECT_FALSE(postFromWorker(url, object(R"({"a":"1"})"), kScreen));
    const auto exceptions = log.withPrefix("Pull Exception: ");
    ASSERT_EQ(exceptions.size(), 2);
    EXPECT_EQ(exceptions[1].text, TransportError::description(TransportError::requiresSecureConnection));
    ASSERT_EQ(delegate.boxesOf("common").size(), 1);
    EXPECT_TRUE(delegate.boxesOf("common")[0].text.contains("https"));
}

// Time-outs: the mark and the processing-error box only for a window's tag.
TEST_F(ConnectionUtilsTest, TimeOutMarksAndBoxesDependOnTheScreenTag)
{
    struct Case
    {
        const char *name;
        OptionalText screenId;
        bool marked;
    };
    // The last two rows do carry a tag, yet it is not a window's: those requests leave neither a
    // mark nor a box, just like the row without a tag.
    const Case cases[] = {
        {"window tag", kScreen, true},
        {"no tag", std::nullopt, false},
        {"notice poll", ConnectionUtils::heartBeatRequestId, false},
        {"news ticker", ConnectionUtils::newTelopRequestId, false},
    };
    // The answer comes long after the call's own time-out of 1 s and before
    // the default one: a call that waited for another time-out gets it.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &) {
        Response r = LoopbackHttpServer::json(R"({"result":"OK"})");
        r.delayMs = kAnswerBeforeTheDefaultTimeOutMs;
        return r;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate fresh;
        setAppDelegate(&fresh);
        LogRecorder caseLog;
        EXPECT_FALSE(postFromWorker(server.url("svc"), {}, c.screenId, 1));
        EXPECT_EQ(NSCustomResult::fromReply(std::nullopt), NSCustomResult());

        const auto boxes = fresh.boxes();
        if (c.marked) {
            EXPECT_EQ(fresh.state.timeOutMark(*c.screenId), OptionalText("TimeOut"));
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].kind, "parse");
            EXPECT_EQ(boxes[0].text, platform::format(localizedString("ERR_PROCCESS_CONTENT"),
                                                      localizedString("ERR_0006"), *c.screenId));
        } else {
            // The whole dictionary is checked, so a mark stored under some other key would be
            // found too.
            EXPECT_TRUE(fresh.state.timeOutDic().isEmpty());
            EXPECT_TRUE(boxes.isEmpty());
        }
        const auto exceptions = caseLog.withPrefix("Pull Exception: ");
        // Logging does not depend on the tag: even the rows that show nothing on screen leave the
        // address and the description.
        ASSERT_EQ(exceptions.size(), 2);
        EXPECT_EQ(exceptions[1].text, "The connection timed out.");
        setAppDelegate(&delegate);
    }
}

TEST_F(ConnectionUtilsTest, MarkTellsWhetherTheLatestRequestOfTheScreenTimedOut)
{
    // Switches the server from holding to answering between the two calls. The first runs into its
    // 1 s time-out and sets the mark, the second is answered and removes it.
    std::atomic<bool> answered{false};
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [&](const Request &) {
        Response r = LoopbackHttpServer::json(R"({"result":"OK"})");
        r.held = !answered.load(); // never before the time-out
        return r;
    });
    // A mark set by hand for another screen, to show that the clearing below goes by key.
    delegate.state.updateTimeOutMark(QStringLiteral("OtherWin\\m"), true);

    EXPECT_FALSE(postFromWorker(server.url("svc"), {}, kScreen, 1));
    EXPECT_EQ(delegate.state.timeOutMark(kScreen), OptionalText("TimeOut"));
    answered = true;
    EXPECT_TRUE(postFromWorker(server.url("svc"), {}, kScreen, 1));
    EXPECT_FALSE(delegate.state.timeOutMark(kScreen));
    EXPECT_EQ(delegate.state.timeOutMark(QStringLiteral("OtherWin\\m")), OptionalText("TimeOut"))
        << "marks of other screens stay";
}

TEST_F(ConnectionUtilsTest, SecretsAreMaskedInTheLoggedRequestAndReply)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &) {
        return LoopbackHttpServer::json(R"({"result":"OK","userInfoDto":{"sessionId":"SESSION-SECRET","loginId":"u1"},
            "oneTimeURL":"https://x.example/?ticket=ONE-TIME","authSeed":"SEED-SECRET",
            "list":[{"sessionId":"NESTED-SECRET"}]})");
    });
    // Each secret has a text of its own, so a failing check names the field that got through. They
    // sit at the top level, in nested objects and, in the reply, inside a list, because the
    // masking has to reach each depth.
    const QJsonObject param = object(R"({"loginInfoDto":{"userId":"user-77","password":"PW-SECRET"},
        "apiKey":"KEY-SECRET","sessionId":"S-SECRET","passwordChangeDto":{"loginPasswordOld":"OLD-SECRET",
        "loginPasswordNew1":"NEW-SECRET"},"companyId":"1"})");

    ASSERT_TRUE(postFromWorker(server.url("loginService/login"), param, std::nullopt));

    EXPECT_EQ(server.requests().at(0).body, QJsonDocument(param).toJson(QJsonDocument::Compact))
        << "the service still gets the real values";
    const QString logged = log.allText();
    for (const char *secret : {"PW-SECRET", "KEY-SECRET", "S-SECRET", "OLD-SECRET", "NEW-SECRET", "SESSION-SECRET",
                               "ONE-TIME", "SEED-SECRET", "NESTED-SECRET"})
        EXPECT_FALSE(logged.contains(QString::fromUtf8(secret))) << secret;
    // Masking works field by field and must not blot out the rest: ids and key names stay
    // readable, with u1 coming from the reply and the other two from the request.
    for (const char *kept : {"user-77", "u1", "companyId"})
        EXPECT_TRUE(logged.contains(QString::fromUtf8(kept))) << kept;
    ASSERT_EQ(log.withPrefix("Pull request: ").size(), 1);
    EXPECT_FALSE(log.withPrefix("Pull request: ")[0].important);
    EXPECT_TRUE(log.withPrefix("Pull request: ")[0].text.contains(ConnectionUtils::maskText));
    ASSERT_EQ(log.withPrefix("Pull response: ").size(), 1);
}

// Personal data go to the log as the secrets do: the registered bank
// account and the amounts of a transfer and of the cash-flow rows, in the
// request and in the reply.
TEST_F(ConnectionUtilsTest, AccountNumbersAndAmountsAreMaskedInTheLog)
{
    // The amounts are numbered 7770001 to 7770008, the last one in the request and the others in
    // the reply, so the loop below names whichever got through. The numbering holds up to 9: an
    // index of 10 would look for 77700010, not 7770010.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &) {
        return LoopbackHttpServer::json(R"({"result":"OK","bondTransferDto":{"paymentPossibleAmount":"7770001",
            "transferAmount":"7770002","registFinancial":"BANK 7770003","validRatio":"250.5","cashFlowId":"CF-1"},
            "cashFlowHistoryDtos":[{"bookDepositAmount":"7770004","foundAmount":"7770005",
            "depositAmount":"7770006"}],"totalNetAmount":"7770007"})");
    });
    const QJsonObject param = object(R"({"bondTransferDto":{"transferAmount":"7770008","cashFlowType":"4"}})");
    ASSERT_TRUE(postFromWorker(server.url("bondTransferService/confirmBondTransfer"), param, std::nullopt));
    const QString logged = log.allText();
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(logged.contains(QStringLiteral("777000%1").arg(i))) << i;
    for (const char *kept : {"250.5", "CF-1", "cashFlowType"})
        EXPECT_TRUE(logged.contains(QString::fromUtf8(kept))) << kept;
}

// The push cookie goes out with push control calls only and is refreshed from their reply.
TEST_F(ConnectionUtilsTest, BcpCookieCycle)
{
    // Counts the replies under /push/ alone, so the first of them carries bcp=fresh1 and the calls
    // to svc do not move it on.
    std::atomic<int> served{0};
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [&](const Request &r) {
        Response resp = LoopbackHttpServer::json(R"({"result":"OK"})");
        if (r.path.startsWith("/push/"))
            resp.headers.append(std::pair<QByteArray, QByteArray>("Set-Cookie", "bcp=fresh" + QByteArray::number(++served) + "; Path=/"));
        return resp;
    });
    SharedRequestState &state = delegate.state;
    state.setCookiePush(QStringLiteral("held"));

    // An ordinary service request: no cycle, the held cookie is not sent.
    ASSERT_TRUE(postFromWorker(server.url("svc/a"), {}, std::nullopt));
    EXPECT_FALSE(server.requests().last().header("Cookie").contains("bcp=held"));
    EXPECT_EQ(state.cookiePush(), OptionalText("held"));

    // A push control call: sends the held value, ends the cycle, keeps the new value.
    state.setNeedCacheCookie(true);
    ASSERT_TRUE(postFromWorker(server.url("push/control/connect"), {}, std::nullopt));
    EXPECT_TRUE(server.requests().last().header("Cookie").contains("bcp=held"));
    EXPECT_FALSE(state.needCacheCookie());
    EXPECT_EQ(state.cookiePush(), OptionalText("fresh1"));

    // A control call whose reply sets no "bcp" keeps the held value.
    state.setNeedCacheCookie(true);
    // The path is an ordinary one: needCacheCookie, not the address, is what makes this a control
    // call. The reply has no Set-Cookie, so the cycle ends without touching the held value fresh1.
    ASSERT_TRUE(postFromWorker(server.url("svc/b"), {}, std::nullopt));
    EXPECT_TRUE(server.requests().last().header("Cookie").contains("bcp=fresh1"));
    EXPECT_FALSE(state.needCacheCookie());
    EXPECT_EQ(state.cookiePush(), OptionalText("fresh1"));
}

TEST_F(ConnectionUtilsTest, RequestSentBeforeTheCycleDoesNotEndIt)
{
    // Both answers are held, so that the service request sent before the
    // cycle is answered while the push call's cycle is on, before its reply.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &r) {
        Response resp = LoopbackHttpServer::json(R"({"result":"OK"})");
        if (r.path.startsWith("/push/"))
            resp.headers.append(std::pair<QByteArray, QByteArray>("Set-Cookie", "bcp=pushed; Path=/"));
        resp.held = true;
        return resp;
    });
    SharedRequestState &state = delegate.state;
    // The push call has a client of its own; what the two requests share is the request state of
    // the installed delegate.
    ConnectionUtils pushConnection;

    auto pushCall = [&] {
        // the service request is under way when the push call starts its cycle
        std::thread service =
            testsupport::sessionThread([&] { connection.post(server.url("svc"), QJsonObject(), kMethod); });
        // The wait has to come before the flag is set: a service request still unsent at that
        // point could go out inside the cycle, and its reply could then rightly end it. The checks
        // between here and the joins are EXPECTs, because leaving early would destroy a joinable
        // std::thread, which terminates the program.
        EXPECT_TRUE(waitForRequest(server, "/svc"));
        state.setNeedCacheCookie(true);
        ConnectionUtils::Reply reply;
        std::thread push = testsupport::sessionThread(
            [&] { reply = pushConnection.post(server.url("push/control/connect"), QJsonObject(), kMethod); });
        EXPECT_TRUE(waitForRequest(server, "/push/"));
        // releaseHeld returns how many answers it let go; the 1 confirms that the service request
        // was really held until now, while the push answer stays back.
        EXPECT_EQ(server.releaseHeld("/svc"), 1);
        service.join();
        EXPECT_TRUE(state.needCacheCookie()) << "the reply of a request sent before the cycle ended it";
        EXPECT_EQ(server.releaseHeld("/push/"), 1);
        push.join();
        return reply;
    };
    // Runs off the GUI thread, because the waits and joins inside pushCall would otherwise keep
    // that thread from serving events.
    ASSERT_TRUE(runOnWorker(pushCall));
    EXPECT_FALSE(state.needCacheCookie());
    EXPECT_EQ(state.cookiePush(), OptionalText("pushed"));
}

TEST_F(ConnectionUtilsTest, LogoutFlagBelongsToTheLogoutRequestAlone)
{
    // The logout's answer is held until the other request has its own.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &r) {
        // Both results start with "E", so either would raise a box if its check ran. That is what
        // gives the missing box of the logout its meaning.
        if (r.path.contains("logout")) {
            Response resp = LoopbackHttpServer::json(R"({"result":"E_AFTER_LOGOUT"})");
            resp.held = true;
            return resp;
        }
        return LoopbackHttpServer::json(R"({"result":"E_OTHER"})");
    });
    EXPECT_FALSE(connection.isLogedOut());

    runOnWorker([&] {
        std::thread logout = testsupport::sessionThread([&] {
            connection.post(server.url("loginService/logout"), object(R"({"sessionId":"S"})"), kMethod, IsLogout::yes);
        });
        // The logout must be under way before the other post starts, and that post then begins and
        // ends within it. A logout flag kept in the client instead of the request would silence
        // the check of the wrong reply here.
        EXPECT_TRUE(waitForRequest(server, "logout"));
        connection.post(server.url("orderService/search"), QJsonObject(), kMethod, kScreen);
        EXPECT_EQ(server.releaseHeld("logout"), 1);
        logout.join();
        return 0;
    });

    const auto boxes = delegate.boxesOf("pull");
    ASSERT_EQ(boxes.size(), 1) << "the other request keeps its check; the logout reply has none";
    EXPECT_EQ(boxes[0].text, "central:E_OTHER");
    EXPECT_TRUE(connection.isLogedOut());

    // A later request without the flag neither clears the state nor loses its check.
    EXPECT_TRUE(runOnWorker([&] { return connection.post(server.url("svc"), QJsonObject(), kMethod, IsLogout::no); }));
    EXPECT_TRUE(connection.isLogedOut());
    // One box comes from the search above and one from this last call, whose answer is E_OTHER
    // again.
    EXPECT_EQ(delegate.boxesOf("pull").size(), 2);
}

TEST_F(ConnectionUtilsTest, ConcurrentCallsEachGetTheirOwnReply)
{
    // The server echoes n, and the delay scatters the answers: 2, 102, 202 and 302 wait 74, 54, 34
    // and 14 ms, so they can overtake each other.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &r) {
        const QJsonObject in = QJsonDocument::fromJson(r.body).object();
        const int n = in.value("n").toString().toInt();
        Response resp = LoopbackHttpServer::json(
            QJsonDocument(QJsonObject{{"result", "OK"}, {"n", in.value("n")}}).toJson(QJsonDocument::Compact));
        resp.delayMs = (n * 37) % 120;
        return resp;
    });
    constexpr int kThreads = 8;
    constexpr int kCallsEach = 6;
    std::atomic<int> mismatches{0};
    std::atomic<int> replies{0};
    runOnWorker([&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.push_back(testsupport::sessionThread([&, t] {
                for (int i = 0; i < kCallsEach; ++i) {
                    // Unique as long as a thread makes fewer than 100 calls: thread 3, call 2
                    // sends 302.
                    const QString n = QString::number(t * 100 + i);
                    const auto reply = connection.post(server.url("svc"), QJsonObject{{"n", n}}, kMethod);
                    if (!reply)
                        continue;
                    ++replies;
                    if (reply->value("n").toString() != n)
                        ++mismatches;
                }
            }));
        }
        for (auto &th : threads)
            th.join();
        return 0;
    });
    // Mismatches alone would be 0 if nothing came back, so the replies are counted too: 8 * 6 =
    // 48.
    EXPECT_EQ(replies.load(), kThreads * kCallsEach);
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_TRUE(delegate.boxes().isEmpty());
}

// A dialog may call from the GUI thread; meanwhile another request thread
// needs the GUI thread for its session-end box. The dialog's answer is held
// until the other thread is done, however long that takes: a GUI thread that
// did not serve the other's box while it waited would wait until its own
// time-out and get no answer.
TEST_F(ConnectionUtilsTest, CallFromTheGuiThreadDoesNotBlockHandOffs)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &r) {
        Response resp = LoopbackHttpServer::json(r.path.contains("ending") ? R"({"result":"E_END"})" : R"({"result":"OK"})");
        resp.held = r.path.contains("slow");
        return resp;
    });
    std::atomic<bool> otherDone{false};
    // This thread waits until the GUI thread's call has reached the server and makes its own call,
    // whose E_END needs a box on the GUI thread. Only then does it release the answer the GUI
    // thread is waiting for, so a reply there proves that the box was served in between.
    std::thread other = testsupport::sessionThread([&] {
        EXPECT_TRUE(waitForRequest(server, "slow"));
        connection.post(server.url("ending"), QJsonObject(), kMethod, kScreen);
        otherDone = true;
        EXPECT_EQ(server.releaseHeld("slow"), 1);
    });
    std::optional<QJsonObject> reply;
    {
        const platform::SessionWork::SynchronousDialog dialog;
        reply = connection.post(server.url("slow"), QJsonObject(), kMethod, QStringLiteral("CloseOrderDlgCtrl\\ok"));
    }
    // Read before the wait below, which lasts until the flag is true and would hide a late finish.
    const bool otherFinishedWhileWaiting = otherDone.load();
    EXPECT_TRUE(testsupport::waitFor([&] { return otherDone.load(); }));
    other.join();

    ASSERT_TRUE(reply) << "the GUI thread's call waited for the other thread's box";
    EXPECT_EQ(reply->value("result").toString(), "OK");
    const auto boxes = delegate.boxesOf("pull");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].onMainThread);
    EXPECT_TRUE(otherFinishedWhileWaiting) << "the other thread's box ran while the GUI thread waited";
}

TEST_F(ConnectionUtilsTest, TimeOutFromTheGuiThreadReturns)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const Request &) {
        Response resp = LoopbackHttpServer::json(R"({"result":"OK"})");
        resp.delayMs = kAnswerBeforeTheDefaultTimeOutMs;
        return resp;
    });
    {
        const platform::SessionWork::SynchronousDialog dialog;
        EXPECT_FALSE(connection.post(server.url("slow"), QJsonObject(), 1, kMethod, kScreen));
    }
    // The post ran on this thread, so the mark is there as soon as it returns and no events have
    // to be served first.
    EXPECT_EQ(delegate.state.timeOutMark(kScreen), OptionalText("TimeOut"));
}

TEST_F(ConnectionUtilsTest, TlsWithTheTrustedCertificateSucceeds)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::tls);
    ASSERT_TRUE(server.isListening());
    const auto reply = postFromWorker(server.url("loginService/login"), object(R"({"a":"1"})"), std::nullopt);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->value("result").toString(), "OK");
    EXPECT_TRUE(delegate.boxes().isEmpty());
}

TEST_F(ConnectionUtilsTest, TlsWithAnUntrustedCertificateIsRefused)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::tls);
    // The fixture's client accepts this server, as the test above shows; this one is built so that
    // it does not take the certificate.
    ConnectionUtils systemTrustOnly{QByteArray()};
    const auto reply = runOnWorker(
        [&] { return systemTrustOnly.post(server.url("loginService/login"), object(R"({"a":"1"})"), kMethod); });
    processMainEvents(30);
    EXPECT_FALSE(reply);
    // The handshake fails before any HTTP is sent, so neither the headers nor the body leave the
    // client.
    EXPECT_TRUE(server.requests().isEmpty()) << "no request reached the server";
    const auto exceptions = log.withPrefix("Pull Exception: ");
    ASSERT_EQ(exceptions.size(), 2);
    EXPECT_EQ(exceptions[1].text, TransportError::description(TransportError::certificateUntrusted));
    // The box says so in the user's language.
    const auto common = delegate.boxesOf("common");
    ASSERT_EQ(common.size(), 1);
    EXPECT_EQ(common[0].text,
              localizedString(QStringLiteral("COMMON_ERROR_REFFIX")) + u'\n'
                  + localizedString(QStringLiteral("ERR_SERVICE_CERTIFICATE_NOT_TRUSTED")));
}

// A connection kept open by an exchange that trusted the service is not
// lent to one that does not, nor the other way round.
TEST_F(ConnectionUtilsTest, AKeptConnectionServesOnlyExchangesTrustingAlike)
{
    LoopbackHttpServer server(LoopbackHttpServer::Mode::tls);
    ASSERT_TRUE(server.isListening());
    const QUrl url = server.url("loginService/login");
    // Opens the connection that could be kept. If it were lent to the second client, that client
    // would skip the handshake and its certificate check, and the server would count two requests
    // below instead of one.
    ASSERT_TRUE(postFromWorker(url, object(R"({"a":"1"})"), std::nullopt));
    ConnectionUtils systemTrustOnly{QByteArray()};
    const auto refused = runOnWorker([&] { return systemTrustOnly.post(url, object(R"({"a":"2"})"), kMethod); });
    processMainEvents(30);
    EXPECT_FALSE(refused);
    EXPECT_EQ(server.requests().size(), 1) << "the untrusting exchange reached the server";
    const auto exceptions = log.withPrefix("Pull Exception: ");
    ASSERT_FALSE(exceptions.isEmpty());
    EXPECT_EQ(exceptions.last().text, TransportError::description(TransportError::certificateUntrusted));
    // The refusal must not spoil anything for the client that trusts the service; its second
    // request brings the count to 2.
    const auto again = postFromWorker(url, object(R"({"a":"3"})"), std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->value("result").toString(), "OK");
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ConnectionUtilsTest, HeartBeatFormIsQuietButKeepsTheCentralCheck)
{
    std::atomic<bool> slow{true};
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [&](const Request &) {
        Response resp = LoopbackHttpServer::json(R"({"result":"E_HB"})");
        resp.held = slow.load(); // never before the time-out
        return resp;
    });
    EXPECT_FALSE(runOnWorker([&] {
        // kScreen is a window's tag and with post() would bring a mark and a box at the time-out;
        // the silence comes from the heartbeat form itself.
        return connection.postHeartBeat(server.url("push/heartbeat"), QJsonObject(), QStringLiteral("key"), 1, kMethod, kScreen);
    }));
    processMainEvents(30);
    EXPECT_TRUE(delegate.boxes().isEmpty());
    EXPECT_TRUE(delegate.state.timeOutDic().isEmpty());
    EXPECT_TRUE(log.withPrefix("Pull Exception: ").isEmpty());

    slow = false;
    EXPECT_TRUE(runOnWorker([&] {
        return connection.postHeartBeat(server.url("push/heartbeat"), QJsonObject(), QStringLiteral("key"), 10, kMethod, kScreen);
    }));
    // The key argument goes out as the Authorization header. last() picks the second call, as the
    // one that timed out had reached the server too.
    EXPECT_EQ(server.requests().last().header("Authorization"), "key");
    // Quiet means that E_HB leaves no error entry in the log. The code still goes to
    // processPullError, and the box that follows from it is the one counted next.
    EXPECT_TRUE(log.withPrefix("Pull response error: ").isEmpty());
    ASSERT_EQ(delegate.boxesOf("pull").size(), 1);
}

TEST(TransportErrorTable, DescribesTheCodesAndNothingElse)
{
    // The size is fixed here, so adding or dropping a code in the table means changing this number
    // too.
    EXPECT_EQ(TransportError::knownCodes().size(), 82);
    EXPECT_EQ(TransportError::description(-1001), "The connection timed out.");
    EXPECT_EQ(TransportError::description(-1003), "The connection failed because the host could not be found.");
    EXPECT_EQ(TransportError::description(-998), "kCFURLErrorUnknown An unknown error occurred.");
    EXPECT_EQ(TransportError::description(-1), "NSURLErrorUnknown");
    // Codes outside the table share one fallback text, so even 0 gives words and not an empty
    // line.
    EXPECT_EQ(TransportError::description(0), "UNKNOWN ERROR!");
    EXPECT_EQ(TransportError::description(-1023), "UNKNOWN ERROR!");
}

} // namespace

// Which failed handshakes count as a certificate the service was not
// trusted with, so that the user is told so rather than "connection error".
TEST(TransportErrorTest, HandshakeFailuresOfTheCertificateAreToldApart)
{
    // The first five rows share one network error, so the list of SSL errors has to decide: a date
    // problem has a code of its own, a self-signed certificate and a wrong host share one, and an
    // empty list means the handshake failed for another reason. The certificate column is checked
    // apart from the code, because secureConnectionFailed is a handshake failure too but must not
    // be told as a certificate problem.
    const struct
    {
        const char *what;
        QNetworkReply::NetworkError error;
        QList<QSslError> sslErrors;
        int code;
        bool certificate;
    } cases[] = {
        {"untrusted",
         QNetworkReply::SslHandshakeFailedError,
         {QSslError(QSslError::SelfSignedCertificate)},
         TransportError::certificateUntrusted,
         true},
        {"another host's",
         QNetworkReply::SslHandshakeFailedError,
         {QSslError(QSslError::HostNameMismatch)},
         TransportError::certificateUntrusted,
         true},
        {"expired",
         QNetworkReply::SslHandshakeFailedError,
         {QSslError(QSslError::CertificateExpired)},
         TransportError::certificateHasBadDate,
         true},
        {"not yet valid",
         QNetworkReply::SslHandshakeFailedError,
         {QSslError(QSslError::CertificateNotYetValid)},
         TransportError::certificateNotYetValid,
         true},
        {"a handshake that fails otherwise",
         QNetworkReply::SslHandshakeFailedError,
         {},
         TransportError::secureConnectionFailed,
         false},
        {"refused", QNetworkReply::ConnectionRefusedError, {}, TransportError::cannotConnectToHost, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int code = TransportError::codeForNetworkError(c.error, c.sslErrors);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(TransportError::isCertificateFailure(code), c.certificate);
    }
    // None of the rows above yields this code, so it is asked for directly.
    EXPECT_TRUE(TransportError::isCertificateFailure(TransportError::certificateHasUnknownRoot));
    EXPECT_FALSE(TransportError::isCertificateFailure(TransportError::timedOut));
}
