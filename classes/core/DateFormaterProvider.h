#pragma once
// The five date formatters shared by the whole program, made once on first
// use (also under concurrent first use). Each uses the neutral locale and the
// machine's time zone and is its own lock: hold lock() while setting its
// pattern and converting.
#include "core/DateFormatter.h"

class DateFormaterProvider
{
public:
    static DateFormatter &dateFormaterWithyyyyMMddFormat();       // "yyyyMMdd"
    static DateFormatter &dateFormaterWithyyyyMMddHHmmFormat();   // "yyyyMMddHHmm"
    static DateFormatter &dateFormaterWithyyyyMMddHHmmssFormat(); // "yyyyMMddHHmmss"
    // No fixed pattern: every use sets its pattern first, under the lock.
    static DateFormatter &dateFormaterWithCustomFormat();
    static DateFormatter &dateFormaterWithDateTimeFormat();       // "yy/MM/dd HH:mm:ss"

    DateFormaterProvider() = delete;
};
