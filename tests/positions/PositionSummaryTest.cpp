// The position summary: its rows in the order of the pair list, what the
// selected pair enables, the settlement windows each action opens with its
// close type and side (through a fake settlement family), the summary
// totals, the one-click column, and the title line's automatic-settlement
// state from a table of settings.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "positions/autosettle/AmountGivenWinCtrl.h"
#include "positions/common/ListTableView.h"
#include "positions/summary/PositionGatherWinCtr.h"
#include "push/cache/DataProvider.h"

using namespace positionstest;

namespace {

// Each test starts from a filled cache and a loaded screen that is never shown. Selections and
// updates are then driven by direct calls, and the results are read back from the screen's rows,
// buttons and tables or from the calls the fake settlement recorded.
class PositionSummaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The provider is a global pointer to a member of this fixture, so it is set before the
        // screen loads and cleared again in TearDown, before the cache is destroyed.
        setDataProvider(&cache);
        cache.setSoftArrMarketConditionServerForCalculating(pairs.list());
        // Records in another order than the pair list's.
        PositionSummaryDto records;
        // The records come as 9, 1, 3 while the rows are expected as 1, 3, 9, so a screen that
        // kept the record order would fail. The quantities cover sell only (9), buy only (1) and
        // both sides (3).
        records.otcPositionDtos = {
            summary({{"symbolCode", "9"}, {"sellExitPossibleQty", "3"}, {"buyExitPossibleQty", "0"}}),
            summary({{"symbolCode", "1"}, {"sellExitPossibleQty", "0"}, {"buyExitPossibleQty", "2"}}),
            summary({{"symbolCode", "3"}, {"sellExitPossibleQty", "1"}, {"buyExitPossibleQty", "4"}})};
        cache.setSoftPositionSummaryForCalculating(records);
        // Both positions belong to pair 3, one on each side. The settle action on that pair is
        // later expected to name position 70.
        cache.setSoftArrPositionListForCalculating(
            {position({{"positionId", "70"}, {"symbolCode", "3"}, {"side", "1"}}),
             position({{"positionId", "71"}, {"symbolCode", "3"}, {"side", "2"}})});
        setOperation([](OrderOperationSettings &o) { o.oneClick = true; });
        // Loading comes after the cache and the setting are filled: the first test reads the rows
        // without asking for an update.
        screen.ensureLoaded();
    }
    void TearDown() override { setDataProvider(nullptr); }

    QStringList pairsShown() const
    {
        QStringList out;
        for (const auto &row : screen.models())
            out.append(textOrEmpty(row.symbolCode));
        return out;
    }
    // A code that no row carries leaves the earlier selection as it was, so callers must pass a
    // listed pair. The button state is recomputed here explicitly, whether or not the selection
    // changed.
    void selectPair(const char *code)
    {
        const auto rows = screen.models();
        for (int r = 0; r < rows.size(); ++r)
            if (rows.at(r).symbolCode == QLatin1String(code))
                screen.listTable()->selectRows({r});
        screen.setButtonState();
    }

    // Members are destroyed in reverse order, so the screen goes first and the cache, settlement
    // and pairs outlive it. Keep the screen last.
    Pairs pairs;
    DataProvider cache;
    FakeSettlement settlement;
    PositionGatherWinCtr screen;
};

} // namespace

