// The pages of the indicator settings window: for each page a table of
// edits and the record the chart gets back, the slots of one technical
// page kept apart, numbers outside their range refused on the page, the
// text-field rule and the formatters, line types, check states, the
// opacity of the colours, where the focus goes, and the wheel over the
// pages' pop-ups.
#include <QGroupBox>
#include "chart/settings/ChartSettingPage.h"
#include "chart/ChartSettingWindowTestSupport.h"
#include "chartmodel/common/ChartUtils.h"
#include "support/MouseWheel.h"
#include "support/Wait.h"
#include "ui/kit/WheelFocusRule.h"

namespace {

using Kind = ChartSettingPageKind;

// Drives the controls of the settings pages by object name and checks what arrives in the working
// copies and, after Apply or Done, in the chart. The usual path: the fixture opens the window on a
// chart, selecting a row shows its page filled from that slot's copy, leaving the row writes the
// controls back to the copy, and Apply or Done hands the copies on. The copies sit behind static
// methods of the controller and outlive a window, so a test that opens several windows resets them
// before each opening.
class ChartSettingPages_ : public ChartSettingWindowTest
{
protected:
    void setColour(const char *name, const QColor &colour) { well(name)->setColor(colour); }
    // Compares red, green and blue and leaves the alpha out, since storing a colour may change its
    // opacity. An empty colour never matches.
    static bool sameRgb(const OptionalColor &colour, const QColor &expected)
    {
        return colour && colour->red() == expected.red() && colour->green() == expected.green()
            && colour->blue() == expected.blue();
    }
};

// Three different channel values, so a record that mixed up red, green and blue would not match.
const QColor kTeal(10, 120, 130);

} // namespace

// Every kind of the indicator table has its page (makeOverlayPage or
// makeTechnicalPage builds it), under the kind's title.
TEST_F(ChartSettingPages_, EveryKindHasItsPageUnderItsTitle)
{
    for (int k = 0; k < ChartSettingPages::kKindCount; ++k) {
        const std::unique_ptr<ChartSettingPageView> page(ChartSettingPages::makePage(Kind(k), nullptr));
        const QString key = ChartSettingPages::titleKey(Kind(k));
        ASSERT_NE(page, nullptr) << key.toStdString();
        EXPECT_EQ(page->box()->title(), localizedString(key)) << key.toStdString();
    }
}

