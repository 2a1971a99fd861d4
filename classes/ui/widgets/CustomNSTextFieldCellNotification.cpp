/*
 * Lets QLineEdit paint itself, then strokes a border over the result, reading the theme for its
 * colour at each paint.
 */
#include "ui/widgets/CustomNSTextFieldCellNotification.h"

#include <QPainter>

#include "appearance/UiSettingsHooks.h"

CustomNSTextFieldCellNotification::CustomNSTextFieldCellNotification(QWidget *parent)
    : QLineEdit(parent)
{
}

QColor CustomNSTextFieldCellNotification::frameColor()
{
    return UiSettings::themeType() == 0 ? QColor(Qt::black) : QColor(Qt::lightGray);
}

void CustomNSTextFieldCellNotification::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    QPainter painter(this);
    painter.setPen(QPen(frameColor(), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width, so the stroke's outer half is not clipped.
    painter.drawRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
}
