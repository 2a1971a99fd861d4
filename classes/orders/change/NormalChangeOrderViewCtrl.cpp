/*
 * Shows a single-leg order for change by handing its loading, locking and comparing to the shared
 * opening-leg helpers, then refreshing the layout once the values are in.
 */
#include "orders/change/NormalChangeOrderViewCtrl.h"

NormalChangeOrderViewCtrl::NormalChangeOrderViewCtrl(QWidget *parent)
    : NormalOrderTypeViewCtrl(parent)
{
}

NormalChangeOrderViewCtrl::~NormalChangeOrderViewCtrl() = default;

void NormalChangeOrderViewCtrl::loadInputMultiOrderDto()
{
    view();
    loadOpeningLeg();
    updateLayout();
}

void NormalChangeOrderViewCtrl::disableComponents()
{
    lockOpeningLeg();
}

bool NormalChangeOrderViewCtrl::checkContentIsModified()
{
    return openingLegDiffers();
}
