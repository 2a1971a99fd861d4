// A chart's settings (in its screen's local setting and in a template),
// the drawn trend lines, the marker placements, the trend-line tool state
// and the alerts and comments written to the settings file by the real
// settings store and read back by a new run.
#include <gtest/gtest.h>

#include <limits>

#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/SettingScreen.h"
#include "core/settings/TabSetting.h"
#include "support/FakePairLookup.h"

namespace {

// Two tests pass chart records to the shared settings store and check what it hands back. The
// first fills records that reach the store in three ways: placed in the user-settings tree, given
// to the store's own save calls, or kept in shared lists and tool state that have a save function
// of their own. It then saves under a user id, forgets the shared state, reopens the store and
// restores the same id before reading. The second stays within one run and checks that saving
// unloaded lists leaves stored ones in place.
class ChartSettingsFile : public ChartStoreTest
{};

// The values differ from the defaults where a default is known, for instance a template unit count
// of 300 against 100, so a record that was silently rebuilt from defaults would fail the checks.
TEST_F(ChartSettingsFile, ChartRecordsSurviveASaveAndARestart)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    // The tree is changed in place through this pointer and never handed back, so the save further
    // down has to pick the new screen up from this same object.
    auto root = store->userSetting();
    ASSERT_TRUE(root && root->mainWinSetting);

    // A chart screen with its local setting: the default made by the chart model.
    auto info = ChartSettingsInfo::initWithDefault();
    // The info holds its settings through a base pointer, so the chart fields are reachable only
    // after a cast, which gives null for any other type.
    auto chart = std::dynamic_pointer_cast<ChartSettings>(info->settings);
    ASSERT_TRUE(chart);
    chart->setCode(QStringLiteral("2003"));
    chart->techType2 = ChartSettings::TechDMI;
    chart->stoSettings3()->kPeriod = 9;
    chart->rciSettings2()->shortPeriod = -7; // as a damaged file may hold it
    chart->setPercentArray(QList<double>{0.65, 0.35});
    auto screen = SettingScreen::initWithDefault();
    screen->screenType = 2;
    screen->localSetting = info;
    // A tab must exist before index 0 is used below.
    if (root->mainWinSetting->arrayTab.isEmpty())
        root->mainWinSetting->arrayTab.append(TabSetting::initWithDefault());
    // The screen goes to the end of the tab, which is why the check after the restart looks at the
    // last screen, whatever the tab held before.
    root->mainWinSetting->arrayTab[0]->arrayScreen.append(screen);

    // A template holding a white chart setting.
    auto templateChart = ChartSettings::initDefautValueWithWhiteBG();
    templateChart->unitCount = 300;
    // Far above the upper limit of 1000 for a period, so the template path has to apply the limits
    // on reading just as the screen path does.
    templateChart->willamSettings3()->longPeriod = std::numeric_limits<qint32>::max();
    store->saveChartTemplateManagement(QList<platform::ObjectPtr>{templateChart});

    auto line = TrendLine::initWithStart(FixedChartView::at(600, 110), QColor(0, 128, 255, 200),
                                         TrendLine::TypeFiboRetracement, QStringLiteral("2003"), 0, 2, 1, 60);
    // The end point is set apart from the start point. It is compared after the restart together
    // with the type, the code and the colour, whose alpha of 200 must survive too.
    line->pEnd = FixedChartView::at(1800, 115);
    TrendlineData::getInstance()->setListOfTrendLines({line});
    TrendlineData::getInstance()->save();

    auto order = ChartOrderData::init();
    order->orderID = QStringLiteral("5001");
    order->orderSubID = QStringLiteral("1");
    order->ratioX = 0.3;
    ChartOrderData::setOrderData(ChartOrderData::List{order});
    // The trigger gets another id than the order, 5002 against 5001, so that the check after the
    // restart can tell which of the two lists the restored triggers came from.
    auto trigger = ChartOrderData::init();
    trigger->orderID = QStringLiteral("5002");
    ChartOrderData::setOrderTriggerData(ChartOrderData::List{trigger});
    auto position = ChartPositionData::init();
    position->positionID = QStringLiteral("P9");
    position->ratioX = 0.75;
    ChartPositionData::setPositionData(ChartPositionData::List{position});
    // Both lists are set before this call, since saving lists that were never loaded writes
    // nothing over the stored ones.
    ChartOrderData::save();
    ChartPositionData::save();

    // The shared tool object is changed in place. The save function takes no argument and works on
    // that shared state.
    auto tool = SettingTrendLineToolBarView::getSettingTrendLineTool();
    tool->trendLineOption = SettingTrendLineToolBarView::ToolFiboExpansion;
    tool->isMagnet = true;
    SettingTrendLineToolBarView::saveSettingForTrendLineTool();

    auto alert = ChartAlertData::init();
    alert->alertVal = 151.25;
    // Alerts and comments go straight to the store as base pointers, so they have to be cast back
    // after reading.
    store->saveAlertData(QList<platform::ObjectPtr>{alert});
    auto comment = ChartCommentData::init();
    comment->strComment = QStringLiteral("breakout");
    comment->color = QColor(200, 0, 0);
    store->saveCommentData(QList<platform::ObjectPtr>{comment});

