/*
 * Keeps a rate, a yen profit and a pip difference consistent with one another: the input chosen in
 * the radio group is the source and calc derives the other two from it. Typing, stepper clicks,
 * arrow keys, the wheel and new quotes all end in calc, which works on the number members, writes
 * the text members and has showTexts copy both to the widgets. The base price, the lots and the
 * pair's digits are shared state that must be set before calc gives a meaningful result. Steps are
 * reported to the owner after the recalculation, so the owner reads matching values.
 */
#include "settlement/views/RateStepperController.h"

#include <QRadioButton>
#include <QWheelEvent>
#include <cmath>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "push/cache/PriceConversions.h"
#include "settlement/common/NSCustomTextField.h"
#include "settlement/common/SettlementUi.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "core/OrderRateRules.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

constexpr int kRowHeight = 32;
constexpr int kValueX = 136;
constexpr double kProfitStep = 1000;
// Eleven nines, the largest amount that the eleven digits of the profit pattern in setUpFormater
// can hold.
constexpr double kProfitLimit = 99999999999.0;
// Nine nines, matching the nine digits of the pip pattern. It also fits in an int, which calc
// relies on when it narrows the difference for priceOffsetByPips.
constexpr double kRateDiffMaximum = 999999999.0;

} // namespace

RateStepperController::RateStepperController(QWidget *parent)
    : RateStepperController(QStringLiteral("CustomRateStepper"), settlementui::kPageWidth, parent)
{
}

RateStepperController::RateStepperController(const QString &nibName, int width, QWidget *parent)
    : ViewController(nibName, parent),
      m_width(width)
{
    // Made here and not in loadView, so they exist before setUpFormater gives them their patterns
    // and attaches them to the fields.
    m_rateFormatter = new ValidateWithCustomeFormat(this);
    m_profitFormatter = new ValidateWithCustomeFormat(this);
    m_rateDiffFormatter = new ValidateWithCustomeFormat(this);
    m_colorText = ColorDataBases::colorString();
}

RateStepperController::~RateStepperController() = default;

