// The change-settlement window against the local trading service: a
// pending settlement order opened from its rows, the change test (nothing
// changed sends nothing; each field changed alone is sent; a confirmation
// dismissed in between compares with the order's own expiry), the change
// records the service receives for a normal and an OCO order, refusals,
// the one-window rule, and a lost change whose re-reading the session's
// end waits for.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

#include "SettlementSimSession.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "settlement/change/ChangeCloseOrderDlgCtrl.h"
#include "settlement/change/ChangeCloseOrderNormalViewCtrl.h"
#include "settlement/change/ChangeCloseOrderOCOViewCtrl.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settlementtest;

namespace {

const QString kCorrect = QStringLiteral("orderCorrectService/correctOrder");
const QString kUsdJpy = QStringLiteral("1");

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

void typeInto(QLineEdit *field, const QString &value)
{
    field->selectAll();
    QTest::keyClicks(field, value);
}

QString price(double value)
{
    return QString::number(value, 'f', 3);
}

class ChangeCloseOrderSimTest : public SettlementSimTest<ChangeCloseOrderSimTest>
{
protected:
    void SetUp() override
    {
        SettlementSimTest::SetUp();
        if (HasFatalFailure())
            return;
        SettlementSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = false;
            o.confirmScreen = false;
            o.bidAskStopLoss = true;
            o.singleClose = 1;
        });
    }

    double bid() { return settlementui::textValue(session.cache.getRateBySymbolCode(kUsdJpy, false)->bidRate); }

    // A pending settlement order of the USD/JPY position placed at the
    // service; its id.
    QString place(const InputCloseOrderDto &first,
                  const InputCloseOrderDto &second = InputCloseOrderDto::initWithDefaultValue())
    {
        const auto p = session.position(kUsdJpy, "1");
        EXPECT_TRUE(p);
        if (!p)
            return QString();
        InputCloseOrderDto leg = first;
        leg.symbolCode = kUsdJpy;
        leg.posSide = QStringLiteral("1");
        QList<ExitOrderDtos> list{ExitOrderDtos::initWithData(textOrEmpty(p->positionId), leg, second)};
        int count = 0;
        NSCustomResult r;
        WebService *client = session.client.get();
        const auto ids = runOnWorker([&] {
            return client->executePositionExitOrder(list, count, r, QStringLiteral("0"), QStringLiteral("test"));
        });
        EXPECT_TRUE(ids && !ids->isEmpty()) << textOrEmpty(r.result).toStdString();
        EXPECT_TRUE(session.reload());
        return ids && !ids->isEmpty() ? ids->first() : QString();
    }
    InputCloseOrderDto limitLeg(const QString &rate, const QString &expireType = "3", const QString &date = QString())
    {
        InputCloseOrderDto leg = InputCloseOrderDto::initWithDefaultValue();
        leg.orderSubId = QStringLiteral("1");
        leg.orderQty = QStringLiteral("2");
        leg.orderType = QStringLiteral("2");
        leg.price = rate;
        leg.orderExpireType = expireType;
        leg.orderExpireDate = date;
        return leg;
    }
    // The change window of the order, opened as the order-change dispatcher does.
    QPointer<ChangeCloseOrderDlgCtrl> open(const QString &orderId, bool contentIsModified = false)
    {
        CloseOrderParam param;
        param.posItem = session.position(kUsdJpy, "1");
        for (const auto &row : session.ordersOf(textOrEmpty(param.posItem ? param.posItem->positionId : std::nullopt)))
            if (row->orderId == orderId)
                param.dataList.append(row);
        EXPECT_FALSE(param.dataList.isEmpty());
        settlementRequests().showCloseOrderWindownWithParam(param, &mainWindow, contentIsModified);
        QPointer<ChangeCloseOrderDlgCtrl> w = ChangeCloseOrderDlgCtrl::getChangeCloseOrder();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    QJsonObject lastRecord(const char *leg)
    {
        const QList<QJsonObject> sent = session.requestsTo(kCorrect);
        return sent.isEmpty() ? QJsonObject() : sent.last().value(QLatin1String(leg)).toObject();
    }
};

