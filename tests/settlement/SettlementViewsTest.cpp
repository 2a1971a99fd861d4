// The settlement sub-views on their own, over a small pair table (USD/JPY
// with 3 decimals, EUR/USD with 5) and rate rows in a data cache: the rate
// sub-view's three linked inputs, the lot block's bounds and expected
// profit or loss, the trail width's range, the rate header's price parts,
// markers and spread, the position table's row, and the rows the
// confirmation shows for each kind of order.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/ServerTime.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Bundle.h"
#include "push/cache/DataProvider.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/views/CloseOrderListCtrl.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/views/CloseProfitTrailViewCtrl.h"
#include "settlement/views/RatePanelCtrl.h"
#include "SettlementViewsFixture.h"
#include "support/FakePairLookup.h"
#include "support/Wait.h"
#include "ui/widgets/TextStepperView.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

class SettlementViewsTest : public SettlementViewsFixture
{
protected:
    static std::shared_ptr<const PositionSearchDtos> position(const char *code, const char *side, const char *price)
    {
        auto p = std::make_shared<PositionSearchDtos>();
        p->positionId = QStringLiteral("700001");
        p->symbolCode = QLatin1String(code);
        p->side = QLatin1String(side);
        p->execPrice = QLatin1String(price);
        p->exitPossibleQty = QStringLiteral("3");
        p->remainLot = QStringLiteral("3");
        p->totalProfitLoss = QStringLiteral("1000");
        return p;
    }
    // A rate sub-view of the position, its values first computed.
    std::unique_ptr<CloseProfitLimitStopLossViewCtrl> rateView(const std::shared_ptr<const PositionSearchDtos> &p,
                                                               const QString &pair, bool limit, bool dealt,
                                                               qint64 excType, double bid, double ask, qint64 lots = 1)
    {
        auto v = std::make_unique<CloseProfitLimitStopLossViewCtrl>();
        v->setLocalOrderSettings(m_settings);
        v->initValueFromSettingWithPosItem(p, pair, dealt);
        v->setIsLimitType(limit);
        v->view();
        v->initRateValueWithBid(bid, ask, lots, excType);
        return v;
    }
};

TEST_F(SettlementViewsTest, TheRateSubViewOpensAtTheDefaultDistanceAndLinksItsThreeInputs)
{
    const auto buy = position("1", "1", "109.500");
    // A buy position settles by selling: a limit above the bid, a stop below.
    auto limit = rateView(buy, "USD/JPY", true, false, 2, 110.000, 110.003);
    EXPECT_EQ(limit->rateValueStr(), QStringLiteral("110.050"));
    EXPECT_EQ(limit->rateDiffValue(), 50);
    EXPECT_EQ(limit->profitValue(), 5500); // (110.050 - 109.500) x 1 x 10000
    EXPECT_EQ(limit->profitValueFormatStr(), QStringLiteral("5,500 ") + text("CLO_YEN"));
    auto stop = rateView(buy, "USD/JPY", false, false, 3, 110.000, 110.003);
    EXPECT_EQ(stop->rateValueStr(), QStringLiteral("109.950"));

    // The rate chosen: a new quote keeps rate and profit, the pips follow.
    limit->refeshUIWithBIDValue(110.010, 110.013, 1, 2);
    ASSERT_TRUE(testsupport::waitFor([&] { return limit->rateDiffValue() == 40; }));
    EXPECT_EQ(limit->rateValueStr(), QStringLiteral("110.050"));
    EXPECT_EQ(limit->profitValue(), 5500);
    // The pips chosen: the rate follows the market.
    limit->clickRateDiff();
    limit->refeshUIWithBIDValue(110.020, 110.023, 1, 2);
    ASSERT_TRUE(testsupport::waitFor([&] { return limit->rateValueStr() == QStringLiteral("110.060"); }));
    // -100 from 40 pips stops at 0, not below.
    limit->actMinus100RateDiff();
    EXPECT_EQ(limit->rateDiffValue(), 0);
    EXPECT_EQ(limit->rateValueStr(), QStringLiteral("110.020"));

    // Dealt-price basis: the default distance counts from the dealt price;
    // Default of the pips is the dealt price and a profit of 0.
    auto dealt = rateView(buy, "USD/JPY", true, true, 2, 110.000, 110.003);
    EXPECT_EQ(dealt->rateValueStr(), QStringLiteral("109.550"));
    dealt->clickRateDiff();
    dealt->actDefaultRateDiff();
    EXPECT_EQ(dealt->rateValueStr(), QStringLiteral("109.500"));
    EXPECT_EQ(dealt->profitValue(), 0);

    // The bid/ask stop of a sell settlement counts from the ask, and Current is the ask.
    auto bidAsk = rateView(buy, "USD/JPY", false, false, 17, 110.000, 110.003);
    EXPECT_DOUBLE_EQ(bidAsk->baseAmount(), 110.003);
    bidAsk->actCurrentRate();
    EXPECT_EQ(bidAsk->rateValueStr(), QStringLiteral("110.003"));

    // A profit typed for a dollar-quoted pair converts at the USD/JPY bid
    // and cuts (not rounds) the rate to the pair's digits.
    const auto euro = position("9", "1", "1.10000");
    auto eur = rateView(euro, "EUR/USD", true, false, 2, 1.10000, 1.10002, 1);
    eur->clickProfit();
    QLineEdit *profit = eur->controls().txtProfit;
    profit->selectAll();
    QTest::keyClicks(profit, QStringLiteral("10000"));
    // 10000 yen / (10000 x 110.000 x 1) = 0.0090909... above 1.10000, cut to 1.10909.
    EXPECT_EQ(eur->rateValueStr(), QStringLiteral("1.10909"));

    // No lots: the profit cannot give a rate.
    auto none = rateView(buy, "USD/JPY", true, false, 2, 110.000, 110.003, 0);
    none->clickProfit();
    EXPECT_EQ(none->rateValueStr(), QString());
    EXPECT_EQ(none->rateDiffValueStr(), QString());
}

