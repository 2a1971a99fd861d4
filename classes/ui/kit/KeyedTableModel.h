#pragma once
// A table model over a list of immutable rows, keyed by each row's id: the
// lists of the screens and windows (orders, positions, rates, histories)
// over the data cache's rows (std::shared_ptr<const Row>, never changed once
// handed out).
//
// setRows() takes the whole new list and tells the views only what changed,
// never with a reset: rows whose id has gone are removed, new ids are
// inserted where they stand, rows that moved are moved in one layout change
// (persistent indexes, and so selections and the current row, follow their
// rows), and dataChanged goes out for what changed: for a row compared
// column by column, one range per run of neighbouring changed cells of the
// row (a pushed rate repaints its prices, not the pair's name); for a row
// compared whole (setSameRow), one range per run of neighbouring changed
// rows. A row is unchanged when it is the same pointer or, failing that,
// equal (operator== of the row type, or else the same texts and the same
// values of every role in every column; or what setChangedCells tells).
// A new list of the same ids in the same order (a tick of new prices)
// changes rows in place only; when it is the list held with some rows
// replaced, only those are keyed and compared.
//
// A list whose rows change faster than anybody looks at them (the
// positions' figures at every tick) can leave the rows no view shows as
// they are and mark them out of date (markOutOfDate): the first read of
// such a row (a cell drawn, rowAt, a sort) makes it anew by the list's
// maker (setOutOfDateMaker), which takes its place without a word to the
// views. The maker gives a row of the same id whose sort keys and filter
// inputs are those of the row it replaces (or those the list's sort key
// reader gave for it, below), so no view has anything to learn. A new list (setRows, clear) ends every mark: its rows are the
// rows of now.
//
// A list that knows its sort keys without reading its cells (numbers it
// keeps, or the keys of a row out of date that it can tell without making
// the row) answers them through setSortKeyReader: the sort proxy reads a
// row's keys once a change and compares them as they are.
//
// Ids are expected to be unique; a repeated id keeps every row (the second
// and later ones get the id with a running number), so nothing the service
// sends is lost from the list.
//
// A new list is a small column table:
//
//     const KeyedTableModel<PositionSearchDtos>::Columns columns{
//         {noTitle, [](const PositionSearchDtos &p) { return textOf(p.positionId); }},
//         {rateTitle, [](const PositionSearchDtos &p) { return textOf(p.execPrice); },
//          [](const PositionSearchDtos &p, int role) -> QVariant {
//              return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
//          }},
//     };
//     KeyedTableModel<PositionSearchDtos> model([](const PositionSearchDtos &p) { return textOf(p.positionId); }, columns);
//     model.setRows(dataProvider()->getSoftArrPositionListForUpdatingUI());
//
// GUI thread.
#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// A sort key as the sort proxy compares it (ui/kit/KeyedSortFilterProxy.h):
// a number, a text, or none (the row has no value for it: sorted last).
struct SortKeyValue
{
    enum class Kind : quint8 { number, text, absent };
    Kind kind = Kind::number;
    double number = 0;
    QString text;
};

// The part that does not depend on the row type: the ids, the rows as
// shared pointers, and the changes a new list makes.
class KeyedTableModelBase : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // As the base class's, without asking the counts again (a sort asks
    // for two indexes a comparison).
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        return !parent.isValid() && row >= 0 && column >= 0 && size_t(row) < m_slots.size() && column < m_titles.size()
            ? createIndex(row, column)
            : QModelIndex();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The id of the row at that position; empty outside the list.
    QString keyAt(int row) const;
    // The position of the row with that id; -1 when there is none.
    int rowOfKey(const QString &key) const;
    QModelIndex indexOfKey(const QString &key, int column = 0) const;

    // The row at that position is to be made anew when it is next read
    // (see the top); a position outside the list is ignored.
    void markOutOfDate(int position)
    {
        if (position < 0 || size_t(position) >= m_slots.size())
            return;
        if (m_outOfDate.size() != m_slots.size())
            m_outOfDate.assign(m_slots.size(), 0);
        char &flag = m_outOfDate[size_t(position)];
        m_outOfDateCount += flag ? 0 : 1;
        flag = 1;
    }
    bool hasOutOfDateRows() const { return m_outOfDateCount > 0; }
    bool isOutOfDate(int position) const
    {
        return m_outOfDateCount > 0 && position >= 0 && size_t(position) < m_outOfDate.size()
            && m_outOfDate[size_t(position)];
    }
    // Makes every row marked out of date now.
    void bringAllUpToDate();

    // Tells the cells of those columns of every row changed, in one range
    // (a tick that changed a figure of many rows: the proxies sort again
    // once, the views repaint once); rows out of date stay so.
    void tellColumnsChanged(int firstColumn, int lastColumn);

    // The key a column sorts a row by, when the list tells it without its
    // cells (setSortKeyReader): true with the key in `out`; false: read the
    // cell's sort key role (which makes a row out of date anew).
    using SortKeyReader = std::function<bool(int row, int column, SortKeyValue &out)>;
    void setSortKeyReader(SortKeyReader reader) { m_readSortKey = std::move(reader); }
    bool readSortKey(int row, int column, SortKeyValue &out) const
    {
        return m_readSortKey && row >= 0 && size_t(row) < m_slots.size() && m_readSortKey(row, column, out);
    }

