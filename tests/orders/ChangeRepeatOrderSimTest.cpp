// The change window of a repeat order against the local trading service:
// the order's legs loaded with what a change may not alter locked, nothing
// sent for an unchanged form, each edit alone as the three change records
// the service receives (every key, exact texts), the rate of a limit or
// stop repeat order changed with its condition locked, one such window on show
// at a time beside a change-order window, and a refusal or a lost reply
// (the orders read again, the change never sent twice).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>

#include "RepeatOrderTestSupport.h"
#include "core/LocalizedText.h"
#include "orders/change/ChangeRepeatDesignatedTimedViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "ui/widgets/CustomOrderTypeView.h"

using namespace ordertest;

namespace {

class ChangeRepeatOrderSimTest : public RepeatOrderSimTest<ChangeRepeatOrderSimTest>
{
protected:
    void SetUp() override
    {
        RepeatOrderSimTest::SetUp();
        OrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    }

    const QDateTime start = nextWeekday(Qt::Wednesday);
    const QDateTime end = start.addDays(14);

    // A repeat order of 2 lots bought at 9:05 from the start to the end
    // date, with a limit 40 pips away; its id.
    QString placeRepeat(bool withLimit = true)
    {
        const Fields first = repeatFirstLeg(withLimit ? "4" : "1", start, end);
        if (!withLimit)
            return place(leg(first));
        return place(leg(first),
                     leg({{"orderSubId", "10"},
                          {"orderType", "2"},
                          {"side", "2"},
                          {"openClose", "2"},
                          {"orderExpireType", "3"},
                          {"pipSpread", "40"}}));
    }

    // A repeat order of 2 lots bought at 9:05 from the start date (to the
    // end date when there is one) with the settlement legs named: a limit
    // 40 pips away, a stop-loss 30 pips away, both, or none; its id.
    QString placeRepeatWith(bool limit, bool stop, const std::optional<QDateTime> &until)
    {
        const char *subId = limit && stop ? "13" : limit || stop ? "4" : "1";
        Fields first = repeatFirstLeg(subId, start, until.value_or(start));
        if (!until)
            first.insert(QStringLiteral("repeatEndDate"), QString());
        const Fields limitLeg{{"orderSubId", limit && stop ? "14" : "10"},
                              {"orderType", "2"},
                              {"side", "2"},
                              {"openClose", "2"},
                              {"orderExpireType", "3"},
                              {"pipSpread", "40"}};
        const Fields stopLeg{{"orderSubId", limit && stop ? "15" : "10"},
                             {"orderType", "3"},
                             {"side", "2"},
                             {"openClose", "2"},
                             {"orderExpireType", "3"},
                             {"pipSpread", "30"}};
        if (limit && stop)
            return place(leg(first), leg(limitLeg), leg(stopLeg));
        if (limit || stop)
            return place(leg(first), leg(limit ? limitLeg : stopLeg));
        return place(leg(first));
    }

    // The order's rows in the cache with its opening leg after its
    // settlement legs, as the push stream may leave them.
    void putOpeningLegLast(const QString &id)
    {
        DataProvider::OrderList list = session.cache.getSoftArrOrderListForCalculating();
        const auto opening = std::find_if(list.begin(), list.end(), [&](const DataProvider::OrderRow &row) {
            return row && row->orderId == id
                && (row->orderSubId == u"1" || row->orderSubId == u"4" || row->orderSubId == u"13");
        });
        ASSERT_NE(opening, list.end());
        const DataProvider::OrderRow row = *opening;
        list.erase(opening);
        list.append(row);
        session.cache.setSoftArrOrderListForCalculating(list);
        ASSERT_NE(rowsOf(id).first()->orderSubId, row->orderSubId);
    }

