#pragma once
// The OCO page (order type 1, one cancels the other): two pending orders on
// the same pair and size, placed as one composite order, of which the
// execution of either cancels the other. The first leg (sub id "11") takes
// its side from the pair sub-view and has its own condition with a rate or
// a trail width; the second (sub id "12") has its own side, condition and
// rate or trail width. The expiry, the pair, the size and the cross order
// are shared. The page restricts the second leg's condition by the two
// sides and the first condition, so that the legs always lie on opposite
// sides of the market:
//
//   sides       first limit (2)      first stop (3, 9, 17)
//   equal       stop kinds only      limit only
//   different   limit only           stop kinds only
//
// Both condition matrices: (0,0) 2 "ORD_Execution_Limit", (0,1) 3
// "ORD_Execution_Stoplost", (0,2) 9 "ORD_Execution_Trail", (1,0) 17 the
// bid/ask stop-loss (captioned by the leg's side). The second side: tag 2
// "ORD_Sell", tag 1 "ORD_Buy". The first leg's rate sub-view travels between
// pages; the second's is the page's own; the two trail widths are the
// window's. GUI thread.
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/pages/OrderPageParts.h"
#include "orders/inputs/OrderRateViewCtrl.h"

class QFrame;
class QLabel;

class OcoOrderTypeViewCtrl : public BaseOrderTypeViewCtrl, public OrderRateViewCtrlDelegate
{
    Q_OBJECT
public:
    explicit OcoOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~OcoOrderTypeViewCtrl() override;

    // ---- Controls ----
    QLabel *lblOrderTypeTitle1() const { return m_lblOrderTypeTitle1; }
    QLabel *lblOrderTypeTitle2() const { return m_lblOrderTypeTitle2; }
    QLabel *lblExecutionCondition() const { return m_block1.label; }
    QLabel *lblBidAskStopLossExecCond() const { return m_block1.caption; }
    QLabel *lblExecutionCondition2() const { return m_block2.label; }
    RadioMatrix *radioExecutionCondition2() const { return m_block2.radio; }
    QLabel *lblBidAskStopLossExecCond2() const { return m_block2.caption; }
    RadioMatrix *radioSellBuy2() const { return m_sideBlock.radio; }
    QWidget *currencyPairContainerView() const { return m_currencyPairContainerView; }
    QWidget *executionConditionContainerView() const { return m_block1.container; }
    QWidget *rateTrailView() const { return m_rateTrailView; }
    QWidget *expirationContainerView() const { return m_expirationContainerView; }
    QWidget *executionCondition2ContainerView() const { return m_executionCondition2ContainerView; }
    QWidget *rateTrail2View() const { return m_rateTrail2View; }
    QWidget *orderRate2ContainerView() const { return m_orderRate2ContainerView; }
    OrderRateViewCtrl *orderRate2ViewCtrl() const { return m_orderRate2ViewCtrl; }
    const OptionalText &currentRateStr2() const { return m_currentRateStr2; }
    const OptionalText &currentRateDiffStr2() const { return m_currentRateDiffStr2; }

    // ---- Template operations ----
    void saveInputMultiOrderDto() override;
    void loadInputMultiOrderDto() override;
    bool isValidateInputMultiOrderDto() override;
    OrderConfirmDlgRows returnOrderConfirmDlg() override;
    void saveOrderParamSetting() override;
    void loadOrderParamSetting() override;
    void updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh) override;
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash) override;
    void doSelectionExecutionCondition(RadioMatrix *matrix) override;
    void makeFirstResponderWithObject(QWidget *object) override;
    void updateNextKeyView() override;
    void resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl) override;
    void disableComponents() override {}

    // ---- Own operations ----
    void doSelectionExecutionCondition2();
    void doSelectionSellBuy2(RadioMatrix *radio);
    // The second leg's condition as the sides and the first condition allow.
    void checkValidSelectableExeConditionOCO2();
    void updatelblExecutionConditionValue2() { checkValidSelectableExeConditionOCO2(); }
    // The second leg's default rate anew.
    void resetOrderRate2AfterCheckValid();
    void checkValidRateTrailView();
    void checkValidRateTrail2View();
    void updateDataRateTrailVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair);
    void updateDataRateTrail2VCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair);
    void updateLayout() override;
    void changeToolTip();
    int selectedExecutionCondition() const;
    int selectedExecutionCondition2() const;
    int sellBuy2() const;

    // ---- Sub-views' reports ----
    void selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect) override;
    void selectSellBuyWithObject(RadioMatrix *radioSellBuy) override;
    void selectCrossOrderWithObject(RadioMatrix *) override {}
    void changeLotNumberAt(QLineEdit *, qint32) override {}
    void selectRadioRateWithObject(RadioMatrix *) override { updateNextKeyView(); }

protected:
    void loadView() override;
    void awakeFromNib() override;
    // The first leg's condition block, the second leg's side and condition blocks.
    const orderpage::RadioBlock &conditionBlock() const { return m_block1; }
    const orderpage::RadioBlock &sideBlock2() const { return m_sideBlock; }
    const orderpage::RadioBlock &conditionBlock2() const { return m_block2; }

private:
    void buildTimeExpiration();
    void loadSellBuy2WhenFirstLoad();
    QString pairTitle() const;

    QWidget *m_currencyPairContainerView = nullptr;
    QLabel *m_lblOrderTypeTitle1 = nullptr;
    orderpage::RadioBlock m_block1;
    QWidget *m_rateTrailView = nullptr;
    QWidget *m_expirationContainerView = nullptr;
    QFrame *m_horizontalLine = nullptr;
    QWidget *m_executionCondition2ContainerView = nullptr;
    QLabel *m_lblOrderTypeTitle2 = nullptr;
    orderpage::RadioBlock m_sideBlock;
    orderpage::RadioBlock m_block2;
    QWidget *m_rateTrail2View = nullptr;
    QWidget *m_orderRate2ContainerView = nullptr;
    OrderRateViewCtrl *m_orderRate2ViewCtrl = nullptr;
    QList<QWidget *> m_sections;

    OptionalText m_currentRateStr2;
    OptionalText m_currentRateDiffStr2;
    bool m_isFirstLoadSellBuy2 = true;
    bool m_isNeedReloadDefaultOrderRate = false;
    bool m_isSelectCPairWhenTrailOnOCO2 = false;
};
