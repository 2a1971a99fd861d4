/*
 * Edits a time-specified order that already exists: its legs are loaded into the page's controls,
 * the parts a change may not touch are locked, differences are detected, and the edited legs are
 * saved. The second leg's orderSubId tells how settlement is laid out. SubIfdDone means one
 * settlement leg, the second; SubIfoOcoFirst means a limit in the second and a stop or trail in
 * the third. Loading, locking and comparing each rely on this layout, so a change to it has to be
 * made in all three.
 */
#include "orders/TimeSpecifyChangeOrderViewCtrl.h"

#include <QCheckBox>
#include <QPushButton>

#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "orders/OrderNumberField.h"
#include "orders/SettlementLegsBox.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

bool isStopLoss(int kind)
{
    return kind == SettlementLegsBox::kStopLoss || kind == SettlementLegsBox::kBidAskStopLoss;
}

// The text field and the stepper may each be absent, but the buttons passed in must exist.
void disableField(const OrderNumberField *field, std::initializer_list<QWidget *> buttons)
{
    if (field->field())
        field->field()->setEnabled(false);
    if (field->stepper())
        field->stepper()->setEnabled(false);
    for (QWidget *button : buttons)
        button->setEnabled(false);
}

} // namespace

TimeSpecifyChangeOrderViewCtrl::TimeSpecifyChangeOrderViewCtrl(QWidget *parent)
    : TimeSpecifyOrderTypeViewCtrl(parent)
{
}

TimeSpecifyChangeOrderViewCtrl::~TimeSpecifyChangeOrderViewCtrl() = default;

void TimeSpecifyChangeOrderViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    const InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    loadPairAndLot(first);
    buildOrderRateContainerView(this);
    RadioMatrix *condition = conditionBlock().radio;
    // The condition is set before the rate is loaded, because it decides whether there is a rate
    // at all and which one: a limit order shows price, any other non-market order triggerPrice.
    condition->selectCellWithTag(leadingInt(first.orderType));
    doSelectionExecutionCondition(condition);
    if (selectedExecutionCondition() != kConditionMarket && orderRateViewCtrl()) {
        loadRate(orderRateViewCtrl(),
                 selectedExecutionCondition() == kConditionLimit ? first.price : first.triggerPrice, format());
        updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
    }
    timePicker()->setDateValue(dateFromTextEnUS(first.orderExpireDate, QStringLiteral("yyyy.MM.dd")));
    const auto [hour, minute] = changecheck::splitTimeText(first.orderExpireTime);
    tfHour()->setText(hour);
    // A time without a minute part leaves the minute field empty.
    tfMinute()->setText(minute.value_or(QString()));
    loadSettlementLegs(delegate()->inputOrderDtoSecond(), delegate()->inputOrderDtoThird());
    updateLblPipInfo();
    updateLayout();
}

void TimeSpecifyChangeOrderViewCtrl::loadSettlementLegs(const InputMultiOrderDto &second,
                                                        const InputMultiOrderDto &third)
{
    SettlementLegsBox *box = settlementBox();
    // Starts from what the box shows now, so inputs the order has no leg for keep their texts when
    // restore() writes everything back.
    OptionalText limit = box->limitField()->text();
    OptionalText stopLoss = box->stoplossField()->text();
    OptionalText trail = box->trailField()->text();
    bool limitOn = false;
    bool stopOn = false;
    int kind = box->stopKind();
    // The stop or trail leg of the order: its kind and distance.
    const auto stopLeg = [&](const InputMultiOrderDto &leg) {
        // A leg of any other type leaves the stop side switched off.
        const int type = leadingInt(leg.orderType);
        if (!isStopLoss(type) && type != SettlementLegsBox::kTrail)
            return;
        stopOn = true;
        kind = type;
        if (type == SettlementLegsBox::kTrail)
            trail = leg.adjPrice;
        else
            stopLoss = leg.pipSpread;
    };
    // For example, a SubIfdDone leg of limit type with pipSpread "50" turns on only the limit, at
    // 50. If its type is trail, only the stop side goes on, with adjPrice as the distance.
    switch (leadingInt(second.orderSubId)) {
    case OrderWireCode::SubIfdDone:
        if (leadingInt(second.orderType) == OrderWireCode::TypeLimit) {
            limitOn = true;
            limit = second.pipSpread;
        } else {
            stopLeg(second);
        }
        break;
    case OrderWireCode::SubIfoOcoFirst:
        limitOn = true;
        limit = second.pipSpread;
        stopLeg(third);
        break;
    default:
        // No settlement legs: the box is left untouched.
        return;
    }
    box->restore(true, limitOn, limit, stopOn, stopLoss, trail, kind);
}

