/*
 * Puts a pending order's legs into the time-specified page's controls and writes the edited values
 * back. Loading fills the controls from the delegate's three legs, locking and comparing then work
 * on those filled controls, and saving lets the page store its inputs before the settlement legs
 * are completed.
 */
#include "orders/change/TimedChangeOrderViewCtrl.h"

#include <QCheckBox>
#include <QPushButton>

#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "orders/inputs/OrderNumberField.h"
#include "orders/pages/SettlementLegsBox.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

TimeSpecifyChangeOrderViewCtrl::TimeSpecifyChangeOrderViewCtrl(QWidget *parent)
    : TimeSpecifyOrderTypeViewCtrl(parent)
{
}

TimeSpecifyChangeOrderViewCtrl::~TimeSpecifyChangeOrderViewCtrl() = default;

void TimeSpecifyChangeOrderViewCtrl::loadInputMultiOrderDto()
{
    // Builds the controls first, since the steps below write straight into them.
    view();
    if (!delegate())
        return;
    const InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    loadPairAndLot(first);
    buildOrderRateContainerView(this);
    loadCondition(conditionBlock().radio, first);
    timePicker()->setDateValue(dateFromTextEnUS(first.orderExpireDate, QStringLiteral("yyyy.MM.dd")));
    // The minute is optional in the split result; a time text without one leaves the minute field
    // empty.
    const auto [hour, minute] = changecheck::splitTimeText(first.orderExpireTime);
    tfHour()->setText(hour);
    tfMinute()->setText(minute.value_or(QString()));
    settlementBox()->loadOrderLegs(delegate()->inputOrderDtoSecond(), delegate()->inputOrderDtoThird());
    updateLblPipInfo();
    updateLayout();
}

void TimeSpecifyChangeOrderViewCtrl::disableComponents()
{
    lockPairSideAndCrossOrder();
    const orderpage::RadioBlock &block = conditionBlock();
    lockRadioBlock(block.labelBackground, block.radio, block.radioBackground);
    settlementBox()->lockForChange(secondForCheck(), false);
}

bool TimeSpecifyChangeOrderViewCtrl::checkContentIsModified()
{
    // The settlement box is asked only when the timed leg is unchanged, as one difference is
    // enough.
    return timedLegDiffers(timePicker()->dateValue(), tfHour()->text(), tfMinute()->text(),
                           selectedExecutionCondition())
        || settlementBox()->differsFrom(secondForCheck(), thirdForCheck(), localDecimal());
}

void TimeSpecifyChangeOrderViewCtrl::saveInputMultiOrderDto()
{
    // The page's own save goes first, so the settlement legs are given what it left in the first
    // leg.
    TimeSpecifyOrderTypeViewCtrl::saveInputMultiOrderDto();
    if (!delegate())
        return;
    SettlementLegsBox::carryFirstLegInto(delegate()->inputOrderDtoFirst(), delegate()->inputOrderDtoSecond(),
                                         delegate()->inputOrderDtoThird());
}
