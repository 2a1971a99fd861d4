/*
 * Keeps an order's rate and its pip distance from the bid or ask in step, both held in one
 * StepperValue to which the fields, labels and steppers are bound. referenceOf picks the price to
 * measure from, and calculateRateAndRateDiff decides which of the two values is derived from the
 * other. A fill stores pair, condition, side and prices, loads default distances where needed and
 * then recalculates. A user's edit sets one value, has recalculate() derive the other by the
 * radio's mode, and then tells the delegate. controlOco2 runs the same calculation with the stored
 * condition and prices for a second side.
 */
#include "orders/inputs/OrderRateViewCtrl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/LocalizedText.h"
#include "core/OpenOrderParam.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderSettings.h"
#include "core/OrderRateRules.h"
#include "orders/inputs/RateInputRows.h"
#include "platform/Format.h"
#include "push/cache/PriceConversions.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/WidgetColors.h"

namespace {

// Decides both the default distance, taken from limitMargin, and the limit flag that referenceOf
// hands to the price functions.
bool isLimitCondition(qint64 condition)
{
    return condition == 2 || condition == 11;
}

// 17 counts as a stop for the default distance, but it is measured from the opposite price, which
// referenceOf handles separately.
bool isStopCondition(qint64 condition)
{
    return condition == 3 || condition == 12 || condition == 17;
}

int sideCode(bool isSell)
{
    return isSell ? OrderWireCode::Sell : OrderWireCode::Buy;
}

// The distance is held in 64 bits while the price function is given an int. A value out of range
// is held at the nearest end, so 3000000000 becomes 2147483647 instead of wrapping to a negative
// number.
int clampedPips(qint64 distance)
{
    return int(std::clamp<qint64>(distance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

OrderRateViewCtrl::OrderRateViewCtrl(QWidget *parent)
    : ViewController(QStringLiteral("OrderRateViewCtrl"), parent)
{
    m_stepperValue = new StepperValue(this);
    m_stepperController = new StepperController(this);
    // The model is attached here, before loadView binds the controls to its fields. Model,
    // controller and validator are children of this object, so Qt deletes them with it.
    m_stepperController->setStpModelObj(m_stepperValue);
    m_rateValueValidation = new ValidateWithCustomeFormat(this);
}

OrderRateViewCtrl::~OrderRateViewCtrl() = default;

bool OrderRateViewCtrl::referenceOf(qint64 condition, bool isSell, double bid, double ask, double *reference,
                                    bool *isLimit)
{
    // Limits are measured from the price on the order's own side: with bid 150.000 and ask
    // 150.003, a sell starts from 150.000 and a buy from 150.003.
    if (isLimitCondition(condition)) {
        *reference = isSell ? bid : ask;
        *isLimit = true;
        return true;
    }
    // Must come before the isStopCondition test, which accepts 17 too and would choose the other
    // price. With bid 150.000 and ask 150.003, a sell under 17 starts from 150.003.
    if (condition == 17) {
        *reference = isSell ? ask : bid;
        *isLimit = false;
        return true;
    }
    // Only 3 and 12 get this far.
    if (isStopCondition(condition)) {
        *reference = isSell ? bid : ask;
        *isLimit = false;
        return true;
    }
    // The outputs are left untouched for an unknown condition, so callers must check the result
    // before using them.
    return false;
}

void OrderRateViewCtrl::loadView()
{
    m_rows = RateInputRows::build(this, int(kMaximumDistance));
    // Field and label of a row share one model field, so a single write to StepperValue serves
    // whichever of them is visible. The two steppers are bound to the numbers in the same way.
    m_stepperController->bindText(m_rows.tfRate, StepperValue::Field::rateStrValue1);
    m_stepperController->bindText(m_rows.lblRate, StepperValue::Field::rateStrValue1);
    m_stepperController->bindNumber(m_rows.stepperRate, StepperValue::Field::rateFloatValue1);
    m_stepperController->bindText(m_rows.tfRateSpace, StepperValue::Field::rateDiffStrValue1);
    m_stepperController->bindText(m_rows.lblRateSpace, StepperValue::Field::rateDiffStrValue1);
    m_stepperController->bindNumber(m_rows.stepperRateSpace, StepperValue::Field::rateDiffIntValue1);

    connect(m_rows.radioRate, &RadioMatrix::activated, this, [this] { doSelectionRadioRate(m_rows.radioRate); });
    for (QPushButton *button : {m_rows.btnChangeToRateDiff, m_rows.btnChangeToRate})
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRateAndRateDiff(button); });
    for (QPushButton *button : {m_rows.btnRateDefault, m_rows.btnRatePlus100, m_rows.btnRateMinus100})
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRate(button); });
    for (QPushButton *button : {m_rows.btnRateSpaceDefault, m_rows.btnRateSpacePlus100, m_rows.btnRateSpaceMinus100})
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRateSpace(button); });
    connect(m_rows.stepperRate, &ArrowStepper::clicked, this, [this] { clickStepperRate(m_rows.stepperRate); });
    connect(m_rows.stepperRateSpace, &ArrowStepper::clicked, this,
            [this] { clickStepperRateSpace(m_rows.stepperRateSpace); });
    for (TextFieldCatchScrollWheel *field : {m_rows.tfRate, m_rows.tfRateSpace}) {
        // Only the user's typing raises textEdited. Texts that the binding sets in the field do
        // not come back here as input.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        connect(field, &TextFieldCatchScrollWheel::editingEnded, this,
                [this, field] { controlTextDidEndEditing(field); });
        field->setCommandHandler(
            [this, field](TextFieldCatchScrollWheel::Command command) { return control(field, command); });
    }
}

