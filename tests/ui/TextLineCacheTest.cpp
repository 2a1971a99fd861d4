// Lines laid out once and drawn again: they land where QPainter::drawText
// puts the same line, elide as it does, and are laid out again only when
// the text, the width or the font changes.
#include "ui/kit/TextLineCache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

namespace {

// The box of the dark pixels of an image drawn white, text black.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage drawn(const std::function<void(QPainter &)> &draw)
{
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    draw(painter);
    return image;
}

} // namespace

TEST(TextLineCache, LinesLandWhereDrawTextPutsThem)
{
    const QRectF rect(10, 4, 200, 30);
    struct Case
    {
        const char *name;
        Qt::Alignment alignment;
        QString text;
    };
    const Case cases[] = {
        {"left, centred", Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("USD/JPY")},
        {"right, centred", Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("150.105")},
        {"centre, top", Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("-0.25%")},
        {"markup stays text", Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("<b>1</b>")},
    };
    TextLineCache cache;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect expected = inkBox(drawn([&](QPainter &p) { p.drawText(rect, int(c.alignment), c.text); }));
        const QRect got = inkBox(drawn([&](QPainter &p) { cache.draw(p, rect, c.alignment, c.text); }));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_LE(std::abs(got.left() - expected.left()), 1) << got.left() << " " << expected.left();
        EXPECT_LE(std::abs(got.right() - expected.right()), 1);
        EXPECT_LE(std::abs(got.top() - expected.top()), 1) << got.top() << " " << expected.top();
        EXPECT_LE(std::abs(got.bottom() - expected.bottom()), 1);
    }
}

TEST(TextLineCache, ANarrowRectElidesAndTheLayoutIsKeptUntilSomethingChanges)
{
    TextLineCache cache;
    const QString text = QStringLiteral("A rather long name of a pair");
    QString elided;
    drawn([&](QPainter &p) {
        elided = QFontMetrics(p.font(), p.device()).elidedText(text, Qt::ElideRight, 60);
        // Drawn again and again: one layout.
        for (int i = 0; i < 3; ++i)
            cache.draw(p, QRectF(0, 0, 60, 30), Qt::AlignLeft | Qt::AlignVCenter, text, true);
    });
    EXPECT_EQ(cache.size(), 1);
    const QRect expected =
        inkBox(drawn([&](QPainter &p) { p.drawText(QRectF(0, 0, 60, 30), Qt::AlignLeft | Qt::AlignVCenter, elided); }));
    const QRect got = inkBox(
        drawn([&](QPainter &p) { cache.draw(p, QRectF(0, 0, 60, 30), Qt::AlignLeft | Qt::AlignVCenter, text, true); }));
    EXPECT_LE(std::abs(got.right() - expected.right()), 1);
    EXPECT_LE(got.right(), 61);

    // Another width is another line; another font forgets them all.
    drawn([&](QPainter &p) { cache.draw(p, QRectF(0, 0, 90, 30), Qt::AlignLeft, text, true); });
    EXPECT_EQ(cache.size(), 2);
    QImage image(100, 30, QImage::Format_RGB32);
    QPainter painter(&image);
    QFont bigger = painter.font();
    bigger.setPixelSize(30);
    painter.setFont(bigger);
    cache.draw(painter, QPointF(0, 0), text);
    EXPECT_EQ(cache.size(), 1);

    // A full cache starts over.
    TextLineCache small(2);
    drawn([&](QPainter &p) {
        for (const char *t : {"1", "2", "3"})
            small.draw(p, QPointF(0, 0), QString::fromLatin1(t));
    });
    EXPECT_EQ(small.size(), 1);
}

