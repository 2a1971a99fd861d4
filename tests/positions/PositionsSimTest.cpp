// The order and position screens against the local trading service, fed by
// its push stream and the 1.0 s list tick as in the program: orders and
// positions appearing and leaving live, cancellation of a single order and
// of an OCO, lock and unlock, the one-click settlement, the close-and-reverse
// (its execution in time, and held back past the wait), the position
// summary's one-click settlement and the automatic settlement setting; and
// a position settled at market through the settlement window the position
// list opens, the list following; and the gallery: every screen and the
// dialogs with the service's demo data in both themes and languages.
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "core/LocalizedText.h"
#include "orders/OrderSimSession.h"
#include "orders/window/OrderWinCtrl.h"
#include "../ui/RenderCheck.h"
#include "positions/autosettle/AmountGivenWinCtrl.h"
#include "positions/margin/MarginStatusViewCtrl.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderCancelConfirmDlg.h"
#include "positions/orderlist/OrderListCtrl.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "positions/combined/PositionAndOrderListCtr.h"
#include "positions/summary/PositionGatherWinCtr.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "settlement/single/CloseOrderDlgCtrl.h"
#include "settlement/answer/SettlementWindows.h"
#include "ui/theme/WidgetColors.h"
#include "ui/theme/ColorDataBases.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"

using ordertest::OrderSimSession;

namespace {

const QString kExit = QStringLiteral("positionExitOrderService/executePositionExitOrder");
const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");
const QString kDelete = QStringLiteral("orderDeleteService/executeOrderDelete");
const QString kLock = QStringLiteral("positionLockService/update");
const QString kSearch = QStringLiteral("positionSearchService/getPositionInfomationByCondition");
const QString kAll = QStringLiteral("allSettlementService/executeAllSettlement");
const QString kAutoUpdate = QStringLiteral("autoSettlementService/update");

QJsonObject newLeg(const char *subId, const char *type, const char *priceKey, const char *price)
{
    return {{QStringLiteral("orderSubId"), QLatin1String(subId)},
            {QStringLiteral("symbolCode"), QStringLiteral("1")},
            {QStringLiteral("orderQty"), QStringLiteral("1")},
            {QStringLiteral("orderType"), QLatin1String(type)},
            {QStringLiteral("side"), QStringLiteral("1")},
            {QStringLiteral("openClose"), QStringLiteral("1")},
            {QStringLiteral("orderExpireType"), QStringLiteral("1")},
            {QLatin1String(priceKey), QLatin1String(price)}};
}

class PositionsSimTest : public SimSuiteTest<PositionsSimTest>
{
public:
    // Rates move, so the push stream is live and the list tick runs.
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("200")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
        setOrderRequests(&OrderWinCtrl::orderRequestsAnswer());
        WebService &client = *session.client;
        DataProvider &cache = session.cache;
        Calculation *calculation = session.dispatchCalculation.get();
        ASSERT_TRUE(runOnWorker([&] {
            NSCustomResult r;
            cache.setAutoSettlementSettingSearchDtoForCalculating(client.getAutoSettlementSettingSearchDto(r));
            return OrdersAndPositionsSearch::reload(client, cache, calculation);
        }));
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.oneClick = true;
            o.oneClickDotenOrder = true;
            o.positionLock = true;
            o.dealAcceptance = true;
        });
        session.manager->startTimerUpdateUI();
        watcher.setAction([](QDialog *d) {
            if (auto *alert = qobject_cast<AlertDlgCtrl *>(d))
                alert->actOk();
            else if (auto *confirm = qobject_cast<ConfirmDlgCtrl *>(d))
                confirm->actOk();
            else
                d->reject();
        });
    }
    void TearDown() override
    {
        if (session.manager)
            session.manager->stopTimerUpdateUI();
        screens.clear();
        setOrderRequests(nullptr);
        session.stop();
    }

    template <class Screen>
    Screen *open(int type)
    {
        auto *screen = new Screen();
        screens.emplace_back(screen);
        // On the theme's background, as the main window's frames draw it.
        setBackgroundColour(screen, ColorDataBases::colorTheme());
        screen->ensureLoaded();
        screen->resize(1000, 500);
        screen->show();
        screen->openFanOut(type, 0);
        return screen;
    }

    // The shown rows' position ids with their sides.
    static QStringList positionsOf(const PositionListCtrl &list)
    {
        QStringList out;
        for (const auto &row : list.dataList())
            out.append(QStringLiteral("%1:%2:%3").arg(row->symbolCode, row->side, row->exitPossibleQty));
        out.sort();
        return out;
    }
    static int rowOf(const PositionListCtrl &list, const QString &symbolCode, const QString &side)
    {
        const auto rows = list.dataList();
        for (int r = 0; r < rows.size(); ++r)
            if (rows.at(r)->symbolCode == symbolCode && rows.at(r)->side == side)
                return r;
        return -1;
    }
    static QStringList ordersOf(const OrderTableController &list)
    {
        QStringList out;
        for (const auto &row : list.dataList())
            out.append(row->orderIdAndSubID);
        return out;
    }
    QString place(const QString &path, QJsonObject body)
    {
        body.insert(QStringLiteral("sessionId"), textOrEmpty(session.client->mUserInfo()->sessionId));
        const SimHttpReply reply = sim->post(QStringLiteral("fx/") + path, body);
        return reply.json.value(QStringLiteral("orderId")).toString();
    }
    static bool idle() { return !PositionListCtrl::positionListOneClickBusy(); }

    OrderSimSession session;
    positionstest::ModalWatcher watcher;
    std::vector<std::unique_ptr<QWidget>> screens;
};

} // namespace

