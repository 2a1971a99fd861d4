/*
 * Keeps an order's rate and its pip distance from m_orderRate in step, and shows the pips and yen
 * that follow from them. buildDataRate2WithCurrencyPair stores the prices and conditions, then
 * picks one recalculation by the first order's condition, the radio and whether the pair is new.
 * Edits by button, stepper, wheel, key or typing first set m_rateDouble or m_rateDiffDouble, then
 * call calculateByRate or calculateByRateDiff to derive the other. The numbers are what is
 * computed with; the texts are only written from them or taken over as typed. The controls exist
 * only once the view is loaded, so the fill calls view() first and the calculators return early
 * without it.
 */
#include "orders/inputs/OrderRateView2Ctrl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/LocalizedText.h"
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
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/WidgetColors.h"

namespace {

// Conditions for which a distance and an earning are worked out. With another one calculateByRate
// keeps the old distance and shows an earning of 0.
bool isComputedCondition(qint64 condition)
{
    return condition == 2 || condition == 3 || condition == 17;
}

// Prints without decimals. finishCalculation rounds with roundToDigits before calling it, so the
// stored distance and its text agree.
QString wholeText(double value)
{
    return platform::format(QStringLiteral("%.0f"), value);
}

} // namespace

OrderRateView2Ctrl::OrderRateView2Ctrl(QWidget *parent)
    : ViewController(QStringLiteral("OrderRateView2Ctrl"), parent)
{
    // Made here and not in loadView, because setValidationInputText sets its number format even
    // while no view is loaded. As a child of this controller it is deleted by Qt.
    m_rateValueValidation = new ValidateWithCustomeFormat(this);
}

OrderRateView2Ctrl::~OrderRateView2Ctrl() = default;

void OrderRateView2Ctrl::loadView()
{
    // The cast to int loses nothing: 999999999 is below the 32-bit maximum of 2147483647.
    m_rows = RateInputRows::build(this, int(kMaximumDistance));
    auto *grid = m_rows.grid;

    auto *result = new QHBoxLayout;
    m_lblPipsTitle = new QLabel(this);
    m_lblPipsNumber = new QLabel(this);
    m_lblPipsNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblPipsNumber->setMinimumWidth(60);
    m_lblPips = new QLabel(QStringLiteral("pips"), this);
    m_lblNumber = new QLabel(this);
    m_lblNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblNumber->setMinimumWidth(80);
    m_lblTitle = new QLabel(QStringLiteral("JPY"), this);
    result->addWidget(m_lblPipsTitle);
    result->addWidget(m_lblPipsNumber);
    result->addWidget(m_lblPips);
    result->addWidget(m_lblNumber);
    result->addWidget(m_lblTitle);
    result->addStretch(1);
    // Grid row 2 lies under the two rate rows 0 and 1, and the result line spans six columns.
    grid->addLayout(result, 2, 0, 1, 6);

    connect(m_rows.radioRate, &RadioMatrix::activated, this, [this] { doSelectionRadioRate(m_rows.radioRate); });
    for (QPushButton *button : {m_rows.btnChangeToRateDiff, m_rows.btnChangeToRate})
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRateAndRateDiff(button); });
    for (QPushButton *button : {m_rows.btnRateDefault, m_rows.btnRatePlus100, m_rows.btnRateMinus100})
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRate(button); });
    for (QPushButton *button : {m_rows.btnRateSpaceDefault, m_rows.btnRateSpacePlus100, m_rows.btnRateSpaceMinus100})
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRateSpace(button); });
    // The steppers hold rateDouble and rateDiffDouble: the value first, then the action.
    connect(m_rows.stepperRate, &ArrowStepper::clicked, this, [this] {
        setRateDouble(m_rows.stepperRate->value());
        clickStepperRate(m_rows.stepperRate);
    });
    connect(m_rows.stepperRateSpace, &ArrowStepper::clicked, this, [this] {
        setRateDiffDouble(m_rows.stepperRateSpace->value());
        clickStepperRateSpace(m_rows.stepperRateSpace);
    });
    for (TextFieldCatchScrollWheel *field : {m_rows.tfRate, m_rows.tfRateSpace}) {
        // textEdited fires for the user's typing only, not for setText. With textChanged, a text
        // written by setRateStr or setRateDiffStr would come back as input and start another
        // calculation.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        connect(field, &TextFieldCatchScrollWheel::editingEnded, this,
                [this, field] { controlTextDidEndEditing(field); });
        field->setCommandHandler(
            [this, field](TextFieldCatchScrollWheel::Command command) { return control(field, command); });
        field->setTextFieldDelegate(this);
    }
}

