// From the login to the main window against the local trading service: the
// login window closes and the main window opens on the firm's default
// layout at the first start, the layout left at the end of a session comes
// back at the next start, and the gallery of the main window in both themes.
#include <QDir>
#include <QImage>
#include <QStackedWidget>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/PlaceholderScreen.h"
#include "mainwindow/TabContentView.h"
#include "session/AppTestSupport.h"
#include "session/LoginWinCtrl.h"
#include "support/SimProcess.h"
#include "ui/ColorDataBases.h"

using namespace apptest;

namespace {

class MainWindowSimTest : public AppFixture
{
protected:
    static void SetUpTestSuite()
    {
        sim = new SimProcess;
        started = sim->start({QStringLiteral("--tick-ms"), QStringLiteral("200")});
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
        ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
        OrderSettings::resetSharedInstanceForTesting();
    }
    void TearDown() override
    {
        endSession();
        OrderSettings::resetSharedInstanceForTesting();
        ColorDataBases::reset();
        AppFixture::TearDown();
    }

    // A run of the program up to its main window (or the failure).
    MainWinCtr *logIn(int theme = 0)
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
    // The screens of a tab as (type, rectangle), bottom-most first.
    static QList<std::pair<int, QRect>> screensOf(const TabContentView *tab)
    {
        QList<std::pair<int, QRect>> out;
        for (const ScreenInfoPtr &info : tab->arrScreenInfo())
            if (TabContentView::checkNotNullScreenInfo(info.get()))
                out.append({info->screen->screenSetting()->screenType, info->screen->view()->geometry()});
        return out;
    }

    static SimProcess *sim;
    static bool started;
    std::unique_ptr<AppDelegate> app;
};

SimProcess *MainWindowSimTest::sim = nullptr;
bool MainWindowSimTest::started = false;

} // namespace

TEST_F(MainWindowSimTest, TheFirstStartOpensTheDefaultLayoutAndTheNextStartTheLayoutAsItWasLeft)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isLoadedFromSetting());
    TabContentView *tab = window->getSelectedTabContent();
    ASSERT_NE(tab, nullptr);
    QList<int> types;
    for (const auto &[type, rect] : screensOf(tab))
        types.append(type);
    // The firm's default layout: order list, rate panel, positions, rate list, summary.
    EXPECT_EQ(types, (QList<int>{0, 4, 1, 3, 9}));
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        EXPECT_NE(dynamic_cast<PlaceholderScreen *>(info->screen->contentCtr()), nullptr);
    // The screens are in the fan-out of the first tab.
    EXPECT_TRUE(window->checkExistScreen(3));
    EXPECT_TRUE(window->checkExistInCurrentScreen(9));
    EXPECT_FALSE(window->checkExistScreen(2));

    // The user moves the rate list and quits with saving.
    MovableViewCtr *rateList = nullptr;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        if (info->screen->screenSetting()->screenType == 3)
            rateList = info->screen.get();
    ASSERT_NE(rateList, nullptr);
    rateList->view()->move(40, 60);
    rateList->finishMoving();
    const QList<std::pair<int, QRect>> left = screensOf(tab);
    window->updateMainWinSetting(true);
    endSession();

    MainWinCtr *again = logIn();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(screensOf(again->getSelectedTabContent()), left);
}

TEST_F(MainWindowSimTest, GalleryTheMainWindowWithTheDefaultLayoutInBothThemes)
{
    const QString outDir = qEnvironmentVariable("CVN_TEST_OUTPUT");
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        SettingInfo::resetSharedInstanceForTesting();
        MainWinCtr *window = logIn(theme);
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents(); // at the size the layout was built for
        // The margin status bar filled from the pushed account record.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->marginStatusValues()[0]->text() != QStringLiteral("-"); }, 10000));
        const QImage image = window->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20);
        if (!outDir.isEmpty()) {
            QDir().mkpath(outDir);
            EXPECT_TRUE(image.save(QStringLiteral("%1/mainwindow-default-%2.png")
                                       .arg(outDir, theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"))));
        }
        endSession();
    }
}
