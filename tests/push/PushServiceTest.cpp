// The push connection against the local trading service over TLS: the
// control calls and their cookie cycle, the authenticated stream, records on
// their receive queues, the hold-back during the initial load, the beacon
// check and what happens when the beacon or the stream is lost.
#include "push/stream/PushService.h"
#include "push/stream/RatePacer.h"

#include "WebService/ConnectionTestSupport.h"
#include "WebService/NSCustomResult.h"
#include "core/AppDelegateInterface.h"
#include "core/SharedRequestState.h"
#include "platform/MainThread.h"
#include "push/lines/PushLineSplitter.h"
#include "support/MainLog.h"
#include "support/SimProcess.h"
#include "support/SimPushSession.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <gtest/gtest.h>

namespace {

using testsupport::waitFor;

const QString kGeneralQueue = QStringLiteral("Corvane.PushService.operationQueue");
const QString kOrdQueue = QStringLiteral("Corvane.PushService.operationOrdQueue");

class PushDelegate : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &message) override { add(QStringLiteral("parse"), message); }
    int logMode() const override { return 0; }
    void showCommonErrorBox(const QString &text) override { add(QStringLiteral("common"), text); }
    void showPullErrorBox(const QString &text) override { add(QStringLiteral("pull"), text); }
    SharedRequestState &requestState() override { return state; }
    bool isFinishPullAtInitial() const override { return finishPull.load(); }
    void showPushErrorBox(const QString &message) override { add(QStringLiteral("push"), message); }
    void showHeartBeatTimeoutWarningBox() override { add(QStringLiteral("heartbeat"), QString()); }

    int count(const QString &kind) const
    {
        QMutexLocker l(&mutex);
        int n = 0;
        for (const auto &b : boxes)
            n += b.first == kind;
        return n;
    }
    QString lastText(const QString &kind) const
    {
        QMutexLocker l(&mutex);
        for (auto it = boxes.crbegin(); it != boxes.crend(); ++it)
            if (it->first == kind)
                return it->second;
        return {};
    }
    bool allOnMainThread() const { return !offMain.load(); }

    SharedRequestState state;
    std::atomic<bool> finishPull{true};

private:
    void add(const QString &kind, const QString &text)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offMain = true;
        QMutexLocker l(&mutex);
        boxes.append({kind, text});
    }
    mutable QMutex mutex;
    QList<QPair<QString, QString>> boxes;
    std::atomic<bool> offMain{false};
};

// What the handler received: a short description of each record, its flag
// and the queue it ran on.
struct Received
{
    QString what;  // "MKT:<code>:<ask>:<bid>", "EVE:<type>", "ORD:<first order id>"
    bool temporary = false;
    QString queue;
};

class Collector
{
public:
    PushRecordHandler handler()
    {
        return [this](PushRecord record, bool temporary) {
            QString what;
            if (const auto *r = std::get_if<RatePushData>(&record))
                what = QStringLiteral("MKT:%1:%2:%3")
                           .arg(r->_symbolCode.value_or(QString()), r->_askRate.value_or(QString()),
                                r->_bidRate.value_or(QString()));
            else if (const auto *e = std::get_if<EventNotificationPushData>(&record))
                what = QStringLiteral("EVE:") + e->_type.value_or(QString());
            else if (const auto *o = std::get_if<DealtingNotificationData>(&record))
                what = QStringLiteral("ORD:") +
                       (o->arrayPushOrderDetail.isEmpty() ? QString()
                                                          : o->arrayPushOrderDetail.first().orderId.value_or(QString()));
            QMutexLocker l(&m_mutex);
            m_items.append({what, temporary, QThread::currentThread()->objectName()});
        };
    }
    QList<Received> items() const
    {
        QMutexLocker l(&m_mutex);
        return m_items;
    }
    QStringList whats() const
    {
        QStringList out;
        for (const Received &r : items())
            out.append(r.what);
        return out;
    }
    int size() const { return int(items().size()); }

private:
    mutable QMutex m_mutex;
    QList<Received> m_items;
};

// Holds the records a handler gets until it is opened.
class Gate
{
public:
    explicit Gate(bool open)
        : m_open(open)
    {
    }
    PushRecordHandler before(PushRecordHandler handler)
    {
        return [this, handler = std::move(handler)](PushRecord &&record, bool temporary) {
            {
                std::unique_lock l(m_mutex);
                m_opened.wait(l, [&] { return m_open; });
            }
            handler(std::move(record), temporary);
        };
    }
    void open()
    {
        {
            std::lock_guard l(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open;
};

QString mktLine(const QString &pieces)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("MKT")},
                                                       {QStringLiteral("r"), pieces}})
                                 .toJson(QJsonDocument::Compact));
}

QString ordLine(const QString &orderId)
{
    const QJsonObject detail{{QStringLiteral("id"), orderId}, {QStringLiteral("s"), QStringLiteral("999")},
                             {QStringLiteral("bs"), QStringLiteral("1")}, {QStringLiteral("eq"), QStringLiteral("1")}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("ORD")},
                                                       {QStringLiteral("cf"), QStringLiteral("0")},
                                                       {QStringLiteral("ord"), QJsonArray{detail}}})
                                 .toJson(QJsonDocument::Compact));
}

QString eveLine(const QString &type)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("EVE")},
                                                       {QStringLiteral("type"), type}})
                                 .toJson(QJsonDocument::Compact));
}

