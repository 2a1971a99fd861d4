#pragma once
// The quick-order family: the quick-order windows (the quick-order area
// answers). The base opens none (a fault: CVN_UNANSWERED). GUI thread.
#include <QString>
#include "mainwindow/api/RequestFamily.h"

class QWidget;

class QuickOrderRequests
{
public:
    virtual ~QuickOrderRequests() = default;

    // A new quick-order window of the layout (1 standard, 2 horizontal, 3
    // large), as the toolbar and the menu open it.
    virtual void openQuickOrder(int layout)
    {
        (void)layout;
        CVN_UNANSWERED("openQuickOrder");
    }
    // A quick-order window of the layout on the pair, with the lot when
    // isInitialLot; with 3 quick-order windows open, the limit alert over
    // the caller instead.
    virtual void showQuickOrder(int layout, QWidget *caller, const QString &initialCurrencyPair, bool isInitialLot,
                                int initialLot)
    {
        (void)layout, (void)caller, (void)initialCurrencyPair, (void)isInitialLot, (void)initialLot;
        CVN_UNANSWERED("showQuickOrder");
    }
    // There are quick-order windows to open (the menu's items follow it).
    virtual bool canOpenQuickOrder() const { return false; }
    // There are quick-order windows of the layout to open.
    virtual bool canOpenQuickOrder(int layout) const
    {
        (void)layout;
        return canOpenQuickOrder();
    }
    // The pair (its display text) of the first quick-order window in the
    // pair-link group (a chart joining the group takes it); empty when none.
    virtual QString currencyPairOfLinkGroup(int group) const
    {
        (void)group;
        return QString();
    }
};

QuickOrderRequests &quickOrderRequests();
void setQuickOrderRequests(QuickOrderRequests *answer);
