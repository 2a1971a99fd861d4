#pragma once
// What an order-type page may ask of the window that hosts it (the window's
// side of the page protocol). The order window's page host answers it; the
// tests answer it with a stand-in. GUI thread.
#include <QList>
#include <memory>
#include <optional>

#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/OpenOrderParam.h"
#include "core/settings/OrderParamSetting.h"
#include "platform/Types.h"

class ActivatePriceOpenOrderVC;
class AlertDlgCtrl;
class BaseOrderTypeViewCtrl;
class OrderRateView2Ctrl;
class OrderRateViewCtrl;
class OrderSettings;
class QComboBox;
class QWidget;
class RadioMatrix;
class RateTrailOpenOrderVC;
struct PriceAndQuotationDtos;

// What a page may ask of its window (the window's side of the page protocol).
// Every operation is answered; the window keeps no other state for the
// properties than their plain values.
class BaseOrderTypeViewCtrlDelegate
{
public:
    virtual ~BaseOrderTypeViewCtrlDelegate() = default;

    // Lays the window out again for the page's new height.
    virtual void resizeLayoutAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl) = 0;
    // Chains the keyboard focus through the views (at least one), then the
    // window's own option boxes and buttons, and back to the first view.
    virtual void updateNextKeyViewListAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, const QList<QWidget *> &views) = 0;
    // The side chosen (side radio: tag 1 buy, 2 sell): the rate header's side mark.
    virtual void choiceSellBuyAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioSellBuy) = 0;
    // The pair chosen (the pair pop-up): the menu entry, the rate header.
    virtual void choiceCurrencyPairAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, QComboBox *popupCurrencyPair) = 0;
    virtual void choiceCrossOrderAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioCrossOrder) = 0;
    virtual void choiceExecutionConditionAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radio) = 0;
    virtual void choiceRadioSellBuy2AtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radio) = 0;
    // Shows the page's input error over the window; returns once it is closed.
    virtual void validateAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, std::unique_ptr<AlertDlgCtrl> alert) = 0;
    // The streaming page's price click: the window places the order.
    virtual void mouseLeftClick() = 0;
    // Puts the hour and minute held from the previous page into the current
    // page's expiry time fields, when they show and something is held.
    virtual void loadHourAndMinute() = 0;
    // Makes the control the window's focus; a control of another window is ignored.
    virtual void makeFirstResponderWithObject(QWidget *object) = 0;

    // The order-rate sub-view the previous page gave up, handed over once
    // (nothing when none is held).
    virtual std::unique_ptr<OrderRateViewCtrl> getCurrentOrderRateCtrl() = 0;
    virtual bool isAvaiableCurrentOrderRateCtrl() = 0;
    // The window's own sub-views, made (and their views loaded) on the first
    // request and kept for the window's life; a page moves their views into
    // its containers, the window keeps no ownership beyond Qt's parent.
    virtual OrderRateView2Ctrl *getCurrentOrderRateDONE() = 0;
    virtual OrderRateView2Ctrl *getCurrentOrderRateOCO1() = 0;
    virtual OrderRateView2Ctrl *getCurrentOrderRateOCO2() = 0;
    virtual ActivatePriceOpenOrderVC *getCurrentActivatePriceOpenOrderVC() = 0;
    virtual RateTrailOpenOrderVC *getCurrentRateTrailOpenOrderVC() = 0;
    virtual RateTrailOpenOrderVC *getCurrentRateTrail2OpenOrderVC() = 0;

    // The pip line above the page shows the text; hidden when the current
    // page's isHiddenLblInfoOnTop answers true.
    virtual void updateLblPipInfo(const QString &text) = 0;
    // The parameters the window was opened with, or null.
    virtual std::shared_ptr<OpenOrderParam> getOpenOrderParam() = 0;

    // ---- Properties ----
    // The window's own copy of the order settings.
    virtual std::shared_ptr<OrderSettings> localOrderSettings() = 0;
    // A rate record slot the new-order pages do not use.
    virtual std::shared_ptr<const PriceAndQuotationDtos> pDto() = 0;
    virtual void setPDto(const std::shared_ptr<const PriceAndQuotationDtos> &dto) = 0;
    // The three request legs, owned by the window.
    virtual InputMultiOrderDto &inputOrderDtoFirst() = 0;
    virtual InputMultiOrderDto &inputOrderDtoSecond() = 0;
    virtual InputMultiOrderDto &inputOrderDtoThird() = 0;
    // The date and time carried between pages (nothing until a page makes one).
    virtual std::optional<DateTimeData> &dateTimeData() = 0;
    // The settlement inputs the time-specified and streaming pages hold for
    // each other (null until a page makes one).
    virtual std::shared_ptr<OrderParamSetting> lstCompositData() = 0;
    virtual void setLstCompositData(const std::shared_ptr<OrderParamSetting> &data) = 0;
    virtual bool isBusyToOrder() = 0;
    virtual void setIsBusyToOrder(bool busy) = 0;
    virtual bool isChoiceNewCurrencyPairFromStreaming() = 0;
    virtual void setIsChoiceNewCurrencyPairFromStreaming(bool chosen) = 0;
    // The pair text last chosen on any page.
    virtual OptionalText currencyPairIsSelected() = 0;
    virtual void setCurrencyPairIsSelected(const QString &pairText) = 0;
    virtual bool isSelectCPairWhenMarketOrTrail() = 0;
    virtual void setIsSelectCPairWhenMarketOrTrail(bool selected) = 0;
    // The title-bar switch of the activation-rate sub-view.
    virtual bool isActivatePriceVisible() = 0;
};
