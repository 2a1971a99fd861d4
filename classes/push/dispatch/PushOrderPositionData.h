#pragma once
// A per-pair tally used while one pushed execution message with several
// executions is handled, to tell which executions open new positions.
#include <QString>
#include <QtGlobal>
#include "platform/Types.h"

class DataProvider;
DataProvider *dataProvider();

class PushOrderPositionData
{
public:
    // The tally of a pair: both counters 0, both position totals "". The
    // position totals are worked out from the given data cache's calculating
    // position list.
    explicit PushOrderPositionData(const QString &symbolCode, const DataProvider *positions = dataProvider());

    QString symbolCode() const { return m_symbolCode; }
    void setSymbolCode(const QString &code) { m_symbolCode = code; }
    qint64 totalSellLotPushOrder() const { return m_totalSellLotPushOrder; }
    void setTotalSellLotPushOrder(qint64 lots) { m_totalSellLotPushOrder = lots; }
    qint64 totalBuyLotPushOrder() const { return m_totalBuyLotPushOrder; }
    void setTotalBuyLotPushOrder(qint64 lots) { m_totalBuyLotPushOrder = lots; }

    // The settleable lots of the pair's open sell (buy) positions as text,
    // worked out on first read; "" while the pair has no such position, in
    // which case the next read looks again.
    QString totalSellLotPosition();
    void setTotalSellLotPosition(const QString &text) { m_totalSellLotPosition = text; }
    QString totalBuyLotPosition();
    void setTotalBuyLotPosition(const QString &text) { m_totalBuyLotPosition = text; }

    // Adds the executed quantity to the counter of its side (2 sell, 1 buy);
    // any other side adds nothing.
    void addObject(const OptionalText &buySellType, const OptionalText &execQty);
    template <class OrderDetail>
    void addObject(const OrderDetail &detail) { addObject(detail.buySellType, detail.execQty); }

    // True when the executions of the side now exceed the settleable lots of
    // the opposite positions, so the execution opened a position; false for
    // any other side.
    bool checkPushOrderIsOpen(const OptionalText &buySellType);
    template <class OrderDetail>
    bool checkPushOrderIsOpen(const OrderDetail &detail) { return checkPushOrderIsOpen(detail.buySellType); }

private:
    QString positionTotal(QString &held, int side);

    QString m_symbolCode;
    qint64 m_totalSellLotPushOrder = 0;
    qint64 m_totalBuyLotPushOrder = 0;
    QString m_totalSellLotPosition = QStringLiteral("");
    QString m_totalBuyLotPosition = QStringLiteral("");
    const DataProvider *m_positions = nullptr;
};
