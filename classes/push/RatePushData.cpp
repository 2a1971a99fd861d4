#include "push/RatePushData.h"
#include "push/PushRecord.h"
#include "WebService/dto/JsonFields.h"
#include "core/SameText.h"
#include <algorithm>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The scans below look at eight characters at a time where the processor
// can: each finds the first character of a few kinds at or after p (end
// when there is none), as a loop over the characters one by one would.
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

// The first "," or ";". (Inline: readPieces calls it for every field, and
// the call cost as much as the scan of a short field.) The text starts at
// begin (at or before p): its last eight characters may be read at once.
[[gnu::always_inline]] inline const char16_t *firstSeparator(const char16_t *begin, const char16_t *p,
                                                             const char16_t *end)
{
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi16(u',');
    const __m128i semicolon = _mm_set1_epi16(u';');
    const auto separators = [&](const char16_t *at) {
        const __m128i v = loadEight(at);
        return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, comma), _mm_cmpeq_epi16(v, semicolon)));
    };
    for (; end - p >= 8; p += 8) {
        if (const int mask = separators(p))
            return firstOfMask(p, mask);
    }
    // The last few characters: the eight that end the text, when the text
    // has them, without those before p.
    if (p != end && end - begin >= 8) {
        const char16_t *const last = end - 8;
        const int mask = separators(last) & int(~0u << (2 * (p - last)));
        return mask ? firstOfMask(last, mask) : end;
    }
#endif
    for (; p != end; ++p) {
        if (*p == u',' || *p == u';')
            return p;
    }
    return end;
}

// The characters of eight that end a plain JSON text: the quote, or a
// character the scan does not take there (outside printable ASCII, or the
// escape "\\"), as all ones.
#if defined(__SSE2__)
inline __m128i plainTextStops(const char16_t *at)
{
    // (Compared as signed: from 0x8000 on a character is below the space.)
    const __m128i v = loadEight(at);
    const __m128i outside =
        _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(v, _mm_set1_epi16(0x7e)));
    return _mm_or_si128(
        outside, _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'"')), _mm_cmpeq_epi16(v, _mm_set1_epi16(u'\\'))));
}
#endif
inline bool isPlainTextStop(char16_t c)
{
    return c < 0x20 || c > 0x7e || c == u'"' || c == u'\\';
}

// The first character that ends a plain JSON text: its closing quote, or a
// character the scan does not take there.
const char16_t *firstOutOfPlainText(const char16_t *p, const char16_t *end)
{
#if defined(__SSE2__)
    const char16_t *const from = p;
    for (; end - p >= 8; p += 8) {
        if (const int mask = _mm_movemask_epi8(plainTextStops(p)))
            return firstOfMask(p, mask);
    }
    // The last few characters: the eight that end the text, when the text
    // has them (those before p are looked at again, and stop nothing).
    if (p != end && end - from >= 8) {
        const int mask = _mm_movemask_epi8(plainTextStops(end - 8));
        return mask ? firstOfMask(end - 8, mask) : end;
    }
#endif
    for (; p != end; ++p) {
        if (isPlainTextStop(*p))
            return p;
    }
    return end;
}

// Whether nothing from p to end ends a plain JSON text (firstOutOfPlainText
// would give end), looked at sixteen characters at a time without stopping:
// each eight are narrowed to bytes with saturation (from 0x100 on a
// character becomes 0xff, from 0x8000 on 0), which keeps every character
// the scan takes and turns every other one into a byte it does not take;
// the least and the greatest byte and the quotes and escapes met are
// gathered, and the range is looked at once at the end.
bool onlyPlainText(const char16_t *p, const char16_t *end)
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
            const __m128i v = _mm_packus_epi16(loadEight(first), loadEight(second));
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
    for (; p != end; ++p) {
        if (isPlainTextStop(*p))
            return false;
    }
    return true;
}

