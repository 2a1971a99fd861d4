/*
 * Holds the rows of a table as slots, each an id and a shared pointer to its row, and turns a new
 * list into the smallest set of model signals, so that views and proxies keep selections and the
 * current row. A list with the same ids in the same order goes straight to comparing rows.
 * Otherwise gone rows are removed, kept ones moved, new ones inserted, and changed cells told
 * last; each step relies on the one before. The index from id to row is made again whenever slots
 * shift. Rows flagged out of date are remade singly, without a signal.
 */
#include "ui/kit/KeyedTableModel.h"

#include <algorithm>
#include <numeric>

namespace {

// Joins a repeated id and its running number; no id the service sends has it.
constexpr QChar kRepeatMark(0x1F);

} // namespace

KeyedTableModelBase::KeyedTableModelBase(QStringList titles, QObject *parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles))
{
}

int KeyedTableModelBase::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

int KeyedTableModelBase::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant KeyedTableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < m_titles.size() ? QVariant(m_titles.at(section)) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString KeyedTableModelBase::keyAt(int row) const
{
    return row >= 0 && size_t(row) < m_slots.size() ? m_slots[size_t(row)].key : QString();
}

// A repeated id is held with a mark, so the plain id finds its first row. Gives -1 for an id not
// held.
int KeyedTableModelBase::rowOfKey(const QString &key) const
{
    return m_rowOfKey.value(key, -1);
}

QModelIndex KeyedTableModelBase::indexOfKey(const QString &key, int column) const
{
    const int row = rowOfKey(key);
    return row < 0 ? QModelIndex() : index(row, column);
}

// readingRow comes before the slot is read, so a row it replaces is the one returned; it is also
// called for rows out of range. The pointer lives only as long as something holds the row, and the
// model lets go when the row is replaced; rowHolder shares the ownership.
const void *KeyedTableModelBase::rowPointer(int row) const
{
    readingRow(row);
    return row >= 0 && size_t(row) < m_slots.size() ? m_slots[size_t(row)].row.get() : nullptr;
}

std::shared_ptr<const void> KeyedTableModelBase::rowHolder(int row) const
{
    readingRow(row);
    return row >= 0 && size_t(row) < m_slots.size() ? m_slots[size_t(row)].row : nullptr;
}

void KeyedTableModelBase::bringAllUpToDate()
{
    // The count ends the pass early: with only rows 2 and 5 flagged, nothing after row 5 is looked
    // at.
    for (size_t i = 0; i < m_outOfDate.size() && m_outOfDateCount > 0; ++i)
        if (m_outOfDate[i])
            bringUpToDate(i);
}

void KeyedTableModelBase::tellColumnsChanged(int firstColumn, int lastColumn)
{
    // Clamped to the columns there are: of 5 columns, 3 to 9 tells 3 to 4.
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, columnCount() - 1);
    if (m_slots.empty() || firstColumn > lastColumn)
        return;
    emit dataChanged(index(0, firstColumn), index(int(m_slots.size()) - 1, lastColumn));
}

void KeyedTableModelBase::bringUpToDate(size_t position)
{
    // The flag goes down before the row is made, so a pass started from within the maker skips
    // this row. With no maker, or a null answer, the held row stays and is not tried again until
    // flagged anew.
    m_outOfDate[position] = 0;
    --m_outOfDateCount;
    if (std::shared_ptr<const void> row = m_makeOutOfDate ? m_makeOutOfDate(int(position)) : nullptr)
        m_slots[position].row = std::move(row);
}

void KeyedTableModelBase::forgetOutOfDate()
{
    m_outOfDate.clear();
    m_outOfDateCount = 0;
}

void KeyedTableModelBase::rebuildIndex()
{
    m_rowOfKey.clear();
    m_rowOfKey.reserve(qsizetype(m_slots.size()));
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_rowOfKey.insert(m_slots[i].key, int(i));
}

bool KeyedTableModelBase::sameKeysInOrder(const std::vector<Slot> &next) const
{
    // The ids held are unique (a repeated one carries its mark), so a list
    // of the same ids in the same order has no repeats either.
    if (next.size() != m_slots.size())
        return false;
    for (size_t i = 0; i < next.size(); ++i)
        if (next[i].key != m_slots[i].key)
            return false;
    return true;
}

