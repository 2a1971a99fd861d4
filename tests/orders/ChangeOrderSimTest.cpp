// The change-order window against the local trading service, on the
// change panel of each order type: per panel a table of edits and the three
// change records the service receives (every key, exact texts), the
// refusals of the panel's checks, and nothing sent for an unchanged form;
// what a change may not alter is locked; the service's change reaches the
// lists by its push.
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "ChangeOrderTestSupport.h"
#include "core/LocalizedText.h"
#include "core/ServerTime.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/change/BaseChangeOrderViewCtrl.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "orders/change/IfDoneChangeOrderViewCtrl.h"
#include "orders/change/IfOcoChangeOrderViewCtrl.h"
#include "orders/change/NormalChangeOrderViewCtrl.h"
#include "orders/change/OcoChangeOrderViewCtrl.h"
#include "orders/inputs/OrderNumberField.h"
#include "orders/window/OrderPageHost.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/SettlementLegsBox.h"
#include "orders/change/TimedChangeOrderViewCtrl.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/CustomOrderTypeView.h"

using namespace ordertest;

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// A day within the pickers' range, as a picker holds it and as a leg names it.
QDateTime dayAhead(int days)
{
    const QDate server = serverToday();
    return QDateTime(server.addDays(days), QTime(0, 0));
}

QString dotted(const QDateTime &day)
{
    return day.toString(QStringLiteral("yyyy.MM.dd"));
}

void choose(RadioMatrix *radio, int tag)
{
    ASSERT_TRUE(radio && radio->cellWithTag(tag));
    radio->clickCell(radio->cellWithTag(tag));
}

// An expiry of kind 8 or 6 on the day, for 6 at 9:05.
void setExpiry(ExpirationOrderViewCtrl *expiry, int kind, const QDateTime &day)
{
    choose(expiry->radioExpiration(), kind);
    if (kind == ExpirationOrderViewCtrl::kExpireDate) {
        expiry->datePicker()->setDateValue(day);
    } else if (kind == ExpirationOrderViewCtrl::kExpireDateTime) {
        expiry->timePicker()->setDateValue(day);
        typeInto(expiry->tfTimeHour(), QStringLiteral("9"));
        typeInto(expiry->tfTimeMinute(), QStringLiteral("5"));
    }
}

class ChangeOrderPanelsSimTest : public ChangeOrderSimTest<ChangeOrderPanelsSimTest>
{
protected:
    // A limit buy of two lots below the market, good till cancelled.
    InputMultiOrderDto limitBuy(const QString &rate)
    {
        return leg({{"orderSubId", "1"},
                    {"symbolCode", kUsdJpyCode},
                    {"orderQty", "2"},
                    {"orderType", "2"},
                    {"side", "1"},
                    {"openClose", "1"},
                    {"straddle", "1"},
                    {"orderExpireType", "3"},
                    {"price", rate}});
    }
    template <class Panel>
    Panel *panelOf(ChangeOrderWinCtrl *w)
    {
        auto *panel = dynamic_cast<Panel *>(w ? w->currentOrderTypeViewCtrl() : nullptr);
        EXPECT_TRUE(panel);
        return panel;
    }
};

