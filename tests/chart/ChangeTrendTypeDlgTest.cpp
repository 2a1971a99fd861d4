// The trend-line properties window: what a new line, a tick line and each
// kind of line load, the width's range, the interval rules, what Apply,
// Done and Cancel hand over, and the advanced tab's rates, times, levels
// and write-back.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include "ChartViewTestSupport.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chartmodel/bars/ChartTime.h"
#include "core/LocalizedText.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

namespace {

using Kind = ChangeTrendTypeDlg::Kind;

// Keeps the pointers it is handed, not copies of the lines, so a test can check that two calls
// gave the very same object.
class RecordingReceiver : public ChangeTrendTypeDlgDelegate
{
public:
    void trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line) override { received.append(line); }
    QList<std::shared_ptr<TrendLine>> received;
};

// The owner of a chart screen's window, as the chart screen answers: it
// closes the window and counts.
class ClosingOwner : public TrendLineToolBarViewDelegate
{
public:
    void closeChangeTrendTypeDlg() override
    {
        // Counted before the null check, so a request is recorded even with no window set. The
        // window is closed through closeWindow(), as close() on the window comes back to this
        // owner.
        ++closes;
        if (dlg)
            dlg->closeWindow();
    }
    void setChangeTrendTypeDlgLastPosition(const QPointF &p) override { last = p; }
    ChangeTrendTypeDlg *dlg = nullptr;
    int closes = 0;
    QPointF last;
};

// Three points one day apart (86400 seconds) at 110.5, 112.25 and 111.0, with a width of 3. The
// third point is set for every type, though most tests look at the first two; different prices
// show which point a field was loaded from.
std::shared_ptr<TrendLine> lineOf(int type, const QString &pair = QStringLiteral("1"))
{
    auto line = TrendLine::initWithStart(MyPointStruct{790000000, 110.5, 0, 0, 0, -1}, QColor(255, 160, 0), type, pair,
                                         0, 3.0, 2, 60);
    line->pEnd = MyPointStruct{790086400, 112.25, 0, 0, 0, -1};
    line->pExpan = MyPointStruct{790172800, 111.0, 0, 0, 0, -1};
    return line;
}

// A chart point's date (seconds since 2001) of a time on the service's clock.
double chartPoint(const QDate &day, const QTime &time)
{
    // The offset moves the time to the 2001 epoch of the points' dates. Hour and minute are all
    // that is passed on, so seconds in the given time are dropped.
    return chartTimeFromWallClock(day, time.hour(), time.minute()) - kChartPointEpochOffset;
}

// One notch is 120. sendEvent delivers at once, so the caller can check the field on the next
// line, and it doesn't take the event over, so a local one will do.
void wheel(QWidget *field, int dy)
{
    QWheelEvent event(QPointF(5, 5), field->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(field, &event);
}

} // namespace

