#include "WebService/dto/DateTimeData.h"

namespace {
bool notEmpty(const OptionalText &t) { return t && !t->isEmpty(); }
} // namespace

DateTimeData DateTimeData::initWithDefault()
{
    DateTimeData r;
    r.eraseDateTimeData();
    return r;
}

void DateTimeData::eraseDateTimeData()
{
    dateNormal = QStringLiteral("");
    hourNormal = QStringLiteral("");
    minuteNormal = QStringLiteral("");
    dateTimeSpecified = QStringLiteral("");
    hourTimeSpecified = QStringLiteral("");
    minuteTimeSpecified = QStringLiteral("");
}

bool DateTimeData::isHaveTime() const
{
    return notEmpty(hourTimeSpecified) || notEmpty(minuteTimeSpecified);
}

bool DateTimeData::isHaveData() const
{
    return notEmpty(dateTimeSpecified) || notEmpty(hourTimeSpecified) || notEmpty(minuteTimeSpecified);
}

bool DateTimeData::isHaveDataNormal() const
{
    return notEmpty(dateNormal) || notEmpty(hourNormal) || notEmpty(minuteNormal);
}
