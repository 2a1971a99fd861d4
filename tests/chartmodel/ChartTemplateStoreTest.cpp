// The chart template list: its fixed entries, the last-chart entry, the
// central save and a new run reading the list back, the identity of its
// nodes, and the trees the template windows build from it.
#include <gtest/gtest.h>

#include <limits>

#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "chartmodel/templates/TemplateOutlineModel.h"
#include "core/LocalizedText.h"

namespace {

using Store = ChartTemplateStore;
using TemplateOutlineModel::Variant;

// Expected names are looked up by key like this, so the tests hold no copy of the localized
// wording.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Gives null for a position past the end, so an ASSERT_TRUE can report a list that came out too
// short. The caller gets a decoded node: to change an entry, the node must be archived again and
// put back into the list.
std::shared_ptr<TemplateTreeNode> nodeAt(const Store::Archives &list, qsizetype position)
{
    return position < list.size() ? Store::decodeNode(list.at(position)) : nullptr;
}

// The unit count serves as a fingerprint: each test picks its own number and later recognises by
// it whose settings came back.
std::shared_ptr<TemplateTreeNode> userTemplate(const QString &name, qint32 unitCount, bool isDefault = false)
{
    // Only the display name takes the default mark; name() stays bare, which the comparison after
    // a new run relies on.
    auto node = TemplateTreeNode::initWithName(name);
    // As the management window writes it: the mark follows the name.
    node->setDisplayName(isDefault ? name + Store::defaultMark() : name);
    node->setIsMovable(true);
    node->setIsDefault(isDefault);
    auto settings = ChartSettings::initDefautValueWithWhiteBG();
    settings->unitCount = unitCount;
    node->setChartSettings(settings);
    return node;
}

// The four fixed entries (black the default unless one of the templates
// is), then the given templates.
Store::Archives listWith(const Store::Nodes &templates)
{
    // The positions are fixed: 0 the standard group, 1 black, 2 white, 3 the user group. The given
    // templates therefore start at 4.
    Store::Nodes nodes = Store::initDefaultChartArr();
    for (const auto &node : templates)
        if (node->isDefault()) {
            // Black arrives as the default with the mark in its display name. Clearing the flag
            // alone would leave two entries shown as the default.
            nodes[1]->setIsDefault(false);
            nodes[1]->setDisplayName(nodes[1]->description());
        }
    Store::Archives list;
    for (const auto &node : nodes + templates)
        list.append(Store::archive(*node));
    return list;
}

class ChartTemplateStoreTest : public ChartStoreTest
{};

// Reading the list must not create it; asking for a new chart's settings does. That is why the
// emptiness check comes before the first settingsForNewChart().
TEST_F(ChartTemplateStoreTest, TheFirstChartOfANewUserMakesTheFourEntriesAndOpensBlack)
{
    EXPECT_TRUE(Store::getDataTemplates().isEmpty());
    const auto settings = Store::settingsForNewChart();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->generalSettings()->bgColor,
              ChartSettings::initDefautValueWithBlackBG()->generalSettings()->bgColor);
    const Store::Archives list = Store::getDataTemplates();
    ASSERT_EQ(list.size(), 4);
    const auto standard = nodeAt(list, 0), black = nodeAt(list, 1), white = nodeAt(list, 2), user = nodeAt(list, 3);
    ASSERT_TRUE(standard && black && white && user);
    EXPECT_TRUE(standard->isGroup() && user->isGroup());
    EXPECT_EQ(standard->name(), text("TM_TXT_standardTemplate"));
    EXPECT_EQ(user->name(), text("TM_TXT_userTemplate"));
    EXPECT_TRUE(black->isDefault());
    EXPECT_FALSE(white->isDefault());
    EXPECT_FALSE(black->isMovable() || white->isMovable());
    EXPECT_EQ(black->displayName(), text("TM_TXT_standardTemplateBlack") + text("TM_TXT_default"));
    EXPECT_EQ(white->displayName(), text("TM_TXT_standardTemplateWhite"));

    // A new chart gets a settings object of its own each time.
    EXPECT_NE(Store::settingsForNewChart(), Store::settingsForNewChart());
}