    // The change window of the order, opened as the order list opens it
    // (from the order's row of the sub id given, else its first).
    QPointer<ChangeRepeatDesignatedOrderWinCtrl> openChange(const QString &id, const QString &subId = QString())
    {
        const auto rows = rowsOf(id);
        EXPECT_FALSE(rows.isEmpty());
        if (rows.isEmpty())
            return nullptr;
        const std::shared_ptr<const OrderSearchDtos> row = subId.isEmpty() ? rows.first() : rowOf(id, subId);
        EXPECT_TRUE(row);
        if (!row)
            return nullptr;
        EXPECT_TRUE(OrderWinCtrl::orderRequestsAnswer().canOpenChangeOrderDialog(*row));
        OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(*row, &mainWindow, false);
        return visibleRepeatChange();
    }
    static QPointer<ChangeRepeatDesignatedOrderWinCtrl> visibleRepeatChange()
    {
        for (const auto &w : ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController())
            if (w && w->isVisible())
                return w;
        return nullptr;
    }
    // Order in the window: one change goes out.
    void orderOnce(ChangeRepeatDesignatedOrderWinCtrl *w)
    {
        ASSERT_TRUE(w);
        const int before = session.countOf(kCorrect);
        w->controls().btnOrder->click();
        ASSERT_EQ(session.countOf(kCorrect), before + 1) << boxes.messages().join(u'|').toStdString();
    }
    // The first change record of an order placed by placeRepeat, with the changes.
    Fields firstRecord(const QString &id, const Fields &changes) const
    {
        Fields f{{"orderId", id},
                 {"orderQty", "2"},
                 {"openClose", "1"},
                 {"orderExpireDate", dotted(start)},
                 {"orderExpireTime", "9.5"},
                 {"repeatEndDate", dotted(end)}};
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            f.insert(it.key(), it.value());
        return f;
    }
    static ChangeRepeatDesignatedSpecifyViewCtrl *panelOf(ChangeRepeatDesignatedOrderWinCtrl *w)
    {
        return w ? w->changeRepeatDesignatedSpecifyViewCtrl() : nullptr;
    }
};

TEST_F(ChangeRepeatOrderSimTest, ARepeatOrderOpensWithItsLegsAndWhatMayNotChangeLocked)
{
    const QString id = placeRepeat();
    QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(id);
    ASSERT_TRUE(w);
    ChangeRepeatDesignatedSpecifyViewCtrl *panel = panelOf(w);
    ASSERT_TRUE(panel);
    EXPECT_EQ(w->windowTitle(), text("Repeat_ORD_Change_Screen_title"));
    EXPECT_TRUE(w->controls().orderTypeContainerView->timeOrderTypeView()->isVisible());
    EXPECT_FALSE(w->controls().orderTypeContainerView->ifDoneOrderTypeView()->isVisible());
    // The order as loaded.
    const CurrencyPairAndLotNumberViewCtrl *pair = panel->currencyPairAndLotNumberViewCtrl();
    EXPECT_EQ(pair->popupCurrencyPair()->currentText(), QStringLiteral("USD/JPY"));
    EXPECT_EQ(pair->radioSellBuy()->selectedTag(), 1);
    EXPECT_EQ(pair->tfLotNumber()->text(), QStringLiteral("2"));
    EXPECT_EQ(panel->startDatePicker()->dateValue()->date(), start.date());
    EXPECT_EQ(panel->endDatePicker()->dateValue()->date(), end.date());
    EXPECT_EQ(panel->tfHour()->text(), QStringLiteral("9"));
    EXPECT_EQ(panel->tfMinute()->text(), QStringLiteral("5"));
    SettlementLegsBox *box = panel->settlementBox();
    EXPECT_TRUE(box->cbCloseDlg()->isChecked());
    EXPECT_TRUE(box->cbCloseLimit()->isChecked());
    EXPECT_EQ(box->tfLimit()->text(), QStringLiteral("40"));
    // Locked: the pair, the side, the size, the legs there are; open: the
    // dates, the time and the limit's distance.
    for (QWidget *locked : std::initializer_list<QWidget *>{
             pair->popupCurrencyPair(), pair->radioSellBuy(), pair->radioCrossOrder(), pair->tfLotNumber(),
             box->cbCloseDlg(), box->cbCloseLimit(), box->cbCloseStoplossTrail(), box->radioCloseStoplossTrail(),
             box->tfStoploss(), box->tfTrail()})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    for (QWidget *open : std::initializer_list<QWidget *>{panel->startDatePicker(), panel->endDatePicker(),
                                                          panel->tfHour(), panel->tfMinute(), box->tfLimit()})
        EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(w->controls().remainOrder->isChecked());
    EXPECT_FALSE(w->controls().remainOrder->isEnabled());

    // Unchanged: nothing goes out, the window comes back as it was.
    EXPECT_FALSE(panel->checkContentIsModified());
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty() && w->isVisible(); }));
    EXPECT_EQ(boxes.boxes().last().message, text("ORD_Confirm_change_message_not_change"));
    EXPECT_EQ(session.countOf(kCorrect), 0);
    EXPECT_EQ(box->tfLimit()->text(), QStringLiteral("40"));
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

    // Without settlement legs no distance moves (there is no leg to change).
    QPointer<ChangeRepeatDesignatedOrderWinCtrl> bare = openChange(placeRepeat(false));
    ASSERT_TRUE(bare);
    SettlementLegsBox *none = panelOf(bare)->settlementBox();
    EXPECT_FALSE(none->cbCloseLimit()->isChecked());
    EXPECT_FALSE(none->cbCloseStoplossTrail()->isChecked());
    for (QAbstractButton *button : none->vLimitStoploss()->findChildren<QAbstractButton *>())
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    for (QWidget *field : std::initializer_list<QWidget *>{none->tfLimit(), none->tfStoploss(), none->tfTrail()})
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
}

