#pragma once
// What a change panel asks of the window that changes a pending order,
// beyond the page protocol every order-type page shares
// (BaseOrderTypeViewCtrlDelegate: the three legs being edited, the lent
// sub-views, the layout, the focus, the boxes over the window): the legs as
// the order was loaded, which the panel compares its inputs with to tell
// whether the user changed anything. The change-order window's page host
// answers both; a window that hosts change panels answers both the same
// way. GUI thread.
#include "WebService/dto/InputOrderDto.h"

class BaseChangeOrderViewCtrlDelegate
{
public:
    virtual ~BaseChangeOrderViewCtrlDelegate() = default;

    // Copies of the first, second and third legs taken when the order was
    // loaded; they do not change while the window is open (the legs being
    // edited are the page protocol's inputOrderDtoFirst ... Third).
    virtual const InputMultiOrderDto &inputOrderDtoFirstForCheck() const = 0;
    virtual const InputMultiOrderDto &inputOrderDtoSecondForCheck() const = 0;
    virtual const InputMultiOrderDto &inputOrderDtoThirdForCheck() const = 0;
};
