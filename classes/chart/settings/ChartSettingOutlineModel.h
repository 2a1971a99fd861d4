#pragma once
// The indicator settings outline as an item model: one column, the rows
// the window's data source gives (ChartSettingOutlineDataSource), each row
// standing for its node. The title row can be neither selected nor reached
// by the keys; whatever the data source refuses is not selectable.
//
// GUI thread.
#include <QAbstractItemModel>
#include <QHash>
#include <memory>
#include "chart/settings/ChartSettingTreeNode.h"

class ChartSettingOutlineDataSource;

class ChartSettingOutlineModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ChartSettingOutlineModel(ChartSettingOutlineDataSource *dataSource, QObject *parent = nullptr);

    // Asks the data source for the whole tree again.
    void reloadData();

    // The node of a row of a model of this class; null for any other index.
    static std::shared_ptr<ChartSettingTreeNode> nodeOf(const QModelIndex &index);
    std::shared_ptr<ChartSettingTreeNode> node(const QModelIndex &index) const;
    // The row of a node the model has handed out (its root's row, then its own).
    QModelIndex indexOf(const ChartSettingTreeNode *node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Entry
    {
        std::shared_ptr<ChartSettingTreeNode> node;
        const ChartSettingTreeNode *parent = nullptr;
        int row = 0;
    };
    const Entry *entryOf(const void *pointer) const;

    ChartSettingOutlineDataSource *m_dataSource;
    // Every node handed out, by address: the node, its parent and its row.
    mutable QHash<const void *, Entry> m_entries;
};
