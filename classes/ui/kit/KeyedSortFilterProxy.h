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
// The proxy sorts and filters again by itself when the model's rows change
// (whole rows, as the keyed model tells them).
//
// The keys of the sort in force are read once a row (the keyed model's
// reader, else the cells' roles) and kept, a number or a text a row and
// key; a sort of many rows ranks the rows by them once a change (one sort
// of numbers), and its comparisons then read two places. The rows a change
// tells (dataChanged of a key's column) are read again before the proxy
// sorts them; a new list, rows inserted, removed or moved, a new sort or
// filter read them all.
//
//     KeyedSortFilterProxy proxy;
//     proxy.setSourceModel(&model);
//     proxy.setTieBreakers({{kReceivedColumn, false}, {kSubIdColumn, true}});
//     proxy.setDefaultOrder({{kReceivedColumn, false}, {kOrderIdColumn, false}});
//     proxy.setFilter([&](int row) { return model.rowAt(row)->symbolCode == pair; });
//     table.setModel(&proxy);
//     binding.setSortProxy(&proxy); // header clicks sort (ui/kit/ColumnBinding.h)
//
// GUI thread.
#include <QList>
#include <QSortFilterProxyModel>
#include <functional>
#include <vector>

class KeyedTableModelBase;
struct SortKeyValue;

class KeyedSortFilterProxy : public QSortFilterProxyModel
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

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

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
    void resort();
    void readKey(int row, int column, SortKeyValue &out) const;
    // False when the row's key is the one kept.
    bool keepKey(KeptKeys &keys, int row) const;
    // The kept keys of every row, read again when they are not kept.
    bool keysKept() const;
    // The rows by the kept keys (and the model's order at equal keys).
    bool before(int leftRow, int rightRow) const;
    // Each row's place in that order (m_rank), made once the keys change.
    void rankRows() const;
    void forgetKeys() { m_keysKept = false; }
    void sourceCellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    SortKeys m_defaultOrder;
    SortKeys m_tieBreakers;
    SortKeys m_keys; // in force
    int m_column = -1;
    qint32 m_state = DefaultOrder;
    Filter m_filter;
    KeyedTableModelBase *m_keyed = nullptr;
    mutable std::vector<KeptKeys> m_kept;
    mutable int m_keptRows = 0;
    mutable bool m_keysKept = false;
    mutable std::vector<int> m_ranking; // rows in the order of the last ranking
    mutable std::vector<int> m_rank;
    mutable bool m_ranked = false;
    mutable int m_comparedSinceChange = 0;
    QList<QMetaObject::Connection> m_sourceConnections;
};
