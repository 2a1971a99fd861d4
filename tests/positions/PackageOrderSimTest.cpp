// Package orders against the local trading service, fed by its push stream:
// baskets and the requests the service records, one after another; refusals
// told and passed, a lost reply that stops the basket; the note of a basket
// on its way; each deal told in a box of its own;
// the window opened through the positions family, a basket of three pairs
// placed in one confirmation, the window's rows kept for the next opening
// and brought back at the next start; the gallery of the three windows in
// both themes and languages; and a walk that uses every enabled control.
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "PackageOrderTestSupport.h"
#include "core/LocalizedText.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/UserSetting.h"
#include "platform/NotificationCenter.h"
#include "mainwindow/api/PositionRequests.h"
#include "orders/OrderSimSession.h"
#include "positions/package/ChangeInPackageWinCtrl.h"
#include "positions/package/ExecutePackageOrder.h"
#include "positions/package/PackageOrderConfirmWinCtrl.h"
#include "positions/package/PackageOrderSendingNote.h"
#include "positions/package/PackageOrderTableModel.h"
#include "positions/package/PackageOrderViewCtrl.h"
#include "positions/package/PackageOrderWinCtrl.h"
#include "positions/answer/PositionScreens.h"
#include "platform/Format.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "support/Contrast.h"
#include "support/LostReplyTurns.h"
#include "support/TextFit.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

using ordertest::OrderSimSession;
using Outcome = ExecutePackageOrder::Outcome;
using Model = PackageOrderTableModel;

namespace {

const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");
const QString kSearch = QStringLiteral("positionSearchService/getPositionInfomationByCondition");

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// A ticked row of a pair as the table makes it, with its lot, cross flag
// and side.
PackageOrderData::Ptr row(const char *pair, const char *lot, const char *straddle, const char *side)
{
    auto r = PackageOrderData::initWithSymbolText(QLatin1String(pair), nullptr);
    r->lot = QLatin1String(lot);
    r->straddle = QLatin1String(straddle);
    r->side = QLatin1String(side);
    return r;
}

// What one recorded order asked for: pair code, side, lots, new or
// settle, straddle.
QString asked(const QJsonObject &body)
{
    const QJsonObject o = body.value(QStringLiteral("inputOrderDto")).toObject();
    QStringList parts;
    for (const char *key : {"symbolCode", "side", "orderQty", "openClose", "straddle", "orderType", "orderSubId"})
        parts.append(o.value(QLatin1String(key)).toString());
    return parts.join(u' ');
}

QList<Outcome> outcomes()
{
    QList<Outcome> out;
    for (const auto &r : ExecutePackageOrder::rowResults())
        out.append(r.outcome);
    return out;
}

class PackageOrderSimTest : public ordertest::OrderSimTest<PackageOrderSimTest>
{
public:
    // Rates move, so the table's rows get pushed rates.
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("200")}; }

protected:
    void SetUp() override
    {
        OrderSimTest::SetUp();
        if (HasFatalFailure())
            return;
        WebService &client = *session.client;
        DataProvider &cache = session.cache;
        Calculation *calculation = session.dispatchCalculation.get();
        ASSERT_TRUE(runOnWorker([&] { return OrdersAndPositionsSearch::reload(client, cache, calculation); }));
        session.manager->startTimerUpdateUI();
        m_mainWindow.resize(900, 700);
        m_mainWindow.show();
        session.services.mainWindowShown = &m_mainWindow;
        setPositionRequests(&positionscreens::positionRequestsAnswer());
    }
    void TearDown() override
    {
        EXPECT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }, 15000));
        if (PackageOrderWinCtrl *w = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl())
            delete w;
        setPositionRequests(nullptr);
        session.services.mainWindowShown = nullptr;
        if (session.manager)
            session.manager->stopTimerUpdateUI();
        OrderSimTest::TearDown();
    }

    int positionCount() const { return int(session.cache.getSoftArrPositionListForCalculating().size()); }

    // Runs the basket to its end (its report seen when it has one).
    void runBasket(const QList<PackageOrderData::Ptr> &rows, bool expectReport)
    {
        const int before = int(boxes.boxes().size());
        ExecutePackageOrder::setArrOrderNeedExecute(rows, nullptr, false, false);
        ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }, 15000));
        if (expectReport) {
            ASSERT_TRUE(testsupport::waitFor([&] { return int(boxes.boxes().size()) > before; }));
        }
    }

    QWidget m_mainWindow;
};

} // namespace

