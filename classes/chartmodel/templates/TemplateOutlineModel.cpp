/*
 * Turns the flat list of archives into folders with children for one window, and turns an edited
 * tree back into a flat list. buildTree goes by position for the fixed entries and by the movable
 * flag for what follows them, then applies the window's name, detail and mark rules to the decoded
 * nodes. After editing, archivesOfTree flattens the whole tree, while archivesAfterSave combines
 * the edited user folder with elements taken unchanged from the old list. Both only return a list;
 * storing it is left to the caller.
 */
#include "chartmodel/templates/TemplateOutlineModel.h"

#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "core/LocalizedText.h"

namespace TemplateOutlineModel {

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The window's rules for a standard template (position 1 black, 2 white).
void applyStandardRules(TemplateTreeNode &node, bool black, Variant variant)
{
    if (variant == Variant::Management || variant == Variant::NewChart) {
        const QString name = text(black ? "TM_TXT_standardTemplateBlack" : "TM_TXT_standardTemplateWhite");
        node.setName(name);
        node.setDisplayName(name);
    }
    // Management is left out on purpose of this reset's reach: its nodes are archived again by
    // archivesOfTree, so fresh detail settings would be written over the stored ones.
    if ((variant == Variant::Chooser || variant == Variant::NewChart) && node.chartSettings())
        node.chartSettings()->setDetailSettings(ChartSettingsDetail::init());
}

void applyDefaultMark(TemplateTreeNode &node, Variant variant)
{
    if (!node.isDefault())
        return;
    // In the chooser, a default template whose display name is just its description stays
    // unmarked.
    if (variant == Variant::Chooser && node.displayName() == node.description())
        return;
    node.setDisplayName(markedName(node, variant));
}

} // namespace

// With a description "Trend" and a mark "(D)", the chooser and the save dialog give "Trend (D)",
// the other two "Trend(D)". It starts from the description, not the display name, so marking twice
// does not double the mark.
QString markedName(const TemplateTreeNode &node, Variant variant)
{
    const QString mark = ChartTemplateStore::defaultMark();
    if (variant == Variant::Chooser || variant == Variant::Save)
        return node.description() + QLatin1Char(' ') + mark;
    return node.description() + mark;
}

Nodes buildTree(const Archives &list, Variant variant)
{
    auto standard = TemplateTreeNode::initGroupWithName(text("TM_TXT_standardTemplate"));
    auto user = TemplateTreeNode::initGroupWithName(text("TM_TXT_userTemplate"));
    if (variant == Variant::Save) {
        // User templates start at position 4. The last-chart entry also lies there but is not
        // movable, so the check below skips it. A shorter list gives an empty folder.
        for (qsizetype position = 4; position < list.size(); ++position) {
            const auto node = ChartTemplateStore::decodeNode(list.at(position));
            if (!node || !node->isMovable())
                continue;
            applyDefaultMark(*node, variant);
            node->setIsGroup(false);
            user->insertObject(node, user->countOfChildren());
        }
        return {user};
    }
    if (list.isEmpty()) {
        const Nodes defaults = ChartTemplateStore::initDefaultChartArr();
        // Positions 1 and 2 of the defaults are the black and white templates; the two folders at
        // 0 and 3 are replaced by the ones made above.
        for (int k : {1, 2}) {
            applyStandardRules(*defaults.at(k), k == 1, variant);
            applyDefaultMark(*defaults.at(k), variant);
            standard->insertObject(defaults.at(k), k - 1);
        }
        return {standard, user};
    }
    std::shared_ptr<TemplateTreeNode> last;
    for (qsizetype position = 1; position < list.size(); ++position) {
        // Position 3 is the user folder, which is built new above, as is the standard folder at
        // position 0.
        if (position == 3)
            continue;
        const auto node = ChartTemplateStore::decodeNode(list.at(position));
        if (!node)
            continue;
        if (position <= 2) {
            node->setIsGroup(false);
            applyStandardRules(*node, position == 1, variant);
            // The mark must follow the standard rules, because these can replace the display name
            // and would wipe it.
            applyDefaultMark(*node, variant);
            // The index is capped at the child count: if black did not decode, white at position 2
            // asks for index 1 in an empty folder and goes in at 0.
            standard->insertObject(node, std::min(int(position) - 1, standard->countOfChildren()));
        } else if (node->isMovable()) {
            node->setIsGroup(false);
            applyDefaultMark(*node, variant);
            user->insertObject(node, user->countOfChildren());
        } else {
            node->setIsGroup(true);
            // Setting the current text lets the name comparison in isLastChartEntry succeed even
            // if the entry was written under another language.
            node->setName(ChartTemplateStore::lastTemplateName());
            last = node;
        }
    }
    Nodes top{standard, user};
    if (last)
        top.append(last);
    return top;
}

// Goes one level deep, which is all buildTree makes. Two user templates and a last-chart entry
// give seven rows, with the first user template at row 4, its position in the list.
Nodes rowsOfTree(const Nodes &topLevel)
{
    Nodes rows;
    for (const auto &node : topLevel) {
        rows.append(node);
        for (int k = 0; k < node->countOfChildren(); ++k)
            if (auto child = node->childAt(k))
                rows.append(child);
    }
    return rows;
}

Archives archivesOfTree(const Nodes &topLevel)
{
    Archives out;
    for (const auto &node : rowsOfTree(topLevel))
        out.append(ChartTemplateStore::archive(*node));
    return out;
}

Archives archivesAfterSave(const Archives &list, const std::shared_ptr<TemplateTreeNode> &userFolder)
{
    Archives out = list.mid(0, 4);
    for (int k = 0; userFolder && k < userFolder->countOfChildren(); ++k)
        if (auto node = userFolder->childAt(k))
            out.append(ChartTemplateStore::archive(*node));
    // With only four elements the final one is the user folder, which is not movable either and
    // would be added a second time.
    if (list.size() >= 5) {
        const auto tail = ChartTemplateStore::decodeNode(list.last());
        if (tail && !tail->isMovable())
            out.append(list.last());
    }
    return out;
}

} // namespace TemplateOutlineModel