class PushServiceSimTest : public SimSuiteTest<PushServiceSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("100")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        setAppDelegate(&delegate);
    }
    void TearDown() override
    {
        if (service)
            service->stopService();
        service.reset();
        processMainEvents(20);
        setAppDelegate(nullptr);
    }

    PushService &makeService(const QByteArray &pem = SimProcess::certificatePem())
    {
        service = std::make_unique<PushService>(sim->pushUrl(), pem);
        return *service;
    }

    // connect, login, filtering on a worker thread (the calls block).
    bool openSession(const QStringList &codes, NSCustomResult *failed = nullptr)
    {
        return openPushSession(*service, codes, failed);
    }

    // The whole start, up to the service's "ARS" (the beacon check running).
    void startStreaming(const QStringList &codes = {QStringLiteral("999")}, PushRecordHandler handler = {})
    {
        ASSERT_TRUE(startPushStream(*service, codes, handler ? std::move(handler) : collector.handler()));
    }
    int openStreams() const { return sim->get(QStringLiteral("sim/streams")).json.value("streams").toInt(); }

    void push(const QString &line)
    {
        ASSERT_EQ(sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), line}}).json.value("sent").toInt(), 1);
    }
    void pushFault(const QString &mode, const QString &text = {})
    {
        ASSERT_TRUE(sim->post(QStringLiteral("sim/push-fault"), {{QStringLiteral("mode"), mode}, {QStringLiteral("text"), text}})
                        .json.value("ok")
                        .toBool());
    }
    QList<QJsonObject> recorded(const QString &method, const QString &path) const
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : sim->get(QStringLiteral("sim/requests")).json.value("requests").toArray()) {
            const QJsonObject o = v.toObject();
            if (o.value("method").toString() == method && o.value("path").toString() == path)
                out.append(o);
        }
        return out;
    }
    int clientBeaconsSent() const
    {
        int n = 0;
        for (const QJsonObject &o : recorded(QStringLiteral("WS"), QStringLiteral("/push-server-ws/wsock")))
            n += o.value("body").toString() == u"{\"kind\":\"BCN\"}";
        return n;
    }

    PushDelegate delegate;
    Collector collector;
    std::unique_ptr<PushService> service;
};

} // namespace

TEST(PushServiceKeyTest, AuthenticationKeyIsLowercaseMd5OfTheFourJoined)
{
    struct Case
    {
        const char *company, *apiKey, *seed, *session, *expected;
    };
    const Case cases[] = {
        {"1", "TESTAPI1", "5eed", "0123456789abcdef", "192315475aa91397637bf9474682cfd2"},
        // UTF-8 bytes of the joined text
        {"1", "ABCDEFGH", "seed-\xc3\xbc", "sess", "a6afc4bd97d4a75d28d9ce8f59054c2d"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PushService::authKeyFor(QString::fromUtf8(c.company), QString::fromUtf8(c.apiKey),
                                          QString::fromUtf8(c.seed), QString::fromUtf8(c.session)),
                  QString::fromLatin1(c.expected));
}

TEST(PushServiceKeyTest, StreamEndpointIsOnThePushHost)
{
    const QPair<const char *, const char *> cases[] = {
        {"https://127.0.0.1:18443/push/", "wss://127.0.0.1:18443/push-server-ws/wsock"},
        {"https://push.example.test/push-server-ws/", "wss://push.example.test/push-server-ws/wsock"},
    };
    for (const auto &[base, expected] : cases)
        EXPECT_EQ(PushService::webSocketUrlFor(QUrl(QString::fromLatin1(base))).toString(),
                  QString::fromLatin1(expected));
}

// Frames handed over as the WebSocket hands them: every line gives its
// records once and in order, whether it comes alone, with the break that
// ends it, beside other lines or cut across frames.
TEST(PushServiceFrameTest, EveryLineOfTheFramesGivesItsRecordsInOrder)
{
    struct Case
    {
        const char *name;
        QStringList frames;
        QStringList records;
    };
    const QString a = mktLine(QStringLiteral("A,t,1.1,1.2,1"));
    const QString b = mktLine(QStringLiteral("B,t,2.1,2.2,2;C,t,3.1,3.2,3"));
    const QString aRec = QStringLiteral("MKT:A:1.1:1.2");
    const QStringList bRecs{QStringLiteral("MKT:B:2.1:2.2"), QStringLiteral("MKT:C:3.1:3.2")};
    const QString beacon = QStringLiteral("{\"kind\":\"BCN\"}");
    const Case cases[] = {
        {"alone", {a, b}, QStringList{aRec} + bRecs},
        {"with their breaks", {a + u'\n', b + QStringLiteral("\r\n")}, QStringList{aRec} + bRecs},
        {"two lines in one frame", {a + u'\n' + b + u'\n'}, QStringList{aRec} + bRecs},
        {"beside a beacon", {beacon + u'\n' + a + u'\n', b + u'\n' + beacon + u'\n'}, QStringList{aRec} + bRecs},
        {"cut across frames", {a.left(9), a.mid(9) + u'\n', b + u'\n'}, QStringList{aRec} + bRecs},
        {"the cut between the line and its break", {a, QStringLiteral("\n") + b + u'\n'}, QStringList{aRec} + bRecs},
    };
    PushDelegate delegate;
    setAppDelegate(&delegate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Collector collector;
        PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service.startWithFrameSource(collector.handler());
        for (const QString &frame : c.frames)
            service.receiveFrame(frame);
        // An event behind them on the same queue: once it is in, so is
        // everything the frames gave.
        service.receiveFrame(eveLine(QStringLiteral("end")) + u'\n');
        ASSERT_TRUE(waitFor([&] { return collector.whats().contains(QStringLiteral("EVE:end")); }));
        EXPECT_EQ(collector.whats(), c.records + QStringList{QStringLiteral("EVE:end")});
    }
    setAppDelegate(nullptr);
}

// A task run on the general receive queue runs there behind the records
// queued before it, and the call returns once it has run.
TEST(PushServiceFrameTest, ATaskOnTheGeneralReceiveQueueRunsBehindItsRecordsAndIsWaitedFor)
{
    PushDelegate delegate;
    setAppDelegate(&delegate);
    Collector collector;
    {
        PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service.startWithFrameSource(collector.handler());
        service.receiveFrame(eveLine(QStringLiteral("first")) + u'\n');
        QStringList seen;
        QString queue;
        bool ran = false;
        service.runOnGeneralReceiveQueue([&] {
            seen = collector.whats();
            queue = QThread::currentThread()->objectName();
            ran = true;
        });
        EXPECT_TRUE(ran);
        EXPECT_EQ(seen, QStringList{QStringLiteral("EVE:first")});
        ASSERT_EQ(collector.size(), 1);
        EXPECT_EQ(queue, collector.items().first().queue);
        EXPECT_NE(queue, QThread::currentThread()->objectName());
    }
    setAppDelegate(nullptr);
}

// A line past the longest a message may be is refused unread, whole or cut
// across frames, and told in the log once; the lines before and after it,
// in its frames too, are read as usual.
TEST(PushServiceFrameTest, AnOverLongLineIsRefusedLoggedAndTheStreamReadOn)
{
    class LoggingDelegate : public PushDelegate
    {
    public:
        int logMode() const override { return 1; }
    };
    LoggingDelegate delegate;
    setAppDelegate(&delegate);
    // Rates of a pair "Z", more of them than any message holds.
    QString pieces;
    while (pieces.size() <= PushLineSplitter::MaxLineLength)
        pieces += QStringLiteral("Z,t,9.1,9.2,1;");
    const QString big = mktLine(pieces);
    const QString a = mktLine(QStringLiteral("A,t,1.1,1.2,1"));
    const QString b = mktLine(QStringLiteral("B,t,2.1,2.2,2"));
    const QStringList frames = {
        big,                                 // alone, as a frame of one rate line
        a + u'\n' + big + u'\n' + b + u'\n', // between two lines of its frame
        big.left(big.size() / 2),            // cut across frames
        big.mid(big.size() / 2) + u'\n' + a,
    };
    Collector collector;
    PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
    service.startWithFrameSource(collector.handler());
    for (const QString &frame : frames)
        service.receiveFrame(frame);
    service.receiveFrame(eveLine(QStringLiteral("end")) + u'\n');
    ASSERT_TRUE(waitFor([&] { return collector.whats().contains(QStringLiteral("EVE:end")); }));
    EXPECT_EQ(collector.whats(),
              (QStringList{QStringLiteral("MKT:A:1.1:1.2"), QStringLiteral("MKT:B:2.1:2.2"),
                           QStringLiteral("MKT:A:1.1:1.2"), QStringLiteral("EVE:end")}));

    const QString written = todaysMainLogLines().join(u'\n');
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.count(QStringLiteral("Push refused: a line of ")), 3) << "each refused line told once";
    EXPECT_FALSE(written.contains(QStringLiteral("Z,t,9.1"))) << "the refused line reached the log";
    setAppDelegate(nullptr);
}

