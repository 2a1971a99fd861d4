// Prices, changes, times and dates laid out from a font's glyph table give
// the pixels and the measures the shaper gives; a font whose shaper moves
// or replaces glyphs between these characters keeps the shaper.
#include "ui/kit/NumericGlyphs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <gtest/gtest.h>

#include "ui/kit/TextLineCache.h"

namespace {

const QStringList kTexts = {
    QStringLiteral("99"),         QStringLiteral("150.123"),
    QStringLiteral("1.23456"),    QStringLiteral("0.7"),
    QStringLiteral("-0.25"),      QStringLiteral("+12.5"),
    QStringLiteral("-1,234.5"),   QStringLiteral("12:34:56"),
    QStringLiteral("2026/12/28"), QStringLiteral("12/28 10:15"),
    QStringLiteral(" 12"),        QStringLiteral("111"),
    QStringLiteral("1.1"),        QStringLiteral("-1.0 7/11"),
    QStringLiteral("0123456789"), QStringLiteral("150.123  (12:34:56)"),
};

// The fonts the rate list and the rate panel draw in (the application font
// for the list, the panel's regular and bold family at its sizes).
struct FontCase
{
    const char *family;
    bool bold;
    double pointSize;
};
const FontCase kFonts[] = {
    {"Noto Sans CJK JP", false, 12}, {"Noto Sans CJK JP", true, 12}, {"DejaVu Sans", false, 10},
    {"DejaVu Sans", false, 12},      {"DejaVu Sans", true, 12},      {"DejaVu Sans", false, 24},
    {"DejaVu Sans", true, 28},       {"DejaVu Sans", false, 36},
};

QFont fontOf(const FontCase &c)
{
    QFont font(QString::fromLatin1(c.family));
    font.setBold(c.bold);
    font.setPointSizeF(c.pointSize);
    return font;
}

struct Colours
{
    QColor text, background;
};
// The plain, rising and falling faces of both themes, and a light list.
const Colours kColours[] = {{QColor(255, 255, 255), QColor(0, 40, 80)},
                            {QColor(255, 255, 255), QColor(200, 30, 30)},
                            {QColor(255, 255, 255), QColor(30, 60, 200)},
                            {QColor(0, 0, 0), QColor(255, 255, 255)},
                            {QColor(200, 30, 30), QColor(242, 242, 242)}};

QImage paint(const QFont &font, const Colours &colours, const std::function<void(QPainter &)> &draw,
             QSize size = QSize(420, 90))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colours.background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colours.text);
    draw(painter);
    return image;
}

QStaticText shapedLine(const QString &text)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    return line;
}

} // namespace

TEST(NumericGlyphs, TheFontsOfTheRateScreensHaveATable)
{
    for (const FontCase &c : kFonts) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.pointSize) + (c.bold ? " bold" : ""));
        QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
        EXPECT_NE(NumericGlyphs::forFont(fontOf(c), &probe), nullptr);
    }
}

TEST(NumericGlyphs, LinesGiveTheShapedPixelsAndSizes)
{
    for (const FontCase &c : kFonts) {
        const QFont font = fontOf(c);
        for (const Colours &colours : kColours) {
            TextLineCache cache;
            CachedTextLine line;
            for (const QString &text : kTexts) {
                SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.pointSize) + (c.bold ? " bold " : " ")
                             + text.toStdString() + " on " + colours.background.name().toStdString());
                // At whole and fractional places, as the buttons place them.
                for (const QPointF at : {QPointF(10, 5), QPointF(12.3, 7.6), QPointF(40.5, 20.25)}) {
                    QStaticText shaped = shapedLine(text);
                    const QImage expected = paint(font, colours, [&](QPainter &p) {
                        shaped.prepare(QTransform(), p.font());
                        p.drawStaticText(at, shaped);
                    });
                    const QImage fromCache = paint(font, colours, [&](QPainter &p) { cache.draw(p, at, text); });
                    const QImage fromLine = paint(font, colours, [&](QPainter &p) { line.draw(p, at, text); });
                    ASSERT_EQ(fromCache, expected);
                    ASSERT_EQ(fromLine, expected);
                    EXPECT_EQ(line.size(), shaped.size());
                }
                // Right-aligned in a cell, as the list's prices: the width
                // the alignment takes is the shaped one.
                const QRectF cell(5, 30, 400, 40);
                QStaticText shaped = shapedLine(text);
                const QImage expected = paint(font, colours, [&](QPainter &p) {
                    shaped.prepare(QTransform(), p.font());
                    const double height = QFontMetricsF(p.font(), p.device()).height();
                    p.drawStaticText(
                        QPointF(cell.right() - shaped.size().width(), cell.top() + (cell.height() - height) / 2),
                        shaped);
                });
                const QImage aligned = paint(
                    font, colours, [&](QPainter &p) { cache.draw(p, cell, Qt::AlignRight | Qt::AlignVCenter, text); });
                ASSERT_EQ(aligned, expected);
            }
        }
    }
}

