/*
 * Moves a pending order between its leg records and the controls of an order-type page, in three
 * steps: load writes a leg into the controls, lock disables what must stay, and the differs checks
 * compare the controls with the legs as loaded. The controls are reached through page(), the
 * activation rate and the loaded legs through that page's delegate. Nothing is stored here, so the
 * controls themselves carry the state from one step to the next. Loading has to come before
 * locking, because a leg's locked mode is read back from its radio. Where a sub-view is absent,
 * loads and locks do nothing.
 */
#include "orders/change/BaseChangeOrderViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/change/BaseChangeOrderViewCtrlDelegate.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "WebService/dto/OrderLegs.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/SettlementLegsBox.h"
#include "ui/calendar/PopupDatePicker.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"
#include "ui/widgets/StepperValue.h"

namespace {

// One shared leg, built on first use, so that the ForCheck getters can return a reference even
// when there is no window to supply one.
const InputMultiOrderDto &emptyLeg()
{
    static const InputMultiOrderDto leg = orderlegs::emptyLeg();
    return leg;
}

// A service text's value (C form); 0 without one.
double valueOf(const OptionalText &text)
{
    return OrderRateRules::rateValue(textOrEmpty(text));
}

bool isActivationType(const OptionalText &orderType)
{
    // The type arrives as text and is compared by its leading number.
    const int type = leadingInt(orderType);
    return type == OrderWireCode::TypeTriggerLimit || type == OrderWireCode::TypeTriggerStop;
}

} // namespace

BaseChangeOrderViewCtrl::~BaseChangeOrderViewCtrl() = default;

BaseChangeOrderViewCtrl *BaseChangeOrderViewCtrl::of(BaseOrderTypeViewCtrl *page)
{
    // A cast sideways between the two bases of a change panel: it works only on an object that
    // derives from both, and gives null for a plain page or a null pointer.
    return dynamic_cast<BaseChangeOrderViewCtrl *>(page);
}

bool BaseChangeOrderViewCtrl::isHaveInputOrderDtoSecond() const
{
    // The page is found by casting this object, since page() is not const and cannot be called
    // from here.
    const auto *p = dynamic_cast<const BaseOrderTypeViewCtrl *>(this);
    const SettlementLegsBox *box = p ? p->settlementBox() : nullptr;
    return box && box->isComposite();
}

bool BaseChangeOrderViewCtrl::isHaveInputOrderDtoThird() const
{
    const auto *p = dynamic_cast<const BaseOrderTypeViewCtrl *>(this);
    const SettlementLegsBox *box = p ? p->settlementBox() : nullptr;
    // Both legs must be on: with the limit alone ticked the order has a second leg but no third.
    return box && box->isLimitOn() && box->isStopOn();
}

BaseChangeOrderViewCtrlDelegate *BaseChangeOrderViewCtrl::changeDelegate()
{
    BaseOrderTypeViewCtrl *p = page();
    // The window is known to the page by the page protocol only; the cast yields null when it does
    // not answer the change protocol as well.
    return p ? dynamic_cast<BaseChangeOrderViewCtrlDelegate *>(p->delegate()) : nullptr;
}

const InputMultiOrderDto &BaseChangeOrderViewCtrl::firstForCheck()
{
    BaseChangeOrderViewCtrlDelegate *d = changeDelegate();
    // The empty leg stands in for a missing window, so the comparisons below can read fields
    // without a null check.
    return d ? d->inputOrderDtoFirstForCheck() : emptyLeg();
}

const InputMultiOrderDto &BaseChangeOrderViewCtrl::secondForCheck()
{
    BaseChangeOrderViewCtrlDelegate *d = changeDelegate();
    return d ? d->inputOrderDtoSecondForCheck() : emptyLeg();
}

const InputMultiOrderDto &BaseChangeOrderViewCtrl::thirdForCheck()
{
    BaseChangeOrderViewCtrlDelegate *d = changeDelegate();
    return d ? d->inputOrderDtoThirdForCheck() : emptyLeg();
}

// ---- The pair and the lot -------------------------------------------------------------

