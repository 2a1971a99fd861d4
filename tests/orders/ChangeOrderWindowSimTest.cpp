// The change-order window's road against the local trading service: which
// window a Change opens (the dispatcher's table of order kinds and open
// windows), a dragged order icon's price, the confirmation, an accepted
// change as the service pushes it to the lists, a refusal, an order dealt
// or cancelled meanwhile, and a change whose reply is lost (never sent
// again; the window shows the order as the service has it); Escape and
// the close button leave with nothing sent.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ChangeOrderTestSupport.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/SettlementRequests.h"
#include "orders/change/ChangeOrderDispatcher.h"
#include "orders/change/ChangeRepeatDesignatedOrderWinCtrl.h"
#include "orders/change/NormalChangeOrderViewCtrl.h"
#include "orders/confirm/OrderConfirmDlg.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderSubmission.h"

using namespace ordertest;

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The settlement family as the dispatcher sees it: the change-settlement
// window (a stand-in that can be on show) and the requests handed to it.
class SettlementStandIn : public SettlementRequests
{
public:
    SettlementStandIn() { setSettlementRequests(this); }
    ~SettlementStandIn() override { setSettlementRequests(nullptr); }
    void showCloseOrderWindownWithParam(const CloseOrderParam &param, QWidget *, bool contentIsModified) override
    {
        opened.append(param);
        modified.append(contentIsModified);
    }
    QWidget *changeCloseOrderDialog() override { return &dialog; }

    QWidget dialog;
    QList<CloseOrderParam> opened;
    QList<bool> modified;
};

class ChangeOrderWindowSimTest : public ChangeOrderSimTest<ChangeOrderWindowSimTest>
{
protected:
    QString placeLimitBuy(const QString &rate, const QString &lot = QStringLiteral("2"))
    {
        return place(leg({{"orderSubId", "1"},
                          {"symbolCode", kUsdJpyCode},
                          {"orderQty", lot},
                          {"orderType", "2"},
                          {"side", "1"},
                          {"openClose", "1"},
                          {"straddle", "1"},
                          {"orderExpireType", "3"},
                          {"price", rate}}));
    }
    static NormalChangeOrderViewCtrl *normalPanel(ChangeOrderWinCtrl *w)
    {
        return dynamic_cast<NormalChangeOrderViewCtrl *>(w ? w->currentOrderTypeViewCtrl() : nullptr);
    }
    static QLineEdit *rateField(ChangeOrderWinCtrl *w) { return normalPanel(w)->orderRateViewCtrl()->rows().tfRate; }
    static int changeWindows() { return int(ChangeOrderWinCtrl::getListOfOrderListWindowController().size()); }
    // The order cancelled at the service, as another session of the user does.
    void cancelAtService(const QString &id)
    {
        NSCustomResult r;
        WebService *client = session.client.get();
        ASSERT_TRUE(runOnWorker([&] { return client->executeOrderDelete({id}, r, QStringLiteral("test")); }));
    }
};