TEST(NumericGlyphs, MeasuresAreTheShapersMeasures)
{
    for (const FontCase &c : kFonts) {
        QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
        const QFont font = fontOf(c);
        const std::shared_ptr<const NumericGlyphs> table = NumericGlyphs::forFont(font, &probe);
        ASSERT_NE(table, nullptr);
        const QFontMetricsF metrics(font, &probe);
        for (const QString &text : kTexts) {
            SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.pointSize) + " " + text.toStdString());
            const QList<double> prefixes = table->prefixAdvances(text);
            ASSERT_EQ(prefixes.size(), text.size() + 1);
            for (qsizetype i = 1; i <= text.size(); ++i)
                EXPECT_EQ(prefixes[i], metrics.horizontalAdvance(text, int(i))) << i;
            EXPECT_EQ(table->advance(text), metrics.horizontalAdvance(text));
            // The outlines' bounds hold the shaper's box, and a pixel more
            // holds the ink drawn at any place within a pixel.
            const QRectF bounds = table->glyphBounds(text);
            // (The shaper's box takes in a leading space's empty box.)
            if (!text.startsWith(QLatin1Char(' '))) {
                EXPECT_TRUE(bounds.contains(metrics.tightBoundingRect(text)));
            }
            for (const QPointF at : {QPointF(10, 5), QPointF(12.3, 7.6), QPointF(40.5, 20.25), QPointF(7.9, 3.49)}) {
                QStaticText shaped = shapedLine(text);
                const Colours colours{Qt::black, Qt::white};
                const QImage image = paint(font, colours, [&](QPainter &p) {
                    shaped.prepare(QTransform(), p.font());
                    p.drawStaticText(at, shaped);
                });
                QRect ink;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) != QColor(Qt::white).rgb())
                            ink |= QRect(x, y, 1, 1);
                const QRect allowed =
                    bounds.translated(at + QPointF(0, metrics.ascent())).adjusted(-1, -1, 1, 1).toAlignedRect();
                EXPECT_TRUE(allowed.contains(ink)) << at.x() << "," << at.y();
            }
        }
    }
}

namespace {

// The shaper's place of the second glyph of a two-character text.
double secondPlace(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 && runs.first().positions().size() == 2 ? runs.first().positions()[1].x() : -1;
}

} // namespace

TEST(NumericGlyphs, AFontThatKernsThesePairsKeepsTheShaper)
{
    // Fonts made after classic metal faces kern a point before a hyphen and
    // the like; the first pair found whose second glyph the shaper moves.
    QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
    QFont kerned;
    QString pair;
    for (const char *family : {"Nimbus Sans", "Nimbus Roman", "C059", "P052", "URW Bookman", "DejaVu Serif"}) {
        QFont font = QFont(QFont(QString::fromLatin1(family)), &probe);
        font.setPointSizeF(24);
        if (!QFontInfo(font).family().startsWith(QString::fromLatin1(family)))
            continue;
        for (const QChar a : NumericGlyphs::kCharacters.left(NumericGlyphs::kCharacters.size() - 1))
            for (const QChar b : NumericGlyphs::kCharacters.left(NumericGlyphs::kCharacters.size() - 1))
                if (pair.isEmpty() && secondPlace(QString(a) + b, font) != secondPlace(QString(2, a), font)) {
                    kerned = font;
                    pair = QString(a) + b;
                }
        if (!pair.isEmpty())
            break;
    }
    if (pair.isEmpty())
        GTEST_SKIP() << "no font on this machine kerns these characters";
    SCOPED_TRACE(kerned.family().toStdString() + " " + pair.toStdString());
    EXPECT_EQ(NumericGlyphs::forFont(kerned, &probe), nullptr);
    // Drawn by the shaper, kerned.
    const Colours colours{Qt::black, Qt::white};
    for (const QString &text : {pair, QStringLiteral("1") + pair + QStringLiteral("0")}) {
        TextLineCache cache;
        QStaticText shaped = shapedLine(text);
        const QImage expected = paint(kerned, colours, [&](QPainter &p) {
            shaped.prepare(QTransform(), p.font());
            p.drawStaticText(QPointF(4, 4), shaped);
        });
        EXPECT_EQ(paint(kerned, colours, [&](QPainter &p) { cache.draw(p, QPointF(4, 4), text); }), expected);
    }

    // A decorated font keeps the shaper too (the line is drawn with it).
    QFont underlined = fontOf(kFonts[2]);
    underlined.setUnderline(true);
    EXPECT_EQ(NumericGlyphs::forFont(underlined, &probe), nullptr);
}

