// The application delegate adds the window areas to the session's start-up.
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "core/ScreenKind.h"
#include "mainwindow/PlaceholderScreen.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "orders/window/OrderWinCtrl.h"
#include "push/chart/ChartFeed.h"
#include "session/AppTestSupport.h"
#include "support/MouseWheel.h"

using namespace apptest;

namespace {

class AppDelegateTest : public AppFixture
{
};

} // namespace

// The push calculation folds rates into the chart model's series for the
// whole session (the chart records are registered before the start-up
// restores the user settings), and sees none once the delegate is gone.
TEST_F(AppDelegateTest, TheChartModelServesTheSessionAndGoesWithIt)
{
    ChartFeed *withoutSeries = ChartFeed::installed();
    m_delegate = std::make_unique<AppDelegate>(options());
    setAppDelegate(m_delegate.get());
    m_delegate->applicationWillFinishLaunching();
    EXPECT_NE(ChartFeed::installed(), withoutSeries);

    m_delegate.reset();
    EXPECT_EQ(ChartFeed::installed(), withoutSeries);
}

// The window areas take the session's service client and calculation
// through the session services, and the order windows answer the order
// family while the client lives; afterwards both are the bases again.
TEST_F(AppDelegateTest, TheOrderWindowsAnswerTheOrderFamilyForTheSession)
{
    SessionServices *baseServices = &sessionServices();
    OrderRequests *baseOrders = &orderRequests();
    m_delegate = std::make_unique<AppDelegate>(options());
    setAppDelegate(m_delegate.get());
    m_delegate->applicationWillFinishLaunching();
    ASSERT_NE(&sessionServices(), baseServices);
    EXPECT_EQ(sessionServices().service(), m_delegate->service());
    EXPECT_NE(sessionServices().calculation(), nullptr);
    EXPECT_EQ(&orderRequests(), &OrderWinCtrl::orderRequestsAnswer());
    EXPECT_FALSE(orderRequests().isOneClickOrderInFlight());
    // No main window yet: the shell and screen families answer nothing.
    EXPECT_EQ(shellRequests().window(), nullptr);

    m_delegate.reset();
    EXPECT_EQ(&sessionServices(), baseServices);
    EXPECT_EQ(&orderRequests(), baseOrders);
}

// With the window areas registered every kind of screen is its area's own
// class, the one its row of the screen-type table names: no kind is left to
// a placeholder.
TEST_F(AppDelegateTest, EveryKindOfScreenIsItsAreasOwn)
{
    m_delegate = std::make_unique<AppDelegate>(options());
    setAppDelegate(m_delegate.get());
    for (ScreenKind kind : kScreenKinds) {
        SCOPED_TRACE(int(kind));
        std::unique_ptr<NSBaseViewController> screen(ScreenTypes::make(int(kind)));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(dynamic_cast<PlaceholderScreen *>(screen.get()), nullptr);
        EXPECT_EQ(QLatin1String(screen->metaObject()->className()), ScreenTypes::find(int(kind))->className);
        EXPECT_EQ(screen->screenType(), int(kind));
    }
}

// For the whole run a pop-up changes under the wheel only with the focus.
TEST_F(AppDelegateTest, ThePopUpsOfTheRunTakeTheWheelOnlyWithTheFocus)
{
    m_delegate = std::make_unique<AppDelegate>(options());
    QWidget window;
    auto *popUp = new QComboBox(&window);
    popUp->addItems({QStringLiteral("Send"), QStringLiteral("Do not send")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus(); // not on the pop-up, the first in the window's tab order
    testsupport::turnWheel(popUp, -1);
    EXPECT_EQ(popUp->currentIndex(), 0);
    EXPECT_FALSE(popUp->hasFocus());
    popUp->setFocus(Qt::TabFocusReason);
    testsupport::turnWheel(popUp, -1);
    EXPECT_EQ(popUp->currentIndex(), 1);
}
