#include "ui/theme/WidgetColors.h"

#include <QPalette>
#include <QWidget>

void setTextColour(QWidget *widget, const OptionalColor &colour)
{
    if (!widget || !colour)
        return;
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, *colour);
        palette.setColor(QPalette::Inactive, role, *colour);
    }
    widget->setPalette(palette);
}

void setBackgroundColour(QWidget *widget, const OptionalColor &colour)
{
    if (!widget || !colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, *colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
