/*
 * Measures the contrast of two colours from their relative luminances and chooses text colours by
 * it. A colour that already reaches kReadableContrast is kept; otherwise the choice falls to
 * black, white or a shade on the way there.
 */
#include "ui/theme/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve of a channel from 0 to 1; luminance has to be summed from linear light.
double linearChannel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * linearChannel(c.redF()) + 0.7152 * linearChannel(c.greenF()) + 0.0722 * linearChannel(c.blueF());
}

// The colour taken toward black or white, whichever reads better on the
// background, in twentieths, until it reads there with the contrast wanted.
QColor shadedToRead(const QColor &background, const QColor &colour, double wanted)
{
    const QColor base = colour.toRgb();
    const QColor black(Qt::black), white(Qt::white);
    const QColor target = contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        // Step 3 is t = 0.15: a channel of 0.4 going to white becomes 0.4 + 0.6 x 0.15 = 0.49.
        const QColor mixed = QColor::fromRgbF(float(base.redF() + (target.redF() - base.redF()) * t),
                                              float(base.greenF() + (target.greenF() - base.greenF()) * t),
                                              float(base.blueF() + (target.blueF() - base.blueF()) * t));
        if (contrastRatio(mixed, background) >= wanted)
            return mixed;
    }
    // Reached on middling backgrounds, where even full black or white can stay below the 4.7
    // wanted though above 4.5.
    return target;
}

// A little above the least, so that a band drawn a shade off still reads.
constexpr double kShadedContrast = kReadableContrast + 0.2;

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 = 21, in either
    // order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColor(const QColor &background, const QColor &preferred, const QColor &alternative)
{
    if (preferred.isValid() && contrastRatio(preferred, background) >= kReadableContrast)
        return preferred;
    if (alternative.isValid() && contrastRatio(alternative, background) >= kReadableContrast)
        return alternative;
    const QColor black(Qt::black), white(Qt::white);
    // The black and white ratios multiply to 21, so the larger is at least its root, about 4.58.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor dimmedReadableTextColor(const QColor &background)
{
    return shadedToRead(background.toRgb(), background, kShadedContrast);
}

QColor readableShadeOf(const QColor &background, const QColor &colour)
{
    if (!colour.isValid() || contrastRatio(colour, background) >= kReadableContrast)
        return colour;
    return shadedToRead(background, colour, kShadedContrast);
}