class LotHost : public CloseLotViewDelegate
{
public:
    void onLotValueChange(qint32 lot) override { told.append(lot); }
    void onLotShown(qint32 lot) override { shown.append(lot); }
    QList<qint32> told;
    QList<qint32> shown;
};

TEST_F(SettlementViewsTest, TheLotBlockKeepsToTheRemainingLotsAndCutsItsProfit)
{
    LotHost host;
    CloseLotViewCtrl lot;
    lot.setDelegate(&host);
    lot.setupViewWithSellBuyType(1, QStringLiteral("5"), QStringLiteral("3"));
    EXPECT_EQ(lot.txtLotNumber()->text(), QStringLiteral("3"));
    EXPECT_EQ(lot.lotNumberValue(), 3);
    EXPECT_EQ(lot.closeSellBuy(), 2);
    EXPECT_TRUE(host.told.isEmpty());
    ASSERT_FALSE(host.shown.isEmpty()) << "the set-up's lot is shown";
    EXPECT_EQ(host.shown.last(), 3);
    // At the maximum a step up does nothing and tells nothing.
    lot.doIncrementStepper();
    EXPECT_TRUE(host.told.isEmpty());
    lot.doDecrementStepper();
    EXPECT_EQ(host.told, QList<qint32>{2});
    EXPECT_EQ(host.shown.last(), 2);

    // Typing more than remains gives what remains.
    lot.setupViewWithSellBuyType(1, QStringLiteral("10"), QStringLiteral("10"));
    host.told.clear();
    lot.txtLotNumber()->selectAll();
    QTest::keyClicks(lot.txtLotNumber(), QStringLiteral("12"));
    EXPECT_EQ(lot.txtLotNumber()->text(), QStringLiteral("10"));
    EXPECT_EQ(host.told.last(), 10);
    EXPECT_EQ(host.shown.last(), 10);

    // The expected profit or loss: the lots' share of the total, cut toward zero.
    PositionSearchDtos record;
    record.exitPossibleQty = QStringLiteral("3");
    record.totalProfitLoss = QStringLiteral("1000");
    lot.setupViewWithSellBuyType(1, QStringLiteral("2"), QStringLiteral("3"));
    lot.setupExpectedProfitLoss(110.0, QStringLiteral("USD/JPY"));
    lot.updateExpectedProfitLossWithPositionSearchDtos(record);
    EXPECT_EQ(lot.lblExpectedProfitLossValue()->text(), QStringLiteral("666"));
    record.totalProfitLoss = QStringLiteral("-1000");
    lot.setupViewWithSellBuyType(1, QStringLiteral("1"), QStringLiteral("3"));
    lot.updateExpectedProfitLossWithPositionSearchDtos(record);
    EXPECT_EQ(lot.lblExpectedProfitLossValue()->text(), QStringLiteral("-333"));
    // Whole, with no thousands mark (the table's total above it has one).
    for (const auto &[total, shown] : {std::pair{"16839", "5613"}, std::pair{"-16839", "-5613"}}) {
        record.totalProfitLoss = QString::fromLatin1(total);
        lot.updateExpectedProfitLossWithPositionSearchDtos(record);
        EXPECT_EQ(lot.lblExpectedProfitLossValue()->text(), QString::fromLatin1(shown));
    }
    record.exitPossibleQty = QStringLiteral("0");
    lot.updateExpectedProfitLossWithPositionSearchDtos(record);
    EXPECT_EQ(lot.lblExpectedProfitLossValue()->text(), QStringLiteral("0"));
}