void RateStepperController::loadView()
{
    const int w = m_width;
    setFixedSize(w, 3 * kRowHeight + 4);
    m_ui.rdRate = new RadioMatrix(3, 1, this);
    m_ui.rdRate->setObjectName(QStringLiteral("rdRate"));
    m_ui.rdRate->setGeometry(10, 2, 122, 3 * kRowHeight);

    // Builds one row and hands the widgets back through the pointer references into m_ui. The
    // field and its stepper sit in a container while the label is its sibling, so hiding the
    // container of an input not chosen leaves its label visible in the same place.
    const auto row = [this, w](int index, QWidget *&container, TextFieldCatchScrollWheel *&field,
                               ArrowStepper *&stepper, NSCustomTextField *&label, const char *name) {
        const int y = 2 + index * kRowHeight;
        container = new QWidget(this);
        container->setGeometry(kValueX, y, w - kValueX - 6, kRowHeight);
        field = new TextFieldCatchScrollWheel(container);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(0, 4, 110, 24);
        field->setAlignment(Qt::AlignRight);
        stepper = new ArrowStepper(container);
        stepper->setGeometry(112, 4, 16, 24);
        label = new NSCustomTextField(this);
        label->setGeometry(kValueX + 4, y + 5, 220, 22);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    // The row index equals the Choice tag (0 rate, 1 profit, 2 difference) and the cell row used
    // in awakeFromNib, so the three orders must stay the same.
    row(0, m_ui.vRateStepper, m_ui.txtRateValue, m_ui.stepperRate, m_ui.lblRate, "txtRateValue");
    row(1, m_ui.vProfitStepper, m_ui.txtProfit, m_ui.stepperProfit, m_ui.lblProfit, "txtProfit");
    row(2, m_ui.vRateDiffStepper, m_ui.txtRateDiff, m_ui.steperRateDiff, m_ui.lblRateDiff, "txtRateDiff");
    for (NSCustomTextField *l : {m_ui.lblRate, m_ui.lblProfit, m_ui.lblRateDiff})
        l->setFixedWidth(110);

    connect(m_ui.rdRate, &RadioMatrix::activated, this, &RateStepperController::doChangeRadioRate);
    // The stepper already holds the new value when clicked, since showTexts keeps it level with
    // m_rateValue. The report comes last because rateStepperChanged may still turn the value into
    // 0.
    connect(m_ui.stepperRate, &ArrowStepper::clicked, this, [this] {
        m_rateValue = m_ui.stepperRate->value();
        rateStepperChanged();
        reportStep(m_rateValue);
    });
    connect(m_ui.stepperProfit, &ArrowStepper::clicked, this, [this] {
        m_profitValue = qint64(m_ui.stepperProfit->value());
        profitStepperChanged();
        reportStep(double(m_profitValue));
    });
    connect(m_ui.steperRateDiff, &ArrowStepper::clicked, this, [this] {
        m_rateDiffValue = qint64(m_ui.steperRateDiff->value());
        rateDiffStepperChanged();
        reportStep(double(m_rateDiffValue));
    });
    const QList<TextFieldCatchScrollWheel *> fields{m_ui.txtRateValue, m_ui.txtProfit, m_ui.txtRateDiff};
    // The position in the list serves as the Choice tag. textEdited fires for the user's edits but
    // not for setText, so the texts written by showTexts do not start another calculation.
    for (int tag = 0; tag < fields.size(); ++tag) {
        TextFieldCatchScrollWheel *field = fields.at(tag);
        connect(field, &QLineEdit::textEdited, this, [this, tag] { textDidChange(tag); });
        connect(field, &TextFieldCatchScrollWheel::editingEnded, this, [this, tag] { editingDidEnd(tag); });
        field->setStepHandler([this, tag](int direction) { stepWithTag(tag, direction); });
    }
}

// Needs the widgets made by loadView. The patterns and steppers are set up first, because the
// closing doChangeRadioRate already reads the fields and runs calc.
void RateStepperController::awakeFromNib()
{
    setUpFormater();
    for (TextFieldCatchScrollWheel *f : {m_ui.txtRateValue, m_ui.txtProfit, m_ui.txtRateDiff})
        f->setTextFieldDelegate(this);
    m_ui.rdRate->setCell(0, 0, ChoiceRate, localizedString(QStringLiteral("CLO_Label_Rate")));
    m_ui.rdRate->setCell(1, 0, ChoiceProfit, localizedString(QStringLiteral("CLO_Label_Profit_Loss")));
    m_ui.rdRate->setCell(2, 0, ChoiceRateDiff, localizedString(QStringLiteral("CLO_Label_Rate_Diff")));
    m_ui.rdRate->setTextColor(m_colorText);
    for (NSCustomTextField *l : {m_ui.lblRate, m_ui.lblProfit, m_ui.lblRateDiff})
        settlementui::paintText(l, m_colorText);
    m_ui.lblRate->setTarget(this, [this] { clickRate(); });
    m_ui.lblProfit->setTarget(this, [this] { clickProfit(); });
    m_ui.lblRateDiff->setTarget(this, [this] { clickRateDiff(); });
    m_ui.rdRate->selectCellWithTag(ChoiceRate);
    doChangeRadioRate();
}

// Takes the digits known at this moment for the rate pattern and the rate maximum;
// updatePipDecimal later renews just the increment. That is why the position has to be given
// before the view loads.
void RateStepperController::setUpFormater()
{
    const int d = int(m_localDecimal);
    // Whole and decimal digits share a total of ten: a pair with 3 decimals gets inputPattern(7,
    // 3), one with 5 gets inputPattern(5, 5).
    m_rateFormatter->setNumberFormat(OrderRateRules::inputPattern(10 - d, d));
    m_profitFormatter->setNumberFormat(QStringLiteral("^-?[0-9]{0,11}"));
    m_rateDiffFormatter->setNumberFormat(QStringLiteral("[0-9]{0,9}"));
    m_ui.txtRateValue->setValidator(m_rateFormatter);
    m_ui.txtProfit->setValidator(m_profitFormatter);
    m_ui.txtRateDiff->setValidator(m_rateDiffFormatter);
    m_ui.stepperRate->setIncrement(m_stepperRateStep);
    m_ui.stepperRate->setMinValue(0);
    m_ui.stepperRate->setMaxValue(OrderRateRules::rateMaximum(d));
    m_ui.stepperProfit->setIncrement(kProfitStep);
    m_ui.stepperProfit->setMinValue(-kProfitLimit);
    m_ui.stepperProfit->setMaxValue(kProfitLimit);
    m_ui.steperRateDiff->setIncrement(1);
    m_ui.steperRateDiff->setMinValue(0);
    m_ui.steperRateDiff->setMaxValue(kRateDiffMaximum);
}

// ---------------------------------------------------------------- set-up

void RateStepperController::initValueFromSettingWithPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem,
                                                            const QString &pairText, bool isDealt)
{
    // Without a position everything set earlier stays as it is, including the dealt price and the
    // settings.
    if (!posItem)
        return;
    m_posItem = posItem;
    m_pairText = pairText;
    loadSetting();
    // The side \"1\" gives 2, which sells() reads as selling; any other side gives 1, buying back.
    m_typeSellBuy = posItem->side == QLatin1String("1") ? 2 : 1;
    // With no execution price the earlier m_dealtPrice is kept, so a price given through
    // setDealtPrice survives.
    if (posItem->execPrice && !posItem->execPrice->isEmpty())
        m_dealtPrice = settlementui::textValue(posItem->execPrice);
    m_isDealtType = isDealt;
}

