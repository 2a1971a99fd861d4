#pragma once
// The scans of pushed rate texts, each a fast path that looks at eight or
// sixteen characters at a time where the processor can (SSE2), and its
// plain twin in push::scan::plain: the straightforward loop over the
// characters one by one, which gives the same answer for every text
// (tests/push/TextScansTest.cpp compares them). The rate lines read
// (RatePushData.cpp) use the fast ones.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>

namespace push::scan {

namespace plain {

// The first "," or ";" at or after p (end when there is none).
inline const char16_t *firstSeparator(const char16_t *p, const char16_t *end)
{
    for (; p != end; ++p) {
        if (*p == u',' || *p == u';')
            return p;
    }
    return end;
}

// Whether the character ends a plain JSON text: the quote, the escape "\\",
// and every character outside printable ASCII.
inline bool isPlainTextStop(char16_t c)
{
    return c < 0x20 || c > 0x7e || c == u'"' || c == u'\\';
}

// The first character at or after p that ends a plain JSON text (end when
// there is none).
inline const char16_t *firstOutOfPlainText(const char16_t *p, const char16_t *end)
{
    for (; p != end; ++p) {
        if (isPlainTextStop(*p))
            return p;
    }
    return end;
}

// Whether nothing from p to end ends a plain JSON text.
inline bool onlyPlainText(const char16_t *p, const char16_t *end)
{
    return firstOutOfPlainText(p, end) == end;
}

// Whether the characters from p to end are a decimal without a sign: digits
// with at most one point among them, at least one digit.
inline bool isUnsignedDecimal(const char16_t *p, const char16_t *end)
{
    bool digit = false;
    bool point = false;
    for (; p != end; ++p) {
        if (*p >= u'0' && *p <= u'9')
            digit = true;
        else if (*p == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace plain

namespace detail {
#if defined(__SSE2__)
inline __m128i loadEight(const char16_t *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}
inline const char16_t *firstOfMask(const char16_t *p, int mask)
{
    return p + __builtin_ctz(unsigned(mask)) / 2; // two bits a character
}
#endif
} // namespace detail

// The fast paths: each gives what its plain twin gives.

// The first "," or ";" at or after p. (Inline: readPieces calls it for every
// field, and the call cost as much as the scan of a short field.) The text
// starts at begin (at or before p): its last eight characters may be read at
// once.
[[gnu::always_inline]] inline const char16_t *firstSeparator(const char16_t *begin, const char16_t *p,
                                                             const char16_t *end)
{
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi16(u',');
    const __m128i semicolon = _mm_set1_epi16(u';');
    const auto separators = [&](const char16_t *at) {
        const __m128i v = detail::loadEight(at);
        return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, comma), _mm_cmpeq_epi16(v, semicolon)));
    };
    for (; end - p >= 8; p += 8) {
        if (const int mask = separators(p))
            return detail::firstOfMask(p, mask);
    }
    // The last few characters: the eight that end the text, when the text
    // has them, without those before p.
    if (p != end && end - begin >= 8) {
        const char16_t *const last = end - 8;
        const int mask = separators(last) & int(~0u << (2 * (p - last)));
        return mask ? detail::firstOfMask(last, mask) : end;
    }
#endif
    return plain::firstSeparator(p, end);
}

// Whether the characters from p to comma and those from after comma to end
// (a rate's ask and bid) are both decimals without a sign, as
// plain::isUnsignedDecimal says of each. (Inline: the prices of every rate
// are looked at.) The text starts at begin (at or before p): the two of at
// most sixteen characters together are looked at in one, with those before
// them that their text has.
[[gnu::always_inline]] inline bool areUnsignedDecimals(const char16_t *begin, const char16_t *p, const char16_t *comma,
                                                       const char16_t *end)
{
#if defined(__SSE2__)
    if (end - p <= 16 && end - begin >= 16) {
        // The sixteen characters that end them as bytes (from 0x100 on a
        // character becomes 0xff, from 0x8000 on 0: neither a digit nor a
        // point), bit k of a mask the character at end - 16 + k.
        const __m128i bytes = _mm_packus_epi16(detail::loadEight(end - 16), detail::loadEight(end - 8));
        const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
        const unsigned digits =
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero)));
        const unsigned points = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
        // The masks of the two, from the last n characters (in one word, the
        // tests of both at once).
        const auto last = [](std::ptrdiff_t n) { return (0xffff0000u >> n) & 0xffffu; };
        const unsigned second = last(end - comma - 1);
        const unsigned first = last(end - p) & ~last(end - comma);
        const unsigned firstPoints = points & first;
        const unsigned secondPoints = points & second;
        return ((first | second) & ~(digits | points)) == 0 && (digits & first) != 0 && (digits & second) != 0
            && ((firstPoints & (firstPoints - 1)) | (secondPoints & (secondPoints - 1))) == 0;
    }