// A window wired to a receiver for the lines it hands over and to an owner that closes it on
// request. Tests load a line with setupWithTrendLine and then read the window's working copy
// through trendLine().
class ChangeTrendTypeDlgTest : public ChartPaneTest
{
protected:
    void SetUp() override
    {
        // The base is set up before a pair is added to its list. Pair 3 is the five-decimal case
        // of the rate test.
        ChartPaneTest::SetUp();
        pairs.add(QStringLiteral("3"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        owner.dlg = &dlg;
        dlg.setTrendLineToolViewDelegate(&owner);
        dlg.setDelegate(&receiver);
    }
    // Index 0 is the first point the kind shows, which need not be pStart: a vertical line has its
    // time from pEnd there, and the expansion's 1 and 2 stand for pEnd and pExpan.
    const ChangeTrendTypeDlg::PointControls &point(Kind kind, int index) const
    {
        return dlg.advanced(kind).points[index];
    }
    ChangeTrendTypeDlg dlg;
    RecordingReceiver receiver;
    ClosingOwner owner;
};

// One window is loaded again and again here, so the checks also cover what a former line leaves
// behind: removed tabs, the selected tab and the height.
TEST_F(ChangeTrendTypeDlgTest, ANewLineTickLinesAndKindsLoadTheirTabs)
{
    dlg.show();
    // With no line given the window makes a working copy of its own: white, width 1, first line
    // type, shown on all intervals.
    dlg.setupWithTrendLine(nullptr);
    EXPECT_EQ(dlg.windowTitle(), localizedString(QStringLiteral("CTT_Trend_Line_Window_Title")));
    EXPECT_EQ(dlg.tabIdentifiers(),
              (QStringList{QStringLiteral("standardSetting"), QStringLiteral("displaySetting"),
                           QStringLiteral("advanceSetting4Horizontal")}));
    EXPECT_EQ(dlg.trendLine()->mColor, OptionalColor(QColor::fromRgbF(1, 1, 1, 1)));
    EXPECT_EQ(dlg.tfTrendLineWidth()->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.cbTrendLineType()->currentIndex(), 0);
    EXPECT_TRUE(dlg.cbShowAllInterval()->isChecked());
    // Show-all is on, so the boxes are checked but can't be changed one by one.
    for (QCheckBox *box : dlg.intervalBoxes()) {
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
    }

    // A tick line: the standard tab alone; a normal line brings the
    // display tab back in second place.
    auto tick = lineOf(TrendLine::TypeStraight);
    tick->isTick = true;
    dlg.setupWithTrendLine(tick);
    EXPECT_EQ(dlg.tabIdentifiers(), QStringList{QStringLiteral("standardSetting")});
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeStraight));
    EXPECT_EQ(dlg.tabIdentifiers(),
              (QStringList{QStringLiteral("standardSetting"), QStringLiteral("displaySetting"),
                           QStringLiteral("advanceSetting4Straight")}));
    EXPECT_TRUE(
        dlg.windowTitle().endsWith(QStringLiteral(" [%1]").arg(localizedString(QStringLiteral("TLS_TRENDLINE_LINE")))));

    // The advanced tab stays selected from kind to kind, and the window
    // takes each item's height.
    dlg.tabTrendlineSetting()->setCurrentIndex(2);
    // The height belongs to the tab and the kind: 304 for the straight line's advanced tab, 390
    // for the fan's, 204 for the standard tab. Index 2 is the advanced tab as long as the display
    // tab is there.
    EXPECT_EQ(dlg.height(), 304);
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeFiboFan));
    EXPECT_EQ(dlg.tabTrendlineSetting()->currentWidget()->objectName(), QStringLiteral("advanceSetting4FiboFan"));
    EXPECT_EQ(dlg.height(), 390);
    dlg.tabTrendlineSetting()->setCurrentIndex(0);
    EXPECT_EQ(dlg.height(), 204);

    // The caller's line is never touched.
    auto original = lineOf(TrendLine::TypeStraight);
    dlg.setupWithTrendLine(original);
    // The key raises the copy from 3 to 4 while the line passed in stays at 3.
    QTest::keyClick(dlg.tfTrendLineWidth(), Qt::Key_Up);
    EXPECT_EQ(original->fLineWidth, 3.0);
    EXPECT_EQ(dlg.trendLine()->fLineWidth, 4.0);
}

