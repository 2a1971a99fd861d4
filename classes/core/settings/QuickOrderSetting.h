#pragma once
// What the quick-order windows (large, standard, horizontal) open with,
// which of them opens by default, how "settle all of this pair" runs, and
// the reversal button.
#include "platform/KeyedArchive.h"

// field, default
#define CVN_QUICK_ORDER_BOOLS(X)          \
    X(cbCommonItem, true)                 \
    X(cbLargeItem, false)                 \
    X(cbLargeSubItem1, false)             \
    X(cbLargeSubItem2, false)             \
    X(cbLargeSubItem3, false)             \
    X(cbMediumItem, false)                \
    X(cbMediumSubItem1, false)            \
    X(cbMediumSubItem2, false)            \
    X(cbMediumSubItem3, false)            \
    X(cbHorizontalItem1, true)            \
    X(cbHorizontalItem2, true)            \
    X(cbHorizontalItem3, true)            \
    X(cbHorizontalItem4, true)            \
    X(cbHorizontalItem5, true)            \
    X(cbHorizontalItem6, true)            \
    X(cbHorizontalItem6_SubItem1, false)  \
    X(cbHorizontalItem6_SubItem2, false)  \
    X(cbHorizontalItem6_SubItem3, false)  \
    X(cbShowDotenButton, false)           \
    X(cbShowDotenConfirmScreen, true)

class QuickOrderSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(QuickOrderSetting)
public:
    enum DefaultScreen : qint32 { LargeScreen = 0, StandardScreen = 1, HorizontalScreen = 2 };

    static std::shared_ptr<QuickOrderSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // The window the rate screens and charts open: any value but 1 and 2 is the large one.
    DefaultScreen defaultScreen() const
    {
        return cbDefaultOrderScreen == 1 ? StandardScreen : cbDefaultOrderScreen == 2 ? HorizontalScreen : LargeScreen;
    }

#define CVN_DECLARE_BOOL(field, def) bool field = false;
    CVN_QUICK_ORDER_BOOLS(CVN_DECLARE_BOOL)
#undef CVN_DECLARE_BOOL
    qint32 cbDefaultOrderScreen = 0;   // 0 large, 1 standard, 2 horizontal
    qint32 allCloseOrderMethod = 0;    // 0 market, 1 streaming
};
CVN_REGISTER_ARCHIVED(QuickOrderSetting)
