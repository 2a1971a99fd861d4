/*
 * Works out a button's band colour and bezel area and paints them as a vertical gradient clipped
 * to a rounded rectangle. drawBezelWithFrame() combines bandColor() and bezelRect(), and returns
 * before touching the painter when there is no band colour. Apart from the three optional colours
 * nothing is kept between calls, so the caller passes in the state, title size and background each
 * time.
 */
#include "ui/widgets/CustomColorButtonCell.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

// Subtracts a share of the full scale, unlike QColor::darker(), which divides by a factor: 30/255
// takes a component of 200 to 170 and one of 10 to 0. The result is opaque.
QColor CustomColorButtonCell::darker(const QColor &base, double d)
{
    const QColor rgb = base.toRgb();
    return QColor::fromRgbF(float(std::max(0.0, rgb.redF() - d)), float(std::max(0.0, rgb.greenF() - d)),
                            float(std::max(0.0, rgb.blueF() - d)), 1.0f);
}

namespace {

constexpr double kInset = 1.0;

void drawBand(QPainter *painter, const QRectF &area, const QColor &base, double d)
{
    // Runs from the bottom (0) to the top (1) of the area.
    QLinearGradient gradient(area.bottomLeft(), area.topLeft());
    // Alpha is forced to full, so a highlight band covers the base band instead of mixing with it.
    QColor opaque = base.toRgb();
    opaque.setAlphaF(1.0f);
    // The base colour holds up to 40% of the height, is darkest at 50% and returns by 90%; beyond
    // the outer stops the gradient keeps their colour.
    gradient.setColorAt(0.4, opaque);
    gradient.setColorAt(0.5, CustomColorButtonCell::darker(opaque, d));
    gradient.setColorAt(0.9, opaque);
    painter->fillRect(area, gradient);
}

} // namespace

std::optional<QColor> CustomColorButtonCell::bandColor(bool enabled, const QColor &behind) const
{
    // Both colours are required although one call uses only one, so that a button does not switch
    // between coloured and standard bezels with its state.
    if (!colorEnable || !colorDisable)
        return std::nullopt;
    if (enabled)
        return colorEnable->toRgb();
    const QColor disabled = colorDisable->toRgb();
    if (!behind.isValid())
        return disabled;
    const QColor back = behind.toRgb();
    // A disabled component of 200 on a background of 240 becomes 220.
    const auto half = [](float a, float b) { return (a + b) / 2.0f; };
    return QColor::fromRgbF(half(disabled.redF(), back.redF()), half(disabled.greenF(), back.greenF()),
                            half(disabled.blueF(), back.blueF()), 1.0f);
}

QRectF CustomColorButtonCell::bezelRect(const QRectF &frame, const QSizeF &title)
{
    // The band fills the frame as the standard bezel beside it does, a
    // point in from each edge; the title, centred 2 points below the
    // frame's middle, keeps within it, with a little room at its ends.
    const double horizontal =
        title.width() > 0 ? std::clamp((frame.width() - title.width()) / 2 - 3, 0.0, kInset) : kInset;
    // The 2 matches the shift in titleRect(). A title 16 high in a frame of 22 leaves (22 - 16) /
    // 2 - 2 = 1, the full inset; in a frame of 20 it leaves 0. The clamp stops a larger title from
    // pushing the bezel outside the frame.
    const double vertical =
        title.height() > 0 ? std::clamp((frame.height() - title.height()) / 2 - 2, 0.0, kInset) : kInset;
    return frame.adjusted(horizontal, vertical, -horizontal, -vertical);
}

bool CustomColorButtonCell::drawBezelWithFrame(QPainter *painter, const QRectF &frame, bool enabled, bool highlighted,
                                               const QSizeF &title, const QColor &behind) const
{
    const std::optional<QColor> base = bandColor(enabled, behind);
    if (!base)
        return false;
    const QRectF area = bezelRect(frame, title);
    QPainterPath clip;
    clip.addRoundedRect(area, 3, 3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The gradient is filled as a plain rectangle, so the corners are round only through this
    // clip.
    painter->setClipPath(clip);
    drawBand(painter, area, *base, bandDarkening(enabled));
    if (highlighted && colorHighlight)
        drawBand(painter, area, *colorHighlight, 20.0 / 255.0);
    painter->restore();
    return true;
}