void RateStepperController::loadSetting()
{
    const auto row = settlementui::pairSettings(m_localOrderSettings, m_posItem ? m_posItem->symbolCode : std::nullopt);
    updatePipDecimal(settlementui::decimalsOfCode(m_posItem ? m_posItem->symbolCode : std::nullopt));
    // A pair without a settings row gets a margin of 0 pips, so the first order price starts with
    // no distance from the base.
    m_limitSettingValue = row ? row->closeLimitMargin.valueNum : 0;
    m_stopLossSettingValue = row ? row->closeStoplossMargin.valueNum : 0;
}

void RateStepperController::updatePipDecimal(int digits)
{
    m_localDecimal = digits;
    m_formatRate = OrderRateRules::rateFormat(digits);
    m_stepperRateStep = OrderRateRules::pipStep(digits);
    // Before the view loads there is no stepper to set; setUpFormater then applies the stored
    // step.
    if (isViewLoaded())
        m_ui.stepperRate->setIncrement(m_stepperRateStep);
}

void RateStepperController::setTargetClickAndChange(QObject *target, std::function<void(double)> action,
                                                    std::function<void(int)> actionChange)
{
    m_target = target;
    m_action = std::move(action);
    m_actionChange = std::move(actionChange);
}

void RateStepperController::reportStep(double value)
{
    // m_target is a QPointer and turns null when the owner is destroyed, so the stored action,
    // which may capture that owner, is not called afterwards.
    if (m_target && m_action)
        m_action(value);
}

double RateStepperController::currentPriceBase() const
{
    // Type 17 swaps the side of the quote. With bid 150.100 and ask 150.103, a selling settlement
    // gets 150.100 normally and 150.103 for type 17; a buying one gets 150.103 and 150.100.
    const bool bidAskStop = m_excType == 17;
    const bool askBase = (m_typeSellBuy == 1 && !bidAskStop) || (m_typeSellBuy == 2 && bidAskStop);
    return askBase ? m_currentAsk : m_currentBid;
}

// Renews the base that pips are measured from. When the current rate is the base it moves with
// every quote; when the dealt price is the base, quotes leave it alone and the early return is not
// taken.
void RateStepperController::calcForDisplayWithBid(double bidValue, double askValue)
{
    m_currentBid = bidValue;
    m_currentAsk = askValue;
    if (!m_isDealtType) {
        m_baseAmount = currentPriceBase();
        return;
    }
    // A package's profit input counts from the average as shown.
    const int choice = isViewLoaded() ? m_ui.rdRate->selectedTag() : ChoiceRate;
    m_baseAmount = choice == ChoiceProfit && m_callFromPackageCloseOrder ? m_avgDealtAfterFormat : m_dealtPrice;
}

