#pragma once
// The order windows' button: a repeated click (a double click) sends its
// action again only within the double-click interval of the last accepted
// click, and after resetStatus() (a deal has been shown) the next repeated
// click is swallowed. A press released outside the button sends nothing.
#include <QDateTime>
#include <QPushButton>

class CustomClickButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomClickButton(const QString &text = QString(), QWidget *parent = nullptr);

    void resetLastClick();
    void resetStatus();

    bool preventContinueToClick() const { return m_preventContinueToClick; }
    bool isClickedMouseDown() const { return m_isClickedMouseDown; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QDateTime m_lastClick;
    bool m_preventContinueToClick = false;
    bool m_isClickedMouseDown = false;
    int m_clickCount = 0;
};
