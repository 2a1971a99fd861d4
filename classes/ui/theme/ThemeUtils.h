#pragma once
// Theme names, theme-dependent image names and the list font size chosen in
// the view menu with the sizes that follow from it. Nothing is kept: every
// call reads the current settings. Main thread.
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QAbstractButton;

// Theme type 0 of the settings store.
bool isBlueTheme();
// The image named name + "_blue" / "_white" (a null pixmap when the bundle has none).
QPixmap themedImageNamed(const QString &name);
// The image named "blue_" / "white_" + name.
QPixmap themePrefixedImageNamed(const QString &name);
// The text "blue_" / "white_" + name.
QString themePrefixedName(const QString &name);
// The button's image and its alternate (checked) image, both theme-prefixed.
void setThemedButtonImages(QAbstractButton *button, const QString &imageName, const QString &alternateImageName);
// An image of the bundle by name ("png" resources); a null pixmap when missing.
QPixmap bundleImageNamed(const QString &name);

// View-menu font size index (0 to 4) and the one before the last change.
int menuFontSizeIndex();
int lastMenuFontSizeIndex();
// Point size of an index: 10, 12, 14, 17, 22; 0 outside 0 to 4.
int fontPointSizeForIndex(int index);
int menuFontPointSize();
// The list font: the application font at the menu font point size (12
// points while the index is out of range).
QFont listFont();
// Row height of lists: the menu font point size + 13, and never lower than
// a line of the list font needs with a point above and below it (a point
// of the font is more than a pixel of the screen: at 96 dpi, 4/3); 13
// while the index is out of range.
int tableRowHeight();
// Height of the lists' headers: the row height, and never lower than a
// title in the list font needs, lowered by the font-size index as the
// themed header cells draw it.
int tableHeaderHeight();
// The fixed row height some lists use instead.
int fixedRowHeight();
// menuFontSizeIndex x 32 points.
int fontSizeExtraWidth();
// Menu font point size / 10.
double fontSizeScale();
// Point size of the current index / point size of the last index (0 when the
// last index is out of range, rather than a division by zero).
double fontSizeScaleRatio();

// (x + 0.5, y + 0.5, width - 1, height - 1): the path of a one-point border.
QRectF pixelAlignedRect(const QRectF &rect);
