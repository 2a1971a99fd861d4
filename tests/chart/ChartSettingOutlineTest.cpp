// The outline of the indicator settings window: what it shows of the
// chart's choices, which page each row shows, checking overlays and
// choosing a slot's indicator by click and by the space key, collapsed
// groups, and that none of it reaches the chart before Done or Apply.
#include "chart/ChartSettingWindowTestSupport.h"
#include "support/Wait.h"

namespace {

using Kind = ChartSettingPageKind;

class ChartSettingOutline : public ChartSettingWindowTest
{};

} // namespace

TEST_F(ChartSettingOutline, TheTablesBetweenTypesAndRows)
{
    using W = ChartSettingRootWinCtrl;
    const qint32 techTypes[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 512, 1024, 129, 2048};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(W::index2TechChartType(i), techTypes[i]) << i;
        EXPECT_EQ(W::techChartType2Index(techTypes[i]), i) << i;
    }
    for (qint32 other : {-1, 13, 256, 3, 4096})
        EXPECT_EQ(W::techChartType2Index(other), 0) << other;
    EXPECT_EQ(W::index2TechChartType(13), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(W::index2StdChartType(i), 1 << i);
    EXPECT_EQ(W::index2StdChartType(10), 0);
    EXPECT_EQ(W::stdChartType2Index(512), 9);
    EXPECT_EQ(W::stdChartType2Index(1), 0); // the bit 1 too
    EXPECT_EQ(W::stdChartType2Index(3), 0);

    // Every page code of the window, once: overlays 23..32, technical 1..22 and 35..108.
    QSet<qint32> codes;
    for (int k = 0; k < ChartSettingPages::kKindCount; ++k) {
        for (const auto &page : ChartSettingPages::pagesOf(Kind(k))) {
            const qint32 code = ChartSettingPages::pageCodeOf(page.kind, page.slot);
            EXPECT_TRUE(ChartSettingPages::pageOfCode(code) == page) << code;
            EXPECT_TRUE(W::pageOfRow(rowOf(page.kind, page.slot)) == page) << code;
            codes.insert(code);
        }
    }
    EXPECT_EQ(codes.size(), 106);
    for (qint32 code = 1; code <= 108; ++code)
        EXPECT_EQ(codes.contains(code), code != 33 && code != 34) << code;
    EXPECT_EQ(ChartSettingPages::pageCodeOf(Kind::Envelope, 0), 32);
    EXPECT_EQ(ChartSettingPages::pageCodeOf(Kind::RVI, 3), 59);
    EXPECT_EQ(ChartSettingPages::pageCodeOf(Kind::HeikinAshi, 8), 106);
    for (qint32 unused : {0, 33, 34, 109})
        EXPECT_FALSE(ChartSettingPages::pageOfCode(unused).has_value()) << unused;
}

TEST_F(ChartSettingOutline, OpensWithTheChartsChoicesAndNormalisesThemAtDone)
{
    chart->stdType = 1 | 8 | 512 | 1024; // 1024 is no overlay
    chart->techType1 = 2;
    chart->techType3 = 256; // no technical type
    chart->techType8 = 2048;
    open();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(boolOfRow(overlayRow(i)), i == 0 || i == 3 || i == 9) << i;
    EXPECT_TRUE(boolOfRow(technicalRow(1, 1))); // RSI
    EXPECT_TRUE(boolOfRow(noneRow(3)));
    EXPECT_TRUE(boolOfRow(technicalRow(8, 11))); // Heikin-Ashi
    EXPECT_TRUE(boolOfRow(noneRow(2)));
    EXPECT_EQ(chart->stdType, 1 | 8 | 512 | 1024); // untouched until Done

    window->pushBtnDone();
    EXPECT_EQ(chart->stdType, 1 | 8 | 512);
    EXPECT_EQ(chart->techType1, 2);
    EXPECT_EQ(chart->techType3, 0);
    EXPECT_EQ(chart->techType8, 2048);
    ASSERT_EQ(receiver.applied.size(), 1);
    EXPECT_EQ(receiver.applied.first().settings, chart);
}

