#pragma once
// A node of the indicator settings outline: its check state, the kind of
// row it is, its place in its group, whether its group is expanded, and an
// identity number. Equality and hash go by the identity number, so a copy
// (which keeps it) equals the node it was made from and nodes can key a
// table; two nodes made anew are never equal.
//
// GUI thread.
#include <QtGlobal>
#include "chartmodel/records/ModelTreeNodeBase.h"

class ChartSettingTreeNode : public ModelTreeNodeBase
{
public:
    // viewType: the kind of row.
    enum ViewType : quint64 { GroupHeader = 0, TitleRow = 1, CheckItem = 2, RadioItem = 3 };

    static QString staticClassName() { return QStringLiteral("ChartSettingTreeNode"); }
    QString className() const override { return staticClassName(); }

    // Off, a group header, and a new identity number.
    ChartSettingTreeNode();
    static std::shared_ptr<ChartSettingTreeNode> initWithName(const OptionalText &name);
    static std::shared_ptr<ChartSettingTreeNode> initGroupWithName(const OptionalText &name);

    // A new node with every field but isExpanded (the copy starts collapsed);
    // a group's copy shares the children array.
    std::shared_ptr<platform::ArchivedObject> copy() const override;
    std::shared_ptr<ChartSettingTreeNode> copyWithZone() const
    {
        return std::static_pointer_cast<ChartSettingTreeNode>(copy());
    }

    QStringList keysForEncoding() const override;
    void setNilValueForKey(const QString &key) override;

    // YES exactly for a node of this very class with the same identity number.
    bool isEqual(const ModelTreeNodeBase &other) const override;
    quint64 hash() const { return m_hashValue; }
    bool operator==(const ChartSettingTreeNode &other) const { return isEqual(other); }

    bool boolValue() const { return m_boolValue; }
    void setBoolValue(bool value) { m_boolValue = value; }
    quint64 hashValue() const { return m_hashValue; }
    void setHashValue(quint64 value) { m_hashValue = value; }
    quint64 viewType() const { return m_viewType; }
    void setViewType(quint64 value) { m_viewType = value; }
    // Position among its siblings, from 0.
    quint64 index() const { return m_index; }
    void setIndex(quint64 value) { m_index = value; }
    // Position of its root among the outline's roots (1 the overlays, 2 to 9
    // the technical slots 1 to 8).
    quint64 groupIndex() const { return m_groupIndex; }
    void setGroupIndex(quint64 value) { m_groupIndex = value; }
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool value) { m_isExpanded = value; }

    // The child at the index as a node of this class (null otherwise).
    std::shared_ptr<ChartSettingTreeNode> childAt(int index) const
    {
        return std::dynamic_pointer_cast<ChartSettingTreeNode>(objectInChildrenAtIndex(index));
    }

private:
    bool m_boolValue = false;
    quint64 m_hashValue = 0;
    quint64 m_viewType = GroupHeader;
    quint64 m_index = 0;
    quint64 m_groupIndex = 0;
    bool m_isExpanded = false;
};
CVN_REGISTER_ARCHIVED(ChartSettingTreeNode)

inline size_t qHash(const ChartSettingTreeNode &node, size_t seed = 0)
{
    return ::qHash(node.hash(), seed);
}
