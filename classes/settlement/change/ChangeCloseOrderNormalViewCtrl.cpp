/*
 * Fills the normal settlement page from a pending order's first leg, records those values, and
 * later compares the page with them to tell whether anything changed. setupCloseView lets the base
 * build the page, locks the execution condition and calls matchValues, which records the originals
 * last. checkContentIsModified depends on those originals, so matchValues must have run with a
 * first leg before it. buildParamsForService writes the first leg and blanks the second. The
 * execution type picks the views that count: 2, 3 and 17 use the rate, 1 has neither rate nor
 * expiry, the rest use the trail width.
 */
#include "settlement/change/ChangeCloseOrderNormalViewCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "platform/Format.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/views/CloseProfitTrailViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

ChangeCloseOrderNormalViewCtrl::ChangeCloseOrderNormalViewCtrl(QWidget *parent)
    : CloseOrderNormalViewCtrl(QStringLiteral("CloseOrderNormalViewCtrl"), parent)
{
}

ChangeCloseOrderNormalViewCtrl::~ChangeCloseOrderNormalViewCtrl() = default;

void ChangeCloseOrderNormalViewCtrl::paintBidAskStopLabel()
{
    // The disabled colour matches the execution condition, which setupCloseView locks.
    settlementui::paintText(lblBidAskStopLossExecCond(), ColorDataBases::textColorDisableButton());
}

void ChangeCloseOrderNormalViewCtrl::getValueFromDtoAndSetting()
{
    // The pending order's values as they are: no fall-backs.
    const InputCloseOrderDto *first = firstLeg();
    // Without a first leg all three fields become 0, and validateData refuses a lot of 0.
    setOrderExecuteType(first ? leadingInt(first->orderType) : 0);
    setOrderExpireType(first ? leadingInt(first->orderExpireType) : 0);
    setOrderLotNumber(first ? leadingInt(first->orderQty) : 0);
    readPairRules();
}

qint32 ChangeCloseOrderNormalViewCtrl::expireTypeForNewExpiry() const
{
    // Taken from the leg and not from the page's field, so a new expiry view starts from what the
    // leg holds.
    const InputCloseOrderDto *first = firstLeg();
    return first ? leadingInt(first->orderExpireType) : 0;
}

void ChangeCloseOrderNormalViewCtrl::setupCloseView()
{
    // The base goes first because the lines below work on the widgets of the finished page.
    CloseOrderNormalViewCtrl::setupCloseView();
    // The condition of a pending order cannot be changed.
    containerViewLblExcution()->setEnabled(false);
    containerViewRdExecuteCondition()->setEnabled(false);
    // The qualified call picks QWidget's own setEnabled, past any version RadioMatrix declares,
    // and so disables the whole widget with its children.
    rdExecuteCondition()->QWidget::setEnabled(false);
    checkValidActivatePriceView();
    matchValues();
    // The trigger widgets are locked after matchValues, so nothing its radio handler does can undo
    // the lock. The flag below must be set before setupCloseView: setDisableTrigger just stores it
    // and touches no widget.
    cbTriggerEnable()->setEnabled(false);
    if (m_isDisableTrigger)
        for (QWidget *w : {static_cast<QWidget *>(txtTriggerPrice()), static_cast<QWidget *>(stpTriggerPrice()),
                           static_cast<QWidget *>(btnCurrentPrice()), static_cast<QWidget *>(btnPlus100()),
                           static_cast<QWidget *>(btnMinus100())})
            w->setEnabled(false);
}

