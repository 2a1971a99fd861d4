// The search-condition dialog: what a user's choices make of the search
// record (periods, codes, "-1" for all), the refused period, the memory of
// each kind in a new search, and a re-search that starts from the screen's
// record without changing it.
#include <QComboBox>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include "HistoryTestSupport.h"
#include "core/LocalizedText.h"
#include "core/settings/MarketCondition.h"
#include "history/HistoryPeriod.h"
#include "history/HistorySearchConditionInputDlgCtrl.h"
#include "push/cache/DataProvider.h"
#include "support/FakePairLookup.h"
#include "ui/calendar/PopupDatePicker.h"

namespace {

using Dialog = HistorySearchConditionInputDlgCtrl;

// Who the dialog told, and with what.
struct Receiver : HistorySearchDeligate
{
    // The three calls differ only in the kind they note, so a test can tell which screen the
    // dialog meant to open.
    void openDealingHistoryDlg(const std::shared_ptr<HistorySearchModel> &m) override { told("dealing", m); }
    void openOrderHistoryDlg(const std::shared_ptr<HistorySearchModel> &m) override { told("order", m); }
    void openTransferHistoryDlg(const std::shared_ptr<HistorySearchModel> &m) override { told("transfer", m); }
    // Kinds pile up while the model is replaced. A list with a single kind therefore proves that
    // the dialog told its receiver once.
    void told(const char *k, const std::shared_ptr<HistorySearchModel> &m)
    {
        kinds.append(QString::fromLatin1(k));
        model = m;
    }
    QStringList kinds;
    // Keeps the very pointer the dialog handed over, which lets the re-search test check that it
    // is not the screen's own record.
    std::shared_ptr<HistorySearchModel> model;
};

// Fixture without a service: a fake pair lookup, a cache with the user's pair list and a pinned
// clock are what the dialog reads, and the receiver and the box watcher record what comes out of
// it. Tests drive the pop-ups through choose() and confirm with btnDecice().
class HistorySearchDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pairs.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        pairs.add(QStringLiteral("9"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        pairs.add(QStringLiteral("3"), QStringLiteral("GBP/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        DataProvider::StoredMarketConditionList stored;
        // The order of this list decides the entries of the pair pop-up: 0 is all pairs, 1 is
        // USD/JPY (code "1") and 2 is EUR/USD (code "9"). GBP/JPY is switched off and gets no
        // entry.
        for (const auto &[code, text, enabled] :
             {std::tuple{"1", "USD/JPY", true}, std::tuple{"9", "EUR/USD", true}, std::tuple{"3", "GBP/JPY", false}}) {
            auto p = std::make_shared<MarketCondition>();
            p->symbolCode = QString::fromLatin1(code);
            p->symbolText = QString::fromLatin1(text);
            p->enable = enabled;
            stored.append(p);
        }
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        setDataProvider(&cache);
        // February 2024 has 29 days, so "this month" also shows that the month's end is worked out
        // for a leap year.
        pinClock(QDateTime(QDate(2024, 2, 10), QTime(14, 30, 0)));
    }
    void TearDown() override
    {
        historyperiod::setClockForTesting(nullptr);
        // The provider is a global pointer to a member of this fixture and must be cleared before
        // that member is destroyed.
        setDataProvider(nullptr);
    }
    static void pinClock(const QDateTime &now)
    {
        // The lambda keeps a copy of the time, so it stays valid after the caller's temporary is
        // gone.
        historyperiod::setClockForTesting([now] { return now; });
    }
    // A new search of the kind, as the menu opens it.
    std::unique_ptr<Dialog> newSearch(int kind)
    {
        auto dialog = std::make_unique<Dialog>();
        dialog->setDelegate(&receiver);
        dialog->prepareAsNew();
        dialog->popSearchingHistory()->setCurrentIndex(kind);
        dialog->popHistorySearch();
        return dialog;
    }
    // Setting the index does not count as a choice by the user, so the handler is called right
    // after it. It must come second, because it reads the current entry.
    static void choose(QComboBox *popup, int index, const std::function<void()> &action)
    {
        popup->setCurrentIndex(index);
        action();
    }

    FakePairLookup pairs;
    DataProvider cache;
    Receiver receiver;
    historytest::BoxWatcher boxes;
};

// Takes entries in and expects codes out, with a new dialog for each case.
TEST_F(HistorySearchDialogTest, ChoicesMakeTheRecordsCodesAndPeriods)
{
    struct Case
    {
        const char *name;
        int kind;
        int period;
        // Their meaning depends on the kind: pair, dealing type and side for dealings, pair and
        // side for orders, transfer type and subject for cash flows.
        int first, second, third; // the three filters' entries
        const char *told;
        const char *from, *to, *durationEnum;
        // A nullptr means that the field is not compared for this case, as with the dealing type
        // of an order search.
        const char *pairCode, *dealingType, *side, *transferType, *subject;
    };
    // 10 February 2024, 14:30 on the local clock.
    const Case cases[] = {
        {"dealings this month, all", Dialog::Dealing, 1, 0, 0, 0, "dealing", "2024.02.01.00.00.00",
         "2024.02.29.23.59.59", "1", "-1", "-1", "-1", nullptr, nullptr},
        {"dealings today, EUR/USD settlements sold", Dialog::Dealing, 2, 2, 2, 1, "dealing", "2024.02.10.00.00.00",
         "2024.02.10.23.59.59", "2", "9", "2", "2", nullptr, nullptr},
        {"orders today, USD/JPY bought", Dialog::Order, 2, 1, 2, 0, "order", "2024.02.10.00.00.00",
         "2024.02.10.23.59.59", "2", "1", nullptr, "1", nullptr, nullptr},
        {"orders this month, sold", Dialog::Order, 1, 0, 1, 0, "order", "2024.02.01.00.00.00", "2024.02.29.23.59.59",
         "1", "-1", nullptr, "2", nullptr, nullptr},
        {"cash flows today, campaign transfers", Dialog::Transfer, 2, 3, 6, 0, "transfer", "2024.02.10.00.00.00",
         "2024.02.10.23.59.59", "2", nullptr, nullptr, nullptr, "25", "6"},
        {"cash flows this month, all", Dialog::Transfer, 1, 0, 0, 0, "transfer", "2024.02.01.00.00.00",
         "2024.02.29.23.59.59", "1", nullptr, nullptr, nullptr, "-1", "-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh receiver for each case, so the check for a single call does not see the calls of
        // earlier ones.
        receiver = Receiver();
        auto dialog = newSearch(c.kind);
        choose(dialog->popDurationBox(), c.period, [&] { dialog->popDuration(); });
        choose(dialog->popCurrencyPair(), c.first, [&] { dialog->actCurrencyPair(); });
        choose(dialog->popDealingType(), c.second, [&] { dialog->actDealingType(); });
        // The third pop-up is used for dealings alone. Orders choose their side in the second one.
        if (c.kind == Dialog::Dealing)
            choose(dialog->popSellBuyType(), c.third, [&] { dialog->actSellBuyType(); });
        dialog->btnDecice();
        // Fatal, because the record is dereferenced on the next line and exists only if the
        // receiver was told.
        ASSERT_EQ(receiver.kinds, QStringList{QString::fromLatin1(c.told)});
        const HistorySearchModel &m = *receiver.model;
        EXPECT_EQ(m.strTimeFrom, QString::fromLatin1(c.from));
        EXPECT_EQ(m.strTimeTo1, QString::fromLatin1(c.to));
        EXPECT_EQ(m.durationEnum, QString::fromLatin1(c.durationEnum));
        EXPECT_EQ(m.searchingHistory, dialog->popSearchingHistory()->itemText(c.kind));
        if (c.pairCode) {
            EXPECT_EQ(m.currencyPairEnum, QString::fromLatin1(c.pairCode));
        }
        if (c.dealingType) {
            EXPECT_EQ(m.dealingTypeEnum, QString::fromLatin1(c.dealingType));
        }
        if (c.side) {
            EXPECT_EQ(m.sellBuyTypeEnum, QString::fromLatin1(c.side));
        }
        // One condition covers both fields, since the cash flow cases set transfer type and
        // subject together.
        if (c.transferType) {
            EXPECT_EQ(m.recepTransferTypeEnum, QString::fromLatin1(c.transferType));
            EXPECT_EQ(m.subjectEnum, QString::fromLatin1(c.subject));
            // The other kinds' texts are emptied, their codes kept.
            EXPECT_EQ(m.currencyPair, QString());
            EXPECT_EQ(m.dealingType, QString());
            EXPECT_EQ(m.sellBuyType, QString());
            EXPECT_FALSE(m.currencyPairEnum.has_value());
        } else {
            EXPECT_EQ(m.recepTransferType, QString());
            EXPECT_EQ(m.subject, QString());
        }
    }
}

// Checks two edges of the periods: a day that must not run over into the next year, and a date
// field that "this month" has no business changing.
TEST_F(HistorySearchDialogTest, TheYearsLastDayAndThisMonthKeepTheToDate)
{
    pinClock(QDateTime(QDate(2024, 12, 31), QTime(9, 0, 0)));
    auto dialog = newSearch(Dialog::Order);
    choose(dialog->popDurationBox(), 2, [&] { dialog->popDuration(); });
    dialog->btnDecice();
    ASSERT_TRUE(receiver.model);
    EXPECT_EQ(receiver.model->strTimeFrom, QStringLiteral("2024.12.31.00.00.00"));
    EXPECT_EQ(receiver.model->strTimeTo1, QStringLiteral("2024.12.31.23.59.59"));

    // "This month" leaves the to-day and time as they were.
    auto record = std::make_shared<HistorySearchModel>();
    // The stored to-day lies in May 2023, far from the pinned month. The texts must come from the
    // time passed in, while these two fields stay untouched.
    record->toDate = QDateTime(QDate(2023, 5, 5), QTime(0, 0));
    record->toTime = historyperiod::timeOfDay(10, 0, 0);
    record->durationEnum = historyperiod::kThisMonth;
    historyperiod::updateDateTimeCondition(*record, QDateTime(QDate(2024, 2, 10), QTime(8, 0)));
    EXPECT_EQ(record->strTimeFrom, QStringLiteral("2024.02.01.00.00.00"));
    EXPECT_EQ(record->strTimeTo1, QStringLiteral("2024.02.29.23.59.59"));
    EXPECT_EQ(record->toDate, QDateTime(QDate(2023, 5, 5), QTime(0, 0)));
    EXPECT_EQ(record->toTime, historyperiod::timeOfDay(10, 0, 0));
}

// The end must be later than the start, with day and time taken together.
TEST_F(HistorySearchDialogTest, AnExplicitPeriodMustEndAfterItStarts)
{
    struct Case
    {
        QDate fromDay;
        QTime fromTime;
        QDate toDay;
        QTime toTime;
        bool accepted;
    };
    // The same moment twice is refused, as is an earlier day with a later time. From 23:00 to 0:00
    // the next day is accepted, although the end has the smaller time of day.
    const Case cases[] = {
        {QDate(2024, 3, 10), QTime(9, 30), QDate(2024, 3, 10), QTime(9, 30), false},
        {QDate(2024, 3, 10), QTime(9, 30), QDate(2024, 3, 9), QTime(23, 0), false},
        {QDate(2024, 3, 10), QTime(23, 0), QDate(2024, 3, 11), QTime(0, 0), true},
        {QDate(2023, 3, 10), QTime(0, 0), QDate(2024, 3, 10), QTime(0, 0), true}, // a whole year
    };
    // Set later than the days in the cases, so that none of them lies beyond the latest to-day the
    // dialog allows.
    pinClock(QDateTime(QDate(2024, 3, 12), QTime(12, 0)));
    for (const Case &c : cases) {
        SCOPED_TRACE((c.fromDay.toString() + QLatin1Char(' ') + c.toDay.toString()).toStdString());
        receiver = Receiver();
        boxes.clear();
        auto dialog = newSearch(Dialog::Dealing);
        // No period is chosen here: a new search starts with the explicit range, so the date and
        // time fields can be set right away and "0" is recorded.
        dialog->dateFrom()->setDateValue(c.fromDay.startOfDay());
        dialog->dateTo()->setDateValue(c.toDay.startOfDay());
        dialog->timeFrom()->setTime(c.fromTime);
        dialog->timeTo()->setTime(c.toTime);
        dialog->btnDecice();
        EXPECT_EQ(dialog->wasRefused(), !c.accepted);
        EXPECT_EQ(receiver.kinds.size(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_EQ(receiver.model->durationEnum, QStringLiteral("0"));
            // The second argument lends only its time of day. Its date, 1 January 2000, does not
            // appear in the text, so the third case gives "2024.03.10.23.00.00".
            EXPECT_EQ(receiver.model->strTimeFrom,
                      historyperiod::periodText(c.fromDay.startOfDay(), QDateTime(QDate(2000, 1, 1), c.fromTime)));
            EXPECT_TRUE(boxes.boxes().isEmpty());
        } else {
            // A refused period tells no receiver and puts up exactly one box. The check is fatal
            // because the box is read next.
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("HSC_wariningBigger")));
            EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("HSC_warningTitle")));
        }
    }
}

// Moves one dialog from dealings to orders, to cash flows and back again. The kinds share the same
// pop-ups, so the choices of one would show up in another if they were not kept apart.
TEST_F(HistorySearchDialogTest, EachKindOfANewSearchKeepsItsOwnChoices)
{
    auto dialog = newSearch(Dialog::Dealing);
    // The pairs the user shows, after the all-pairs entry.
    EXPECT_EQ(dialog->currencyPairs(),
              (QStringList{localizedString(QStringLiteral("HSC_compCurrent")), QStringLiteral("USD/JPY"),
                           QStringLiteral("EUR/USD")}));
    choose(dialog->popCurrencyPair(), 2, [&] { dialog->actCurrencyPair(); });
    choose(dialog->popDealingType(), 1, [&] { dialog->actDealingType(); });
    choose(dialog->popSellBuyType(), 2, [&] { dialog->actSellBuyType(); });
    const QDateTime from(QDate(2024, 1, 15), QTime(0, 0));
    dialog->dateFrom()->setDateValue(from);
    dialog->timeFrom()->setTime(QTime(8, 15, 0));

    dialog->popSearchingHistory()->setCurrentIndex(Dialog::Order);
    dialog->popHistorySearch();
    EXPECT_TRUE(dialog->popSellBuyType()->isHidden());
    // Orders have not been visited yet, so they show their defaults and not the EUR/USD and 8:15
    // just chosen for dealings.
    EXPECT_EQ(dialog->popCurrencyPair()->currentIndex(), 0);
    EXPECT_EQ(dialog->timeFrom()->time(), QTime(0, 0, 0));
    choose(dialog->popDurationBox(), 2, [&] { dialog->popDuration(); });
    // "Today" fixes the times, so the field is switched off as long as that period is chosen.
    EXPECT_FALSE(dialog->timeFrom()->isEnabled());

    dialog->popSearchingHistory()->setCurrentIndex(Dialog::Transfer);
    dialog->popHistorySearch();
    // The pop-up that held the pairs has been filled anew for cash flows, with the entry for all
    // types included in the count.
    EXPECT_EQ(dialog->popCurrencyPair()->count(), 7); // the transfer types
    EXPECT_EQ(dialog->popDealingType()->count(), 7);  // the subjects
    // The to-day may be today for cash flows, tomorrow for the others.
    EXPECT_EQ(dialog->maximumDateToOfKind(Dialog::Transfer).date(), QDate(2024, 2, 10));
    EXPECT_EQ(dialog->maximumDateToOfKind(Dialog::Order).date(), QDate(2024, 2, 11));

    dialog->popSearchingHistory()->setCurrentIndex(Dialog::Dealing);
    dialog->popHistorySearch();
    EXPECT_FALSE(dialog->popSellBuyType()->isHidden());
    // Coming back refills the pop-ups and then selects the remembered entries: EUR/USD, type 1 and
    // side 2, with the date and time as set before.
    EXPECT_EQ(dialog->popCurrencyPair()->currentText(), QStringLiteral("EUR/USD"));
    EXPECT_EQ(dialog->popDealingType()->currentIndex(), 1);
    EXPECT_EQ(dialog->popSellBuyType()->currentIndex(), 2);
    EXPECT_EQ(dialog->dateFrom()->dateValue(), from);
    EXPECT_EQ(dialog->timeFrom()->time(), QTime(8, 15, 0));
    EXPECT_TRUE(dialog->timeFrom()->isEnabled());

    dialog->popSearchingHistory()->setCurrentIndex(Dialog::Order);
    dialog->popHistorySearch();
    // Orders were left on "today". Both the choice and the disabled time field that goes with it
    // are back.
    EXPECT_EQ(dialog->popDurationBox()->currentIndex(), 2);
    EXPECT_FALSE(dialog->timeFrom()->isEnabled());
}

// Runs two dialogs over one record: the first is cancelled, the second decided. The record must
// come through both unchanged.
TEST_F(HistorySearchDialogTest, AReSearchStartsFromACopyAndKeepsAPairNoLongerShown)
{
    auto record = std::make_shared<HistorySearchModel>();
    record->duration = localizedString(QStringLiteral("HSC_duration1"));
    // The two period texts are left unset on purpose for the last check, which shows that they
    // were worked out in the copy.
    record->durationEnum = historyperiod::kRange;
    record->fromDate = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    record->toDate = QDateTime(QDate(2024, 1, 20), QTime(0, 0));
    record->fromTime = historyperiod::timeOfDay(9, 0, 0);
    record->toTime = historyperiod::timeOfDay(18, 0, 0);
    record->currencyPair = QStringLiteral("GBP/JPY"); // hidden in the user's list
    record->currencyPairEnum = QStringLiteral("3");
    record->sellBuyType = localizedString(QStringLiteral("HSC_sellBuyType3"));
    record->sellBuyTypeEnum = QStringLiteral("1");
    // A copy of the values, taken before a dialog sees the record. The original pointer would not
    // do for the comparison, since it would change along with the record.
    const auto before = record->copyValues();

    {
        Dialog dialog;
        dialog.setDelegateSubWin(&receiver);
        dialog.prepareReSearch(Dialog::OrderReSearch, record);
        // A re-search stays with the kind of its screen, so that kind is the one entry offered.
        EXPECT_EQ(dialog.popSearchingHistory()->count(), 1);
        // The hidden pair is put in at entry 1, right after all pairs, which moves USD/JPY from 1
        // to 2 and EUR/USD to 3.
        EXPECT_EQ(dialog.popCurrencyPair()->itemText(1), QStringLiteral("GBP/JPY"));
        EXPECT_EQ(dialog.popCurrencyPair()->currentIndex(), 1);
        EXPECT_EQ(dialog.popDealingType()->currentIndex(), 2); // buy
        EXPECT_EQ(dialog.timeFrom()->time(), QTime(9, 0, 0));
        EXPECT_TRUE(dialog.timeFrom()->isEnabled());
        // Picking another pair drops the extra entry.
        dialog.popCurrencyPair()->setCurrentIndex(2); // USD/JPY
        dialog.actCurrencyPair();
        // With the extra entry gone, all pairs, USD/JPY and EUR/USD remain. The choice is checked
        // by its text because its index has moved back to 1.
        EXPECT_EQ(dialog.popCurrencyPair()->count(), 3);
        EXPECT_EQ(dialog.popCurrencyPair()->currentText(), QStringLiteral("USD/JPY"));
        dialog.btnCancel();
    }
    // Cancelled: nobody was told and the screen's record is as it was.
    EXPECT_TRUE(receiver.kinds.isEmpty());
    EXPECT_EQ(record->currencyPair, before->currencyPair);
    EXPECT_EQ(record->strTimeFrom, before->strTimeFrom);

    Dialog dialog;
    Receiver menu;
    // Both receivers are set, so the test can see which of them a re-search picks.
    dialog.setDelegate(&menu);
    dialog.setDelegateSubWin(&receiver);
    dialog.prepareReSearch(Dialog::OrderReSearch, record);
    dialog.btnDecice();
    // A re-search tells only the screen, with a record of its own.
    EXPECT_TRUE(menu.kinds.isEmpty());
    ASSERT_EQ(receiver.kinds, QStringList{QStringLiteral("order")});
    EXPECT_NE(receiver.model.get(), record.get());
    // The hidden pair was not touched this time, so its code "3" goes out again with the new
    // search.
    EXPECT_EQ(receiver.model->currencyPairEnum, QStringLiteral("3"));
    EXPECT_EQ(receiver.model->strTimeFrom, QStringLiteral("2024.01.02.09.00.00"));
    EXPECT_EQ(receiver.model->strTimeTo1, QStringLiteral("2024.01.20.18.00.00"));
    EXPECT_FALSE(record->strTimeFrom.has_value());
}

} // namespace

