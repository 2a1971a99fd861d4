// A kept drawing blended over a patch sets the pixels the drawing itself
// sets there, over any background: strokes thin and wide, dashed and
// sloped, with and without antialiasing, translucent fills, texts (a line's
// glyphs kept, others drawn again), and drawings crossing one another; a
// drawing that may blend a pixel twice is not kept.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <random>
#include "chart/raster/ChartKeptDrawing.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "appearance/UiSettingsHooks.h"

namespace {

using Drawing = std::function<void(ChartContext &)>;

void line(ChartContext &c, QPointF a, QPointF b, double width, QList<double> dash, QColor color, bool antialias)
{
    ChartContextStateSaver saver(c);
    c.setShouldAntialias(antialias);
    c.setLineWidth(width);
    c.setLineDash(dash);
    c.setStrokeColor(color);
    c.strokeLine(a, b);
}

// Opaque pixels of every channel value (the patch's series under the
// drawing).
QImage background(QImage::Format format)
{
    QImage image(240, 120, format);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return image;
}

// Runs f with a drawing context over image under region, as a patch sets
// one up.
template <class F>
auto inPatchContext(QImage &image, const QRegion &region, bool antialiasingAllowed, F &&f)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiasingAllowed);
    painter.setClipRegion(region);
    ChartContext c(painter, 120);
    c.setAntialiasingAllowed(antialiasingAllowed);
    c.setDrawnRegion(region);
    return f(c);
}

QImage drawnDirectly(QImage image, const QRegion &region, bool antialiasingAllowed, const Drawing &draw)
{
    inPatchContext(image, region, antialiasingAllowed, [&](ChartContext &c) { draw(c); });
    return image;
}

// Kept under the region (drawn over nothing there), then blended over the
// image; false when nothing was kept. Under another key or region the kept
// drawing stands for nothing.
bool drawnKept(QImage &image, const QRegion &region, bool antialiasingAllowed, const Drawing &draw)
{
    return inPatchContext(image, region, antialiasingAllowed, [&](ChartContext &c) {
        ChartKeptDrawing kept;
        if (!kept.record(c, "key", region, draw))
            return false;
        EXPECT_FALSE(kept.drawOver(c, "another key", region));
        EXPECT_FALSE(kept.drawOver(c, "key", region.subtracted(QRect(region.begin()->topLeft(), QSize(1, 1)))));
        const bool drawn = kept.drawOver(c, "key", region);
        EXPECT_TRUE(drawn);
        return drawn;
    });
}

int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

