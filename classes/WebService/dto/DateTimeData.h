#pragma once
// The date and time inputs of an order panel, kept while the user switches
// between panels. Never sent.
#include "platform/Types.h"

struct DateTimeData
{
    // Expiry date and time of a normal order.
    OptionalText dateNormal;
    OptionalText hourNormal;
    OptionalText minuteNormal;
    // Execution date and time of a time-specified order.
    OptionalText dateTimeSpecified;
    OptionalText hourTimeSpecified;
    OptionalText minuteTimeSpecified;

    // Every field "".
    static DateTimeData initWithDefault();
    // Sets all six fields to "".
    void eraseDateTimeData();
    // True when the time-specified hour or minute is not empty.
    bool isHaveTime() const;
    // True when any of the three time-specified fields is not empty.
    bool isHaveData() const;
    // True when any of the three normal fields is not empty.
    bool isHaveDataNormal() const;
};
