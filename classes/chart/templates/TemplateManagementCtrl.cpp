/*
 * Edits the template tree in place: sets the default, renames, reorders and deletes, and writes
 * the whole tree to the store when the window closes. The buttons that change the tree first call
 * takeEditedName, since a name still being typed may be refused and must then stop the command.
 * In-place names wait in m_editedName until taken, either directly by a command or by a queued
 * call after the user leaves the field. The commands check the selected row again themselves,
 * whatever the buttons' state.
 */
#include "chart/templates/TemplateManagementCtrl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include "chart/templates/TemplateChangeNameCtrl.h"
#include "chart/templates/TemplateNames.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"

TemplateManagementCtrl::TemplateManagementCtrl(QWidget *parent)
    : TemplateOutlineWindow(Variant::Management, "TM_WD_Title", "TM_LBL_Templates", parent)
{
    setObjectName(QStringLiteral("TemplateManagementCtrl"));
    m_btnDefault = addButton("TM_BTN_Title_Default", "btnDefault");
    m_btnRename = addButton("TM_BTN_Title_Rename", "btnRename");
    m_btnMoveUp = addButton("TM_BTN_Title_MoveUp", "btnMoveUp");
    m_btnMoveDown = addButton("TM_BTN_Title_MoveDown", "btnMoveDown");
    m_btnDelete = addButton("TM_BTN_Title_Delete", "btnDelete");
    buttonRow()->addSpacing(12);
    m_btnClose = addButton("TM_BTN_Title_Close", "btnClose");
    m_btnClose->setDefault(true);
    // The buttons must exist by now, as the call touches all five; they stay off until a template
    // row is selected.
    disbleAllButtons();
    setRenamesInPlace(true);
    connect(m_btnDefault, &QPushButton::clicked, this, &TemplateManagementCtrl::setDefaultTemplate);
    connect(m_btnRename, &QPushButton::clicked, this, &TemplateManagementCtrl::renameTemplate);
    connect(m_btnMoveUp, &QPushButton::clicked, this, &TemplateManagementCtrl::moveUpTemplate);
    connect(m_btnMoveDown, &QPushButton::clicked, this, &TemplateManagementCtrl::moveDownTemplate);
    connect(m_btnDelete, &QPushButton::clicked, this, &TemplateManagementCtrl::deleteTemplate);
    connect(m_btnClose, &QPushButton::clicked, this, &TemplateManagementCtrl::closeDialog);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    changeToolTip();
}

TemplateManagementCtrl::~TemplateManagementCtrl()
{
    // The observer's lambda holds this, so it must be gone before the window is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TemplateManagementCtrl::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    const std::pair<QPushButton *, const char *> tooltips[] = {
        {m_btnDefault, "TM_BTN_Tooltip_Default"}, {m_btnRename, "TM_BTN_Tooltip_Rename"},
        {m_btnMoveUp, "TM_BTN_Tooltip_MoveUp"},   {m_btnMoveDown, "TM_BTN_Tooltip_MoveDown"},
        {m_btnDelete, "TM_BTN_Tooltip_Delete"},   {m_btnClose, "Close_the_window_Tooltip"},
    };
    for (const auto &[button, key] : tooltips)
        button->setToolTip(show ? localizedString(QString::fromLatin1(key)) : QString());
}

void TemplateManagementCtrl::rowSelected(const Node &node)
{
    // Starting from all off, a row that is no template leaves every change button disabled.
    disbleAllButtons();
    if (!isTemplate(node))
        return;
    m_btnDefault->setEnabled(true);
    // Any template can be the default, but only movable ones can be renamed or deleted.
    m_btnRename->setEnabled(node->isMovable());
    m_btnDelete->setEnabled(node->isMovable());
    m_btnMoveUp->setEnabled(canMove(selectedRow(), -1));
    m_btnMoveDown->setEnabled(canMove(selectedRow(), 1));
}

void TemplateManagementCtrl::disbleAllButtons()
{
    for (QPushButton *b : {m_btnDefault, m_btnRename, m_btnMoveUp, m_btnMoveDown, m_btnDelete})
        b->setEnabled(false);
}

