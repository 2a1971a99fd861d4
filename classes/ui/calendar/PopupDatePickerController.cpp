/*
 * Pairs a read-only text field and a pull-down button with a calendar window, and owns the date
 * they show. A click places and opens the window; its closing calls windowWillClose, which fetches
 * the pick and applies it through setDate. setDate is the one place that changes the date and its
 * text, and it reports to the delegate only when the value differs.
 */
#include "ui/calendar/PopupDatePickerController.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QWindow>
#include "ui/calendar/CalendarPopButton.h"
#include "ui/calendar/CalendarView.h"
#include "ui/kit/KeyLoopDelegate.h"
#include "ui/calendar/PopupDatePickerDelegate.h"
#include "ui/calendar/PopupDatePickerWindow.h"
#include "ui/calendar/PopupDatePickerWindowController.h"

// Stands for "no date" in the field. getInitDate compares the text with it, so the constructor and
// setDate must both write this same constant.
const QString PopupDatePickerController::kBlankPattern = QStringLiteral("        /   /  ");

QString PopupDatePickerController::formattedDate(const QDateTime &date)
{
    // The fixed locale keeps the text the same whatever the user's regional settings are.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date.toLocalTime().date(), QStringLiteral("yyyy/MM/dd"));
}

PopupDatePickerController::PopupDatePickerController(QWidget *parent) : QWidget(parent)
{
    m_pickerWindow = std::make_unique<PopupDatePickerWindowController>(getInitDate());
    m_pickerWindow->window()->setWillClose([this] { windowWillClose(); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_text = new QLineEdit(this);
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setText(kBlankPattern);
    m_button = new CalendarPopButton(this);
    m_button->setFixedWidth(18);
    m_button->setSelector([this](CalendarPopButton *) { onButtonClick(); });
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);
}

PopupDatePickerController::~PopupDatePickerController()
{
    // The callback captures this, so it is removed before the members go and a late close cannot
    // reach a half-destroyed controller.
    m_pickerWindow->window()->setWillClose({});
}

void PopupDatePickerController::setTabDelegate(KeyLoopDelegate *delegate)
{
    m_tabDelegate = delegate;
    if (m_button)
        m_button->setDelegate(delegate);
}

QDateTime PopupDatePickerController::getInitDate() const
{
    // The test of m_text serves the constructor, which calls this before the text field is made.
    if (!m_text || m_text->text() == kBlankPattern || !m_date)
        return QDateTime::currentDateTime();
    return *m_date;
}

void PopupDatePickerController::setDate(const std::optional<QDateTime> &date)
{
    if (date) {
        // The comparison includes the time of day. If the value is the 10th at 14:30 and the user
        // picks the 10th, the pick is 00:00 and counts as a change, though the text stays the
        // same.
        if (m_date && *m_date == *date)
            return;
        // Stored before the delegate is told: the delegate calls setDate again with the same date,
        // and the check above must stop it there.
        m_date = date;
        m_pickerWindow->setMonthShowing(*date);
        m_text->setText(formattedDate(*date));
        if (m_delegate)
            m_delegate->dateChanged(this, m_date);
    } else if (m_date) {
        m_date.reset();
        m_text->setText(kBlankPattern);
        if (m_delegate)
            m_delegate->dateChanged(this, std::nullopt);
    }
}

void PopupDatePickerController::setIsEnabled(bool enabled)
{
    m_isEnabled = enabled;
    m_button->setIsEnabled(enabled);
    m_text->setEnabled(enabled);
}

void PopupDatePickerController::setMinimumDate(const std::optional<QDateTime> &date) { m_pickerWindow->setMinimumDate(date); }

void PopupDatePickerController::setMaximumDate(const std::optional<QDateTime> &date) { m_pickerWindow->setMaximumDate(date); }

void PopupDatePickerController::setToday(const QDateTime &date) { m_pickerWindow->setToday(date); }

void PopupDatePickerController::setSundayAndSaturdayAreDisableDays(bool value)
{
    setSundayIsDisableDay(value);
    setSaturdayIsDisableDay(value);
}

void PopupDatePickerController::setSundayIsDisableDay(bool value)
{
    if (value == m_sundayIsDisableDay)
        return;
    m_sundayIsDisableDay = value;
    m_pickerWindow->setSundayIsDisableDay(value);
}

void PopupDatePickerController::setSaturdayIsDisableDay(bool value)
{
    if (value == m_saturdayIsDisableDay)
        return;
    m_saturdayIsDisableDay = value;
    m_pickerWindow->setSaturdayIsDisableDay(value);
}

QRect PopupDatePickerController::convertToWindowFromView(const QRect &rect, const QWidget *view)
{
    if (!view || !view->parentWidget() || !view->window())
        return QRect();
    // A widget's geometry is relative to its parent, so the parent does the mapping to screen
    // coordinates.
    return QRect(view->parentWidget()->mapToGlobal(rect.topLeft()), rect.size());
}

void PopupDatePickerController::onButtonClick()
{
    if (m_isShowing)
        return;
    if (m_delegate)
        m_delegate->datePickerPullDownButtonClicked();
    const QRect field = convertToWindowFromView(m_text->geometry(), m_text);
    m_pickerWindow->setInitDate(getInitDate());
    m_pickerWindow->updateCalendar();

    PopupDatePickerWindow *window = m_pickerWindow->window();
    // QRect's bottom is its last row, so one more pixel is the first row below the field: with top
    // 100 and height 22, bottom is 121 and the window opens at 122.
    window->move(field.isNull() ? mapToGlobal(QPoint(0, height())) : field.bottomLeft() + QPoint(0, 1));
    // Asking for the id creates the native window; before that windowHandle() may be null and the
    // transient parent would not be set.
    window->winId();
    if (QWidget *host = this->window(); host && host->windowHandle() && window->windowHandle())
        window->windowHandle()->setTransientParent(host->windowHandle());
    // Set before show(), since windowWillClose ignores a close while this is false.
    m_isShowing = true;
    window->show();
    window->raise();
    window->activateWindow();
}

void PopupDatePickerController::windowWillClose()
{
    if (!m_isShowing)
        return;
    // Cleared before the pick is applied, so a host that reacts to the new date can open the
    // calendar again, and a repeated close does nothing.
    m_isShowing = false;
    // A pick is applied once: a later dismissal leaves a value the host set since.
    if (const auto pick = m_pickerWindow->takePendingPick())
        setDate(*pick);
    if (m_delegate)
        m_delegate->datePickerWindowResignKey();
}
