/*
 * Edits one trail width that exists in three places: the number m_trailValue, its text, and the
 * stepper's value. Buttons, arrow keys and the wheel change the number through moveBy or
 * actDefaultTrail, and changeStepperTrail then copies it to the stepper and the text. Typing goes
 * the other way, from text to number, and is put into the standard format when editing ends.
 * setupViewWithDecimal has to run before the width is used, since it sets the decimals, format and
 * maximum that the rest relies on.
 */
#include "settlement/views/CloseProfitTrailViewCtrl.h"

#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "settlement/common/SettlementUi.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "core/OrderRateRules.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ArrowStepper.h"

CloseProfitTrailViewCtrl::CloseProfitTrailViewCtrl(QWidget *parent)
    : ViewController(QStringLiteral("CloseProfitTrailViewCtrl"), parent)
{
    m_validateTraiMargin = new ValidateWithCustomeFormat(this);
    m_colorText = ColorDataBases::colorString();
}

CloseProfitTrailViewCtrl::~CloseProfitTrailViewCtrl() = default;

void CloseProfitTrailViewCtrl::loadView()
{
    setFixedSize(settlementui::kPageWidth, 34);
    m_lblTrailMargin = new QLabel(this);
    m_lblTrailMargin->setGeometry(10, 6, 120, 22);
    m_txtTrail = new TextFieldCatchScrollWheel(this);
    m_txtTrail->setObjectName(QStringLiteral("txtTrail"));
    m_txtTrail->setGeometry(136, 5, 110, 24);
    m_txtTrail->setAlignment(Qt::AlignRight);
    m_stepperTrail = new ArrowStepper(this);
    m_stepperTrail->setGeometry(248, 5, 16, 24);
    m_stepperTrail->setMinValue(0);
    m_btnDefaultTrail = new QPushButton(this);
    m_btnDefaultTrail->setGeometry(272, 4, 76, 26);
    m_btnPlus100Trail = new QPushButton(QStringLiteral("+100"), this);
    m_btnPlus100Trail->setGeometry(352, 4, 60, 26);
    m_btnMinus100Trail = new QPushButton(QStringLiteral("-100"), this);
    m_btnMinus100Trail->setGeometry(416, 4, 60, 26);
    for (QPushButton *b : {m_btnDefaultTrail, m_btnPlus100Trail, m_btnMinus100Trail}) {
        b->setFocusPolicy(Qt::NoFocus);
        settlementui::paintButton(b);
    }
    connect(m_btnDefaultTrail, &QPushButton::clicked, this, &CloseProfitTrailViewCtrl::actDefaultTrail);
    connect(m_btnPlus100Trail, &QPushButton::clicked, this, &CloseProfitTrailViewCtrl::actPlus100Trail);
    connect(m_btnMinus100Trail, &QPushButton::clicked, this, &CloseProfitTrailViewCtrl::actMinus100Trail);
    // The stepper has already moved when it reports a click, so its value is taken as the new
    // width and the text follows.
    connect(m_stepperTrail, &ArrowStepper::clicked, this, [this] {
        m_trailValue = m_stepperTrail->value();
        changeStepperTrail();
    });
    // textEdited fires for the user's typing and not for setText, so the formatted text written by
    // setTrailValueStr does not come back here. The typed text is left unformatted for now, which
    // keeps the cursor where the user is working.
    connect(m_txtTrail, &QLineEdit::textEdited, this, [this] {
        m_trailValueStr = m_txtTrail->text();
        m_trailValue = settlementui::textValue(m_trailValueStr);
        m_stepperTrail->setValue(m_trailValue);
    });
    connect(m_txtTrail, &TextFieldCatchScrollWheel::editingEnded, this, [this] {
        // A field left empty stays empty instead of being filled with a formatted number.
        if (m_txtTrail->text().isEmpty())
            return;
        m_trailValueStr = m_txtTrail->text();
        setTrailValue(settlementui::textValue(m_trailValueStr));
        // Formats m_trailValue, so it must follow the setTrailValue call above. The text a host
        // reads then has the pair's decimals even if fewer were typed.
        setTrailValueStr(OrderRateRules::formatRate(m_formatTrail, m_trailValue));
    });
    m_txtTrail->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
            doIncrementStepper();
            return true;
        }
        if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
            doDecrementStepper();
            return true;
        }
        // Other commands are reported as not handled.
        return false;
    });
}

