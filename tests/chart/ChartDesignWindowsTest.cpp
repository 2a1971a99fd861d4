// The chart's design window with its four pages, the display switches and
// the price-axis scale dialog: what each writes into the chart's settings
// and when, what reaches the pane, the rules of their controls, and the
// chart family's answer that opens them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QFontInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <limits>
#include <tuple>
#include "ChartSettingWindowTestSupport.h"
#include "ChartViewTestSupport.h"
#include "chart/design/ChartDesignSettingWinCtrl.h"
#include "chart/design/ChartDetailSettingViewCtrl.h"
#include "chart/design/ChartDisplaySettingDlg.h"
#include "chart/design/CustomComboBoxCellViewCtrl.h"
#include "chart/design/PriceAxisScaleSettingDlgCtrl.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/series/ChartViewData.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

using testsupport::waitFor;

// Runs `act` on the modal window of the class once it shows (the poll runs
// from the modal loop).
template <class Window>
void whenModal(std::function<void(Window *)> act)
{
    // The timer has no parent, so it outlives this call and fires inside the modal loop that the
    // test enters next. Call whenModal before the call that opens the window, because that one
    // returns only after the window has closed.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *shown = qobject_cast<Window *>(QApplication::activeModalWidget());
        // The cast gives null both when no modal window is up and when the one on top is of
        // another class. In either case the timer keeps polling.
        if (!shown || !shown->isVisible())
            return;
        // Stopped before `act` runs, since `act` may click through handlers that process events
        // and a later tick would run it a second time. The timer is inside its own signal here, so
        // it is released with deleteLater and not deleted directly.
        timer->stop();
        timer->deleteLater();
        act(shown);
    });
    timer->start(5);
}

// Counts the two answers of the switches dialog separately, so that a test can show that one
// button reports once and does not report as the other.
class RecordingSwitches : public ChartSettingDisplayDlgDelegate
{
public:
    void actDecideChartDisplaySettingDlg() override { ++decided; }
    void actCancelChartDisplaySettingDlg() override { ++cancelled; }
    int decided = 0;
    int cancelled = 0;
};

// Keeps the records that Done hands over, in order, so that a test can check both how many came
// and that each is the very object the dialog was given.
class RecordingScale : public ChartPriceDelegate
{
public:
    void actDonePriceScaleDlg(const std::shared_ptr<ChartSettingsPriceAxisScale> &settings) override
    {
        done.append(settings);
    }
    QList<std::shared_ptr<ChartSettingsPriceAxisScale>> done;
};

// The chart a window works on: its settings, a container drawing them, and
// the window's delegate applying them as the chart screen does.
class AppliedChart : public RecordingChart
{
public:
    // Stays null until showChart() runs. Tests that only look at the settings do without a
    // container, and applySetting then just records the call.
    std::unique_ptr<ChartViewContainer> container;
    void applySetting(const std::shared_ptr<ChartSettings> &s) override
    {
        // Recorded first and in both cases, so `applied` counts each hand-over whether or not a
        // container is there to draw it.
        RecordingChart::applySetting(s);
        if (container)
            container->applySetting(s);
    }
};

// Shared ground for the tests: `settings` comes from the base fixture and is the object the
// windows edit, while `chart` plays the delegate. Tests that check what the pane draws call
// showChart() first.
class ChartDesignWindows : public ChartPaneTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the next line already writes to `settings`.
        ChartPaneTest::SetUp();
        // One technical chart is chosen, so a container built on these settings has a stacked pane
        // below the price pane. The Apply test counts on finding exactly one.
        settings->techType1 = ChartSettings::TechRSI;
    }
    void TearDown() override
    {
        // The tooltip source is shared by the whole process, and a test may have set one that
        // refers to its own local variable. It is cleared here so that nothing asks it after that
        // variable is gone.
        TooltipSetting::setSource({});
        // The container is released while the base fixture's set-up still stands, and only then is
        // that taken down.
        chart.container.reset();
        ChartPaneTest::TearDown();
    }
    // A container on the settings, with bars.
    void showChart()
    {
        chart.container = std::make_unique<ChartViewContainer>(QRectF(0, 0, 900, 600), settings);
        // With this attribute the widget goes through show and layout without a window appearing
        // on the screen.
        chart.container->setAttribute(Qt::WA_DontShowOnScreen);
        chart.container->show();
        // The bars are installed only once the container reports its first load, and the layouts
        // are then left to settle. Tests can therefore read the price range right after
        // showChart() returns.
        ASSERT_TRUE(waitFor([&] { return chart.container->firstLoaded(); }));
        chart.container->loading().installBars(makeBars(200, 150.0, 60, tokyo("2026.01.13.10.00.00")));
        ASSERT_TRUE(testsupport::settleLayouts(chart.container.get()));
    }
    template <class T>
    static T *child(QWidget *in, const char *name)
    {
        // Looks through the whole tree below `in` for both type and object name. Renaming a
        // control in a window therefore breaks the tests that fetch it here, and the failure
        // prints the name that was looked for.
        T *found = in->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    AppliedChart chart;
};

// ---- display switches -------------------------------------------------------------