void OrderRateViewCtrl::awakeFromNib()
{
    // Starts from a copy of the shared settings; a fill replaces it with the settings passed in,
    // or with the shared object if there are none.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    for (QWidget *label : {static_cast<QWidget *>(m_rows.lblRate), static_cast<QWidget *>(m_rows.lblRateSpace)})
        setTextColour(label, ColorDataBases::colorString());
    m_rows.radioRate->setTextColor(ColorDataBases::colorString());
    m_rows.tfRate->setTextFieldDelegate(this);
    m_rows.tfRateSpace->setTextFieldDelegate(this);
    m_rows.radioRate->setCell(0, 0, kRadioRate, localizedString(QStringLiteral("ORD_Rate")));
    m_rows.radioRate->setCell(1, 0, kRadioRateDiff, localizedString(QStringLiteral("ORD_Rate_pip")));
    // Comes after both setCell calls because selectRadioRateByTag ignores tags other than 10 and
    // 11. A delegate that is already set is notified by this first selection too.
    doSelectionRadioRate(m_rows.radioRate);
    m_rows.btnRateDefault->setText(localizedString(QStringLiteral("ORD_BTN_Current")));
    m_rows.btnRateSpaceDefault->setText(localizedString(QStringLiteral("ORD_BTN_Default")));
}

// ---- Filling -------------------------------------------------------------------