TEST(ChartKeptDrawing, BlendsOverAnyBackgroundWhatTheDrawingSets)
{
    const QFont font = UiSettings::appFontWithSize(11);
    const struct
    {
        const char *what;
        Drawing draw;
    } drawings[] = {
        {"a thin line across",
         [](ChartContext &c) {
             line(c, {3.3, 40.5}, {236.7, 40.3}, 1, {}, {250, 200, 0}, true);
         }},
        {"a thin line across, between rows",
         [](ChartContext &c) {
             line(c, {236.2, 61.25}, {3.1, 61.25}, 1, {}, {0, 200, 255}, true);
         }},
        {"a thin sloped line",
         [](ChartContext &c) {
             line(c, {4, 8}, {236, 113}, 1, {}, {255, 255, 255}, true);
         }},
        {"a thin dashed line across",
         [](ChartContext &c) {
             line(c, {1.5, 90.5}, {239, 90.5}, 1, {1, 2, 4, 2}, {255, 200, 0}, true);
         }},
        {"a thin dotted sloped line",
         [](ChartContext &c) {
             line(c, {236, 10}, {5, 100}, 1, {3, 2}, {90, 255, 90}, true);
         }},
        {"a wide dashed sloped line",
         [](ChartContext &c) {
             line(c, {5, 110}, {236, 20}, 2.5, {6, 3}, {200, 40, 40}, true);
         }},
        {"a translucent thin line",
         [](ChartContext &c) {
             line(c, {4, 30}, {236, 95}, 1, {}, {0, 0, 255, 120}, true);
         }},
        {"an opaque line without antialiasing",
         [](ChartContext &c) {
             line(c, {4, 100}, {236, 15}, 1, {}, {255, 0, 0}, false);
         }},
        {"a translucent dashed line without antialiasing",
         [](ChartContext &c) {
             line(c, {4, 70.5}, {236, 70.5}, 1, {3, 2}, {0, 255, 0, 90}, false);
         }},
        {"a translucent fill",
         [](ChartContext &c) {
             c.setFillColor(QColor(100, 100, 255, 100));
             QPainterPath path(QPointF(10.3, 10.7));
             path.lineTo(230.6, 40.2);
             path.lineTo(120.1, 110.9);
             path.closeSubpath();
             c.fillPath(path);
         }},
        {"a fill at fractional edges",
         [](ChartContext &c) {
             c.setFillColor(QColor(255, 255, 0, 200));
             c.fillRect(QRectF(20.4, 30.6, 180.3, 12.2));
         }},
        {"lines crossing and a text over them",
         [&font](ChartContext &c) {
             line(c, {4, 8}, {236, 113}, 1, {}, {255, 255, 255}, true);
             line(c, {4, 113}, {236, 8}, 2, {}, {255, 128, 0, 200}, true);
             line(c, {2, 60.5}, {238, 60.5}, 1, {1, 2, 4, 2}, {0, 200, 255}, true);
             ChartUtils::drawStringInRectWithContext(c, QStringLiteral("61.8 % 150.123"), QRectF(120, 55, 120, 14),
                                                     font, QColor(255, 200, 0));
             line(c, {130, 2}, {160, 118}, 1, {}, {255, 0, 255}, true);
         }},
        {"an underlined text between lines (kept as the call that draws it)",
         [&font](ChartContext &c) {
             line(c, {2, 40.5}, {238, 40.5}, 1, {}, {0, 200, 255}, true);
             ChartUtils::drawStringInRectWithContext(c, QStringLiteral("SMA[25]:150.123"), QRectF(100, 35, 120, 14),
                                                     font, QColor(255, 255, 255), ChartUtils::UnderlineStyle::Single);
             line(c, {2, 37.5}, {238, 37.5}, 1, {}, {255, 0, 0, 160}, true);
         }},
    };
    // A column, a band of rows and a square apart, as a patch's region has
    // them (device coordinates), and one column alone (a clip of one
    // rectangle).
    QRegion region(QRect(140, 0, 20, 120));
    region += QRect(0, 50, 60, 12);
    region += QRect(200, 85, 9, 9);
    const QRegion column(QRect(140, 0, 20, 120));
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const bool antialiasing : {true, false}) {
            for (const auto &drawing : drawings) {
                for (const QRegion *under : {static_cast<const QRegion *>(&region), &column}) {
                    SCOPED_TRACE(testing::Message() << drawing.what << (antialiasing ? ", antialiased" : "")
                                                    << (format == QImage::Format_RGB32 ? ", RGB32" : ", ARGB32")
                                                    << (under == &column ? ", one column" : ""));
                    const QImage before = background(format);
                    const QImage direct = drawnDirectly(before, *under, antialiasing, drawing.draw);
                    QImage kept = before;
                    ASSERT_TRUE(drawnKept(kept, *under, antialiasing, drawing.draw));
                    EXPECT_GT(differing(before, direct), 0);
                    EXPECT_EQ(differing(direct, kept), 0);
                }
            }
        }
    }
}

TEST(ChartKeptDrawing, KeepsNothingOfADrawingThatMayBlendAPixelTwice)
{
    const QRegion region(QRect(100, 0, 40, 120));
    QImage image = background(QImage::Format_RGB32);
    // A one-pixel antialiased broken line: its segments meet at a pixel.
    const Drawing broken = [](ChartContext &c) {
        c.setLineWidth(1);
        c.setStrokeColor(QColor(255, 255, 255));
        QPainterPath path(QPointF(90, 10));
        path.lineTo(QPointF(120.3, 60.7));
        path.lineTo(QPointF(150, 15));
        c.strokePath(path);
    };
    EXPECT_FALSE(drawnKept(image, region, true, broken));
    EXPECT_EQ(differing(image, background(QImage::Format_RGB32)), 0);
    // Not antialiased and opaque, it sets its pixels whatever it drew
    // before: kept.
    EXPECT_TRUE(drawnKept(image, region, false, broken));
    EXPECT_EQ(differing(image, drawnDirectly(background(QImage::Format_RGB32), region, false, broken)), 0);
}
