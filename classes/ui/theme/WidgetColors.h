#pragma once
// Theme colours on plain widgets. An absent colour leaves the widget as it is.
#include "appearance/ColorCorvane.h"

class QWidget;

// The colour of the widget's text (labels, buttons, radio and check boxes, fields).
void setTextColour(QWidget *widget, const OptionalColor &colour);
// The colours of a list of pages or choices on a dialog: black on white, a
// selected row in the theme's list highlight with its text in selectedText
// (absent: the style's own), whether the list has the focus or not.
void setPageListColours(QWidget *list, const OptionalColor &selectedText);
// The widget's background, filled.
void setBackgroundColour(QWidget *widget, const OptionalColor &colour);
// The theme's text field colours on a field: its face and its text.
void setTextFieldColours(QWidget *field);
// The theme's text field colours on the indicator of a radio button or check
// box: its face in the field colour, its dot or tick in the field's text
// colour (readable on the face), its ring in the field border colour. Without
// this a light title colour on the blue theme left the indicator a white
// disc, so the chosen cell looked like the only one without a dot.
void setIndicatorColours(QWidget *button);