TEST_F(SettlementViewsTest, TheTrailWidthStaysInItsRange)
{
    CloseProfitTrailViewCtrl trail;
    TrailStepperValue none;
    trail.setupViewWithDecimal(3, none);
    EXPECT_DOUBLE_EQ(trail.rateTrailMaximum(), 9999.999);
    trail.setTrailValue(0.050);
    trail.actMinus100Trail();
    EXPECT_EQ(trail.trailValueStr(), QStringLiteral("0.000"));
    trail.setTrailValue(9999.950);
    trail.actPlus100Trail();
    EXPECT_EQ(trail.trailValueStr(), QStringLiteral("9999.999"));
    trail.actDefaultTrail();
    EXPECT_EQ(trail.trailValueStr(), QStringLiteral("0.000"));
    CloseProfitTrailViewCtrl five;
    five.setupViewWithDecimal(5, none);
    EXPECT_DOUBLE_EQ(five.rateTrailMaximum(), 99.99999);
}

TEST_F(SettlementViewsTest, TheRateHeaderSplitsThePricesMarksTheirMovesAndShowsTheSpread)
{
    RatePanelCtrl header;
    header.setSymbolCode(QStringLiteral("1"));
    header.setSide(QStringLiteral("1"));
    header.view();
    header.setUpView();
    // Made, it shows the pair's current rate (handed to the GUI thread).
    ASSERT_TRUE(testsupport::waitFor([&] { return header.bidValueStr() == QStringLiteral("110.000"); }));
    EXPECT_FALSE(header.bidIcon()->pixmap().isNull()); // the first rate rises from 0
    // Only the BID pointer for a buy position.
    EXPECT_FALSE(header.bidArrow()->isHidden());
    EXPECT_TRUE(header.askArrow()->isHidden());
    auto rate = std::make_shared<PriceAndQuotationDtos>();
    rate->symbolCode = QStringLiteral("1");
    rate->currpairText = QStringLiteral("USD/JPY");
    rate->bidRate = QStringLiteral("99.998");
    rate->askRate = QStringLiteral("100.001");
    header.setRateData(rate);
    EXPECT_EQ(header.bidParts()[0]->text() + "|" + header.bidParts()[1]->text() + "|" + header.bidParts()[2]->text(),
              QStringLiteral("99.|99|8"));
    EXPECT_EQ(header.askParts()[0]->text() + "|" + header.askParts()[1]->text() + "|" + header.askParts()[2]->text(),
              QStringLiteral("100.|00|1"));
    EXPECT_EQ(header.spreadValue()->text(), QStringLiteral("0.3"));
    // The markers stay a second after the last rate, then go.
    EXPECT_FALSE(header.bidIcon()->pixmap().isNull());
    EXPECT_TRUE(header.isMarkerTimerActive());
    ASSERT_TRUE(testsupport::waitFor([&] { return header.bidIcon()->pixmap().isNull(); }, 3000));
    // An unchanged bid shows no marker while a changed ask shows one.
    auto next = std::make_shared<PriceAndQuotationDtos>(*rate);
    next->askRate = QStringLiteral("100.004");
    header.setRateData(next);
    EXPECT_TRUE(header.bidIcon()->pixmap().isNull());
    EXPECT_FALSE(header.askIcon()->pixmap().isNull());
    EXPECT_EQ(header.askValueStr(), QStringLiteral("100.004"));
}

