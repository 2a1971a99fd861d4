// The history screens against the local trading service: what they ask
// (the condition, the paging block with its sort), the pages and sorts the
// service answers, an empty result, the service's refusals, a search
// superseded by a newer one, a result after the screen closed, the totals,
// CSV export of the page shown, printing, the change history, and a search
// that the session's end overtakes before it asks.
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HistoryTestSupport.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "history/DealingHistoryViewCtrl.h"
#include "history/HistoryPeriod.h"
#include "history/HistorySearchConditionInputDlgCtrl.h"
#include "history/HistorySearchRunner.h"
#include "history/HistoryTotalsBox.h"
#include "history/OrderHistoryConfirmCtrl.h"
#include "history/OrderHistoryCtrl.h"
#include "history/TransferHistoryViewCtr.h"
#include "platform/TextEncoding.h"
#include "support/RequestGate.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListPrinter.h"

namespace {

using historytest::HistorySession;

// These paths serve two purposes: they are the keys under which the session counts requests and
// sets faults, and with "fx/" in front they address the direct posts of the totals test.
const QString kOrders = QStringLiteral("orderSearchService/getOrderInfomationByCondition");
const QString kContracts = QStringLiteral("contractSearchService/getContractInfomationByCondition");
const QString kCashFlows = QStringLiteral("cashFlowHistorySearchService/searchCashFlowHistory");

// A missing key and a value that is not a string both read as an empty string, so a comparison
// with QString() does not tell an absent field from an empty one.
QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}
// A missing member gives an empty object, so nested calls like obj(obj(...)) run through to the
// end and the mistake shows in the final comparison.
QJsonObject obj(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toObject();
}

// Everything since 2000, every pair, both sides.
std::shared_ptr<HistorySearchModel> wholeHistory()
{
    auto m = std::make_shared<HistorySearchModel>();
    m->durationEnum = historyperiod::kRange;
    m->fromDate = QDate(2000, 1, 1).startOfDay();
    m->fromTime = historyperiod::timeOfDay(0, 0, 0);
    // The range ends tomorrow at 23:59:59, so a record the service writes during the run, even
    // just past midnight, still falls inside it.
    m->toDate = QDate::currentDate().addDays(1).startOfDay();
    m->toTime = historyperiod::timeOfDay(23, 59, 59);
    // No dialog runs here to derive the two texts from the dates, so they are set by hand. The
    // request carries these texts, not the date fields.
    m->strTimeFrom = QStringLiteral("2000.01.01.00.00.00");
    // toDate is optional and is dereferenced here, so it has to be assigned first.
    m->strTimeTo1 = historyperiod::periodText(*m->toDate, 23, 59, 59);
    // "-1" means no restriction. It does not travel as such: the order request turns it into an
    // empty symbolCode and side.
    m->currencyPairEnum = QStringLiteral("-1");
    m->sellBuyTypeEnum = QStringLiteral("-1");
    m->dealingTypeEnum = QStringLiteral("-1");
    m->recepTransferTypeEnum = QStringLiteral("-1");
    m->subjectEnum = QStringLiteral("-1");
    return m;
}