TEST_F(PositionSummaryTest, RowsFollowThePairListAndTheSelectedPairEnablesItsSides)
{
    EXPECT_EQ(pairsShown(), (QStringList{"1", "3", "9"}));
    struct Case
    {
        const char *pair;
        bool sell;
        bool buy;
    };
    // One string holds all seven enabled flags, each printed as 0 or 1, so a failure shows the
    // whole state at once. For each side they are the button, its pull-down button and the main
    // menu's entry: index 2 for sell, 3 for buy.
    const auto state = [&] {
        const QList<QAction *> menu = screen.mainMenu()->actions();
        return QStringLiteral("settle %1 sell %2/%3/%4 buy %5/%6/%7")
            .arg(screen.closeOrderButton()->isEnabled())
            .arg(screen.packageSellCloseOrderButton()->isEnabled())
            .arg(screen.packageSellCloseOrderPopUpButton()->isEnabled())
            .arg(menu.at(2)->isEnabled())
            .arg(screen.packageBuyCloseOrderButton()->isEnabled())
            .arg(screen.packageBuyCloseOrderPopUpButton()->isEnabled())
            .arg(menu.at(3)->isEnabled());
    };
    // With nothing selected even the plain settle button must be off.
    screen.listTable()->selectRows({});
    screen.setButtonState();
    EXPECT_EQ(state(), QStringLiteral("settle 0 sell 0/0/0 buy 0/0/0"));
    for (const Case &c : {Case{"1", false, true}, Case{"9", true, false}, Case{"3", true, true}}) {
        SCOPED_TRACE(c.pair);
        selectPair(c.pair);
        // One arg() call fills all three copies of a marker. Pair 1 has sell 0 and buy 2, which
        // gives "settle 1 sell 0/0/0 buy 1/1/1".
        EXPECT_EQ(state(), QStringLiteral("settle 1 sell %1/%1/%1 buy %2/%2/%2").arg(c.sell).arg(c.buy));
    }
    // A push refreshes the figures of the listed pairs only.
    screen.updateListInScreen(
        {summary({{"symbolCode", "2"}, {"buyExitPossibleQty", "1"}}),
         summary({{"symbolCode", "1"}, {"sellExitPossibleQty", "5"}, {"buyExitPossibleQty", "0"}})});
    // Pair 2 is in the push but has no row, and the push must not add one.
    EXPECT_EQ(pairsShown(), (QStringList{"1", "3", "9"}));
    // The push turned pair 1 from sell 0, buy 2 into sell 5, buy 0, so its enabled side flips.
    // Selecting it again also recomputes the buttons.
    selectPair("1");
    EXPECT_EQ(state(), QStringLiteral("settle 1 sell 1/1/1 buy 0/0/0"));
}

TEST_F(PositionSummaryTest, EachActionOpensItsSettlementWindow)
{
    // Pair 3 can be settled on both sides. That matters because click() on a disabled button does
    // nothing, and the expected calls would be missing.
    selectPair("3");
    // Sell items carry 10 + the close type, buy items 30 + the close type.
    for (int type = 1; type <= 12; ++type) {
        settlement.calls.clear();
        // Menu entries count from 0 and close types from 1, so type 12 is entry 11. For type 3 the
        // sell menu gives side 2 and the buy menu side 1, both with close type 3.
        screen.subMenu1()->actions().at(type - 1)->trigger();
        screen.subMenu2()->actions().at(type - 1)->trigger();
        EXPECT_EQ(settlement.calls,
                  (QStringList{QStringLiteral("package 3 2  %1 norate summary").arg(type),
                               QStringLiteral("package 3 1  %1 norate summary").arg(type)}))
            << "close type " << type;
    }
    settlement.calls.clear();
    // The package buttons themselves pass close type 0, unlike their menu entries, which pass 1 to
    // 12.
    screen.packageSellCloseOrderButton()->click();
    screen.packageBuyCloseOrderButton()->click();
    // Settle: the settle-several window with one position of the pair.
    screen.closeOrderButton()->click();
    // The main menu's first entry does the same as the settle button, hence "several 70 0" twice
    // in the expected list.
    screen.mainMenu()->actions().at(0)->trigger();
    screen.allCloseOrderButtonControl()->click();
    EXPECT_EQ(settlement.calls,
              (QStringList{"package 3 2  0 norate summary", "package 3 1  0 norate summary", "several 70 0",
                           "several 70 0", "all"}));
    // Tags outside the two ranges do nothing.
    settlement.calls.clear();
    // The valid tags are 11 to 22 for sell and 31 to 42 for buy. These values sit just outside: 10
    // and 30 would mean close type 0, 23 and 43 close type 13.
    for (int tag : {0, 10, 23, 30, 43})
        screen.menuSelectedItem(tag);
    EXPECT_TRUE(settlement.calls.isEmpty());
    // The automatic settlement dialog: one at a time.
    screen.amountSpecifiedButton()->click();
    // The open state is asked before getInstance(), so this check rests on the click alone.
    ASSERT_TRUE(AmountSpecifiedWinCtrl::isOpening());
    AmountSpecifiedWinCtrl *open = AmountSpecifiedWinCtrl::getInstance();
    screen.amountSpecifiedButton()->click();
    EXPECT_EQ(AmountSpecifiedWinCtrl::getInstance(), open);
    open->clickCancelBtn();
    // The dialog is reached through static calls and could outlast this test's screen, so the test
    // waits until it has really closed.
    ASSERT_TRUE(testsupport::waitFor([] { return !AmountSpecifiedWinCtrl::isOpening(); }));
}