TEST_F(SettlementViewsTest, ThePositionTableShowsTheLotToSettleAndFollowsItsPosition)
{
    CloseOrderListCtrl table(QStringLiteral("CloseOrderListCtrl"));
    table.setSide(QStringLiteral("1"));
    PackagePosListModel row;
    row.positionId = QStringLiteral("700001");
    row.remainLot = QStringLiteral("5");
    row.exitPossibleQty = QStringLiteral("5");
    row.totalProfitLoss = QStringLiteral("-1234");
    table.loadDataSource(row);
    EXPECT_EQ(table.idTblView()->item(0, 4)->text(), QStringLiteral("5"));
    EXPECT_EQ(table.idTblView()->cellWidget(0, 4), nullptr) << "the lot is edited on the page alone";
    table.showLotToSettle(4);
    EXPECT_EQ(table.idTblView()->item(0, 4)->text(), QStringLiteral("4"));
    EXPECT_EQ(table.idTblView()->item(0, 5)->text(), QStringLiteral("-1,234"));
    // Another position's record changes nothing; its own refreshes the row.
    PositionSearchDtos other;
    other.positionId = QStringLiteral("700002");
    other.exitPossibleQty = QStringLiteral("9");
    table.refreshUIWithData(other);
    EXPECT_EQ(table.row().remainLot, QStringLiteral("5"));
    PositionSearchDtos own;
    own.positionId = QStringLiteral("700001");
    own.exitPossibleQty = QStringLiteral("3");
    own.totalProfitLoss = QStringLiteral("250");
    table.refreshUIWithData(own);
    EXPECT_EQ(table.row().remainLot, QStringLiteral("3"));
    ASSERT_TRUE(testsupport::waitFor([&] { return table.idTblView()->item(0, 5)->text() == QStringLiteral("250"); }));
    EXPECT_EQ(table.idTblView()->item(0, 4)->text(), QStringLiteral("4")) << "a pushed record keeps the lot";
}

TEST_F(SettlementViewsTest, TheConfirmationShowsTheRowsOfTheOrdersKind)
{
    const auto buy = position("1", "1", "109.500");
    struct Case
    {
        const char *name;
        qint64 page, execution, expiry, second;
        QString activate;
        QList<int> rows; // 0 activation, 1 rate, 2 expiry, 3 date and time, 4 second leg
        QString executionText;
        QString secondText;
    };
    const QList<Case> cases = {
        {"market", 0, 1, 0, 0, {}, {}, QStringLiteral("exec-text"), {}},
        {"limit until a date", 0, 2, 8, 0, {}, {1, 2}, QStringLiteral("exec-text"), {}},
        {"stop with an activation price",
         0,
         3,
         3,
         0,
         QStringLiteral("110.500"),
         {0, 1, 2},
         text("CLO_Option_Excution_Activate_StopLoss"),
         {}},
        {"time-specified market", 3, 10, 0, 0, {}, {3}, QStringLiteral("exec-text"), {}},
        {"oco with a trail", 1, 2, 6, 9, {}, {1, 3, 4}, QStringLiteral("exec-text"), text("CLO_Option_ExcutionOCO_2")},
        {"oco with a bid/ask stop",
         1,
         2,
         1,
         17,
         {},
         {1, 2, 4},
         QStringLiteral("exec-text"),
         text("ORD_EXECUTION_ASK_STOPLOSS")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CloseOrderConfirmCtrl confirm;
        confirm.setPosItem(buy, QStringLiteral("USD/JPY"));
        confirm.setExcutionStr(QStringLiteral("exec-text"));
        confirm.setActivateStr(c.activate);
        confirm.setRateNormalStr(QStringLiteral("110.050"));
        confirm.setTrailMarginOCOValue(QStringLiteral("0.300"));
        confirm.setDateNormal(QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
        confirm.setDateMargin(QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
        confirm.setHourString(QStringLiteral("9:05"));
        confirm.setUpViewWithOrderType(c.page, c.execution, c.expiry, c.second, QStringLiteral("2"));
        const QList<QWidget *> rows = {confirm.vActiveRate(), confirm.vRateNormal(), confirm.vTimeLimit(),
                                       confirm.vTimeSpec(), confirm.vOCO2()};
        for (int i = 0; i < rows.size(); ++i) {
            const bool shown = i == 4 ? !rows[i]->isHidden() : confirm.isRowShown(rows[i]);
            EXPECT_EQ(shown, c.rows.contains(i)) << "row " << i;
        }
        EXPECT_EQ(confirm.lblExcutionNormalValue()->text(), c.executionText);
        if (c.rows.contains(4)) {
            EXPECT_EQ(confirm.lblExcutionOCOValue()->text(), c.secondText);
        }
        if (c.second == 9) {
            EXPECT_EQ(confirm.lblRateOCO()->text(), text("CLO_Label_Trail_Margin"));
        }
        // Back sends nothing; OK closes the window before the owner is told.
        confirm.clickCancel();
        EXPECT_EQ(confirm.buttonResult(), 2);
    }
}

} // namespace
