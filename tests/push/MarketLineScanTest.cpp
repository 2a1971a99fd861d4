// The direct scan of pushed "MKT" lines against the JSON reader: the lines
// the scan reads, the lines it leaves to the JSON reader, and the same
// records either way, for a table of tricky lines and for every line of the
// fuzz corpus.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "push/lines/PushLineSplitter.h"
#include "push/records/PushRecord.h"
#include "support/PushLineAgreement.h"

namespace {

QString records(const PushLine &line)
{
    QStringList out;
    for (const PushRecord &record : line.records) {
        const auto *rate = std::get_if<RatePushData>(&record);
        if (!rate) {
            out.append(QStringLiteral("other"));
            continue;
        }
        QStringList fields;
        for (const OptionalText *f :
             {&rate->_symbolCode, &rate->_calcTime, &rate->_askRate, &rate->_bidRate, &rate->_seq})
            fields.append(f->value_or(QStringLiteral("-")));
        out.append(fields.join(u'|'));
    }
    return out.join(u' ');
}

struct Case
{
    const char *line;
    bool scanned;        // read by the scan (else by the JSON reader)
    const char *records; // the rates, fields joined by "|" ("-": none), pieces by " "
};

// The lines are UTF-8 ("\xc3\xa9" is an e with an acute accent, "\xc2\xa0" a
// no-break space, which is no JSON white space).
const Case kCases[] = {
    // The service's form, and what JSON allows around it.
    {R"({"kind":"MKT","r":"1,2024.01.05.10.00.01,150.123,150.120,77"})", true,
     "1|2024.01.05.10.00.01|150.123|150.120|77"},
    {R"({"r":"1,t,2,3,4","kind":"MKT"})", true, "1|t|2|3|4"},
    {" \t{ \"kind\" :\t\"MKT\" , \"r\" : \"1,t,2,3,4\" }\t \r", true, "1|t|2|3|4"},
    {"{\"kind\":\"MKT\",\n\"r\":\"1,t,2,3,4\"}", true, "1|t|2|3|4"},
    {R"({"kind":"MKT","r":"1,t,2,3,4;2,u,5,6,7"})", true, "1|t|2|3|4 2|u|5|6|7"},
    // The service's start, then what else may end the line.
    {"{\"kind\":\"MKT\",\"r\":\"1,t,2,3,4\" } \t", true, "1|t|2|3|4"},
    {R"({"kind":"MKT","r":"1,t,2,3,4","x":1})", false, "1|t|2|3|4"},
    {R"({"kind":"MKT","r":"1,t,2,3,4"}})", false, ""},
    {R"({"kind":"MKT","r": "1,t,2,3,4"})", true, "1|t|2|3|4"},
    // Pieces as the split at the separators gives them.
    {R"({"kind":"MKT","r":""})", true, "-|-|-|-|-"},
    {R"({"kind":"MKT","r":";"})", true, "-|-|-|-|- -|-|-|-|-"},
    {R"({"kind":"MKT","r":"1,t,2,3"})", true, "-|-|-|-|-"},
    {R"({"kind":"MKT","r":"1,t,2,3,4,5,6"})", true, "1|t|2|3|4"},
    {R"({"kind":"MKT","r":",,,,"})", true, ""}, // a rate without prices is dropped
    {R"({"kind":"MKT","r":" 1 , t ,2,3,4 ;{}"})", true, " 1 | t |2|3|4  -|-|-|-|-"},
    // Texts the scan does not read itself: escapes, control and non-ASCII
    // characters; the JSON reader reads them.
    {R"({"kind":"MKT","r":"1,t\/x,2,3,4"})", false, "1|t/x|2|3|4"},
    {R"({"kind":"MKT","r":"\u0031,t,2,3,4"})", false, "1|t|2|3|4"},
    {R"({"kind":"MKT","r":"1,\"t\",2,3,4"})", false, "1|\"t\"|2|3|4"},
    {R"({"kind":"MK\u0054","r":"1,t,2,3,4"})", false, "1|t|2|3|4"},
    {R"({"k\u0069nd":"MKT","r":"1,t,2,3,4"})", false, "1|t|2|3|4"},
    {"{\"kind\":\"MKT\",\"r\":\"1,t\x7f,2,3,4\"}", false, "1|t\x7f|2|3|4"},
    {"{\"kind\":\"MKT\",\"r\":\"1\t,t,2,3,4\"}", false, "1\t|t|2|3|4"},
    {"{\"kind\":\"MKT\",\"r\":\"\xc3\xa9,t,2,3,4\"}", false, "\xc3\xa9|t|2|3|4"},
    {"\xc2\xa0{\"kind\":\"MKT\",\"r\":\"1,t,2,3,4\"}", false, ""},
    // "r" that is no text: numbers and flags become texts, the rest nothing.
    {R"({"kind":"MKT","r":150})", false, "-|-|-|-|-"},
    {R"({"kind":"MKT","r":true})", false, "-|-|-|-|-"},
    {R"({"kind":"MKT","r":null})", false, ""},
    {R"({"kind":"MKT","r":["1,t,2,3,4"]})", false, ""},
    {R"({"kind":"MKT","r":{"r":"1,t,2,3,4"}})", false, ""},
    {R"({"kind":"MKT"})", false, ""},
    // Other keys, keys twice, other kinds.
    {R"({"kind":"MKT","r":"1,t,2,3,4","x":1})", false, "1|t|2|3|4"},
    {R"({"kind":"MKT","kind":"MKT","r":"1,t,2,3,4"})", false, nullptr},
    {R"({"kind":"MKT","r":"1,t,2,3,4","r":"2,u,5,6,7"})", false, nullptr},
    {R"({"kind":"mkt","r":"1,t,2,3,4"})", false, ""},
    {R"({"kind":"MKT ","r":"1,t,2,3,4"})", false, ""},
    {R"({"kind":"BCN"})", false, ""},
    {R"({"kind":5,"r":"1,t,2,3,4"})", false, ""},
    // Not one JSON object.
    {R"({"kind":"MKT","r":"1,t,2,3,4"}x)", false, ""},
    {R"({"kind":"MKT","r":"1,t,2,3,4"}})", false, ""},
    {R"({"kind":"MKT","r":"1,t,2,3,4",})", false, ""},
    {R"({"kind":"MKT""r":"1,t,2,3,4"})", false, ""},
    {R"({"kind" "MKT","r":"1,t,2,3,4"})", false, ""},
    {R"({"kind":"MKT","r":"1,t,2,3,4)", false, ""},
    {R"({kind:"MKT",r:"1,t,2,3,4"})", false, ""},
    {R"(["kind","MKT"])", false, ""},
    {"", false, ""},
    {"MKT", false, ""},
};

