// The chart's fast paths set the pixels their plain paths draw, compared
// pixel by pixel with the painter's own drawing: the blend of a pixel drawn
// once (RasterBlend.h, on which the kept drawings and the level lines
// stand) and the level lines of a live repaint (LevelLines.h) set from a few
// columns of themselves, under regions of one rectangle and of many. A
// raster engine that draws otherwise fails here; a fast path that no longer
// finds its windows agreeing fails here too (it would draw right, but
// slowly).
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <random>
#include "chart/raster/LevelLines.h"
#include "chart/raster/RasterBlend.h"
#include "chartmodel/common/ChartContext.h"

namespace {

constexpr int kWidth = 400, kHeight = 300;

// Pixels of every channel value: opaque, and for an image with alpha also
// translucent (premultiplied) in every other row.
QImage background(QImage::Format format, unsigned seed = 7)
{
    QImage image(kWidth, kHeight, format);
    std::mt19937 random(seed);
    for (int y = 0; y < image.height(); ++y) {
        quint32 *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 bits = random();
            if (format == QImage::Format_RGB32 || y % 2 == 0) {
                row[x] = 0xff000000u | (bits & 0xffffffu);
                continue;
            }
            const quint32 a = bits >> 24;
            const auto channel = [&](int shift) { return ((bits >> shift) & 0xffu) * a / 255; };
            row[x] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
        }
    }
    return image;
}

// The pixels that differ, and where (the first of them).
struct Difference
{
    int count = 0;
    QPoint first;
};

Difference difference(const QImage &a, const QImage &b, const QRegion &within)
{
    Difference d;
    for (const QRect &r : within.intersected(a.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint32 *ra = reinterpret_cast<const quint32 *>(a.constScanLine(y));
            const quint32 *rb = reinterpret_cast<const quint32 *>(b.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                if (ra[x] != rb[x] && d.count++ == 0)
                    d.first = QPoint(x, y);
        }
    return d;
}

std::string where(const Difference &d)
{
    return "differing pixels: " + std::to_string(d.count) + ", the first at " + std::to_string(d.first.x()) + ", "
        + std::to_string(d.first.y());
}

} // namespace

// What a drawing that blends each pixel once sets over any pixel is what it
// sets over a transparent pixel blended over that pixel: fills of every kind
// of colour, whole pixels and antialiased fractional edges, pixel by pixel
// and in runs (four at a time where the processor has them).
TEST(ChartRaster, TheBlendOfAPixelDrawnOnceIsThePaintersBlend)
{
    std::mt19937 random(11);
    QList<QColor> colours = {QColor(255, 255, 255),    QColor(0, 0, 0, 255),       QColor(250, 200, 0, 254),
                             QColor(0, 200, 255, 160), QColor(100, 100, 255, 100), QColor(255, 0, 0, 1),
                             QColor(30, 60, 90, 0),    QColor(120, 120, 120, 128)};
    for (int i = 0; i < 24; ++i)
        colours.append(QColor(int(random() % 256), int(random() % 256), int(random() % 256), int(random() % 256)));
    const QRectF fills[] = {QRectF(0, 0, kWidth, kHeight), QRectF(10.3, 20.6, 301.45, 200.2)};
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage under = background(format);
        for (const QColor &colour : colours) {
            for (const QRectF &fill : fills) {
                SCOPED_TRACE(testing::Message() << colour.name(QColor::HexArgb).toStdString() << " over "
                                                << (format == QImage::Format_RGB32 ? "RGB32" : "ARGB32")
                                                << (fill.x() > 0 ? ", fractional edges" : ""));
                const auto drawn = [&](QImage image) {
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.fillRect(fill, colour);
                    return image;
                };
                QImage nothing(under.size(), QImage::Format_ARGB32_Premultiplied);
                nothing.fill(0);
                const QImage set = drawn(nothing), painted = drawn(under);
                QImage blended = under;
                for (int y = 0; y < kHeight; ++y) {
                    quint32 *row = reinterpret_cast<quint32 *>(blended.scanLine(y));
                    const quint32 *t = reinterpret_cast<const quint32 *>(set.constScanLine(y));
                    // The left half pixel by pixel, the right half in runs
                    // of one value.
                    int x = 0;
                    for (; x < kWidth / 2; ++x)
                        rasterblend::blendOver(row[x], t[x]);
                    while (x < kWidth) {
                        int end = x + 1;
                        while (end < kWidth && t[end] == t[x])
                            ++end;
                        rasterblend::blendOver(row + x, t[x], end - x);
                        x = end;
                    }
                }
                const Difference d = difference(painted, blended, QRegion(under.rect()));
                EXPECT_EQ(d.count, 0) << where(d);
            }
        }
    }
}

