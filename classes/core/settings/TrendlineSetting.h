/*
 * Holds the drawing defaults as two lists of field, default and fallback, from which the class
 * declares its members and the source file generates creation, encoding and decoding. A line added
 * to a list thus becomes a member that is declared, set, stored and restored without further
 * edits. The macro passed as X must take three arguments, and is defined just before its use and
 * undefined after it.
 */
#pragma once
// The properties a newly drawn chart object starts with, per drawing tool.
#include "platform/KeyedArchive.h"

// field, default, fallback when the key is absent
#define CVN_TRENDLINE_BOOLS(X)                      \
    X(showStartExtendLine, false, false)            \
    X(showEndExtendLine, false, false)              \
    X(showFiboRetraceLevelDefault, true, true)      \
    X(showFiboRetraceLevel00_0, true, true)         \
    X(showFiboRetraceLevel23_6, false, false)       \
    X(showFiboRetraceLevel38_2, true, true)         \
    X(showFiboRetraceLevel50_0, true, true)         \
    X(showFiboRetraceLevel61_8, true, true)         \
    X(showFiboRetraceLevel78_6, false, false)       \
    X(showFiboRetraceLevel100_0, true, true)        \
    X(showFiboRetraceLevel161_8, true, true)        \
    X(showFiboRetraceLevel261_8, true, true)        \
    X(showFiboRetraceLevel423_6, true, true)        \
    X(showFiboExpanLevelDefault, true, true)        \
    X(showFiboExpanLevel61_8, true, true)           \
    X(showFiboExpanLevel100_0, true, true)          \
    X(showFiboExpanLevel161_8, true, true)          \
    X(showFiboFanLevelDefault, true, true)          \
    X(showFiboFanLevel23_6, false, false)           \
    X(showFiboFanLevel38_2, true, false)            \
    X(showFiboFanLevel50_0, true, true)             \
    X(showFiboFanLevel61_8, true, true)             \
    X(showFiboFanLevel78_6, false, false)           \
    X(showFiboFanLevel100_0, false, false)

// These are 32-bit integers and share the name space of the flags above, since both lists expand
// into members of one class and into keys of one archive.
#define CVN_TRENDLINE_INTS(X)                       \
    X(startExtendLineStyle, 1, 1)                   \
    X(endExtendLineStyle, 1, 1)                     \
    X(straightDisplayType, 0, 0)                    \
    X(horizontalPriceAxis, 3, 3)                    \
    X(horDisplayType, 0, 0)                         \
    X(verticalTimeAxis, 3, 3)                       \
    X(verDisplayType, 0, 0)                         \
    X(fiboRetraceLevelDisplay, 1, 1)                \
    X(fiboRetraceLevelDisplayPosition, 0, 0)        \
    X(fiboRetraceDisplayType, 0, 0)                 \
    X(fiboExpanLevelDisplay, 1, 1)                  \
    X(fiboExpanLevelDisplayPosition, 0, 0)          \
    X(fiboExpanDisplayType, 0, 0)                   \
    X(fiboFanLevelDisplay, 1, 1)                    \
    X(fiboFanDisplayType, 0, 0)

class TrendlineSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(TrendlineSetting)
public:
    // Gives an object with the default column applied. Default and fallback differ for one entry:
    // showFiboFanLevel38_2 is true here, but false after decoding an archive that lacks its key.
    static std::shared_ptr<TrendlineSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

// The initial values are plain false and 0, not the list's defaults. An object made without
// initWithDefault or decoding has startExtendLineStyle 0, for example, where initWithDefault gives
// 1.
#define CVN_DECLARE_BOOL(field, def, fallback) bool field = false;
#define CVN_DECLARE_INT(field, def, fallback) qint32 field = 0;
    CVN_TRENDLINE_BOOLS(CVN_DECLARE_BOOL)
    CVN_TRENDLINE_INTS(CVN_DECLARE_INT)
#undef CVN_DECLARE_BOOL
#undef CVN_DECLARE_INT
};
CVN_REGISTER_ARCHIVED(TrendlineSetting)
