// The screen base: its own settings are copied in and out, and a screen that
// overrides nothing answers no to every question and changes nothing.
#include <gtest/gtest.h>

#include "core/settings/RateListSettingInfo.h"
#include "core/WindowRegistry.h"
#include "mainwindow/NSBaseViewController.h"
#include "ui/kit/PushReceiverAdapter.h"

TEST(NSBaseViewControllerTest, TheLocalSettingIsCopiedInAndOut)
{
    NSBaseViewController screen(QStringLiteral("RateListViewCtr"));
    EXPECT_EQ(screen.localSetting(), nullptr);
    screen.setLocalSetting(nullptr);
    EXPECT_EQ(screen.localSetting(), nullptr);

    auto given = RateListSettingInfo::initWithDefault();
    given->lotSelection = 1;
    screen.setLocalSetting(given);
    given->lotSelection = 7; // the screen kept a copy of its own
    const auto first = std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting());
    const auto second = std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->lotSelection, 1);
    first->lotSelection = 3; // changes neither the other copy nor the stored one
    EXPECT_EQ(second->lotSelection, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<RateListSettingInfo>(screen.localSetting())->lotSelection, 1);
}

TEST(NSBaseViewControllerTest, AScreenThatOverridesNothingAnswersNo)
{
    NSBaseViewController screen;
    EXPECT_FALSE(screen.isSavedAfterClose());
    EXPECT_FALSE(screen.isChartViewCtrl());
    EXPECT_FALSE(screen.checkScreenIsMatchCurrency(QStringLiteral("1")));
    EXPECT_FALSE(screen.tableView(nullptr, 0, 0));
    const QRectF rect(10, 20, 150, 60);
    EXPECT_EQ(screen.editRectBeforeChange(rect, true), rect);
    EXPECT_EQ(screen.mdiDelegate(), nullptr);
    EXPECT_FALSE(screen.isInFanOut());
}

TEST(NSBaseViewControllerTest, TheFanOutKnowsTheScreenFromOpenToCloseAndItsPair)
{
    WindowRegistry::shared().clear();
    {
        NSBaseViewController chart(QStringLiteral("ChartViewCtr"));
        chart.setScreenCurrencyPair(QStringLiteral("3"), QStringLiteral("EUR/JPY"));
        chart.openFanOut(2, 1);
        ASSERT_TRUE(chart.isInFanOut());
        const WindowRegistry::SnapshotPtr open = WindowRegistry::shared().snapshot();
        EXPECT_TRUE(open->hasScreen(2, false));
        EXPECT_EQ(open->count(WindowClass::Screen), 1);
        EXPECT_TRUE(chart.pushAdapter()->checkScreenIsMatchCurrency(QStringLiteral("3")));
        // Again on another tab: it moves, it is not there twice.
        chart.openFanOut(2, 4);
        EXPECT_EQ(WindowRegistry::shared().snapshot()->count(WindowClass::Screen), 1);
        EXPECT_EQ(WindowRegistry::shared().snapshot()->entries().front().tab, 4);
        chart.closeFanOut();
        EXPECT_FALSE(chart.isInFanOut());
        EXPECT_FALSE(WindowRegistry::shared().snapshot()->hasScreen(2, false));
        chart.openFanOut(2, 0);
    }
    // A screen destroyed while open leaves the fan-out too.
    EXPECT_EQ(WindowRegistry::shared().snapshot()->count(WindowClass::Screen), 0);
}
