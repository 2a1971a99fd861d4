/*
 * Draws the label's text first and then a one-point frame on top.
 */
#include "ui/widgets/ToolTipTextField.h"

#include <QPainter>

ToolTipTextField::ToolTipTextField(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
}

void ToolTipTextField::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgbF(0.925f, 0.925f, 0.925f), 1.0));
    // The half-point inset puts the line's centre on the middle of the edge pixels, so its whole
    // width stays inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
