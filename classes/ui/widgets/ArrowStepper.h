#pragma once
// A pair of small up and down arrows holding a value between a minimum and a
// maximum; a press on an arrow moves the value by the increment (kept within
// the limits, no wrap-around) and then reports clicked(). Holding the button
// repeats. It only holds a number; the text-plus-stepper views pair it with a
// text field.
//
// It draws itself in the theme: the theme's stepper background and border,
// the up arrow in the upper half and the down arrow in the lower one, each
// in its pressed form while the button is held on it and in the disabled
// form when the stepper is disabled (the theme's stepper images, or drawn
// triangles when the resources hold none). GUI thread.
#include <QTimer>
#include <QWidget>

class QPainter;

class ArrowStepper : public QWidget
{
    Q_OBJECT
public:
    // The half held down.
    enum Pressed : int { None = 0, Up = 1, Down = 2 };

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

    // The half held down now.
    Pressed pressed() const { return m_pressed; }
    // The half a point lies in (widget coordinates): the upper one is Up.
    Pressed halfAt(const QPointF &point) const;

    QSize sizeHint() const override;

    // The stepper's look in the bounds: background, border, the two halves
    // with their arrows (pressed: the half drawn pressed). Shared by the
    // steppers that draw in the theme.
    static void paintArrows(QPainter &painter, const QRectF &bounds, bool enabled, Pressed pressed);
    // A plain arrow filling the box: its tip at the middle of the top edge
    // (up) or of the bottom one, in the ink.
    static void drawArrow(QPainter &painter, const QRectF &box, bool up, const QColor &ink);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void step(double delta);
    void setPressed(Pressed pressed);
    void repeat();

    Pressed m_pressed = None;
    QTimer m_repeat;
    double m_value = 0.0;
    double m_min = 0.0;
    double m_max = 100.0;
    double m_increment = 1.0;
};
