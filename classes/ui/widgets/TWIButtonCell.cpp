/*
 * Fills the frame with one fixed colour, but only while a background colour is set.
 */
#include "ui/widgets/TWIButtonCell.h"

#include <QPainter>

bool TWIButtonCell::drawBezelWithFrame(QPainter *painter, const QRectF &frame)
{
    if (!m_BGColor)
        return false;
    m_frameColor = solidFrameColor();
    painter->fillRect(frame, *m_frameColor);
    return true;
}
