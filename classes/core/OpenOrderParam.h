#pragma once
// What an order window opens with: the page, pair, side, execution
// condition, order size and, optionally, a proposed price. The rate screens,
// the charts, the menu and the change-order dispatcher make one and hand it
// to the window that opens; a window reopened at start makes one from its
// saved record.
#include <QList>
#include <QString>
#include <memory>
#include "platform/Types.h"

class OrderParamSetting;
struct OrderSearchDtos;

struct OpenOrderParam
{
    // The window changes an existing order (the change-order dispatcher).
    bool isChangeOrder = false;
    // The page that opens first: 0 normal, 1 OCO, 2 IFD, 3 IFO, 4 streaming,
    // 5 time-specified.
    qint32 orderType = 0;
    // 1 buy, 2 sell.
    qint32 orderBuySell = 0;
    // The first leg's execution condition (1 market, 2 limit, 3 stop, 9 trail,
    // 10/11/12 time-specified market/limit/stop, 100 the streaming page).
    qint32 orderCondition = 0;
    // A whole number of trading units; a negative value ("-1") asks for the
    // pair's default size.
    OptionalText orderLotNumber;
    // The pair's display text.
    OptionalText currencyPair;
    // A proposed price (0 none): the limit price with condition 2, the
    // trigger price with 3.
    double rateIndicate = 0;
    // The records of the order being changed (with isChangeOrder).
    QList<std::shared_ptr<const OrderSearchDtos>> dataList;

    // All fields zero or nothing.
    static OpenOrderParam init() { return OpenOrderParam(); }
    // The parameters of a window reopened from its saved record: its page,
    // size, side (buy unless the record says sell), condition and pair.
    static OpenOrderParam initWithParamSetting(const OrderParamSetting &setting);
};
