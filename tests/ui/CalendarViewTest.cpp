// The calendar theme, the calendar widget and the date field, headless.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestHelpers.h"
#include "UiTestDoubles.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "platform/Bundle.h"
#include "ui/calendar/CalendarButton.h"
#include "ui/calendar/CalendarDelegate.h"
#include "ui/calendar/CalendarPopButton.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/calendar/CalendarView.h"
#include "ui/calendar/DateButton.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/calendar/PopupDatePickerController.h"
#include "ui/calendar/PopupDatePickerProtocol.h"
#include "ui/calendar/PopupDatePickerWindow.h"
#include "ui/calendar/PopupDatePickerWindowController.h"
#include "support/TestOutput.h"

namespace {

// Leaving out the time gives local midnight, the value a picked cell reports, so picks can be
// compared with day(y, m, d) directly.
QDateTime day(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// Each test starts with fake settings, theme 0 and no shared calendar theme left from a test
// before it. The reset comes last in the setup, as an instance built earlier would keep its old
// colours.
class CalendarWidgets : public testing::Test
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(0);
        CalendarThemeManager::reset();
    }
    void TearDown() override { CalendarThemeManager::reset(); }
};

// Finds a cell by the day of the month alone. That is unambiguous because blank cells hold no date
// and the grid has no days of neighbouring months. The result is null for a day the shown month
// lacks, such as 31 in April, and most callers use it unchecked.
DateButton *cellForDay(CalendarView &view, int dayOfMonth)
{
    for (DateButton *b : view.dateButtons())
        if (b->data() && b->data()->date && b->data()->date->date().day() == dayOfMonth)
            return b;
    return nullptr;
}

// Records what the calendar reports. When view is set, the month callback also hands marksToSet to
// the calendar while the arrow click is still being handled, which lets a test see whether the
// refill comes after the callback. The view is not owned.
struct RecordingCalendarDelegate : CalendarDelegate
{
    QList<QDateTime> picks;
    QList<QDateTime> moves;
    QList<QDateTime> marksToSet;
    CalendarView *view = nullptr;
    void calendar(CalendarView *, const QDateTime &date) override { picks << date; }
    void finishChangeMonthOrYear(const QDateTime &month) override
    {
        moves << month;
        if (view)
            view->setArrShowingImage(marksToSet);
    }
};

// Writes every callback into one log, so a test can check the order and number of calls across all
// three. The track id is part of the click entry: a picker with id 7 logs "click:7".
struct RecordingHost : PopupDatePickerProtocol
{
    QStringList log;
    QList<std::optional<QDateTime>> values;
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override
    {
        log << QStringLiteral("click:%1").arg(trackId);
        values << date;
    }
    void datePickerPullDownButtonClicked() override { log << QStringLiteral("opening"); }
    void dateChangedAtPopupDatePicker(PopupDatePicker *) override { log << QStringLiteral("changed"); }
};

// Aims at the middle of the widget, so the widget needs a real size before it is clicked.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

} // namespace

TEST(CalendarThemeManager, FallbacksAndImageNamesFollowTheTable)
{
    const QVariantMap general{{"Color.TextFieldBG", "101010"},      {"Color.TextFieldFG", "202020"},
                              {"Color.TextFieldFG.disable", "303030"}, {"Color.LabelFG.disable", "404040"},
                              {"Color.Border", "505050"}};
    // The Calendar table is kept nearly empty on purpose: a getter whose own key is missing must
    // find its colour through a fallback. Every colour value differs, so the result tells which
    // key it came from.
    const QVariantMap calendar{{"PressedBG", "606060"}, {"TodayBG", "707070"}};
    const CalendarThemeManager white(general, calendar, 1);
    EXPECT_EQ(white.todayForegroundColor(), QColor("#202020"));
    EXPECT_EQ(white.hoverBackgroundColor(), QColor("#101010"));
    EXPECT_EQ(white.hoverForegroundColor(), QColor("#202020"));
    // This fallback stays inside the Calendar table: the border takes the PressedBG value 606060,
    // not the Color.Border value 505050 from General.
    EXPECT_EQ(white.clickedBorderColor(), QColor("#606060"));
    EXPECT_EQ(white.clickedForegroundColor(), QColor("#202020"));
    // The Calendar section lacks the key, so the label colour is taken even
    // though General has the text-field one.
    EXPECT_EQ(white.dayDisableForegroundColor(), QColor("#404040"));
    // These two have no fallback: a missing key gives an empty value, even though General has a
    // background and a border colour.
    EXPECT_FALSE(white.emptyCellBackgroundColor());
    EXPECT_FALSE(white.hoverBorderColor());
    EXPECT_EQ(white.popImage(), "gray_combo_arrow");
    EXPECT_EQ(white.nextYearImageDisableDefault(), "gray_forward_year_large_disable");

    QVariantMap withKey = calendar;
    // With this key in the Calendar table, the disabled day colour is General's 303030 instead of
    // 404040. The ffffff stored here is not used.
    withKey.insert("Color.TextFieldFG.disable", "ffffff"); // only its presence counts
    // A fallback depends on the key being absent, not on the value being usable. Unreadable text
    // therefore gives an empty colour and not the 202020 that the white case got.
    withKey.insert("TodayFG", "not a colour");               // present: no fallback
    const CalendarThemeManager blue(general, withKey, 0);
    EXPECT_EQ(blue.dayDisableForegroundColor(), QColor("#303030"));
    EXPECT_FALSE(blue.todayForegroundColor());
    EXPECT_EQ(blue.popImage(), "blue_combo_arrow");
    EXPECT_EQ(blue.previousMonthImageClick(), "blue_return_month_small_click");
    EXPECT_EQ(blue.previousYearImageDefault(), "blue_return_year_large");
}