// Fills the five fields from the piece when it has at least five
// ","-separated fields (the texts a split at "," gives); else they stay
// without value.
void readPiece(RatePushData &rate, const QString &piece)
{
    const QChar *const begin = piece.constData();
    const QChar *const end = begin + piece.size();
    const QChar *cuts[5];
    int found = 0;
    for (const QChar *p = begin; p != end && found < 5; ++p) {
        if (*p == u',')
            cuts[found++] = p;
    }
    if (found < 4)
        return;
    if (found == 4)
        cuts[4] = end;
    OptionalText *fields[5] = {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq};
    const QChar *start = begin;
    for (int i = 0; i < 5; ++i) {
        fields[i]->emplace(start, cuts[i] - start);
        start = cuts[i] + 1;
    }
}

} // namespace

RatePushData RatePushData::initWithString(const QString &piece)
{
    RatePushData rate;
    rate._kind = PushKind::Market;
    readPiece(rate, piece);
    return rate;
}

RatePushData RatePushData::initWithRate(const PriceAndQuotationDtos &row)
{
    RatePushData rate;
    rate._symbolCode = row.symbolCode;
    rate._askRate = row.askRate;
    rate._bidRate = row.bidRate;
    return rate;
}

QList<RatePushData> RatePushData::listFromLine(const QJsonObject &line)
{
    OptionalText r = JsonFields::textOf(line.value(QLatin1StringView("r")));
    if (!r)
        return {};
    return listFromText(std::move(*r));
}

namespace {

// Cuts the pieces of a text of an "r", the text from begin to end in a
// block whose characters may be written (those of the text, and the one at
// end, which is a zero or no part of any text). For each piece in order,
// piece(start, cuts, found, stop): the piece from start to stop (its ";" or
// end), with its first "," in cuts (found of them, at most five). Before the
// first piece of a text of several, several(p) with the text's first ";".
template <class Several, class Piece>
[[gnu::always_inline]] inline void cutPieces(QChar *const begin, QChar *const end, Several several, Piece piece)
{
    QChar *start = begin;
    bool first = true;
    for (;;) {
        QChar *cuts[5];
        int found = 0;
        QChar *p = start;
        for (;;) {
            p = const_cast<QChar *>(reinterpret_cast<const QChar *>(
                firstSeparator(reinterpret_cast<const char16_t *>(begin), reinterpret_cast<const char16_t *>(p),
                               reinterpret_cast<const char16_t *>(end))));
            if (p == end || *p == u';')
                break;
            if (found < 5)
                cuts[found++] = p;
            ++p;
        }
        if (first && p != end)
            several(p);
        first = false;
        piece(start, cuts, found, p);
        if (p == end)
            break;
        start = p + 1;
    }
}

// The five fields of a piece of at least four "," (else they are left as
// they are), each a text over its part of the block, sharing it as copies of
// a text do (a text changed while it shares the block is copied out first);
// the separator after each field becomes its terminating zero. A field that
// already shares the block (a record read again) only moves to its new
// place; the answer is the number of fields that came to share it, not yet
// counted onto the block.
template <bool Reused>
[[gnu::always_inline]] inline int readFields(QString::DataPointer &block, RatePushData &rate, QChar *start,
                                             QChar *(&cuts)[5], int found, QChar *stop)
{
    if (found < 4)
        return 0;
    if (found == 4)
        cuts[4] = stop;
    int shares = 0;
    const auto field = [&block, &shares](OptionalText &text, QChar *from, QChar *cut) {
        *cut = QChar(u'\0');
        char16_t *const chars = reinterpret_cast<char16_t *>(from);
        if (Reused && text && text->data_ptr().d_ptr() == block.d_ptr()) {
            // (Its one count on the block stays.)
            text->data_ptr().ptr = chars;
            text->data_ptr().size = cut - from;
            return;
        }
        text.emplace(QString::DataPointer(block.d_ptr(), chars, cut - from));
        ++shares;
    };
    field(rate._symbolCode, start, cuts[0]);
    field(rate._calcTime, cuts[0] + 1, cuts[1]);
    field(rate._askRate, cuts[1] + 1, cuts[2]);
    field(rate._bidRate, cuts[2] + 1, cuts[3]);
    field(rate._seq, cuts[3] + 1, cuts[4]);
    return shares;
}

// Reads the pieces of a text of an "r" into records, each a new one that
// add() makes at the end of the list, in order; reserve(n) is told the number
// of pieces first when there are several. The text lies from begin to end in
// block, as cutPieces takes it.
template <class Reserve, class Add>
void readPiecesIn(QString::DataPointer &block, QChar *const begin, QChar *const end, Reserve reserve, Add add)
{
    if (begin == end) {
        add()._kind = PushKind::Market; // one piece without fields
        return;
    }
    // The fields made, counted onto the block at once when the text has
    // been read (one locked add a text, not one a field): until then the
    // block's own holder keeps it.
    int shares = 0;
    cutPieces(
        begin, end,
        // (One piece needs no room made: a record added makes its own.)
        [&](QChar *p) { reserve(2 + std::count(p + 1, end, QChar(u';'))); },
        [&](QChar *start, QChar *(&cuts)[5], int found, QChar *stop) {
            RatePushData &rate = add();
            rate._kind = PushKind::Market;
            shares += readFields<false>(block, rate, start, cuts, found, stop);
        });
    if (shares > 0)
        block.d_ptr()->ref_.fetchAndAddRelaxed(shares);
}

// The same of the whole of r (whose own zero ends the last field).
template <class Reserve, class Add>
void readPieces(QString r, Reserve reserve, Add add)
{
    if (r.isEmpty()) {
        add()._kind = PushKind::Market; // one piece without fields
        return;
    }
    QChar *const begin = r.data(); // unshared from here on
    readPiecesIn(r.data_ptr(), begin, begin + r.size(), reserve, add);
}

} // namespace