// One edit, the records it sends.
struct RepeatEdit
{
    const char *name;
    std::function<void(ChangeRepeatDesignatedSpecifyViewCtrl &)> edit;
    Fields first, second;
};

TEST_F(ChangeRepeatOrderSimTest, EachEditAloneGoesOutAsTheThreeChangeRecords)
{
    const QString id = placeRepeat();
    const Fields first{{"orderId", id},
                       {"orderQty", "2"},
                       {"openClose", "1"},
                       {"orderExpireDate", dotted(start)},
                       {"orderExpireTime", "9.5"},
                       {"repeatEndDate", dotted(end)}};
    const Fields second{
        {"orderId", id}, {"orderQty", "2"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"pipSpread", "40"}};
    const auto with = [](Fields f, const Fields &changes) {
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            f.insert(it.key(), it.value());
        return f;
    };
    const QList<RepeatEdit> edits = {
        {"the start date",
         [&](ChangeRepeatDesignatedSpecifyViewCtrl &p) { p.startDatePicker()->setDateValue(start.addDays(1)); },
         with(first, {{"orderExpireDate", dotted(start.addDays(1))}}), second},
        {"the end date",
         [&](ChangeRepeatDesignatedSpecifyViewCtrl &p) { p.endDatePicker()->setDateValue(end.addDays(-3)); },
         with(first, {{"repeatEndDate", dotted(end.addDays(-3))}}), second},
        {"the hour", [](ChangeRepeatDesignatedSpecifyViewCtrl &p) { typeInto(p.tfHour(), QStringLiteral("10")); },
         with(first, {{"orderExpireTime", "10.5"}}), second},
        {"the minute", [](ChangeRepeatDesignatedSpecifyViewCtrl &p) { typeInto(p.tfMinute(), QStringLiteral("45")); },
         with(first, {{"orderExpireTime", "9.45"}}), second},
        {"the limit's pips",
         [](ChangeRepeatDesignatedSpecifyViewCtrl &p) { typeInto(p.settlementBox()->tfLimit(), QStringLiteral("55")); },
         first, with(second, {{"pipSpread", "55"}})},
    };
    acceptWithoutPerforming();
    for (const RepeatEdit &e : edits) {
        SCOPED_TRACE(e.name);
        QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(id);
        ChangeRepeatDesignatedSpecifyViewCtrl *panel = panelOf(w);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->checkContentIsModified()) << "as loaded";
        e.edit(*panel);
        EXPECT_TRUE(panel->checkContentIsModified());
        ASSERT_NO_FATAL_FAILURE(orderOnce(w));
        expectRecord(lastRecord("correctOrderDtoOfFirst"), kFirstChangeKeys, e.first, "first");
        expectRecord(lastRecord("correctOrderDtoOfSecond"), kFollowOnChangeKeys, e.second, "second");
        expectRecord(lastRecord("correctOrderDtoOfThird"), kFollowOnChangeKeys, {}, "third");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

// A limit or stop repeat order, its rate changed.
struct RateEdit
{
    const char *name;
    int condition;
    const char *legKey;    // the key of the first leg that carries the rate
    const char *recordKey; // the key of the change record that carries it
};

TEST_F(ChangeRepeatOrderSimTest, TheRateOfALimitOrStopChangesWithTheConditionLocked)
{
    const QList<RateEdit> edits = {{"a limit", 11, "price", "orderPrice"},
                                   {"a stop", 12, "triggerPrice", "triggerPrice"}};
    for (const RateEdit &e : edits) {
        SCOPED_TRACE(e.name);
        const QString placed = price(bid() + (e.condition == 11 ? -1 : 1));
        Fields first = repeatFirstLeg("1", start, end);
        first.insert(QLatin1String(e.legKey), placed);
        const QString id = place(leg(first));
        QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(id);
        ChangeRepeatDesignatedSpecifyViewCtrl *panel = panelOf(w);
        ASSERT_TRUE(panel);
        // The condition as the order has it, locked; its rate shown, open.
        RadioMatrix *condition = panel->radioExecutionCondition();
        EXPECT_EQ(condition->selectedTag(), e.condition);
        EXPECT_FALSE(condition->isEnabled());
        ASSERT_TRUE(panel->orderRateViewCtrl());
        TextFieldCatchScrollWheel *rate = panel->orderRateViewCtrl()->rows().tfRate;
        EXPECT_TRUE(rate->isVisibleTo(w));
        EXPECT_TRUE(rate->isEnabled());
        EXPECT_EQ(rate->text(), placed);
        EXPECT_FALSE(panel->checkContentIsModified());

        const QString changed = price(bid() + (e.condition == 11 ? -2 : 2));
        typeInto(rate, changed);
        EXPECT_TRUE(panel->checkContentIsModified());
        ASSERT_NO_FATAL_FAILURE(orderOnce(w));
        expectRecord(lastRecord("correctOrderDtoOfFirst"), kFirstChangeKeys, firstRecord(id, {{e.recordKey, changed}}),
                     "first");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        // The service keeps the order as its condition, at the new rate.
        ASSERT_TRUE(reload());
        const std::shared_ptr<const OrderSearchDtos> row = rowOf(id, QStringLiteral("1"));
        ASSERT_TRUE(row);
        EXPECT_EQ(textOrEmpty(row->orderType), QString::number(e.condition));
        EXPECT_EQ(textOrEmpty(e.condition == 11 ? row->orderPrice : row->triggerPrice), changed);
    }
}

// Where the order's rows stand, and the row the user acts on.
struct RowsAsPushed
{
    const char *name;
    bool limit, stop;
    const char *actedOn; // the sub id of the row the Change is given
};

TEST_F(ChangeRepeatOrderSimTest, ARepeatOrderWhoseSettlementLegStandsFirstOpensAsARepeatOrder)
{
    const Fields limitRecord{{"orderQty", "2"}, {"openClose", "1"}, {"orderExpireType", "3"}, {"pipSpread", "40"}};
    const Fields stopRecord{{"orderQty", "2"}, {"openClose", "1"}, {"pipSpread", "30"}};
    const auto withId = [](Fields f, const QString &id) {
        f.insert(QStringLiteral("orderId"), id);
        return f;
    };
    const QList<RowsAsPushed> cases = {
        {"one leg, its row acted on", true, false, "10"},
        {"one leg, the opening row acted on", true, false, "4"},
        {"two legs, the stop's row acted on", true, true, "15"},
    };
    acceptWithoutPerforming();
    for (const RowsAsPushed &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = placeRepeatWith(c.limit, c.stop, end);
        putOpeningLegLast(id);
        QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(id, QString::fromLatin1(c.actedOn));
        ASSERT_TRUE(w) << "the repeat order's change window";
        ChangeRepeatDesignatedSpecifyViewCtrl *panel = panelOf(w);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->currencyPairAndLotNumberViewCtrl()->popupCurrencyPair()->currentText(),
                  QStringLiteral("USD/JPY"));
        ASSERT_TRUE(panel->startDatePicker()->dateValue());
        EXPECT_EQ(panel->startDatePicker()->dateValue()->date(), start.date());
        ASSERT_TRUE(panel->endDatePicker()->dateValue());
        EXPECT_EQ(panel->endDatePicker()->dateValue()->date(), end.date());
        EXPECT_FALSE(panel->checkContentIsModified());
        // A change of the hour keeps the end date.
        typeInto(panel->tfHour(), QStringLiteral("10"));
        ASSERT_NO_FATAL_FAILURE(orderOnce(w));
        expectRecord(lastRecord("correctOrderDtoOfFirst"), kFirstChangeKeys,
                     firstRecord(id, {{"orderExpireTime", "10.5"}}), "first");
        expectRecord(lastRecord("correctOrderDtoOfSecond"), kFollowOnChangeKeys, withId(limitRecord, id), "second");
        expectRecord(lastRecord("correctOrderDtoOfThird"), kFollowOnChangeKeys,
                     c.stop ? withId(stopRecord, id) : Fields(), "third");
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

TEST_F(ChangeRepeatOrderSimTest, AnEndDateSetOnAnOrderWithoutOneIsAChange)
{
    for (const bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "with a limit" : "alone");
        const QString id = placeRepeatWith(limit, false, std::nullopt);
        QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(id);
        ChangeRepeatDesignatedSpecifyViewCtrl *panel = panelOf(w);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->endDatePicker()->dateValue());
        EXPECT_FALSE(panel->checkContentIsModified()) << "as loaded";
        const QDateTime until = start.addDays(10);
        panel->endDatePicker()->setDateValue(until);
        EXPECT_TRUE(panel->checkContentIsModified());
        ASSERT_NO_FATAL_FAILURE(orderOnce(w));
        EXPECT_EQ(lastRecord("correctOrderDtoOfFirst").value("repeatEndDate").toString(), dotted(until));
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        // The service holds the order with it.
        ASSERT_TRUE(reload());
        const std::shared_ptr<const OrderSearchDtos> row = rowOf(id, limit ? QStringLiteral("4") : QStringLiteral("1"));
        ASSERT_TRUE(row);
        EXPECT_EQ(textOrEmpty(row->repeatEndDate), dotted(until));
    }
}

