// The rate screens in the main window against the local trading service:
// the default layout's rate list shows live rates and flashes them, a click
// on a price opens the order window, a one-click buy at the ask becomes a
// position with one order sent, and the gallery of the screen in both themes.
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "orders/OrderWinCtrl.h"
#include "push/DataProvider.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatesTestSupport.h"
#include "session/AppTestSupport.h"
#include "session/LoginWinCtrl.h"
#include "support/SimProcess.h"
#include "ui/ColorDataBases.h"
#include "ui/TextStepperViewForOrderSetting.h"

using namespace apptest;

namespace {

// Compared as a whole path in ordersSent, so a request to any other path of the service is not
// counted as an order.
const QString kNormalOrder = QStringLiteral("/fx/normalOrderService/executeNormalOrder");

QString outputDir()
{
    // Unset and empty come out the same here, an empty string, and both fall back to a folder
    // under the system's temp path.
    QString dir = qEnvironmentVariable("CVN_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::tempPath() + "/cvn-test-output";
    QDir().mkpath(dir);
    return dir;
}

// One service process serves the whole suite, while each login builds its own AppDelegate. What a
// test leaves behind in the service or in the shared settings therefore has to be cleared between
// tests, which SetUp and TearDown do.
class RateScreensSimTest : public AppFixture
{
protected:
    static void SetUpTestSuite()
    {
        sim = new SimProcess;
        // The outcome is only kept here; SetUp checks it, so a service that did not start fails
        // each test with its error text.
        started = sim->start({QStringLiteral("--tick-ms"), QStringLiteral("150")});
    }
    static void TearDownTestSuite()
    {
        delete sim;
        sim = nullptr;
    }
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(started) << sim->errorText().toStdString();
        // Comes after the check of started, since the post needs a running service.
        ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
        OrderSettings::resetSharedInstanceForTesting();
    }
    void TearDown() override
    {
        // The session goes first, so the shared settings and colours are reset with no application
        // of this test still using them.
        endSession();
        // The one-click test leaves OneClickOrder chosen, and it begins by asserting NormalOrder;
        // without the reset the choice could reach a later test in the same process.
        OrderSettings::resetSharedInstanceForTesting();
        ColorDataBases::reset();
        AppFixture::TearDown();
    }
    // Goes through the real login window with the theme's index in its combo box (0 blue, 1
    // white). Returns null when there is no login window or the main window does not show in time,
    // so callers must check. The window is reached through app and must not be used after
    // endSession.
    MainWinCtr *logIn(int theme = 0)
    {
        AppSession::Options o = options();
        o.initialDataLoading = nullptr;
        o.serviceUrl = sim->serviceUrl();
        o.pushUrl = sim->pushUrl();
        o.trustedCertificatePem = SimProcess::certificatePem();
        // The options are moved from here, so every change to o has to stand above this line.
        app = std::make_unique<AppDelegate>(std::move(o));
        setAppDelegate(app.get());
        app->applicationWillFinishLaunching();
        LoginWinCtrl *login = app->loginWinCrl();
        if (!login)
            return nullptr;
        login->themestyleCmb->setCurrentIndex(theme);
        login->usernameTF->setText(QStringLiteral("demo01"));
        login->passwordSTF->setText(QStringLiteral("demo-pass"));
        login->loginClick();
        const bool shown = waitFor([&] { return app->mainWinCtr() && app->mainWinCtr()->isVisible(); }, 40000);
        EXPECT_TRUE(shown) << "no main window";
        return shown ? app->mainWinCtr() : nullptr;
    }
    void endSession()
    {
        // The gallery ends its session in each pass and TearDown calls this again; the second call
        // finds app null and returns.
        if (!app)
            return;
        // Cleared before the delegate is destroyed, so the global pointer never refers to a dead
        // object.
        setAppDelegate(nullptr);
        app.reset();
    }
    // The rate list of the selected tab, once it shows rows.
    static RateListViewCtr *rateListOf(MainWinCtr *window, MovableViewCtr **frame = nullptr)
    {
        TabContentView *tab = window ? window->getSelectedTabContent() : nullptr;
        if (!tab)
            return nullptr;
        for (const ScreenInfoPtr &info : tab->arrScreenInfo())
            if (auto *list = dynamic_cast<RateListViewCtr *>(info->screen->contentCtr())) {
                // Written only when a rate list is found; otherwise the caller's value stays,
                // which is why the gallery starts from null.
                if (frame)
                    *frame = info->screen.get();
                // The result of the wait is not passed on: the list is returned even if it is
                // still empty, and the caller has to check for rows.
                waitFor([&] { return !list->dataList().isEmpty(); }, 10000);
                return list;
            }
        return nullptr;
    }
    static bool anyRowFlashing(const RateListViewCtr *list)
    {
        for (const auto &row : list->dataList())
            if (row->isFlashing())
                return true;
        return false;
    }
    static void clickCell(RateListViewCtr *list, int row, const QString &id)
    {
        // The cell is found by its column identifier, not a fixed number, so reordering the
        // columns does not break the tests. visualRect answers in viewport coordinates, so the
        // events go to the viewport and not to the table.
        TableCustom *table = list->idTableView();
        const int column = int(RateListViewCtr::columnIdentifiers().indexOf(id));
        const QPoint at = table->visualRect(table->model()->index(row, column)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: left is down on the press and
            // nothing is down on the release.
            QMouseEvent e(type, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &e);
        }
    }
    int ordersSent() const
    {
        int n = 0;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        // The comparison adds 1 or 0: two order requests among five give 2. The log covers
        // everything since the last reset, so a test compares two counts.
        for (const QJsonValue &v : all)
            n += v.toObject().value(QStringLiteral("path")).toString() == kNormalOrder;
        return n;
    }

    static SimProcess *sim;
    static bool started;
    std::unique_ptr<AppDelegate> app;
};

SimProcess *RateScreensSimTest::sim = nullptr;
bool RateScreensSimTest::started = false;

} // namespace

