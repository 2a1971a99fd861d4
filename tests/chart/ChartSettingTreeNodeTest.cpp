// The outline's nodes: the base node's children rule, copies that share a
// group's children, the settings node's identity, the archive that keeps a
// name and the group flag only, and what a row does with the space key.
#include <gtest/gtest.h>

#include "chart/settings/ChartSettingCustomCellCtrl.h"
#include "chart/settings/ChartSettingTreeNode.h"
#include "chartmodel/records/ModelTreeNodeBase.h"

namespace {

// Adds nothing to its base, so when it carries another node's hash value the class is the one
// difference left for isEqual to see.
class ChartSettingTreeNodeTwin : public ChartSettingTreeNode
{};

// Collects the descriptions in array order, so one comparison checks number, order and names
// together. The loop bound keeps the index in range, which matters because the child pointer is
// used without a null check; a group without children gives an empty list.
QList<QString> namesOf(const ModelTreeNodeBase &group)
{
    QList<QString> names;
    for (int i = 0; i < group.countOfChildren(); ++i)
        names.append(group.objectInChildrenAtIndex(i)->description());
    return names;
}

} // namespace

TEST(ModelTreeNodeBase, AGroupAlwaysHasAnArrayAndANodeNone)
{
    auto group = ModelTreeNodeBase::initGroupWithName(QStringLiteral("g"));
    group->insertObject(ModelTreeNodeBase::initWithName(QStringLiteral("a")), 0);
    group->insertObject(ModelTreeNodeBase::initWithName(QStringLiteral("b")), 1);
    EXPECT_EQ(group->countOfChildren(), 2);
    // The node is a group already, yet the call still drops both children: the count goes from 2
    // to 0. Setting the flag again is therefore no harmless repeat.
    group->setIsGroup(true); // a new, empty array
    EXPECT_EQ(group->countOfChildren(), 0);
    ASSERT_NE(group->children(), nullptr);

    // Reads of a leaf give nothing and changes change nothing.
    auto leaf = ModelTreeNodeBase::initWithName(QStringLiteral("leaf"));
    leaf->insertObject(ModelTreeNodeBase::initWithName(QStringLiteral("x")), 0);
    leaf->replaceObjectInChildrenAtIndex(0, ModelTreeNodeBase::initWithName(QStringLiteral("y")));
    leaf->removeObjectFromChildrenAtIndex(0);
    EXPECT_EQ(leaf->countOfChildren(), 0);
    EXPECT_EQ(leaf->objectInChildrenAtIndex(0), nullptr);
    EXPECT_EQ(leaf->children(), nullptr);
}

TEST(ModelTreeNodeBase, CollectionChangesAndRemovalByEquality)
{
    auto group = ChartSettingTreeNode::initGroupWithName(QStringLiteral("g"));
    auto a = ChartSettingTreeNode::initWithName(QStringLiteral("a"));
    auto b = ChartSettingTreeNode::initWithName(QStringLiteral("b"));
    group->insertObject(a, 0);
    group->insertObject(b, 1);
    // The copy is another object with the same identity. Removal by pointer would take one entry,
    // removal by equality takes both: a, b, a becomes a, c, a after the replacement and just c
    // after the removal.
    group->insertObject(a->copyWithZone(), 2); // equal to a
    group->replaceObjectInChildrenAtIndex(1, ChartSettingTreeNode::initWithName(QStringLiteral("c")));
    EXPECT_EQ(namesOf(*group), (QList<QString>{"a", "c", "a"}));
    group->removeObjectFromChildren(a);
    EXPECT_EQ(namesOf(*group), (QList<QString>{"c"}));
}

TEST(ModelTreeNodeBase, ACopySharesTheGroupsChildrenAndIsOfTheBaseClass)
{
    auto group = ChartSettingTreeNode::initGroupWithName(QStringLiteral("g"));
    // The qualified call bypasses any override in the derived class, so the base class's own copy
    // runs and the result reports the base class name.
    const auto asBase = group->ModelTreeNodeBase::copy();
    EXPECT_EQ(asBase->className(), QStringLiteral("ModelTreeNodeBase"));

    auto copy = group->copyWithZone();
    // Inserted through the copy but counted through the group: 1 there shows that both nodes hold
    // one array, not two equal ones. A change to either is a change to both.
    copy->insertObject(ChartSettingTreeNode::initWithName(QStringLiteral("added")), 0);
    EXPECT_EQ(group->countOfChildren(), 1);
    EXPECT_EQ(group->children(), copy->children());
    EXPECT_EQ(std::static_pointer_cast<ModelTreeNodeBase>(asBase)->children(), group->children());
}