TEST_F(ChangeOrderWindowSimTest, WhichWindowAChangeOpensAndWhichIsRefused)
{
    SettlementStandIn settlement;
    const QString first = placeLimitBuy(price(bid() - 1));
    const QString other = placeLimitBuy(price(bid() - 2));
    // A settlement order of a position (its rows are settlement rows): the
    // change-settlement window, its first row with the given row's lots.
    OrderSearchDtos settling;
    settling.orderId = QStringLiteral("S1");
    settling.orderSubId = QStringLiteral("1");
    settling.orderDiv = QStringLiteral("2");
    settling.orderQty = QStringLiteral("7");
    settling.positionId = QStringLiteral("none");
    DataProvider::OrderList cached = session.cache.getSoftArrOrderListForCalculating();
    cached.append(std::make_shared<const OrderSearchDtos>(settling));
    session.cache.setSoftArrOrderListForCalculating(cached);
    OrderSearchDtos repeat = *rowsOf(first).first();
    repeat.repeatInterval = QStringLiteral("1");
    repeat.orderId = QStringLiteral("R1");
    const auto answer = [] { return &OrderWinCtrl::orderRequestsAnswer(); };

    // Nothing on show: a settlement order goes to the settlement family.
    EXPECT_TRUE(answer()->canOpenChangeOrderDialog(settling));
    answer()->openChangeOrderDialog(settling, &mainWindow, true);
    ASSERT_EQ(settlement.opened.size(), 1);
    EXPECT_TRUE(settlement.modified.first());
    // A repeat order has no change window here: its Change is not offered.
    EXPECT_FALSE(answer()->canOpenChangeOrderDialog(repeat));

    // The change-settlement window on show: any other order is refused.
    settlement.dialog.show();
    answer()->openChangeOrderDialogForOrder(*rowsOf(first).first(), &mainWindow);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message, text("ORDER_ISSHOWING_MESSAGE"));
    EXPECT_EQ(changeWindows(), 0);
    settlement.dialog.hide();
    boxes.clear();

    // A change window on show: the same order opens nothing and says
    // nothing, another order and a settlement order are refused.
    QPointer<ChangeOrderWinCtrl> w = open(first);
    ASSERT_TRUE(w);
    answer()->openChangeOrderDialogForOrder(*rowsOf(first).first(), &mainWindow);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    answer()->openChangeOrderDialogForOrder(*rowsOf(other).first(), &mainWindow);
    answer()->openChangeOrderDialogForOrder(settling, &mainWindow);
    EXPECT_EQ(boxes.messages(), QStringList({text("ORDER_ISSHOWING_MESSAGE"), text("ORDER_ISSHOWING_MESSAGE")}));
    EXPECT_EQ(changeWindows(), 1);
    EXPECT_EQ(settlement.opened.size(), 1);
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    boxes.clear();

    // A bid/ask stop-loss order while the settings do not offer it: its box.
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = false; });
    OrderSearchDtos bidAsk = *rowsOf(first).first();
    bidAsk.orderType = QStringLiteral("17");
    answer()->openChangeOrderDialogForOrder(bidAsk, &mainWindow);
    EXPECT_EQ(boxes.messages(), QStringList({text("ORD_EXECUTION_BIDASK_STOPLOSS_NOT_SET_WARNING_MESSAGE")}));
    EXPECT_EQ(changeWindows(), 0);
}

TEST_F(ChangeOrderWindowSimTest, TheGatheredRowsTakeTheGivenRowInItsTwinsPlace)
{
    const QString id = placeLimitBuy(price(bid() - 1));
    OrderSearchDtos dragged = *rowsOf(id).first();
    dragged.orderPrice = price(bid() - 1.25);
    const changeorder::Rows rows = changeorder::gatherRows(dragged);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()->orderPrice, dragged.orderPrice);
    // A leg the order does not have: the cached rows alone.
    OrderSearchDtos stranger = dragged;
    stranger.orderSubId = QStringLiteral("12");
    const changeorder::Rows cached = changeorder::gatherRows(stranger);
    ASSERT_EQ(cached.size(), 1);
    EXPECT_EQ(cached.first()->orderSubId, QStringLiteral("1"));
    // Any row of the order opening a position makes it a change order.
    OrderSearchDtos settlingLeg = dragged;
    settlingLeg.orderDiv = QStringLiteral("3");
    EXPECT_EQ(changeorder::kindOf(settlingLeg, rows), changeorder::Kind::Other);
}

TEST_F(ChangeOrderWindowSimTest, ADraggedIconsPriceIsShownAndSentAsItIs)
{
    const QString id = placeLimitBuy(price(bid() - 1));
    OrderSearchDtos dragged = *rowsOf(id).first();
    const QString dropped = price(bid() - 1.25);
    dragged.orderPrice = dropped;
    acceptWithoutPerforming();
    OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(dragged, &mainWindow, true);
    QPointer<ChangeOrderWinCtrl> w = visibleChangeWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->contentIsModified());
    EXPECT_EQ(rateField(w)->text(), dropped);
    // Nothing differs from the rows it was opened with, yet it is a change.
    EXPECT_FALSE(normalPanel(w)->checkContentIsModified());
    order(w);
    ASSERT_EQ(session.countOf(kCorrect), 1);
    EXPECT_EQ(lastRecord("correctOrderDtoOfFirst").value("orderPrice").toString(), dropped);
}