TEST_F(PositionsSimTest, OrdersAndPositionsMoveLiveAndOrdersAreCancelled)
{
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    auto *orders = open<OrderListViewCtr>(OrderListViewCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    // demo01's two positions and its resting order, from the list tick.
    ASSERT_TRUE(
        testsupport::waitFor([&] { return positions.dataList().size() == 2 && orders->dataList().size() == 1; }));
    EXPECT_EQ(positionsOf(positions), (QStringList{"1:1:2", "9:2:1"}));

    // A market order opens a position, a limit order rests: both appear.
    place(kNormal, {{QStringLiteral("inputOrderDto"), newLeg("1", "1", "price", "")}});
    const QString single = place(kNormal, {{QStringLiteral("inputOrderDto"), newLeg("1", "2", "price", "1.000")}});
    const QString oco =
        place(QStringLiteral("compositOrderService/executeCompositOrder"),
              {{QStringLiteral("inputOrderDtoOfFirst"), newLeg("11", "2", "price", "1.000")},
               {QStringLiteral("inputOrderDtoOfSecond"), newLeg("12", "3", "triggerPrice", "999.000")}});
    ASSERT_FALSE(single.isEmpty());
    ASSERT_FALSE(oco.isEmpty());
    ASSERT_TRUE(
        testsupport::waitFor([&] { return positions.dataList().size() == 3 && orders->dataList().size() == 4; }));

    // The single order: selected, cancelled through the confirmation.
    const auto cancel = [&](const QString &orderId) {
        QList<int> rows;
        const auto shown = orders->dataList();
        for (int r = 0; r < shown.size(); ++r)
            if (shown.at(r)->orderId == orderId)
                rows.append(r);
        orders->listTable()->selectRows({rows.first()});
        orders->deleteItemsSelected();
        OrderCancelConfirmDlg *dialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<OrderCancelConfirmDlg *>(w); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return int(-1);
        const int legs = int(dialog->dataList().size());
        dialog->doOK();
        return legs;
    };
    ASSERT_EQ(cancel(single), 1);
    EXPECT_EQ(session.requestsTo(kDelete).last().value(QStringLiteral("orderIds")).toArray(), QJsonArray{single});
    ASSERT_TRUE(testsupport::waitFor([&] { return orders->dataList().size() == 3; }));
    // Both legs of the OCO, one id.
    ASSERT_EQ(cancel(oco), 2);
    EXPECT_EQ(session.requestsTo(kDelete).last().value(QStringLiteral("orderIds")).toArray(), QJsonArray{oco});
    ASSERT_TRUE(testsupport::waitFor([&] { return orders->dataList().size() == 1; }));
    EXPECT_TRUE(watcher.messages.contains(localizedString(QStringLiteral("ORDER_DELETE_WARNING_MESSAGE"))));
    // The combined screen's order table lists settlement orders of the
    // selected positions only: none here.
    EXPECT_TRUE(ordersOf(*combined->orderList()).isEmpty());
}

// A resting order of the list, cancelled through its confirmation: the
// dialog (null when none came) once OK has been pressed.
class CancelSimTest : public PositionsSimTest
{
protected:
    void SetUp() override
    {
        PositionsSimTest::SetUp();
        if (HasFatalFailure())
            return;
        orders = open<OrderListViewCtr>(OrderListViewCtr::kScreenType);
        id = place(kNormal, {{QStringLiteral("inputOrderDto"), newLeg("1", "2", "price", "1.000")}});
        ASSERT_FALSE(id.isEmpty());
        ASSERT_TRUE(testsupport::waitFor([&] { return listed(); }));
    }
    bool listed() const
    {
        for (const auto &row : orders->dataList())
            if (row->orderId == id)
                return true;
        return false;
    }
    QPointer<OrderCancelConfirmDlg> cancel()
    {
        const auto shown = orders->dataList();
        for (int r = 0; r < shown.size(); ++r)
            if (shown.at(r)->orderId == id)
                orders->listTable()->selectRows({r});
        orders->deleteItemsSelected();
        QPointer<OrderCancelConfirmDlg> dialog;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<OrderCancelConfirmDlg *>(w); d && d->isVisible())
                dialog = d;
        if (dialog)
            dialog->doOK();
        return dialog;
    }

    OrderListViewCtr *orders = nullptr;
    QString id;
};

