#pragma once
// What the two list choosers share (the shown and hidden columns of a list,
// the user's and a rate screen's pairs): the theme's text and background
// colours with the dialogs' fallbacks, and the look of their two lists.
// GUI thread.
#include <QColor>
#include <QSize>

class QListWidget;
class QWidget;

namespace chooserlists {

QColor themeTextColour();
QColor themeBackground();
// The widget's text in the colour.
void setTextColour(QWidget *widget, const QColor &colour);
// A list of several selectable rows, at least that large: black on white,
// the selected rows in the theme's highlight.
QListWidget *makeTable(QWidget *parent, const char *name, QSize minimumSize);

} // namespace chooserlists