// ---------------------------------------------------------------- the runner

TEST_F(PackageOrderSimTest, BasketsGoOutAsTheServiceRecordsThemPastRefusalsAndStopAtALostReply)
{
    const QList<PackageOrderData::Ptr> basket = {row("USD/JPY", "1", "1", "1"), row("EUR/JPY", "2", "2", "2"),
                                                 row("GBP/JPY", "3", "1", "1")};
    const QStringList all = {"1 1 1 1 1 1 1", "2 2 2 3 2 1 1", "3 1 3 1 1 1 1"};
    const QString refusal = QStringLiteral("証拠金が不足しています (refused by the test)");
    struct Case
    {
        const char *what;
        QString faultMode;
        int faultAfter;
        int faultCount;
        QStringList requests;
        QList<Outcome> outcomes;
        int refusalBoxes; // one each, at once
        bool report;      // the run's box at its end
    } cases[] = {
        {"all placed, deal acceptance off: no box",
         {},
         0,
         0,
         all,
         {Outcome::Placed, Outcome::Placed, Outcome::Placed},
         0,
         false},
        {"refused in the middle: told, and the third is sent",
         QStringLiteral("result"),
         1,
         1,
         all,
         {Outcome::Placed, Outcome::Refused, Outcome::Placed},
         1,
         false},
        {"the first two refused: each told, the third sent",
         QStringLiteral("result"),
         0,
         2,
         all,
         {Outcome::Refused, Outcome::Refused, Outcome::Placed},
         2,
         false},
        {"the reply lost in the middle: not sent again, nothing after it",
         QStringLiteral("lost"),
         1,
         1,
         all.mid(0, 2),
         {Outcome::Placed, Outcome::Lost, Outcome::NotSent},
         0,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.faultMode.isEmpty()) {
            SimProcess::FaultSpec spec;
            spec.result = QStringLiteral("WCDA_ORDER_0010");
            spec.message = refusal;
            spec.after = c.faultAfter;
            spec.count = c.faultCount;
            ASSERT_TRUE(sim->armFault(kNormal, c.faultMode, spec));
        }
        const int sentBefore = session.countOf(kNormal);
        const int reloadsBefore = session.services.reloads;
        const int boxesBefore = int(boxes.boxes().size());
        const int expectedBoxes = c.refusalBoxes + (c.report ? 1 : 0);
        runBasket(basket, c.report);
        ASSERT_TRUE(testsupport::waitFor([&] { return int(boxes.boxes().size()) >= boxesBefore + expectedBoxes; }));
        processMainEvents(50);
        const QList<QJsonObject> sent = session.requestsTo(kNormal).mid(sentBefore);
        QStringList requests;
        for (const QJsonObject &body : sent)
            requests.append(asked(body));
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(outcomes(), c.outcomes);
        // Only a lost reply makes the lists read the orders and positions again.
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return session.services.reloads - reloadsBefore == (c.outcomes.contains(Outcome::Lost) ? 1 : 0); }));
        const QList<testsupport::SeenBox> seen = boxes.boxes().mid(boxesBefore);
        ASSERT_EQ(int(seen.size()), expectedBoxes);
        for (int i = 0; i < c.refusalBoxes; ++i) {
            EXPECT_EQ(seen.at(i).title, text("ORD_result_order_success_title"));
            EXPECT_EQ(seen.at(i).message, refusal);
        }
        if (!c.report)
            continue;
        const QStringList lines = seen.last().message.split(u'\n');
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines.at(0), text("POVC_Result_Stopped"));
        EXPECT_TRUE(lines.at(2).endsWith(text("POVC_Result_Lost")));
        EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("GBP/JPY ")));
        EXPECT_TRUE(lines.at(3).endsWith(text("POVC_Result_NotSent")));
    }
}

