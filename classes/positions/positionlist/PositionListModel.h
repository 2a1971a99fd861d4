#pragma once
// One row of a position table: an open position of the data cache with the
// pair's display text and order, its execution time for display, and what
// the table adds from the position's pending settlement orders (the prices
// of its limit, stop, trail and trigger orders, a loss-cut mark).
//
// A row is made whole (initWithServiceData, then the settlement texts by
// the table's build) and never changed afterwards: a refresh makes a new row
// and hands the list the new one, so the painting never sees a row half
// refilled. The tick of a row is its selection in the table.
//
// Any thread (plain values over a shared, never-changed record).
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include "platform/Types.h"

struct PositionSearchDtos;
struct SortKeyValue;

struct PositionListModel
{
    using Ptr = std::shared_ptr<const PositionListModel>;
    using Record = std::shared_ptr<const PositionSearchDtos>;

    // One piece of a settlement column: a price, drawn in the list's common
    // colour, or marked (red: a trigger order not activated yet).
    struct SettleRun
    {
        QString text;
        bool marked = false;
        bool operator==(const SettleRun &) const = default;
    };
    using SettleText = QList<SettleRun>;

    // The row of the record, its settlement texts empty (null for a null record).
    static std::shared_ptr<PositionListModel> initWithServiceData(const Record &record);
    // The row of a newer record of the position of `before`: its texts as
    // initWithServiceData makes them, those made from fields the record did
    // not change (the time, the pair's text and order) and the settlement
    // texts and loss-cut mark taken from `before` as they are.
    static std::shared_ptr<PositionListModel> updatedWith(const PositionListModel &before, const Record &record);

    // The record (shared, not copied): the settlement windows take it.
    Record record;

    QString positionId;
    QString version;
    QString symbolCode;       // the pair code
    QString symbolCodeString; // the pair's display text
    int symbolSequence = 0;
    QString side;
    QString exitPossibleQty;
    QString execPrice;
    QString evaluationPrice;
    QString unfixedYenProfitLoss;
    QString entryCiOrderid;
    QString positionQty;
    QString openSwapProfitLoss;
    QString totalProfitLoss;
    QString checkSettlementFlag;
    QString pipProfitLoss;
    // "yy/MM/dd HH:mm:ss"; nothing when the record's text is 13 characters or fewer.
    OptionalText execDateTime;
    OptionalText yenConvertRate;
    int positionLockStatus = 0;
    QString lossCut;
    SettleText settleLimitString;
    SettleText settleStopString;
    SettleText settleTrailString;
    SettleText settleTriggerPriceString;

    bool isLocked() const { return positionLockStatus == 1; }
    // The plain text of a settlement column.
    static QString plainText(const SettleText &text);
    // Appends a value as the table's build does: the first value alone, the
    // others after "/".
    static void appendSettle(SettleText &text, const QString &value, bool marked);

    // The stored text of a column (the settlement columns' plain texts);
    // the empty text for an unknown identifier.
    QString text(const QString &identifier) const;
    // The key a column sorts by: the number at the start of the stored text
    // (0 when there is none); the pair by its order in the pair list, the
    // lock status by its code, the execution time by its text. An empty
    // settlement column sorts last.
    QVariant sortKey(const QString &identifier) const;

    bool operator==(const PositionListModel &other) const = default;

    // The fields a column shows, found once by its identifier.
    struct ColumnField
    {
        explicit ColumnField(const QString &identifier);
        enum class Kind { none, text, settle, time, lock, pair };
        Kind kind = Kind::none;
        QString PositionListModel::*text = nullptr;
        SettleText PositionListModel::*settle = nullptr;
    };

    // A column's sort key (sortKey) read without the column's identifier,
    // as the sort proxy compares it: a sort reads every row's key.
    class SortKeyOf
    {
    public:
        explicit SortKeyOf(const QString &identifier);
        void read(const PositionListModel &row, SortKeyValue &out) const;
        // A column whose cells a rate changes (isFigureColumn): its key is
        // that of the row made of a record, read from the record alone.
        bool isFigure() const { return m_figure != nullptr; }
        void readRecord(const PositionSearchDtos &from, SortKeyValue &out) const;
        // The record's field readRecord reads (null when it is no figure).
        const OptionalText *figureField(const PositionSearchDtos &from) const;
        // The position's id: the same in every row of the position.
        bool isPositionId() const { return m_field.text == &PositionListModel::positionId; }

    private:
        ColumnField m_field;
        OptionalText PositionSearchDtos::*m_figure = nullptr;
    };

    // The columns whose cells a rate changes (the valuation's figures).
    static bool isFigureColumn(const QString &identifier);
    // Two records of one position make the same row but for the figures a
    // rate changes (the evaluation price, the pips and yen profit, the
    // total, the conversion rate): their other fields are the same.
    static bool differsOnlyInFigures(const PositionSearchDtos &a, const PositionSearchDtos &b);

    // Tells whether a column's cell of two rows differs, from the fields the
    // column shows (its text, colour, picture and sort key come from them),
    // without reading the cells' texts by the column's identifier: a tick
    // compares every row whose record changed.
    class CellDiff
    {
    public:
        explicit CellDiff(const QString &identifier);
        bool differs(const PositionListModel &a, const PositionListModel &b) const;

    private:
        ColumnField m_field;
    };
};
