#include "push/RatePushData.h"
#include "WebService/dto/JsonFields.h"
#include <algorithm>

namespace {

// Reads the piece that starts at begin and ends at the first ";" or at end,
// and returns where it stopped. The five fields are filled when the piece has
// at least five ","-separated fields (the texts a split at "," gives); else
// they stay without value.
const QChar *readPiece(RatePushData &rate, const QChar *begin, const QChar *end, bool stopAtSemicolon)
{
    const QChar *cuts[5];
    int found = 0;
    const QChar *p = begin;
    for (; p != end; ++p) {
        const char16_t c = p->unicode();
        if (c == u',') {
            if (found < 5)
                cuts[found++] = p;
        } else if (c == u';' && stopAtSemicolon) {
            break;
        }
    }
    if (found < 4)
        return p;
    if (found == 4)
        cuts[4] = p;
    OptionalText *fields[5] = {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq};
    const QChar *start = begin;
    for (int i = 0; i < 5; ++i) {
        fields[i]->emplace(start, cuts[i] - start);
        start = cuts[i] + 1;
    }
    return p;
}

} // namespace

RatePushData RatePushData::initWithString(const QString &piece)
{
    RatePushData rate;
    rate._kind = PushKind::Market;
    readPiece(rate, piece.constData(), piece.constData() + piece.size(), false);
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
    QList<RatePushData> rates;
    const OptionalText r = JsonFields::textOf(line.value(QLatin1StringView("r")));
    if (!r)
        return rates;
    // The pieces between the ";" (an empty text is one empty piece), read
    // without splitting the text into lists first.
    const QChar *const end = r->constData() + r->size();
    const QChar *start = r->constData();
    for (;;) {
        RatePushData rate;
        rate._kind = PushKind::Market;
        const QChar *stop = readPiece(rate, start, end, true);
        if (rates.isEmpty())
            rates.reserve(stop == end ? 1 : 2 + std::count(stop + 1, end, QChar(u';')));
        rates.append(std::move(rate));
        if (stop == end)
            break;
        start = stop + 1;
    }
    return rates;
}
