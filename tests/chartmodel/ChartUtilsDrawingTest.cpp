// The drawing utilities of the charts: interval texts, line styles drawn
// into a picture, text placement and underlining, rounding and the mapping of
// values to heights.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <random>
#include <string_view>
#include "appearance/UiSettingsHooks.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/common/RasterFastPaths.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "support/FakePairLookup.h"

namespace {

using U = ChartUtils;

// A column, a band of rows and a square apart, as a live repaint's region
// has them (device coordinates of a picture of 240 x 120).
QRegion liveRepaintRegion()
{
    QRegion region(QRect(140, 0, 20, 120));
    region += QRect(0, 50, 60, 12);
    region += QRect(200, 85, 9, 9);
    return region;
}

// A drawing on a white picture of 240 x 120 through a context, in whole
// and (second) under the region, clipped to it and told it is drawn.
std::pair<QImage, QImage> wholeAndUnderRegion(const QRegion &region, const std::function<void(ChartContext &)> &draw)
{
    const auto drawOn = [&draw](QImage &image, const QRegion *drawn) {
        QPainter painter(&image);
        if (drawn)
            painter.setClipRegion(*drawn);
        ChartContext c(painter, 120);
        if (drawn)
            c.setDrawnRegion(*drawn);
        draw(c);
    };
    QImage whole(240, 120, QImage::Format_RGB32);
    whole.fill(Qt::white);
    QImage part = whole;
    drawOn(whole, nullptr);
    drawOn(part, &region);
    return {whole, part};
}

// Of the region's pixels: how many differ between two pictures, and how
// many of `inked` are not white.
std::pair<int, int> differingInRegion(const QImage &a, const QImage &b, const QRegion &region, const QImage &inked)
{
    int differ = 0, ink = 0;
    for (const QRect &r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                differ += a.pixel(x, y) != b.pixel(x, y);
                ink += inked.pixel(x, y) != QColor(Qt::white).rgb();
            }
    return {differ, ink};
}

TEST(ChartUtils, IntervalTextsAndGroups)
{
    const struct
    {
        OptionalText ashi;
        const char *text;
    } texts[] = {
        {std::nullopt, "TICK"},
        {QStringLiteral("1"), "1分足"},
        {QStringLiteral("15"), "15分足"},
        {QStringLiteral("120"), "2時間足"},
        {QStringLiteral("720"), "12時間足"},
        {QStringLiteral("1440"), "日足"},
        {QStringLiteral("10080"), "週足"},
        {QStringLiteral("43200"), "月足"},
        {QStringLiteral("7"), "月足"},
        {QStringLiteral(""), "月足"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(U::ashiToString(t.ashi), QString::fromUtf8(t.text)) << t.ashi.value_or("none").toStdString();

    const struct
    {
        int minutes, group;
    } groups[] = {{1, 0}, {15, 0}, {30, 1}, {720, 1}, {1440, 2}, {10080, 3}, {43200, 4}, {0, -1}, {2, -1}};
    for (const auto &g : groups)
        EXPECT_EQ(U::getIntervalIndex(g.minutes), g.group) << g.minutes;

    for (const auto &[in, out] : std::initializer_list<std::pair<int, int>>{{0, 0}, {1, 1}, {5, 5}, {6, 0}, {-1, 0}}) {
        EXPECT_EQ(U::lineType2Index(in), out);
        EXPECT_EQ(U::index2LineType(in), out);
    }
}

TEST(ChartUtils, NumbersAndLayout)
{
    EXPECT_DOUBLE_EQ(U::round(1.005, 2), 1.01);  // 100.49999999999999 lifted over the half
    EXPECT_DOUBLE_EQ(U::round(-1.005, 2), -1.0); // the nudge is upwards on both sides
    EXPECT_DOUBLE_EQ(U::round(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(U::roundDown(0.29, 2), 0.29); // 28.999999999999996 lifted to 29
    EXPECT_DOUBLE_EQ(U::roundDown(1.239, 2), 1.23);

    EXPECT_TRUE(std::isnan(U::MapValueToY(1, 1, 100, 1, true))); // 0 / 0
    EXPECT_TRUE(std::isnan(U::MapValueToY(0, 10, 100, std::nan(""), true)));
    EXPECT_DOUBLE_EQ(U::MapValueToY(0, 10, 100, 2.5, false), 25);
    EXPECT_DOUBLE_EQ(U::MapValueToY(0, 10, 100, 2.5, true), 75);
    EXPECT_DOUBLE_EQ(U::MapValueToY(0, 10, 100, -1, true), 100); // below: the height
    EXPECT_DOUBLE_EQ(U::MapValueToY(0, 10, 100, 11, false), 0);  // above: 0

    const struct
    {
        int size, margin;
    } margins[] = {{10, 64}, {11, 64}, {12, 64}, {13, 0}, {14, 67}, {17, 82}, {22, 106}, {9, 0}};
    for (const auto &m : margins)
        EXPECT_EQ(U::getMarginRightWithFontSize(m.size), m.margin) << m.size;
    EXPECT_GE(U::getNumProcessor(), 1);
}

TEST(ChartUtils, LineStylesSetWidthAndDashesOfTheContext)
{
    PaneCanvas canvas(100, 100);
    ChartContext &c = canvas.context;
    const struct
    {
        int style;
        double width;
        QList<double> dash;
    } styles[] = {{0, 1, {}}, {1, 1, {3, 2}}, {2, 1, {1, 2, 4, 2}}, {3, 2, {}}, {4, 2, {3, 2}}, {5, 2, {1, 2, 4, 2}}};
    for (const auto &s : styles) {
        U::setLineStyleForContext(c, s.style);
        EXPECT_EQ(c.lineWidth(), s.width) << s.style;
        EXPECT_EQ(c.lineDash(), s.dash) << s.style;
    }
    // Another value changes nothing.
    U::setLineStyleForContext(c, 6);
    EXPECT_EQ(c.lineWidth(), 2);
    EXPECT_EQ(c.lineDash(), (QList<double>{1, 2, 4, 2}));
    // Qt counts dashes in pen widths: 3 and 2 points at width 2 are 1.5 and 1.
    EXPECT_EQ(c.pen().dashPattern(), (QList<qreal>{0.5, 1, 2, 1}));
    c.setLineWidth(4);
    EXPECT_EQ(c.pen().dashPattern(), (QList<qreal>{0.25, 0.5, 1, 0.5}));
}

// Dashes keep their lengths in points at both widths: three on, two off.
TEST(ChartUtils, DottedLinesRenderThreeOnTwoOffAtBothWidths)
{
    for (const int style : {1, 4}) {
        PaneCanvas canvas(100, 100);
        ChartContext &c = canvas.context;
        c.setShouldAntialias(false);
        U::setLineStyleForContext(c, style);
        c.setStrokeColor(Qt::black);
        c.strokeLine(QPointF(10, 50), QPointF(60, 50)); // y up: device row 50
        const QImage &image = canvas.finish();
        QString pattern;
        for (int x = 10; x < 30; ++x) {
            bool ink = false;
            for (int row = 48; row <= 51; ++row)
                ink = ink || (image.pixel(x, row) & 0xFFFFFF) == 0;
            pattern += ink ? '#' : '.';
        }
        EXPECT_EQ(pattern, QStringLiteral("###..###..###..###..")) << style;
    }
}

TEST(ChartUtils, DrawLineFlipsYAndRestoresTheState)
{
    PaneCanvas canvas(100, 100);
    ChartContext &c = canvas.context;
    c.setLineWidth(7);
    c.setStrokeColor(Qt::green);
    U::drawLine(c, QPointF(10, 20.5), QPointF(90, 20.5), Qt::red, 0);
    EXPECT_EQ(c.lineWidth(), 7);
    EXPECT_EQ(c.strokeColor(), QColor(Qt::green));
    EXPECT_EQ(canvas.colorAt(50, 20.5), QColor(Qt::red)); // device row 79
    EXPECT_FALSE(canvas.inkAt(50, 80));
}

// A pass that draws only a region (a live repaint) cuts and leaves out what
// the region cannot show: under it, every stroke must set the pixels the
// whole stroke sets, whether it runs across, up or aslant, thin or wide,
// solid or dashed, antialiased or not, as one line or as a path of several.
TEST(ChartUtils, AStrokeUnderADrawnRegionSetsThereWhatTheWholeStrokeSets)
{
    const struct
    {
        const char *what;
        QList<QPointF> points; // pane coordinates; a pair of equal points starts a new subpath
        double width;
        QList<double> dash;
    } strokes[] = {
        {"across, thin", {{3.3, 40.5}, {236.7, 40.5}}, 1, {}},
        {"across, backwards, between rows", {{236.2, 61.25}, {3.1, 61.25}}, 1, {}},
        {"up, thin", {{30.5, 2}, {30.5, 118}}, 1, {}},
        {"across, wide", {{2, 70.3}, {238, 70.3}}, 3, {}},
        {"across, dashed", {{1.5, 90.5}, {239, 90.5}}, 1, {3, 2}},
        {"across, wide and dashed", {{1.5, 30.7}, {239, 30.7}}, 2.5, {6, 3}},
        {"aslant", {{4, 8}, {236, 113}}, 1, {}},
        {"aslant, wide and dashed", {{236, 10}, {5, 100}}, 2, {4, 4}},
        {"a broken line", {{5, 20}, {80, 20}, {120, 50}, {230, 50}}, 1.5, {}},
        {"two lines in one path", {{5, 100.5}, {235, 100.5}, {0, 0}, {0, 0}, {150.5, 5}, {150.5, 115}}, 1, {}},
        // Ends within a part of the region, rows shared by two parts or
        // split between a part and none.
        {"across, ending within the column", {{3.3, 25.5}, {150.6, 25.5}}, 1, {}},
        {"across, on the band's edge, ending in the column", {{2.2, 70}, {150.3, 70}}, 1, {}},
        {"across, half in the band", {{1.2, 58.6}, {238.4, 58.6}}, 1, {}},
        {"up, ending within the band", {{30.5, 119}, {30.5, 64.6}}, 1, {}},
        {"up, dashed, on the band's edge", {{59.7, 3.4}, {59.7, 117.2}}, 1, {3, 2}},
        {"across, dashed, ending within the square", {{120.7, 30.3}, {204.4, 30.3}}, 1, {1, 2, 4, 2}},
    };
    const QRegion region = liveRepaintRegion();
    for (const auto &stroke : strokes) {
        for (const bool antialias : {true, false}) {
            const auto [whole, part] = wholeAndUnderRegion(region, [&stroke, antialias](ChartContext &c) {
                c.setShouldAntialias(antialias);
                c.setLineWidth(stroke.width);
                c.setLineDash(stroke.dash);
                c.setStrokeColor(QColor(20, 90, 200));
                QPainterPath path;
                for (qsizetype i = 0; i < stroke.points.size(); ++i) {
                    const QPointF &p = stroke.points[i];
                    if (p == QPointF(0, 0))
                        continue;
                    if (i == 0 || stroke.points[i - 1] == QPointF(0, 0))
                        path.moveTo(p);
                    else
                        path.lineTo(p);
                }
                c.strokePath(path);
            });
            const auto [differ, ink] = differingInRegion(whole, part, region, whole);
            EXPECT_EQ(differ, 0) << stroke.what << (antialias ? ", antialiased" : "");
            EXPECT_GT(ink, 0) << stroke.what << ": the stroke reaches the region";
            EXPECT_NE(whole, part) << stroke.what << ": the stroke reaches beyond the region";
        }
    }
}

// A closed outline under a region of several parts (the current rate's box
// in its band of rows) is stroked under a clip of the one part holding its
// pixels, where there is one: it must set there what it sets under the
// whole region, and so what the whole stroke sets. The outlines lie inside
// a part, on a part's edge (their pixels in the part, or a row beyond it),
// and across two parts.
TEST(ChartUtils, AnOutlineWithinAPartOfTheDrawnRegionSetsWhatTheWholeOutlineSets)
{
    const struct
    {
        const char *what;
        QList<QPointF> corners; // device coordinates, closed
    } outlines[] = {
        {"a box inside the band", {{5.5, 52.5}, {50.5, 52.5}, {50.5, 58.5}, {5.5, 58.5}}},
        {"a box between rows inside the band", {{3.3, 51.7}, {57.2, 51.7}, {57.2, 59.4}, {3.3, 59.4}}},
        {"a box on the band's edges", {{1, 51}, {58, 51}, {58, 60}, {1, 60}}},
        {"a box a row beyond the band", {{1.2, 50.6}, {40.8, 50.6}, {40.8, 60.2}, {1.2, 60.2}}},
        {"a triangle inside the column", {{143.3, 10.2}, {156.7, 40.5}, {145.1, 90.9}}},
        {"a box across the band and the column", {{20.5, 53.5}, {150.5, 53.5}, {150.5, 57.5}, {20.5, 57.5}}},
        // Across the edge of the one part they meet: sloped edges cut by it.
        {"a price tag pointing into the column",
         {{156.3, 30.5}, {230.7, 30.5}, {230.7, 48.5}, {156.3, 48.5}, {147.6, 39.5}}},
        {"a triangle across the column's left edge", {{100.2, 5.3}, {150.8, 20.1}, {120.4, 44.7}}},
        {"a triangle through the column", {{90.4, 100.2}, {210.6, 70.3}, {170.2, 112.8}}},
    };
    const QRegion region = liveRepaintRegion();
    for (const auto &outline : outlines) {
        for (const bool antialias : {true, false}) {
            const auto [whole, part] = wholeAndUnderRegion(region, [&outline, antialias](ChartContext &c) {
                c.setShouldAntialias(antialias);
                c.setLineWidth(1);
                c.setStrokeColor(QColor(200, 60, 20));
                QPainterPath path;
                for (const QPointF &p : outline.corners) {
                    const QPointF pane(p.x(), 120 - p.y());
                    if (path.elementCount() == 0)
                        path.moveTo(pane);
                    else
                        path.lineTo(pane);
                }
                path.closeSubpath();
                c.strokePath(path);
            });
            const auto [differ, ink] = differingInRegion(whole, part, region, part);
            EXPECT_EQ(differ, 0) << outline.what << (antialias ? ", antialiased" : "");
            EXPECT_GT(ink, 0) << outline.what << ": the outline reaches the region";
        }
    }
}

// A thin solid antialiased polyline goes to the painter as its points, not
// as a path: it must set the pixels the stroke of the path of the same
// points sets, over the segments asked for, for lines as the dense columns
// of a pane make them (many segments under a pixel, points repeated, steep
// runs, a turn back), with no clip, under a clip, under a drawn region of
// one part (the line wholly beside it as well), on a painter shifted by
// whole pixels, in both formats.
TEST(ChartUtils, AThinPolylineSetsWhatThePathOfItsPointsSets)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> step(0.05, 1.6), rise(-6, 6), start(0, 60);
    QList<QPolygonF> lines;
    for (int k = 0; k < 40; ++k) {
        QPolygonF line;
        double x = start(random), y = 20 + start(random);
        for (int n = 0; n < 30 + k * 4; ++n) {
            line.append(QPointF(x, y));
            if (n % 11 == 5)
                line.append(QPointF(x, y)); // the same point again
            x += k % 9 == 4 && n % 13 == 7 ? -0.7 : step(random);
            y = std::clamp(y + rise(random) * (k % 5 == 0 ? 4 : 1), -10.0, 130.0);
        }
        lines.append(line);
    }
    const QRect column(150, 0, 33, 120);
    const struct
    {
        const char *what;
        double width;
        QColor color;
        QImage::Format format;
        bool clipped, region;
        QPoint shift;
        QList<double> dash; // too short to walk: solid
    } cases[] = {
        {"opaque, no clip", 1, QColor(40, 120, 250), QImage::Format_ARGB32_Premultiplied, false, false, {}, {}},
        {"see-through, clipped", 1, QColor(250, 60, 20, 120), QImage::Format_RGB32, true, false, {}, {}},
        {"under a region of one part", 1, QColor(0, 160, 0), QImage::Format_RGB32, true, true, {}, {}},
        {"width 0, region, shifted",
         0,
         QColor(20, 20, 20, 200),
         QImage::Format_ARGB32_Premultiplied,
         true,
         true,
         {7, -4},
         {}},
        {"half a pixel wide, a dash of no length",
         0.5,
         QColor(200, 0, 200, 90),
         QImage::Format_RGB32,
         false,
         false,
         {},
         {0.01}},
    };
    for (const auto &c : cases) {
        const auto draw =
            [&c, &column](const std::function<void(ChartContext &, const QPolygonF &, qsizetype, qsizetype)> &stroke,
                          const QList<QPolygonF> &drawn) {
                QImage image(240, 120, c.format);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.translate(c.shift);
                if (c.clipped)
                    painter.setClipRect(column);
                ChartContext context(painter, 120);
                if (c.region)
                    context.setDrawnRegion(QRegion(column));
                context.setShouldAntialias(true);
                context.setLineWidth(c.width);
                context.setLineDash(c.dash);
                context.setStrokeColor(c.color);
                for (qsizetype k = 0; k < drawn.size(); ++k) {
                    const QPolygonF &line = drawn[k];
                    // Some lines from a segment on, or up to one.
                    const qsizetype first = k % 3 == 1 ? line.size() / 3 : 0;
                    const qsizetype last = k % 4 == 2 ? line.size() * 2 / 3 : line.size() - 2;
                    stroke(context, line, first, last);
                }
                painter.end();
                return image;
            };
        const auto asPoints = [](ChartContext &context, const QPolygonF &line, qsizetype first, qsizetype last) {
            context.strokePolylineSegments(line, first, last);
        };
        const auto asPath = [](ChartContext &context, const QPolygonF &line, qsizetype first, qsizetype last) {
            QPainterPath path(line[first]);
            for (qsizetype j = first + 1; j <= last + 1; ++j)
                path.lineTo(line[j]);
            context.strokePath(path);
        };
        const QImage points = draw(asPoints, lines), path = draw(asPath, lines);
        int differ = 0;
        for (int y = 0; y < points.height(); ++y)
            for (int x = 0; x < points.width(); ++x)
                differ += points.pixel(x, y) != path.pixel(x, y);
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_NE(points, draw(asPoints, {})) << c.what << ": the lines draw";
        if (c.region) {
            // Lines wholly left of the region's part draw nothing there.
            QList<QPolygonF> beside;
            for (const QPolygonF &line : lines)
                if (line.boundingRect().right() < column.left() - 6)
                    beside.append(line);
            ASSERT_FALSE(beside.isEmpty());
            EXPECT_EQ(draw(asPoints, beside), draw(asPath, beside)) << c.what;
        }
    }
}

// The stroke of a thin polyline sets the painter's pen, opacity and hints
// for itself and puts them back by hand: what is drawn after it must find
// them as they were.
TEST(ChartUtils, AThinPolylineLeavesThePaintersStateAsItWas)
{
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QPen before(QColor(10, 200, 30), 3, Qt::DashLine);
    painter.setPen(before);
    painter.setOpacity(0.6);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPainter::RenderHints hints = painter.renderHints();
    ChartContext context(painter, 60);
    context.setShouldAntialias(true);
    context.setAlpha(0.9);
    context.setLineWidth(1);
    context.setStrokeColor(QColor(200, 0, 0));
    const QPolygonF line{{2, 5}, {20, 40}, {35, 12}, {58, 50}};
    context.strokePolylineSegments(line, 0, line.size() - 2);
    EXPECT_EQ(painter.pen(), before);
    EXPECT_EQ(painter.opacity(), 0.6);
    EXPECT_EQ(painter.renderHints(), hints);
    painter.end();
    EXPECT_NE(image.pixel(20, 20), QColor(Qt::white).rgba()) << "the line is drawn";
}

// Many short wide lines over each other (a parabolic's dotted runs at several
// runs a pixel column): stroked in turn they set every pixel as each line
// stroked alone after the one before it does, with each overlap blended in
// the same order.
TEST(ChartUtils, PolylinesStrokedInTurnSetWhatEachStrokedAloneSets)
{
    // Runs a quarter of a pixel apart, of one to six points a few pixels
    // tall, some of them one segment, some turning, some with points
    // repeated, and a long one of 40 segments.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2), rise(-3, 3);
    std::uniform_int_distribution<int> points(1, 6);
    QList<QPolygonF> lines;
    for (int k = 0; k < 300; ++k) {
        QPolygonF line;
        double x = 10 + 0.25 * k, y = 60 + 30 * std::sin(k / 25.0);
        for (int n = points(random); n > 0; --n) {
            line.append(QPointF(x, y));
            if (k % 7 == 3)
                line.append(QPointF(x, y)); // the same point again
            x += 0.05 + std::abs(jitter(random)) / 4;
            y += rise(random);
        }
        lines.append(line);
    }
    // Dashes of one segment whose polyline repeats a point at its end or
    // start, aslant.
    for (int k = 0; k < 12; ++k) {
        const QPointF p(15 + 7 * k, 100 + 0.3 * k), q = p + QPointF(1.3, 1.9 - 0.35 * k);
        lines.append(k % 2 ? QPolygonF{p, q, q} : QPolygonF{p, p, q});
    }
    QPolygonF longLine;
    for (int i = 0; i <= 40; ++i)
        longLine.append(QPointF(20 + 2.5 * i, 40 + 8 * std::sin(i / 3.0)));
    lines.append(longLine);

    const struct
    {
        const char *what;
        double width;
        QList<double> dash;
        bool antialias;
        QColor color;
        QImage::Format format;
        QPoint shift; // of the painter, in whole pixels
    } cases[] = {
        {"wide dotted", 2, {3, 2}, true, QColor(40, 120, 250), QImage::Format_ARGB32_Premultiplied, {}},
        {"wide dotted, see-through", 2, {3, 2}, true, QColor(250, 60, 20, 120), QImage::Format_RGB32, {}},
        {"wide dashed, not antialiased", 2, {1, 2, 4, 2}, false, QColor(0, 160, 0, 200), QImage::Format_RGB32, {}},
        {"wide solid", 2, {}, true, QColor(200, 0, 200, 90), QImage::Format_ARGB32_Premultiplied, {}},
        {"wider, dotted, shifted", 3, {3, 2}, true, QColor(20, 20, 20, 150), QImage::Format_RGB32, {7, -4}},
        {"thin dotted", 1, {3, 2}, true, QColor(0, 0, 255, 160), QImage::Format_ARGB32_Premultiplied, {}},
    };
    for (const auto &c : cases) {
        const auto draw = [&c](const std::function<void(ChartContext &)> &stroke) {
            QImage image(120, 120, c.format);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(c.shift);
            painter.setClipRect(QRect(12, 5, 90, 110));
            ChartContext context(painter, 120);
            context.setShouldAntialias(c.antialias);
            context.setLineWidth(c.width);
            context.setLineDash(c.dash);
            context.setStrokeColor(c.color);
            stroke(context);
            painter.end();
            return image;
        };
        const QImage alone = draw([&](ChartContext &context) {
            for (const QPolygonF &line : lines)
                context.strokePolylineSegments(line, 0, line.size() - 2);
        });
        const QImage inTurn = draw([&](ChartContext &context) { context.strokePolylinesInTurn(lines); });
        int differ = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                differ += alone.pixel(x, y) != inTurn.pixel(x, y);
        EXPECT_EQ(differ, 0) << c.what;
        EXPECT_NE(alone, draw([](ChartContext &) {})) << c.what << ": the lines draw";
    }
}

TEST(ChartUtils, UnderlineReachesUpToTheFirstColon)
{
    const struct
    {
        const char *text;
        qsizetype length;
    } cases[] = {{"SMA : 12", 3}, {"SMA :12", 3}, {"SMA: 12", 3}, {"Word", 4}, {"a:b", 3}, {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(U::underlinedLength(QString::fromLatin1(c.text)), c.length) << c.text;
}

// "Word : 12" underlined: a long dark row runs under the word, none under
// the number; the text sits in the middle of its rectangle.
TEST(ChartUtils, UnderlinedTextIsDrawnCentredWithTheWordUnderlined)
{
    QFont font;
    font.setPixelSize(14);
    const QString text = QStringLiteral("Word : 12");
    const QFontMetricsF metrics(font);
    const double wordWidth = metrics.horizontalAdvance(QStringLiteral("Word"));
    const double fullWidth = metrics.horizontalAdvance(text);
    PaneCanvas canvas(200, 100);
    const QRectF rect(10, 30, fullWidth, 40); // y 30 to 70, device rows 30 to 70
    U::drawStringInRectWithContext(canvas.context, text, rect, font, Qt::black, ChartUtils::UnderlineStyle::Single);
    const QImage &image = canvas.finish();

    int inkTop = -1, inkBottom = -1;
    for (int r = 0; r < image.height(); ++r)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, r) & 0xFFFFFF) != 0xFFFFFF) {
                if (inkTop < 0)
                    inkTop = r;
                inkBottom = r;
            }
    ASSERT_GE(inkTop, 0);
    EXPECT_GT(inkTop, 30);
    EXPECT_LT(inkBottom, 70);
    EXPECT_NEAR((inkTop + inkBottom) / 2.0, 50.0, metrics.height() / 2);

    auto darkRun = [&](int row, double from, double to) {
        int run = 0, best = 0;
        for (int x = int(from); x < int(to); ++x) {
            run = qGray(image.pixel(x, row)) < 128 ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    };
    bool underlined = false;
    for (int r = inkTop; r <= inkBottom; ++r) {
        if (darkRun(r, 10, 10 + wordWidth) >= int(wordWidth * 0.8)) {
            underlined = true;
            EXPECT_LT(darkRun(r, 10 + fullWidth - metrics.horizontalAdvance("12"), 10 + fullWidth), 3) << r;
        }
    }
    EXPECT_TRUE(underlined);
}

// Filling many rectangles at once sets the image's pixels itself where that
// is what the painter would set; in every case, and under whatever state the
// painter is in, the pixels are those of the painter's own fill of each
// rectangle.
TEST(ChartUtils, RectanglesFilledTogetherSetWhatThePainterSetsForEach)
{
    // Pane coordinates of a pane 48 high (y up): whole pixels, edges a
    // fraction into a pixel and on a half, thinner than a pixel, empty,
    // given the wrong way round, partly or wholly off the image, too large
    // to round, side by side, and across the whole image.
    const QList<QRectF> rects = {
        {3, 4, 1, 30},        {5, 2, 7, 3},     {10.4, 6.6, 1.2, 20.3}, {14.5, 3.5, 2, 2.5}, {18.49, 10.51, 0.02, 9},
        {20.3, 12, 0.3, 0.3}, {22, 30, 0, 5},   {24, 30, 3, 0},         {30, 40, -4, -9.5},  {-5, 20, 8, 3},
        {-9, -9, 4, 4},       {55, 40, 20, 20}, {40, -3, 2.6, 6},       {60.5, 1, 8, 46},    {33, 20, 1e7, 2},
        {-1e12, 44, 2e12, 1}, {36, 3, 1, 40},   {37, 3, 1, 40},         {0.5, 22, 63, 1.5},  {31, -1, 2, 50},
    };
    const struct
    {
        const char *what;
        QImage::Format format;
    } formats[] = {
        {"rgb32", QImage::Format_RGB32},
        {"argb32", QImage::Format_ARGB32},
        {"argb32pm", QImage::Format_ARGB32_Premultiplied},
        {"rgb16", QImage::Format_RGB16},
        {"rgba8888", QImage::Format_RGBA8888},
    };
    const struct
    {
        const char *what;
        QColor color;
        double alpha;
        bool antialias;
    } fills[] = {
        {"opaque", QColor(200, 30, 90), 1, false},
        {"see-through colour", QColor(20, 90, 250, 140), 1, false},
        {"opaque, half alpha", QColor(0, 150, 40), 0.5, false},
        {"opaque, antialiased", QColor(90, 60, 10), 1, true},
        {"nearly opaque", QColor::fromRgba64(1000, 30000, 50000, 65534), 1, false},
    };
    // The painter's clip and shift: a whole-pixel shift or a fraction of
    // one, a scale, a clip of one rectangle (as a rectangle, a region, two
    // rectangles met), of fractions of a pixel, of two rectangles (and
    // what of them lies within a third), of a path, of nothing.
    const struct
    {
        const char *what;
        std::function<void(QPainter &)> set;
    } painters[] = {
        {"plain", [](QPainter &) {}},
        {"shifted", [](QPainter &p) { p.translate(7, -4); }},
        {"shifted by a fraction", [](QPainter &p) { p.translate(0.5, 0.3); }},
        {"scaled", [](QPainter &p) { p.scale(2, 1); }},
        {"clipped", [](QPainter &p) { p.setClipRect(QRect(4, 5, 30, 33)); }},
        {"clipped, shifted",
         [](QPainter &p) {
             p.translate(-3, 2);
             p.setClipRect(QRect(4, 5, 30, 33));
         }},
        {"clipped by a region", [](QPainter &p) { p.setClipRegion(QRegion(2, 1, 50, 40)); }},
        {"clipped twice",
         [](QPainter &p) {
             p.setClipRect(QRect(0, 0, 64, 48));
             p.setClipRect(QRectF(3, 6, 40, 30), Qt::IntersectClip);
         }},
        {"clipped by fractions", [](QPainter &p) { p.setClipRect(QRectF(4.4, 5.5, 30.2, 20.7)); }},
        {"clipped twice, by a fraction",
         [](QPainter &p) {
             p.setClipRect(QRect(0, 0, 64, 48));
             p.setClipRect(QRectF(2.6, 3.4, 40.3, 30.5), Qt::IntersectClip);
         }},
        {"clipped by two rectangles",
         [](QPainter &p) { p.setClipRegion(QRegion(2, 1, 20, 40) + QRegion(30, 6, 25, 9)); }},
        {"clipped by two rectangles, then to one",
         [](QPainter &p) {
             p.setClipRegion(QRegion(2, 1, 20, 40) + QRegion(30, 6, 25, 9));
             p.setClipRect(QRect(0, 0, 26, 48), Qt::IntersectClip);
         }},
        {"clipped by a path",
         [](QPainter &p) {
             QPainterPath path;
             path.addEllipse(QRectF(5, 5, 40, 30));
             p.setClipPath(path);
         }},
        {"clipped to nothing", [](QPainter &p) { p.setClipRect(QRect(10, 10, 0, 0)); }},
    };
    for (const auto &format : formats) {
        // A background of every kind of pixel, see-through ones too.
        QImage background(64, 48, format.format);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                background.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256, (x + y) % 3 ? 255 : 70 + x));
        for (const auto &fill : fills) {
            for (const auto &setUp : painters) {
                const auto draw = [&](const std::function<void(QPainter &, ChartContext &)> &fillAll) {
                    QImage image = background.copy();
                    QPainter painter(&image);
                    setUp.set(painter);
                    ChartContext context(painter, 48);
                    context.setShouldAntialias(fill.antialias);
                    context.setAlpha(fill.alpha);
                    context.setFillColor(fill.color);
                    fillAll(painter, context);
                    painter.end();
                    return image;
                };
                const QImage together = draw([&](QPainter &, ChartContext &context) { context.fillRects(rects); });
                const QImage each = draw([&](QPainter &painter, ChartContext &context) {
                    painter.setOpacity(fill.alpha);
                    painter.setRenderHint(QPainter::Antialiasing, fill.antialias);
                    for (const QRectF &rect : rects)
                        painter.fillRect(context.toDevice(rect.normalized()), fill.color);
                });
                int differ = 0;
                for (int y = 0; y < each.height(); ++y)
                    for (int x = 0; x < each.width(); ++x)
                        differ += together.pixel(x, y) != each.pixel(x, y);
                EXPECT_EQ(differ, 0) << format.what << ", " << fill.what << ", " << setUp.what;
                if (std::string_view(setUp.what) != "clipped to nothing") {
                    EXPECT_NE(each, background) << format.what << ", " << fill.what << ", " << setUp.what;
                }
            }
        }
    }
}

} // namespace

// The fast paths (drawing from what an earlier drawing kept) on and off
// (RasterFastPaths.h): off, the plain path draws everything.
class ChartUtilsFastPaths : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override { rasterfastpaths::setEnabled(GetParam()); }
    void TearDown() override { rasterfastpaths::setEnabled(true); }
};