// Fixture that joins a logged-in session with the service its base class provides as sim. The
// tests keep in step with the screens through resultsShown(): open() waits for 1, and a test then
// adds one for each further search it expects to be answered, before it looks at the rows or at
// the recorded requests.
class HistoryScreensSimTest : public SimSuiteTest<HistoryScreensSimTest>
{
public:
    static QStringList simArguments() { return HistorySession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        // A fatal failure in the base only leaves the base's own SetUp. Without this check the
        // next lines would dereference a sim that may not have started.
        if (HasFatalFailure())
            return;
        QString why;
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // with a session that did not start.
        ASSERT_TRUE(session.start(*sim, &why, HistorySession::Feed::None)) << why.toStdString();
    }
    void TearDown() override
    {
        // The order matters: first the workers finish while the session they ask through still
        // stands, then the events they posted to the main thread run, and the session stops last.
        historysearch::waitForIdle();
        processMainEvents(20);
        // Both panel handlers outlive a test, and the tests install lambdas that refer to their
        // own local variables. Left in place, they would point to variables that are gone.
        HistoryListScreen::setCsvSavePanelForTesting(nullptr);
        setPrintPanelForTesting(nullptr);
        session.stop();
    }
    // Shows the screen with the condition and waits for its first result.
    template <class Screen>
    std::unique_ptr<Screen> open(const std::shared_ptr<HistorySearchModel> &condition = wholeHistory())
    {
        auto screen = std::make_unique<Screen>();
        // The condition goes in before the screen is shown, so that the first search already asks
        // with it.
        screen->setHistorySearchModel(condition);
        screen->resize(1100, 420);
        screen->show();
        // The expectation is not fatal because ASSERT_ macros need a function that returns void.
        // After a time-out the caller still gets its screen, with the failure recorded.
        EXPECT_TRUE(testsupport::waitFor([&] { return screen->resultsShown() == 1; }));
        return screen;
    }
    // The number is the total since the screen was made, not an increase. Waiting for
    // isSearching() to fall as well keeps a test from reading a screen whose next search is under
    // way. A fatal failure here ends only this helper, and the calling test goes on.
    template <class Screen>
    static void waitForResult(Screen &screen, int shown)
    {
        ASSERT_TRUE(testsupport::waitFor([&] { return screen.resultsShown() == shown && !screen.isSearching(); }));
    }
    // Emits the header's own signal instead of sending a mouse event, so the column need not be
    // scrolled into view. The binding turns the identifier into an index, which frees the tests
    // from the order of the columns.
    static void clickTitle(HistoryListScreen &screen, const QString &identifier)
    {
        QHeaderView *header = screen.contentTable()->horizontalHeader();
        emit header->sectionClicked(screen.contentTable()->binding()->logicalIndexOf(identifier));
    }
    // Reads the values behind the rows of the loaded page, with an empty string where a row has
    // none.
    static QStringList column(const HistoryListScreen &screen, const QString &identifier)
    {
        QStringList out;
        for (int r = 0; r < screen.contentTable()->rowCount(); ++r)
            out.append(textOrEmpty(screen.contentTable()->rowAt(r)->valueForKey(identifier)));
        return out;
    }

    HistorySession session;
    // Collects the title and message of boxes put up during a test. Tests that expect silence
    // check that the collection stayed empty.
    historytest::BoxWatcher boxes;
};

