#pragma once
// The template list as the two-level tree the template windows show: the
// standard folder with the black and white templates, the user folder with
// the user templates in their order and, when the list has one, the
// last-chart entry as a third top-level folder without children. Each
// window has its own rules for the standard templates' names and detail
// settings and for the default mark (Variant); the save dialog shows the
// user folder only. Building reads the list and writes nothing into it.
//
// GUI thread.
#include "chartmodel/templates/ChartTemplateStore.h"

namespace TemplateOutlineModel {

enum class Variant { Management, Chooser, NewChart, Save };

using Nodes = ChartTemplateStore::Nodes;
using Archives = ChartTemplateStore::Archives;

// The top-level nodes of the window's tree, from the list.
Nodes buildTree(const Archives &list, Variant variant);
// The nodes of the tree in row order with every folder open.
Nodes rowsOfTree(const Nodes &topLevel);
// The management window's write-back: one archive per row, every folder
// open (the four fixed entries, the user templates in their new order, the
// last-chart entry): the list's own layout.
Archives archivesOfTree(const Nodes &topLevel);
// The save dialog's write-back: the first four elements of the list as
// they are, the user folder's templates archived now, and the last-chart
// entry of the list when it has one.
Archives archivesAfterSave(const Archives &list, const std::shared_ptr<TemplateTreeNode> &userFolder);

// The text a default template shows in the variant.
QString markedName(const TemplateTreeNode &node, Variant variant);

} // namespace TemplateOutlineModel
