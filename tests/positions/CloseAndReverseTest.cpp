// The one-click close and close-and-reverse of a position row against a
// crafted service: the settlement request, the wait for its execution
// (pushed before the reply, after it, or not at all), the reverse order
// that follows only a settlement known to be done, the boxes the user sees,
// and the one action at a time.
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <future>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Format.h"
#include "positions/common/DealWait.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "push/cache/DataProvider.h"
#include "support/LoopbackHttpServer.h"

using namespace positionstest;

namespace {

using Response = LoopbackHttpServer::Response;
using Request = LoopbackHttpServer::Request;

const QByteArray kExitPath = "/fx/positionExitOrderService/executePositionExitOrder";
const QByteArray kSearchPath = "/fx/positionSearchService/getPositionInfomationByCondition";

// A session that offers the web service and registers itself for as long as it lives. It borrows
// the service, so the service has to outlive it.
class ServiceOnly : public SessionServices
{
public:
    explicit ServiceOnly(WebService *service)
        : m_service(service)
    {
        setSessionServices(this);
    }
    ~ServiceOnly() override { setSessionServices(nullptr); }
    WebService *service() override { return m_service; }

private:
    WebService *m_service;
};

// A null price leaves execPrice unset, which is how the tests make an execution that reports no
// price.
PushOrderDetail execution(const char *orderId, const char *price)
{
    PushOrderDetail d;
    d.orderId = QLatin1String(orderId);
    if (price)
        d.execPrice = QLatin1String(price);
    return d;
}

// What the service does with the settlement and the position search.
struct Script
{
    // The settlement's reply.
    QByteArray exitReply = R"({"result":"OK","orderIdsCnt":1,"orderIds":["501"]})";
    // Executions pushed while the request is under way (before the reply).
    push::OrderDetails duringRequest;
    // The position search's reply; an empty one drops the connection.
    QByteArray searchReply = R"({"result":"OK","positiontSearchDtos":[]})";
};

// Runs the real position list against a loopback server. A click in a test sends requests through
// the service, answer() replies to them from the script, and the fake orders and the box watcher
// record what the list does next. The handler works off the GUI thread, so the script is the part
// shared under the mutex.
class CloseAndReverseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setAppDelegate(&delegate);
        server.setHandler([this](const Request &request) { return answer(request); });
        service = std::make_unique<WebService>(server.url(QStringLiteral("fx/")), server.url(QStringLiteral("free/")),
                                               server.url(QStringLiteral("push/")));
        UserInfoDto user;
        user.sessionId = QStringLiteral("S1");
        user.serverDateTime = QStringLiteral("2021.01.15.10.00.00");
        service->setMUserInfo(user);
        session = std::make_unique<ServiceOnly>(service.get());