// The results are counted through the whole test: 1 for opening, 2 for the choice of page 3, then
// 3 to 7 for the five title clicks.
TEST_F(HistoryScreensSimTest, OrderHistoryAsksForItsConditionAndPagesAndSortsOnTheService)
{
    auto screen = open<OrderHistoryCtrl>();
    const QList<QJsonObject> asked = session.requestsTo(kOrders);
    // Exactly one request, so setting the condition and showing the screen together start a single
    // search.
    ASSERT_EQ(asked.size(), 1);
    const QJsonObject cond = obj(asked.at(0), "orderSearchConditionDto");
    EXPECT_EQ(str(cond, "orderReceivedDateTimeFrom"), QStringLiteral("2000.01.01.00.00.00"));
    EXPECT_EQ(str(cond, "orderReceivedDateTimeTo"), textOrEmpty(screen->historySearchModel()->strTimeTo1));
    // The "-1" of pair and side has become an empty string. The execution time is empty too,
    // because an order search is bounded by the time the order was received.
    EXPECT_EQ(str(cond, "symbolCode"), QString());
    EXPECT_EQ(str(cond, "side"), QString());
    EXPECT_EQ(str(cond, "orderStatus"), QStringLiteral("0"));
    EXPECT_EQ(str(cond, "execDateTimeFrom"), QString());
    // The paging block is compared as a whole, so an extra or missing field fails as well. Numbers
    // travel as text, and pages count from 1.
    EXPECT_EQ(obj(cond, "tableResultConditionDto"),
              (QJsonObject{{QStringLiteral("pageRowSize"), QStringLiteral("100")},
                           {QStringLiteral("pageIndex"), QStringLiteral("1")},
                           {QStringLiteral("sortname"), QString()},
                           {QStringLiteral("sortorder"), QString()}}));

    // The archive and the account's one order: three pages.
    const qint64 total = leadingInt64(screen->totalCountFromServer());
    // The page arithmetic below rests on these limits, hence the fatal checks. With 100 rows a
    // page, 201 to 300 records give three pages: 250 records, for example, split into 100, 100 and
    // 50.
    ASSERT_GT(total, 200);
    ASSERT_LE(total, 300);
    EXPECT_EQ(screen->controls().popupQuantity->count(), 3);
    EXPECT_EQ(screen->contentTable()->rowCount(), 100);
    EXPECT_TRUE(screen->controls().btnCSV->isEnabled());
    EXPECT_TRUE(screen->controls().lblBeingSearch->isHidden());
    EXPECT_EQ(screen->titleStr().left(localizedString(QStringLiteral("OHW_OrderHistory")).size()),
              localizedString(QStringLiteral("OHW_OrderHistory")));

    screen->controls().popupQuantity->setCurrentIndex(2);
    // Setting the index alone does not search, so the pop-up's action is called by hand. The
    // entries count from 0, so entry 2 asks for pageIndex "3".
    screen->popupQuantityAction(2);
    waitForResult(*screen, 2);
    // The last page holds what two full pages leave over, 50 rows out of 250.
    EXPECT_EQ(screen->contentTable()->rowCount(), total - 200);
    EXPECT_EQ(str(obj(obj(session.requestsTo(kOrders).last(), "orderSearchConditionDto"), "tableResultConditionDto"),
                  "pageIndex"),
              QStringLiteral("3"));

    // Three clicks on a title: ascending, descending, the service's order;
    // the page stays.
    struct Click
    {
        const char *column;
        const char *sortname;
        const char *sortorder;
    };
    // The clicks build on one another. The third one clears the sort on orderQty, and a click on a
    // different column starts at ascending again. The column's identifier and the name the service
    // sorts by can differ: orderQty is sent as "orderQry" and orderSubId as "orderMethod".
    const Click clicks[] = {{"orderQty", "orderQry", "ASC"},
                            {"orderQty", "orderQry", "DESC"},
                            {"orderQty", "", ""},
                            {"symbolCode", "symbolCode", "ASC"},
                            {"orderSubId", "orderMethod", "ASC"}};
    int shown = 2;
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.column);
        clickTitle(*screen, QString::fromLatin1(c.column));
        // One click must lead to one more result. The wait also makes sure that the request read
        // next is the one this click caused.
        waitForResult(*screen, ++shown);
        const QJsonObject paging =
            obj(obj(session.requestsTo(kOrders).last(), "orderSearchConditionDto"), "tableResultConditionDto");
        EXPECT_EQ(str(paging, "sortname"), QString::fromLatin1(c.sortname));
        EXPECT_EQ(str(paging, "sortorder"), QString::fromLatin1(c.sortorder));
        EXPECT_EQ(str(paging, "pageIndex"), QStringLiteral("3"));
        if (QByteArray(c.sortname) == "orderQry") {
            // The service sorts before it cuts the pages, so page 3 is itself in order and its two
            // ends show the direction. Equal ends are allowed, since lots repeat.
            const QStringList lots = column(*screen, QStringLiteral("orderQty"));
            ASSERT_FALSE(lots.isEmpty());
            if (QByteArray(c.sortorder) == "ASC")
                EXPECT_LE(lots.first().toInt(), lots.last().toInt());
            else
                EXPECT_GE(lots.first().toInt(), lots.last().toInt());
        }
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Sends three conditions through the dialog to one and the same screen. Each dialog starts from
// the record the round before left on the screen, so period, pair and side are set anew every
// time, even where the entry is 0.
TEST_F(HistoryScreensSimTest, ADecidedConditionBecomesTheRequestFromTheFirstPage)
{
    // With the clock at 20 January 2026, "this month" runs from the 1st to the 31st and "today" is
    // the 20th, whatever day the test runs on.
    historyperiod::setClockForTesting([] { return QDateTime(QDate(2026, 1, 20), QTime(10, 0)); });
    struct Case
    {
        const char *name;
        // These are entries of the pop-ups, not codes. The two run in opposite order for the side:
        // entry 1 (sold) asks with "2", entry 2 (bought) with "1".
        int period, pair, side;
        const char *from, *to, *symbolCode, *sideCode;
    };
    // Pair entry 1 is the user's first pair (USD/JPY, code "1").
    const Case cases[] = {
        {"all pairs, both sides, this month", 1, 0, 0, "2026.01.01.00.00.00", "2026.01.31.23.59.59", "", ""},
        {"USD/JPY sold today", 2, 1, 1, "2026.01.20.00.00.00", "2026.01.20.23.59.59", "1", "2"},
        {"USD/JPY bought today", 2, 1, 2, "2026.01.20.00.00.00", "2026.01.20.23.59.59", "1", "1"},
    };
    auto screen = open<OrderHistoryCtrl>();
    int shown = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        screen->controls().popupQuantity->setCurrentIndex(1); // a later page, before the new condition
        HistorySearchConditionInputDlgCtrl dialog;
        // The screen itself receives the decided record, so btnDecice() below leads straight to
        // its next search.
        dialog.setDelegateSubWin(screen.get());
        dialog.prepareReSearch(HistorySearchConditionInputDlgCtrl::OrderReSearch, screen->historySearchModel());
        // Each pop-up gets its index first and its handler second, because the handler reads the
        // entry that is current when it is called.
        dialog.popDurationBox()->setCurrentIndex(c.period);
        dialog.popDuration();
        dialog.popCurrencyPair()->setCurrentIndex(c.pair);
        dialog.actCurrencyPair();
        // In an order search the dealing-type pop-up holds the sides, which is why the side goes
        // in here.
        dialog.popDealingType()->setCurrentIndex(c.side);
        dialog.actDealingType();
        dialog.btnDecice();
        waitForResult(*screen, ++shown);
        const QJsonObject cond = obj(session.requestsTo(kOrders).last(), "orderSearchConditionDto");
        EXPECT_EQ(str(cond, "orderReceivedDateTimeFrom"), QString::fromLatin1(c.from));
        EXPECT_EQ(str(cond, "orderReceivedDateTimeTo"), QString::fromLatin1(c.to));
        EXPECT_EQ(str(cond, "symbolCode"), QString::fromLatin1(c.symbolCode));
        EXPECT_EQ(str(cond, "side"), QString::fromLatin1(c.sideCode));
        EXPECT_EQ(str(obj(cond, "tableResultConditionDto"), "pageIndex"), QStringLiteral("1"));
        EXPECT_EQ(screen->pageIndex(), QStringLiteral("1"));
    }
    // TearDown leaves the clock alone, so the test has to reach this line. A clock left pinned
    // would shift the periods of later tests in the same process.
    historyperiod::setClockForTesting(nullptr);
}

