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
// and is dropped. A line longer than MaxLineLength is refused before anything
// reads it (also while it is still a carry): its length is kept for the
// caller's log, and the lines after it are read as usual.
//
// Not thread-safe: one splitter belongs to one connection and is fed on one
// thread.
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class PushLineSplitter
{
public:
    // The longest line read, in characters. The service's lines are a few
    // hundred characters, a few hundred thousand for an account's largest
    // batch of orders and positions; one past this is no message (reading it
    // would hold memory many times its size).
    static constexpr qsizetype MaxLineLength = 1024 * 1024;

    // The whole lines the frame completes, in order. Lines are not parsed;
    // the caller parses each and drops one that is not JSON.
    QStringList split(const QString &frame);
    // The lengths of the lines refused for their length since the last call
    // (a refused carry counts what had come of it).
    QList<qsizetype> takeRefusedLengths() { return std::exchange(m_refused, {}); }

    // The incomplete line kept for the next frame; empty when there is none.
    QString carry() const { return m_carry; }
    bool hasCarry() const { return !m_carry.isEmpty(); }
    // The next frame starts with the rest of a refused line.
    bool isSkippingRefusedLine() const { return m_skipping; }
    void clear()
    {
        m_carry.clear();
        m_skipping = false;
        m_refused.clear();
    }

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
    // The rest of a refused line is still to come: the first piece of the
    // next frame belongs to it.
    bool m_skipping = false;
    QList<qsizetype> m_refused;
};