// The width is changed by typing, keys, wheel and stepper, and the limits 1 and 10 are checked
// along with the text and the working copy.
TEST_F(ChangeTrendTypeDlgTest, TheWidthStaysWithinOneToTen)
{
    dlg.show();
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeStraight));
    TextFieldCatchScrollWheel *field = dlg.tfTrendLineWidth();
    // The keys arrive one at a time: "15" is first "1" and then 15, which is cut to 10. An emptied
    // field falls back to 1 at once.
    const struct
    {
        const char *typed;
        const char *shown;
        double width;
    } typing[] = {{"15", "10", 10}, {"", "1", 1}, {"7", "7", 7}};
    for (const auto &t : typing) {
        SCOPED_TRACE(t.typed);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(t.typed));
        // Typing an empty text sends no key at all, so Backspace deletes the selection instead.
        if (!*t.typed)
            QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QString::fromLatin1(t.shown));
        EXPECT_EQ(dlg.trendLine()->fLineWidth, t.width);
    }
    // A leading zero stays as typed.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("5"));
    // Home puts the cursor before the 5, so the 0 makes "05". Its value is still 5 and in range,
    // so the text isn't rewritten.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, QStringLiteral("0"));
    EXPECT_EQ(field->text(), QStringLiteral("05"));
    EXPECT_EQ(dlg.trendLine()->fLineWidth, 5);
    // Field and copy are both set by hand, so the limit is tested from the same start whichever of
    // them a step is worked out from.
    field->setText(QStringLiteral("10"));
    dlg.trendLine()->fLineWidth = 10;
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(dlg.trendLine()->fLineWidth, 10);
    dlg.trendLine()->fLineWidth = 1;
    field->setText(QStringLiteral("1"));
    // The wheel runs against its sign: 120 lowers the width, which stops at 1, and -120 raises it
    // to 2.
    wheel(field, 120);
    EXPECT_EQ(dlg.trendLine()->fLineWidth, 1);
    wheel(field, -120);
    EXPECT_EQ(dlg.trendLine()->fLineWidth, 2);
    // Goes from 2 to 3, so the stepper counts on from the width the wheel left and has no stale
    // value of its own.
    dlg.spTrendLineWidth()->clickUp();
    EXPECT_EQ(field->text(), QStringLiteral("3"));
    EXPECT_EQ(dlg.trendLine()->fLineWidth, 3);
}

// A line with show-all off must keep at least one interval checked, or no chart would show it;
// flipping and unchecking are the two ways that could happen.
TEST_F(ChangeTrendTypeDlgTest, TheIntervalBoxesNeverLeaveALineShownNowhere)
{
    auto line = lineOf(TrendLine::TypeStraight);
    line->showAllInterval = false;
// Expanded once for each interval in the list, it clears all the flags, so the two set afterwards
// are the only ones on. The minutes are part of the list's form and are not used here.
#define CVN_NO_INTERVAL(field, minutes) line->field = false;
    CVN_TRENDLINE_INTERVALS(CVN_NO_INTERVAL)
#undef CVN_NO_INTERVAL
    line->showInterval1M = true;
    line->showInterval5M = true;
    dlg.show();
    dlg.setupWithTrendLine(line);
    const QList<QCheckBox *> &boxes = dlg.intervalBoxes();
    EXPECT_TRUE(boxes[0]->isEnabled());

    // Flip: exactly the other eleven.
    dlg.btnFlippingSelection()->click();
    // Boxes 0 and 1 are the 1 and 5 minute flags, which were on, so after the flip they are off
    // and boxes 2 to 12 are on.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(boxes[i]->isChecked(), i >= 2) << i;
    EXPECT_FALSE(dlg.trendLine()->showInterval1M);
    EXPECT_TRUE(dlg.trendLine()->showIntervalMonth);
    // All on, or show-all on: flip changes nothing.
    boxes[0]->click();
    boxes[1]->click();
    dlg.btnFlippingSelection()->click();
    EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), [](QCheckBox *b) { return b->isChecked(); }));

    // The last box unchecked: the warning, and it stays checked.
    for (int i = 1; i < 13; ++i)
        boxes[i]->click();
    QString warned;
    // The click further down doesn't return while the warning is open. The timer is queued before
    // it and fires inside the warning's own event loop, where it notes the title and presses OK;
    // without it the test would wait there for good.
    QTimer::singleShot(0, [&] {
        if (auto *alert = qobject_cast<AlertDlgCtrl *>(QApplication::activeModalWidget())) {
            warned = alert->windowTitle();
            alert->actOk();
        }
    });
    boxes[0]->click();
    EXPECT_EQ(warned, localizedString(QStringLiteral("TLS_WARNING_ALL_UNCHECK_CAPTION")));
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(dlg.trendLine()->showInterval1M);

    // Show-all turns the boxes off for input but leaves their checks alone. Box 5 was unchecked in
    // the loop above and is still unchecked after the flip, which show-all blocks.
    dlg.cbShowAllInterval()->click();
    EXPECT_TRUE(dlg.trendLine()->showAllInterval);
    EXPECT_FALSE(boxes[5]->isEnabled());
    dlg.btnFlippingSelection()->click();
    EXPECT_FALSE(boxes[5]->isChecked());
}

