/*
 * Works out which view a node's row takes and paints it: the title, preceded by the folder image
 * for a group that has one set. titleRect also places the name field, so both stay aligned.
 */
#include "chart/templates/TemplateCustomCellCtrl.h"

#include <QPainter>

namespace {

constexpr int kIconSide = 16;
constexpr int kGap = 3;

} // namespace

TemplateCustomCellCtrl::TemplateCustomCellCtrl(std::shared_ptr<TemplateTreeNode> node)
    : m_node(std::move(node))
{
}

TemplateCustomCellCtrl::RowView TemplateCustomCellCtrl::rowView() const
{
    // A missing node counts as a template row too, but showViews draws nothing for it.
    if (!m_node || !m_node->isGroup())
        return RowView::Detail;
    return m_node->countOfChildren() > 0 ? RowView::Group : RowView::GroupNoChild;
}

QString TemplateCustomCellCtrl::title() const
{
    if (!m_node)
        return QString();
    return m_node->isGroup() ? m_node->description() : m_node->displayName();
}

QRect TemplateCustomCellCtrl::titleRect(const QRect &frame, RowView view)
{
    // A template's title starts 3 in; a folder's starts at 3 + 16 + 3 = 22, past the image.
    const int left = view == RowView::Detail ? kGap : kGap + kIconSide + kGap;
    return frame.adjusted(left, 0, 0, 0);
}

void TemplateCustomCellCtrl::showViews(QPainter *painter, const QRect &frame, bool highlight, const QWidget *view) const
{
    Q_UNUSED(highlight);
    if (!painter || !m_node)
        return;
    RowPainter row(*this, painter, frame, view);
    if (rowView() != RowView::Detail && !m_folderIcon.isNull()) {
        const QRect icon(frame.left() + kGap, frame.top() + (frame.height() - kIconSide) / 2, kIconSide, kIconSide);
        m_folderIcon.paint(painter, icon);
    }
    row.drawText(titleRect(frame, rowView()), title());
}
