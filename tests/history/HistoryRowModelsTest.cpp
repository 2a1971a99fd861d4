// The display texts the history rows make of the service's records: the
// method and condition of streaming and IF orders, the expiry rules, the
// trigger price and the trigger pair's decimals, the yen rate's decimals,
// pips, blank amounts, and the pages of the page pop-up.
#include <gtest/gtest.h>

#include "core/LocalizedText.h"
#include "history/DealingHistoryAutoViewCtrl.h"
#include "history/HistoryListScreen.h"
#include "history/HistoryRowModels.h"
#include "support/FakePairLookup.h"

namespace {

// Expected texts come from the same lookup by key, so the tests do not depend on the wording of a
// translation.
QString t(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Gives each test three currency pairs that differ in their decimals, the property most of the
// price checks turn on.
class HistoryRowModelsTest : public ::testing::Test
{
protected:
    HistoryRowModelsTest()
    {
        // The last argument is the number of decimals: 3 for code 1, 5 for code 9 and none for
        // code 14. The expected texts below rest on these, such as 0.3 shown as 0.300 for USD/JPY.
        pairs.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        pairs.add(QStringLiteral("9"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        pairs.add(QStringLiteral("14"), QStringLiteral("ZAR/JPY"), QStringLiteral("100000"), QStringLiteral("0"));
    }
    FakePairLookup pairs;
};

TEST_F(HistoryRowModelsTest, OrderMethodConditionAndExpiry)
{
    // The inputs come first and the four expected texts last. The table fills the fields by
    // position, so a new field needs a value at the same place in every row.
    struct Case
    {
        const char *name;
        const char *subId, *type, *expireType, *expireDate, *expireTime;
        QString method, condition, expiry, startTime;
    };
    const QString streaming = t("CODE_ORDER_SUB_2");
    // Sub ids 2, 7 and 8 show the streaming condition whatever the order type; for sub id 1 the
    // condition follows the type. Expiry kind 8 shows the date alone, kind 6 date and time, kind 3
    // GTC. Order type 11 with kind 3 is the exception: its expiry is blank and 2024.03.15 with
    // 10.30 moves to the start time as 24/03/15 10:30.
    const Case cases[] = {
        {"streaming method", "2", "1", "3", "", "", t("CODE_ORDER_SUB_1"), streaming, QStringLiteral("GTC"), QString()},
        {"IF leg 7", "7", "2", "1", "", "", QStringLiteral("IF"), streaming, t("CODE_EXPIRY_1"), QString()},
        {"IF leg 8", "8", "3", "3", "", "", QStringLiteral("IF"), streaming, QStringLiteral("GTC"), QString()},
        {"limit by date", "1", "2", "8", "2024.03.15", "", t("CODE_ORDER_SUB_1"), t("CODE_ORDER_TYPE_2"),
         QStringLiteral("24/03/15"), QString()},
        {"timed limit, kind 6", "1", "11", "6", "2024.03.15", "10.30", t("CODE_ORDER_SUB_1"), t("CODE_ORDER_TYPE_11"),
         QStringLiteral("24/03/15 10:30"), QString()},
        {"timed limit, other kind", "1", "11", "3", "2024.03.15", "10.30", t("CODE_ORDER_SUB_1"),
         t("CODE_ORDER_TYPE_11"), QString(), QStringLiteral("24/03/15 10:30")},
        {"market, kind 6", "1", "1", "6", "2024.03.15", "09.00", t("CODE_ORDER_SUB_1"), t("CODE_ORDER_TYPE_1"),
         QStringLiteral("24/03/15 09:00"), QString()},
    };
    for (const Case &c : cases) {
        // Names the table row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        OrderSearchDtos r;
        r.orderId = QStringLiteral("100");
        r.symbolCode = QStringLiteral("1");
        r.orderSubId = QString::fromLatin1(c.subId);
        r.orderType = QString::fromLatin1(c.type);
        r.orderExpireType = QString::fromLatin1(c.expireType);
        r.orderExpireDate = QString::fromLatin1(c.expireDate);
        r.orderExpireTime = QString::fromLatin1(c.expireTime);
        const auto row = OrderHistoryModel::initWithDto(r);
        EXPECT_EQ(row->valueForKey(QStringLiteral("orderSubId")), c.method);
        EXPECT_EQ(row->valueForKey(QStringLiteral("orderType")), c.condition);
        EXPECT_EQ(row->valueForKey(QStringLiteral("orderExpireType")), c.expiry);
        // The start time must be present even when it is blank: a missing value does not equal an
        // empty text.
        EXPECT_EQ(row->valueForKey(QStringLiteral("startTime")), c.startTime);
        // The change history shows the same rule (its time column is the reserved time).
        const auto change = OrderHistoryConfirmModel::initWithDto(r);
        EXPECT_EQ(change->valueForKey(QStringLiteral("orderExpireType")), c.expiry);
        // Here a missing value counts as blank too, which the order history's check above does not
        // allow.
        EXPECT_EQ(textOrEmpty(change->valueForKey(QStringLiteral("reservedTime"))), c.startTime);
    }
}

// One record is filled so that competing fields are both set, then changed step by step. A row is
// built anew after each change, to read the changed record.
TEST_F(HistoryRowModelsTest, OrderPricesTimesAndTexts)
{
    OrderSearchDtos r;
    r.orderId = QStringLiteral("100");
    r.symbolCode = QStringLiteral("1");
    r.orderSubId = QStringLiteral("1");
    r.orderType = QStringLiteral("3");
    // Order price and trigger price differ, so the result shows which one was taken.
    r.orderPrice = QStringLiteral("150.5");
    r.triggerPrice = QStringLiteral("151.25");
    r.adjPrice = QStringLiteral("0.3");
    r.execPrice = QStringLiteral("151.2");
    r.activatePrice = QStringLiteral("1.0812");
    // A trigger pair other than the order's own makes the decimals tell: code 9 gives 1.08120,
    // while three decimals would give 1.081.
    r.triggerSymbolCode = QStringLiteral("9");
    r.triggerMonitorRate = QStringLiteral("2");
    r.repeatInterval = QStringLiteral("1");
    r.repeatEndDate = QStringLiteral("2024.04.30");
    r.orderQty = QStringLiteral("3.0");
    r.orderCancelDateTime = QStringLiteral("2024.03.01.10.11.12");
    r.executeDate = QString();
    r.buySellType = QStringLiteral("2");
    const auto row = OrderHistoryModel::initWithDto(r);
    // The trigger price takes the order price's place.
    EXPECT_EQ(row->valueForKey(QStringLiteral("orderPrice")), QStringLiteral("151.25"));
    // These two are filled up to the pair's three decimals, whereas the order price above stays as
    // the record wrote it, 151.25 and not 151.250.
    EXPECT_EQ(row->valueForKey(QStringLiteral("adjPrice")), QStringLiteral("0.300"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("execPrice")), QStringLiteral("151.200"));
    // The activation price in the trigger pair's decimals.
    EXPECT_EQ(row->valueForKey(QStringLiteral("activatePrice")), QStringLiteral("1.08120"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("symbolCode")), QStringLiteral("USD/JPY"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("triggerSymbolCode")), QStringLiteral("EUR/USD"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("triggerMonitorRate")), QStringLiteral("ASK"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("repeatInterval")), t("HSC_repeatEveryDay"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("repeatEndDate")), QStringLiteral("24/04/30"));
    // The quantity loses its empty decimal, 3.0 to 3. The executed quantity is not set in this
    // test and still shows 0, not a blank.
    EXPECT_EQ(row->valueForKey(QStringLiteral("orderQty")), QStringLiteral("3"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("execQty")), QStringLiteral("0"));
    // Not executed: the cancel time.
    EXPECT_EQ(row->valueForKey(QStringLiteral("orderCancelDateTime")), QStringLiteral("24/03/01 10:11:12"));
    EXPECT_EQ(row->sideCode(), QStringLiteral("2"));
    // Three independent fields change at once, and each has its own check below. With the trigger
    // price empty the order price 150.5 shows again.
    r.triggerMonitorRate = QStringLiteral("1");
    r.repeatInterval = QStringLiteral("0");
    r.triggerPrice = QString();
    EXPECT_EQ(OrderHistoryModel::initWithDto(r)->valueForKey(QStringLiteral("triggerMonitorRate")),
              QStringLiteral("BID"));
    // Interval 0 gives a blank even though the repeat end date is still filled in.
    EXPECT_EQ(OrderHistoryModel::initWithDto(r)->valueForKey(QStringLiteral("repeatInterval")), QString());
    EXPECT_EQ(OrderHistoryModel::initWithDto(r)->valueForKey(QStringLiteral("orderPrice")), QStringLiteral("150.5"));

    // The change history: an activation price of 0 is blank, the price in
    // the pair's decimals.
    r.activatePrice = QStringLiteral("0");
    const auto change = OrderHistoryConfirmModel::initWithDto(r);
    EXPECT_EQ(change->valueForKey(QStringLiteral("activatePrice")), QString());
    // The same 150.5 that the order history leaves as it is gets the pair's three decimals here.
    EXPECT_EQ(change->valueForKey(QStringLiteral("orderPrice")), QStringLiteral("150.500"));
}

TEST_F(HistoryRowModelsTest, DealingRatesPipsAndDates)
{
    struct Case
    {
        const char *yen;
        const char *expected;
    };
    // The number of decimals in the text decides: none gives four (1 to 1.0000), one or two are
    // filled up to three (1.5 to 1.500), three stay as they are, and an empty text stays empty.
    for (const Case &c :
         {Case{"1", "1.0000"}, Case{"1.5", "1.500"}, Case{"1.55", "1.550"}, Case{"1.555", "1.555"}, Case{"", ""}}) {
        SCOPED_TRACE(c.yen);
        EXPECT_EQ(historyrows::convertTo_Number_xxx_ForYenconvert(QString::fromLatin1(c.yen)),
                  QString::fromLatin1(c.expected));
    }

    ContractSearchDtos r = ContractSearchDtos::init();
    r.symbolCode = QStringLiteral("14");
    r.settleExecRate = QStringLiteral("0");
    r.pipProfitLoss = QStringLiteral("0");
    r.newsExecDate = QStringLiteral("2024.03.01.10.00.00");
    r.orderSubId = QStringLiteral("2");
    r.side = QStringLiteral("1");
    auto row = DealingHistoryRowModel::initWithDto(r);
    // A settlement rate of 0 for a pair without decimals stays blank ...
    EXPECT_EQ(row->valueForKey(QStringLiteral("settleExecRate")), QString());
    // A pip result of 0 is shown, unlike the settlement rate of 0 above: here zero is a result and
    // only an empty text is blank.
    EXPECT_EQ(row->valueForKey(QStringLiteral("pipProfitLoss")), QStringLiteral("0"));
    // ... without a settlement the row's time is the new execution's.
    EXPECT_EQ(row->dateSort, QStringLiteral("24/03/01 10:00:00"));
    // In the dealing history the orderType column is made from the order's sub id, which is 2
    // here.
    EXPECT_EQ(row->valueForKey(QStringLiteral("orderType")), t("CODE_ORDER_SUB_2"));
    // The member keeps the service's code while the column of the same row shows the pair's name.
    // Code that compares pairs must not mix the two.
    EXPECT_EQ(row->currencyPair, QStringLiteral("14"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("symbolCode")), QStringLiteral("ZAR/JPY"));
    // The settlement rate is still 0, so the new pair alone accounts for the change from blank to
    // 0.000.
    r.symbolCode = QStringLiteral("1");
    r.pipProfitLoss = QString();
    row = DealingHistoryRowModel::initWithDto(r);
    // ... for a pair with three it shows 0.000; an empty pip text shows nothing.
    EXPECT_EQ(row->valueForKey(QStringLiteral("settleExecRate")), QStringLiteral("0.000"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("pipProfitLoss")), QString());
    // Grouping leaves the sign and the decimals alone.
    r.pipProfitLoss = QStringLiteral("-1234.5");
    EXPECT_EQ(DealingHistoryRowModel::initWithDto(r)->valueForKey(QStringLiteral("pipProfitLoss")),
              QStringLiteral("-1,234.5"));
}

// Zero amounts come out as present but empty texts, other amounts are grouped by thousands, and
// codes become localized texts.
TEST_F(HistoryRowModelsTest, CashFlowAmountsOfZeroAreBlank)
{
    CashFlowHistoryDtos r;
    r.cashFlowId = QStringLiteral("9");
    r.cashFlowDivision = QStringLiteral("2");
    r.cashFlowStatus = QStringLiteral("4");
    r.foundAmount = QStringLiteral("0");
    r.bookDepositAmount = QStringLiteral("1234567");
    r.depositAmount = QStringLiteral("0");
    r.valueDate = QStringLiteral("2024.03.01");
    const auto row = TransferHistoryModel::initWithDto(r);
    EXPECT_EQ(row->valueForKey(QStringLiteral("foundAmount")), QString());
    EXPECT_EQ(row->valueForKey(QStringLiteral("bookDepositAmount")), QStringLiteral("1,234,567"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("depositAmount")), QString());
    EXPECT_EQ(row->valueForKey(QStringLiteral("cashFlowType")), t("THW_subjectCCA"));
    EXPECT_EQ(row->valueForKey(QStringLiteral("cashFlowStatus")), t("THW_statusEstablished"));
    // A value date without a time is shown with midnight added.
    EXPECT_EQ(row->valueForKey(QStringLiteral("valueDate")), QStringLiteral("24/03/01 00:00:00"));
    r.cashFlowDivision = QStringLiteral("77");
    // An unknown division gives no value at all, which differs from the empty text of a zero
    // amount; callers have to allow for both.
    EXPECT_FALSE(TransferHistoryModel::initWithDto(r)->valueForKey(QStringLiteral("cashFlowType")).has_value());
}

// Needs no currency pairs, so it runs without the fixture.
TEST(HistoryPaging, PagesOfAHundredFromTheTotal)
{
    const QString to = localizedString(QStringLiteral("HSC_rangeSeparator"));
    // Writes the expected entries in short form: "1~100" becomes 1, the localized separator, 100
    // and the unit "U".
    const auto items = [&to](std::initializer_list<const char *> ranges) {
        QStringList out;
        for (const char *r : ranges)
            out.append(QString::fromLatin1(r).replace(QLatin1Char('~'), to) + QStringLiteral("U"));
        return out;
    };
    // A total of zero still gives one entry, so the pop-up's list is not empty.
    EXPECT_EQ(HistoryListScreen::pageItems(0, QStringLiteral("U")), QStringList{QStringLiteral("0U")});
    EXPECT_EQ(HistoryListScreen::pageItems(1, QStringLiteral("U")), items({"1~1"}));
    EXPECT_EQ(HistoryListScreen::pageItems(100, QStringLiteral("U")), items({"1~100"}));
    // The totals around the page size matter most: 101 opens a second page for a single record,
    // while 200 fills two pages and must not add an empty third.
    EXPECT_EQ(HistoryListScreen::pageItems(101, QStringLiteral("U")), items({"1~100", "101~101"}));
    EXPECT_EQ(HistoryListScreen::pageItems(200, QStringLiteral("U")), items({"1~100", "101~200"}));
    EXPECT_EQ(HistoryListScreen::pageItems(250, QStringLiteral("U")), items({"1~100", "101~200", "201~250"}));
    EXPECT_EQ(HistoryListScreen::sortOrderOf(0), QStringLiteral("ASC"));
    EXPECT_EQ(HistoryListScreen::sortOrderOf(1), QStringLiteral("DESC"));
    // 2 stands for neither direction and gives an empty text.
    EXPECT_EQ(HistoryListScreen::sortOrderOf(2), QString());
}

// The wait doubles from 1500 ms: number 5 gives 1500 x 32 = 48000. Number 6 would be 96000 and is
// held at 60000.
TEST(HistoryRetry, BusyServiceIsAskedAgainLessOftenUpToAMinute)
{
    // The limit is listed twice to show that the wait stays there after reaching it. The numbering
    // starts at 0 for the first wait.
    const int expected[] = {1500, 3000, 6000, 12000, 24000, 48000, 60000, 60000};
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(DealingHistoryAutoViewCtrl::retryDelayMs(i), expected[i]) << i;
}

} // namespace