// The counts run on through the whole test: received grows by one for Apply or Done with a
// delegate, closes by one for Cancel, Done and the close box.
TEST_F(ChangeTrendTypeDlgTest, ApplyDoneAndCancelHandOverTheWorkingCopyOrNothing)
{
    auto line = lineOf(TrendLine::TypeStraight);
    // An opacity of 0.1 is below the least the window allows, so loading alone raises it to 0.3.
    // The expected value goes through a QColor as well, because QColor rounds what it stores.
    line->mColor = QColor::fromRgbF(0.2, 0.4, 0.6, 0.1);
    dlg.show();
    dlg.setupWithTrendLine(line);
    // The well keeps at least 0.3 of opacity, and so does the copy.
    EXPECT_DOUBLE_EQ(dlg.trendLine()->mColor->alphaF(), QColor::fromRgbF(0, 0, 0, 0.3).alphaF());

    dlg.btnApply()->click();
    dlg.btnApply()->click();
    ASSERT_EQ(receiver.received.size(), 2);
    // Apply hands over the working copy itself, not a new copy, and leaves the window open. A
    // receiver that keeps the line therefore holds the object that later edits change.
    EXPECT_EQ(receiver.received[0], receiver.received[1]);
    EXPECT_EQ(receiver.received[0], dlg.trendLine());
    EXPECT_TRUE(dlg.isVisible());
    dlg.btnCancel()->click();
    EXPECT_EQ(receiver.received.size(), 2);
    EXPECT_EQ(owner.closes, 1);
    EXPECT_FALSE(dlg.isVisible());

    // Done: handed over, then the owner closes the window.
    dlg.show();
    // The window is shown again without loading a line, so Done hands over the working copy that
    // outlived the Cancel.
    dlg.btnDone()->click();
    EXPECT_EQ(receiver.received.size(), 3);
    EXPECT_EQ(owner.closes, 2);
    EXPECT_FALSE(dlg.isVisible());

    // The close box takes the owner's close path too; no delegate: Done
    // only closes.
    dlg.show();
    dlg.close();
    EXPECT_EQ(owner.closes, 3);
    // The owner is still set, so the count of closes goes up while the count of lines stays at 3.
    dlg.setDelegate(nullptr);
    dlg.show();
    dlg.btnDone()->click();
    EXPECT_EQ(receiver.received.size(), 3);
    EXPECT_EQ(owner.closes, 4);
}