protected:
    // Compares two rows: false when they look the same; else true, with
    // `columns` left empty when the whole row is to be redrawn, or holding
    // one flag per column (non-zero: that column's cell changed).
    using Differs = std::function<bool(const void *, const void *, std::vector<char> &columns)>;
    struct Slot
    {
        QString key;
        std::shared_ptr<const void> row;
    };

    KeyedTableModelBase(QStringList titles, QObject *parent);
    // Makes the list `next`, as told above; `differs` compares two rows.
    void replaceSlots(std::vector<Slot> next, const Differs &differs);
    // The list held with some of its rows replaced, each by a row of the id
    // held at its position (positions rising, each once): takes them and
    // tells what changed as replaceSlots does for that list, comparing only
    // the replaced rows.
    struct ReplacedRow
    {
        int position;
        std::shared_ptr<const void> row;
    };
    void replaceRowsAt(std::vector<ReplacedRow> &replaced, const Differs &differs);
    // The row held at a position and its id (position within the list).
    const void *heldRow(size_t position) const { return m_slots[position].row.get(); }
    const QString &heldKey(size_t position) const { return m_slots[position].key; }
    size_t heldCount() const { return m_slots.size(); }
    const void *rowPointer(int row) const;
    std::shared_ptr<const void> rowHolder(int row) const;
    // The row of now of an out-of-date position (null: keep the held one).
    using MakeRow = std::function<std::shared_ptr<const void>(int position)>;
    void setOutOfDateMakerBase(MakeRow make) { m_makeOutOfDate = std::move(make); }

private:
    // The held row made anew when it is read (the views' picture of it does
    // not change: see the top).
    void bringUpToDate(size_t position);
    void readingRow(int row) const
    {
        if (m_outOfDateCount > 0 && row >= 0 && size_t(row) < m_outOfDate.size() && m_outOfDate[size_t(row)])
            const_cast<KeyedTableModelBase *>(this)->bringUpToDate(size_t(row));
    }
    void forgetOutOfDate();

    void removeGone(const QHash<QString, int> &nextRows);
    void moveKept(const QHash<QString, int> &nextRows);
    void insertNew(std::vector<Slot> &next);
    bool sameKeysInOrder(const std::vector<Slot> &next) const;
    // With the rows standing as in `next`: takes its rows and tells what
    // changed.
    void tellChanged(std::vector<Slot> &next, const Differs &differs);
    void rebuildIndex();

    QStringList m_titles;
    std::vector<Slot> m_slots;
    QHash<QString, int> m_rowOfKey;
    // One flag a held row (empty while none is marked).
    std::vector<char> m_outOfDate;
    size_t m_outOfDateCount = 0;
    MakeRow m_makeOutOfDate;
    SortKeyReader m_readSortKey;
};

template <class Row>
class KeyedTableModel : public KeyedTableModelBase
{
public:
    using RowPtr = std::shared_ptr<const Row>;
    using KeyOf = std::function<QString(const Row &)>;
    struct Column
    {
        using Display = std::function<QVariant(const Row &)>;
        using Role = std::function<QVariant(const Row &, int role)>;
        Column(QString title_, Display display_, Role role_ = nullptr)
            : title(std::move(title_)), display(std::move(display_)), role(std::move(role_))
        {
        }
        QString title;
        Display display;
        // The other roles of the column (alignment, colours, a sort key...);
        // none: the display role only.
        Role role;
    };
    using Columns = QList<Column>;

    KeyedTableModel(KeyOf key, Columns columns, QObject *parent = nullptr)
        : KeyedTableModelBase(titlesOf(columns), parent), m_key(std::move(key)), m_columns(std::move(columns))
    {
    }

