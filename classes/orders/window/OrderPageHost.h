#pragma once
// The order window's page host: the order-type pages under the tab strip,
// one on show at a time, and the window's side of the page protocol (every
// page's delegate). It makes a page the first time its tab is chosen and
// keeps it for the window's life, swaps the pages in a fixed order of
// steps, carries the execution condition, the side, the expiry and the
// order-rate sub-view from one page to the next, owns the three request
// legs the pages write and the window sends, and lends the window's own
// sub-views (trail widths, activation rate, second-leg rates) to the page
// that asks.
//
// What the pages ask of the window itself (its layout, the rate header,
// the menu entry, the boxes over it, the activation-rate switch, the busy
// flag) goes to the window that owns the host. GUI thread.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"

class CustomOrderTypeView;
class OrderWinCtrl;

class OrderPageHost : public QObject, public BaseOrderTypeViewCtrlDelegate
{
    Q_OBJECT
public:
    explicit OrderPageHost(OrderWinCtrl &window);
    ~OrderPageHost() override;

    // Makes the page of a type; null leaves the type to the built pages.
    // Tests give the windows pages of their own.
    using PageFactory = std::function<std::unique_ptr<BaseOrderTypeViewCtrl>(int tag)>;
    static void setPageFactoryForTesting(PageFactory factory);

    // ---- Opening ----
    // The three legs from the opening parameters (the first leg's pair,
    // size, side, condition, cross order, expiry, rate and sub id; the
    // others empty), then the page of the parameters' order type (the
    // time-specified page for conditions 10 to 12 and the streaming page
    // for 100 on the normal type). priceText is the first leg's price on
    // the streaming page.
    void buildDataBlock(const OpenOrderParam &param, const QString &priceText);

    // ---- The pages ----
    // 0 normal, 1 OCO, 2 IFD, 3 IFO, 4 streaming, 5 time-specified; any
    // other value does nothing.
    void selectOrderTypeByTag(int tag);
    // The switch to the page of the tab, in the order of its steps.
    void selectAtOrderTypeView(CustomOrderTypeView *orderTypeView);
    BaseOrderTypeViewCtrl *currentOrderTypeViewCtrl() const { return m_currentOrderTypeViewCtrl; }
    // The page of the type once made, else null.
    BaseOrderTypeViewCtrl *orderTypeViewCtrlWithTag(int tag) const;
    // The window's activation-rate sub-view once made, else null.
    ActivatePriceOpenOrderVC *heldActivatePriceOpenOrderVC() const { return m_currentActivatePriceOpenOrderVC.data(); }
    // The window closes: the pages' sub-views stop calling back.
    void windowWillClose();

    // ---- Steps of the switch ----
    void deselectAllOrderTypeView();
    void drawLineBorderContainerView();
    void updateDtoFromTab(int oldTag, int newTag);
    void oldOrderDisappear();
    void newOrderWillLoadData();
    void newOrderDidLoadData();
    void loadActivatePriceVCFromSetting();