TEST_F(ChangeOrderPanelsSimTest, ANormalOrderShowsItsLegWithWhatMayNotChangeLocked)
{
    const QString rate = price(bid() - 1);
    const QString id = place(limitBuy(rate));
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), text("ORD_Change_Screen_title"));
    auto *panel = panelOf<NormalChangeOrderViewCtrl>(w);
    ASSERT_TRUE(panel);
    // Only the order's own tab; the keep-open box off and out of reach.
    for (CustomOrderTypeView *tab : w->controls().orderTypeContainerView->orderTypeViews())
        EXPECT_EQ(tab->isDisableView(), tab->tagName() != 0) << tab->tagName();
    EXPECT_FALSE(w->controls().remainOrder->isChecked());
    EXPECT_FALSE(w->controls().remainOrder->isEnabled());
    // The order's values.
    CurrencyPairAndLotNumberViewCtrl *pair = panel->currencyPairAndLotNumberViewCtrl();
    EXPECT_EQ(pair->popupCurrencyPair()->currentText(), QStringLiteral("USD/JPY"));
    EXPECT_EQ(pair->tfLotNumber()->text(), QStringLiteral("2"));
    EXPECT_EQ(pair->radioSellBuy()->selectedTag(), 1);
    EXPECT_EQ(panel->radioExecutionCondition()->selectedTag(), 2);
    EXPECT_EQ(panel->orderRateViewCtrl()->rows().tfRate->text(), rate);
    EXPECT_EQ(panel->expirationOrderViewCtrl()->radioExpiration()->selectedTag(), 3);
    // Locked: pair, side, cross order, condition; the lot and rate stay.
    EXPECT_FALSE(pair->popupCurrencyPair()->isEnabled());
    EXPECT_FALSE(pair->radioSellBuy()->isEnabled());
    EXPECT_FALSE(pair->radioCrossOrder()->isEnabled());
    EXPECT_FALSE(panel->radioExecutionCondition()->isEnabled());
    EXPECT_TRUE(pair->tfLotNumber()->isEnabled());
    EXPECT_TRUE(panel->orderRateViewCtrl()->rows().tfRate->isEnabled());
    // Nothing changed: said so, nothing sent, the window back.
    EXPECT_FALSE(panel->checkContentIsModified());
    order(w);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_success_title"));
    EXPECT_EQ(boxes.boxes()[0].message, text("ORD_Confirm_change_message_not_change"));
    EXPECT_EQ(session.countOf(kCorrect), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ChangeOrderPanelsSimTest, AnOrderOfAPairTheUserHidesShowsItsPairSideAndLot)
{
    InputMultiOrderDto sell = limitBuy(price(bid() + 1));
    sell.side = QStringLiteral("2");
    sell.orderQty = QStringLiteral("3");
    const QString id = place(sell);
    // USD/JPY hidden from the pair pop-ups.
    DataProvider::StoredMarketConditionList stored;
    for (const auto &entry : session.cache.getSoftArrMarketConditionStoredForCalculating()) {
        auto copy = entry->copyValues();
        copy->enable = copy->symbolCode != kUsdJpyCode;
        stored.append(copy);
    }
    session.cache.setSoftArrMarketConditionStoredForCalculating(stored);
    QPointer<ChangeOrderWinCtrl> w = open(id);
    ASSERT_TRUE(w);
    auto *panel = panelOf<NormalChangeOrderViewCtrl>(w);
    ASSERT_TRUE(panel);
    CurrencyPairAndLotNumberViewCtrl *pair = panel->currencyPairAndLotNumberViewCtrl();
    EXPECT_EQ(pair->popupCurrencyPair()->currentText(), QStringLiteral("USD/JPY"));
    EXPECT_EQ(pair->radioSellBuy()->selectedTag(), 2);
    EXPECT_EQ(pair->tfLotNumber()->text(), QStringLiteral("3"));
    EXPECT_FALSE(panel->checkContentIsModified());
}

