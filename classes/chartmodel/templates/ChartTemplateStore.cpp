/*
 * Keeps one list of archived template nodes in a function-local static and decodes or archives
 * single elements on demand. getDataTemplates fills it from SettingInfo at first use;
 * saveLastChartTemplate and settingsForNewChart change a copy and hand that to setDataTemplates. A
 * decoded node is a separate object, so a change to it reaches the list only when the node is
 * archived again. Saving takes the last-chart entry off the end, passes the other elements to
 * SettingInfo as nodes and then puts the entry back.
 */
#include "chartmodel/templates/ChartTemplateStore.h"

#include <optional>
#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"

namespace {

// No value means not loaded yet, while an empty list means loaded and nothing found. The
// difference keeps getDataTemplates from reading the store again on each call when it has no
// templates.
std::optional<ChartTemplateStore::Archives> &shared()
{
    static std::optional<ChartTemplateStore::Archives> list;
    return list;
}

ChartTemplateStore::Archives archivesOf(const ChartTemplateStore::Nodes &nodes)
{
    ChartTemplateStore::Archives out;
    for (const auto &node : nodes)
        out.append(ChartTemplateStore::archive(*node));
    return out;
}

// The stored list as archives. A list of one to three elements cannot hold
// the fixed entries: they are put back in front of the templates it holds,
// so nothing of the user's is lost.
ChartTemplateStore::Archives loadStored()
{
    ChartTemplateStore::Archives out;
    SettingInfo *store = SettingInfo::getSettingInfo();
    const ArchivedObjectList stored = store ? store->getChartTemplateManagementArray() : std::nullopt;
    if (!stored)
        return out;
    ChartTemplateStore::Nodes nodes;
    for (const auto &object : *stored)
        if (auto node = std::dynamic_pointer_cast<TemplateTreeNode>(object))
            nodes.append(node);
    if (nodes.isEmpty())
        return out;
    // The count is taken after the cast above, so four stored objects with one of another class
    // count as three. For a stored standard folder, black template and one movable template, only
    // the movable one is kept, and the result has five nodes with it at position 4.
    if (nodes.size() < 4) {
        ChartTemplateStore::Nodes kept;
        for (const auto &node : nodes)
            if (node->isMovable() && !node->isGroup())
                kept.append(node);
        nodes = ChartTemplateStore::initDefaultChartArr() + kept;
    }
    return archivesOf(nodes);
}

} // namespace

// The reference is to the shared list itself: setDataTemplates changes what it shows, and
// saveTemplatesToFile(false) ends its life. Take a copy to work on, as the methods below do.
const ChartTemplateStore::Archives &ChartTemplateStore::getDataTemplates()
{
    auto &list = shared();
    if (!list)
        list = loadStored();
    return *list;
}

void ChartTemplateStore::setDataTemplates(const Archives &list)
{
    shared() = list;
}

ChartTemplateStore::Nodes ChartTemplateStore::initDefaultChartArr()
{
    auto standard = TemplateTreeNode::initGroupWithName(localizedString(QStringLiteral("TM_TXT_standardTemplate")));
    auto black = TemplateTreeNode::initWithName(localizedString(QStringLiteral("TM_TXT_standardTemplateBlack")));
    black->setChartSettings(ChartSettings::initDefautValueWithBlackBG());
    black->setIsDefault(true);
    black->setDisplayName(black->description() + defaultMark());
    auto white = TemplateTreeNode::initWithName(localizedString(QStringLiteral("TM_TXT_standardTemplateWhite")));
    white->setChartSettings(ChartSettings::initDefautValueWithWhiteBG());
    white->setDisplayName(white->description());
    auto user = TemplateTreeNode::initGroupWithName(localizedString(QStringLiteral("TM_TXT_userTemplate")));
    // The order is a contract: TemplateOutlineModel finds black at position 1, white at 2 and the
    // user folder at 3. None of the four is set movable, which sets them apart from the user's
    // templates.
    return {standard, black, white, user};
}

