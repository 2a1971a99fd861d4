#pragma once
// One row of an order table (the order list screen, the order table of the
// positions-and-orders screen, the cancel confirmation): one leg of an open
// order, made from the data cache's order record, its codes turned into the
// texts the cells show, with the numbers its columns sort by.
//
// A row is made whole from its record (initWithDto) and never changed: a
// refresh makes a new row for a record that changed and hands the list the
// new row, so the painting never sees a row half refilled. The tick of a row
// is its selection in the table (the tables keep the two equal), not a field.
//
// Any thread (the rows are plain values over a shared, never-changed record).
#include <QString>
#include <QVariant>
#include <memory>
#include "platform/Types.h"

struct OrderSearchDtos;

struct OrderModel
{
    using Ptr = std::shared_ptr<const OrderModel>;
    using Record = std::shared_ptr<const OrderSearchDtos>;

    // The row of the record (null for a null record). The pair texts, their
    // order and decimals come from the service client's pair table.
    static Ptr initWithDto(const Record &record);

    // The record the row was made from (shared, not copied): the change
    // window and the order-type tests read it.
    Record orderSearchDTos;

    // The row key: orderId immediately followed by orderSubId.
    QString orderIdAndSubID;
    QString currencyPairCode;

    // The texts of the cells, by the column identifier of the same name.
    QString orderId;
    QString positionId;
    QString orderStatus;
    QString symbolCode; // the pair's display text
    QString orderSubId;
    QString buySellType; // the side code (the cell draws the badge)
    QString orderDiv;
    QString straddle;
    QString closeSeq;
    QString closeOption;
    QString orderType;
    QString orderPrice;
    QString adjPrice;
    QString orderQty;
    QString orderReceivedDate;
    QString activateDateTime;
    QString activatePrice;
    QString orderExpireType;
    QString startTime;
    QString slippage;
    QString acceptSpread;
    QString triggerSymbolCode;
    QString triggerMonitorRate;
    QString repeatInterval;
    QString repeatEndDate;
    QString pipSpread;
    QString orderRequiredMargin;
    QString cancelableFlag;
    QString correctableFlag;

    // Sort keys.
    qint64 orderStatusCompare = 0;
    qint64 orderTypeCompare = 0;
    qint64 orderDivCompare = 0;
    qint64 orderSubIdCompare = 0;
    qint64 closeSeqCompare = 0;
    qint64 orderQtyCompare = 0;
    qint64 pipSpreadCompare = 0;
    double orderPriceCompare = 0;
    double activatePriceCompare = 0;
    double orderRequiredMarginCompare = 0;
    int symbolSequence = 0;

    // The text of a column (the empty text for an unknown identifier).
    QString text(const QString &identifier) const;
    // The key a column sorts by: the named sort key as a number, or the
    // column's own text; a price of a row that has none sorts last.
    QVariant sortKey(const QString &identifier) const;

    // The codes of the record, as integers.
    int orderTypeCode() const;
    int orderSubIdCode() const;
    int orderDivCode() const;
    // Not cancellable: the record's cancelable flag is the text "0".
    bool isNotCancelable() const { return cancelableFlag == u"0"; }

    bool operator==(const OrderModel &other) const;
};
