/*
 * Adds quick-set buttons to the rate, profit and pips inputs that RateStepperController provides.
 * Each button action stores a new number through one of the base's setters and then calls the
 * changed handler of the same input, so the base does the follow-up work. choiceChanged enables
 * the buttons of the chosen input and disables the rest.
 */
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"

#include <QPushButton>

#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "core/TextHelpers.h"
#include "settlement/common/SettlementUi.h"

CloseProfitLimitStopLossViewCtrl::CloseProfitLimitStopLossViewCtrl(QWidget *parent)
    : RateStepperController(QStringLiteral("CloseProfitLimitStopLossViewCtrl"), settlementui::kPageWidth, parent)
{
}

CloseProfitLimitStopLossViewCtrl::~CloseProfitLimitStopLossViewCtrl() = default;

void CloseProfitLimitStopLossViewCtrl::loadView()
{
    // The base runs first because the buttons below are parented to its stepper views.
    RateStepperController::loadView();
    const auto button = [](QWidget *parent, int x, int width, const QString &title) {
        auto *b = new QPushButton(title, parent);
        b->setGeometry(x, 3, width, 26);
        // Without a focus policy a click leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        settlementui::paintButton(b);
        return b;
    };
    // Buttons made with an empty title get their localized caption in awakeFromNib.
    m_btnCurrentRate = button(controls().vRateStepper, 136, 76, QString());
    m_btnPlus100Rate = button(controls().vRateStepper, 216, 60, QStringLiteral("+100"));
    m_btnMinus100Rate = button(controls().vRateStepper, 280, 60, QStringLiteral("-100"));
    m_btnDefaultProfit = button(controls().vProfitStepper, 136, 76, QString());
    m_btnDefaultRateDiff = button(controls().vRateDiffStepper, 136, 76, QString());
    m_btnPlus100RateDiff = button(controls().vRateDiffStepper, 216, 60, QStringLiteral("+100"));
    m_btnMinus100RateDiff = button(controls().vRateDiffStepper, 280, 60, QStringLiteral("-100"));
    using Self = CloseProfitLimitStopLossViewCtrl;
    connect(m_btnCurrentRate, &QPushButton::clicked, this, &Self::actCurrentRate);
    connect(m_btnPlus100Rate, &QPushButton::clicked, this, &Self::actPlus100Rate);
    connect(m_btnMinus100Rate, &QPushButton::clicked, this, &Self::actMinus100Rate);
    connect(m_btnDefaultProfit, &QPushButton::clicked, this, &Self::actDefaultProfit);
    connect(m_btnDefaultRateDiff, &QPushButton::clicked, this, &Self::actDefaultRateDiff);
    connect(m_btnPlus100RateDiff, &QPushButton::clicked, this, &Self::actPlus100RateDiff);
    connect(m_btnMinus100RateDiff, &QPushButton::clicked, this, &Self::actMinus100RateDiff);
}

void CloseProfitLimitStopLossViewCtrl::awakeFromNib()
{
    // Read before choiceChanged can shift the button; read later, it might record the shifted
    // place as home.
    m_defaultProfitX = m_btnDefaultProfit->x();
    m_btnDefaultProfit->setText(localizedString(QStringLiteral("ORD_BTN_Default")));
    m_btnDefaultRateDiff->setText(localizedString(QStringLiteral("ORD_BTN_Default")));
    m_btnCurrentRate->setText(localizedString(QStringLiteral("ORD_BTN_Current")));
    RateStepperController::awakeFromNib();
}

void CloseProfitLimitStopLossViewCtrl::choiceChanged(int choice)
{
    for (QPushButton *b : {m_btnCurrentRate, m_btnPlus100Rate, m_btnMinus100Rate})
        b->setEnabled(choice == ChoiceRate);
    m_btnDefaultProfit->setEnabled(choice == ChoiceProfit);
    for (QPushButton *b : {m_btnDefaultRateDiff, m_btnPlus100RateDiff, m_btnMinus100RateDiff})
        b->setEnabled(choice == ChoiceRateDiff);
    // The place is worked out from the stored home x, not from the present one, so repeated calls
    // do not push the button further. With a home of 136 it sits at 151 while profit is chosen and
    // at 136 otherwise.
    m_btnDefaultProfit->move(choice == ChoiceProfit ? m_defaultProfitX + 15 : m_defaultProfitX,
                             m_btnDefaultProfit->y());
}

void CloseProfitLimitStopLossViewCtrl::actCurrentRate()
{
    const bool bidAskStop = excType() == 17;
    // Type 17 swaps the sides. A sell takes the bid, or the ask under type 17; a buy takes the
    // ask, or the bid under type 17.
    setRateValueOnly((sells() && !bidAskStop) || (!sells() && bidAskStop) ? currentBid() : currentAsk());
    rateStepperChanged();
}

void CloseProfitLimitStopLossViewCtrl::actPlus100Rate()
{
    // Rounding to the pair's decimals drops the binary residue of the addition. With a step of
    // 0.001 and three decimals, 150.123 becomes 150.223.
    setRateValueOnly(roundToDigits(rateValue() + 100 * stepperRateStep(), int(localDecimal())));
    rateStepperChanged();
}

void CloseProfitLimitStopLossViewCtrl::actMinus100Rate()
{
    setRateValueOnly(roundToDigits(rateValue() - 100 * stepperRateStep(), int(localDecimal())));
    rateStepperChanged();
}

void CloseProfitLimitStopLossViewCtrl::actDefaultProfit()
{
    setProfitValueOnly(0);
    profitStepperChanged();
}

void CloseProfitLimitStopLossViewCtrl::actDefaultRateDiff()
{
    setRateDiffValueOnly(0);
    rateDiffStepperChanged();
}

void CloseProfitLimitStopLossViewCtrl::actPlus100RateDiff()
{
    // A negative distance goes to 0 first instead of gaining 100: -30 becomes 0, while 40 becomes
    // 140.
    setRateDiffValueOnly(rateDiffValue() < 0 ? 0 : rateDiffValue() + 100);
    rateDiffStepperChanged();
}

void CloseProfitLimitStopLossViewCtrl::actMinus100RateDiff()
{
    setRateDiffValueOnly(rateDiffValue() < 0 ? 0 : rateDiffValue() - 100);
    rateDiffStepperChanged();
}