// Runs one table row per kind: open the slot's page on a default chart, edit its controls, press
// Apply without leaving the page, and read the record back from the chart. The controls therefore
// have to be read by Apply itself, not just by a change of row. The slots run from 2 to 8 across
// the technical kinds, so a page that wrote to one fixed slot would fail.
TEST_F(ChartSettingPages_, EachPagesEditsReachTheRecordOfItsSlot)
{
    struct Case
    {
        Kind kind;
        // 0 for an overlay, which has one record; 1 to 8 for a technical kind.
        int slot;
        // Runs after open(), so the names are looked up on the page that has just been shown, not
        // while the table is built.
        std::function<void()> edit;
        // Gets the chart as an argument and captures nothing, because each round replaces the
        // chart.
        std::function<void(const ChartSettings &)> check;
    };
    const std::vector<Case> cases = {
        {Kind::SMA, 0,
         [&] {
             field("smaShortValue")->setText("7");
             box("cbSMAMedium")->setChecked(true);
             popUp("comboSMALong")->setCurrentIndex(4);
             setColour("colorWellSMAShort", kTeal);
         },
         [](const ChartSettings &s) {
             const auto r = s.smaSettings();
             EXPECT_EQ(r->shortPeriod, 7);
             EXPECT_TRUE(r->showMedium);
             EXPECT_EQ(r->longLineType, 4);
             EXPECT_TRUE(sameRgb(r->shortColor, kTeal));
         }},
        {Kind::EMA, 0,
         [&] {
             field("emaMediumValue")->setText("33");
             box("cbEMALong")->setChecked(false);
             popUp("comboEMAShort")->setCurrentIndex(5);
         },
         [](const ChartSettings &s) {
             EXPECT_EQ(s.emaSettings()->mediumPeriod, 33);
             EXPECT_FALSE(s.emaSettings()->showLong);
             EXPECT_EQ(s.emaSettings()->shortLineType, 5);
         }},
        {Kind::Ichimoku, 0,
         [&] {
             field("ichiDelayValue")->setText("30");
             // Turned over rather than set, so the edit is a change whatever the default is. The
             // check then expects a value unlike init()'s, which holds as long as the chart starts
             // from the same default.
             box("cbIchiFillColor")->setChecked(!box("cbIchiFillColor")->isChecked());
             popUp("comboIchiPreB")->setCurrentIndex(2);
             setColour("colorWellIchiFill1", kTeal);
         },
         [](const ChartSettings &s) {
             const auto r = s.ichiSettings();
             EXPECT_EQ(r->delayLine, 30);
             EXPECT_NE(r->showFill, ChartSettingsIchimoku::init()->showFill);
             EXPECT_EQ(r->precedind2ndLineType, 2);
             EXPECT_TRUE(sameRgb(r->fillColor1, kTeal));
         }},
        {Kind::Bollinger, 0,
         [&] {
             field("bollStdValue")->setText("25");
             field("bollPreCValue")->setText("2.5");
             box("cbPreCFill")->setChecked(true);
             popUp("comboBollPreC")->setCurrentIndex(3);
         },
         [](const ChartSettings &s) {
             const auto r = s.bollSettings();
             EXPECT_EQ(r->stdPeriod, 25);
             EXPECT_DOUBLE_EQ(r->PreCPeriod, 2.5);
             EXPECT_TRUE(r->showPreCFill);
             EXPECT_EQ(r->PreCLineType, 3);
         }},
        {Kind::Parabolic, 0,
         [&] {
             field("paraInitValue")->setText("0.025");
             field("paraMaxValue")->setText("0.3");
             box("cbParaSell")->setChecked(false);
             popUp("comboParaBuy")->setCurrentIndex(1);
         },
         [](const ChartSettings &s) {
             const auto r = s.paraSettings();
             EXPECT_DOUBLE_EQ(r->initPeriod, 0.025);
             EXPECT_DOUBLE_EQ(r->maxPeriod, 0.3);
             EXPECT_FALSE(r->showSell);
             EXPECT_EQ(r->buyLineType, 1);
         }},
        {Kind::Envelope, 0,
         [&] {
             field("envStdValue")->setText("20");
             field("envPreAValue")->setText("1.5");
             box("cbEnvPreBFill")->setChecked(true);
         },
         [](const ChartSettings &s) {
             const auto r = s.envSettings();
             EXPECT_EQ(r->stdPeriod, 20);
             EXPECT_DOUBLE_EQ(r->PreAPeriod, 1.5);
             EXPECT_TRUE(r->showPreBFill);
         }},
        {Kind::GMMA, 0,
         [&] {
             field("gmmaLong6Value")->setText("70");
             box("cbGMMAShort3")->setChecked(false);
             popUp("comboGMMALong1")->setCurrentIndex(5);
             setColour("colorWellGMMAShort6", kTeal);
         },
         [](const ChartSettings &s) {
             const auto r = s.gmmaSettings();
             EXPECT_EQ(r->long6Period, 70);
             EXPECT_FALSE(r->showShort3);
             EXPECT_EQ(r->long1LineType, 5);
             EXPECT_TRUE(sameRgb(r->short6Color, kTeal));
         }},
        {Kind::Span, 0,
         [&] {
             field("txtSpanChikou")->setText("30");
             box("cbSpanCloud")->setChecked(!box("cbSpanCloud")->isChecked());
             popUp("popSpanB")->setCurrentIndex(2);
             setColour("colorWellSpanCloud2", kTeal);
         },
         [](const ChartSettings &s) {
             const auto r = s.spanSettings();
             EXPECT_EQ(r->spanChikouPeriod, 30);
             EXPECT_NE(r->showSpanCloud, ChartSettingsSpan::init()->showSpanCloud);
             EXPECT_EQ(r->spanBLineType, 2);
             EXPECT_TRUE(sameRgb(r->spanCloud2Color, kTeal));
         }},
        {Kind::SuperBollinger, 0,
         [&] {
             field("txtSBollTP")->setText("25");
             field("txtSBollChikouLine")->setText("26");
             box("cbSBollFillMinus2")->setChecked(!box("cbSBollFillMinus2")->isChecked());
             popUp("popSBollPlus1")->setCurrentIndex(3);
         },
         [](const ChartSettings &s) {
             const auto r = s.sbollSettings();
             EXPECT_EQ(r->sbollTPPeriod, 25);
             EXPECT_EQ(r->sbollChikouLinePeriod, 26);
             EXPECT_NE(r->showSBollFillMinus2, ChartSettingsSBoll::init()->showSBollFillMinus2);
             EXPECT_EQ(r->sbollPlus1LineType, 3);
         }},
        {Kind::HLBand, 0,
         [&] {
             field("lblPeriodHBand")->setText("55");
             field("lblPeriodLBand")->setText("13");
             box("cbShowIntermedia")->setChecked(false);
             popUp("comboLineTypeIntermedia")->setCurrentIndex(1);
         },
         [](const ChartSettings &s) {
             const auto r = s.hlSettings();
             EXPECT_EQ(r->periodHBand, 55);
             EXPECT_EQ(r->periodLBand, 13);
             EXPECT_FALSE(r->showIntermedia);
             EXPECT_EQ(r->lineTypeIntermedia, 1);
         }},
        {Kind::Stochastics, 3,
         [&] {
             field("StoSDValue")->setText("5");
             box("cbStoSD")->setChecked(true);
             popUp("comboStoD")->setCurrentIndex(2);
             setColour("colorWellStoK", kTeal);
         },
         [](const ChartSettings &s) {
             // Slot 3 is read back with stoSettings3(); slot 1 has the accessor without a number,
             // stoSettings().
             const auto r = s.stoSettings3();
             EXPECT_EQ(r->sdPeriod, 5);
             EXPECT_TRUE(r->showSD);
             EXPECT_EQ(r->dLineType, 2);
             EXPECT_TRUE(sameRgb(r->kColor, kTeal));
         }},
        {Kind::RSI, 4,
         [&] {
             field("rsiMidlleValue")->setText("21");
             box("cbRSIMiddle")->setChecked(true);
         },
         [](const ChartSettings &s) {
             EXPECT_EQ(s.rsiSettings4()->mediumPeriod, 21);
             EXPECT_TRUE(s.rsiSettings4()->showMedium);
         }},
        {Kind::RateDeviation, 5,
         [&] {
             field("rateLongvalue")->setText("34");
             popUp("comboRateShort")->setCurrentIndex(0);
         },
         [](const ChartSettings &s) {
             EXPECT_EQ(s.rateSettings5()->longPeriod, 34);
             EXPECT_EQ(s.rateSettings5()->shortLineType, 0); // default 1
         }},
        {Kind::Psychological, 6,
         [&] {
             field("psySlowPCIValue")->setText("6");
             box("cbPsyPercentPCI")->setChecked(true);
         },
         [](const ChartSettings &s) {
             EXPECT_EQ(s.psySettings6()->slowPCI, 6);
             EXPECT_TRUE(s.psySettings6()->showPercentPCI);
         }},
        {Kind::DMI, 7,
         [&] {
             field("dmiTRValue")->setText("3");
             field("dmiAdxrValue")->setText("10");
             box("cbDMIAdxr")->setChecked(true);
             popUp("comboDMIMdi")->setCurrentIndex(4);
         },
         [](const ChartSettings &s) {
             const auto r = s.dmiSettings7();
             EXPECT_EQ(r->tr, 3);
             EXPECT_EQ(r->adxr, 10);
             EXPECT_TRUE(r->showADXR);
             EXPECT_EQ(r->mdiLineType, 4);
         }},
        {Kind::RCI, 8,
         [&] {
             field("rciMiddleValue")->setText("12");
             popUp("comboRCILong")->setCurrentIndex(5);
         },
         [](const ChartSettings &s) {
             EXPECT_EQ(s.rciSettings8()->mediumPeriod, 12);
             EXPECT_EQ(s.rciSettings8()->longLineType, 5);
         }},
        {Kind::ROC, 2,
         [&] {
             field("rocLongValue")->setText("100");
             box("cbROCMiddle")->setChecked(true);
         },
         [](const ChartSettings &s) {
             EXPECT_EQ(s.rocSettings2()->longPeriod, 100);
             EXPECT_TRUE(s.rocSettings2()->showMedium);
         }},
        {Kind::MACD, 3,
         [&] {
             field("macdEMAShortValue")->setText("10");
             field("macdEMASignalValue")->setText("7");
             box("cbMACDBar")->setChecked(false);
             setColour("colorWellMACDBarUpFill", kTeal);
         },
         [](const ChartSettings &s) {
             const auto r = s.macdSettings3();
             EXPECT_EQ(r->shortEMA, 10);
             EXPECT_EQ(r->signal, 7);
             EXPECT_FALSE(r->showBar);
             EXPECT_TRUE(sameRgb(r->fillBarUpColor, kTeal));
         }},
        {Kind::Williams, 4,
         [&] {
             field("willamShortValue")->setText("8");
             box("cbWillamShort")->setChecked(true);
             popUp("coboWillamMiddle")->setCurrentIndex(3);
         },
         [](const ChartSettings &s) {
             const auto r = s.willamSettings4();
             EXPECT_EQ(r->shortPeriod, 8);
             EXPECT_TRUE(r->showShort);
             EXPECT_EQ(r->mediumLineType, 3);
         }},
        {Kind::UltimateOscillator, 5,
         [&] {
             field("UOSIValue2")->setText("20");
             box("cbUOSI")->setChecked(false);
             popUp("coboUOSI")->setCurrentIndex(2);
         },
         [](const ChartSettings &s) {
             const auto r = s.uosiSettings5();
             EXPECT_EQ(r->uosiValue2, 20);
             EXPECT_FALSE(r->showUOSI);
             EXPECT_EQ(r->uosiLineType, 2);
         }},
        {Kind::RVI, 6,
         [&] {
             field("rviOffset")->setText("12");
             box("cbRVISignal")->setChecked(false);
             popUp("comboRVISignal")->setCurrentIndex(4);
         },
         [](const ChartSettings &s) {
             const auto r = s.rviSettings6();
             EXPECT_EQ(r->offset, 12);
             EXPECT_FALSE(r->showSignal);
             EXPECT_EQ(r->signalLineType, 4);
         }},
        {Kind::HeikinAshi, 7,
         [&] {
             box("cbHekeinCandleFillNeg")->setChecked(false);
             setColour("colorWellHekeinCandleConcurrent", kTeal);
         },
         [](const ChartSettings &s) {
             EXPECT_FALSE(s.heikenSettings7()->showDownFill);
             EXPECT_TRUE(sameRgb(s.heikenSettings7()->candleNoChangeColor, kTeal));
         }},
    };
    // A new kind needs a row of its own in the table, or the test stops here before it opens a
    // window.
    ASSERT_EQ(int(cases.size()), ChartSettingPages::kKindCount);
    for (const Case &c : cases) {
        SCOPED_TRACE(ChartSettingPages::titleKey(c.kind).toStdString());
        // The working copies outlive the window, so without this the edits of the row before would
        // still be there.
        ChartSettingRootWinCtrl::resetSharedStateForTesting();
        // The new chart has to be in place before open(), where the window takes its values.
        chart = ChartSettings::initDefautValueWithBlackBG();
        receiver.applied.clear();
        const auto untouched = ChartSettings::initDefautValueWithBlackBG();
        open(rowOf(c.kind, c.slot));
        c.edit();
        window->pushBtnApply();
        ASSERT_EQ(receiver.applied.size(), 1);
        c.check(*chart);
        // The other slots of a technical kind keep their values.
        if (!ChartSettingPages::isOverlay(c.kind)) {
            // Slot 1 is compared unless it is the one edited: an edit in slot 3 gives other = 1,
            // an edit in slot 1 would give 2.
            const int other = c.slot == 1 ? 2 : 1;
            // The two charts hold separate record objects, so they are compared by archived bytes,
            // which covers the archived fields without naming them.
            const QByteArray before = platform::KeyedArchiver::archivedDataWithRootObject(
                *ChartSettingPages::record(*untouched, {c.kind, other}));
            const QByteArray after = platform::KeyedArchiver::archivedDataWithRootObject(
                *ChartSettingPages::record(*chart, {c.kind, other}));
            EXPECT_EQ(before, after);
        }
    }
}