// Flags of rows out of date go by position and are dropped first, since the new list brings every
// row. During the remove, move and insert signals the kept rows still hold their old contents;
// tellChanged replaces them at the end.
void KeyedTableModelBase::replaceSlots(std::vector<Slot> next, const Differs &differs)
{
    forgetOutOfDate();
    if (sameKeysInOrder(next)) {
        tellChanged(next, differs);
        return;
    }
    QHash<QString, int> repeats;
    // Makes ids unique, as the index and the moves need: A, B, A, A becomes A, B, A+mark+2,
    // A+mark+3. A list with repeats therefore never matches in sameKeysInOrder, but once marked
    // its ids are found again and keep their rows.
    for (Slot &s : next) {
        int &seen = repeats[s.key];
        if (seen++ > 0)
            s.key += kRepeatMark + QString::number(seen);
    }
    QHash<QString, int> nextRows;
    nextRows.reserve(qsizetype(next.size()));
    for (size_t i = 0; i < next.size(); ++i)
        nextRows.insert(next[i].key, int(i));

    removeGone(nextRows);
    moveKept(nextRows);
    insertNew(next);
    tellChanged(next, differs);
}

namespace {

// The changed cells of rows taken in rising order, told as ranges:
// neighbouring rows whose same cells changed make one range per run of
// neighbouring changed columns (a row compared whole changes in every
// column).
class ChangedRuns
{
public:
    ChangedRuns(int columnTotal, std::function<void(int firstRow, int firstColumn, int lastRow, int lastColumn)> tell)
        : m_columnTotal(columnTotal),
          m_tell(std::move(tell))
    {
    }
    // A row that did not change ends the run before it.
    void unchanged() { end(); }
    // A changed row; `columns` its flags (empty: every column).
    void changed(int row, std::vector<char> &columns)
    {
        if (m_columnTotal == 0) {
            end();
            return;
        }
        if (columns.empty())
            columns.assign(size_t(m_columnTotal), 1);
        // Flags the comparison left out count as unchanged; the full length lets runs be compared
        // and read by column.
        columns.resize(size_t(m_columnTotal), 0);
        if (m_runStart >= 0 && (row != m_runEnd + 1 || columns != m_runColumns))
            end();
        if (m_runStart < 0) {
            m_runStart = row;
            m_runColumns = columns;
        }
        m_runEnd = row;
    }
    // Has to be called after the last row too, or the final run is never told. Rows 4 and 5 with
    // flags 1,1,0,1,0 give two ranges: columns 0 to 1 and column 3, each over both rows.
    void end()
    {
        if (m_runStart < 0)
            return;
        for (int c = 0; c < m_columnTotal; ++c) {
            if (!m_runColumns[size_t(c)])
                continue;
            const int first = c;
            while (c + 1 < m_columnTotal && m_runColumns[size_t(c + 1)])
                ++c;
            m_tell(m_runStart, first, m_runEnd, c);
        }
        m_runStart = -1;
    }

private:
    int m_columnTotal;
    std::function<void(int, int, int, int)> m_tell;
    std::vector<char> m_runColumns;
    int m_runStart = -1;
    int m_runEnd = -1;
};

} // namespace

// Needs the held slots to match the new list in number and order. A row whose pointer is already
// the new one is not compared, which covers those just inserted.
void KeyedTableModelBase::tellChanged(std::vector<Slot> &next, const Differs &differs)
{
    // The rows now stand as in the new list; tell what changed.
    ChangedRuns runs(columnCount(), [this](int firstRow, int firstColumn, int lastRow, int lastColumn) {
        emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
    });
    std::vector<char> columns;
    for (size_t i = 0; i < next.size(); ++i) {
        Slot &held = m_slots[i];
        bool changed = false;
        if (held.row != next[i].row) {
            changed = differs(held.row.get(), next[i].row.get(), columns);
            // Taken even when nothing differs, and before the run is told, so a listener reads new
            // contents in the told range.
            held.row = std::move(next[i].row);
        }
        if (changed)
            runs.changed(int(i), columns);
        else
            runs.unchanged();
    }
    runs.end();
}

// Positions must be rows held. Rising order lets neighbours share a range; any other order only
// gives more signals.
void KeyedTableModelBase::replaceRowsAt(std::vector<ReplacedRow> &replaced, const Differs &differs)
{
    // The other rows are the ones held: only these are compared.
    ChangedRuns runs(columnCount(), [this](int firstRow, int firstColumn, int lastRow, int lastColumn) {
        emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn));
    });
    std::vector<char> columns;
    for (ReplacedRow &r : replaced) {
        // The given row takes the place of the one still to be made; a flag left up would let
        // bringUpToDate overwrite it later. The count is tested first because the flags may be
        // empty.
        if (m_outOfDateCount > 0 && m_outOfDate[size_t(r.position)]) {
            m_outOfDate[size_t(r.position)] = 0;
            --m_outOfDateCount;
        }
        Slot &held = m_slots[size_t(r.position)];
        const bool changed = differs(held.row.get(), r.row.get(), columns);
        held.row = std::move(r.row);
        if (changed)
            runs.changed(r.position, columns);
        else
            runs.unchanged();
    }
    runs.end();
}

void KeyedTableModelBase::removeGone(const QHash<QString, int> &nextRows)
{
    // Runs from the bottom up, so a removal leaves the positions still to be visited as they were.
    // Holding A, B, C, D with A and D kept, rows 1 to 2 go in one removal.
    for (int i = int(m_slots.size()) - 1; i >= 0; --i) {
        if (nextRows.contains(m_slots[size_t(i)].key))
            continue;
        const int last = i;
        while (i > 0 && !nextRows.contains(m_slots[size_t(i - 1)].key))
            --i;
        beginRemoveRows(QModelIndex(), i, last);
        m_slots.erase(m_slots.begin() + i, m_slots.begin() + last + 1);
        // Done before endRemoveRows, so that listeners to the removal already find rows by id.
        rebuildIndex();
        endRemoveRows();
    }
}

void KeyedTableModelBase::moveKept(const QHash<QString, int> &nextRows)
{
    // Every row left is in the new list; they moved when their new places
    // are out of order.
    std::vector<int> target(m_slots.size());
    bool inOrder = true;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        target[i] = nextRows.value(m_slots[i].key);
        if (i > 0 && target[i] < target[i - 1])
            inOrder = false;
    }
    if (inOrder)
        return;

    emit layoutAboutToBeChanged();
    std::vector<int> order(m_slots.size()); // new position -> old position
    std::iota(order.begin(), order.end(), 0);
    // Targets are distinct because ids are. With targets 2, 0, 1 the order is 1, 2, 0 (old rows by
    // new place) and newRowOf is 2, 0, 1 (new places by old row).
    std::sort(order.begin(), order.end(), [&](int a, int b) { return target[size_t(a)] < target[size_t(b)]; });
    std::vector<int> newRowOf(m_slots.size());
    std::vector<Slot> moved;
    moved.reserve(m_slots.size());
    for (size_t pos = 0; pos < order.size(); ++pos) {
        newRowOf[size_t(order[pos])] = int(pos);
        moved.push_back(std::move(m_slots[size_t(order[pos])]));
    }
    m_slots = std::move(moved);
    rebuildIndex();

    // These indexes still carry the old rows, though the slots have moved; newRowOf translates
    // them, so selections follow their rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &p : before)
        after.append(index(newRowOf[size_t(p.row())], p.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void KeyedTableModelBase::insertNew(std::vector<Slot> &next)
{
    // The rows held are the kept ones, in their new order: every gap
    // between them is a run of new rows.
    size_t i = 0;
    while (i < next.size()) {
        if (i < m_slots.size() && m_slots[i].key == next[i].key) {
            ++i;
            continue;
        }
        size_t end = i;
        // Stops at the next kept row, or at the end of the list when none is left. Holding A, D
        // for the new A, B, C, D, i is 1 and end 3, so rows 1 to 2 are inserted.
        while (end < next.size() && !(i < m_slots.size() && m_slots[i].key == next[end].key))
            ++end;
        beginInsertRows(QModelIndex(), int(i), int(end) - 1);
        // Copied, not moved: tellChanged still needs the pointers in the new list, and finding
        // them equal tells no change for inserted rows.
        m_slots.insert(m_slots.begin() + qsizetype(i), next.begin() + qsizetype(i), next.begin() + qsizetype(end));
        rebuildIndex();
        endInsertRows();
        i = end;
    }
}