TEST_F(ChangeOrderWindowSimTest, TheConfirmationComesFirstAndBackSendsNothing)
{
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    const QString id = placeLimitBuy(price(bid() - 1));
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->controls().confirmScreen->isChecked());
    EXPECT_EQ(w->controls().btnOrder->text(), text("Order_Button_In_Confirm_State"));
    typeInto(rateField(w), price(bid() - 1.5));
    {
        ConfirmAnswer back(ConfirmAnswer::Back);
        order(w);
        EXPECT_EQ(back.seen(), 1);
    }
    EXPECT_EQ(session.countOf(kCorrect), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->submission().orderConfirmDlg()->window()->windowTitle(), text("ORD_Confirm_order_change_title"));
    acceptWithoutPerforming();
    {
        ConfirmAnswer yes(ConfirmAnswer::Order);
        order(w);
        EXPECT_EQ(yes.seen(), 1);
    }
    EXPECT_EQ(session.countOf(kCorrect), 1);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

TEST_F(ChangeOrderWindowSimTest, AnAcceptedChangeReachesTheListAsTheServicePushedIt)
{
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = true; });
    const QString id = placeLimitBuy(price(bid() - 1));
    const QString changed = price(bid() - 1.75);
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    typeInto(rateField(w), changed);
    order(w);
    // Deal acceptance on: the two lines under the result title, then closed.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
    EXPECT_EQ(boxes.boxes()[0].message,
              text("ORD_Confirm_change_message_change_1") + u'\n' + text("ORD_Confirm_change_message_change_2"));
    EXPECT_TRUE(boxes.boxes()[0].informationIcon);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    // The lists' rows follow the service's push, without a search.
    EXPECT_TRUE(testsupport::waitFor([&] {
        const auto row = rowOf(id, QStringLiteral("1"));
        return row && row->orderPrice == changed;
    }));
    EXPECT_EQ(session.services.reloads.load(), 0);
}