TEST_F(ChartSettingOutline, EachRowShowsItsPage)
{
    struct Case
    {
        qint32 row;
        const char *page; // the page view's name; null: the page area is empty
        qint32 pageCode;
        bool templateButton;
    };
    const Case cases[] = {
        {2, "smaNib", 23, true},
        {7, "envNib", 32, true},
        {11, "HLNib", 31, true},
        {technicalRow(1, 0), "stoNib", 1, true},
        {technicalRow(3, 10), "rviNib", 59, true},
        {technicalRow(8, 11), "hekeinNib", 106, true},
        {technicalRow(5, 7), "macdNib", 75, true},
        {noneRow(4), nullptr, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        ChartSettingRootWinCtrl::resetSharedStateForTesting();
        open(c.row);
        ChartSettingPageView *shown = window->shownPage();
        if (c.page) {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->objectName(), QLatin1String(c.page));
        } else {
            EXPECT_EQ(shown, nullptr);
        }
        EXPECT_EQ(ChartSettingRootWinCtrl::pageCode(), c.pageCode);
        EXPECT_EQ(window->btnApplyExistTemplate()->isVisible(), c.templateButton);
        EXPECT_EQ(window->selectedRow(), c.row);
    }
}

TEST_F(ChartSettingOutline, HeadingsKeepThePageAndTheTitleRowCannotBeSelected)
{
    open(technicalRow(2, 0));
    ChartSettingPageView *sto = window->shownPage();
    select(headingRow(5));
    EXPECT_EQ(window->shownPage(), sto);
    EXPECT_TRUE(window->btnApplyExistTemplate()->isVisible());
    EXPECT_EQ(ChartSettingRootWinCtrl::pageCode(), 2);
    select(1);
    EXPECT_EQ(window->shownPage(), sto);
    select(0); // not selectable: the heading stays selected
    EXPECT_EQ(window->selectedRow(), 1);

    // A "none" row empties the page area and hides the template button; the
    // page that was shown is read back when the selection moves on.
    select(noneRow(2));
    EXPECT_EQ(window->shownPage(), nullptr);
    EXPECT_FALSE(window->btnApplyExistTemplate()->isVisible());
    field("StoKValue")->setText(QStringLiteral("21"));
    select(overlayRow(0));
    EXPECT_EQ(copyOf<ChartSettingsStochastic>(Kind::Stochastics, 2)->kPeriod, 21);
    EXPECT_TRUE(window->btnApplyExistTemplate()->isVisible());
}

