// The month calendar's date rules without any widget: grids across year
// ends and leap years, limits, weekends, today and the arrows.
#include <gtest/gtest.h>

#include "ui/calendar/CalendarDateLogic.h"

namespace {

QDateTime day(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

CalendarDateLogic showing(int y, int m, int startDay = 1)
{
    CalendarDateLogic logic(startDay);
    logic.setToday(day(2000, 1, 1)); // far from every shown month
    logic.setMonthShowing(day(y, m, 17, 13, 45));
    return logic;
}

// Dates of the selectable cells, as days of the month.
QList<int> selectableDays(const CalendarDateLogic::Cells &cells)
{
    QList<int> out;
    for (const auto &c : cells)
        if (c.date && c.isSelectable)
            out << c.date->date().day();
    return out;
}

} // namespace

TEST(CalendarDateLogic, MonthGridsPlaceTheDaysUnderTheirWeekdays)
{
    struct Case { int year, month, startDay, lead, days, weeks; };
    const Case cases[] = {
        {2026, 2, 1, 0, 28, 4},  // starts on Sunday: no blanks, exactly 4 rows
        {2021, 2, 2, 0, 28, 4},  // starts on Monday with Monday first
        {2021, 2, 1, 1, 28, 5},
        {2024, 2, 1, 4, 29, 5},  // leap year
        {2024, 2, 2, 3, 29, 5},
        {2100, 2, 1, 1, 28, 5},  // no leap day in 2100
        {2000, 2, 1, 2, 29, 5},  // but in 2000
        {2025, 12, 1, 1, 31, 5},
        {2026, 1, 1, 4, 31, 5},
        {2026, 1, 2, 3, 31, 5},
        {2023, 12, 1, 5, 31, 6},  // 5 leading blanks and 31 days need 6 rows
        {2024, 9, 2, 6, 30, 6},   // 6 leading blanks with Monday first
    };
    for (const Case &c : cases) {
        const auto logic = showing(c.year, c.month, c.startDay);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " start " << c.startDay);
        EXPECT_EQ(logic.monthShowing(), day(c.year, c.month, 1));
        EXPECT_EQ(logic.placeInWeekForDate(logic.monthShowing()), c.lead);
        EXPECT_EQ(logic.numberOfWeeksInMonthContainingDate(logic.monthShowing()), c.weeks);
        const auto cells = logic.cells();
        for (int k = 0; k < CalendarDateLogic::kCellCount; ++k) {
            const auto &cell = cells[size_t(k)];
            if (k < c.lead || k >= c.lead + c.days) {
                EXPECT_FALSE(cell.date) << k;
                EXPECT_FALSE(cell.isSelectable) << k;
                continue;
            }
            ASSERT_TRUE(cell.date) << k;
            EXPECT_EQ(*cell.date, day(c.year, c.month, k - c.lead + 1)); // 00:00 local time
            EXPECT_TRUE(cell.isSelectable);
            EXPECT_EQ(logic.weekNumberInMonthForDate(*cell.date), k / 7);
            EXPECT_EQ(logic.placeInWeekForDate(*cell.date), k % 7);
        }
        EXPECT_EQ(cells[size_t(c.lead + c.days - 1)].date->date().day(), c.days);
    }
}