TEST_F(PackageOrderSimTest, EachOrderGoesOutOnlyOnceThePreviousReplyIsBack)
{
    session.setExecutions(QStringLiteral("holdReplies"));
    const int before = session.countOf(kNormal);
    ExecutePackageOrder::setArrOrderNeedExecute(
        {row("USD/JPY", "1", "1", "1"), row("EUR/JPY", "1", "1", "2"), row("GBP/JPY", "1", "1", "1")}, nullptr, false,
        false);
    // A window opened meanwhile cannot send: its OK waits for the run.
    positionRequests().openPackageOrder();
    QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->packageOrderViewCtrl()->okBtn()->isEnabled());
    for (int sent = 1; sent <= 3; ++sent) {
        SCOPED_TRACE(sent);
        ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
        // While its reply is held, no other order goes out.
        processMainEvents(200);
        EXPECT_EQ(session.countOf(kNormal) - before, sent);
        EXPECT_TRUE(ExecutePackageOrder::getIsExecutingPackageOrder());
        session.releaseHeld();
    }
    ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }));
    EXPECT_EQ(outcomes(), (QList<Outcome>{Outcome::Placed, Outcome::Placed, Outcome::Placed}));
    EXPECT_TRUE(window->packageOrderViewCtrl()->okBtn()->isEnabled());
    window->close();
    session.setExecutions(QStringLiteral("live"));
}

// A service slow to answer: the window goes when the basket starts, and a
// note over the main window says which order is on its way until the last
// reply is back; its OK hides it for the rest of the basket.
TEST_F(PackageOrderSimTest, ABasketOnItsWayIsShownUntilItsLastReply)
{
    session.setExecutions(QStringLiteral("holdReplies"));
    positionRequests().openPackageOrder();
    QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    PackageOrderViewCtrl *view = window->packageOrderViewCtrl();
    ASSERT_TRUE(testsupport::waitFor([&] { return window->isVisible(); }));
    view->clickDeleteAllPackageOrderBtn();
    const QStringList pairs = {"USD/JPY", "EUR/JPY", "GBP/JPY"};
    for (int r = 0; r < pairs.size(); ++r)
        view->choosePair(r, view->pairPopup(r)->findText(pairs.at(r)));
    view->confirmScreenCb()->setChecked(false);
    view->clickConfirmButton();
    view->okBtn()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window; })) << "the window goes at once";
    ASSERT_TRUE(ExecutePackageOrder::getIsExecutingPackageOrder());

    const auto expected = [](int index) {
        const ExecutePackageOrder::RowResult r = ExecutePackageOrder::rowResults().at(index);
        const QString side =
            text(r.side == u"1" ? "POS_ChangeInPackageWin_SellBuy_Buy" : "POS_ChangeInPackageWin_SellBuy_Sell");
        return text("POVC_Sending")
            .arg(index + 1)
            .arg(3)
            .arg(QStringLiteral("%1 %2 %3").arg(r.symbolText, side, r.lot));
    };
    const auto noteSays = [](const QString &message) {
        PackageOrderSendingNote *note = ExecutePackageOrder::sendingNote();
        return note && note->isVisible() && note->lblAlertMessage()->text() == message;
    };
    ASSERT_TRUE(testsupport::waitFor([&] { return noteSays(expected(0)); }))
        << "a note while the first reply is awaited";
    EXPECT_TRUE(m_mainWindow.frameGeometry().contains(ExecutePackageOrder::sendingNote()->frameGeometry().center()))
        << "over the main window";
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return noteSays(expected(1)); }));
    // Hidden by its OK: the basket goes on, the note does not come back.
    QPushButton *ok = ExecutePackageOrder::sendingNote()->btnOk();
    QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
    ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::sendingNote(); }));
    for (int held = 0; held < 2; ++held) {
        ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
        EXPECT_FALSE(ExecutePackageOrder::sendingNote());
        session.releaseHeld();
    }
    ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }));
    EXPECT_EQ(outcomes(), (QList<Outcome>{Outcome::Placed, Outcome::Placed, Outcome::Placed}));

    // A basket answered at once shows no note at all.
    session.setExecutions(QStringLiteral("live"));
    ExecutePackageOrder::setArrOrderNeedExecute({row("USD/JPY", "1", "1", "1")}, nullptr, false, false);
    ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }));
    processMainEvents(ExecutePackageOrder::kSendingNoteDelayMs + 100);
    EXPECT_FALSE(ExecutePackageOrder::sendingNote());
}

