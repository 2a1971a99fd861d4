#pragma once
// The two stored forms of colours: colour strings of hexadecimal digits
// (RRGGBB, or AARRGGBB with alpha first; no leading mark) and 24-bit colour
// codes R * 65536 + G * 256 + B (alpha dropped).
#include <QColor>
#include <QString>
#include <optional>

// A colour that may be absent (a missing theme key, an unreadable string).
using OptionalColor = std::optional<QColor>;

namespace ColorCorvane {

// Six characters: opaque RRGGBB; eight: AARRGGBB; any other length (or no
// text): nothing. A group is read as an unsigned hexadecimal number: leading
// blanks are skipped, digits are taken up to the first other character, and a
// group without any digit reads as 0.
OptionalColor initWithHTMLString(const std::optional<QString> &text);
// Only six characters; otherwise nothing.
OptionalColor initWithHTMLStringRGB(const QString &text);
// Only eight characters; otherwise nothing.
OptionalColor initWithHTMLStringARGB(const QString &text);

// The colour's code; 0 for an invalid colour.
int colorCodeValue(const QColor &color);
inline int colorCodeValue(const OptionalColor &color)
{
    return color ? colorCodeValue(*color) : 0;
}
// An opaque colour of the code (bits 16..23 red, 8..15 green, 0..7 blue).
QColor colorFromCodeValue(int code);

} // namespace ColorCorvane
