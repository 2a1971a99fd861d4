#include "chartmodel/records/ChartSettingDisplayDlg.h"

namespace {
const QString kAveragePriceDisplayPosition = QStringLiteral("averagePriceDisplayPositionKey");
}

void ChartSettingDisplayDlg::encodeWithCoder(platform::KeyedArchiver &coder) const
{
#define CVN_ENCODE_FLAG(field, key, def, guarded) coder.encodeBool(field, QStringLiteral(key));
    CVN_CHART_DISPLAY_DLG_FLAGS(CVN_ENCODE_FLAG)
#undef CVN_ENCODE_FLAG
    coder.encodeInt32(averagePriceDisplayPosition, kAveragePriceDisplayPosition);
}

void ChartSettingDisplayDlg::initWithCoder(const platform::KeyedUnarchiver &coder)
{
#define CVN_DECODE_FLAG(field, key, def, guarded)                            \
    field = guarded && !coder.containsValueForKey(QStringLiteral(key)) ? def \
                                                                       : coder.decodeBoolForKey(QStringLiteral(key));
    CVN_CHART_DISPLAY_DLG_FLAGS(CVN_DECODE_FLAG)
#undef CVN_DECODE_FLAG
    // The pane puts the label on the price axis for every value but 0: a
    // stored value other than 0 reads as 1, the one other place there is.
    averagePriceDisplayPosition = coder.containsValueForKey(kAveragePriceDisplayPosition)
            && coder.decodeInt32ForKey(kAveragePriceDisplayPosition) == 0
        ? 0
        : 1;
}