QList<RatePushData> RatePushData::listFromText(QString r)
{
    QList<RatePushData> rates;
    readPieces(
        std::move(r), [&](qsizetype n) { rates.reserve(n); },
        [&]() -> RatePushData & {
            rates.resize(rates.size() + 1); // made in its place
            return rates.back();
        });
    return rates;
}

namespace {

// Grows a list for n more the way appending grows it: a list that takes
// records line by line (the held-back records) would otherwise be
// reallocated, and copied or moved whole, at every line.
template <class List>
inline void reserveMore(List &records, qsizetype n)
{
    const qsizetype needed = qsizetype(records.size()) + n;
    const qsizetype capacity = qsizetype(records.capacity());
    if (needed > capacity)
        records.reserve(std::max(needed, 2 * capacity));
}

} // namespace

void RatePushData::appendFromText(QString r, QList<PushRecord> &records)
{
    readPieces(
        std::move(r), [&](qsizetype n) { reserveMore(records, n); },
        [&]() -> RatePushData & {
            records.resize(records.size() + 1); // a rate (the first kind), made in its place
            return std::get<RatePushData>(records.back());
        });
}

namespace {

// The record read again as a rate just made: a rate (the first kind) of the
// kind "MKT", without a pair record; its fields stay for the reader to set.
inline RatePushData &rateAnew(PushRecord &record)
{
    RatePushData *rate = std::get_if<RatePushData>(&record);
    if (!rate)
        rate = &record.emplace<RatePushData>();
    // (Mostly the text it already holds.)
    if (!rate->_kind || rate->_kind->constData() != PushKind::Market.constData()
        || rate->_kind->size() != PushKind::Market.size())
        rate->_kind = PushKind::Market;
    if (rate->marketCondition)
        rate->marketCondition.reset();
    return *rate;
}

inline void withoutFields(RatePushData &rate)
{
    rate._symbolCode.reset();
    rate._calcTime.reset();
    rate._askRate.reset();
    rate._bidRate.reset();
    rate._seq.reset();
}

} // namespace

void RatePushData::handOnFromBlock(QString &block, qsizetype from, qsizetype size, PushRecord &record,
                                   const PushRecordHandler &handler, bool replay)
{
    QString::DataPointer &chars = block.data_ptr();
    QChar *const begin = reinterpret_cast<QChar *>(chars.data()) + from;
    QChar *const end = begin + size;
    if (begin == end) {
        withoutFields(rateAnew(record)); // one piece without fields
        handler(std::move(record), replay);
        return;
    }
    cutPieces(
        begin, end, [](QChar *) {},
        [&](QChar *start, QChar *(&cuts)[5], int found, QChar *stop) {
            RatePushData &rate = rateAnew(record);
            if (found < 4)
                withoutFields(rate);
            // Counted before the rate goes: a field the handler changes
            // must find the block shared.
            else if (const int shares = readFields<true>(chars, rate, start, cuts, found, stop))
                chars.d_ptr()->ref_.fetchAndAddRelaxed(shares);
            handler(std::move(record), replay);
        });
}