TEST_F(ChartTemplateStoreTest, ANewChartOpensWithTheDefaultTemplate)
{
    // As "mine" is a default, listWith() takes the flag from black. Cutting the list to its first
    // four entries further down therefore leaves no default in it.
    const Store::Archives list = listWith({userTemplate(QStringLiteral("mine"), 321, true)});
    Store::setDataTemplates(list);
    EXPECT_EQ(Store::settingsForNewChart()->unitCount, 321);
    // No default at all: no settings (the chart takes the theme's).
    Store::setDataTemplates(list.mid(0, 4));
    EXPECT_EQ(Store::settingsForNewChart(), nullptr);
}

TEST_F(ChartTemplateStoreTest, ClosingChartsKeepsOneLastChartEntryAsASnapshot)
{
    auto first = ChartSettings::initDefautValueWithBlackBG();
    first->unitCount = 111;
    auto second = ChartSettings::initDefautValueWithBlackBG();
    second->unitCount = 222;
    Store::saveLastChartTemplate(first); // on an empty list: the defaults first
    // Four fixed entries plus the last chart make 5. The second save must replace that entry, so
    // the count stays at 5.
    ASSERT_EQ(Store::getDataTemplates().size(), 5);
    Store::saveLastChartTemplate(second);
    second->unitCount = 999; // the chart goes on changing
    const Store::Archives list = Store::getDataTemplates();
    ASSERT_EQ(list.size(), 5);
    const auto last = nodeAt(list, 4);
    ASSERT_TRUE(last && last->chartSettings());
    EXPECT_TRUE(Store::isLastChartEntry(*last));
    // 111 would mean the second save had not replaced the first, 999 that the entry still shared
    // the live chart's settings object.
    EXPECT_EQ(last->chartSettings()->unitCount, 222);
}

TEST_F(ChartTemplateStoreTest, TheCentralSaveLeavesTheLastChartOutAndANewRunReadsTheListBack)
{
    // Before any list exists the save writes nothing.
    Store::saveTemplatesToFile(true);
    // Passes whether the array is absent or present but empty; both count as nothing written.
    EXPECT_FALSE(
        SettingInfo::getSettingInfo()->getChartTemplateManagementArray().value_or(QList<platform::ObjectPtr>{}).size());

    const auto mine = userTemplate(QStringLiteral("Scalping 5m"), 480, true);
    Store::setDataTemplates(listWith({mine}));
    Store::saveLastChartTemplate(ChartSettings::initDefautValueWithBlackBG());
    // The list in memory holds 6 entries: four fixed, "mine" and the last chart. Each save must
    // store 5 and leave all 6 in memory; the second pass shows that the first neither removed the
    // last chart nor let it slip into the stored array.
    for (int save = 0; save < 2; ++save) {
        Store::saveTemplatesToFile(true);
        const auto stored = SettingInfo::getSettingInfo()->getChartTemplateManagementArray();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->size(), 5) << "save " << save;
        ASSERT_EQ(Store::getDataTemplates().size(), 6);
        EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(Store::getDataTemplates(), 5)));
    }

    SettingInfo *store = SettingInfo::getSettingInfo();
    store->saveUserSettingWithUserId(QStringLiteral("demo01"));
    ASSERT_TRUE(store->lastSaveError().isEmpty());
    // What follows has to come from the settings saved for the user, so the save must have
    // succeeded before this point, and the user's settings must be loaded again before the list is
    // read.
    forgetShared();
    SettingInfo *again = reopen();
    ASSERT_NE(again, nullptr);
    again->updateUserSettingWithUserId(QStringLiteral("demo01"));
    const Store::Archives restored = Store::getDataTemplates();
    ASSERT_EQ(restored.size(), 5);
    const auto back = nodeAt(restored, 4);
    ASSERT_TRUE(back && back->chartSettings());
    // Equality of nodes only compares identity, so name, flags and settings are each checked
    // separately below.
    EXPECT_TRUE(*back == *mine);
    EXPECT_EQ(back->name(), QStringLiteral("Scalping 5m"));
    EXPECT_TRUE(back->isMovable() && back->isDefault());
    EXPECT_EQ(back->chartSettings()->unitCount, 480);
    EXPECT_EQ(Store::settingsForNewChart()->unitCount, 480);
}

