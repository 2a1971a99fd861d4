/*
 * Runs a printf-like formatter through tables of format, arguments and expected text. The
 * arguments carry their own type, so a directive that does not match its argument converts it
 * instead of misreading memory. The tables go through check and stringWithFormat, which takes a
 * list; the tests on size and locale call format, which takes the arguments directly. Together
 * they fix how text is rounded, padded, converted and cut.
 */
#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <limits>
#include <thread>
#include "platform/Format.h"

using platform::FormatArg;
using platform::format;
using platform::stringWithFormat;

namespace {

// The format and the expected text are UTF-8. The argument list may be shorter or longer than the
// directives need.
struct Case
{
    const char *format;
    QList<FormatArg> args;
    const char *expected;
};

void check(const Case &c)
{
    SCOPED_TRACE(c.format);
    EXPECT_EQ(stringWithFormat(QString::fromUtf8(c.format), c.args).toStdString(), c.expected);
}

} // namespace

TEST(Format, ConversionsWithTheirMatchingArguments)
{
    // Rounding works on the stored binary value: 2.5 is an exact tie and goes to the even 2, while
    // 0.05 is stored slightly above its decimal value, so -0.05 becomes -0.1. A star takes its
    // number before the value, and %c takes just the first character of a text, so "K!" gives K.
    const Case cases[] = {
        {"plain text", {}, "plain text"},
        {"%@/%@", {QStringLiteral("ORDER"), QStringLiteral("1")}, "ORDER/1"},
        {"%d %i %ld %lld %li %lli", {1, -2, 3L, 4LL, 5L, -6LL}, "1 -2 3 4 5 -6"},
        {"%u %lu %llu", {7u, 8ul, 18446744073709551615ull}, "7 8 18446744073709551615"},
        {"%x %X %o %#x %#o", {255, 255, 8, 255, 8}, "ff FF 10 0xff 010"},
        {"%f|%.2f|%.0f|%.1f", {1.5, 2.345, 2.5, -0.05}, "1.500000|2.35|2|-0.1"},
        {"%.*f", {3, 1.23456}, "1.235"},
        {"%.*f", {0, 7.6}, "8"},
        {"%e %E", {12345.678, 0.00012}, "1.234568e+04 1.200000E-04"},
        {"%g %G %g %g", {0.0001, 1e-10, 100000.0, 1234567.0}, "0.0001 1E-10 100000 1.23457e+06"},
        {"%s and %c%c", {"text", 'O', QStringLiteral("K!")}, "text and OK"},
        {"100%% done", {}, "100% done"},
        {"%d%%", {50}, "50%"},
        {"\u65e5\u672c %@ \u5186", {QStringLiteral("\u00e9")}, "\u65e5\u672c \u00e9 \u5186"},
        {"%c", {0x5186}, "\u5186"},
        {"%d %d", {true, false}, "1 0"},
    };
    for (const auto &c : cases)
        check(c);
}

TEST(Format, FlagsWidthsAndPrecisions)
{
    // A negative star width means left alignment: -4 pads 7 on the right to four columns. With the
    // zero flag the sign comes first and counts towards the width. The h and hh sizes wrap the
    // value, 65537 - 65536 = 1 and 257 - 256 = 1, but a plain %d prints a 64-bit argument whole.
    const Case cases[] = {
        {"[%5d]", {42}, "[   42]"},
        {"[%-5d]", {42}, "[42   ]"},
        {"[%05d]", {-42}, "[-0042]"},
        {"[%+d] [% d] [%+d]", {5, 5, -5}, "[+5] [ 5] [-5]"},
        {"[%*d]", {4, 7}, "[   7]"},
        {"[%*d]", {-4, 7}, "[7   ]"},
        {"[%8.3f]", {3.14159}, "[   3.142]"},
        {"[%-8.2f]", {3.14159}, "[3.14    ]"},
        {"[%08.2f]", {-3.14159}, "[-0003.14]"},
        {"[%+.1f]", {2.0}, "[+2.0]"},
        {"[%#.0f]", {2.0}, "[2.]"},
        {"[%.3d]", {7}, "[007]"},
        {"[%6@] [%-6@]", {QStringLiteral("ab"), QStringLiteral("ab")}, "[    ab] [ab    ]"},
        {"[%.2@]", {QStringLiteral("abcdef")}, "[ab]"},
        {"[%'d]", {1234567}, "[1234567]"},           // never grouped
        {"[%hd] [%hhd] [%hu]", {65537, 257, -1}, "[1] [1] [65535]"},
        {"[%u] [%x] [%lu]", {-1, -1, -1L}, "[4294967295] [ffffffff] [18446744073709551615]"},
        {"[%d]", {std::numeric_limits<qint64>::max()}, "[9223372036854775807]"},
    };
    for (const auto &c : cases)
        check(c);
}