TEST(CalendarDateLogic, WeekdayNamesFollowTheFirstWeekday)
{
    EXPECT_EQ(CalendarDateLogic(1).getDaysOfTheWeek(),
              QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(CalendarDateLogic(2).getDaysOfTheWeek(),
              QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    // Weekends are Gregorian weekdays whatever the first weekday.
    EXPECT_TRUE(CalendarDateLogic::isSunday(day(2026, 3, 8)));
    EXPECT_TRUE(CalendarDateLogic::isSaturday(day(2026, 3, 7)));
    EXPECT_EQ(CalendarDateLogic::dayOfWeekForDate(day(2026, 3, 9)), 2);
}

TEST(CalendarDateLogic, LimitsKeepTheirOwnDaysSelectable)
{
    auto logic = showing(2026, 3);
    logic.setMinimumDate(day(2026, 3, 10, 15, 30));
    logic.setMaximumDate(day(2026, 3, 20, 0, 1));
    EXPECT_TRUE(logic.isDisabledDate(day(2026, 3, 9)));
    EXPECT_FALSE(logic.isDisabledDate(day(2026, 3, 10)));
    EXPECT_FALSE(logic.isDisabledDate(day(2026, 3, 20)));
    EXPECT_TRUE(logic.isDisabledDate(day(2026, 3, 21)));
    QList<int> expected;
    for (int d = 10; d <= 20; ++d)
        expected << d;
    EXPECT_EQ(selectableDays(logic.cells()), expected);

    // Minimum and maximum on one day: only that day, and no way out.
    logic.setMinimumDate(day(2026, 3, 15, 18, 0));
    logic.setMaximumDate(day(2026, 3, 15, 9, 0));
    EXPECT_EQ(selectableDays(logic.cells()), QList<int>{15});
    EXPECT_FALSE(logic.previousButtonsEnabled());
    EXPECT_FALSE(logic.nextButtonsEnabled());

    // No limits: nothing outside.
    logic.setMinimumDate(std::nullopt);
    logic.setMaximumDate(std::nullopt);
    EXPECT_EQ(selectableDays(logic.cells()).size(), 31);
}

TEST(CalendarDateLogic, WeekendsAndTodayAndMarks)
{
    CalendarDateLogic logic(2, true, true); // Monday first, both weekend days off
    logic.setToday(day(2026, 3, 7, 11, 0));  // a Saturday
    logic.setMonthShowing(day(2026, 3, 1));
    logic.setMinimumDate(day(2026, 3, 9));   // today is also before the minimum
    logic.setArrShowingImage({day(2026, 3, 4, 12, 0), day(2026, 3, 14)});

    auto cells = logic.cells();
    const int lead = logic.placeInWeekForDate(logic.monthShowing()); // 1 March 2026 is a Sunday: column 6
    ASSERT_EQ(lead, 6);
    const auto cellOf = [&](int d) { return cells[size_t(lead + d - 1)]; };
    // Today is highlighted and stays selectable against weekend and limit.
    EXPECT_TRUE(cellOf(7).isToday);
    EXPECT_TRUE(cellOf(7).isSelectable);
    // Column 6 (Sunday) and 5 (Saturday) are off everywhere else.
    for (int k = 0; k < CalendarDateLogic::kCellCount; ++k)
        if (cells[size_t(k)].date && !cells[size_t(k)].isToday && (k % 7 == 5 || k % 7 == 6)) {
            EXPECT_FALSE(cells[size_t(k)].isSelectable) << k;
        }
    EXPECT_TRUE(cellOf(10).isSelectable);
    // A marked day keeps its mark when it cannot be chosen.
    EXPECT_TRUE(cellOf(4).hasImage);
    EXPECT_FALSE(cellOf(4).isSelectable);
    EXPECT_TRUE(cellOf(14).hasImage);
    EXPECT_FALSE(cellOf(13).hasImage);

    // Without highlighting today follows the ordinary rules.
    logic.setIsHightlightToday(false);
    cells = logic.cells();
    EXPECT_FALSE(cellOf(7).isToday);
    EXPECT_FALSE(cellOf(7).isSelectable);
}

TEST(CalendarDateLogic, ArrowsCrossYearEndsAndStopAtTheLimits)
{
    struct Case { int y, m, button, toY, toM; };
    const Case moves[] = {
        {2025, 12, CalendarDateLogic::NextMonth, 2026, 1},
        {2026, 1, CalendarDateLogic::PreviousMonth, 2025, 12},
        {2025, 12, CalendarDateLogic::NextYear, 2026, 12},
        {2024, 2, CalendarDateLogic::NextYear, 2025, 2},
        {2024, 2, CalendarDateLogic::PreviousYear, 2023, 2},
    };
    for (const Case &c : moves) {
        const auto logic = showing(c.y, c.m);
        EXPECT_EQ(logic.monthAfterPressOnButton(c.button), day(c.toY, c.toM, 1)) << c.y << "-" << c.m << " " << c.button;
    }

    // A year forward past the maximum shows the maximum's month.
    auto logic = showing(2026, 11);
    logic.setMaximumDate(day(2027, 2, 10));
    EXPECT_EQ(logic.monthAfterPressOnButton(CalendarDateLogic::NextYear), day(2027, 2, 1));
    EXPECT_EQ(logic.monthAfterPressOnButton(CalendarDateLogic::NextMonth), day(2026, 12, 1));

    // A year back before the minimum shows the minimum's month; the previous
    // month still has days inside, so both previous arrows are usable.
    logic = showing(2026, 3);
    logic.setMinimumDate(day(2026, 2, 10));
    EXPECT_TRUE(logic.previousButtonsEnabled());
    EXPECT_EQ(logic.monthAfterPressOnButton(CalendarDateLogic::PreviousYear), day(2026, 2, 1));

    // The previous month wholly before the minimum: both previous arrows off.
    logic.setMinimumDate(day(2026, 3, 1, 9, 0));
    EXPECT_FALSE(logic.previousButtonsEnabled());
    EXPECT_TRUE(logic.nextButtonsEnabled());

    // Its only days inside are weekend days that are off: the arrows stay on.
    CalendarDateLogic weekends(1, true, true);
    weekends.setMonthShowing(day(2026, 3, 1));
    weekends.setMinimumDate(day(2026, 2, 28)); // the last day of February, a Saturday
    EXPECT_TRUE(weekends.previousButtonsEnabled());
}

TEST(CalendarItemData, EqualityIgnoresTheStyle)
{
    CalendarItemData a;
    a.date = day(2026, 3, 9);
    CalendarItemData b = a;
    b.type = 1;
    EXPECT_TRUE(a.equalTo(&b));
    EXPECT_FALSE(a.equalTo(nullptr));
    b.hasImage = true;
    EXPECT_FALSE(a.equalTo(&b));
    CalendarItemData empty, otherEmpty;
    EXPECT_TRUE(empty.equalTo(&otherEmpty));
    EXPECT_FALSE(empty.equalTo(&a));
    b = a;
    b.date = day(2026, 3, 9, 0, 1);
    EXPECT_FALSE(a.equalTo(&b));
}