// The service sends a refusal's message percent-encoded; the box shows the
// text it meant, and the dialog comes back for another try.
TEST_F(CancelSimTest, ARefusalReadsAsTheServiceWroteIt)
{
    const QString refusal = QStringLiteral("取消できない注文です。 (WCDA_ORDER_0031)");
    session.fault(kDelete, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0031"), 1, refusal);
    QPointer<OrderCancelConfirmDlg> dialog = cancel();
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(watcher.messages.isEmpty());
    EXPECT_EQ(watcher.messages.last(), refusal);
    EXPECT_EQ(watcher.titles.last(), localizedString(QStringLiteral("ORDER_DELETE_WARNING_WINDOW_TITLE")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(listed());
    dialog->doCancel();
}

// Cancelled at the service, its answer lost on the way: never sent again;
// the dialog goes. The service client's box and then the box that says
// that the outcome is not known come one after the other, each alone, in
// front and taking a click; the word comes while the lists still wait to be
// read again, and the list then shows what the service holds (here without
// the push of the cancellation, which is kept back: only what is read
// again shows it).
TEST_F(CancelSimTest, AReplyLostIsNotSentAgainAndTheListShowsTheOrderGone)
{
    const auto live = qScopeGuard([&] { session.setExecutions(QStringLiteral("live")); });
    watcher.setAction([](QDialog *) {});
    testsupport::ServiceErrorBoxes errors(session.delegate, orders->window());
    for (const bool rereadsHeld : {false, true}) {
        SCOPED_TRACE(rereadsHeld ? "the re-reads held" : "the re-reads answered");
        session.setExecutions(QStringLiteral("live"));
        if (!listed()) {
            id = place(kNormal, {{QStringLiteral("inputOrderDto"), newLeg("1", "2", "price", "1.000")}});
            ASSERT_TRUE(testsupport::waitFor([&] { return listed(); }));
        }
        session.setExecutions(QStringLiteral("holdExecutions"));
        const int reloads = session.services.reloads;
        const int sent = session.countOf(kDelete);
        testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
        turns.start();
        session.fault(kDelete, QStringLiteral("lost"));
        QPointer<OrderCancelConfirmDlg> dialog = cancel();
        ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
        EXPECT_EQ(turns.told(),
                  localizedString(QStringLiteral("ORDER_DELETE_WARNING_WINDOW_TITLE")) + u'\n'
                      + localizedString(QStringLiteral("ORDER_DELETE_No_Reply")));
        EXPECT_FALSE(dialog && dialog->isVisible());
        EXPECT_EQ(session.countOf(kDelete), sent + 1);
        ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads == reloads + 1; }));
        EXPECT_TRUE(testsupport::waitFor([&] { return !listed(); }));
    }
}

