#pragma once
// The date field of the client: a read-only text field showing one date as
// "yyyy/MM/dd" with a pull-down button that opens a small calendar below it.
// A pick sets the date, closes the calendar and tells the host. The host can
// limit the selectable days, name today, enable or disable the field and let
// it take part in its window's focus loop.
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include "ui/kit/KeyLoopDelegate.h"
#include "ui/calendar/PopupDatePickerDelegate.h"

class CalendarPopButton;
class PopupDatePickerController;
class PopupDatePickerProtocol;
class QLineEdit;

class PopupDatePicker : public QWidget, public PopupDatePickerDelegate, public KeyLoopDelegate
{
    Q_OBJECT
public:
    explicit PopupDatePicker(QWidget *parent = nullptr);
    ~PopupDatePicker() override;

    // The value; a value set here keeps its time of day, a pick is 00:00 of its day.
    void setDateValue(const std::optional<QDateTime> &date);
    const std::optional<QDateTime> &dateValue() const { return m_dateValue; }
    // Nothing is ignored: a limit stays until another date replaces it.
    void setMinimumDate(const std::optional<QDateTime> &date);
    void setMaximumDate(const std::optional<QDateTime> &date);
    void setToday(const QDateTime &date);
    void setSundayAndSaturdayAreDisableDays(bool value);
    void setSundayIsDisableDay(bool value);
    void setSaturdayIsDisableDay(bool value);
    void setIsEnabled(bool enabled);
    bool isEnabled() const { return m_isEnabled; }
    // Opens the calendar as the button would, enabled or not.
    void openCalendar();
    bool isCalendarShowing() const;

    void setIdTrack(int idTrack) { m_idTrack = idTrack; }
    int idTrack() const { return m_idTrack; }
    void setRefuseFirstResponder(bool refuse);
    bool refuseFirstResponder() const { return m_refuseFirstResponder; }
    void setDelegate(PopupDatePickerProtocol *delegate) { m_delegate = delegate; }
    PopupDatePickerProtocol *delegate() const { return m_delegate; }

    QLineEdit *textField() const;
    CalendarPopButton *pullDownBtn() const;
    PopupDatePickerController *pickerControl() const { return m_pickerControl; }
    // The view Tab moves to from the pull-down button.
    void setNextKeyView(QWidget *view) { m_nextKeyView = view; }
    QWidget *nextKeyView() const { return m_nextKeyView; }

    // The focus ring.
    using QWidget::setFocus;
    void setFocus(bool focus);
    bool focus() const { return m_focus; }

    // From the controller and the pull-down button.
    void dateChanged(PopupDatePickerController *controller, const std::optional<QDateTime> &date) override;
    void datePickerWindowResignKey() override;
    void datePickerPullDownButtonClicked() override;
    void nextTab(QWidget *sender) override;
    void backTab(QWidget *sender) override;
    void becomeFocus(QWidget *sender) override;
    void resignFocus(QWidget *sender) override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool ringVisible() const;
    QWidget *previousKeyView() const;

    PopupDatePickerController *m_pickerControl = nullptr;
    QWidget *m_ring = nullptr;
    std::optional<QDateTime> m_dateValue;
    bool m_isEnabled = true;
    bool m_focus = false;
    bool m_sundayIsDisableDay = false;
    bool m_saturdayIsDisableDay = false;
    bool m_refuseFirstResponder = false;
    int m_idTrack = 0;
    QPointer<QWidget> m_nextKeyView;
    PopupDatePickerProtocol *m_delegate = nullptr;

    friend class PopupDatePickerRing;
};
