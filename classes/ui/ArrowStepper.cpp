/*
 * Keeps a number within limits and moves it by one increment per arrow click. Each change of value
 * or limit goes through setValue, the one place that clamps.
 */
#include "ui/ArrowStepper.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

ArrowStepper::ArrowStepper(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto makeButton = [this, layout](Qt::ArrowType arrow) {
        auto *button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(15);
        layout->addWidget(button);
        return button;
    };
    m_up = makeButton(Qt::UpArrow);
    m_down = makeButton(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &ArrowStepper::clickUp);
    connect(m_down, &QToolButton::clicked, this, &ArrowStepper::clickDown);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void ArrowStepper::setValue(double value)
{
    // The upper bound is never below the lower one, as std::clamp requires. With a minimum of 150
    // and the maximum still 100, the value becomes 150.
    m_value = std::clamp(value, m_min, std::max(m_min, m_max));
}

void ArrowStepper::setMinValue(double value)
{
    m_min = value;
    setValue(m_value);
}

void ArrowStepper::setMaxValue(double value)
{
    m_max = value;
    setValue(m_value);
}

void ArrowStepper::clickUp()
{
    step(m_increment);
}

void ArrowStepper::clickDown()
{
    step(-m_increment);
}

void ArrowStepper::step(double delta)
{
    setValue(m_value + delta);
    // Sent after the value is updated, so listeners read the new one, and sent even when a limit
    // kept the value unchanged.
    emit clicked();
}

QSize ArrowStepper::sizeHint() const
{
    return {15, 22};
}
