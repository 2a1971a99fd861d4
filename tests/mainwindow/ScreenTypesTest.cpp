// The table of screen types: what each type makes and how big, the limits,
// the menu items, what becomes of a closed screen's record, the names in the
// string tables, the placeholders that stand in until an area registers its
// screen, and a factory for a number that has no row.
#include <QFile>
#include <gtest/gtest.h>

#include "core/ScreenKind.h"
#include "core/StringsTable.h"
#include "core/settings/ChartSettingsInfo.h"
#include "mainwindow/PlaceholderScreen.h"
#include "mainwindow/api/ScreenTypes.h"
#include "support/SoftAsserts.h"

namespace {

// Numbers that are no kind: the no-screen number, one past the last kind,
// and far outside.
const int kNoKinds[] = {-1, kNoScreenType, kScreenKindsEnd, 1000};

// What the factories in these tests make. Its class tells it apart from a placeholder, since both
// are handed out as NSBaseViewController.
class RegisteredScreen : public NSBaseViewController
{
public:
    RegisteredScreen() : NSBaseViewController(QStringLiteral("RateListViewCtr")) {}
};

} // namespace

TEST(ScreenTypesTest, EveryTypeHasItsClassSizeLimitsMenuItemAndRecordRule)
{
    using KR = ScreenType::KeptRecord;
    using Op = ScreenType::Opening;
    using MU = ScreenType::MenuUpdate;
    // replaces: a closed screen's record replaces the tab's earlier ones of
    // its type; kind: H a history screen, C the chart.
    const struct
    {
        int type;
        const char *className;
        int width, height;
        // The chart is limited to 20 on a tab and 64 over all tabs. The history types 6, 7 and 8
        // have 0 for both and share group 6; every other row has 1, 0 and no group, written -1.
        int perTab, allTabs, group;
        // An item's tag is its menu's tag with one digit added, such as 5331 in menu 533 for type
        // 3. The history types have 0 for both.
        int menuTag, itemTag;
        MU menuUpdate;
        KR kept;
        bool replaces;
        Op opening;
        // One letter stands for two flags: H expects isHistory alone, C expects isChart alone, and
        // a blank expects neither.
        char kind;
    } cases[] = {
        {0, "OrderListViewCtr", 670, 148, 1, 0, -1, 533, 5332, MU::Always, KR::UsedUp, true, Op::Remembered, ' '},
        {1, "PositionAndOrderListCtr", 670, 221, 1, 0, -1, 533, 5333, MU::Never, KR::Kept, true, Op::Remembered, ' '},
        {2, "ChartViewCtr", 616, 392, 20, 64, -1, 544, 5440, MU::Never, KR::UsedUp, false, Op::Remembered, 'C'},
        {3, "RateListViewCtr", 354, 202, 1, 0, -1, 533, 5331, MU::Always, KR::Kept, true, Op::Remembered, ' '},
        {4, "RatePanelViewCtr", 565, 435, 1, 0, -1, 533, 5330, MU::Always, KR::UsedUp, false, Op::RememberedFloating,
         ' '},
        {5, "MarginStatusViewCtrl", 800, 300, 1, 0, -1, 533, 5335, MU::Always, KR::UsedUp, false,
         Op::RememberedWhenZooming, ' '},
        {6, "DealingHistoryViewCtrl", 785, 356, 0, 0, 6, 0, 0, MU::Always, KR::Kept, true, Op::Remembered, 'H'},
        {7, "OrderHistoryCtrl", 785, 356, 0, 0, 6, 0, 0, MU::Always, KR::Kept, true, Op::Remembered, 'H'},
        {8, "TransferHistoryViewCtr", 785, 356, 0, 0, 6, 0, 0, MU::Always, KR::Kept, true, Op::Remembered, 'H'},
        {9, "PositionGatherWinCtr", 354, 167, 1, 0, -1, 533, 5334, MU::Always, KR::Kept, true, Op::Remembered, ' '},
        {10, "NewsListViewCtr", 584, 436, 1, 0, -1, 533, 5336, MU::Always, KR::UsedUp, false, Op::RememberedWhenZooming,
         ' '},
        {11, "OperationCalendarViewCtrl", 368, 388, 1, 0, -1, 533, 5338, MU::Always, KR::UsedUp, false,
         Op::RememberedWhenZooming, ' '},
        {12, "TradeConditionListViewCtr", 613, 496, 1, 0, -1, 533, 5339, MU::Always, KR::UsedUp, false,
         Op::RememberedWhenZooming, ' '},
        {14, "DealingHistoryAutoViewCtrl", 785, 356, 1, 0, -1, 577, 5778, MU::WhenAdded, KR::Kept, true, Op::Remembered,
         ' '},
    };
    // The loop looks up only the types listed here, so a row added to the table without a case
    // would go unnoticed but for this count. There are 14 rows: 0 to 12, and 14.
    ASSERT_EQ(ScreenTypes::all().size(), qsizetype(std::size(cases)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const ScreenType *t = ScreenTypes::find(c.type);
        // The checks below read through the pointer, so a missing row has to end the test here.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->className, QLatin1String(c.className));
        // Index 0 is the smallest menu font size; the margin status is the type whose other sizes
        // are checked further down.
        EXPECT_EQ(t->defaultSize(0), QSize(c.width, c.height));
        EXPECT_EQ(t->perTab, c.perTab);
        EXPECT_EQ(t->allTabs, c.allTabs);
        EXPECT_EQ(t->group, c.group);
        EXPECT_EQ(t->menuTag, c.menuTag);
        EXPECT_EQ(t->itemTag, c.itemTag);
        EXPECT_EQ(t->menuUpdate, c.menuUpdate);
        EXPECT_EQ(t->keptRecord, c.kept);
        EXPECT_EQ(t->closeReplacesRecord, c.replaces);
        EXPECT_EQ(t->opening, c.opening);
        EXPECT_EQ(t->isHistory, c.kind == 'H');
        EXPECT_EQ(t->isChart, c.kind == 'C');
    }
    // The margin status and the information screens are added with the
    // selected-tab value.
    for (int type : {5, 10, 11, 12})
        EXPECT_TRUE(ScreenTypes::find(type)->addWithSelectedTabValue) << type;
    // These two limits belong to the table as a whole, so no case above covers them.
    EXPECT_EQ(ScreenTypes::kChartWarningFrom, 9);
    EXPECT_EQ(ScreenTypes::kHistoriesPerTab, 6);
}

TEST(ScreenTypesTest, EveryTypeIsNamedInBothStringTables)
{
    for (const char *table : {":/localizable-ja.strings", ":/localizable-en.strings"}) {
        SCOPED_TRACE(table);
        // The leading colon names a Qt resource, so both string tables must be built into the test
        // program.
        QFile file(QString::fromLatin1(table));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QHash<QString, QString> texts = StringsTable::parse(file.readAll());
        // value() gives an empty string for a key that is not there, so this one check catches a
        // missing title as well as a blank one.
        for (const ScreenType &t : ScreenTypes::all())
            EXPECT_FALSE(texts.value(t.titleKey).isEmpty()) << t.titleKey.toStdString();
    }
}

TEST(ScreenTypesTest, TheMarginStatusSizeFollowsTheMenuFontSize)
{
    const ScreenType *margin = ScreenTypes::find(5);
    // The size grows with each index up to 4; index 5 gets the same 1330 by 486 as index 4.
    const QSize expected[] = {{800, 300}, {880, 336}, {980, 367}, {1080, 411}, {1330, 486}, {1330, 486}};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(margin->defaultSize(index), expected[index]) << index;
    // An index below the range gets the largest size, not the first one.
    EXPECT_EQ(margin->defaultSize(-1), QSize(1330, 486));
}

TEST(ScreenTypesTest, NumbersThatAreNoScreenTypeMakeNothing)
{
    for (int type : kNoKinds) {
        EXPECT_FALSE(ScreenTypes::isScreenType(type)) << type;
        // Not even a placeholder is made for such a number, so a caller has to be ready for null.
        EXPECT_EQ(ScreenTypes::make(type), nullptr) << type;
    }
}

TEST(ScreenTypesTest, APlaceholderStandsInUntilTheAreaRegistersItsScreen)
{
    // Holds only while no factory is registered, so a test that registers one must take it back
    // before it ends.
    for (const ScreenType &t : ScreenTypes::all()) {
        SCOPED_TRACE(t.type);
        // The caller owns the screen that make returns.
        std::unique_ptr<NSBaseViewController> screen(ScreenTypes::make(t.type));
        auto *placeholder = dynamic_cast<PlaceholderScreen *>(screen.get());
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->screenType(), t.type);
        EXPECT_EQ(placeholder->nibName(), t.className);
        EXPECT_FALSE(placeholder->text().isEmpty());
        // It keeps its record as the screen would: every type but the chart.
        EXPECT_EQ(placeholder->isSavedAfterClose(), t.type != 2);
        EXPECT_EQ(placeholder->isChartViewCtrl(), t.type == 2);
    }

    // From here on make(3) uses the factory; the screens made before are not touched.
    ScreenTypes::registerScreenFactory(3, [] { return new RegisteredScreen; });
    std::unique_ptr<NSBaseViewController> rateList(ScreenTypes::make(3));
    EXPECT_NE(dynamic_cast<RegisteredScreen *>(rateList.get()), nullptr);
    EXPECT_TRUE(ScreenTypes::hasRegisteredFactory(3));
    // A factory that makes nothing falls back to the placeholder.
    ScreenTypes::registerScreenFactory(4, [] { return nullptr; });
    // A null from the factory does not reach the caller: type 4 has a row, so make still returns a
    // screen.
    std::unique_ptr<NSBaseViewController> panel(ScreenTypes::make(4));
    EXPECT_NE(dynamic_cast<PlaceholderScreen *>(panel.get()), nullptr);
    // The factories are shared by the whole process, and one left behind would change what later
    // tests get from make.
    ScreenTypes::unregisterScreenFactory(3);
    ScreenTypes::unregisterScreenFactory(4);
    std::unique_ptr<NSBaseViewController> again(ScreenTypes::make(3));
    EXPECT_NE(dynamic_cast<PlaceholderScreen *>(again.get()), nullptr);
}

