// Cutting push frames into whole lines, with the carry between frames.
#include <gtest/gtest.h>
#include "support/FakePairLookup.h"
#include "push/lines/PushLineSplitter.h"

namespace {

struct SplitCase
{
    const char *name;
    std::vector<const char *> frames;
    // Lines completed by each frame, joined with "|".
    std::vector<const char *> lines;
    const char *carryAfter;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.name;
}

QString joined(const QStringList &lines) { return lines.join(u'|'); }

class PushLineSplitterTable : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(PushLineSplitterTable, GivesTheWholeLinesOfEachFrame)
{
    const SplitCase &c = GetParam();
    PushLineSplitter splitter;
    ASSERT_EQ(c.frames.size(), c.lines.size());
    for (size_t i = 0; i < c.frames.size(); ++i)
        EXPECT_EQ(joined(splitter.split(QString::fromUtf8(c.frames[i]))), QString::fromUtf8(c.lines[i])) << "frame " << i;
    EXPECT_EQ(splitter.carry(), QString::fromUtf8(c.carryAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PushLineSplitterTable,
    ::testing::Values(
        SplitCase{"WholeLine", {"{\"kind\":\"BCN\"}\n"}, {"{\"kind\":\"BCN\"}"}, ""},
        SplitCase{"LineWithoutNewline", {"{\"kind\":\"ARS\"}"}, {"{\"kind\":\"ARS\"}"}, ""},
        SplitCase{"SeveralLinesInOneFrame",
                  {"{\"kind\":\"BCN\"}\r\n{\"kind\":\"MKT\",\"r\":\"1,t,2,3,4\"}\n{\"kind\":\"ARS\"}"},
                  {"{\"kind\":\"BCN\"}|{\"kind\":\"MKT\",\"r\":\"1,t,2,3,4\"}|{\"kind\":\"ARS\"}"},
                  ""},
        SplitCase{"LineCutAcrossTwoFrames",
                  {"{\"kind\":\"BCN\"}\n{\"kind\":\"ORD\",\"ord\":[{\"id\":", "\"7\"}]}\n{\"kind\":\"BCN\"}"},
                  {"{\"kind\":\"BCN\"}", "{\"kind\":\"ORD\",\"ord\":[{\"id\":\"7\"}]}|{\"kind\":\"BCN\"}"},
                  ""},
        SplitCase{"LineCutAcrossThreeFrames",
                  {"{\"kind\":\"ORD\",", "\"pos\":[{\"id\":\"1\"},", "{\"id\":\"2\"}]}"},
                  {"", "", "{\"kind\":\"ORD\",\"pos\":[{\"id\":\"1\"},{\"id\":\"2\"}]}"},
                  ""},
        // A closing brace inside a text neither ends the line early nor
        // leaves it open; an escaped quote does not end the text.
        SplitCase{"BraceInsideString",
                  {"{\"kind\":\"ERR\",\"message\":\"bad } value\"}\n{\"kind\":\"ERR\",\"message\":\"a \\\"{\\\" here\"}\n"},
                  {"{\"kind\":\"ERR\",\"message\":\"bad } value\"}|{\"kind\":\"ERR\",\"message\":\"a \\\"{\\\" here\"}"},
                  ""},
        SplitCase{"OpenBraceInsideStringCutAcrossFrames",
                  {"{\"kind\":\"ERR\",\"message\":\"x{", "y\"}\n"},
                  {"", "{\"kind\":\"ERR\",\"message\":\"x{y\"}"},
                  ""},
        // Garbage without braces is handed on (the parse drops it); more
        // closing than opening braces can never become whole.
        SplitCase{"Garbage", {"hello\n}}{\n{\"kind\":\"BCN\"}"}, {"hello|{\"kind\":\"BCN\"}"}, ""},
        // An open garbage carry does not swallow the next whole message.
        SplitCase{"GarbageCarryDoesNotSwallowNextMessage",
                  {"{broken", "{\"kind\":\"BCN\"}\n"},
                  {"", "{\"kind\":\"BCN\"}"},
                  ""},
        // A carry cut inside a text shifts every quote of the next line, so
        // the joined text can balance without being a message; the whole
        // message that follows is kept, not dropped with the carry.
        SplitCase{"CarryEndingInsideTextDoesNotSwallowNextMessage",
                  {"{\"kind\":\"MKT\",\"r\":\"1,", "{\"kind\":\"EVE\",\"status\":\"a}b{c\\\"d\\\\n}}\"}\n"},
                  {"", "{\"kind\":\"EVE\",\"status\":\"a}b{c\\\"d\\\\n}}\"}"},
                  ""},
        SplitCase{"EmptyFrame", {""}, {""}, ""},
        // A frame that begins with a newline leaves the carry waiting.
        SplitCase{"FrameStartingWithNewlineKeepsCarry",
                  {"{\"kind\":\"ORD\",", "\n{\"kind\":\"BCN\"}", "\"cf\":\"1\"}"},
                  {"", "{\"kind\":\"BCN\"}", "{\"kind\":\"ORD\",\"cf\":\"1\"}"},
                  ""},
        SplitCase{"IncompleteLineStaysAsCarry", {"{\"kind\":\"BCN\"}\n{\"kind\":"}, {"{\"kind\":\"BCN\"}"}, "{\"kind\":"}),
    [](const ::testing::TestParamInfo<SplitCase> &param) { return std::string(param.param.name); });

// Lines past the longest a message may be: refused unread (their lengths
// kept for the log), a carry that would pass it too, and the rest of a
// refused line in the next frame with it; what comes after is read. A line
// of the longest length is read.
TEST(PushLineSplitter, OverLongLinesAreRefusedAndTheLinesAfterThemRead)
{
    constexpr qsizetype kMax = PushLineSplitter::MaxLineLength;
    const QString bcn = QStringLiteral("{\"kind\":\"BCN\"}");
    // A message of n characters.
    const auto message = [](qsizetype n) {
        const QString head = QStringLiteral("{\"kind\":\"EVE\",\"status\":\"");
        return head + QString(n - head.size() - 2, u'x') + QStringLiteral("\"}");
    };
    const QString open = QStringLiteral("{\"kind\":\"ORD\",\"s\":\"") + QString(kMax / 2 + 10, u'y');
    struct Case
    {
        const char *name;
        QStringList frames;
        QStringList lines; // of every frame, in order
        QList<qsizetype> refused;
        QString carryAfter;
    };
    const Case cases[] = {
        {"the longest line", {message(kMax) + u'\n' + bcn}, {message(kMax), bcn}, {}, {}},
        {"one longer, between two", {bcn + u'\n' + message(kMax + 1) + u'\n' + bcn}, {bcn, bcn}, {kMax + 1}, {}},
        {"one longer, its rest in the next frame",
         {message(kMax + 5).left(kMax + 2), message(kMax + 5).mid(kMax + 2) + u'\n' + bcn},
         {bcn},
         {kMax + 2},
         {}},
        {"a carry growing past the longest", {open, open + u'\n' + bcn}, {bcn}, {2 * open.size()}, {}},
        {"a carry that would pass it gives way to a message",
         {open, message(kMax / 2) + u'\n' + bcn},
         {message(kMax / 2), bcn},
         {open.size()},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PushLineSplitter splitter;
        QStringList lines;
        for (const QString &frame : c.frames)
            lines += splitter.split(frame);
        EXPECT_EQ(lines.size(), c.lines.size());
        EXPECT_TRUE(lines == c.lines);
        EXPECT_EQ(splitter.takeRefusedLengths(), c.refused);
        EXPECT_TRUE(splitter.takeRefusedLengths().isEmpty());
        EXPECT_EQ(splitter.carry(), c.carryAfter);
        EXPECT_FALSE(splitter.isSkippingRefusedLine());
    }
}

TEST(PushLineSplitter, BraceBalanceCountsOnlyOutsideStrings)
{
    EXPECT_EQ(PushLineSplitter::braceBalance(QStringLiteral("{\"a\":\"}}}\"}")), 0);
    EXPECT_EQ(PushLineSplitter::braceBalance(QStringLiteral("{\"a\":\"\\\\\"}")), 0); // escaped backslash ends the text
    EXPECT_EQ(PushLineSplitter::braceBalance(QStringLiteral("{{")), 2);
    EXPECT_EQ(PushLineSplitter::braceBalance(QStringLiteral("}{")), -1);
}

} // namespace
