#include "ui/theme/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linearChannel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linearChannel(c.redF()) + 0.7152 * linearChannel(c.greenF()) + 0.0722 * linearChannel(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColor(const QColor &background, const QColor &preferred, const QColor &alternative)
{
    if (preferred.isValid() && contrastRatio(preferred, background) >= kReadableContrast)
        return preferred;
    if (alternative.isValid() && contrastRatio(alternative, background) >= kReadableContrast)
        return alternative;
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor dimmedReadableTextColor(const QColor &background)
{
    const QColor base = background.toRgb();
    const QColor black(Qt::black), white(Qt::white);
    const QColor target = contrastRatio(black, base) >= contrastRatio(white, base) ? black : white;
    // A little above the least, so that a band drawn a shade off still reads.
    constexpr double wanted = kReadableContrast + 0.2;
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(float(base.redF() + (target.redF() - base.redF()) * t),
                                              float(base.greenF() + (target.greenF() - base.greenF()) * t),
                                              float(base.blueF() + (target.blueF() - base.blueF()) * t));
        if (contrastRatio(mixed, base) >= wanted)
            return mixed;
    }
    return target;
}
