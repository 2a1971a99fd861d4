#pragma once
// One entry of the chart template list: a folder (the standard and user
// folders, the last-chart entry) or a template, with the chart settings it
// keeps. Its identity is a 64-bit number made from a fresh unique string
// when the node is made; a copy keeps it, so a copy equals the node it was
// made from (names, settings and flags take no part). Children are never
// archived: a group decodes with an empty child list.
//
// GUI thread.
#include <QtGlobal>
#include "chartmodel/records/ModelTreeNodeBase.h"

class ChartSettings;

class TemplateTreeNode : public ModelTreeNodeBase
{
public:
    static QString staticClassName() { return QStringLiteral("TemplateTreeNode"); }
    QString className() const override { return staticClassName(); }

    // Not a group, no settings, a new identity.
    TemplateTreeNode();
    static std::shared_ptr<TemplateTreeNode> initWithName(const OptionalText &name);
    static std::shared_ptr<TemplateTreeNode> initGroupWithName(const OptionalText &name);

    // Same name, group flag, child list object, display name, settings
    // object (not a copy), flags and identity.
    std::shared_ptr<platform::ArchivedObject> copy() const override;
    std::shared_ptr<TemplateTreeNode> copyWithZone() const
    {
        return std::static_pointer_cast<TemplateTreeNode>(copy());
    }

    QStringList keysForEncoding() const override;
    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // YES exactly for a node of this class with the same identity.
    bool isEqual(const ModelTreeNodeBase &other) const override;
    quint64 hash() const { return m_hashValue; }
    bool operator==(const TemplateTreeNode &other) const { return isEqual(other); }

    quint64 hashValue() const { return m_hashValue; }
    void setHashValue(quint64 value) { m_hashValue = value; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &value) { m_displayName = value; }
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool value) { m_isDefault = value; }
    bool isMovable() const { return m_isMovable; }
    void setIsMovable(bool value) { m_isMovable = value; }
    std::shared_ptr<ChartSettings> chartSettings() const { return m_chartSettings; }
    void setChartSettings(const std::shared_ptr<ChartSettings> &value) { m_chartSettings = value; }

    // The child at the index as a template node (null otherwise).
    std::shared_ptr<TemplateTreeNode> childAt(int index) const
    {
        return std::dynamic_pointer_cast<TemplateTreeNode>(objectInChildrenAtIndex(index));
    }

private:
    quint64 m_hashValue = 0;
    QString m_displayName;
    bool m_isDefault = false;
    bool m_isMovable = false;
    std::shared_ptr<ChartSettings> m_chartSettings;
};
CVN_REGISTER_ARCHIVED(TemplateTreeNode)

inline size_t qHash(const TemplateTreeNode &node, size_t seed = 0)
{
    return ::qHash(node.hash(), seed);
}
