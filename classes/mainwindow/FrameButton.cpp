/*
 * Finds a title bar picture by base name and keeps it in a hash.
 */
#include "mainwindow/FrameButton.h"

#include <QHash>
#include "ui/theme/ThemeUtils.h"

QPixmap frameImageNamed(const QString &name)
{
    // Read once per theme: the title bars paint often.
    static QHash<QString, QPixmap> cache;
    const QString key = (isBlueTheme() ? QStringLiteral("b:") : QStringLiteral("w:")) + name;
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;
    const QPixmap image = themedImageNamed(QStringLiteral("frame/") + name);
    // A null picture is kept too, so a missing name is looked up once per theme.
    cache.insert(key, image);
    return image;
}
