#pragma once
// Painting theme colours onto the order windows' controls: a colour the
// theme does not have leaves the control as it is.
#include <QColor>
#include <optional>

class QWidget;

namespace orderwindow {

// The text of labels, buttons and check boxes.
void paintText(QWidget *widget, const std::optional<QColor> &color);
// A push button drawn in the theme: its face in the dark band colour, its
// title in the label colour, so it reads in both themes.
void paintButton(QWidget *button, const std::optional<QColor> &face, const std::optional<QColor> &title);
// The background of a window or a band.
void paintBackground(QWidget *widget, const std::optional<QColor> &color);

} // namespace orderwindow
