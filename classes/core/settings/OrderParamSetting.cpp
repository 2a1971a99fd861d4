#include "core/settings/OrderParamSetting.h"

namespace {

// How a key is read: always (a missing key gives the zero value), or only
// when the archive holds it (otherwise the key's default).
enum Read { Always, IfPresent };

// Every key but "sWindowScale" (a double stored in single precision, below):
// field, archive key, how it is read. The coder kind follows the field's type.
#define CVN_ORDER_PARAM_KEYS(X)                                              \
    X(orderTypeViewCtrl, "sOrderTypeViewCtrl", Always)                       \
    X(dialogType, "sDialogType", Always)                                     \
    X(orderMethod, "sOrderMethod", Always)                                   \
    X(orderType, "sOrderType", Always)                                       \
    X(currencyPair, "sCurrencyPair", Always)                                 \
    X(currencyPairLinkType, "sCurrencyPairLinkType", IfPresent)              \
    X(crossOrder, "sCrossOrder", Always)                                     \
    X(lotNumber, "sLotNumber", Always)                                       \
    X(allowSlip, "sAllowSlip", Always)                                       \
    X(allowableSpread, "sAllowableSpread", IfPresent)                        \
    X(showAllowableSpread, "sShowAllowableSpread", IfPresent)                \
    X(showBidAskStopLossExecCond, "sShowBidAskStopLossExecCond", IfPresent)  \
    X(boldTextStyle, "sBoldTextStyle", IfPresent)                            \
    X(aggregationTarget, "sAggregationTarget", IfPresent)                    \
    X(sellBuy1, "sSellBuy1", Always)                                         \
    X(sellBuy2, "sSellBuy2", Always)                                         \
    X(sellBuy3, "sSellBuy3", Always)                                         \
    X(pipLimit, "sPipLimit", Always)                                         \
    X(pipStoploss, "sPipStoploss", Always)                                   \
    X(pipTrail, "sPipTrail", Always)                                         \
    X(radioRateType, "sRadioType", Always)                                   \
    X(radioRateType2, "sRadioType2", Always)                                 \
    X(rate1, "sRate1", Always)                                               \
    X(rateDiff1, "sRateDiff1", Always)                                       \
    X(rate2, "sRate2", Always)                                               \
    X(rateDiff2, "sRateDiff2", Always)                                       \
    X(rate3, "sRate3", Always)                                               \
    X(rateTrail, "sRateTrail", Always)                                       \
    X(rateTrail2, "sRateTrail2", Always)                                     \
    X(checkCbCloseDlg, "sCheckCbCloseDlg", Always)                           \
    X(checkPipLimit, "sCheckPipLimit", Always)                               \
    X(checkPipStoplossTrail, "sCheckPipStoplossTrail", Always)               \
    X(checkPipStoploss, "sCheckPipStoploss", Always)                         \
    X(checkPipTrail, "sCheckPipTrail", Always)                               \
    X(checkPipBidAskStoploss, "sCheckPipBidAskStoploss", IfPresent)          \
    X(executeCondition1, "sExecuteCondition1", Always)                       \
    X(executeCondition2, "sExecuteCondition2", Always)                       \
    X(executeCondition3, "sExecuteCondition3", Always)                       \
    X(orderExpireType, "sOrderExpireType", Always)                           \
    X(orderExpireDate, "sOrderExpireDate", Always)                           \
    X(orderExpireHour, "sOrderExpireHour", Always)                           \
    X(orderExpireMinute, "sOrderExpireMinute", Always)                       \
    X(repeatInterval, "sRepeatInterval", Always)                             \
    X(repeatEndDate, "sRepeatEndDate", Always)                               \
    X(checkRemainDialog, "sCheckRemainDialog", Always)                       \
    X(checkRemainDialogStreaming, "sCheckRemainDialogStreaming", Always)     \
    X(checkShowConfirm, "sCheckShowConfirm", Always)                         \
    X(checkShowDotenButton, "sCheckShowDotenButton", IfPresent)              \
    X(checkShowDotenConfirmScreen, "sCheckShowDotenConfirmScreen", IfPresent) \
    X(windowLevel, "sWindowLevel", Always)                                   \
    X(isSDI, "sIsSDI", Always)                                               \
    X(isActivatePriceVisible, "sIsActivatePriceVisible", IfPresent)          \
    X(windowFrame, "sWindowFrame", Always)                                   \
    X(closeDlgStatus, "sCloseDlgStatus", IfPresent)                          \
    X(horizontalMenu, "sHorizontalMenu", Always)                             \
    X(isSaveCurrentActivatePriceVC, "sIsSaveCurrentActivatePriceVC", IfPresent) \
    X(isCbEnableActivatePrice, "sIsCbEnableActivatePrice", IfPresent)        \
    X(activatePriceStr, "sActivatePriceStr", IfPresent)                      \
    X(activatePriceDouble, "sActivatePriceDouble", IfPresent)                \
    X(radioRateTagDONE, "sRadioRateTagDone", IfPresent)                      \
    X(rateStrDONE, "sRateStrDONE", IfPresent)                                \
    X(rateDiffStrDONE, "sRateDiffStrDONE", IfPresent)                        \
    X(radioRateTagOCO, "sRadioRateTagOCO", IfPresent)                        \
    X(exeConditionOCO2, "sExeConditionOCO2", IfPresent)

const QString kWindowScale = QStringLiteral("sWindowScale");

using platform::KeyedArchiver;
using platform::KeyedUnarchiver;

void put(KeyedArchiver &c, const QString &k, qint32 v) { c.encodeInt32(v, k); }
void put(KeyedArchiver &c, const QString &k, qint64 v) { c.encodeInteger(v, k); }
void put(KeyedArchiver &c, const QString &k, bool v) { c.encodeBool(v, k); }
void put(KeyedArchiver &c, const QString &k, double v) { c.encodeDouble(v, k); }
void put(KeyedArchiver &c, const QString &k, const OptionalText &v) { c.encodeString(v, k); }
void put(KeyedArchiver &c, const QString &k, const std::optional<QDateTime> &v) { c.encodeDate(v, k); }
void put(KeyedArchiver &c, const QString &k, const QRectF &v) { c.encodeRect(v, k); }
void put(KeyedArchiver &c, const QString &k, const QVariant &v) { c.encodeVariant(v, k); }
void put(KeyedArchiver &c, const QString &k, const platform::ObjectPtr &v) { c.encodeObject(v, k); }
void put(KeyedArchiver &c, const QString &k, const std::optional<QVariantList> &v)
{
    c.encodeVariant(v ? QVariant(*v) : QVariant(), k);
}

void get(const KeyedUnarchiver &c, const QString &k, qint32 &v) { v = c.decodeInt32ForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, qint64 &v) { v = c.decodeIntegerForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, bool &v) { v = c.decodeBoolForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, double &v) { v = c.decodeDoubleForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, OptionalText &v) { v = c.decodeStringForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, std::optional<QDateTime> &v) { v = c.decodeDateForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, QRectF &v) { v = c.decodeRectForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, platform::ObjectPtr &v) { v = c.decodeObjectForKey(k); }
void get(const KeyedUnarchiver &c, const QString &k, QVariant &v)
{
    // A number; anything else reads as none.
    const QVariant stored = c.decodeVariantForKey(k);
    const int type = stored.typeId();
    const bool number = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double
                        || type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::Bool;
    v = number ? stored : QVariant();
}
void get(const KeyedUnarchiver &c, const QString &k, std::optional<QVariantList> &v)
{
    const QVariant stored = c.decodeVariantForKey(k);
    if (stored.typeId() == QMetaType::QVariantList)
        v = stored.toList();
    else
        v.reset();
}

} // namespace