TEST_F(RateScreensSimTest, TheRateListFlashesLiveRatesAndItsClicksReachTheOrderWindow)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    RateListViewCtr *list = rateListOf(window);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->dataList().isEmpty());
    // Pushed rates replace the rows and flash them.
    const auto first = list->dataList().at(0);
    EXPECT_TRUE(waitFor([&] { return anyRowFlashing(list); }, 10000));
    EXPECT_TRUE(waitFor([&] { return list->dataList().at(0) != first; }, 10000));

    // The normal method: a click on the ask opens the new-order window to buy.
    ASSERT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::NormalOrder);
    // Read before the click, to be compared with what the order window received.
    const QString pair = list->dataList().at(0)->currpairText.value_or(QString());
    clickCell(list, 0, QStringLiteral("askRate"));
    ASSERT_TRUE(waitFor([] { return OrderWinCtrl::getNumberOfOpenWindows() == 1; }));
    OrderWinCtrl *orderWindow = OrderWinCtrl::getListOfOrderListWindowController().value(0);
    ASSERT_NE(orderWindow, nullptr);
    ASSERT_NE(orderWindow->openOrderParam(), nullptr);
    EXPECT_EQ(orderWindow->openOrderParam()->currencyPair, pair);
    EXPECT_EQ(orderWindow->openOrderParam()->orderBuySell, 1);
    orderWindow->close();
    waitFor([] { return OrderWinCtrl::getNumberOfOpenWindows() == 0; });

    // One-click: a click on the ask buys at once; the order reaches the
    // service once and becomes a position.
    list->buttonPressed(RatePanelConfirmDialog::kYesButtonTag, RateOrderMethod::OneClickOrder);
    ASSERT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::OneClickOrder);
    // A lot that reads as 0 or less, text that is no number included, would leave nothing to
    // order, so it becomes 1.
    if (TextStepperViewForOrderSetting *lot = list->stepperAt(0); lot && lot->value().toInt() <= 0)
        lot->setValue(QStringLiteral("1"));
    // Both baselines are taken before the click, so the checks below measure only what this click
    // adds.
    const qsizetype positions = dataProvider()->getSoftArrPositionListForUpdatingUI().size();
    const int before = ordersSent();
    // Set up before the click, because a modal dialog that opens runs its own event loop and would
    // hold the test until it is closed.
    ratestest::WhenModal closeResult([](QDialog *d) { d->done(0); });
    clickCell(list, 0, QStringLiteral("askRate"));
    EXPECT_TRUE(waitFor([&] { return dataProvider()->getSoftArrPositionListForUpdatingUI().size() > positions; },
                        15000));
    // Waited for before counting, so the count is taken once the order is no longer under way.
    EXPECT_TRUE(waitFor([&] { return !OrderWinCtrl::isOneClickOrderInFlight(); }, 15000));
    EXPECT_EQ(ordersSent() - before, 1);
}

TEST_F(RateScreensSimTest, GalleryOfTheRateListInBothThemesWhileFlashing)
{
    // The theme is chosen at login, so each pass logs in anew and ends its session before the
    // next.
    for (int theme : {0, 1}) {
        const QString name = theme == 0 ? QStringLiteral("blue") : QStringLiteral("white");
        SCOPED_TRACE(name.toStdString());
        MainWinCtr *window = logIn(theme);
        ASSERT_NE(window, nullptr);
        MovableViewCtr *frame = nullptr;
        RateListViewCtr *list = rateListOf(window, &frame);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(frame, nullptr);
        // Waited for just before the pictures are taken, so that they can catch the flash colours.
        ASSERT_TRUE(waitFor([&] { return anyRowFlashing(list); }, 10000));
        for (auto [widget, file] : {std::pair<QWidget *, QString>{window, QStringLiteral("RateList-mainwindow-")},
                                    std::pair<QWidget *, QString>{frame->view(), QStringLiteral("RateList-frame-")}}) {
            const QImage image = widget->grab().toImage();
            const QString path = outputDir() + "/" + file + name + ".png";
            ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
            // Every second pixel in both directions is sampled, a quarter of the picture: 800 by
            // 600 gives 120000 samples. A blank or nearly plain picture has too few colours and
            // fails the check for more than 8.
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    colours.insert(image.pixel(x, y));
            EXPECT_GT(colours.size(), 8) << path.toStdString();
        }
        endSession();
    }
}
