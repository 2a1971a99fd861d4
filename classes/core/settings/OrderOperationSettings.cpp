#include "core/settings/OrderOperationSettings.h"

namespace {
#define CVN_KEY(field) const QString k_##field = QStringLiteral(#field "Key");
CVN_KEY(orderDlg)
CVN_KEY(orderDlgStreaming)
CVN_KEY(confirmScreen)
CVN_KEY(confirmAllClose)
CVN_KEY(confirmScreenStreaming)
CVN_KEY(dealAcceptance)
CVN_KEY(dealAcceptancePackageOrder)
CVN_KEY(oneClick)
CVN_KEY(oneClickDotenOrder)
CVN_KEY(positionLock)
CVN_KEY(allowableSpread)
CVN_KEY(notDisplayAllowableSpreadAlert)
CVN_KEY(notDisplayRepeatDesignatedAlert)
CVN_KEY(notDisplayOver8ChartWarning)
CVN_KEY(bidAskStopLoss)
CVN_KEY(swapPointTransfer)
CVN_KEY(singleClose)
CVN_KEY(closeSeq)
CVN_KEY(closeOption)
CVN_KEY(linkSetting)
#undef CVN_KEY
// Keys of older archives, read only as fallbacks and never written.
const QString kOldIsFIFOCloseSeq = QStringLiteral("isFIFOCloseSeqKey");
const QString kOldIsNoResponseCloseOption = QStringLiteral("isNoResponseCloseOptionKey");

bool boolIfPresent(const platform::KeyedUnarchiver &coder, const QString &key)
{
    return coder.containsValueForKey(key) && coder.decodeBoolForKey(key);
}

qint32 intIfPresent(const platform::KeyedUnarchiver &coder, const QString &key)
{
    return coder.containsValueForKey(key) ? coder.decodeInt32ForKey(key) : 0;
}

// The value under the key; else 1/2 from the older yes/no key; else 1.
qint32 withOldYesNo(const platform::KeyedUnarchiver &coder, const QString &key, const QString &oldKey)
{
    if (coder.containsValueForKey(key)) return coder.decodeInt32ForKey(key);
    if (coder.containsValueForKey(oldKey)) return coder.decodeBoolForKey(oldKey) ? 1 : 2;
    return 1;
}
} // namespace

std::shared_ptr<OrderOperationSettings> OrderOperationSettings::initWithDefault()
{
    auto s = std::make_shared<OrderOperationSettings>();
    s->confirmScreen = true;
    s->confirmAllClose = true;
    s->dealAcceptance = true;
    s->singleClose = 1;
    s->closeSeq = 1;
    s->closeOption = 1;
    s->linkSetting = 0;
    return s;
}

void OrderOperationSettings::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(orderDlg, k_orderDlg);
    coder.encodeBool(orderDlgStreaming, k_orderDlgStreaming);
    coder.encodeBool(confirmScreen, k_confirmScreen);
    coder.encodeBool(confirmAllClose, k_confirmAllClose);
    coder.encodeBool(confirmScreenStreaming, k_confirmScreenStreaming);
    coder.encodeBool(dealAcceptance, k_dealAcceptance);
    coder.encodeBool(dealAcceptancePackageOrder, k_dealAcceptancePackageOrder);
    coder.encodeBool(oneClick, k_oneClick);
    coder.encodeBool(oneClickDotenOrder, k_oneClickDotenOrder);
    coder.encodeBool(positionLock, k_positionLock);
    coder.encodeBool(allowableSpread, k_allowableSpread);
    coder.encodeBool(notDisplayAllowableSpreadAlert, k_notDisplayAllowableSpreadAlert);
    coder.encodeBool(notDisplayRepeatDesignatedAlert, k_notDisplayRepeatDesignatedAlert);
    coder.encodeBool(notDisplayOver8ChartWarning, k_notDisplayOver8ChartWarning);
    coder.encodeBool(bidAskStopLoss, k_bidAskStopLoss);
    coder.encodeBool(swapPointTransfer, k_swapPointTransfer);
    coder.encodeInt32(singleClose, k_singleClose);
    coder.encodeInt32(closeSeq, k_closeSeq);
    coder.encodeInt32(closeOption, k_closeOption);
    coder.encodeInt32(linkSetting, k_linkSetting);
}

void OrderOperationSettings::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    orderDlg = coder.decodeBoolForKey(k_orderDlg);
    orderDlgStreaming = coder.decodeBoolForKey(k_orderDlgStreaming);
    confirmScreen = coder.decodeBoolForKey(k_confirmScreen);
    confirmScreenStreaming = coder.decodeBoolForKey(k_confirmScreenStreaming);
    confirmAllClose = coder.decodeBoolForKey(k_confirmAllClose);
    dealAcceptance = coder.decodeBoolForKey(k_dealAcceptance);
    singleClose = coder.decodeInt32ForKey(k_singleClose);
    oneClick = coder.decodeBoolForKey(k_oneClick);

    dealAcceptancePackageOrder = boolIfPresent(coder, k_dealAcceptancePackageOrder);
    oneClickDotenOrder = boolIfPresent(coder, k_oneClickDotenOrder);
    positionLock = boolIfPresent(coder, k_positionLock);
    allowableSpread = boolIfPresent(coder, k_allowableSpread);
    notDisplayAllowableSpreadAlert = boolIfPresent(coder, k_notDisplayAllowableSpreadAlert);
    notDisplayRepeatDesignatedAlert = boolIfPresent(coder, k_notDisplayRepeatDesignatedAlert);
    notDisplayOver8ChartWarning = boolIfPresent(coder, k_notDisplayOver8ChartWarning);
    linkSetting = intIfPresent(coder, k_linkSetting);
    bidAskStopLoss = boolIfPresent(coder, k_bidAskStopLoss);
    swapPointTransfer = boolIfPresent(coder, k_swapPointTransfer);

    closeSeq = withOldYesNo(coder, k_closeSeq, kOldIsFIFOCloseSeq);
    closeOption = withOldYesNo(coder, k_closeOption, kOldIsNoResponseCloseOption);
}
