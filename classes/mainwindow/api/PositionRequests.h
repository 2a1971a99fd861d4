#pragma once
// The positions family: the positions area's windows other areas open (the
// positions area answers). The base opens none (a fault: CVN_UNANSWERED).
// GUI thread.
#include <QList>
#include <memory>
#include "mainwindow/api/RequestFamily.h"

class QWidget;
struct OrderSearchDtos;

class PositionRequests
{
public:
    using OrderRows = QList<std::shared_ptr<const OrderSearchDtos>>;

    virtual ~PositionRequests() = default;

    // The package-order window, and whether there is one (the menu's item
    // follows it).
    virtual void openPackageOrder() { CVN_UNANSWERED("openPackageOrder"); }
    virtual bool canOpenPackageOrder() const { return false; }
    // The cancel confirmation of an order's rows (every leg of it, as the
    // data cache lists them), over the owner's window, and whether there is
    // one (a chart's order icon follows it).
    virtual void showOrderCancelConfirm(const OrderRows &rows, QWidget *owner)
    {
        (void)rows, (void)owner;
        CVN_UNANSWERED("showOrderCancelConfirm");
    }
    virtual bool canShowOrderCancelConfirm() const { return false; }

    // The automatic-settlement window is open (the order settings window is
    // then refused with a warning).
    virtual bool isAmountSpecifiedOpening() { return false; }
    // Every save of all settings (the menu's, and those of a logout or a
    // quit that saves) tells it with true: the pending choice not to be
    // warned of locked positions again becomes the stored one.
    virtual void saveAmountSpecifiedSetting(bool save) { (void)save; }
    // An order-cancel confirmation opened from an order list is on show.
    virtual bool checkOrderCancelIsShowing() { return false; }
};

PositionRequests &positionRequests();
void setPositionRequests(PositionRequests *answer);
