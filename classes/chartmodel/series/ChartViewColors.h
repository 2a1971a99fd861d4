#pragma once
// The colours of the settings records as the pane draws them.
#include <QColor>
#include "appearance/ColorCorvane.h"

namespace chartcolors {

// The colour, keeping its alpha; black when the record holds none.
inline QColor colorOf(const OptionalColor &color)
{
    return color.value_or(QColor(0, 0, 0));
}
// Its red, green and blue with another alpha.
inline QColor withAlpha(const OptionalColor &color, double alpha)
{
    QColor c = colorOf(color);
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace chartcolors
