/*
 * Sizes a combo box from its current text instead of its longest item, and asks the layout for a
 * new size whenever the current index changes.
 */
#include "positions/common/FilterPopup.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

FilterPopup::FilterPopup(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { updateGeometry(); });
}

QSize FilterPopup::sizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(currentText()), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

// A minimum equal to the hint keeps a layout from cutting the text.
QSize FilterPopup::minimumSizeHint() const
{
    return sizeHint();
}

void FilterPopup::showPopup()
{
    // The list shows every item whole, whatever the box's width.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 16);
    QComboBox::showPopup();
}
