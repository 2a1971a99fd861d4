/*
 * Runs a modal dialog around a tree of folders and templates, keeping tree items, nodes and row
 * controllers matched through each node's hash. The constructor connects the signals before it
 * fills the tree, so the first expansions already reach the folder handlers. Later changes to the
 * node tree reach the items through reloadOutline or refreshRow. Row numbers count just the items
 * shown, so opening or closing a folder renumbers the rows below it. A selection change updates
 * the detail line and then calls rowSelected; closing passes through done, which asks the derived
 * window first.
 */
#include "chart/templates/TemplateOutlineWindow.h"

#include <QFontMetricsF>
#include <QSet>
#include <cmath>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "appearance/ColorDataBases.h"
#include "chart/templates/TemplateCustomCellCtrl.h"
#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"

namespace {

constexpr int kOutlineWidth = 260;
constexpr int kOutlineHeight = 240;
// Given to each item as its size hint; the outline uses uniform row heights, so rows of differing
// heights would not be laid out correctly.
constexpr int kRowHeight = 17;
// Where an item keeps its node's identity.
constexpr int kHashRole = Qt::UserRole + 1;

} // namespace

TemplateOutlineWindow::TemplateOutlineWindow(Variant variant, const char *titleKey, const char *captionKey,
                                             QWidget *parent)
    : QDialog(parent),
      m_variant(variant),
      m_captionKey(QString::fromLatin1(captionKey))
{
    // The order matters: reloadOutline fills the outline view made here, and sizeColumn needs both
    // the node tree and the default column width.
    buildWidgets(titleKey);
    m_treeModel = TemplateOutlineModel::buildTree(ChartTemplateStore::getDataTemplates(), variant);
    reloadOutline();
    m_outlineView->expandAll();
    sizeColumn();
}

void TemplateOutlineWindow::buildWidgets(const char *titleKey)
{
    setWindowTitle(localizedString(QString::fromLatin1(titleKey)));
    setBackgroundColour(this, windowColour());
    m_lblTemplate = new QLabel(localizedString(m_captionKey), this);
    m_lblTemplate->setObjectName(QStringLiteral("lblTemplate"));
    setTextColour(m_lblTemplate, captionColour());

    m_outlineView = new QTreeWidget(this);
    m_outlineView->setObjectName(QStringLiteral("outlineView"));
    m_outlineView->setColumnCount(1);
    m_outlineView->setHeaderHidden(true);
    // With a stretched last section the only column would follow the view's width, and the widths
    // set by sizeColumn and the folder handlers would not hold.
    m_outlineView->header()->setStretchLastSection(false);
    m_outlineView->setUniformRowHeights(true);
    m_outlineView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Off until setRenamesInPlace turns editing on.
    m_outlineView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outlineView->setMinimumSize(kOutlineWidth, kOutlineHeight);
    m_outlineView->setIndentation(16);
    {
        // The rows draw their own selection; the branch area beside a
        // selected row takes the same colour.
        QPalette p = m_outlineView->palette();
        // Both groups get the same colours, so a selected row looks the same when the window loses
        // focus.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(g, QPalette::Base, Qt::white);
            p.setColor(g, QPalette::Text, Qt::black);
            p.setColor(g, QPalette::Highlight, TemplateCustomCellCtrl::selectedBackground());
            p.setColor(g, QPalette::HighlightedText, TemplateCustomCellCtrl::selectedText());
        }
        m_outlineView->setPalette(p);
    }
    m_cell = new TemplateCustomCell(this, m_outlineView);
    m_outlineView->setItemDelegate(m_cell);
    // Taken from the constant width rather than the view's present size, as the view is not laid
    // out yet. A frame 1 pixel wide gives 260 - 2 - 2 = 256.
    m_defaultColumnWidth = kOutlineWidth - 2 * m_outlineView->frameWidth() - 2;

    m_boxTemplateInfo = new QFrame(this);
    m_boxTemplateInfo->setObjectName(QStringLiteral("boxTemplateInfo"));
    m_boxTemplateInfo->setFrameShape(QFrame::StyledPanel);
    setBackgroundColour(m_boxTemplateInfo, windowColour());
    m_lblTemplateDetail = new QLabel(m_boxTemplateInfo);
    m_lblTemplateDetail->setObjectName(QStringLiteral("lblTemplateDetail"));
    m_lblTemplateDetail->setWordWrap(true);
    // Room for two lines is kept even when the text is empty, so moving between a folder and a
    // template with a short description does not shift the layout.
    m_lblTemplateDetail->setMinimumHeight(2 * QFontMetrics(m_lblTemplateDetail->font()).height());
    setTextColour(m_lblTemplateDetail, captionColour());
    auto *box = new QVBoxLayout(m_boxTemplateInfo);
    box->setContentsMargins(6, 4, 6, 4);
    box->addWidget(m_lblTemplateDetail);

    m_extra = new QVBoxLayout;
    m_buttons = new QHBoxLayout;
    // The stretch comes first, so buttons added later line up at the right edge in the order of
    // the addButton calls.
    m_buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTemplate);
    layout->addWidget(m_outlineView, 1);
    layout->addWidget(m_boxTemplateInfo);
    layout->addLayout(m_extra);
    layout->addLayout(m_buttons);

    connect(m_outlineView, &QTreeWidget::itemSelectionChanged, this, &TemplateOutlineWindow::selectionDidChange);
    connect(m_outlineView, &QTreeWidget::itemCollapsed, this, &TemplateOutlineWindow::folderCollapsed);
    connect(m_outlineView, &QTreeWidget::itemExpanded, this, &TemplateOutlineWindow::folderExpanded);
    // The clicked item is not passed on; an override of rowActivated has to work from the selected
    // row.
    connect(m_outlineView, &QTreeWidget::itemDoubleClicked, this, [this] { rowActivated(); });
}

