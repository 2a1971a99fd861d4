#pragma once
// The change-settlement window's page for a pending time-specified
// settlement order: the time-specified settlement page showing the order's
// values (condition fixed, weekends not selectable); the lots, the rate and
// the date and time can change. It tells the window whether anything
// changed and writes the first leg of the change (without an expiry type).
// GUI thread.
#include "settlement/change/ChangeCloseOrderBaseViewCtrl.h"
#include "settlement/single/CloseOrderTimedViewCtrl.h"

class ChangeCloseOrderTimeSpecificViewCtrl : public CloseOrderTimeSpecificViewCtrl, public ChangeCloseOrderBaseViewCtrl
{
    Q_OBJECT
public:
    explicit ChangeCloseOrderTimeSpecificViewCtrl(QWidget *parent = nullptr);
    ~ChangeCloseOrderTimeSpecificViewCtrl() override;

    CloseOrderBaseViewCtrl *page() override { return this; }
    void setupCloseView() override;
    void resetFirstDto() override;
    bool checkContentIsModified() override;
    void disableControl();
    void matchValues();

    qint32 originalLot() const { return m_originalLot; }
    double originalRate() const { return m_originalRate; }
    const std::optional<QDateTime> &originalDateAndTime() const { return m_originalDateAndTime; }

protected:
    bool weekendsDisabled() const override { return true; }
    bool remakesLotBlock() const override { return true; }
    bool buildsFocusChain() const override { return false; }
    bool sendsExpireType() const override { return false; }
    void emptySecondLeg() override;

private:
    qint32 m_originalLot = 0;
    double m_originalRate = 0;
    std::optional<QDateTime> m_originalDateAndTime;
    qint64 m_originalHourInput = 0;
    qint64 m_originalMinuteInput = 0;
};
