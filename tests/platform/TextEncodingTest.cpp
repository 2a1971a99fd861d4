/*
 * Checks the bytes that text turns into as Shift-JIS, UTF-8 and little-endian UTF-16, and the
 * count of characters that Shift-JIS cannot hold. A table drives the one-shot call. A second test
 * feeds encoder objects piece by piece, because such an object carries the byte-order mark and the
 * replacement count from one call to the next. The last test pushes a long text through the
 * Shift-JIS path.
 */
#include "platform/TextEncoding.h"

#include <QList>
#include <gtest/gtest.h>

using platform::TextEncoding;

namespace {

QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

} // namespace

TEST(TextEncoding, WritesKnownTextInEachEncoding)
{
    struct Case
    {
        const char *what;
        QString text;
        unsigned long encoding;
        QByteArray bytes;
        // Question marks put in for characters without a form. A surrogate pair counts once: the
        // emoji between a and b takes two UTF-16 units, yet gives one mark and a count of 1.
        int replaced;
    };
    const QList<Case> cases = {
        {"kanji", QString::fromUtf8("日本語"), TextEncoding::ShiftJISStringEncoding, hex("93fa967b8cea"), 0},
        {"ascii row", QStringLiteral("USD/JPY,1.5\r\n"), TextEncoding::ShiftJISStringEncoding,
         QByteArray("USD/JPY,1.5\r\n"), 0},
        {"kana and yen sign", QString::fromUtf8("ドル円"), TextEncoding::ShiftJISStringEncoding, hex("8368838b897e"),
         0},
        {"half-width kana", QString::fromUtf8("ｱｲ"), TextEncoding::ShiftJISStringEncoding, hex("b1b2"), 0},
        // Vendor extensions of the Windows code page.
        {"circled one", QString::fromUtf8("①"), TextEncoding::ShiftJISStringEncoding, hex("8740"), 0},
        {"full-width tilde", QString::fromUtf8("～"), TextEncoding::ShiftJISStringEncoding, hex("8160"), 0},
        // No Shift-JIS form: a question mark, never the bytes of something else.
        {"euro sign", QString::fromUtf8("1€"), TextEncoding::ShiftJISStringEncoding, QByteArray("1?"), 1},
        {"emoji outside the basic plane", QString::fromUtf8("a😀b"), TextEncoding::ShiftJISStringEncoding,
         QByteArray("a?b"), 1},
        {"hangul among kanji", QString::fromUtf8("円한円"), TextEncoding::ShiftJISStringEncoding, hex("897e3f897e"),
         1},
        {"unpaired surrogate", QString(QChar(0xD800)) + QLatin1Char('x'), TextEncoding::ShiftJISStringEncoding,
         QByteArray("?x"), 1},
        {"utf-8 has no mark", QString::fromUtf8("円"), TextEncoding::UTF8StringEncoding, hex("e58686"), 0},
        {"unicode: mark then little-endian units", QString::fromUtf8("A円"), TextEncoding::UnicodeStringEncoding,
         hex("fffe41008651"), 0},
        {"unicode keeps surrogate pairs", QString::fromUtf8("😀"), TextEncoding::UnicodeStringEncoding,
         hex("fffe3dd800de"), 0},
        {"unknown identifier is Shift-JIS", QString::fromUtf8("円"), 99, hex("897e"), 0},
        {"empty unicode text still has its mark", QString(), TextEncoding::UnicodeStringEncoding, hex("fffe"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1 so that a call that leaves the count untouched fails even in the rows that
        // expect 0.
        int replaced = -1;
        const QByteArray bytes = TextEncoding::encodeText(c.text, c.encoding, &replaced);
        // Compared as hex digits so that a mismatch prints readable text instead of raw bytes.
        EXPECT_EQ(bytes.toHex().toStdString(), c.bytes.toHex().toStdString());
        EXPECT_EQ(replaced, c.replaced);
    }
}

TEST(TextEncoding, AFileWrittenInPiecesHasOneByteOrderMark)
{
    TextEncoding encoder(TextEncoding::UnicodeStringEncoding);
    QByteArray file;
    for (const QString &line : {QStringLiteral("a,b\n"), QStringLiteral("c,d\n")})
        file += encoder.encode(line);
    EXPECT_EQ(file, TextEncoding::encodeText(QStringLiteral("a,b\nc,d\n"), TextEncoding::UnicodeStringEncoding));
    // The comparison above would also pass if both sides held the same extra mark, so the marks
    // are counted as well.
    EXPECT_EQ(file.count("\xFF\xFE"), 1);

    // Counting replacements across pieces.
    TextEncoding sjis(TextEncoding::ShiftJISStringEncoding);
    EXPECT_EQ(sjis.encode(QString::fromUtf8("€")), QByteArray("?"));
    EXPECT_EQ(sjis.encode(QString::fromUtf8("円€")), hex("897e3f"));
    // One from each call: encode() adds to the count and does not restart it.
    EXPECT_EQ(sjis.replacedCharacterCount(), 2);
}

TEST(TextEncoding, LongShiftJisTextIsWhole)
{
    // More than the first output buffer guess, mixing one- and two-byte forms.
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QString::fromUtf8("円a");
    const QByteArray bytes = TextEncoding::shiftJisBytes(text);
    // 5000 pairs of a two-byte kanji and a one-byte letter: 5000 * 3 = 15000 bytes.
    ASSERT_EQ(bytes.size(), 15000);
    EXPECT_EQ(bytes.left(3), hex("897e61"));
    EXPECT_EQ(bytes.right(3), hex("897e61"));
}
