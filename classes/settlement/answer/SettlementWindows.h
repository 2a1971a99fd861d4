#pragma once
// The settlement area's answer of the settlement family: the settlement
// window of one position, the settle-several, package settlement and
// settle-all windows (made by the family's one-instance rules,
// SettlementDialogs) and the change-settlement window of a pending
// settlement order. The application delegate installs it while the
// service client exists; the settle-all window saved at the last exit is
// re-created through it (the order-dialog memory's kind 3). The bulk
// windows' requests are the session's work, which the session's end cuts
// short and waits for before the area is taken back. GUI thread.
#include "mainwindow/api/SettlementDialogs.h"

class SettlementWindows : public SettlementDialogs
{
public:
    static SettlementWindows &settlementRequestsAnswer();

    // The order-dialog memory re-creates the saved settle-all window here.
    void registerOrderDialogs();

    void showCloseOrderWindownWithParam(const CloseOrderParam &param, QWidget *target, bool contentIsModified) override;
    QWidget *changeCloseOrderDialog() override;
    bool canShowCloseOrderFromPosition() const override { return true; }
    bool canShowPackageCloseOrderDlg() const override { return true; }
    bool canShowAllCloseOrderDlg() const override { return true; }

protected:
    QWidget *makeCloseOrder(const PositionRow &position, const CloseOrderStart &start, QWidget *window) override;
    QWidget *makeCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm) override;
    QWidget *makePackageCloseOrder(const QString &symbolCode, const QString &side, const PositionList &positions,
                                   const RateRow &rate, const CloseOrderStart &start, QWidget *window,
                                   bool callFromPositionList) override;
    QWidget *makeAllCloseOrder(QWidget *parent) override;

private:
    // A bulk window of the kind is hidden while its request waits for the
    // reply: opening it again tells so in the warning box (over the window)
    // and makes no other. True when it did.
    bool refusedWhileSending(QWidget *kept, QWidget *window);
};