TEST_F(ChangeOrderPanelsSimTest, ANormalOrdersEditsGoOutAsItsFirstRecord)
{
    const QString rate = price(bid() - 1);
    const QString otherRate = price(bid() - 2);
    const QString id = place(limitBuy(rate));
    const QDateTime day = dayAhead(5);
    struct Case
    {
        const char *name;
        std::function<void(NormalChangeOrderViewCtrl &)> edit;
        Fields first;
    };
    const Fields loaded{
        {"orderId", id}, {"orderQty", "2"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"orderPrice", rate}};
    const auto with = [&loaded](const Fields &changes) {
        Fields f = loaded;
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            f.insert(it.key(), it.value());
        return f;
    };
    const QList<Case> cases = {
        {"the lot",
         [](NormalChangeOrderViewCtrl &p) { typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "3"); },
         with({{"orderQty", "3"}})},
        {"the rate", [&](NormalChangeOrderViewCtrl &p) { typeInto(p.orderRateViewCtrl()->rows().tfRate, otherRate); },
         with({{"orderPrice", otherRate}})},
        {"the expiry",
         [](NormalChangeOrderViewCtrl &p) {
             choose(p.expirationOrderViewCtrl()->radioExpiration(), ExpirationOrderViewCtrl::kExpireDay);
         },
         with({{"orderExpireType", "1"}})},
        {"a date",
         [&](NormalChangeOrderViewCtrl &p) {
             setExpiry(p.expirationOrderViewCtrl(), ExpirationOrderViewCtrl::kExpireDate, day);
         },
         with({{"orderExpireType", "8"}, {"orderExpireDate", dotted(day)}})},
        {"a date and time",
         [&](NormalChangeOrderViewCtrl &p) {
             setExpiry(p.expirationOrderViewCtrl(), ExpirationOrderViewCtrl::kExpireDateTime, day);
         },
         with({{"orderExpireType", "6"}, {"orderExpireDate", dotted(day)}, {"orderExpireTime", "9.5"}})},
    };
    acceptWithoutPerforming();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<ChangeOrderWinCtrl> w = open(id);
        auto *panel = panelOf<NormalChangeOrderViewCtrl>(w);
        ASSERT_TRUE(panel);
        c.edit(*panel);
        EXPECT_TRUE(panel->checkContentIsModified());
        const int before = session.countOf(kCorrect);
        order(w);
        ASSERT_EQ(session.countOf(kCorrect), before + 1) << boxes.messages().join(u'|').toStdString();
        expectRecord(lastRecord("correctOrderDtoOfFirst"), kFirstChangeKeys, c.first, "first");
        // A normal order has no second or third leg: both records carry no order.
        expectRecord(lastRecord("correctOrderDtoOfSecond"), kFollowOnChangeKeys, {}, "second");
        expectRecord(lastRecord("correctOrderDtoOfThird"), kFollowOnChangeKeys, {}, "third");
        // Accepted, deal acceptance off: closed without a box.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.messages().join(u'|').toStdString();
    }
}