void OrderRateViewCtrl::buildDataRateOrderWithCurrencyPair(const QString &currencyPair, bool isSelectionCPair,
                                                           bool isRefresh, qint64 exeConditionTag, qint32 rateType,
                                                           qint32 localDecimal, qint32 isSellBuyType, double bidValue,
                                                           double askValue,
                                                           const std::shared_ptr<OpenOrderParam> &orderParam,
                                                           const std::shared_ptr<OrderSettings> &orderSettings)
{
    // Makes sure the rows exist, since the mode is read from the radio further down.
    view();
    m_currencyPair = currencyPair;
    // Kept along with side, type and prices because recalculate() and controlOco2 work from these
    // members after the fill has returned.
    m_secondDropDownValue = exeConditionTag;
    m_isSell = isSellBuyType == OrderWireCode::Sell;
    m_rateTYPE = rateType;
    m_bidValue = bidValue;
    m_askValue = askValue;
    m_localOrderSettings = orderSettings ? orderSettings : OrderSettings::getOrderSettings();
    // Must precede the calculations below: they need the digits, the format and the maximum that
    // it sets.
    selectCurrency(localDecimal, bidValue, askValue);

    // An empty text in either field marks a form that has not been filled yet, and it gets the
    // defaults even if the pair is not new.
    const bool hasBothTexts =
        isNonEmptyText(m_stepperValue->rateStrValue1()) && isNonEmptyText(m_stepperValue->rateDiffStrValue1());
    if (isSelectionCPair || !hasBothTexts) {
        const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(currencyPair);
        // The settings are keyed by symbol code, not by the pair text shown to the user.
        const auto row = m_localOrderSettings->getSettingsWithCurrencyCode(code);
        const WholeNumberStepperValue *margin = nullptr;
        if (isStopCondition(exeConditionTag))
            margin = row ? &row->stoplossMargin : nullptr;
        else if (isLimitCondition(exeConditionTag))
            margin = row ? &row->limitMargin : nullptr;
        else
            return;
        // A missing settings row gives a distance of 0 with an empty text. A condition that is
        // neither stop nor limit has already left the whole method, so neither the indicated rate
        // nor the final calculation is reached.
        m_stepperValue->setRateDiffIntValue1(margin ? margin->valueNum : 0);
        m_stepperValue->setRateDiffStrValue1(margin ? margin->value : QString());
        // Puts the rate at the default distance from the current price. In rate mode the last call
        // of this method then measures the distance from that rate.
        setRate1Value(exeConditionTag, m_isSell);
    }

    // A rate handed over by the opener is used once: setting it to 0 keeps a later fill with the
    // same orderParam from overwriting what the user has entered since. A refresh skips this block
    // and leaves the rate pending.
    if (!isRefresh && orderParam && orderParam->rateIndicate > 0) {
        m_stepperValue->setRateFloatValue1(orderParam->rateIndicate);
        orderParam->rateIndicate = 0;
        writeRateText();
    }
    // In rate mode the rate stays and the distance follows the new prices; in distance mode it is
    // the other way round.
    calculateRateAndRateDiff(m_isSell, isRateMode() ? 0 : 1, rateType, exeConditionTag);
}

// Sets up digits, step, bounds and prices for a pair. The rate and distance, and their texts, are
// not recalculated here; the caller has to do that afterwards.
void OrderRateViewCtrl::selectCurrency(qint32 localDecimal, double bidValue, double askValue)
{
    view();
    m_localDecimal = localDecimal;
    m_format = OrderRateRules::rateFormat(localDecimal);
    m_rateMaximum = OrderRateRules::rateMaximum(localDecimal);
    m_rows.stepperRate->setIncrement(rateStep());
    m_rows.stepperRate->setMaxValue(m_rateMaximum);
    m_bidValue = bidValue;
    m_askValue = askValue;
    setValidationInputText();
}

void OrderRateViewCtrl::setValidationInputText()
{
    // Integer and decimal digits add up to ten: 3 decimals leave 7 for the integer part.
    m_rateValueValidation->setNumberFormat(OrderRateRules::inputPattern(10 - m_localDecimal, m_localDecimal));
    m_rows.tfRate->setValidator(m_rateValueValidation);
    m_rows.tfRateSpace->setValidator(m_rateValueValidation);
}

// ---- Recalculation -------------------------------------------------------------

void OrderRateViewCtrl::calculateRateAndRateDiff(bool isSell, qint32 calRateType, qint32 rateType, qint64 excutionType)
{
    // 0 derives the distance from the rate, 1 the rate from the distance, and 2 first loads the
    // default distance and then derives the rate. Other codes do nothing.
    switch (calRateType) {
    case 0:
        if (rateType == 1 || rateType == 2)
            calcRateDiff(isSell, rateType, excutionType);
        break;
    case 1:
        calcRate(isSell, rateType, excutionType);
        break;
    case 2:
        // Has to run before calcRate, which reads the distance stored here.
        setDataForRateFromSetting(rateType, excutionType);
        calcRate(isSell, rateType, excutionType);
        break;
    default:
        break;
    }
}