TEST_F(PositionSummaryTest, TheSummaryTotalsAndTheOneClickColumn)
{
    AccountMarginInfoDto account;
    // With the fractions dropped, 1234 less 34 is 1200, while the exact difference is 1200.4. The
    // expected total of 1,200 therefore tells the two ways of calculating apart.
    account.positionProfitLoss = QStringLiteral("1234.9");
    account.openSwapProfitLoss = QStringLiteral("34.5");
    account.positionProfitLossWithoutLockPosition = QStringLiteral("-100");
    account.openSwapProfitLossWithoutLockPosition = QStringLiteral("0");
    cache.setAccountDetailForCalculating(account);
    // The box may start either way, so it is clicked only when off. The later click then surely
    // turns it off and hides the table.
    if (!screen.buttonSummaryCheck()->isChecked())
        screen.buttonSummaryCheck()->click();
    screen.updateListInScreen(cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI());
    EXPECT_EQ(screen.summaryText(0, QStringLiteral("positionProfit")), QStringLiteral("1,234.9"));
    EXPECT_EQ(screen.summaryText(0, QStringLiteral("openSwap")), QStringLiteral("34.5"));
    // The valuation less the swap, each read as a whole number.
    EXPECT_EQ(screen.summaryText(0, QStringLiteral("totalLoss")), QStringLiteral("1,200"));
    // Row 1 takes the figures without locked positions: -100 less 0.
    EXPECT_EQ(screen.summaryText(1, QStringLiteral("totalLoss")), QStringLiteral("-100"));
    // isHidden() reads the table's own flag. isVisible() would also depend on the screen being
    // shown.
    EXPECT_FALSE(screen.summaryTable()->isHidden());
    screen.buttonSummaryCheck()->click();
    EXPECT_TRUE(screen.summaryTable()->isHidden());

    // The one-click column: shown and hidden by its button while the
    // setting is on; gone with the setting.
    ListTableView *table = screen.listTable();
    // The column's starting state is not assumed: one click must flip it, whichever it was.
    const bool hiddenAtFirst = table->isLeftColumnHidden(PositionGatherWinCtr::kButtonColumn);
    screen.hidedButtonControl()->click();
    EXPECT_NE(table->isLeftColumnHidden(PositionGatherWinCtr::kButtonColumn), hiddenAtFirst);
    // The column is brought back into view first. If it were already hidden, the last check would
    // pass without the setting having any effect.
    if (table->isLeftColumnHidden(PositionGatherWinCtr::kButtonColumn))
        screen.hidedButtonControl()->click();
    ASSERT_FALSE(table->isLeftColumnHidden(PositionGatherWinCtr::kButtonColumn));
    setOperation([](OrderOperationSettings &o) { o.oneClick = false; });
    screen.updateScreenLayout();
    EXPECT_TRUE(screen.hidedButtonControl()->isHidden());
    EXPECT_TRUE(table->isLeftColumnHidden(PositionGatherWinCtr::kButtonColumn));
}

