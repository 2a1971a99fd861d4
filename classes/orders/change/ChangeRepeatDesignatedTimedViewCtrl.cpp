#include "orders/change/ChangeRepeatDesignatedTimedViewCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/ChangeCheck.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "orders/pages/SettlementLegsBox.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

ChangeRepeatDesignatedSpecifyViewCtrl::ChangeRepeatDesignatedSpecifyViewCtrl(QWidget *parent)
    : RepeatDesignatedSpecifyViewCtrl(parent)
{
    setObjectName(QStringLiteral("ChangeRepeatDesignatedSpecifyViewCtrl"));
}

ChangeRepeatDesignatedSpecifyViewCtrl::~ChangeRepeatDesignatedSpecifyViewCtrl() = default;

void ChangeRepeatDesignatedSpecifyViewCtrl::awakeFromNib()
{
    RepeatDesignatedSpecifyViewCtrl::awakeFromNib();
    // A change is headed by the kind of order it changes.
    lblOrderTypeTitle1()->show();
    updateLayout();
}

void ChangeRepeatDesignatedSpecifyViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    const InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    loadPairAndLot(first);
    buildOrderRateContainerView(this);
    // The condition by the type the leg names or the rate it carries.
    InputMultiOrderDto shown = first;
    shown.orderType = longText(conditionOfLeg(first));
    loadCondition(conditionBlock().radio, shown);
    startDatePicker()->setDateValue(dateFromServerText(first.orderExpireDate));
    endDatePicker()->setDateValue(dateFromServerText(first.repeatEndDate));
    const auto [hour, minute] = changecheck::splitTimeText(first.orderExpireTime);
    tfHour()->setText(hour);
    tfMinute()->setText(minute.value_or(QString()));
    settlementBox()->loadOrderLegs(delegate()->inputOrderDtoSecond(), delegate()->inputOrderDtoThird());
    updateLayout();
}

void ChangeRepeatDesignatedSpecifyViewCtrl::disableComponents()
{
    lockPairSideAndCrossOrder();
    // A repeat order keeps its size too.
    if (CurrencyPairAndLotNumberViewCtrl *pair = currencyPairAndLotNumberViewCtrl())
        for (QWidget *control : std::initializer_list<QWidget *>{
                 pair->tfLotNumber(), pair->btnLotNumber1(), pair->btnLotNumber2(), pair->btnLotNumber3(),
                 pair->btnLotNumber4(), pair->spLot(), pair->btnMore(), pair->stpValueList(), pair->btnSetMore(),
                 pair->btnDisClosure()})
            if (control)
                control->setEnabled(false);
    const orderpage::RadioBlock &block = conditionBlock();
    lockRadioBlock(block.labelBackground, block.radio, block.radioBackground);
    // Which settlement legs there are stays, with them or without.
    settlementBox()->lockForChange(secondForCheck(), true);
}

bool ChangeRepeatDesignatedSpecifyViewCtrl::checkContentIsModified()
{
    if (timedLegDiffers(startDatePicker()->dateValue(), tfHour()->text(), tfMinute()->text(),
                        selectedExecutionCondition()))
        return true;
    // An end date set on an order that has none is a change as well.
    const OptionalText &end = firstForCheck().repeatEndDate;
    if (dateFromServerText(end) ? changecheck::dateDiffers(endDatePicker()->dateValue(), end)
                                : endDatePicker()->dateValue().has_value())
        return true;
    return settlementBox()->differsFrom(secondForCheck(), thirdForCheck(), localDecimal());
}

void ChangeRepeatDesignatedSpecifyViewCtrl::saveInputMultiOrderDto()
{
    RepeatDesignatedSpecifyViewCtrl::saveInputMultiOrderDto();
    if (!delegate())
        return;
    SettlementLegsBox::carryFirstLegInto(delegate()->inputOrderDtoFirst(), delegate()->inputOrderDtoSecond(),
                                         delegate()->inputOrderDtoThird());
}

void ChangeRepeatDesignatedSpecifyViewCtrl::saveOrderParamSetting()
{
    RepeatDesignatedSpecifyViewCtrl::saveOrderParamSetting();
    const std::shared_ptr<OrderParamSetting> &setting = orderParamSetting();
    if (!setting)
        return;
    // The change's own form of the record: no rate kind, an expiry by date
    // and time for a limit or stop, the repeat interval; the bid/ask
    // stop-loss offer is the new-order window's to keep.
    const bool rateCondition =
        setting->executeCondition1 == kConditionLimit || setting->executeCondition1 == kConditionStop;
    const auto fresh = OrderParamSetting::initWithDefaultValue();
    setting->radioRateType = fresh->radioRateType;
    setting->orderExpireType = rateCondition ? 6 : fresh->orderExpireType;
    setting->repeatInterval = QStringLiteral("1");
    setting->showBidAskStopLossExecCond = fresh->showBidAskStopLossExecCond;
}