// A level line across or up of a live repaint, set from its windows, sets
// within the region what the painter's antialiased stroke of the whole line
// sets there, and nothing beside the region: lines at whole, half and
// fractional places, their ends either way round, opaque and translucent,
// under a region of rows apart, of columns apart and of one rectangle.
TEST(ChartRaster, LevelLinesSetWhatThePaintersStrokeSets)
{
    struct Line
    {
        const char *what;
        bool across;
        double at, from, to; // pane coordinates: y across, x up
    };
    const Line lines[] = {
        {"across at a pixel's middle", true, 170.5, 10, 390},
        {"across on a pixel's edge", true, 171, 3.4, 377.6},
        {"across between rows, right to left", true, 160.27, 395.2, 20.9},
        {"across near the top", true, 295.73, 0, 336},
        {"up at a pixel's middle", false, 200.5, 5, 295},
        {"up on a pixel's edge", false, 201, 10.6, 260.3},
        {"up between columns, top to bottom", false, 133.27, 290.2, 4.9},
    };
    const QColor colours[] = {QColor::fromRgbF(0.47, 0.47, 0.47, 1), QColor(255, 200, 0, 160)};
    QRegion rows, columns;
    for (int y = 0; y < kHeight; y += 40)
        rows += QRect(0, y, kWidth, 25);
    for (int x = 0; x < kWidth; x += 50)
        columns += QRect(x, 0, 40, kHeight);
    const struct
    {
        const char *what;
        QRegion region;
    } regions[] = {{"rows apart", rows},
                   {"columns apart", columns},
                   {"the whole image", QRegion(0, 0, kWidth, kHeight)},
                   {"a rectangle", QRegion(120, 0, 180, 170)}};
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage under = background(format, 3);
        for (const Line &line : lines) {
            for (const QColor &colour : colours) {
                for (const auto &r : regions) {
                    SCOPED_TRACE(testing::Message()
                                 << line.what << ", " << colour.name(QColor::HexArgb).toStdString() << ", under "
                                 << r.what << ", " << (format == QImage::Format_RGB32 ? "RGB32" : "ARGB32"));
                    // The fast path as a live repaint takes it.
                    QImage set = under;
                    QPen pen;
                    bool taken = false;
                    {
                        QPainter painter(&set);
                        painter.setRenderHint(QPainter::Antialiasing, true);
                        painter.setClipRegion(r.region);
                        ChartContext context(painter, kHeight);
                        context.setDrawnRegion(r.region);
                        context.setShouldAntialias(true);
                        context.setStrokeColor(colour);
                        context.setLineWidth(1);
                        context.clearLineDash();
                        pen = context.pen();
                        taken = line.across ? levellines::strokeLevelLine(context, line.at, line.from, line.to)
                                            : levellines::strokeUprightLine(context, line.at, line.from, line.to);
                    }
                    EXPECT_TRUE(taken) << "the fast path declined";
                    // The plain path: the painter strokes the whole line, no
                    // clip, in device coordinates.
                    QImage stroked = under;
                    {
                        QPainter painter(&stroked);
                        painter.setRenderHint(QPainter::Antialiasing, true);
                        QPainterPath path;
                        if (line.across) {
                            path.moveTo(line.from, kHeight - line.at);
                            path.lineTo(line.to, kHeight - line.at);
                        } else {
                            path.moveTo(line.at, kHeight - line.from);
                            path.lineTo(line.at, kHeight - line.to);
                        }
                        painter.strokePath(path, pen);
                    }
                    ASSERT_GT(difference(under, stroked, r.region).count, 0) << "the line misses the region";
                    Difference d = difference(set, stroked, r.region);
                    EXPECT_EQ(d.count, 0) << "within the region: " << where(d);
                    d = difference(set, under, QRegion(under.rect()).subtracted(r.region));
                    EXPECT_EQ(d.count, 0) << "beside the region: " << where(d);
                }
            }
        }
    }
}
