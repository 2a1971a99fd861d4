#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/JsonFields.h"

PositionSummaryDto PositionSummaryDto::fromJson(const QJsonObject &object)
{
    PositionSummaryDto r;
    r.otcPositionDtosCnt = JsonFields::text(object, QStringLiteral("otcPositionSummaryDtosCnt"));
    r.otcPositionDtos = JsonFields::records<OtcPositionSummaryDtos>(object, QStringLiteral("otcPositionSummaryDtos"));
    r.otcTotalProfitLoss = JsonFields::text(object, QStringLiteral("otcTotalProfitLoss"));
    r.losscutOTCFlg = JsonFields::text(object, QStringLiteral("losscutOTCFlg"));
    return r;
}
