// The main window's alerts: the price-alert crossing rule, two alerts of one
// pair fired by one rate, the boxes listed by tag until closed and the
// running numbers, the turning-point limit, the turning-point boxes taken in
// front of the main window when it becomes active, the spread box's
// do-not-show setting, and a push thread never waiting for a box.
#include <QApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWindowFixture.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmCbDlgCtrl.h"
#include "ui/kit/PushReceiverAdapter.h"
#include <QCheckBox>
#include <QTimer>
#include <QWindow>

namespace {

push::RateRow rate(const char *bid, const char *ask)
{
    auto r = std::make_shared<PriceAndQuotationDtos>();
    r->symbolCode = QStringLiteral("1");
    r->bidRate = QLatin1String(bid);
    r->askRate = QLatin1String(ask);
    return r;
}

MainWinAlerts::PriceAlert alert(double price, bool bid = true)
{
    MainWinAlerts::PriceAlert a;
    a.code = QStringLiteral("USD/JPY");
    a.bid = bid;
    a.ask = !bid;
    a.alertVal = price;
    return a;
}

class MainWinAlertsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        MainWinAlerts::Dependencies d;
        d.window = &window;
        d.playAlertSound = [this] { ++sounds; };
        d.getDataAlert = [this] { return list; };
        d.setDataAlertWithoutRefresh = [this](const MainWinAlerts::PriceAlertList &l) { list = l; };
        d.symbolText = [](const QString &) { return QStringLiteral("USD/JPY"); };
        d.decimalDigits = [](const QString &) { return 3; };
        d.alertMethod = [this] { return method; };
        alerts = std::make_unique<MainWinAlerts>(d);
    }
    void TearDown() override
    {
        alerts.reset();
        OrderSettings::resetSharedInstanceForTesting();
    }
    static QStringList tags(const QList<AlertDlgCtrl *> &boxes)
    {
        QStringList out;
        for (AlertDlgCtrl *b : boxes)
            out << b->alertTag().value_or(QString());
        return out;
    }

    QWidget window;
    int sounds = 0;
    int method = 2;
    MainWinAlerts::PriceAlertList list;
    std::unique_ptr<MainWinAlerts> alerts;
};

} // namespace

TEST_F(MainWinAlertsTest, AnAlertFiresWhenTheRateReachesOrCrossesItsPrice)
{
    const struct
    {
        double t, p, q;
        bool fires;
    } cases[] = {
        {150.20, 150.10, 150.20, true},   // rose to it
        {150.10, 150.10, 150.20, false},  // at the previous rate
        {150.15, 150.20, 150.10, true},   // fell through it
        {150.30, 150.10, 150.20, false},  // not reached
        {150.15, 0, 150.20, true},        // no previous rate counts as 0
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWinAlerts::crosses(c.t, c.p, c.q), c.fires) << c.t << " " << c.p << " " << c.q;
}

