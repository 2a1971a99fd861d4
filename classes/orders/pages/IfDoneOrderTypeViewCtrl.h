#pragma once
// The IFD page (order type 2): two legs of one composite order.
//   - the IF leg, a new order on the chosen pair, side and size with any of
//     the five conditions, possibly armed by an activation rate, with its
//     own expiry (OpeningOrderTypeViewCtrl; sub id "4");
//   - the DONE leg, the settlement of the position the IF leg opens: the
//     other side, good till cancelled, a limit (2), stop (3), trailing stop
//     (9) or bid/ask stop-loss (17); sub id "10". The service places it when
//     the IF leg is dealt.
// The DONE rate is the window's DONE second-leg rate sub-view (its rate or
// its distance from the IF rate, OrderRateView2Ctrl); the DONE trail width
// has a trail-width input of the page's own.
//
// DONE cells: (0,0) 2 "ORD_done_Execution_Limit", (0,1) 3
// "ORD_done_Execution_Reverse_finger", (0,2) 9 "ORD_done_Execution_Trail",
// (1,0) 17, captioned "ORD_EXECUTION_ASK_STOPLOSS" for a buy IF leg and
// "ORD_EXECUTION_BID_STOPLOSS" for a sell.
//
// The DONE rate must lie on the earning side of the IF rate for a limit and
// on the losing side for a stop (equal passes); a market or trailing IF leg
// is not compared. GUI thread.
#include <QPointer>

#include "orders/pages/OpeningOrderTypeViewCtrl.h"
#include "orders/pages/OrderPageParts.h"
#include "orders/inputs/OrderRateView2Ctrl.h"

class QFrame;
class RateTrailOpenOrderVC;

class IfDoneOrderTypeViewCtrl : public OpeningOrderTypeViewCtrl, public OrderRateView2CtrlDelegate
{
    Q_OBJECT
public:
    explicit IfDoneOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~IfDoneOrderTypeViewCtrl() override;

    // ---- Controls ----
    QLabel *lblOrderTypeTitle2() const { return m_lblOrderTypeTitle2; }
    // The DONE side's badge; its side (1 buy, 2 sell) is imgSellBuy2Tag.
    QLabel *imgSellBuy2() const { return m_imgSellBuy2; }
    int imgSellBuy2Tag() const { return m_imgSellBuy2Tag; }
    QLabel *lblExecutionCondition2() const { return m_block.label; }
    RadioMatrix *radioExecutionCondition2() const { return m_block.radio; }
    QLabel *lblBidAskStopLossExecCond2() const { return m_block.caption; }
    QWidget *executionCondition2ContainerView() const { return m_executionCondition2ContainerView; }
    QWidget *footerLimitStoplossView() const { return m_footerLimitStoplossView; }
    QWidget *footerTrailView() const { return m_footerTrailView; }
    // The DONE trail width.
    RateTrailOpenOrderVC *rateTrailDone() const { return m_rateTrailDone; }

    // ---- Template operations ----
    void loadInputMultiOrderDto() override;

    // ---- The DONE leg ----
    int selectedExecutionCondition2() const;
    void selectRadioExecutionCondition2ByTag(int tag);
    void doSelectionExecutionCondition2(RadioMatrix *radio);
    void updateOrderRateDoneWithIsSelectionCPair(bool isSelectionCPair);
    void changeToolTip();
    // The window's DONE rate sub-view (taken when the page is built).
    OrderRateView2Ctrl *orderRateDone() const;

    // The rate sub-views' reports.
    void rateIsChanged() override { updateOrderRateDoneWithIsSelectionCPair(false); }
    void rateDiffIsChanged() override { updateOrderRateDoneWithIsSelectionCPair(false); }
    void makeFirstResponderWithObject(QWidget *object) override
    {
        OpeningOrderTypeViewCtrl::makeFirstResponderWithObject(object);
    }

protected:
    QString headerKey() const override { return QStringLiteral("OPE_IFDONE_Header_IF"); }
    QString firstLegSubId() const override { return QStringLiteral("4"); }
    qint32 initialCrossOrder(const OrderInitialSettings &initial) const override { return initial.ifDoneOCOCrossOrder; }
    QString confirmMethodKey() const override { return QStringLiteral("OPE_IFDONE_Confirm_IFDONE"); }
    QString confirmFirstLegHeadingKey() const override { return QStringLiteral("OPE_IFDONE_Confirm_IF"); }
    QList<QWidget *> buildFollowOnSections(QVBoxLayout *column) override;
    void buildFollowOnUI() override;
    void refreshFollowOn(bool isSelectionCPair) override { updateOrderRateDoneWithIsSelectionCPair(isSelectionCPair); }
    void followOnPairChosen(const QString &title) override;
    void followOnSideChosen() override;
    OptionalText followOnError() override;
    void saveFollowOnLegs() override;
    void appendFollowOnRows(OrderConfirmDlgRows &rows) override;
    void saveFollowOnSetting(OrderParamSetting &setting) override;
    void loadFollowOnSetting(const OrderParamSetting &setting) override;
    void appendFollowOnKeyViews(QList<QWidget *> &views) override;
    void showFollowOnBidAskStopLoss(bool shown) override;
    // The DONE leg's condition block.
    const orderpage::RadioBlock &conditionBlock2() const { return m_block; }

private:
    void updateDataExecutionCondition2();

    QFrame *m_horizontalLine = nullptr;
    QWidget *m_executionCondition2ContainerView = nullptr;
    QLabel *m_lblOrderTypeTitle2 = nullptr;
    QLabel *m_imgSellBuy2 = nullptr;
    int m_imgSellBuy2Tag = 2;
    orderpage::RadioBlock m_block;
    QWidget *m_footerLimitStoplossView = nullptr;
    QWidget *m_footerTrailView = nullptr;
    RateTrailOpenOrderVC *m_rateTrailDone = nullptr;
    QPointer<OrderRateView2Ctrl> m_done;
};
