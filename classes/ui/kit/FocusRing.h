#pragma once
// A ring drawn around whichever of a window's controls has the keyboard
// focus, so that every Tab stop shows where the focus is, whatever the style
// draws (some draw nothing for a check box or a pop-up on a dark
// background). It lies over the host, the controls' common ancestor, and
// takes no mouse events; a control that loses the focus, hides or is
// disabled loses the ring.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class FocusRing : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 2;  // line width
    static constexpr int kMargin = 3; // distance outside the control's frame

    explicit FocusRing(QWidget *host);

    void setTargets(const QList<QWidget *> &targets);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // The control the ring is drawn around, or null.
    QWidget *target() const { return m_target; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QList<QPointer<QWidget>> m_targets;
    QList<QPointer<QWidget>> m_watched; // the targets and their ancestors below the host
    QPointer<QWidget> m_target;
    QColor m_color{0x4D, 0xA3, 0xFF};
};