// A frame that hands records on tells the rate pacer once, on the GUI thread
// (the pacer asserts it), before it hands them on (the screens' rate tick
// starts from it, so that the frame's rates already wait for it); a frame
// that hands nothing on (a beacon, the first part of a cut line) tells it
// nothing.
TEST(PushServiceFrameTest, AFrameThatHandsRecordsOnTellsThePacerOnce)
{
    struct Case
    {
        const char *name;
        QStringList frames;
        int calls;
    };
    const QString a = mktLine(QStringLiteral("A,t,1.1,1.2,1"));
    const QString b = mktLine(QStringLiteral("B,t,2.1,2.2,2;C,t,3.1,3.2,3"));
    const QString beacon = QStringLiteral("{\"kind\":\"BCN\"}");
    const Case cases[] = {
        {"one line a frame", {a + u'\n', b + u'\n'}, 2},
        {"two lines in one frame", {a + u'\n' + b + u'\n'}, 1},
        {"a beacon alone", {beacon + u'\n'}, 0},
        {"cut across frames", {a.left(9), a.mid(9) + u'\n'}, 1},
    };
    PushDelegate delegate;
    setAppDelegate(&delegate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = RatePacer::shared().framesHandedOn();
        Collector collector;
        PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service.startWithFrameSource(collector.handler());
        for (const QString &frame : c.frames)
            service.receiveFrame(frame);
        EXPECT_EQ(RatePacer::shared().framesHandedOn() - before, c.calls);
        service.receiveFrame(eveLine(QStringLiteral("end")) + u'\n');
        ASSERT_TRUE(waitFor([&] { return collector.whats().contains(QStringLiteral("EVE:end")); }));
    }
    setAppDelegate(nullptr);
}

