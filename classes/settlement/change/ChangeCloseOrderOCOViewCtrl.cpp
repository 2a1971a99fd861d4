/*
 * Fills the OCO settlement page from the two legs of a pending order, records the values shown,
 * and later compares the page with them. setupCloseView lets the base build the page, locks the
 * execution conditions and calls matchValues, which needs both legs and records the originals
 * last. Lot and expiry are shared by the pair and the expiry is read from the first leg; the
 * second leg adds its own execution type and a rate or trail width. checkContentIsModified relies
 * on the recorded originals, so it must come after matchValues.
 */
#include "settlement/change/ChangeCloseOrderOCOViewCtrl.h"

#include <QLabel>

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
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

ChangeCloseOrderOCOViewCtrl::ChangeCloseOrderOCOViewCtrl(QWidget *parent)
    : CloseOrderOCOViewCtrl(QStringLiteral("CloseOrderOCOViewCtrl"), parent)
{
}

ChangeCloseOrderOCOViewCtrl::~ChangeCloseOrderOCOViewCtrl() = default;

void ChangeCloseOrderOCOViewCtrl::paintBidAskStopLabel()
{
    // Painted as disabled, in step with the conditions disableControl locks.
    settlementui::paintText(lblBidAskStopLossExecCond(), ColorDataBases::textColorDisableButton());
}

void ChangeCloseOrderOCOViewCtrl::setupCloseView()
{
    // The base must have built the page before its widgets can be locked and filled.
    CloseOrderOCOViewCtrl::setupCloseView();
    disableControl();
    matchValues();
}

void ChangeCloseOrderOCOViewCtrl::disableControl()
{
    containerViewLblExcutwConditionOCO1Value()->setEnabled(false);
    containerViewRdExecuteConditionOCO2()->setEnabled(false);
    // Calls QWidget's setEnabled explicitly, past any version of RadioMatrix, to disable the
    // widget as a whole.
    rdExecuteConditionOCO2()->QWidget::setEnabled(false);
}

void ChangeCloseOrderOCOViewCtrl::resetFirstDto()
{
    if (InputCloseOrderDto *first = firstLeg())
        resetChangeFirstLeg(*first);
}

void ChangeCloseOrderOCOViewCtrl::matchValues()
{
    // With either leg absent nothing is filled or recorded. The page's lot and expiry type are
    // read below without being set here, so they must already hold the order's values.
    const InputCloseOrderDto *first = firstLeg();
    const InputCloseOrderDto *second = secondLeg();
    if (!first || !second)
        return;
    if (lotCtrl())
        lotCtrl()->setLotNumberValue(orderLotNumber());
    if (CloseProfitLimitStopLossViewCtrl *rate1 = profitLimitStoplossOCO1Ctrl()) {
        rate1->setRateValueStr(textOrEmpty(first->price));
        rate1->setRateValue(settlementui::textValue(first->price));
    }
    // The second leg's type is stored first, then selected, then applied through the handler; the
    // views filled below are fetched after that.
    setOrderExecuteTypeOCO2(leadingInt(second->orderType));
    rdExecuteConditionOCO2()->selectCellWithTag(orderExecuteTypeOCO2());
    doExecuteConditionOCO2RadioChange();
    const qint32 type2 = orderExecuteTypeOCO2();
    // Types 3 and 17 show the second leg's triggerPrice as a rate; another type shows its adjPrice
    // as the trail width.
    if ((type2 == 17 || type2 == 3) && profitLimitStoplossOCO2Ctrl()) {
        profitLimitStoplossOCO2Ctrl()->setRateValueStr(textOrEmpty(second->triggerPrice));
        profitLimitStoplossOCO2Ctrl()->setRateValue(settlementui::textValue(second->triggerPrice));
    } else if (profitTrailCtrl()) {
        profitTrailCtrl()->setTrailValueStr(textOrEmpty(second->adjPrice));
        profitTrailCtrl()->setTrailValue(settlementui::textValue(second->adjPrice));
    }
    if (CloseExpireViewCtrl *expiry = expireCtrl()) {
        expiry->radioExpiration()->selectCellWithTag(orderExpireType());
        expiry->doSelectionRadioExpiration();
        if (orderExpireType() == 6) {
            // A time of "09.15" gives hour "09" and minute "15". Without a "." the minute field is
            // emptied and the picker keeps its date.
            const auto [hour, minute] = changecheck::splitTimeText(first->orderExpireTime);
            expiry->tfTimeHour()->setText(hour);
            expiry->tfTimeMinute()->setText(minute.value_or(QString()));
            if (minute)
                expiry->timePickerGTD()->setDateValue(pendingDate(first->orderExpireDate, hour, minute));
        } else if (orderExpireType() == 8) {
            expiry->datePickerGTDD()->setDateValue(pendingDate(first->orderExpireDate, std::nullopt, std::nullopt));
        }
    }
    if (CloseProfitLimitStopLossViewCtrl *held = profitLimitStoplossCtrl())
        held->setIsInited(true);
    refreshViewWithNewRate();
    // Taken after the refresh and from the views, so what the user first sees is the baseline.
    // Expiry date and time stay in the leg's text form for the comparison later.
    m_originalLot = orderLotNumber();
    m_originalRate1 = profitLimitStoplossOCO1Ctrl() ? profitLimitStoplossOCO1Ctrl()->rateValue() : 0;
    m_originalRate2 = profitLimitStoplossOCO2Ctrl() ? profitLimitStoplossOCO2Ctrl()->rateValue() : 0;
    m_originalTrail = profitTrailCtrl() ? profitTrailCtrl()->trailValue() : 0;
    m_originalExpireTime = textOrEmpty(first->orderExpireTime);
    m_originalExpireDate = textOrEmpty(first->orderExpireDate);
    m_originalExpireType = orderExpireType();
}

