#pragma once
// Saving a rendered window in the tests' output folder and checking that the
// picture holds something.
#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/TestOutput.h"

namespace rendercheck {

inline QString outputDir() { return testsupport::testOutputDir(); }

// Renders the widget, saves it as name.png, reads it back and expects more
// than a few distinct colours. Returns the read picture.
inline QImage saveAndCheck(QWidget *widget, const QString &name)
{
    widget->ensurePolished();
    const QImage image = widget->grab().toImage();
    const QString path = outputDir() + "/" + name + ".png";
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    const QImage read(path);
    EXPECT_FALSE(read.isNull()) << path.toStdString();
    QSet<QRgb> colours;
    for (int y = 0; y < read.height(); y += 2)
        for (int x = 0; x < read.width(); x += 2)
            colours.insert(read.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << name.toStdString() << " is blank";
    return read;
}

inline bool containsColour(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF))
                return true;
    return false;
}

} // namespace rendercheck