// One view serves the eight Stochastics slots, so a change of row has to save the controls to the
// old slot's copy before filling them from the new one. Slot 1 gets 11 and D off, slot 2 must
// still show 9 and D on, and going back must bring 11 and D off again.
TEST_F(ChartSettingPages_, OnePageServesEverySlotWithItsOwnCopy)
{
    open(technicalRow(1, 0));
    ChartSettingPageView *page = window->shownPage();
    field("StoKValue")->setText("11");
    box("cbStoD")->setChecked(false);
    select(technicalRow(2, 0));
    EXPECT_EQ(window->shownPage(), page); // not built again
    EXPECT_EQ(field("StoKValue")->text(), QStringLiteral("9"));
    EXPECT_TRUE(box("cbStoD")->isChecked());
    EXPECT_EQ(copyOf<ChartSettingsStochastic>(Kind::Stochastics, 1)->kPeriod, 11);
    EXPECT_FALSE(copyOf<ChartSettingsStochastic>(Kind::Stochastics, 1)->showD);
    EXPECT_EQ(copyOf<ChartSettingsStochastic>(Kind::Stochastics, 2)->kPeriod, 9);
    select(technicalRow(1, 0));
    EXPECT_EQ(field("StoKValue")->text(), QStringLiteral("11"));
    EXPECT_FALSE(box("cbStoD")->isChecked());

    // Done: every Stochastics slot written, as new records; RSI never shown, untouched.
    const auto rsi5 = chart->rsiSettings5();
    // Slot 7 is never selected here; its new record shows that Done writes by kind, not by slot
    // shown.
    const auto sto7 = chart->stoSettings7();
    window->pushBtnDone();
    EXPECT_EQ(chart->stoSettings()->kPeriod, 11);
    EXPECT_EQ(chart->stoSettings2()->kPeriod, 9);
    EXPECT_NE(chart->stoSettings7(), sto7);
    EXPECT_EQ(chart->rsiSettings5(), rsi5);
    EXPECT_FALSE(window->isVisible());
}

