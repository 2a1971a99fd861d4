#pragma once
// The margin of the open orders. Under the fixed-rate system a pushed rate
// refreshes the margins of the orders of the pairs it moves (its own pair
// and, for a yen pair, the crosses quoted in its base), walking them in the
// order of the group sort (OrderMarginBook); within a rate chain the
// margins a pair's figures alone make are kept back as those figures and
// written when the kept rates are valued (writeKept). The margins of pushed
// orders are made from the rows themselves (fixedRate, fixedAmount).
//
// Owns the order margin book (the walks and kept figures) and the open-order
// lots per pair (which the account counts); guarded by the calculation lock
// (every call runs under it). It reads the shared facts (Shared: the chain,
// the pushed prices as read, the lookup tables) and the services' margin
// system.
#include <QList>
#include "calculation/CalculationShared.h"

namespace calc {

class OrderMargins
{
public:
    using RateRow = DataProvider::RateRow;
    using OrderList = DataProvider::OrderList;

    explicit OrderMargins(Shared &shared)
        : m_shared(shared)
    {
    }
    OrderMargins(const OrderMargins &) = delete;
    OrderMargins &operator=(const OrderMargins &) = delete;

    // The margins one pushed rate moves (the fixed-rate system only).
    void refreshAtRate(const RatePushData &rate);
    // The margins the rate chain kept back as figures, made and written.
    void writeKept();
    // The fixed-rate margins of pushed orders: a whole list, sorted and
    // walked by group, or a group's first row with its second leg.
    void fixedRate(QList<OrderSearchDtos> &orders) const;
    void fixedRate(OrderSearchDtos &first, const OrderSearchDtos *second) const;
    // The fixed-amount margin of a pushed order.
    void fixedAmount(OrderSearchDtos &order) const;

    // Open order lots per pair of the last order snapshot (the account's).
    OrderLotsBook &orderLots() { return m_state.orderLotsBook; }

private:
    struct OrderMarginState
    {
        // Open order lots per pair of the last order snapshot (the account
        // counts them).
        OrderLotsBook orderLotsBook;
        // The orders the rate-driven margin refresh visits.
        OrderMarginBook orderMarginBook;
    };
    // The steps of the refresh for one pushed rate (refreshAtRate).
    struct OrderMarginRefresh;

    Shared &m_shared;
    OrderMarginState m_state;
};

} // namespace calc
