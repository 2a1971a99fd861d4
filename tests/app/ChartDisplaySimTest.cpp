// The display switches of a chart against the local trading service: a
// chart of a pair with a position bought now, a waiting new order, a
// settlement order, a price alert and a comment shows each kind of mark
// while its switch is on; each switch, set in the chart's display dialog,
// changes the price pane's picture, and setting it back gives the picture
// back. The switches come back with the chart after a restart.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include "WebService/CurrentRateProvider.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "app/MainWindowSimFixture.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/design/ChartDisplaySettingDlg.h"
#include "chart/pane/ChartView.h"
#include "chart/screen/ChartViewCtr.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/NumberText.h"
#include "support/TestOutput.h"
#include "ui/widgets/RadioMatrix.h"

namespace apptest {
namespace {

using testsupport::waitFor;
using Switch = ChartDisplaySettingDlg::Switch;

class ChartDisplaySimTest : public MainWindowSimFixture
{
public:
    // Still rates: the pane's picture changes only by what the switches do.
    static void SetUpTestSuite() { SetUpTestSuiteWithStillRates(); }

protected:
    static double bid()
    {
        const auto rate = currentRateProvider()->currentRate(QStringLiteral("1"));
        return rate && rate->bidRate ? rate->bidRate->toDouble() : 0;
    }
    // A market buy of 1 lot of USD/JPY; true once the position list holds one more.
    bool buyAtMarket()
    {
        DataProvider *cache = app->dataProvider();
        const qsizetype before = cache->getSoftArrPositionListForUpdatingUI().size();
        return sendNewOrder(buyLeg(QStringLiteral("1")))
            && waitFor([&] { return cache->getSoftArrPositionListForUpdatingUI().size() > before; }, 10000);
    }
    // Runs the chart's display dialog from its button and decides what
    // `edit` leaves ticked.
    static void decide(ChartViewCtr *chart, std::function<void(ChartDisplaySettingDlg *)> edit)
    {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, edit] {
            auto *dialog = qobject_cast<ChartDisplaySettingDlg *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            edit(dialog);
            dialog->btnDecideClicked();
        });
        timer->start(5);
        chart->findChild<QToolButton *>(QStringLiteral("btnChartDisplaySetting"))->click();
    }
    static QImage picture(ChartViewCtr *chart) { return chart->chartView()->chart()->grab().toImage(); }
};

