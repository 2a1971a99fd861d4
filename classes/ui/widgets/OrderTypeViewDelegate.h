#pragma once
// The window that hosts a strip of order-type tabs (order, change-order and
// repeat-order windows, settlement dialogs).
class CustomOrderTypeView;

class OrderTypeViewDelegate
{
public:
    virtual ~OrderTypeViewDelegate() = default;
    // A click on a tab that is neither selected nor disabled.
    virtual void selectAtOrderTypeView(CustomOrderTypeView *orderTypeView) = 0;
};