// Fixes the order's structure and leaves its values open. Pair, side, condition and the settlement
// switches are locked, while the inputs of legs that exist stay editable. It reads the legs kept
// for checking, so those must be in place before the call.
void TimeSpecifyChangeOrderViewCtrl::disableComponents()
{
    lockPairSideAndCrossOrder();
    const orderpage::RadioBlock &block = conditionBlock();
    lockRadioBlock(block.labelBackground, block.radio, block.radioBackground);
    SettlementLegsBox *box = settlementBox();
    box->cbCloseDlg()->setEnabled(false);
    const int layout = leadingInt(secondForCheck().orderSubId);
    if (layout != OrderWireCode::SubIfdDone && layout != OrderWireCode::SubIfoOcoFirst)
        return;
    for (QWidget *control : std::initializer_list<QWidget *>{box->cbCloseLimit(), box->cbCloseStoplossTrail(),
                                                             box->radioCloseStoplossTrail()})
        control->setEnabled(false);
    // With two settlement legs both sides stay editable, so only the single-leg case goes on.
    if (layout != OrderWireCode::SubIfdDone)
        return;
    // One settlement leg: the inputs of the kinds it is not stay still.
    const std::initializer_list<QWidget *> stopButtons{box->btnCloseStopLossDefault(), box->btnStoplossTrailPlus100(),
                                                       box->btnStoplossTrailSubtract100()};
    const int type = leadingInt(secondForCheck().orderType);
    if (type != OrderWireCode::TypeLimit)
        disableField(box->limitField(),
                     {box->btnCloseLimitDefault(), box->btnLimitPlus100(), box->btnLimitSubtract100()});
    // The stop and trail inputs share these buttons. For a trail leg the stop field is locked but
    // the buttons stay live; for a limit leg the field and its three buttons are locked together.
    if (type != OrderWireCode::TypeStop && type != OrderWireCode::TypeBidAskStopLoss)
        disableField(box->stoplossField(),
                     type == OrderWireCode::TypeTrail ? std::initializer_list<QWidget *>{} : stopButtons);
    if (type != OrderWireCode::TypeTrail)
        disableField(box->trailField(), {});
}

// Stops at the first difference found: lot, date, time, the rate of the chosen condition, then
// settlement.
bool TimeSpecifyChangeOrderViewCtrl::checkContentIsModified()
{
    const InputMultiOrderDto &first = firstForCheck();
    if (lotDiffers())
        return true;
    // The date is compared only if the loaded text can be read as one; otherwise an order without
    // a readable date would count as modified with nothing touched.
    if (dateFromTextEnUS(first.orderExpireDate, QStringLiteral("yyyy.MM.dd"))
        && changecheck::dateDiffers(timePicker()->dateValue(), first.orderExpireDate))
        return true;
    if (changecheck::timeDiffers(tfHour()->text(), tfMinute()->text(), first.orderExpireTime))
        return true;
    if (legValueDiffers(selectedExecutionCondition(), orderRateViewCtrl(), nullptr, first, localDecimal()))
        return true;
    return settlementDiffers();
}

// Compares only the distances of the sides switched on. The switches need no check here, since
// disableComponents() locks them.
bool TimeSpecifyChangeOrderViewCtrl::settlementDiffers()
{
    const SettlementLegsBox *box = settlementBox();
    const bool limitOn = box->isLimitOn();
    const bool stopOn = box->isStopOn();
    if (!limitOn && !stopOn)
        return false;
    // A limit is always in the second leg, alone or with a stop. Limit and stop distances are
    // compared with 0 decimals, a trail distance with the pair's own.
    if (limitOn && changecheck::priceDiffers(box->limitField()->value(), secondForCheck().pipSpread, 0))
        return true;
    if (!stopOn)
        return false;
    // The stop or trail leg is the third with both, else the second.
    const InputMultiOrderDto &loaded = limitOn ? thirdForCheck() : secondForCheck();
    if (box->usesTrail())
        return changecheck::priceDiffers(box->trailField()->value(), loaded.adjPrice, localDecimal());
    return changecheck::priceDiffers(box->stoplossField()->value(), loaded.pipSpread, 0);
}

void TimeSpecifyChangeOrderViewCtrl::saveInputMultiOrderDto()
{
    // The base must save first, as the loop below copies from the first leg it has just written.
    TimeSpecifyOrderTypeViewCtrl::saveInputMultiOrderDto();
    if (!delegate())
        return;
    // The settlement legs of a change carry the first leg's lot and open/close code.
    const InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    for (InputMultiOrderDto *leg : {&delegate()->inputOrderDtoSecond(), &delegate()->inputOrderDtoThird()}) {
        // A leg without an orderSubId is not in use and stays as it is. With a lot changed from 1
        // to 3, each settlement leg in use gets 3 too, so the settlement covers the whole order.
        if (!isNonEmptyText(leg->orderSubId))
            continue;
        leg->orderQty = first.orderQty;
        leg->openClose = first.openClose;
    }
}

bool TimeSpecifyChangeOrderViewCtrl::isHaveInputOrderDtoSecond() const
{
    const SettlementLegsBox *box = settlementBox();
    return box && box->isComposite();
}

// Only a limit together with a stop or trail needs a third leg; either one alone goes in the
// second.
bool TimeSpecifyChangeOrderViewCtrl::isHaveInputOrderDtoThird() const
{
    const SettlementLegsBox *box = settlementBox();
    return box && box->isLimitOn() && box->isStopOn();
}
