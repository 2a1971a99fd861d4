/*
 * Converts between theme colour strings, 24-bit codes and QColor. Strings funnel into
 * initWithHTMLStringARGB(), where groupValue() reads two characters per channel; the code
 * functions work on their own and carry no alpha.
 */
#include "appearance/ColorCorvane.h"

namespace ColorCorvane {

namespace {

// One two-character group: blanks first, then hexadecimal digits up to the
// first other character.
int groupValue(QStringView group)
{
    qsizetype i = 0;
    while (i < group.size() && group[i].isSpace())
        ++i;
    int value = 0;
    for (; i < group.size(); ++i) {
        const char16_t c = group[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            break;
        // For "80" this gives 8, then 8 * 16 + 0 = 128; two digits cannot pass 255, so the
        // channels stay within 0..1.
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

OptionalColor initWithHTMLString(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    if (text->size() == 6)
        return initWithHTMLStringRGB(*text);
    if (text->size() == 8)
        return initWithHTMLStringARGB(*text);
    return std::nullopt;
}

OptionalColor initWithHTMLStringRGB(const QString &text)
{
    if (text.size() != 6)
        return std::nullopt;
    // The FF prefix becomes alpha 255 / 255 = 1.0, which makes the colour opaque.
    return initWithHTMLStringARGB(QStringLiteral("FF") + text);
}

OptionalColor initWithHTMLStringARGB(const QString &text)
{
    if (text.size() != 8)
        return std::nullopt;
    const QStringView v(text);
    const double a = groupValue(v.mid(0, 2)) / 255.0;
    const double r = groupValue(v.mid(2, 2)) / 255.0;
    const double g = groupValue(v.mid(4, 2)) / 255.0;
    const double b = groupValue(v.mid(6, 2)) / 255.0;
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

int colorCodeValue(const QColor &color)
{
    // Black also has code 0, so the result alone does not tell an invalid colour from black.
    if (!color.isValid())
        return 0;
    const QColor rgb = color.toRgb();
    constexpr double kScale = 255.99998474121094; // 256 - 2^-16: 1.0 maps to 255
    // Truncation still returns the original byte: 128 / 255 * 255.99998 is about 128.5, which
    // becomes 128.
    const int r = int(rgb.redF() * kScale);
    const int g = int(rgb.greenF() * kScale);
    const int b = int(rgb.blueF() * kScale);
    return r * 65536 + g * 256 + b;
}

QColor colorFromCodeValue(int code)
{
    // Bits above 23 are masked off; 16711680 gives 255, 0, 0.
    const int r = (code >> 16) & 0xFF;
    const int g = (code >> 8) & 0xFF;
    const int b = code & 0xFF;
    return QColor::fromRgbF(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1.0f);
}

} // namespace ColorCorvane
