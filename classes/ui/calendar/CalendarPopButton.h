#pragma once
// The pull-down button of the date field: draws the theme's combo arrow,
// opens the calendar on a click or the space key, and takes part in the
// focus loop (Tab and Shift-Tab go to its KeyLoopDelegate).
#include <QWidget>
#include <functional>
#include <memory>

class CalendarThemeManager;
class KeyLoopDelegate;

class CalendarPopButton : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarPopButton(QWidget *parent = nullptr);

    bool isEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool enabled);
    void setSelector(std::function<void(CalendarPopButton *)> selector) { m_selector = std::move(selector); }
    void setDelegate(KeyLoopDelegate *delegate) { m_delegate = delegate; }
    int mouseStatus() const { return m_mouseStatus; }
    QString imageName() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void release();

    int m_mouseStatus = 2;
    std::shared_ptr<CalendarThemeManager> m_theme;
    bool m_isEnabled = true;
    std::function<void(CalendarPopButton *)> m_selector;
    KeyLoopDelegate *m_delegate = nullptr;
};
