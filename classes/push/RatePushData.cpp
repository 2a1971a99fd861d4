#include "push/RatePushData.h"
#include "push/PushRecord.h"
#include "WebService/dto/JsonFields.h"
#include <algorithm>

namespace {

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

// Reads the pieces of an "r" into records, each handed to add(rate) in
// order; reserve(n) is told the number of pieces first.
template <class Reserve, class Add>
void readPieces(QString r, Reserve reserve, Add add)
{
    if (r.isEmpty()) {
        reserve(1);
        add(RatePushData::initWithString(r)); // one piece without fields
        return;
    }
    // The pieces between the ";" are read in place. The line's own copy of
    // "r" is one block; every field is a text over its part of that block,
    // sharing it as copies of a text do (a text changed while it shares
    // the block is copied out first), and the separator after each field
    // becomes its terminating zero.
    QChar *const begin = r.data(); // unshared from here on
    QChar *const end = begin + r.size();
    QString::DataPointer &block = r.data_ptr();
    QChar *start = begin;
    bool first = true;
    for (;;) {
        QChar *cuts[5];
        int found = 0;
        QChar *p = start;
        for (; p != end; ++p) {
            const char16_t c = p->unicode();
            if (c == u',') {
                if (found < 5)
                    cuts[found++] = p;
            } else if (c == u';') {
                break;
            }
        }
        RatePushData rate;
        rate._kind = PushKind::Market;
        if (found >= 4) {
            if (found == 4)
                cuts[4] = p;
            OptionalText *fields[5] = {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq};
            QChar *from = start;
            for (int i = 0; i < 5; ++i) {
                QString::DataPointer part(block.d_ptr(), reinterpret_cast<char16_t *>(from), cuts[i] - from);
                part.ref();
                fields[i]->emplace(std::move(part));
                from = cuts[i] + 1;
            }
            for (QChar *cut : cuts) {
                if (cut != end) // the end of the block has its zero already
                    *cut = QChar(u'\0');
            }
        }
        if (first)
            reserve(p == end ? 1 : 2 + std::count(p + 1, end, QChar(u';')));
        first = false;
        add(std::move(rate));
        if (p == end)
            break;
        start = p + 1;
    }
}

} // namespace

QList<RatePushData> RatePushData::listFromText(QString r)
{
    QList<RatePushData> rates;
    readPieces(
        std::move(r), [&](qsizetype n) { rates.reserve(n); },
        [&](RatePushData &&rate) { rates.append(std::move(rate)); });
    return rates;
}

void RatePushData::appendFromText(QString r, QList<PushRecord> &records)
{
    readPieces(
        std::move(r), [&](qsizetype n) { records.reserve(records.size() + n); },
        [&](RatePushData &&rate) { records.append(PushRecord(std::move(rate))); });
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
        for (; m_at != m_end && *m_at != u'"'; ++m_at) {
            if (*m_at < 0x20 || *m_at > 0x7e || *m_at == u'\\')
                return std::nullopt;
        }
        if (m_at == m_end)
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

} // namespace

std::optional<QStringView> RatePushData::scanMarketLine(QStringView line, bool withinOneLine)
{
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
        if (!kind && *key == u"kind") {
            if (*value != u"MKT")
                return std::nullopt;
            kind = true;
        } else if (!r && *key == u"r") {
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
