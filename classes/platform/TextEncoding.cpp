#include "platform/TextEncoding.h"

#include <QList>
#include <QtEndian>
#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

// The Japanese Windows code page first; plain Shift-JIS where the C library
// lacks it.
iconv_t openShiftJisConverter()
{
    for (const char *name : {"CP932", "WINDOWS-31J", "SHIFT_JIS"}) {
        iconv_t cd = iconv_open(name, "UTF-32LE");
        if (cd != iconv_t(-1))
            return cd;
    }
    return iconv_t(-1);
}

// Replaces each character that is not 7-bit ASCII by "?": the last resort
// when no Shift-JIS converter exists at all.
QByteArray asciiOnly(const QList<uint> &codePoints, int *replaced)
{
    QByteArray out;
    out.reserve(codePoints.size());
    for (uint cp : codePoints) {
        if (cp < 0x80) {
            out.append(char(cp));
        } else {
            out.append('?');
            ++*replaced;
        }
    }
    return out;
}

} // namespace

unsigned long TextEncoding::supportedEncoding(unsigned long encoding)
{
    switch (encoding) {
    case UTF8StringEncoding:
    case ShiftJISStringEncoding:
    case UnicodeStringEncoding:
        return encoding;
    default:
        return ShiftJISStringEncoding;
    }
}

TextEncoding::TextEncoding(unsigned long encoding) : m_encoding(supportedEncoding(encoding)) {}

QByteArray TextEncoding::shiftJisBytes(const QString &text, int *replaced)
{
    int replacedHere = 0;
    // Unpaired surrogates come out of toUcs4 as U+FFFD, which has no
    // Shift-JIS form and so becomes "?" below.
    const QList<uint> codePoints = text.toUcs4();
    QByteArray input;
    input.resize(codePoints.size() * 4);
    for (qsizetype i = 0; i < codePoints.size(); ++i)
        qToLittleEndian<quint32>(codePoints[i], input.data() + i * 4);

    QByteArray out;
    iconv_t cd = openShiftJisConverter();
    if (cd == iconv_t(-1)) {
        out = asciiOnly(codePoints, &replacedHere);
    } else {
        // Two bytes per character at most.
        out.resize(codePoints.size() * 2 + 16);
        char *in = input.data();
        size_t inLeft = size_t(input.size());
        char *outPtr = out.data();
        size_t outLeft = size_t(out.size());
        while (inLeft > 0) {
            const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
            if (rc != size_t(-1))
                break;
            if (errno == E2BIG) {
                const qsizetype used = outPtr - out.data();
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = size_t(out.size() - used);
                continue;
            }
            // EILSEQ: the character at `in` has no form here. EINVAL cannot
            // happen on whole 4-byte units, but is handled the same way.
            if (outLeft < 1) {
                const qsizetype used = outPtr - out.data();
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = size_t(out.size() - used);
            }
            *outPtr++ = '?';
            --outLeft;
            ++replacedHere;
            const size_t skip = inLeft < 4 ? inLeft : 4;
            in += skip;
            inLeft -= skip;
        }
        // Back to the initial shift state (a no-op for this code page).
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.resize(outPtr - out.data());
        iconv_close(cd);
    }
    if (replaced)
        *replaced = replacedHere;
    return out;
}

QByteArray TextEncoding::encode(const QString &piece)
{
    const bool first = !m_started;
    m_started = true;
    switch (m_encoding) {
    case UTF8StringEncoding:
        return piece.toUtf8();
    case UnicodeStringEncoding: {
        QByteArray out;
        out.reserve(piece.size() * 2 + 2);
        if (first)
            out.append("\xFF\xFE", 2);
        for (const QChar c : piece) {
            char unit[2];
            qToLittleEndian<quint16>(c.unicode(), unit);
            out.append(unit, 2);
        }
        return out;
    }
    default: {
        int replaced = 0;
        QByteArray out = shiftJisBytes(piece, &replaced);
        m_replaced += replaced;
        return out;
    }
    }
}

QByteArray TextEncoding::encodeText(const QString &text, unsigned long encoding, int *replaced)
{
    TextEncoding encoder(encoding);
    QByteArray out = encoder.encode(text);
    if (replaced)
        *replaced = encoder.replacedCharacterCount();
    return out;
}

} // namespace platform