TEST_F(ChangeCloseOrderSimTest, NothingChangedSendsNothingAndTheWindowStays)
{
    const QString id = place(limitLeg(price(bid() + 1)));
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    ASSERT_TRUE(w);
    // The order's own page, the others out of reach.
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    for (const qint64 other : {1, 2, 3})
        EXPECT_TRUE(w->tabOfPage(other)->isDisableView());
    EXPECT_FALSE(page->rdExecuteCondition()->isEnabled());
    EXPECT_EQ(page->profitLimitStoplossCtrl()->rateValueStr(), price(bid() + 1));
    EXPECT_EQ(page->lotCtrl()->lotNumberStr(), QStringLiteral("2"));
    w->btnOrder()->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, text("ORDER_RESULT_BOX_TITLE"));
    EXPECT_EQ(boxes.boxes()[0].message, text("ORD_Confirm_change_message_not_change"));
    EXPECT_EQ(session.countOf(kCorrect), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isBusy());

    // Opened with the caller's own change (a dragged order marker): sent as loaded.
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    session.acceptWithoutPerforming(kCorrect, 1);
    w = open(id, true);
    w->btnOrder()->click();
    EXPECT_EQ(session.countOf(kCorrect), 1);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

// A pending order of 1 lot on the position of 2: the position table shows
// the order's lot, and the lot changed on the page, as it goes out.
TEST_F(ChangeCloseOrderSimTest, ThePositionTableShowsTheOrdersLot)
{
    InputCloseOrderDto leg = limitLeg(price(bid() + 1));
    leg.orderQty = QStringLiteral("1");
    const QString id = place(leg);
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    ASSERT_TRUE(w);
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lotCtrl()->lotNumberStr(), QStringLiteral("1"));
    EXPECT_EQ(lotShownInTable(w->orderList()), QStringLiteral("1"));
    page->lotCtrl()->doIncrementStepper();
    EXPECT_EQ(lotShownInTable(w->orderList()), QStringLiteral("2"));
    session.acceptWithoutPerforming(kCorrect, 1);
    w->btnOrder()->click();
    ASSERT_EQ(session.countOf(kCorrect), 1) << boxes.messages().join(u'|').toStdString();
    EXPECT_EQ(lastRecord("correctOrderDtoOfFirst").value("orderQty").toString(), QStringLiteral("2"));
}

TEST_F(ChangeCloseOrderSimTest, EachFieldChangedAloneIsSent)
{
    const QString rate = price(bid() + 1);
    const QString id = place(limitLeg(rate));
    const QDateTime day = settlementui::serverDate().addDays(5);
    struct Case
    {
        const char *name;
        std::function<void(ChangeCloseOrderNormalViewCtrl &)> edit;
        QMap<QString, QString> expected; // of the first record
    };
    const QString otherRate = price(bid() + 2);
    const QList<Case> cases = {
        {"the lots",
         [](ChangeCloseOrderNormalViewCtrl &p) { typeInto(p.lotCtrl()->txtLotNumber(), "1"); },
         {{"orderQty", "1"}, {"orderPrice", rate}, {"orderExpireType", "3"}}},
        {"the rate",
         [otherRate](ChangeCloseOrderNormalViewCtrl &p) {
             typeInto(p.profitLimitStoplossCtrl()->controls().txtRateValue, otherRate);
         },
         {{"orderQty", "2"}, {"orderPrice", otherRate}, {"orderExpireType", "3"}}},
        {"the expiry",
         [](ChangeCloseOrderNormalViewCtrl &p) {
             RadioMatrix *radio = p.expireCtrl()->radioExpiration();
             radio->clickCell(radio->cellWithTag(1));
         },
         {{"orderQty", "2"}, {"orderPrice", rate}, {"orderExpireType", "1"}}},
        {"the expiry date",
         [day](ChangeCloseOrderNormalViewCtrl &p) {
             RadioMatrix *radio = p.expireCtrl()->radioExpiration();
             radio->clickCell(radio->cellWithTag(8));
             p.expireCtrl()->datePickerGTDD()->setDateValue(day);
         },
         {{"orderExpireType", "8"}, {"orderExpireDate", day.toString("yyyy.MM.dd")}, {"orderExpireTime", ""}}},
    };
    session.acceptWithoutPerforming(kCorrect);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
        ASSERT_TRUE(w);
        auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
        ASSERT_TRUE(page);
        c.edit(*page);
        EXPECT_TRUE(page->checkContentIsModified());
        const int before = session.countOf(kCorrect);
        w->btnOrder()->click();
        ASSERT_EQ(session.countOf(kCorrect), before + 1) << boxes.messages().join(u'|').toStdString();
        const QJsonObject first = lastRecord("correctOrderDtoOfFirst");
        EXPECT_EQ(first.value("orderId").toString(), id);
        EXPECT_EQ(first.value("openClose").toString(), "2");
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it) {
            EXPECT_EQ(first.value(it.key()).toString(), it.value()) << it.key().toStdString();
        }
        // A normal order's second record carries no order.
        const QJsonObject second = lastRecord("correctOrderDtoOfSecond");
        EXPECT_EQ(second.value("orderId").toString(), "");
        EXPECT_EQ(second.value("openClose").toString(), "");
        EXPECT_FALSE(session.requestsTo(kCorrect).last().contains("correctOrderDtoOfThird"));
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

