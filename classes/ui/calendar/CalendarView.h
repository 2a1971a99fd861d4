#pragma once
// The themed month calendar: a title bar (month and year, year and month
// arrows), a row of weekday names and a grid of 6 weeks by 7 days. Days
// outside the limits, and optionally all Saturdays or Sundays, cannot be
// chosen; today can be highlighted; single days can carry a document mark.
// The date rules live in CalendarDateLogic. No keyboard input.
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include "ui/calendar/CalendarDateLogic.h"
#include "appearance/ColorCorvane.h"

class CalendarButton;
class CalendarContainer;
class CalendarDelegate;
class CalendarThemeManager;
class DateButton;
class GradientView;
class QLabel;

class CalendarView : public QWidget
{
    Q_OBJECT
public:
    // startDay: 1 Sunday first, 2 Monday first. Without a size: 300 x 310.
    CalendarView(int startDay, const QRect &frame, bool sundayIsDisableDay, bool saturdayIsDisableDay,
                 QWidget *parent = nullptr);
    CalendarView(int startDay, const QRect &frame, QWidget *parent = nullptr);
    CalendarView(int startDay, bool sundayIsDisableDay, bool saturdayIsDisableDay, QWidget *parent = nullptr);
    explicit CalendarView(int startDay, QWidget *parent = nullptr);
    explicit CalendarView(QWidget *parent = nullptr);
    ~CalendarView() override;

    void setSmallStyle();
    void setDefaultStyle();
    int type() const { return m_logic.type(); }

    void setMonthShowing(const QDateTime &date);
    QDateTime monthShowing() const { return m_logic.monthShowing(); }
    void setMinimumDate(const std::optional<QDateTime> &date) { m_logic.setMinimumDate(date); }
    void setMaximumDate(const std::optional<QDateTime> &date) { m_logic.setMaximumDate(date); }
    std::optional<QDateTime> minimumDate() const { return m_logic.minimumDate(); }
    std::optional<QDateTime> maximumDate() const { return m_logic.maximumDate(); }
    void setSundayIsDisableDay(bool value);
    void setSaturdayIsDisableDay(bool value);
    bool sundayIsDisableDay() const { return m_logic.sundayIsDisableDay(); }
    bool saturdayIsDisableDay() const { return m_logic.saturdayIsDisableDay(); }
    void setToday(const QDateTime &today);
    QDateTime today() const { return m_logic.today(); }
    void setIsHightlightToday(bool value);
    bool isHightlightToday() const { return m_logic.isHightlightToday(); }
    void setArrShowingImage(const QList<QDateTime> &days) { m_logic.setArrShowingImage(days); }
    int calendarStartDay() const { return m_logic.calendarStartDay(); }

    // Refill the 42 cells and the arrow buttons.
    void updateCalendar() { updateCalendarContainer(); }
    void refreshCalendarContainer() { updateCalendarContainer(); }
    void updateCalendarContainer();

    void setSelectedDate(const QDateTime &date);
    const std::optional<QDateTime> &selectedDate() const { return m_selectedDate; }
    void setDelegate(CalendarDelegate *delegate) { m_delegate = delegate; }

    void setTitleFont(const QFont &font);
    void setDayOfWeekFont(const QFont &font);
    void setDateFont(const QFont &font);
    void setSunSatTextColor();
    void setDayOfWeekBottomColor(const QColor &bottom, const QColor &top);
    void setBackgroundHeader();
    void setCalendarStyleForButtons(int style);
    void setDayOfWeekTextColor(const QColor &color);
    QFont titleFont() const;
    std::optional<QFont> dayOfWeekFont() const;
    OptionalColor dayOfWeekTextColor() const;

    // The date rules and the parts (for owners and tests).
    const CalendarDateLogic &logic() const { return m_logic; }
    const QList<DateButton *> &dateButtons() const { return m_dateButtons; }
    const QList<QLabel *> &dayOfWeekLabels() const { return m_dayOfWeekLabels; }
    QLabel *titleLabel() const { return m_titleLabel; }
    CalendarButton *prevYearBtn() const { return m_prevYearBtn; }
    CalendarButton *prevMonthBtn() const { return m_prevMonthBtn; }
    CalendarButton *nextMonthBtn() const { return m_nextMonthBtn; }
    CalendarButton *nextYearBtn() const { return m_nextYearBtn; }

    // The arrow moves and the click of a cell.
    void moveCalendarToPreviousYear();
    void moveCalendarToNextYear();
    void moveCalendarToPreviousMonth();
    void moveCalendarToNextMonth();
    void dateButtonPressed(DateButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void layoutSubviews();
    void layoutTitleLabel();
    // The weekday names in a font that fits each in its cell.
    void fitDayOfWeekLabels();
    void moveTo(int buttonType);
    QColor weekdayColor() const;

    double BUTTON_MARGIN_LEFT = 5;
    double CALENDAR_MARGIN = 0;
    double TOP_HEIGHT = 22;
    double DAYS_HEADER_HEIGHT = 18;
    double CELL_BORDER_WIDTH = 1;

    CalendarDateLogic m_logic;
    std::shared_ptr<CalendarThemeManager> m_theme;
    QSizeF m_buttonSize{17, 17};
    QWidget *m_highlight = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_titleBackground = nullptr;
    CalendarButton *m_prevYearBtn = nullptr;
    CalendarButton *m_nextYearBtn = nullptr;
    CalendarButton *m_nextMonthBtn = nullptr;
    CalendarButton *m_prevMonthBtn = nullptr;
    CalendarContainer *m_calendarContainer = nullptr;
    GradientView *m_daysHeader = nullptr;
    QWidget *m_frameOverlay = nullptr;
    QList<QLabel *> m_dayOfWeekLabels;
    // The title's and the weekday names' fonts as set; the labels may draw
    // them smaller.
    std::optional<QFont> m_titleFont;
    std::optional<QFont> m_dayOfWeekFont;
    QList<DateButton *> m_dateButtons;
    std::optional<QDateTime> m_selectedDate;
    CalendarDelegate *m_delegate = nullptr;
    QSizeF m_cellSize;
};