// Takes the default mark off every template by putting the plain name back as display name; only
// the direct children of the root folders are visited.
void TemplateManagementCtrl::resetAllNodes()
{
    for (const Node &folder : treeModel())
        for (int k = 0; k < folder->countOfChildren(); ++k)
            if (const Node child = folder->childAt(k)) {
                child->setDisplayName(child->description());
                child->setIsDefault(false);
            }
}

// Marks the node but does not unmark an earlier default, so a caller moving the mark to another
// node calls resetAllNodes first. Null does nothing, which covers a delete with no standard
// template to fall back on.
void TemplateManagementCtrl::setDefaultNode(const Node &node)
{
    if (!node)
        return;
    node->setDisplayName(TemplateOutlineModel::markedName(*node, Variant::Management));
    node->setIsDefault(true);
}

// For changes after which no row stays selected: with the selection gone, the buttons go off too.
void TemplateManagementCtrl::afterChange()
{
    deselectByCall();
    reloadOutline();
    disbleAllButtons();
    sizeColumn();
}

void TemplateManagementCtrl::setDefaultTemplate()
{
    if (!takeEditedName())
        return;
    const Node node = selectedNode();
    if (!isTemplate(node))
        return;
    resetAllNodes();
    setDefaultNode(node);
    afterChange();
}

// The node besides, if given, is left out: with A, B and C in the user folder, passing B gives A
// and C.
QStringList TemplateManagementCtrl::userTemplateNames(const Node &besides) const
{
    QStringList names;
    if (const Node user = userFolder())
        for (int k = 0; k < user->countOfChildren(); ++k)
            if (const Node child = user->childAt(k); child && !(besides && child->isEqual(*besides)))
                names.append(child->description());
    return names;
}

void TemplateManagementCtrl::renameTemplate()
{
    if (!takeEditedName())
        return;
    const Node node = selectedNode();
    if (!isTemplate(node) || !node->isMovable() || !userFolder())
        return;
    // The unchanged name is among the taken ones.
    TemplateChangeNameCtrl dialog(
        node->description(), userTemplateNames(), [this](const QString &name) { changeTemplateName(name); }, this);
    centerWindowOnWindow(&dialog, this);
    showModalWindowAboveParent(&dialog, this);
}

void TemplateManagementCtrl::renameNode(const Node &node, const QString &name)
{
    // The name is set before the mark is rebuilt, because setDefaultNode derives the marked text
    // from the node.
    node->setName(name);
    node->setDisplayName(name);
    if (node->isDefault())
        setDefaultNode(node);
}

void TemplateManagementCtrl::changeTemplateName(const QString &name)
{
    const Node node = selectedNode();
    if (!isTemplate(node) || !node->isMovable())
        return;
    renameNode(node, name);
    // The row shows the new text at once.
    afterChange();
}

void TemplateManagementCtrl::editTemplateName()
{
    if (takeEditedName())
        editRow(selectedRow());
}

QString TemplateManagementCtrl::nameToEdit(const QModelIndex &index) const
{
    // Used once: after a refusal the field opens with the rejected text, and later openings get
    // the base window's name again.
    if (m_textToOpenWith)
        return *std::exchange(m_textToOpenWith, std::nullopt);
    return TemplateOutlineWindow::nameToEdit(index);
}

void TemplateManagementCtrl::nameEdited(const QModelIndex &index, const QString &name)
{
    const Node node = nodeOf(index);
    if (!renamesInPlace(node))
        return;
    // The node is kept, not the index, because rows may shift before the name is taken.
    m_editedName = EditedName{node, name};
    // A field left by the user: the name is taken once the field has gone
    // (a refusal's message must not meet an open field), unless a command
    // or the closing takes it first.
    if (!m_takingEditedName)
        QMetaObject::invokeMethod(
            this, [this] { takeWaitingName(); }, Qt::QueuedConnection);
}

bool TemplateManagementCtrl::takeEditedName()
{
    // commitEditor comes back through nameEdited; the flag keeps it from queueing a second take,
    // as the name is taken right below.
    m_takingEditedName = true;
    cell()->commitEditor();
    m_takingEditedName = false;
    return takeWaitingName();
}

