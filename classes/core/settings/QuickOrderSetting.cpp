/*
 * Creates and archives the quick-order preferences. The switches are handled by expanding one
 * field list for defaults, encoding and decoding, so a switch added to that list is covered in all
 * three, while the two numbers are written out by hand.
 */
#include "core/settings/QuickOrderSetting.h"

namespace {
const QString kDefaultOrderScreen = QStringLiteral("cbDefaultOrderScreenKey");
const QString kAllCloseOrderMethod = QStringLiteral("allCloseOrderTypeKey");
const QString kCommonItem = QStringLiteral("cbCommonItemKey");
} // namespace

std::shared_ptr<QuickOrderSetting> QuickOrderSetting::initWithDefault()
{
    auto s = std::make_shared<QuickOrderSetting>();
#define CVN_DEFAULT_BOOL(field, def) s->field = def;
    CVN_QUICK_ORDER_BOOLS(CVN_DEFAULT_BOOL)
#undef CVN_DEFAULT_BOOL
    s->cbDefaultOrderScreen = 1;
    s->allCloseOrderMethod = 0;
    return s;
}

void QuickOrderSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
// The key is made from the field's name, so cbLargeItem is stored under "cbLargeItemKey". Renaming
// a field therefore changes its stored key.
#define CVN_ENCODE_BOOL(field, def) coder.encodeBool(field, QStringLiteral(#field "Key"));
    CVN_QUICK_ORDER_BOOLS(CVN_ENCODE_BOOL)
#undef CVN_ENCODE_BOOL
    coder.encodeInt32(cbDefaultOrderScreen, kDefaultOrderScreen);
    coder.encodeInt32(allCloseOrderMethod, kAllCloseOrderMethod);
}

void QuickOrderSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // This one key stands for the whole group. If it is missing, the screen becomes 1; if it is
    // present, each value is read as stored, with no default filled in.
    if (!coder.containsValueForKey(kCommonItem)) {
        // Archived before the quick-order settings existed: all defaults.
        if (auto d = initWithDefault()) {
#define CVN_COPY_BOOL(field, def) field = d->field;
            CVN_QUICK_ORDER_BOOLS(CVN_COPY_BOOL)
#undef CVN_COPY_BOOL
            cbDefaultOrderScreen = d->cbDefaultOrderScreen;
            allCloseOrderMethod = d->allCloseOrderMethod;
        }
        return;
    }
#define CVN_DECODE_BOOL(field, def) field = coder.decodeBoolForKey(QStringLiteral(#field "Key"));
    CVN_QUICK_ORDER_BOOLS(CVN_DECODE_BOOL)
#undef CVN_DECODE_BOOL
    cbDefaultOrderScreen = coder.decodeInt32ForKey(kDefaultOrderScreen);
    allCloseOrderMethod = coder.decodeInt32ForKey(kAllCloseOrderMethod);
}