void BaseChangeOrderViewCtrl::loadPairAndLot(const InputMultiOrderDto &first)
{
    CurrencyPairAndLotNumberViewCtrl *pair = page()->currencyPairAndLotNumberViewCtrl();
    if (!pair)
        return;
    pair->buildCurrencyPairAndLotNumberData(first);
    QComboBox *popup = pair->popupCurrencyPair();
    const auto record = marketConditionLookup()->searchMarketConditionFromCode(textOrEmpty(first.symbolCode));
    const OptionalText title = record ? record->symbolText : std::nullopt;
    // Nothing more to do when the code has no known title or the pop-up already shows it.
    // Otherwise the pair was not selectable and is added below.
    if (!popup || !title || popup->currentText() == *title)
        return;
    // The order's pair is not among those the pop-up lists: shown anyway,
    // with the order's side, cross order and lot as before.
    popup->addItem(*title);
    // The new item was appended, so it is the last: with 5 pairs listed before, count() is 6 and
    // the index 5.
    popup->setCurrentIndex(popup->count() - 1);
    // The handler runs before side, cross order and lot are written again, so the order's values
    // stand whatever it sets in them.
    pair->doSelectionPopupCurrencyPair(popup, false);
    pair->radioSellBuy()->selectCellWithTag(leadingInt(first.side));
    pair->selectRadioSellBuy();
    pair->radioCrossOrder()->selectCellWithTag(leadingInt(first.straddle));
    pair->stepperValue()->setLotValueStr(first.orderQty);
    // Both text and number are set; lotDiffers reads the number, so leaving it out could make an
    // untouched lot count as changed.
    pair->stepperValue()->setLotValue(leadingInt(first.orderQty));
}

void BaseChangeOrderViewCtrl::lockPairSideAndCrossOrder()
{
    CurrencyPairAndLotNumberViewCtrl *pair = page()->currencyPairAndLotNumberViewCtrl();
    if (!pair)
        return;
    // The list type is spelled out because the controls are of different classes, from which no
    // common element type could be deduced.
    for (QWidget *control :
         std::initializer_list<QWidget *>{pair->popupCurrencyPair(), pair->radioSellBuy(), pair->buffSellCheck(),
                                          pair->buffBuyCheck(), pair->radioCrossOrder()})
        if (control)
            control->setEnabled(false);
    for (ContainerViewBackGround *box : {pair->containerViewSellBuy(), pair->containerViewCrossOrder()})
        if (box)
            box->setEnabled(false);
}

bool BaseChangeOrderViewCtrl::lotDiffers()
{
    const CurrencyPairAndLotNumberViewCtrl *pair = page()->currencyPairAndLotNumberViewCtrl();
    // A page without the pair sub-view counts as changed.
    return !pair || changecheck::countDiffers(pair->stepperValue()->lotValue(), firstForCheck().orderQty);
}

void BaseChangeOrderViewCtrl::lockRadioBlock(ContainerViewBackGround *labelBox, QWidget *radio,
                                             ContainerViewBackGround *radioBox)
{
    if (labelBox)
        labelBox->setEnabled(false);
    if (radio)
        radio->setEnabled(false);
    if (radioBox)
        radioBox->setEnabled(false);
}

// ---- A leg's rate or trail width ----------------------------------------------------------

void BaseChangeOrderViewCtrl::loadRate(OrderRateViewCtrl *view, const OptionalText &rate, const QString &format)
{
    if (!view)
        return;
    RadioMatrix *mode = view->rows().radioRate;
    mode->selectCellWithTag(OrderRateViewCtrl::kRadioRate);
    // The mode is selected and its handler run before the value is written, so the handler cannot
    // overwrite the loaded rate.
    view->doSelectionRadioRate(mode);
    const double value = valueOf(rate);
    view->stepperValue()->setRateFloatValue1(value);
    // The text is made from the same number, so a leg without a rate shows a formatted 0, not an
    // empty field.
    view->stepperValue()->setRateStrValue1(OrderRateRules::formatRate(format, value));
}