TEST_F(HistoryScreensSimTest, AnEmptyResultHasOnePageOfNoneAndNoExport)
{
    auto condition = wholeHistory();
    // Changing the two texts is enough to move the search to one day in 2001, although the date
    // fields of the record still span the whole history.
    condition->strTimeFrom = QStringLiteral("2001.01.01.00.00.00");
    condition->strTimeTo1 = QStringLiteral("2001.01.02.00.00.00");
    auto screen = open<DealingHistoryViewCtrl>(condition);
    EXPECT_EQ(screen->contentTable()->rowCount(), 0);
    ASSERT_EQ(screen->controls().popupQuantity->count(), 1);
    // An empty result still gets an entry, the number 0 with its unit. With no other page to
    // choose, the pop-up is disabled.
    EXPECT_EQ(screen->controls().popupQuantity->itemText(0),
              QStringLiteral("0") + localizedString(QStringLiteral("OHW_Quantity")));
    EXPECT_FALSE(screen->controls().popupQuantity->isEnabled());
    EXPECT_FALSE(screen->controls().btnCSV->isEnabled());
    EXPECT_TRUE(screen->contentTable()->isEnabled());
    for (int i = 0; i < screen->totalsBox()->count(); ++i)
        EXPECT_EQ(screen->totalsBox()->valueLabel(i)->text(), QStringLiteral("0"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// One screen goes through three refusals in a row and then a search that succeeds, so what one
// case shows must be gone in the next.
TEST_F(HistoryScreensSimTest, RefusalsShowABoxTheBusyLineOrNothing)
{
    struct Case
    {
        const char *name;
        const char *code;
        bool box;
        bool line;
    };
    const Case cases[] = {
        {"a refusal", "WCDA_HISTORY_0001", true, false},
        {"a busy service", "WRMA_INTERCEPTOR_0012", false, true},
        {"a code the application reports itself", "WRMA_SORRY_0001", false, false},
    };
    auto screen = open<TransferHistoryViewCtr>();
    int shown = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes from the case before would spoil the count below.
        boxes.clear();
        // The fault is set again for each case. None is set for the search after the loop, which
        // succeeds.
        session.fault(kCashFlows, QStringLiteral("result"), QString::fromLatin1(c.code), 1, 0,
                      QStringLiteral("The search was refused"));
        screen->btnUpdateAction();
        // A refused search counts as a result shown too, so the same wait serves for refusals and
        // answers.
        waitForResult(*screen, ++shown);
        if (c.box) {
            // The box may come up later than the result is counted, so it gets a wait of its own.
            ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
        }
        EXPECT_EQ(boxes.boxes().size(), c.box ? 1 : 0);
        if (c.box) {
            EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("CM_DLG_WD_Error_Title")));
            EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("The search was refused"));
        }
        // The busy line and the time of the result take turns: when one is visible the other is
        // hidden.
        EXPECT_EQ(!screen->controls().lblRequestHistoryError->isHidden(), c.line);
        EXPECT_EQ(screen->controls().lblDateTimeNow->isHidden(), c.line);
        // A refusal does not leave the rows of an earlier search standing, and without rows there
        // is nothing to export.
        EXPECT_EQ(screen->contentTable()->rowCount(), 0);
        EXPECT_FALSE(screen->controls().btnCSV->isEnabled());
    }
    // The next search hides the line again.
    screen->btnUpdateAction();
    waitForResult(*screen, ++shown);
    EXPECT_TRUE(screen->controls().lblRequestHistoryError->isHidden());
    EXPECT_GT(screen->contentTable()->rowCount(), 0);
}