        setDataProvider(&cache);
        cache.setSoftArrMarketConditionServerForCalculating(pairs.list());
        // Position 7 is a buy of 3 lots and position 8 a sell of 5, so the two reverse into
        // opposite sides. Position 9 is the locked one.
        cache.setSoftArrPositionListForCalculating({position({{"positionId", "7"},
                                                              {"symbolCode", "1"},
                                                              {"side", "1"},
                                                              {"positionQty", "3"},
                                                              {"exitPossibleQty", "3"}}),
                                                    position({{"positionId", "8"},
                                                              {"symbolCode", "9"},
                                                              {"side", "2"},
                                                              {"positionQty", "5"},
                                                              {"exitPossibleQty", "5"}}),
                                                    position({{"positionId", "9"},
                                                              {"symbolCode", "1"},
                                                              {"side", "1"},
                                                              {"exitPossibleQty", "1"},
                                                              {"positionLockStatus", "1"}})});
        setOperation([](OrderOperationSettings &o) {
            o.oneClick = true;
            o.oneClickDotenOrder = true;
            o.dealAcceptance = true;
        });
        list = std::make_unique<PositionListCtrl>();
        list->ensureLoaded();
    }
    void TearDown() override
    {
        // The list goes first, while the cache and the service it works with still exist. Events
        // already queued then get a moment to run before those are taken away. The session goes
        // before the service because it holds a bare pointer to it.
        list.reset();
        processMainEvents(20);
        setDataProvider(nullptr);
        session.reset();
        service.reset();
        setAppDelegate(nullptr);
    }

    Response answer(const Request &request)
    {
        // Copied under the lock, which is released before the wait below. The handler thus does
        // not hold the mutex while it waits for the GUI thread, and a test can set the next
        // script.
        Script s;
        {
            QMutexLocker l(&mutex);
            s = script;
        }
        if (request.path == kExitPath) {
            if (!s.duringRequest.isEmpty()) {
                // Pushed and handled on the GUI thread (which waits for the
                // reply in its event loop) before the reply goes out.
                std::promise<void> handled;
                // The lambda borrows s and handled from this frame, which works because the wait
                // below returns only after set_value(). It also needs the GUI thread to be running
                // its event loop; otherwise the wait would not end.
                QMetaObject::invokeMethod(
                    qApp,
                    [&] {
                        list->showDealtMessage(s.duringRequest);
                        handled.set_value();
                    },
                    Qt::QueuedConnection);
                handled.get_future().wait();
            }
            return LoopbackHttpServer::json(s.exitReply);
        }
        if (request.path == kSearchPath) {
            if (s.searchReply.isEmpty()) {
                Response r;
                r.dropConnection = true;
                return r;
            }
            return LoopbackHttpServer::json(s.searchReply);
        }
        // Any other request gets a plain OK, so that it does not disturb the case under test.
        return LoopbackHttpServer::json(R"({"result":"OK"})");
    }

    // Tests name positions by id and look the row up at the time of the click, so they do not
    // depend on the order of the list. The result is -1 if the id is not listed.
    int rowOf(const char *positionId) const
    {
        const auto rows = list->dataList();
        for (int r = 0; r < rows.size(); ++r)
            if (rows.at(r)->positionId == QLatin1String(positionId))
                return r;
        return -1;
    }
    // Counts from the start of the server, not from the last click, so a test that loops over
    // cases has to compare with a count taken before.
    int requestsTo(const QByteArray &path) const
    {
        int n = 0;
        for (const Request &r : server.requests())
            n += r.path == path;
        return n;
    }
    // The loop overwrites leg, so the newest settlement request wins. The result is an empty
    // object if none was sent.
    QJsonObject lastExitLeg() const
    {
        QJsonObject leg;
        for (const Request &r : server.requests())
            if (r.path == kExitPath)
                leg = QJsonDocument::fromJson(r.body)
                          .object()
                          .value(QStringLiteral("exitOrderDtos"))
                          .toArray()
                          .at(0)
                          .toObject();
        return leg;
    }
    // The busy flag is static and not tied to one list, which lets a test still ask for it after
    // the list is destroyed.
    bool idle() const { return !PositionListCtrl::positionListOneClickBusy(); }

    RecordingDelegate delegate;
    LoopbackHttpServer server;
    std::unique_ptr<WebService> service;
    std::unique_ptr<ServiceOnly> session;
    Pairs pairs;
    DataProvider cache;
    FakeOrders orders;
    std::unique_ptr<PositionListCtrl> list;
    QMutex mutex;
    // Written by the tests and read by the server's handler; take the mutex for both.
    Script script;
};

} // namespace

