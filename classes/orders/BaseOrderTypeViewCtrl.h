#pragma once
// The base of every order-type page (normal, OCO, IFD, IFO, streaming,
// time-specified, and the repeat-order page), and the narrow interface
// through which a page reaches the window that hosts it.
//
// A page is a view controller: the window creates it the first time its tab
// is chosen, sets its delegate and flags, then asks for its view. The page
// composes the window's input sub-views, checks the input, writes the
// window's three request legs and lists the rows of the confirmation; the
// window sends the order. The window drives a page only through the template
// operations below, in a fixed order:
//   tab chosen:   saveInputMultiOrderDto (old page), saveCurrentOrderRateViewCtrl,
//                 saveCurrentExpireType, ..., new page: isFirstLoad = true,
//                 checkValidActivatePriceView, loadInputMultiOrderDto,
//                 isNeedLoadActivePriceVCSetting
//   ordering:     isValidateInputMultiOrderDto, then saveInputMultiOrderDto and
//                 returnOrderConfirmDlg (when the confirmation box is ticked)
//   memory:       orderParamSetting set, then saveOrderParamSetting /
//                 loadOrderParamSetting
//   rates:        refreshStreaming (each side that moved), setBidValue
// GUI thread only.
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/OpenOrderParam.h"
#include "core/settings/OrderParamSetting.h"
#include "orders/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/ExpirationOrderViewCtrl.h"
#include "platform/Types.h"
#include "ui/kit/ViewController.h"

class ActivatePriceOpenOrderVC;
class AlertDlgCtrl;
class OrderRateView2Ctrl;
class OrderRateViewCtrl;
class OrderSettings;
class QComboBox;
class RadioMatrix;
class RateTrailOpenOrderVC;
struct PriceAndQuotationDtos;

// One row of the confirmation dialog: a label and a text value or an image
// (the sell/buy badge). A heading row has its text as the label and an empty
// value.
struct OrderConfirmItem
{
    QString label;
    OptionalText value;
    QImage image;

    static OrderConfirmItem withValue(const QString &label, const QString &value) { return {label, value, {}}; }
    static OrderConfirmItem withImage(const QString &label, const QImage &image) { return {label, std::nullopt, image}; }
};

// The rows of a confirmation dialog as a page lists them: one column
// (viewList), or two when rightViews is not empty and leftView names the row
// of viewList beside which the right column begins.
struct OrderConfirmDlgRows
{
    QList<OrderConfirmItem> viewList;
    qsizetype leftView = -1;
    QList<OrderConfirmItem> rightViews;
};

class BaseOrderTypeViewCtrl;

// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
class BaseOrderTypeViewCtrl : public ViewController,
                              public CurrencyPairAndLotNumberViewCtrlDelegate,
                              public ExpirationOrderViewCtrlDelegate
{
    Q_OBJECT
public:
    // The layout is named as the page class. orderType is -1 until the page
    // sets its own.
    explicit BaseOrderTypeViewCtrl(const QString &nibName, QWidget *parent = nullptr);
    ~BaseOrderTypeViewCtrl() override;

    // ---- Properties (plain values) ----
    BaseOrderTypeViewCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(BaseOrderTypeViewCtrlDelegate *delegate) { m_delegate = delegate; }
    // The window memory being saved or restored; the window sets it right
    // before saveOrderParamSetting or loadOrderParamSetting.
    const std::shared_ptr<OrderParamSetting> &orderParamSetting() const { return m_orderParamSetting; }
    void setOrderParamSetting(const std::shared_ptr<OrderParamSetting> &setting) { m_orderParamSetting = setting; }
    QWidget *orderRateContainerView() const { return m_orderRateContainerView; }
    CurrencyPairAndLotNumberViewCtrl *currencyPairAndLotNumberViewCtrl() const { return m_currencyPairAndLotNumberViewCtrl; }
    OrderRateViewCtrl *orderRateViewCtrl() const { return m_orderRateViewCtrl; }
    // Null on pages without an expiry.
    ExpirationOrderViewCtrl *expirationOrderViewCtrl() const { return m_expirationOrderViewCtrl; }
    // Cell tags 1 market, 2 limit, 3 stop, 9 trailing stop, 17 bid/ask stop-loss.
    RadioMatrix *radioExecutionCondition() const { return m_radioExecutionCondition; }
    bool isFirstLoad() const { return m_isFirstLoad; }
    void setIsFirstLoad(bool value) { m_isFirstLoad = value; }
    qint32 isFirstLoadCurrencyPair() const { return m_isFirstLoadCurrencyPair; }
    void setIsFirstLoadCurrencyPair(qint32 state) { m_isFirstLoadCurrencyPair = state; }
    bool didFirstOrderTypeVCLoad() const { return m_didFirstOrderTypeVCLoad; }
    void setDidFirstOrderTypeVCLoad(bool value) { m_didFirstOrderTypeVCLoad = value; }
    bool showBidAskStopLoss() const { return m_showBidAskStopLoss; }
    void setShowBidAskStopLoss(bool value) { m_showBidAskStopLoss = value; }
    qint32 orderType() const { return m_orderType; }
    void setOrderType(qint32 type) { m_orderType = type; }
    qint32 isSellBuyType() const { return m_isSellBuyType; }
    void setIsSellBuyType(qint32 side) { m_isSellBuyType = side; }
    const QString &format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }
    qint32 localDecimal() const { return m_localDecimal; }
    void setLocalDecimal(qint32 digits) { m_localDecimal = digits; }
    double bidValue() const { return m_bidValue; }
    void setBidValue(double bid) { m_bidValue = bid; }
    double askValue() const { return m_askValue; }
    void setAskValue(double ask) { m_askValue = ask; }

    // ---- Template operations ----
    // Stores the bid when it differs from bidValue, then the ask when it
    // differs from askValue (NaN counts as different).
    void setBidValue(double bid, double ask);
    // Writes the page's input into the window's legs; nothing in the base.
    virtual void saveInputMultiOrderDto();
    // Fills the controls from the legs; nothing in the base.
    virtual void loadInputMultiOrderDto();
    // Checks the input and shows the first failure through the window; false
    // in the base.
    virtual bool isValidateInputMultiOrderDto();
    // The rows of the confirmation of the order the page holds; none in the base.
    virtual OrderConfirmDlgRows returnOrderConfirmDlg();
    virtual void saveOrderParamSetting();
    virtual void loadOrderParamSetting();
    virtual void updateNextKeyView();
    virtual void disableComponents();
    // Shows or hides the window's activation-rate sub-view; nothing in the base.
    virtual void checkValidActivatePriceView();
    // A new pushed rate for the page (is bid, rose, new rate text, flash).
    virtual void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash);
    virtual void updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh);
    virtual void doSelectionExecutionCondition(RadioMatrix *matrix);
    // False in the base (the pages ask the window's operation instead).
    virtual bool isAvaiableCurrentOrderRateCtrl();
    // After loadInputMultiOrderDto: true makes the window restore its
    // activation-rate sub-view from the dialog memory. False in the base.
    virtual bool isNeedLoadActivePriceVCSetting();
    // True in the base: the window's pip line above the page is hidden.
    virtual bool isHiddenLblInfoOnTop();
    virtual void saveLSTCompositData();
    virtual void loadLSTCompositData();

    // ---- Operations every page uses ----
    // Empty texts in the leg's fields (acceptSpread only in the first leg).
    void eraseInputOrderDtoFirst();
    void eraseInputOrderDtoSecond();
    void eraseInputOrderDtoThird();
    // Takes the order-rate sub-view out of its container, clears its
    // delegate and gives it up; nothing when the page has none.
    std::unique_ptr<OrderRateViewCtrl> saveCurrentOrderRateViewCtrl();
    // The expiry radio's tag as text when it is 1, 3, 6 or 8; else (and on a
    // page without an expiry) nothing.
    OptionalText saveCurrentExpireType();
    // Keeps the expiry date (tag 8) or date, hour and minute (tag 6) in the
    // window's date-time record, made when the window has none.
    void saveDateTimeData();
    // The window's switch is on, its activation sub-view's box is ticked and
    // the execution condition is 2 or 3.
    bool isEnablingActivatePriceView() const;
    // The window's pip line with the empty text.
    void updateLblPipInfo();

    // ---- Sub-views' questions, answered from the window ----
    OptionalText getCurrencyPairIsSelected() override;
    // A pair text goes to the window; nothing is ignored.
    void setCurrencyPairIsSelected(const OptionalText &pairText) override;
    InputMultiOrderDto *getDtoFirst() override;
    std::shared_ptr<OpenOrderParam> getOpenOrderParam() override;
    void makeFirstResponderWithObject(QWidget *object) override;
    void loadHourAndMinute() override;
    // Nothing in the base; the pages with an expiry re-lay themselves out.
    void resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl) override;
    void viewBoundsDidChanged_ExpirationOrderViewCtrlDelegate(const QRect &bounds) override;
    // The pair sub-view's reports: nothing in the base.
    void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) override;
    void selectSellBuyWithObject(RadioMatrix *radioSellBuy) override;
    void selectCrossOrderWithObject(RadioMatrix *radioCrossOrder) override;
    void changeLotNumberAt(QLineEdit *lotField, qint32 lotNumber) override;

protected:
    // The page's sub-views and containers (each page sets its own).
    QWidget *m_orderRateContainerView = nullptr;
    CurrencyPairAndLotNumberViewCtrl *m_currencyPairAndLotNumberViewCtrl = nullptr;
    OrderRateViewCtrl *m_orderRateViewCtrl = nullptr;
    ExpirationOrderViewCtrl *m_expirationOrderViewCtrl = nullptr;
    RadioMatrix *m_radioExecutionCondition = nullptr;

private:
    BaseOrderTypeViewCtrlDelegate *m_delegate = nullptr;
    std::shared_ptr<OrderParamSetting> m_orderParamSetting;
    bool m_isFirstLoad = false;
    qint32 m_isFirstLoadCurrencyPair = 0;
    bool m_didFirstOrderTypeVCLoad = false;
    bool m_showBidAskStopLoss = false;
    qint32 m_orderType = -1;
    qint32 m_isSellBuyType = 0;
    QString m_format;
    qint32 m_localDecimal = 0;
    double m_bidValue = 0;
    double m_askValue = 0;
};