// A basket of three whose second reply is lost while the note says that
// it is on its way: the service client's box opens over the note (the
// window the user works in), and the note goes when the run ends, while
// that box is up; the box outlives it. The report comes after that box,
// alone, in front and taking clicks, and at once: the orders and positions
// may still be waiting to be read again.
TEST_F(PackageOrderSimTest, ALostReplyUnderTheNoteIsToldOneBoxAtATime)
{
    boxes.setHolding(true);
    testsupport::ServiceErrorBoxes errors(session.delegate, &m_mainWindow);
    const QList<PackageOrderData::Ptr> basket = {row("USD/JPY", "1", "1", "1"), row("EUR/JPY", "2", "2", "2"),
                                                 row("GBP/JPY", "3", "1", "1")};
    for (const bool rereadsHeld : {false, true}) {
        SCOPED_TRACE(rereadsHeld ? "the re-reads held" : "the re-reads answered");
        session.setExecutions(QStringLiteral("holdReplies"));
        SimProcess::FaultSpec second;
        second.after = 1;
        ASSERT_TRUE(sim->armFault(kNormal, QStringLiteral("lost"), second));
        const int reloads = session.services.reloads;
        testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
        turns.start();
        ExecutePackageOrder::setArrOrderNeedExecute(basket, nullptr, false, false);
        ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
        session.releaseHeld();
        ASSERT_TRUE(testsupport::waitFor([&] {
            PackageOrderSendingNote *note = ExecutePackageOrder::sendingNote();
            return note && note->isVisible() && ExecutePackageOrder::rowResults().at(1).outcome == Outcome::Sending
                && session.heldReplies() == 1;
        })) << "the note while the second reply is awaited";
        ASSERT_EQ(windowUserWorksIn(&m_mainWindow), ExecutePackageOrder::sendingNote())
            << "the service client's box opens over the note";
        session.releaseHeld();
        ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
        EXPECT_TRUE(
            turns.told().startsWith(text("ORD_result_order_success_title") + u'\n' + text("POVC_Result_Stopped")))
            << turns.told().toStdString();
        EXPECT_EQ(outcomes(), (QList<Outcome>{Outcome::Placed, Outcome::Lost, Outcome::NotSent}));
        ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads == reloads + 1; }));
    }
    session.setExecutions(QStringLiteral("live"));
}

namespace {

// A shown window, the service client's boxes over it, and the watch of
// the boxes of a lost reply, the re-reads answered.
class LostReplyTurnsTest : public ::testing::Test
{
protected:
    void SetUp() override { window.show(); }

    RecordingDelegate delegate;
    QWidget window;
    testsupport::ServiceErrorBoxes errors{delegate, &window};
    testsupport::RereadGate gate;
    testsupport::OneBoxAtATime turns{errors, gate, false};
};

} // namespace

// The watch of a lost reply's boxes (support/LostReplyTurns.h) ends a test
// that a box would hold: one that runs after the window's word has gone
// (the service client's report of a re-read that timed out on a loaded
// machine, say) is a failure and is closed. Left up, it ran its own loop
// inside the test's next wait, whose time then never ran out.
TEST_F(LostReplyTurnsTest, ABoxAfterTheWordFailsTheTestInsteadOfHoldingIt)
{
    turns.start();
    // A lost reply: the service client's box, then the window's word in turn.
    QMetaObject::invokeMethod(
        qApp, [&] { delegate.showParseJsonError(QStringLiteral("timed out")); }, Qt::QueuedConnection);
    showBoxInTurn(&window, [&] {
        AlertDlgCtrl word(QStringLiteral("word"), QStringLiteral("not known"));
        word.showAlertWindow(&window);
    });
    ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }));
    EXPECT_EQ(turns.told(), QStringLiteral("word\nnot known"));
    ::testing::TestPartResultArray failures;
    bool closed = false;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        QMetaObject::invokeMethod(
            qApp, [&] { delegate.showParseJsonError(QStringLiteral("late")); }, Qt::QueuedConnection);
        closed = bool(testsupport::waitFor([&] { return failures.size() == 1 && !errors.current(); }));
    }
    EXPECT_TRUE(closed);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("a box came after the window's word"),
              std::string::npos)
        << failures.GetTestPartResult(0).message();
}