// Uses the radio, buttons and labels directly, so loadView must have run before it.
void OrderRateView2Ctrl::awakeFromNib()
{
    // A private copy of the shared settings, held until the first fill replaces the pointer with
    // the settings passed in or with the shared object itself.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    const OptionalColor label = ColorDataBases::colorString();
    m_rows.radioRate->setTextColor(label);
    m_rows.radioRate->setCell(0, 0, kRadioRate, localizedString(QStringLiteral("ORD_Rate")));
    m_rows.radioRate->setCell(1, 0, kRadioRateDiff, localizedString(QStringLiteral("Pips_Diff")));
    m_rows.btnRateDefault->setText(localizedString(QStringLiteral("ORD_BTN_Current")));
    m_rows.btnRateSpaceDefault->setText(localizedString(QStringLiteral("ORD_BTN_Default")));
    for (QLabel *text :
         {m_rows.lblRate, m_rows.lblRateSpace, m_lblPipsTitle, m_lblPipsNumber, m_lblNumber, m_lblPips, m_lblTitle})
        setTextColour(text, label);
    m_lblPipsTitle->setText(localizedString(QStringLiteral("CLO_Label_Profit_Loss")));
    // -1 matches neither radio tag, so updateBtnState falls through to the first order's
    // condition. A tag set before this point is lost, so changeOrderDiableRadioRateTag belongs
    // after loading.
    m_disableTag = -1;
    updateBtnState();
}

// ---- Values, shown by the controls bound to them -----------------------------

void OrderRateView2Ctrl::setRateStr(const OptionalText &text)
{
    // The text is kept even without a view, so rateStr() is valid before the controls exist.
    m_rateStr = text;
    if (!isViewLoaded())
        return;
    const QString shown = textOrEmpty(text);
    // QLineEdit::setText moves the cursor to the end and clears the undo history, so an equal text
    // is not written again.
    if (m_rows.tfRate->text() != shown)
        m_rows.tfRate->setText(shown);
    m_rows.lblRate->setText(shown);
}

// The stepper has to follow each change of the rate: its click handler copies the stepper's value
// back into m_rateDouble, and a stale stepper would make the next arrow click start from an old
// rate.
void OrderRateView2Ctrl::setRateDouble(double rate)
{
    m_rateDouble = rate;
    if (isViewLoaded())
        m_rows.stepperRate->setValue(rate);
}

void OrderRateView2Ctrl::setRateDiffStr(const OptionalText &text)
{
    m_rateDiffStr = text;
    if (!isViewLoaded())
        return;
    const QString shown = textOrEmpty(text);
    if (m_rows.tfRateSpace->text() != shown)
        m_rows.tfRateSpace->setText(shown);
    m_rows.lblRateSpace->setText(shown);
}

// Mirrors the distance into its stepper for the same reason as setRateDouble. The value is stored
// as given; limits are applied by the callers.
void OrderRateView2Ctrl::setRateDiffDouble(double distance)
{
    m_rateDiffDouble = distance;
    if (isViewLoaded())
        m_rows.stepperRateSpace->setValue(distance);
}

// ---- Filling -------------------------------------------------------------------

