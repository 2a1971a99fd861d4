#include "orders/OrderLegs.h"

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

} // namespace orderlegs
