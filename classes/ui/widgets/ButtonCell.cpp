/*
 * Paints the cell's background and, when needed, moves the row's live ButtonView onto the list's
 * viewport, where it draws itself as a child widget.
 */
#include "ui/widgets/ButtonCell.h"

#include <QAbstractItemView>
#include <QApplication>
#include "ui/widgets/ButtonView.h"

void ButtonCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    willDisplay(index);
    // setObjectValue: the row's control.
    m_buttonView = qobject_cast<ButtonView *>(index.data(TableCellRoles::ObjectValue).value<QObject *>());
    auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // The parent serves as the mark of a view already placed, so later paints do not move it.
    if (m_buttonView && view && m_buttonView->parentWidget() != view->viewport()) {
        m_buttonView->setParent(view->viewport());
        const QRect r = option.rect;
        m_buttonView->setGeometry(r.x() + 3, r.y(), r.width() - 6, r.height());
        // setParent hides a widget, so it has to be shown again.
        m_buttonView->show();
    }
    // The plain cell: its background only.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    plain.icon = QIcon();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &plain, painter, option.widget);
}