namespace {

// A scan over one line: each step takes one part of the line or fails.
class LineScan
{
public:
    LineScan(QStringView line, bool withinOneLine)
        : m_at(line.utf16()),
          m_end(line.utf16() + line.size()),
          m_breaksAreSpace(!withinOneLine)
    {
    }

    bool atEnd() const { return m_at == m_end; }
    // JSON white space (without the line breaks when they are not).
    void skipSpace()
    {
        while (m_at != m_end
               && (*m_at == u' ' || *m_at == u'\t' || (m_breaksAreSpace && (*m_at == u'\n' || *m_at == u'\r'))))
            ++m_at;
    }
    bool take(char16_t c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }
    // A JSON text of printable ASCII characters without escapes: its characters.
    std::optional<QStringView> plainText()
    {
        if (!take(u'"'))
            return std::nullopt;
        const char16_t *const from = m_at;
        m_at = firstOutOfPlainText(m_at, m_end);
        if (m_at == m_end || *m_at != u'"')
            return std::nullopt;
        const QStringView text(from, m_at - from);
        ++m_at;
        return text;
    }

private:
    const char16_t *m_at;
    const char16_t *const m_end;
    const bool m_breaksAreSpace;
};

// The form the service sends, without white space, up to its "r" text.
constexpr std::u16string_view usualMarketStart = u"{\"kind\":\"MKT\",\"r\":";

// scanMarketLine but for a usual line whose text ends it at once (apart,
// so that the usual line saves the registers this scan needs): the usual
// start's text scanned, else the whole line.
[[gnu::noinline]] std::optional<QStringView> scanMarketLineParts(QStringView line, bool withinOneLine, bool usualStart)
{
    if (usualStart) {
        LineScan rest(line.mid(qsizetype(usualMarketStart.size())), withinOneLine);
        const std::optional<QStringView> r = rest.plainText();
        if (r && rest.take(u'}')) {
            rest.skipSpace();
            if (rest.atEnd())
                return r;
        }
    }
    LineScan scan(line, withinOneLine);
    if (!scan.take(u'{'))
        return std::nullopt;
    bool kind = false;
    std::optional<QStringView> r;
    for (int member = 0; member < 2; ++member) {
        if (member > 0 && !scan.take(u','))
            return std::nullopt;
        const std::optional<QStringView> key = scan.plainText();
        if (!key || !scan.take(u':'))
            return std::nullopt;
        const std::optional<QStringView> value = scan.plainText();
        if (!value)
            return std::nullopt;
        if (!kind && sameText(*key, u"kind")) {
            if (!sameText(*value, u"MKT"))
                return std::nullopt;
            kind = true;
        } else if (!r && sameText(*key, u"r")) {
            r = value;
        } else {
            return std::nullopt; // another key, or one of the two again
        }
    }
    if (!scan.take(u'}'))
        return std::nullopt;
    scan.skipSpace();
    if (!scan.atEnd())
        return std::nullopt;
    return r;
}

} // namespace

std::optional<QStringView> RatePushData::scanMarketLine(QStringView line, bool withinOneLine)
{
    // The usual start compared at once, the rest scanned as
    // scanMarketLineParts does (else the whole line is). (memcmp: the
    // character-by-character compare of std::u16string_view costs several
    // times as much on every pushed rate.)
    const bool usualStart = line.size() > qsizetype(usualMarketStart.size())
        && std::memcmp(line.utf16(), usualMarketStart.data(), usualMarketStart.size() * sizeof(char16_t)) == 0;
    if (usualStart) {
        // Mostly the line is that start, the text and "\"}": the text is
        // what lies between when nothing in it ends a text (else the first
        // character that does is found as the scan finds it).
        const char16_t *const open = line.utf16() + usualMarketStart.size();
        const char16_t *const close = line.utf16() + line.size() - 2;
        if (close > open && *open == u'"' && close[0] == u'"' && close[1] == u'}' && onlyPlainText(open + 1, close))
            return QStringView(open + 1, close);
    }
    return scanMarketLineParts(line, withinOneLine, usualStart);
}
