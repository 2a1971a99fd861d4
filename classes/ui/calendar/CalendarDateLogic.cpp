/*
 * Works out the month grid of the calendar: which day falls in which cell, what can be selected,
 * and where the arrow buttons lead. Calculations use local time and count weekdays from 1 for
 * Sunday to 7 for Saturday, shifted by m_startDay. They start from m_monthShowing, which must hold
 * the first day of the shown month. The button methods return a month or a verdict and leave the
 * shown month as it is.
 */
#include "ui/calendar/CalendarDateLogic.h"

#include <QLocale>

// Any start day other than 2 (Monday) becomes 1 (Sunday).
CalendarDateLogic::CalendarDateLogic(int startDay, bool sundayIsDisableDay, bool saturdayIsDisableDay)
    : m_startDay(startDay == 2 ? 2 : 1),
      m_sundayIsDisableDay(sundayIsDisableDay),
      m_saturdayIsDisableDay(saturdayIsDisableDay),
      m_today(QDateTime::currentDateTime())
{
    setMonthShowing(m_today);
}

// Gives the first valid moment of the day, which isn't midnight where a clock change skips it.
QDateTime CalendarDateLogic::startOfDay(const QDate &day) { return day.startOfDay(); }

QDateTime CalendarDateLogic::firstDayOfMonthContainingDate(const QDateTime &date)
{
    const QDate day = date.toLocalTime().date();
    return startOfDay(QDate(day.year(), day.month(), 1));
}

// Adds a calendar day rather than 24 hours, so the clock time stays the same over a clock change.
QDateTime CalendarDateLogic::nextDay(const QDateTime &date)
{
    const QDateTime local = date.toLocalTime();
    return QDateTime(local.date().addDays(1), local.time());
}

QStringList CalendarDateLogic::getDaysOfTheWeek() const
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QStringList names;
    for (int weekday = 1; weekday <= 7; ++weekday) // 1 Sunday ... 7 Saturday
        names << english.dayName(weekday == 1 ? 7 : weekday - 1, QLocale::ShortFormat);
    const int shift = m_startDay - 1;
    QStringList rotated;
    for (int i = 0; i < 7; ++i)
        rotated << names.at((i + shift) % 7);
    return rotated;
}

int CalendarDateLogic::dayOfWeekForDate(const QDateTime &date)
{
    // Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
    return date.toLocalTime().date().dayOfWeek() % 7 + 1; // Qt: 1 Monday ... 7 Sunday
}

int CalendarDateLogic::placeInWeekForDate(const QDateTime &date) const
{
    // Adding 7 keeps the result from going negative: Sunday with a Monday start gives (1 - 2 + 7)
    // % 7 = 6, the last column.
    return (dayOfWeekForDate(date) - m_startDay + 7) % 7;
}

// Zero-based row of a date, which must lie in the shown month. With three blank cells before the
// first, day 5 gives (3 + 5 - 1) / 7 = 1, the second row.
int CalendarDateLogic::weekNumberInMonthForDate(const QDateTime &date) const
{
    return (placeInWeekForDate(m_monthShowing) + date.toLocalTime().date().day() - 1) / 7;
}

int CalendarDateLogic::numberOfWeeksInMonthContainingDate(const QDateTime &date) const
{
    const QDateTime first = firstDayOfMonthContainingDate(date);
    const int days = first.date().daysInMonth();
    // Adding 6 rounds up: 6 leading blanks and 30 days give 42 / 7 = 6 weeks.
    return (placeInWeekForDate(first) + days + 6) / 7;
}

// A missing or invalid date equals no day, not even another missing one.
bool CalendarDateLogic::isSameDay(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    if (!a || !b || !a->isValid() || !b->isValid())
        return false;
    return a->toLocalTime().date() == b->toLocalTime().date();
}