TEST(ChartSettingTreeNode, IdentityEqualityAndCopies)
{
    auto node = ChartSettingTreeNode::initWithName(QStringLiteral("n"));
    node->setBoolValue(true);
    node->setViewType(ChartSettingTreeNode::RadioItem);
    node->setIndex(4);
    node->setGroupIndex(3);
    node->setIsExpanded(true);
    const auto copy = node->copyWithZone();
    EXPECT_TRUE(copy->isEqual(*node));
    EXPECT_EQ(copy->hash(), node->hash());
    EXPECT_EQ(qHash(*copy), qHash(*node));
    EXPECT_TRUE(copy->boolValue());
    EXPECT_EQ(copy->viewType(), ChartSettingTreeNode::RadioItem);
    EXPECT_EQ(copy->index(), 4u);
    EXPECT_EQ(copy->groupIndex(), 3u);
    EXPECT_FALSE(copy->isExpanded()); // a copy starts collapsed

    // Nodes made anew differ; another class never equals, whatever its number.
    EXPECT_FALSE(ChartSettingTreeNode().isEqual(ChartSettingTreeNode()));
    ChartSettingTreeNodeTwin twin;
    // With the number made equal, a comparison by hash value alone would call the two nodes the
    // same.
    twin.setHashValue(node->hashValue());
    EXPECT_FALSE(node->isEqual(twin));
    ModelTreeNodeBase base;
    EXPECT_FALSE(node->isEqual(base));

    // A new node is off, a group header.
    const ChartSettingTreeNode fresh;
    EXPECT_FALSE(fresh.boolValue());
    EXPECT_EQ(fresh.viewType(), ChartSettingTreeNode::GroupHeader);
}

TEST(ChartSettingTreeNode, TheArchiveKeepsTheNameAndTheGroupFlagOnly)
{
    auto group = ChartSettingTreeNode::initGroupWithName(QStringLiteral("Technical 1"));
    group->insertObject(ChartSettingTreeNode::initWithName(QStringLiteral("child")), 0);
    group->setBoolValue(true);
    const auto decoded = platform::KeyedUnarchiver::unarchive<ChartSettingTreeNode>(
        platform::KeyedArchiver::archivedDataWithRootObject(*group));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->name(), OptionalText(QStringLiteral("Technical 1")));
    EXPECT_TRUE(decoded->isGroup());
    // The child and the switched-on value were set before archiving, so 0 and false show that they
    // were left out, not that they were never there.
    EXPECT_EQ(decoded->countOfChildren(), 0);
    EXPECT_FALSE(decoded->boolValue());

    // Five keys are named although just the name and the flag come back from the archive, so this
    // list does not tell what a decoded node holds.
    EXPECT_EQ(group->keysForEncoding(), (QStringList{"name", "isGroup", "children", "boolValue", "viewType"}));
    // A nil for a boolean key means false. Both values were true until here, so each check sees a
    // real change.
    group->setNilValueForKey(QStringLiteral("boolValue"));
    EXPECT_FALSE(group->boolValue());
    group->setNilValueForKey(QStringLiteral("isGroup"));
    EXPECT_FALSE(group->isGroup());
}

namespace {

// Writes each call down as text in the order of arrival, so comparing one list checks which method
// ran, how often and with which arguments.
struct Reports : ChartSettingRadioBtnDelegate
{
    QStringList calls;
    void radioBtnClickedAt(qint32 index, qint32 group) override
    {
        calls << QStringLiteral("radio %1 %2").arg(index).arg(group);
    }
    void checkBoxClickedAt(qint32 index, qint32 group) override
    {
        calls << QStringLiteral("check %1 %2").arg(index).arg(group);
    }
};

} // namespace

TEST(ChartSettingCustomCellCtrl, TheSpaceKeyOnEachKindOfRow)
{
    struct Case
    {
        quint64 viewType;
        bool before;
        bool after;
        // Must not be null: the check at the end of the loop reads the first character to tell an
        // expected report from none.
        const char *report; // empty: none
    };
    const Case cases[] = {
        {ChartSettingTreeNode::CheckItem, true, false, "check 5 1"},
        {ChartSettingTreeNode::CheckItem, false, true, "check 5 1"},
        {ChartSettingTreeNode::RadioItem, false, true, "radio 5 1"},
        {ChartSettingTreeNode::RadioItem, true, true, "radio 5 1"}, // stays on, reports again
        {ChartSettingTreeNode::GroupHeader, true, true, ""},
        {ChartSettingTreeNode::TitleRow, false, false, ""},
        {7, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "viewType " << c.viewType << " on " << c.before);
        auto node = ChartSettingTreeNode::initWithName(QStringLiteral("row"));
        node->setViewType(c.viewType);
        node->setBoolValue(c.before);
        // Index and group get different numbers so that swapped arguments would show, as "check 1
        // 5" in place of "check 5 1".
        node->setIndex(5);
        node->setGroupIndex(1);
        // Declared before the controller, which is given its plain address, so it is destroyed
        // after the controller.
        Reports reports;
        ChartSettingCustomCellCtrl controller(node);
        controller.setDelegate(&reports);
        controller.spaceButtonDown();
        EXPECT_EQ(node->boolValue(), c.after);
        EXPECT_EQ(reports.calls, *c.report ? QStringList{QLatin1String(c.report)} : QStringList());
    }
}