TEST_F(ChangeOrderPanelsSimTest, ANormalOrderOfEachConditionLoadsAndIsWrittenBackAsItWas)
{
    // Stop with an activation rate (15), trailing stop (9), bid/ask stop-loss
    // (17): each shows its own section, compares unchanged, and its one
    // changed value is sent in its own field.
    const double b = bid();
    struct Case
    {
        const char *name;
        Fields order;
        bool activation;
        std::function<void(NormalChangeOrderViewCtrl &)> edit;
        Fields changed;
    };
    const QList<Case> cases = {
        {"stop with an activation rate",
         {{"orderType", "15"}, {"side", "2"}, {"triggerPrice", price(b - 1)}, {"activatePrice", price(b - 0.5)}},
         true,
         [&](NormalChangeOrderViewCtrl &p) {
             ActivatePriceOpenOrderVC *activation = p.delegate()->getCurrentActivatePriceOpenOrderVC();
             typeInto(activation->tfRate(), price(b - 0.4));
         },
         {{"triggerPrice", price(b - 1)}, {"activatePrice", price(b - 0.4)}}},
        {"trailing stop",
         {{"orderType", "9"}, {"side", "2"}, {"adjPrice", "0.500"}},
         false,
         [](NormalChangeOrderViewCtrl &p) {
             typeInto(p.delegate()->getCurrentRateTrailOpenOrderVC()->tfRateTrail(), "0.600");
         },
         {{"adjPrice", "0.600"}}},
        {"bid/ask stop-loss",
         {{"orderType", "17"}, {"side", "2"}, {"triggerPrice", price(b - 1)}},
         false,
         [&](NormalChangeOrderViewCtrl &p) { typeInto(p.orderRateViewCtrl()->rows().tfRate, price(b - 1.5)); },
         {{"triggerPrice", price(b - 1.5)}}},
    };
    acceptWithoutPerforming();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fields fields{{"orderSubId", "1"}, {"symbolCode", kUsdJpyCode}, {"orderQty", "1"},
                      {"openClose", "1"},  {"straddle", "1"},           {"orderExpireType", "3"}};
        for (auto it = c.order.cbegin(); it != c.order.cend(); ++it)
            fields.insert(it.key(), it.value());
        const QString id = place(leg(fields));
        QPointer<ChangeOrderWinCtrl> w = open(id);
        auto *panel = panelOf<NormalChangeOrderViewCtrl>(w);
        ASSERT_TRUE(panel);
        EXPECT_EQ(w->isActivatePriceVisible(), c.activation);
        EXPECT_EQ(w->controls().activatePriceVisibleBtn->isVisible(), c.activation);
        EXPECT_FALSE(w->controls().activatePriceVisibleBtn->isEnabled()) << "it does nothing";
        if (c.activation) {
            ActivatePriceOpenOrderVC *activation = panel->delegate()->getCurrentActivatePriceOpenOrderVC();
            EXPECT_TRUE(activation->cbEnableActivateRate()->isChecked());
            EXPECT_FALSE(activation->cbEnableActivateRate()->isEnabled());
            EXPECT_TRUE(activation->tfRate()->isEnabled()) << "not activated yet";
            EXPECT_EQ(activation->tfRate()->text(), price(b - 0.5));
        }
        EXPECT_FALSE(panel->checkContentIsModified());
        c.edit(*panel);
        EXPECT_TRUE(panel->checkContentIsModified());
        order(w);
        ASSERT_EQ(session.countOf(kCorrect), 1 + int(&c - cases.data()));
        Fields first{{"orderId", id}, {"orderQty", "1"}, {"openClose", "1"}, {"orderExpireType", "3"}};
        for (auto it = c.changed.cbegin(); it != c.changed.cend(); ++it)
            first.insert(it.key(), it.value());
        expectRecord(lastRecord("correctOrderDtoOfFirst"), kFirstChangeKeys, first, "first");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

TEST_F(ChangeOrderPanelsSimTest, TheNormalPanelsChecksRefuseWithTheirTexts)
{
    const QString id = place(limitBuy(price(bid() - 1)));
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(QStringLiteral("USD/JPY"));
    ASSERT_TRUE(pair && pair->orderMaxLot);
    const QString maxLot = *pair->orderMaxLot;
    struct Case
    {
        const char *name;
        std::function<void(NormalChangeOrderViewCtrl &)> edit;
        QString message;
    };
    const QList<Case> cases = {
        {"no lot",
         [](NormalChangeOrderViewCtrl &p) { typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "0"); },
         text("ERR_LOT_NUMBER_IS_0")},
        {"above the pair's maximum",
         [&](NormalChangeOrderViewCtrl &p) {
             typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), QString::number(maxLot.toLongLong() + 1));
         },
         text("ERR_LOT_NUMBER_MORE_THAN_MAX_1").replace(QStringLiteral("%@"), maxLot) + u'\n'
             + text("ERR_LOT_NUMBER_MORE_THAN_MAX_2").replace(QStringLiteral("%@"), maxLot)},
        {"no rate", [](NormalChangeOrderViewCtrl &p) { typeInto(p.orderRateViewCtrl()->rows().tfRate, ""); },
         text("ERR_RATE_INPUT")},
        {"a time without its hour",
         [](NormalChangeOrderViewCtrl &p) {
             setExpiry(p.expirationOrderViewCtrl(), ExpirationOrderViewCtrl::kExpireDateTime, dayAhead(3));
             typeInto(p.expirationOrderViewCtrl()->tfTimeHour(), "  ");
         },
         text("ERR_BLANK_TIME_INPUT")},
    };
    QPointer<ChangeOrderWinCtrl> w = open(id);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *panel = panelOf<NormalChangeOrderViewCtrl>(w);
        ASSERT_TRUE(panel);
        boxes.clear();
        c.edit(*panel);
        order(w);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].title, text("ORD_result_order_error_title"));
        EXPECT_EQ(boxes.boxes()[0].message, c.message);
        EXPECT_TRUE(w->isVisible());
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        w = open(id);
    }
    EXPECT_EQ(session.countOf(kCorrect), 0);
}

