/*
 * Converts between a Qt colour and four archived doubles. Decoding keeps the numbers as stored and
 * only color() limits them, so an odd value stays in the fields but does not reach the result.
 */
#include "chartmodel/records/ArchivedColor.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kRed = QStringLiteral("red");
const QString kGreen = QStringLiteral("green");
const QString kBlue = QStringLiteral("blue");
const QString kAlpha = QStringLiteral("alpha");

float component(double v)
{
    // 1.5 becomes 1 and -0.2 becomes 0, while NaN and both infinities become 0, so an infinite
    // alpha gives full transparency. Unlimited, an alpha outside 0 to 1 would make fromRgbF return
    // an invalid colour.
    return std::isfinite(v) ? float(std::clamp(v, 0.0, 1.0)) : 0.0f;
}
} // namespace

ArchivedColor::ArchivedColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    red = rgb.redF();
    green = rgb.greenF();
    blue = rgb.blueF();
    alpha = rgb.alphaF();
}

void ArchivedColor::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeDouble(red, kRed);
    coder.encodeDouble(green, kGreen);
    coder.encodeDouble(blue, kBlue);
    coder.encodeDouble(alpha, kAlpha);
}

void ArchivedColor::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    red = coder.decodeDoubleForKey(kRed);
    green = coder.decodeDoubleForKey(kGreen);
    blue = coder.decodeDoubleForKey(kBlue);
    alpha = coder.decodeDoubleForKey(kAlpha);
}

QColor ArchivedColor::color() const
{
    return QColor::fromRgbF(component(red), component(green), component(blue), component(alpha));
}