bool TemplateManagementCtrl::takeWaitingName()
{
    if (!m_editedName)
        return true;
    // Emptied before a refusal can show its message, so a call made meanwhile does not take the
    // same name twice.
    const auto [node, name] = *std::exchange(m_editedName, std::nullopt);
    // (A template deleted meanwhile keeps no name.)
    if (!TemplateOutlineModel::rowsOfTree(treeModel()).contains(node))
        return true;
    // An unchanged name is accepted here, while the rename dialog refuses it.
    if (name == node->description())
        return true;
    if (TemplateNames::refuse(this, "TCN_", TemplateNames::problemOf(name, userTemplateNames(node)))) {
        // Opened again on the template's row, holding what was typed.
        if (rowOfNode(node) < 0)
            if (QTreeWidgetItem *user = outlineView()->topLevelItem(int(treeModel().indexOf(userFolder()))))
                user->setExpanded(true);
        selectRow(rowOfNode(node));
        // Set before editRow, which opens the field and so asks nameToEdit for its text.
        m_textToOpenWith = name;
        editRow(rowOfNode(node));
        return false;
    }
    renameNode(node, name);
    refreshRow(node);
    sizeColumn();
    return true;
}

void TemplateManagementCtrl::moveUpTemplate()
{
    moveTemplate(-1);
}

void TemplateManagementCtrl::moveDownTemplate()
{
    moveTemplate(1);
}

// Both rows must hold movable templates, so a move never crosses a folder row or a fixed template:
// the first user template under its folder cannot go up.
bool TemplateManagementCtrl::canMove(int row, int step) const
{
    const Node node = nodeAtRow(row);
    const Node neighbour = nodeAtRow(row + step);
    return row >= 0 && isTemplate(node) && node->isMovable() && isTemplate(neighbour) && neighbour->isMovable();
}

void TemplateManagementCtrl::moveTemplate(int step)
{
    if (!takeEditedName())
        return;
    const int row = selectedRow();
    const Node node = nodeAtRow(row);
    const Node neighbour = nodeAtRow(row + step);
    const Node user = userFolder();
    if (!canMove(row, step) || !user)
        return;
    const auto children = user->children();
    // Rows count folders as well, so the places in the child list are looked up: in A, B, C,
    // moving B up swaps 1 and 0 and gives B, A, C.
    const qsizetype from = children->indexOf(node);
    const qsizetype to = children->indexOf(neighbour);
    if (from < 0 || to < 0)
        return;
    children->swapItemsAt(from, to);
    reloadOutline();
    // The selection follows the template, so repeated clicks carry it further.
    selectRow(row + step);
}

void TemplateManagementCtrl::deleteTemplate()
{
    if (!takeEditedName())
        return;
    if (!isTemplate(selectedNode()) || !selectedNode()->isMovable())
        return;
    if (confirmDelete())
        actOkClickedOnConfirmDlgCtrl();
}

bool TemplateManagementCtrl::confirmDelete()
{
    ConfirmDlgCtrl confirm(localizedString(QStringLiteral("TM_DLG_MSG_ConfirmDelete_Title")),
                           localizedString(QStringLiteral("TM_DLG_MSG_ConfirmDelete_Info")),
                           localizedString(QStringLiteral("TM_DLG_BTN_Delete")),
                           localizedString(QStringLiteral("TM_DLG_BTN_Cancel")));
    confirm.showConfirmWindow(this);
    return confirm.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
}

void TemplateManagementCtrl::actOkClickedOnConfirmDlgCtrl()
{
    const Node node = selectedNode();
    const Node user = userFolder();
    if (!isTemplate(node) || !node->isMovable() || !user)
        return;
    // The first standard template inherits the default before the node leaves the tree; the old
    // mark needs no reset because its node goes away.
    if (node->isDefault()) {
        const Node standard = standardFolder();
        setDefaultNode(standard ? standard->childAt(0) : nullptr);
    }
    user->removeObjectFromChildren(node);
    dropCellViewController(node);
    afterChange();
}

void TemplateManagementCtrl::windowWillClose()
{
    // Changes made in this class reach the store only here.
    ChartTemplateStore::setDataTemplates(TemplateOutlineModel::archivesOfTree(treeModel()));
}