// A long burst: while the receive queue hands earlier batches on (batches
// open, fill and go while others are handled, their rooms passing between
// the threads), while the queue is held up (batches fill up to their room
// and the records go on in new ones), and held back during the initial load
// and then replayed. Every record arrives once, in order, the last one
// included, also when one line carries several rates, and when events on
// the same queue come between the rates (the rates of usual lines and the
// other records travel in batches of their own).
TEST(PushServiceFrameTest, ALongBurstArrivesWholeAndInOrder)
{
    enum Queue { KeepsUp, HeldUp, Loading };
    const QPair<const char *, Queue> cases[] = {
        {"the queue keeps up", KeepsUp}, {"the queue is held up", HeldUp}, {"the initial load", Loading}};
    PushDelegate delegate;
    setAppDelegate(&delegate);
    for (const auto &[name, queue] : cases) {
        SCOPED_TRACE(name);
        delegate.finishPull = queue != Loading;
        Gate gate(queue != HeldUp);
        Collector collector;
        PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service.startWithFrameSource(gate.before(collector.handler()));
        service.receiveFrame(QStringLiteral("{\"kind\":\"BCN\"}\n")); // the replay of nothing, unless loading
        constexpr int Count = 20000;
        QStringList expected;
        for (int i = 0; i < Count; ++i) {
            // Now and then an event, twice in a row at times.
            if (i % 97 == 5 || i % 97 == 6 || i % 1000 == 999) {
                const QString type = QStringLiteral("e%1").arg(i);
                service.receiveFrame(eveLine(type) + u'\n');
                expected.append(QStringLiteral("EVE:") + type);
                continue;
            }
            // One, two or three rates a line.
            QStringList pieces;
            for (int k = 0; k <= i % 3; ++k) {
                const QString n = QString::number(i * 3 + k);
                pieces.append(QStringLiteral("P,t,%1,%1,%1").arg(n));
                expected.append(QStringLiteral("MKT:P:%1:%1").arg(n));
            }
            service.receiveFrame(mktLine(pieces.join(u';')) + u'\n');
        }
        gate.open();
        delegate.finishPull = true;
        service.receiveFrame(eveLine(QStringLiteral("end")) + u'\n');
        expected.append(QStringLiteral("EVE:end"));
        ASSERT_TRUE(waitFor([&] { return collector.size() >= expected.size(); }));
        EXPECT_EQ(collector.whats(), expected);
        int replayed = 0;
        for (const Received &r : collector.items())
            replayed += r.temporary;
        EXPECT_EQ(replayed, queue == Loading ? expected.size() : 0);
    }
    setAppDelegate(nullptr);
}

// A rate keeps its texts' characters in a block it shares with a few other
// rates only, also when a long burst comes in one batch: a rate row that
// stands for long (a pair seldom quoted) holds no more than that.
TEST(PushServiceFrameTest, ARateHoldsTheCharactersOfAFewRatesOnly)
{
    PushDelegate delegate;
    setAppDelegate(&delegate);
    Gate gate(false);
    std::mutex mutex;
    qsizetype largest = 0;
    int rates = 0;
    PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
    service.startWithFrameSource(gate.before([&](PushRecord &&record, bool) {
        if (const auto *r = std::get_if<RatePushData>(&record)) {
            std::lock_guard l(mutex);
            ++rates;
            for (const OptionalText *text : {&r->_symbolCode, &r->_askRate, &r->_bidRate})
                largest = std::max(largest, text->value().capacity());
        }
    }));
    // The queue is held up at the first line: the rest gather in batches
    // of a thousand lines and more.
    constexpr int Count = 5000;
    const QString line = mktLine(QStringLiteral("P,t,%1,%1,%1"));
    for (int i = 0; i < Count; ++i)
        service.receiveFrame(line.arg(100000 + i) + u'\n');
    gate.open();
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard l(mutex);
        return rates == Count;
    }));
    // Each text is 25 characters with its zero.
    EXPECT_LE(largest, 16 * 25 + 16);
    setAppDelegate(nullptr);
}

// While the screens' rate tick runs, the live rates for the general queue
// wait for it in one batch: nothing wakes the queue for them. Whatever else
// comes behind them (an event, a beacon, an execution on its own queue, the
// replay) sends them on at once, ahead of itself; the tick sends the rest.
// Each queue gets its records in arrival order, and an execution is handled
// while rates are still held.
TEST(PushServiceFrameTest, RatesHeldForTheTickKeepTheArrivalOrder)
{
    using Clock = std::chrono::steady_clock;
    // 'h' the tick runs, due far off; 'n' due within the lead; 'f' a frame
    // (then this many rates held, -1 not looked at: rates may join a batch
    // on its way that the queue has not taken yet); 't' the tick fires; 'l'
    // the initial load ends; 'w' wait until this many records have been
    // handled (no tick: what went ahead was not held).
    struct Step
    {
        char what;
        QString frame = {};
        int heldAfter = 0;
    };
    struct Case
    {
        const char *name;
        bool loading;
        QList<Step> steps;
        QStringList general;
        QStringList executions;
        int replayed;
    };
    const QString a = mktLine(QStringLiteral("A,t,1.1,1.2,1")) + u'\n';
    const QString bc = mktLine(QStringLiteral("B,t,2.1,2.2,2;C,t,3.1,3.2,3")) + u'\n';
    const QString d = mktLine(QStringLiteral("D,t,4.1,4.2,4")) + u'\n';
    const QString beacon = QStringLiteral("{\"kind\":\"BCN\"}\n");
    const QString aR = QStringLiteral("MKT:A:1.1:1.2"), bR = QStringLiteral("MKT:B:2.1:2.2"),
                  cR = QStringLiteral("MKT:C:3.1:3.2"), dR = QStringLiteral("MKT:D:4.1:4.2");
    const Case cases[] = {
        {"rates only", false, {{'h'}, {'f', a, 1}, {'f', bc, 3}, {'t'}}, {aR, bR, cR}, {}, 0},
        {"rate, event, rate",
         false,
         {{'h'}, {'f', a, 1}, {'f', eveLine(QStringLiteral("x")) + u'\n', 0}, {'w', {}, 2}, {'f', bc, 2}, {'t'}},
         {aR, QStringLiteral("EVE:x"), bR, cR},
         {},
         0},
        {"an event in the frame of the rates",
         false,
         {{'h'}, {'f', a + eveLine(QStringLiteral("x")) + u'\n' + bc, -1}, {'t'}},
         {aR, QStringLiteral("EVE:x"), bR, cR},
         {},
         0},
        {"a beacon behind rates",
         false,
         {{'h'}, {'f', a, 1}, {'f', beacon, 0}, {'w', {}, 1}, {'f', bc, 2}, {'t'}},
         {aR, bR, cR},
         {},
         0},
        {"an execution meanwhile",
         false,
         {{'h'}, {'f', a, 1}, {'f', ordLine(QStringLiteral("o1")) + u'\n', 0}, {'w', {}, 2}, {'f', bc, 2}, {'t'}},
         {aR, bR, cR},
         {QStringLiteral("ORD:o1")},
         0},
        {"the replay, then live rates",
         true,
         {{'h'}, {'f', a, 0}, {'l'}, {'f', bc, 0}, {'f', d, 1}, {'t'}},
         {aR, bR, cR, dR},
         {},
         3},
        {"the tick too close", false, {{'n'}, {'f', a, 0}, {'f', bc, 0}}, {aR, bR, cR}, {}, 0},
        {"two ticks",
         false,
         {{'h'}, {'f', a, 1}, {'t'}, {'w', {}, 1}, {'h'}, {'f', bc, 2}, {'t'}, {'f', d, -1}},
         {aR, bR, cR, dR},
         {},
         0},
    };
    PushDelegate delegate;
    setAppDelegate(&delegate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        delegate.finishPull = !c.loading;
        Collector collector;
        PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service.startWithFrameSource(collector.handler());
        service.receiveFrame(beacon); // the replay of nothing, unless loading
        for (const Step &step : c.steps) {
            switch (step.what) {
            case 'h':
                RatePacer::shared().holdRatesUntil(Clock::now() + std::chrono::seconds(60));
                break;
            case 'n':
                RatePacer::shared().holdRatesUntil(Clock::now()
                                                   + std::chrono::milliseconds(RatePacer::RateHoldLeadMs / 2));
                break;
            case 'f':
                service.receiveFrame(step.frame);
                if (step.heldAfter >= 0) {
                    EXPECT_EQ(service.heldRateCount(), step.heldAfter) << qPrintable(step.frame);
                }
                break;
            case 't':
                RatePacer::shared().handOnHeldRates();
                EXPECT_EQ(service.heldRateCount(), 0);
                break;
            case 'l':
                delegate.finishPull = true;
                break;
            case 'w':
                ASSERT_TRUE(waitFor([&] { return collector.size() == step.heldAfter; }));
                break;
            }
        }
        RatePacer::shared().handOnHeldRates();
        service.receiveFrame(eveLine(QStringLiteral("end")) + u'\n');
        ASSERT_TRUE(waitFor([&] { return collector.whats().contains(QStringLiteral("EVE:end")); }));
        ASSERT_TRUE(waitFor([&] { return collector.size() == c.general.size() + c.executions.size() + 1; }));
        QStringList general, executions;
        int replayed = 0;
        for (const Received &r : collector.items()) {
            (r.queue == kOrdQueue ? executions : general).append(r.what);
            replayed += r.temporary;
        }
        EXPECT_EQ(general, c.general + QStringList{QStringLiteral("EVE:end")});
        EXPECT_EQ(executions, c.executions);
        EXPECT_EQ(replayed, c.replayed);
    }
    setAppDelegate(nullptr);
}