// Selecting and clicking are separate steps: the first shows the page, the second also chooses the
// radio button and shows the same page again. The typed 15 is still only in the field at that
// moment, so it has to be saved before the page is filled again, or the copy's old value would
// replace it.
TEST_F(ChartSettingPages_, ChoosingTheSelectedRowAgainKeepsWhatWasTyped)
{
    open(overlayRow(0));
    select(technicalRow(1, 0)); // by the keys: the radio stays as it was
    field("StoKValue")->setText("15");
    click(technicalRow(1, 0)); // now chosen for slot 1, the page shown again
    EXPECT_TRUE(boolOfRow(technicalRow(1, 0)));
    EXPECT_EQ(field("StoKValue")->text(), QStringLiteral("15"));
    EXPECT_EQ(copyOf<ChartSettingsStochastic>(Kind::Stochastics, 1)->kPeriod, 15);
}

// For each field, a bad value blocks a change of row, Apply and Done, and leaves the copy as it
// was; the value 1 then lets the row change and Done go on. 1 is the lowest value allowed, so this
// also shows that the limit itself is accepted.
TEST_F(ChartSettingPages_, ANumberOutsideItsRangeIsRefusedOnThePage)
{
    struct Case
    {
        Kind kind;
        int slot;
        const char *field;
        const char *text;
        const char *low;
        const char *high;
    };
    const Case cases[] = {
        {Kind::Stochastics, 1, "StoKValue", "0", "1", "1000"},
        {Kind::HLBand, 0, "lblPeriodHBand", "", "1", "1000"},
        {Kind::RVI, 2, "rviOffset", "0", "1", "1000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        ChartSettingRootWinCtrl::resetSharedStateForTesting();
        chart = ChartSettings::initDefautValueWithBlackBG();
        receiver.applied.clear();
        const qint32 row = rowOf(c.kind, c.slot);
        open(row);
        const auto before = platform::KeyedArchiver::archivedDataWithRootObject(
            *ChartSettingRootWinCtrl::workingCopy({c.kind, c.slot}));
        QLineEdit *refused = field(c.field);
        refused->setText(QLatin1String(c.text)); // as a paste past the formatter would leave it
        // Leaving the page is refused: the row, the page and the copy stay.
        select(headingRow(8));
        // A heading row normally keeps the page and just moves the selection. Here even that is
        // refused, because the move would save the page.
        EXPECT_EQ(window->selectedRow(), row);
        EXPECT_EQ(ChartSettingRootWinCtrl::pageCode(), ChartSettingPages::pageCodeOf(c.kind, c.slot));
        EXPECT_TRUE(window->rangeMessageLabel()->isVisible());
        EXPECT_TRUE(window->rangeMessageLabel()->text().contains(QLatin1String(c.low)));
        EXPECT_TRUE(window->rangeMessageLabel()->text().contains(QLatin1String(c.high)));
        EXPECT_EQ(window->focusWidget(), refused);
        EXPECT_EQ(platform::KeyedArchiver::archivedDataWithRootObject(
                      *ChartSettingRootWinCtrl::workingCopy({c.kind, c.slot})),
                  before);
        // Done and Apply hand the chart nothing.
        window->pushBtnApply();
        window->pushBtnDone();
        EXPECT_TRUE(receiver.applied.isEmpty());
        EXPECT_TRUE(window->isVisible());
        // Put right, the page is left and Done goes through.
        refused->setText(QStringLiteral("1"));
        select(headingRow(8));
        EXPECT_FALSE(window->rangeMessageLabel()->isVisible());
        window->pushBtnDone();
        // One, from this Done: the refused Apply and Done above have added nothing.
        EXPECT_EQ(receiver.applied.size(), 1);
    }
}

// Above its limit a field's formatter shows the limit at once, so such a
// value never reaches the page's check: the limit is what is read back.
TEST_F(ChartSettingPages_, ANumberAboveItsLimitBecomesTheLimit)
{
    struct Case
    {
        Kind kind;
        int slot;
        const char *field;
        const char *typed;
        const char *shown;
        double stored;
    };
    // The limits differ by field: 100 for a Bollinger band width, 1000 for the envelope's, 1 for
    // the Parabolic maximum. The 1000.5 shows that a fraction above the limit is cut as well.
    const Case cases[] = {
        {Kind::Bollinger, 0, "bollPreAValue", "150", "100", 100},
        {Kind::Envelope, 0, "envPreBValue", "1000.5", "1000", 1000},
        {Kind::Parabolic, 0, "paraMaxValue", "1.5", "1", 1},
        {Kind::RVI, 2, "rviOffset", "1001", "1000", 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        ChartSettingRootWinCtrl::resetSharedStateForTesting();
        chart = ChartSettings::initDefautValueWithBlackBG();
        open(rowOf(c.kind, c.slot));
        QLineEdit *edited = field(c.field);
        edited->setText(QLatin1String(c.typed));
        EXPECT_EQ(edited->text(), QLatin1String(c.shown));
        select(headingRow(8));
        EXPECT_EQ(window->selectedRow(), headingRow(8));
        EXPECT_FALSE(window->rangeMessageLabel()->isVisible());
        // The copy comes back as the common record type, so each kind casts it to its own to reach
        // the field.
        const auto copy = ChartSettingRootWinCtrl::workingCopy({c.kind, c.slot});
        switch (c.kind) {
        case Kind::Bollinger:
            EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<ChartSettingsBoll>(copy)->PreAPeriod, c.stored);
            break;
        case Kind::Envelope:
            EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<ChartSettingsEnvelop>(copy)->PreBPeriod, c.stored);
            break;
        case Kind::Parabolic:
            EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<ChartSettingsParabolic>(copy)->maxPeriod, c.stored);
            break;
        // RVI is the one kind left. A further kind in the table needs a case of its own, because
        // the cast to ChartSettingsRVI would give a null pointer for it.
        default:
            EXPECT_EQ(std::dynamic_pointer_cast<ChartSettingsRVI>(copy)->offset, qint32(c.stored));
            break;
        }
    }
}