// A composite order's edits, one at a time: each sends the three records
// with the order's id on the legs the order has.
struct LegEdit
{
    const char *name;
    std::function<void(BaseOrderTypeViewCtrl &)> edit;
    Fields first, second, third;
};

class ChangeOrderCompositeSimTest : public ChangeOrderSimTest<ChangeOrderCompositeSimTest>
{
protected:
    // Fields with some replaced.
    static Fields with(const Fields &base, const Fields &changes)
    {
        Fields f = base;
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            f.insert(it.key(), it.value());
        return f;
    }
    // Each edit on a window opened anew, the changes recorded but not performed.
    template <class Panel>
    void expectEdits(const QString &id, const QList<LegEdit> &edits)
    {
        acceptWithoutPerforming();
        for (const LegEdit &e : edits) {
            SCOPED_TRACE(e.name);
            QPointer<ChangeOrderWinCtrl> w = open(id);
            auto *panel = dynamic_cast<Panel *>(w ? w->currentOrderTypeViewCtrl() : nullptr);
            ASSERT_TRUE(panel);
            EXPECT_FALSE(panel->checkContentIsModified()) << "as loaded";
            e.edit(*panel);
            EXPECT_TRUE(panel->checkContentIsModified());
            const int before = session.countOf(kCorrect);
            order(w);
            ASSERT_EQ(session.countOf(kCorrect), before + 1) << boxes.messages().join(u'|').toStdString();
            expectRecord(lastRecord("correctOrderDtoOfFirst"), kFirstChangeKeys, e.first, "first");
            expectRecord(lastRecord("correctOrderDtoOfSecond"), kFollowOnChangeKeys, e.second, "second");
            expectRecord(lastRecord("correctOrderDtoOfThird"), kFollowOnChangeKeys, e.third, "third");
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
    }
};

TEST_F(ChangeOrderCompositeSimTest, AnOcoOrdersLegsAreChangedWithTheirSidesAndConditionsLocked)
{
    // A sell limit above the market and a sell stop below it.
    const double b = bid();
    const QString limit = price(b + 1);
    const QString stop = price(b - 1);
    const QString id = place(
        leg({{"orderSubId", "11"},
             {"symbolCode", kUsdJpyCode},
             {"orderQty", "2"},
             {"orderType", "2"},
             {"side", "2"},
             {"openClose", "1"},
             {"straddle", "1"},
             {"orderExpireType", "3"},
             {"price", limit}}),
        leg({{"orderSubId", "12"}, {"orderType", "3"}, {"side", "2"}, {"openClose", "1"}, {"triggerPrice", stop}}));
    {
        QPointer<ChangeOrderWinCtrl> w = open(id);
        auto *panel = dynamic_cast<OcoChangeOrderViewCtrl *>(w ? w->currentOrderTypeViewCtrl() : nullptr);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->radioExecutionCondition()->selectedTag(), 2);
        EXPECT_EQ(panel->radioExecutionCondition2()->selectedTag(), 3);
        EXPECT_EQ(panel->radioSellBuy2()->selectedTag(), 2);
        EXPECT_EQ(panel->orderRate2ViewCtrl()->rows().tfRate->text(), stop);
        EXPECT_FALSE(panel->radioExecutionCondition()->isEnabled());
        EXPECT_FALSE(panel->radioExecutionCondition2()->isEnabled());
        EXPECT_FALSE(panel->radioSellBuy2()->isEnabled());
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    const Fields first{
        {"orderId", id}, {"orderQty", "2"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"orderPrice", limit}};
    const Fields second{{"orderId", id}, {"orderQty", "2"}, {"openClose", "1"}, {"triggerPrice", stop}};
    expectEdits<OcoChangeOrderViewCtrl>(
        id,
        {{"the lot, on both legs",
          [](BaseOrderTypeViewCtrl &p) { typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "4"); },
          with(first, {{"orderQty", "4"}}),
          with(second, {{"orderQty", "4"}}),
          {}},
         {"the first rate",
          [&](BaseOrderTypeViewCtrl &p) { typeInto(p.orderRateViewCtrl()->rows().tfRate, price(b + 1.5)); },
          with(first, {{"orderPrice", price(b + 1.5)}}),
          second,
          {}},
         {"the second rate",
          [&](BaseOrderTypeViewCtrl &p) {
              typeInto(dynamic_cast<OcoChangeOrderViewCtrl &>(p).orderRate2ViewCtrl()->rows().tfRate, price(b - 1.5));
          },
          first,
          with(second, {{"triggerPrice", price(b - 1.5)}}),
          {}},
         {"the expiry",
          [](BaseOrderTypeViewCtrl &p) {
              choose(p.expirationOrderViewCtrl()->radioExpiration(), ExpirationOrderViewCtrl::kExpireDay);
          },
          with(first, {{"orderExpireType", "1"}}),
          second,
          {}}});
}

