#pragma once
// The page of a normal order (order type 0): one new order at market, as a
// limit, a stop, a trailing stop or a stop-loss judged on the other side of
// the market (bid/ask stop-loss); a limit or stop may also wait for an
// activation rate. It composes the pair, order-rate and expiry sub-views and
// borrows the window's trail-width and activation-rate sub-views, shows only
// the sections the chosen condition needs, checks the input, writes the
// window's first leg, lists the confirmation rows and keeps its inputs in
// the order-dialog memory.
//
// Execution-condition cells: (0,0) tag 1 market "ORD_Execution_Market",
// (0,1) tag 2 limit "ORD_Execution_Limit", (0,2) tag 3 stop
// "ORD_Execution_Stoplost", (0,3) tag 9 trail "ORD_Execution_Trail",
// (1,0) tag 17 bid/ask stop-loss (captioned by side).
// Sections by condition (pair and condition always shown):
//   1       nothing else
//   2, 3    order rate, expiry; activation rate while the window's switch is on
//   17      order rate, expiry
//   9       expiry, trail width
// GUI thread.
#include "orders/ActivatePriceOpenOrderVC.h"
#include "orders/BaseOrderTypeViewCtrl.h"
#include "orders/OrderRateViewCtrl.h"

class ContainerViewBackGround;
class QLabel;

class NormalOrderTypeViewCtrl : public BaseOrderTypeViewCtrl,
                                public ActivatePriceOpenOrderVCDelegate,
                                public OrderRateViewCtrlDelegate
{
    Q_OBJECT
public:
    static constexpr int kConditionMarket = 1;
    static constexpr int kConditionLimit = 2;
    static constexpr int kConditionStop = 3;
    static constexpr int kConditionTrail = 9;
    static constexpr int kConditionBidAskStopLoss = 17;
    // Heights of the condition area with one row (no bid/ask stop-loss) and two.
    static constexpr int kOneRowHeight = 30;
    static constexpr int kTwoRowsHeight = 50;

    explicit NormalOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~NormalOrderTypeViewCtrl() override;

    // ---- Controls ----
    QLabel *lblExecutionCondition() const { return m_lblExecutionCondition; }
    QLabel *lblBidAskStopLossExecCond() const { return m_lblBidAskStopLossExecCond; }
    QLabel *lblOrderTypeTitle1() const { return m_lblOrderTypeTitle1; }
    ContainerViewBackGround *containerViewLblExecutionCondition() const { return m_containerViewLblExecutionCondition; }
    ContainerViewBackGround *containerViewRadioExecutionCondition() const { return m_containerViewRadioExecutionCondition; }
    QWidget *currencyPairContainerView() const { return m_currencyPairContainerView; }
    QWidget *activatePriceContainerView() const { return m_activatePriceContainerView; }
    QWidget *exeConditionContainerView() const { return m_exeConditionContainerView; }
    QWidget *rateTrailView() const { return m_rateTrailView; }
    QWidget *expirationContainerView() const { return m_expirationContainerView; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;
    void saveInputMultiOrderDto() override;
    bool isValidateInputMultiOrderDto() override;
    OrderConfirmDlgRows returnOrderConfirmDlg() override;
    void resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl) override;
    void makeFirstResponderWithObject(QWidget *object) override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override;
    void updateNextKeyView() override;
    void disableComponents() override {}
    void checkValidActivatePriceView() override;
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    void updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh) override;
    void doSelectionExecutionCondition(RadioMatrix *matrix) override;
    bool isNeedLoadActivePriceVCSetting() override { return true; }

    // ---- Own operations ----
    void buildUIFirstLoad();
    void buildExecutionCondition();
    void buildOrderRateContainerView();
    void buildExpirationOrderView();
    void buildTimeExpiration();
    void selectRadioExecutionConditionByTag(int tag);
    void checkValidRateTrailView();
    void updateDataActivatePriceVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair);
    void updateDataRateTrailVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair);
    void updateLayout();
    void buildDataFirstLoad() {}

    // ---- Sub-views' reports ----
    void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) override;
    void selectSellBuyWithObject(RadioMatrix *radioSellBuy) override;
    void selectCrossOrderWithObject(RadioMatrix *) override {}
    void changeLotNumberAt(QLineEdit *, qint32) override {}
    void selectRadioRateWithObject(RadioMatrix *radio) override;

    // The selected condition tag (-1 before the layout is loaded).
    int selectedExecutionCondition() const;

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    QString pairTitle() const;
    int expiryTag() const;
    void showBidAskStopLossCell(bool shown);
    void setConditionAreaRows(bool twoRows);
    void setSectionVisible(QWidget *section, bool visible);
    void fail(const QString &message);

    QLabel *m_lblExecutionCondition = nullptr;
    QLabel *m_lblBidAskStopLossExecCond = nullptr;
    QLabel *m_lblOrderTypeTitle1 = nullptr;
    ContainerViewBackGround *m_containerViewLblExecutionCondition = nullptr;
    ContainerViewBackGround *m_containerViewRadioExecutionCondition = nullptr;
    QWidget *m_currencyPairContainerView = nullptr;
    QWidget *m_activatePriceContainerView = nullptr;
    QWidget *m_exeConditionContainerView = nullptr;
    QWidget *m_rateTrailView = nullptr;
    QWidget *m_expirationContainerView = nullptr;
};
