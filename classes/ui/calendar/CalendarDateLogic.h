#pragma once
// The date rules of the month calendar, apart from any widget: which month is
// shown, the 6 x 7 grid of cells, the limits, the weekend rules, today, the
// marked days and where the year and month arrows lead. Gregorian calendar,
// the machine's time zone; a day is its 00:00 local time.
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>
#include "ui/calendar/CalendarItemData.h"

class CalendarDateLogic
{
public:
    static constexpr int kCellCount = 42;
    using Cells = std::array<CalendarItemData, kCellCount>;

    // The arrow buttons: 1 previous year, 2 previous month, 3 next year, 4 next month.
    enum ButtonType { PreviousYear = 1, PreviousMonth = 2, NextYear = 3, NextMonth = 4 };

    // startDay: the first weekday, 1 Sunday, 2 Monday.
    explicit CalendarDateLogic(int startDay = 1, bool sundayIsDisableDay = false, bool saturdayIsDisableDay = false);

    int calendarStartDay() const { return m_startDay; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

    bool sundayIsDisableDay() const { return m_sundayIsDisableDay; }
    void setSundayIsDisableDay(bool value) { m_sundayIsDisableDay = value; }
    bool saturdayIsDisableDay() const { return m_saturdayIsDisableDay; }
    void setSaturdayIsDisableDay(bool value) { m_saturdayIsDisableDay = value; }
    bool isHightlightToday() const { return m_isHightlightToday; }
    void setIsHightlightToday(bool value) { m_isHightlightToday = value; }

    const QDateTime &today() const { return m_today; }
    void setToday(const QDateTime &today) { m_today = today; }
    const std::optional<QDateTime> &minimumDate() const { return m_minimumDate; }
    void setMinimumDate(const std::optional<QDateTime> &date) { m_minimumDate = date; }
    const std::optional<QDateTime> &maximumDate() const { return m_maximumDate; }
    void setMaximumDate(const std::optional<QDateTime> &date) { m_maximumDate = date; }
    const QList<QDateTime> &arrShowingImage() const { return m_arrShowingImage; }
    void setArrShowingImage(const QList<QDateTime> &days) { m_arrShowingImage = days; }

    // First day of the shown month, 00:00.
    const QDateTime &monthShowing() const { return m_monthShowing; }
    void setMonthShowing(const QDateTime &date) { m_monthShowing = firstDayOfMonthContainingDate(date); }

    // ---- Date queries ----
    static QDateTime startOfDay(const QDate &day);
    static QDateTime firstDayOfMonthContainingDate(const QDateTime &date);
    static QDateTime nextDay(const QDateTime &date);
    // Short English weekday names, Sunday to Saturday, rotated to begin with the first weekday.
    QStringList getDaysOfTheWeek() const;
    // Column 0 to 6 of the date.
    int placeInWeekForDate(const QDateTime &date) const;
    // Row of the date within the shown month.
    int weekNumberInMonthForDate(const QDateTime &date) const;
    // 1 Sunday to 7 Saturday.
    static int dayOfWeekForDate(const QDateTime &date);
    int numberOfWeeksInMonthContainingDate(const QDateTime &date) const;
    static bool isSameDay(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b);
    bool dateIsToday(const QDateTime &date) const { return isSameDay(date, m_today); }
    bool dateIsInMonthShowing(const QDateTime &date) const { return dateIsInMonth(date, m_monthShowing); }
    static bool dateIsInMonth(const QDateTime &date, const QDateTime &month);
    static bool dateIsInYear(const QDateTime &date, const QDateTime &year);
    static bool isSunday(const QDateTime &date) { return dayOfWeekForDate(date) == 1; }
    static bool isSaturday(const QDateTime &date) { return dayOfWeekForDate(date) == 7; }
    // Before the minimum's day or after the maximum's day (each cut to its 00:00).
    bool isDisabledDate(const QDateTime &date) const;
    // Every day of the month the arrow would show lies outside the limits.
    bool isDisableMonthByPressOnButton(int buttonType) const;
    bool isDateShowingImage(const QDateTime &date) const;

    // ---- Grid and arrows ----
    // The 42 cells of the shown month, row by row.
    Cells cells() const;
    // Both previous arrows / both next arrows may be used.
    bool previousButtonsEnabled() const { return !isDisableMonthByPressOnButton(PreviousMonth); }
    bool nextButtonsEnabled() const { return !isDisableMonthByPressOnButton(NextMonth); }
    // The first day an arrow leads to (years clamped to the limit's month).
    QDateTime monthAfterPressOnButton(int buttonType) const;

private:
    QDateTime shiftedMonth(int buttonType) const;

    int m_startDay = 1;
    int m_type = 2;
    bool m_sundayIsDisableDay = false;
    bool m_saturdayIsDisableDay = false;
    bool m_isHightlightToday = true;
    QDateTime m_today;
    std::optional<QDateTime> m_minimumDate;
    std::optional<QDateTime> m_maximumDate;
    QList<QDateTime> m_arrShowingImage;
    QDateTime m_monthShowing;
};