// Types other than 1 and 2 leave the rate as it is.
void OrderRateViewCtrl::calcRate(bool isSell, qint32 rateType, qint64 excutionType)
{
    if (rateType == 1)
        setRate1Value(excutionType, isSell);
    else if (rateType == 2)
        setRate2Value(excutionType, isSell);
}

void OrderRateViewCtrl::calcRateDiff(bool isSell, qint32 rateType, qint64 excutionType)
{
    if (rateType == 1)
        setRateDiff1Value(excutionType, isSell);
    else if (rateType == 2)
        setRateDiff2Value(excutionType, isSell);
}

void OrderRateViewCtrl::setRate1Value(qint64 excutionType, bool isSell)
{
    double reference = 0;
    bool isLimit = false;
    // For an unknown condition the stored rate and m_isLimitType stay unchanged, and below only
    // the text may be written again.
    if (referenceOf(excutionType, isSell, m_bidValue, m_askValue, &reference, &isLimit)) {
        m_isLimitType = isLimit;
        // Side and limit flag tell the price function in which direction from the reference the
        // distance is applied.
        m_stepperValue->setRateFloatValue1(priceOffsetByPips(clampedPips(m_stepperValue->rateDiffIntValue1()),
                                                             m_localDecimal, sideCode(isSell), isLimit, reference));
    }
    // A rate refused by isLimitRate is still stored; only its text is not rewritten, so the last
    // text stays on display.
    if (!isLimitRate(m_stepperValue->rateFloatValue1()))
        writeRateText();
}

// Type 2 follows the rule of type 1. What can differ is the side: controlOco2 passes m_isSell2.
void OrderRateViewCtrl::setRate2Value(qint64 excutionType, bool isSell)
{
    setRate1Value(excutionType, isSell);
}

// The reverse of setRate1Value: the rate is the input, and the distance is measured from the same
// reference price.
void OrderRateViewCtrl::setRateDiff1Value(qint64 excutionType, bool isSell)
{
    double reference = 0;
    bool isLimit = false;
    if (referenceOf(excutionType, isSell, m_bidValue, m_askValue, &reference, &isLimit)) {
        m_isLimitType = isLimit;
        // The side and limit flag are passed along because the same two prices can count as
        // forwards for one kind of order and backwards for another.
        m_stepperValue->setRateDiffIntValue1(
            pipsBetweenPrices(m_localDecimal, sideCode(isSell), isLimit, m_stepperValue->rateFloatValue1(), reference));
    }
    // As with the rate, a distance outside the limits is stored but its text is left alone.
    if (!isLimitRateSpace(m_stepperValue->rateDiffIntValue1()))
        writeDistanceText();
}

void OrderRateViewCtrl::setRateDiff2Value(qint64 excutionType, bool isSell)
{
    setRateDiff1Value(excutionType, isSell);
}

void OrderRateViewCtrl::setDataForRateFromSetting(qint32 rateType, qint64 executionType)
{
    // Covers a call made before a fill or awakeFromNib has provided settings.
    if (!m_localOrderSettings)
        m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    // Only type 1 takes its distance from the settings; another type keeps the current one.
    if (rateType != 1)
        return;
    const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(m_currencyPair);
    const auto row = m_localOrderSettings->getSettingsWithCurrencyCode(code);
    const WholeNumberStepperValue *margin = nullptr;
    if (isStopCondition(executionType))
        margin = row ? &row->stoplossMargin : nullptr;
    else if (isLimitCondition(executionType))
        margin = row ? &row->limitMargin : nullptr;
    else
        return;
    // Number and text are set together so that field, label and stepper agree. Without a settings
    // row they become 0 and an empty text; for an unknown condition the method has already
    // returned.
    m_stepperValue->setRateDiffIntValue1(margin ? margin->valueNum : 0);
    m_stepperValue->setRateDiffStrValue1(margin ? margin->value : QString());
}