// Works from the pips outward: the default margin gives the rate, and the rate gives the profit.
// The profit is measured from the dealt price even where the pips count from the current price.
void RateStepperController::initRateValueWithBid(double bidValue, double askValue, qint64 numberLot, qint64 excType)
{
    m_excType = excType;
    m_currentBid = bidValue;
    m_currentAsk = askValue;
    // Once the package has given its averages the first rate counts from
    // the current price.
    m_baseAmount = m_isDealtType && !m_callFromPackageCloseOrder ? m_dealtPrice : currentPriceBase();
    m_lotNumber = numberLot;
    const qint64 pips = m_isLimitType ? m_limitSettingValue : m_stopLossSettingValue;
    const double rate = priceOffsetByPips(int(pips), int(m_localDecimal), m_typeSellBuy, m_isLimitType, m_baseAmount);
    const qint64 profit = profitLossInYen(m_typeSellBuy, m_pairText, rate, m_dealtPrice, double(m_lotNumber));
    // Without a rate format, set by updatePipDecimal, the three values, their texts and m_isInited
    // stay untouched, although the quote, base and lots have already been stored.
    if (!m_formatRate)
        return;
    m_rateValue = rate;
    // A margin wider than the base price gives a negative rate, which is shown as an empty text
    // while m_rateValue keeps the number.
    m_rateValueStr = rate < 0 ? QString() : OrderRateRules::formatRate(*m_formatRate, rate);
    m_profitValue = profit;
    m_rateDiffValue = pips;
    formatProfit();
    m_rateDiffValueStr = settlementui::intText(pips);
    m_isInited = true;
    showTexts();
}

// The quote, lots and base are stored at once in the caller; the recalculation and the widgets
// wait for the event loop.
void RateStepperController::refeshUIWithBIDValue(double bidValue, double askValue, qint64 numberLot, qint64 excType)
{
    m_lotNumber = numberLot;
    m_excType = excType;
    calcForDisplayWithBid(bidValue, askValue);
    QPointer<RateStepperController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            // The call runs later, so the controller may have gone by then. The radio choice is
            // also read at that time, so a change made in between is respected.
            if (!self)
                return;
            self->calc(self->isViewLoaded() ? self->m_ui.rdRate->selectedTag() : ChoiceRate);
            self->updateControl();
        },
        Qt::QueuedConnection);
}

QWidget *RateStepperController::setFocusCtrl(QWidget *nextView)
{
    // Forces the view to load, since the controls below are null until then. The next control is
    // remembered so that doChangeRadioRate can rebuild the chain when another field is chosen.
    view();
    m_nextView = nextView;
    QWidget *chosen = m_rateSelectValue == ChoiceProfit ? static_cast<QWidget *>(m_ui.txtProfit)
        : m_rateSelectValue == ChoiceRateDiff           ? static_cast<QWidget *>(m_ui.txtRateDiff)
                                                        : static_cast<QWidget *>(m_ui.txtRateValue);
    settlementui::linkKeyView(m_ui.rdRate, chosen);
    settlementui::linkKeyView(chosen, nextView);
    return chosen;
}

// Sets the number and the stepper without recalculating; the rate's text stays until
// setRateValueStr is called, and profit and pips keep their values.
void RateStepperController::setRateValue(double value)
{
    m_rateValue = value;
    if (isViewLoaded())
        m_ui.stepperRate->setValue(value);
}

void RateStepperController::setRateValueStr(const QString &text)
{
    m_rateValueStr = text;
    showTexts();
}

// ---------------------------------------------------------------- calculation

void RateStepperController::formatProfit()
{
    m_profitValueStr = settlementui::intText(m_profitValue);
    m_profitValueFormatStr = platform::format(QStringLiteral("%@ %@"), groupedIntegerText(m_profitValueStr),
                                              localizedString(QStringLiteral("CLO_YEN")));
}

