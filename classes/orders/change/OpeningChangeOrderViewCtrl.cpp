/*
 * Loads, locks and compares the opening leg for the change panels that have one, reaching the page
 * through openingPage(). The panel calls loadOpeningLeg to fill the inputs from the window's first
 * leg, and openingLegDiffers later compares them with the loaded order. Both do nothing useful
 * without a window: the load returns early and the comparison reports no change.
 */
#include "orders/change/OpeningChangeOrderViewCtrl.h"

#include "core/NumberText.h"
#include "orders/pages/OpeningOrderTypeViewCtrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/RadioMatrix.h"

BaseOrderTypeViewCtrl *OpeningChangeOrderViewCtrl::page()
{
    return openingPage();
}

void OpeningChangeOrderViewCtrl::loadOpeningLeg()
{
    OpeningOrderTypeViewCtrl &p = *openingPage();
    BaseOrderTypeViewCtrlDelegate *window = p.delegate();
    if (!window)
        return;
    const InputMultiOrderDto &leg = window->inputOrderDtoFirst();
    loadPairAndLot(leg);
    loadActivation(leg);
    // The trigger variants are shown as their plain condition, with the activation loaded
    // separately above. For example, TypeTriggerLimit becomes TypeLimit, selects the limit cell
    // and reads leg.price below; left as it was, it would fail the TypeLimit test and read
    // leg.triggerPrice.
    int condition = leadingInt(leg.orderType);
    if (condition == OrderWireCode::TypeTriggerLimit)
        condition = OrderWireCode::TypeLimit;
    else if (condition == OrderWireCode::TypeTriggerStop)
        condition = OrderWireCode::TypeStop;
    p.buildOrderRateContainerView(&p);
    // The selection and its handler come before the trail, rate and expiry inputs are fetched and
    // filled for that condition.
    p.radioExecutionCondition()->selectCellWithTag(condition);
    p.doSelectionExecutionCondition(p.radioExecutionCondition());
    p.updateDataRateTrailVCWithIsSelectionCPair(false, p.pairTitle());
    if (condition == OrderWireCode::TypeTrail)
        if (RateTrailOpenOrderVC *trail = window->getCurrentRateTrailOpenOrderVC())
            trail->loadRateTrail(OrderRateRules::rateValue(textOrEmpty(leg.adjPrice)));
    if (condition != OrderWireCode::TypeMarket && p.orderRateViewCtrl()) {
        loadRate(p.orderRateViewCtrl(), condition == OrderWireCode::TypeLimit ? leg.price : leg.triggerPrice,
                 p.format());
        p.updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
        p.updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    }
    // A market order has no expiry to load, and openingLegDiffers leaves the expiry out for it as
    // well, so an unfilled input cannot count as a change.
    if (condition != OrderWireCode::TypeMarket && p.expirationOrderViewCtrl())
        p.expirationOrderViewCtrl()->buildDataWith(leg, nullptr);
}

void OpeningChangeOrderViewCtrl::lockOpeningLeg()
{
    OpeningOrderTypeViewCtrl &p = *openingPage();
    lockPairSideAndCrossOrder();
    lockRadioBlock(p.containerViewLblExecutionCondition(), p.radioExecutionCondition(),
                   p.containerViewRadioExecutionCondition());
    lockActivation(firstForCheck());
}

bool OpeningChangeOrderViewCtrl::openingLegDiffers()
{
    OpeningOrderTypeViewCtrl &p = *openingPage();
    BaseOrderTypeViewCtrlDelegate *window = p.delegate();
    if (!window)
        return false;
    const int condition = p.selectedExecutionCondition();
    const InputMultiOrderDto &loaded = firstForCheck();
    return lotDiffers() || activationDiffers(window->inputOrderDtoFirst())
        || legValueDiffers(condition, p.orderRateViewCtrl(), window->getCurrentRateTrailOpenOrderVC(), loaded,
                           p.localDecimal())
        || (condition != OrderWireCode::TypeMarket && expiryDiffers(p.expirationOrderViewCtrl(), loaded));
}