bool BaseChangeOrderViewCtrl::legValueDiffers(int condition, const OrderRateViewCtrl *rate,
                                              const RateTrailOpenOrderVC *trail, const InputMultiOrderDto &loaded,
                                              int digits)
{
    // A rate that cannot be read, for want of its sub-view, counts as changed.
    const auto rateDiffers = [&](const OptionalText &price) {
        return !rate || changecheck::priceDiffers(rate->stepperValue()->rateFloatValue1(), price, digits);
    };
    switch (condition) {
    case OrderWireCode::TypeLimit:
    case OrderWireCode::TypeTimeLimit:
        return rateDiffers(loaded.price);
    case OrderWireCode::TypeStop:
    case OrderWireCode::TypeTimeStop:
    case OrderWireCode::TypeBidAskStopLoss:
        // Stops keep their rate in triggerPrice; compared with price, an untouched stop could look
        // changed.
        return rateDiffers(loaded.triggerPrice);
    case OrderWireCode::TypeTrail:
        return !trail || changecheck::priceDiffers(trail->rateTrail(), loaded.adjPrice, digits);
    default:
        // A market leg has no value to compare, and a condition not listed above is treated the
        // same way.
        return false;
    }
}

// ---- A first leg at a moment ------------------------------------------------------------------

void BaseChangeOrderViewCtrl::loadCondition(RadioMatrix *condition, const InputMultiOrderDto &first)
{
    BaseOrderTypeViewCtrl *p = page();
    if (!condition)
        return;
    condition->selectCellWithTag(leadingInt(first.orderType));
    p->doSelectionExecutionCondition(condition);
    // The tag is read back from the radio, so the rate follows the condition actually on show,
    // even if the order's type matched no cell.
    const int tag = condition->selectedTag();
    const bool limit = tag == OrderWireCode::TypeLimit || tag == OrderWireCode::TypeTimeLimit;
    const bool stop = tag == OrderWireCode::TypeStop || tag == OrderWireCode::TypeTimeStop
        || tag == OrderWireCode::TypeBidAskStopLoss;
    // The rate sub-view is asked for only after the condition's handler has run, so this is the
    // one the page uses for that condition. A market leg stops here.
    if ((!limit && !stop) || !p->orderRateViewCtrl())
        return;
    loadRate(p->orderRateViewCtrl(), limit ? first.price : first.triggerPrice, p->format());
    p->updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
}

bool BaseChangeOrderViewCtrl::timedLegDiffers(const std::optional<QDateTime> &date, const QString &hour,
                                              const QString &minute, int condition)
{
    const InputMultiOrderDto &first = firstForCheck();
    if (lotDiffers())
        return true;
    // The date is compared only if the loaded text parses; otherwise any date in the picker would
    // be set against nothing. The time below has no such guard.
    if (dateFromTextEnUS(first.orderExpireDate, QStringLiteral("yyyy.MM.dd"))
        && changecheck::dateDiffers(date, first.orderExpireDate))
        return true;
    if (changecheck::timeDiffers(hour, minute, first.orderExpireTime))
        return true;
    // No trail view is passed, so a trail condition would count as changed here; limits and stops
    // never look at it.
    return legValueDiffers(condition, page()->orderRateViewCtrl(), nullptr, first, page()->localDecimal());
}

// ---- A second-leg rate ----------------------------------------------------------------------

void BaseChangeOrderViewCtrl::loadLegRate(OrderRateView2Ctrl *view, const OptionalText &price,
                                          const OptionalText &pipSpread)
{
    if (!view)
        return;
    // A pip distance wins over a price: price "1.25" with no distance loads by rate, price "1.25"
    // with distance "30" loads by pips, and a leg with neither loads by pips with the value 0.
    const bool byRate = isNonEmptyText(price) && !isNonEmptyText(pipSpread);
    const int mode = byRate ? OrderRateView2Ctrl::kRadioRate : OrderRateView2Ctrl::kRadioRateDiff;
    view->rows().radioRate->selectCellWithTag(mode);
    view->selectRadioRateByTag(mode);
    if (byRate) {
        // Unlike loadRate, the text is handed over as received, without formatting; the number
        // beside it is what legRateDiffers compares.
        view->setRateStr(price);
        view->setRateDouble(valueOf(price));
    } else {
        view->setRateDiffStr(pipSpread);
        view->setRateDiffDouble(valueOf(pipSpread));
    }
}

void BaseChangeOrderViewCtrl::lockLegRateMode(OrderRateView2Ctrl *view)
{
    if (!view)
        return;
    // The mode comes from the radio, not from the leg, so this must run after loadLegRate; earlier
    // it would lock whichever mode happened to be selected.
    const bool byRate = view->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate;
    view->changeOrderDiableRadioRateTag(byRate ? OrderRateView2Ctrl::kRadioRateDiff : OrderRateView2Ctrl::kRadioRate);
}

