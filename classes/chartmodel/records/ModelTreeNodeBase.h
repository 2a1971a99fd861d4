#pragma once
// A named outline node with optional children: the node of the indicator
// settings outline (ChartSettingTreeNode) and of the chart template lists.
//
// A group owns its children through one shared children array; a node that
// is not a group has none. Setting isGroup YES always installs a new empty
// array, NO drops it. A copy is always of this class and shares the group's
// children array with the node it was made from (inserting into one shows
// in the other). The archive holds "name" and "isGroup" only, so a decoded
// group has no children.
//
// GUI thread.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

class ModelTreeNodeBase : public platform::ArchivedObject
{
public:
    using NodePtr = std::shared_ptr<ModelTreeNodeBase>;
    using Children = QList<NodePtr>;

    static QString staticClassName() { return QStringLiteral("ModelTreeNodeBase"); }
    QString className() const override { return staticClassName(); }

    // A node that is not a group.
    ModelTreeNodeBase() = default;
    explicit ModelTreeNodeBase(const OptionalText &name);
    // initWithName: and initGroupWithName:.
    static std::shared_ptr<ModelTreeNodeBase> initWithName(const OptionalText &name);
    static std::shared_ptr<ModelTreeNodeBase> initGroupWithName(const OptionalText &name);

    // The node's name.
    QString description() const { return m_name.value_or(QString()); }

    // A new ModelTreeNodeBase with the same name and group flag; a group's
    // copy shares the children array.
    std::shared_ptr<platform::ArchivedObject> copy() const override;
    std::shared_ptr<ModelTreeNodeBase> copyWithZone() const
    {
        return std::static_pointer_cast<ModelTreeNodeBase>(copy());
    }

    // "name", "isGroup", "children"; subclasses append theirs.
    virtual QStringList keysForEncoding() const;
    // A missing value for "isGroup" clears the flag; other keys are left.
    virtual void setNilValueForKey(const QString &key);

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    OptionalText name() const { return m_name; }
    void setName(const OptionalText &name) { m_name = name; }
    bool isGroup() const { return m_isGroup; }
    void setIsGroup(bool isGroup);
    // The array itself (null on a node that is not a group).
    std::shared_ptr<Children> children() const { return m_children; }
    void setChildren(const std::shared_ptr<Children> &children) { m_children = children; }

    // The children collection; on a node that is not a group reads give
    // nothing and changes are ignored. Indexes are those of the array (the
    // callers pass valid ones; an index outside changes nothing).
    int countOfChildren() const;
    NodePtr objectInChildrenAtIndex(int index) const;
    void insertObject(const NodePtr &node, int index);
    void removeObjectFromChildrenAtIndex(int index);
    // Removes every child equal to the node.
    void removeObjectFromChildren(const NodePtr &node);
    void replaceObjectInChildrenAtIndex(int index, const NodePtr &node);

    // Equality of the node classes; the base compares identity.
    virtual bool isEqual(const ModelTreeNodeBase &other) const { return this == &other; }

private:
    OptionalText m_name;
    std::shared_ptr<Children> m_children;
    bool m_isGroup = false;
};
CVN_REGISTER_ARCHIVED(ModelTreeNodeBase)
