#pragma once
// The change-settlement window's page for a pending normal settlement
// order: the normal settlement page showing the order's values, its
// execution condition fixed; the lots, the rate or trail width, the expiry
// and (unless the order carries an activation date and time) the activation
// price can change. It tells the window whether anything changed and
// writes the first leg of the change. GUI thread.
#include "settlement/change/ChangeCloseOrderBaseViewCtrl.h"
#include "settlement/single/CloseOrderNormalViewCtrl.h"

class ChangeCloseOrderNormalViewCtrl : public CloseOrderNormalViewCtrl, public ChangeCloseOrderBaseViewCtrl
{
    Q_OBJECT
public:
    explicit ChangeCloseOrderNormalViewCtrl(QWidget *parent = nullptr);
    ~ChangeCloseOrderNormalViewCtrl() override;

    CloseOrderBaseViewCtrl *page() override { return this; }
    void setupCloseView() override;
    void refreshViewWithNewRate() override;
    OptionalText validateData() override;
    void buildParamsForService() override;
    void prepareDateBeforeSwitching() override;
    void triggerStepperChange() override;
    bool checkContentIsModified() override;
    void setDisableTrigger(bool disable) override { m_isDisableTrigger = disable; }
    bool isDisableTrigger() const { return m_isDisableTrigger; }
    // Puts the pending order's values into the page and records them.
    void matchValues();

    qint32 originalLot() const { return m_originalLot; }
    double originalRate() const { return m_originalRate; }
    double originalTrail() const { return m_originalTrail; }
    const QString &originalExpireDate() const { return m_originalExpireDate; }
    const QString &originalExpireTime() const { return m_originalExpireTime; }
    const QString &originalActive() const { return m_originalActive; }
    qint32 originalExpireType() const { return m_originalExpireType; }

protected:
    void getValueFromDtoAndSetting() override;
    bool showsExpectedProfitLoss() const override { return false; }
    bool setsLimitModeOnPutBack() const override { return false; }
    qint32 expireTypeForNewExpiry() const override;
    bool resetsFirstLeg() const override { return false; }
    bool validatesActivatePrice() const override { return false; }
    bool chainsTriggerCheckBox() const override { return false; }
    bool reformatsTriggerOnEndEditing() const override { return false; }
    void paintBidAskStopLabel() override;

private:
    bool m_isDisableTrigger = false;
    qint32 m_originalLot = 0;
    double m_originalRate = 0;
    double m_originalTrail = 0;
    QString m_originalExpireDate;
    QString m_originalExpireTime;
    QString m_originalActive;
    qint32 m_originalExpireType = 0;
};