TEST(MarketLineScan, ReadsTheUsualLinesAndLeavesTheRestToTheJsonReader)
{
    for (const Case &c : kCases) {
        const QString line = QString::fromUtf8(c.line);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RatePushData::scanMarketLine(line).has_value(), c.scanned);
        // A whole frame is scanned as one line only when it holds no line break.
        const bool oneLine = !line.contains(u'\n') && !line.contains(u'\r');
        EXPECT_EQ(RatePushData::scanMarketLine(line, true).has_value(), c.scanned && oneLine);
        const PushLine read = readPushLine(line);
        const PushLine json = readPushLineAsJson(line);
        EXPECT_EQ(testsupport::pushLineDifference(read, json), QString());
        if (c.records) {
            EXPECT_EQ(records(read), QString::fromUtf8(c.records));
        }
        if (c.scanned) {
            EXPECT_TRUE(read.object);
            EXPECT_EQ(read.kind, QStringLiteral("MKT"));
        }
    }
}

// The scan looks at several characters at a time: a character it does not
// take, and each separator, is found wherever it stands in a long "r" (at
// every place of the text, so at every place within a group of characters),
// and the records come out as the JSON reader gives them; the text takes
// each length of its last, short group of eight or sixteen (read with the
// group before it), and the short texts read a character at a time or as
// two groups that overlap take the same.
TEST(MarketLineScan, FindsWhatEndsATextOrAFieldAtEveryPlace)
{
    const QString whole = QStringLiteral("101,2024.01.05.10.00.01,150.123,150.120,77;2,t,1.10111,1.10122,8");
    struct Insert
    {
        const char *name;
        QString json; // as written in the line
        bool scanned;
    };
    const Insert inserts[] = {
        {"escape", QStringLiteral("\\/"), false},
        {"escaped quote", QStringLiteral("\\\""), false},
        {"control character", QStringLiteral("\t"), false},
        {"unit separator", QString(QChar(0x1f)), false},
        {"delete", QString(QChar(0x7f)), false},
        {"accent", QString(QChar(0xe9)), false},
        {"above 0x8000", QString(QChar(0xff10)), false},
        {"comma", QStringLiteral(","), true},
        {"semicolon", QStringLiteral(";"), true},
        {"space", QStringLiteral(" "), true},
        {"tilde", QStringLiteral("~"), true},
    };
    // Short texts (read a character at a time, or as two groups of eight),
    // and long ones of every length of their last group.
    QList<qsizetype> lengths;
    for (qsizetype length = 0; length <= 17; ++length)
        lengths.append(length);
    for (qsizetype length = whole.size() - 16; length <= whole.size(); ++length)
        lengths.append(length);
    for (const qsizetype length : lengths) {
        const QString plain = whole.left(length);
        for (const Insert &insert : inserts) {
            for (qsizetype at = 0; at <= plain.size(); ++at) {
                const QString r = plain.left(at) + insert.json + plain.mid(at);
                const QString line = QStringLiteral("{\"kind\":\"MKT\",\"r\":\"%1\"}").arg(r);
                SCOPED_TRACE(std::string(insert.name) + " at " + std::to_string(at) + " of " + std::to_string(length));
                EXPECT_EQ(RatePushData::scanMarketLine(line, true).has_value(), insert.scanned);
                EXPECT_EQ(testsupport::pushLineDifference(readPushLine(line), readPushLineAsJson(line)), QString());
            }
        }
    }
}

// Every line of the fuzz corpus, cut as the stream cuts it, and each whole
// file as one line, reads alike both ways.
TEST(MarketLineScan, EveryLineOfTheFuzzCorpusReadsAlikeBothWays)
{
    const QDir corpus(QStringLiteral(CVN_SOURCE_DIR "/tests/fuzz/corpus/market_lines"));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int scanned = 0;
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        PushLineSplitter splitter;
        QStringList lines = splitter.split(text);
        lines.append(text);
        for (const QString &line : lines) {
            SCOPED_TRACE(name.toStdString() + ": " + line.toStdString());
            EXPECT_EQ(testsupport::pushLineDifference(readPushLine(line), readPushLineAsJson(line)), QString());
            const bool scannedHere = RatePushData::scanMarketLine(line).has_value();
            const bool oneLine = !line.contains(u'\n') && !line.contains(u'\r');
            EXPECT_EQ(RatePushData::scanMarketLine(line, true).has_value(), scannedHere && oneLine);
            scanned += scannedHere ? 1 : 0;
        }
    }
    EXPECT_GT(scanned, 0); // the corpus holds lines the scan reads
}

} // namespace