// Each row plays one close-and-reverse of position 7 from the click to the last box. An execution
// or the time-out ends the wait, then the position is read back, and the reverse order goes out if
// the service no longer lists it. An execution without a price ends the action before any
// read-back.
TEST_F(CloseAndReverseTest, TheReverseOrderFollowsOnlyASettlementKnownToBeDone)
{
    // Filled with the price that execution 501 carries, so a box showing the price of another
    // order fails the row.
    const QString dealt =
        platform::format(localizedString(QStringLiteral("ORD_Confirm_message_normal")), QStringLiteral("150.123"));
    const QString notConfirmed = localizedString(QStringLiteral("PLS_Doten_Settlement_Not_Confirmed"));
    const QString accepted = localizedString(QStringLiteral("ORD_Confirm_message_not_normal_1"));
    // What reaches the list once the click has returned. The value nothing fits the row whose
    // execution was already pushed during the request.
    enum class After { nothing, deal, dealWithoutPrice, otherDeal, timeOut };
    struct Case
    {
        const char *name;
        push::OrderDetails duringRequest;
        After after;
        QByteArray searchReply;
        // An entry holds symbol, side, quantity and a closing number. Position 7 has symbol 1,
        // side 1 and 3 lots, so its reverse reads "1 2 3 3333", with the side flipped.
        QStringList reverses;
        // A text the last box holds.
        QString box;
        // Whether the position was read back (a dropped connection is tried again).
        bool searched;
    };
    const QByteArray stillOpen = R"({"result":"OK","positiontSearchDtos":[{"positionId":"7","symbolCode":"1",)"
                                 R"("side":"1","positionQty":"3","exitPossibleQty":"3"}]})";
    // The settlement accepted, not yet dealt: it binds every lot.
    const QByteArray acceptedNotDealt = R"({"result":"OK","positiontSearchDtos":[{"positionId":"7","symbolCode":"1",)"
                                        R"("side":"1","positionQty":"3","exitPossibleQty":"0"}]})";
    // Of the replies in this table, this is the one that lets the reverse go out: an OK without
    // the position. A refusal or a dropped connection proves nothing about the position and counts
    // as not confirmed.
    const QByteArray gone = R"({"result":"OK","positiontSearchDtos":[]})";
    // In the row with another order's deal, 499 does not match the awaited 501, so the wait runs
    // on to the time-out. The search then finds the position gone and the reverse is sent, but the
    // box says accepted and not dealt, because no execution of 501 was seen.
    const QList<Case> cases = {
        {"dealt after the reply", {}, After::deal, gone, {"1 2 3 3333"}, dealt, true},
        {"dealt before the reply", {execution("501", "150.123")}, After::nothing, gone, {"1 2 3 3333"}, dealt, true},
        {"dealt, yet the service still holds it", {}, After::deal, stillOpen, {}, notConfirmed, true},
        {"dealt without a price",
         {},
         After::dealWithoutPrice,
         {},
         {},
         localizedString(QStringLiteral("RESULT_ORDER_MAKET_NOT_HOLD")),
         0},
        {"another order's deal, then no deal: gone", {}, After::otherDeal, gone, {"1 2 3 3333"}, accepted, 1},
        {"no deal, the settlement accepted but not dealt",
         {},
         After::timeOut,
         acceptedNotDealt,
         {},
         notConfirmed,
         true},
        {"no deal, still open", {}, After::timeOut, stillOpen, {}, notConfirmed, true},
        {"no deal, the state unreadable", {}, After::timeOut, {}, {}, notConfirmed, true},
        {"no deal, the search refused",
         {},
         After::timeOut,
         R"({"result":"WPOS_0001","message":"busy"})",
         {},
         notConfirmed,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps the requests of earlier rows, so this row is judged by the difference.
        const int exitsBefore = requestsTo(kExitPath);
        const int searchesBefore = requestsTo(kSearchPath);
        {
            QMutexLocker l(&mutex);
            // Back to the defaults first, so that nothing set for the row before carries over.
            script = Script();
            script.duringRequest = c.duringRequest;
            script.searchReply = c.searchReply;
        }
        orders.reverses.clear();
        ModalWatcher boxes;

        list->onButtonOneClickDotenOrderClick(rowOf("7"));
        // Checked without waiting: the click returns after the settlement's reply has been
        // handled.
        ASSERT_EQ(requestsTo(kExitPath), exitsBefore + 1);
        const QJsonObject leg = lastExitLeg();
        EXPECT_EQ(leg.value(QStringLiteral("positionId")).toString(), QStringLiteral("7"));
        switch (c.after) {
        case After::nothing:
            break;
        case After::deal:
            // The reply alone does not end the action; the list stays busy until the execution or
            // the time-out.
            EXPECT_FALSE(idle());
            // Order 499 comes first in the same frame with a different price. The list has to pass
            // over it and take 501.
            list->showDealtMessage({execution("499", "1.1"), execution("501", "150.123")});
            break;
        case After::dealWithoutPrice:
            list->showDealtMessage({execution("501", nullptr)});
            break;
        case After::otherDeal:
            list->showDealtMessage({execution("499", "150.123")});
            // An execution of a different order leaves the wait running.
            EXPECT_TRUE(list->dealWait()->isWaittingToShowPriceDlg());
            // Called directly to stand for the timer, so that the row does not have to sit out the
            // full wait.
            list->dealWait()->timeoutWaittingShowPriceDlg();
            break;
        case After::timeOut:
            list->dealWait()->timeoutWaittingShowPriceDlg();
            break;
        }
        // The read-back and the reverse may finish after the calls above return, so the flag and
        // the box are polled for.
        ASSERT_TRUE(testsupport::waitFor([&] { return idle(); }));
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.messages.isEmpty(); }));
        EXPECT_EQ(orders.reverses, c.reverses);
        EXPECT_TRUE(boxes.messages.last().contains(c.box)) << boxes.messages.last().toStdString();
        // Dealt or accepted is a success; a settlement not known to be done is not.
        EXPECT_EQ(boxes.informationIcons.last(), c.box != notConfirmed);
        // Tested as more than before and not as an exact number, since a retried search adds
        // further requests.
        EXPECT_EQ(requestsTo(kSearchPath) > searchesBefore, c.searched);
        // The remembered order id has to be cleared on every outcome, or the late execution below
        // could start another reverse.
        EXPECT_FALSE(list->orderIDNeedOpenAfterClose().has_value());
        // A late execution of the settled order opens nothing more.
        list->showDealtMessage({execution("501", "150.123")});
        processMainEvents(20);
        EXPECT_EQ(orders.reverses, c.reverses);
        EXPECT_EQ(orders.busy.last(), false);
    }
}