// The click on the service client's OK lets events through: the window's
// word, its turn come as that box goes, may open right then, inside the
// click. It is watched and answered all the same (it was not while the
// click ran inside the watch's own timer call, which never fired again:
// the test program hung, now and then, on a loaded machine).
TEST_F(LostReplyTurnsTest, AWordThatOpensDuringTheClickIsAnsweredToo)
{
    // Once the service client's box is up, the word waits its turn; it
    // opens during the click on that box's OK, once the box has gone.
    auto waiting = std::make_unique<QObject>();
    const auto showWord = [&] {
        AlertDlgCtrl word(QStringLiteral("word"), QStringLiteral("not known"));
        word.showAlertWindow(&window);
    };
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [&] {
        if (AlertDlgCtrl *box = errors.current()) {
            hook.stop();
            showBoxInTurn(waiting.get(), [] {});
            QObject::connect(box->btnOk(), &QPushButton::clicked, &window, [&] {
                waiting.reset();
                showBoxInTurn(&window, showWord);
            });
        }
    });
    hook.start(1);
    turns.start();
    QMetaObject::invokeMethod(
        qApp, [&] { delegate.showParseJsonError(QStringLiteral("timed out")); }, Qt::QueuedConnection);
    ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 30000));
    EXPECT_EQ(turns.told(), QStringLiteral("word\nnot known"));
}

// With deal acceptance on, each order has its own box as its execution
// comes: pushed before its reply (found with the reply), during its wait,
// or not within the wait (accepted, no execution yet); no report follows.
TEST_F(PackageOrderSimTest, WithDealAcceptanceEachOrderTellsItsOwnDeal)
{
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptancePackageOrder = true; });
    const auto heldLines = [&] {
        return sim->get(QStringLiteral("sim/executions")).json.value(QStringLiteral("heldLines")).toInt();
    };
    struct Case
    {
        const char *what;
        QString mode;
        const char *titleKey;
        bool priced;   // the box gives the dealt price
        bool waitsOut; // the executions are kept back past the wait
    } cases[] = {
        {"executions before their replies", QStringLiteral("holdReplies"), "ORD_result_order_success_title", true,
         false},
        {"executions during the wait", QStringLiteral("holdExecutions"), "ORDER_RESULT_BOX_TITLE", true, false},
        {"no execution within the wait", QStringLiteral("holdExecutions"), "ORD_result_order_success_title", false,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        session.setExecutions(c.mode);
        boxes.clear();
        const int sentBefore = session.countOf(kNormal);
        ExecutePackageOrder::setArrOrderNeedExecute({row("USD/JPY", "1", "1", "1"), row("EUR/USD", "1", "1", "2")},
                                                    nullptr, false, false);
        if (c.mode == u"holdReplies") {
            // Each reply held in turn, its execution already out.
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
                session.releaseHeld();
            }
        } else {
            // Both replies in, both executions held.
            ASSERT_TRUE(
                testsupport::waitFor([&] { return session.countOf(kNormal) - sentBefore == 2 && heldLines() == 2; }));
            if (!c.waitsOut)
                session.releaseHeld();
        }
        ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }, 10000));
        ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() >= 2; }));
        const QList<ExecutePackageOrder::RowResult> rows = ExecutePackageOrder::rowResults();
        // A run that did not stop has no report.
        EXPECT_TRUE(ExecutePackageOrder::reportText(rows).isEmpty());
        ASSERT_EQ(boxes.boxes().size(), 2) << boxes.messages().join(u'|').toStdString();
        // One box each (the two may be up together, in either order).
        QStringList expected;
        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            const testsupport::SeenBox &box = boxes.boxes().at(i);
            EXPECT_EQ(box.title, text(c.titleKey));
            EXPECT_TRUE(box.informationIcon);
            seen.append(box.message);
            EXPECT_EQ(rows.at(i).outcome, c.priced ? Outcome::Dealt : Outcome::Accepted);
            if (c.priced) {
                EXPECT_FALSE(rows.at(i).detail.isEmpty());
                expected.append(platform::format(text("ORD_Confirm_message_normal"), rows.at(i).detail));
            } else {
                expected.append(ExecutionWait::acceptedMessage());
            }
        }
        expected.sort();
        seen.sort();
        EXPECT_EQ(seen, expected);
        session.setExecutions(QStringLiteral("live"));
    }
}

// ---------------------------------------------------------------- the window