TEST(CachedTextLine, TextsShownBeforeKeepTheirLayoutsAndAFontChangeDropsThem)
{
    CachedTextLine line;
    QImage first, again;
    // A price that moves away and back: the same pixels, from a kept layout.
    first = drawn([&](QPainter &p) { line.draw(p, QPointF(4, 4), QStringLiteral("105")); });
    drawn([&](QPainter &p) { line.draw(p, QPointF(4, 4), QStringLiteral("106")); });
    again = drawn([&](QPainter &p) { line.draw(p, QPointF(4, 4), QStringLiteral("105")); });
    EXPECT_EQ(line.keptCount(), 2);
    EXPECT_EQ(first, again);
    const QImage other = drawn([&](QPainter &p) { line.draw(p, QPointF(4, 4), QStringLiteral("106")); });
    EXPECT_NE(first, other) << "the line drawn is the text asked for, not the one kept first";

    // Measured as drawn: from the kept layout once drawn, from the font's
    // metrics before; the same advance either way.
    QImage probe(10, 10, QImage::Format_RGB32);
    QFont font = QPainter(&probe).font();
    font.setPixelSize(16);
    const QString text = QStringLiteral("107");
    const CachedTextLine::Extent before = line.extentOf(text, font, &probe);
    EXPECT_EQ(line.keptCount(), 2);
    drawn([&](QPainter &p) { line.draw(p, QPointF(4, 4), text); });
    EXPECT_EQ(line.keptCount(), 3);
    EXPECT_TRUE(line.holds(text, font));
    const CachedTextLine::Extent after = line.extentOf(text, font, &probe);
    EXPECT_NEAR(before.width, QFontMetricsF(font, &probe).horizontalAdvance(text), 0.01);
    EXPECT_NEAR(after.width, before.width, 1.0);
    EXPECT_NEAR(after.height, before.height, 0.01);

    // Another font: every layout goes, and the text is drawn in the new font.
    QFont bigger = font;
    bigger.setPixelSize(24);
    const QImage big = drawn([&](QPainter &p) {
        p.setFont(bigger);
        line.draw(p, QPointF(4, 4), QStringLiteral("105"));
    });
    EXPECT_EQ(line.keptCount(), 1);
    EXPECT_FALSE(line.holds(QStringLiteral("105"), font));
    EXPECT_GT(inkBox(big).height(), inkBox(first).height());

    // A full line starts over.
    CachedTextLine small(2);
    drawn([&](QPainter &p) {
        for (const char *t : {"1", "2", "3"})
            small.draw(p, QPointF(0, 0), QString::fromLatin1(t));
    });
    EXPECT_EQ(small.keptCount(), 1);
}

namespace {

// A surface as a widget's paint gets it: a pattern beneath (so a cell that
// draws past its edges or leaves a pixel unpainted shows), the painter moved
// to the widget's place.
QImage surface(QImage::Format format, qreal scale, const std::function<void(QPainter &)> &draw)
{
    QImage image(QSize(160, 48) * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0x40, 0x90, 0x20));
    QPainter painter(&image);
    for (int x = 0; x < 160; x += 4)
        painter.fillRect(QRect(x, 0, 2, 48), QColor(0xe0, 0x20, 0x80));
    draw(painter);
    return image;
}

} // namespace

TEST(TextCellImages, ACellCopiedFromItsImageIsTheCellDrawnDirectlyPixelForPixel)
{
    struct Text
    {
        QString text;
        Qt::Alignment alignment;
    };
    const Text texts[] = {
        {QStringLiteral("150.123"), Qt::AlignRight},
        {QStringLiteral("-0.00123"), Qt::AlignRight},
        {QStringLiteral("151.234  (10:15:30)"), Qt::AlignRight},
        {QStringLiteral("ユーロ/円"), Qt::AlignLeft},
        {QStringLiteral("USD/JPY"), Qt::AlignHCenter},
        {QStringLiteral("A name far too long for the cell it is in"), Qt::AlignLeft},
    };
    struct Look
    {
        QColor background, text;
    };
    const Look looks[] = {{Qt::white, Qt::black},
                          {QColor(0xd0, 0x30, 0x30), Qt::white},
                          {QColor(0x1b, 0x26, 0x3a), QColor(0xcf, 0xd8, 0xe6)},
                          {QColor::fromRgbF(0.2f, 0.35f, 0.81f), QColor::fromRgbF(1, 1, 0.95f)}};
    QFont plain;
    plain.setPixelSize(13);
    QFont japanese(QStringLiteral("Noto Sans Mono CJK JP"));
    japanese.setPointSizeF(12.5);
    const QRect cell(0, 0, 96, 22);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (qreal scale : {1.0, 2.0})
            for (const QFont &font : {plain, japanese})
                for (const QPoint at : {QPoint(0, 0), QPoint(37, 21)}) {
                    SCOPED_TRACE(testing::Message() << "format " << format << " scale " << scale << " font "
                                                    << font.family().toStdString() << " at " << at.x());
                    TextCellImages kept, direct;
                    direct.setKeepsImages(false);
                    for (const Text &t : texts)
                        for (const Look &look : looks) {
                            SCOPED_TRACE(t.text.toStdString());
                            const auto drawWith = [&](TextCellImages &cells) {
                                return surface(format, scale, [&](QPainter &p) {
                                    p.translate(at);
                                    p.setFont(font);
                                    cells.draw(p, cell, look.background, look.text, cell.adjusted(3, 0, -3, 0),
                                               t.alignment | Qt::AlignVCenter, t.text);
                                });
                            };
                            const QImage expected = drawWith(direct);
                            EXPECT_EQ(drawWith(kept), expected) << "the cell drawn the first time";
                            EXPECT_EQ(drawWith(kept), expected) << "the cell copied";
                        }
                    EXPECT_EQ(direct.keptCount(), 0);
                    EXPECT_EQ(kept.keptCount(), int(std::size(texts) * std::size(looks)));
                }
}

