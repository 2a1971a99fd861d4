#pragma once
// The rows of the package order table and what the user does to them: the
// fifteen rows in display order (dataList) and, for each index, that row as
// it was before the last pushed rate or pair choice (oldDataList), which the
// bid and ask cells compare against. No operation changes the number of
// rows; a row is ticked only while it holds a pair, and a pair stands in at
// most one row.
//
// As a table model: one row a table row, the columns named by
// kColumnIdentifiers (the tick and the row button for the left table, the
// pair's columns for the content table). The pair, lot, cross and side
// cells are edited through the views the table puts over them; the model
// answers their texts for drawing and reading. The bid and ask cells take
// the rise and fall colours of the row's flash.
//
// GUI thread.
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include "positions/package/PackageOrderData.h"

class ChangeInPackgeObj;

class PackageOrderTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 15;
    enum Column {
        CheckColumn,
        ButtonColumn,
        SymbolTextColumn,
        BidColumn,
        AskColumn,
        SpreadColumn,
        LotColumn,
        TradeUnitColumn,
        StraddleColumn,
        SideColumn,
        ColumnCount
    };
    // "check", "button", "symbolText", "bid", "ask", "spread", "lot",
    // "tradeUnit", "straddle", "side".
    static const QStringList &kColumnIdentifiers();
    // The mime type of a dragged row.
    static inline const QString kRowMimeType = QStringLiteral("application/x-corvane-package-row");

    explicit PackageOrderTableModel(QObject *parent = nullptr);

    // ---- The rows ----
    const QList<PackageOrderData::Ptr> &dataList() const { return m_dataList; }
    const QList<PackageOrderData::Ptr> &oldDataList() const { return m_oldDataList; }
    PackageOrderData::Ptr rowAt(int row) const { return m_dataList.value(row); }
    // Both lists at once (each of kRowCount rows); the view is reset.
    void setRows(QList<PackageOrderData::Ptr> rows, QList<PackageOrderData::Ptr> oldRows);
    // Fifteen empty rows in both lists.
    void resetToDefault();
    bool hasAnyPair() const;
    bool hasAnyTick() const;
    // The ticked rows in table order.
    QList<PackageOrderData::Ptr> tickedRows() const;
    QList<int> tickedIndexes() const;
    // The row that holds the pair; -1 when none does.
    int rowOfPair(const QString &symbolText) const;

    // ---- What the user does ----
    // The pair chosen in a row (a new row made from the text and the old
    // one; the previous state from the text and the old previous state).
    void choosePair(int row, const QString &symbolText);
    // The pairs a row's pair pop-up offers: the shown pairs no other row
    // holds, in their order, with the row's own pair first when the user no
    // longer shows it.
    QStringList pairItemsOfRow(int row, const QStringList &currencyPairList) const;
    // A tick: refused (false, the row stays unticked) on a row without a pair.
    bool setTick(int row, bool checked);
    // Select all: ticks every row with a pair, or unticks every row; false
    // (nothing changes) when no row holds a pair.
    bool selectAll(bool checked);
    // Item 0 of the cross pop-up is cross ("1"), any other no cross ("2");
    // item 0 of the side pop-up is sell ("2"), any other buy ("1").
    void setStraddleItem(int row, int item);
    void setSideItem(int row, int item);
    // The lot the row's input reports.
    void setLot(int row, const QString &text);
    // A drop of the dragged row `from` at row `to` (0 to kRowCount): a drop
    // at its own place or just below it moves nothing; both lists move
    // alike. False when nothing moved.
    bool moveRow(int from, int to);
    // The row button: the row goes, an empty row comes at the end.
    void removeRowAt(int row);
    // Every row and previous state emptied.
    void deleteAll();
    // The change window's answer given to every row with a pair, ticked or not.
    void applyChange(const ChangeInPackgeObj &change);
    // A pushed rate: the row of its pair is replaced (see PackageOrderData),
    // the old row kept as the previous state; it flashes when the bid or
    // the ask moved. The row index, or -1 when no row holds the pair.
    int applyRate(const push::RateRow &rate, PackageOrderFlashDelegate &flash);
    // Redraws a row in every column.
    void refreshRow(int row);
    // The row of that object; -1 when it is no longer a row.
    int rowOfObject(const PackageOrderData *row) const;

    // ---- The look ----
    // The background of a row (even and odd rows alternate).
    static QColor rowBackground(int row);
    // The bid or ask cell's colours: the plain row colours unless the row's
    // flash runs, then the rise or fall colours blended by its alpha.
    struct CellColours
    {
        QColor background;
        QColor text;
    };
    CellColours rateCellColours(int row, int column) const;

    // ---- QAbstractTableModel ----
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

    // The header titles of the language in force, by identifier.
    void setTitles(const QHash<QString, QString> &titles);

signals:
    // A row was replaced, moved, emptied or edited (the views over the
    // cells follow it).
    void rowsChanged();

private:
    void rowsReplaced(int first, int last);

    QList<PackageOrderData::Ptr> m_dataList;
    QList<PackageOrderData::Ptr> m_oldDataList;
    QHash<QString, QString> m_titles;
};