#endif
    return plain::isUnsignedDecimal(p, comma) && plain::isUnsignedDecimal(comma + 1, end);
}

// The characters of eight that end a plain JSON text: the quote, or a
// character the scan does not take there (outside printable ASCII, or the
// escape "\\"), as all ones.
#if defined(__SSE2__)
inline __m128i plainTextStops(const char16_t *at)
{
    // (Compared as signed: from 0x8000 on a character is below the space.)
    const __m128i v = detail::loadEight(at);
    const __m128i outside =
        _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(v, _mm_set1_epi16(0x7e)));
    return _mm_or_si128(
        outside, _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'"')), _mm_cmpeq_epi16(v, _mm_set1_epi16(u'\\'))));
}
#endif

// The first character that ends a plain JSON text: its closing quote, or a
// character the scan does not take there.
inline const char16_t *firstOutOfPlainText(const char16_t *p, const char16_t *end)
{
#if defined(__SSE2__)
    const char16_t *const from = p;
    for (; end - p >= 8; p += 8) {
        if (const int mask = _mm_movemask_epi8(plainTextStops(p)))
            return detail::firstOfMask(p, mask);
    }
    // The last few characters: the eight that end the text, when the text
    // has them (those before p are looked at again, and stop nothing).
    if (p != end && end - from >= 8) {
        const int mask = _mm_movemask_epi8(plainTextStops(end - 8));
        return mask ? detail::firstOfMask(end - 8, mask) : end;
    }
#endif
    return plain::firstOutOfPlainText(p, end);
}

// Whether nothing from p to end ends a plain JSON text (firstOutOfPlainText
// would give end), looked at sixteen characters at a time without stopping:
// each eight are narrowed to bytes with saturation (from 0x100 on a
// character becomes 0xff, from 0x8000 on 0), which keeps every character
// the scan takes and turns every other one into a byte it does not take;
// the least and the greatest byte and the quotes and escapes met are
// gathered, and the range is looked at once at the end.
inline bool onlyPlainText(const char16_t *p, const char16_t *end)
{
#if defined(__SSE2__)
    const char16_t *const from = p;
    if (end - from >= 8) {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i escape = _mm_set1_epi8('\\');
        __m128i least = _mm_set1_epi8(0x20);
        __m128i greatest = least;
        __m128i marks = _mm_setzero_si128();
        const auto take = [&](const char16_t *first, const char16_t *second) {
            const __m128i v = _mm_packus_epi16(detail::loadEight(first), detail::loadEight(second));
            least = _mm_min_epu8(least, v);
            greatest = _mm_max_epu8(greatest, v);
            marks = _mm_or_si128(marks, _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, escape)));
        };
        for (; end - p >= 16; p += 16)
            take(p, p + 8);
        // The last few: the sixteen that end the text, or the first and
        // the last eight of a shorter one (some looked at twice, which
        // changes nothing).
        if (p != end)
            take(end - from >= 16 ? end - 16 : from, end - 8);
        // (Nonzero where a byte is below the space or above the tilde.)
        const __m128i outside =
            _mm_or_si128(_mm_subs_epu8(_mm_set1_epi8(0x20), least), _mm_subs_epu8(greatest, _mm_set1_epi8(0x7e)));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(outside, _mm_setzero_si128())) == 0xffff
            && _mm_movemask_epi8(marks) == 0;
    }
#endif
    return plain::onlyPlainText(p, end);
}

} // namespace push::scan
