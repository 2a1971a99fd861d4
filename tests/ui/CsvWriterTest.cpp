// The lists' CSV writer: which fields are quoted and how, the encodings, an
// empty file, and a file that is replaced only once the new one is whole.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/TextEncoding.h"
#include "ui/kit/CsvWriter.h"

using platform::TextEncoding;

TEST(CsvWriterTest, FieldsWithACommaAQuoteOrALineBreakAreQuoted)
{
    struct Case
    {
        QString field;
        QString written;
    };
    const QList<Case> cases = {
        {QStringLiteral("150.123"), QStringLiteral("150.123")},
        {QString(), QString()},
        {QStringLiteral(" spaced "), QStringLiteral(" spaced ")},
        {QStringLiteral("1,234"), QStringLiteral("\"1,234\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\"")},
        {QStringLiteral("\""), QStringLiteral("\"\"\"\"")},
        {QStringLiteral("two\nlines"), QStringLiteral("\"two\nlines\"")},
        {QStringLiteral("cr\r"), QStringLiteral("\"cr\r\"")},
        {QStringLiteral("円,\"買\""), QStringLiteral("\"円,\"\"買\"\"\"")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(csvField(c.field), c.written) << c.field.toStdString();
    EXPECT_EQ(csvLine({QStringLiteral("a"), QStringLiteral("b,c"), QString()}), QStringLiteral("a,\"b,c\",\n"));
    EXPECT_EQ(csvLine({}), QStringLiteral("\n"));
}

TEST(CsvWriterTest, TheFileIsTheLinesInTheEncodingAndReplacesAnOldOneWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QList<QStringList> rows = {{QStringLiteral("通貨ペア"), QStringLiteral("1,5")}, {QStringLiteral("x")}};
    const QString text = QStringLiteral("通貨ペア,\"1,5\"\nx\n");
    const auto read = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    };
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'o'));
    old.close();
    for (unsigned long encoding : {TextEncoding::UTF8StringEncoding, TextEncoding::ShiftJISStringEncoding,
                                   TextEncoding::UnicodeStringEncoding, 99UL}) {
        SCOPED_TRACE(encoding);
        QString error;
        int replaced = -1;
        ASSERT_TRUE(writeCsv(path, rows, encoding, &error, &replaced)) << error.toStdString();
        EXPECT_EQ(read(), TextEncoding::encodeText(text, encoding));
        EXPECT_EQ(replaced, 0);
    }
    // Characters Shift-JIS cannot hold become "?" and are counted.
    int replaced = 0;
    ASSERT_TRUE(
        writeCsv(path, {{QStringLiteral("a\U0001F600b")}}, TextEncoding::ShiftJISStringEncoding, nullptr, &replaced));
    EXPECT_EQ(read(), QByteArray("a?b\n"));
    EXPECT_EQ(replaced, 1);
    // No rows: an empty file, with the mark for UTF-16.
    ASSERT_TRUE(writeCsv(path, {}, TextEncoding::UnicodeStringEncoding, nullptr));
    EXPECT_EQ(read(), QByteArray("\xFF\xFE", 2));
    ASSERT_TRUE(writeCsv(path, {}, TextEncoding::UTF8StringEncoding, nullptr));
    EXPECT_EQ(read(), QByteArray());
    // A folder that does not exist: refused with the path, nothing made.
    const QString missing = dir.filePath(QStringLiteral("no/out.csv"));
    QString error;
    EXPECT_FALSE(writeCsv(missing, rows, TextEncoding::UTF8StringEncoding, &error));
    EXPECT_TRUE(error.startsWith(missing + QStringLiteral(": "))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}