void OrderRateViewCtrl::controlOco2(bool isLoadDefault, qint32 sellBuyType2)
{
    // The side is remembered, so the overload without a side can be called later, for instance
    // after new prices, and still calculate for the same order.
    m_isSell2 = sellBuyType2 == OrderWireCode::Sell;
    controlOco2(isLoadDefault);
}

void OrderRateViewCtrl::controlOco2(bool isLoadDefault)
{
    view();
    // Uses the second side with type 2, but the condition, prices and distance are those already
    // stored, so a fill has to come first.
    calculateRateAndRateDiff(m_isSell2, isLoadDefault ? 2 : (isRateMode() ? 0 : 1), 2, m_secondDropDownValue);
}

// ---- Mode ----------------------------------------------------------------------

bool OrderRateViewCtrl::isRateMode() const
{
    // The radio is the only record of the mode. There is no separate flag that could get out of
    // step, but the view must be loaded before this is called.
    return m_rows.radioRate->selectedTag() == kRadioRate;
}

void OrderRateViewCtrl::selectRadioRateByTag(int tag)
{
    view();
    // An unknown tag changes nothing, so the controls of the last valid mode remain.
    if (tag != kRadioRate && tag != kRadioRateDiff)
        return;
    m_rows.radioRate->selectCellWithTag(tag);
    const bool rateMode = tag == kRadioRate;
    // The value being entered gets a field and a stepper; the derived one gets a label and the
    // button that makes it the entered one. The default and hundred buttons work only in their own
    // mode.
    m_rows.tfRate->setVisible(rateMode);
    m_rows.stepperRate->setVisible(rateMode);
    m_rows.lblRateSpace->setVisible(rateMode);
    m_rows.btnChangeToRate->setVisible(rateMode);
    m_rows.lblRate->setVisible(!rateMode);
    m_rows.tfRateSpace->setVisible(!rateMode);
    m_rows.stepperRateSpace->setVisible(!rateMode);
    m_rows.btnChangeToRateDiff->setVisible(!rateMode);
    for (QPushButton *button : {m_rows.btnRateDefault, m_rows.btnRatePlus100, m_rows.btnRateMinus100})
        button->setEnabled(rateMode);
    for (QPushButton *button : {m_rows.btnRateSpaceDefault, m_rows.btnRateSpacePlus100, m_rows.btnRateSpaceMinus100})
        button->setEnabled(!rateMode);
}

void OrderRateViewCtrl::doSelectionRadioRate(RadioMatrix *radio)
{
    if (!radio)
        return;
    selectRadioRateByTag(radio->selectedTag());
    // The new mode is on screen before the delegate hears of it, and it is asked to move the focus
    // last.
    if (m_delegate) {
        m_delegate->selectRadioRateWithObject(radio);
        m_delegate->makeFirstResponderWithObject(radio);
    }
}

void OrderRateViewCtrl::clickChangeRateAndRateDiff(QAbstractButton *sender)
{
    // Each button leads to the mode its name does not suggest: btnChangeToRateDiff, shown in
    // distance mode, selects the rate, and btnChangeToRate, shown in rate mode, selects the
    // distance.
    if (sender == m_rows.btnChangeToRateDiff)
        m_rows.radioRate->selectCellWithTag(kRadioRate);
    else if (sender == m_rows.btnChangeToRate)
        m_rows.radioRate->selectCellWithTag(kRadioRateDiff);
    // Takes the same path as a click on the radio itself, so controls and delegate are updated
    // alike.
    doSelectionRadioRate(m_rows.radioRate);
}

// ---- User actions --------------------------------------------------------------

double OrderRateViewCtrl::rateStep() const
{
    return OrderRateRules::pipStep(m_localDecimal);
}

double OrderRateViewCtrl::distanceStep() const
{
    // Falls back to 1 while the row has no stepper yet.
    return m_rows.stepperRateSpace ? m_rows.stepperRateSpace->increment() : 1.0;
}

