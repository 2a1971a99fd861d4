// The fast scans of pushed rate texts against their plain twins
// (push/lines/TextScans.h): for every text of a table and every place a scan
// may start, the fast path finds what the loop over the characters one by one
// finds. The texts are of every length around the eight and sixteen the
// fast paths take at once, with the characters they must stop at (or not)
// put in at every place, one or two of them, and decimals, as prices are,
// with another character at every place.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include "push/lines/TextScans.h"

namespace {

// Characters a scan stops at or passes, at the edges of what it takes.
const char16_t kAwkward[] = {
    u',',
    u';',
    u'"',
    u'\\',
    u'\0',
    char16_t(0x1f),
    u' ',
    u'~',
    char16_t(0x7f),
    u'\xe9',
    u'\xff',
    char16_t(0x100),
    char16_t(0x7fff),
    char16_t(0x8000),
    char16_t(0xd83d),
    char16_t(0xffff),
};

// A plain text of the length (digits, a point and letters, as rates have).
std::u16string filler(size_t length)
{
    static const char16_t chars[] = u"0123456789.ABCxyz";
    std::u16string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(chars[i % (sizeof chars / sizeof chars[0] - 1)]);
    return text;
}

std::string describe(const std::u16string &text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c >= 0x21 && c <= 0x7e && c != u'\\') {
            out.push_back(char(c));
        } else {
            char buffer[12];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(c));
            out += buffer;
        }
    }
    return out;
}

// Every scan from every place of the text agrees with its twin. The text
// is copied into a buffer of its own size, so a scan reading past its end
// shows under the sanitizers.
void expectTwinsAgree(const std::u16string &text)
{
    const std::vector<char16_t> buffer(text.begin(), text.end());
    static const char16_t none = 0; // an empty text still has a place to start
    const char16_t *const begin = buffer.empty() ? &none : buffer.data();
    const char16_t *const end = begin + buffer.size();
    SCOPED_TRACE(describe(text));
    for (const char16_t *p = begin; p <= end; ++p) {
        SCOPED_TRACE("from " + std::to_string(p - begin));
        EXPECT_EQ(push::scan::firstSeparator(begin, p, end) - begin, push::scan::plain::firstSeparator(p, end) - begin);
        EXPECT_EQ(push::scan::firstOutOfPlainText(p, end) - begin,
                  push::scan::plain::firstOutOfPlainText(p, end) - begin);
        EXPECT_EQ(push::scan::onlyPlainText(p, end), push::scan::plain::onlyPlainText(p, end));
        // Two fields from p, split at every place, to every place after it
        // up to past the sixteen looked at in one.
        for (const char16_t *comma = p; comma < end && comma - p <= 16; ++comma)
            for (const char16_t *q = comma + 1; q <= end && q - p <= 18; ++q)
                EXPECT_EQ(push::scan::areUnsignedDecimals(begin, p, comma, q),
                          push::scan::plain::isUnsignedDecimal(p, comma)
                              && push::scan::plain::isUnsignedDecimal(comma + 1, q))
                    << "split at " << (comma - begin) << " to " << (q - begin);
    }
}

TEST(TextScans, PlainTextsOfEveryLengthAroundTheGroups)
{
    for (size_t length = 0; length <= 40; ++length)
        expectTwinsAgree(filler(length));
}

TEST(TextScans, OneAwkwardCharacterAtEveryPlace)
{
    const size_t lengths[] = {1, 7, 8, 9, 15, 16, 17, 23, 24, 31, 32, 33};
    for (const size_t length : lengths) {
        for (const char16_t c : kAwkward) {
            for (size_t at = 0; at < length; ++at) {
                std::u16string text = filler(length);
                text[at] = c;
                expectTwinsAgree(text);
            }
        }
    }
}

// Two of them: the first one found is the one either scan gives (a
// separator before an escape, an escape before a separator, and two of a
// kind in one group of eight or in two).
TEST(TextScans, TwoAwkwardCharactersFindTheFirst)
{
    const char16_t pairs[][2] = {{u',', u'\\'},          {u'\\', u';'},
                                 {u';', u','},           {u'"', char16_t(0x8000)},
                                 {char16_t(0xe9), u'"'}, {u'\0', char16_t(0xffff)}};
    const size_t lengths[] = {16, 17, 24};
    for (const size_t length : lengths) {
        for (const auto &pair : pairs) {
            for (size_t first = 0; first < length; ++first) {
                for (size_t second = first + 1; second < length; ++second) {
                    std::u16string text = filler(length);
                    text[first] = pair[0];
                    text[second] = pair[1];
                    expectTwinsAgree(text);
                }
            }
        }
    }
}

// Decimals of every length around what two prices are looked at in, with
// a character that is no digit (a second point among them) at every place.
TEST(TextScans, DecimalsWithACharacterThatIsNoDigitAtEveryPlace)
{
    const char16_t others[] = {
        u'.', u'-', u'+', u'/', u':', u'e', u',', u'\0', char16_t(0x8030), char16_t(0x130), char16_t(0xff10)};
    for (size_t length = 0; length <= 18; ++length) {
        std::u16string digits;
        for (size_t i = 0; i < length; ++i)
            digits.push_back(char16_t(u'0' + (i * 7) % 10));
        expectTwinsAgree(digits);
        for (size_t point = 0; point <= length; ++point) {
            std::u16string decimal = digits;
            decimal.insert(point, 1, u'.');
            expectTwinsAgree(decimal);
            for (const char16_t c : others) {
                for (size_t at = 0; at < decimal.size(); ++at) {
                    std::u16string text = decimal;
                    text[at] = c;
                    expectTwinsAgree(text);
                }
            }
        }
    }
}

// The texts the rate lines bring: a whole "r" text and its escapes.
TEST(TextScans, RateTexts)
{
    const std::u16string texts[] = {
        u"101,2024.01.05.10.00.01,150.123,150.120,77",
        u"101,2024.01.05.10.00.01,150.123,150.120,77;2,t,1.10111,1.10122,8",
        u"1,t\\/x,2,3,4",
        u"\\u0031,t,2,3,4",
        u"1,\\\"t\\\",2,3,4",
        u"\u00e9,t,2,3,4;1,t,2,3,4;1,t,2,3,4",
        u";;;;;;;;;;;;;;;;",
        u",,,,,,,,,,,,,,,,,",
    };
    for (const std::u16string &text : texts)
        expectTwinsAgree(text);
}

} // namespace
