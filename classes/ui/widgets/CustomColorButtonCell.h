#pragma once
// The bezel of CustomColorButton: a rounded, horizontally banded gradient in
// the enabled or the disabled colour, with the highlight colour over it while
// pressed. Without both base colours the standard bezel is drawn.
//
// A disabled bezel stands back from the window: its colour is faded halfway
// into the colour behind the button, so that it never looks as bright as an
// enabled one, whatever the two colours given.
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QPainter;

class CustomColorButtonCell
{
public:
    std::optional<QColor> colorEnable, colorDisable, colorHighlight;

    // The band's darkening at its middle: 30/255 enabled, 20/255 disabled.
    static double bandDarkening(bool enabled) { return (enabled ? 30.0 : 20.0) / 255.0; }
    // The base colour of the band in that state on what lies behind (an
    // invalid colour: nothing to fade into); none without both base colours.
    std::optional<QColor> bandColor(bool enabled, const QColor &behind = QColor()) const;
    // Draws the bezel and answers true, or answers false when the standard
    // bezel is to be drawn. title: the size of the title's line (empty: none
    // to make room for).
    bool drawBezelWithFrame(QPainter *painter, const QRectF &frame, bool enabled, bool highlighted,
                            const QSizeF &title = QSizeF(), const QColor &behind = QColor()) const;
    // The rounded area the gradient is clipped to: the frame inset by a
    // point on each side, as a standard button's bezel fills its frame (so a
    // row of coloured and standard buttons lines up), or less where the
    // button is too narrow or too low for its title to sit in the band.
    static QRectF bezelRect(const QRectF &frame, const QSizeF &title = QSizeF());
    // The title is drawn 2 points lower than the frame.
    static QRectF titleRect(const QRectF &frame) { return frame.translated(0, 2); }
    // B darkened by d on each component (kept at 0 or above).
    static QColor darker(const QColor &base, double d);
};