INSTANTIATE_TEST_SUITE_P(FastPaths, ChartUtilsFastPaths, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &p) { return p.param ? "On" : "Off"; });

// A line of text sets the pixels the painter's own drawText() sets, drawn
// by the painter the first time and from its kept shaping after that (with
// the fast paths on; off, by the painter each time), wherever its baseline
// starts within a pixel (in steps finer than the painter's 1/64), shifted
// by whole pixels, on a background or over nothing, with and without
// antialiasing; and so it does under a clip of a row or column of pixels on
// and beside each edge of its glyphs (a text left out when its glyphs meet
// none of the clip).
TEST_P(ChartUtilsFastPaths, ATextLineDrawnFromItsKeptShapingSetsWhatDrawTextSets)
{
    const int keptBefore = U::textLinesFromKeptRuns();
    QFont bold = QGuiApplication::font();
    bold.setPointSizeF(12.5);
    bold.setBold(true);
    QFont spaced = QGuiApplication::font();
    spaced.setPointSize(11);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
    QFont underlined = QGuiApplication::font();
    underlined.setUnderline(true);
    const struct
    {
        const char *what;
        QFont font;
    } fonts[] = {{"11 points", UiSettings::appFontWithSize(11)},
                 {"17 points", UiSettings::appFontWithSize(17)},
                 {"bold, a fraction of a point", bold},
                 {"letter-spaced", spaced},
                 {"underlined (the painter draws it)", underlined}};
    const QString texts[] = {QStringLiteral("150.123"),          QStringLiteral("-0.00071"),
                             QStringLiteral("2026/01/13 10:00"), QStringLiteral("SMA(5) 150.1 : 149.9"),
                             QStringLiteral("移動平均 AVg 7"),   QStringLiteral("fi ffl AV Wa")};
    const struct
    {
        const char *what;
        bool antialiased;
        QPoint shift;
        bool overNothing;
    } painters[] = {{"antialiased", true, {}, false},
                    {"not antialiased", false, {}, false},
                    {"shifted", true, {3, -2}, false},
                    {"over nothing", true, {}, true}};
    for (const auto &f : fonts) {
        SCOPED_TRACE(f.what);
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString());
            for (const auto &p : painters) {
                SCOPED_TRACE(p.what);
                QImage expected(160, 40, QImage::Format_ARGB32_Premultiplied);
                {
                    for (int step = 0; step < 81; ++step) {
                        // Starts on and just beside each quarter of two
                        // pixels (closer than 1/64, either side), half of
                        // them below zero, the baseline's y a fraction on.
                        const double offsets[] = {-0.012, -0.007, -0.002, 0, 0.002, 0.007, 0.012, 0.13, 0.21};
                        const QPointF baseline(-1 + (step / 9) * 0.25 + offsets[step % 9], 24 + step * 0.037);
                        // The glyphs' box as the font gives it, and rows
                        // and columns from 4 pixels inside it to 4 beyond.
                        const QRect box =
                            QFontMetricsF(f.font, &expected).boundingRect(text).translated(baseline).toAlignedRect();
                        QList<QRegion> clips = {QRegion()};
                        if (step % 9 == 4)
                            for (int d = -4; d <= 4; ++d)
                                clips += {QRegion(box.left() - d, 0, 1, 40), QRegion(box.right() + d, 0, 1, 40),
                                          QRegion(0, box.top() - d, 160, 1), QRegion(0, box.bottom() + d, 160, 1)};
                        for (const QRegion &clip : clips) {
                            const auto draw = [&](QImage &image, bool kept) {
                                image.fill(p.overNothing ? Qt::transparent : QColor(30, 60, 200));
                                QPainter painter(&image);
                                painter.setRenderHint(QPainter::Antialiasing, p.antialiased);
                                painter.setRenderHint(QPainter::TextAntialiasing, p.antialiased);
                                painter.translate(p.shift);
                                if (!clip.isEmpty())
                                    painter.setClipRegion(clip);
                                painter.setFont(f.font);
                                painter.setPen(QColor(250, 240, 10, 220));
                                if (kept)
                                    U::drawTextLine(painter, baseline, text, clip.isEmpty() ? nullptr : &clip);
                                else
                                    painter.drawText(baseline, text);
                            };
                            QImage got = expected;
                            draw(expected, false);
                            draw(got, true);
                            ASSERT_EQ(got, expected) << "baseline " << baseline.x() << ", " << baseline.y() << ", clip "
                                                     << clip.boundingRect().x() << ", " << clip.boundingRect().y();
                        }
                    }
                }
            }
        }
    }
    // Most texts came from their kept runs (not the underlined ones, nor
    // those left out), and none with the fast paths off.
    const int kept = U::textLinesFromKeptRuns() - keptBefore;
    if (GetParam())
        EXPECT_GT(kept, 4 * 6 * 4 * 81);
    else
        EXPECT_EQ(kept, 0);
}

