/*
 * Shows a pending order of two alternative legs for change, each with its own side, condition and
 * rate or trail width. Loading selects a leg's condition first and then fills the input that
 * condition uses; the comparison picks the input in the same way, from the selected condition. The
 * lot and expiry are loaded and compared through the first leg, and saving copies its lot to the
 * second.
 */
#include "orders/change/OcoChangeOrderViewCtrl.h"

#include "core/NumberText.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/RadioMatrix.h"

OcoChangeOrderViewCtrl::OcoChangeOrderViewCtrl(QWidget *parent)
    : OcoOrderTypeViewCtrl(parent)
{
}

OcoChangeOrderViewCtrl::~OcoChangeOrderViewCtrl() = default;

void OcoChangeOrderViewCtrl::loadLegValue(int condition, OrderRateViewCtrl *rate, RateTrailOpenOrderVC *trail,
                                          const InputMultiOrderDto &leg)
{
    // A trail width comes from adjPrice and is skipped when there is no trail input. Otherwise a
    // limit reads price and any other condition reads triggerPrice.
    if (condition == OrderWireCode::TypeTrail) {
        if (trail)
            trail->loadRateTrail(OrderRateRules::rateValue(textOrEmpty(leg.adjPrice)));
        return;
    }
    loadRate(rate, condition == OrderWireCode::TypeLimit ? leg.price : leg.triggerPrice, format());
}

void OcoChangeOrderViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    const InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    const InputMultiOrderDto &second = delegate()->inputOrderDtoSecond();
    loadPairAndLot(first);
    buildOrderRateContainerView(this);
    RadioMatrix *condition1 = conditionBlock().radio;
    // Selecting the cell and running its handler comes before loadLegValue, which is given the
    // selected condition and the window's current trail input.
    condition1->selectCellWithTag(leadingInt(first.orderType));
    doSelectionExecutionCondition(condition1);
    loadLegValue(selectedExecutionCondition(), orderRateViewCtrl(), delegate()->getCurrentRateTrailOpenOrderVC(),
                 first);
    if (expirationOrderViewCtrl())
        expirationOrderViewCtrl()->buildDataWith(first, nullptr);
    // The second side is loaded from its own leg, not derived from the first: the two legs may be
    // on the same side or on opposite ones.
    RadioMatrix *side2 = sideBlock2().radio;
    side2->selectCellWithTag(leadingInt(second.side));
    doSelectionSellBuy2(side2);
    conditionBlock2().radio->selectCellWithTag(leadingInt(second.orderType));
    doSelectionExecutionCondition2();
    loadLegValue(selectedExecutionCondition2(), orderRate2ViewCtrl(), delegate()->getCurrentRateTrail2OpenOrderVC(),
                 second);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
    updateLayout();
}

void OcoChangeOrderViewCtrl::disableComponents()
{
    lockPairSideAndCrossOrder();
    for (const orderpage::RadioBlock *block : {&conditionBlock(), &sideBlock2()})
        lockRadioBlock(block->labelBackground, block->radio, block->radioBackground);
    conditionBlock2().radio->setEnabled(false);
}

bool OcoChangeOrderViewCtrl::checkContentIsModified()
{
    // Without a window there are no legs to compare, so the panel reports no change.
    if (!delegate())
        return false;
    const InputMultiOrderDto &first = firstForCheck();
    // Each part is compared with the order as loaded, and the first difference ends the test.
    return lotDiffers()
        || legValueDiffers(selectedExecutionCondition(), orderRateViewCtrl(),
                           delegate()->getCurrentRateTrailOpenOrderVC(), first, localDecimal())
        || expiryDiffers(expirationOrderViewCtrl(), first)
        || legValueDiffers(selectedExecutionCondition2(), orderRate2ViewCtrl(),
                           delegate()->getCurrentRateTrail2OpenOrderVC(), secondForCheck(), localDecimal());
}

void OcoChangeOrderViewCtrl::saveInputMultiOrderDto()
{
    OcoOrderTypeViewCtrl::saveInputMultiOrderDto();
    if (delegate())
        delegate()->inputOrderDtoSecond().orderQty = delegate()->inputOrderDtoFirst().orderQty;
}
