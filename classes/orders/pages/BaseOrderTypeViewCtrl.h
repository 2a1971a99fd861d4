#pragma once
// The base of every order-type page (normal, OCO, IFD, IFO, streaming,
// time-specified, and the repeat-order page). A page reaches the window that
// hosts it only through BaseOrderTypeViewCtrlDelegate.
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
#include <functional>
#include <memory>
#include <optional>

#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/OpenOrderParam.h"
#include "core/settings/OrderParamSetting.h"
#include "orders/pages/BaseOrderTypeViewCtrlDelegate.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "platform/Types.h"
#include "ui/kit/ViewController.h"

class ActivatePriceOpenOrderVC;
class AlertDlgCtrl;
class OrderRateView2Ctrl;
class OrderRateViewCtrlDelegate;
class OrderRateViewCtrl;
class OrderSettings;
class QComboBox;
class RadioMatrix;
class RateTrailOpenOrderVC;
class SettlementLegsBox;
struct PriceAndQuotationDtos;
namespace orderpage {
struct PairRates;
}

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
    CurrencyPairAndLotNumberViewCtrl *currencyPairAndLotNumberViewCtrl() const
    {
        return m_currencyPairAndLotNumberViewCtrl;
    }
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
    // Stacks the page's sections anew (their heights from what they hold
    // now, after a font or a text changed); nothing in the base.
    virtual void updateLayout() {}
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
    // The settlement legs' choices kept in (read from) the window's memory,
    // for a page with settlement legs; nothing on the others.
    void saveLSTCompositData();
    void loadLSTCompositData();
    // The page's settlement legs (the time-specified and streaming pages);
    // none in the base.
    virtual SettlementLegsBox *settlementBox() const { return nullptr; }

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
    // window's date-time record, made when the window has none (the
    // time-specified page keeps its moment instead).
    virtual void saveDateTimeData();
    // The window's switch is on, its activation sub-view's box is ticked and
    // the execution condition is 2 or 3.
    bool isEnablingActivatePriceView() const;
    // The window's pip line: the settlement legs' summary on a page with
    // them, the empty text on the others.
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

    // The page's order-rate sub-view in its container: the one the window
    // hands over (the previous page's, with what was typed), else a new one;
    // its delegate is the page.
    void buildOrderRateContainerView(OrderRateViewCtrlDelegate *rateDelegate);

protected:
    // ---- Set-up steps the pages share ----
    // The first steps of a page's set-up: the bid/ask stop-loss condition
    // from the order settings when this is the window's first page, then the
    // pair sub-view in its container (made once, the page its delegate).
    void buildCurrencyPairView(QWidget *container);
    // The settlement legs' reports to the page: a new layout, a new pip line,
    // a control to focus and a warning, the last two through the window.
    void connectSettlementBox(SettlementLegsBox *box);
    // changeToolTip now and whenever the tooltip setting changes.
    void followTooltipSetting(std::function<void()> changeToolTip);
    // A pushed rate text as the bid or the ask.
    void storeStreamedRate(bool isBid, const QString &rateText);
    // The chosen pair's bid, ask, digits and format as the page's.
    orderpage::PairRates takePairRates(const QString &pairText);
    // An input the page refuses: the message in an alert through the window.
    void fail(const QString &message);
    // The same, answering false for the check that refused it.
    bool rejectInput(const QString &message);
    // The window memory being saved, with the page's order
    // type and the first leg's condition in it, withRate the order-rate
    // sub-view's rate, withTrail the window's trail width; null when no
    // memory is set.
    OrderParamSetting *settingToSave(int condition, bool withRate, bool withTrail);
    // The start of a page's key loop: the pair sub-view's pair, side
    // (withSide), cross and size.
    QList<QWidget *> pairKeyViews(bool withSide) const;
    // The order-rate sub-view's rate choice and the field it chose (the rate
    // or the difference); nothing without the sub-view.
    static void appendRateKeyViews(QList<QWidget *> &views, OrderRateViewCtrl *view);
    // The page's key loop (nulls left out) to the window, when it has any.
    void handOnKeyViews(QList<QWidget *> views);
    // The page as high as its visible sections stacked (hidden ones take no
    // room), its key loop anew, the window told of the new size.
    void stackSections(const QList<QWidget *> &sections);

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
