#include "push/RatePushData.h"
#include "WebService/dto/JsonFields.h"

RatePushData RatePushData::initWithString(const QString &piece)
{
    RatePushData rate;
    rate._kind = PushKind::Market;
    const QStringList parts = piece.split(u',');
    if (parts.size() >= 5) {
        rate._symbolCode = parts.at(0);
        rate._calcTime = parts.at(1);
        rate._askRate = parts.at(2);
        rate._bidRate = parts.at(3);
        rate._seq = parts.at(4);
    }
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
    const OptionalText r = JsonFields::text(line, QStringLiteral("r"));
    if (!r)
        return rates;
    const QStringList pieces = r->split(u';');
    rates.reserve(pieces.size());
    for (const QString &piece : pieces)
        rates.append(initWithString(piece));
    return rates;
}
