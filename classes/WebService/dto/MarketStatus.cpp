#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/JsonFields.h"

MarketStatus MarketStatus::fromJson(const QJsonObject &object)
{
    MarketStatus r;
    r.marketStatus = JsonFields::integer(object, QStringLiteral("marketStatus"));
    r.marketStatusChangeDateTime = JsonFields::text(object, QStringLiteral("marketStatusChangeDateTime"));
    return r;
}
