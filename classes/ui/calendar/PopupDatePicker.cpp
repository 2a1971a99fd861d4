/*
 * Joins the date field to its host: it passes settings down to the controller, keeps the current
 * value and draws a focus ring over the field. A pick comes up through dateChanged, which stores
 * it with setDateValue and then tells the host. setDateValue also hands the value back down, and
 * the controller ends that loop by ignoring a date it already holds. The ring follows its own
 * flag, m_focus, which is separate from Qt's keyboard focus.
 */
#include "ui/calendar/PopupDatePicker.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include "ui/calendar/CalendarPopButton.h"
#include "ui/calendar/PopupDatePickerController.h"
#include "ui/calendar/PopupDatePickerProtocol.h"

// The focus ring, drawn above the field.
class PopupDatePickerRing : public QWidget
{
public:
    explicit PopupDatePickerRing(PopupDatePicker *picker) : QWidget(picker), m_picker(picker)
    {
        // The ring widget covers the whole field, so it must let clicks through to the button
        // below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_picker->ringVisible())
            return;
        QPainter p(this);
        QColor ring = palette().color(QPalette::Highlight);
        ring.setAlphaF(0.8);
        p.setPen(QPen(ring, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    PopupDatePicker *m_picker;
};

PopupDatePicker::PopupDatePicker(QWidget *parent) : QWidget(parent)
{
    m_pickerControl = new PopupDatePickerController(this);
    m_pickerControl->setDelegate(this);
    m_pickerControl->setTabDelegate(this);
    m_ring = new PopupDatePickerRing(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_pickerControl->button());
    // resizeEvent uses the controller and the ring without a check, so both must exist before the
    // first resize.
    resize(110, 22);
}

PopupDatePicker::~PopupDatePicker()
{
    // The controller is a child widget and is deleted only in QWidget's destructor, when this
    // class's part is already gone. Clearing both pointers keeps it from calling back into that
    // part.
    m_pickerControl->setDelegate(nullptr);
    m_pickerControl->setTabDelegate(nullptr);
}

void PopupDatePicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_pickerControl->setGeometry(rect());
    m_ring->setGeometry(rect());
    m_ring->raise();
}

QLineEdit *PopupDatePicker::textField() const { return m_pickerControl->text(); }

CalendarPopButton *PopupDatePicker::pullDownBtn() const { return m_pickerControl->button(); }

// A new date set by the host makes the controller report back through dateChanged, which enters
// here a second time; clickPopupDatePicker then runs twice and dateChangedAtPopupDatePicker once.
// Setting the date already held gives one clickPopupDatePicker and no change message.
void PopupDatePicker::setDateValue(const std::optional<QDateTime> &date)
{
    m_dateValue = date;
    if (m_delegate)
        m_delegate->clickPopupDatePicker(date, m_idTrack);
    m_pickerControl->setDate(date);
}

void PopupDatePicker::dateChanged(PopupDatePickerController *, const std::optional<QDateTime> &date)
{
    setDateValue(date);
    if (m_delegate)
        m_delegate->dateChangedAtPopupDatePicker(this);
}

void PopupDatePicker::setMinimumDate(const std::optional<QDateTime> &date) { m_pickerControl->setMinimumDate(date); }

void PopupDatePicker::setMaximumDate(const std::optional<QDateTime> &date) { m_pickerControl->setMaximumDate(date); }

void PopupDatePicker::setToday(const QDateTime &date) { m_pickerControl->setToday(date); }

void PopupDatePicker::setSundayAndSaturdayAreDisableDays(bool value)
{
    // Returns only if both days already match. With Sunday on and Saturday off, a call with true
    // goes through, and the controller then forwards just the Saturday change.
    if (value == m_sundayIsDisableDay && value == m_saturdayIsDisableDay)
        return;
    m_sundayIsDisableDay = value;
    m_saturdayIsDisableDay = value;
    m_pickerControl->setSundayAndSaturdayAreDisableDays(value);
}

void PopupDatePicker::setSundayIsDisableDay(bool value)
{
    if (value == m_sundayIsDisableDay)
        return;
    m_sundayIsDisableDay = value;
    m_pickerControl->setSundayIsDisableDay(value);
}

void PopupDatePicker::setSaturdayIsDisableDay(bool value)
{
    if (value == m_saturdayIsDisableDay)
        return;
    m_saturdayIsDisableDay = value;
    m_pickerControl->setSaturdayIsDisableDay(value);
}

void PopupDatePicker::setIsEnabled(bool enabled)
{
    m_isEnabled = enabled;
    m_pickerControl->setIsEnabled(enabled);
    // Enabling the field again does not bring the ring back; that takes a new setFocus(true).
    if (!enabled)
        setFocus(false);
}

void PopupDatePicker::openCalendar() { m_pickerControl->onButtonClick(); }

bool PopupDatePicker::isCalendarShowing() const { return m_pickerControl->isCalendarShowing(); }

void PopupDatePicker::setRefuseFirstResponder(bool refuse)
{
    m_refuseFirstResponder = refuse;
    setFocusPolicy(refuse ? Qt::NoFocus : Qt::StrongFocus);
    // The button is the focus proxy, so its own policy has to change along with the picker's.
    pullDownBtn()->setFocusPolicy(refuse ? Qt::NoFocus : Qt::StrongFocus);
    if (refuse)
        setFocus(false);
}

// Sets only the ring's flag. Moving keyboard focus is left to the QWidget overloads, which take a
// reason or nothing, so the argument type decides which one is called.
void PopupDatePicker::setFocus(bool focus)
{
    const bool value = (m_refuseFirstResponder || !m_isEnabled) ? false : focus;
    if (value == m_focus)
        return;
    m_focus = value;
    m_ring->update();
}

bool PopupDatePicker::ringVisible() const
{
    const QWidget *host = window();
    if (!m_focus || !host || host == this)
        return false;
    // An open calendar takes the activation away from the host window, and the ring should stay
    // while it is up.
    return host->isActiveWindow() || isCalendarShowing();
}

void PopupDatePicker::datePickerWindowResignKey() { m_ring->update(); }

void PopupDatePicker::datePickerPullDownButtonClicked()
{
    if (m_delegate)
        m_delegate->datePickerPullDownButtonClicked();
}

void PopupDatePicker::nextTab(QWidget *)
{
    setFocus(false);
    // m_nextKeyView is a QPointer and turns null when its widget is deleted; Tab then goes to the
    // widget after the button in the focus chain.
    if (m_nextKeyView)
        m_nextKeyView->setFocus(Qt::TabFocusReason);
    else
        pullDownBtn()->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

QWidget *PopupDatePicker::previousKeyView() const
{
    // The nearest widget before the field in its window's focus chain that takes Tab focus.
    int guard = 0;
    // The chain is circular, so the walk ends when it is back at the picker; the guard bounds it
    // in any case. The picker's own children are skipped, or Shift+Tab could land on the button it
    // came from.
    for (QWidget *w = previousInFocusChain(); w && w != this && guard < 10000; w = w->previousInFocusChain(), ++guard) {
        if (isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window()) && w->isEnabled())
            return w;
    }
    return nullptr;
}

void PopupDatePicker::backTab(QWidget *)
{
    setFocus(false);
    if (QWidget *previous = previousKeyView())
        previous->setFocus(Qt::BacktabFocusReason);
}

void PopupDatePicker::becomeFocus(QWidget *)
{
    if (!m_focus)
        setFocus(true);
}

void PopupDatePicker::resignFocus(QWidget *)
{
    if (m_focus)
        setFocus(false);
}

void PopupDatePicker::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    pullDownBtn()->setFocus(event->reason());
    setFocus(true);
}

void PopupDatePicker::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) {
        setFocus(false);
    } else if (event->type() == QEvent::ActivationChange) {
        // ringVisible depends on the window being active, so the ring needs a repaint here
        // although m_focus has not changed.
        m_ring->update();
    }
}
