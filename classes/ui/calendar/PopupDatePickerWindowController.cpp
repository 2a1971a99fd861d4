/*
 * Builds a popup with a calendar inside it and stands between that calendar and the date field.
 * Limits, today, month and disabled weekdays pass down to the calendar. A picked day comes back
 * through the delegate call, is stored with a pending flag and closes the window, after which the
 * pick can be collected once.
 */
#include "ui/calendar/PopupDatePickerWindowController.h"

#include "ui/calendar/CalendarView.h"
#include "ui/calendar/PopupDatePickerWindow.h"

PopupDatePickerWindowController::PopupDatePickerWindowController(const QDateTime &date)
    : QObject(nullptr), m_window(std::make_unique<PopupDatePickerWindow>())
{
    m_calendarView = new CalendarView(1, m_window.get());
    m_calendarView->setDelegate(this);
    m_calendarView->setMonthShowing(date);
    m_calendarView->setSmallStyle();
    m_calendarView->setGeometry(0, 0, 150, 170);
    m_window->resize(150, 170);
    PopupDatePickerWindow::popupDatePickerWindows().append(m_window.get());
}

PopupDatePickerWindowController::~PopupDatePickerWindowController()
{
    // Members are destroyed after this body, so window and calendar still exist here and can be
    // cut off from their callbacks.
    m_window->setWillClose({});
    m_calendarView->setDelegate(nullptr);
}

void PopupDatePickerWindowController::setMinimumDate(const std::optional<QDateTime> &date)
{
    // Without a date the calendar keeps the limit it has.
    if (date)
        m_calendarView->setMinimumDate(date);
}

void PopupDatePickerWindowController::setMaximumDate(const std::optional<QDateTime> &date)
{
    if (date)
        m_calendarView->setMaximumDate(date);
}

void PopupDatePickerWindowController::setToday(const QDateTime &date) { m_calendarView->setToday(date); }

void PopupDatePickerWindowController::setInitDate(const QDateTime &date) { m_calendarView->setMonthShowing(date); }

void PopupDatePickerWindowController::setMonthShowing(const QDateTime &date)
{
    if (CalendarDateLogic::dateIsInMonth(date, m_calendarView->monthShowing()))
        return;
    m_calendarView->setMonthShowing(date);
    m_calendarView->updateCalendar();
}

void PopupDatePickerWindowController::updateCalendar() { m_calendarView->updateCalendar(); }

void PopupDatePickerWindowController::setSundayAndSaturdayAreDisableDays(bool value)
{
    setSundayIsDisableDay(value);
    setSaturdayIsDisableDay(value);
}

void PopupDatePickerWindowController::setSundayIsDisableDay(bool value)
{
    if (value != m_calendarView->sundayIsDisableDay())
        m_calendarView->setSundayIsDisableDay(value);
}

void PopupDatePickerWindowController::setSaturdayIsDisableDay(bool value)
{
    if (value != m_calendarView->saturdayIsDisableDay())
        m_calendarView->setSaturdayIsDisableDay(value);
}

std::optional<QDateTime> PopupDatePickerWindowController::takePendingPick()
{
    if (!m_pickPending)
        return std::nullopt;
    // Only the flag is cleared, so a second call gives nothing while selectedDate() still answers.
    m_pickPending = false;
    return m_selectedDate;
}

void PopupDatePickerWindowController::calendar(CalendarView *, const QDateTime &didSelectDate)
{
    m_selectedDate = didSelectDate;
    // Set before close(), which hides the window and runs its handler at once; set later, the
    // handler would find no pick.
    m_pickPending = true;
    m_window->close();
}