void OrderRateView2Ctrl::buildDataRate2WithCurrencyPair(const QString &cPair, bool isSelectionCPair,
                                                        qint64 localDecimal, double lotNumber, qint64 exeCondition,
                                                        double orderRate, qint64 sellBuy2, qint64 exeCondition2,
                                                        double bidValue, double askValue,
                                                        const std::shared_ptr<OrderSettings> &orderSettings)
{
    // Loads the controls on first use. The lines below use m_rows without a check.
    view();
    m_cPair = cPair;
    m_isSelectCPair = isSelectionCPair;
    m_localDecimal = localDecimal;
    m_lotNumber = lotNumber;
    // Both flags compare with the previous condition, so they must be taken before m_exeCondition
    // is overwritten. They are true only on the fill that changes to market (1) or trail (9), not
    // on later fills with the same condition.
    const bool becameMarket = exeCondition == 1 && m_exeCondition != 1;
    const bool becameTrail = exeCondition == 9 && m_exeCondition != 9;
    m_exeCondition = exeCondition;
    m_orderRate = orderRate;
    m_sellBuy2 = sellBuy2;
    m_exeCondition2 = exeCondition2;
    m_bidValue = bidValue;
    m_askValue = askValue;
    m_localOrderSettings = orderSettings ? orderSettings : OrderSettings::getOrderSettings();

    // Builds a format from a format: %% gives a plain percent sign and %ld the digits, so 3 digits
    // give "%.3f".
    m_format = platform::format(QStringLiteral("%%.%ldf"), localDecimal);
    m_rateMaximum = OrderRateRules::rateMaximum(int(localDecimal));
    m_rows.stepperRate->setIncrement(rateStep());
    m_rows.stepperRate->setMaxValue(m_rateMaximum);
    setValidationInputText();
    // Reads m_exeCondition, so it must come after the assignments above.
    updateBtnState();

    const bool firstAtMarket = exeCondition == 1;
    if (firstAtMarket || exeCondition == 9) {
        // The first order's condition dictates the mode here, so the radio is moved to it whatever
        // the user had chosen. The delegate is told on each such fill, not only when the mode
        // changes.
        m_rows.radioRate->selectCellWithTag(firstAtMarket ? kRadioRate : kRadioRateDiff);
        selectRadioRateByTag(m_rows.radioRate->selectedTag());
        if (firstAtMarket ? becameMarket : becameTrail) {
            // Only on the change to market or trail does the rate start from the current price.
            // Later fills with fresh prices leave a rate the user has entered since then, unless
            // the pair is new or the distance mode derives it again.
            setRateDouble(priceOnOwnSide());
            showRate(m_rateDouble);
        }
        // The first order deals on the other side of the market.
        m_orderRate = m_sellBuy2 == OrderWireCode::Sell ? m_askValue : m_bidValue;
        // By now the orderRate argument has been replaced by the ask for a sell and the bid for a
        // buy, so the results below follow the prices of each fill.
        if (firstAtMarket) {
            if (isSelectionCPair)
                reCalculateAllRateInMarket(true);
            else
                calculateByRate();
        } else {
            if (isSelectionCPair)
                reCalculateAllRateInTrail();
            else
                calculateByRateDiff();
        }
        return;
    }
    // For other first orders the radio decides. In distance mode the distance stays and the rate
    // is derived again, even for a new pair; in rate mode a new pair loads the default distance
    // and an old pair keeps its rate.
    if (m_rows.radioRate->selectedTag() == kRadioRateDiff)
        calculateByRateDiff();
    else if (isSelectionCPair)
        reCalculateAllRateInMarket(false);
    else
        calculateByRate();
}

// Takes effect at once. A tag other than 10 and 11, such as -1, gives the choice back to the first
// order's condition and the radio.
void OrderRateView2Ctrl::changeOrderDiableRadioRateTag(qint32 tag)
{
    m_disableTag = tag;
    updateBtnState();
}

void OrderRateView2Ctrl::setValidationInputText()
{
    const int digits = int(m_localDecimal);
    // Ten digits are shared between the two parts: with 3 decimals the pattern gets 7 and 3, with
    // 5 decimals 5 and 5.
    m_rateValueValidation->setNumberFormat(OrderRateRules::inputPattern(10 - digits, digits));
    if (!isViewLoaded())
        return;
    // Both fields share one validator object, so a new number format applies to the distance field
    // as well as to the rate field.
    m_rows.tfRate->setValidator(m_rateValueValidation);
    m_rows.tfRateSpace->setValidator(m_rateValueValidation);
}

