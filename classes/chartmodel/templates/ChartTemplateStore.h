#pragma once
// The process-wide chart template list and its class operations: the four
// fixed entries (standard folder, standard black and white templates, user
// folder), the user templates after them in the user's order and, while the
// process runs, one last-chart entry at the end with the settings of the
// chart screen closed most recently. Every element is the archive of one
// TemplateTreeNode, so an element is a snapshot of the settings when it was
// written. Exactly one template carries the default mark.
//
// The list lives in memory from its first use; only the central save writes
// it (without the last-chart entry) into the user settings of the settings
// store (UserSetting::chartTemplates).
//
// GUI thread; not locked.
#include <QByteArray>
#include <QList>
#include <memory>
#include "chartmodel/templates/TemplateTreeNode.h"

class ChartTemplateStore
{
public:
    using Archives = QList<QByteArray>;
    using Nodes = QList<std::shared_ptr<TemplateTreeNode>>;

    // The list; the first call of the process (or the first after
    // saveTemplatesToFile(false)) loads it from the settings store: an
    // absent list reads as empty, elements that are no template are
    // dropped, and a list too short to hold the four fixed entries gets
    // them again in front of the templates it held.
    static const Archives &getDataTemplates();
    // Replaces the list in memory (stores nothing).
    static void setDataTemplates(const Archives &list);
    // The four fixed entries, named in the current language: the standard
    // folder, black (the default) and white standard templates, the user
    // folder.
    static Nodes initDefaultChartArr();
    // Adds or replaces the last-chart entry with a snapshot of the settings.
    static void saveLastChartTemplate(const std::shared_ptr<ChartSettings> &settings);
    // YES: the list without its last-chart entry goes into the settings
    // store (nothing when no list was loaded or set); NO: the list is
    // forgotten and read again from the store at its next use.
    static void saveTemplatesToFile(bool save);

    // The settings a new chart screen starts from: a fresh copy of the
    // first default template's; an empty list first gets the four fixed
    // entries (the black standard template). Null when no element is the
    // default.
    static std::shared_ptr<ChartSettings> settingsForNewChart();

    // One element's node (null when it is no template archive) and back.
    static std::shared_ptr<TemplateTreeNode> decodeNode(const QByteArray &archive);
    static QByteArray archive(const TemplateTreeNode &node);
    // The current text of the last-chart entry, and whether a node is that
    // entry (a group of that name).
    static QString lastTemplateName();
    static bool isLastChartEntry(const TemplateTreeNode &node);
    // The default mark and the name with it appended directly.
    static QString defaultMark();

    // The longest name of a template.
    static constexpr int kMaxNameLength = 32;
    // An element larger than this makes the new-chart lookup archive every
    // element again once.
    static constexpr qsizetype kLargeArchive = 204800;
};