// Three searches start but only two results are shown: opening gives the first, page 3 stays held
// at the service, and page 2 gives the second.
TEST_F(HistoryScreensSimTest, ANewerSearchSupersedesTheOneThatRuns)
{
    auto screen = open<OrderHistoryCtrl>();
    // The next search hangs at the service (its answer held); the one after
    // it does not.
    session.fault(kOrders, QStringLiteral("hold"));
    screen->controls().popupQuantity->setCurrentIndex(2);
    screen->popupQuantityAction(2); // page 3, held at the service
    // The held request must have reached the service before the next search starts, or the hold
    // could catch the request for page 2 instead.
    ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kOrders) == 2; }));
    screen->controls().popupQuantity->setCurrentIndex(1);
    screen->popupQuantityAction(1); // page 2
    waitForResult(*screen, 2);
    EXPECT_EQ(screen->searchesStarted(), 3);
    EXPECT_EQ(screen->contentTable()->rowCount(), 100);
    EXPECT_EQ(screen->pageIndex(), QStringLiteral("2"));
    // The held search was cut short: its worker is gone, nothing more came.
    ASSERT_TRUE(testsupport::waitFor([] { return historysearch::activeCount() == 0; }));
    // Runs whatever may still be queued for the main thread, so that a late result would show in
    // the checks that follow.
    processMainEvents(50);
    EXPECT_EQ(screen->resultsShown(), 2);
    EXPECT_EQ(screen->pageIndex(), QStringLiteral("2"));
}

// The session ends while a search is about to ask (held on its worker
// before its request): the end cuts it short and returns only once it has
// asked (refused unsent) and ended, so that no search goes on with the
// service client the session is about to take away.
TEST_F(HistoryScreensSimTest, TheSessionsEndWaitsForASearchAboutToAsk)
{
    testsupport::RequestGate gate;
    // Declared after the gate, so it runs before the gate is destroyed, also when a fatal check
    // leaves the test early. The worker holds a reference to the gate and must have ended by then.
    const auto letGo = qScopeGuard([&gate] {
        gate.open();
        historysearch::waitForIdle();
    });
    LogRecorder log;
    std::stop_source screen; // the screen's own, not stopped here
    WebService *service = session.client.get();
    // The work runs on a worker thread. It takes the service as a plain pointer, which stays valid
    // because the guard waits for the worker before the fixture stops the session.
    historysearch::start(screen.get_token(), [&gate, service] {
        gate.hold();
        NSCustomResult result;
        TableResultConditionDto page;
        service->getOrderDetailByCondition(QStringLiteral("1"), QString(), QString(), page, result, std::nullopt);
    });
    // From here on the worker stands right before its request, the moment at which the session's
    // end has to meet it.
    ASSERT_TRUE(testsupport::waitFor([&] { return gate.held() == 1; }));

    AppSession::endRequestsOf(*session.client);
    // The test has not opened the gate itself, yet the search must be past it once the call
    // returns. That shows that the end both freed the search and waited for it.
    EXPECT_EQ(gate.passed(), 1) << "the session's end returned while a search was still to ask";
    EXPECT_EQ(historysearch::activeCount(), 0);
    // The one log line shows that the request was turned away before it was sent.
    EXPECT_EQ(log.withPrefix(QStringLiteral("Pull not sent: ")).size(), 1);
}