// Decides which mode is usable and shows its controls. The switched off tag is tested first and so
// beats the first order's condition: tag 11 gives RateOnly even after a trailing first order. The
// radio's own selection is read but not changed here.
void OrderRateView2Ctrl::updateBtnState()
{
    if (!isViewLoaded())
        return;
    enum class Forced { None, RateOnly, DistanceOnly };
    Forced forced = Forced::None;
    if (m_disableTag == kRadioRateDiff)
        forced = Forced::RateOnly;
    else if (m_disableTag == kRadioRate)
        forced = Forced::DistanceOnly;
    else if (m_exeCondition == 1)
        forced = Forced::RateOnly;
    else if (m_exeCondition == 9)
        forced = Forced::DistanceOnly;

    QRadioButton *rateCell = m_rows.radioRate->cellWithTag(kRadioRate);
    QRadioButton *distanceCell = m_rows.radioRate->cellWithTag(kRadioRateDiff);
    // The radio counts only when nothing is forced. A forced mode decides what is visible by
    // itself.
    const bool rateShown =
        forced == Forced::None ? m_rows.radioRate->selectedTag() == kRadioRate : forced == Forced::RateOnly;
    if (rateCell)
        rateCell->setEnabled(forced != Forced::DistanceOnly);
    if (distanceCell)
        distanceCell->setEnabled(forced != Forced::RateOnly);
    m_rows.tfRate->setVisible(rateShown);
    m_rows.stepperRate->setVisible(rateShown);
    m_rows.tfRateSpace->setVisible(!rateShown);
    m_rows.stepperRateSpace->setVisible(!rateShown);
    // With a free choice, the value not being edited appears as a label beside a button that
    // switches to it. With a forced mode there is nothing to switch to, so both labels and both
    // buttons are hidden.
    if (forced == Forced::None) {
        m_rows.lblRateSpace->setVisible(rateShown);
        m_rows.btnChangeToRate->setVisible(rateShown);
        m_rows.lblRate->setVisible(!rateShown);
        m_rows.btnChangeToRateDiff->setVisible(!rateShown);
    } else {
        // The casts give the braced list one element type; QLabel and QPushButton pointers could
        // not be deduced together.
        for (QWidget *hidden :
             {static_cast<QWidget *>(m_rows.lblRate), static_cast<QWidget *>(m_rows.lblRateSpace),
              static_cast<QWidget *>(m_rows.btnChangeToRate), static_cast<QWidget *>(m_rows.btnChangeToRateDiff)})
            hidden->hide();
    }
    for (QPushButton *button : {m_rows.btnRateDefault, m_rows.btnRatePlus100, m_rows.btnRateMinus100})
        button->setEnabled(rateShown);
    for (QPushButton *button : {m_rows.btnRateSpaceDefault, m_rows.btnRateSpacePlus100, m_rows.btnRateSpaceMinus100})
        button->setEnabled(!rateShown);
    m_rows.radioRate->update();
}

// ---- Recalculation -------------------------------------------------------------

double OrderRateView2Ctrl::rateStep() const
{
    return OrderRateRules::pipStep(int(m_localDecimal));
}

// A sell takes the bid, and a side other than sell takes the ask. Condition 17 is not considered
// here, unlike in clickChangeRate.
double OrderRateView2Ctrl::priceOnOwnSide() const
{
    return m_sellBuy2 == OrderWireCode::Sell ? m_bidValue : m_askValue;
}

// Positive means a gain. With 3 digits and a first rate of 150.000, a rate of 150.250 gives 250
// for a sell and -250 for a buy. An unknown side gives 0. The result is not rounded; the callers
// do that.
double OrderRateView2Ctrl::earningPips(double rate) const
{
    const double d = std::pow(10.0, double(m_localDecimal));
    if (m_sellBuy2 == OrderWireCode::Buy)
        return (m_orderRate - rate) * d;
    if (m_sellBuy2 == OrderWireCode::Sell)
        return (rate - m_orderRate) * d;
    return 0;
}

void OrderRateView2Ctrl::showRate(double rate)
{
    setRateStr(OrderRateRules::formatRate(m_format, rate));
}

void OrderRateView2Ctrl::showDistance(double distance)
{
    setRateDiffStr(wholeText(distance));
}

// Common end of the calculations that settle the distance. m_rateDouble must be final before the
// call, because the yen amount is worked out from the two rates and not from the rounded pips.
void OrderRateView2Ctrl::finishCalculation(double distance, double earning)
{
    // Rounding removes the noise of binary fractions, so a product like 249.99999999 is stored and
    // shown as 250.
    setRateDiffDouble(roundToDigits(distance, 0));
    const double pips = roundToDigits(earning, 0);
    const qint64 yen = profitLossInYen(int(m_sellBuy2), m_cPair, m_rateDouble, m_orderRate, m_lotNumber);
    showDistance(m_rateDiffDouble);
    m_lblPipsNumber->setText(wholeText(pips));
    m_lblNumber->setText(wholeText(double(yen)));
}

