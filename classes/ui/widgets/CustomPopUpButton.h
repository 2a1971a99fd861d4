#pragma once
// The themed arrow of the combo boxes: the calendar theme's pop-up image
// (the pressed one while the mouse is down) scaled to the view, framed in the
// theme's border colour. Presses go on to the view below after the arrow has
// noted them.
#include <QWidget>
#include <memory>

class CalendarThemeManager;

class CustomPopUpButton : public QWidget
{
    Q_OBJECT
public:
    explicit CustomPopUpButton(QWidget *parent = nullptr);

    // 2 at creation and after the mouse goes up, 0 while it is down.
    char mouseStatus() const { return m_mouseStatus; }
    // The mouse went up (also when something else took the release, such as
    // an opened list).
    void mouseUp();
    const std::shared_ptr<CalendarThemeManager> &theme() const { return m_theme; }
    // The image drawn now.
    QString imageName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    char m_mouseStatus = 2;
    std::shared_ptr<CalendarThemeManager> m_theme;
};
