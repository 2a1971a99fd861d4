#pragma once
// Theme colours on plain widgets. An absent colour leaves the widget as it is.
#include "ui/theme/ColorCorvane.h"

class QWidget;

// The colour of the widget's text (labels, buttons, radio and check boxes, fields).
void setTextColour(QWidget *widget, const OptionalColor &colour);
// The widget's background, filled.
void setBackgroundColour(QWidget *widget, const OptionalColor &colour);
