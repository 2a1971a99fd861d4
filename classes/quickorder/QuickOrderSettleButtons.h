#pragma once
// The settle buttons of the quick-order windows and the shades of their
// bevelled summary cells: settle buttons are CustomColorButtons, the sell
// and buy settle-all ones in their fixed colours in either theme, the
// reverse ones in the theme's (a button whose bezel colours are set draws its
// title in a colour that reads on them). GUI thread.
#include <QColor>

class QPushButton;
class QWidget;

namespace quickorder {

// A settle button titled by the text key (a plain button until coloured).
QPushButton *makeSettleButton(QWidget *parent, const char *objectName, const char *textKey);
// The buy and sell settle-all buttons' fixed colours, the reverse buttons'
// theme colours.
void colorSettleButtons(QPushButton *sellAllClose, QPushButton *buyAllClose, QPushButton *sellDoten,
                        QPushButton *buyDoten);
// A button in the reverse buttons' theme colours.
void colorLikeDoten(QPushButton *button);
// A colour with each of its components moved by `by` (a bevel's light and
// shadow), opaque.
QColor bevelShade(const QColor &color, double by);

} // namespace quickorder