QPushButton *TemplateOutlineWindow::addButton(const char *titleKey, const char *objectName)
{
    auto *button = new QPushButton(localizedString(QString::fromLatin1(titleKey)), this);
    button->setObjectName(QString::fromLatin1(objectName));
    // Keeps Enter elsewhere in the dialog from pressing one of these buttons as the automatic
    // default.
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    return button;
}

int TemplateOutlineWindow::showModalDialog(QWidget *parent)
{
    // The size must be settled before centring, which depends on it.
    adjustSize();
    centerWindowOnWindow(this, parent);
    return showModalWindowAboveParent(this, parent);
}

void TemplateOutlineWindow::closeDialog()
{
    reject();
}

// Closing by button, Escape or the title bar ends here, through reject. A refusal from
// windowShouldClose returns before QDialog::done, so the modal run goes on.
void TemplateOutlineWindow::done(int result)
{
    if (!m_closed && !windowShouldClose())
        return;
    if (!m_closed) {
        // Set before windowWillClose, so that a nested call to done neither asks again nor runs
        // the closing work twice.
        m_closed = true;
        windowWillClose();
    }
    QDialog::done(result);
}

// ---- rows ----------------------------------------------------------------------------------

void TemplateOutlineWindow::addItems(QTreeWidgetItem *parent, const Node &node)
{
    // A null parent makes a top-level item. Both maps are filled for every item: m_nodes leads
    // from an item to its node, m_nodeOfHash from a model index to its node by the hash stored in
    // the item.
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_outlineView);
    m_nodes.insert(item, node);
    m_nodeOfHash.insert(node->hashValue(), node);
    item->setData(0, kHashRole, QVariant::fromValue(node->hashValue()));
    item->setText(0, node->isGroup() ? node->description() : node->displayName());
    item->setSizeHint(0, QSize(0, kRowHeight));
    if (m_renamesInPlace && renamesInPlace(node))
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    // A folder without templates never opens.
    if (node->isGroup() && node->countOfChildren() == 0)
        setFolderIcon(item, false);
    // The recursion takes any depth, but shownItems lists top-level items and their children only,
    // so a deeper row would have no row number.
    for (int k = 0; k < node->countOfChildren(); ++k)
        if (auto child = node->childAt(k))
            addItems(item, child);
}

