/*
 * Paints an outline row by having the subclass name the row's controller and colours, then letting
 * that controller draw. The colour setters only forward to the current controller, so prepareRow
 * must call setController before them or the colours are dropped.
 */
#include "ui/kit/OutlineRowCell.h"

#include <QPainter>
#include "ui/kit/OutlineRowCtrl.h"

OutlineRowCell::OutlineRowCell(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void OutlineRowCell::setBackgroundColor(const QColor &color)
{
    if (m_controller)
        m_controller->setBackgroundColor(color);
}

void OutlineRowCell::setTextColor(const QColor &color)
{
    if (m_controller)
        m_controller->setTextColor(color);
}

void OutlineRowCell::setRowSelected(bool selected)
{
    if (m_controller)
        m_controller->setRowSelected(selected);
}

void OutlineRowCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    // The window sets the controller and the colours of this row.
    auto *self = const_cast<OutlineRowCell *>(this);
    // Without this reset, a row for which prepareRow sets no controller would be drawn by the
    // previous row's.
    self->m_controller = nullptr;
    self->prepareRow(index);
    if (m_controller)
        m_controller->showViews(painter, option.rect, option.state.testFlag(QStyle::State_Selected), option.widget);
}

QSize OutlineRowCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The height is rowHeight rounded to a whole number; the width stays the base delegate's.
    if (index.isValid())
        size.setHeight(qRound(rowHeight(index)));
    return size;
}

QWidget *OutlineRowCell::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return nullptr;
}
