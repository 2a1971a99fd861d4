/*
 * Paints a titled border with the font and geometry helpers of CustomViewLikeNSBox, adding its own
 * colours and optional state. The title and its colour may be set in either order, as painting
 * waits for both.
 */
#include "ui/widgets/CustomViewSurroundedSoundSetting.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/widgets/CustomViewLikeNSBox.h"

CustomViewSurroundedSoundSetting::CustomViewSurroundedSoundSetting(QWidget *parent)
    : QWidget(parent)
{
}

QColor CustomViewSurroundedSoundSetting::borderColor()
{
    return QColor::fromRgbF(0.798356f, 0.798356f, 0.798356f, 1.0f);
}

void CustomViewSurroundedSoundSetting::setTitleSoundSetting(const QString &title)
{
    // An unset title differs from every string, so even a first empty one is stored.
    if (m_title == title)
        return;
    m_title = title;
    update();
}

void CustomViewSurroundedSoundSetting::setTextColorSoundsetting(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void CustomViewSurroundedSoundSetting::paintEvent(QPaintEvent *)
{
    // An empty title that was set still draws the frame, with a gap from 10 to 20.
    if (!m_title || !m_color)
        return;
    QPainter painter(this);
    const QFont font = CustomViewLikeNSBox::titleFont(11);
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, *m_title);
    // Half the height stays unrounded here: a title 13 high gives 6.5.
    const auto g = CustomViewLikeNSBox::titledFrameGeometry(rect(), size, false);
    painter.setFont(font);
    painter.setPen(*m_color);
    painter.drawText(g.titleRect, Qt::AlignLeft | Qt::AlignVCenter, *m_title);
    painter.setPen(QPen(borderColor(), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(g.path);
}