void TemplateOutlineWindow::reloadOutline()
{
    // Open folders are remembered by hash because clear() deletes the items. This must be read
    // before the maps are emptied.
    QSet<quint64> open;
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
        if (it.key()->isExpanded())
            open.insert(it.value()->hashValue());
    // No items yet means the first fill, when each folder with templates is opened.
    const bool first = m_nodes.isEmpty();
    const int selected = selectedRow();
    // Clearing the view changes the selection; the flag keeps selectionDidChange from putting a
    // row back or calling rowSelected while the maps are half built.
    m_reloading = true;
    m_outlineView->clear();
    m_nodes.clear();
    m_nodeOfHash.clear();
    for (const auto &node : m_treeModel)
        addItems(nullptr, node);
    // Expansion waits until all items exist. Each setExpanded runs folderExpanded, which sets the
    // open icon and reads m_nodes.
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
        if (it.value()->isGroup() && it.key()->childCount() > 0 && (first || open.contains(it.value()->hashValue())))
            it.key()->setExpanded(true);
    m_reloading = false;
    // The row number is restored, not the node: if row 3 is deleted, the row that moved up to 3
    // becomes selected. If the number is now past the end, selectRow does nothing. The flag is
    // already down, so this selection is reported as usual.
    if (selected >= 0)
        selectRow(selected);
}

// The basis of all row numbers, built anew on each call from the present expansion state. With two
// open folders of 3 and 2 templates the second folder is row 4; closing the first makes it row 1.
QList<QTreeWidgetItem *> TemplateOutlineWindow::shownItems() const
{
    QList<QTreeWidgetItem *> items;
    for (int k = 0; k < m_outlineView->topLevelItemCount(); ++k) {
        QTreeWidgetItem *top = m_outlineView->topLevelItem(k);
        items.append(top);
        if (top->isExpanded())
            for (int c = 0; c < top->childCount(); ++c)
                items.append(top->child(c));
    }
    return items;
}

int TemplateOutlineWindow::rowCount() const
{
    return int(shownItems().size());
}

TemplateOutlineWindow::Node TemplateOutlineWindow::nodeAtRow(int row) const
{
    const QList<QTreeWidgetItem *> items = shownItems();
    return row >= 0 && row < items.size() ? m_nodes.value(items.at(row)) : nullptr;
}

// Compares with isEqual, so a node object other than the one in the tree can be found too. A null
// node, or one inside a closed folder, gives -1.
int TemplateOutlineWindow::rowOfNode(const Node &node) const
{
    const QList<QTreeWidgetItem *> items = shownItems();
    for (int row = 0; row < items.size(); ++row)
        if (node && m_nodes.value(items.at(row)) && m_nodes.value(items.at(row))->isEqual(*node))
            return row;
    return -1;
}

int TemplateOutlineWindow::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = m_outlineView->selectedItems();
    if (selected.isEmpty())
        return -1;
    // Also -1 when the selected item is hidden in a closed folder, since indexOf then finds
    // nothing.
    return int(shownItems().indexOf(selected.first()));
}

void TemplateOutlineWindow::selectRow(int row)
{
    const QList<QTreeWidgetItem *> items = shownItems();
    if (row < 0 || row >= items.size())
        return;
    m_outlineView->setCurrentItem(items.at(row));
    items.at(row)->setSelected(true);
}

void TemplateOutlineWindow::deselectByCall()
{
    if (m_outlineView->selectedItems().isEmpty())
        return;
    // The selection signal arrives during clearSelection, so the flag needs to be up for that call
    // only. m_curSelectedIndex keeps the old row, while the detail line empties and rowSelected
    // gets null.
    m_isDeselectByCalled = true;
    m_outlineView->clearSelection();
    m_isDeselectByCalled = false;
}