TEST_F(PositionsSimTest, LockAndUnlockReachTheServiceAndTheRows)
{
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    ASSERT_TRUE(testsupport::waitFor([&] { return positions.dataList().size() == 2; }));
    const QString id = positions.dataList().at(rowOf(positions, "1", "1"))->positionId;
    struct Step
    {
        int tag;
        const char *status;
        bool locked;
        const char *message;
    };
    for (const Step &s :
         {Step{1, "1", true, "PLS_Position_lock_success"}, Step{2, "2", false, "PLS_Position_unlock_success"}}) {
        SCOPED_TRACE(s.status);
        positions.listTable()->selectRows({rowOf(positions, "1", "1")});
        positions.positionLockPopupButton(s.tag);
        const QJsonArray sent = session.requestsTo(kLock).last().value(QStringLiteral("positionLockDtos")).toArray();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.at(0)[QStringLiteral("positionId")].toString(), id);
        EXPECT_EQ(sent.at(0)[QStringLiteral("positionLockStatus")].toString(), QLatin1String(s.status));
        EXPECT_EQ(watcher.messages.last(), localizedString(QLatin1String(s.message)));
        ASSERT_TRUE(testsupport::waitFor([&] {
            const int row = rowOf(positions, "1", "1");
            return row >= 0 && positions.dataList().at(row)->isLocked() == s.locked;
        }));
    }
}

TEST_F(PositionsSimTest, OneClickSettlementAndCloseAndReverse)
{
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    ASSERT_TRUE(testsupport::waitFor([&] { return positions.dataList().size() == 2; }));
    const QString dealtPrefix = localizedString(QStringLiteral("ORD_Confirm_message_normal")).section(u'%', 0, 0);

    // One click settles the EUR/USD sell position and tells its price.
    positions.onButtonClick(rowOf(positions, "9", "2"));
    ASSERT_TRUE(testsupport::waitFor([&] { return idle() && !watcher.messages.isEmpty(); }));
    EXPECT_TRUE(watcher.messages.last().startsWith(dealtPrefix)) << watcher.messages.last().toStdString();
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(positions) == QStringList{"1:1:2"}; }));

    // Close-and-reverse of the USD/JPY buy 2: settled, then a sell of 2 opens.
    const int exitsBefore = session.countOf(kExit);
    const int searchesBefore = session.countOf(kSearch);
    positions.onButtonOneClickDotenOrderClick(rowOf(positions, "1", "1"));
    ASSERT_TRUE(testsupport::waitFor([&] { return idle(); }));
    EXPECT_EQ(session.countOf(kExit), exitsBefore + 1);
    const QJsonObject reverse = session.requestsTo(kNormal).last().value(QStringLiteral("inputOrderDto")).toObject();
    EXPECT_EQ(reverse.value(QStringLiteral("symbolCode")).toString(), QStringLiteral("1"));
    EXPECT_EQ(reverse.value(QStringLiteral("side")).toString(), QStringLiteral("2"));
    EXPECT_EQ(reverse.value(QStringLiteral("orderQty")).toString(), QStringLiteral("2"));
    // The position was read again, gone, before the reverse went out.
    EXPECT_EQ(session.countOf(kSearch), searchesBefore + 1);
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(positions) == QStringList{"1:2:2"}; }));
}

TEST_F(PositionsSimTest, ACloseAndReverseWithoutItsExecutionReadsThePositionFirst)
{
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    ASSERT_TRUE(testsupport::waitFor([&] { return positions.dataList().size() == 2; }));
    const QString id = positions.dataList().at(rowOf(positions, "9", "2"))->positionId;
    const int normalsBefore = session.countOf(kNormal);
    const int searchesBefore = session.countOf(kSearch);
    // The service settles and replies; its execution is held back.
    session.setExecutions(QStringLiteral("holdExecutions"));
    positions.onButtonOneClickDotenOrderClick(rowOf(positions, "9", "2"));
    EXPECT_TRUE(positions.dealWait()->isWaittingToShowPriceDlg());
    ASSERT_TRUE(
        testsupport::waitFor([&] { return session.countOf(kSearch) > searchesBefore; }, DealWait::kWaitMs + 5000));
    EXPECT_EQ(session.requestsTo(kSearch)
                  .last()
                  .value(QStringLiteral("positionSearchConditionDto"))
                  .toObject()
                  .value(QStringLiteral("positionIds"))
                  .toArray(),
              QJsonArray{id});
    // Gone at the service: the reverse buy goes out.
    ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kNormal) == normalsBefore + 1; }));
    const QJsonObject reverse = session.requestsTo(kNormal).last().value(QStringLiteral("inputOrderDto")).toObject();
    EXPECT_EQ(reverse.value(QStringLiteral("symbolCode")).toString(), QStringLiteral("9"));
    EXPECT_EQ(reverse.value(QStringLiteral("side")).toString(), QStringLiteral("1"));
    EXPECT_EQ(reverse.value(QStringLiteral("orderQty")).toString(), QStringLiteral("1"));
    ASSERT_TRUE(testsupport::waitFor([&] { return idle(); }, 15000));
    // The held executions arrive late and open nothing more.
    session.setExecutions(QStringLiteral("live"));
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(positions).contains(QStringLiteral("9:1:1")); }));
    EXPECT_EQ(session.countOf(kNormal), normalsBefore + 1);
    EXPECT_TRUE(idle());
}

