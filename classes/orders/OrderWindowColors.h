#pragma once
// Painting theme colours onto the order windows' controls: a colour the
// theme does not have leaves the control as it is.
#include <QColor>
#include <optional>

class QWidget;

namespace orderwindow {

// The text of labels, buttons and check boxes.
void paintText(QWidget *widget, const std::optional<QColor> &color);
// The background of a window or a band.
void paintBackground(QWidget *widget, const std::optional<QColor> &color);

} // namespace orderwindow
