#pragma once
// A pair of small up and down arrow buttons holding a value between a
// minimum and a maximum; a click moves the value by the increment (kept
// within the limits, no wrap-around) and then reports clicked(). Holding a
// button repeats. It only holds a number; the text-plus-stepper views pair it
// with a text field.
#include <QWidget>

class QToolButton;

class ArrowStepper : public QWidget
{
    Q_OBJECT
public:
    explicit ArrowStepper(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value); // kept within the limits; reports nothing
    double minValue() const { return m_min; }
    void setMinValue(double value);
    double maxValue() const { return m_max; }
    void setMaxValue(double value);
    double increment() const { return m_increment; }
    void setIncrement(double increment) { m_increment = increment; }

    // What a click on the upper or the lower arrow does.
    void clickUp();
    void clickDown();

    QSize sizeHint() const override;

signals:
    void clicked();

private:
    void step(double delta);

    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    double m_value = 0.0;
    double m_min = 0.0;
    double m_max = 100.0;
    double m_increment = 1.0;
};