// Every pop-up of the dialog reads in one size, the kind and the period
// included (they once took a larger one of their own).
TEST_F(HistorySearchDialogTest, EveryPopupTakesTheSameFontSize)
{
    // The pair pop-up gives the measure and the other four are compared with it. A failure names
    // the pop-up by the entry it shows.
    auto dialog = newSearch(0);
    const double size = dialog->popCurrencyPair()->font().pointSizeF();
    for (QComboBox *popup :
         {dialog->popSearchingHistory(), dialog->popDurationBox(), dialog->popDealingType(), dialog->popSellBuyType()})
        EXPECT_DOUBLE_EQ(popup->font().pointSizeF(), size) << popup->currentText().toStdString();
}

// The greyed date fields of a period by name show the days it searches:
// the month's first to its last day for "this month", the day for "today".
TEST_F(HistorySearchDialogTest, TheGreyedDateFieldsShowThePeriodChosen)
{
    struct Case
    {
        int period;
        QDate from, to;
    };
    const Case cases[] = {{1, QDate(2024, 2, 1), QDate(2024, 2, 29)}, {2, QDate(2024, 2, 10), QDate(2024, 2, 10)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.period);
        auto dialog = newSearch(Dialog::Dealing);
        choose(dialog->popDurationBox(), c.period, [&] { dialog->popDuration(); });
        // The date fields return an optional value. The fatal checks come first because the
        // comparisons dereference it.
        ASSERT_TRUE(dialog->dateFrom()->dateValue());
        ASSERT_TRUE(dialog->dateTo()->dateValue());
        // Only the days are compared, so the time of day inside the field's value does not matter
        // here.
        EXPECT_EQ(dialog->dateFrom()->dateValue()->date(), c.from);
        EXPECT_EQ(dialog->dateTo()->dateValue()->date(), c.to);
    }
}