void ChangeCloseOrderNormalViewCtrl::matchValues()
{
    // Needs the page's execution type, expiry type and lot to hold the order's values already, as
    // getValueFromDtoAndSetting sets them. Without a first leg nothing is filled and the originals
    // stay as they were.
    const InputCloseOrderDto *first = firstLeg();
    if (!first)
        return;
    setTriggerValueStr(textOrEmpty(first->activatePrice));
    setTriggerValue(settlementui::textValue(first->activatePrice));
    if (lotCtrl())
        lotCtrl()->setLotNumberValue(orderLotNumber());
    // The handler is called by hand after the selection, and the rate and trail views are fetched
    // after it, so the values go into the views that stand once the condition is applied.
    rdExecuteCondition()->selectCellWithTag(orderExecuteType());
    doExecuteConditionRadioChange();
    const qint32 type = orderExecuteType();
    CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl();
    // The type decides which price field of the leg is shown: type 2 reads price, 3 and 17 read
    // triggerPrice, and the other types except 1 read adjPrice as the trail width.
    if (type == 2 && rate) {
        rate->setRateValueStr(textOrEmpty(first->price));
        rate->setRateValue(settlementui::textValue(first->price));
    } else if ((type == 3 || type == 17) && rate) {
        rate->setRateValueStr(textOrEmpty(first->triggerPrice));
        rate->setRateValue(settlementui::textValue(first->triggerPrice));
    } else if (type != 1 && profitTrailCtrl()) {
        profitTrailCtrl()->setTrailValueStr(textOrEmpty(first->adjPrice));
        profitTrailCtrl()->setTrailValue(settlementui::textValue(first->adjPrice));
    }
    if (type != 1) {
        if (CloseExpireViewCtrl *expiry = expireCtrl()) {
            expiry->radioExpiration()->selectCellWithTag(orderExpireType());
            expiry->doSelectionRadioExpiration();
            // Expiry 8 has a date alone, expiry 6 a date and a time. A time of "18.30" puts "18"
            // and "30" into the two fields; one without "." leaves the minute empty and the date
            // picker untouched.
            if (orderExpireType() == 8) {
                expiry->datePickerGTDD()->setDateValue(pendingDate(first->orderExpireDate, std::nullopt, std::nullopt));
            } else if (orderExpireType() == 6) {
                const auto [hour, minute] = changecheck::splitTimeText(first->orderExpireTime);
                expiry->tfTimeHour()->setText(hour);
                expiry->tfTimeMinute()->setText(minute.value_or(QString()));
                if (minute)
                    expiry->timePickerGTD()->setDateValue(pendingDate(first->orderExpireDate, hour, minute));
            }
        }
    }
    if (rate) {
        rate->setIsInited(true);
        refreshViewWithNewRate();
    }
    // Recorded last. Lot, rate and trail are read back from the page and its views, so a value the
    // views adjust while being filled does not count as the user's change. The dates and the
    // activation price are kept as the leg's own text.
    m_originalLot = orderLotNumber();
    m_originalRate = rate ? rate->rateValue() : 0;
    m_originalTrail = profitTrailCtrl() ? profitTrailCtrl()->trailValue() : 0;
    m_originalExpireTime = textOrEmpty(first->orderExpireTime);
    m_originalExpireDate = textOrEmpty(first->orderExpireDate);
    m_originalActive = textOrEmpty(first->activatePrice);
    m_originalExpireType = orderExpireType();
}

bool ChangeCloseOrderNormalViewCtrl::checkContentIsModified()
{
    if (orderLotNumber() != m_originalLot)
        return true;
    // The radio is locked, so this normally matches; it also picks the value compared next.
    const int selected = rdExecuteCondition()->selectedTag();
    if (selected != orderExecuteType())
        return true;
    if (selected != 1) {
        if (selected == 2 || selected == 3 || selected == 17) {
            // A missing view counts as 0 here and in matchValues, so its absence on both occasions
            // is no change.
            const double now = profitLimitStoplossCtrl() ? profitLimitStoplossCtrl()->rateValue() : 0;
            if (changecheck::differs(now, m_originalRate))
                return true;
        } else {
            const double now = profitTrailCtrl() ? profitTrailCtrl()->trailValue() : 0;
            if (changecheck::differs(now, m_originalTrail))
                return true;
        }
    }
    if (orderExecuteType() != 1) {
        CloseExpireViewCtrl *expiry = expireCtrl();
        const int tag = expiry ? expiry->selectedTag() : 0;
        // The pending order's own expiry, kept apart from the page's field
        // (which the last build of the legs set to the chosen code).
        if (tag != m_originalExpireType)
            return true;
        // Dates are compared as dotted text, the form the leg holds. An empty picker gives the
        // text of an invalid date, which differs from a real original date.
        if (tag == 8
            && dottedDateText(expiry->datePickerGTDD()->dateValue().value_or(QDateTime())) != m_originalExpireDate)
            return true;
        if (tag == 6) {
            const auto [hour, minute] = changecheck::splitTimeText(m_originalExpireTime);
            // A pending time without "." cannot be compared: it counts as changed.
            if (!minute)
                return true;
            // Hour and minute are compared as text, not as numbers: "9" against an original "09"
            // counts as a change.
            if (expiry->tfTimeHour()->text() != hour || expiry->tfTimeMinute()->text() != *minute)
                return true;
            if (dottedDateText(expiry->timePickerGTD()->dateValue().value_or(QDateTime())) != m_originalExpireDate)
                return true;
        }
    }
    // The original text goes through the same conversion as in matchValues, so the comparison is
    // between numbers and a different notation of the same price is no change.
    return changecheck::differs(triggerValue(), settlementui::textValue(m_originalActive));
}

