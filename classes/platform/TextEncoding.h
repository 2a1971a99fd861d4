#pragma once
// Text to bytes in the encodings a user may choose for exported CSV files.
//
// The identifiers are those the exporters keep and pass around: 4 UTF-8,
// 8 Shift-JIS, 10 Unicode (UTF-16, little-endian, with the byte-order mark
// FF FE). Any other identifier is written as Shift-JIS, the default choice.
//
// Shift-JIS is the Japanese Windows code page (Shift-JIS with its vendor
// extensions, so circled numbers, roman numerals and the full-width tilde
// survive). A character it cannot hold is written as "?" and counted, never
// as bytes of some other character.
//
// A file is usually written in pieces (one line at a time): one TextEncoding
// object per file puts the byte-order mark before its first piece only.
// Safe to use from any thread; one object belongs to one writer.
#include <QByteArray>
#include <QString>

namespace platform {

class TextEncoding
{
public:
    static constexpr unsigned long UTF8StringEncoding = 4;
    static constexpr unsigned long ShiftJISStringEncoding = 8;
    static constexpr unsigned long UnicodeStringEncoding = 10;

    // The identifier itself when it is one of the three above, else Shift-JIS.
    static unsigned long supportedEncoding(unsigned long encoding);

    explicit TextEncoding(unsigned long encoding);

    unsigned long encoding() const { return m_encoding; }

    // The bytes of one piece of the file; the first piece of a Unicode file
    // starts with the byte-order mark.
    QByteArray encode(const QString &piece);
    // Characters written as "?" so far because the encoding has no form for them.
    int replacedCharacterCount() const { return m_replaced; }

    // The bytes of a whole file (with the byte-order mark for Unicode).
    // replaced, when given, receives the number of characters written as "?".
    static QByteArray encodeText(const QString &text, unsigned long encoding, int *replaced = nullptr);

    // Shift-JIS bytes of a text, without any mark; "?" for each character
    // with no Shift-JIS form.
    static QByteArray shiftJisBytes(const QString &text, int *replaced = nullptr);

private:
    unsigned long m_encoding;
    bool m_started = false;
    int m_replaced = 0;
};

} // namespace platform