TEST_F(MainWinAlertsTest, OneRateFiresTwoAlertsOfThePairEachWithItsBoxAndTheBoxesCloseByTag)
{
    list = {alert(150.15), alert(150.15), alert(150.15, false), alert(151)};
    // From the push layer's rate queue; it does not wait for the boxes.
    runOnWorker([&] { alerts->checkChartAlert(rate("150.20", "150.10"), rate("150.10", "150.10")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts->arrPriceAlertList().size() == 2; }, 5000));
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(tags(alerts->arrPriceAlertList()),
              (QStringList{"chartPriceAlertDialog0", "chartPriceAlertDialog1"}));
    // Both disarmed and still listed; the ask alert ignored the bid's move.
    ASSERT_EQ(list.size(), 4);
    EXPECT_FALSE(list[0].isValid);
    EXPECT_FALSE(list[1].isValid);
    EXPECT_TRUE(list[2].isValid);
    EXPECT_TRUE(list[3].isValid);
    EXPECT_TRUE(alerts->arrPriceAlertList()[0]->isVisible());

    // A disarmed alert never fires again.
    alerts->checkChartAlert(rate("150.10", "150.10"), rate("150.20", "150.10"));
    QCoreApplication::processEvents();
    ASSERT_EQ(alerts->arrPriceAlertList().size(), 2);

    // Closing by its callback unlists that box only; the last one resets the number.
    alerts->arrPriceAlertList()[1]->actOk();
    EXPECT_EQ(tags(alerts->arrPriceAlertList()), (QStringList{"chartPriceAlertDialog0"}));
    EXPECT_EQ(alerts->chartPriceDialogId(), 2);
    alerts->arrPriceAlertList()[0]->actOk();
    EXPECT_TRUE(alerts->arrPriceAlertList().isEmpty());
    EXPECT_EQ(alerts->chartPriceDialogId(), 0);

    // Sound only: the alert is disarmed and sounds, no box.
    method = 1;
    list = {alert(150.15)};
    alerts->checkChartAlert(rate("150.20", "150.10"), rate("150.10", "150.10"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sounds == 3; }, 5000));
    QCoreApplication::processEvents(); // (no box after the sound)
    EXPECT_FALSE(list[0].isValid);
    EXPECT_TRUE(alerts->arrPriceAlertList().isEmpty());
    EXPECT_EQ(sounds, 3);
}

TEST_F(MainWinAlertsTest, AtMostTwentyTurningPointBoxesAreOpen)
{
    bool answers[21] = {};
    runOnWorker([&] {
        for (bool &a : answers)
            a = alerts->showTurningPointAlert(QStringLiteral("turn"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts->arrTurningPointAlertList().size() == 20; }, 5000));
    EXPECT_TRUE(answers[19]);
    EXPECT_FALSE(answers[20]);
    EXPECT_EQ(sounds, 20); // the refused one makes no sound
    EXPECT_EQ(alerts->arrTurningPointAlertList().last()->alertTag(), QStringLiteral("turningPointAlertDialog19"));

    alerts->arrTurningPointAlertList()[3]->actOk();
    EXPECT_EQ(alerts->arrTurningPointAlertList().size(), 19);
    EXPECT_TRUE(alerts->showTurningPointAlert(QStringLiteral("again")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts->arrTurningPointAlertList().size() == 20; }, 5000));
    EXPECT_EQ(alerts->arrTurningPointAlertList().last()->alertTag(), QStringLiteral("turningPointAlertDialog20"));
}

// Boxes raised while the main window is hidden stand alone; when it becomes
// active again its turning-point boxes float in front of it as its own,
// while a price-alert box is left as it is.
TEST(MainWinAlertsWindowTest, TheMainWindowTakesItsTurningPointBoxesWhenItBecomesActive)
{
    OrderSettings::resetSharedInstanceForTesting();
    tabtest::MainWindowFixture f;
    MainWinCtr &window = f.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MainWinAlerts *alerts = window.alerts();
    // One box while the window is shown: it belongs to the window at once.
    ASSERT_TRUE(alerts->showTurningPointAlert(QStringLiteral("shown")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts->arrTurningPointAlertList().size() == 1; }, 5000));

    window.hide();
    ASSERT_TRUE(alerts->showTurningPointAlert(QStringLiteral("hidden")));
    alerts->chartShowAlertDlg(QStringLiteral("price"), QStringLiteral("alert"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return alerts->arrTurningPointAlertList().size() == 2 && alerts->arrPriceAlertList().size() == 1;
    }, 5000));
    AlertDlgCtrl *early = alerts->arrTurningPointAlertList()[0];
    AlertDlgCtrl *alone = alerts->arrTurningPointAlertList()[1];
    AlertDlgCtrl *price = alerts->arrPriceAlertList()[0];
    ASSERT_NE(alone->windowHandle(), nullptr);
    EXPECT_EQ(early->windowHandle()->transientParent(), window.windowHandle());
    EXPECT_EQ(alone->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(price->windowHandle()->transientParent(), nullptr);

    window.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (AlertDlgCtrl *box : {early, alone}) {
        SCOPED_TRACE(box->alertTag().value_or(QString()).toStdString());
        EXPECT_EQ(box->windowHandle()->transientParent(), window.windowHandle());
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->parentWindow(), &window);
    }
    EXPECT_EQ(price->windowHandle()->transientParent(), nullptr);

    for (AlertDlgCtrl *box : {early, alone, price})
        box->actOk();
    EXPECT_TRUE(alerts->arrTurningPointAlertList().isEmpty());
    OrderSettings::resetSharedInstanceForTesting();
}