// One value lies far above its range and one below: 2147483647 must come back as 1000 and -7 as 1.
// Whether archiving, saving or reading corrects them is left open here.
TEST_F(ChartTemplateStoreTest, ATemplateWithValuesOutOfRangeIsBroughtIntoRange)
{
    const auto node = userTemplate(QStringLiteral("damaged"), 300);
    node->chartSettings()->willamSettings3()->longPeriod = std::numeric_limits<qint32>::max();
    node->chartSettings()->rciSettings2()->shortPeriod = -7;
    Store::setDataTemplates(listWith({node}));
    Store::saveTemplatesToFile(true);
    Store::saveTemplatesToFile(false);
    const auto read = nodeAt(Store::getDataTemplates(), 4);
    ASSERT_TRUE(read && read->chartSettings());
    EXPECT_EQ(read->chartSettings()->willamSettings3()->longPeriod, 1000);
    EXPECT_EQ(read->chartSettings()->rciSettings2()->shortPeriod, 1);
}

TEST_F(ChartTemplateStoreTest, AStoredListTooShortGetsItsFixedEntriesAndKeepsItsTemplates)
{
    const auto mine = userTemplate(QStringLiteral("kept"), 200);
    // Three stored objects: one fixed entry, one template and a settings object that is no node.
    // The result is 5 entries, so the group is not doubled, the missing fixed entries are added
    // and the stray object is dropped.
    SettingInfo::getSettingInfo()->saveChartTemplateManagement(QList<platform::ObjectPtr>{
        Store::initDefaultChartArr().first(), mine, ChartSettings::initDefautValueWithBlackBG()});
    const Store::Archives list = Store::getDataTemplates();
    ASSERT_EQ(list.size(), 5);
    EXPECT_TRUE(nodeAt(list, 1)->isDefault());
    EXPECT_TRUE(*nodeAt(list, 4) == *mine);
}

// Identity survives a copy, a new name, new settings and archiving, while a second node built from
// the same values is a different one. Equal nodes must also hash equally, or hashed containers
// would lose them.
TEST_F(ChartTemplateStoreTest, ANodeIsKnownByItsIdentityAndAGroupIsArchivedWithoutChildren)
{
    const auto node = userTemplate(QStringLiteral("a"), 10);
    const auto copy = node->copyWithZone();
    copy->setName(QStringLiteral("renamed"));
    copy->setChartSettings(ChartSettings::initDefautValueWithBlackBG());
    EXPECT_TRUE(*copy == *node);
    EXPECT_EQ(qHash(*copy), qHash(*node));
    const auto twin = userTemplate(QStringLiteral("a"), 10);
    EXPECT_FALSE(*twin == *node);

    const auto group = TemplateTreeNode::initGroupWithName(QStringLiteral("folder"));
    group->insertObject(node, 0);
    const auto decoded = Store::decodeNode(Store::archive(*group));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->isGroup());
    // The list is flat: a template is an entry of its own, so a group archived with its children
    // would hold them twice.
    EXPECT_EQ(decoded->countOfChildren(), 0);
    EXPECT_TRUE(*decoded == *group);
}

// ---- the windows' trees ----------------------------------------------------------------------

TEST_F(ChartTemplateStoreTest, AnEmptyListShowsTheStandardTemplatesAndWritesNothing)
{
    // The two top-level nodes are the standard and the user group; without a last-chart entry
    // there is no third.
    const auto tree = TemplateOutlineModel::buildTree({}, Variant::Management);
    ASSERT_EQ(tree.size(), 2);
    EXPECT_EQ(tree[0]->countOfChildren(), 2);
    EXPECT_EQ(tree[1]->countOfChildren(), 0);
    EXPECT_EQ(tree[0]->childAt(0)->displayName(), text("TM_TXT_standardTemplateBlack") + text("TM_TXT_default"));
    EXPECT_TRUE(Store::getDataTemplates().isEmpty());
}