void CloseProfitTrailViewCtrl::awakeFromNib()
{
    // Makes wheel events over the field arrive in onTextFieldScrollWheelWithSender.
    m_txtTrail->setTextFieldDelegate(this);
}

void CloseProfitTrailViewCtrl::setupViewWithDecimal(qint32 decimal, const TrailStepperValue &trailMagin)
{
    // The controls are created in loadView and are null until then, so the view is asked for
    // before they are touched.
    view();
    m_lblTrailMargin->setText(localizedString(QStringLiteral("CLO_Label_Trail_Margin")));
    settlementui::paintText(m_lblTrailMargin, m_colorText);
    m_btnDefaultTrail->setText(localizedString(QStringLiteral("ORD_BTN_Default")));
    m_localDecimal = decimal;
    m_formatTrail = OrderRateRules::rateFormat(decimal);
    // step() reads m_localDecimal, so the decimals must be stored before this call.
    m_stepperTrail->setIncrement(step());
    // Integer and decimal digits add up to 7. With three decimals the pattern gets 4 and 3, which
    // matches the maximum of 9999.999; with five it gets 2 and 5, matching 99.99999.
    m_validateTraiMargin->setNumberFormat(OrderRateRules::inputPattern(7 - decimal, decimal));
    m_txtTrail->setValidator(m_validateTraiMargin);
    m_rateTrailMaximum = OrderRateRules::rateTrailMaximum(decimal);
    m_stepperTrail->setMaxValue(m_rateTrailMaximum);
    if (!trailMagin.value.isEmpty()) {
        setTrailValue(trailMagin.valueNum);
        setTrailValueStr(OrderRateRules::formatRate(m_formatTrail, trailMagin.valueNum));
    }
}

// Stores the number as given, without a range check, and does not touch the text; callers set the
// text separately. Before the view is loaded just the number is kept.
void CloseProfitTrailViewCtrl::setTrailValue(double value)
{
    m_trailValue = value;
    if (isViewLoaded())
        m_stepperTrail->setValue(value);
}

void CloseProfitTrailViewCtrl::setTrailValueStr(const QString &text)
{
    m_trailValueStr = text;
    // Setting an equal text again would still move the cursor to the end and clear the undo
    // history.
    if (isViewLoaded() && m_txtTrail->text() != text)
        m_txtTrail->setText(text);
}

QWidget *CloseProfitTrailViewCtrl::setFocusCtrl() const
{
    return m_txtTrail;
}

double CloseProfitTrailViewCtrl::step() const
{
    return OrderRateRules::pipStep(m_localDecimal);
}

double CloseProfitTrailViewCtrl::ensureTrailInRange(double value) const
{
    if (value > m_rateTrailMaximum)
        return m_rateTrailMaximum;
    if (value < 0)
        return 0;
    return value;
}

// Treats m_trailValue as the source and brings stepper and text into line with it; callers change
// the number first.
void CloseProfitTrailViewCtrl::changeStepperTrail()
{
    setTrailValue(m_trailValue);
    setTrailValueStr(OrderRateRules::formatRate(m_formatTrail, m_trailValue));
}

void CloseProfitTrailViewCtrl::actDefaultTrail()
{
    // The button means a width of 0, not the default that was passed to setupViewWithDecimal.
    m_trailValue = 0;
    changeStepperTrail();
}

void CloseProfitTrailViewCtrl::moveBy(double delta)
{
    // Kept in the pair's decimals, so that repeated steps do not drift.
    m_trailValue = ensureTrailInRange(roundToDigits(m_trailValue + delta, m_localDecimal));
    changeStepperTrail();
}

void CloseProfitTrailViewCtrl::actPlus100Trail()
{
    moveBy(100 * step());
}

void CloseProfitTrailViewCtrl::actMinus100Trail()
{
    moveBy(-100 * step());
}

void CloseProfitTrailViewCtrl::doIncrementStepper()
{
    moveBy(step());
}

void CloseProfitTrailViewCtrl::doDecrementStepper()
{
    moveBy(-step());
}

bool CloseProfitTrailViewCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_txtTrail)
        return false;
    // Just the sign of the delta counts, so one wheel event moves the width by one step however
    // large it is. A zero delta changes nothing but is still reported as handled.
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta < 0)
        doIncrementStepper();
    else if (delta > 0)
        doDecrementStepper();
    return true;
}