TEST_F(PackageOrderSimTest, AUserPlacesABasketOfThreePairsInOneConfirmation)
{
    PositionRequests &positions = positionRequests();
    ASSERT_TRUE(positions.canOpenPackageOrder());
    positions.openPackageOrder();
    QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::waitFor([&] { return window->isVisible(); }));
    // Opening again brings no second window.
    positions.openPackageOrder();
    EXPECT_EQ(PackageOrderWinCtrl::getStaticPackageOrderWinCtrl(), window.data());
    EXPECT_TRUE(PackageOrderWinCtrl::getIsShowingPackageOrderWinCtrl());

    PackageOrderViewCtrl *view = window->packageOrderViewCtrl();
    const QStringList pairs = {"USD/JPY", "EUR/JPY", "GBP/JPY"};
    for (int r = 0; r < pairs.size(); ++r) {
        view->choosePair(r, view->pairPopup(r)->findText(pairs.at(r)));
        // Cross: each order opens a position of its own.
        view->straddlePopup(r)->setCurrentIndex(0);
        emit view->straddlePopup(r)->activated(0);
    }
    // The rows follow the pushed rates.
    const QString firstBid = textOrEmpty(view->model()->rowAt(0)->bid);
    ASSERT_TRUE(testsupport::waitFor([&] { return textOrEmpty(view->model()->rowAt(0)->bid) != firstBid; }, 10000));
    view->sidePopup(1)->setCurrentIndex(1);
    emit view->sidePopup(1)->activated(1);
    view->lotInput(2)->setValue(QStringLiteral("2"));
    view->clickStepperAtViewCtrl(view->lotInput(2), QStringLiteral("2"));
    view->confirmScreenCb()->setChecked(true);
    view->clickConfirmButton();
    EXPECT_EQ(view->okBtn()->text(), text("Order_Button_In_Confirm_State"));

    // The confirmation lists the three rows; its Order sends them.
    QStringList confirmed;
    positionstest::ModalWatcher confirmWatcher([&](QDialog *d) {
        if (auto *confirm = qobject_cast<PackageOrderConfirmWinCtrl *>(d)) {
            for (const auto &r : confirm->orderData())
                confirmed.append(r->symbolText);
            confirm->packageOrderBtn()->click();
        }
    });
    const int positionsBefore = positionCount();
    const int sentBefore = session.countOf(kNormal);
    view->okBtn()->click();
    EXPECT_EQ(confirmed, pairs);
    ASSERT_TRUE(testsupport::waitFor([] { return !ExecutePackageOrder::getIsExecutingPackageOrder(); }, 15000));
    // The window went when the run began.
    ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    EXPECT_EQ(PackageOrderWinCtrl::getStaticPackageOrderWinCtrl(), nullptr);
    const QList<QJsonObject> sent = session.requestsTo(kNormal).mid(sentBefore);
    ASSERT_EQ(sent.size(), 3);
    // Pair, side, lots, new, cross: the user's choices.
    EXPECT_EQ(asked(sent.at(0)).section(u' ', 0, 4), u"1 2 1 1 1");
    EXPECT_EQ(asked(sent.at(1)).section(u' ', 0, 4), u"2 1 1 1 1");
    EXPECT_EQ(asked(sent.at(2)).section(u' ', 0, 4), u"3 2 2 1 1");
    // The three deals come back as positions.
    EXPECT_TRUE(testsupport::waitFor([&] { return positionCount() == positionsBefore + 3; }, 10000))
        << positionCount() << " positions, " << positionsBefore << " before";

    // Opened again, it shows the rows, ticks and boxes it had.
    positions.openPackageOrder();
    window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    view = window->packageOrderViewCtrl();
    EXPECT_EQ(view->model()->rowAt(1)->symbolText, u"EUR/JPY");
    EXPECT_EQ(view->model()->rowAt(1)->side, u"1");
    EXPECT_EQ(view->model()->rowAt(2)->lot, u"2");
    EXPECT_EQ(view->model()->tickedIndexes(), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(view->confirmScreenCb()->isChecked());
    window->close();
}

