/*
 * Applies theme colours through each widget's own palette, changing just the roles concerned and
 * keeping the rest.
 */
#include "orders/common/OrderWindowColors.h"

#include <QPalette>
#include <QWidget>

namespace orderwindow {

void paintText(QWidget *widget, const std::optional<QColor> &color)
{
    if (!widget || !color)
        return;
    QPalette p = widget->palette();
    // Labels draw with WindowText, buttons with ButtonText and input fields with Text, so one call
    // suits these kinds of control.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, *color);
    widget->setPalette(p);
}

void paintButton(QWidget *button, const std::optional<QColor> &face, const std::optional<QColor> &title)
{
    if (!button)
        return;
    QPalette p = button->palette();
    if (face)
        p.setColor(QPalette::Button, *face);
    if (title)
        p.setColor(QPalette::ButtonText, *title);
    button->setPalette(p);
}

void paintBackground(QWidget *widget, const std::optional<QColor> &color)
{
    if (!widget || !color)
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, *color);
    widget->setPalette(p);
    // A child widget does not paint its Window colour by default; without this the band would stay
    // invisible.
    widget->setAutoFillBackground(true);
}

} // namespace orderwindow
