/*
 * Builds one icon from the PNG of each listed size; a size that is missing or fails to decode is
 * left out, and with none readable the icon is null.
 */
#include "ui/theme/ApplicationIcon.h"

#include <QPixmap>
#include "platform/Bundle.h"

QList<int> applicationIconSizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : applicationIconSizes()) {
        const auto bytes = platform::Bundle::readResource(QStringLiteral("icons/corvane-%1").arg(size), QStringLiteral("png"));
        QPixmap pixmap;
        if (bytes && pixmap.loadFromData(*bytes, "PNG"))
            icon.addPixmap(pixmap);
    }
    return icon;
}