    // ---- BaseOrderTypeViewCtrlDelegate ----
    void resizeLayoutAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl) override;
    void updateNextKeyViewListAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, const QList<QWidget *> &views) override;
    void choiceSellBuyAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioSellBuy) override;
    void choiceCurrencyPairAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, QComboBox *popupCurrencyPair) override;
    void choiceCrossOrderAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override {}
    void choiceExecutionConditionAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override {}
    void choiceRadioSellBuy2AtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override {}
    void validateAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, std::unique_ptr<AlertDlgCtrl> alert) override;
    void mouseLeftClick() override;
    void loadHourAndMinute() override;
    void makeFirstResponderWithObject(QWidget *object) override;
    std::unique_ptr<OrderRateViewCtrl> getCurrentOrderRateCtrl() override;
    bool isAvaiableCurrentOrderRateCtrl() override { return m_currentOrderRateViewCtrl != nullptr; }
    OrderRateView2Ctrl *getCurrentOrderRateDONE() override;
    OrderRateView2Ctrl *getCurrentOrderRateOCO1() override;
    OrderRateView2Ctrl *getCurrentOrderRateOCO2() override;
    ActivatePriceOpenOrderVC *getCurrentActivatePriceOpenOrderVC() override;
    RateTrailOpenOrderVC *getCurrentRateTrailOpenOrderVC() override;
    RateTrailOpenOrderVC *getCurrentRateTrail2OpenOrderVC() override;
    void updateLblPipInfo(const QString &text) override;
    std::shared_ptr<OpenOrderParam> getOpenOrderParam() override;
    std::shared_ptr<OrderSettings> localOrderSettings() override;
    std::shared_ptr<const PriceAndQuotationDtos> pDto() override { return m_pDto; }
    void setPDto(const std::shared_ptr<const PriceAndQuotationDtos> &dto) override { m_pDto = dto; }
    InputMultiOrderDto &inputOrderDtoFirst() override { return m_inputOrderDtoFirst; }
    InputMultiOrderDto &inputOrderDtoSecond() override { return m_inputOrderDtoSecond; }
    InputMultiOrderDto &inputOrderDtoThird() override { return m_inputOrderDtoThird; }
    std::optional<DateTimeData> &dateTimeData() override { return m_dateTimeData; }
    std::shared_ptr<OrderParamSetting> lstCompositData() override { return m_lstCompositData; }
    void setLstCompositData(const std::shared_ptr<OrderParamSetting> &composite) override
    {
        m_lstCompositData = composite;
    }
    bool isBusyToOrder() override;
    void setIsBusyToOrder(bool busy) override;
    bool isChoiceNewCurrencyPairFromStreaming() override { return m_isChoiceNewCurrencyPairFromStreaming; }
    void setIsChoiceNewCurrencyPairFromStreaming(bool chosen) override
    {
        m_isChoiceNewCurrencyPairFromStreaming = chosen;
    }
    OptionalText currencyPairIsSelected() override { return m_currencyPairIsSelected; }
    void setCurrencyPairIsSelected(const QString &pairText) override { m_currencyPairIsSelected = pairText; }
    bool isSelectCPairWhenMarketOrTrail() override { return m_isSelectCPairWhenMarketOrTrail; }
    void setIsSelectCPairWhenMarketOrTrail(bool selected) override { m_isSelectCPairWhenMarketOrTrail = selected; }
    bool isActivatePriceVisible() override;

protected:
    // The page of a type, made the first time its tab is chosen, and whether
    // the type has one (the new-order pages; a test's factory first).
    virtual std::unique_ptr<BaseOrderTypeViewCtrl> makePage(int tag);
    virtual bool hasPage(int tag) const;
    // The page a window shows when opened for a type without one (the normal page).
    virtual int fallbackPage() const;
    OrderWinCtrl &window() const { return m_window; }

private:
    OrderWinCtrl &m_window;

    std::unique_ptr<BaseOrderTypeViewCtrl> m_pages[6];
    BaseOrderTypeViewCtrl *m_currentOrderTypeViewCtrl = nullptr;

    // ---- The legs and the values the pages share ----
    InputMultiOrderDto m_inputOrderDtoFirst;
    InputMultiOrderDto m_inputOrderDtoSecond;
    InputMultiOrderDto m_inputOrderDtoThird;
    std::optional<DateTimeData> m_dateTimeData;
    std::shared_ptr<OrderParamSetting> m_lstCompositData;
    std::shared_ptr<const PriceAndQuotationDtos> m_pDto;
    bool m_isChoiceNewCurrencyPairFromStreaming = false;
    OptionalText m_currencyPairIsSelected;
    bool m_isSelectCPairWhenMarketOrTrail = false;

    // ---- What carries from one page to the next ----
    OptionalText m_executionConditionBeforeMoveToTimeTabOrStreamingTab;
    OptionalText m_dtoSideExceptStreaming;
    OptionalText m_currentExpireType;
    OptionalText m_currentHour;
    OptionalText m_currentMinute;
    std::unique_ptr<OrderRateViewCtrl> m_currentOrderRateViewCtrl;

    // ---- The window's sub-views, lent to the pages ----
    QPointer<ActivatePriceOpenOrderVC> m_currentActivatePriceOpenOrderVC;
    QPointer<RateTrailOpenOrderVC> m_currentRateTrailOpenOrderVC;
    QPointer<RateTrailOpenOrderVC> m_currentRateTrail2OpenOrderVC;
    QPointer<OrderRateView2Ctrl> m_currentOrderRateDone;
    QPointer<OrderRateView2Ctrl> m_currentOrderRateOCO1;
    QPointer<OrderRateView2Ctrl> m_currentOrderRateOCO2;
};