TEST_F(ChartTemplateStoreTest, EachWindowMarksTheDefaultAndTreatsStandardTemplatesItsWay)
{
    auto mine = userTemplate(QStringLiteral("mine"), 50, true);
    Store::Archives list = listWith({mine, userTemplate(QStringLiteral("other"), 60)});
    auto black = nodeAt(list, 1);
    auto detail = black->chartSettings()->detailSettings();
    detail->priceAxisTextSize = 17; // the user's own detail settings
    list[1] = Store::archive(*black);
    // The store is used here only to produce a last-chart entry, which is then appended to the
    // local list as its seventh. The trees below are built from that list, not from the store's.
    Store::saveLastChartTemplate(ChartSettings::initDefautValueWithBlackBG());
    list.append(Store::getDataTemplates().last());

    const QString mark = text("TM_TXT_default");
    const qint32 defaultSize = ChartSettingsDetail::init()->priceAxisTextSize;
    struct Case
    {
        Variant variant;
        QString shown;
        // Management keeps the user's 17, while NewChart and Chooser show the default size. The 0
        // for Save is never compared, as its tree has no standard group.
        qint32 blackTextSize;
        // 3 stands for the standard group, the user group and the last chart; 1 for the user group
        // alone, which then sits at index 0 instead of 1.
        int topLevel;
    };
    const Case cases[] = {
        {Variant::Management, QStringLiteral("mine") + mark, 17, 3},
        {Variant::NewChart, QStringLiteral("mine") + mark, defaultSize, 3},
        {Variant::Chooser, QStringLiteral("mine ") + mark, defaultSize, 3},
        {Variant::Save, QStringLiteral("mine ") + mark, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.variant));
        const auto tree = TemplateOutlineModel::buildTree(list, c.variant);
        ASSERT_EQ(tree.size(), c.topLevel);
        const auto user = tree[c.topLevel == 1 ? 0 : 1];
        ASSERT_EQ(user->countOfChildren(), 2);
        EXPECT_EQ(user->childAt(0)->displayName(), c.shown);
        EXPECT_EQ(user->childAt(1)->displayName(), QStringLiteral("other"));
        if (c.topLevel == 3) {
            EXPECT_EQ(tree[0]->childAt(0)->chartSettings()->detailSettings()->priceAxisTextSize, c.blackTextSize);
            EXPECT_TRUE(Store::isLastChartEntry(*tree[2]));
            EXPECT_EQ(tree[2]->countOfChildren(), 0);
        }
    }
}

TEST_F(ChartTemplateStoreTest, TheWriteBacksKeepTheListsLayout)
{
    const auto a = userTemplate(QStringLiteral("a"), 1);
    const auto b = userTemplate(QStringLiteral("b"), 2);
    Store::Archives list = listWith({a, b});
    Store::setDataTemplates(list);
    Store::saveLastChartTemplate(ChartSettings::initDefautValueWithBlackBG());
    list = Store::getDataTemplates();

    const auto tree = TemplateOutlineModel::buildTree(list, Variant::Management);
    // Swaps the templates within the tree itself, as a reordering in the window would. Written
    // back, b takes position 4 and a position 5, with the last chart still at 6.
    tree[1]->children()->swapItemsAt(0, 1);
    const Store::Archives written = TemplateOutlineModel::archivesOfTree(tree);
    ASSERT_EQ(written.size(), 7);
    EXPECT_TRUE(*nodeAt(written, 4) == *b);
    EXPECT_TRUE(*nodeAt(written, 5) == *a);
    EXPECT_TRUE(Store::isLastChartEntry(*nodeAt(written, 6)));

    // This tree holds only the user group, so archivesAfterSave() needs the old list as well, to
    // take the fixed entries and the last chart from it.
    const auto saveTree = TemplateOutlineModel::buildTree(list, Variant::Save);
    const auto added = userTemplate(QStringLiteral("c"), 3);
    saveTree[0]->insertObject(added, 2);
    const Store::Archives saved = TemplateOutlineModel::archivesAfterSave(list, saveTree[0]);
    // Four fixed entries, then a, b and c, then the last chart: 4 + 3 + 1 = 8, with c at position
    // 6.
    ASSERT_EQ(saved.size(), 8);
    // Here the archives themselves are compared, not the identity of nodes, so the entries outside
    // the user group must come through with unchanged contents.
    EXPECT_EQ(saved.mid(0, 4), list.mid(0, 4));
    EXPECT_TRUE(*nodeAt(saved, 6) == *added);
    EXPECT_EQ(saved.last(), list.last());
}

} // namespace
