#pragma once
// Helpers for the repeat-order tests against the local trading service: a
// repeat-order window opened as the main window's command opens it, its
// panel filled in (pair, side, cross order, size, condition and rate, the
// two dates, the hour and minute, the settlement legs), the days the tests order for, and the
// windows closed after each test.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <gtest/gtest.h>

#include "ChangeOrderTestSupport.h"
#include "core/LocalizedText.h"
#include "core/ServerTime.h"
#include "orders/change/ChangeRepeatDesignatedOrderWinCtrl.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderSubmission.h"
#include "orders/repeat/RepeatDesignatedOrderWinCtrl.h"
#include "orders/repeat/RepeatDesignatedTimedViewCtrl.h"
#include "orders/pages/SettlementLegsBox.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

namespace ordertest {

// The text of a key in the language set.
inline QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

inline const QString kNormalOrder = QStringLiteral("normalOrderService/executeNormalOrder");
inline const QString kCompositeOrder = QStringLiteral("compositOrderService/executeCompositOrder");

// The first day at least `days` after the server's date that falls on the
// weekday (Qt's 1 Monday ... 7 Sunday), as a picker holds it.
inline QDateTime nextWeekday(int weekday, int days = 1)
{
    QDate day = serverToday().addDays(days);
    while (day.dayOfWeek() != weekday)
        day = day.addDays(1);
    return QDateTime(day, QTime(0, 0));
}

inline QString dotted(const QDateTime &day)
{
    return day.toString(QStringLiteral("yyyy.MM.dd"));
}

// The first leg of a repeat order of 2 lots of USD/JPY bought (cross
// order yes) at 9:05 every day from the start to the end date, as the
// service receives it.
inline Fields repeatFirstLeg(const char *subId, const QDateTime &start, const QDateTime &end)
{
    return {{"orderSubId", subId},
            {"symbolCode", kUsdJpyCode},
            {"orderQty", "2"},
            {"orderType", "10"},
            {"side", "1"},
            {"openClose", "1"},
            {"straddle", "1"},
            {"orderExpireDate", dotted(start)},
            {"orderExpireTime", "9.5"},
            {"repeatInterval", "1"},
            {"repeatEndDate", dotted(end)}};
}

inline void choose(RadioMatrix *radio, int tag)
{
    ASSERT_TRUE(radio && radio->cellWithTag(tag));
    radio->clickCell(radio->cellWithTag(tag));
}

// What a repeat order is entered with.
struct RepeatInput
{
    int side = 1;  // 1 buy, 2 sell
    int cross = 1; // 1 yes, 2 no
    QString lot = QStringLiteral("2");
    std::optional<QDateTime> start = nextWeekday(Qt::Wednesday);
    std::optional<QDateTime> end = nextWeekday(Qt::Wednesday).addDays(7);
    QString hour = QStringLiteral("09");
    QString minute = QStringLiteral("05");
    // The condition (10 market, 11 limit, 12 stop) and, for a limit or a
    // stop, the rate typed (nothing: left as the page shows it).
    int condition = TimeSpecifyOrderTypeViewCtrl::kConditionMarket;
    std::optional<QString> rate;
    // Settlement legs: the limit in pips, the stop's kind (3, 9, 17) and its
    // pips or width; nothing: that leg is not ticked.
    std::optional<QString> limit;
    int stopKind = SettlementLegsBox::kStopLoss;
    std::optional<QString> stop;
};

inline void fillIn(RepeatDesignatedSpecifyViewCtrl *panel, const RepeatInput &in)
{
    ASSERT_TRUE(panel);
    CurrencyPairAndLotNumberViewCtrl *pair = panel->currencyPairAndLotNumberViewCtrl();
    choose(pair->radioSellBuy(), in.side);
    choose(pair->radioCrossOrder(), in.cross);
    typeInto(pair->tfLotNumber(), in.lot);
    choose(panel->radioExecutionCondition(), in.condition);
    if (in.rate) {
        ASSERT_TRUE(panel->orderRateViewCtrl());
        typeInto(panel->orderRateViewCtrl()->rows().tfRate, *in.rate);
    }
    panel->startDatePicker()->setDateValue(in.start);
    panel->endDatePicker()->setDateValue(in.end);
    typeInto(panel->tfHour(), in.hour);
    typeInto(panel->tfMinute(), in.minute);
    SettlementLegsBox *box = panel->settlementBox();
    if (box->cbCloseLimit()->isChecked() != in.limit.has_value())
        box->cbCloseLimit()->click();
    if (in.limit)
        typeInto(box->tfLimit(), *in.limit);
    if (box->cbCloseStoplossTrail()->isChecked() != in.stop.has_value())
        box->cbCloseStoplossTrail()->click();
    if (in.stop) {
        choose(box->radioCloseStoplossTrail(), in.stopKind);
        typeInto(in.stopKind == SettlementLegsBox::kTrail ? box->tfTrail() : box->tfStoploss(), *in.stop);
    }
}

// A fixture of repeat-order tests: the confirmation off, deal acceptance
// on, the bid/ask stop-loss offered, a main window shown; every repeat and
// change window closed after each test.
template <class Derived>
class RepeatOrderSimTest : public ChangeOrderSimTest<Derived>
{
protected:
    void SetUp() override
    {
        ChangeOrderSimTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = true;
            o.confirmScreen = false;
        });
        RepeatDesignatedOrderWinCtrl::registerOrderDialogFactory();
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *repeat = qobject_cast<RepeatDesignatedOrderWinCtrl *>(w)) {
                repeat->setIsBusyToOrder(false);
                repeat->close();
            }
        EXPECT_TRUE(testsupport::waitFor([] { return RepeatDesignatedOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
        ChangeOrderSimTest<Derived>::TearDown();
    }

    // A window as the main window's command opens it: the order settings'
    // method and condition, sell, the pair's default size, USD/JPY.
    QPointer<RepeatDesignatedOrderWinCtrl> openRepeat()
    {
        auto param = marketParam(QStringLiteral("USD/JPY"), 2, QStringLiteral("-1"));
        QPointer<RepeatDesignatedOrderWinCtrl> w =
            RepeatDesignatedOrderWinCtrl::showOpenOrder(param, &this->mainWindow);
        EXPECT_TRUE(w && w->repeatDesignatedSpecifyViewCtrl());
        return w;
    }
    // Clicks Order and waits until the window is no longer busy.
    void orderRepeat(QPointer<RepeatDesignatedOrderWinCtrl> w)
    {
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w || !w->isBusyToOrder(); }));
        w->submission().placeOrderQueue().drain();
        processMainEvents(20);
    }
    int ordersSent() const { return this->session.countOf(kNormalOrder) + this->session.countOf(kCompositeOrder); }
};

} // namespace ordertest