// Lets the real timer run out instead of calling the time-out by hand. The default script then
// reports no open positions, so the reverse follows.
TEST_F(CloseAndReverseTest, TheTimerEndsTheWaitAndTheReverseSideIsTheOtherOne)
{
    ModalWatcher boxes;
    list->onButtonOneClickDotenOrderClick(rowOf("8"));
    EXPECT_TRUE(list->dealWait()->isWaittingToShowPriceDlg());
    // The extra time leaves room for the search and the reverse that come after the timer.
    ASSERT_TRUE(testsupport::waitFor([&] { return idle(); }, DealWait::kWaitMs + 5000));
    // A sell position reverses into a buy of its whole quantity.
    EXPECT_EQ(orders.reverses, QStringList{"9 1 5 3333"});
    const QJsonObject leg = lastExitLeg();
    EXPECT_EQ(leg.value(QStringLiteral("positionId")).toString(), QStringLiteral("8"));
    // The whole position at market.
    const QJsonObject first = leg.value(QStringLiteral("inputOrderDtoOfFirst")).toObject();
    EXPECT_EQ(first.value(QStringLiteral("orderQty")).toString(), QStringLiteral("5"));
    EXPECT_EQ(first.value(QStringLiteral("orderType")).toString(), QStringLiteral("1"));
}

TEST_F(CloseAndReverseTest, ARefusedSettlementIsToldAndEndsTheAction)
{
    struct Case
    {
        const char *name;
        QByteArray reply;
        // Shown by the screen, or left to the central handling.
        bool box;
    };
    const QList<Case> cases = {
        {"refused", R"({"result":"WORD_0012","message":"Not enough margin"})", true},
        {"handled centrally", R"({"result":"WCDA_COMMON_0003","message":"Try again"})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QMutexLocker l(&mutex);
            script.exitReply = c.reply;
        }
        orders.reverses.clear();
        ModalWatcher boxes;
        // The first pass is close-and-reverse, the second the plain close; both have to treat a
        // refusal alike.
        for (int action = 0; action < 2; ++action) {
            if (action == 0)
                list->onButtonOneClickDotenOrderClick(rowOf("7"));
            else
                list->onButtonClick(rowOf("7"));
            // Checked right after the click: a refusal frees the flag before the call returns, and
            // no execution is awaited.
            EXPECT_TRUE(idle());
            EXPECT_FALSE(list->dealWait()->isWaittingToShowPriceDlg());
        }
        EXPECT_TRUE(orders.reverses.isEmpty());
        // One box for each of the two actions, or none when the result code is handled centrally.
        // The assertion also keeps last() below from being called on an empty list.
        ASSERT_EQ(boxes.messages.size(), c.box ? 2 : 0);
        if (c.box) {
            EXPECT_EQ(boxes.messages.last(), QStringLiteral("Not enough margin"));
        }
    }
}

TEST_F(CloseAndReverseTest, OneActionAtATimeAndLockedRowsSendNothing)
{
    ModalWatcher boxes;
    // Keeps the fake reverse order unfinished until finish(), which holds the list in its busy
    // state for the clicks below.
    orders.hold = true;
    list->onButtonOneClickDotenOrderClick(rowOf("7"));
    list->showDealtMessage({execution("501", "150.123")});
    ASSERT_TRUE(testsupport::waitFor([&] { return orders.reverses.size() == 1; }));
    // The reverse order is under way: the busy flag holds every other one.
    EXPECT_FALSE(idle());
    list->onButtonClick(rowOf("8"));
    list->onButtonOneClickDotenOrderClick(rowOf("8"));
    // Still the one request of position 7; both clicks on position 8 were dropped.
    EXPECT_EQ(requestsTo(kExitPath), 1);
    orders.finish();
    EXPECT_TRUE(idle());
    // A locked position sends nothing.
    list->onButtonClick(rowOf("9"));
    list->onButtonOneClickDotenOrderClick(rowOf("9"));
    EXPECT_EQ(requestsTo(kExitPath), 1);
    // The one-click close: its deal told, never a reverse.
    list->onButtonClick(rowOf("8"));
    // The script answers each settlement with order id 501, so the close of position 8 waits for
    // the same id.
    list->showDealtMessage({execution("501", "99.5")});
    // One box comes from the reverse above and one from this close.
    ASSERT_TRUE(testsupport::waitFor([&] { return idle() && boxes.messages.size() == 2; }));
    EXPECT_EQ(orders.reverses.size(), 1);
    // One true and false pair for each action that ran. The clicks dropped while busy and those on
    // the locked row leave no entry.
    EXPECT_EQ(orders.busy, (QList<bool>{true, false, true, false}));
    // Closed while busy, the screen gives the flag back.
    list->onButtonClick(rowOf("8"));
    EXPECT_FALSE(idle());
    // Destroyed while it still waits for an execution. The flag outlives the list, so if it stayed
    // set, the next list would find itself busy from the start.
    list.reset();
    EXPECT_TRUE(idle());
}

