#pragma once
// The settlement family: the settlement windows of which one may exist in
// the whole program (the settlement of one position, settle several, the
// package settlement, settle all, the change of a settlement order), opened and
// found by the windows of any area; the settlement area answers (its
// dialogs keep their one-instance rules in SettlementDialogs). The base
// opens nothing (a fault: CVN_UNANSWERED) and finds none. GUI thread.
#include <QList>
#include <QtGlobal>
#include <QString>
#include <memory>
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/RequestFamily.h"

class QWidget;
struct OrderSearchDtos;
struct PositionSearchDtos;
struct PriceAndQuotationDtos;

// What the order-change dispatcher hands the change-settlement window: the
// position the pending settlement order settles and the order's rows (one
// per leg, the rows of the order list that carry the order's id). The
// other three are carried and not read.
struct CloseOrderParam
{
    qint64 orderType = 0;
    qint64 excutionCondition = 0;
    QList<std::shared_ptr<const OrderSearchDtos>> dataList;
    bool isOrderChange = false;
    std::shared_ptr<const PositionSearchDtos> posItem;
};

class SettlementRequests
{
public:
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;
    using PositionList = QList<PositionRow>;
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;

    virtual ~SettlementRequests() = default;

    // ---- Opening ----
    // Each refuses (with the warning box) or brings the open one forward as
    // the one-instance rules say; the caller's window is the parent.

    // The settlement window of one position; the close type (0 the order
    // settings' default, 1 to 12 a page and execution) chooses where it opens.
    virtual void openCloseOrderWithType(int closeType, const PositionRow &positionItem, QWidget *window)
    {
        (void)closeType, (void)positionItem, (void)window;
        CVN_UNANSWERED("openCloseOrderWithType");
    }
    // The settle-several window for the positions, in their order; the flag
    // is 1 from the position list, 0 from the position summary.
    virtual void showCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm)
    {
        (void)positions, (void)sender, (void)parentFrm;
        CVN_UNANSWERED("showCloseOrderFromPosition");
    }
    // The package settlement window of a pair and side ("1" buy, "2" sell):
    // the positions, the rate row (or null), the close type as above, and
    // whether the position list asks.
    virtual void showPackageCloseOrderDlg(const QString &symbolCode, const QString &side, const PositionList &posItem,
                                          const RateRow &rateItem, int showWith, QWidget *window,
                                          bool callFromPositionList)
    {
        (void)symbolCode, (void)side, (void)posItem, (void)rateItem, (void)showWith, (void)window,
            (void)callFromPositionList;
        CVN_UNANSWERED("showPackageCloseOrderDlg");
    }
    // The settle-all window, centred over the caller's window.
    virtual void showAllCloseOrderDlg(QWidget *window)
    {
        (void)window;
        CVN_UNANSWERED("showAllCloseOrderDlg");
    }
    // Whether the settle-several, package settlement and settle-all windows
    // exist (the controls that open them follow these).
    virtual bool canShowCloseOrderFromPosition() const { return false; }
    virtual bool canShowPackageCloseOrderDlg() const { return false; }
    virtual bool canShowAllCloseOrderDlg() const { return false; }
    // The change-settlement window of a pending settlement order, over the
    // target; refused with a box while another order's change window is
    // open. contentIsModified: the caller has changed the order's values
    // already (an order marker dragged on the chart), so the change is sent
    // even when the page shows the loaded values.
    virtual void showCloseOrderWindownWithParam(const CloseOrderParam &param, QWidget *target, bool contentIsModified)
    {
        (void)param, (void)target, (void)contentIsModified;
        CVN_UNANSWERED("showCloseOrderWindownWithParam");
    }

    // ---- The one instance of each, or null ----
    virtual QWidget *closeOrderDialog() { return nullptr; }
    virtual QWidget *closeOrderFromPosDlg() { return nullptr; }
    virtual QWidget *packCloseOrderDlg() { return nullptr; }
    virtual QWidget *allCloseOrerDlgCtrl() { return nullptr; }
    virtual QWidget *changeCloseOrderDialog() { return nullptr; }

    // ---- Automatic settlement by amount or time ----
    // Its window belongs to the positions area: this asks the positions
    // family (PositionRequests), which answers it.
    virtual bool isAmountSpecifiedOpening() { return positionRequests().isAmountSpecifiedOpening(); }
};

SettlementRequests &settlementRequests();
void setSettlementRequests(SettlementRequests *answer);
