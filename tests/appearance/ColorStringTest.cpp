/*
 * Pins down how ColorCorvane turns hexadecimal text into colours and how colours pack into 24-bit
 * codes and back. Text goes in through a general reader, which picks the format by length, or
 * through readers for one format each; all give an optional that is empty when the text is
 * refused. The tests share no state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include "appearance/ColorCorvane.h"

namespace {

// text is optional so that a missing string can be tested apart from a null or an empty one. When
// valid is false the component fields are not looked at.
struct StringCase
{
    std::optional<QString> text;
    bool valid;
    int a, r, g, b; // 0 to 255
};

// Rounds because the float may lie just under the exact step: a component of 128 comes back as
// about 0.50196, and a plain cast of the product could cut it to 127.
int byte(float f)
{
    return qRound(f * 255.0f);
}

TEST(ColorStrings, ReadByLengthAlone)
{
    const StringCase cases[] = {
        {QStringLiteral("FF0000"), true, 255, 255, 0, 0},
        {QStringLiteral("ff0000"), true, 255, 255, 0, 0},
        {QStringLiteral("80FF0000"), true, 128, 255, 0, 0},
        {QStringLiteral("00000000"), true, 0, 0, 0, 0},
        {QStringLiteral("1E3050"), true, 255, 0x1E, 0x30, 0x50},
        // "0x" makes eight characters: read as AARRGGBB, alpha "0x" is 0.
        {QStringLiteral("0xFF0000"), true, 0, 255, 0, 0},
        // A group without a hexadecimal digit reads as 0.
        {QStringLiteral("GG0000"), true, 255, 0, 0, 0},
        // Digits are taken up to the first other character; leading blanks skipped.
        {QStringLiteral("F+00 F"), true, 255, 15, 0, 15},
        {QStringLiteral("#FF0000"), false, 0, 0, 0, 0},
        {QStringLiteral("FF000"), false, 0, 0, 0, 0},
        {QStringLiteral("FF00000000"), false, 0, 0, 0, 0},
        {QString(), false, 0, 0, 0, 0},
        {QStringLiteral(""), false, 0, 0, 0, 0},
        {std::nullopt, false, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const OptionalColor color = ColorCorvane::initWithHTMLString(c.text);
        const QString label = c.text.value_or(QStringLiteral("<none>"));
        // Has to be an ASSERT: going on after a mismatch could dereference an empty optional
        // below.
        ASSERT_EQ(color.has_value(), c.valid) << label.toStdString();
        if (!c.valid)
            continue;
        EXPECT_EQ(byte(color->alphaF()), c.a) << label.toStdString();
        EXPECT_EQ(byte(color->redF()), c.r) << label.toStdString();
        EXPECT_EQ(byte(color->greenF()), c.g) << label.toStdString();
        EXPECT_EQ(byte(color->blueF()), c.b) << label.toStdString();
    }
}

TEST(ColorStrings, SpecificReadersTakeOnlyTheirLength)
{
    EXPECT_TRUE(ColorCorvane::initWithHTMLStringRGB(QStringLiteral("00FF00")));
    EXPECT_FALSE(ColorCorvane::initWithHTMLStringRGB(QStringLiteral("FF00FF00")));
    EXPECT_TRUE(ColorCorvane::initWithHTMLStringARGB(QStringLiteral("FF00FF00")));
    EXPECT_FALSE(ColorCorvane::initWithHTMLStringARGB(QStringLiteral("00FF00")));
}

TEST(ColorCodes, EveryCodeSurvivesTheRoundTrip)
{
    for (int code = 0; code <= 0xFFFFFF; ++code) {
        const int back = ColorCorvane::colorCodeValue(ColorCorvane::colorFromCodeValue(code));
        // A plain comparison keeps the sixteen million passes cheap, and the first mismatch ends
        // the test instead of flooding the log.
        if (back != code) {
            FAIL() << std::hex << code << " came back as " << back;
            return;
        }
    }
}

TEST(ColorCodes, CodesOfColours)
{
    EXPECT_EQ(ColorCorvane::colorCodeValue(*ColorCorvane::initWithHTMLString(QStringLiteral("FF8000"))), 0xFF8000);
    EXPECT_EQ(ColorCorvane::colorCodeValue(*ColorCorvane::initWithHTMLString(QStringLiteral("FFFFFF"))), 0xFFFFFF);
    // Alpha is dropped.
    EXPECT_EQ(ColorCorvane::colorCodeValue(*ColorCorvane::initWithHTMLString(QStringLiteral("801E3050"))), 0x1E3050);
    // No colour has code 0.
    EXPECT_EQ(ColorCorvane::colorCodeValue(QColor()), 0);
    EXPECT_EQ(ColorCorvane::colorCodeValue(OptionalColor()), 0);
    // Components are scaled by 256 - 2^-16 and cut, never rounded up past 255.
    EXPECT_EQ(ColorCorvane::colorCodeValue(QColor::fromRgbF(1.0f, 0.0f, 1.0f)), 0xFF00FF);

    // Three different bytes, so that swapped channels would show.
    const QColor c = ColorCorvane::colorFromCodeValue(0x123456);
    EXPECT_EQ(c.red(), 0x12);
    EXPECT_EQ(c.green(), 0x34);
    EXPECT_EQ(c.blue(), 0x56);
    EXPECT_EQ(c.alpha(), 255);
}

} // namespace