TEST_F(PositionsSimTest, ACloseAndReverseWhoseSettlementIsDealtLateOrNeverOpensNothing)
{
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    ASSERT_TRUE(testsupport::waitFor([&] { return positions.dataList().size() == 2; }));
    const QString notConfirmed = localizedString(QStringLiteral("PLS_Doten_Settlement_Not_Confirmed"));
    const int normalsBefore = session.countOf(kNormal);
    struct Case
    {
        const char *name;
        const char *symbolCode;
        const char *side;
        int dealAfterMs; // 0: never (until released)
    };
    for (const Case &c : {Case{"dealt 8 s later", "9", "2", 8000}, Case{"never dealt", "1", "1", 0}}) {
        SCOPED_TRACE(c.name);
        watcher.messages.clear();
        ASSERT_TRUE(sim->holdSettlementDeals(c.dealAfterMs));
        positions.onButtonOneClickDotenOrderClick(rowOf(positions, QLatin1String(c.symbolCode), QLatin1String(c.side)));
        // No execution within 3.0 s; the service still holds the position
        // (its settlement accepted, not dealt): nothing is reversed, and the
        // user is told.
        ASSERT_TRUE(
            testsupport::waitFor([&] { return idle() && !watcher.messages.isEmpty(); }, DealWait::kWaitMs + 10000));
        EXPECT_TRUE(watcher.messages.last().contains(notConfirmed)) << watcher.messages.last().toStdString();
        EXPECT_EQ(session.countOf(kNormal), normalsBefore);
        if (c.dealAfterMs == 0) {
            EXPECT_EQ(sim->releaseSettlementDeals(), 1);
        }
        // The settlement is dealt at last: the position goes, nothing opens.
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return rowOf(positions, QLatin1String(c.symbolCode), QLatin1String(c.side)) < 0; }, 20000));
        processMainEvents(200);
        EXPECT_EQ(session.countOf(kNormal), normalsBefore);
        EXPECT_TRUE(idle());
    }
    EXPECT_TRUE(sim->holdSettlementDeals(-1));
}

// A one-click settlement whose reply is lost, from the position list (a
// settlement, a close-and-reverse) and from the position summary (the
// pair's settlement): never sent again, and no reverse order follows. The
// service client's box, then the word that the outcome is not known, come
// one after the other, each alone, in front and taking a click; the word
// comes while the lists still wait to be read again.
TEST_F(PositionsSimTest, AOneClickSettlementWhoseReplyIsLostIsToldOneBoxAtATime)
{
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    auto *summary = open<PositionGatherWinCtr>(PositionGatherWinCtr::kScreenType);
    ASSERT_TRUE(testsupport::waitFor([&] { return positions.dataList().size() == 2; }));
    watcher.setAction([](QDialog *) {});
    testsupport::ServiceErrorBoxes errors(session.delegate, combined->window());
    struct Case
    {
        const char *name;
        QString path;
        std::function<void()> click;
        const char *titleKey;
        const char *messageKey;
    };
    const Case cases[] = {
        {"a settlement", kExit, [&] { positions.onButtonClick(rowOf(positions, "1", "1")); }, "PLS_alertTitle",
         "CLO_NO_REPLY_LISTS_READ_AGAIN"},
        {"a close-and-reverse", kExit, [&] { positions.onButtonOneClickDotenOrderClick(rowOf(positions, "1", "1")); },
         "PLS_alertTitle", "PLS_Doten_No_Reply"},
        {"the summary's settlement of a pair", kAll, [&] { summary->execExitOrder(QStringLiteral("1")); },
         "PSU_alertTitle", "CLO_NO_REPLY_LISTS_READ_AGAIN"},
    };
    for (const Case &c : cases)
        for (const bool rereadsHeld : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (rereadsHeld ? ", the re-reads held" : ""));
            // A USD/JPY buy to settle.
            if (rowOf(positions, "1", "1") < 0) {
                place(kNormal, {{QStringLiteral("inputOrderDto"), newLeg("1", "1", "price", "")}});
                ASSERT_TRUE(testsupport::waitFor([&] { return rowOf(positions, "1", "1") >= 0; }));
            }
            const int sent = session.countOf(c.path);
            const int orders = session.countOf(kNormal);
            const int reloads = session.services.reloads;
            testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
            turns.start();
            session.fault(c.path, QStringLiteral("lost"));
            c.click();
            ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
            EXPECT_EQ(turns.told(),
                      localizedString(QLatin1String(c.titleKey)) + u'\n'
                          + localizedString(QLatin1String(c.messageKey)));
            ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads == reloads + 1 && idle(); }));
            EXPECT_EQ(session.countOf(c.path), sent + 1) << "sent once";
            EXPECT_EQ(session.countOf(kNormal), orders) << "no reverse order";
            // The list shows what the service holds: the position settled.
            ASSERT_TRUE(testsupport::waitFor([&] { return rowOf(positions, "1", "1") < 0; }));
        }
}

