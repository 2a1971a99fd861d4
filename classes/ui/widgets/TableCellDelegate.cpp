#include "ui/widgets/TableCellDelegate.h"

void TableCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_font)
        option->font = *m_font;
    if (textColor)
        option->palette.setColor(QPalette::Text, *textColor);
}