TEST_F(MainWinAlertsTest, TheSpreadBoxesAreListedAndTheirTickStopsTheWarning)
{
    alerts->showAllowableSpreadAlert(&window);
    alerts->showAllowableSpreadAlert(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts->arrAllowableSpreadAlertList().size() == 2; }, 5000));
    EXPECT_EQ(alerts->arrAllowableSpreadAlertList()[1]->alertTag(), QStringLiteral("allowableSpreadAlertDialog1"));

    alerts->arrAllowableSpreadAlertList()[0]->clickCloseButton();
    EXPECT_EQ(alerts->arrAllowableSpreadAlertList().size(), 1);
    EXPECT_FALSE(OrderSettings::getOrderSettings()->orderOperation()->notDisplayAllowableSpreadAlert);

    alerts->actOkClickedWithCbChecked(true);
    EXPECT_TRUE(OrderSettings::getOrderSettings()->orderOperation()->notDisplayAllowableSpreadAlert);
}

namespace {

// Answers the next modal box: OK (with its check box ticked when asked) or
// the alert's OK; records which kind of box it was.
void answerNextModal(QString &seen, bool tick)
{
    QTimer::singleShot(0, [&seen, tick] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *confirm = qobject_cast<ConfirmCbDlgCtrl *>(modal)) {
            seen = QStringLiteral("confirm");
            if (tick)
                if (QCheckBox *box = confirm->cbRemain())
                    box->setChecked(true);
            confirm->actOk();
        } else if (auto *alert = qobject_cast<AlertDlgCtrl *>(modal)) {
            seen = QStringLiteral("alert");
            alert->actOk();
        } else {
            seen = QStringLiteral("none");
        }
    });
}

} // namespace

TEST_F(MainWinAlertsTest, TheRepeatOrderCommandConfirmsUnlessSwitchedOffAndStopsAtThreeWindows)
{
    int opened = 0;
    MainWinAlerts::Dependencies d;
    d.window = &window;
    d.openRepeatDesignatedOrder = [&] { ++opened; };
    alerts->setDependencies(d);
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();

    // The confirmation, ticked: the window opens and the question is off.
    QString seen;
    answerNextModal(seen, true);
    alerts->openRepeatTimeDesignatedScreen();
    EXPECT_EQ(seen, QStringLiteral("confirm"));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(operation->notDisplayRepeatDesignatedAlert);
    alerts->openRepeatTimeDesignatedScreen();
    EXPECT_EQ(opened, 2);

    // Three repeat-order windows: the maximum-number box, whatever the setting.
    WindowRegistry::shared().clear();
    std::vector<std::unique_ptr<QWidget>> repeatWindows;
    std::vector<std::shared_ptr<PushReceiverAdapter>> adapters;
    PushReceiverHooks hooks;
    for (int i = 0; i < 3; ++i) {
        repeatWindows.push_back(std::make_unique<QWidget>());
        adapters.push_back(PushReceiverAdapter::open(repeatWindows.back().get(), &hooks,
                                                     WindowClass::RepeatDesignatedOrder));
        ASSERT_TRUE(adapters.back());
    }
    answerNextModal(seen, false);
    alerts->openRepeatTimeDesignatedScreen();
    EXPECT_EQ(seen, QStringLiteral("alert"));
    EXPECT_EQ(opened, 2);
    for (auto &a : adapters)
        a->close();
    WindowRegistry::shared().clear();
}
