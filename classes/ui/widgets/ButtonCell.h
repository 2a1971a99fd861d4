#pragma once
// A list cell that hosts the row's ButtonView (the index's ObjectValue). On
// its first drawing in a list the view moves into the list, 3 points in from
// both sides of the cell; later drawings leave its frame alone.
#include <QPointer>
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TableCellDelegate.h"

class ButtonCell : public TableCellDelegate
{
    Q_OBJECT
public:
    using TableCellDelegate::TableCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The control of the last drawing.
    ButtonView *buttonView() const { return m_buttonView; }

private:
    mutable QPointer<ButtonView> m_buttonView;
};
