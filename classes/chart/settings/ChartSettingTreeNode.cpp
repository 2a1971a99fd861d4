/*
 * Makes, copies and compares the nodes of the settings outline. Construction draws a number from a
 * process-wide counter, and isEqual compares that number together with the exact class. The two
 * factories build on the constructor, while copy writes the source's number over the fresh one.
 */
#include "chart/settings/ChartSettingTreeNode.h"

#include <atomic>
#include <typeinfo>

namespace {

// Identity numbers of the process, one per node made.
quint64 newIdentity()
{
    static std::atomic<quint64> next{1};
    // fetch_add returns the old value, so the first node gets 1 and the next 2; relaxed order is
    // enough because only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

const QString kBoolValue = QStringLiteral("boolValue");
const QString kViewType = QStringLiteral("viewType");

} // namespace

ChartSettingTreeNode::ChartSettingTreeNode()
    : m_hashValue(newIdentity())
{
}

std::shared_ptr<ChartSettingTreeNode> ChartSettingTreeNode::initWithName(const OptionalText &name)
{
    auto node = std::make_shared<ChartSettingTreeNode>();
    node->setName(name);
    return node;
}

std::shared_ptr<ChartSettingTreeNode> ChartSettingTreeNode::initGroupWithName(const OptionalText &name)
{
    auto node = initWithName(name);
    node->setIsGroup(true);
    return node;
}

std::shared_ptr<platform::ArchivedObject> ChartSettingTreeNode::copy() const
{
    auto node = std::make_shared<ChartSettingTreeNode>();
    node->setName(name());
    node->setIsGroup(isGroup());
    if (isGroup())
        node->setChildren(children());
    node->m_boolValue = m_boolValue;
    // Replaces the number the constructor drew: a copy of node 5 may draw 9 but ends as 5, and 9
    // goes unused.
    node->m_hashValue = m_hashValue;
    node->m_viewType = m_viewType;
    node->m_index = m_index;
    node->m_groupIndex = m_groupIndex;
    return node;
}

QStringList ChartSettingTreeNode::keysForEncoding() const
{
    // The identity number, index, group index and expansion add no key here.
    return ModelTreeNodeBase::keysForEncoding() << kBoolValue << kViewType;
}

void ChartSettingTreeNode::setNilValueForKey(const QString &key)
{
    if (key == kBoolValue)
        m_boolValue = false;
    else
        ModelTreeNodeBase::setNilValueForKey(key);
}

bool ChartSettingTreeNode::isEqual(const ModelTreeNodeBase &other) const
{
    // typeid, not a cast: a subclass with the same number is another node.
    return typeid(other) == typeid(ChartSettingTreeNode)
        && static_cast<const ChartSettingTreeNode &>(other).m_hashValue == m_hashValue;
}
