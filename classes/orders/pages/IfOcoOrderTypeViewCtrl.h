#pragma once
// The IFO page (order type 3): one new order, the IF leg (sub id "13",
// OpeningOrderTypeViewCtrl), which once dealt activates a pair of
// settlement orders of which the first to deal cancels the other:
//   - OCO1 (sub id "14"), always a limit, good till cancelled;
//   - OCO2 (sub id "15"), a stop (3), a bid/ask stop-loss (17) or a
//     trailing stop (9), without an expiry of its own.
// Both take the side opposite to the IF leg. Their rates are the window's
// OCO1 and OCO2 second-leg rate sub-views (a rate, or a distance from the
// IF rate; both legs always in the same entry mode); the OCO2 trail width
// has a trail-width input of the page's own.
//
// OCO2 cells: (0,0) 3 "ORD_OCO2_Execution_Reverse_finger", (0,1) 9
// "ORD_OCO2_Execution_Trail", (1,0) 17 captioned by the IF side (the ask
// for a buy IF leg, the bid for a sell). GUI thread.
#include <QPointer>

#include "orders/pages/OpeningOrderTypeViewCtrl.h"
#include "orders/pages/OrderPageParts.h"
#include "orders/inputs/OrderRateView2Ctrl.h"

class QFrame;
class RateTrailOpenOrderVC;

class IfOcoOrderTypeViewCtrl : public OpeningOrderTypeViewCtrl, public OrderRateView2CtrlDelegate
{
    Q_OBJECT
public:
    explicit IfOcoOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~IfOcoOrderTypeViewCtrl() override;

    // ---- Controls ----
    QLabel *lbl_OCO1() const { return m_lblOco1; }
    QLabel *lbl_Limit_OCO1() const { return m_lblLimitOco1; }
    QLabel *lbl_OCO2() const { return m_lblOco2; }
    // The OCO legs' side badges; their sides (1 buy, 2 sell) are the tags.
    QLabel *sellBuyOco1() const { return m_sellBuyOco1; }
    QLabel *sellBuyOco2() const { return m_sellBuyOco2; }
    int sellBuyOco1Tag() const { return m_sellBuyOco1Tag; }
    int sellBuyOco2Tag() const { return m_sellBuyOco2Tag; }
    RadioMatrix *rb_StoplossTrail_OCO2() const { return m_oco2Block.radio; }
    QLabel *lblBidAskStopLossExecCond2() const { return m_oco2Block.caption; }
    QWidget *executionConditionOCO1ContainerView() const { return m_executionConditionOCO1ContainerView; }
    QWidget *orderRateLimitView() const { return m_orderRateLimitView; }
    QWidget *executionConditionOCO2ContainerView() const { return m_executionConditionOCO2ContainerView; }
    QWidget *orderRateStoplossView() const { return m_orderRateStoplossView; }
    QWidget *orderRateTrailView() const { return m_orderRateTrailView; }
    // The OCO2 trail width.
    RateTrailOpenOrderVC *rateTrailOco2() const { return m_rateTrailOco2; }
    // The window's OCO rate sub-views (taken when the page is built).
    OrderRateView2Ctrl *orderRateOCO1() const { return m_oco1.data(); }
    OrderRateView2Ctrl *orderRateOCO2() const { return m_oco2.data(); }

    // ---- The OCO legs ----
    int selectedOco2Condition() const;
    void doSelectionRadioStoplossTrail(RadioMatrix *radio);
    void updateOrderRateOCO1WithIsSelectionCPair(bool isSelectionCPair);
    void updateOrderRateOCO2WithIsSelectionCPair(bool isSelectionCPair);

    // ---- The rate sub-views' reports ----
    // Both OCO legs take the entry mode just chosen in one of them.
    void selectRadioRate(RadioMatrix *radio, OrderRateView2Ctrl *viewCtrl) override;
    void rateIsChanged() override { refreshFollowOn(false); }
    void rateDiffIsChanged() override { refreshFollowOn(false); }
    void makeFirstResponderWithObject(QWidget *object) override
    {
        OpeningOrderTypeViewCtrl::makeFirstResponderWithObject(object);
    }

protected:
    QString headerKey() const override { return QStringLiteral("OPE_IFOCO_Header_IF"); }
    QString firstLegSubId() const override { return QStringLiteral("13"); }
    qint32 initialCrossOrder(const OrderInitialSettings &initial) const override { return initial.ifDoneOCOCrossOrder; }
    QString confirmMethodKey() const override { return QStringLiteral("OPE_IFOCO_Confirm_IFOCO"); }
    QString confirmFirstLegHeadingKey() const override { return QStringLiteral("OPE_IFOCO_Confirm_IF"); }
    QList<QWidget *> buildFollowOnSections(QVBoxLayout *column) override;
    void buildFollowOnUI() override;
    void refreshFollowOn(bool isSelectionCPair) override;
    void followOnPairChosen(const QString &title) override;
    void followOnSideChosen() override;
    OptionalText followOnError() override;
    void saveFollowOnLegs() override;
    void appendFollowOnRows(OrderConfirmDlgRows &rows) override;
    void saveFollowOnSetting(OrderParamSetting &setting) override;
    void loadFollowOnSetting(const OrderParamSetting &setting) override;
    void appendFollowOnKeyViews(QList<QWidget *> &views) override;
    void showFollowOnBidAskStopLoss(bool shown) override;

private:
    // A rate sub-view's entry mode and value from the memory.
    static void loadOcoRate(OrderRateView2Ctrl *view, int mode, const OptionalText &value);

    QFrame *m_horizontalLineOCO1 = nullptr;
    QFrame *m_horizontalLineOCO2 = nullptr;
    QWidget *m_executionConditionOCO1ContainerView = nullptr;
    QLabel *m_lblOco1 = nullptr;
    QLabel *m_sellBuyOco1 = nullptr;
    QLabel *m_lblExecutionConditionOCO1 = nullptr;
    QLabel *m_lblLimitOco1 = nullptr;
    QWidget *m_orderRateLimitView = nullptr;
    QWidget *m_executionConditionOCO2ContainerView = nullptr;
    QLabel *m_lblOco2 = nullptr;
    QLabel *m_sellBuyOco2 = nullptr;
    orderpage::RadioBlock m_oco2Block;
    QWidget *m_orderRateStoplossView = nullptr;
    QWidget *m_orderRateTrailView = nullptr;
    RateTrailOpenOrderVC *m_rateTrailOco2 = nullptr;
    int m_sellBuyOco1Tag = 2;
    int m_sellBuyOco2Tag = 2;
    QPointer<OrderRateView2Ctrl> m_oco1;
    QPointer<OrderRateView2Ctrl> m_oco2;
};
