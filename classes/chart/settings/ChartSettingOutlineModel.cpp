/*
 * Presents the data source's tree to Qt's views. index() fetches a node from the data source and
 * records it in m_entries. The other lookups go back from an index to its node through that table,
 * so a node must have been handed out by index() before node(), parent() or indexOf() can find it.
 */
#include "chart/settings/ChartSettingOutlineModel.h"

#include "chart/settings/ChartSettingOutlineDataSource.h"

ChartSettingOutlineModel::ChartSettingOutlineModel(ChartSettingOutlineDataSource *dataSource, QObject *parent)
    : QAbstractItemModel(parent),
      m_dataSource(dataSource)
{
}

void ChartSettingOutlineModel::reloadData()
{
    beginResetModel();
    // Drops the model's shared ownership of the nodes. It has to happen inside the reset, which
    // tells the views to forget indexes whose pointers are no longer in the table.
    m_entries.clear();
    endResetModel();
}

std::shared_ptr<ChartSettingTreeNode> ChartSettingOutlineModel::nodeOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const ChartSettingOutlineModel *>(index.model());
    return model ? model->node(index) : nullptr;
}

const ChartSettingOutlineModel::Entry *ChartSettingOutlineModel::entryOf(const void *pointer) const
{
    // The index's pointer serves only as a key and is not dereferenced, so one missing from the
    // table gives null. The returned address points into the hash and holds only until the next
    // insert or clear.
    const auto it = m_entries.constFind(pointer);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

std::shared_ptr<ChartSettingTreeNode> ChartSettingOutlineModel::node(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const Entry *entry = entryOf(index.internalPointer());
    return entry ? entry->node : nullptr;
}

QModelIndex ChartSettingOutlineModel::indexOf(const ChartSettingTreeNode *node) const
{
    const Entry *entry = node ? entryOf(node) : nullptr;
    return entry ? createIndex(entry->row, 0, const_cast<ChartSettingTreeNode *>(node)) : QModelIndex();
}

QModelIndex ChartSettingOutlineModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || !m_dataSource)
        return QModelIndex();
    const std::shared_ptr<ChartSettingTreeNode> parentNode = node(parent);
    // Without this test a parent index with no known node would pass as null and yield the roots.
    if (parent.isValid() && !parentNode)
        return QModelIndex();
    if (row >= m_dataSource->numberOfChildrenOfItem(parentNode.get()))
        return QModelIndex();
    std::shared_ptr<ChartSettingTreeNode> child = m_dataSource->childOfItem(row, parentNode.get());
    if (!child)
        return QModelIndex();
    // The entry keeps the node alive while indexes carry its raw address. Asking for the same node
    // again replaces its entry, which also refreshes the row. The parent is already in the table,
    // because node(parent) found it there.
    m_entries.insert(child.get(), Entry{child, parentNode.get(), row});
    return createIndex(row, 0, child.get());
}

QModelIndex ChartSettingOutlineModel::parent(const QModelIndex &child) const
{
    const Entry *entry = child.isValid() ? entryOf(child.internalPointer()) : nullptr;
    if (!entry || !entry->parent)
        return QModelIndex();
    return indexOf(entry->parent);
}

int ChartSettingOutlineModel::rowCount(const QModelIndex &parent) const
{
    if (!m_dataSource || parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return m_dataSource->numberOfChildrenOfItem(nullptr);
    const auto parentNode = node(parent);
    return parentNode ? m_dataSource->numberOfChildrenOfItem(parentNode.get()) : 0;
}

int ChartSettingOutlineModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ChartSettingOutlineModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return rowCount(parent) > 0;
    const auto parentNode = node(parent);
    // Below the root the data source's answer counts, not the number of children.
    return parentNode && m_dataSource && m_dataSource->isItemExpandable(*parentNode);
}

QVariant ChartSettingOutlineModel::data(const QModelIndex &index, int role) const
{
    const auto item = node(index);
    if (!item || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    return item->description();
}

Qt::ItemFlags ChartSettingOutlineModel::flags(const QModelIndex &index) const
{
    const auto item = node(index);
    if (!item || !m_dataSource || !m_dataSource->shouldSelectItem(*item))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