TEST_F(PositionsSimTest, TheSummarySettlesAPairAndTheAutomaticSettlementIsSet)
{
    auto *summary = open<PositionGatherWinCtr>(PositionGatherWinCtr::kScreenType);
    // No automatic settlement at first: the title is the screen's alone.
    EXPECT_EQ(summary->screenTitle(), localizedString(QStringLiteral("PSU_screenTitle")));

    summary->execExitOrder(QStringLiteral("1"));
    const QJsonObject all = session.requestsTo(kAll).last();
    EXPECT_EQ(all.value(QStringLiteral("symbolCode")).toString(), QStringLiteral("1"));
    EXPECT_EQ(all.value(QStringLiteral("buySellType")).toString(), QString());
    ASSERT_TRUE(testsupport::waitFor([&] { return !watcher.messages.isEmpty(); }));

    AmountSpecifiedWinCtrl *dialog = AmountSpecifiedWinCtrl::getInstance();
    dialog->showOver(summary);
    if (!dialog->upperCb()->isChecked())
        dialog->upperCb()->click();
    dialog->upperTf()->setText(QStringLiteral("1,500,000"));
    dialog->confirmCb()->setChecked(true);
    dialog->validateOkBtn();
    ASSERT_TRUE(dialog->okBtn()->isEnabled());
    dialog->clickOkBtn();
    ASSERT_EQ(session.countOf(kAutoUpdate), 1);
    const QJsonObject sent =
        session.requestsTo(kAutoUpdate).last().value(QStringLiteral("autoSettlementSettingSearchDto")).toObject();
    EXPECT_EQ(sent.value(QStringLiteral("autoSettlementFlg")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent.value(QStringLiteral("upperBaseAmount")).toString(), QStringLiteral("1500000"));
    EXPECT_EQ(sent.value(QStringLiteral("lowerBaseAmount")).toString(), QString());
    EXPECT_EQ(sent.size(), 10);
    EXPECT_EQ(watcher.messages.last(), localizedString(QStringLiteral("ASWC_PULL_OK_MSG")));
    // The pushed setting reaches the title line.
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return summary->screenTitle() != localizedString(QStringLiteral("PSU_screenTitle")); }));
    EXPECT_FALSE(AmountSpecifiedWinCtrl::isOpening());
}