void OrderRateView2Ctrl::calculateByRate()
{
    // A first rate of 0 means there is nothing to measure from; the texts shown before stay as
    // they are.
    if (m_orderRate == 0 || !isViewLoaded())
        return;
    const double d = std::pow(10.0, double(m_localDecimal));
    double distance = m_rateDiffDouble;
    double earning = 0;
    if (isComputedCondition(m_exeCondition2)) {
        // The distance has no sign; only the earning tells the side. For a sell with 3 digits, a
        // first rate of 150.000 and a rate of 149.900, the distance is 100 and the earning -100.
        distance = std::abs(m_rateDouble - m_orderRate) * d;
        earning = earningPips(m_rateDouble);
    }
    finishCalculation(distance, earning);
}

void OrderRateView2Ctrl::calculateByRateDiff()
{
    if (m_orderRate == 0 || !isViewLoaded())
        return;
    // Turns pips into a price difference: 250 pips with 3 digits are 250 / 1000 = 0.250.
    const double step = m_rateDiffDouble / std::pow(10.0, double(m_localDecimal));
    const bool limit = m_exeCondition2 == 2;
    const bool stop = m_exeCondition2 == 3 || m_exeCondition2 == 17;
    double earning = 0;
    if (limit || stop) {
        // A limit on the earning side of the first order's rate, a stop on the losing side.
        const bool above = (m_sellBuy2 == OrderWireCode::Sell) == limit;
        // above holds for a sell limit and a buy stop. From 150.000 with a step of 0.250, those
        // two land on 150.250, while a buy limit and a sell stop land on 149.750. An unknown side
        // keeps the rate it had.
        if (m_sellBuy2 == OrderWireCode::Buy || m_sellBuy2 == OrderWireCode::Sell)
            setRateDouble(above ? m_orderRate + step : m_orderRate - step);
        earning = earningPips(m_rateDouble);
    }
    // finishCalculation is not used here because it would rewrite the distance text, which is the
    // input in this mode. Only the rate and the results are written.
    const double pips = roundToDigits(earning, 0);
    const qint64 yen = profitLossInYen(int(m_sellBuy2), m_cPair, m_rateDouble, m_orderRate, m_lotNumber);
    showRate(m_rateDouble);
    m_lblPipsNumber->setText(wholeText(pips));
    m_lblNumber->setText(wholeText(double(yen)));
}

void OrderRateView2Ctrl::calculateByRateDiffInTrail()
{
    calculateByRateDiff();
}

void OrderRateView2Ctrl::reCalculateAllRateInMarket(bool isMarket)
{
    if (m_orderRate == 0 || !isViewLoaded())
        return;
    double earning = 0;
    if (isMarket) {
        // The rate becomes the current price, so the earning shows the spread. A sell with bid
        // 150.000, ask 150.003 and 3 digits has a first rate of 150.003 and gives (150.000 -
        // 150.003) x 1000 = -3 pips.
        setRateDouble(priceOnOwnSide());
        if (isComputedCondition(m_exeCondition2))
            earning = earningPips(m_rateDouble);
    } else if (isComputedCondition(m_exeCondition2)) {
        // The settings are keyed by symbol code, so the pair text is translated first. Without a
        // settings row both default distances are 0 and the rate falls on m_orderRate.
        const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(m_cPair);
        const auto pip = m_localOrderSettings ? m_localOrderSettings->getPipSettingsWithCurrencyCode(code) : nullptr;
        const int limitDistance = pip ? pip->closePipLimit.valueNum : 0;
        const int stopDistance = pip ? pip->closePipStoploss.valueNum : 0;
        // Condition 2 takes the limit default; 3 and 17 share the stop default.
        setRateDiffDouble(m_exeCondition2 == 2 ? limitDistance : stopDistance);
        const double step = m_rateDiffDouble / std::pow(10.0, double(m_localDecimal));
        const bool above = (m_sellBuy2 == OrderWireCode::Sell) == (m_exeCondition2 == 2);
        if (m_sellBuy2 == OrderWireCode::Buy || m_sellBuy2 == OrderWireCode::Sell)
            setRateDouble(above ? m_orderRate + step : m_orderRate - step);
        earning = earningPips(m_rateDouble);
    }
    // Called after setRateDouble because it reads m_rateDouble for the yen amount. It does not
    // write the rate text, hence the separate showRate.
    finishCalculation(m_rateDiffDouble, earning);
    showRate(m_rateDouble);
}

