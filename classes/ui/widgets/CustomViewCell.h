#pragma once
// Hosts a view that follows the cell on every drawing; background bgColor.
#include "ui/widgets/ViewHostingCell.h"

class CustomViewCell : public ViewHostingCell
{
    Q_OBJECT
public:
    explicit CustomViewCell(QObject *parent = nullptr) : ViewHostingCell({false, true, true, true}, parent) {}
    CustomViewCell *copy(QObject *parent = nullptr) const
    {
        auto *c = new CustomViewCell(parent);
        c->copyFieldsFrom(*this);
        return c;
    }
};
