/*
 * Shows a pending three-leg order for change: an opening leg, a limit and a stop or trailing stop.
 * The shared opening-leg helpers deal with the first leg, and the code here loads, locks and
 * compares the other two. The limit leg is always a rate, while the third leg is a rate or a trail
 * width depending on the selected radio cell. On saving, both settlement legs take the opening
 * leg's lot.
 */
#include "orders/change/IfOcoChangeOrderViewCtrl.h"

#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/RadioMatrix.h"

IfOcoChangeOrderViewCtrl::IfOcoChangeOrderViewCtrl(QWidget *parent)
    : IfOcoOrderTypeViewCtrl(parent)
{
}

IfOcoChangeOrderViewCtrl::~IfOcoChangeOrderViewCtrl() = default;

void IfOcoChangeOrderViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    loadOpeningLeg();
    const InputMultiOrderDto &limit = delegate()->inputOrderDtoSecond();
    const InputMultiOrderDto &stop = delegate()->inputOrderDtoThird();
    loadLegRate(orderRateOCO1(), limit.price, limit.pipSpread);
    RadioMatrix *stopKind = rb_StoplossTrail_OCO2();
    // The cell is selected and its handler run before the value is loaded, because the branch
    // below asks selectedOco2Condition() and not the leg. Reversed, a trailing stop could be read
    // as a rate from triggerPrice.
    stopKind->selectCellWithTag(leadingInt(stop.orderType));
    doSelectionRadioStoplossTrail(stopKind);
    if (selectedOco2Condition() == OrderWireCode::TypeTrail)
        rateTrailOco2()->loadRateTrail(OrderRateRules::rateValue(textOrEmpty(stop.adjPrice)));
    else
        loadLegRate(orderRateOCO2(), stop.triggerPrice, stop.pipSpread);
    refreshFollowOn(false);
    updateLayout();
}

void IfOcoChangeOrderViewCtrl::disableComponents()
{
    lockOpeningLeg();
    rb_StoplossTrail_OCO2()->setEnabled(false);
    lockLegRateMode(orderRateOCO1());
    lockLegRateMode(orderRateOCO2());
}

bool IfOcoChangeOrderViewCtrl::checkContentIsModified()
{
    if (openingLegDiffers())
        return true;
    const InputMultiOrderDto &limit = secondForCheck();
    const InputMultiOrderDto &stop = thirdForCheck();
    if (legRateDiffers(orderRateOCO1(), limit.price, limit.pipSpread, localDecimal()))
        return true;
    // One input of the third leg is compared, the one its condition uses; the other was not loaded
    // from the order.
    if (selectedOco2Condition() == OrderWireCode::TypeTrail)
        return changecheck::priceDiffers(rateTrailOco2()->rateTrail(), stop.adjPrice, localDecimal());
    return legRateDiffers(orderRateOCO2(), stop.triggerPrice, stop.pipSpread, localDecimal());
}

void IfOcoChangeOrderViewCtrl::saveInputMultiOrderDto()
{
    IfOcoOrderTypeViewCtrl::saveInputMultiOrderDto();
    if (!delegate())
        return;
    const OptionalText lot = delegate()->inputOrderDtoFirst().orderQty;
    delegate()->inputOrderDtoSecond().orderQty = lot;
    delegate()->inputOrderDtoThird().orderQty = lot;
}