// Recomputes the two inputs not chosen and leaves the chosen one's text alone, so a half-typed
// entry such as \"150.\" is not rewritten under the user. Callers that change the chosen value by
// other means must set its text themselves first.
void RateStepperController::calc(int choice)
{
    const int d = int(m_localDecimal);
    const double lots = double(m_lotNumber);
    const QString format = m_formatRate.value_or(QStringLiteral("%.0f"));
    // A difference above 999999999 does not fit the field: its text is emptied and m_rateDiffValue
    // keeps the last number that did fit.
    const auto storePips = [this](qint64 pips) {
        if (double(pips) > kRateDiffMaximum) {
            m_rateDiffValueStr = QString();
        } else {
            m_rateDiffValue = pips;
            m_rateDiffValueStr = settlementui::intText(pips);
        }
    };
    switch (choice) {
    case ChoiceRate:
        m_profitValue = profitLossInYen(m_typeSellBuy, m_pairText, m_rateValue, m_dealtPrice, lots);
        storePips(pipsBetweenPrices(d, m_typeSellBuy, m_isLimitType, m_rateValue, m_baseAmount));
        formatProfit();
        break;
    case ChoiceProfit: {
        // With no lots, no price can bring a given amount, so the rate and difference texts are
        // emptied. The numbers behind them are not reset, and the return skips the common ending,
        // hence the separate showTexts.
        if (m_lotNumber == 0) {
            m_rateValueStr = QString();
            m_rateDiffValueStr = QString();
            showTexts();
            return;
        }
        const double measuredFrom = m_callFromPackageCloseOrder ? m_avgDealtAfterFormat : m_dealtPrice;
        const double rate = priceForYenAmount(m_typeSellBuy, m_pairText, double(m_profitValue), measuredFrom, lots);
        storePips(pipsBetweenPrices(d, m_typeSellBuy, m_isLimitType, rate, m_baseAmount));
        // The value is stored as calculated and just its text is formatted to the pair's digits,
        // so the two can differ in the last places until the rate is chosen and read back from its
        // text.
        m_rateValue = rate;
        m_rateValueStr = OrderRateRules::formatRate(format, rate);
        break;
    }
    case ChoiceRateDiff: {
        // Two reference prices are in play: the pips count from m_baseAmount, the profit from
        // m_dealtPrice. They coincide when the dealt price is the base.
        const double rate = priceOffsetByPips(int(m_rateDiffValue), d, m_typeSellBuy, m_isLimitType, m_baseAmount);
        m_rateValue = rate;
        m_profitValue = profitLossInYen(m_typeSellBuy, m_pairText, rate, m_dealtPrice, lots);
        m_rateValueStr = OrderRateRules::formatRate(format, rate);
        formatProfit();
        break;
    }
    default:
        break;
    }
    // Holds for whichever input was chosen: a negative rate shows as empty, even where the text
    // was formatted just above.
    if (m_rateValue < 0)
        m_rateValueStr = QString();
    showTexts();
}

void RateStepperController::showTexts()
{
    if (!isViewLoaded())
        return;
    const auto show = [](QLineEdit *field, const QString &text) {
        // QLineEdit::setText moves the cursor to the end and drops the selection and undo history,
        // so an unchanged text is not set again while the user is typing in it.
        if (field->text() != text)
            field->setText(text);
    };
    show(m_ui.txtRateValue, m_rateValueStr);
    show(m_ui.txtProfit, m_profitValueStr);
    show(m_ui.txtRateDiff, m_rateDiffValueStr);
    m_ui.lblRate->setText(m_rateValueStr);
    m_ui.lblProfit->setText(m_profitValueFormatStr);
    m_ui.lblRateDiff->setText(m_rateDiffValueStr);
    // The steppers are kept level too, so that the next click continues from the current value,
    // including one that was typed or derived from another input.
    m_ui.stepperRate->setValue(m_rateValue);
    m_ui.stepperProfit->setValue(double(m_profitValue));
    m_ui.steperRateDiff->setValue(double(m_rateDiffValue));
}

