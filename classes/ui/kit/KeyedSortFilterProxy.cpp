#include "ui/kit/KeyedSortFilterProxy.h"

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
    invalidateFilter();
}

void KeyedSortFilterProxy::refilter()
{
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

int KeyedSortFilterProxy::compare(int leftRow, int rightRow, const SortKey &key) const
{
    const QAbstractItemModel *model = sourceModel();
    const auto keyOf = [&](int row) {
        const QModelIndex at = model->index(row, key.column);
        const QVariant v = at.data(SortKeyRole);
        return v.isValid() ? v : at.data(Qt::DisplayRole);
    };
    const QVariant a = keyOf(leftRow);
    const QVariant b = keyOf(rightRow);
    if (isAbsentKey(a) || isAbsentKey(b))
        return 0; // lessThan puts the absent ones last
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool KeyedSortFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *model = sourceModel();
    for (const SortKey &key : m_keys) {
        // Rows without a value go last whichever way the key sorts.
        const bool leftAbsent = isAbsentKey(model->index(left.row(), key.column).data(SortKeyRole));
        const bool rightAbsent = isAbsentKey(model->index(right.row(), key.column).data(SortKeyRole));
        if (leftAbsent != rightAbsent)
            return rightAbsent;
        if (leftAbsent)
            continue;
        const int c = compare(left.row(), right.row(), key);
        if (c != 0)
            return key.ascending ? c < 0 : c > 0;
    }
    return left.row() < right.row(); // equal keys: the model's order
}

bool KeyedSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    return !m_filter || m_filter(sourceRow);
}