// The pair decides how many decimals a rate shows, how far one step goes and the largest rate; the
// line's type has no part in it.
TEST_F(ChangeTrendTypeDlgTest, RatesStepByTheLastDecimalOfThePair)
{
    dlg.show();
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeStraight));
    const auto &start = point(Kind::Straight, 0);
    EXPECT_EQ(start.rate->text(), QStringLiteral("110.500"));
    start.stepper->clickUp();
    EXPECT_EQ(start.rate->text(), QStringLiteral("110.501"));
    QTest::keyClick(start.rate, Qt::Key_Up);
    EXPECT_EQ(start.rate->text(), QStringLiteral("110.502"));
    // As in the width field, -120 raises and 120 lowers: 110.502 to 110.503 and back.
    wheel(start.rate, -120);
    EXPECT_EQ(start.rate->text(), QStringLiteral("110.503"));
    wheel(start.rate, 120);
    EXPECT_EQ(start.rate->text(), QStringLiteral("110.502"));

    // The step is one unit of the last decimal, and the largest rate is ten nines with the point
    // placed to suit: 99999.99999 with five decimals, 9999999.999 with three, 9999999999 with
    // none. For pair 9 the 110.5 is shown as 110.
    const struct
    {
        const char *pair;
        double increment;
        double maximum;
        const char *shown;
    } digits[] = {
        {"3", 0.00001, 99999.99999, "110.50000"}, {"1", 0.001, 9999999.999, "110.500"}, {"9", 1, 9999999999.0, "110"}};
    for (const auto &p : digits) {
        SCOPED_TRACE(p.pair);
        // The same window takes pairs of different digits in turn, so step and maximum must be set
        // anew on loading and not just when the window is made.
        dlg.setupWithTrendLine(lineOf(TrendLine::TypeHorizontal, QString::fromLatin1(p.pair)));
        const auto &rate = point(Kind::Horizontal, 0);
        EXPECT_DOUBLE_EQ(rate.stepper->increment(), p.increment);
        EXPECT_DOUBLE_EQ(rate.stepper->maxValue(), p.maximum);
        EXPECT_DOUBLE_EQ(dlg.rateMaximum(), p.maximum);
        EXPECT_EQ(rate.rate->text(), QString::fromLatin1(p.shown));
    }

    // Down at exactly 0 changes nothing.
    auto zero = lineOf(TrendLine::TypeHorizontal);
    // Zero is the lower limit. A step down of 0.001 would give a negative rate, so both the text
    // and the stepper's slot must stay at 0.
    zero->pStart.price = 0;
    dlg.setupWithTrendLine(zero);
    const auto &rate = point(Kind::Horizontal, 0);
    EXPECT_EQ(rate.rate->text(), QStringLiteral("0.000"));
    QTest::keyClick(rate.rate, Qt::Key_Down);
    EXPECT_EQ(rate.rate->text(), QStringLiteral("0.000"));
    EXPECT_EQ(dlg.stepperValue()->rateFloatValue1(), 0.0);

    // Typing goes into the slot; the horizontal line takes it in both points.
    rate.rate->selectAll();
    QTest::keyClicks(rate.rate, QStringLiteral("109.25"));
    dlg.btnApply()->click();
    EXPECT_NEAR(dlg.trendLine()->pStart.price, 109.25, 1e-5);
    // A horizontal line has one rate field, so Apply writes it to both points, which must match
    // exactly or the line would slope. The dates are compared with the caller's own line, which
    // the window left alone.
    EXPECT_EQ(dlg.trendLine()->pStart.price, dlg.trendLine()->pEnd.price);
    EXPECT_EQ(dlg.trendLine()->pStart.date, zero->pStart.date);
    EXPECT_EQ(dlg.trendLine()->pEnd.date, zero->pEnd.date);
}