// Covers the two fates of a closed screen: destroyed right after the answer is released, and kept
// while the late answer comes in.
TEST_F(HistoryScreensSimTest, AResultAfterTheScreenClosedTouchesNothing)
{
    {
        // Closed by its frame while the search runs (its answer held until
        // then), then destroyed.
        session.fault(kContracts, QStringLiteral("hold"));
        // Built by hand, since open() would wait for a first result and the answer is being held.
        auto screen = std::make_unique<DealingHistoryViewCtrl>();
        screen->setHistorySearchModel(wholeHistory());
        screen->show();
        // Closing has to wait until the request is at the service. Otherwise the screen might
        // close before there was an answer to hold.
        ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kContracts) == 1; }));
        screen->closeScreen();
        session.releaseHeld();
        EXPECT_EQ(screen->resultsShown(), 0);
        // The screen goes while its answer may still be on the way, so a delivery that relied on
        // the screen would touch a destroyed object.
        screen.reset();
    }
    {
        // Closed and kept: the late result changes nothing of it.
        session.fault(kCashFlows, QStringLiteral("hold"));
        TransferHistoryViewCtr screen;
        screen.setHistorySearchModel(wholeHistory());
        screen.show();
        ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kCashFlows) == 1; }));
        screen.closeScreen();
        session.releaseHeld();
        // Once no worker is left and the queued events have run, the late answer has had its
        // chance to reach the screen.
        ASSERT_TRUE(testsupport::waitFor([] { return historysearch::activeCount() == 0; }));
        processMainEvents(50);
        EXPECT_EQ(screen.resultsShown(), 0);
        EXPECT_EQ(screen.contentTable()->rowCount(), 0);
        // Nor does it start another.
        screen.btnUpdateAction();
        EXPECT_EQ(session.countOf(kCashFlows), 1);
    }
    historysearch::waitForIdle();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Asks the service directly for the same totals and compares them with the labels. The expected
// figures thus come from the reply and not from the rows of the page.
TEST_F(HistoryScreensSimTest, DealingAndCashFlowTotalsAreTheServicesForTheWholeCondition)
{
    auto dealings = open<DealingHistoryViewCtrl>();
    const QJsonObject reply =
        sim->post(QStringLiteral("fx/") + kContracts,
                  {{QStringLiteral("sessionId"), session.client->sessionId()},
                   {QStringLiteral("contractSearchConditionDto"),
                    QJsonObject{{QStringLiteral("execDateTimeFrom"), QStringLiteral("2000.01.01.00.00.00")}}}})
            .json;
    // The keys stand in the order of the labels in the totals box. Index i has to mean the same
    // total in both.
    const char *keys[] = {"totalExecQty", "totalProfitLoss", "totalSwapProfitLoss", "totalSettleProfitLoss",
                          "totalPipProfitLoss"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dealings->totalsBox()->valueLabel(i)->text(), groupedIntegerText(str(reply, keys[i]))) << keys[i];

    auto flows = open<TransferHistoryViewCtr>();
    const QJsonObject cash = sim->post(QStringLiteral("fx/") + kCashFlows,
                                       {{QStringLiteral("sessionId"), session.client->sessionId()},
                                        {QStringLiteral("cashFlowSearchConditionDto"), QJsonObject()}})
                                 .json;
    // The expected text goes through the screen's own formatting, so the comparison is about the
    // amount and not about how it is written.
    EXPECT_EQ(flows->totalsBox()->valueLabel(0)->text(),
              TransferHistoryViewCtr::totalText(str(cash, "totalFoundAmount")));
    EXPECT_EQ(flows->totalsBox()->valueLabel(2)->text(),
              TransferHistoryViewCtr::totalText(str(cash, "totalNetAmount")));
    // Without an amount other than zero, the comparisons above could hold for an empty history as
    // well.
    EXPECT_NE(flows->totalsBox()->valueLabel(0)->text(), QStringLiteral("0"));
    // Grouped in the list, without the grouping in the file.
    const QStringList amounts = column(*flows, QStringLiteral("depositAmount"));
    // At least one amount must carry a comma in the list, or the check of the file below would
    // prove nothing.
    ASSERT_TRUE(std::any_of(amounts.cbegin(), amounts.cend(), [](const QString &a) { return a.contains(u','); }));
    const QList<QStringList> rows = flows->csvRows();
    // The cells of a CSV row follow the columns shown, so the position comes from the same list of
    // identifiers.
    const int depositColumn = int(flows->contentTable()->shownIdentifiers().indexOf(QStringLiteral("depositAmount")));
    // Rows 0 and 1 hold the condition and row 2 the titles, so the data starts at row 3.
    for (qsizetype r = 3; r < rows.size(); ++r)
        EXPECT_FALSE(rows.at(r).at(depositColumn).contains(u','));
}

