// The application delegate adds the window areas to the session's start-up.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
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