TEST_F(PackageOrderSimTest, AWindowLeftOpenComesBackAtTheNextStart)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    store->setUserSetting(UserSetting::initWithDefault());
    positionRequests().openPackageOrder();
    QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    PackageOrderViewCtrl *view = window->packageOrderViewCtrl();
    view->choosePair(0, view->pairPopup(0)->findText(QStringLiteral("EUR/USD")));
    window->swicherButtonClick();
    ASSERT_TRUE(window->isSDI());
    // The quit saves it with the open windows; the next start makes it
    // again from the record and shows it after the login.
    OrderDialogsSetting::saveSetting();
    delete window.data();
    ASSERT_EQ(PackageOrderWinCtrl::getStaticPackageOrderWinCtrl(), nullptr);
    // The settings as the next start reads them back from their file.
    const QByteArray file = platform::KeyedArchiver::archivedDataWithRootObject(*store->userSetting());
    store->setUserSetting(platform::KeyedUnarchiver::unarchive<UserSetting>(file));
    OrderDialogsSetting::resetForTesting();
    PackageOrderWinCtrl::registerOrderDialogFactory();
    OrderDialogsSetting::loadSetting();
    window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(OrderDialogsSetting::packageWindow().get(), window->pushAdapter().get());
    OrderDialogsSetting::showOrderDlgOnWindow(&m_mainWindow);
    ASSERT_TRUE(testsupport::waitFor([&] { return window->isVisible(); }));
    EXPECT_TRUE(window->isSDI());
    EXPECT_EQ(window->packageOrderViewCtrl()->model()->rowAt(0)->symbolText, u"EUR/USD");
    window->close();
}

TEST_F(PackageOrderSimTest, TheForegroundChoiceOnlyChangesTheLevelTheNextClickStartsFrom)
{
    auto settings = OrderSettings::getOrderSettings();
    auto foreground = std::make_shared<ForegroundSetting>(*settings->foregroundSetting());
    foreground->orderScreen = false;
    settings->setForegroundSetting(foreground);
    positionRequests().openPackageOrder();
    QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    window->swicherButtonClick();
    ASSERT_TRUE(window->isSDI());
    EXPECT_EQ(window->windowLevel(), AttachableWindow::kLevelNormal);
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING,
                                                                       QVariant(true));
    // Remembered only: the window is not kept in front yet.
    EXPECT_EQ(window->windowLevel(), AttachableWindow::kLevelTop);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // The next floating click toggles from the remembered level.
    window->windowFloatingButtonClick();
    EXPECT_EQ(window->windowLevel(), AttachableWindow::kLevelNormal);
    window->close();
}

// ---------------------------------------------------------------- the look

TEST_F(PackageOrderSimTest, GalleryTheWindowAndItsDialogsInBothThemesAndLanguages)
{
    const auto restore = qScopeGuard([] {
        positionstest::loadTheme(0);
        SettingInfo::getSettingInfo()->setLanguageType(0);
    });
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        positionstest::loadTheme(theme);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        positionRequests().openPackageOrder();
        QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
        ASSERT_TRUE(window);
        PackageOrderViewCtrl *view = window->packageOrderViewCtrl();
        view->clickDeleteAllPackageOrderBtn();
        const QStringList shown = {"USD/JPY", "EUR/USD", "GBP/JPY", "ZAR/JPY"};
        for (int r = 0; r < shown.size(); ++r)
            view->choosePair(r, view->pairPopup(r)->findText(shown.at(r)));
        view->model()->setSideItem(1, 1);
        view->model()->setStraddleItem(2, 1);
        ASSERT_TRUE(testsupport::waitFor([&] { return window->isVisible(); }));
        // A flash under way, drawn at its full colour.
        const auto moved = [&] {
            for (const auto &row : view->model()->dataList())
                if (row->isShowingFlash())
                    return true;
            return false;
        };
        EXPECT_TRUE(testsupport::waitFor(moved, 10000));
        const QImage picture = rendercheck::saveAndCheck(window, QStringLiteral("PackageOrderWinCtrl-") + name);
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        // The captions and the rows' texts read on what is behind them.
        for (QWidget *caption : QList<QWidget *>{view->lblOnTop(), view->confirmScreenCb()}) {
            if (const auto seen = testsupport::captionColours(picture, window, caption)) {
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << seen->describe();
            }
        }
        QTableView *table =
            view->checkBoxTable()->parentWidget()->findChild<QTableView *>(QStringLiteral("contentTable"));
        ASSERT_NE(table, nullptr);
        const QImage cells = table->viewport()->grab().toImage();
        for (int row = 0; row < 4; ++row)
            for (int column : {int(Model::BidColumn), int(Model::AskColumn), int(Model::SpreadColumn)}) {
                const QRect at = table->visualRect(view->model()->index(row, column)).adjusted(2, 2, -2, -2);
                const testsupport::TextColours seen = testsupport::textColoursIn(cells, at);
                EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                    << row << "/" << column << ": " << seen.text.name().toStdString() << " on "
                    << seen.background.name().toStdString();
            }
        window->swicherButtonClick();
        rendercheck::saveAndCheck(window, QStringLiteral("PackageOrderWinCtrl-detached-") + name);

        // The change window and the confirmation, kept up to be drawn.
        positionstest::ModalWatcher dialogs([&](QDialog *d) {
            EXPECT_TRUE(testsupport::clippedTexts(d).isEmpty())
                << d->objectName().toStdString() << ": "
                << testsupport::describeClippedTexts(testsupport::clippedTexts(d)).toStdString();
            rendercheck::saveAndCheck(d, d->objectName() + u'-' + name);
            d->reject();
        });
        view->clickChangeInPackageBtn();
        view->confirmScreenCb()->setChecked(true);
        view->clickOkBtn();
        EXPECT_EQ(dialogs.seen, 2);
        window->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window; }));
    }
}