TEST(Format, PositionalArguments)
{
    // A position may be used twice or out of order, and one past the end of the list prints
    // nothing.
    const Case cases[] = {
        {"%2$@ %1$@", {QStringLiteral("world"), QStringLiteral("hello")}, "hello world"},
        {"%1$@-%1$@", {QStringLiteral("x")}, "x-x"},
        {"%2$d/%1$.2f", {1.5, 7}, "7/1.50"},
        {"%3$@", {QStringLiteral("a"), QStringLiteral("b")}, ""},
        {"[%1$5d]", {3}, "[    3]"},
    };
    for (const auto &c : cases)
        check(c);
}

TEST(Format, MismatchedAndMissingArgumentsNeverBreakTheText)
{
    // In the "%.*f" row the star uses up the lone 2, so no value is left to print. Numbers beyond
    // the 64-bit range stop at its limit. Text is read up to the first character that does not
    // fit, so "1.005e2xyz" counts as 100.5.
    const Case cases[] = {
        {"a%@b", {}, "ab"},                                   // missing argument prints nothing
        {"%d-%d-%d", {1}, "1--"},
        {"%.*f", {2}, ""},                                    // precision taken, value missing
        {"%@", {OptionalText()}, "(null)"},
        {"%s", {OptionalText()}, "(null)"},
        {"%@", {OptionalText(QStringLiteral("set"))}, "set"},
        {"%d", {OptionalText()}, "0"},
        {"%f", {3}, "3.000000"},                              // integer to %f converts
        {"%.1f", {-2LL}, "-2.0"},
        {"%d %d", {2.9, -2.9}, "2 -2"},                       // double to %d truncates toward zero
        {"%d", {std::nan("")}, "0"},
        {"%d", {1e300}, "9223372036854775807"},
        {"%d", {QStringLiteral("  12abc")}, "12"},            // text reads its leading number
        {"%d", {QStringLiteral("-7.9")}, "-7"},
        {"%d", {QStringLiteral("abc")}, "0"},
        {"%d", {QStringLiteral("99999999999999999999")}, "9223372036854775807"},
        {"%.2f", {QStringLiteral("1.005e2xyz")}, "100.50"},
        {"%.2f", {QStringLiteral("garbage")}, "0.00"},
        {"%@ %@", {12, 1.5}, "12 1.5"},                       // numbers as texts
        {"%x", {255.9}, "ff"},
    };
    for (const auto &c : cases)
        check(c);
}

TEST(Format, UnknownAndIncompleteDirectivesAreWrittenAsTheyStand)
{
    // An unknown directive uses up no argument, so the next valid one still gets the first: in the
    // last row %d prints 9, not 8.
    const Case cases[] = {
        {"50%", {}, "50%"},
        {"%y%d", {4}, "%y4"},                                 // unknown takes no argument
        {"%5k|%@", {QStringLiteral("a")}, "%5k|a"},
        {"%n%p", {1, 2}, "%n%p"},
        {"%-", {}, "%-"},
        {"%.", {1}, "%."},
        {"%l", {}, "%l"},
        {"%*k%d", {9, 8}, "%*k9"},                            // a star before an unknown one takes nothing
    };
    for (const auto &c : cases)
        check(c);
}

TEST(Format, HugeWidthsAreCut)
{
    const QString out = format(QStringLiteral("%999999999d"), 1);
    EXPECT_LE(out.size(), 1024);
    // The final digit is still there, so the cut falls on the padding and not on the number.
    EXPECT_TRUE(out.endsWith(u'1'));
    EXPECT_LE(format(QStringLiteral("%.999999f"), 1.0).size(), 1024);
    // A number too long for a small buffer is still written whole.
    EXPECT_EQ(format(QStringLiteral("%.0f"), 1e300).size(), 301);
}

TEST(Format, NumbersUseTheCLocaleWhateverTheProcessLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text the pointer refers to.
    const std::string saved = previous ? previous : "C";
    bool switched = false;
    // Takes the first locale that is installed. The German and French ones come first, as they
    // write a decimal comma and would show a leak of the process locale.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ja_JP.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    }
    const QString a = format(QStringLiteral("%.2f %@ %'d"), 1234.5, 0.25, 1234567);
    QString fromThread;
    // A second thread formats while the locale is still switched; join has to come before the
    // restore, or the thread could run under the old locale.
    std::thread([&] { fromThread = format(QStringLiteral("%g"), 0.5); }).join();
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(a, QStringLiteral("1234.50 0.25 1234567"));
    EXPECT_EQ(fromThread, QStringLiteral("0.5"));
    // The expectations above have run by now; the skip just records that no foreign locale was in
    // force.
    if (!switched)
        GTEST_SKIP() << "no other locale installed; checked in the C locale only";
}
