#pragma once
// The lot stepper beside a rate panel cell's lot field, drawn in the rate
// panel's theme: two halves (up above, down below) with the theme's stepper
// images (pressed and disabled forms), background and border colours. A
// press in a half steps the value by one within its limits and shows that
// half pressed until the release. GUI thread.
#include <QWidget>
#include <functional>

class RatePanelStepper : public QWidget
{
    Q_OBJECT
public:
    // The pressed half.
    enum Pressed : int { None = 0, Up = 1, Down = 2 };

    explicit RatePanelStepper(QWidget *parent = nullptr);

    int mousePressed() const { return m_mousePressed; }
    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    void setRange(double min, double max);
    // Redraws when the state changes.
    void setStepperEnabled(bool enabled);
    // The action, after every step.
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    // The half a point of the stepper lies in (widget coordinates).
    Pressed halfAt(const QPointF &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_mousePressed = None;
    double m_value = 0;
    double m_min = 0;
    double m_max = 999999999;
    std::function<void()> m_action;
};