// The bad values are in slots 5 and 6 while slot 1 is the one shown, so no field displays or
// checks them. Opening the Stochastics page still makes Done write the other slots of that kind,
// and on the way a period of 0 is raised to 1, the lowest allowed, and the line type 40 becomes 0,
// the first of the six.
TEST_F(ChartSettingPages_, DoneNeverHandsTheChartAPeriodOutsideItsRange)
{
    // A chart whose records were made in code, not read from a file.
    chart->stoSettings5()->kPeriod = 0;
    chart->stoSettings6()->dLineType = 40;
    open(technicalRow(1, 0));
    window->pushBtnDone();
    EXPECT_EQ(chart->stoSettings5()->kPeriod, 1);
    EXPECT_EQ(chart->stoSettings6()->dLineType, 0);
}

// Covers what a text field holds during and after editing. While typing, the formatter refuses or
// limits a new text; when the focus leaves, an empty field gets back the last text accepted, or
// the one from before the editing if none was. What was accepted carries over from step to step,
// so the order of the steps matters.
TEST_F(ChartSettingPages_, TheFieldRuleAndTheFormatters)
{
    open(technicalRow(1, 0));
    QLineEdit *k = field("StoKValue");
    QLineEdit *d = field("StoDValue");
    QCheckBox *other = box("cbStoK");
    struct Case
    {
        QLineEdit *field;
        const char *typed;
        const char *afterLeaving;
    };
    // The K field starts each of its rows at 9 and the D field at 3. 1234 is above the limit and
    // shows 1000, while 05 is left as typed, because a leading zero is refused only when another 0
    // follows.
    const Case cases[] = {
        {k, "", "9"},                         // emptied: its text before the editing
        {k, "0", "9"},                        // "0" is never kept in a period field
        {k, "1234", "1000"}, {k, "05", "05"}, // read as 5
        {k, "00", "9"},                       // the second 0 refused, the first not kept
        {d, "12", "12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        c.field->setText(c.field == k ? QStringLiteral("9") : QStringLiteral("3"));
        type(c.field, QLatin1String(c.typed));
        other->setFocus();
        EXPECT_EQ(c.field->text(), QLatin1String(c.afterLeaving));
    }
    // The last text accepted while typing wins over the text before.
    k->setText(QStringLiteral("9"));
    type(k, QStringLiteral("14"));
    k->selectAll();
    // Leaves the field empty. What comes back is 14, the last text accepted, not the 9 from before
    // the typing.
    QTest::keyClick(k, Qt::Key_Backspace);
    other->setFocus();
    EXPECT_EQ(k->text(), QStringLiteral("14"));
    // An empty field never typed in takes the last text accepted in any field.
    d->setText(QString());
    d->setFocus();
    other->setFocus();
    // The 14 is the one typed into k above, so this step relies on the one before.
    EXPECT_EQ(d->text(), QStringLiteral("14"));
    // Moving to the heading saves the page, so the 14 filled in reaches the record too.
    select(headingRow(1));
    EXPECT_EQ(copyOf<ChartSettingsStochastic>(Kind::Stochastics, 1)->dPeriod, 14);

    // A band field keeps a typed "0"; "00" cannot be typed; a width above 100 shows 100.
    select(overlayRow(3));
    QLineEdit *band = field("bollPreAValue");
    EXPECT_EQ(band->text(), QStringLiteral("2.00"));
    type(band, QStringLiteral("00"));
    box("cbBollStd")->setFocus();
    EXPECT_EQ(band->text(), QStringLiteral("0"));
    type(band, QStringLiteral("150"));
    EXPECT_EQ(band->text(), QStringLiteral("100"));
    type(band, QStringLiteral("0.5"));
    select(headingRow(1));
    EXPECT_DOUBLE_EQ(copyOf<ChartSettingsBoll>(Kind::Bollinger)->PreAPeriod, 0.5);
}

// The six line styles have the indexes 0 to 5. A stored 9 lies outside and is shown as 0, a stored
// 5 is the last valid one and is kept, and a pop-up with nothing selected, index -1, is stored as
// 0. A half-checked box counts as checked.
TEST_F(ChartSettingPages_, LineTypesAndCheckStates)
{
    chart->stoSettings()->kLineType = 9;
    chart->stoSettings()->dLineType = 5;
    open(technicalRow(1, 0));
    EXPECT_EQ(popUp("comboStoK")->currentIndex(), 0);
    EXPECT_EQ(popUp("comboStoK")->count(), 6);
    EXPECT_EQ(popUp("comboStoK")->itemText(0), localizedString(QStringLiteral("CSCD_ComboNormalLineThin")));
    EXPECT_EQ(popUp("comboStoD")->currentIndex(), 5);
    popUp("comboStoSD")->setCurrentIndex(-1);
    box("cbStoSD")->setTristate(true);
    box("cbStoSD")->setCheckState(Qt::PartiallyChecked);
    // Going to slot 2 saves the controls; coming back fills the same view again, which would add
    // six more items if the old ones were not cleared.
    select(technicalRow(2, 0));
    select(technicalRow(1, 0));
    EXPECT_EQ(popUp("comboStoK")->count(), 6); // filled again, still six
    const auto copy = copyOf<ChartSettingsStochastic>(Kind::Stochastics, 1);
    EXPECT_EQ(copy->kLineType, 0);
    EXPECT_EQ(copy->dLineType, 5);
    EXPECT_EQ(copy->sdLineType, 0);
    EXPECT_TRUE(copy->showSD);
}

// Follows the opacity through the archive, the copy and the well. The archive drops it, so a new
// working copy and the applied chart are opaque. Saving a page keeps the well's opacity for a
// line, here 0.5, but sets the bar fills and the Ichimoku cloud to 0.3, and these are shown opaque
// again. The span model's cloud keeps the well's opacity as a line does.
TEST_F(ChartSettingPages_, TheOpacityOfTheColours)
{
    QColor halfRed(255, 0, 0);
    // QColor keeps opacity as a 16-bit integer, so 0.5 comes back as about 0.500008; hence the
    // tolerance of 0.01 in the checks.
    halfRed.setAlphaF(0.5);
    chart->macdSettings()->macdColor = halfRed;
    open(technicalRow(1, 7));
    // The working copy came through the archive: opaque.
    EXPECT_DOUBLE_EQ(well("colorWellMACD")->color().alphaF(), 1.0);
    QColor blue(0, 0, 255);
    blue.setAlphaF(0.5);
    well("colorWellMACD")->setColor(blue);
    well("colorWellMACDBarUpFill")->setColor(blue);
    QColor faint(0, 255, 0);
    faint.setAlphaF(0.1);
    well("colorWellMACDSignal")->setColor(faint); // a well holds no colour below 0.3
    select(headingRow(1));
    auto copy = copyOf<ChartSettingsMACD>(Kind::MACD, 1);
    EXPECT_NEAR(copy->macdColor->alphaF(), 0.5, 0.01);
    EXPECT_NEAR(copy->signalColor->alphaF(), 0.3, 0.01);
    EXPECT_NEAR(copy->fillBarUpColor->alphaF(), 0.3, 0.01);
    EXPECT_NEAR(copy->fillBarDownColor->alphaF(), 0.3, 0.01); // untouched, stored at 0.3 too
    select(technicalRow(1, 7));
    // Stored at 0.3, yet the well shows it opaque; the line colour checked next keeps its 0.5.
    EXPECT_DOUBLE_EQ(well("colorWellMACDBarUpFill")->color().alphaF(), 1.0);
    EXPECT_NEAR(well("colorWellMACD")->color().alphaF(), 0.5, 0.01);

    // The Ichimoku cloud is stored at 0.3, shown opaque; the span model's keeps the well's.
    select(overlayRow(2));
    // The cloud is not edited here; passing through the page is enough to store it at 0.3.
    EXPECT_DOUBLE_EQ(well("colorWellIchiFill1")->color().alphaF(), 1.0);
    select(overlayRow(7));
    well("colorWellSpanCloud1")->setColor(blue);
    select(headingRow(1));
    EXPECT_NEAR(copyOf<ChartSettingsIchimoku>(Kind::Ichimoku)->fillColor1->alphaF(), 0.3, 0.01);
    EXPECT_NEAR(copyOf<ChartSettingsIchimoku>(Kind::Ichimoku)->fillColor2->alphaF(), 0.3, 0.01);
    EXPECT_NEAR(copyOf<ChartSettingsSpan>(Kind::Span)->spanCloud1Color->alphaF(), 0.5, 0.01);

    // What the chart gets has come through the archive again: opaque.
    window->pushBtnApply();
    EXPECT_DOUBLE_EQ(chart->macdSettings()->fillBarUpColor->alphaF(), 1.0);
    // The copy held 0.5 for this line colour, so the 1.0 comes from the archive, not from the
    // page.
    EXPECT_DOUBLE_EQ(chart->macdSettings()->macdColor->alphaF(), 1.0);
    EXPECT_DOUBLE_EQ(chart->ichiSettings()->fillColor1->alphaF(), 1.0);
}

// Walks through the rows in one window without resetting anything between them, so the order of
// the table is part of the test. RVI and Heikin-Ashi each appear twice with different results, so
// a row moved or given another slot need not lead to the same control.
TEST_F(ChartSettingPages_, WhereTheFocusGoes)
{
    struct Case
    {
        qint32 row;
        const char *focus; // null: it stays on the outline
    };
    const Case cases[] = {
        {overlayRow(0), "cbSMAShort"},
        {overlayRow(4), "paraInitValue"},
        {technicalRow(1, 4), "dmiTRValue"},
        {technicalRow(1, 7), "macdEMAShortValue"},
        {technicalRow(1, 10), "cbRVI"},
        {technicalRow(2, 10), "rviOffset"},
        {technicalRow(3, 11), "cbHekeinCandleFillPos"},
        {technicalRow(4, 11), nullptr},
    };
    open(1); // the overlay heading: no page yet, so the first case is a change of row
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // Put back on the outline each time, or the control from the row before could pass for the
        // result, above all in the row that expects no move.
        window->outlineView()->setFocus();
        select(c.row);
        // Asked of the window, not of the application, so the answer does not depend on the window
        // being active.
        QWidget *focus = window->focusWidget();
        ASSERT_NE(focus, nullptr);
        if (c.focus)
            EXPECT_EQ(focus->objectName(), QLatin1String(c.focus));
        else
            EXPECT_EQ(focus, window->outlineView());
    }
}