bool ChangeCloseOrderOCOViewCtrl::checkContentIsModified()
{
    if (orderLotNumber() != m_originalLot)
        return true;
    // A view that is absent now and was absent in matchValues gives 0 both times, hence no change.
    if (changecheck::differs(profitLimitStoplossOCO1Ctrl() ? profitLimitStoplossOCO1Ctrl()->rateValue() : 0,
                             m_originalRate1))
        return true;
    const qint32 type2 = orderExecuteTypeOCO2();
    // The same split by type as in matchValues: the original compared must be the one filled for
    // this type, the rate for 3 and 17, the trail width otherwise.
    if (type2 == 17 || type2 == 3) {
        if (changecheck::differs(profitLimitStoplossOCO2Ctrl() ? profitLimitStoplossOCO2Ctrl()->rateValue() : 0,
                                 m_originalRate2))
            return true;
    } else if (changecheck::differs(profitTrailCtrl() ? profitTrailCtrl()->trailValue() : 0, m_originalTrail)) {
        return true;
    }
    CloseExpireViewCtrl *expiry = expireCtrl();
    const int tag = expiry ? expiry->selectedTag() : 0;
    // The pending order's own expiry, kept apart from the page's field.
    if (tag != m_originalExpireType)
        return true;
    // Being the last check for this expiry, the date alone decides the answer.
    if (tag == 8)
        return dottedDateText(expiry->datePickerGTDD()->dateValue().value_or(QDateTime())) != m_originalExpireDate;
    if (tag == 6) {
        const auto [hour, minute] = changecheck::splitTimeText(m_originalExpireTime);
        // A pending time without "." cannot be compared: it counts as changed.
        if (!minute)
            return true;
        // Compared as text, so "9" in place of "09" counts as a change.
        if (expiry->tfTimeHour()->text() != hour || expiry->tfTimeMinute()->text() != *minute)
            return true;
        return dottedDateText(expiry->timePickerGTD()->dateValue().value_or(QDateTime())) != m_originalExpireDate;
    }
    // Lot, prices and expiry type are equal here, and the remaining expiry types have no date or
    // time to compare.
    return false;
}

void ChangeCloseOrderOCOViewCtrl::afterFirstLeg()
{
    // The second leg's rate travels in triggerPrice or adjPrice and the pair's expiry is read from
    // the first leg, so these fields are set to empty text.
    if (InputCloseOrderDto *second = secondLeg())
        for (OptionalText *field :
             {&second->price, &second->orderExpireDate, &second->orderExpireTime, &second->orderExpireType})
            *field = QString();
}

QString ChangeCloseOrderOCOViewCtrl::secondLegQuantity() const
{
    // The page has one lot for both legs: a lot of 3 gives the second leg "3".
    return platform::format(QStringLiteral("%d"), orderLotNumber());
}
