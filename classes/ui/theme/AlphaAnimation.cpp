/*
 * Blends a stored target colour over a given base colour with the alpha of the counter's current
 * frame. Both static forms end in the same per-channel mix, and the target is kept as plain red,
 * green and blue numbers, so its own alpha plays no part.
 */
#include "ui/theme/AlphaAnimation.h"

#include <algorithm>

QColor AlphaAnimation::makeCompositeColorFromColor(const QColor &c1, const QColor &c2, double alpha)
{
    const QColor a = c1.toRgb();
    return makeCompositeColorFromRGBColorWidthR(a.redF(), a.greenF(), a.blueF(), c2, alpha);
}

QColor AlphaAnimation::makeCompositeColorFromRGBColorWidthR(double r, double g, double b, const QColor &c2, double alpha)
{
    const QColor base = c2.toRgb();
    // With alpha 0.25, a top of 1.0 over a bottom of 0.2 gives 0.25 + 0.15 = 0.4. The clamp keeps
    // the channel in range even when alpha is not.
    const auto mix = [alpha](double top, double bottom) {
        return float(std::clamp(alpha * top + (1.0 - alpha) * bottom, 0.0, 1.0));
    };
    return QColor::fromRgbF(mix(r, base.redF()), mix(g, base.greenF()), mix(b, base.blueF()), 1.0f);
}

void AlphaAnimation::setColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    setRGBColorWithR(rgb.redF(), rgb.greenF(), rgb.blueF());
}

void AlphaAnimation::setRGBColorWithR(double r, double g, double b)
{
    m_toRed = r;
    m_toGreen = g;
    m_toBlue = b;
}

QColor AlphaAnimation::getColorWithAlpha(double alpha) const
{
    return QColor::fromRgbF(float(m_toRed), float(m_toGreen), float(m_toBlue), float(std::clamp(alpha, 0.0, 1.0)));
}

QColor AlphaAnimation::makeCompositeWithColor(const QColor &c2) const
{
    return makeCompositeColorFromRGBColorWidthR(m_toRed, m_toGreen, m_toBlue, c2, getAlphaOfColor());
}