// The line-type pop-up of every page: the six styles by their texts, the
// item of the style selected, filled anew each time it is shown.
TEST(ChartSettingControls, TheLineStylePopUpHasSixItems)
{
    QComboBox popUp;
    ChartSettingControls::showLineType(&popUp, 4);
    // The second call must replace the items: adding to them would give twelve.
    ChartSettingControls::showLineType(&popUp, 4);
    ASSERT_EQ(popUp.count(), 6);
    EXPECT_EQ(popUp.currentIndex(), 4);
    EXPECT_EQ(ChartSettingControls::lineTypeOf(&popUp), 4);
    EXPECT_EQ(ChartUtils::lineTypeTextKey(4), QStringLiteral("CSCD_ComboDottedLineThick"));
    EXPECT_NE(popUp.itemText(0), QStringLiteral("CSCD_ComboNormalLineThin")); // the table has the text
}

// A wheel over a pop-up of a page (a line type, a price, a period kind) that
// does not have the focus leaves its choice.
TEST_F(ChartSettingPages_, AWheelOverAPopUpOfAPageLeavesItsChoice)
{
    // Not named again: it works by existing, so it has to live as long as the wheel is tried.
    const WheelFocusRule rule;
    open();
    // Counts the pop-ups found on the pages. The list of changed ones is also empty when a page
    // has none, so the total shows at the end that the check had something to work on.
    int looked = 0;
    for (int k = 0; k < ChartSettingPages::kKindCount; ++k) {
        const auto kind = Kind(k);
        SCOPED_TRACE(ChartSettingPages::titleKey(kind).toStdString());
        select(rowOf(kind, 1));
        ASSERT_NE(window->shownPage(), nullptr);
        ASSERT_TRUE(testsupport::settleLayouts(window.get()));
        looked += int(window->shownPage()->findChildren<QComboBox *>().size());
        EXPECT_EQ(testsupport::popUpsTheWheelChanges(window.get()), QStringList());
    }
    EXPECT_GT(looked, 10);
}
