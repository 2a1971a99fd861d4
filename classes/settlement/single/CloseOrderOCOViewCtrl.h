#pragma once
// The OCO page of the settlement window (page 1): two settlement orders for
// one position, of which the first to execute cancels the other. The first
// leg is a limit at a rate the user sets (its rate sub-view), the second a
// stop (3), a bid/ask stop (17, when the order settings offer it) or a
// trailing stop (9) with its rate or trail sub-view; both share the lot and
// the expiry. Its areas, top to bottom: the fixed part (the lot block and
// the first leg), the expiry, the second leg's execution, the second leg's
// rate or trail width.
//
// The change-settlement window's OCO page derives from it. GUI thread.
#include <QPointer>
#include "settlement/single/CloseOrderBaseViewCtrl.h"

class CloseLotViewCtrl;
class CloseProfitTrailViewCtrl;
class ContainerViewBackGround;
class QLabel;
class RadioMatrix;

class CloseOrderOCOViewCtrl : public CloseOrderBaseViewCtrl
{
    Q_OBJECT
public:
    explicit CloseOrderOCOViewCtrl(QWidget *parent = nullptr);
    ~CloseOrderOCOViewCtrl() override;

    // ---- Template operations ----
    void setupCloseView() override;
    void refreshExistView() override;
    void refreshViewWithNewRate() override;
    OptionalText validateData() override;
    void buildFirstDto() override;
    void buildParamsForService() override;
    std::optional<QVariantMap> getDataForConfirmOrder() override;
    void prepareDateBeforeSwitching() override;
    QWidget *getFirstFocusCtrl() override;
    QWidget *setFocusControl(QWidget *window, QWidget *nextView) override;
    void setupExpireCtrlWithOrderExpireType(qint32 expireType) override;
    void onLotValueChange(qint32 lot) override;
    void resizeLayoutExpireViewCtrl() override;

    qint32 orderExecuteTypeOCO2() const { return m_orderExecuteTypeOCO2; }
    qint32 orderExpireType() const { return m_orderExpireType; }
    qint32 orderLotNumber() const { return m_orderLotNumber; }
    void doExecuteConditionOCO2RadioChange();

    // ---- Controls ----
    CloseLotViewCtrl *lotCtrl() const { return m_lotCtrl; }
    CloseProfitLimitStopLossViewCtrl *profitLimitStoplossOCO1Ctrl() const { return m_profitLimitStoplossOCO1Ctrl; }
    CloseProfitLimitStopLossViewCtrl *profitLimitStoplossOCO2Ctrl() const { return m_profitLimitStoplossOCO2Ctrl; }
    CloseProfitTrailViewCtrl *profitTrailCtrl() const { return m_profitTrailCtrl; }
    RadioMatrix *rdExecuteConditionOCO2() const { return m_rdExecuteConditionOCO2; }
    QLabel *lblBidAskStopLossExecCond() const { return m_lblBidAskStopLossExecCond; }
    QLabel *lblExcuteConditionOC01Value() const { return m_lblExcuteConditionOC01Value; }
    ContainerViewBackGround *containerViewLblExcutwConditionOCO1Value() const
    {
        return m_containerViewLblExcutwConditionOCO1Value;
    }
    ContainerViewBackGround *containerViewRdExecuteConditionOCO2() const
    {
        return m_containerViewRdExecuteConditionOCO2;
    }
    QWidget *vCloseExecuteOCO2View() const { return m_vCloseExecuteOCO2View; }

protected:
    CloseOrderOCOViewCtrl(const QString &nibName, QWidget *parent);
    void loadView() override;

    // ---- What the change page changes ----
    // A handed-over rate sub-view becomes a limit.
    virtual bool setsLimitOnHandedRate() const { return true; }
    // Validation stores the expiry code it reads.
    virtual bool storesExpireTypeOnValidation() const { return true; }
    // The page links its controls for the keyboard.
    virtual bool buildsFocusChain() const { return true; }
    virtual void paintBidAskStopLabel();
    // The second leg once buildFirstDto has written the first.
    virtual void afterFirstLeg() {}
    // The second leg's quantity ("" or the lot).
    virtual QString secondLegQuantity() const { return QString(); }

    void loadDataToUI();
    void doCloseExecuteConditionSelected(qint32 condition);
    void relayoutViewWithExecuteContionOCO2(qint32 condition);
    void setOrderExecuteTypeOCO2(qint32 type) { m_orderExecuteTypeOCO2 = type; }
    void setOrderLotNumber(qint32 lots) { m_orderLotNumber = lots; }

private:
    void placeExpiry();

    qint32 m_orderExecuteTypeOCO2 = 3;
    qint32 m_orderExpireType = 0;
    qint32 m_orderLotNumber = 0;
    QPointer<QWidget> m_parentWin;
    QPointer<QWidget> m_nextView;

    CloseLotViewCtrl *m_lotCtrl = nullptr;
    QPointer<CloseProfitLimitStopLossViewCtrl> m_profitLimitStoplossOCO1Ctrl;
    CloseProfitLimitStopLossViewCtrl *m_profitLimitStoplossOCO2Ctrl = nullptr;
    CloseProfitTrailViewCtrl *m_profitTrailCtrl = nullptr;

    QWidget *m_vCloseCommonView = nullptr;
    QWidget *m_vCloseLotView = nullptr;
    QWidget *m_vCloseProfitOCO1View = nullptr;
    QWidget *m_vCloseExpireView = nullptr;
    QWidget *m_vCloseExecuteOCO2View = nullptr;
    QWidget *m_vCloseProfitOCO2View = nullptr;
    QLabel *m_lblHeaderOCO1 = nullptr;
    QLabel *m_lblHeaderOCO2 = nullptr;
    QLabel *m_lblExcutionOCO1 = nullptr;
    QLabel *m_lblExcutionOCO2 = nullptr;
    QLabel *m_lblExcuteConditionOC01Value = nullptr;
    ContainerViewBackGround *m_containerViewLblExcutwConditionOCO1Value = nullptr;
    ContainerViewBackGround *m_containerViewRdExecuteConditionOCO2 = nullptr;
    RadioMatrix *m_rdExecuteConditionOCO2 = nullptr;
    QLabel *m_lblBidAskStopLossExecCond = nullptr;
    QWidget *m_horizontalLine = nullptr;
};