TemplateOutlineWindow::Node TemplateOutlineWindow::userFolder() const
{
    // The Save variant's tree begins with the user folder; in the others it stands second, after
    // the standard folder. A tree too short for the index gives null.
    const int index = m_variant == Variant::Save ? 0 : 1;
    return index < m_treeModel.size() ? m_treeModel.at(index) : nullptr;
}

TemplateOutlineWindow::Node TemplateOutlineWindow::standardFolder() const
{
    return m_variant == Variant::Save || m_treeModel.isEmpty() ? nullptr : m_treeModel.first();
}

QColor TemplateOutlineWindow::captionColour()
{
    // A colour from ColorDataBases wins; the dialog theme's colour is used when there is none.
    return ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
}

QColor TemplateOutlineWindow::windowColour()
{
    return ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme());
}

bool TemplateOutlineWindow::isLastChart(const Node &node)
{
    return node && ChartTemplateStore::isLastChartEntry(*node);
}

// ---- selection and folders -----------------------------------------------------------------

void TemplateOutlineWindow::selectionDidChange()
{
    if (m_reloading)
        return;
    const int row = selectedRow();
    if (row >= 0) {
        m_curSelectedIndex = row;
    } else if (!m_isDeselectByCalled && m_curSelectedIndex != -1) {
        // A click into empty space keeps the row.
        selectRow(std::min(m_curSelectedIndex, rowCount() - 1));
        return;
    }
    updateTemplateDetail();
    rowSelected(row >= 0 ? nodeAtRow(row) : nullptr);
}

void TemplateOutlineWindow::folderCollapsed(QTreeWidgetItem *item)
{
    if (!m_nodes.value(item) || !m_nodes.value(item)->isGroup())
        return;
    // The item already counts as collapsed here, so a selected child has no row number until the
    // selection is moved to the folder.
    setFolderIcon(item, false);
    const QList<QTreeWidgetItem *> selected = m_outlineView->selectedItems();
    if (!selected.isEmpty() && selected.first()->parent() == item) {
        // The selection moves onto the closing folder's row.
        m_outlineView->setCurrentItem(item);
        item->setSelected(true);
    }
    // Rows below the folder have moved up even if the selection did not change, and no selection
    // signal reports that.
    m_curSelectedIndex = selectedRow();
    if (m_nodes.value(item) == userFolder())
        m_outlineView->setColumnWidth(0, m_defaultColumnWidth);
}

void TemplateOutlineWindow::folderExpanded(QTreeWidgetItem *item)
{
    // (A folder without templates does not open.)
    if (!m_nodes.value(item) || !m_nodes.value(item)->isGroup() || item->childCount() == 0)
        return;
    setFolderIcon(item, true);
    // Rows below have moved down, so the remembered number is read again.
    m_curSelectedIndex = selectedRow();
    if (m_nodes.value(item) == userFolder())
        sizeColumn();
    else
        m_outlineView->setColumnWidth(0, std::max(m_defaultColumnWidth, m_outlineView->columnWidth(0)));
}

void TemplateOutlineWindow::sizeColumn()
{
    // The default width is the lower limit. A longest name of 220.3 pixels needs 265.3 with the
    // added 45, and rounding up gives 266, so the text is not cut by a fraction.
    double width = m_defaultColumnWidth;
    if (const Node user = userFolder()) {
        QFont font = m_outlineView->font();
        font.setPointSizeF(13);
        const QFontMetricsF metrics(font);
        for (int k = 0; k < user->countOfChildren(); ++k)
            if (auto child = user->childAt(k))
                width = std::max(width, metrics.horizontalAdvance(child->displayName()) + 45.0);
    }
    m_outlineView->setColumnWidth(0, int(std::ceil(width)));
}

int TemplateOutlineWindow::columnWidth() const
{
    return m_outlineView->columnWidth(0);
}

void TemplateOutlineWindow::updateTemplateDetail()
{
    m_lblTemplateDetail->setText(detailText());
}