void OrderRateView2Ctrl::reCalculateAllRateInTrail()
{
    // m_orderRate is not tested, as nothing below uses it.
    if (!isComputedCondition(m_exeCondition2) || !isViewLoaded())
        return;
    const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(m_cPair);
    const auto pip = m_localOrderSettings ? m_localOrderSettings->getPipSettingsWithCurrencyCode(code) : nullptr;
    const int distance =
        pip ? (m_exeCondition2 == 2 ? pip->closePipLimit.valueNum : pip->closePipStoploss.valueNum) : 0;
    setRateDiffDouble(distance);
    // Pips and yen come from the default distance alone. m_rateDouble is neither read nor changed.
    const qint64 yen = yenAmountOfPriceMove(m_cPair, distance, m_lotNumber);
    showDistance(distance);
    m_lblPipsNumber->setText(wholeText(distance));
    m_lblNumber->setText(wholeText(double(yen)));
}

// ---- Mode and user actions -------------------------------------------------------

void OrderRateView2Ctrl::selectRadioRateByTag(int)
{
    // The controls are brought up to date before the delegate is called, so it finds the new mode
    // already visible.
    updateBtnState();
    if (m_delegate)
        m_delegate->selectRadioRate(m_rows.radioRate, this);
}

void OrderRateView2Ctrl::doSelectionRadioRate(RadioMatrix *radio)
{
    if (!radio)
        return;
    selectRadioRateByTag(radio->selectedTag());
    if (m_delegate)
        m_delegate->makeFirstResponderWithObject(radio);
}

void OrderRateView2Ctrl::clickChangeRateAndRateDiff(QAbstractButton *sender)
{
    // The button names read the other way round: btnChangeToRateDiff is shown in distance mode and
    // leads to the rate, btnChangeToRate is shown in rate mode and leads to the distance.
    if (sender == m_rows.btnChangeToRateDiff)
        m_rows.radioRate->selectCellWithTag(kRadioRate);
    else if (sender == m_rows.btnChangeToRate)
        m_rows.radioRate->selectCellWithTag(kRadioRateDiff);
    doSelectionRadioRate(m_rows.radioRate);
}

void OrderRateView2Ctrl::clickChangeRate(QAbstractButton *sender)
{
    switch (RateInputRows::tagOf(sender)) {
    case 0: {
        // Condition 17 takes the opposite price. With bid 150.000 and ask 150.003, a sell gets
        // 150.003 under 17 and 150.000 otherwise; a buy gets the reverse.
        const bool other = m_exeCondition2 == 17;
        const bool sell = m_sellBuy2 == OrderWireCode::Sell;
        setRateDouble(sell ? (other ? m_askValue : m_bidValue) : (other ? m_bidValue : m_askValue));
        break;
    }
    case 1:
        // The hundred steps stop at m_rateMaximum upwards and at 0 downwards.
        setRateDouble(std::min(m_rateDouble + 100 * rateStep(), m_rateMaximum));
        break;
    case 2:
        setRateDouble(std::max(m_rateDouble - 100 * rateStep(), 0.0));
        break;
    default:
        return;
    }
    // calculateByRate writes the distance and the results but not the rate text, so that is done
    // here.
    showRate(m_rateDouble);
    calculateByRate();
}

void OrderRateView2Ctrl::clickChangeRateSpace(QAbstractButton *sender)
{
    const double hundred = 100 * m_rows.stepperRateSpace->increment();
    // A negative distance counts as 0 before the step: from -5 with an increment of 1, plus gives
    // 100 and minus gives 0.
    const double distance = std::max(m_rateDiffDouble, 0.0);
    switch (RateInputRows::tagOf(sender)) {
    case 0:
        setRateDiffDouble(0);
        break;
    case 1:
        setRateDiffDouble(std::clamp(distance + hundred, 0.0, double(kMaximumDistance)));
        break;
    case 2:
        setRateDiffDouble(std::max(distance - hundred, 0.0));
        break;
    default:
        return;
    }
    showDistance(m_rateDiffDouble);
    calculateByRateDiff();
}

