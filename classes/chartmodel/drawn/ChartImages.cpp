#include "chartmodel/drawn/ChartImages.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include "platform/Bundle.h"

namespace ChartImages {

QImage imageNamed(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, QImage> cache;
    QMutexLocker locker(&mutex);
    const auto it = cache.constFind(name);
    if (it != cache.cend())
        return *it;
    QImage image;
    const QString path = platform::Bundle::resourcePath(QStringLiteral("chart/") + name, QStringLiteral("png"));
    if (!path.isNull())
        image.load(path, "PNG");
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cache.insert(name, image);
    return image;
}

QImage tinted(const QImage &image, const QColor &color)
{
    QImage copy = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(copy.rect(), color);
    painter.end();
    return copy;
}

} // namespace ChartImages