TEST_F(ChangeOrderCompositeSimTest, AnIfdOrdersDoneLegKeepsItsModeAndTakesTheLot)
{
    // A buy limit below the market, settled by a sell limit 50 pips above it.
    const double b = bid();
    const QString entry = price(b - 1);
    const QString done = price(b - 0.5);
    const QString id = place(leg({{"orderSubId", "4"},
                                  {"symbolCode", kUsdJpyCode},
                                  {"orderQty", "3"},
                                  {"orderType", "2"},
                                  {"side", "1"},
                                  {"openClose", "1"},
                                  {"straddle", "1"},
                                  {"orderExpireType", "3"},
                                  {"price", entry}}),
                             leg({{"orderSubId", "10"},
                                  {"orderType", "2"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"orderExpireType", "3"},
                                  {"price", done}}));
    {
        QPointer<ChangeOrderWinCtrl> w = open(id, QStringLiteral("10"));
        auto *panel = dynamic_cast<IfDoneChangeOrderViewCtrl *>(w ? w->currentOrderTypeViewCtrl() : nullptr);
        ASSERT_TRUE(panel);
        OrderRateView2Ctrl *doneRate = panel->orderRateDone();
        EXPECT_EQ(doneRate->rows().radioRate->selectedTag(), OrderRateView2Ctrl::kRadioRate);
        EXPECT_EQ(textOrEmpty(doneRate->rateStr()), done);
        EXPECT_FALSE(panel->radioExecutionCondition2()->isEnabled());
        EXPECT_FALSE(doneRate->rows().radioRate->cellWithTag(OrderRateView2Ctrl::kRadioRateDiff)->isEnabled());
        // The DONE limit below a buy entry is refused, nothing sent.
        typeInto(doneRate->rows().tfRate, price(b - 1.5));
        order(w);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes()[0].message, text("ERR_IFDONE_BUY_DONE_MAX_COND"));
        EXPECT_EQ(session.countOf(kCorrect), 0);
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    const Fields first{
        {"orderId", id}, {"orderQty", "3"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"orderPrice", entry}};
    const Fields second{
        {"orderId", id}, {"orderQty", "3"}, {"openClose", "2"}, {"orderExpireType", "3"}, {"orderPrice", done}};
    expectEdits<IfDoneChangeOrderViewCtrl>(
        id,
        {{"the lot, on both legs",
          [](BaseOrderTypeViewCtrl &p) { typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "5"); },
          with(first, {{"orderQty", "5"}}),
          with(second, {{"orderQty", "5"}}),
          {}},
         {"the entry rate",
          [&](BaseOrderTypeViewCtrl &p) { typeInto(p.orderRateViewCtrl()->rows().tfRate, price(b - 1.2)); },
          with(first, {{"orderPrice", price(b - 1.2)}}),
          second,
          {}},
         {"the done rate",
          [&](BaseOrderTypeViewCtrl &p) {
              typeInto(dynamic_cast<IfDoneChangeOrderViewCtrl &>(p).orderRateDone()->rows().tfRate, price(b - 0.3));
          },
          first,
          with(second, {{"orderPrice", price(b - 0.3)}}),
          {}}});
}

