#pragma once
// Hosts a view that keeps the frame of its first drawing; background bgColor.
#include "ui/widgets/ViewHostingCell.h"

class CustomViewCellForPosList : public ViewHostingCell
{
    Q_OBJECT
public:
    explicit CustomViewCellForPosList(QObject *parent = nullptr) : ViewHostingCell({false, false, true, true}, parent) {}
    CustomViewCellForPosList *copy(QObject *parent = nullptr) const
    {
        auto *c = new CustomViewCellForPosList(parent);
        c->copyFieldsFrom(*this);
        return c;
    }
};
