#include "core/DateFormaterProvider.h"

// Function-local statics are initialised once, also when two threads ask at once.

DateFormatter &DateFormaterProvider::dateFormaterWithyyyyMMddFormat()
{
    static DateFormatter formatter(QStringLiteral("yyyyMMdd"));
    return formatter;
}

DateFormatter &DateFormaterProvider::dateFormaterWithyyyyMMddHHmmFormat()
{
    static DateFormatter formatter(QStringLiteral("yyyyMMddHHmm"));
    return formatter;
}

DateFormatter &DateFormaterProvider::dateFormaterWithyyyyMMddHHmmssFormat()
{
    static DateFormatter formatter(QStringLiteral("yyyyMMddHHmmss"));
    return formatter;
}

DateFormatter &DateFormaterProvider::dateFormaterWithCustomFormat()
{
    static DateFormatter formatter;
    return formatter;
}

DateFormatter &DateFormaterProvider::dateFormaterWithDateTimeFormat()
{
    static DateFormatter formatter(QStringLiteral("yy/MM/dd HH:mm:ss"));
    return formatter;
}