TEST_F(ChangeOrderCompositeSimTest, AnIfdOrdersDoneLegGivenInPipsIsChangedInPips)
{
    const double b = bid();
    const QString entry = price(b - 1);
    const QString id = place(leg({{"orderSubId", "4"},
                                  {"symbolCode", kUsdJpyCode},
                                  {"orderQty", "1"},
                                  {"orderType", "2"},
                                  {"side", "1"},
                                  {"openClose", "1"},
                                  {"straddle", "1"},
                                  {"orderExpireType", "3"},
                                  {"price", entry}}),
                             leg({{"orderSubId", "10"},
                                  {"orderType", "3"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"orderExpireType", "3"},
                                  {"pipSpread", "300"}}));
    const Fields first{
        {"orderId", id}, {"orderQty", "1"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"orderPrice", entry}};
    expectEdits<IfDoneChangeOrderViewCtrl>(
        id,
        {{"the pips",
          [](BaseOrderTypeViewCtrl &p) {
              OrderRateView2Ctrl *done = dynamic_cast<IfDoneChangeOrderViewCtrl &>(p).orderRateDone();
              EXPECT_EQ(done->rows().radioRate->selectedTag(), OrderRateView2Ctrl::kRadioRateDiff);
              typeInto(done->rows().tfRateSpace, "450");
          },
          first,
          {{"orderId", id}, {"orderQty", "1"}, {"openClose", "2"}, {"orderExpireType", "3"}, {"pipSpread", "450"}},
          {}}});
}

TEST_F(ChangeOrderCompositeSimTest, AnIfoOrdersThreeLegsAreChanged)
{
    // A buy limit below the market; its sell limit above and sell stop below it.
    const double b = bid();
    const QString entry = price(b - 1);
    const QString limit = price(b - 0.5);
    const QString stop = price(b - 1.5);
    const QString id = place(
        leg({{"orderSubId", "13"},
             {"symbolCode", kUsdJpyCode},
             {"orderQty", "2"},
             {"orderType", "2"},
             {"side", "1"},
             {"openClose", "1"},
             {"straddle", "1"},
             {"orderExpireType", "3"},
             {"price", entry}}),
        leg({{"orderSubId", "14"},
             {"orderType", "2"},
             {"side", "2"},
             {"openClose", "2"},
             {"orderExpireType", "3"},
             {"price", limit}}),
        leg({{"orderSubId", "15"}, {"orderType", "3"}, {"side", "2"}, {"openClose", "2"}, {"triggerPrice", stop}}));
    const Fields first{
        {"orderId", id}, {"orderQty", "2"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"orderPrice", entry}};
    const Fields second{
        {"orderId", id}, {"orderQty", "2"}, {"openClose", "2"}, {"orderExpireType", "3"}, {"orderPrice", limit}};
    const Fields third{{"orderId", id}, {"orderQty", "2"}, {"openClose", "2"}, {"triggerPrice", stop}};
    const auto ifo = [](BaseOrderTypeViewCtrl &p) -> IfOcoChangeOrderViewCtrl & {
        return dynamic_cast<IfOcoChangeOrderViewCtrl &>(p);
    };
    expectEdits<IfOcoChangeOrderViewCtrl>(
        id,
        {{"the lot, on every leg",
          [](BaseOrderTypeViewCtrl &p) { typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "6"); },
          with(first, {{"orderQty", "6"}}), with(second, {{"orderQty", "6"}}), with(third, {{"orderQty", "6"}})},
         {"the limit leg",
          [&](BaseOrderTypeViewCtrl &p) { typeInto(ifo(p).orderRateOCO1()->rows().tfRate, price(b - 0.2)); }, first,
          with(second, {{"orderPrice", price(b - 0.2)}}), third},
         {"the stop leg",
          [&](BaseOrderTypeViewCtrl &p) { typeInto(ifo(p).orderRateOCO2()->rows().tfRate, price(b - 1.8)); }, first,
          second, with(third, {{"triggerPrice", price(b - 1.8)}})}});
}