TEST(PositionSummaryTitle, TheAutomaticSettlementInForceFromATableOfSettings)
{
    // The language is set before any text is looked up, because the expected strings and the
    // tested title must come from the same language.
    SettingInfo::getSettingInfo()->setLanguageType(1);
    // Only the fields given go into the JSON, so a case can leave a limit out altogether, as
    // "lower only" does with the upper amount.
    const auto setting = [](Fields fields) {
        QJsonObject o;
        for (const auto &[k, v] : fields)
            o.insert(QLatin1String(k), QString::fromUtf8(v));
        return std::optional<AutoSettlementSettingSearchDto>(AutoSettlementSettingSearchDto::fromJson(o));
    };
    const QString head = [] { return localizedString(QStringLiteral("PSU_AutoSettlement_Amount_Head")); }();
    const QString upper = localizedString(QStringLiteral("PSU_AutoSettlement_Upper"));
    const QString lower = localizedString(QStringLiteral("PSU_AutoSettlement_Lower"));
    const QString yen = localizedString(QStringLiteral("PSU_AutoSettlement_Yen"));
    const QString income = localizedString(QStringLiteral("EvaluationIncomeText"));
    const QString margin = localizedString(QStringLiteral("EnableMarginText"));
    const QString unlocked = localizedString(QStringLiteral("EvaluationIncomeText_and_UnLockPosition"));
    // replace() changes the string it is called on, so each title is filled in on a copy of the
    // head text.
    const auto filled = [&](const QString &basis) { return QString(head).replace(QStringLiteral("%@"), basis); };
    struct Case
    {
        const char *name;
        std::optional<AutoSettlementSettingSearchDto> setting;
        QString title;
    };
    // In these cases flag "1" is on and "2" is off. Criterion "1" names the valuation, or its
    // unlocked variant when includeLockPositionFlg is "2", and criterion "2" names the margin. A
    // space separates the two limits only when both are present.
    const QList<Case> cases = {
        {"none", std::nullopt, QString()},
        {"both off", setting({{"autoSettlementFlg", "2"}, {"timeAutoSettlementFlg", "2"}}), QString()},
        {"upper and lower",
         setting({{"autoSettlementFlg", "1"},
                  {"autoSettlementCriterion", "1"},
                  {"includeLockPositionFlg", "1"},
                  {"upperBaseAmount", "1500000"},
                  {"lowerBaseAmount", "-20000"}}),
         filled(income) + upper + QStringLiteral("1,500,000") + yen + u' ' + lower + QStringLiteral("-20,000") + yen},
        {"lower only, locked excluded",
         setting({{"autoSettlementFlg", "1"},
                  {"autoSettlementCriterion", "1"},
                  {"includeLockPositionFlg", "2"},
                  {"lowerBaseAmount", "5"}}),
         filled(unlocked) + lower + QStringLiteral("5") + yen},
        {"margin, upper only, orders cancelled",
         setting({{"autoSettlementFlg", "1"},
                  {"autoSettlementCriterion", "2"},
                  {"upperBaseAmount", "1000"},
                  {"orderDeleteFlg", "1"}}),
         filled(margin) + upper + QStringLiteral("1,000") + yen
             + localizedString(QStringLiteral("PSU_AutoSettlement_OrderDelete"))},
    };
    // A failed expectation does not stop the loop, so every row is compared and the name tells
    // which one failed. An empty title matches a null one, since QString compares them as equal.
    for (const Case &c : cases)
        EXPECT_EQ(PositionGatherWinCtr::autoSettlementText(c.setting), c.title) << c.name;
    // The time part: date and time turned into slashes and colons, the
    // weekly repeat with its end date.
    const QString timed = PositionGatherWinCtr::autoSettlementText(setting({{"autoSettlementFlg", "2"},
                                                                            {"timeAutoSettlementFlg", "1"},
                                                                            {"specifiedSettlementDate", "2026.01.20"},
                                                                            {"specifiedSettlementTime", "09.05"},
                                                                            {"timeOrderDeleteFlg", "1"},
                                                                            {"timeOrderRepeatInterval", "2"},
                                                                            {"timeOrderRepeatEndDate", "2026.03.31"}}));
    // Only parts of the text are checked, so the wording between them is left open. The dots of
    // "2026.01.20" must become slashes and that of "09.05" a colon.
    EXPECT_TRUE(timed.contains(QStringLiteral("2026/01/20"))) << timed.toStdString();
    EXPECT_TRUE(timed.contains(QStringLiteral("09:05"))) << timed.toStdString();
    EXPECT_TRUE(timed.contains(localizedString(QStringLiteral("PSU_AutoSettlement_TimeOrderDelete"))));
    // Interval "2" reads as weekly, and its end date, also with slashes, must close the whole
    // text.
    EXPECT_TRUE(timed.endsWith(localizedString(QStringLiteral("OLS_Repeat_Weekly")) + QStringLiteral(" 2026/03/31")))
        << timed.toStdString();
    // The language setting is shared by the whole process, so it is put back to 0 for the tests
    // that follow. Nothing above uses ASSERT, so failed checks do not skip this line.
    SettingInfo::getSettingInfo()->setLanguageType(0);
}