TEST_F(ChangeCloseOrderSimTest, TheActivationPriceOfATriggerOrderIsCompared)
{
    InputCloseOrderDto leg = limitLeg(price(bid() + 1));
    leg.activatePrice = price(bid() + 0.5);
    const QString id = place(leg);
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->triggerMode());
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    // The order was placed as its trigger form and is shown as a limit.
    EXPECT_EQ(page->orderExecuteType(), 2);
    EXPECT_TRUE(page->isActivatePrice());
    EXPECT_FALSE(page->checkContentIsModified());
    session.acceptWithoutPerforming(kCorrect, 1);
    typeInto(page->txtTriggerPrice(), price(bid() + 0.6));
    EXPECT_TRUE(page->checkContentIsModified());
    w->btnOrder()->click();
    const QJsonObject first = lastRecord("correctOrderDtoOfFirst");
    EXPECT_EQ(first.value("activatePrice").toString(), price(bid() + 0.6));
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

TEST_F(ChangeCloseOrderSimTest, ADismissedConfirmationComparesWithTheOrdersOwnExpiry)
{
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = true; });
    const QString id = place(limitLeg(price(bid() + 1)));
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    RadioMatrix *radio = page->expireCtrl()->radioExpiration();
    radio->clickCell(radio->cellWithTag(1));
    {
        ConfirmAnswer back(ConfirmAnswer::Back);
        w->btnOrder()->click();
        EXPECT_EQ(back.seen(), 1);
    }
    // The legs were written with the day expiry; the user goes back to GTC:
    // that is the pending order's own expiry, so nothing changed.
    radio->clickCell(radio->cellWithTag(3));
    EXPECT_FALSE(page->checkContentIsModified());
    {
        ConfirmAnswer order(ConfirmAnswer::Order);
        w->btnOrder()->click();
        EXPECT_EQ(order.seen(), 1);
    }
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message, text("ORD_Confirm_change_message_not_change"));
    EXPECT_EQ(session.countOf(kCorrect), 0);

    // The lot changed, a confirmation dismissed, pressed again: still a change.
    boxes.clear();
    typeInto(page->lotCtrl()->txtLotNumber(), "1");
    {
        ConfirmAnswer back(ConfirmAnswer::Back);
        w->btnOrder()->click();
    }
    {
        ConfirmAnswer order(ConfirmAnswer::Order);
        w->btnOrder()->click();
        EXPECT_EQ(order.seen(), 1);
    }
    EXPECT_EQ(session.countOf(kCorrect), 1);
    EXPECT_EQ(lastRecord("correctOrderDtoOfFirst").value("orderQty").toString(), "1");
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    // The service changed the order: the data cache's list follows.
    ASSERT_TRUE(session.reload());
    const auto rows = session.ordersOf(textOrEmpty(session.position(kUsdJpy, "1")->positionId));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first()->orderQty, QStringLiteral("1"));
}

