#pragma once
// What the four template windows share: a modal window with a caption, the
// outline of folders and templates (TemplateOutlineModel), and a detail line
// describing the selected template. The outline keeps one row selected:
// closing a folder moves the selection onto the folder's row, and a click
// into empty space keeps the row selected before (unless the window cleared
// the selection itself). The outline column widens to the longest user
// template's text (13 points, plus 45) while the user folder is open.
//
// Rows are drawn by one row controller per node (TemplateCustomCellCtrl,
// made when the row is first drawn, kept while the window lives) through
// the outline's one cell (TemplateCustomCell): a selected row in the
// theme's selection colours, a folder with its open or closed image.
//
// Each window gives its variant, its buttons (addButton) and what a
// selection and a double click do; a window that renames in place
// (setRenamesInPlace) gets a name field on its user templates' rows.
//
// GUI thread.
#include <QDialog>
#include <QHash>
#include "chart/templates/TemplateCustomCell.h"
#include "chartmodel/templates/TemplateOutlineModel.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

class TemplateOutlineWindow : public QDialog, public TemplateOutlineDataSource
{
    Q_OBJECT
public:
    using Node = std::shared_ptr<TemplateTreeNode>;
    using Variant = TemplateOutlineModel::Variant;

    // The tree is built from the in-memory list when the window is made.
    TemplateOutlineWindow(Variant variant, const char *titleKey, const char *captionKey, QWidget *parent);

    // Centres the window over the parent's window and runs it modally above
    // it; returns when it closes.
    int showModalDialog(QWidget *parent);
    // The cancel or close button: closes the window.
    void closeDialog();

    QTreeWidget *outlineView() const { return m_outlineView; }
    const TemplateOutlineModel::Nodes &treeModel() const { return m_treeModel; }
    // Rows are those shown: closed folders hide their templates.
    int rowCount() const;
    Node nodeAtRow(int row) const;
    int rowOfNode(const Node &node) const;
    int selectedRow() const;
    Node selectedNode() const { return nodeAtRow(selectedRow()); }
    void selectRow(int row);
    int curSelectedIndex() const { return m_curSelectedIndex; }
    QString detailText() const;
    // The outline column's width now and as laid out.
    int columnWidth() const;
    int defaultColumnWidth() const { return m_defaultColumnWidth; }
    // The outline's cell and the row controller of a node shown (made on
    // first use).
    TemplateCustomCell *cell() const { return m_cell; }
    TemplateCustomCellCtrl *cellViewController(const Node &node);
    // The rows' place in the outline's viewport.
    QRect rowRect(int row) const;

    // The theme's caption text and window background colours of the
    // template windows.
    static QColor captionColour();
    static QColor windowColour();

    // Whether the node is the last-chart entry, a template or a folder.
    static bool isLastChart(const Node &node);
    static bool isTemplate(const Node &node) { return node && !node->isGroup(); }
    // A template or the last-chart entry: what the chooser and the new-chart
    // window may take.
    static bool isChoosable(const Node &node) { return isTemplate(node) || isLastChart(node); }

protected:
    // The selection moved to a row (null: none) after the detail line.
    virtual void rowSelected(const Node &node) = 0;
    // A double click on a row.
    virtual void rowActivated() {}
    // Asked before the window closes, by any way: false keeps it open.
    virtual bool windowShouldClose() { return true; }
    // Runs when the window closes, by any way, before the modal run ends.
    virtual void windowWillClose() {}

    // The rows of user templates get a name field: a double click or F2
    // opens it (nameToEdit and nameEdited are the window's).
    void setRenamesInPlace(bool renames);
    static bool renamesInPlace(const Node &node) { return isTemplate(node) && node->isMovable(); }
    // Opens the name field on the row (a user template's, in a window that
    // renames in place).
    void editRow(int row);
    // The row's text shown again after its node changed.
    void refreshRow(const Node &node);
    // The node of an outline index.
    Node nodeOf(const QModelIndex &index) const;
    // Forgets the row controller of a node that is gone.
    void dropCellViewController(const Node &node);

    // The cell's questions (TemplateOutlineDataSource).
    void willDisplayCell(TemplateCustomCell &cell, const QModelIndex &index) override;
    QString nameToEdit(const QModelIndex &index) const override;
    void nameEdited(const QModelIndex &index, const QString &name) override;

    QPushButton *addButton(const char *titleKey, const char *objectName);
    // The row of buttons under the outline (the windows add to it).
    QHBoxLayout *buttonRow() const { return m_buttons; }
    // The layout above the buttons, under the detail line (the save dialog's
    // name field goes there).
    QVBoxLayout *extraArea() const { return m_extra; }
    // Rebuilds the rows from the tree, keeping which folders are open and
    // the selected row.
    void reloadOutline();
    // Clears the selection without the selection being put back.
    void deselectByCall();
    void sizeColumn();
    QString templateCaptionKey() const { return m_captionKey; }
    Node userFolder() const;
    Node standardFolder() const;
    TemplateOutlineModel::Nodes &mutableTree() { return m_treeModel; }

    void done(int result) override;

private:
    void buildWidgets(const char *titleKey);
    void addItems(QTreeWidgetItem *parent, const Node &node);
    void selectionDidChange();
    void folderCollapsed(QTreeWidgetItem *item);
    void folderExpanded(QTreeWidgetItem *item);
    void updateTemplateDetail();
    void setFolderIcon(QTreeWidgetItem *item, bool open);
    QList<QTreeWidgetItem *> shownItems() const;

    Variant m_variant;
    QString m_captionKey;
    TemplateOutlineModel::Nodes m_treeModel;
    QHash<QTreeWidgetItem *, Node> m_nodes;
    QHash<quint64, Node> m_nodeOfHash;
    QHash<quint64, std::shared_ptr<TemplateCustomCellCtrl>> m_cellViewControllers;
    QTreeWidget *m_outlineView = nullptr;
    TemplateCustomCell *m_cell = nullptr;
    QLabel *m_lblTemplate = nullptr;
    QLabel *m_lblTemplateDetail = nullptr;
    QFrame *m_boxTemplateInfo = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QVBoxLayout *m_extra = nullptr;
    int m_curSelectedIndex = -1;
    int m_defaultColumnWidth = 0;
    bool m_isDeselectByCalled = false;
    bool m_reloading = false;
    bool m_closed = false;
    bool m_renamesInPlace = false;
};
