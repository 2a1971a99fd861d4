/*
 * Sorts and filters the rows of a flat source model while telling views of the smallest change it
 * can. Sort values are read once into m_kept, rankRows() orders all source rows by them in
 * m_ranking (m_rank is its inverse), and the rows the filter takes stand in that order in
 * m_toSource. m_toProxy is the inverse of m_toSource, with -1 for a hidden row, and the two have
 * to agree whenever a signal goes out. Source signals first bring these tables up to date;
 * hideRows(), showRows() and reorder() then turn the difference into row and layout signals.
 */
#include "ui/kit/KeyedSortFilterProxy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <limits>
#include <numeric>
#include "ui/kit/KeyedTableModel.h"

namespace {

// A bool is not counted as a number, so it sorts by its text, "true" or "false".
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The value behind absentKey: a type of its own, so no real key equals it.
struct AbsentSortKey
{
    // QVariant compares a custom type through its operator==; without one, two absent keys would
    // count as different.
    friend bool operator==(AbsentSortKey, AbsentSortKey) { return true; }
};

} // namespace

Q_DECLARE_METATYPE(AbsentSortKey)

QVariant KeyedSortFilterProxy::absentKey()
{
    return QVariant::fromValue(AbsentSortKey{});
}

bool KeyedSortFilterProxy::isAbsentKey(const QVariant &key)
{
    return key.metaType() == QMetaType::fromType<AbsentSortKey>();
}

KeyedSortFilterProxy::KeyedSortFilterProxy(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

KeyedSortFilterProxy::~KeyedSortFilterProxy()
{
    // QObject cuts connections only in its own destructor, after the members used by the handlers
    // are gone, so they are cut here first.
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
}

void KeyedSortFilterProxy::setSourceModel(QAbstractItemModel *model)
{
    beginResetModel();
    // Only the connections made below are cut, by their handles; those the base class makes for
    // itself are left to it.
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    QAbstractProxyModel::setSourceModel(model);
    // Null for a model without the keyed interface: sorting then reads item roles, keyAt() gives
    // an empty string and rowOfKey() gives -1.
    m_keyed = dynamic_cast<KeyedTableModelBase *>(model);
    if (model) {
        using M = QAbstractItemModel;
        const auto layoutAbout = [this] { sourceLayoutAboutToBeChanged(); };
        const auto layoutDone = [this] { sourceLayoutChanged(); };
        const auto resetAbout = [this] { beginResetModel(); };
        // The tables are rebuilt before the reset ends, because views read the proxy again as soon
        // as they hear of it.
        const auto resetDone = [this] {
            rebuild();
            endResetModel();
        };
        m_sourceConnections = {
            connect(model, &M::dataChanged, this, &KeyedSortFilterProxy::sourceDataChanged),
            connect(model, &M::rowsInserted, this, &KeyedSortFilterProxy::sourceRowsInserted),
            connect(model, &M::rowsAboutToBeRemoved, this, &KeyedSortFilterProxy::sourceRowsAboutToBeRemoved),
            connect(model, &M::rowsRemoved, this, &KeyedSortFilterProxy::sourceRowsRemoved),
            connect(model, &M::rowsAboutToBeMoved, this, layoutAbout),
            connect(model, &M::rowsMoved, this, layoutDone),
            connect(model, &M::layoutAboutToBeChanged, this, layoutAbout),
            connect(model, &M::layoutChanged, this, layoutDone),
            // (Columns seldom change: the views start again.)
            connect(model, &M::columnsAboutToBeInserted, this, resetAbout),
            connect(model, &M::columnsInserted, this, resetDone),
            connect(model, &M::columnsAboutToBeRemoved, this, resetAbout),
            connect(model, &M::columnsRemoved, this, resetDone),
            connect(model, &M::columnsAboutToBeMoved, this, resetAbout),
            connect(model, &M::columnsMoved, this, resetDone),
            connect(model, &M::modelAboutToBeReset, this, resetAbout),
            connect(model, &M::modelReset, this, resetDone),
            connect(model, &M::headerDataChanged, this, &KeyedSortFilterProxy::sourceHeaderDataChanged),
            connect(model, &QObject::destroyed, this,
                    [this] {
                        beginResetModel();
                        // The interface pointer belongs to the model being destroyed. It is
                        // dropped and the tables are emptied without asking that model for
                        // anything.
                        m_keyed = nullptr;
                        m_toSource.clear();
                        m_toProxy.clear();
                        m_ranking.clear();
                        forgetKeys();
                        endResetModel();
                    }),
        };
    }
    rebuild();
    endResetModel();
}

void KeyedSortFilterProxy::setDefaultOrder(SortKeys keys)
{
    m_defaultOrder = std::move(keys);
    // The default keys are in use only in this state; under a chosen column the new ones are just
    // stored until the default order returns.
    if (m_state == DefaultOrder)
        sortBy(m_column, m_state);
}

void KeyedSortFilterProxy::setTieBreakers(SortKeys keys)
{
    m_tieBreakers = std::move(keys);
    if (m_state != DefaultOrder)
        sortBy(m_column, m_state);
}

// An unknown state or a column out of range means the default order. Without a source model there
// are no columns, so any request ends there. Otherwise the chosen column comes first and the
// tie-breakers follow, each in its own direction: column 3 descending with the tie-breaker (0,
// ascending) gives the keys (3, descending), (0, ascending).
void KeyedSortFilterProxy::sortBy(int column, qint32 state)
{
    const int columns = sourceModel() ? sourceModel()->columnCount() : 0;
    if ((state != Ascending && state != Descending) || column < 0 || column >= columns) {
        m_state = DefaultOrder;
        m_keys = m_defaultOrder;
    } else {
        m_state = state;
        m_keys = SortKeys{{column, state == Ascending}} + m_tieBreakers;
    }
    m_column = column;
    forgetKeys();
    // Views get a layout change even when no row moves.
    reorder(true);
}

void KeyedSortFilterProxy::sort(int column, Qt::SortOrder order)
{
    // A column of -1, which Qt views use for no sorting, falls back to the default order in
    // sortBy().
    sortBy(column, order == Qt::AscendingOrder ? Ascending : Descending);
}

void KeyedSortFilterProxy::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    applyFilter();
}

void KeyedSortFilterProxy::refilter()
{
    // For a filter whose answer depends on something that changed outside the model: the stored
    // function is asked again about every row.
    applyFilter();
}

KeyedTableModelBase *KeyedSortFilterProxy::keyedModel() const
{
    return m_keyed;
}

QString KeyedSortFilterProxy::keyAt(int row) const
{
    return m_keyed && row >= 0 && size_t(row) < m_toSource.size() ? m_keyed->keyAt(m_toSource[size_t(row)]) : QString();
}

int KeyedSortFilterProxy::rowOfKey(const QString &key) const
{
    if (!m_keyed)
        return -1;
    const int source = m_keyed->rowOfKey(key);
    // A source row that the filter hides has -1 here, so a hidden key and an unknown one give the
    // same answer.
    return source >= 0 && size_t(source) < m_toProxy.size() ? m_toProxy[size_t(source)] : -1;
}

QModelIndex KeyedSortFilterProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || size_t(row) >= m_toSource.size() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex KeyedSortFilterProxy::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex KeyedSortFilterProxy::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

int KeyedSortFilterProxy::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_toSource.size());
}

int KeyedSortFilterProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool KeyedSortFilterProxy::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_toSource.empty() && columnCount() > 0;
}

QModelIndex KeyedSortFilterProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || !sourceModel() || proxyIndex.row() < 0
        || size_t(proxyIndex.row()) >= m_toSource.size())
        return {};
    return sourceModel()->index(m_toSource[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex KeyedSortFilterProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() || sourceIndex.parent().isValid())
        return {};
    const int row = sourceIndex.row();
    // A hidden source row has no place in the proxy and maps to an invalid index.
    if (row < 0 || size_t(row) >= m_toProxy.size() || m_toProxy[size_t(row)] < 0)
        return {};
    return index(m_toProxy[size_t(row)], sourceIndex.column());
}

// Asks the keyed interface first, which avoids a QVariant for each cell, then SortKeyRole, then
// the display text. An absent key is tested before the fallback to the display role, so a cell
// declared to have no value does not sort by what it shows. The kind is set for absent and text
// only; a number keeps the kind of a fresh SortKeyValue.
void KeyedSortFilterProxy::readKey(int row, int column, SortKeyValue &out) const
{
    out = SortKeyValue();
    if (m_keyed && m_keyed->readSortKey(row, column, out))
        return;
    const QModelIndex at = sourceModel()->index(row, column);
    QVariant key = at.data(SortKeyRole);
    if (isAbsentKey(key)) {
        out.kind = SortKeyValue::Kind::absent;
        return;
    }
    if (!key.isValid())
        key = at.data(Qt::DisplayRole);
    if (isNumber(key)) {
        out.number = key.toDouble();
    } else {
        out.kind = SortKeyValue::Kind::text;
        out.text = key.toString();
    }
}

// Stores the row's current value and tells whether it differs from the kept one. The texts vector
// is made at the first text in the column, so an empty vector means that the column holds only
// numbers and absent values; rankRows() and rankNumbersWhole() choose the faster ways by that.
bool KeyedSortFilterProxy::keepKey(KeptKeys &keys, int row)
{
    SortKeyValue value;
    readKey(row, keys.column, value);
    const size_t at = size_t(row);
    const bool same = keys.kinds[at] == quint8(value.kind)
        && (value.kind == SortKeyValue::Kind::text ? !keys.texts.empty() && keys.texts[at] == value.text
                                                   : keys.numbers[at] == value.number);
    if (same)
        return false;
    keys.kinds[at] = quint8(value.kind);
    keys.numbers[at] = value.number;
    if (value.kind == SortKeyValue::Kind::text) {
        if (keys.texts.empty())
            keys.texts.resize(keys.kinds.size());
        keys.texts[at] = std::move(value.text);
    } else if (!keys.texts.empty()) {
        // The old text is released, but the vector stays, so the column counts as one with texts
        // until keepKeys() reads it anew.
        keys.texts[at] = QString();
    }
    return true;
}

void KeyedSortFilterProxy::keepKeys()
{
    // (Kept until the model tells a change of its rows.)
    if (m_keysKept)
        return;
    const QAbstractItemModel *model = sourceModel();
    const int rows = model ? model->rowCount() : 0;
    const int columns = model ? model->columnCount() : 0;
    m_kept.clear();
    m_kept.reserve(size_t(m_keys.size()));
    for (const SortKey &key : std::as_const(m_keys)) {
        // A default key or tie-breaker may name a column this model does not have; it takes no
        // part in the order.
        if (key.column < 0 || key.column >= columns)
            continue;
        KeptKeys &keys = m_kept.emplace_back();
        keys.column = key.column;
        keys.ascending = key.ascending;
        keys.numbers.assign(size_t(rows), 0);
        // Every row needs a kind before the loop, since keepKey() compares with what is already
        // stored.
        keys.kinds.assign(size_t(rows), quint8(SortKeyValue::Kind::absent));
        for (int row = 0; row < rows; ++row)
            keepKey(keys, row);
    }
    m_keptRows = rows;
    m_keysKept = true;
    m_ranked = false;
    // After a whole reading nobody knows which rows moved, so the next ranking cannot take the
    // short way for a few rows.
    m_rankWhole = true;
    m_movedRows.clear();
    m_moved.assign(size_t(rows), 0);
}

// Tells whether the order may have changed. With kept keys the values themselves are compared, so
// a model that reports unchanged values causes no new ranking. Without them only the columns can
// be compared: a change in columns 2 to 4 counts when a key is column 3, and does not when the
// only key is column 0.
bool KeyedSortFilterProxy::keysChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    bool changed = false;
    if (!m_keysKept) {
        // Read whole when next wanted; a key's column among the told ones
        // may move rows.
        for (const SortKey &key : std::as_const(m_keys))
            changed = changed || (key.column >= firstColumn && key.column <= lastColumn);
        return changed;
    }
    const int first = std::max(firstRow, 0);
    const int last = std::min(lastRow, m_keptRows - 1);
    for (KeptKeys &keys : m_kept) {
        if (keys.column < firstColumn || keys.column > lastColumn)
            continue;
        for (int row = first; row <= last; ++row)
            if (keepKey(keys, row)) {
                changed = true;
                // The flag keeps a row from being listed twice when two of its keys change or when
                // it changes again before the next ranking.
                if (!m_moved[size_t(row)]) {
                    m_moved[size_t(row)] = 1;
                    m_movedRows.push_back(row);
                }
            }
    }
    if (changed)
        m_ranked = false;
    return changed;
}

// Expects two rows that both have a value; before() deals with absent ones. The numbers 10 and 9
// compare by size and give 1, but the number 10 against the text "9" compares as "10" and "9" and
// gives -1. The key's direction is left to the caller.
int KeyedSortFilterProxy::compare(const KeptKeys &keys, int leftRow, int rightRow)
{
    const auto kind = [&](int row) { return SortKeyValue::Kind(keys.kinds[size_t(row)]); };
    if (kind(leftRow) == SortKeyValue::Kind::number && kind(rightRow) == SortKeyValue::Kind::number) {
        const double x = keys.numbers[size_t(leftRow)], y = keys.numbers[size_t(rightRow)];
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // A number against a text compares as their texts.
    const auto text = [&](int row) {
        return kind(row) == SortKeyValue::Kind::text ? keys.texts[size_t(row)]
                                                     : QVariant(keys.numbers[size_t(row)]).toString();
    };
    const int c = QString::compare(text(leftRow), text(rightRow), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void KeyedSortFilterProxy::ensureRanked()
{
    // Has to come first: reading the keys anew clears m_ranked and sizes the tables that ranking
    // uses.
    keepKeys();
    if (!m_ranked)
        rankRows();
}

void KeyedSortFilterProxy::rankRows()
{
    constexpr quint8 absent = quint8(SortKeyValue::Kind::absent);
    const bool numbersOnly =
        std::all_of(m_kept.begin(), m_kept.end(), [](const KeptKeys &keys) { return keys.texts.empty(); });
    if (m_kept.empty())
        rankBy([](int a, int b) { return a < b; });
    else if (numbersOnly)
        // (before() for keys that are numbers or none.)
        rankBy([this](int a, int b) {
            for (const KeptKeys &keys : m_kept) {
                const quint8 ka = keys.kinds[size_t(a)], kb = keys.kinds[size_t(b)];
                // Kinds are only number or absent here, so if they differ one row has no value,
                // and the other goes first in either direction.
                if (ka != kb)
                    return kb == absent;
                if (ka == absent)
                    continue;
                const double x = keys.numbers[size_t(a)], y = keys.numbers[size_t(b)];
                if (x < y)
                    return keys.ascending;
                if (y < x)
                    return !keys.ascending;
            }
            return a < b;
        });
    else
        rankBy([this](int a, int b) { return before(a, b); });
    // Turns the order into a rank for each source row: the ranking 2, 0, 1 gives the ranks 1, 2, 0
    // for the rows 0, 1, 2.
    m_rank.resize(m_ranking.size());
    for (size_t k = 0; k < m_ranking.size(); ++k)
        m_rank[size_t(m_ranking[k])] = int(k);
    // Cleared only now because rankBy() reads the flags. Going through the list touches the moved
    // rows alone, not the whole table.
    for (const int row : m_movedRows)
        m_moved[size_t(row)] = 0;
    m_movedRows.clear();
    m_rankWhole = false;
    m_ranked = true;
}

template <class Less>
void KeyedSortFilterProxy::rankBy(Less less)
{
    // The keys and then the rows' order decide every pair, so where the
    // sort starts does not change where it ends: it starts from the order
    // of the last ranking (a change moves few rows far).
    const size_t rows = size_t(m_keptRows);
    // A different size means the old order is no use as a start; it begins again as 0, 1, 2 and so
    // on.
    if (m_ranking.size() != rows) {
        m_ranking.resize(rows);
        std::iota(m_ranking.begin(), m_ranking.end(), 0);
        m_rankWhole = true;
    }
    // The whole table is sorted when more than an eighth of it moved: of 1000 rows, 125 are still
    // merged in and 126 cause a full sort.
    if (m_rankWhole || m_movedRows.size() * 8 > rows) {
        if (!rankNumbersWhole())
            std::stable_sort(m_ranking.begin(), m_ranking.end(), less);
        return;
    }
    // A few rows' keys moved: the others keep their order; each of those
    // goes before the first of them ranked after it.
    std::vector<int> kept;
    // Rows whose keys did not change are still in order among themselves, so dropping the moved
    // ones leaves a sorted list that can be searched.
    kept.reserve(rows);
    for (const int row : m_ranking)
        if (!m_moved[size_t(row)])
            kept.push_back(row);
    std::vector<int> &moved = m_movedRows;
    std::sort(moved.begin(), moved.end(), less);
    m_ranking.clear();
    auto from = kept.begin();
    for (const int row : moved) {
        // The moved rows are sorted too, so each search can start where the last one ended. With
        // 4, 1, 3 kept and row 2 belonging between 1 and 3, the result is 4, 1, 2, 3.
        const auto at = std::lower_bound(from, kept.end(), row, less);
        m_ranking.insert(m_ranking.end(), from, at);
        m_ranking.push_back(row);
        from = at;
    }
    m_ranking.insert(m_ranking.end(), from, kept.end());
}

namespace {

// A number key as an unsigned whole number in the order the key sorts, a
// row without a value last in either direction: equal numbers give equal
// codes (-0 as 0).
quint64 orderCode(quint8 kind, double number, bool ascending)
{
    // The highest code is reserved for absent rows and is returned before the direction is
    // applied, which keeps them last when descending too.
    if (kind == quint8(SortKeyValue::Kind::absent))
        return std::numeric_limits<quint64>::max();
    const quint64 bits = std::bit_cast<quint64>(number == 0 ? 0.0 : number);
    constexpr quint64 sign = quint64(1) << 63;
    // As raw bits, negative doubles sort above positive ones and in reverse among themselves.
    // Inverting all bits of a negative and setting the top bit of a positive puts that right: -1
    // starts with hex 400F, 0 with 8000 and 1 with BFF0.
    quint64 code = bits & sign ? ~bits : bits | sign;
    if (!ascending)
        code = ~code;
    // No number may take the code of an absent row, so the highest one is lowered by one.
    return std::min(code, std::numeric_limits<quint64>::max() - 1);
}

} // namespace

// Returns false, with the ranking untouched, when the keys do not fit; rankBy() then sorts by
// comparing.
bool KeyedSortFilterProxy::rankNumbersWhole()
{
    // One or two number keys (a column and its tie-breaker): the rows'
    // codes sorted by their digits (a stable radix sort from the model's
    // order, the second key's digits first), which costs the same however
    // far the rows moved; equal codes keep the model's order, as the keys
    // and the rows' order give it.
    if (m_kept.empty() || m_kept.size() > 2
        || !std::all_of(m_kept.begin(), m_kept.end(), [](const KeptKeys &keys) { return keys.texts.empty(); }))
        return false;
    const size_t rows = m_ranking.size();
    // (Kept for their room: a tick ranks as many rows as the one before.)
    std::vector<RankEntry> &entries = m_rankEntries;
    std::vector<RankEntry> &spare = m_rankSpare;
    entries.resize(rows);
    spare.resize(rows);
    const KeptKeys &a = m_kept.front();
    const KeptKeys *b = m_kept.size() > 1 ? &m_kept.back() : nullptr;
    // Entries start in the model's row order, which the stable passes keep for equal codes.
    // Without a second key its code is 0 in all rows, and the passes over its bytes are skipped
    // below.
    for (size_t row = 0; row < rows; ++row)
        entries[row] = {{orderCode(a.kinds[row], a.numbers[row], a.ascending),
                         b ? orderCode(b->kinds[row], b->numbers[row], b->ascending) : 0},
                        int(row)};
    // The counts of every byte of both codes in one reading.
    constexpr int kDigits = 16;
    std::vector<std::array<quint32, 256>> counts(kDigits);
    for (auto &c : counts)
        c.fill(0);
    // One count serves all passes, since a pass moves entries but changes no byte. Digits 0 to 7
    // are the second code's bytes and 8 to 15 the first's: digit 10 is the first code shifted by
    // 16.
    for (const RankEntry &e : entries)
        for (int d = 0; d < kDigits; ++d)
            ++counts[size_t(d)][(e.codes[d < 8 ? 1 : 0] >> (8 * (d % 8))) & 0xff];
    // Least significant first: the second code's bytes, then the first's.
    for (int d = 0; d < kDigits; ++d) {
        std::array<quint32, 256> &c = counts[size_t(d)];
        const int code = d < 8 ? 1 : 0;
        const int shift = 8 * (d % 8);
        // With no rows every count is 0 and so equals rows, which skips all the passes.
        if (std::any_of(c.begin(), c.end(), [rows](quint32 n) { return n == rows; }))
            continue; // one value of that byte: the order stays
        quint32 at = 0;
        // Counts become start positions: 2, 0, 3 turn into 0, 2, 2.
        for (quint32 &n : c)
            at += std::exchange(n, at);
        for (const RankEntry &e : entries)
            spare[c[(e.codes[code] >> shift) & 0xff]++] = e;
        // The buffers change places after each pass that ran, so the latest order is in entries
        // however many passes were skipped.
        entries.swap(spare);
    }
    for (size_t k = 0; k < rows; ++k)
        m_ranking[k] = entries[k].row;
    return true;
}

// The general comparison, for keys that may hold texts. It never finds two different rows equal,
// which is what makes the ranking independent of its starting order.
bool KeyedSortFilterProxy::before(int l, int r) const
{
    constexpr quint8 absent = quint8(SortKeyValue::Kind::absent);
    for (const KeptKeys &keys : m_kept) {
        // Rows without a value go last whichever way the key sorts.
        const bool leftAbsent = keys.kinds[size_t(l)] == absent;
        const bool rightAbsent = keys.kinds[size_t(r)] == absent;
        if (leftAbsent != rightAbsent)
            return rightAbsent;
        if (leftAbsent)
            continue;
        const int c = compare(keys, l, r);
        if (c != 0)
            return keys.ascending ? c < 0 : c > 0;
    }
    return l < r; // equal keys: the model's order
}

// Fills all tables from the source without telling anyone, so it may run only between the start
// and end signals of a reset or a layout change. A ranking of the right size is kept as the
// starting point for the sort.
void KeyedSortFilterProxy::rebuild()
{
    forgetKeys();
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    if (m_ranking.size() != size_t(rows))
        m_ranking.clear();
    ensureRanked();
    m_toProxy.assign(size_t(rows), -1);
    m_toSource.clear();
    for (const int row : m_ranking)
        if (accepts(row)) {
            m_toProxy[size_t(row)] = int(m_toSource.size());
            m_toSource.push_back(row);
        }
}

// Restores m_toProxy for the rows from this position on, after m_toSource was changed there.
// Positions before it have not moved.
void KeyedSortFilterProxy::renumberFrom(size_t position)
{
    for (size_t k = position; k < m_toSource.size(); ++k)
        m_toProxy[size_t(m_toSource[k])] = int(k);
}

void KeyedSortFilterProxy::reorder(bool alwaysTell)
{
    ensureRanked();
    std::vector<int> &next = m_spareOrder;
    next.clear();
    next.reserve(m_toSource.size());
    // Takes the rows shown at present, not those accepts() would take now: this changes the order
    // and leaves the set of rows alone.
    for (const int row : m_ranking)
        if (m_toProxy[size_t(row)] >= 0)
            next.push_back(row);
    if (!alwaysTell && next == m_toSource)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, because a listener may create persistent indexes in answer to it, and
    // those need moving as well.
    const QModelIndexList from = persistentIndexList();
    std::vector<int> sourceOf;
    sourceOf.reserve(size_t(from.size()));
    // The source row is what stays the same, so it is noted before the swap replaces the table
    // that gives it.
    for (const QModelIndex &p : from)
        sourceOf.push_back(m_toSource[size_t(p.row())]);
    m_toSource.swap(next);
    renumberFrom(0);
    QModelIndexList to;
    to.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i)
        to.append(index(m_toProxy[size_t(sourceOf[size_t(i)])], from.at(i).column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Rows already hidden are passed over. Each unbroken run of positions becomes one removal: for 2,
// 3, 7 position 7 goes first and then 2 to 3.
void KeyedSortFilterProxy::hideRows(const std::vector<int> &sourceRows)
{
    std::vector<int> positions;
    positions.reserve(sourceRows.size());
    for (const int row : sourceRows)
        if (m_toProxy[size_t(row)] >= 0)
            positions.push_back(m_toProxy[size_t(row)]);
    std::sort(positions.begin(), positions.end());
    // From the end, so the positions before stay as they are.
    for (size_t end = positions.size(); end > 0;) {
        size_t start = end - 1;
        while (start > 0 && positions[start - 1] == positions[start] - 1)
            --start;
        const int first = positions[start], last = positions[end - 1];
        beginRemoveRows(QModelIndex(), first, last);
        for (int k = first; k <= last; ++k)
            m_toProxy[size_t(m_toSource[size_t(k)])] = -1;
        m_toSource.erase(m_toSource.begin() + first, m_toSource.begin() + last + 1);
        renumberFrom(size_t(first));
        endRemoveRows();
        end = start;
    }
}

// Sorts the caller's list by rank and inserts it in runs that fit between two shown rows. With the
// ranks 1, 4, 9 shown and 2, 3, 6 new, ranks 2 and 3 go in together at position 1, then rank 6 at
// position 4.
void KeyedSortFilterProxy::showRows(std::vector<int> &sourceRows)
{
    if (sourceRows.empty())
        return;
    // The rows shown stand in the ranking's order (the keys they were
    // placed by are the kept ones): each new row goes before the first
    // shown row ranked after it.
    reorder(false);
    std::sort(sourceRows.begin(), sourceRows.end(),
              [this](int a, int b) { return m_rank[size_t(a)] < m_rank[size_t(b)]; });
    const auto rankAt = [this](size_t position) {
        return position < m_toSource.size() ? m_rank[size_t(m_toSource[position])] : INT_MAX;
    };
    for (size_t i = 0; i < sourceRows.size();) {
        const int rank = m_rank[size_t(sourceRows[i])];
        // A binary search, which works because reorder() has just put the shown rows in rank order
        // and each insertion keeps them so.
        const size_t at = size_t(std::partition_point(m_toSource.begin(), m_toSource.end(),
                                                      [&](int row) { return m_rank[size_t(row)] < rank; })
                                 - m_toSource.begin());
        // Past the last shown row the bound is INT_MAX, so all the rows left go in with one
        // insertion.
        const int bound = rankAt(at);
        size_t j = i + 1;
        while (j < sourceRows.size() && m_rank[size_t(sourceRows[j])] < bound)
            ++j;
        // Qt wants the last row included: two rows at position 1 are announced as 1 to 2.
        beginInsertRows(QModelIndex(), int(at), int(at + (j - i)) - 1);
        m_toSource.insert(m_toSource.begin() + qsizetype(at), sourceRows.begin() + qsizetype(i),
                          sourceRows.begin() + qsizetype(j));
        renumberFrom(at);
        endInsertRows();
        i = j;
    }
}

void KeyedSortFilterProxy::applyFilter()
{
    // Both lists are complete before anything changes, because hideRows() and showRows() alter the
    // table being read here.
    std::vector<int> hide, show;
    for (size_t row = 0; row < m_toProxy.size(); ++row) {
        const bool shown = m_toProxy[row] >= 0;
        if (shown != accepts(int(row)))
            (shown ? hide : show).push_back(int(row));
    }
    hideRows(hide);
    showRows(show);
}

void KeyedSortFilterProxy::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                             const QList<int> &roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    const int first = std::max(topLeft.row(), 0);
    const int last = std::min(bottomRight.row(), int(m_toProxy.size()) - 1);
    if (first > last)
        return;
    // As a dynamic sort and filter: rows the filter now refuses go, the
    // rows shown take their new order, the told ones repaint, and rows the
    // filter now takes come in.
    const bool moved = keysChanged(first, last, topLeft.column(), bottomRight.column());
    std::vector<int> hide, show;
    for (int row = first; row <= last; ++row) {
        const bool shown = m_toProxy[size_t(row)] >= 0;
        if (shown != accepts(row))
            (shown ? hide : show).push_back(row);
    }
    hideRows(hide);
    if (moved)
        reorder(false);
    // The told rows may be scattered in the proxy, so one range covers them all: rows at 3 and 40
    // repaint 3 to 40. Rows still hidden are left out, as views read them when they are inserted.
    int top = INT_MAX, bottom = -1;
    for (int row = first; row <= last; ++row) {
        const int at = m_toProxy[size_t(row)];
        if (at >= 0) {
            top = std::min(top, at);
            bottom = std::max(bottom, at);
        }
    }
    if (bottom >= 0)
        emit dataChanged(index(top, topLeft.column()), index(bottom, bottomRight.column()), roles);
    showRows(show);
}

void KeyedSortFilterProxy::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || first < 0 || last < first)
        return;
    const int count = last - first + 1;
    // Renumbers the source rows from the insertion point on: two rows inserted at 3 turn the old
    // row 3 into 5. No proxy position changes by this, so nothing is signalled yet.
    for (int &row : m_toSource)
        if (row >= first)
            row += count;
    // New rows start as hidden, so that showRows() can announce those the filter takes.
    m_toProxy.insert(m_toProxy.begin() + first, size_t(count), -1);
    // The ranking keeps its order; the new rows go at its end until ranked.
    for (int &row : m_ranking)
        if (row >= first)
            row += count;
    for (int row = first; row <= last; ++row)
        m_ranking.push_back(row);
    // The kept values are stored by source row, and those numbers no longer fit.
    forgetKeys();
    std::vector<int> show;
    for (int row = first; row <= last; ++row)
        if (accepts(row))
            show.push_back(row);
    showRows(show);
}

// Hides the rows while the source still has them, so a view that reads data during the removal
// gets valid source rows.
void KeyedSortFilterProxy::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || first < 0 || last < first)
        return;
    std::vector<int> hide;
    for (int row = first; row <= std::min(last, int(m_toProxy.size()) - 1); ++row)
        if (m_toProxy[size_t(row)] >= 0)
            hide.push_back(row);
    hideRows(hide);
}

void KeyedSortFilterProxy::sourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || first < 0 || last < first)
        return;
    last = std::min(last, int(m_toProxy.size()) - 1);
    const int count = last - first + 1;
    if (count <= 0)
        return;
    // The rows were hidden before the source dropped them, so only numbers are left to correct:
    // after removing 2 to 4, row 7 becomes 4. remove_if keeps the others in order, so the old
    // ranking remains a good start for the next one.
    m_toProxy.erase(m_toProxy.begin() + first, m_toProxy.begin() + last + 1);
    for (int &row : m_toSource)
        if (row > last)
            row -= count;
    m_ranking.erase(
        std::remove_if(m_ranking.begin(), m_ranking.end(), [&](int row) { return row >= first && row <= last; }),
        m_ranking.end());
    for (int &row : m_ranking)
        if (row > last)
            row -= count;
    forgetKeys();
}

// Also used for moved rows. The proxy's persistent indexes are kept next to persistent indexes of
// the source, which the source itself carries along to the new places.
void KeyedSortFilterProxy::sourceLayoutAboutToBeChanged()
{
    emit layoutAboutToBeChanged();
    m_layoutFrom = persistentIndexList();
    m_layoutSource.clear();
    m_layoutSource.reserve(m_layoutFrom.size());
    for (const QModelIndex &p : std::as_const(m_layoutFrom))
        m_layoutSource.append(QPersistentModelIndex(mapToSource(p)));
}

void KeyedSortFilterProxy::sourceLayoutChanged()
{
    // The model's rows stand elsewhere: the ranking starts again.
    m_ranking.clear();
    // The new mapping has to exist before mapFromSource() is asked below.
    rebuild();
    QModelIndexList to;
    to.reserve(m_layoutSource.size());
    // Each result has the same place in its list as the old index it replaces; a row that is now
    // hidden gives an invalid one.
    for (const QPersistentModelIndex &source : std::as_const(m_layoutSource))
        to.append(mapFromSource(source));
    changePersistentIndexList(m_layoutFrom, to);
    m_layoutFrom.clear();
    m_layoutSource.clear();
    emit layoutChanged();
}

void KeyedSortFilterProxy::sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    // Columns have the same numbers on both sides. Source rows that are neighbours may be far
    // apart here, so a change of row headers is told for all shown rows.
    if (orientation == Qt::Horizontal)
        emit headerDataChanged(orientation, first, last);
    else if (!m_toSource.empty())
        emit headerDataChanged(orientation, 0, int(m_toSource.size()) - 1);
}
