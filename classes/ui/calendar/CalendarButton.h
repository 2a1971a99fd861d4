#pragma once
// One of the four arrow buttons of the month calendar's title bar.
#include <QWidget>
#include <functional>
#include <memory>

class CalendarThemeManager;

class CalendarButton : public QWidget
{
    Q_OBJECT
public:
    // 1 previous year, 2 previous month, 3 next year, 4 next month.
    explicit CalendarButton(int buttonType = 1, QWidget *parent = nullptr);

    int buttonType() const { return m_buttonType; }
    void setButtonType(int type);
    bool isEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool enabled);
    // 1 the small images, any other value the large ones.
    int calendarType() const { return m_calendarType; }
    void setCalendarType(int type);
    // Sent on release with the button, when enabled.
    void setSelector(std::function<void(CalendarButton *)> selector) { m_selector = std::move(selector); }
    int mouseStatus() const { return m_mouseStatus; }
    // The theme image for the current type, state and style.
    QString imageName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_buttonType = 1;
    int m_mouseStatus = 2;
    bool m_isEnabled = false;
    std::shared_ptr<CalendarThemeManager> m_theme;
    int m_calendarType = 2;
    std::function<void(CalendarButton *)> m_selector;
};
