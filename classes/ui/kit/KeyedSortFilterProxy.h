#pragma once
// The sort and filter of a list, as a proxy over its keyed table model
// (ui/kit/KeyedTableModel.h): the model keeps the rows as the data cache
// gives them; each view stacks this proxy on it, so two views of one list
// sort and filter apart and the rows are never copied.
//
// Sorting has the lists' three states: ascending or descending by one
// column's key, then the tie-breakers; or the list's default order (itself a
// list of keys; none: the model's own order). A column's key is what it
// answers in SortKeyRole, else its display text: numbers compare as numbers,
// anything else by its characters; a row that has no value for a key
// (absentKey) comes after every row that has one, in both directions. Rows
// of equal keys keep the model's order.
// The proxy sorts and filters again by itself when the model's rows change,
// as a sort and filter proxy does: rows that no longer pass the filter are
// removed, rows that now pass are inserted at their places, and rows whose
// keys moved them are put in their new order in one layout change
// (persistent indexes, and so selections and the current row, follow their
// rows); then dataChanged goes out for the rows the model told.
//
// The keys of the sort in force are read once a row (the keyed model's
// reader, else the cells' roles) and kept, a number or a text a row and
// key; every row of the model has its place in one order by them (the
// ranking: the keys, then the model's order), made again, from the order
// before, once a change moved a key, and the rows shown are the ranking's
// rows that pass the filter. The rows a change tells (dataChanged of a
// key's column) are read again; a new list, rows inserted, removed or
// moved, a new sort or filter read them all.
//
//     KeyedSortFilterProxy proxy;
//     proxy.setSourceModel(&model);
//     proxy.setTieBreakers({{kReceivedColumn, false}, {kSubIdColumn, true}});
//     proxy.setDefaultOrder({{kReceivedColumn, false}, {kOrderIdColumn, false}});
//     proxy.setFilter([&](int row) { return model.rowAt(row)->symbolCode == pair; });
//     table.setModel(&proxy);
//     binding.setSortProxy(&proxy); // header clicks sort (ui/kit/ColumnBinding.h)
//
// A table model of rows only (no children). GUI thread.
#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>
#include <functional>
#include <vector>

class KeyedTableModelBase;
struct SortKeyValue;

class KeyedSortFilterProxy : public QAbstractProxyModel
{
    Q_OBJECT
public:
    // The role in which a column answers its sort key.
    static constexpr int SortKeyRole = Qt::UserRole + 1;
    // The sort key of a row without a value in that column (sorted last).
    static QVariant absentKey();
    static bool isAbsentKey(const QVariant &key);
    // The sort states (the ones the list settings store).
    enum State : qint32 { Ascending = 0, Descending = 1, DefaultOrder = 2 };

    struct SortKey
    {
        int column = 0;
        bool ascending = true;
    };
    using SortKeys = QList<SortKey>;
    // Whether the model's row (a row of the source model) is shown.
    using Filter = std::function<bool(int sourceRow)>;

    explicit KeyedSortFilterProxy(QObject *parent = nullptr);
    ~KeyedSortFilterProxy() override;

    void setSourceModel(QAbstractItemModel *model) override;

    // The order of state 2 and of the start; empty: the model's order.
    void setDefaultOrder(SortKeys keys);
    // The keys after the sort column's own in states 0 and 1.
    void setTieBreakers(SortKeys keys);
    // Sorts by the column in state 0 or 1; state 2 (or a column outside the
    // model) gives the default order.
    void sortBy(int column, qint32 state);
    int sortColumnInForce() const { return m_column; }
    qint32 sortState() const { return m_state; }
    // A view's sort (a header with sorting on): sortBy in state 0 or 1.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Null: every row shows.
    void setFilter(Filter filter);
    // The filter's own inputs changed: asks it again for every row.
    void refilter();

    // The keyed model under the proxy (null when it is another model).
    KeyedTableModelBase *keyedModel() const;
    // The id of the row shown at that position; empty outside.
    QString keyAt(int row) const;
    // The position the row of that id shows at; -1 when it is filtered out
    // or unknown.
    int rowOfKey(const QString &key) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    // The kept keys of one key of the sort in force, a row each.
    struct KeptKeys
    {
        int column = 0;
        bool ascending = true;
        std::vector<double> numbers;
        std::vector<quint8> kinds;  // SortKeyValue::Kind
        std::vector<QString> texts; // empty until a row's key is a text
    };
    // -1, 0 or 1 for the rows (both with a value) by one key.
    static int compare(const KeptKeys &keys, int leftRow, int rightRow);
    void readKey(int row, int column, SortKeyValue &out) const;
    // False when the row's key is the one kept.
    bool keepKey(KeptKeys &keys, int row);
    // The kept keys of every row, read again when they are not kept.
    void keepKeys();
    void forgetKeys() { m_keysKept = false; }
    // The rows by the kept keys (and the model's order at equal keys).
    bool before(int leftRow, int rightRow) const;
    // Each row's place in that order (m_rank), made again from the order of
    // the last ranking once the keys change.
    void rankRows();
    template <class Less>
    void rankBy(Less less);
    // The whole ranking by one or two number keys; false for other keys.
    bool rankNumbersWhole();
    void ensureRanked();
    bool accepts(int sourceRow) const { return !m_filter || m_filter(sourceRow); }

    // The mapping anew, without a word to the views (their model is reset
    // or laid out around it).
    void rebuild();
    // The rows shown put in the ranking's order: one layout change when it
    // moved any (or always, for a new sort).
    void reorder(bool alwaysTell);
    // Rows of the model taken out of the rows shown, or put in at their
    // places, each run of neighbouring positions told at once.
    void hideRows(const std::vector<int> &sourceRows);
    void showRows(std::vector<int> &sourceRows);
    void renumberFrom(size_t position);
    // Asks the filter for every row again.
    void applyFilter();

    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    // Reads the keys of the told cells again: true when one of them moved.
    bool keysChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();
    void sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last);

    SortKeys m_defaultOrder;
    SortKeys m_tieBreakers;
    SortKeys m_keys; // in force
    int m_column = -1;
    qint32 m_state = DefaultOrder;
    Filter m_filter;
    KeyedTableModelBase *m_keyed = nullptr;
    std::vector<KeptKeys> m_kept;
    int m_keptRows = 0;
    bool m_keysKept = false;
    std::vector<int> m_ranking; // every row of the model, in the order of the last ranking
    std::vector<int> m_rank;
    bool m_ranked = false;
    // The rows whose keys moved since the last ranking (a flag a row), or
    // every row to be ranked again.
    struct RankEntry
    {
        quint64 codes[2];
        int row;
    };
    std::vector<RankEntry> m_rankEntries;
    std::vector<RankEntry> m_rankSpare;
    std::vector<int> m_movedRows;
    std::vector<char> m_moved;
    bool m_rankWhole = true;
    // The mapping: the model's row of each row shown, and the position each
    // row of the model shows at (-1: filtered out).
    std::vector<int> m_toSource;
    std::vector<int> m_toProxy;
    std::vector<int> m_spareOrder; // (the next order, kept for its room)
    // Across a layout change of the model: the persistent indexes and the
    // model's cells they stood on.
    QModelIndexList m_layoutFrom;
    QList<QPersistentModelIndex> m_layoutSource;
    QList<QMetaObject::Connection> m_sourceConnections;
};