bool BaseChangeOrderViewCtrl::legRateDiffers(const OrderRateView2Ctrl *view, const OptionalText &price,
                                             const OptionalText &pipSpread, int digits)
{
    if (!view)
        return true;
    if (view->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate)
        return changecheck::priceDiffers(view->rateDouble(), price, digits);
    // Pip distances are compared with 0 digits, not with the pair's digits as a price is.
    return changecheck::priceDiffers(view->rateDiffDouble(), pipSpread, 0);
}

// ---- The expiry -------------------------------------------------------------------------------

bool BaseChangeOrderViewCtrl::expiryDiffers(const ExpirationOrderViewCtrl *expiry, const InputMultiOrderDto &loaded)
{
    // The one check where a missing view means unchanged: an expiry section that was never loaded
    // offered the user nothing to edit, and its controls must not be read.
    if (!expiry || !expiry->isViewLoaded())
        return false;
    const int kind = expiry->radioExpiration()->selectedTag();
    // A different kind settles it at once: loaded as 8 and now 6, the order is changed whatever
    // the dates say. Below this point both kinds are equal.
    if (changecheck::countDiffers(kind, loaded.orderExpireType))
        return true;
    if (kind == ExpirationOrderViewCtrl::kExpireDate)
        return changecheck::dateDiffers(expiry->datePicker()->dateValue(), loaded.orderExpireDate);
    // This kind has its own picker, timePicker, for the date part; datePicker belongs to the
    // date-only kind.
    if (kind == ExpirationOrderViewCtrl::kExpireDateTime)
        return changecheck::timeDiffers(expiry->tfTimeHour()->text(), expiry->tfTimeMinute()->text(),
                                        loaded.orderExpireTime)
            || changecheck::dateDiffers(expiry->timePicker()->dateValue(), loaded.orderExpireDate);
    // The remaining kinds have no date or time of their own, so an equal kind means an equal
    // expiry.
    return false;
}

// ---- The activation rate ------------------------------------------------------------------------

void BaseChangeOrderViewCtrl::loadActivation(const InputMultiOrderDto &first)
{
    BaseOrderTypeViewCtrlDelegate *window = page()->delegate();
    ActivatePriceOpenOrderVC *activation = window ? window->getCurrentActivatePriceOpenOrderVC() : nullptr;
    const double rate = valueOf(first.activatePrice);
    // A missing activation rate reads as 0 and leaves the box and the rate as they are; the box is
    // not cleared here.
    if (!activation || rate <= 0)
        return;
    // Ticking the box comes first, so anything that reacts to the tick has run before the order's
    // rate is written.
    activation->cbEnableActivateRate()->setChecked(true);
    activation->setActivateRateDouble(rate);
    activation->setActivateRateStr(first.activatePrice);
}

void BaseChangeOrderViewCtrl::lockActivation(const InputMultiOrderDto &first)
{
    BaseOrderTypeViewCtrlDelegate *window = page()->delegate();
    ActivatePriceOpenOrderVC *activation = window ? window->getCurrentActivatePriceOpenOrderVC() : nullptr;
    if (!activation)
        return;
    activation->cbEnableActivateRate()->setEnabled(false);
    // Without an activation time the order still waits for its rate, so only the box is locked and
    // the rate can be edited.
    if (!isNonEmptyText(first.activateDateTime))
        return;
    for (QWidget *control : std::initializer_list<QWidget *>{
             activation->lblRate(), activation->tfRate(), activation->stepperRate(), activation->btnRateDefault(),
             activation->btnRatePlus100(), activation->btnRateMinus100()})
        if (control)
            control->setEnabled(false);
}

bool BaseChangeOrderViewCtrl::activationDiffers(const InputMultiOrderDto &working)
{
    // The type is taken from the leg passed in, while the rate is compared with the leg as loaded.
    // Any other type returns before the window is asked, so a missing activation view matters only
    // to orders that have such a rate.
    if (!isActivationType(working.orderType))
        return false;
    BaseOrderTypeViewCtrlDelegate *window = page()->delegate();
    const ActivatePriceOpenOrderVC *activation = window ? window->getCurrentActivatePriceOpenOrderVC() : nullptr;
    return !activation
        || changecheck::priceDiffers(activation->activateRateDouble(), firstForCheck().activatePrice,
                                     page()->localDecimal());
}