// The argument is not read; the connection in loadView has already copied the stepper's value into
// m_rateDouble.
void OrderRateView2Ctrl::clickStepperRate(ArrowStepper *)
{
    showRate(m_rateDouble);
    calculateByRate();
}

void OrderRateView2Ctrl::clickStepperRateSpace(ArrowStepper *)
{
    // The stepper's value may be negative, and it must be raised to 0 before it is shown and
    // turned into a rate.
    if (m_rateDiffDouble < 0)
        setRateDiffDouble(0);
    showDistance(m_rateDiffDouble);
    calculateByRateDiff();
}

void OrderRateView2Ctrl::onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender)
{
    if (sender == m_rows.tfRate) {
        // A negative delta raises the rate and a positive one lowers it. At a bound the rate
        // stays, but the results are still calculated again.
        if (deltaY < 0 && !isMaximumRate(m_rateDouble)) {
            setRateDouble(m_rateDouble + rateStep());
            showRate(m_rateDouble);
        } else if (deltaY > 0 && !isMinimumRate(m_rateDouble)) {
            setRateDouble(m_rateDouble - rateStep());
            showRate(m_rateDouble);
        }
        calculateByRate();
    } else if (sender == m_rows.tfRateSpace) {
        const double step = m_rows.stepperRateSpace->increment();
        double next = m_rateDiffDouble;
        if (deltaY < 0 && !isMaximumLot(next))
            next += step;
        else if (deltaY > 0 && !isMinimumLot(next))
            next -= step;
        // Catches a step larger than what is left: a distance of 3 with a step of 10 ends at 0,
        // not -7.
        setRateDiffDouble(std::max(next, 0.0));
        showDistance(m_rateDiffDouble);
        calculateByRateDiff();
    }
}

bool OrderRateView2Ctrl::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    onTextFieldScrollWheelWithSender(TextFieldCatchScrollWheel::verticalDelta(event), sender);
    return true;
}

// Handles the up and down keys and returns true only if a value was changed. At a bound it returns
// false without recalculating, unlike the wheel.
bool OrderRateView2Ctrl::control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    if (command != Command::MoveUp && command != Command::MoveDown)
        return false;
    const bool up = command == Command::MoveUp;
    if (field == m_rows.tfRate) {
        if (up ? isMaximumRate(m_rateDouble) : isMinimumRate(m_rateDouble))
            return false;
        setRateDouble(up ? m_rateDouble + rateStep() : m_rateDouble - rateStep());
        showRate(m_rateDouble);
        calculateByRate();
        return true;
    }
    if (field == m_rows.tfRateSpace) {
        if (up ? isMaximumLot(m_rateDiffDouble) : isMinimumLot(m_rateDiffDouble))
            return false;
        const double step = m_rows.stepperRateSpace->increment();
        setRateDiffDouble(std::max(up ? m_rateDiffDouble + step : m_rateDiffDouble - step, 0.0));
        showDistance(m_rateDiffDouble);
        calculateByRateDiff();
        return true;
    }
    return false;
}

void OrderRateView2Ctrl::controlTextDidChange(QLineEdit *field)
{
    // The typed text is stored directly and not through showRate, which would reformat it under
    // the cursor: with 3 digits, "150." would turn into "150.000" before the user could go on.
    if (field == m_rows.tfRate) {
        // Read as a double, as the first order's rate is (see OrderRateViewCtrl).
        m_rateStr = field->text();
        m_rows.lblRate->setText(field->text());
        setRateDouble(CustomNSFormatter::leadingDouble(field->text()));
        calculateByRate();
    } else if (field == m_rows.tfRateSpace) {
        m_rateDiffStr = field->text();
        m_rows.lblRateSpace->setText(field->text());
        setRateDiffDouble(CustomNSFormatter::leadingInteger(field->text()));
        calculateByRateDiff();
    }
}

void OrderRateView2Ctrl::controlTextDidEndEditing(QLineEdit *)
{
    // Both texts are rewritten from the numbers, whichever field was left, so a half-typed entry
    // gives way to the value actually in use.
    showRate(m_rateDouble);
    setRateDiffStr(platform::format(QStringLiteral("%ld"), qint64(m_rateDiffDouble)));
}
