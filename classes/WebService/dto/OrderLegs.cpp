#include "WebService/dto/OrderLegs.h"

namespace orderlegs {

InputMultiOrderDto emptyLeg()
{
    const QString e = QLatin1String("");
    return InputMultiOrderDto::initWithData(e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e, e);
}

InputOrderDto orderOf(const InputMultiOrderDto &leg)
{
    // The base part holds exactly the nineteen order fields.
    return static_cast<const InputOrderDto &>(leg);
}

InputMultiOrderDto marketLeg(const QString &symbolCode, const QString &side, const QString &quantity,
                             const QString &openClose, const QString &straddle)
{
    InputMultiOrderDto leg = emptyLeg();
    leg.orderSubId = QStringLiteral("1");
    leg.symbolCode = symbolCode;
    leg.orderQty = quantity;
    leg.orderType = QStringLiteral("1");
    leg.side = side;
    leg.openClose = openClose;
    leg.straddle = straddle;
    return leg;
}

} // namespace orderlegs