// Rates held for a tick never stay held: the tick firing, the stream
// stopping and a new stream starting each send them to the queue, to the
// handler they came for.
TEST(PushServiceFrameTest, HeldRatesGoWhenTheTickFiresOrTheStreamStopsOrRestarts)
{
    struct Case
    {
        const char *name;
        std::function<void(PushService &, Collector &)> end;
    };
    const Case cases[] = {
        {"the tick fires", [](PushService &, Collector &) { RatePacer::shared().handOnHeldRates(); }},
        {"the stream stops", [](PushService &service, Collector &) { service.stopService(); }},
        {"a new stream starts",
         [](PushService &service, Collector &) { service.startWithFrameSource([](PushRecord &&, bool) {}); }},
    };
    PushDelegate delegate;
    setAppDelegate(&delegate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Collector collector;
        PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
        service.startWithFrameSource(collector.handler());
        service.receiveFrame(QStringLiteral("{\"kind\":\"BCN\"}\n")); // the replay of nothing
        RatePacer::shared().holdRatesUntil(std::chrono::steady_clock::now() + std::chrono::seconds(60));
        service.receiveFrame(mktLine(QStringLiteral("A,t,1.1,1.2,1")) + u'\n');
        ASSERT_EQ(service.heldRateCount(), 1);
        c.end(service, collector);
        EXPECT_EQ(service.heldRateCount(), 0);
        ASSERT_TRUE(waitFor([&] { return collector.size() == 1; }));
        EXPECT_EQ(collector.whats(), QStringList{QStringLiteral("MKT:A:1.1:1.2")});
        RatePacer::shared().handOnHeldRates();
    }
    setAppDelegate(nullptr);
}

