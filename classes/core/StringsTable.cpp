/*
 * Turns the text of a string table into a hash. The byte overload first picks the encoding from
 * the leading bytes and then calls the text overload, which runs a Reader over the text. The
 * Reader's loop skips blanks and comments, reads one entry and, if that fails, restarts on the
 * line after the one where the entry began. Its reading methods share the position m_pos.
 */
#include "core/StringsTable.h"

#include <QStringDecoder>
#include <optional>

namespace {

class Reader
{
public:
    explicit Reader(const QString &text) : m_text(text) {}

    QHash<QString, QString> readAll()
    {
        QHash<QString, QString> table;
        for (;;) {
            if (!skipBlanksAndComments())
                break; // an unterminated comment ends the table
            if (atEnd())
                break;
            // Remembered because readEntry may stop several lines further on when it fails; the
            // restart is measured from here, not from m_pos.
            const qsizetype start = m_pos;
            if (!readEntry(table))
                skipBrokenEntry(start);
        }
        return table;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        // Past the end a null character comes back, so callers can compare without a bounds check:
        // it matches no quote, sign or slash.
        const qsizetype p = m_pos + ahead;
        return p < m_text.size() ? m_text.at(p) : QChar();
    }

    // False when a block comment never ends.
    bool skipBlanksAndComments()
    {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == u'/' && peek(1) == u'*') {
                const qsizetype end = m_text.indexOf(QStringLiteral("*/"), m_pos + 2);
                if (end < 0) {
                    m_pos = m_text.size();
                    return false;
                }
                m_pos = end + 2;
            } else if (c == u'/' && peek(1) == u'/') {
                const qsizetype end = m_text.indexOf(u'\n', m_pos);
                m_pos = end < 0 ? m_text.size() : end + 1;
            } else {
                break;
            }
        }
        return true;
    }

    // Moves past the line on which the broken entry began (always forward).
    void skipBrokenEntry(qsizetype start)
    {
        // In the two lines "a" = "1" and "b" = "2"; the first lacks its semicolon, so readEntry
        // fails only at the quote of "b". The search from start steps back to the beginning of the
        // second line, and "b" is still read.
        const qsizetype end = m_text.indexOf(u'\n', start);
        m_pos = end < 0 ? m_text.size() : end + 1;
    }

    bool readEntry(QHash<QString, QString> &table)
    {
        const auto key = readToken();
        if (!key)
            return false;
        // The result can be ignored here: an unterminated comment leaves m_pos at the end, where
        // peek() matches neither ; nor = and the entry fails.
        skipBlanksAndComments();
        if (peek() == u';') { // "key"; stands for "key" = "key";
            ++m_pos;
            table.insert(*key, *key);
            return true;
        }
        if (peek() != u'=')
            return false;
        ++m_pos;
        skipBlanksAndComments();
        const auto value = readToken();
        if (!value)
            return false;
        skipBlanksAndComments();
        if (peek() != u';')
            return false;
        ++m_pos;
        // Reached only after the semicolon, so a broken entry leaves nothing in the table.
        table.insert(*key, *value);
        return true;
    }

    std::optional<QString> readToken()
    {
        if (peek() == u'"')
            return readQuoted();
        return readBare();
    }

    static bool isBareChar(QChar c)
    {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_' || c == u'.' || c == u'-'
               || c == u'$' || c == u':' || c == u'/';
    }

    std::optional<QString> readBare()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && isBareChar(peek())) {
            // A slash is a legal bare character, but not where it opens a comment: a/b is one
            // word, while a//b ends after a.
            if (peek() == u'/' && (peek(1) == u'/' || peek(1) == u'*'))
                break;
            ++m_pos;
        }
        if (m_pos == start)
            return std::nullopt;
        return m_text.mid(start, m_pos - start);
    }

    static int hexValue(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') return u - '0';
        if (u >= 'a' && u <= 'f') return u - 'a' + 10;
        if (u >= 'A' && u <= 'F') return u - 'A' + 10;
        return -1;
    }

    std::optional<QString> readQuoted()
    {
        ++m_pos; // opening quote
        QString out;
        while (!atEnd()) {
            const QChar c = peek();
            ++m_pos;
            if (c == u'"')
                return out;
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const QChar e = peek();
            ++m_pos;
            switch (e.unicode()) {
            case 'n': out.append(u'\n'); break;
            case 't': out.append(u'\t'); break;
            case 'r': out.append(u'\r'); break;
            case '"': out.append(u'"'); break;
            case '\\': out.append(u'\\'); break;
            case '\'': out.append(u'\''); break;
            case 'U':
            case 'u': {
                int code = 0;
                int digits = 0;
                // Takes up to four hex digits and stops early at another character: \U41 before a
                // quote gives A. A pair of escapes for two surrogates is appended as two units,
                // which together form one character in the UTF-16 string.
                while (digits < 4 && !atEnd() && hexValue(peek()) >= 0) {
                    code = code * 16 + hexValue(peek());
                    ++m_pos;
                    ++digits;
                }
                if (digits == 0)
                    return std::nullopt;
                out.append(QChar(char16_t(code)));
                break;
            }
            default:
                out.append(e); // an unknown escape stands for the character itself
                break;
            }
        }
        return std::nullopt; // no closing quote
    }

    // A reference, so the text must outlive the Reader; parse() builds and uses it within one
    // expression.
    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

QHash<QString, QString> StringsTable::parse(const QString &text)
{
    return Reader(text).readAll();
}

QHash<QString, QString> StringsTable::parse(const QByteArray &bytes)
{
    QString text;
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    const bool utf16be = bytes.startsWith("\xFE\xFF");
    if (utf16le || utf16be) {
        QStringDecoder decoder(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decoder.decode(bytes.mid(2));
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8); // replaces invalid bytes, drops a BOM
        text = decoder.decode(bytes);
    }
    return parse(text);
}
