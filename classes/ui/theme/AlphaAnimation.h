#pragma once
// A frame counter that blends a colour over another by the current alpha.
#include <QColor>
#include "ui/theme/AnimationCounter.h"

class AlphaAnimation : public AnimationCounter
{
public:
    AlphaAnimation() = default;
    explicit AlphaAnimation(const QList<double> &frames) : AnimationCounter(frames) {}

    // a x c1 + (1 - a) x c2 for red, green and blue; opaque.
    static QColor makeCompositeColorFromColor(const QColor &c1, const QColor &c2, double alpha);
    static QColor makeCompositeColorFromRGBColorWidthR(double r, double g, double b, const QColor &c2, double alpha);

    // The target colour.
    void setColor(const QColor &color);
    void setRGBColorWithR(double r, double g, double b);
    QColor getColorWithAlpha(double alpha) const;
    QColor getColor() const { return getColorWithAlpha(getAlphaOfColor()); }
    // The target blended over c2 with the current frame's alpha.
    QColor makeCompositeWithColor(const QColor &c2) const;

    double toRed() const { return m_toRed; }
    double toGreen() const { return m_toGreen; }
    double toBlue() const { return m_toBlue; }

private:
    double m_toRed = 0;
    double m_toGreen = 0;
    double m_toBlue = 0;
};
