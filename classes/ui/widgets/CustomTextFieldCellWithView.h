#pragma once
// A text cell whose hosted view (a stepper) is added hidden and shown by its
// owner while the cell is edited; it follows the cell on every drawing; the
// background is the cell's own.
#include "ui/widgets/ViewHostingCell.h"

class CustomTextFieldCellWithView : public ViewHostingCell
{
    Q_OBJECT
public:
    explicit CustomTextFieldCellWithView(QObject *parent = nullptr) : ViewHostingCell({true, true, false, false}, parent) {}
    CustomTextFieldCellWithView *copy(QObject *parent = nullptr) const
    {
        auto *c = new CustomTextFieldCellWithView(parent);
        c->copyFieldsFrom(*this);
        return c;
    }
};