// Each weekday name stands in its own cell, in both languages: in the
// date picker's small calendar (21-pixel cells, laid out at the large size
// first and then made small) "Wed" ran into "Tue" and "Thu". The longest
// month's title stays between the month arrows.
TEST(CalendarWeekdays, EachNameFitsItsCell)
{
    // This test does not use the fixture, so it sets up and clears its own state. The folder root
    // must point to the temporary directory before the settings object is created, so that the
    // language changes below are stored there.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::StandardFolders::setTestRoot(dir.path());
    SettingInfo::resetSharedInstanceForTesting();
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    CalendarThemeManager::reset();
    const QDateTime september = day(2026, 9, 1);
    for (int language : {0, 1}) {
        store->setLanguageType(language);
        for (bool small : {false, true}) {
            SCOPED_TRACE(testing::Message() << "language " << language << (small ? " picker" : " default"));
            // The picker's own calendar, as it is made for the date field.
            std::unique_ptr<PopupDatePickerWindowController> picker;
            std::unique_ptr<CalendarView> large;
            if (small)
                picker = std::make_unique<PopupDatePickerWindowController>(september);
            else
                large = std::make_unique<CalendarView>(1);
            CalendarView &view = small ? *picker->calendarView() : *large;
            QWidget *window = small ? static_cast<QWidget *>(picker->window()) : large.get();
            // Positions and widths are read only after the window has been exposed, when its
            // layout has been applied.
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            view.setMonthShowing(september);
            const QLabel *title = view.titleLabel();
            EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());
            // The title may touch an arrow's edge pixel but not reach past it, on either side.
            EXPECT_GE(title->geometry().left(), view.prevMonthBtn()->geometry().right()) << qPrintable(title->text());
            EXPECT_LE(title->geometry().right(), view.nextMonthBtn()->geometry().left()) << qPrintable(title->text());
            window->grab().save(QStringLiteral("%1/CalendarView-weekdays-%2-%3.png")
                                    .arg(testsupport::testOutputDir(),
                                         small ? QStringLiteral("picker") : QStringLiteral("default"),
                                         language == 0 ? QStringLiteral("ja") : QStringLiteral("en")));
            const QList<QLabel *> &names = view.dayOfWeekLabels();
            ASSERT_EQ(names.size(), 7);
            for (int i = 0; i < names.size(); ++i) {
                const QLabel *label = names.at(i);
                const QFontMetrics metrics(label->font());
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << qPrintable(label->text());
                // Fitting the width must not be bought with unreadable text. QFontInfo gives the
                // size of the font really used, which can differ from the one requested.
                EXPECT_GE(QFontInfo(label->font()).pixelSize(), 8) << qPrintable(label->text());
                // Side by side, one cell each, left to right.
                if (i > 0) {
                    // QRect::right() is left + width - 1. Two adjoining 21-pixel cells starting at
                    // 0 thus give right 20 and left 21, which passes; an overlap of a single pixel
                    // fails.
                    EXPECT_GT(label->geometry().left(), names.at(i - 1)->geometry().right())
                        << qPrintable(label->text());
                }
            }
        }
    }
    // The shared state is undone for the tests that follow: open windows first, then the theme and
    // the settings object, and the folder root last.
    PopupDatePickerWindow::closeAllPopupDatePickerWindow();
    CalendarThemeManager::reset();
    SettingInfo::resetSharedInstanceForTesting();
    platform::StandardFolders::setTestRoot(QString());
}

