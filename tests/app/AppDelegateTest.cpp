// The application delegate adds the window areas to the session's start-up.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "mainwindow/WindowRequests.h"
#include "orders/OrderWindowServices.h"
#include "push/ChartFeed.h"
#include "session/AppTestSupport.h"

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

// The order windows take the session's service client and answer the
// window requests while it lives; afterwards the requests do nothing again.
TEST_F(AppDelegateTest, TheOrderWindowsAnswerTheWindowRequestsForTheSession)
{
    OrderWindowServices *base = orderWindowServices();
    EXPECT_FALSE(WindowRequests::areaAnswers().showOpenOrder);
    m_delegate = std::make_unique<AppDelegate>(options());
    setAppDelegate(m_delegate.get());
    m_delegate->applicationWillFinishLaunching();
    ASSERT_NE(orderWindowServices(), base);
    EXPECT_EQ(orderWindowServices()->service(), m_delegate->service());
    EXPECT_NE(orderWindowServices()->calculation(), nullptr);
    EXPECT_TRUE(WindowRequests::areaAnswers().showOpenOrder);
    EXPECT_TRUE(WindowRequests::areaAnswers().oneClickOrderWithSymbolCode);
    EXPECT_FALSE(windowRequests()->isOneClickOrderInFlight());
    EXPECT_FALSE(windowRequests()->dropCurrencyPair(nullptr, QStringLiteral("USD/JPY")));

    m_delegate.reset();
    EXPECT_EQ(orderWindowServices(), base);
    EXPECT_FALSE(WindowRequests::areaAnswers().showOpenOrder);
    EXPECT_FALSE(WindowRequests::areaAnswers().oneClickOrderWithSymbolCode);
}