    // Replaces the list (null rows are skipped).
    void setRows(const QList<RowPtr> &rows)
    {
        // A list of the rows held, some replaced by rows of the ids held at
        // their places (a tick of new prices): only those are keyed and
        // compared.
        if (size_t(rows.size()) == heldCount()) {
            m_replaced.clear();
            bool inPlace = true;
            for (qsizetype i = 0; i < rows.size() && inPlace; ++i) {
                const RowPtr &r = rows.at(i);
                if (r && r.get() == heldRow(size_t(i)))
                    continue;
                inPlace = r && m_key(*r) == heldKey(size_t(i));
                if (inPlace)
                    m_replaced.push_back(ReplacedRow{int(i), r});
            }
            if (inPlace) {
                replaceRowsAt(m_replaced, differsFunction());
                m_replaced.clear();
                return;
            }
            m_replaced.clear();
        }
        std::vector<Slot> next;
        next.reserve(size_t(rows.size()));
        for (const RowPtr &r : rows)
            if (r)
                next.push_back(Slot{m_key(*r), r});
        replaceSlots(std::move(next), differsFunction());
    }
    // The same for a list of plain values (the summary rows, for one); not
    // for an abstract row type, whose rows come only as pointers.
    void setRows(const QList<Row> &rows)
        requires(!std::is_abstract_v<Row>)
    {
        std::vector<Slot> next;
        next.reserve(size_t(rows.size()));
        for (const Row &r : rows)
            next.push_back(Slot{m_key(r), std::make_shared<const Row>(r)});
        replaceSlots(std::move(next), differsFunction());
    }
    void clear() { replaceSlots({}, differsFunction()); }

    // How two rows of one id are compared when they are not the same pointer.
    void setSameRow(std::function<bool(const Row &, const Row &)> same) { m_same = std::move(same); }
    // Or cell by cell, by the model's own reading of the rows instead of
    // their columns' values: sets `changed[c]` (one flag per column, all
    // clear on the call) for each column whose cell looks different.
    using ChangedCells = std::function<void(const Row &, const Row &, std::vector<char> &changed)>;
    void setChangedCells(ChangedCells changed) { m_changedCells = std::move(changed); }
    // Makes the row of now of a position marked out of date (null: the held
    // one stays); see the top.
    void setOutOfDateMaker(std::function<RowPtr(int position)> make)
    {
        setOutOfDateMakerBase(
            [make = std::move(make)](int position) -> std::shared_ptr<const void> { return make(position); });
    }

    // The row at that position, or null.
    RowPtr rowAt(int row) const { return std::static_pointer_cast<const Row>(rowHolder(row)); }
    // The row held at that position as it is, a row out of date not made
    // anew (for what the maker keeps: the sort keys, the filter inputs); null
    // outside the list.
    const Row *heldRowAt(int row) const
    {
        return row >= 0 && size_t(row) < heldCount() ? static_cast<const Row *>(heldRow(size_t(row))) : nullptr;
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        const Row *row = static_cast<const Row *>(rowPointer(index.row()));
        if (!row || index.column() < 0 || index.column() >= m_columns.size())
            return {};
        return cell(*row, m_columns.at(index.column()), role);
    }

private:
    static QStringList titlesOf(const Columns &columns)
    {
        QStringList out;
        for (const Column &c : columns)
            out.append(c.title);
        return out;
    }
    static QVariant cell(const Row &row, const Column &column, int role)
    {
        if (role == Qt::DisplayRole)
            return column.display ? column.display(row) : QVariant();
        return column.role ? column.role(row, role) : QVariant();
    }
    // What a view may show of a row besides its texts.
    static constexpr int kComparedRoles[] = {Qt::DecorationRole, Qt::ToolTipRole,   Qt::FontRole, Qt::TextAlignmentRole,
                                             Qt::BackgroundRole, Qt::ForegroundRole, Qt::CheckStateRole, Qt::UserRole};
    bool sameCell(const Row &a, const Row &b, const Column &c) const
    {
        if (cell(a, c, Qt::DisplayRole) != cell(b, c, Qt::DisplayRole))
            return false;
        if (c.role)
            for (int role : kComparedRoles)
                if (c.role(a, role) != c.role(b, role))
                    return false;
        return true;
    }
    bool differs(const Row &a, const Row &b, std::vector<char> &columns) const
    {
        columns.clear();
        if (m_same)
            return !m_same(a, b);
        if (m_changedCells) {
            columns.assign(size_t(m_columns.size()), 0);
            m_changedCells(a, b, columns);
            return std::any_of(columns.begin(), columns.end(), [](char c) { return c != 0; });
        }
        if constexpr (std::equality_comparable<Row>) {
            if (a == b)
                return false;
        }
        bool any = false;
        columns.resize(size_t(m_columns.size()));
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            columns[size_t(i)] = !sameCell(a, b, m_columns.at(i));
            any = any || columns[size_t(i)];
        }
        if constexpr (std::equality_comparable<Row>) {
            // Equal cells of unequal rows: a field no column shows; the
            // whole row is told, as a row compared whole would be.
            if (!any)
                columns.clear();
            return true;
        }
        return any;
    }
    Differs differsFunction() const
    {
        return [this](const void *a, const void *b, std::vector<char> &columns) {
            return differs(*static_cast<const Row *>(a), *static_cast<const Row *>(b), columns);
        };
    }
    KeyOf m_key;
    Columns m_columns;
    // The rows a list replaces in place (kept for its room).
    std::vector<ReplacedRow> m_replaced;
    std::function<bool(const Row &, const Row &)> m_same;
    ChangedCells m_changedCells;
};