void RateStepperController::updateControl()
{
    if (!isViewLoaded())
        return;
    const int choice = m_ui.rdRate->selectedTag();
    m_ui.lblRate->setHidden(choice == ChoiceRate);
    m_ui.lblProfit->setHidden(choice == ChoiceProfit);
    m_ui.lblRateDiff->setHidden(choice == ChoiceRateDiff);
    // A quote or a lot change may arrive with no lots while profit is chosen; the derived texts
    // are emptied here as well, and this test also covers a negative lot count.
    if (choice == ChoiceProfit && m_lotNumber <= 0) {
        m_rateValueStr = QString();
        m_rateDiffValueStr = QString();
        showTexts();
    }
}

// ---------------------------------------------------------------- the chosen input

void RateStepperController::doChangeRadioRate()
{
    view();
    updateControl();
    m_rateSelectValue = m_ui.rdRate->selectedTag();
    const int choice = int(m_rateSelectValue);
    m_ui.vRateStepper->setVisible(choice == ChoiceRate);
    m_ui.vProfitStepper->setVisible(choice == ChoiceProfit);
    m_ui.vRateDiffStepper->setVisible(choice == ChoiceRateDiff);
    choiceChanged(choice);
    if (m_target && m_actionChange)
        m_actionChange(choice);
    QLineEdit *field = nullptr;
    if (choice == ChoiceRate) {
        // Reads the number back from the text shown, so calculation goes on from what the user
        // sees: a rate held as 150.12345 but shown as 150.123 continues as 150.123.
        m_rateValue = settlementui::textValue(m_ui.txtRateValue->text());
        field = m_ui.txtRateValue;
    } else if (choice == ChoiceProfit) {
        m_profitValue = leadingInt64(m_ui.txtProfit->text());
        field = m_ui.txtProfit;
    } else if (choice == ChoiceRateDiff) {
        m_rateDiffValue = leadingInt64(m_ui.txtRateDiff->text());
        field = m_ui.txtRateDiff;
    }
    settlementui::linkKeyView(m_ui.rdRate, field);
    // The first call comes while the view is being set up and must not take the focus from the
    // window; later calls move it to the chosen field if that is visible.
    if (m_isFirstResponse)
        m_isFirstResponse = false;
    else if (field && field->isVisible())
        field->setFocus();
    if (choice >= ChoiceRate && choice <= ChoiceRateDiff)
        calc(choice);
    // The chosen field may be a different one now, so the key order from it to the owner's next
    // control is linked again.
    setFocusCtrl(m_nextView);
}

void RateStepperController::clickRate()
{
    // The cell has to be selected first, because doChangeRadioRate takes the choice from the radio
    // group. The other two click handlers follow the same order.
    m_ui.rdRate->selectCellWithTag(ChoiceRate);
    doChangeRadioRate();
}

void RateStepperController::clickProfit()
{
    m_ui.rdRate->selectCellWithTag(ChoiceProfit);
    doChangeRadioRate();
}

void RateStepperController::clickRateDiff()
{
    m_ui.rdRate->selectCellWithTag(ChoiceRateDiff);
    doChangeRadioRate();
}

// ---------------------------------------------------------------- steppers

void RateStepperController::rateStepperChanged()
{
    // Anything below one step becomes 0: with a step of 0.01, a value of 0.004 is set to 0.
    if (m_rateValue < m_stepperRateStep)
        m_rateValue = 0;
    m_rateValueStr = OrderRateRules::formatRate(m_formatRate.value_or(QStringLiteral("%.0f")), m_rateValue);
    calc(ChoiceRate);
}

void RateStepperController::profitStepperChanged()
{
    // calc does not write the text of the chosen input, so the profit texts are made here before
    // it shows them.
    formatProfit();
    calc(ChoiceProfit);
}

void RateStepperController::rateDiffStepperChanged()
{
    if (m_rateDiffValue < 0)
        m_rateDiffValue = 0;
    m_rateDiffValueStr = settlementui::intText(m_rateDiffValue);
    calc(ChoiceRateDiff);
}

void RateStepperController::doIncrementStepperWithTag(int tag)
{
    stepWithTag(tag, 1);
}

void RateStepperController::doDecrementStepperWithTag(int tag)
{
    stepWithTag(tag, -1);
}

