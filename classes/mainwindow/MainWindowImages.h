#pragma once
// The images of the main window's chrome by name: the bundle's image of the
// name when it has one, else the image drawn here (toolbar icons and their
// rollover and pressed looks, toolbar backgrounds, logos, the notice,
// new-account and margin-call buttons). Names carry the theme as the main
// window asks for them ("blue_toolbar_sell_rollover", "white_toolbar", ...).
// A name of none of these gives a null pixmap. GUI thread.
#include <QPixmap>
#include <QString>

QPixmap mainWindowImage(const QString &name);
