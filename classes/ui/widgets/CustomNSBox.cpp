/*
 * Paints a group frame by hand: a title at the top left and five line segments that leave the top
 * edge open around it. paintEvent and titleGapEnd both measure with titleFont and add the same
 * 25.5, so they must change together. Setting a text only schedules a repaint; the geometry is
 * worked out anew each time.
 */
#include "ui/widgets/CustomNSBox.h"

#include <QFontMetricsF>
#include <QPainter>

#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "appearance/UiSettingsHooks.h"

CustomNSBox::CustomNSBox(QWidget *parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void CustomNSBox::setTextString(const std::optional<QString> &text)
{
    m_text = text;
    update();
}

double CustomNSBox::widthOfString(const QString &string, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(string);
}

double CustomNSBox::heighOfString(const QString &string, const QFont &font)
{
    return QFontMetricsF(font).boundingRect(string).height();
}

QFont CustomNSBox::titleFont() const { return UiSettings::appFontWithSize(13); }

double CustomNSBox::titleGapEnd() const { return widthOfString(m_text.value_or(QString()), titleFont()) + 25.5; }

void CustomNSBox::paintEvent(QPaintEvent *)
{
    // Only an unset text suppresses the drawing; an empty one still gets the frame, with a gap
    // from 15.5 to 25.5.
    if (!m_text)
        return;
    const QFont font = titleFont();
    const double tw = widthOfString(*m_text, font);
    const double w = width();
    const double h = height();
    QPainter p(this);
    p.setFont(font);
    p.setPen(ColorDataBases::colorString().value_or(DialogThemeColors::colorString()));
    p.drawText(QRectF(20, 0, tw, 50), Qt::AlignLeft | Qt::AlignTop, *m_text);

    // Top-left origin: the top edge is 9.5 from the top, the others 4.5 / 5.5
    // inside the sides.
    QColor line(Qt::black);
    line.setAlphaF(0.42);
    p.setPen(QPen(line, 1));
    // In a box of 200 by 100 the edges lie at x 5.5 and 195.5 and at y 9.5 and 94.5.
    const double top = 9.5;
    const double bottom = h - 5.5;
    const double left = 5.5;
    const double right = w - 4.5;
    // Clockwise from the right end of the gap to its left end. A title 60 wide covers x 20 to 80,
    // so the line resumes at 85.5.
    p.drawLine(QPointF(tw + 25.5, top), QPointF(right, top));
    p.drawLine(QPointF(right, top), QPointF(right, bottom));
    p.drawLine(QPointF(right, bottom), QPointF(left, bottom));
    p.drawLine(QPointF(left, bottom), QPointF(left, top));
    p.drawLine(QPointF(left, top), QPointF(15.5, top));
}
