#pragma once
// A run of the whole program against the local trading service, up to its
// main window: the service is started once for the suite and reset before
// each test; relaunches and terminations are recorded (AppFixture).
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "app/AppDelegate.h"
#include "chart/screen/ChartViewCtr.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainWinCtr.h"
#include "session/AppTestSupport.h"
#include "session/LoginWinCtrl.h"
#include "support/SimProcess.h"
#include "support/Wait.h"
#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/InputOrderDto.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "push/cache/DataProvider.h"
#include "ui/theme/ColorDataBases.h"

namespace apptest {

class MainWindowSimFixture : public SimSuiteTest<MainWindowSimFixture, AppFixture>
{
public:
    // Each suite starts a service of its own. Its rates move every 200 ms;
    // a suite that needs still rates (only what a test pushes moves) calls
    // SetUpTestSuiteWithStillRates from its own SetUpTestSuite, which puts
    // the tick back once its service has started, so the suites after it
    // get moving rates again.
    static constexpr int kMovingTickMs = 200;
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QString::number(tickMs)}; }
    static void SetUpTestSuiteWithStillRates()
    {
        tickMs = 0;
        SimSuiteTest::SetUpTestSuite();
        tickMs = kMovingTickMs;
    }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        OrderSettings::resetSharedInstanceForTesting();
    }
    void TearDown() override
    {
        endSession();
        OrderSettings::resetSharedInstanceForTesting();
        ColorDataBases::reset();
        AppFixture::TearDown();
    }

    // Logs in as demo01 with the theme and the language (0 Japanese, 1
    // English) chosen in the login window; the main window once shown (null
    // and a failure when it does not come).
    MainWinCtr *logIn(int theme = 0, int language = 0)
    {
        AppSession::Options o = options();
        o.initialDataLoading = nullptr; // the real load
        o.serviceUrl = sim->serviceUrl();
        o.pushUrl = sim->pushUrl();
        o.trustedCertificatePem = SimProcess::certificatePem();
        app = std::make_unique<AppDelegate>(std::move(o));
        setAppDelegate(app.get());
        app->applicationWillFinishLaunching();
        LoginWinCtrl *login = app->loginWinCrl();
        if (!login)
            return nullptr;
        login->themestyleCmb->setCurrentIndex(theme);
        login->languageCmb->setCurrentIndex(language);
        login->usernameTF->setText(QStringLiteral("demo01"));
        login->passwordSTF->setText(QStringLiteral("demo-pass"));
        login->loginClick();
        const bool shown = waitFor([&] { return app->mainWinCtr() && app->mainWinCtr()->isVisible(); }, 40000);
        EXPECT_TRUE(shown) << "no main window";
        EXPECT_FALSE(login->isVisible());
        return shown ? app->mainWinCtr() : nullptr;
    }
    void endSession()
    {
        if (!app)
            return;
        setAppDelegate(nullptr);
        app.reset();
    }
    // How many requests of the service path the service has recorded.
    static int requestsTo(const QString &path)
    {
        int n = 0;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const QJsonValue &v : all)
            if (v.toObject().value(QStringLiteral("path")).toString().endsWith(path))
                ++n;
        return n;
    }

    // A settlement limit order on the USD/JPY buy position, placed at the
    // service at the price; its id once the order list holds it (empty when
    // it does not come).
    QString placeSettlementOrder(const QString &price = QStringLiteral("199.000"))
    {
        DataProvider *cache = app->dataProvider();
        DataProvider::PositionRow position;
        for (const auto &p : cache->getSoftArrPositionListForUpdatingUI())
            if (p && p->symbolCode == OptionalText(QStringLiteral("1")) && p->side == OptionalText(QStringLiteral("1")))
                position = p;
        if (!position)
            return QString();
        InputCloseOrderDto leg = InputCloseOrderDto::initWithDefaultValue();
        leg.symbolCode = QStringLiteral("1");
        leg.posSide = QStringLiteral("1");
        leg.orderSubId = QStringLiteral("1");
        leg.orderQty = QStringLiteral("1");
        leg.orderType = QStringLiteral("2");
        leg.price = price;
        leg.orderExpireType = QStringLiteral("3");
        QList<ExitOrderDtos> list{ExitOrderDtos::initWithData(textOrEmpty(position->positionId), leg,
                                                              InputCloseOrderDto::initWithDefaultValue())};
        WebService *client = app->service();
        const auto ids = runOnWorker([&] {
            int count = 0;
            NSCustomResult r;
            return client->executePositionExitOrder(list, count, r, QStringLiteral("0"), QStringLiteral("test"));
        });
        return ids && !ids->isEmpty() && listed(ids->first()) ? ids->first() : QString();
    }

    // The leg of a new order to buy 1 lot of USD/JPY, of the order type
    // ("1" market, "2" limit).
    static InputOrderDto buyLeg(const QString &orderType)
    {
        InputOrderDto leg;
        leg.orderSubId = QStringLiteral("1");
        leg.symbolCode = QStringLiteral("1");
        leg.orderQty = QStringLiteral("1");
        leg.orderType = orderType;
        leg.side = QStringLiteral("1");
        leg.openClose = QStringLiteral("1");
        leg.straddle = QStringLiteral("1");
        return leg;
    }
    // The new order sent to the service; its id, or nothing.
    OptionalText sendNewOrder(const InputOrderDto &leg)
    {
        WebService *client = app->service();
        return runOnWorker([&] {
            NSCustomResult r;
            return client->executeNormalOrder(leg, r, QStringLiteral("test"));
        });
    }

    // A new limit order to buy USD/JPY at the price (far below the market
    // unless given), the first row of the order list; true once the list
    // holds it.
    bool placeWaitingOrder(const QString &price = QStringLiteral("50.000"))
    {
        InputOrderDto leg = buyLeg(QStringLiteral("2"));
        leg.price = price;
        leg.orderExpireType = QStringLiteral("3");
        const OptionalText id = sendNewOrder(leg);
        return id && !id->isEmpty() && listed(*id);
    }

    // True once the order list holds the order.
    bool listed(const QString &id) const
    {
        DataProvider *cache = app->dataProvider();
        return bool(testsupport::waitFor(
            [cache, id] {
                for (const auto &o : cache->getSoftArrOrderListForUpdatingUI())
                    if (o && o->orderId == OptionalText(id))
                        return true;
                return false;
            },
            10000));
    }

    // The content of the selected tab's screen of the type, opened when it is
    // not there yet.
    static NSBaseViewController *screenOfType(MainWinCtr *window, int type)
    {
        const auto find = [window, type]() -> NSBaseViewController * {
            for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo())
                if (TabContentView::checkNotNullScreenInfo(info.get())
                    && info->screen->screenSetting()->screenType == type)
                    return info->screen->contentCtr();
            return nullptr;
        };
        if (!find())
            window->answers().openScreenOfType(ScreenKind(type));
        NSBaseViewController *screen = nullptr;
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return (screen = find()) != nullptr && screen->isVisible() && screen->isLoaded(); }, 10000));
        return screen;
    }

    // The chart screens of the main window's selected tab.
    static QList<ChartViewCtr *> chartsOf(MainWinCtr *window)
    {
        QList<ChartViewCtr *> charts;
        for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo())
            if (TabContentView::checkNotNullScreenInfo(info.get()))
                if (auto *chart = dynamic_cast<ChartViewCtr *>(info->screen->contentCtr()))
                    charts.append(chart);
        return charts;
    }

    std::unique_ptr<AppDelegate> app;

private:
    // The tick the next suite's service starts with.
    static inline int tickMs = kMovingTickMs;
};

} // namespace apptest