    // The restore below must name the same user id. A failed write stops the test at the next line
    // instead of showing up later as missing values.
    store->saveUserSettingWithUserId(QStringLiteral("demo01"));
    ASSERT_TRUE(store->lastSaveError().isEmpty());

    // A new run: the store opens the file, the user settings are restored.
    forgetShared();
    // The earlier store pointer is not used beyond this point. The chart and the template are
    // still owned by the test and serve as the expected values.
    SettingInfo *again = reopen();
    ASSERT_NE(again, nullptr);
    again->updateUserSettingWithUserId(QStringLiteral("demo01"));
    const auto restored = again->userSetting();
    ASSERT_TRUE(restored && restored->mainWinSetting && !restored->mainWinSetting->arrayTab.isEmpty());
    const auto screens = restored->mainWinSetting->arrayTab[0]->arrayScreen;
    ASSERT_FALSE(screens.isEmpty());
    const auto restoredInfo = std::dynamic_pointer_cast<ChartSettingsInfo>(screens.last()->localSetting);
    ASSERT_TRUE(restoredInfo);
    const auto restoredChart = std::dynamic_pointer_cast<ChartSettings>(restoredInfo->settings);
    ASSERT_TRUE(restoredChart);
    EXPECT_EQ(restoredChart->code(), QStringLiteral("2003"));
    EXPECT_EQ(restoredChart->techType2, ChartSettings::TechDMI);
    EXPECT_EQ(restoredChart->stoSettings3()->kPeriod, 9);
    EXPECT_EQ(restoredChart->rciSettings2()->shortPeriod, 1); // brought into 1 to 1000
    EXPECT_EQ(restoredChart->percentArray(), (QList<double>{0.65, 0.35}));
    EXPECT_EQ(restoredChart->generalSettings()->bgColor, chart->generalSettings()->bgColor);

    const auto templates = again->getChartTemplateManagementArray();
    ASSERT_TRUE(templates && templates->size() == 1);
    const auto restoredTemplate = std::dynamic_pointer_cast<ChartSettings>(templates->at(0));
    ASSERT_TRUE(restoredTemplate);
    EXPECT_EQ(restoredTemplate->unitCount, 300);
    EXPECT_EQ(restoredTemplate->willamSettings3()->longPeriod, 1000);
    EXPECT_EQ(restoredTemplate->generalSettings()->bgColor, templateChart->generalSettings()->bgColor);

    const auto lines = TrendlineData::getInstance()->listOfTrendLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0]->type, TrendLine::TypeFiboRetracement);
    EXPECT_EQ(lines[0]->pEnd, FixedChartView::at(1800, 115));
    EXPECT_EQ(lines[0]->mColor, QColor(0, 128, 255, 200));
    EXPECT_EQ(lines[0]->currency, QStringLiteral("2003"));

    const auto orders = ChartOrderData::getOrderData();
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders[0]->orderID, QStringLiteral("5001"));
    EXPECT_EQ(orders[0]->ratioX, 0.3);
    // The trigger placements last for the run only: a new run starts them
    // from the order placements.
    const auto triggers = ChartOrderData::getOrderTriggerData();
    ASSERT_EQ(triggers.size(), 1);
    EXPECT_EQ(triggers[0]->orderID, QStringLiteral("5001"));
    const auto positions = ChartPositionData::getPositionData();
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions[0]->positionID, QStringLiteral("P9"));
    EXPECT_EQ(positions[0]->ratioX, 0.75);

    const auto restoredTool = SettingTrendLineToolBarView::getSettingTrendLineTool();
    // 11 is the number behind ToolFiboExpansion, set above. Comparing with the literal makes a
    // renumbered enum fail here, since stored files hold the number.
    EXPECT_EQ(restoredTool->trendLineOption, 11);
    EXPECT_TRUE(restoredTool->isMagnet);

    const auto alerts = again->getAlertData();
    ASSERT_TRUE(alerts && alerts->size() == 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ChartAlertData>(alerts->at(0))->alertVal, 151.25);
    const auto comments = again->getCommentData();
    ASSERT_TRUE(comments && comments->size() == 1);
    const auto restoredComment = std::dynamic_pointer_cast<ChartCommentData>(comments->at(0));
    ASSERT_TRUE(restoredComment);
    EXPECT_EQ(restoredComment->strComment, QStringLiteral("breakout"));
    EXPECT_EQ(restoredComment->color, QColor(200, 0, 0));
}

// Saving placement lists a run never loaded leaves the stored ones alone.
TEST_F(ChartSettingsFile, SavingListsNeverLoadedKeepsWhatIsStored)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    auto order = ChartOrderData::init();
    order->orderID = QStringLiteral("1");
    // The lists go directly into the store, past ChartOrderData and ChartPositionData, so this
    // test never gets or sets the lists of those two classes.
    store->saveOrderData(QList<platform::ObjectPtr>{order});
    auto position = ChartPositionData::init();
    position->positionID = QStringLiteral("2");
    store->savePositionData(QList<platform::ObjectPtr>{position});

    ChartOrderData::save();
    ChartPositionData::save();
    ASSERT_TRUE(store->getOrderData());
    // An unloaded list written out as an empty one would make this size 0.
    EXPECT_EQ(store->getOrderData()->size(), 1);
    ASSERT_TRUE(store->getPositionData());
    EXPECT_EQ(store->getPositionData()->size(), 1);
}

} // namespace