TEST_F(ChangeOrderCompositeSimTest, ATimeSpecifiedOrderChangesItsMomentRateAndSettlementDistances)
{
    const QDateTime day = dayAhead(4);
    const Fields firstLeg{{"symbolCode", kUsdJpyCode},  {"orderQty", "2"},
                          {"orderType", "11"},          {"side", "1"},
                          {"openClose", "1"},           {"straddle", "1"},
                          {"orderExpireType", "6"},     {"orderExpireDate", dotted(day)},
                          {"orderExpireTime", "10.30"}, {"price", price(bid() - 1)}};
    // One settlement leg, a limit 40 pips away.
    const QString id = place(leg(with(firstLeg, {{"orderSubId", "4"}})),
                             leg({{"orderSubId", "10"},
                                  {"orderType", "2"},
                                  {"side", "2"},
                                  {"openClose", "2"},
                                  {"orderExpireType", "3"},
                                  {"pipSpread", "40"}}));
    {
        QPointer<ChangeOrderWinCtrl> w = open(id);
        auto *panel = dynamic_cast<TimeSpecifyChangeOrderViewCtrl *>(w ? w->currentOrderTypeViewCtrl() : nullptr);
        ASSERT_TRUE(panel);
        SettlementLegsBox *box = panel->settlementBox();
        EXPECT_TRUE(box->cbCloseDlg()->isChecked());
        EXPECT_FALSE(box->cbCloseDlg()->isEnabled());
        EXPECT_TRUE(box->cbCloseLimit()->isChecked());
        EXPECT_FALSE(box->cbCloseLimit()->isEnabled());
        EXPECT_FALSE(box->cbCloseStoplossTrail()->isChecked());
        EXPECT_TRUE(box->tfLimit()->isEnabled());
        EXPECT_FALSE(box->tfStoploss()->isEnabled());
        EXPECT_EQ(box->tfLimit()->text(), QStringLiteral("40"));
        EXPECT_EQ(panel->tfHour()->text(), QStringLiteral("10"));
        EXPECT_EQ(panel->tfMinute()->text(), QStringLiteral("30"));
        // Retyped the same (a leading zero): the same time.
        typeInto(panel->tfMinute(), QStringLiteral("030"));
        EXPECT_FALSE(panel->checkContentIsModified());
        w->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
    const Fields first{{"orderId", id},
                       {"orderQty", "2"},
                       {"openClose", "1"},
                       {"orderExpireDate", dotted(day)},
                       {"orderExpireTime", "10.30"},
                       {"orderPrice", price(bid() - 1)}};
    const Fields second{
        {"orderId", id}, {"orderQty", "2"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"pipSpread", "40"}};
    const auto timed = [](BaseOrderTypeViewCtrl &p) -> TimeSpecifyChangeOrderViewCtrl & {
        return dynamic_cast<TimeSpecifyChangeOrderViewCtrl &>(p);
    };
    expectEdits<TimeSpecifyChangeOrderViewCtrl>(
        id,
        {{"the hour",
          [&](BaseOrderTypeViewCtrl &p) { typeInto(timed(p).tfHour(), "9"); },
          with(first, {{"orderExpireTime", "9.30"}}),
          second,
          {}},
         {"the limit's pips",
          [&](BaseOrderTypeViewCtrl &p) { typeInto(timed(p).settlementBox()->tfLimit(), "55"); },
          first,
          with(second, {{"pipSpread", "55"}}),
          {}},
         {"the lot",
          [](BaseOrderTypeViewCtrl &p) { typeInto(p.currencyPairAndLotNumberViewCtrl()->tfLotNumber(), "3"); },
          with(first, {{"orderQty", "3"}}),
          with(second, {{"orderQty", "3"}}),
          {}}});
}

} // namespace
