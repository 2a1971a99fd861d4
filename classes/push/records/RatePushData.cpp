#include "push/records/RatePushData.h"
#include "push/records/PushRecord.h"
#include "push/lines/TextScans.h"
#include "push/records/RefusedFigures.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "core/SameText.h"
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

using push::scan::areUnsignedDecimals;
using push::scan::firstOutOfPlainText;
using push::scan::firstSeparator;
using push::scan::onlyPlainText;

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

// Tells the log of the rate of a piece of at least four "," dropped for its
// ask or its bid (its third and fourth fields).
[[gnu::noinline]] void logRefusedPrices(const QChar *start, QChar *const (&cuts)[5])
{
    const QStringView ask(cuts[1] + 1, cuts[2]);
    const QStringView bid(cuts[2] + 1, cuts[3]);
    const bool askRefused = !finiteDecimal(ask);
    pushfigures::logRefusedRate(QStringView(start, cuts[0]), askRefused ? "_askRate" : "_bidRate",
                                askRefused ? ask : bid);
}

// Whether the prices of a piece of at least four "," are finite decimals:
// else its rate is dropped (and the log told), and the pair keeps its last
// rate. The piece's text starts at begin.
[[gnu::always_inline]] inline bool usablePrices(const QChar *begin, const QChar *start, QChar *const (&cuts)[5])
{
    // (Mostly told at a glance: two decimals without a sign of a few
    // characters.)
    const auto chars = [](const QChar *c) { return reinterpret_cast<const char16_t *>(c); };
    if (areUnsignedDecimals(chars(begin), chars(cuts[1] + 1), chars(cuts[2]), chars(cuts[3]))) [[likely]]
        return true;
    if (finiteDecimal(QStringView(cuts[1] + 1, cuts[2])) && finiteDecimal(QStringView(cuts[2] + 1, cuts[3])))
        return true;
    logRefusedPrices(start, cuts);
    return false;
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
            if (found >= 4 && !usablePrices(begin, start, cuts))
                return;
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
            if (found >= 4 && !usablePrices(begin, start, cuts))
                return;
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
