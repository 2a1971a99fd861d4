/*
 * Reads the theme type and the menu font size index from the settings and derives image names,
 * fonts and list measures from them. The index goes through fontPointSizeForIndex, whose 0 for an
 * unknown index is what the size functions test for.
 */
#include "ui/theme/ThemeUtils.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QIcon>
#include "platform/Bundle.h"
#include "appearance/UiSettingsHooks.h"
#include <algorithm>
#include <cmath>

bool isBlueTheme() { return UiSettings::themeType() == 0; }

QPixmap bundleImageNamed(const QString &name)
{
    QPixmap pixmap;
    if (const auto bytes = platform::Bundle::readResource(name, QStringLiteral("png")))
        pixmap.loadFromData(*bytes, "PNG");
    return pixmap;
}

QPixmap themedImageNamed(const QString &name)
{
    return bundleImageNamed(name + (isBlueTheme() ? QStringLiteral("_blue") : QStringLiteral("_white")));
}

QString themePrefixedName(const QString &name)
{
    return (isBlueTheme() ? QStringLiteral("blue_") : QStringLiteral("white_")) + name;
}

QPixmap themePrefixedImageNamed(const QString &name) { return bundleImageNamed(themePrefixedName(name)); }

void setThemedButtonImages(QAbstractButton *button, const QString &imageName, const QString &alternateImageName)
{
    if (!button)
        return;
    QIcon icon;
    icon.addPixmap(themePrefixedImageNamed(imageName), QIcon::Normal, QIcon::Off);
    // The On state is the one a checked button shows, so the alternate image needs a checkable
    // button to appear.
    icon.addPixmap(themePrefixedImageNamed(alternateImageName), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
}

int menuFontSizeIndex() { return UiSettings::menuFontSizeIndex(); }

int lastMenuFontSizeIndex() { return UiSettings::lastMenuFontSizeIndex(); }

int fontPointSizeForIndex(int index)
{
    static constexpr int kPointSizes[] = {10, 12, 14, 17, 22};
    // The bounds must follow the table's length, since they alone keep the lookup inside it.
    if (index < 0 || index > 4)
        return 0;
    return kPointSizes[index];
}

int menuFontPointSize() { return fontPointSizeForIndex(menuFontSizeIndex()); }

QFont listFont()
{
    const int size = menuFontPointSize();
    return UiSettings::appFontWithSize(size > 0 ? size : 12);
}

namespace {

// The height of a line of the list font, in pixels.
double listLineHeight()
{
    return QFontMetricsF(listFont()).height();
}

} // namespace

int tableRowHeight()
{
    const int design = menuFontPointSize() + 13;
    // Leaves before measuring: listFont falls back to 12 points, whose line could push the height
    // past 13.
    if (menuFontPointSize() <= 0)
        return design;
    return std::max(design, int(std::ceil(listLineHeight())) + 2);
}

int tableHeaderHeight()
{
    // Index 3 adds 6 to the line height; a negative index adds nothing rather than shrinking the
    // header.
    const int lowered = int(std::ceil(listLineHeight())) + 2 * std::max(0, menuFontSizeIndex());
    return std::max(tableRowHeight(), lowered);
}

int fixedRowHeight() { return 22; }

int fontSizeExtraWidth() { return menuFontSizeIndex() * 32; }

double fontSizeScale() { return menuFontPointSize() / 10.0; }

double fontSizeScaleRatio()
{
    const int last = fontPointSizeForIndex(lastMenuFontSizeIndex());
    if (last == 0)
        return 0.0;
    // From index 1 to index 3 this is 17 / 12, about 1.42.
    return double(menuFontPointSize()) / double(last);
}

QRectF pixelAlignedRect(const QRectF &rect)
{
    // A 10 x 10 rectangle at 0 gives a path from 0.5 to 9.5, so a pen one wide covers 0 to 10 in
    // whole pixels.
    return QRectF(rect.x() + 0.5, rect.y() + 0.5, rect.width() - 1, rect.height() - 1);
}