TEST_F(HistoryScreensSimTest, CsvOfThePageShownInTheChosenEncoding)
{
    auto screen = open<OrderHistoryCtrl>();
    QTemporaryDir dir;
    const QList<QStringList> rows = screen->csvRows();
    // The condition block, the titles, the page's rows.
    ASSERT_EQ(rows.size(), 3 + 100);
    EXPECT_EQ(rows.at(0),
              (QStringList{localizedString(QStringLiteral("OHW_Duration")), QStringLiteral("from"),
                           QStringLiteral("to"), localizedString(QStringLiteral("OHW_CurrencyPair")),
                           localizedString(QStringLiteral("OHW_SellBuyType"))}));
    // Row 1 holds the values under the captions of row 0. Cell 3 is the pair, and "-1" appears
    // there as the text for all pairs.
    EXPECT_EQ(rows.at(1).at(3), localizedString(QStringLiteral("HSC_compCurrent")));
    EXPECT_EQ(rows.at(2).size(), screen->contentTable()->shownIdentifiers().size());
    const int side = int(screen->contentTable()->shownIdentifiers().indexOf(QStringLiteral("buySellType")));
    for (qsizetype r = 3; r < rows.size(); ++r)
        EXPECT_TRUE(rows.at(r).at(side) == localizedString(QStringLiteral("CODE_SIDE_1"))
                    || rows.at(r).at(side) == localizedString(QStringLiteral("CODE_SIDE_2")));
    // The encoding goes into the file name as well, so each round reads a file of its own and not
    // one left by the round before.
    for (unsigned long encoding :
         {platform::TextEncoding::UnicodeStringEncoding, platform::TextEncoding::UTF8StringEncoding,
          platform::TextEncoding::ShiftJISStringEncoding}) {
        SCOPED_TRACE(encoding);
        const QString path = dir.filePath(QStringLiteral("orders-%1.csv").arg(encoding));
        // Stands in for the save panel and answers at once with the path and encoding the user
        // would have chosen.
        HistoryListScreen::setCsvSavePanelForTesting([&](QWidget *) {
            return HistoryListScreen::CsvTarget{path, encoding};
        });
        screen->btn_CSVOutput();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.startsWith("\xFF\xFE"), encoding == platform::TextEncoding::UnicodeStringEncoding);
        // The UTF-16 byte order mark belongs at the start of the file and nowhere else. Encoding
        // row by row could repeat it, which the count would catch.
        EXPECT_EQ(bytes.count(QByteArray("\xFF\xFE", 2)),
                  encoding == platform::TextEncoding::UnicodeStringEncoding ? 1 : 0);
        // Each row ends with one line feed, the last one included: 103 rows give 103.
        EXPECT_EQ(bytes.count('\n'), rows.size());
    }
    // A file that cannot be written: a box names it in the user's words (the
    // file's name, not the whole path, which goes to the log), nothing is left.
    const QString bad = dir.filePath(QStringLiteral("no-such-folder/orders.csv"));
    HistoryListScreen::setCsvSavePanelForTesting([&](QWidget *) {
        return HistoryListScreen::CsvTarget{bad, platform::TextEncoding::UTF8StringEncoding};
    });
    screen->btn_CSVOutput();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_TRUE(boxes.boxes().at(0).message.startsWith(localizedString(QStringLiteral("PLS_CSV_Write_Error"))));
    EXPECT_TRUE(boxes.boxes().at(0).message.contains(QStringLiteral("orders.csv")));
    EXPECT_FALSE(boxes.boxes().at(0).message.contains(dir.path()));
    EXPECT_FALSE(QFile::exists(bad));
    // Cancelled: nothing.
    boxes.clear();
    HistoryListScreen::setCsvSavePanelForTesting([](QWidget *) { return std::nullopt; });
    screen->btn_CSVOutput();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(HistoryScreensSimTest, PrintingPutsTheListUnderItsCaptionsOnLandscapeA4)
{
    auto screen = open<DealingHistoryViewCtrl>();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dealings.pdf"));
    // Both variables start with values other than the expected ones, so the test also fails if the
    // handler is never called.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId size = QPageSize::Letter;
    // Takes the place of the print panel. It notes the page layout as the screen prepared it,
    // before it redirects the printer to a PDF file, and then has the list painted there.
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &paint) {
        orientation = printer.pageLayout().orientation();
        size = printer.pageLayout().pageSize().id();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        paint(printer);
        return true;
    });
    const QStringList captions = screen->printCaptionLines();
    ASSERT_EQ(captions.size(), 3);
    EXPECT_EQ(captions.at(0), screen->titleStr());
    EXPECT_TRUE(captions.at(2).endsWith(screen->controls().popupQuantity->currentText()));
    QRectF capture;
    // The captured area must be taller than the header, which means that rows are in the picture
    // too.
    EXPECT_FALSE(screen->printImage(&capture).isNull());
    EXPECT_GT(capture.height(), screen->contentTable()->horizontalHeader()->height());
    screen->controls().gearMenuItem1->trigger();
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_EQ(size, QPageSize::A4);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with these characters, so the painting did produce a document.
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(HistoryScreensSimTest, TheChangeHistoryOfAChangedOrderNewestFirst)
{
    auto screen = open<OrderHistoryCtrl>();
    HistoryTableView *table = screen->contentTable();
    // -1 means not found. The loop keeps the first row of each kind, and the checks after it stop
    // the test if the page lacks one of them.
    int changed = -1, plain = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QString flag = textOrEmpty(table->rowAt(r)->valueForKey(QStringLiteral("correctDetailFlag")));
        if (flag == u"1" && changed < 0)
            changed = r;
        if (flag != u"1" && plain < 0)
            plain = r;
    }
    ASSERT_GE(changed, 0);
    ASSERT_GE(plain, 0);
    // With no row selected the button is off. It then follows the flag of the selected row in both
    // directions.
    EXPECT_FALSE(screen->btnChangingHistory()->isEnabled());
    table->selectRow(changed);
    EXPECT_TRUE(screen->btnChangingHistory()->isEnabled());
    table->selectRow(plain);
    EXPECT_FALSE(screen->btnChangingHistory()->isEnabled());

    const HistoryRowPtr row = table->rowAt(changed);
    OrderHistoryConfirmCtrl dialog;
    // Order and pair come from the selected row and must be set before windowDidLoad(), which
    // sends the request that carries the order's id.
    dialog.setStringOrderId(textOrEmpty(row->valueForKey(QStringLiteral("orderId"))));
    dialog.setStringCurrencyPair(textOrEmpty(row->valueForKey(QStringLiteral("symbolCode"))));
    dialog.windowDidLoad();
    ASSERT_TRUE(testsupport::waitFor([&] { return dialog.isLoadFinished(); }));
    const QList<QJsonObject> asked =
        session.requestsTo(QStringLiteral("orderSearchDetailService/getOrderDetailByCondition"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(str(asked.at(0), "orderId"), dialog.stringOrderId());
    ASSERT_EQ(dialog.contentTable()->rowCount(), 3);
    QStringList times;
    for (int r = 0; r < 3; ++r)
        times.append(
            textOrEmpty(dialog.contentTable()->rowAt(r)->valueForKey(QStringLiteral("correctionCompleteDateTime"))));
    QStringList sorted = times;
    // The times are sorted as text, newest first, which matches the order in time for texts that
    // begin with the year. Equal times do no harm.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(times, sorted);
    EXPECT_TRUE(dialog.lblContent()->text().contains(dialog.stringOrderId()));
    EXPECT_TRUE(dialog.lblContent()->text().contains(dialog.stringCurrencyPair()));
    EXPECT_FALSE(dialog.lblDateTImeNow()->isHidden());
}

} // namespace
