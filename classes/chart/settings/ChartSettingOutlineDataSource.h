#pragma once
// What the indicator settings outline asks its window: the tree (roots for
// no item), which rows may be selected, the rows' heights, and the
// preparing of the one cell before a row is drawn. The window answers.
//
// GUI thread.
#include <memory>
#include "chart/settings/ChartSettingTreeNode.h"

class ChartSettingCustomCell;

class ChartSettingOutlineDataSource
{
public:
    virtual ~ChartSettingOutlineDataSource() = default;
    // Item null: the roots.
    virtual int numberOfChildrenOfItem(const ChartSettingTreeNode *item) const = 0;
    virtual std::shared_ptr<ChartSettingTreeNode> childOfItem(int index, const ChartSettingTreeNode *item) const = 0;
    virtual bool isItemExpandable(const ChartSettingTreeNode &item) const = 0;
    virtual bool shouldSelectItem(const ChartSettingTreeNode &item) const = 0;
    virtual double heightOfRowByItem(const ChartSettingTreeNode &item) const = 0;
    // Hands the cell the row's controller and colours before the row is drawn.
    virtual void willDisplayCell(ChartSettingCustomCell &cell, const std::shared_ptr<ChartSettingTreeNode> &item) = 0;
};