// A live repaint strokes the same pieces of a wide line rate after rate,
// and from its second time a stroke is drawn from the pixels it set over
// nothing (with the fast paths on; off, by the painter each time): each
// time it must set what the painter's own stroke sets, over any
// background, under each clip a pass draws with (the rasteriser's bounds
// cut through long dashed lines and pieces alike).
TEST_P(ChartUtilsFastPaths, AWideStrokeDrawnAgainSetsWhatThePaintersStrokeSets)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto noise = [&random](QImage::Format format) {
        QImage image(240, 120, format);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
        return image;
    };
    const struct
    {
        const char *what;
        std::function<void(QPainter &)> clip;
        QRegion drawn;
    } clips[] = {
        {"a column", [](QPainter &p) { p.setClipRect(QRect(140, 0, 20, 120)); }, QRegion(140, 0, 20, 120)},
        {"a region of three parts", [](QPainter &p) { p.setClipRegion(liveRepaintRegion()); }, liveRepaintRegion()},
        {"a region within a plot of fractional edges",
         [](QPainter &p) {
             p.setClipRegion(liveRepaintRegion());
             p.setClipRect(QRectF(2.3, 1.7, 200.45, 100.6), Qt::IntersectClip);
         },
         liveRepaintRegion()},
        {"the whole picture", [](QPainter &p) { p.setClipRect(QRect(0, 0, 240, 120)); }, QRegion(0, 0, 240, 120)},
    };
    int reaching = 0;
    const int keptBefore = ChartContext::strokesFromKeptPixels();
    for (int k = 0; k < 160; ++k) {
        // A dotted line (one path of its dashes, some turning a corner) or
        // a short piece, of 1.5 to 4.4 points, opaque or see-through.
        const QPointF a(3 + unit(random) * 234, 3 + unit(random) * 114);
        QPointF b(3 + unit(random) * 234, 3 + unit(random) * 114);
        if (k % 2)
            b = a + (b - a) * 0.15;
        QPolygonF points{a, (a + b) / 2 + QPointF(0, k % 3 == 0 ? 4 : 0), b};
        const double width = 1.5 + double(random() % 30) / 10;
        const QList<double> dash =
            k % 4 == 3 ? QList<double>{} : QList<double>{1 + unit(random) * 5, 1 + unit(random) * 3};
        const QColor color(int(random() % 256), int(random() % 256), int(random() % 256),
                           k % 3 == 0 ? 255 : 40 + int(random() % 200));
        const bool antialias = k % 5 != 0;
        const double opacity = k % 7 == 0 ? 0.6 : 1.0;
        const auto &clip = clips[k % std::size(clips)];
        const QImage::Format format = k % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        SCOPED_TRACE(testing::Message() << "stroke " << k << ", " << clip.what);
        const QImage before = noise(format);
        QList<QImage> drawn;
        for (int time = 0; time < 3; ++time) {
            QImage image = before;
            QPainter painter(&image);
            clip.clip(painter);
            painter.setOpacity(opacity);
            ChartContext c(painter, 120);
            c.setDrawnRegion(clip.drawn);
            c.setShouldAntialias(antialias);
            c.setLineWidth(width);
            c.setLineDash(dash);
            c.setStrokeColor(color);
            c.strokePolylineSegments(points, 0, points.size() - 2);
            painter.end();
            drawn.append(image);
        }
        // The first is the painter's stroke.
        EXPECT_EQ(differingInRegion(drawn[0], drawn[1], QRegion(0, 0, 240, 120), drawn[0]).first, 0);
        EXPECT_EQ(differingInRegion(drawn[0], drawn[2], QRegion(0, 0, 240, 120), drawn[0]).first, 0);
        reaching += drawn[0] != before;
    }
    EXPECT_GT(reaching, 80) << "most strokes reach the clip";
    // Most strokes came from kept pixels twice (not those that reach
    // beyond the picture, or meet no part of the region), and none with
    // the fast paths off.
    const int kept = ChartContext::strokesFromKeptPixels() - keptBefore;
    if (GetParam())
        EXPECT_GT(kept, 160);
    else
        EXPECT_EQ(kept, 0);
}