TEST_F(ChangeCloseOrderSimTest, APendingTimeWithoutADotIsNeverReadPastItsEnd)
{
    // Rows as a list may hold them: an expiry by date and time whose time has no ".".
    auto row = std::make_shared<OrderSearchDtos>();
    row->orderId = QStringLiteral("990001");
    row->orderSubId = QStringLiteral("1");
    row->orderType = QStringLiteral("2");
    row->orderPrice = price(bid() + 1);
    row->orderQty = QStringLiteral("2");
    row->orderExpireType = QStringLiteral("6");
    row->orderExpireDate = settlementui::serverDate().addDays(2).toString("yyyy.MM.dd");
    row->orderExpireTime = QStringLiteral("9");
    row->buySellType = QStringLiteral("2");
    CloseOrderParam param;
    param.posItem = session.position(kUsdJpy, "1");
    param.dataList = {row};
    settlementRequests().showCloseOrderWindownWithParam(param, &mainWindow, false);
    QPointer<ChangeCloseOrderDlgCtrl> w = ChangeCloseOrderDlgCtrl::getChangeCloseOrder();
    ASSERT_TRUE(w);
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->expireCtrl()->tfTimeHour()->text(), QStringLiteral("9"));
    EXPECT_EQ(page->expireCtrl()->tfTimeMinute()->text(), QString());
    EXPECT_TRUE(page->checkContentIsModified());
}

TEST_F(ChangeCloseOrderSimTest, AnOcoOrderSendsBothLegsUnderOneOrderId)
{
    InputCloseOrderDto first = limitLeg(price(bid() + 1));
    first.orderSubId = QStringLiteral("11");
    InputCloseOrderDto second = InputCloseOrderDto::initWithDefaultValue();
    second.orderSubId = QStringLiteral("12");
    second.orderType = QStringLiteral("3");
    second.triggerPrice = price(bid() - 1);
    const QString id = place(first, second);
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->orderTypeValue(), 1);
    auto *page = dynamic_cast<ChangeCloseOrderOCOViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->orderExecuteTypeOCO2(), 3);
    EXPECT_EQ(page->profitLimitStoplossOCO2Ctrl()->rateValueStr(), price(bid() - 1));
    EXPECT_FALSE(page->checkContentIsModified());
    typeInto(page->profitLimitStoplossOCO2Ctrl()->controls().txtRateValue, price(bid() - 2));
    EXPECT_TRUE(page->checkContentIsModified());
    w->btnOrder()->click();
    ASSERT_EQ(session.countOf(kCorrect), 1) << boxes.messages().join(u'|').toStdString();
    const QJsonObject one = lastRecord("correctOrderDtoOfFirst");
    const QJsonObject two = lastRecord("correctOrderDtoOfSecond");
    EXPECT_EQ(one.value("orderId").toString(), id);
    EXPECT_EQ(two.value("orderId").toString(), id);
    EXPECT_EQ(one.value("orderPrice").toString(), price(bid() + 1));
    EXPECT_EQ(two.value("triggerPrice").toString(), price(bid() - 2));
    EXPECT_EQ(two.value("orderQty").toString(), "2");
    EXPECT_EQ(two.value("orderPrice").toString(), "");
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
}

// A change whose reply is lost may have been carried out: never sent
// again. The service client's box, then the word that the outcome is not
// known, come one after the other, each alone, in front and taking a
// click; the word comes while the lists still wait to be read again, and
// its OK closes the window.
TEST_F(ChangeCloseOrderSimTest, ALostChangeIsToldOneBoxAtATimeAndTheListsAreReadAgain)
{
    boxes.setHolding(true);
    testsupport::ServiceErrorBoxes errors(session.delegate, &mainWindow);
    const QString id = place(limitLeg(price(bid() + 1)));
    for (const bool rereadsHeld : {false, true}) {
        SCOPED_TRACE(rereadsHeld ? "the re-reads held" : "the re-reads answered");
        QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
        ASSERT_TRUE(w);
        auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
        ASSERT_TRUE(page);
        typeInto(page->profitLimitStoplossCtrl()->controls().txtRateValue, price(bid() + (rereadsHeld ? 3 : 2)));
        const int sent = session.countOf(kCorrect);
        const int reloads = session.services.reloads.load();
        testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
        turns.start();
        session.fault(kCorrect, "lost");
        w->btnOrder()->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
        EXPECT_EQ(turns.told(), text("ORDER_RESULT_BOX_TITLE") + u'\n' + text("CLO_NO_REPLY_CHANGE_LISTS_READ_AGAIN"));
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads.load() == reloads + 1; }));
        EXPECT_EQ(session.countOf(kCorrect), sent + 1) << "sent once";
    }
}