// The tick that fires while rates handed on are still to be handled is told
// when they have been, once, and not before; with nothing outstanding it is
// told nothing.
TEST(PushServiceFrameTest, TheTickIsToldWhenTheRatesItWaitsForHaveBeenHandled)
{
    PushDelegate delegate;
    setAppDelegate(&delegate);
    Gate gate(false);
    Collector collector;
    PushService service(QUrl(QStringLiteral("https://127.0.0.1:1/")));
    service.startWithFrameSource(gate.before(collector.handler()));
    std::atomic<int> told{0};
    std::atomic<int> handledWhenTold{-1};
    const auto whenHandled = [&] {
        handledWhenTold = collector.size();
        ++told;
    };

    service.receiveFrame(QStringLiteral("{\"kind\":\"BCN\"}\n")); // the replay of nothing
    // Held, then handed on by the tick: the handler waits at the gate.
    RatePacer::shared().holdRatesUntil(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    service.receiveFrame(mktLine(QStringLiteral("A,t,1.1,1.2,1;B,t,2.1,2.2,2")) + u'\n');
    ASSERT_EQ(service.heldRateCount(), 2);
    EXPECT_TRUE(RatePacer::shared().handOnHeldRates(whenHandled));
    // Handed on at once (no tick runs): still outstanding when the next fires.
    service.receiveFrame(mktLine(QStringLiteral("C,t,3.1,3.2,3")) + u'\n');
    EXPECT_EQ(service.heldRateCount(), 0);
    EXPECT_TRUE(RatePacer::shared().handOnHeldRates(whenHandled));
    EXPECT_EQ(told.load(), 0);
    gate.open();
    ASSERT_TRUE(waitFor([&] { return told.load() >= 2; }));
    EXPECT_EQ(collector.size(), 3);
    EXPECT_GE(handledWhenTold.load(), 2);
    EXPECT_FALSE(RatePacer::shared().handOnHeldRates(whenHandled));
    EXPECT_EQ(told.load(), 2);
    setAppDelegate(nullptr);
}

TEST_F(PushServiceSimTest, ControlCallsCarryKeyCookieAndPairsInOrder)
{
    makeService();
    const QStringList codes{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("12")};
    ASSERT_TRUE(openSession(codes));
    ASSERT_TRUE(service->pushSessionId().has_value());
    ASSERT_TRUE(service->pushAuthKey().has_value());
    EXPECT_EQ(service->pushAuthKey()->size(), 32);

    const QList<QJsonObject> connects = recorded(QStringLiteral("POST"), QStringLiteral("/push/control/connect"));
    const QList<QJsonObject> logins = recorded(QStringLiteral("POST"), QStringLiteral("/push/control/login"));
    const QList<QJsonObject> filters = recorded(QStringLiteral("POST"), QStringLiteral("/push/control/filtering"));
    ASSERT_EQ(connects.size(), 1);
    ASSERT_EQ(logins.size(), 1);
    ASSERT_EQ(filters.size(), 1);

    const QJsonObject cbody = connects[0].value("json").toObject();
    EXPECT_EQ(cbody.value("companyId").toString(), u"1");
    EXPECT_EQ(cbody.value("channel").toString(), u"12");
    EXPECT_EQ(cbody.value("appliVer").toString(), u"1.0.0");
    EXPECT_EQ(cbody.value("apiKey").toString(), u"TESTAPI1");
    EXPECT_FALSE(connects[0].value("headers").toObject().contains("authorization"));

    for (const QJsonObject &r : {logins[0], filters[0]}) {
        const QJsonObject h = r.value("headers").toObject();
        EXPECT_EQ(h.value("authorization").toString(), *service->pushAuthKey());
        EXPECT_EQ(r.value("json").toObject().value("sessionId").toString(), *service->pushSessionId());
        // The cookie handed out by the connect reply goes back with the later calls.
        ASSERT_TRUE(delegate.state.cookiePush().has_value());
        EXPECT_EQ(h.value("cookie").toString(), QStringLiteral("bcp=") + *delegate.state.cookiePush());
    }
    EXPECT_EQ(logins[0].value("json").toObject().value("userId").toString(), u"demo01");
    QStringList sent;
    for (const QJsonValue &v : filters[0].value("json").toObject().value("symbolCodes").toArray())
        sent.append(v.toString());
    EXPECT_EQ(sent, codes);
    EXPECT_FALSE(delegate.state.needCacheCookie());
}

TEST_F(PushServiceSimTest, RefusedConnectFailsWithTheServiceTextAndClearsTheSession)
{
    makeService();
    ASSERT_TRUE(openSession({QStringLiteral("1")}));
    ASSERT_TRUE(service->pushSessionId().has_value());

    ASSERT_TRUE(sim->post(QStringLiteral("sim/fault"), {{QStringLiteral("path"), QStringLiteral("push/control/connect")},
                                                         {QStringLiteral("mode"), QStringLiteral("result")},
                                                         {QStringLiteral("result"), QStringLiteral("WRMA_PUSH_0001")},
                                                         {QStringLiteral("message"), QStringLiteral("接続 拒否")}})
                    .json.value("ok")
                    .toBool());
    NSCustomResult r;
    EXPECT_FALSE(openSession({QStringLiteral("1")}, &r));
    EXPECT_EQ(r.result.value_or(QString()), u"WRMA_PUSH_0001");
    EXPECT_EQ(r.message.value_or(QString()), QStringLiteral("接続 拒否"));
    EXPECT_FALSE(service->pushSessionId().has_value());
    EXPECT_FALSE(service->pushAuthKey().has_value());
    // The sequence stopped at the failed call.
    EXPECT_EQ(recorded(QStringLiteral("POST"), QStringLiteral("/push/control/login")).size(), 1);
}

TEST_F(PushServiceSimTest, AuthenticatedStreamDeliversRatesAndExecutionsOnTheirQueues)
{
    makeService();
    startStreaming({QStringLiteral("1"), QStringLiteral("9")});

    const QList<QJsonObject> frames = recorded(QStringLiteral("WS"), QStringLiteral("/push-server-ws/wsock"));
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames[0].value("body").toString(),
              QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"%1\",\"sessionId\":\"%2\"}")
                  .arg(*service->pushAuthKey(), *service->pushSessionId()));

    // Rates of the walk: only the filtered pairs, live, on the general queue.
    ASSERT_TRUE(waitFor([&] { return collector.size() >= 4; }));
    for (const Received &r : collector.items()) {
        EXPECT_TRUE(r.what.startsWith(u"MKT:1:") || r.what.startsWith(u"MKT:9:")) << r.what.toStdString();
        EXPECT_FALSE(r.temporary);
        EXPECT_EQ(r.queue, kGeneralQueue);
    }

    push(ordLine(QStringLiteral("ORD-1")));
    push(eveLine(QStringLiteral("2")));
    ASSERT_TRUE(waitFor([&] {
        return collector.whats().contains(u"ORD:ORD-1") && collector.whats().contains(u"EVE:2");
    }));
    for (const Received &r : collector.items()) {
        if (r.what == u"ORD:ORD-1") {
            EXPECT_EQ(r.queue, kOrdQueue);
        }
        if (r.what == u"EVE:2") {
            EXPECT_EQ(r.queue, kGeneralQueue);
        }
    }
    EXPECT_EQ(delegate.count(QStringLiteral("heartbeat")), 0);
}

