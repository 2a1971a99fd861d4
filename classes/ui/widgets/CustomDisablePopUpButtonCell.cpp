/*
 * Draws a standard combo box in the title colour that CustomDisableButtonCell::titleColor() gives
 * for the enabled state.
 */
#include "ui/widgets/CustomDisablePopUpButtonCell.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/widgets/CustomDisableButtonCell.h"

CustomDisablePopUpButtonCell::CustomDisablePopUpButtonCell(QWidget *parent)
    : QComboBox(parent)
{
}

void CustomDisablePopUpButtonCell::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QColor color = CustomDisableButtonCell::titleColor(isEnabled());
    if (color.isValid()) {
        // Both roles are set because styles differ in which one they use for the label.
        option.palette.setColor(QPalette::ButtonText, color);
        option.palette.setColor(QPalette::Text, color);
    }
    // The label goes on top of the frame, so it must be drawn second.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
