#pragma once
// The rate panel's cells compute their rectangles with the origin at the
// bottom-left corner and y growing upwards (the cell's own layout rule);
// widgets place and draw with y growing downwards. These helpers turn one
// into the other, and give a colour of the theme tables with a fallback.
#include <QColor>
#include <QRectF>
#include <optional>

namespace ratepanel {

// A rectangle of a parent of the given height, from y-up to y-down (and back).
inline QRectF flipped(const QRectF &rect, double parentHeight)
{
    return QRectF(rect.x(), parentHeight - rect.y() - rect.height(), rect.width(), rect.height());
}

inline bool isZeroRect(const QRectF &rect)
{
    return rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0;
}

inline QColor colorOr(const std::optional<QColor> &color, const QColor &fallback)
{
    return color && color->isValid() ? *color : fallback;
}

} // namespace ratepanel