// The times are those of the chart's time axis: the service's wall clock,
// whatever the machine's zone.
TEST_F(ChangeTrendTypeDlgTest, TimesLoadAndWriteBackToTheMinuteOnTheServicesClock)
{
    dlg.show();
    const struct
    {
        QDate day;
        QTime time;
        // Typed over the loaded time.
        QTime typed;
    } times[] = {
        {QDate(2026, 1, 13), QTime(7, 5), QTime(23, 59)}, // the day before in UTC and New York
        {QDate(2026, 1, 14), QTime(0, 30), QTime(12, 0)},
        // A time New York's clock skips that night.
        {QDate(2026, 3, 8), QTime(16, 10), QTime(2, 30)},
    };
    for (const auto &at : times) {
        SCOPED_TRACE(qPrintable(at.day.toString(Qt::ISODate) + u' ' + at.time.toString()));
        auto vertical = lineOf(TrendLine::TypeVertical);
        // The start is put an hour before the end to show which one is loaded: the fields must
        // show the end's time, and Apply then moves the start onto it.
        vertical->pStart.date = chartPoint(at.day, at.time) - 3600;
        vertical->pEnd.date = chartPoint(at.day, at.time);
        dlg.setupWithTrendLine(vertical);
        const auto &time = point(Kind::Vertical, 0);
        // Hour and minute are shown without a leading zero, so 07:05 loads as "7" and "5".
        EXPECT_EQ(time.hour->text(), QString::number(at.time.hour()));
        EXPECT_EQ(time.minute->text(), QString::number(at.time.minute()));
        EXPECT_EQ(time.picker->textField()->text(), at.day.toString(QStringLiteral("yyyy/MM/dd")));
        dlg.btnApply()->click();
        // Both points at the one time; prices untouched.
        EXPECT_EQ(dlg.trendLine()->pStart.date, chartPoint(at.day, at.time));
        EXPECT_EQ(dlg.trendLine()->pEnd.date, chartPoint(at.day, at.time));
        EXPECT_EQ(dlg.trendLine()->pStart.price, vertical->pStart.price);

        // New texts in the two fields are enough: Apply reads them together with the picker's day,
        // which stays as loaded.
        time.hour->setText(QString::number(at.typed.hour()));
        time.minute->setText(QString::number(at.typed.minute()));
        dlg.btnApply()->click();
        EXPECT_EQ(dlg.trendLine()->pEnd.date, chartPoint(at.day, at.typed));
    }

    // The expansion's second point is its vertex, the third its end; the
    // third point's stepper steps the third slot.
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeFiboExpansion));
    const auto &vertex = point(Kind::FiboExpan, 1);
    const auto &end = point(Kind::FiboExpan, 2);
    EXPECT_EQ(vertex.caption->text(), localizedString(QStringLiteral("TLS_VERTEX_POINT")));
    EXPECT_EQ(end.caption->text(), localizedString(QStringLiteral("TLS_END_POINT")));
    EXPECT_EQ(vertex.rate->text(), QStringLiteral("112.250"));
    EXPECT_EQ(end.rate->text(), QStringLiteral("111.000"));
    end.stepper->clickUp();
    EXPECT_EQ(end.rate->text(), QStringLiteral("111.001"));
    EXPECT_EQ(vertex.rate->text(), QStringLiteral("112.250"));
    end.hour->setText(QStringLiteral("9"));
    dlg.btnApply()->click();
    // A reference to the working copy and not a snapshot, so it shows what Apply has just written.
    const TrendLine &written = *dlg.trendLine();
    EXPECT_NEAR(written.pExpan.price, 111.001, 1e-4);
    // Only the hour was changed, so the expected date takes day and minute from the window's
    // fields. The rate of 111.001 and the new time must land in pExpan, while pEnd keeps the
    // vertex's 112.25.
    const QDate endDay = QDate::fromString(end.picker->textField()->text(), QStringLiteral("yyyy/MM/dd"));
    EXPECT_EQ(dlg.trendLine()->pExpan.date, chartPoint(endDay, QTime(9, end.minute->text().toInt())));
    EXPECT_NEAR(written.pEnd.price, 112.25, 1e-5);
}

