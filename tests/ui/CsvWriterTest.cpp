// CSV files of the lists: fields with commas, quotes and line breaks come
// back whole in every encoding, UTF-16 has one byte-order mark, Shift-JIS
// takes the code page's variants and "?" for the rest, and a file that
// cannot be written says so.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/TextEncoding.h"
#include "ui/kit/CsvWriter.h"

namespace {

using platform::TextEncoding;

// RFC 4180 read back: quoted fields with doubled quotes, lines ended by LF.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else {
            field.append(c);
        }
    }
    return rows;
}

QString decode(const QByteArray &bytes, unsigned long encoding)
{
    switch (encoding) {
    case TextEncoding::UnicodeStringEncoding: {
        QString s;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
            s.append(QChar(char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
        return s;
    }
    case TextEncoding::UTF8StringEncoding:
        return QString::fromUtf8(bytes);
    default:
        return QString(); // compared by its bytes
    }
}

TEST(CsvWriter, FieldsWithCommasQuotesAndLineBreaksComeBackInEveryEncoding)
{
    const QList<QStringList> rows = {
        {QStringLiteral("Period"), QStringLiteral("from"), QStringLiteral("to")},
        {QStringLiteral("1,234"), QStringLiteral("say \"hi\""), QStringLiteral("two\nlines"), QString()},
        {QStringLiteral("plain"), QStringLiteral("\"\""), QStringLiteral("a,\"b\",c"), QStringLiteral("cr\r")},
    };
    EXPECT_EQ(csvLine(rows.at(1)), QStringLiteral("\"1,234\",\"say \"\"hi\"\"\",\"two\nlines\",\n"));
    EXPECT_EQ(csvField(QStringLiteral("plain")), QStringLiteral("plain"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (unsigned long encoding : {TextEncoding::UTF8StringEncoding, TextEncoding::UnicodeStringEncoding,
                                   TextEncoding::ShiftJISStringEncoding}) {
        SCOPED_TRACE(encoding);
        const QString path = dir.filePath(QStringLiteral("list-%1.csv").arg(encoding));
        QString error;
        ASSERT_TRUE(writeCsv(path, rows, encoding, &error)) << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        if (encoding == TextEncoding::UnicodeStringEncoding) {
            // One byte-order mark, at the start only.
            EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
            EXPECT_EQ(bytes.count(QByteArray("\xFF\xFE", 2)), 1);
        } else {
            EXPECT_FALSE(bytes.startsWith("\xFF\xFE"));
            EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        }
        const QString text =
            encoding == TextEncoding::ShiftJISStringEncoding ? QString::fromLatin1(bytes) : decode(bytes, encoding);
        QList<QStringList> expected = rows;
        EXPECT_EQ(parseCsv(text), expected);
    }
}

TEST(CsvWriter, ShiftJisTakesTheCodePagesVariantsAndMarksTheRest)
{
    // The wave dash and the minus sign become the forms the code page holds;
    // a character it has no form for becomes "?", never another character.
    const QString wave = QString(QChar(0x301C));
    const QString minus = QString(QChar(0x2212));
    const QString snowman = QString(QChar(0x2603));
    EXPECT_EQ(shiftJisVariants(wave + minus), QString(QChar(0xFF5E)) + QString(QChar(0xFF0D)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sjis.csv"));
    QString error;
    ASSERT_TRUE(writeCsv(path, {{wave, minus, snowman, QStringLiteral("1,000")}}, TextEncoding::ShiftJISStringEncoding,
                         &error));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QByteArray expected = TextEncoding::shiftJisBytes(QString(QChar(0xFF5E))) + ','
        + TextEncoding::shiftJisBytes(QString(QChar(0xFF0D))) + ",?,\"1,000\"\n";
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.count('?'), 1);
}

TEST(CsvWriter, AFileThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/list.csv"));
    QString error;
    EXPECT_FALSE(writeCsv(path, {{QStringLiteral("a")}}, TextEncoding::UTF8StringEncoding, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