TEST_F(ChangeRepeatOrderSimTest, OneRepeatChangeIsOnShowAtATimeBesideAChangeOrderWindow)
{
    const QString repeat = placeRepeat();
    const QString other = placeRepeat(false);
    QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(repeat);
    ASSERT_TRUE(w);
    // The same order again: nothing more.
    OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(*rowsOf(repeat).first(), &mainWindow, false);
    processMainEvents(20);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController().size(), 1);
    // Another repeat order: refused while this one shows.
    OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(*rowsOf(other).first(), &mainWindow, false);
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.boxes().last().message, text("ORDER_ISSHOWING_MESSAGE"));
    EXPECT_EQ(ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController().size(), 1);
    // An order of another kind opens beside it.
    const QString limit = place(leg({{"orderSubId", "1"},
                                     {"symbolCode", kUsdJpyCode},
                                     {"orderQty", "1"},
                                     {"orderType", "2"},
                                     {"side", "1"},
                                     {"openClose", "1"},
                                     {"straddle", "1"},
                                     {"orderExpireType", "3"},
                                     {"price", price(bid() - 1)}}));
    QPointer<ChangeOrderWinCtrl> change = open(limit);
    ASSERT_TRUE(change);
    EXPECT_TRUE(w->isVisible());
    change->close();
    // Once the repeat order's window is closed, the other one opens.
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    EXPECT_TRUE(openChange(other));
}

