#pragma once
// The bezel of CustomColorButton: a rounded, horizontally banded gradient in
// the enabled or the disabled colour, with the highlight colour over it while
// pressed. Without both base colours the standard bezel is drawn.
#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;

class CustomColorButtonCell
{
public:
    std::optional<QColor> colorEnable, colorDisable, colorHighlight;

    // Draws the bezel and answers true, or answers false when the standard
    // bezel is to be drawn.
    bool drawBezelWithFrame(QPainter *painter, const QRectF &frame, bool enabled, bool highlighted) const;
    // The rounded area the gradient is clipped to.
    static QRectF bezelRect(const QRectF &frame) { return frame.adjusted(7, 6.5, -7, -6.5); }
    // The title is drawn 2 points lower than the frame.
    static QRectF titleRect(const QRectF &frame) { return frame.translated(0, 2); }
    // B darkened by d on each component (kept at 0 or above).
    static QColor darker(const QColor &base, double d);
};
