// The bulk settlement without the service: the expected profit or loss of
// a lot, the package settlement's request for each page and execution, each
// of its refusals in their order, the package's position list (its order,
// ticks, totals and pushed changes), its confirmation's totals, the rate
// input measuring from the package's average, and the rows of the settle-all
// window.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/ServerTime.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "push/cache/DataProvider.h"
#include "settlement/bulk/AllCloseOrderDlgCtrl.h"
#include "settlement/bulk/PackageCloseOrderConfirmCtrl.h"
#include "settlement/bulk/PackageCloseOrderPositionListCtr.h"
#include "settlement/bulk/PackageCloseOrderRequest.h"
#include "settlement/common/PackagePosListModel.h"
#include "settlement/views/RateStepperController.h"
#include "settlement/common/SettlementUi.h"
#include "SettlementViewsFixture.h"
#include "support/FakePairLookup.h"
#include "support/Wait.h"
#include "ui/widgets/TextStepperView.h"

namespace {

// The expected texts are looked up by their key when the tests run, so a rewording of the text
// table does not break a case, while a refusal under another key with a different text does.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The figure is the row's profit shared by lots, lot / remain * total, with the decimals dropped:
// 2 of 3 lots of 1000 is 666.67 and gives 666, and -1000 gives -666, not -667.
TEST(PackagePosListModel, TheExpectedProfitOfALotIsCutTowardZeroAfterANudge)
{
    // All figures go in and come out as strings, as the rows hold them, so the sign and the exact
    // digits are compared too.
    struct Case
    {
        const char *lot, *remain, *total, *expected;
    };
    // Plain truncation is not enough: in binary floating point 0.7 * 90 lands just below 63 and
    // would be cut to 62, hence the nudge before the cut. A loss smaller than 1 keeps its sign, so
    // -0.4 gives "-0". A row with 0 lots remaining gives "0" instead of dividing by zero, even
    // when the lot is 0 as well. Settling every lot returns the total unchanged.
    const Case cases[] = {
        {"2", "3", "1000", "666"},  {"2", "3", "-1000", "-666"}, {"7", "10", "90", "63"},
        {"3", "10", "1000", "300"}, {"1", "49", "4900", "100"},  {"1", "10", "-4", "-0"},
        {"3", "0", "1000", "0"},    {"0", "0", "1000", "0"},     {"10", "10", "1234", "1234"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            getExpectedProfitLossWithCloseLot(QLatin1String(c.lot), QLatin1String(c.remain), QLatin1String(c.total)),
            QLatin1String(c.expected))
            << c.lot << "/" << c.remain << " of " << c.total;
}

// ---------------------------------------------------------------- the package's request

PackageCloseOrderInput baseInput()
{
    // An input that passes validation, from which the cases below each change a few fields. The
    // order type, execution and expiry kind are not set here, so a case that leaves them alone
    // runs with the struct's own defaults.
    PackageCloseOrderInput in;
    in.symbolCode = QStringLiteral("1");
    in.posSide = QStringLiteral("1");
    // Each row holds the position id, its tick, the lot as text, the lot as a number and the lots
    // it may settle. The middle row is unticked so that the cases can tell whether unticked rows
    // are skipped. The last row settles 1 of 3, which keeps the lot to settle and the lots
    // remaining apart.
    in.rows = {{QStringLiteral("700001"), true, QStringLiteral("2"), 2, 2},
               {QStringLiteral("700002"), false, QStringLiteral("1"), 1, 1},
               {QStringLiteral("700003"), true, QStringLiteral("1"), 1, 3}};
    // The ticked rows alone: 2 + 1, without the unticked 1. It is a separate field, so a case that
    // changes the ticks has to change it as well.
    in.totalLot = 3;
    in.rateValue = 110.05;
    // Most values come as a number and as the text shown. The request sends the text, with its
    // trailing zero, while the validation cases below set the number to 0.
    in.rateValueStr = QStringLiteral("110.050");
    // This rate is given as a number without a text, which is why the second leg's trigger price
    // is expected with six decimals, as 109.500000.
    in.rateOCOValue = 109.5;
    in.normalTrialValue = 0.2;
    in.normalTrialValueStr = QStringLiteral("0.200");
    in.trialOCOValue = 0.3;
    in.trialOCOValueStr = QStringLiteral("0.300");
    in.activateValue = 110.2;
    in.activateValueStr = QStringLiteral("110.200");
    // The two dates differ by a day so that a case shows which one was taken: this one for an
    // expiry with a time and for the time-specified orders, normalDate for an expiry by date
    // alone.
    in.limitDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
    in.normalDate = QDateTime(QDate(2026, 3, 19), QTime(0, 0));
    // Both parts have a leading zero on purpose: the request drops it from each, so 09 and 05 are
    // sent as "9.5".
    in.hour = QStringLiteral("09");
    in.minute = QStringLiteral("05");
    in.allowedSlipValue = 5;
    in.allowedSlipValueStr = QStringLiteral("5");
    in.allowableSpreadText = QStringLiteral("8");
    in.streamingPrice = QStringLiteral("110.012");
    return in;
}

// Each case sets the page and execution on a fresh input, builds the request and compares the JSON
// of both legs field by field. The expectations are partial: a key that a case does not list is
// not checked.
TEST(PackageCloseOrderRequest, EveryPageAndExecutionBuildsItsLegsForEachTickedRow)
{
    using In = PackageCloseOrderInput;
    struct Case
    {
        const char *name;
        std::function<void(In &)> input;
        // Expected JSON fields of the first leg. An empty string means no text for that key:
        // QJsonObject gives an undefined value for an absent key, whose toString() is empty too,
        // so absent and empty count as the same.
        QMap<QString, QString> first;
        QMap<QString, QString> second;
    };
    // What a single-leg order leaves in its second leg: the leg is still there in the item, but
    // its id, type and prices are empty.
    const QMap<QString, QString> noSecond{
        {"orderSubId", ""}, {"orderType", ""}, {"triggerPrice", ""}, {"adjPrice", ""}};
    const QList<Case> cases = {
        {"market",
         [](In &i) { i.excutionConditionValue = 1; },
         {{"orderSubId", "1"}, {"orderType", "1"}, {"price", ""}, {"orderExpireType", ""}, {"orderExpireDate", ""}},
         noSecond},
        {"limit until cancelled",
         [](In &i) { i.excutionConditionValue = 2; },
         {{"orderType", "2"}, {"price", "110.050"}, {"orderExpireType", "3"}, {"orderExpireDate", ""}},
         noSecond},
        {"stop with a date and time",
         [](In &i) {
             // A stop sends its rate as the trigger price and leaves the price empty. Expiry 6
             // takes limitDate together with the hour and minute.
             i.excutionConditionValue = 3;
             i.timeLimitValue = 6;
         },
         {{"orderType", "3"},
          {"triggerPrice", "110.050"},
          {"price", ""},
          {"orderExpireType", "6"},
          {"orderExpireDate", "2026.03.20"},
          {"orderExpireTime", "9.5"}},
         noSecond},
        {"bid/ask stop with a date",
         [](In &i) {
             // Expiry 8 takes normalDate, hence the 19th instead of the 20th, and sends no time
             // although the input holds an hour and a minute.
             i.excutionConditionValue = 17;
             i.timeLimitValue = 8;
         },
         {{"orderType", "17"}, {"triggerPrice", "110.050"}, {"orderExpireDate", "2026.03.19"}, {"orderExpireTime", ""}},
         noSecond},
        {"trail",
         [](In &i) { i.excutionConditionValue = 9; },
         {{"orderType", "9"}, {"adjPrice", "0.200"}, {"triggerPrice", ""}, {"orderExpireType", "3"}},
         noSecond},
        {"time-specified limit at 09:05",
         [](In &i) { i.excutionConditionValue = 11; },
         {{"orderType", "11"},
          {"price", "110.050"},
          {"orderExpireType", ""},
          {"orderExpireDate", "2026.03.20"},
          {"orderExpireTime", "9.5"}},
         noSecond},
        {"time-specified market",
         [](In &i) { i.excutionConditionValue = 10; },
         {{"orderType", "10"}, {"price", ""}, {"orderExpireDate", "2026.03.20"}, {"orderExpireTime", "9.5"}},
         noSecond},
        {"activation stop",
         [](In &i) { i.excutionConditionValue = 15; },
         {{"orderType", "3"}, {"triggerPrice", "110.050"}, {"activatePrice", "110.200"}, {"orderExpireType", "3"}},
         noSecond},
        {"activation trail",
         [](In &i) { i.excutionConditionValue = 16; },
         {{"orderType", "9"}, {"adjPrice", "0.200"}, {"activatePrice", "110.200"}},
         noSecond},
        {"OCO with a stop",
         [](In &i) {
             // An OCO splits into the sub-ids 11 and 12. The first leg uses the main execution and
             // rate, the second excutionValue2 with the OCO rate.
             i.orderTypeValue = In::OCO;
             i.excutionConditionValue = 2;
             i.excutionValue2 = 3;
         },
         {{"orderSubId", "11"}, {"orderType", "2"}, {"price", "110.050"}, {"orderExpireType", "3"}},
         {{"orderSubId", "12"}, {"orderType", "3"}, {"triggerPrice", "109.500000"}, {"adjPrice", ""}}},
        {"OCO with a trail",
         [](In &i) {
             // The main execution is not set here, and the first leg still goes out as type 2. A
             // trail in the second leg sends its width from trialOCOValueStr as adjPrice and has
             // no trigger price.
             i.orderTypeValue = In::OCO;
             i.excutionValue2 = 9;
         },
         {{"orderSubId", "11"}, {"orderType", "2"}},
         {{"orderSubId", "12"}, {"orderType", "9"}, {"triggerPrice", ""}, {"adjPrice", "0.300"}}},
        {"streaming, the spread offered",
         [](In &i) {
             // Streaming sends the streamed price, 110.012, in place of the entered rate of
             // 110.050, along with the slippage, and has no expiry. The spread is sent when it is
             // offered; the next case keeps the same text of 8 in the input and expects it left
             // out.
             i.orderTypeValue = In::Streaming;
             i.showAllowableSpread = true;
         },
         {{"orderSubId", "2"},
          {"orderType", "2"},
          {"price", "110.012"},
          {"slippagePrice", "5"},
          {"acceptSpread", "8"},
          {"orderExpireType", ""}},
         noSecond},
        {"streaming, the spread not offered",
         [](In &i) { i.orderTypeValue = In::Streaming; },
         {{"orderSubId", "2"}, {"acceptSpread", ""}},
         noSecond},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for every case, so that one case's changes do not reach the next.
        In in = baseInput();
        c.input(in);
        const QList<ExitOrderDtos> items = PackageCloseOrderRequest::buildParamsForService(in);
        // One item per ticked row, in the rows' order, each with its own lots.
        ASSERT_EQ(items.size(), 2);
        // 700002 is unticked and gets no item. The size is asserted first because the indexing
        // below would run past the end of a shorter list.
        EXPECT_EQ(items[0].positionId, u"700001");
        EXPECT_EQ(items[1].positionId, u"700003");
        EXPECT_EQ(items[0].inputOrderDtoOfFirst.orderQty, u"2");
        EXPECT_EQ(items[1].inputOrderDtoOfFirst.orderQty, u"1");
        for (const ExitOrderDtos &item : items) {
            EXPECT_EQ(item.inputOrderDtoOfFirst.symbolCode, u"1");
            EXPECT_EQ(item.inputOrderDtoOfFirst.posSide, u"1");
            const QJsonObject first = item.inputOrderDtoOfFirst.toFirstLegJson();
            // Only the keys named by the case are walked, and the key is added to the message so
            // that a failure tells which field of which leg differs.
            for (auto it = c.first.cbegin(); it != c.first.cend(); ++it)
                EXPECT_EQ(first.value(it.key()).toString(), it.value()) << "first " << it.key().toStdString();
            const QJsonObject second = item.inputOrderDtoOfSecond.toSecondLegJson();
            for (auto it = c.second.cbegin(); it != c.second.cend(); ++it)
                EXPECT_EQ(second.value(it.key()).toString(), it.value()) << "second " << it.key().toStdString();
        }
    }
}

// Each case spoils an input that passes, or shows a neighbouring value that must still pass, and
// names the message expected. The passing cases matter as much as the refusals: they fix where a
// check stops applying.
TEST(PackageCloseOrderRequest, EachRefusalHasItsTextAndTheFirstOneWins)
{
    using In = PackageCloseOrderInput;
    struct Case
    {
        const char *name;
        std::function<void(In &)> input;
        // A check without a message is turned into an empty string before the comparison, so one
        // expectation serves both outcomes.
        QString message; // empty: the input passes
        // Set for the one refusal that concerns the spread shown; the other refusals have to leave
        // the flag false.
        bool spreadAlert = false;
    };
    // Having no rows at all and having rows with none ticked are different refusals; the second is
    // near the end of this list.
    const QList<Case> cases = {
        {"no rows", [](In &i) { i.rows.clear(); }, text("PLO_ERR_NO_ITEM")},
        {"streaming without a slippage",
         [](In &i) {
             i.orderTypeValue = In::Streaming;
             // The number stays 5 and just the text is cleared, so an empty slippage field is
             // refused even if an older number is still held.
             i.allowedSlipValueStr.clear();
         },
         text("ERR_SLIP_NUMBER_IS_0")},
        {"a slippage above 999",
         [](In &i) {
             i.orderTypeValue = In::Streaming;
             // The limit is inclusive at 999, so 1000 is the first value refused. The same holds
             // for the spread below.
             i.allowedSlipValue = 1000;
         },
         platform::format(text("ERR_ALLOWSLIP_NUMBER_ORVER_MAX"), 999, 999)},
        {"a spread above 999",
         [](In &i) {
             i.orderTypeValue = In::Streaming;
             i.showAllowableSpread = true;
             i.allowableSpreadText = QStringLiteral("1000");
         },
         platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999)},
        {"a spread below the one shown",
         [](In &i) {
             i.orderTypeValue = In::Streaming;
             i.showAllowableSpread = true;
             // With 3 digits the spread shown is 110.009 - 110.000 = 9 units of the last digit,
             // one more than the 8 allowed by the base input.
             i.bid = 110.000;
             i.ask = 110.009;
             i.decimalEffectiveDigit = 3;
         },
         text("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE"), true},
        {"a spread below the one shown, the alert turned off",
         [](In &i) {
             i.orderTypeValue = In::Streaming;
             i.showAllowableSpread = true;
             i.bid = 110.000;
             i.ask = 110.009;
             i.decimalEffectiveDigit = 3;
             // The prices are those of the case before, so this flag alone turns the refusal into
             // a pass.
             i.notDisplayAllowableSpreadAlert = true;
         },
         QString()},
        {"an activation price of 0",
         [](In &i) {
             i.excutionConditionValue = 14;
             i.activateValue = 0;
         },
         text("TRIGGER_IS_WRONG")},
        {"a date expiry without a date",
         [](In &i) {
             i.excutionConditionValue = 2;
             i.timeLimitValue = 8;
             // The expiry by date looks at normalDate; limitDate is still filled and does not
             // stand in for it.
             i.normalDate.reset();
         },
         text("ERR_BLANK_DATE_INPUT")},
        {"a time-specified order without a date",
         [](In &i) {
             i.excutionConditionValue = 10;
             // No expiry kind is set here: the time-specified execution itself requires limitDate.
             i.limitDate.reset();
         },
         text("ERR_BLANK_DATE_INPUT")},
        {"a date-and-time expiry without a minute",
         [](In &i) {
             i.orderTypeValue = In::OCO;
             i.timeLimitValue = 6;
             // One missing half of the time is enough for the refusal; the hour and the date are
             // still there.
             i.minute.clear();
         },
         text("ERR_BLANK_TIME_INPUT")},
        {"a trail of 0",
         [](In &i) {
             i.excutionConditionValue = 9;
             // The number is what counts: the text still reads 0.200 and the trail is refused all
             // the same.
             i.normalTrialValue = 0;
         },
         text("ERR_IFOCO_TRAIL_EMPTY")},
        {"an OCO trail of 0",
         [](In &i) {
             i.orderTypeValue = In::OCO;
             i.excutionValue2 = 9;
             i.trialOCOValue = 0;
         },
         text("ERR_IFOCO_TRAIL_EMPTY")},
        {"a limit rate of 0",
         [](In &i) {
             i.excutionConditionValue = 2;
             i.rateValue = 0;
         },
         text("CLO_ERR_RATE_INPUT_NORMAL")},
        {"an OCO first rate of 0",
         [](In &i) {
             i.orderTypeValue = In::OCO;
             // A zero main rate has a message of its own on the OCO page, different from the one
             // for a single order, so that the user can tell which leg is meant.
             i.rateValue = 0;
         },
         text("CLO_ERR_RATE_INPUT_OCO1")},
        {"an OCO second rate of 0",
         [](In &i) {
             i.orderTypeValue = In::OCO;
             i.rateOCOValue = 0;
         },
         text("CLO_ERR_RATE_INPUT_OCO2")},
        {"an OCO trail leg needs no second rate",
         [](In &i) {
             i.orderTypeValue = In::OCO;
             i.excutionValue2 = 9;
             // A trail leg is placed by its width, so the second rate may be 0 here, whereas the
             // case before refuses it for a second leg that is not a trail.
             i.rateOCOValue = 0;
         },
         QString()},
        {"a ticked row of 0 lots", [](In &i) { i.rows[2].closeLotNum = 0; }, text("CLO_ERR_LOT_NUMBER_IS_0")},
        {"an unticked row of 0 lots", [](In &i) { i.rows[1].closeLotNum = 0; }, QString()},
        {"more lots than the row may settle", [](In &i) { i.rows[0].remainLot = 1; }, text("ERR_LOT_NUMBER_ORVER_MAX")},
        {"nothing ticked",
         [](In &i) {
             // The total is set to 0 by hand because nothing in the input recomputes it from the
             // ticks.
             for (auto &r : i.rows)
                 r.check = false;
             i.totalLot = 0;
         },
         text("PLO_ERR_NO_ONE_CHECKED")},
        {"a market order", [](In &i) { i.excutionConditionValue = 1; }, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        In in = baseInput();
        c.input(in);
        const PackageCloseOrderRequest::Check check = PackageCloseOrderRequest::validateData(in);
        EXPECT_EQ(check.message.value_or(QString()), c.message);
        EXPECT_EQ(check.spreadAlert, c.spreadAlert);
    }
}

// ---------------------------------------------------------------- the position list

class BulkSettlementViewsTest : public SettlementViewsFixture
{
protected:
    // Builds a position of pair 1 whose lots are all settleable: one text fills both the
    // settleable and the full quantity. Side 1 is buy and 2 is sell. The dealt time decides the
    // order of the rows in the list.
    static std::shared_ptr<PositionSearchDtos> position(const char *id, const char *side, const char *lots,
                                                        const char *price, const char *dealt, const char *profit)
    {
        auto p = std::make_shared<PositionSearchDtos>();
        p->positionId = QLatin1String(id);
        p->symbolCode = QStringLiteral("1");
        p->side = QLatin1String(side);
        p->exitPossibleQty = QLatin1String(lots);
        p->positionQty = QLatin1String(lots);
        p->execPrice = QLatin1String(price);
        p->execDateTime = QLatin1String(dealt);
        p->totalProfitLoss = QLatin1String(profit);
        return p;
    }
    // Fills the cache from which the list takes its rows and their figures, so it has to run
    // before a list is refreshed.
    void setPositions(const QList<std::shared_ptr<PositionSearchDtos>> &rows)
    {
        DataProvider::PositionList list;
        for (const auto &r : rows)
            list.append(r);
        m_cache.setSoftArrPositionListForCalculating(list);
    }
    // The ids in row order with a star after each ticked one, which lets one comparison cover
    // order, membership and ticks.
    static QStringList ids(const PackageCloseOrderPositionListCtr &list)
    {
        QStringList out;
        for (const auto &row : list.dataList())
            out.append(textOrEmpty(row.positionId) + (row.check ? QStringLiteral("*") : QString()));
        return out;
    }
};

// The cache holds five positions, four of them on the list's side. 14 is on the other side and
// must not appear. 15 is the newest of all and still comes after the package, since the order by
// time applies within each of the two groups.
TEST_F(BulkSettlementViewsTest, ThePackageComesFirstTickedThenTheOthersNewestFirst)
{
    setPositions({position("11", "1", "1", "110.100", "2026.03.01.10.00.00", "100"),
                  position("12", "1", "2", "110.123", "2026.03.05.10.00.00", "200"),
                  position("13", "1", "1", "110.126", "2026.03.03.10.00.00", "300"),
                  position("14", "2", "1", "110.000", "2026.03.06.10.00.00", "400"),
                  position("15", "1", "3", "110.200", "2026.03.07.10.00.00", "500")});
    PackageCloseOrderPositionListCtr list{QLatin1String(PackageCloseOrderPositionListCtr::kListNib)};
    // Starts at a value that no lot total can have, so a callback that did not run is not taken
    // for a total of 0.
    qint64 toldLot = -1;
    QList<double> toldAverages;
    QObject target;
    list.setTagetClickItem(&target, [&](qint64 lot, const QList<double> &averages) {
        toldLot = lot;
        toldAverages = averages;
    });
    // Pair and side decide which cached positions belong to the list, so they are set before the
    // rows are built by refreshView().
    list.setSymbolCode(QStringLiteral("1"));
    list.setSide(QStringLiteral("1"));
    // Chosen on the position list: the older 13 and the newer 12.
    auto chosen13 = position("13", "1", "1", "110.126", "2026.03.03.10.00.00", "0");
    // The chosen copies carry a profit of 0 while the cache says 200 and 300, so the check on the
    // row's profit can tell which of them was used.
    auto chosen12 = position("12", "1", "2", "110.123", "2026.03.05.10.00.00", "0");
    // Handed over with the older one first, so the order expected below comes from the list's own
    // sorting.
    list.setPosItems(QList<PackageCloseOrderPositionListCtr::PositionRow>{chosen13, chosen12});
    list.refreshView();
    ASSERT_EQ(ids(list), (QStringList{"12*", "13*", "15", "11"}));
    // The package carries the cache's figures, not the ones it came with.
    EXPECT_EQ(list.dataList().at(0).totalProfitLoss, u"200");
    // 2 lots at 110.123 and 1 at 110.126: 3 lots at 110.124 on average.
    EXPECT_EQ(list.totalLot(), 3);
    EXPECT_NEAR(list.avePrice(), 110.124, 1e-9);
    EXPECT_EQ(list.avgDealtPriceTitle()->text(),
              platform::format(QStringLiteral("%@: %.*f"), text("PCO_Ave_Dealt_Price"), 3, 110.124));
    EXPECT_EQ(toldLot, 3);
    ASSERT_EQ(toldAverages.size(), 2);
    EXPECT_NEAR(toldAverages.at(1), 110.124, 1e-9);
    // The ticked rows at their full lots: 200 + 300. The unticked 15 would add another 500 and 11
    // another 100.
    EXPECT_EQ(list.expectedProfitLossLbl()->text(), u"500");

    // Lowering a lot: its expected figure and the totals follow.
    list.dataList().at(0).viewCtrl->setValueNum(1);
    // Has the list recompute after the stepper was set from code. 1 of the 2 lots of position 12
    // leaves half of its 200, and the total falls to 1 + 1.
    list.broadCastTarget();
    EXPECT_EQ(list.dataList().at(0).expectedProfitLoss, u"100");
    EXPECT_EQ(list.totalLot(), 2);

    // None ticked: every total 0, the average without decimals.
    list.btnDeSelectAll_Click();
    EXPECT_EQ(list.totalLot(), 0);
    // With no lots ticked there is nothing to divide by, so both averages are a plain 0.
    EXPECT_EQ(list.dealtArr(), (QList<double>{0, 0}));
    EXPECT_EQ(list.avgDealtPriceTitle()->text(), text("PCO_Ave_Dealt_Price") + QStringLiteral(": 0"));
    EXPECT_EQ(list.expectedProfitLossLbl()->text(), u"0");
    EXPECT_FALSE(list.deSelectAllButton()->isEnabled()); // nothing left to untick
    EXPECT_TRUE(list.selectAllButton()->isEnabled());
    list.btnSelectAll_Click();
    // Ticking the rest does not sort the rows again: 15 is newer than 12 and 13 but stays below
    // them.
    EXPECT_EQ(ids(list), (QStringList{"12*", "13*", "15*", "11*"}));
    EXPECT_FALSE(list.selectAllButton()->isEnabled());
    EXPECT_TRUE(list.deSelectAllButton()->isEnabled());
}

// The confirmation lists the ticked rows with the totals of the window's
// list, the average dealt price cut to the pair's digits as there.
TEST_F(BulkSettlementViewsTest, TheConfirmationShowsTheAverageDealtPriceAsTheWindowDoes)
{
    // One case per number of digits, since the pair decides how many decimals the average shows.
    struct Case
    {
        const char *name;
        const char *code;
        const char *first;
        const char *second;
        const char *average; // 2 lots at the first price, 1 at the second
    };
    // Both averages fall exactly on the last digit shown: (2 * 148.190 + 148.193) / 3 = 148.191.
    // There a floating-point result a hair too small would be cut to 148.190, so these are the
    // values at which the cut is most delicate.
    const Case cases[] = {
        {"three digits", "1", "148.190", "148.193", "148.191"},
        {"five digits", "9", "1.08850", "1.08853", "1.08851"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto a = position("41", "1", "2", c.first, "2026.03.01.10.00.00", "100");
        auto b = position("42", "1", "1", c.second, "2026.03.02.10.00.00", "200");
        // position() always gives pair 1, so the code is replaced before the positions go into the
        // cache.
        a->symbolCode = b->symbolCode = QLatin1String(c.code);
        setPositions({a, b});
        PackageCloseOrderPositionListCtr list{QLatin1String(PackageCloseOrderPositionListCtr::kListNib)};
        list.setSymbolCode(QLatin1String(c.code));
        list.setSide(QStringLiteral("1"));
        // Without a chosen package every position of the pair and side is ticked, which gives the
        // 3 lots counted below.
        list.setPosItems(std::nullopt);
        list.refreshView();
        const QString shown = text("PCO_Ave_Dealt_Price") + QStringLiteral(": ") + QLatin1String(c.average);
        // The window's title is checked first; if it were wrong already, comparing the
        // confirmation with it would say nothing.
        ASSERT_EQ(list.avgDealtPriceTitle()->text(), shown);

        PackageCloseOrderConfirmCtrl confirm;
        confirm.setPosItem(a, settlementui::pairTextOfCode(QLatin1String(c.code)));
        // The confirmation gets the window's rows with their ticks and lots, and its own list must
        // arrive at the same totals from them.
        confirm.setPosArray(list.dataList());
        confirm.setUpViewWithOrderType(0, 2, 3, 3, QStringLiteral("0"));
        const PackageCloseOrderPositionListCtr *confirmed = confirm.packageCloseOrderListCtrl();
        ASSERT_TRUE(confirmed);
        EXPECT_EQ(confirmed->dataList().size(), 2);
        EXPECT_EQ(confirmed->totalLot(), 3);
        EXPECT_EQ(confirmed->avgDealtPriceTitle()->text(), shown);
        // Compared with the window's own text instead of a fixed figure, as the two have to agree
        // whatever the amount is.
        EXPECT_EQ(confirmed->expectedProfitLossLbl()->text(), list.expectedProfitLossLbl()->text());
    }
}

// Covers what a push may change and what it must keep: rows come and go and their figures follow
// the push, but a lot and a tick set by the user survive.
TEST_F(BulkSettlementViewsTest, FromTheSummaryEveryPositionIsTickedAndPushesKeepTheLots)
{
    setPositions({position("21", "1", "2", "110.100", "2026.03.01.10.00.00", "100"),
                  position("22", "1", "2", "110.200", "2026.03.02.10.00.00", "-1000")});
    PackageCloseOrderPositionListCtr list{QLatin1String(PackageCloseOrderPositionListCtr::kListNib)};
    list.setSymbolCode(QStringLiteral("1"));
    list.setSide(QStringLiteral("1"));
    list.setPosItems(std::nullopt);
    list.refreshView();
    ASSERT_EQ(ids(list), (QStringList{"22*", "21*"}));
    list.dataList().at(0).viewCtrl->setValueNum(1);
    list.broadCastTarget();
    // 1 of 2 lots of a loss of 1000.
    EXPECT_EQ(list.dataList().at(0).expectedProfitLoss, u"-500");

    // A push: 21 has gone, a new 23 comes (not ticked, at the top), 22's
    // settleable lots fell to 1 and its profit changed; its lot and tick stay.
    auto shrunk = position("22", "1", "1", "110.200", "2026.03.02.10.00.00", "-600");
    auto fresh = position("23", "1", "4", "110.300", "2026.03.08.10.00.00", "50");
    // The pushed list replaces the old one as a whole, so 21 disappears simply because it is not
    // in it.
    list.refreshUIWithData(push::PositionList{shrunk, fresh});
    ASSERT_EQ(ids(list), (QStringList{"23", "22*"}));
    EXPECT_EQ(list.dataList().at(1).remainLot, u"1");
    // The lot had been lowered to 1 before the push, which still fits the 1 lot left, so it stays
    // as it was.
    EXPECT_EQ(list.dataList().at(1).viewCtrl->value(), u"1");
    // The figure may follow after the call returns, so the test waits for it: 1 of 1 lot of -600.
    ASSERT_TRUE(testsupport::waitFor([&] { return list.dataList().at(1).expectedProfitLoss == u"-600"; }));
    // The new 23 has 4 lots but is not ticked, so it adds nothing.
    EXPECT_EQ(list.totalLot(), 1);
    // The table keeps each row's stepper in its row.
    EXPECT_EQ(list.idTableView()->rowCount(), 2);

    // An empty push empties the table.
    list.refreshUIWithData(push::PositionList{});
    EXPECT_TRUE(list.dataList().isEmpty());
    // The rows are gone as soon as the call returns, while the total may follow later and is
    // waited for.
    ASSERT_TRUE(testsupport::waitFor([&] { return list.totalLot() == 0; }));
}

TEST_F(BulkSettlementViewsTest, ThePackagesRateInputMeasuresItsProfitFromTheAverage)
{
    // A buy package of 3 lots averaging 110.0129 (110.012 as shown): a limit
    // 50 pips above the bid.
    RateStepperController rate(QStringLiteral("CustomRateStepper"), 362, nullptr);
    rate.setLocalOrderSettings(m_settings);
    auto first = position("31", "1", "3", "", "", "0");
    // The position has no dealt price of its own, so the prices set below are what the profit can
    // be measured from.
    first->execPrice = std::nullopt;
    rate.updatePipDecimal(3);
    rate.initValueFromSettingWithPosItem(first, QStringLiteral("USD/JPY"), true);
    rate.view();
    rate.setDealtPrice(110.0129);
    // Given separately from the unrounded average because the two lead to different rates in the
    // profit check below.
    rate.setAvgDealtAfterFormat(110.012);
    rate.setCallFromPackageCloseOrder(true);
    rate.setIsLimitType(true);
    // Comes after the averages and the limit type, as the starting rate depends on them: bid
    // 110.000 plus 0.050.
    rate.initRateValueWithBid(110.000, 110.003, 3, 2);
    // From the current price once the package gave its averages (from the
    // dealt price it would be 110.063).
    EXPECT_EQ(rate.rateValueStr(), u"110.050");
    // The profit input: the rate from the average as shown (from the
    // unrounded one it would be 110.113).
    rate.clickProfit();
    rate.controls().txtProfit->setText(QStringLiteral("3015"));
    // setText() does not emit textEdited, which a QLineEdit sends for typing alone, so the signal
    // is emitted by hand to act as the user's input.
    emit rate.controls().txtProfit->textEdited(QStringLiteral("3015"));
    // 3015 over 3 lots of 10000 is 0.1005 per unit, and 110.012 + 0.1005 = 110.1125 comes out as
    // 110.112.
    EXPECT_EQ(rate.rateValueStr(), u"110.112");
}

// ---------------------------------------------------------------- settle all

TEST_F(BulkSettlementViewsTest, SettleAllListsEachSideWithLotsInThePairsOrder)
{
    // The pairs' display order: EUR/JPY, EUR/USD, USD/JPY.
    FakePairLookup ordered;
    // The display order differs from the order of the codes and from the order in which the
    // summaries are passed in, so neither can pass for it.
    for (const auto &[code, name, sequence] :
         {std::tuple{"1", "USD/JPY", 3}, std::tuple{"2", "EUR/JPY", 1}, std::tuple{"9", "EUR/USD", 2}}) {
        ordered.add(QLatin1String(code), QLatin1String(name), QStringLiteral("10000"), QStringLiteral("3"));
        // The lookup hands out its entries as const and add() takes no sequence, so the constness
        // is cast away to write the sequence into the entry itself.
        std::const_pointer_cast<MarketConditionDtos>(ordered.searchMarketConditionFromCode(QLatin1String(code)))
            ->symbolSequence = sequence;
    }
    // The quantities without locked positions are left unset here; the last part of the test fills
    // them in.
    const auto summary = [](const char *code, const char *sell, const char *buy) {
        OtcPositionSummaryDtos row;
        row.symbolCode = QLatin1String(code);
        row.sellExitPossibleQty = QLatin1String(sell);
        row.buyExitPossibleQty = QLatin1String(buy);
        return row;
    };
    const QList<AllCloseOrderModel> rows =
        AllCloseOrderDlgCtrl::loadData({summary("1", "2", "3"), summary("9", "0", "1"), summary("2", "4", "0")});
    QStringList seen;
    for (const AllCloseOrderModel &r : rows)
        seen.append(r.currencyPair + QLatin1Char(' ') + r.side + QLatin1Char(' ') + r.closedLot);
    // A side with 0 lots gives no row, so EUR/JPY has its sell side alone and EUR/USD its buy side
    // alone. Within a pair, sell (2) comes before buy (1).
    EXPECT_EQ(seen, (QStringList{"EUR/JPY 2 4", "EUR/USD 1 1", "USD/JPY 2 2", "USD/JPY 1 3"}));

    // A settle-all settles locked positions too: a side lists all its
    // lots, and a side of locked positions alone is a row.
    OtcPositionSummaryDtos locked = summary("1", "2", "3");
    // Set to differ from the full quantities of 2 and 3, so that a row built from them would show:
    // the sell side would vanish and the buy side would list 1.
    locked.sellExitPossibleQtyWithoutLockPosition = QStringLiteral("0");
    locked.buyExitPossibleQtyWithoutLockPosition = QStringLiteral("1");
    seen.clear();
    for (const AllCloseOrderModel &r : AllCloseOrderDlgCtrl::loadData({locked}))
        seen.append(r.currencyPair + QLatin1Char(' ') + r.side + QLatin1Char(' ') + r.closedLot);
    EXPECT_EQ(seen, (QStringList{"USD/JPY 2 2", "USD/JPY 1 3"}));
}

} // namespace
