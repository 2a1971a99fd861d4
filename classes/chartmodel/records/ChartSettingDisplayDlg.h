#pragma once
// Which optional items one chart shows (comment, alert, position and order
// markers, turning-point prices and alert, the current-rate line, the
// average contract price lines) and where the average-price label sits.
#include "platform/KeyedArchive.h"

// field, archive key, value after creation, read only when the key is present
// (then the value after creation is the fallback, else off)
#define CVN_CHART_DISPLAY_DLG_FLAGS(X)                                          \
    X(displayComment, "displayCommentKey", true, false)                         \
    X(displayAlert, "displayAlertKey", true, false)                             \
    X(displayPosition, "displayPositionKey", false, false)                      \
    X(displayOpenOrder, "displayOpenOrderKey", false, false)                    \
    X(displayCloseOrder, "displayCloseOrderKey", false, false)                  \
    X(displayPriceAtTurningPoint, "displayPriceAtTurningPointKey", true, false) \
    X(displayTurningPointAlert, "displayTurningPointAlertKey", false, false)    \
    X(displayCurrentRate, "displayCurrentRateKey", true, false)                 \
    X(displayAverageContractPrice, "displayAverageContractPriceKey", false, true)

class ChartSettingDisplayDlg : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingDisplayDlg)
public:
    // The values after creation.
    ChartSettingDisplayDlg() = default;

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Starts from an empty record: absent flags read off, except the two
    // later keys (average contract price: off, label position: 1); a label
    // position other than 0 reads 1.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

#define CVN_DECLARE_FLAG(field, key, def, guarded) bool field = def;
    CVN_CHART_DISPLAY_DLG_FLAGS(CVN_DECLARE_FLAG)
#undef CVN_DECLARE_FLAG
    // 0 inside the chart area against its right edge; any other value on the
    // price axis.
    qint32 averagePriceDisplayPosition = 1;
};
CVN_REGISTER_ARCHIVED(ChartSettingDisplayDlg)
