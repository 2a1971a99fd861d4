#pragma once
// Cuts the text frames of the push stream into whole JSON lines.
//
// A frame holds any number of lines separated by newline characters; a line
// may also be cut across frames. A line counts as whole when its braces
// balance: every "{" outside a JSON string opens, every "}" outside a string
// closes (braces inside string values, escaped quotes included, count
// nothing). An unbalanced line is kept as the carry and joined to the first
// piece of the next frame; when that piece is a whole message on its own and
// the joined text is not one, the carry is given up and the piece kept. A
// line whose closing braces outnumber its opening ones can never become whole
// and is dropped.
//
// Not thread-safe: one splitter belongs to one connection and is fed on one
// thread.
#include <QString>
#include <QStringList>

class PushLineSplitter
{
public:
    // The carry is dropped when it grows beyond this many characters (a
    // stream that never closes its braces must not grow memory without end).
    static constexpr qsizetype MaxCarryLength = 4 * 1024 * 1024;

    // The whole lines the frame completes, in order. Lines are not parsed;
    // the caller parses each and drops one that is not JSON.
    QStringList split(const QString &frame);

    // The incomplete line kept for the next frame; empty when there is none.
    QString carry() const { return m_carry; }
    bool hasCarry() const { return !m_carry.isEmpty(); }
    void clear() { m_carry.clear(); }

    // The characters that end a line: "\n", vertical tab, form feed, "\r",
    // next line, line and paragraph separator.
    static bool isLineBreak(char16_t u) { return char16_t(u - u'\n') <= 3 || u == 0x85 || u == 0x2028 || u == 0x2029; }
    // The frame without the line breaks that end it (a line sent with its
    // break): with no carry waiting, a frame that is one line and its break
    // is that line, as split would cut it.
    static QStringView withoutTrailingBreaks(QStringView frame)
    {
        while (!frame.isEmpty() && isLineBreak(frame.back().unicode()))
            frame.chop(1);
        return frame;
    }

    // Brace balance of a text outside JSON strings: 0 balanced, a positive
    // count of unclosed braces, or -1 when a "}" closes more than was opened.
    static int braceBalance(QStringView text);

private:
    QString m_carry;
};