// Most controls of the advanced tab write to the working copy at once, while the extension boxes
// wait for Apply; the checks before and after Apply tell the two apart.
TEST_F(ChangeTrendTypeDlgTest, LevelsRadiosAndExtensionsWriteWhenTheySay)
{
    dlg.show();
    auto retrace = lineOf(TrendLine::TypeFiboRetracement);
    // Turned off first, so the first click in the loop turns the default on and the second turns
    // it off again.
    retrace->showFiboLevelDefault = false;
    dlg.setupWithTrendLine(retrace);
    const ChangeTrendTypeDlg::AdvancedItem &item = dlg.advanced(Kind::FiboRetrace);
    // The default box, either way, sets the default pattern; on, it locks it.
    const QList<bool> pattern = {true, false, true, true, true, false, true, true, true, true};
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        item.levelDefault->click();
        EXPECT_EQ(item.levelDefault->isChecked(), on);
        EXPECT_EQ(dlg.trendLine()->showFiboLevelDefault, on);
        // Turning the default off keeps the pattern and merely unlocks the boxes, so the checks
        // are the same in both rounds and the enabled state is the opposite of the default box.
        for (int i = 0; i < item.levels.size(); ++i) {
            EXPECT_EQ(item.levels[i].second->isChecked(), pattern[i]) << i;
            EXPECT_EQ(item.levels[i].second->isEnabled(), !on) << i;
        }
        EXPECT_TRUE(dlg.trendLine()->showFiboLevel100_0);
        EXPECT_FALSE(dlg.trendLine()->showFiboLevel23_6);
    }
    // The boxes are unlocked after the second round, so this click gets through and is written
    // without Apply.
    item.levels[1].second->click();
    EXPECT_TRUE(dlg.trendLine()->showFiboLevel23_6);

    // Level values hidden: the position choice and its caption are off.
    item.levelDisplay->clickCell(item.levelDisplay->cellWithTag(1));
    EXPECT_EQ(dlg.trendLine()->fiboLevelDisplay, 1);
    EXPECT_FALSE(item.levelPosition->isEnabled());
    EXPECT_FALSE(item.positionLabels[0]->isEnabled());
    item.levelDisplay->clickCell(item.levelDisplay->cellWithTag(0));
    EXPECT_TRUE(item.levelPosition->isEnabled());
    item.levelPosition->clickCell(item.levelPosition->cellWithTag(2));
    EXPECT_EQ(dlg.trendLine()->fiboLevelDisplayPosition, 2);

    // A style pop-up writes at once; an extension box at Apply only.
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeStraight));
    const ChangeTrendTypeDlg::AdvancedItem &straight = dlg.advanced(Kind::Straight);
    // A combo box changed from code doesn't send the signal for a user's choice, so the handler is
    // called directly with the box that changed.
    straight.extendStyle[1]->setCurrentIndex(2);
    dlg.actComboboxLineTypeChanged(straight.extendStyle[1]);
    EXPECT_EQ(dlg.trendLine()->endExtendLineStyle, 2);
    // Checking the box leaves the copy's flag off; it turns on with the Apply below.
    straight.extend[0]->click();
    EXPECT_FALSE(dlg.trendLine()->showStartExtendLine);
    dlg.btnApply()->click();
    EXPECT_TRUE(dlg.trendLine()->showStartExtendLine);

    // Closing resets the horizontal item: tag 3 and a rate of 0.
    dlg.setupWithTrendLine(lineOf(TrendLine::TypeHorizontal));
    // Tag 0 is chosen first because it differs from the reset value; otherwise the tag of 3 after
    // closing would prove nothing.
    dlg.advanced(Kind::Horizontal).axis->clickCell(dlg.advanced(Kind::Horizontal).axis->cellWithTag(0));
    EXPECT_EQ(dlg.trendLine()->horizontalPriceAxis, 0);
    // Called directly and not through the owner: the reset belongs to closeWindow() itself, which
    // also goes back to the first tab.
    dlg.closeWindow();
    EXPECT_EQ(dlg.advanced(Kind::Horizontal).axis->selectedTag(), 3);
    EXPECT_EQ(point(Kind::Horizontal, 0).rate->text(), QStringLiteral("0.000"));
    EXPECT_EQ(dlg.tabTrendlineSetting()->currentIndex(), 0);
}