bool CalendarDateLogic::dateIsInMonth(const QDateTime &date, const QDateTime &month)
{
    const QDate a = date.toLocalTime().date();
    const QDate b = month.toLocalTime().date();
    return a.year() == b.year() && a.month() == b.month();
}

bool CalendarDateLogic::dateIsInYear(const QDateTime &date, const QDateTime &year)
{
    return date.toLocalTime().date().year() == year.toLocalTime().date().year();
}

// The limits are cut to the start of their day, so both limit days stay allowed. Pass a start of
// day, as the callers here do: a later time on the maximum day would compare as past the limit.
bool CalendarDateLogic::isDisabledDate(const QDateTime &date) const
{
    if (m_minimumDate && m_minimumDate->isValid() && date < startOfDay(m_minimumDate->toLocalTime().date()))
        return true;
    if (m_maximumDate && m_maximumDate->isValid() && date > startOfDay(m_maximumDate->toLocalTime().date()))
        return true;
    return false;
}

// Counting from the first of the month matters, since addMonths() and addYears() shorten a day
// that the target month lacks.
QDateTime CalendarDateLogic::shiftedMonth(int buttonType) const
{
    const QDate first = m_monthShowing.date();
    switch (buttonType) {
    case PreviousYear: return startOfDay(first.addYears(-1));
    case PreviousMonth: return startOfDay(first.addMonths(-1));
    case NextYear: return startOfDay(first.addYears(1));
    default: return startOfDay(first.addMonths(1));
    }
}

// True when the limits exclude every day of the target month; a single allowed day keeps the
// button usable. Disabled weekdays aren't considered.
bool CalendarDateLogic::isDisableMonthByPressOnButton(int buttonType) const
{
    const QDate first = shiftedMonth(buttonType).date();
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        if (!isDisabledDate(startOfDay(day)))
            return false;
    return true;
}

bool CalendarDateLogic::isDateShowingImage(const QDateTime &date) const
{
    for (const QDateTime &marked : m_arrShowingImage)
        if (isSameDay(date, marked))
            return true;
    return false;
}

CalendarDateLogic::Cells CalendarDateLogic::cells() const
{
    Cells out;
    // Cells before the first and after the last day keep this state and can't be selected.
    for (auto &cell : out) {
        cell.type = m_type;
        cell.isSelectable = false;
    }
    const QDate first = m_monthShowing.date();
    const int lead = placeInWeekForDate(m_monthShowing);
    // With three leading blanks, day 1 lands in cell 3 and day 31 in cell 33.
    int k = lead;
    for (QDate day = first; day.month() == first.month() && k < kCellCount; day = day.addDays(1), ++k) {
        CalendarItemData &cell = out[size_t(k)];
        const QDateTime date = startOfDay(day);
        cell.date = date;
        cell.hasImage = isDateShowingImage(date);
        // A highlighted today is selectable even outside the limits or on a disabled weekday.
        if (m_isHightlightToday && dateIsToday(date)) {
            cell.isToday = true;
            cell.isSelectable = true;
        } else {
            cell.isSelectable = !(isDisabledDate(date) || (m_sundayIsDisableDay && isSunday(date))
                                  || (m_saturdayIsDisableDay && isSaturday(date)));
        }
    }
    return out;
}

// A year step that overshoots a limit stops at the limit's month: from March, with the maximum in
// the following January, NextYear gives that January. Month steps come back without this
// adjustment.
QDateTime CalendarDateLogic::monthAfterPressOnButton(int buttonType) const
{
    const QDateTime shifted = shiftedMonth(buttonType);
    if (buttonType == NextYear && m_maximumDate && m_maximumDate->isValid() && shifted > *m_maximumDate)
        return firstDayOfMonthContainingDate(*m_maximumDate);
    if (buttonType == PreviousYear && m_minimumDate && m_minimumDate->isValid() && shifted < *m_minimumDate)
        return firstDayOfMonthContainingDate(*m_minimumDate);
    return shifted;
}