TEST(ScreenTypesTest, AFactoryForANumberWithNoRowIsABrokenContract)
{
    for (int type : kNoKinds) {
        SCOPED_TRACE(type);
        // Collects the reported faults so that they can be checked as text. A new scope for each
        // number starts the count again from none.
        testsupport::SoftAssertScope asserts;
        ScreenTypes::registerScreenFactory(type, [] { return new RegisteredScreen; });
        ASSERT_EQ(asserts.messages().size(), 1);
        // The message names the source file in which the contract was checked.
        EXPECT_TRUE(asserts.messages().first().contains(QLatin1String("ScreenTypes.cpp")))
            << asserts.messages().first().toStdString();
        // The refused factory leaves nothing behind: it is not listed, and make still returns null
        // instead of calling it.
        EXPECT_FALSE(ScreenTypes::hasRegisteredFactory(type));
        EXPECT_EQ(ScreenTypes::make(type), nullptr);
    }
}

TEST(ScreenTypesTest, ChartSettingsReachAPlaceholderChartAsItsLocalSetting)
{
    // No factory is registered for type 2, so this is the placeholder and not a real chart.
    std::unique_ptr<NSBaseViewController> chart(ScreenTypes::make(2));
    const std::shared_ptr<ChartSettingsInfo> settings = ChartSettingsInfo::initWithDefault();
    ScreenTypes::applyChartSettings(chart.get(), settings);
    const platform::ObjectPtr kept = chart->localSetting();
    ASSERT_NE(kept, nullptr);
    // The screen keeps a copy, so later changes to the caller's settings do not reach it. The cast
    // below shows that the copy is still of the chart's own settings class.
    EXPECT_NE(kept.get(), settings.get());
    EXPECT_NE(std::dynamic_pointer_cast<ChartSettingsInfo>(kept), nullptr);
}