TEST_F(ChartDesignWindows, SwitchesAreWrittenAtDecideOnlyAndCancelWritesNothing)
{
    // The dialog works on this same record, so the pointer held here shows at once whether
    // something was written to it.
    auto record = settings->displayDlgSettings();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->averagePriceDisplayPosition, 1);
    RecordingSwitches delegate;
    {
        ChartDisplaySettingDlg dialog(record);
        dialog.setSettingDisplayDlgDelegate(&delegate);
        // A new chart's switches, and the label on the price axis.
        const bool expected[] = {true, true, false, false, false, true, false, true, false};
        // The expected list follows the order of the Switch enum, so a switch added or moved there
        // needs the same change in the list.
        for (int i = 0; i < ChartDisplaySettingDlg::kSwitchCount; ++i)
            EXPECT_EQ(dialog.checkBox(ChartDisplaySettingDlg::Switch(i))->isChecked(), expected[i]) << i;
        EXPECT_EQ(dialog.cbAveragePriceDisplayPosition()->selectedTag(), 1);
        dialog.cbDisplayPosition()->click();
        // Tag 1 is selected at this point. Choosing tag 0 gives Cancel a changed position to
        // discard as well as a changed check box.
        dialog.cbAveragePriceDisplayPosition()->clickCell(dialog.cbAveragePriceDisplayPosition()->cellWithTag(0));
        EXPECT_FALSE(record->displayPosition); // nothing before Decide
        QTest::mouseClick(dialog.btnCancel(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Read after the dialog has been destroyed, so this also covers destruction: closing by Cancel
    // reports once, and going out of scope adds no second report.
    EXPECT_EQ(delegate.cancelled, 1);
    EXPECT_EQ(delegate.decided, 0);
    EXPECT_FALSE(record->displayPosition);
    EXPECT_EQ(record->averagePriceDisplayPosition, 1);

    ChartDisplaySettingDlg dialog(record);
    dialog.setSettingDisplayDlgDelegate(&delegate);
    // Flips the switches from the state the first dialog opened with: the four that were on go off
    // and four of the five that were off go on. The turning-point alert is left out because its
    // box depends on the prices box, which this loop switches off.
    for (int i = 0; i < ChartDisplaySettingDlg::kSwitchCount; ++i)
        if (i != ChartDisplaySettingDlg::DisplayTurningPointAlert)
            dialog.checkBox(ChartDisplaySettingDlg::Switch(i))->click();
    dialog.cbAveragePriceDisplayPosition()->clickCell(dialog.cbAveragePriceDisplayPosition()->cellWithTag(0));
    QTest::mouseClick(dialog.btnDecide(), Qt::LeftButton);
    EXPECT_EQ(delegate.decided, 1);
    // The five that must now be off: the four that started on, and the alert that was not clicked.
    EXPECT_FALSE(record->displayComment || record->displayAlert || record->displayPriceAtTurningPoint
                 || record->displayCurrentRate || record->displayTurningPointAlert);
    EXPECT_TRUE(record->displayPosition && record->displayOpenOrder && record->displayCloseOrder
                && record->displayAverageContractPrice);
    EXPECT_EQ(record->averagePriceDisplayPosition, 0);
    // Decide fills the existing record and does not replace it, so whoever holds the pointer sees
    // the new values.
    EXPECT_EQ(settings->displayDlgSettings(), record); // in place
}

TEST_F(ChartDesignWindows, TheTurningPointAlertNeedsThePricesAtTurningPoints)
{
    auto record = settings->displayDlgSettings();
    // The record is given a pair the dialog does not allow, the alert on without the prices, to
    // see how it opens on such a state.
    record->displayPriceAtTurningPoint = false;
    record->displayTurningPointAlert = true;
    ChartDisplaySettingDlg dialog(record);
    QCheckBox *prices = dialog.cbDisplayPriceAtTurningPoint();
    QCheckBox *alert = dialog.cbDisplayTurningPointAlert();
    // Opens with both off, the alert not to be ticked.
    EXPECT_FALSE(prices->isChecked());
    EXPECT_FALSE(alert->isChecked());
    EXPECT_FALSE(alert->isEnabled());
    // The prices on: the alert may be ticked, and stays off until it is.
    prices->click();
    EXPECT_TRUE(alert->isEnabled());
    EXPECT_FALSE(alert->isChecked());
    alert->click();
    EXPECT_TRUE(alert->isChecked());
    // The prices off again take the alert with them.
    prices->click();
    EXPECT_FALSE(alert->isChecked());
    EXPECT_FALSE(alert->isEnabled());
    // Decide writes what the boxes show. The alert that was on in the record becomes off, although
    // the user's clicks ended where the dialog had opened.
    dialog.btnDecideClicked();
    EXPECT_FALSE(record->displayTurningPointAlert);
    EXPECT_FALSE(record->displayPriceAtTurningPoint);
}

TEST_F(ChartDesignWindows, TooltipsFollowTheViewMenusSwitchWhileOpen)
{
    bool shown = false;
    // The source is a function, so flipping the local variable changes its answer. The windows
    // pick that up when the notification is posted.
    TooltipSetting::setSource([&shown] { return shown; });
    ChartDisplaySettingDlg switches(settings->displayDlgSettings());
    PriceAxisScaleSettingDlgCtrl scale(std::make_shared<ChartSettingsPriceAxisScale>());
    // All three windows are open together, so one notification has to reach each of them.
    ChartDesignSettingWinCtrl design(settings);
    const auto tips = [&] {
        return QStringList{switches.cbDisplayComment()->toolTip(), switches.cbDisplayAverageContractPrice()->toolTip(),
                           scale.btnGetCurSts()->toolTip(), design.btnDefault()->toolTip()};
    };
    // Four empty strings: with the switch off the windows are built without tooltips, not with
    // tooltips that are merely held back.
    EXPECT_EQ(tips(), QStringList(4, QString()));
    shown = true;
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    // Checked straight after the post with no wait between, so the windows have to update before
    // postNotificationName returns.
    EXPECT_EQ(tips(),
              (QStringList{localizedString(QStringLiteral("CDS_cbDisplayCommentTooltip")),
                           localizedString(QStringLiteral("CDS_AVERAGE_PRICE_DISPLAY_TOOLTIP")),
                           localizedString(QStringLiteral("PASS_getCurrentStatusTooltip")),
                           localizedString(QStringLiteral("CMWS_btnApplyTemplateTooltip"))}));
    EXPECT_TRUE(switches.cbDisplayCurrentRate()->toolTip().size() > 0);
    shown = false;
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    EXPECT_EQ(tips(), QStringList(4, QString()));
}

// Through the chart family: a chart whose settings hold no switches record
// (an older file) opens with every box off and the labels left; Decide
// gives the chart the record and the pane draws from it.
TEST_F(ChartDesignWindows, AChartWithoutSwitchesGetsTheRecordAtDecide)
{
    showChart();
    // Takes the record away and applies the settings again, so the pane too is without one. The
    // last check of this part can then show that the pane took up the new record.
    settings->setDisplayDlgSettings(nullptr);
    chart.container->applySetting(settings);
    // The answer is installed for the whole process, so it is set back to null after the run and
    // does not carry over into other tests.
    setChartRequests(&chartRequestsAnswer());
    QList<bool> opened;
    // No cell has been read yet. As -1 differs from the expected 0, the later check also fails if
    // the dialog did not open.
    int shownTag = -1;
    whenModal<ChartDisplaySettingDlg>([&](ChartDisplaySettingDlg *dialog) {
        for (int i = 0; i < ChartDisplaySettingDlg::kSwitchCount; ++i)
            opened.append(dialog->checkBox(ChartDisplaySettingDlg::Switch(i))->isChecked());
        shownTag = dialog->cbAveragePriceDisplayPosition()->selectedTag();
        dialog->cbDisplayCurrentRate()->click();
        dialog->btnDecideClicked();
    });
    int decided = 0;
    // Blocks until the dialog closes, which is why the lambda above may refer to local variables.
    // The callback is the caller's part at Decide: here it counts and has the container redraw.
    chartRequests().showChartDisplaySetting(settings, chart.container.get(), [&] {
        ++decided;
        chart.container->redrawAfterSettingDisplay();
    });
    setChartRequests(nullptr);
    // Compares length and values together: a list left empty because the dialog did not come up
    // would fail as well.
    EXPECT_EQ(opened, QList<bool>(ChartDisplaySettingDlg::kSwitchCount, false));
    EXPECT_EQ(shownTag, 0);
    EXPECT_EQ(decided, 1);
    const auto record = settings->displayDlgSettings();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->displayCurrentRate);
    EXPECT_FALSE(record->displayComment);
    // The pane holds the same record as the settings, not a copy, so a later Decide that writes in
    // place is seen there too.
    EXPECT_EQ(chart.container->chart()->data()->view().displaySettings, record);

    // Cancelled, a chart without a record stays without one.
    settings->setDisplayDlgSettings(nullptr);
    setChartRequests(&chartRequestsAnswer());
    whenModal<ChartDisplaySettingDlg>([](ChartDisplaySettingDlg *dialog) { dialog->btnCancelClicked(); });
    // The callback must not run at Cancel. If it did, `decided` would go from 1 to 2.
    chartRequests().showChartDisplaySetting(settings, chart.container.get(), [&] { ++decided; });
    setChartRequests(nullptr);
    EXPECT_EQ(settings->displayDlgSettings(), nullptr);
    EXPECT_EQ(decided, 1);
}

// ---- price-axis scale ---------------------------------------------------------------

TEST_F(ChartDesignWindows, ScaleDoneIsEnabledOnlyForInputThatMakesAScale)
{
    using Dialog = PriceAxisScaleSettingDlgCtrl;
    // NaN stands for a bound that has not been entered, which the dialog shows as an empty field.
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct Case
    {
        const char *what;
        int scaleType;
        double minVal, maxVal;
        // Left empty where the state the dialog opens in is itself the case; the loop checks for
        // that before calling it.
        std::function<void(Dialog &)> edit;
        bool enabled;
    } cases[] = {
        {"automatic", 0, NaN, NaN, {}, true},
        {"fixed without bounds", 1, NaN, NaN, {}, false},
        {"fixed, both filled", 1, NaN, NaN,
         [](Dialog &d) {
             d.txtMax()->setText(QStringLiteral("151.5"));
             d.txtMin()->setText(QStringLiteral("149"));
         },
         true},
        {"fixed, maximum at the minimum", 1, 150, 150, {}, false},
        {"fixed, maximum below the minimum", 1, 152, 148, {}, false},
        {"fixed, one emptied", 1, 148, 152, [](Dialog &d) { d.txtMin()->clear(); }, false},
        {"pips", 2, NaN, NaN, {}, true},
        {"pips above emptied", 2, NaN, NaN, [](Dialog &d) { d.txtUpPip()->clear(); }, false},
        {"pips below typed 0", 2, NaN, NaN, [](Dialog &d) { QTest::keyClicks(d.txtDownPip(), "0"); }, false},
        {"fixed spacing, empty", 0, NaN, NaN, [](Dialog &d) { d.rdPipFixed()->click(); }, false},
        {"fixed spacing of 0", 0, NaN, NaN,
         [](Dialog &d) {
             // Spacing is judged apart from the scale mode. These cases keep the automatic scale,
             // so only the spacing field can turn Done off.
             d.rdPipFixed()->click();
             d.txtWidthScaleLine()->setText(QStringLiteral("0"));
         },
         false},
        {"fixed spacing of 3", 0, NaN, NaN,
         [](Dialog &d) {
             d.rdPipFixed()->click();
             d.txtWidthScaleLine()->setText(QStringLiteral("3"));
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_shared<ChartSettingsPriceAxisScale>();
        record->code = QStringLiteral("1");
        record->scaleType = c.scaleType;
        record->minVal = c.minVal;
        record->maxVal = c.maxVal;
        Dialog dialog(record);
        // NaN is not equal to anything, itself included, so isnan is needed to find the cases that
        // open without bounds.
        if (c.scaleType == 1 && std::isnan(c.maxVal)) {
            EXPECT_TRUE(dialog.txtMax()->text().isEmpty());
            EXPECT_TRUE(dialog.txtMin()->text().isEmpty());
        }
        if (c.edit) {
            // Selected so that the typed 0 replaces the text. Added to a field that reads 500 it
            // would give 5000, a usable number, and Done would stay enabled.
            if (c.scaleType == 2)
                dialog.txtDownPip()->selectAll();
            c.edit(dialog);
        }
        // The button has to follow each edit by itself, since nothing asks the dialog to validate
        // between the edit and this check.
        EXPECT_EQ(dialog.btnDone()->isEnabled(), c.enabled);
    }
}

TEST_F(ChartDesignWindows, PipsStayWithinTheirRangeHoweverTheyAreMoved)
{
    auto record = std::make_shared<ChartSettingsPriceAxisScale>();
    record->scaleType = 2;
    // Each field starts at one end of the range, 9999 above and 0 below, so a single step outward
    // would already leave it.
    record->upPip = 9999;
    record->downPip = 0;
    PriceAxisScaleSettingDlgCtrl dialog(record);
    EXPECT_EQ(dialog.txtUpPip()->text(), QStringLiteral("9999"));
    EXPECT_EQ(dialog.stepperUpPip()->maxValue(), 9999);
    // Up at the top, down and a positive wheel at the bottom: unchanged.
    QTest::keyClick(dialog.txtUpPip(), Qt::Key_Up);
    EXPECT_EQ(dialog.upPipInt(), 9999);
    QTest::keyClick(dialog.txtDownPip(), Qt::Key_Down);
    // One wheel notch is 120 units of angle. The event is sent directly to the field, so no window
    // has to be shown or focused for it.
    QWheelEvent away(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(dialog.txtDownPip(), &away);
    EXPECT_EQ(dialog.downPipInt(), 0);
    // A wheel toward the user adds one; the arrow keys step the other way.
    QWheelEvent toward(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(dialog.txtDownPip(), &toward);
    EXPECT_EQ(dialog.downPipInt(), 1);
    QTest::keyClick(dialog.txtUpPip(), Qt::Key_Down);
    // 9999 less one step. The number, the text and the stepper are checked one after another
    // because the dialog keeps the value in all three.
    EXPECT_EQ(dialog.upPipInt(), 9998);
    EXPECT_EQ(dialog.txtUpPip()->text(), QStringLiteral("9998"));
    EXPECT_EQ(dialog.stepperUpPip()->value(), 9998);
    // The stepper moves the text with it.
    dialog.stepperDownPip()->clickUp();
    // The wheel had brought it to 1, and one click on the stepper makes it 2. Text and value have
    // to follow the stepper as it follows them.
    EXPECT_EQ(dialog.downPipStr(), QStringLiteral("2"));
    EXPECT_EQ(dialog.txtDownPip()->text(), QStringLiteral("2"));
    // Typed: at most four digits.
    dialog.txtUpPip()->selectAll();
    // The old text is selected first and so is replaced. The field takes 1, 2, 3 and 4 and refuses
    // the other two digits, which leaves 1234.
    QTest::keyClicks(dialog.txtUpPip(), "123456");
    EXPECT_EQ(dialog.upPipInt(), 1234);
    // Values set from code do not pass through typing, so they are clamped: 20000 becomes 9999,
    // and -5 below becomes 0.
    dialog.setAndSyncUpPip(20000);
    EXPECT_EQ(dialog.upPipInt(), 9999);
    dialog.setAndSyncUpPip(-5);
    EXPECT_EQ(dialog.upPipStr(), QStringLiteral("0"));
}

TEST_F(ChartDesignWindows, ScaleDoneWritesTheRecordOfTheModeChosen)
{
    using Dialog = PriceAxisScaleSettingDlgCtrl;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // Each case gives the whole record that Done should write, including the parts its mode does
    // not use: unused bounds come out as 0, unused pips as 500 and an automatic spacing as 0.
    const struct Case
    {
        const char *what;
        std::function<void(Dialog &)> edit;
        int scaleType;
        double minVal, maxVal;
        int upPip, downPip;
        bool autoWidthLine;
        int pipVal;
    } cases[] = {
        {"automatic: bounds 0, pips 500", [](Dialog &d) { d.rdAuto()->click(); }, 0, 0, 0, 500, 500, true, 0},
        {"fixed",
         [](Dialog &d) {
             d.rdFixed()->click();
             d.txtMax()->setText(QStringLiteral("152.25"));
             d.txtMin()->setText(QStringLiteral("148.5"));
         },
         1, 148.5, 152.25, 500, 500, true, 0},
        {"pips and a fixed spacing",
         [](Dialog &d) {
             d.rdPip()->click();
             d.setAndSyncUpPip(120);
             d.setAndSyncDownPip(80);
             // The spacing choice is independent of the pips mode, so this record carries scale
             // type 2 together with a spacing of 4.
             d.rdPipFixed()->click();
             d.txtWidthScaleLine()->setText(QStringLiteral("4"));
         },
         2, 0, 0, 120, 80, false, 4},
        {"the spacing back to automatic empties it",
         [](Dialog &d) {
             // The 4 is typed and then dropped by going back to automatic, so the record must hold
             // 0 and not a leftover 4.
             d.rdPipFixed()->click();
             d.txtWidthScaleLine()->setText(QStringLiteral("4"));
             d.rdPipAuto()->click();
         },
         0, 0, 0, 500, 500, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_shared<ChartSettingsPriceAxisScale>();
        record->code = QStringLiteral("1");
        // Starts from NaN so that a bound Done does not write is noticed: NaN compares unequal to
        // the expected 0.
        record->minVal = NaN;
        record->maxVal = NaN;
        RecordingScale delegate;
        Dialog dialog(record);
        dialog.setPriceScaleDelegate(&delegate);
        c.edit(dialog);
        // A disabled button ignores the click, so this stops the case here with the real cause
        // rather than at an empty list below.
        ASSERT_TRUE(dialog.btnDone()->isEnabled());
        QTest::mouseClick(dialog.btnDone(), Qt::LeftButton);
        ASSERT_EQ(delegate.done.size(), 1);
        // Done writes into the record the dialog was opened on and hands back that same object.
        EXPECT_EQ(delegate.done.at(0), record);
        EXPECT_EQ(record->scaleType, c.scaleType);
        EXPECT_EQ(record->minVal, c.minVal);
        EXPECT_EQ(record->maxVal, c.maxVal);
        EXPECT_EQ(record->upPip, c.upPip);
        EXPECT_EQ(record->downPip, c.downPip);
        EXPECT_EQ(record->autoWidthLine, c.autoWidthLine);
        EXPECT_EQ(record->pipVal, c.pipVal);
    }
    // Reopened after an automatic Done: empty bounds and 500 pips.
    auto record = std::make_shared<ChartSettingsPriceAxisScale>();
    // These are the values an automatic Done writes, set by hand: type 0 and both bounds 0.
    record->scaleType = 0;
    record->minVal = 0;
    record->maxVal = 0;
    Dialog again(record);
    // The two zeros have to read as no bounds. Otherwise a user who changes to the fixed mode
    // would find a 0 there that nobody entered.
    EXPECT_TRUE(again.txtMax()->text().isEmpty());
    EXPECT_EQ(again.txtUpPip()->text(), QStringLiteral("500"));
    // Cancel hands nothing.
    RecordingScale delegate;
    again.setPriceScaleDelegate(&delegate);
    again.btnCancelClicked();
    EXPECT_TRUE(delegate.done.isEmpty());
}

TEST_F(ChartDesignWindows, TakeCurrentFillsThePricesShownWithThePairsPlaces)
{
    showChart();
    auto record = std::make_shared<ChartSettingsPriceAxisScale>();
    record->code = QStringLiteral("1");
    // The dialog asks this container for the prices shown. The fixture keeps it until TearDown, so
    // it outlasts the dialog.
    record->chartViewContainerGetCurrentMinMax = chart.container.get();
    PriceAxisScaleSettingDlgCtrl dialog(record);
    EXPECT_EQ(dialog.decimalDigit(), 3);
    // The button serves the fixed mode, the one with bounds to fill, so it is off until that mode
    // is chosen.
    EXPECT_FALSE(dialog.btnGetCurSts()->isEnabled()); // automatic
    dialog.rdFixed()->click();
    ASSERT_TRUE(dialog.btnGetCurSts()->isEnabled());
    QTest::mouseClick(dialog.btnGetCurSts(), Qt::LeftButton);
    const double high = chart.container->getMaxPriceCurrent();
    const double low = chart.container->getMinPriceCurrent();
    // Guards the checks below: with equal prices the two fields would match trivially and Done
    // would be disabled.
    ASSERT_GT(high, low);
    // Compared as text, because the number of decimals is part of what is checked: 150.5 has to
    // appear as 150.500.
    EXPECT_EQ(dialog.txtMax()->text(), QString::number(high, 'f', 3));
    EXPECT_EQ(dialog.txtMin()->text(), QString::number(low, 'f', 3));
    EXPECT_TRUE(dialog.btnDone()->isEnabled());
    // Three places: five whole digits and three decimals, not more.
    dialog.txtMax()->clear();
    // Typed key by key so that the field's input limit applies to each character. The final 9
    // would be a fourth decimal and is refused.
    QTest::keyClicks(dialog.txtMax(), "12345.6789");
    EXPECT_EQ(dialog.txtMax()->text(), QStringLiteral("12345.678"));
    dialog.txtMin()->clear();
    QTest::keyClicks(dialog.txtMin(), "123456");
    EXPECT_EQ(dialog.txtMin()->text(), QStringLiteral("12345"));
}

// ---- design window ----------------------------------------------------------------------

// One edit on each page reaches the chart's settings and the pane at Apply,
// each page's part a new record; Cancel after more edits keeps what Apply
// gave; every Apply and Done hands the very settings object the window got.
TEST_F(ChartDesignWindows, EachPagesEditsReachThePaneAtApplyAndCancelKeepsTheApplied)
{
    showChart();
    // The four records as they were before the window opened. Comparing with them later tells a
    // replaced record from one changed in place.
    const auto before = std::make_tuple(settings->generalSettings(), settings->primarySettings(),
                                        settings->detailSettings(), settings->displaySettings());
    auto window = std::make_unique<ChartDesignSettingWinCtrl>(settings);
    window->setDelegate(&chart);
    // Read before the click, which toggles the box, so the test does not depend on the default.
    const bool verScale = settings->generalSettings()->showVerScale;
    child<QCheckBox>(window.get(), "cbVerScale")->click();
    child<QComboBox>(window.get(), "comboLineChartType")->setCurrentIndex(4);
    auto *detail = dynamic_cast<ChartDetailSettingViewCtrl *>(window->detailSettingView());
    ASSERT_NE(detail, nullptr);
    // Cell 0 is the row of the price-axis text, and 17 is one of the sizes offered. The size is
    // checked below both in the record and through the margin it gives.
    detail->arrFontCells().at(0)->comboBoxFontSize()->setCurrentText(QStringLiteral("17"));
    detail->arrColorCells().at(8)->setColor(QColor(10, 20, 30));
    child<QCheckBox>(window.get(), "cbIconPosition")->click();
    child<CustomColorWell>(window.get(), "colorWellLineSellAverageContractPrice")->setColor(QColor(1, 2, 3));
    // Nothing reaches the chart before Apply.
    EXPECT_EQ(settings->generalSettings(), std::get<0>(before));
    // The same record could still have been written to, so its value is checked as well as its
    // identity.
    EXPECT_EQ(settings->generalSettings()->showVerScale, verScale);

    window->btnApply()->click();
    ASSERT_EQ(chart.applied.size(), 1);
    // The object handed over is the one the window was given, so holders of that settings object
    // see the new parts through it.
    EXPECT_EQ(chart.applied.at(0).settings, settings);
    EXPECT_NE(settings->generalSettings(), std::get<0>(before));
    EXPECT_NE(settings->primarySettings(), std::get<1>(before));
    EXPECT_NE(settings->detailSettings(), std::get<2>(before));
    EXPECT_NE(settings->displaySettings(), std::get<3>(before));
    EXPECT_EQ(settings->generalSettings()->showVerScale, !verScale);
    // The line type is stored as the index of the pop-up, so index 4 is written as 4 and the order
    // of its entries matters.
    EXPECT_EQ(settings->primarySettings()->lineType, 4);
    EXPECT_EQ(settings->detailSettings()->priceAxisTextSize, 17);
    EXPECT_EQ(settings->detailSettings()->timeAxisTextColor, QColor(10, 20, 30));
    EXPECT_FALSE(settings->displaySettings()->showIconPosition);
    EXPECT_EQ(settings->displaySettings()->lineSellAverageContractPriceColor, QColor(1, 2, 3));
    // The panes draw from the new records, the price-axis margin follows
    // the text size.
    const ChartViewData &price = *chart.container->chart()->data();
    EXPECT_EQ(price.view().generalSettings, settings->generalSettings());
    EXPECT_EQ(price.view().primarySettings, settings->primarySettings());
    EXPECT_EQ(price.view().detailSettings, settings->detailSettings());
    EXPECT_EQ(price.view().mainDisplaySettings, settings->displaySettings());
    // The margin has to leave room for the larger price text, so applying size 17 must also
    // recompute it.
    EXPECT_EQ(price.view().marginRight, ChartUtils::getMarginRightWithFontSize(17));
    // The single technical chart chosen in SetUp. It has to receive the new general record along
    // with the price pane.
    ASSERT_EQ(chart.container->stack().stackedTechCharts().size(), 1);
    EXPECT_EQ(chart.container->stack().stackedTechCharts().at(0)->data()->view().generalSettings,
              settings->generalSettings());

    // More edits, then Cancel: the chart keeps what Apply gave it.
    child<QComboBox>(window.get(), "comboLineChartType")->setCurrentIndex(2);
    // Would switch the icon back on. After Cancel it must still be off, as Apply left it.
    child<QCheckBox>(window.get(), "cbIconPosition")->click();
    window->btnCancel()->click();
    EXPECT_EQ(chart.applied.size(), 1);
    EXPECT_EQ(settings->primarySettings()->lineType, 4);
    EXPECT_FALSE(settings->displaySettings()->showIconPosition);

    // Done hands the same object again.
    window = std::make_unique<ChartDesignSettingWinCtrl>(settings);
    window->setDelegate(&chart);
    window->btnDone()->click();
    // Nothing was edited in this second window, yet Done hands the settings over all the same,
    // which brings the count from 1 to 2.
    ASSERT_EQ(chart.applied.size(), 2);
    EXPECT_EQ(chart.applied.at(1).settings, settings);
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

// A template fills the page shown only; Cancel leaves the chart as it was;
// Done writes every page, the others with what they loaded.
TEST_F(ChartDesignWindows, ATemplateFillsOnlyThePageShown)
{
    FakeTemplates templates;
    templates.answer = ChartSettings::initDefautValueWithWhiteBG();
    // The template is marked on three pages with values unlike the chart's. Only the mark of the
    // page shown, size 22, may come through.
    templates.answer->detailSettings()->priceAxisTextSize = 22;
    templates.answer->generalSettings()->bgColor = QColor(1, 1, 1);
    templates.answer->displaySettings()->showLinePosition = false;
    // A copy to compare with, since `settings` itself is changed by the second pass.
    const auto original = settings->copyWithZone();

    // Cancel has to come first: the second pass again expects the chart to hold its original text
    // size while the window is open, which would fail after a Done.
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "done" : "cancel");
        ChartDesignSettingWinCtrl window(settings);
        window.setDelegate(&chart);
        window.selectRow(ChartDesignSettingWinCtrl::DetailPage);
        window.btnDefault()->click();
        // `templates` lives through both passes, so its count goes on from 1 to 2, one chooser for
        // each press of the button.
        EXPECT_EQ(templates.choosers, done ? 2 : 1);
        auto *detail = dynamic_cast<ChartDetailSettingViewCtrl *>(window.detailSettingView());
        // The control already shows 22 while the settings, checked below, still hold the old size:
        // a template fills controls and does not write to the chart.
        EXPECT_EQ(detail->arrFontCells().at(0)->getFontSize(), 22);
        EXPECT_TRUE(child<QCheckBox>(&window, "cbLinePosition")->isChecked());
        EXPECT_EQ(settings->detailSettings()->priceAxisTextSize, original->detailSettings()->priceAxisTextSize);
        if (done)
            window.btnDone()->click();
        else
            window.btnCancel()->click();
    }
    EXPECT_EQ(settings->detailSettings()->priceAxisTextSize, 22);
    // Done wrote the general page too, but from controls still holding what they had loaded, so
    // the template's background does not appear.
    EXPECT_EQ(settings->generalSettings()->bgColor, original->generalSettings()->bgColor);
    EXPECT_TRUE(settings->displaySettings()->showLinePosition);

    // No template chosen: nothing changes.
    templates.answer.reset();
    ChartDesignSettingWinCtrl window(settings);
    window.selectRow(ChartDesignSettingWinCtrl::GeneralPage);
    window.btnDefault()->click();
    // With no template chosen the page keeps the colour it loaded. That is still the original one,
    // as the Done above did not change it.
    EXPECT_EQ(child<CustomColorWell>(&window, "colorWellBG")->color(), *original->generalSettings()->bgColor);
}

// What the controls cannot show is written back as they show it: a line
// style outside 0 to 5 as the first, a text size not offered as the first
// size, a missing colour as black; the band between BID and ASK shows
// opaque and is kept at opacity 0.3; colours keep their opacity otherwise.
TEST_F(ChartDesignWindows, ValuesTheControlsCannotShowAreWrittenAsShown)
{
    // Each value here is either one its control cannot show, such as line style 9 or text size 13,
    // or a colour whose opacity is followed through Done.
    settings->generalSettings()->verCycleLineType2 = 9;
    settings->generalSettings()->horMiniScaleColor.reset();
    settings->primarySettings()->lineFillColor = QColor::fromRgbF(0.2, 0.4, 0.6, 0.8);
    settings->primarySettings()->lineBidColor = QColor::fromRgbF(0.2, 0.4, 0.6, 0.5);
    settings->detailSettings()->timeAxisTextSize = 13;
    settings->detailSettings()->currentRateBackgroundColor = QColor::fromRgbF(0, 0, 1, 0.6);
    ChartDesignSettingWinCtrl window(settings);
    window.setDelegate(&chart);
    EXPECT_EQ(child<QComboBox>(&window, "comboVerCycle2")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(&window, "comboVerCycle2")->count(), 6);
    EXPECT_EQ(child<CustomColorWell>(&window, "colorWellHorMini")->color(), QColor(Qt::black));
    EXPECT_EQ(child<CustomColorWell>(&window, "colorWellLineFill")->color().alphaF(), 1.0);
    auto *detail = dynamic_cast<ChartDetailSettingViewCtrl *>(window.detailSettingView());
    // Size 13 is not in the list, so the pop-up falls back to its first entry, 10, and Done will
    // write that 10.
    EXPECT_EQ(detail->arrFontCells().at(8)->getFontSize(), 10);
    // Sizes on their seven rows, opacity offered on three.
    for (int row = 0; row < ChartDetailSettingViewCtrl::kRowCount; ++row) {
        const bool sized = QList<int>{0, 4, 7, 8, 11, 13, 15}.contains(row);
        // Asks isHidden and not isVisible because the window is not shown here: isVisible would be
        // false on every row.
        EXPECT_EQ(!detail->arrFontCells().at(row)->comboBoxFontSize()->isHidden(), sized) << row;
        EXPECT_EQ(detail->arrColorCells().at(row)->colorWell()->isShowAlpha(), row == 3 || row == 6 || row == 10)
            << row;
    }
    window.btnDone()->click();
    EXPECT_EQ(settings->generalSettings()->verCycleLineType2, 0);
    EXPECT_EQ(settings->generalSettings()->horMiniScaleColor, QColor(Qt::black));
    // The opacity set above was 0.8. The well showed it as opaque, and Done writes 0.3 in place of
    // both, while the colour itself passes through.
    EXPECT_NEAR(settings->primarySettings()->lineFillColor->alphaF(), 0.3, 1e-3);
    EXPECT_NEAR(settings->primarySettings()->lineFillColor->blueF(), 0.6, 1e-2);
    // The wider tolerance leaves room for rounding to 8 bits: 0.5 held as 128 of 255 comes back as
    // about 0.502.
    EXPECT_NEAR(settings->primarySettings()->lineBidColor->alphaF(), 0.5, 1e-2);
    EXPECT_EQ(settings->detailSettings()->timeAxisTextSize, 10);
    EXPECT_NEAR(settings->detailSettings()->currentRateBackgroundColor->alphaF(), 0.6, 1e-2);
    // The average-price rows have no icon controls.
    EXPECT_EQ(window.findChild<QCheckBox *>(QStringLiteral("cbIconBuyAverageContractPrice")), nullptr);
    // Asked with findChild directly, as is the line before it. The fixture's child() reports a
    // null result as a failure, and for the icon box null is the right answer.
    EXPECT_NE(window.findChild<QCheckBox *>(QStringLiteral("cbLineBuyAverageContractPrice")), nullptr);
}

// The chart family's answer runs the design window over the parent, on
// the chart's own settings, and hands them back at Apply and at Done.
TEST_F(ChartDesignWindows, TheChartFamilyRunsTheDesignWindowOnTheChartsSettings)
{
    QList<platform::ObjectPtr> handed;
    setChartRequests(&chartRequestsAnswer());
    EXPECT_TRUE(chartRequests().canShowChartDesignSetting());
    EXPECT_TRUE(chartRequests().canShowChartDisplaySetting());
    EXPECT_TRUE(chartRequests().canShowPriceAxisScaleSetting());
    // Becomes null by itself when the window is destroyed, so it can be tested after the run
    // without touching freed memory.
    QPointer<ChartDesignSettingWinCtrl> seen;
    whenModal<ChartDesignSettingWinCtrl>([&](ChartDesignSettingWinCtrl *window) {
        seen = window;
        window->selectRow(ChartDesignSettingWinCtrl::DisplayPage);
        child<QCheckBox>(window, "cbLineTriggerRate")->click();
        // Apply hands the settings over and leaves the window open; Done hands them over again and
        // ends the modal loop. That makes the two entries expected in `handed`.
        window->btnApply()->click();
        window->btnDone()->click();
    });
    QWidget parent;
    // Returns only when the window has closed, so the list and the pointer captured above are
    // complete when they are checked.
    chartRequests().showChartDesignSetting(settings, &parent, [&](const platform::ObjectPtr &s) { handed.append(s); });
    setChartRequests(nullptr);
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed.at(0), settings);
    EXPECT_EQ(handed.at(1), settings);
    // The trigger-rate line was on before the click, so off shows that the edit reached the
    // chart's own settings.
    EXPECT_FALSE(settings->displaySettings()->showLineTriggerRate);
    EXPECT_TRUE(seen.isNull()); // gone with the run
}

} // namespace

// The line-type pop-ups of the design window and of the chart settings
// window are written in the size of the check boxes and labels beside them:
// a pop-up larger than its row's title reads as a control of another
// window.
TEST_F(ChartDesignWindows, LineTypePopUpsAreInTheSizeOfTheirRowsTitles)
{
    ChartDesignSettingWinCtrl window(settings);
    window.setDelegate(&chart);
    // Finds the pop-ups by the start of their object names, so a new one is covered without a
    // change here as long as its name begins with "combo".
    const QList<QComboBox *> popUps = window.findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^combo")));
    // Without this the loop below would pass on an empty list, for instance after the controls had
    // been renamed.
    ASSERT_FALSE(popUps.isEmpty());
    // One check box stands for the titles of all rows, so every pop-up is measured against the
    // same size.
    const QCheckBox *title = child<QCheckBox>(&window, "cbVerCycle2");
    // QFontInfo gives the size in pixels that the font resolves to. QFont::pixelSize would give -1
    // for a font set in points and could not be compared.
    for (const QComboBox *popUp : popUps)
        EXPECT_EQ(QFontInfo(popUp->font()).pixelSize(), QFontInfo(title->font()).pixelSize())
            << popUp->objectName().toStdString();
}