TEST_F(PackageOrderSimTest, EveryEnabledControlOfTheWindowDoesSomething)
{
    positionRequests().openPackageOrder();
    QPointer<PackageOrderWinCtrl> window = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(window);
    PackageOrderViewCtrl *view = window->packageOrderViewCtrl();
    ASSERT_TRUE(testsupport::waitFor([&] { return window->isVisible(); }));
    // Rows with pairs, so that every row's views are there; the runner kept
    // from sending by a lot the checks refuse.
    const QStringList pairs = view->currencyPairList();
    ASSERT_GE(pairs.size(), 3);
    for (int r = 0; r < 3; ++r)
        view->choosePair(r, view->pairPopup(r)->findText(pairs.at(r)));
    view->model()->setLot(0, QStringLiteral("0"));

    // What a user can see change: the rows, the boxes, the columns, the
    // window's mode and level, a dialog or a menu that came up.
    int dialogs = 0;
    positionstest::ModalWatcher answer([&](QDialog *d) {
        ++dialogs;
        if (auto *alert = qobject_cast<AlertDlgCtrl *>(d))
            alert->actOk();
        else
            d->reject();
    });
    const auto state = [&]() -> QString {
        if (!window)
            return QStringLiteral("closed");
        QStringList parts;
        for (const auto &r : view->model()->dataList())
            parts.append(QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(r->symbolText, textOrEmpty(r->lot), textOrEmpty(r->straddle), textOrEmpty(r->side),
                                  r->isCheck ? "x" : ""));
        parts.append(view->selectAllBox()->isChecked() ? "all" : "");
        parts.append(view->confirmScreenCb()->isChecked() ? "confirm" : "");
        parts.append(view->columns()->visibleIdentifiers().join(u','));
        // A box is answered by whichever watcher sees it first.
        parts.append(QStringLiteral("%1 %2 %3")
                         .arg(window->isSDI())
                         .arg(window->windowLevel())
                         .arg(dialogs + boxes.boxes().size()));
        parts.append(window->gearMenu()->isVisible() ? "menu" : "");
        return parts.join(u';');
    };
    // The cancel button and the window's close go last.
    QList<QWidget *> controls = packagetest::enabledControls(window);
    std::stable_partition(controls.begin(), controls.end(), [&](QWidget *w) { return w != view->cancelBtn(); });
    ASSERT_GT(controls.size(), 20);
    QStringList idle;
    for (QPointer<QWidget> control : controls) {
        if (!control || !window || !control->isVisible() || !control->isEnabled())
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QString before = state();
        packagetest::use(control);
        // What it does may come a moment later (a box, a menu).
        (void)testsupport::waitFor([&] { return state() != before; }, 4000);
        const QString after = state();
        if (window && window->gearMenu()->isVisible())
            window->gearMenu()->hide();
        if (after == before)
            idle.append(name + QStringLiteral(" (") + before.section(u';', -3) + u')');
    }
    EXPECT_TRUE(idle.isEmpty()) << idle.join(u' ').toStdString();
    EXPECT_FALSE(window);
}
