/*
 * Shows a pending two-leg order for change, where the second leg settles the position the first
 * one opens. The first leg is loaded, locked and compared by the shared opening-leg helpers, while
 * the second is handled here. The second leg's condition decides which of its fields holds the
 * value: price for a limit, triggerPrice for the stop kinds, adjPrice for a trail. Loading and
 * comparing must make the same choice, or an untouched order would look changed.
 */
#include "orders/change/IfDoneChangeOrderViewCtrl.h"

#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// Conditions whose value is a rate with a pip spread. The callers treat any other code as a trail
// width.
bool isRateCondition(int condition)
{
    return condition == OrderWireCode::TypeLimit || condition == OrderWireCode::TypeStop
        || condition == OrderWireCode::TypeBidAskStopLoss;
}

} // namespace

IfDoneChangeOrderViewCtrl::IfDoneChangeOrderViewCtrl(QWidget *parent)
    : IfDoneOrderTypeViewCtrl(parent)
{
}

IfDoneChangeOrderViewCtrl::~IfDoneChangeOrderViewCtrl() = default;

void IfDoneChangeOrderViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    loadOpeningLeg();
    const InputMultiOrderDto &done = delegate()->inputOrderDtoSecond();
    const int condition = leadingInt(done.orderType);
    // The condition is selected before its value is loaded into the matching input.
    selectRadioExecutionCondition2ByTag(condition);
    if (isRateCondition(condition))
        loadLegRate(orderRateDone(), condition == OrderWireCode::TypeLimit ? done.price : done.triggerPrice,
                    done.pipSpread);
    else
        rateTrailDone()->loadRateTrail(OrderRateRules::rateValue(textOrEmpty(done.adjPrice)));
    updateOrderRateDoneWithIsSelectionCPair(false);
    updateLayout();
}

void IfDoneChangeOrderViewCtrl::disableComponents()
{
    lockOpeningLeg();
    const orderpage::RadioBlock &done = conditionBlock2();
    lockRadioBlock(done.labelBackground, done.radio, done.radioBackground);
    lockLegRateMode(orderRateDone());
}

bool IfDoneChangeOrderViewCtrl::checkContentIsModified()
{
    if (openingLegDiffers())
        return true;
    const InputMultiOrderDto &loaded = secondForCheck();
    const int condition = selectedExecutionCondition2();
    if (condition == OrderWireCode::TypeLimit)
        return legRateDiffers(orderRateDone(), loaded.price, loaded.pipSpread, localDecimal());
    // A limit has already returned above, so this covers the stop and the bid/ask stop-loss, both
    // held in triggerPrice.
    if (isRateCondition(condition))
        return legRateDiffers(orderRateDone(), loaded.triggerPrice, loaded.pipSpread, localDecimal());
    return changecheck::priceDiffers(rateTrailDone()->rateTrail(), loaded.adjPrice, localDecimal());
}

void IfDoneChangeOrderViewCtrl::saveInputMultiOrderDto()
{
    // The lot is copied after the base save, so the second leg takes the first leg's lot as that
    // save left it.
    IfDoneOrderTypeViewCtrl::saveInputMultiOrderDto();
    if (delegate())
        delegate()->inputOrderDtoSecond().orderQty = delegate()->inputOrderDtoFirst().orderQty;
}