TEST_F(ChartSettingOutline, ClicksAndTheSpaceKeyCheckAndChooseButOnlyTheOutlineChanges)
{
    chart->stdType = ChartSettings::StdSMA;
    chart->techType2 = ChartSettings::TechMACD;
    const auto smaBefore = chart->smaSettings();
    open();

    // A click on a checked overlay unchecks it and shows its page; one on
    // another overlay checks that one.
    click(overlayRow(0));
    EXPECT_FALSE(boolOfRow(overlayRow(0)));
    EXPECT_EQ(window->shownPage()->objectName(), QStringLiteral("smaNib"));
    click(overlayRow(6));
    EXPECT_TRUE(boolOfRow(overlayRow(6)));
    EXPECT_EQ(window->shownPage()->objectName(), QStringLiteral("gmmaNib"));
    // The space key on the selected row turns it over again.
    pressSpace();
    EXPECT_FALSE(boolOfRow(overlayRow(6)));
    pressSpace();
    EXPECT_TRUE(boolOfRow(overlayRow(6)));

    // A radio row becomes the slot's only choice and shows its page.
    click(technicalRow(2, 4)); // DMI in slot 2
    for (int i = 0; i <= ChartSettingPages::kTechnicalKindCount; ++i) // "none" and the kinds
        EXPECT_EQ(boolOfRow(noneRow(2) + i), i == 5) << i;
    EXPECT_EQ(window->shownPage()->objectName(), QStringLiteral("dmiNib"));
    EXPECT_EQ(ChartSettingRootWinCtrl::pageCode(), 10);
    // The space key on a radio row that is on leaves it on; on a heading it does nothing.
    pressSpace();
    EXPECT_TRUE(boolOfRow(technicalRow(2, 4)));
    select(headingRow(2));
    pressSpace();
    EXPECT_TRUE(boolOfRow(technicalRow(2, 4)));
    // "None" chosen for slot 3 shows no page.
    click(noneRow(3));
    EXPECT_TRUE(boolOfRow(noneRow(3)));
    EXPECT_EQ(window->shownPage(), nullptr);

    // Nothing of it in the chart yet.
    EXPECT_EQ(chart->stdType, ChartSettings::StdSMA);
    EXPECT_EQ(chart->techType2, ChartSettings::TechMACD);
    EXPECT_EQ(chart->smaSettings(), smaBefore);
    EXPECT_TRUE(receiver.applied.isEmpty());

    window->pushBtnApply();
    EXPECT_EQ(chart->stdType, ChartSettings::StdGMMA);
    EXPECT_EQ(chart->techType2, ChartSettings::TechDMI);
    EXPECT_EQ(chart->techType3, 0);
    EXPECT_NE(chart->smaSettings(), smaBefore); // the SMA page was built: a fresh copy
}

TEST_F(ChartSettingOutline, CollapsedGroupsCountInTheFlatRows)
{
    open();
    const QModelIndex overlays = indexOfFlatRow(1);
    window->outlineView()->collapse(overlays);
    EXPECT_FALSE(window->treeModel().at(1)->isExpanded());
    // Shown rows: 0 title, 1 overlays (collapsed), 2 slot 1, 3 none, 4 Stochastics.
    EXPECT_EQ(window->realRowWithoutExpanding(4), technicalRow(1, 0));
    window->outlineView()->collapse(indexOfFlatRow(headingRow(1)));
    window->outlineView()->collapse(indexOfFlatRow(headingRow(2)));
    struct Case
    {
        qint32 shown, flat;
    };
    // (Slot 3's heading shown as row 4, then its "none" and kinds; then slot 4.)
    const int slotRows = 2 + ChartSettingPages::kTechnicalKindCount;
    const Case cases[] = {{-1, -1},
                          {0, 0},
                          {1, 1},
                          {2, headingRow(1)},
                          {3, headingRow(2)},
                          {4, headingRow(3)},
                          {5, noneRow(3)},
                          {4 + slotRows + 5, technicalRow(4, 3)}};
    for (const Case &c : cases)
        EXPECT_EQ(window->realRowWithoutExpanding(c.shown), c.flat) << c.shown;

    // A click on slot 3's MACD row (shown as row 13) shows its flat row
    // (49 with the twelve technical kinds of today), code 51.
    click(technicalRow(3, 7));
    EXPECT_EQ(window->selectedRow(), 13);
    EXPECT_EQ(ChartSettingRootWinCtrl::currentRow(), technicalRow(3, 7));
    EXPECT_EQ(ChartSettingRootWinCtrl::pageCode(), 51);
    EXPECT_TRUE(boolOfRow(technicalRow(3, 7)));
}

TEST_F(ChartSettingOutline, TheTemplateButtonsTooltipFollowsTheViewMenu)
{
    bool shown = false;
    TooltipSetting::setSource([&shown] { return shown; });
    open();
    EXPECT_TRUE(window->btnApplyExistTemplate()->toolTip().isEmpty());
    shown = true;
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    EXPECT_TRUE(testsupport::waitFor([&] {
        return window->btnApplyExistTemplate()->toolTip()
            == localizedString(QStringLiteral("CMWS_btnApplyTemplateTooltip"));
    }));
    shown = false;
    window->changeToolTip();
    EXPECT_TRUE(window->btnApplyExistTemplate()->toolTip().isEmpty());
}
