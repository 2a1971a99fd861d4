// Lines laid out once and drawn again: they land where QPainter::drawText
// puts the same line, elide as it does, and are laid out again only when
// the text, the width or the font changes.
#include "ui/kit/TextLineCache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "push/records/PushRecord.h"
#include "push/records/RatePushData.h"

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

// A line kept for a pushed price (a text cut from the block of its batch,
// as the rate queue reads it) keeps characters of its own: the block goes
// when the rate goes, not when the cache forgets the line (a cache kept for
// a day would keep a block for every price it saw).
TEST(TextLineCache, ALineKeptForAPushedPriceLeavesTheBlockOfItsBatch)
{
    TextLineCache lines;
    CachedTextLine line;
    struct Case
    {
        const char *name;
        std::function<void(QPainter &, const QString &)> draw;
    };
    const Case cases[] = {
        {"a line of a cache",
         [&](QPainter &p, const QString &t) { lines.draw(p, QRectF(0, 0, 240, 40), Qt::AlignVCenter, t); }},
        {"an elided line of a cache",
         [&](QPainter &p, const QString &t) { lines.draw(p, QRectF(0, 0, 30, 40), Qt::AlignVCenter, t, true); }},
        {"a line at one place", [&](QPainter &p, const QString &t) { line.draw(p, QPointF(0, 0), t); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The texts of a batch, each followed by a zero, in one block.
        QString block;
        for (int i = 0; i < 16; ++i)
            block += QStringLiteral("1,2026.01.13.10.00.%1,150.1%1,150.0%1,%1").arg(10 + i) + QChar(u'\0');
        std::optional<QString> bid;
        {
            PushRecord record;
            RatePushData::handOnFromBlock(
                block, 0, block.indexOf(QChar(u'\0')), record,
                [&](PushRecord &&r, bool) { bid = std::get<RatePushData>(r)._bidRate; }, false);
        }
        ASSERT_EQ(bid, QStringLiteral("150.010"));
        ASSERT_FALSE(block.isDetached());
        drawn([&](QPainter &p) { c.draw(p, *bid); });
        bid.reset();
        EXPECT_TRUE(block.isDetached());
    }
}