TEST_F(PositionsSimTest, APositionSettledAtMarketThroughItsSettlementWindowLeavesTheList)
{
    // The settlement windows answer the settlement family, as in the program.
    setSettlementRequests(&SettlementWindows::settlementRequestsAnswer());
    const auto uninstall = qScopeGuard([] { setSettlementRequests(nullptr); });
    OrderSimSession::setOperation([](OrderOperationSettings &o) {
        o.confirmScreen = false;
        o.allowableSpread = false;
    });
    auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
    PositionListCtrl &positions = *combined->positionList();
    ASSERT_TRUE(testsupport::waitFor([&] { return positions.dataList().size() == 2; }));
    const QString id = positions.dataList().at(rowOf(positions, "9", "2"))->positionId;

    // The EUR/USD sell position selected, "market" from the settle pull-down.
    positions.listTable()->selectRows({rowOf(positions, "9", "2")});
    positions.setButtonAndMenuState();
    ASSERT_TRUE(positions.controls().closeOrderPopUpButton->isEnabled());
    positions.controls().closeOrderMenu->actions().at(0)->trigger();
    QPointer<CloseOrderDlgCtrl> window = CloseOrderDlgCtrl::current();
    ASSERT_TRUE(window && window->isVisible());

    const int exitsBefore = session.countOf(kExit);
    window->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kExit) == exitsBefore + 1; }));
    const QJsonObject leg =
        session.requestsTo(kExit).last().value(QStringLiteral("exitOrderDtos")).toArray().first().toObject();
    EXPECT_EQ(leg.value(QStringLiteral("positionId")).toString(), id) << QJsonDocument(leg).toJson().toStdString();
    EXPECT_EQ(leg.value(QStringLiteral("inputOrderDtoOfFirst"))[QStringLiteral("orderType")].toString(),
              QStringLiteral("1"));
    // The settlement is dealt; the list follows the push.
    ASSERT_TRUE(testsupport::waitFor([&] { return positionsOf(positions) == QStringList{"1:1:2"}; }));
    ASSERT_TRUE(testsupport::waitFor([&] { return !window || !window->isVisible(); }));
}