// Drives DealWait by itself, without a list or a service. beginRequest() starts the keeping of
// executions, and replyArrived() or requestFailed() ends it. After a reply with no match among the
// kept ones, the wait lasts until a matching execution or the time-out, and each ending gives one
// note.
TEST(DealWaitTest, KeepsExecutionsOnlyBetweenTheRequestAndItsReply)
{
    DealWait wait;
    QList<DealWait::Note> notes;
    wait.setNoteHandler([&](const DealWait::Note &n) { notes.append(n); });
    // Before any request nothing is kept or reported.
    wait.showDealtMessage({execution("1", "1.0")});
    EXPECT_TRUE(wait.pushList().isEmpty());
    wait.beginRequest();
    wait.showDealtMessage({execution("2", "2.0"), execution("3", "3.0")});
    wait.showDealtMessage({execution("3", "3.5")});
    // Both records of order 3 are kept; a repeated id does not replace the earlier one.
    EXPECT_EQ(wait.pushList().size(), 3);
    // The reply's ids in order; the first kept record of an id counts.
    wait.replyArrived({"9", "3"});
    ASSERT_EQ(notes.size(), 1);
    // Order 9 has no kept record, so the search moves on to 3 and takes its first price, 3.0 and
    // not 3.5.
    EXPECT_EQ(notes.at(0).orderId, std::optional<QString>("3"));
    EXPECT_TRUE(notes.at(0).msg.contains(QStringLiteral("3.0")));
    EXPECT_TRUE(wait.pushList().isEmpty());
    EXPECT_FALSE(wait.isWaittingToShowPriceDlg());
    // Nothing kept after the reply, nothing awaited.
    wait.showDealtMessage({execution("9", "9.0")});
    // The match on 3 already ended the wait, so 9 is ignored although the reply named it.
    EXPECT_EQ(notes.size(), 1);
    EXPECT_TRUE(wait.pushList().isEmpty());
    // Not among them: awaited; one frame reports one execution.
    wait.beginRequest();
    wait.replyArrived({"4", "5"});
    EXPECT_TRUE(wait.isWaittingToShowPriceDlg());
    wait.showDealtMessage({execution("5", "5.0"), execution("4", "4.0")});
    ASSERT_EQ(notes.size(), 2);
    // Order 5 comes first in the frame, but 4 comes first in the reply, and the order of the reply
    // decides.
    EXPECT_EQ(notes.at(1).orderId, std::optional<QString>("4"));
    // The wait is already over, so a late time-out adds no note.
    wait.timeoutWaittingShowPriceDlg();
    EXPECT_EQ(notes.size(), 2);
    // A failed request keeps nothing and awaits nothing.
    wait.beginRequest();
    wait.showDealtMessage({execution("6", "6.0")});
    wait.requestFailed();
    EXPECT_TRUE(wait.pushList().isEmpty());
    // Order 6 was dropped with the failed request, so neither its execution nor a time-out is
    // reported.
    wait.showDealtMessage({execution("6", "6.0")});
    wait.timeoutWaittingShowPriceDlg();
    EXPECT_EQ(notes.size(), 2);
    // The time-out note carries the pending id.
    wait.setPendingOrderId(QStringLiteral("7"));
    wait.beginRequest();
    wait.replyArrived({"7"});
    wait.timeoutWaittingShowPriceDlg();
    ASSERT_EQ(notes.size(), 3);
    EXPECT_TRUE(notes.at(2).timedOut);
    EXPECT_EQ(notes.at(2).orderId, std::optional<QString>("7"));
}
