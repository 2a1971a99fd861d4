#include "ui/widgets/CustomColorButtonCell.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

QColor CustomColorButtonCell::darker(const QColor &base, double d)
{
    const QColor rgb = base.toRgb();
    return QColor::fromRgbF(float(std::max(0.0, rgb.redF() - d)), float(std::max(0.0, rgb.greenF() - d)),
                            float(std::max(0.0, rgb.blueF() - d)), 1.0f);
}

namespace {

void drawBand(QPainter *painter, const QRectF &area, const QColor &base, double d)
{
    // Runs from the bottom (0) to the top (1) of the area.
    QLinearGradient gradient(area.bottomLeft(), area.topLeft());
    QColor opaque = base.toRgb();
    opaque.setAlphaF(1.0f);
    gradient.setColorAt(0.4, opaque);
    gradient.setColorAt(0.5, CustomColorButtonCell::darker(opaque, d));
    gradient.setColorAt(0.9, opaque);
    painter->fillRect(area, gradient);
}

} // namespace

bool CustomColorButtonCell::drawBezelWithFrame(QPainter *painter, const QRectF &frame, bool enabled,
                                               bool highlighted) const
{
    if (!colorEnable || !colorDisable)
        return false;
    const QRectF area = bezelRect(frame);
    QPainterPath clip;
    clip.addRoundedRect(area, 3, 3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(clip);
    if (enabled)
        drawBand(painter, area, *colorEnable, 30.0 / 255.0);
    else
        drawBand(painter, area, *colorDisable, 20.0 / 255.0);
    if (highlighted && colorHighlight)
        drawBand(painter, area, *colorHighlight, 20.0 / 255.0);
    painter->restore();
    return true;
}