// Derives the value that is not being entered, for this order's own side: the distance in rate
// mode, the rate in distance mode.
void OrderRateViewCtrl::recalculate()
{
    calculateRateAndRateDiff(m_isSell, isRateMode() ? 0 : 1, m_rateTYPE, m_secondDropDownValue);
}

void OrderRateViewCtrl::writeRateText()
{
    m_stepperValue->setRateStrValue1(OrderRateRules::formatRate(m_format, m_stepperValue->rateFloatValue1()));
}

void OrderRateViewCtrl::writeDistanceText()
{
    m_stepperValue->setRateDiffStrValue1(platform::format(QStringLiteral("%d"), m_stepperValue->rateDiffIntValue1()));
}

void OrderRateViewCtrl::clickChangeRate(QAbstractButton *sender)
{
    const double rate = m_stepperValue->rateFloatValue1();
    switch (RateInputRows::tagOf(sender)) {
    case kButtonDefault: {
        // Picks the price that referenceOf measures from: the order's own side, or the opposite
        // one for condition 17.
        const bool other = m_secondDropDownValue == 17;
        const double price = m_isSell ? (other ? m_askValue : m_bidValue) : (other ? m_bidValue : m_askValue);
        m_stepperValue->setRateFloatValue1(price);
        break;
    }
    case kButtonPlus100:
        // Both hundred buttons stay within 0 and m_rateMaximum. If a hundred steps come to 0.100,
        // a rate of 0.050 goes down to 0 and not to -0.050.
        m_stepperValue->setRateFloatValue1(std::min(rate + 100 * rateStep(), m_rateMaximum));
        break;
    case kButtonMinus100:
        m_stepperValue->setRateFloatValue1(std::max(rate - 100 * rateStep(), 0.0));
        break;
    default:
        return;
    }
    // In rate mode recalculate() writes only the distance text, so the text of the rate itself has
    // to be written here.
    writeRateText();
    recalculate();
    rateIsChanged();
}

void OrderRateViewCtrl::clickChangeRateSpace(QAbstractButton *sender)
{
    const qint64 distance = m_stepperValue->rateDiffIntValue1();
    const qint64 hundred = qint64(100 * distanceStep());
    switch (RateInputRows::tagOf(sender)) {
    case kButtonDefault:
        m_stepperValue->setRateDiffIntValue1(0);
        break;
    case kButtonPlus100:
        // A negative distance is brought to 0 by either button instead of being stepped: from -30,
        // plus gives 0 and not 70. Otherwise the result is held between 0 and kMaximumDistance.
        m_stepperValue->setRateDiffIntValue1(
            distance < 0 ? 0 : std::clamp<qint64>(distance + hundred, 0, kMaximumDistance));
        break;
    case kButtonMinus100:
        m_stepperValue->setRateDiffIntValue1(distance < 0 ? 0 : std::max<qint64>(distance - hundred, 0));
        break;
    default:
        return;
    }
    writeDistanceText();
    recalculate();
    rateDiffIsChanged();
}

void OrderRateViewCtrl::clickStepperRate(ArrowStepper *)
{
    // The stepper is bound to the rate in the model, so the new value is already there and the
    // argument is not needed.
    recalculate();
    writeRateText();
    rateIsChanged();
}

void OrderRateViewCtrl::clickStepperRateSpace(ArrowStepper *)
{
    // The bound stepper may have gone below 0. This is put right before recalculate(), which would
    // otherwise derive a rate from a negative distance.
    if (m_stepperValue->rateDiffIntValue1() < 0)
        m_stepperValue->setRateDiffIntValue1(0);
    recalculate();
    writeDistanceText();
    rateDiffIsChanged();
}