TEST_F(ChangeOrderWindowSimTest, ARefusalShowsTheServicesMessageAndTheWindowComesBack)
{
    const QString id = placeLimitBuy(price(bid() - 1));
    const QString typed = price(bid() - 1.5);
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    typeInto(rateField(w), typed);
    session.fault(kCorrect, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0005"), 1,
                  QStringLiteral("価格が正しくありません。"));
    order(w);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
    EXPECT_EQ(boxes.boxes()[0].message, QStringLiteral("価格が正しくありません。"));
    // Back with what the user typed; sent again at the next Order.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(rateField(w)->text(), typed);
    order(w);
    EXPECT_EQ(session.countOf(kCorrect), 2);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

// How the change's reply comes back, and what the user is told.
struct ReplyOnAGoneOrder
{
    const char *name;
    bool lost;
    QString message;
};

TEST_F(ChangeOrderWindowSimTest, AnOrderCancelledMeanwhileSaysWhatHappenedAndTheWindowCloses)
{
    const QList<ReplyOnAGoneOrder> replies = {
        {"refused", false, QStringLiteral("訂正できない注文です。")},
        {"lost", true, text("ORD_Change_No_Reply_Reading")},
    };
    for (const ReplyOnAGoneOrder &reply : replies) {
        SCOPED_TRACE(reply.name);
        boxes.clear();
        const QString id = placeLimitBuy(price(bid() - 1));
        QPointer<ChangeOrderWinCtrl> w = open(id);
        ASSERT_TRUE(w);
        typeInto(rateField(w), price(bid() - 1.5));
        // Cancelled elsewhere (another session of the user).
        const int before = session.countOf(kCorrect);
        cancelAtService(id);
        if (reply.lost)
            session.fault(kCorrect, QStringLiteral("lost"));
        order(w);
        EXPECT_EQ(boxes.messages(), QStringList({reply.message}));
        // Nothing is left to change: the window goes, the lists no longer hold it.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        EXPECT_TRUE(rowsOf(id).isEmpty());
        EXPECT_EQ(session.countOf(kCorrect), before + 1);
    }
}

TEST_F(ChangeOrderWindowSimTest, AChangeWhoseReplyIsLostIsNeverSentAgain)
{
    const QString id = placeLimitBuy(price(bid() - 1));
    const QString changed = price(bid() - 1.5);
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    typeInto(rateField(w), changed);
    typeInto(normalPanel(w)->currencyPairAndLotNumberViewCtrl()->tfLotNumber(), QStringLiteral("3"));
    // Performed at the service, its answer lost on the way.
    session.fault(kCorrect, QStringLiteral("lost"));
    order(w);
    EXPECT_EQ(session.countOf(kCorrect), 1);
    EXPECT_FALSE(session.delegate.boxesOf(QStringLiteral("parse")).isEmpty());
    // The window says so, the orders are read again, and the window is back
    // with the order as the service holds it (the change went through),
    // nothing left to send (the service client's box is the delegate's).
    EXPECT_EQ(boxes.messages(), QStringList({text("ORD_Change_No_Reply_Reading")}));
    EXPECT_GE(session.services.reloads.load(), 1);
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_FALSE(w->contentIsModified());
    EXPECT_EQ(rateField(w)->text(), changed);
    EXPECT_EQ(normalPanel(w)->currencyPairAndLotNumberViewCtrl()->tfLotNumber()->text(), QStringLiteral("3"));
    EXPECT_FALSE(w->checkContentIsModified());
    order(w);
    EXPECT_EQ(boxes.messages(),
              QStringList({text("ORD_Change_No_Reply_Reading"), text("ORD_Confirm_change_message_not_change")}));
    EXPECT_EQ(session.countOf(kCorrect), 1);
}

// After a lost change the service client's box (floating above every
// window) and the window's word come one after the other, each alone, in
// front and taking a click, and the word comes at once, while the orders
// still wait to be read again. Once both are done the window is back with
// the order as the service holds it, or stays closed when it is gone.
TEST_F(ChangeOrderWindowSimTest, ALostChangeIsToldOneBoxAtATimeBeforeTheOrderIsReadAgain)
{
    boxes.setHolding(true);
    testsupport::ServiceErrorBoxes errors(session.delegate, &mainWindow);
    for (const bool gone : {false, true})
        for (const bool rereadsHeld : {false, true}) {
            SCOPED_TRACE(std::string(gone ? "the order gone" : "the order changed")
                         + (rereadsHeld ? ", the re-reads held" : ""));
            const QString id = placeLimitBuy(price(bid() - 1));
            const QString changed = price(bid() - 1.5);
            QPointer<ChangeOrderWinCtrl> w = open(id);
            ASSERT_TRUE(w);
            typeInto(rateField(w), changed);
            if (gone)
                cancelAtService(id);
            const int reloads = session.services.reloads;
            testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
            turns.start();
            session.fault(kCorrect, QStringLiteral("lost"));
            const int sent = session.countOf(kCorrect);
            w->controls().btnOrder->click();
            ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
            EXPECT_EQ(turns.told(),
                      text("ORD_result_order_success_title") + u'\n' + text("ORD_Change_No_Reply_Reading"));
            ASSERT_TRUE(testsupport::waitFor([&] { return !w || !w->isBusyToOrder(); }));
            EXPECT_EQ(session.services.reloads, reloads + 1);
            EXPECT_EQ(session.countOf(kCorrect), sent + 1) << "sent once";
            if (gone) {
                ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
                continue;
            }
            ASSERT_TRUE(w && w->isVisible());
            EXPECT_EQ(rateField(w)->text(), changed) << "as the service holds it";
            EXPECT_FALSE(w->checkContentIsModified());
            w->close();
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
}

// A row the list still shows, of an order that has left it.
struct GoneOrder
{
    const char *name;
    std::function<void(OrderSearchDtos &)> kind;
};

TEST_F(ChangeOrderWindowSimTest, AChangeOnAnOrderThatLeftTheListSaysSoAndOpensNothing)
{
    SettlementStandIn settlement;
    const QList<GoneOrder> orders = {
        {"an order", [](OrderSearchDtos &) {}},
        {"a repeat order", [](OrderSearchDtos &row) { row.repeatInterval = QStringLiteral("1"); }},
        {"a settlement order", [](OrderSearchDtos &row) { row.orderDiv = QStringLiteral("2"); }},
    };
    for (const GoneOrder &gone : orders) {
        SCOPED_TRACE(gone.name);
        boxes.clear();
        const QString id = placeLimitBuy(price(bid() - 1));
        OrderSearchDtos shown = *rowsOf(id).first();
        gone.kind(shown);
        // Cancelled elsewhere; the lists have read the orders again.
        cancelAtService(id);
        ASSERT_TRUE(reload());
        ASSERT_TRUE(rowsOf(id).isEmpty());
        OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(shown, &mainWindow, false);
        EXPECT_EQ(boxes.messages(), QStringList({text("ORD_Change_Order_Gone")}));
        EXPECT_EQ(boxes.boxes().value(0).title, text("ORD_Change_Screen_title"));
        EXPECT_EQ(changeWindows(), 0);
        EXPECT_TRUE(ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController().isEmpty());
        EXPECT_TRUE(settlement.opened.isEmpty());
    }
}

TEST_F(ChangeOrderWindowSimTest, AChangeWindowIsFedItsPairsRatesAndSavedAsKindOne)
{
    const QString id =
        place(leg({{"orderSubId", "13"},
                   {"symbolCode", kUsdJpyCode},
                   {"orderQty", "1"},
                   {"orderType", "2"},
                   {"side", "1"},
                   {"openClose", "1"},
                   {"straddle", "1"},
                   {"orderExpireType", "3"},
                   {"price", price(bid() - 1)}}),
              leg({{"orderSubId", "14"},
                   {"orderType", "2"},
                   {"side", "2"},
                   {"openClose", "2"},
                   {"orderExpireType", "3"},
                   {"pipSpread", "50"}}),
              leg({{"orderSubId", "15"}, {"orderType", "3"}, {"side", "2"}, {"openClose", "2"}, {"pipSpread", "50"}}));
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    // The push layer finds it by the pair on show.
    EXPECT_EQ(w->pushAdapter()->currencyPair(), QStringLiteral("USD/JPY"));
    // The order-dialog memory lists it and saves it as a change window's
    // record (kind 1), which no start re-creates.
    bool listed = false;
    for (const OrderWindowPtr &dialog : OrderDialogsSetting::getListOfOrderDialog())
        listed = listed || dialog->dialogType() == OrderDialogKind::ChangeOrder;
    EXPECT_TRUE(listed);
    const auto record = std::dynamic_pointer_cast<OrderParamSetting>(w->orderParamSettingForSave());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->dialogType, OrderDialogKind::ChangeOrder);
    EXPECT_EQ(record->orderMethod, 3);
    EXPECT_EQ(record->currencyPair, QStringLiteral("USD/JPY"));
}

TEST_F(ChangeOrderWindowSimTest, EscapeAndTheCloseButtonLeaveWithNothingSent)
{
    const QString id = placeLimitBuy(price(bid() - 1));
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    typeInto(rateField(w), price(bid() - 1.5));
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    w = open(id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->controls().cancel->text(), text("ORD_Cancel"));
    w->controls().cancel->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_EQ(session.countOf(kCorrect), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace
