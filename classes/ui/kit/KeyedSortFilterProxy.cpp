#include "ui/kit/KeyedSortFilterProxy.h"

#include <algorithm>
#include <numeric>
#include "ui/kit/KeyedTableModel.h"

namespace {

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
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

KeyedSortFilterProxy::~KeyedSortFilterProxy()
{
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
}

void KeyedSortFilterProxy::setSourceModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    forgetKeys();
    m_keyed = dynamic_cast<KeyedTableModelBase *>(model);
    if (model) {
        // Made before the base class's own: the kept keys are right before
        // it sorts after a change.
        const auto forget = [this] { forgetKeys(); };
        m_sourceConnections = {
            connect(model, &QAbstractItemModel::dataChanged, this, &KeyedSortFilterProxy::sourceCellsChanged),
            connect(model, &QAbstractItemModel::rowsInserted, this, forget),
            connect(model, &QAbstractItemModel::rowsRemoved, this, forget),
            connect(model, &QAbstractItemModel::rowsMoved, this, forget),
            connect(model, &QAbstractItemModel::columnsInserted, this, forget),
            connect(model, &QAbstractItemModel::columnsRemoved, this, forget),
            connect(model, &QAbstractItemModel::columnsMoved, this, forget),
            connect(model, &QAbstractItemModel::layoutChanged, this, forget),
            connect(model, &QAbstractItemModel::modelReset, this, forget),
            connect(model, &QObject::destroyed, this, [this] { m_keyed = nullptr; }),
        };
    }
    QSortFilterProxyModel::setSourceModel(model);
}

void KeyedSortFilterProxy::setDefaultOrder(SortKeys keys)
{
    m_defaultOrder = std::move(keys);
    if (m_state == DefaultOrder)
        sortBy(m_column, m_state);
}

void KeyedSortFilterProxy::setTieBreakers(SortKeys keys)
{
    m_tieBreakers = std::move(keys);
    if (m_state != DefaultOrder)
        sortBy(m_column, m_state);
}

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
    resort();
}

void KeyedSortFilterProxy::resort()
{
    // The comparison itself knows every key and its direction; the proxy is
    // told the first key's column (whose changes make it sort again) and
    // always the ascending order.
    const int column = m_keys.isEmpty() ? -1 : m_keys.first().column;
    if (sortColumn() == column && sortOrder() == Qt::AscendingOrder)
        invalidate(); // same column, other keys: sort anew
    else
        sort(column, Qt::AscendingOrder);
}

void KeyedSortFilterProxy::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    forgetKeys();
    invalidateFilter();
}

void KeyedSortFilterProxy::refilter()
{
    forgetKeys();
    invalidateFilter();
}

KeyedTableModelBase *KeyedSortFilterProxy::keyedModel() const
{
    return dynamic_cast<KeyedTableModelBase *>(sourceModel());
}

QString KeyedSortFilterProxy::keyAt(int row) const
{
    const KeyedTableModelBase *keyed = keyedModel();
    const QModelIndex at = index(row, 0);
    return keyed && at.isValid() ? keyed->keyAt(mapToSource(at).row()) : QString();
}

int KeyedSortFilterProxy::rowOfKey(const QString &key) const
{
    const KeyedTableModelBase *keyed = keyedModel();
    if (!keyed)
        return -1;
    const QModelIndex at = mapFromSource(keyed->indexOfKey(key));
    return at.isValid() ? at.row() : -1;
}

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

bool KeyedSortFilterProxy::keepKey(KeptKeys &keys, int row) const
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
        keys.texts[at] = QString();
    }
    return true;
}

bool KeyedSortFilterProxy::keysKept() const
{
    // (Kept until the model tells a change of its rows.)
    if (m_keysKept)
        return true;
    const QAbstractItemModel *model = sourceModel();
    if (!model)
        return false;
    const int rows = model->rowCount();
    m_kept.clear();
    m_kept.reserve(size_t(m_keys.size()));
    const int columns = model->columnCount();
    for (const SortKey &key : m_keys) {
        if (key.column < 0 || key.column >= columns)
            continue;
        KeptKeys &keys = m_kept.emplace_back();
        keys.column = key.column;
        keys.ascending = key.ascending;
        keys.numbers.assign(size_t(rows), 0);
        keys.kinds.assign(size_t(rows), quint8(SortKeyValue::Kind::absent));
        for (int row = 0; row < rows; ++row)
            keepKey(keys, row);
    }
    m_keptRows = rows;
    m_keysKept = true;
    m_ranked = false;
    m_comparedSinceChange = 0;
    return true;
}

void KeyedSortFilterProxy::sourceCellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!m_keysKept || topLeft.parent().isValid())
        return;
    const int first = std::max(topLeft.row(), 0);
    const int last = std::min(bottomRight.row(), m_keptRows - 1);
    for (KeptKeys &keys : m_kept) {
        if (keys.column < topLeft.column() || keys.column > bottomRight.column())
            continue;
        for (int row = first; row <= last; ++row)
            if (keepKey(keys, row)) {
                m_ranked = false;
                m_comparedSinceChange = 0;
            }
    }
}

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

bool KeyedSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int l = left.row(), r = right.row();
    if (!keysKept() || l < 0 || r < 0 || l >= m_keptRows || r >= m_keptRows)
        return l < r;
    if (m_ranked)
        return m_rank[size_t(l)] < m_rank[size_t(r)];
    // A few rows placed after a change are compared by their keys; once as
    // many comparisons as rows have been asked for (a sort of many rows),
    // the rows are ranked.
    if (++m_comparedSinceChange <= m_keptRows)
        return before(l, r);
    rankRows();
    return m_rank[size_t(l)] < m_rank[size_t(r)];
}

void KeyedSortFilterProxy::rankRows() const
{
    // From the order of the last ranking (a change moves few rows far):
    // the keys and then the rows' order decide every pair, so where the
    // sort starts does not change where it ends.
    if (m_ranking.size() != size_t(m_keptRows)) {
        m_ranking.resize(size_t(m_keptRows));
        std::iota(m_ranking.begin(), m_ranking.end(), 0);
    }
    const bool numbersOnly =
        std::all_of(m_kept.begin(), m_kept.end(), [](const KeptKeys &keys) { return keys.texts.empty(); });
    if (numbersOnly) {
        // (before() for keys that are numbers or none.)
        constexpr quint8 absent = quint8(SortKeyValue::Kind::absent);
        std::stable_sort(m_ranking.begin(), m_ranking.end(), [this](int a, int b) {
            for (const KeptKeys &keys : m_kept) {
                const quint8 ka = keys.kinds[size_t(a)], kb = keys.kinds[size_t(b)];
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
    } else {
        std::stable_sort(m_ranking.begin(), m_ranking.end(), [this](int a, int b) { return before(a, b); });
    }
    m_rank.resize(m_ranking.size());
    for (size_t k = 0; k < m_ranking.size(); ++k)
        m_rank[size_t(m_ranking[k])] = int(k);
    m_ranked = true;
}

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

bool KeyedSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    return !m_filter || m_filter(sourceRow);
}