void RateStepperController::stepWithTag(int tag, int direction)
{
    view();
    // A step is made only where it stays within the stepper's bounds.
    const auto within = [direction](double next, const ArrowStepper *stepper) {
        return direction > 0 ? next <= stepper->maxValue() : next >= stepper->minValue();
    };
    if (tag == ChoiceRate) {
        // Rounding to the pair's digits removes the binary remainder of adding decimals such as
        // 0.001, which would otherwise build up over many steps and could upset the test against
        // the bounds.
        const double next = roundToDigits(m_rateValue + direction * m_ui.stepperRate->increment(), int(m_localDecimal));
        if (!within(next, m_ui.stepperRate))
            return;
        m_rateValue = next;
        rateStepperChanged();
        reportStep(m_rateValue);
    } else if (tag == ChoiceProfit) {
        const qint64 next = qint64(double(m_profitValue) + direction * m_ui.stepperProfit->increment());
        // A step past the limit is dropped, not shortened: from 99999999500 a step up of 1000
        // would give 100000000500, so the value stays and nothing is reported.
        if (!within(double(next), m_ui.stepperProfit))
            return;
        m_profitValue = next;
        profitStepperChanged();
        reportStep(double(m_profitValue));
    } else if (tag == ChoiceRateDiff) {
        // From a negative difference a step in either direction just brings the value to 0,
        // without a recalculation or a report; the next step counts from there.
        if (m_rateDiffValue < 0) {
            m_rateDiffValue = 0;
            m_ui.txtRateDiff->setText(QStringLiteral("0"));
            return;
        }
        const qint64 next = qint64(double(m_rateDiffValue) + direction * m_ui.steperRateDiff->increment());
        if (!within(double(next), m_ui.steperRateDiff))
            return;
        m_rateDiffValue = next;
        rateDiffStepperChanged();
        reportStep(double(m_rateDiffValue));
    }
}

bool RateStepperController::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    const int tag = sender == m_ui.txtRateValue ? ChoiceRate
        : sender == m_ui.txtProfit              ? ChoiceProfit
        : sender == m_ui.txtRateDiff            ? ChoiceRateDiff
                                                : -1;
    if (tag < 0)
        return false;
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    // A negative delta steps up and a positive one steps down. A delta of 0 changes nothing but
    // still returns true for these three fields.
    if (delta < 0)
        doIncrementStepperWithTag(tag);
    else if (delta > 0)
        doDecrementStepperWithTag(tag);
    return true;
}

// ---------------------------------------------------------------- typing

void RateStepperController::textDidChange(int tag)
{
    if (tag == ChoiceRate) {
        m_rateValueStr = m_ui.txtRateValue->text();
        m_rateValue = settlementui::textValue(m_rateValueStr);
    } else if (tag == ChoiceProfit) {
        m_profitValueStr = m_ui.txtProfit->text();
        m_profitValue = leadingInt64(m_profitValueStr);
    } else if (tag == ChoiceRateDiff) {
        m_rateDiffValueStr = m_ui.txtRateDiff->text();
        m_rateDiffValue = leadingInt64(m_rateDiffValueStr);
    }
    calc(m_ui.rdRate->selectedTag());
}

// Rewrites the finished entry in its standard form, so \"0012\" pips becomes \"12\". An emptied
// field stays empty instead of turning into a zero, and the other inputs are not recalculated, as
// typing has already done that.
void RateStepperController::editingDidEnd(int tag)
{
    if (tag == ChoiceRate) {
        if (!m_ui.txtRateValue->text().isEmpty())
            m_rateValueStr = OrderRateRules::formatRate(m_formatRate.value_or(QStringLiteral("%.0f")), m_rateValue);
        // Without lots the rate text is emptied even if the user typed one; m_rateValue itself is
        // kept.
        if (m_lotNumber <= 0)
            m_rateValueStr = QString();
    } else if (tag == ChoiceProfit) {
        if (!m_ui.txtProfit->text().isEmpty())
            formatProfit();
    } else if (tag == ChoiceRateDiff) {
        if (!m_ui.txtRateDiff->text().isEmpty())
            m_rateDiffValueStr = settlementui::intText(m_rateDiffValue);
    }
    showTexts();
}
