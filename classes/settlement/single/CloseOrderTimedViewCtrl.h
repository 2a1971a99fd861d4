#pragma once
// The time-specified page of the settlement window (page 3): a settlement
// order at market (10), limit (11) or stop (12) placed at a date and time
// the user specifies in the page's own time-specification area; the date
// and time travel in the first leg's expiry date and time. Its areas, top
// to bottom: the lot block, the execution condition, the rate sub-view
// (limit and stop), the date with hour and minute.
//
// The change-settlement window's time-specified page derives from it.
// GUI thread.
#include <QPointer>
#include "settlement/single/CloseOrderBaseViewCtrl.h"

class CloseLotViewCtrl;
class ContainerViewBackGround;
class CustomFocusTextField;
class PopupDatePicker;
class QLabel;
class RadioMatrix;

class CloseOrderTimeSpecificViewCtrl : public CloseOrderBaseViewCtrl
{
    Q_OBJECT
public:
    explicit CloseOrderTimeSpecificViewCtrl(QWidget *parent = nullptr);
    ~CloseOrderTimeSpecificViewCtrl() override;

    // ---- Template operations ----
    void setupCloseView() override;
    void refreshExistView() override;
    void refreshViewWithNewRate() override;
    OptionalText validateData() override;
    void buildFirstDto() override;
    void buildParamsForService() override;
    std::optional<QVariantMap> getDataForConfirmOrder() override;
    void prepareDateBeforeSwitching() override;
    DateTimeData saveDateTimeData() override;
    void loadDateTimeData(const DateTimeData &data) override;
    QWidget *getFirstFocusCtrl() override;
    QWidget *setFocusControl(QWidget *window, QWidget *nextView) override;
    void onLotValueChange(qint32 lot) override;
    void resizeLayoutExpireViewCtrl() override;

    qint32 orderExecuteType() const { return m_orderExecuteType; }
    qint32 orderExpireType() const { return m_orderExpireType; }
    qint32 orderLotNumber() const { return m_orderLotNumber; }
    void doExecuteConditionRadioChange();

    // ---- Controls ----
    CloseLotViewCtrl *lotCtrl() const { return m_lotCtrl; }
    RadioMatrix *rdExecuteCondition() const { return m_rdExecuteCondition; }
    PopupDatePicker *dateTimePicker() const { return m_dateTimePicker; }
    CustomFocusTextField *tfDateHour() const { return m_tfDateHour; }
    CustomFocusTextField *tfDateMinute() const { return m_tfDateMinute; }
    ContainerViewBackGround *containerViewLblExcution() const { return m_containerViewLblExcution; }
    ContainerViewBackGround *containerViewRdExecuteCondition() const { return m_containerViewRdExecuteCondition; }
    QWidget *vCloseProfitView() const { return m_vCloseProfitView; }

protected:
    CloseOrderTimeSpecificViewCtrl(const QString &nibName, QWidget *parent);
    void loadView() override;

    // ---- What the change page changes ----
    // The date picker refuses Saturdays and Sundays.
    virtual bool weekendsDisabled() const { return false; }
    // A new lot block at every load (else one, set up again).
    virtual bool remakesLotBlock() const { return false; }
    // The page links its controls for the keyboard.
    virtual bool buildsFocusChain() const { return true; }
    // The first leg carries the page's expiry type.
    virtual bool sendsExpireType() const { return true; }
    // The second leg's fields emptied by buildParamsForService.
    virtual void emptySecondLeg();

    void buildUIFirstLoad();
    void loadDataToUI();
    void getValueFromDtoAndSetting();
    void closeExecuteConditionSelected(qint32 condition);
    void relayoutViewWithExecuteContion(qint32 condition);
    void setOrderLotNumber(qint32 lots) { m_orderLotNumber = lots; }

private:
    void changeToolTip();

    qint32 m_orderExecuteType = 10;
    qint32 m_orderExpireType = 0;
    qint32 m_orderLotNumber = 0;
    QPointer<QWidget> m_nextView;
    QPointer<QWidget> m_parentWin;

    CloseLotViewCtrl *m_lotCtrl = nullptr;
    QWidget *m_vCloseLotView = nullptr;
    QWidget *m_vCloseExecuteView = nullptr;
    QWidget *m_vCloseProfitView = nullptr;
    QWidget *m_vCloseExpireView = nullptr;
    QLabel *m_lblHeaderTime = nullptr;
    ContainerViewBackGround *m_containerViewLblExcution = nullptr;
    QLabel *m_lblExcution = nullptr;
    ContainerViewBackGround *m_containerViewRdExecuteCondition = nullptr;
    RadioMatrix *m_rdExecuteCondition = nullptr;
    QLabel *m_lblExpiration = nullptr;
    QLabel *m_lblHour = nullptr;
    QLabel *m_lblMinute = nullptr;
    PopupDatePicker *m_dateTimePicker = nullptr;
    CustomFocusTextField *m_tfDateHour = nullptr;
    CustomFocusTextField *m_tfDateMinute = nullptr;
};
