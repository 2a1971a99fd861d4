#pragma once
// The normal page of the settlement window (page 0): one settlement order
// at market, limit, stop, bid/ask stop (17, when the order settings offer
// it) or trailing stop, with an activation price while the window is in
// trigger mode (limit, stop and trail only). Its areas, top to bottom: the
// lot block, the activation price, the execution condition, the rate (rate
// sub-view) or trail width (trail sub-view), the expiry (expiry sub-view,
// not for market). It checks its input, fills the first leg of the window's
// request and gives the confirmation its texts.
//
// The change-settlement window's normal page derives from it and changes
// the points the protected hooks name. GUI thread.
#include <QPointer>
#include "settlement/single/CloseOrderBaseViewCtrl.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class CloseLotViewCtrl;
class CloseProfitTrailViewCtrl;
class ContainerViewBackGround;
class QCheckBox;
class QLabel;
class QPushButton;
class RadioMatrix;
class ValidateWithCustomeFormat;

class CloseOrderNormalViewCtrl : public CloseOrderBaseViewCtrl, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit CloseOrderNormalViewCtrl(QWidget *parent = nullptr);
    ~CloseOrderNormalViewCtrl() override;

    // ---- Template operations ----
    void setupCloseView() override;
    void refreshExistView() override;
    void refreshViewWithNewRate() override;
    OptionalText validateData() override;
    void buildParamsForService() override;
    void buildFirstDto() override;
    std::optional<QVariantMap> getDataForConfirmOrder() override;
    void prepareDateBeforeSwitching() override;
    QWidget *getFirstFocusCtrl() override;
    QWidget *setFocusControl(QWidget *window, QWidget *nextView) override;
    void setupExpireCtrlWithOrderExpireType(qint32 expireType) override;
    void triggerModeAction() override;
    void onLotValueChange(qint32 lot) override;
    void resizeLayoutExpireViewCtrl() override;

    // ---- The page ----
    qint32 orderExecuteType() const { return m_orderExecuteType; }
    qint32 orderExpireType() const { return m_orderExpireType; }
    qint32 orderLotNumber() const { return m_orderLotNumber; }
    qint64 decimalPlace() const { return m_decimalPlace; }
    const QString &formatRate() const { return m_formatRate; }
    double triggerValue() const { return m_triggerValue; }
    const QString &triggerValueStr() const { return m_triggerValueStr; }
    // The activation price applies: trigger mode and a limit, stop or trail.
    bool isActivatePrice() const;
    void checkValidActivatePriceView();
    void doExecuteConditionRadioChange();
    void loadDataToUI();

    // ---- Activation price ----
    void actCurrentPrice();
    void actPlus100();
    void actMinus100();
    virtual void triggerStepperChange();
    void doIncrementStepperWithTag(int tag);
    void doDecrementStepperWithTag(int tag);

    // ---- Controls ----
    CloseLotViewCtrl *lotCtrl() const { return m_lotCtrl; }
    CloseProfitTrailViewCtrl *profitTrailCtrl() const { return m_profitTrailCtrl; }
    RadioMatrix *rdExecuteCondition() const { return m_rdExecuteCondition; }
    QLabel *lblBidAskStopLossExecCond() const { return m_lblBidAskStopLossExecCond; }
    QWidget *vCloseLotView() const { return m_vCloseLotView; }
    QWidget *vCloseExecuteView() const { return m_vCloseExecuteView; }
    QWidget *vCloseProfitView() const { return m_vCloseProfitView; }
    QWidget *vCloseExpireView() const { return m_vCloseExpireView; }
    QWidget *vTriggerAreaView() const { return m_vTriggerAreaView; }
    ContainerViewBackGround *containerViewLblExcution() const { return m_containerViewLblExcution; }
    ContainerViewBackGround *containerViewRdExecuteCondition() const { return m_containerViewRdExecuteCondition; }
    QCheckBox *cbTriggerEnable() const { return m_cbTriggerEnable; }
    TextFieldCatchScrollWheel *txtTriggerPrice() const { return m_txtTriggerPrice; }
    ArrowStepper *stpTriggerPrice() const { return m_stpTriggerPrice; }
    QPushButton *btnCurrentPrice() const { return m_btnCurrentPrice; }
    QPushButton *btnPlus100() const { return m_btnPlus100; }
    QPushButton *btnMinus100() const { return m_btnMinus100; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    CloseOrderNormalViewCtrl(const QString &nibName, QWidget *parent);
    void loadView() override;
    void awakeFromNib() override;

    // ---- What the change page changes ----
    // The condition, expiry and lots from the first leg (and the fall-backs).
    virtual void getValueFromDtoAndSetting();
    // The lot block shows the expected profit or loss.
    virtual bool showsExpectedProfitLoss() const { return true; }
    // A rate sub-view put back into an empty rate area takes the limit mode.
    virtual bool setsLimitModeOnPutBack() const { return true; }
    // The expiry code a new expiry sub-view starts with.
    virtual qint32 expireTypeForNewExpiry() const { return m_orderExpireType; }
    // The first leg is emptied before it is filled.
    virtual bool resetsFirstLeg() const { return true; }
    // The activation price is checked.
    virtual bool validatesActivatePrice() const { return true; }
    // The check box is a link of the focus chain.
    virtual bool chainsTriggerCheckBox() const { return true; }
    // The activation price's text is re-formatted when its editing ends.
    virtual bool reformatsTriggerOnEndEditing() const { return true; }
    // The label of the bid/ask stop condition takes its colour.
    virtual void paintBidAskStopLabel();

    void setOrderExecuteType(qint32 type) { m_orderExecuteType = type; }
    void setOrderExpireType(qint32 type) { m_orderExpireType = type; }
    void setOrderLotNumber(qint32 lots) { m_orderLotNumber = lots; }
    void setTriggerValue(double value);
    void setTriggerValueStr(const QString &text);
    // The condition's sub-views on the page.
    void doCloseExecuteConditionSelection(qint32 condition);
    void relayoutViewWithExecuteContion(qint32 condition);
    // The expiry sub-view (made when missing) in the expiry area.
    void placeExpiry();
    void readPairRules();

private:
    void buildControls();

    qint32 m_orderExecuteType = 1;
    qint32 m_orderExpireType = 0;
    qint32 m_orderLotNumber = 0;
    qint64 m_decimalPlace = 0;
    QString m_formatRate = QStringLiteral("%.0f");
    double m_triggerValue = 0;
    QString m_triggerValueStr;
    QPointer<QWidget> m_parentWin;
    QPointer<QWidget> m_nextView;

    CloseLotViewCtrl *m_lotCtrl = nullptr;
    CloseProfitTrailViewCtrl *m_profitTrailCtrl = nullptr;
    ValidateWithCustomeFormat *m_validateRate = nullptr;
    QLabel *m_lblBidAskStopLossExecCond = nullptr;
    QWidget *m_vCloseLotView = nullptr;
    QWidget *m_vCloseExecuteView = nullptr;
    QWidget *m_vCloseProfitView = nullptr;
    QWidget *m_vCloseExpireView = nullptr;
    QLabel *m_lblHeaderNormal = nullptr;
    ContainerViewBackGround *m_containerViewLblExcution = nullptr;
    QLabel *m_lblExcution = nullptr;
    ContainerViewBackGround *m_containerViewRdExecuteCondition = nullptr;
    RadioMatrix *m_rdExecuteCondition = nullptr;
    QWidget *m_vTriggerAreaView = nullptr;
    QWidget *m_horizontalLine = nullptr;
    QCheckBox *m_cbTriggerEnable = nullptr;
    TextFieldCatchScrollWheel *m_txtTriggerPrice = nullptr;
    ArrowStepper *m_stpTriggerPrice = nullptr;
    QPushButton *m_btnCurrentPrice = nullptr;
    QPushButton *m_btnPlus100 = nullptr;
    QPushButton *m_btnMinus100 = nullptr;
};
