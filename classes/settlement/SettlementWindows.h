#pragma once
// The settlement area's answer of the settlement family: the settlement
// window of one position (made by the family's one-instance rules,
// SettlementDialogs) and the change-settlement window of a pending
// settlement order. The application delegate installs it while the
// service client exists. GUI thread.
#include "mainwindow/api/SettlementDialogs.h"

class SettlementWindows : public SettlementDialogs
{
public:
    static SettlementWindows &settlementRequestsAnswer();

    void showCloseOrderWindownWithParam(const CloseOrderParam &param, QWidget *target, bool contentIsModified) override;
    QWidget *changeCloseOrderDialog() override;

protected:
    QWidget *makeCloseOrder(const PositionRow &position, const CloseOrderStart &start, QWidget *window) override;
};
