/*
 * Selection wins over row parity when a cell's background is chosen, and the cell's own font and
 * text colour win over the model's.
 */
#include "ui/widgets/TableCellDelegate.h"

#include <QPainter>
#include "ui/theme/ColorDataBases.h"

void TableCellDelegate::fillRowBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index)
{
    const bool selected = option.state & QStyle::State_Selected;
    const OptionalColor background = selected ? ColorDataBases::colorHightLightOddEvenList()
                                              : ColorDataBases::colorRowOddEvenList(index.row() % 2 == 0);
    if (background)
        painter->fillRect(option.rect, *background);
}

void TableCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base fills the option from the model's roles, so it runs first; run later, it could
    // overwrite the font and colour set below.
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_font)
        option->font = *m_font;
    if (textColor)
        option->palette.setColor(QPalette::Text, *textColor);
}