namespace {

// The largest difference of a colour channel between two pictures.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

// A line in a font too large for the raster engine's glyph images (the rate
// panel's pips) gives the same pixels whatever was drawn before it: other
// sizes of its face, at places within the pixel, between two drawings of
// it. They are the shaper's pixels, but for the hair by which the engine's
// own drawing of such a font moves with what was drawn before.
TEST(NumericGlyphs, ALargeLineLooksTheSameWhateverWasDrawnBefore)
{
    const Colours colours = kColours[0];
    const QString text = QStringLiteral("110.125");
    const QPointF at(12.3, 7.6);
    double smallSize = 9.25;
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        QFont large(QStringLiteral("DejaVu Sans"));
        large.setBold(bold);
        large.setPointSizeF(60);
        const auto drawn = [&](const std::function<void(QPainter &)> &draw) {
            return paint(large, colours, draw, QSize(420, 120));
        };
        const QImage probe(4, 4, QImage::Format_ARGB32_Premultiplied);
        ASSERT_GT(QFontInfo(QFont(large, &probe)).pixelSize(), 64);
        CachedTextLine line;
        const QImage first = drawn([&](QPainter &p) { line.draw(p, at, text); });
        QStaticText shaped = shapedLine(text);
        const QImage shaper = drawn([&](QPainter &p) {
            shaped.prepare(QTransform(), p.font());
            p.drawStaticText(at, shaped);
        });
        EXPECT_LE(largestDifference(first, shaper), 16);
        for (const double place : {3.3, 5.75, 8.5}) {
            SCOPED_TRACE(place);
            // A size of the face not drawn before: its glyphs are made now.
            QFont small(large);
            small.setPointSizeF(smallSize += 0.75);
            paint(small, colours, [&](QPainter &p) { p.drawText(QPointF(place, 20), kTexts[14]); });
            EXPECT_TRUE(drawn([&](QPainter &p) { line.draw(p, at, text); }) == first);
            TextLineCache cache;
            EXPECT_TRUE(drawn([&](QPainter &p) { cache.draw(p, at, text); }) == first);
        }
    }
}

TEST(NumericGlyphs, ElidedAndOtherTextsAreDrawnAsBefore)
{
    // A price too wide for its cell is elided by the shaper; texts with
    // other characters (a pair's name, a percentage) are shaped.
    const QFont font = fontOf(kFonts[0]);
    const Colours colours = kColours[0];
    TextLineCache cache;
    const QRectF narrow(5, 5, 40, 30);
    for (const QString &text : {QStringLiteral("150.12345"), QStringLiteral("USD/JPY"), QStringLiteral("-0.25%")}) {
        SCOPED_TRACE(text.toStdString());
        const QImage expected = paint(font, colours, [&](QPainter &p) {
            const QFontMetricsF metrics(p.font(), p.device());
            const QString shown = metrics.horizontalAdvance(text) > narrow.width()
                ? metrics.elidedText(text, Qt::ElideRight, narrow.width())
                : text;
            QStaticText shaped = shapedLine(shown);
            shaped.prepare(QTransform(), p.font());
            p.drawStaticText(QPointF(narrow.left(), narrow.top() + (narrow.height() - metrics.height()) / 2), shaped);
        });
        EXPECT_EQ(paint(font, colours,
                        [&](QPainter &p) { cache.draw(p, narrow, Qt::AlignLeft | Qt::AlignVCenter, text, true); }),
                  expected);
    }
}