// The session ends while the service holds the re-reading of a lost
// change (its first query waits for a reply): the end cuts the query short
// and returns only once the re-read queue has run dry, what it holds behind
// the re-reading too (here a task that waits for the GUI thread, as a
// window's hand-over may), so that nothing there goes on with the client,
// the data cache or the calculation once the session takes them away.
TEST_F(ChangeCloseOrderSimTest, TheSessionsEndWaitsForTheRereadOfALostChange)
{
    const QString kOrderSearch = QStringLiteral("orderSearchService/getOrderInfomationByCondition");
    const QString id = place(limitLeg(price(bid() + 1)));
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    ASSERT_TRUE(w);
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    ASSERT_TRUE(page);
    typeInto(page->profitLimitStoplossCtrl()->controls().txtRateValue, price(bid() + 2));
    const int searches = session.countOf(kOrderSearch);
    session.fault(kCorrect, "lost");
    session.fault(kOrderSearch, "hold");
    w->btnOrder()->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.countOf(kOrderSearch) == searches + 1; }))
        << "the re-reading did not ask the service";

    std::atomic<bool> behind{false};
    platform::SerialQueue::named(QStringLiteral("Corvane.LostReply.Reread")).async([&behind] {
        platform::runOnMainAndWait([&behind] { behind = true; });
    });
    AppSession::endRequestsOf(*session.client);
    EXPECT_TRUE(behind.load()) << "the session's end returned while the re-read queue still ran";
}

TEST_F(ChangeCloseOrderSimTest, RefusalsAndTheOneWindowRule)
{
    const QString id = place(limitLeg(price(bid() + 1)));
    QPointer<ChangeCloseOrderDlgCtrl> w = open(id);
    auto *page = dynamic_cast<ChangeCloseOrderNormalViewCtrl *>(w->currentCloseViewCtrl());
    typeInto(page->lotCtrl()->txtLotNumber(), "1");
    session.fault(kCorrect, "result", "WCDA_ORDER_0030", QStringLiteral("Cannot change"));
    w->btnOrder()->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].message, QStringLiteral("Cannot change"));
    ASSERT_TRUE(testsupport::waitFor([&] { return w && w->isVisible() && !w->isBusy(); }));
    EXPECT_EQ(page->lotCtrl()->lotNumberStr(), QStringLiteral("1"));

    // The same order again: nothing; another order: the box, the window stays.
    boxes.clear();
    CloseOrderParam same;
    same.posItem = session.position(kUsdJpy, "1");
    same.dataList = w->dataList();
    settlementRequests().showCloseOrderWindownWithParam(same, &mainWindow, false);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    auto otherRow = std::make_shared<OrderSearchDtos>(*w->dataList().first());
    otherRow->orderId = QStringLiteral("123456789");
    CloseOrderParam other = same;
    other.dataList = {otherRow};
    settlementRequests().showCloseOrderWindownWithParam(other, &mainWindow, false);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
    EXPECT_EQ(boxes.boxes()[0].message, text("ORDER_ISSHOWING_MESSAGE"));
    EXPECT_EQ(ChangeCloseOrderDlgCtrl::getChangeCloseOrder(), w.data());
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

    // A bid/ask stop order while the order settings do not offer it: no window.
    boxes.clear();
    SettlementSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = false; });
    auto stopRow = std::make_shared<OrderSearchDtos>(*otherRow);
    stopRow->orderType = QStringLiteral("17");
    other.dataList = {stopRow};
    settlementRequests().showCloseOrderWindownWithParam(other, &mainWindow, false);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
    EXPECT_EQ(boxes.boxes()[0].message, text("ORD_EXECUTION_BIDASK_STOPLOSS_NOT_SET_WARNING_MESSAGE"));
    EXPECT_FALSE(ChangeCloseOrderDlgCtrl::getChangeCloseOrder());
}

} // namespace