std::shared_ptr<OrderParamSetting> OrderParamSetting::initWithDefaultValue()
{
    auto s = std::make_shared<OrderParamSetting>();
    const QString empty = QLatin1String("");
    const QDateTime now = QDateTime::currentDateTime();
    s->orderMethod = -1;
    s->currencyPair = empty;
    s->currencyPairLinkType = 0;
    s->crossOrder = 0;
    s->lotNumber = empty;
    s->allowSlip = empty;
    s->allowableSpread = empty;
    s->windowScale = 1.0;
    s->pipLimit = empty;
    s->pipStoploss = empty;
    s->pipTrail = empty;
    s->radioRateType = -1;
    s->radioRateType2 = -1;
    s->rate1 = empty;
    s->rateDiff1 = empty;
    s->rate2 = empty;
    s->rateDiff2 = empty;
    s->rateTrail = empty;
    s->rateTrail2 = empty;
    s->executeCondition1 = -1;
    s->executeCondition2 = -1;
    s->executeCondition3 = -1;
    s->orderExpireType = 0;
    s->orderExpireDate = now;
    s->orderExpireHour = empty;
    s->orderExpireMinute = empty;
    s->repeatInterval = empty;
    s->repeatEndDate = now;
    s->closeDlgStatus = 1;
    s->activatePriceStr = empty;
    s->activatePriceDouble = 0;
    s->radioRateTagDONE = 10;
    s->rateStrDONE = empty;
    s->rateDiffStrDONE = empty;
    s->radioRateTagOCO = 10;
    s->exeConditionOCO2 = 3;
    return s;
}

void OrderParamSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
#define CVN_PUT(field, key, read) put(coder, QStringLiteral(key), field);
    CVN_ORDER_PARAM_KEYS(CVN_PUT)
#undef CVN_PUT
    coder.encodeFloat(float(windowScale), kWindowScale);
}

void OrderParamSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // The keys read only when present fall back to the defaults.
    const std::shared_ptr<OrderParamSetting> defaults = initWithDefaultValue();
#define CVN_GET(field, key, read)                                        \
    if (read == Always || coder.containsValueForKey(QStringLiteral(key))) \
        get(coder, QStringLiteral(key), field);                         \
    else                                                                \
        field = defaults->field;
    CVN_ORDER_PARAM_KEYS(CVN_GET)
#undef CVN_GET
    windowScale = coder.containsValueForKey(kWindowScale) ? double(coder.decodeFloatForKey(kWindowScale))
                                                          : defaults->windowScale;
}
