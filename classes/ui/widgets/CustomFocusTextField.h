#pragma once
// A text field that selects all of its text when it takes the focus; the
// click that gives it the focus does not place the insertion point. Clicks
// while it has the focus edit as usual.
#include <QLineEdit>

class CustomFocusTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomFocusTextField(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_swallowRelease = false;
};
