#pragma once
// The record of one order dialog's inputs and window state, saved with the
// user's settings and read at the next start to reopen the dialog. One class
// serves the new-order window, the repeat-order, change-order and
// quick-order windows and the settle-all dialog: each fills the keys it needs
// and carries the rest with their defaults. 65 keys; the ones newer dialogs
// added are read only when an archive holds them, older archives keep their
// defaults.
//
// Made, read and written on the GUI thread.
#include <QDateTime>
#include <QRectF>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include "core/OrderDialogsSetting.h"
#include "platform/KeyedArchive.h"

class OrderParamSetting : public platform::ArchivedObject, public OrderDialogKind
{
    CVN_ARCHIVED(OrderParamSetting)
public:
    // Zero values: nil texts and dates, 0, false, the zero rectangle (what a
    // decode starts from, and the base of a copy).
    OrderParamSetting() = default;
    // A record with the defaults of every key; both dates are now.
    static std::shared_ptr<OrderParamSetting> initWithDefaultValue();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // OrderDialogKind
    qint32 orderDialogType() const override { return dialogType; }

    // Reserved: nothing writes it.
    platform::ObjectPtr orderTypeViewCtrl;
    // OrderDialogKind values.
    qint32 dialogType = 0;
    // The page shown: 0 normal, 1 OCO, 2 IFD, 3 IFO, 4 streaming, 5 time-specified.
    qint32 orderMethod = 0;
    // Reserved: nothing writes it.
    QVariant orderType;
    OptionalText currencyPair;
    // Selected index of a quick-order window's pair-link pop-up.
    qint32 currencyPairLinkType = 0;
    // Cross-order radio tag: 1 yes, 2 no.
    qint32 crossOrder = 0;
    OptionalText lotNumber;
    OptionalText allowSlip;
    OptionalText allowableSpread;
    bool showAllowableSpread = false;
    bool showBidAskStopLossExecCond = false;
    // Stored in single precision.
    double windowScale = 0;
    bool boldTextStyle = false;
    qint32 aggregationTarget = 0;
    // Side radio tags (1 buy, 2 sell) of the three legs.
    qint32 sellBuy1 = 0;
    qint32 sellBuy2 = 0;
    qint32 sellBuy3 = 0;
    OptionalText pipLimit;
    OptionalText pipStoploss;
    OptionalText pipTrail;
    // Rate radio tags (10 price, 11 difference) of the first and second legs.
    qint32 radioRateType = 0;
    qint32 radioRateType2 = 0;
    OptionalText rate1;
    OptionalText rateDiff1;
    OptionalText rate2;
    OptionalText rateDiff2;
    OptionalText rate3;
    OptionalText rateTrail;
    OptionalText rateTrail2;
    bool checkCbCloseDlg = false;
    bool checkPipLimit = false;
    bool checkPipStoplossTrail = false;
    bool checkPipStoploss = false;
    bool checkPipTrail = false;
    bool checkPipBidAskStoploss = false;
    // Execution-condition radio tags of the three legs.
    qint32 executeCondition1 = 0;
    qint32 executeCondition2 = 0;
    qint32 executeCondition3 = 0;
    // Expiry radio tag: 1 the day, 3 until cancelled, 6 date and time, 8 date.
    qint32 orderExpireType = 0;
    std::optional<QDateTime> orderExpireDate;
    OptionalText orderExpireHour;
    OptionalText orderExpireMinute;
    OptionalText repeatInterval;
    std::optional<QDateTime> repeatEndDate;
    bool checkRemainDialog = false;
    bool checkRemainDialogStreaming = false;
    bool checkShowConfirm = false;
    bool checkShowDotenButton = false;
    bool checkShowDotenConfirmScreen = false;
    // 0 normal, 7 kept on top.
    qint32 windowLevel = 0;
    bool isSDI = false;
    bool isActivatePriceVisible = false;
    // In screen coordinates.
    QRectF windowFrame;
    qint32 closeDlgStatus = 0;
    // The display-area list of the horizontal quick-order window.
    std::optional<QVariantList> horizontalMenu;
    bool isSaveCurrentActivatePriceVC = false;
    bool isCbEnableActivatePrice = false;
    OptionalText activatePriceStr;
    double activatePriceDouble = 0;
    qint64 radioRateTagDONE = 0;
    OptionalText rateStrDONE;
    OptionalText rateDiffStrDONE;
    qint64 radioRateTagOCO = 0;
    qint64 exeConditionOCO2 = 0;
};
CVN_REGISTER_ARCHIVED(OrderParamSetting)
