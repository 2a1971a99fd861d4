/*
 * Draws the label's text itself, with titleRect as both the place and the clip of the single line.
 */
#include "ui/widgets/TextFieldVertical.h"

#include <QFontMetricsF>
#include <QPainter>

TextFieldVertical::TextFieldVertical(QWidget *parent) : QLabel(parent) {}

TextFieldVertical::TextFieldVertical(const QString &text, QWidget *parent) : QLabel(text, parent) {}

QRectF TextFieldVertical::titleRect() const
{
    QRectF r(contentsRect());
    const double lineHeight = QFontMetricsF(font()).height();
    // A height of 30 and a line of 16 put the rectangle 7 down; a field no taller than the line
    // keeps its whole contents rectangle.
    if (r.height() > lineHeight)
        r = QRectF(r.x(), r.y() + (r.height() - lineHeight) / 2, r.width(), lineHeight);
    return r;
}

void TextFieldVertical::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawFrame(&p);
    const QRectF r = titleRect();
    // titleRect has already centred the line, so the label's vertical alignment is dropped.
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    p.setClipRect(r);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(r, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), text());
}