TEST_F(PositionsSimTest, GalleryEveryScreenAndItsDialogsInBothThemesAndLanguages)
{
    const auto restore = qScopeGuard([] {
        positionstest::loadTheme(0);
        SettingInfo::getSettingInfo()->setLanguageType(0);
    });
    // A resting limit and an OCO beside the demo order.
    place(kNormal, {{QStringLiteral("inputOrderDto"), newLeg("1", "2", "price", "1.000")}});
    const QString oco =
        place(QStringLiteral("compositOrderService/executeCompositOrder"),
              {{QStringLiteral("inputOrderDtoOfFirst"), newLeg("11", "2", "price", "1.000")},
               {QStringLiteral("inputOrderDtoOfSecond"), newLeg("12", "3", "triggerPrice", "999.000")}});
    ASSERT_FALSE(oco.isEmpty());
    WebService &client = *session.client;
    const auto account = runOnWorker([&] { return client.getAccountInfo(); });
    ASSERT_TRUE(account);
    session.cache.setAccountDetailForCalculating(*account);
    // The per-pair summary, as the initial load reads it.
    const auto perPair = runOnWorker([&] {
        NSCustomResult r;
        return client.getPositionSummary(r, QString());
    });
    ASSERT_TRUE(perPair);
    session.cache.setSoftPositionSummaryForCalculating(*perPair);

    // Every pair name the service offers, for the pair columns.
    QStringList pairNames;
    for (const auto &p : session.cache.getSoftArrMarketConditionServerForCalculating())
        if (p)
            pairNames.append(textOrEmpty(p->symbolText));
    ASSERT_FALSE(pairNames.isEmpty());
    const auto expectTextsFit = [&](QWidget *w) {
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        // The tables' cells: each text whole in its column, in the cell's font.
        for (QTableView *t : w->findChildren<QTableView *>()) {
            if (!t->isVisible() || !t->model())
                continue;
            // The cells' padding: 3 points a side.
            const int margin = 6;
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                if (t->isColumnHidden(c))
                    continue;
                for (int r = 0; r < t->model()->rowCount(); ++r) {
                    const QModelIndex index = t->model()->index(r, c);
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.isEmpty())
                        continue;
                    const QVariant font = index.data(Qt::FontRole);
                    const QFontMetrics fm(font.isValid() ? font.value<QFont>() : t->font());
                    const QStringList texts = pairNames.contains(text) ? pairNames : QStringList{text};
                    for (const QString &shown : texts)
                        EXPECT_LE(fm.horizontalAdvance(shown) + margin, t->columnWidth(c))
                            << t->objectName().toStdString() << " column "
                            << t->model()->headerData(c, Qt::Horizontal).toString().toStdString() << ": "
                            << shown.toStdString() << " (" << fm.horizontalAdvance(shown) << " in " << t->columnWidth(c)
                            << ")";
                }
            }
        }
    };
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        positionstest::loadTheme(theme);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        auto *combined = open<PositionAndOrderListCtr>(PositionAndOrderListCtr::kScreenType);
        auto *orders = open<OrderListViewCtr>(OrderListViewCtr::kScreenType);
        auto *summary = open<PositionGatherWinCtr>(PositionGatherWinCtr::kScreenType);
        auto *margin = open<MarginStatusViewCtrl>(MarginStatusViewCtrl::kScreenType);
        margin->refreshUIWithData(session.cache.getAccountDetailForUpdatingUI());
        PositionListCtrl &positions = *combined->positionList();
        ASSERT_TRUE(testsupport::waitFor([&] {
            return positions.dataList().size() == 2 && orders->dataList().size() == 4 && summary->models().size() == 2;
        })) << positions.dataList().size()
            << " positions, " << orders->dataList().size() << " orders, " << summary->models().size() << " pairs";
        // The USD/JPY position selected: its row buttons and the bar enabled.
        positions.listTable()->selectRows({rowOf(positions, "1", "1")});
        positions.setButtonAndMenuState();
        if (!summary->buttonSummaryCheck()->isChecked())
            summary->buttonSummaryCheck()->click();
        // The summary's figures come with the next tick.
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return summary->summaryText(0, QStringLiteral("positionProfit")) != QStringLiteral("0"); }));
        for (QWidget *w : std::initializer_list<QWidget *>{combined, orders, summary, margin})
            ASSERT_TRUE(testsupport::settleLayouts(w));
        rendercheck::saveAndCheck(combined, QStringLiteral("PositionAndOrderListCtr-") + name);
        rendercheck::saveAndCheck(orders, QStringLiteral("OrderListViewCtr-") + name);
        rendercheck::saveAndCheck(summary, QStringLiteral("PositionGatherWinCtr-") + name);
        rendercheck::saveAndCheck(margin, QStringLiteral("MarginStatusViewCtrl-") + name);
        for (QWidget *w : std::initializer_list<QWidget *>{combined, orders, summary, margin})
            expectTextsFit(w);
        // The margin status also at the size its frame opens with: the
        // English formulas whole beside the figures.
        margin->resize(785, 500);
        ASSERT_TRUE(testsupport::settleLayouts(margin));
        expectTextsFit(margin);
        margin->resize(1000, 500);
        // The summary box's caption reads on the frame's background.
        {
            const auto seen =
                testsupport::captionColours(summary->grab().toImage(), summary, summary->buttonSummaryCheck());
            ASSERT_TRUE(seen);
            EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << seen->describe();
        }

        // The cancel confirmation of the OCO's two legs.
        {
            QList<int> rows;
            const auto shown = orders->dataList();
            for (int r = 0; r < shown.size(); ++r)
                if (shown.at(r)->orderId == oco)
                    rows.append(r);
            ASSERT_EQ(rows.size(), 2);
            orders->listTable()->selectRows(rows);
            orders->deleteItemsSelected();
            OrderCancelConfirmDlg *dialog = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<OrderCancelConfirmDlg *>(w); d && d->isVisible())
                    dialog = d;
            ASSERT_TRUE(dialog);
            ASSERT_TRUE(testsupport::settleLayouts(dialog));
            const QImage picture = rendercheck::saveAndCheck(dialog, QStringLiteral("OrderCancelConfirmDlg-") + name);
            expectTextsFit(dialog);
            // Every cell's text reads on its row (none dimmed as if disabled).
            QTableView *table = dialog->findChild<QTableView *>();
            ASSERT_TRUE(table);
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                const QModelIndex index = table->model()->index(0, c);
                if (table->isColumnHidden(c) || index.data().toString().isEmpty()
                    || !table->viewport()->rect().contains(table->visualRect(index)))
                    continue;
                const QRect cell(table->viewport()->mapTo(dialog, table->visualRect(index).topLeft()),
                                 table->visualRect(index).size());
                const testsupport::TextColours seen = testsupport::textColoursIn(picture, cell);
                EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                    << index.data().toString().toStdString() << ": " << seen.text.name().toStdString() << " on "
                    << seen.background.name().toStdString();
            }
            dialog->doCancel();
        }
        // The automatic settlement dialog.
        {
            AmountSpecifiedWinCtrl *dialog = AmountSpecifiedWinCtrl::getInstance();
            dialog->showOver(summary);
            ASSERT_TRUE(testsupport::settleLayouts(dialog));
            rendercheck::saveAndCheck(dialog, QStringLiteral("AmountSpecifiedWinCtrl-") + name);
            expectTextsFit(dialog);
            dialog->clickCancelBtn();
            ASSERT_TRUE(testsupport::waitFor([] { return !AmountSpecifiedWinCtrl::isOpening(); }));
        }
        screens.clear();
        processMainEvents(20);
    }
}
