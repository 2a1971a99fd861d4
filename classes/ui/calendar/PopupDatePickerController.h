#pragma once
// The inside of a date field: the read-only text field with the date as
// "yyyy/MM/dd" (or the blank pattern), the pull-down button, and the
// calendar window it opens below the field.
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class CalendarPopButton;
class KeyLoopDelegate;
class PopupDatePickerDelegate;
class PopupDatePickerWindowController;
class QLineEdit;

class PopupDatePickerController : public QWidget
{
    Q_OBJECT
public:
    // The text of a field without a date.
    static const QString kBlankPattern;
    // "yyyy/MM/dd", locale en_US.
    static QString formattedDate(const QDateTime &date);

    explicit PopupDatePickerController(QWidget *parent = nullptr);
    ~PopupDatePickerController() override;

    QLineEdit *text() const { return m_text; }
    CalendarPopButton *button() const { return m_button; }
    PopupDatePickerWindowController *pickerWindow() const { return m_pickerWindow.get(); }

    void setDate(const std::optional<QDateTime> &date);
    const std::optional<QDateTime> &date() const { return m_date; }
    void setIsEnabled(bool enabled);
    bool isEnabled() const { return m_isEnabled; }
    void setMinimumDate(const std::optional<QDateTime> &date);
    void setMaximumDate(const std::optional<QDateTime> &date);
    void setToday(const QDateTime &date);
    void setSundayAndSaturdayAreDisableDays(bool value);
    void setSundayIsDisableDay(bool value);
    void setSaturdayIsDisableDay(bool value);
    void setDelegate(PopupDatePickerDelegate *delegate) { m_delegate = delegate; }
    void setTabDelegate(KeyLoopDelegate *delegate);
    bool isCalendarShowing() const { return m_isShowing; }
    // The current time when the field is blank, else the shown date.
    QDateTime getInitDate() const;
    // Opens the calendar below the field (nothing while it is showing).
    void onButtonClick();
    // A rectangle of a view's parent in screen coordinates; empty without parent or window.
    static QRect convertToWindowFromView(const QRect &rect, const QWidget *view);

private:
    void windowWillClose();

    QLineEdit *m_text = nullptr;
    std::optional<QDateTime> m_date;
    bool m_isEnabled = true;
    bool m_isShowing = false;
    CalendarPopButton *m_button = nullptr;
    bool m_sundayIsDisableDay = false;
    bool m_saturdayIsDisableDay = false;
    std::unique_ptr<PopupDatePickerWindowController> m_pickerWindow;
    PopupDatePickerDelegate *m_delegate = nullptr;
    KeyLoopDelegate *m_tabDelegate = nullptr;
};