TEST_F(PushServiceSimTest, RecordsAreHeldBackDuringTheInitialLoadAndReplayedInOrder)
{
    makeService();
    delegate.finishPull = false;
    startStreaming();

    push(mktLine(QStringLiteral("A,t,2,3,1;B,t,6,7,2")));
    push(ordLine(QStringLiteral("O1")));
    push(eveLine(QStringLiteral("10")));
    processMainEvents(300);
    EXPECT_EQ(collector.size(), 0) << "handed on before the initial load ended";

    delegate.finishPull = true;
    push(mktLine(QStringLiteral("C,t,4,5,3")));
    const QStringList replayed{QStringLiteral("MKT:A:2:3"), QStringLiteral("MKT:B:6:7"), QStringLiteral("ORD:O1"),
                               QStringLiteral("EVE:10"), QStringLiteral("MKT:C:4:5")};
    ASSERT_TRUE(waitFor([&] { return collector.size() >= replayed.size(); }));
    EXPECT_EQ(collector.whats(), replayed);
    for (const Received &r : collector.items()) {
        EXPECT_TRUE(r.temporary) << r.what.toStdString();
        EXPECT_EQ(r.queue, kGeneralQueue) << r.what.toStdString();
    }

    // From then on: live, executions on their own queue.
    push(ordLine(QStringLiteral("O2")));
    push(mktLine(QStringLiteral("D,t,8,9,4")));
    ASSERT_TRUE(waitFor([&] { return collector.size() >= replayed.size() + 2; }));
    const QList<Received> all = collector.items();
    for (qsizetype i = replayed.size(); i < all.size(); ++i) {
        EXPECT_FALSE(all[i].temporary) << all[i].what.toStdString();
        EXPECT_EQ(all[i].queue, all[i].what == u"ORD:O2" ? kOrdQueue : kGeneralQueue);
    }
}

// A live execution is never handled before the records replayed ahead of it,
// though it runs on the other queue: a settlement must not overtake its own
// opening.
TEST_F(PushServiceSimTest, LiveExecutionsWaitUntilTheReplayHasBeenHandled)
{
    makeService();
    delegate.finishPull = false;
    // The first replayed record keeps the replay waiting until the live
    // execution has been handled (or a second has passed).
    std::mutex mutex;
    std::condition_variable liveDone;
    bool liveHandled = false;
    bool firstReplay = true;
    PushRecordHandler collect = collector.handler();
    PushRecordHandler handler = [&, collect](PushRecord record, bool temporary) {
        const bool live = !temporary && isExecution(record);
        if (temporary) {
            std::unique_lock l(mutex);
            if (std::exchange(firstReplay, false))
                liveDone.wait_for(l, std::chrono::seconds(1), [&] { return liveHandled; });
        }
        collect(std::move(record), temporary);
        if (live) {
            std::lock_guard l(mutex);
            liveHandled = true;
            liveDone.notify_all();
        }
    };
    startStreaming({QStringLiteral("999")}, handler);
    push(ordLine(QStringLiteral("OPEN")));
    push(mktLine(QStringLiteral("A,t,2,3,1;B,t,6,7,2")));
    processMainEvents(300);

    delegate.finishPull = true;
    push(mktLine(QStringLiteral("C,t,4,5,3")));
    push(ordLine(QStringLiteral("SETTLE")));
    ASSERT_TRUE(waitFor([&] { return collector.whats().contains(u"ORD:SETTLE"); }));
    EXPECT_EQ(collector.whats(), (QStringList{QStringLiteral("ORD:OPEN"), QStringLiteral("MKT:A:2:3"),
                                              QStringLiteral("MKT:B:6:7"), QStringLiteral("MKT:C:4:5"),
                                              QStringLiteral("ORD:SETTLE")}));
    // The handler refers to this test's locals: its queues end here.
    service.reset();
}

// What a stream held back goes with it: a later stream (the next login's)
// replays only its own records.
TEST_F(PushServiceSimTest, RecordsHeldBackByAStoppedStreamAreNeverReplayed)
{
    makeService();
    delegate.finishPull = false;
    startStreaming();
    push(mktLine(QStringLiteral("OLD,t,1,2,1")));
    push(ordLine(QStringLiteral("OLD-ORD")));
    processMainEvents(300);
    service->stopService();
    ASSERT_TRUE(waitFor([&] { return openStreams() == 0; }));

    startStreaming();
    delegate.finishPull = true;
    push(mktLine(QStringLiteral("NEW,t,3,4,2")));
    ASSERT_TRUE(waitFor([&] { return collector.size() >= 1; }));
    processMainEvents(100);
    EXPECT_EQ(collector.whats(), QStringList{QStringLiteral("MKT:NEW:3:4")});
}

TEST_F(PushServiceSimTest, LineCutAcrossFramesGivesOneRecord)
{
    makeService();
    startStreaming();
    const QString line = mktLine(QStringLiteral("E,t,1.5,1.6,9"));
    const qsizetype half = line.size() / 2;
    pushFault(QStringLiteral("halfLine"), line.left(half));
    processMainEvents(200);
    EXPECT_EQ(collector.size(), 0);
    // The rest arrives with its newline in the next frame.
    ASSERT_EQ(sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), line.mid(half)}}).json.value("sent").toInt(), 1);
    ASSERT_TRUE(waitFor([&] { return collector.size() >= 1; }));
    EXPECT_EQ(collector.whats(), QStringList{QStringLiteral("MKT:E:1.5:1.6")});
}

