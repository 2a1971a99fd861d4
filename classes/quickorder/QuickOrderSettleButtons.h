#pragma once
// The settle buttons of the quick-order windows and the shades of their
// bevelled summary cells: settle buttons are CustomColorButtons, the sell
// and buy settle-all ones in their fixed colours in either theme, the
// reverse ones in the theme's (a button whose bezel colours are set draws its
// title in a colour that reads on them); and the colours of the windows'
// plain button titles. GUI thread.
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
// The titles of the window's plain buttons read on what is behind them: a
// disabled one a dimmed shade of its face instead of the style's faint grey;
// a flat one, on the window itself, the theme's label colour where it reads
// there (else black or white), and a dimmed shade of the window's disabled.
void readableButtonTitles(QWidget *window);
// A colour with each of its components moved by `by` (a bevel's light and
// shadow), opaque.
QColor bevelShade(const QColor &color, double by);

} // namespace quickorder
