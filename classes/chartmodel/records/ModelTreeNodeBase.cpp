/*
 * Implements a tree node whose group flag and children array change together. setIsGroup is the
 * one place that creates or drops the array, and the group factory, copy() and decoding go through
 * it. The child operations test for the array and the index range first, so on a plain node they
 * do nothing or return an empty result.
 */
#include "chartmodel/records/ModelTreeNodeBase.h"

namespace {

const QString kName = QStringLiteral("name");
const QString kIsGroup = QStringLiteral("isGroup");
const QString kChildren = QStringLiteral("children");

} // namespace

ModelTreeNodeBase::ModelTreeNodeBase(const OptionalText &name)
    : m_name(name)
{
}

std::shared_ptr<ModelTreeNodeBase> ModelTreeNodeBase::initWithName(const OptionalText &name)
{
    return std::make_shared<ModelTreeNodeBase>(name);
}

std::shared_ptr<ModelTreeNodeBase> ModelTreeNodeBase::initGroupWithName(const OptionalText &name)
{
    // The node starts as a plain one; setIsGroup gives it the array without which insertObject
    // would ignore children.
    auto node = initWithName(name);
    node->setIsGroup(true);
    return node;
}

std::shared_ptr<platform::ArchivedObject> ModelTreeNodeBase::copy() const
{
    auto node = std::make_shared<ModelTreeNodeBase>(m_name);
    node->setIsGroup(m_isGroup);
    // This must follow setIsGroup, which installs a new empty array; in the other order the shared
    // array would be lost.
    if (m_isGroup)
        node->setChildren(m_children);
    return node;
}

QStringList ModelTreeNodeBase::keysForEncoding() const
{
    return {kName, kIsGroup, kChildren};
}

void ModelTreeNodeBase::setNilValueForKey(const QString &key)
{
    if (key == kIsGroup)
        setIsGroup(false);
}

void ModelTreeNodeBase::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(m_name, kName);
    coder.encodeBool(m_isGroup, kIsGroup);
}

void ModelTreeNodeBase::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    m_name = coder.decodeStringForKey(kName);
    // Going through the setter keeps the array in step with the flag, and drops the children this
    // node held before decoding.
    setIsGroup(coder.decodeBoolForKey(kIsGroup));
}

void ModelTreeNodeBase::setIsGroup(bool isGroup)
{
    m_isGroup = isGroup;
    // Setting true on a node that is already a group also replaces its array. Copies made earlier
    // keep the old one, so the sharing between them ends here.
    m_children = isGroup ? std::make_shared<Children>() : nullptr;
}

int ModelTreeNodeBase::countOfChildren() const
{
    return m_children ? int(m_children->size()) : 0;
}

ModelTreeNodeBase::NodePtr ModelTreeNodeBase::objectInChildrenAtIndex(int index) const
{
    if (!m_children || index < 0 || index >= m_children->size())
        return nullptr;
    return m_children->at(index);
}

void ModelTreeNodeBase::insertObject(const NodePtr &node, int index)
{
    // An index equal to the size is allowed and appends: with 3 children, 0 to 3 are valid here,
    // but only 0 to 2 for removing or replacing.
    if (m_children && index >= 0 && index <= m_children->size())
        m_children->insert(index, node);
}

void ModelTreeNodeBase::removeObjectFromChildrenAtIndex(int index)
{
    if (m_children && index >= 0 && index < m_children->size())
        m_children->removeAt(index);
}

void ModelTreeNodeBase::removeObjectFromChildren(const NodePtr &node)
{
    if (!m_children || !node)
        return;
    // The child's own isEqual decides, so a subclass can match by content. Null entries are
    // skipped and stay in the list.
    m_children->removeIf([&](const NodePtr &child) { return child && child->isEqual(*node); });
}

void ModelTreeNodeBase::replaceObjectInChildrenAtIndex(int index, const NodePtr &node)
{
    if (m_children && index >= 0 && index < m_children->size())
        m_children->replace(index, node);
}