TEST_F(CalendarWidgets, SharedThemeIsRebuiltOnlyAfterReset)
{
    const auto first = CalendarThemeManager::getThemeManager();
    EXPECT_EQ(first, CalendarThemeManager::getThemeManager());
    EXPECT_TRUE(first->yearHeaderBackgroundColor()); // the blue table has the Calendar section
    uitest::loadTheme(1);
    // Loading another theme does not touch the shared instance: the same object is returned until
    // reset() drops it, and the next call then builds one from the white table.
    EXPECT_EQ(first, CalendarThemeManager::getThemeManager());
    CalendarThemeManager::reset();
    const auto second = CalendarThemeManager::getThemeManager();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->popImage(), "gray_combo_arrow");
}

TEST_F(CalendarWidgets, MondayFirstLabelsAndWeekendColumn)
{
    // With Monday first, Saturday is column 5 and Sunday column 6. The flags turn Sundays off and
    // leave Saturdays on.
    CalendarView view(2, true, false);
    const auto theme = CalendarThemeManager::getThemeManager();
    const QStringList keys{"CalendarView_MON", "CalendarView_TUE", "CalendarView_WED", "CalendarView_THU",
                           "CalendarView_FRI", "CalendarView_SAT", "CalendarView_SUN"};
    ASSERT_EQ(view.dayOfWeekLabels().size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(view.dayOfWeekLabels().at(i)->text(), localizedString(keys.at(i))) << i;
    EXPECT_EQ(view.dayOfWeekLabels().at(5)->palette().color(QPalette::WindowText), *theme->satHeaderColor());
    EXPECT_EQ(view.dayOfWeekLabels().at(6)->palette().color(QPalette::WindowText), *theme->sunHeaderColor());
    // An ordinary weekday header has no colour of its own here and shares the foreground colour of
    // today.
    EXPECT_EQ(view.dayOfWeekLabels().at(0)->palette().color(QPalette::WindowText), *theme->todayForegroundColor());

    // Today is exempt from the weekend rule when highlighted, so it is moved far away from the
    // tested month.
    view.setToday(day(2000, 1, 1));
    view.setMonthShowing(day(2026, 3, 1));
    view.updateCalendar();
    // Index 6 and every seventh after it is the Sunday column. 1 March 2026 is a Sunday, so the
    // dates met are 1, 8, 15, 22 and 29 at 6 to 34; index 41 is blank and has no date to check.
    for (int k = 6; k < 42; k += 7) {
        const auto &data = view.dateButtons().at(k)->data();
        ASSERT_TRUE(data);
        if (data->date) {
            EXPECT_FALSE(data->isSelectable) << k;
        }
    }
}

TEST_F(CalendarWidgets, ClicksReportOnlySelectableDays)
{
    CalendarView view;
    RecordingCalendarDelegate delegate;
    view.setDelegate(&delegate);
    view.setToday(day(2000, 1, 1));
    view.setMonthShowing(day(2026, 3, 1));
    // The limit counts by day: its 15:30 does not shut out the 5th, whose cell stands for 00:00.
    // The pick below is reported as midnight too, without the time of the limit.
    view.setMinimumDate(day(2026, 3, 5, 15, 30));
    view.updateCalendar();

    // March 2026 ends at index 30 with Sunday first and at 36 with Monday first, so the last of
    // the 42 cells is blank either way.
    click(view.dateButtons().at(41)); // a blank cell
    click(cellForDay(view, 4));       // before the minimum
    EXPECT_TRUE(delegate.picks.isEmpty());
    EXPECT_FALSE(view.selectedDate());

    click(cellForDay(view, 5));
    ASSERT_EQ(delegate.picks.size(), 1);
    EXPECT_EQ(delegate.picks.first(), day(2026, 3, 5));
    EXPECT_EQ(view.selectedDate(), day(2026, 3, 5));
    // The delegate was declared after the view and is destroyed before it, so the view must let go
    // of the pointer first.
    view.setDelegate(nullptr);
}

TEST_F(CalendarWidgets, ArrowsTellTheDelegateBeforeRefilling)
{
    CalendarView view;
    RecordingCalendarDelegate delegate;
    delegate.view = &view;
    // The mark belongs to April and is not given to the view up front. It can appear only if the
    // callback sets it and the cells are filled afterwards; a refill before the callback would
    // leave the 14th unmarked.
    delegate.marksToSet = {day(2026, 4, 14)};
    view.setDelegate(&delegate);
    view.setMonthShowing(day(2026, 3, 1));
    view.setMaximumDate(day(2026, 4, 20));
    view.updateCalendar();
    EXPECT_TRUE(view.nextMonthBtn()->isEnabled());

    click(view.nextMonthBtn());
    ASSERT_EQ(delegate.moves.size(), 1);
    EXPECT_EQ(delegate.moves.first(), day(2026, 4, 1));
    EXPECT_EQ(view.monthShowing(), day(2026, 4, 1));
    EXPECT_TRUE(cellForDay(view, 14)->data()->hasImage); // set in the callback, shown by the refill
    // May lies wholly after the maximum: both next arrows are off and ignore clicks.
    EXPECT_FALSE(view.nextMonthBtn()->isEnabled());
    EXPECT_FALSE(view.nextYearBtn()->isEnabled());
    // The number of moves must stay at 1: a click on an arrow that is off neither changes the
    // month nor reaches the delegate.
    click(view.nextYearBtn());
    EXPECT_EQ(delegate.moves.size(), 1);
    // The month and year are formatted with the US English locale, while the pattern itself comes
    // from the localized texts.
    EXPECT_EQ(view.titleLabel()->text(),
              QLocale(QLocale::English, QLocale::UnitedStates)
                  .toString(QDate(2026, 4, 1), localizedString("CalendarView_MonthAndYearFormatString")));
    view.setDelegate(nullptr);
}

TEST_F(CalendarWidgets, TodayCellShowsTheTodayLook)
{
    CalendarView view;
    view.setSaturdayIsDisableDay(true);
    // Today falls on a weekday that is turned off, so two looks compete for the cell. The today
    // look must win while highlighting is on.
    view.setToday(day(2026, 3, 7, 10, 0)); // a Saturday
    view.setMonthShowing(day(2026, 3, 7));
    view.updateCalendar();
    view.resize(300, 310);
    DateButton *today = cellForDay(view, 7);
    ASSERT_TRUE(today);
    // The colours are chosen during painting, so each read of bgColor needs a grab before it,
    // including the one after highlighting is switched off.
    today->grab(); // draws, choosing its colours
    const auto theme = CalendarThemeManager::getThemeManager();
    EXPECT_EQ(today->bgColor(), theme->todayBackgroundColor());
    EXPECT_EQ(today->borderColor(), theme->todayBorderColor());
    view.setIsHightlightToday(false);
    cellForDay(view, 7)->grab();
    EXPECT_EQ(cellForDay(view, 7)->bgColor(), theme->dayDisableBackgroundColor());
}

TEST_F(CalendarWidgets, PickSetsTheFieldOnceAndTellsTheHost)
{
    PopupDatePicker picker;
    RecordingHost host;
    picker.setDelegate(&host);
    picker.setIdTrack(7);
    EXPECT_EQ(picker.textField()->text(), PopupDatePickerController::kBlankPattern);
    // Without a value the calendar starts in the current month. Only the month is compared, not
    // the day or time.
    EXPECT_TRUE(CalendarDateLogic::dateIsInMonth(picker.pickerControl()->pickerWindow()->calendarView()->monthShowing(),
                                                 QDateTime::currentDateTime()));

    picker.setDateValue(day(2026, 3, 20, 14, 5));
    // A new value set from code reports the click twice and then the change. Setting the same
    // value again reports one click and no change, while a pick in the calendar gives one click
    // and one change.
    EXPECT_EQ(host.log, QStringList({"click:7", "click:7", "changed"}));
    EXPECT_EQ(picker.textField()->text(), "2026/03/20");
    // The text shows the date alone, but the value keeps its time of 14:05.
    EXPECT_EQ(picker.dateValue(), day(2026, 3, 20, 14, 5));
    host.log.clear();
    picker.setDateValue(day(2026, 3, 20, 14, 5)); // the shown value again
    EXPECT_EQ(host.log, QStringList({"click:7"}));
    host.log.clear();

    picker.openCalendar();
    EXPECT_TRUE(picker.isCalendarShowing());
    EXPECT_EQ(host.log, QStringList({"opening"}));
    CalendarView *calendar = picker.pickerControl()->pickerWindow()->calendarView();
    // Opening turns the calendar to the month of the field's value, which is why the 9th clicked
    // next is 9 March 2026.
    EXPECT_EQ(calendar->monthShowing(), day(2026, 3, 1));
    // A pick closes the calendar and replaces the whole value, so the former 14:05 is gone and the
    // new value is midnight.
    click(cellForDay(*calendar, 9));
    EXPECT_FALSE(picker.isCalendarShowing());
    EXPECT_EQ(host.log, QStringList({"opening", "click:7", "changed"}));
    EXPECT_EQ(picker.textField()->text(), "2026/03/09");
    EXPECT_EQ(picker.dateValue(), day(2026, 3, 9));

    // The host moves the value on; opening and dismissing the calendar must
    // not bring the earlier pick back.
    picker.setDateValue(day(2026, 3, 25));
    host.log.clear();
    picker.openCalendar();
    // Closing the window without a pick counts as dismissal. After "opening" nothing more may
    // reach the host, and the value stays at the 25th, not the 9th picked before.
    picker.pickerControl()->pickerWindow()->window()->close();
    EXPECT_FALSE(picker.isCalendarShowing());
    EXPECT_EQ(picker.dateValue(), day(2026, 3, 25));
    EXPECT_EQ(picker.textField()->text(), "2026/03/25");
    EXPECT_EQ(host.log, QStringList({"opening"}));

    // Clearing restores the blank pattern.
    picker.setDateValue(std::nullopt);
    EXPECT_EQ(picker.textField()->text(), PopupDatePickerController::kBlankPattern);
    EXPECT_FALSE(picker.dateValue());
    picker.setDelegate(nullptr);
}

TEST_F(CalendarWidgets, PickingTheShownDayAgainOnlyReportsWhenTheTimeDiffers)
{
    PopupDatePicker picker;
    RecordingHost host;
    picker.setDelegate(&host);
    picker.setDateValue(day(2026, 3, 9));
    host.log.clear();
    picker.openCalendar();
    click(cellForDay(*picker.pickerControl()->pickerWindow()->calendarView(), 9));
    // The pick of 9 March at 00:00 equals the value in the field, so the host hears of the opening
    // and nothing else.
    EXPECT_EQ(host.log, QStringList({"opening"}));

    // Now the field holds 16:00 on the same day. The pick is 00:00, so the values differ although
    // the text reads the same, and the change is reported. The id in the log is 0 as none was set.
    picker.setDateValue(day(2026, 3, 9, 16, 0));
    host.log.clear();
    picker.openCalendar();
    click(cellForDay(*picker.pickerControl()->pickerWindow()->calendarView(), 9));
    EXPECT_EQ(host.log, QStringList({"opening", "click:0", "changed"}));
    EXPECT_EQ(picker.dateValue(), day(2026, 3, 9));
    picker.setDelegate(nullptr);
}

TEST_F(CalendarWidgets, DisabledFieldIgnoresItsButtonButOpensFromCode)
{
    PopupDatePicker picker;
    // Disabling blocks the user's ways in, both mouse and keyboard, and refuses the focus.
    // openCalendar() does not look at the enabled state, so the program can still open the
    // calendar.
    picker.setIsEnabled(false);
    click(picker.pullDownBtn());
    EXPECT_FALSE(picker.isCalendarShowing());
    QTest::keyClick(picker.pullDownBtn(), Qt::Key_Space);
    EXPECT_FALSE(picker.isCalendarShowing());
    picker.setFocus(true);
    EXPECT_FALSE(picker.focus());
    EXPECT_FALSE(picker.textField()->isEnabled());
    picker.openCalendar();
    EXPECT_TRUE(picker.isCalendarShowing());
    // A second opening while showing does nothing.
    picker.openCalendar();
    EXPECT_TRUE(picker.isCalendarShowing());
    // The calendar must be closed before the next part, or the Space key check would pass on the
    // window that is already open.
    picker.pickerControl()->pickerWindow()->window()->close();

    picker.setIsEnabled(true);
    QTest::keyClick(picker.pullDownBtn(), Qt::Key_Space);
    EXPECT_TRUE(picker.isCalendarShowing());
    PopupDatePickerWindow::closeAllPopupDatePickerWindow();
    EXPECT_FALSE(picker.isCalendarShowing());
}

TEST_F(CalendarWidgets, LimitsAndWeekendsReachTheCalendar)
{
    PopupDatePicker picker;
    picker.setMinimumDate(day(2026, 3, 10));
    // An empty limit does not clear the one set before, unlike in CalendarDateLogic, where
    // std::nullopt removes it.
    picker.setMinimumDate(std::nullopt); // ignored: the limit stays
    picker.setMaximumDate(day(2026, 6, 18));
    picker.setToday(day(2026, 3, 10, 9, 0));
    picker.setSundayAndSaturdayAreDisableDays(true);
    // The values are read from the calendar in the popup and not from the field, which proves that
    // each setter passes its value on, even before the popup has been opened.
    CalendarView *calendar = picker.pickerControl()->pickerWindow()->calendarView();
    EXPECT_EQ(calendar->minimumDate(), day(2026, 3, 10));
    EXPECT_EQ(calendar->maximumDate(), day(2026, 6, 18));
    EXPECT_TRUE(calendar->sundayIsDisableDay());
    EXPECT_TRUE(calendar->saturdayIsDisableDay());
    EXPECT_EQ(calendar->calendarStartDay(), 1);
    EXPECT_EQ(calendar->type(), 1);
    EXPECT_EQ(calendar->size(), QSize(150, 170));
}

TEST_F(CalendarWidgets, TabLeavesTheButtonForTheNextKeyView)
{
    QWidget window;
    auto *before = new QPushButton("before", &window);
    auto *picker = new PopupDatePicker(&window);
    auto *after = new QPushButton("after", &window);
    auto *skipped = new QPushButton("skipped", &window);
    // The ordinary tab order runs before, picker, skipped, after. The next key view names a
    // different target, so Tab landing on "after" shows that it overrides this order.
    QWidget::setTabOrder(before, picker);
    QWidget::setTabOrder(picker, skipped);
    QWidget::setTabOrder(skipped, after);
    picker->setNextKeyView(after);
    window.show();
    QApplication::setActiveWindow(&window);
    // Widgets get the keyboard focus only in an active window, so the focus checks have to wait
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    picker->pullDownBtn()->setFocus();
    // The picker counts as focused when its button has the focus; the test never focuses the
    // picker widget itself.
    EXPECT_TRUE(picker->focus());
    QTest::keyClick(picker->pullDownBtn(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_FALSE(picker->focus());
    picker->pullDownBtn()->setFocus();
    // Going backwards is not affected by the next key view and follows the ordinary order to
    // "before".
    QTest::keyClick(picker->pullDownBtn(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());

    // Refusing the focus works like disabling for setFocus(true): the request is ignored, though
    // the field stays enabled.
    picker->setRefuseFirstResponder(true);
    picker->setFocus(true);
    EXPECT_FALSE(picker->focus());
}

TEST_F(CalendarWidgets, CalendarWorksInsideAModalDialog)
{
    QDialog dialog;
    auto *picker = new PopupDatePicker(&dialog);
    picker->move(10, 10);
    dialog.resize(200, 80);
    RecordingHost host;
    picker->setDelegate(&host);
    picker->setDateValue(QDateTime(QDate(2026, 3, 2), QTime()));
    host.log.clear();
    // The results are stored while the dialog is running and checked after it has closed. By then
    // the calendar is hidden, so its state could no longer be read.
    bool shown = false, below = false;
    dialogtest::whileModal(
        &dialog,
        [&] {
            click(picker->pullDownBtn());
            shown = picker->isCalendarShowing();
            // The calendar hangs below the field, aligned with its left edge.
            QLineEdit *field = picker->textField();
            // Both sides are screen coordinates: the popup's top left corner must equal the point
            // one field height below the field's own top left corner.
            below = picker->pickerControl()->pickerWindow()->window()->pos()
                    == field->mapToGlobal(QPoint(0, field->height()));
            CalendarView *calendar = picker->pickerControl()->pickerWindow()->calendarView();
            // A missing cell skips the click but still reaches accept(). Otherwise exec() would
            // not return, and the test would hang instead of failing at the date check.
            if (DateButton *cell = cellForDay(*calendar, 11))
                click(cell);
            dialog.accept();
        },
        [&] { dialog.exec(); });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(below);
    EXPECT_EQ(picker->dateValue(), QDateTime(QDate(2026, 3, 11), QTime()));
    EXPECT_EQ(host.log, QStringList({"opening", "click:0", "changed"}));
    picker->setDelegate(nullptr);
}
