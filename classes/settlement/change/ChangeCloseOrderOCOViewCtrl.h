#pragma once
// The change-settlement window's page for a pending OCO settlement order:
// the OCO settlement page showing the order's values, neither leg's
// execution changeable; the lot, both legs' rate or trail width and the
// expiry can change. It tells the window whether anything changed and
// writes both legs of the change. GUI thread.
#include "settlement/change/ChangeCloseOrderBaseViewCtrl.h"
#include "settlement/single/CloseOrderOCOViewCtrl.h"

class ChangeCloseOrderOCOViewCtrl : public CloseOrderOCOViewCtrl, public ChangeCloseOrderBaseViewCtrl
{
    Q_OBJECT
public:
    explicit ChangeCloseOrderOCOViewCtrl(QWidget *parent = nullptr);
    ~ChangeCloseOrderOCOViewCtrl() override;

    CloseOrderBaseViewCtrl *page() override { return this; }
    void setupCloseView() override;
    void resetFirstDto() override;
    bool checkContentIsModified() override;
    void disableControl();
    void matchValues();

    qint32 originalLot() const { return m_originalLot; }
    double originalRate1() const { return m_originalRate1; }
    double originalRate2() const { return m_originalRate2; }
    double originalTrail() const { return m_originalTrail; }

protected:
    bool setsLimitOnHandedRate() const override { return false; }
    bool storesExpireTypeOnValidation() const override { return false; }
    bool buildsFocusChain() const override { return false; }
    void paintBidAskStopLabel() override;
    void afterFirstLeg() override;
    QString secondLegQuantity() const override;

private:
    qint32 m_originalLot = 0;
    double m_originalRate1 = 0;
    double m_originalRate2 = 0;
    double m_originalTrail = 0;
    QString m_originalExpireDate;
    QString m_originalExpireTime;
    qint32 m_originalExpireType = 0;
};