void ChartTemplateStore::saveLastChartTemplate(const std::shared_ptr<ChartSettings> &settings)
{
    auto last = TemplateTreeNode::initGroupWithName(lastTemplateName());
    last->setChartSettings(settings);
    Archives copy = getDataTemplates();
    if (!copy.isEmpty()) {
        // Archiving here freezes the settings, so later changes to the passed object do not reach
        // the entry.
        const QByteArray entry = archive(*last);
        const auto tail = decodeNode(copy.last());
        // Only the final element is checked, since the entry is kept at the end. A list of four
        // grows to five the first time, and later calls replace the fifth.
        if (tail && tail->isGroup() && tail->name() == lastTemplateName())
            copy.last() = entry;
        else
            copy.append(entry);
    } else {
        // The fixed entries go in first so that the last-chart entry lands at position 4; at
        // position 0 it would stand where the standard folder belongs.
        copy = archivesOf(initDefaultChartArr() + Nodes{last});
    }
    setDataTemplates(copy);
}

void ChartTemplateStore::saveTemplatesToFile(bool save)
{
    auto &list = shared();
    // Changes not yet saved are lost with the list.
    if (!save) {
        list.reset();
        return;
    }
    if (!list)
        return;
    Archives copy = *list;
    std::optional<QByteArray> setAside;
    if (!copy.isEmpty()) {
        const auto tail = decodeNode(copy.last());
        if (tail && tail->isGroup() && tail->name() == lastTemplateName()) {
            setAside = copy.last();
            copy.removeLast();
        }
    }
    list = copy;
    if (SettingInfo *store = SettingInfo::getSettingInfo()) {
        QList<platform::ObjectPtr> stored;
        // An element that does not decode is left out of the store but stays in the list in
        // memory.
        for (const QByteArray &element : copy)
            if (auto node = decodeNode(element))
                stored.append(node);
        store->saveChartTemplateManagement(stored);
    }
    // The entry goes back to the end because it is kept out of the store only; the running process
    // still needs it.
    if (setAside)
        list->append(*setAside);
}

std::shared_ptr<ChartSettings> ChartTemplateStore::settingsForNewChart()
{
    Archives list = getDataTemplates();
    if (list.isEmpty()) {
        setDataTemplates(archivesOf(initDefaultChartArr()));
        return ChartSettings::initDefautValueWithBlackBG();
    }
    bool large = false;
    // The limit itself does not count as large: 204800 bytes pass, 204801 do not. One large
    // element is enough to have the whole list archived again, and elements that do not decode
    // stay as they are.
    for (const QByteArray &element : list)
        large = large || element.size() > kLargeArchive;
    if (large) {
        for (QByteArray &element : list)
            if (auto node = decodeNode(element))
                element = archive(*node);
        setDataTemplates(list);
    }
    for (const QByteArray &element : list) {
        const auto node = decodeNode(element);
        // The node was decoded just now, so the caller gets settings of its own and can change
        // them without touching the list. The result is null when the default template has no
        // settings.
        if (node && node->isDefault())
            return node->chartSettings();
    }
    return nullptr;
}

std::shared_ptr<TemplateTreeNode> ChartTemplateStore::decodeNode(const QByteArray &archive)
{
    return platform::KeyedUnarchiver::unarchive<TemplateTreeNode>(archive);
}

QByteArray ChartTemplateStore::archive(const TemplateTreeNode &node)
{
    return platform::KeyedArchiver::archivedDataWithRootObject(node);
}

QString ChartTemplateStore::lastTemplateName()
{
    return localizedString(QStringLiteral("TM_TXT_lastTemplate"));
}

bool ChartTemplateStore::isLastChartEntry(const TemplateTreeNode &node)
{
    return node.isGroup() && node.name() == lastTemplateName();
}

QString ChartTemplateStore::defaultMark()
{
    return localizedString(QStringLiteral("TM_TXT_default"));
}