void OrderRateViewCtrl::onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender)
{
    if (sender == m_rows.tfRate) {
        const double rate = m_stepperValue->rateFloatValue1();
        bool changed = false;
        // A negative delta raises the rate, a positive one lowers it.
        if (deltaY < 0 && !isMaximumRate(rate)) {
            m_stepperValue->setRateFloatValue1(rate + rateStep());
            changed = true;
        } else if (deltaY > 0 && !isMinimumRate(rate)) {
            m_stepperValue->setRateFloatValue1(rate - rateStep());
            changed = true;
        }
        if (changed)
            writeRateText();
        // Runs even when a bound stopped the change, so the delegate may be told of a rate that is
        // the same as before.
        recalculate();
        rateIsChanged();
    } else if (sender == m_rows.tfRateSpace) {
        const qint64 distance = m_stepperValue->rateDiffIntValue1();
        const qint64 step = qint64(distanceStep());
        qint64 next = distance;
        if (deltaY < 0 && !isMaximumLot(distance))
            next = distance + step;
        else if (deltaY > 0 && !isMinimumLot(distance))
            next = distance - step;
        // Keeps the distance from going below 0 when the step is larger than what is left: 3 less
        // 10 gives 0.
        m_stepperValue->setRateDiffIntValue1(std::max<qint64>(next, 0));
        writeDistanceText();
        recalculate();
        rateDiffIsChanged();
    }
}

bool OrderRateViewCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    // The wheel event counts as handled even if the sender is neither of the two fields or the
    // value was at its bound.
    onTextFieldScrollWheelWithSender(TextFieldCatchScrollWheel::verticalDelta(event), sender);
    return true;
}

bool OrderRateViewCtrl::control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    // Other commands are returned as not handled.
    if (command != Command::MoveUp && command != Command::MoveDown)
        return false;
    const bool up = command == Command::MoveUp;
    if (field == m_rows.tfRate) {
        const double rate = m_stepperValue->rateFloatValue1();
        // At a bound the key is reported as not handled and the delegate hears nothing, unlike
        // with the wheel.
        if (up ? isMaximumRate(rate) : isMinimumRate(rate))
            return false;
        m_stepperValue->setRateFloatValue1(up ? rate + rateStep() : rate - rateStep());
        writeRateText();
        recalculate();
        rateIsChanged();
        return true;
    }
    if (field == m_rows.tfRateSpace) {
        const qint64 distance = m_stepperValue->rateDiffIntValue1();
        if (up ? isMaximumLot(distance) : isMinimumLot(distance))
            return false;
        const qint64 step = qint64(distanceStep());
        m_stepperValue->setRateDiffIntValue1(std::max<qint64>(up ? distance + step : distance - step, 0));
        writeDistanceText();
        recalculate();
        rateDiffIsChanged();
        return true;
    }
    return false;
}

void OrderRateViewCtrl::controlTextDidChange(QLineEdit *field)
{
    if (field == m_rows.tfRate) {
        // Read as a double: a single-precision reading would change rates
        // with many integer digits (100000.123 became 100000.125).
        m_stepperValue->setRateStrValue1(field->text());
        m_stepperValue->setRateFloatValue1(CustomNSFormatter::leadingDouble(field->text()));
        // In rate mode this writes only the distance text, so what the user is typing is not
        // reformatted under the cursor. The distance branch relies on the same split.
        recalculate();
        rateIsChanged();
    } else if (field == m_rows.tfRateSpace) {
        m_stepperValue->setRateDiffStrValue1(field->text());
        m_stepperValue->setRateDiffIntValue1(CustomNSFormatter::leadingInteger(field->text()));
        recalculate();
        rateDiffIsChanged();
    }
}

void OrderRateViewCtrl::controlTextDidEndEditing(QLineEdit *)
{
    // Replaces both texts, whichever field was left, with the formatted numbers. Nothing is
    // recalculated or reported, because controlTextDidChange did that with each edit.
    writeRateText();
    m_stepperValue->setRateDiffStrValue1(platform::format(QStringLiteral("%ld"), m_stepperValue->rateDiffIntValue1()));
}

// Called after user edits only. The fill methods and controlOco2 do not come through here, so a
// delegate can refill this view in response without being called again for the rate.
void OrderRateViewCtrl::rateIsChanged()
{
    if (m_delegate)
        m_delegate->rateIsChanged();
}

void OrderRateViewCtrl::rateDiffIsChanged()
{
    if (m_delegate)
        m_delegate->rateDiffIsChanged();
}
