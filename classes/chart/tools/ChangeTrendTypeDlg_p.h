#pragma once
// What the two parts of the trend-line properties window share: texts,
// captions in the theme, and the line's interval and level flags by index.
#include <QString>
#include "appearance/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;
class TrendLine;

namespace changetrendtype {

QString text(const char *key);
// The theme's label colour, and its disabled one while the widget is disabled.
void paintCaption(QWidget *widget);
QLabel *caption(const char *key, const char *name, QWidget *parent);
QCheckBox *checkBox(const QString &title, const QString &name, QWidget *parent);
// The three line types of drawn lines (solid, dotted, dot-dash).
QComboBox *lineTypePopup(const char *name, QWidget *parent);
// The interval flag 0 to 12 (1 minute to a month) and the level flag 0 to 9
// (0.0 to 423.6) of a line; null for another index.
bool *intervalFlag(TrendLine &line, int index);
bool *levelFlag(TrendLine &line, int index);

} // namespace changetrendtype
