#pragma once
// The named images of the chart markers: "chart-icon_…" resources of the
// bundle (resources/chart/<name>.png), loaded once and kept.
#include <QImage>
#include <QString>

namespace ChartImages {

// The image of the name; a null image when there is none or it cannot be read.
QImage imageNamed(const QString &name);
// A copy of the image whose opaque parts take the colour (source-atop: the
// colour replaces the image's colours and keeps its transparency).
QImage tinted(const QImage &image, const QColor &color);

} // namespace ChartImages