TEST_F(ChartDisplaySimTest, EachSwitchShowsItsMarksAndSettingItBackRestoresThePicture)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(buyAtMarket());
    const double price = bid();
    ASSERT_GT(price, 0);
    ASSERT_FALSE(placeSettlementOrder(formatFixed(3, price + 0.06)).isEmpty());
    ASSERT_TRUE(placeWaitingOrder(formatFixed(3, price - 0.06)));
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(QStringLiteral("1"));
    ASSERT_TRUE(pair && pair->symbolText);
    auto alert = ChartAlertData::init();
    alert->code = *pair->symbolText;
    alert->alertVal = price + 0.03;
    alert->bid = true;
    alert->isValid = true;
    ChartAlertData::setDataAlert({alert});

    window->answers().addChartNormal();
    QList<ChartViewCtr *> charts;
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(window)).size() == 1; }, 10000));
    ChartViewCtr *chart = charts.at(0);
    ASSERT_TRUE(waitFor([chart] { return chart->isLoaded() && chart->chartView()->firstLoaded(); }, 30000));
    const int at = chart->toolbar().controls().pubCurrencyPair->findText(*pair->symbolText);
    ASSERT_GE(at, 0);
    chart->toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, at);
    ChartView *pane = chart->chartView()->chart();
    ASSERT_TRUE(waitFor(
        [&] { return chart->chartView()->firstLoaded() && chart->chartView()->range().validDataCount() > 10; }, 30000));
    // A comment on the newest bar but two.
    const ChartSlots bars = chart->chartView()->loading().candleArr();
    const qsizetype newest = bars.size() - chart->chartView()->range().validDataCount();
    ASSERT_TRUE(bars.value(newest + 2).has_value());
    auto comment = ChartCommentData::init();
    comment->code = QStringLiteral("1");
    comment->strComment = QStringLiteral("here");
    comment->fontSize = 13;
    comment->color = QColor(Qt::black);
    comment->date = chartDateTime(bars.value(newest + 2)->date);
    ChartCommentData::setDataComments({comment});
    // The marks of the position and both orders handed to the pane.
    ASSERT_TRUE(waitFor(
        [pane] {
            const ChartViewData &v = *pane->data();
            return !v.icons().arrPositionShapeObject.isEmpty() && v.icons().arrOrderShapeObject.size() >= 2;
        },
        15000));

    // The price axis fixed to show the newest bars and the average buy
    // price of the pair's positions (the seeded ones may lie far off).
    DataProvider *cache = app->dataProvider();
    double average = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto &summary : cache->getSoftArrOtcPositionSummaryDtosForUpdatingUI())
                if (summary.symbolCode == OptionalText(QStringLiteral("1")) && summary.buyExecPrice)
                    average = summary.buyExecPrice->toDouble();
            return average > 0;
        },
        10000));
    auto axis = std::make_shared<ChartSettingsPriceAxisScale>();
    axis->code = QStringLiteral("1");
    axis->scaleType = 1;
    axis->minVal = std::floor(std::min(average, price) - 0.5);
    axis->maxVal = std::ceil(std::max(average, price) + 0.5);
    chart->chartView()->setSettingsAxisScale(axis);

    // Every switch that draws on, the labels on the price axis.
    decide(chart, [](ChartDisplaySettingDlg *dialog) {
        for (int i = 0; i < ChartDisplaySettingDlg::kSwitchCount; ++i)
            if (i != ChartDisplaySettingDlg::DisplayTurningPointAlert)
                dialog->checkBox(Switch(i))->setChecked(true);
        dialog->cbAveragePriceDisplayPosition()->selectCellWithTag(1);
    });
    const auto switches = chart->chartView()->settings()->displayDlgSettings();
    ASSERT_TRUE(switches);
    ASSERT_TRUE(switches->displayPosition && switches->displayOpenOrder && switches->displayCloseOrder
                && switches->displayAverageContractPrice);
    ASSERT_TRUE(testsupport::settleLayouts(chart));
    const QImage all = picture(chart);
    EXPECT_TRUE(all.save(testsupport::testOutputDir() + QStringLiteral("/chart-display-switches-on.png")));

    const Switch drawing[] = {Switch::DisplayComment,     Switch::DisplayAlert,
                              Switch::DisplayPosition,    Switch::DisplayOpenOrder,
                              Switch::DisplayCloseOrder,  Switch::DisplayPriceAtTurningPoint,
                              Switch::DisplayCurrentRate, Switch::DisplayAverageContractPrice};
    for (Switch which : drawing) {
        SCOPED_TRACE(int(which));
        decide(chart, [which](ChartDisplaySettingDlg *dialog) { dialog->checkBox(which)->setChecked(false); });
        EXPECT_TRUE(waitFor([&] { return picture(chart) != all; }));
        decide(chart, [which](ChartDisplaySettingDlg *dialog) { dialog->checkBox(which)->setChecked(true); });
        EXPECT_TRUE(waitFor([&] { return picture(chart) == all; }));
    }
    // The average-price labels inside the chart, and back on the axis.
    decide(chart,
           [](ChartDisplaySettingDlg *dialog) { dialog->cbAveragePriceDisplayPosition()->selectCellWithTag(0); });
    EXPECT_EQ(switches->averagePriceDisplayPosition, 0);
    EXPECT_TRUE(waitFor([&] { return picture(chart) != all; }));
    decide(chart,
           [](ChartDisplaySettingDlg *dialog) { dialog->cbAveragePriceDisplayPosition()->selectCellWithTag(1); });
    EXPECT_TRUE(waitFor([&] { return picture(chart) == all; }));

    // Saved with the chart: after a restart the chart shows them all again.
    window->layoutStore().updateMainWinSetting(true);
    endSession();
    MainWinCtr *again = logIn(0, 1);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(waitFor([&] { return (charts = chartsOf(again)).size() == 1; }, 10000));
    ASSERT_TRUE(waitFor([&] { return charts.at(0)->isLoaded(); }, 10000));
    const auto back = charts.at(0)->chartView()->settings()->displayDlgSettings();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->displayPosition && back->displayOpenOrder && back->displayCloseOrder
                && back->displayAverageContractPrice && back->displayComment && back->displayCurrentRate);
    EXPECT_EQ(back->averagePriceDisplayPosition, 1);
}

} // namespace
} // namespace apptest