TEST_F(PushServiceSimTest, BeaconsKeepTheSessionAndTheirEndTimesOut)
{
    makeService();
    // 25 missed checks end the stream; the checks come when the test asks
    // for them, however long the machine takes between them. Our own
    // beacon goes out every 100 ms; the service sends none but the test's.
    constexpr int kLimit = 25;
    service->setBeaconTimings({20, 100, kLimit});
    service->holdBeaconChecksForTesting(true);
    pushFault(QStringLiteral("stopBeacons"));
    startStreaming();
    ASSERT_TRUE(waitFor([&] { return service->isCheckingBeacon(); }));

    // A beacon sets the missed checks back: the limit reached three times
    // over, a beacon after each, and no time-out.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        service->runBeaconChecksForTesting(kLimit);
        ASSERT_TRUE(waitFor([&] { return service->countHBT() == kLimit; }));
        push(QStringLiteral("{\"kind\":\"BCN\"}"));
        ASSERT_TRUE(waitFor([&] { return service->countHBT() == 0; }));
    }
    EXPECT_EQ(delegate.count(QStringLiteral("heartbeat")), 0) << "timed out while beacons arrived";
    EXPECT_TRUE(service->isCheckingBeacon());
    EXPECT_TRUE(waitFor([&] { return clientBeaconsSent() >= 5; })) << "our own beacon is not sent";

    // No more beacons: one check past the limit ends the stream.
    service->runBeaconChecksForTesting(kLimit);
    ASSERT_TRUE(waitFor([&] { return service->countHBT() == kLimit; }));
    EXPECT_EQ(delegate.count(QStringLiteral("heartbeat")), 0) << "timed out at the limit";
    service->runBeaconChecksForTesting(1);
    ASSERT_TRUE(waitFor([&] { return delegate.count(QStringLiteral("heartbeat")) > 0; }));
    EXPECT_TRUE(waitFor([&] { return !service->isCheckingBeacon(); }));
    // The dead stream is closed, though this delegate shows no box that
    // would stop the service.
    EXPECT_TRUE(waitFor([&] { return openStreams() == 0; }, 3000));
    processMainEvents(300);
    EXPECT_EQ(delegate.count(QStringLiteral("heartbeat")), 1);
    EXPECT_TRUE(delegate.allOnMainThread());
}

TEST_F(PushServiceSimTest, StreamLostWithoutAskingEndsTheSessionLikeALostBeacon)
{
    for (const QString &mode : {QStringLiteral("drop"), QStringLiteral("close")}) {
        SCOPED_TRACE(mode.toStdString());
        PushDelegate fresh;
        setAppDelegate(&fresh);
        makeService();
        startStreaming();
        pushFault(mode);
        ASSERT_TRUE(waitFor([&] { return fresh.count(QStringLiteral("heartbeat")) > 0; }, 3000));
        // The check ends on its own queue; the box may be up a moment before.
        EXPECT_TRUE(waitFor([&] { return !service->isCheckingBeacon(); }));
        processMainEvents(200);
        EXPECT_EQ(fresh.count(QStringLiteral("heartbeat")), 1) << "reported twice";
        EXPECT_EQ(fresh.count(QStringLiteral("push")), 0);
        EXPECT_TRUE(fresh.allOnMainThread());
        service->stopService();
        service.reset();
        setAppDelegate(&delegate);
    }
}

TEST_F(PushServiceSimTest, StreamThatCannotBeVerifiedIsNotUsed)
{
    // Without the service's certificate trusted, the handshake must fail.
    makeService(QByteArray());
    ASSERT_TRUE(service->startWithHandler(collector.handler()));
    ASSERT_TRUE(waitFor([&] { return delegate.count(QStringLiteral("heartbeat")) > 0; }, 5000));
    EXPECT_TRUE(recorded(QStringLiteral("WEBSOCKET"), QStringLiteral("/push-server-ws/wsock")).isEmpty());
    EXPECT_EQ(collector.size(), 0);
}

TEST_F(PushServiceSimTest, StopIsQuietAndARestartWatchesTheBeaconAgain)
{
    makeService();
    // Our own beacon every 50 ms; the checks (25 missed end the stream) come
    // only when a test asks for them, so none times out however long the
    // machine takes.
    service->setBeaconTimings({20, 50, 25});
    service->holdBeaconChecksForTesting(true);
    startStreaming();
    service->stopService();
    EXPECT_TRUE(waitFor([&] { return !service->isCheckingBeacon(); }));
    EXPECT_TRUE(waitFor([&] { return sim->get(QStringLiteral("sim/streams")).json.value("streams").toInt() == 0; }));
    const int beaconsAtStop = clientBeaconsSent();
    processMainEvents(800);
    EXPECT_EQ(delegate.count(QStringLiteral("heartbeat")), 0) << "a stop the client asked for ended the session";
    EXPECT_EQ(clientBeaconsSent(), beaconsAtStop) << "a timer fired after the stop";

    // The start sequence again: a new session, a new stream, a new check.
    const OptionalText oldSession = service->pushSessionId();
    startStreaming();
    EXPECT_NE(service->pushSessionId(), oldSession);
    EXPECT_TRUE(service->isCheckingBeacon());
}

TEST_F(PushServiceSimTest, ErrLineShowsThePushErrorBoxOnceAndTheCloseAfterItNoMore)
{
    makeService();
    startStreaming();
    push(QStringLiteral("{\"kind\":\"ERR\",\"code\":\"X\",\"message\":\"session ended elsewhere\"}"));
    ASSERT_TRUE(waitFor([&] { return delegate.count(QStringLiteral("push")) > 0; }));
    EXPECT_EQ(delegate.lastText(QStringLiteral("push")), u"session ended elsewhere");
    pushFault(QStringLiteral("close"));
    processMainEvents(400);
    EXPECT_EQ(delegate.count(QStringLiteral("push")), 1);
    EXPECT_EQ(delegate.count(QStringLiteral("heartbeat")), 0);
    EXPECT_TRUE(delegate.allOnMainThread());
}