TEST_F(ChangeRepeatOrderSimTest, ARefusalOrALostReplyReadsTheOrderAgainAndIsNeverSentTwice)
{
    const QString id = placeRepeat();
    QPointer<ChangeRepeatDesignatedOrderWinCtrl> w = openChange(id);
    ASSERT_TRUE(w);
    // Refused: the service's text; the window back with the input.
    session.fault(kCorrect, QStringLiteral("result"), QStringLiteral("WCDA_ORDER_0030"), 1, QStringLiteral("no"));
    typeInto(panelOf(w)->tfHour(), QStringLiteral("11"));
    w->controls().btnOrder->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty() && w->isVisible(); }));
    EXPECT_EQ(boxes.boxes().last().message, QStringLiteral("no"));
    EXPECT_EQ(panelOf(w)->tfHour()->text(), QStringLiteral("11"));
    // Lost: carried out at the service, never sent again; the window shows
    // the order as the service now holds it.
    boxes.clear();
    const int reloads = session.services.reloads.load();
    session.fault(kCorrect, QStringLiteral("lost"));
    panelOf(w)->endDatePicker()->setDateValue(end.addDays(-2));
    const int before = session.countOf(kCorrect);
    w->controls().btnOrder->click();
    // The user is told that the window now shows the service's order.
    ASSERT_TRUE(testsupport::waitFor([&] { return !boxes.boxes().isEmpty() && w && w->isVisible(); }));
    processMainEvents(50); // (no second box)
    EXPECT_EQ(boxes.messages(), QStringList({text("ORD_Change_No_Reply_Reading")}));
    EXPECT_EQ(session.countOf(kCorrect), before + 1);
    EXPECT_GE(session.services.reloads.load(), reloads + 1);
    ChangeRepeatDesignatedSpecifyViewCtrl *panel = panelOf(w);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->endDatePicker()->dateValue()->date(), end.addDays(-2).date());
    EXPECT_EQ(panel->tfHour()->text(), QStringLiteral("11"));
    EXPECT_FALSE(panel->checkContentIsModified());
}

} // namespace