QString TemplateOutlineWindow::detailText() const
{
    const Node node = selectedNode();
    // Nodes without chart settings give an empty text, which clears the line left by the previous
    // row.
    return node && node->chartSettings() ? node->chartSettings()->chartSettingDetailsToString() : QString();
}

// ---- row controllers ----------------------------------------------------------------------

TemplateCustomCellCtrl *TemplateOutlineWindow::cellViewController(const Node &node)
{
    if (!node)
        return nullptr;
    // The reference is to the map's own slot, so filling it stores the controller. Being keyed by
    // hash, controllers outlast reloadOutline, which replaces the items. A folder starts with the
    // closed icon until setFolderIcon changes it.
    auto &controller = m_cellViewControllers[node->hashValue()];
    if (!controller) {
        controller = std::make_shared<TemplateCustomCellCtrl>(node);
        if (node->isGroup())
            controller->changeFolderIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
    return controller.get();
}

void TemplateOutlineWindow::dropCellViewController(const Node &node)
{
    // The map holds the owning pointer, so a raw pointer got earlier from cellViewController must
    // not be used after this.
    if (node)
        m_cellViewControllers.remove(node->hashValue());
}

void TemplateOutlineWindow::setFolderIcon(QTreeWidgetItem *item, bool open)
{
    if (TemplateCustomCellCtrl *row = cellViewController(m_nodes.value(item)))
        row->changeFolderIcon(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
}

TemplateOutlineWindow::Node TemplateOutlineWindow::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? m_nodeOfHash.value(index.data(kHashRole).toULongLong()) : nullptr;
}

void TemplateOutlineWindow::willDisplayCell(TemplateCustomCell &cell, const QModelIndex &index)
{
    // One cell serves all rows, so controller and selection state must both be set for each row;
    // otherwise it would show those of the row drawn before.
    cell.setController(cellViewController(nodeOf(index)));
    cell.setRowSelected(m_outlineView->selectionModel()->isSelected(index));
}

QRect TemplateOutlineWindow::rowRect(int row) const
{
    const QList<QTreeWidgetItem *> items = shownItems();
    return row >= 0 && row < items.size() ? m_outlineView->visualItemRect(items.at(row)) : QRect();
}

void TemplateOutlineWindow::refreshRow(const Node &node)
{
    // Matches by isEqual, so the text comes from the node passed in, which may be another object
    // than the stored one.
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
        if (node && it.value() && it.value()->isEqual(*node))
            it.key()->setText(0, node->isGroup() ? node->description() : node->displayName());
    m_outlineView->viewport()->update();
}

// ---- renaming in place ---------------------------------------------------------------------

void TemplateOutlineWindow::setRenamesInPlace(bool renames)
{
    m_renamesInPlace = renames;
    m_outlineView->setEditTriggers(renames ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    // The constructor has already made rows, so their flags are changed here; rows made by a later
    // reload get theirs in addItems. Turning renaming off removes the flag from all rows.
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it) {
        const Qt::ItemFlags flags = it.key()->flags();
        const bool editable = renames && renamesInPlace(it.value());
        it.key()->setFlags(editable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
    }
}

void TemplateOutlineWindow::editRow(int row)
{
    const QList<QTreeWidgetItem *> items = shownItems();
    if (!m_renamesInPlace || row < 0 || row >= items.size() || !renamesInPlace(m_nodes.value(items.at(row))))
        return;
    // Brings the row into view first, so the name field does not open outside the visible part.
    m_outlineView->scrollToItem(items.at(row));
    m_outlineView->editItem(items.at(row));
}

QString TemplateOutlineWindow::nameToEdit(const QModelIndex &index) const
{
    const Node node = nodeOf(index);
    return node ? node->description() : QString();
}

// The default drops the edited text; a window that turns on renaming overrides this to take the
// name.
void TemplateOutlineWindow::nameEdited(const QModelIndex &, const QString &) {}
