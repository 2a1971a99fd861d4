#pragma once
// The controller of one row of a template window's outline: it draws the
// row of its node in one of three views, a template (its display name), a
// folder holding templates and a folder without any (the folder's image
// and its name); the last-chart entry is a folder without templates. The
// window changes the folder's image as the folder opens and closes.
//
// The rows are drawn, not made of child widgets (the outline kit's
// OutlineRowCtrl, as the indicator settings outline's rows): the window's
// one cell (TemplateCustomCell) has the controller draw its row in the
// colours the window set for it.
//
// GUI thread.
#include <QIcon>
#include <memory>
#include "chartmodel/templates/TemplateTreeNode.h"
#include "ui/kit/OutlineRowCtrl.h"

class TemplateCustomCellCtrl : public OutlineRowCtrl
{
public:
    enum class RowView { Detail, Group, GroupNoChild };

    explicit TemplateCustomCellCtrl(std::shared_ptr<TemplateTreeNode> node);

    const std::shared_ptr<TemplateTreeNode> &node() const { return m_node; }

    // The view of the node's row: a group with at least one child, a group
    // without children, anything else a template.
    RowView rowView() const;
    // The text of the row: a template's display name, a folder's name.
    QString title() const;
    // The folder image of a folder's row (a template's row shows none).
    void changeFolderIcon(const QIcon &icon) { m_folderIcon = icon; }
    QIcon folderIcon() const { return m_folderIcon; }

    void showViews(QPainter *painter, const QRect &frame, bool highlight, const QWidget *view) const override;
    // Where the title of a row of the view is drawn in the row's rectangle
    // (a folder's after its image); the name field of a row being renamed
    // covers the same place.
    static QRect titleRect(const QRect &frame, RowView view);

private:
    std::shared_ptr<TemplateTreeNode> m_node;
    QIcon m_folderIcon;
};