OptionalText ChangeCloseOrderNormalViewCtrl::validateData()
{
    // The first failed check decides the message, and no value means the page is valid.
    const qint32 c = orderExecuteType();
    if (orderLotNumber() < 1)
        return text("CLO_ERR_LOT_NUMBER_IS_0");
    // Equality passes: with 5 lots settleable, 5 is accepted and 6 refused.
    if (settleableLots() < orderLotNumber())
        return text("ERR_LOT_NUMBER_ORVER_MAX");
    if (c == 9 && (!profitTrailCtrl() || profitTrailCtrl()->trailValue() <= 0))
        return text("ERR_IFOCO_TRAIL_EMPTY");
    if ((c == 2 || c == 3 || c == 17) && (!profitLimitStoplossCtrl() || profitLimitStoplossCtrl()->rateValue() <= 0))
        return text("CLO_ERR_RATE_INPUT_NORMAL");
    if (c != 1) {
        CloseExpireViewCtrl *expiry = expireCtrl();
        // A missing expiry view gives tag 0, which skips the checks that use the pointer. For tag
        // 6 a missing date is reported before an empty hour or minute.
        const int tag = expiry ? expiry->selectedTag() : 0;
        if (tag == 8 && !expiry->datePickerGTDD()->dateValue())
            return text("ERR_BLANK_DATE_INPUT");
        if (tag == 6 && !expiry->timePickerGTD()->dateValue())
            return text("ERR_BLANK_DATE_INPUT");
        if (tag == 6 && (expiry->tfTimeHour()->text().isEmpty() || expiry->tfTimeMinute()->text().isEmpty()))
            return text("ERR_BLANK_TIME_INPUT");
    }
    return std::nullopt;
}

void ChangeCloseOrderNormalViewCtrl::refreshViewWithNewRate()
{
    if (CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl())
        rate->refeshUIWithBIDValue(currentBid(), currentAsk(), orderLotNumber(), orderExecuteType());
}

void ChangeCloseOrderNormalViewCtrl::buildParamsForService()
{
    // The second leg's fields below get an empty text, not an absent value, so nothing from an
    // earlier state of that leg remains in them.
    buildFirstDto();
    if (InputCloseOrderDto *second = secondLeg())
        for (OptionalText *field :
             {&second->orderSubId, &second->orderQty, &second->orderType, &second->adjPrice, &second->triggerPrice,
              &second->price, &second->orderExpireDate, &second->orderExpireTime, &second->orderExpireType})
            *field = QString();
}

void ChangeCloseOrderNormalViewCtrl::prepareDateBeforeSwitching()
{
    // Both views leave the page before the first leg is written from the current input.
    settlementui::removeFromPage(profitLimitStoplossCtrl());
    settlementui::removeFromPage(expireCtrl());
    buildFirstDto();
}

void ChangeCloseOrderNormalViewCtrl::triggerStepperChange()
{
    // A value at or below one step stays while the field shows a text.
    double value = triggerValue();
    // With a step of 0.01 and an empty field, 0.01 falls back to 0 while 0.02 is kept.
    if (value <= stpTriggerPrice()->increment() && txtTriggerPrice()->text().isEmpty())
        value = 0;
    // Number and text are set together, because checkContentIsModified compares the number while
    // the field shows the text.
    setTriggerValue(value);
    setTriggerValueStr(platform::format(formatRate(), value));
}
