// Price alerts on the whole program against the local trading service:
// pushed rates that cross an alert fire it once, on the bid or the ask, up
// or down; it stays quiet until it is armed again; the box shows on the GUI
// thread and the alert sound starts; the alert list comes back after a
// restart.
#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

#include "app/MainWindowSimFixture.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "core/AppState.h"
#include "mainwindow/MainWinAlerts.h"
#include "push/cache/DataProvider.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"

namespace apptest {
namespace {

using testsupport::waitFor;

class PriceAlertSimTest : public MainWindowSimFixture
{
public:
    static void SetUpTestSuite()
    {
        SetUpTestSuiteWithStillRates(); // only the rates the test pushes move
    }

protected:
    // Pushes a USD/JPY rate and waits until the client holds it (the check
    // of the rate before it is then done: one queue handles both).
    void pushRate(const char *bid, const char *ask)
    {
        ++seq;
        const QString line = QStringLiteral(R"({"kind":"MKT","r":"1,2024.01.05.10.00.%1,%2,%3,%4"})")
                                 .arg(seq % 60, 2, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(ask), QLatin1String(bid))
                                 .arg(seq);
        ASSERT_EQ(sim->post(QStringLiteral("sim/push"), {{QStringLiteral("line"), line}})
                      .json.value(QStringLiteral("sent"))
                      .toInt(),
                  1);
        const QString expected = QLatin1String(bid);
        ASSERT_TRUE(waitFor([&] {
            const auto row = dataProvider()->getRateBySymbolCode(QStringLiteral("1"), false);
            return row && row->bidRate && row->bidRate->toDouble() == expected.toDouble();
        }));
    }
    static std::shared_ptr<ChartAlertData> alertAt(double rate, bool bid)
    {
        auto a = ChartAlertData::init();
        a->code = QStringLiteral("USD/JPY");
        a->alertVal = rate;
        a->bid = bid;
        a->ask = !bid;
        return a;
    }
    int boxes() const { return int(app->mainWinCtr()->alerts()->arrPriceAlertList().size()); }

    int seq = 1000;
};

TEST_F(PriceAlertSimTest, ACrossingFiresOnceUntilTheAlertIsArmedAgain)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_TRUE(window);
    // Two rates first: the check of the first has run once the second is
    // held, and the second's move crosses none of the alerts set below.
    pushRate("149.999", "150.003");
    pushRate("150.000", "150.004");
    auto up = alertAt(150.100, true);
    auto down = alertAt(149.900, false);
    auto far = alertAt(160.000, true);
    ChartAlertData::setDataAlert({up, down, far});
    ASSERT_EQ(boxes(), 0);

    // The bid moves up across 150.100: that alert fires, the others stay.
    pushRate("150.200", "150.204");
    ASSERT_TRUE(waitFor([&] { return boxes() == 1; }));
    EXPECT_FALSE(up->isValid);
    EXPECT_TRUE(down->isValid);
    EXPECT_TRUE(far->isValid);
    AlertDlgCtrl *box = app->mainWinCtr()->alerts()->arrPriceAlertList().first();
    EXPECT_EQ(box->thread(), QApplication::instance()->thread());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->lcAlertMesage().contains(QStringLiteral("USD/JPY")));
    EXPECT_TRUE(waitFor([&] { return app->appState()->alertSound() != nullptr; }));

    // Back and across again: a disarmed alert stays quiet.
    pushRate("150.000", "150.004");
    pushRate("150.300", "150.304");
    pushRate("150.310", "150.314");
    EXPECT_EQ(boxes(), 1);

    // The ask moves down onto 149.900 exactly: the ask alert fires.
    pushRate("149.896", "149.900");
    pushRate("149.890", "149.894");
    ASSERT_TRUE(waitFor([&] { return boxes() == 2; }));
    EXPECT_FALSE(down->isValid);
    EXPECT_TRUE(far->isValid);

    // Armed again (the list's valid button), the next crossing fires.
    up->isValid = true;
    ChartAlertData::setDataAlert(ChartAlertData::getDataAlert());
    pushRate("149.950", "149.954");
    pushRate("149.960", "149.964");
    EXPECT_EQ(boxes(), 2); // no crossing yet: both rates lie below 150.100
    pushRate("150.300", "150.304");
    ASSERT_TRUE(waitFor([&] { return boxes() == 3; }));
    EXPECT_FALSE(up->isValid);
}

TEST_F(PriceAlertSimTest, TheAlertListComesBackAfterARestart)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_TRUE(window);
    auto kept = alertAt(151.25, false);
    kept->isValid = false;
    ChartAlertData::setDataAlert({alertAt(150.5, true), kept});
    window->saveAllSettings();
    endSession();
    ChartAlertData::resetForTesting();

    ASSERT_TRUE(logIn(0, 1));
    const ChartAlertData::List restored = ChartAlertData::getDataAlert();
    ASSERT_EQ(restored.size(), 2);
    EXPECT_EQ(restored[0]->alertVal, 150.5);
    EXPECT_TRUE(restored[0]->isValid);
    EXPECT_EQ(restored[1]->alertVal, 151.25);
    EXPECT_FALSE(restored[1]->isValid);
    EXPECT_TRUE(restored[1]->ask);
}

} // namespace
} // namespace apptest
