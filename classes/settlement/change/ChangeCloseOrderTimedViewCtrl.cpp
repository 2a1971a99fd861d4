/*
 * Fills the page from the pending order's first leg and remembers what it filled in, so that an
 * edited page can be told from an untouched one. setupCloseView builds the widgets, loads them and
 * locks the condition before matchValues runs, since matchValues writes into those widgets and
 * then takes the snapshot. checkContentIsModified later compares the live inputs with that
 * snapshot. Either leg may be absent, and its pointer is tested before each use.
 */
#include "settlement/change/ChangeCloseOrderTimedViewCtrl.h"

#include "core/ChangeCheck.h"
#include "core/NumberText.h"
#include "platform/Format.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

ChangeCloseOrderTimeSpecificViewCtrl::ChangeCloseOrderTimeSpecificViewCtrl(QWidget *parent)
    : CloseOrderTimeSpecificViewCtrl(QStringLiteral("CloseOrderTimeSpecificViewCtrl"), parent)
{
}

ChangeCloseOrderTimeSpecificViewCtrl::~ChangeCloseOrderTimeSpecificViewCtrl() = default;

void ChangeCloseOrderTimeSpecificViewCtrl::setupCloseView()
{
    buildUIFirstLoad();
    loadDataToUI();
    disableControl();
    matchValues();
}

void ChangeCloseOrderTimeSpecificViewCtrl::disableControl()
{
    containerViewLblExcution()->setEnabled(false);
    containerViewRdExecuteCondition()->setEnabled(false);
    // The qualified call runs QWidget's own setEnabled, even where RadioMatrix has one of the same
    // name.
    rdExecuteCondition()->QWidget::setEnabled(false);
}

void ChangeCloseOrderTimeSpecificViewCtrl::resetFirstDto()
{
    if (InputCloseOrderDto *first = firstLeg())
        resetChangeFirstLeg(*first);
}

// Each field gets an empty text, so the optional still holds a value and is not nullopt.
void ChangeCloseOrderTimeSpecificViewCtrl::emptySecondLeg()
{
    if (InputCloseOrderDto *second = secondLeg())
        for (OptionalText *field :
             {&second->orderSubId, &second->orderQty, &second->orderType, &second->adjPrice, &second->triggerPrice,
              &second->price, &second->orderExpireDate, &second->orderExpireTime, &second->orderExpireType})
            *field = QString();
}

void ChangeCloseOrderTimeSpecificViewCtrl::matchValues()
{
    const InputCloseOrderDto *first = firstLeg();
    if (!first)
        return;
    // Types 11 and 12 alone bring a rate here: 11 takes it from price, 12 from triggerPrice. For
    // other types the rate view is left as it was loaded.
    if (CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl();
        rate && (orderExecuteType() == 11 || orderExecuteType() == 12)) {
        const OptionalText price = orderExecuteType() == 11 ? first->price : first->triggerPrice;
        rate->setLotNumber(orderLotNumber());
        rate->setRateValueStr(textOrEmpty(price));
        rate->setRateValue(settlementui::textValue(price));
        rate->setIsInited(true);
        refreshViewWithNewRate();
    }
    // A time without "." is not read past its end: no date and time then.
    const auto [hour, minute] = changecheck::splitTimeText(first->orderExpireTime);
    const std::optional<QDateTime> date =
        minute ? pendingDate(first->orderExpireDate, hour, minute) : std::optional<QDateTime>();
    // The picker is set even when there is no date; the hour and minute fields then keep their
    // loaded text.
    dateTimePicker()->setDateValue(date);
    if (date) {
        tfDateHour()->setText(platform::format(QStringLiteral("%ld"), qint64(date->time().hour())));
        tfDateMinute()->setText(platform::format(QStringLiteral("%ld"), qint64(date->time().minute())));
    }
    m_originalLot = orderLotNumber();
    // The rate is read back from the view and not from the leg, so the later comparison starts
    // from the value the view really holds.
    m_originalRate = profitLimitStoplossCtrl() && (orderExecuteType() == 11 || orderExecuteType() == 12)
        ? profitLimitStoplossCtrl()->rateValue()
        : 0;
    m_originalDateAndTime = date;
    // Without a date these zeros are never compared, because checkContentIsModified tests the
    // original date first.
    m_originalHourInput = date ? date->time().hour() : 0;
    m_originalMinuteInput = date ? date->time().minute() : 0;
}

bool ChangeCloseOrderTimeSpecificViewCtrl::checkContentIsModified()
{
    if (m_originalDateAndTime) {
        const std::optional<QDateTime> now = dateTimePicker()->dateValue();
        if (!now || *now != *m_originalDateAndTime)
            return true;
        // Compared as numbers, so "09" typed over "9" is no change.
        if (leadingInt64(tfDateHour()->text()) != m_originalHourInput
            || leadingInt64(tfDateMinute()->text()) != m_originalMinuteInput)
            return true;
    }
    if (orderLotNumber() != m_originalLot)
        return true;
    const bool withRate = orderExecuteType() == 11 || orderExecuteType() == 12;
    // A type without a rate gives 0 here as it does in matchValues, so the two compare equal.
    const double now = withRate && profitLimitStoplossCtrl() ? profitLimitStoplossCtrl()->rateValue() : 0;
    return changecheck::differs(m_originalRate, now);
}