TEST(TextCellImages, ACellThatACopyCouldNotShowAlikeIsDrawnDirectly)
{
    QFont font;
    font.setPixelSize(16);
    struct Case
    {
        const char *name;
        QRect cell;
        QTransform transform;
        double opacity;
        QColor background;
    };
    const Case cases[] = {
        {"half a pixel off", QRect(0, 0, 90, 24), QTransform::fromTranslate(10.5, 3), 1.0, Qt::white},
        {"turned", QRect(0, 0, 90, 24), QTransform().rotate(10), 1.0, Qt::white},
        {"see-through", QRect(0, 0, 90, 24), QTransform(), 0.5, Qt::white},
        {"a background not opaque", QRect(0, 0, 90, 24), QTransform(), 1.0, QColor(255, 255, 255, 128)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextCellImages kept, direct;
        direct.setKeepsImages(false);
        const auto drawWith = [&](TextCellImages &cells) {
            return surface(QImage::Format_RGB32, 1.0, [&](QPainter &p) {
                p.setTransform(c.transform);
                p.setOpacity(c.opacity);
                p.setFont(font);
                cells.draw(p, c.cell, c.background, Qt::black, c.cell.adjusted(3, 0, -3, 0),
                           Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1.08123"));
            });
        };
        const QImage expected = drawWith(direct);
        EXPECT_EQ(drawWith(kept), expected);
        EXPECT_EQ(drawWith(kept), expected);
        EXPECT_EQ(kept.keptCount(), 0);
    }

    // A cell lower than its text: copied, cut at the cell's edges as a
    // cell drawn within its own rectangle is.
    {
        TextCellImages kept, direct;
        direct.setKeepsImages(false);
        const QRect cell(20, 20, 90, 9);
        const auto drawWith = [&](TextCellImages &cells, bool clipped) {
            return surface(QImage::Format_RGB32, 1.0, [&](QPainter &p) {
                p.setFont(font);
                if (clipped)
                    p.setClipRect(cell);
                cells.draw(p, cell, Qt::white, Qt::black, cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("1.08123"));
            });
        };
        const QImage expected = drawWith(direct, true);
        EXPECT_NE(drawWith(direct, false), expected) << "the text is taller than the cell";
        EXPECT_EQ(drawWith(kept, false), expected);
        EXPECT_EQ(drawWith(kept, false), expected);
        EXPECT_EQ(kept.keptCount(), 1);
    }

    // A painter on a picture that is not an image (a recording): drawn as it is.
    TextCellImages kept;
    QPicture picture;
    QPainter recording(&picture);
    recording.setFont(font);
    kept.draw(recording, QRect(0, 0, 90, 24), Qt::white, Qt::black, QRect(3, 0, 84, 24), Qt::AlignRight,
              QStringLiteral("1.08123"));
    recording.end();
    EXPECT_EQ(kept.keptCount(), 0);
    EXPECT_GT(picture.size(), 0u);
}

TEST(TextCellImages, TheCellsInUseStayWhenTheOthersAreForgotten)
{
    // Two generations of two: a cell used again moves to the newer one and
    // outlives the cells not used since.
    TextCellImages cells(4);
    QFont font;
    font.setPixelSize(12);
    const auto use = [&](const char *text) {
        surface(QImage::Format_RGB32, 1.0, [&](QPainter &p) {
            p.setFont(font);
            cells.draw(p, QRect(0, 0, 60, 20), Qt::white, Qt::black, QRect(3, 0, 54, 20), Qt::AlignRight,
                       QString::fromLatin1(text));
        });
    };
    use("1");
    use("2");
    EXPECT_EQ(cells.keptCount(), 2);
    use("3"); // the newer is full: "1" and "2" are the older now
    use("1"); // moves back
    EXPECT_EQ(cells.keptCount(), 3);
    use("4"); // the newer ("3", "1") full again: "2" goes
    EXPECT_EQ(cells.keptCount(), 3);
    // A font of another size: every image goes.
    font.setPixelSize(14);
    use("1");
    EXPECT_EQ(cells.keptCount(), 1);
}
