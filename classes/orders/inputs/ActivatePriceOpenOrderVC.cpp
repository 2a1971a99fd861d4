/*
 * Lets the user enter an activation rate by typing, stepper, wheel, arrow keys or buttons. The
 * rate is held twice, as a number for the arithmetic and the stepper and as text for the field,
 * and the handlers keep the two in step, mostly through showRate. selectCurrency sets the step,
 * format and maximum those handlers use, so it has to run before the first input. The side and the
 * current prices decide what the button for the current rate fills in.
 */
#include "orders/inputs/ActivatePriceOpenOrderVC.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/LocalizedText.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/WidgetColors.h"

ActivatePriceOpenOrderVC::ActivatePriceOpenOrderVC(QWidget *parent)
    : ViewController(QStringLiteral("ActivatePriceOpenOrderVC"), parent)
{
    m_rateValueValidation = new ValidateWithCustomeFormat(this);
}

ActivatePriceOpenOrderVC::~ActivatePriceOpenOrderVC() = default;

// Creates and connects the controls; texts and colours follow in awakeFromNib, which relies on
// these pointers.
void ActivatePriceOpenOrderVC::loadView()
{
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(6, 3, 6, 0);
    top->setSpacing(3);
    auto *rowLayout = new QHBoxLayout;
    rowLayout->setSpacing(4);
    m_cbEnableActivateRate = new QCheckBox(this);
    m_lblRate = new QLabel(this);
    m_tfRate = new TextFieldCatchScrollWheel(this);
    m_tfRate->setAlignment(Qt::AlignRight);
    m_tfRate->setFixedWidth(96);
    m_stepperRate = new ArrowStepper(this);
    m_stepperRate->setMinValue(0);
    m_btnRateDefault = new QPushButton(this);
    m_btnRatePlus100 = new QPushButton(QStringLiteral("+100"), this);
    m_btnRateMinus100 = new QPushButton(QStringLiteral("-100"), this);
    rowLayout->addWidget(m_cbEnableActivateRate);
    rowLayout->addWidget(m_lblRate);
    rowLayout->addWidget(m_tfRate);
    rowLayout->addWidget(m_stepperRate);
    for (QPushButton *button : {m_btnRateDefault, m_btnRatePlus100, m_btnRateMinus100}) {
        button->setFixedWidth(48);
        // Without focus of their own, the buttons leave the cursor in the rate field when clicked.
        button->setFocusPolicy(Qt::NoFocus);
        rowLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { clickChangeRate(button); });
    }
    rowLayout->addStretch(1);
    top->addLayout(rowLayout);
    m_horizontalLine = new QFrame(this);
    m_horizontalLine->setFrameShape(QFrame::HLine);
    top->addWidget(m_horizontalLine);

    // clicked is sent for the user's clicks and not for setChecked, so ticking the box from code
    // does not ask for the focus.
    connect(m_cbEnableActivateRate, &QCheckBox::clicked, this,
            [this] { clickCbEnableActivateRate(m_cbEnableActivateRate); });
    connect(m_stepperRate, &ArrowStepper::clicked, this, [this] {
        // The stepper already shows its new value, so the number is taken over directly;
        // clickStepperRate then writes the text from it.
        m_activateRateDouble = m_stepperRate->value();
        clickStepperRate(m_stepperRate);
    });
    // textEdited reports typing but not setText, so a rate written by code is not parsed again
    // from its formatted text.
    connect(m_tfRate, &QLineEdit::textEdited, this, [this] { controlTextDidChange(m_tfRate); });
    connect(m_tfRate, &TextFieldCatchScrollWheel::editingEnded, this, [this] { controlTextDidEndEditing(m_tfRate); });
    m_tfRate->setCommandHandler(
        [this](TextFieldCatchScrollWheel::Command command) { return control(m_tfRate, command); });
}

void ActivatePriceOpenOrderVC::awakeFromNib()
{
    m_tfRate->setTextFieldDelegate(this);
    m_btnRateDefault->setText(localizedString(QStringLiteral("APOOVC_BTN_Current")));
    m_cbEnableActivateRate->setText(localizedString(QStringLiteral("APOOVC_cbEnableActivateRate_title")));
    setTextColour(m_cbEnableActivateRate, ColorDataBases::colorString());
    QPalette palette = m_horizontalLine->palette();
    if (const OptionalColor line = ColorDataBases::colorBorderAndLine())
        palette.setColor(QPalette::WindowText, *line);
    m_horizontalLine->setPalette(palette);
    m_horizontalLine->setFixedHeight(1);
}

// Before loading the text is just kept in the member.
void ActivatePriceOpenOrderVC::setActivateRateStr(const OptionalText &text)
{
    m_activateRateStr = text;
    if (!isViewLoaded())
        return;
    const QString shown = textOrEmpty(text);
    // Setting an equal text again would still move the cursor to the end, so it is skipped.
    if (m_tfRate->text() != shown)
        m_tfRate->setText(shown);
}

void ActivatePriceOpenOrderVC::setActivateRateDouble(double rate)
{
    m_activateRateDouble = rate;
    if (isViewLoaded())
        m_stepperRate->setValue(rate);
}

double ActivatePriceOpenOrderVC::step() const
{
    return OrderRateRules::pipStep(m_localDecimal);
}

// Sets number, stepper and text together, so that the next step starts from the rate on show.
void ActivatePriceOpenOrderVC::showRate(double rate)
{
    setActivateRateDouble(rate);
    setActivateRateStr(OrderRateRules::formatRate(m_format, rate));
}

void ActivatePriceOpenOrderVC::buildDataActivatePriceWithIsSelectionCPair(bool isSelectionCPair,
                                                                          const OptionalText &cPair,
                                                                          qint32 localDecimal, qint32 isSellBuyType,
                                                                          double bidValue, double askValue)
{
    // Makes sure the controls exist, as this may be the first call to the panel.
    view();
    m_isSell = isSellBuyType == 2;
    m_bidValue = bidValue;
    m_askValue = askValue;
    selectCurrency(localDecimal, bidValue, askValue);
    // Another pair empties the rate, since a rate of the old pair means nothing for the new one.
    // The same pair, a missing pair or a call that is no pair selection keeps what was entered;
    // the prices and limits above are refreshed in each case.
    if (isSelectionCPair && cPair && cPair != m_currencyPair) {
        m_currencyPair = cPair;
        m_tfRate->setText(QString());
        setActivateRateStr(QString());
        setActivateRateDouble(0);
    }
}

// Notes the pair without clearing the rate, so a later selection of the same pair counts as no
// change.
void ActivatePriceOpenOrderVC::setCPairFromSetting(const OptionalText &cPair)
{
    m_currencyPair = cPair;
}

// Sets what depends on the pair's decimals; the rate itself is not reformatted here.
void ActivatePriceOpenOrderVC::selectCurrency(qint32 localDecimal, double bidValue, double askValue)
{
    view();
    m_localDecimal = localDecimal;
    m_format = OrderRateRules::rateFormat(localDecimal);
    m_rateMaximum = OrderRateRules::rateMaximum(localDecimal);
    m_stepperRate->setIncrement(step());
    m_stepperRate->setMaxValue(m_rateMaximum);
    m_bidValue = bidValue;
    m_askValue = askValue;
    // The two numbers add up to 10: 7 and 3 for a pair with 3 decimals, 5 and 5 for one with 5.
    m_rateValueValidation->setNumberFormat(OrderRateRules::inputPattern(10 - localDecimal, localDecimal));
    m_tfRate->setValidator(m_rateValueValidation);
}

void ActivatePriceOpenOrderVC::clickCbEnableActivateRate(QCheckBox *checkBox)
{
    if (m_delegate)
        m_delegate->makeFirstResponderWithObject(checkBox);
}

void ActivatePriceOpenOrderVC::clickChangeRate(QAbstractButton *sender)
{
    if (sender == m_btnRateDefault) {
        // A sell takes the bid and a buy the ask.
        showRate(m_isSell ? m_bidValue : m_askValue);
    } else if (sender == m_btnRatePlus100) {
        // Held at the maximum. With a step of 0.01 the button adds 1.00, so 149.50 becomes 150.50.
        showRate(std::min(m_activateRateDouble + 100 * step(), m_rateMaximum));
    } else if (sender == m_btnRateMinus100) {
        // An empty field has no rate to lower and stays empty instead of turning into 0.
        if (m_tfRate->text().isEmpty())
            return;
        // Held at 0: with a step of 0.01, a rate of 0.40 gives 0 and not -0.60.
        showRate(std::max(m_activateRateDouble - 100 * step(), 0.0));
    }
}

void ActivatePriceOpenOrderVC::clickStepperRate(ArrowStepper *)
{
    setActivateRateStr(OrderRateRules::formatRate(m_format, m_activateRateDouble));
}

void ActivatePriceOpenOrderVC::onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_tfRate)
        return;
    // A negative delta raises the rate by one step and a positive one lowers it; at exactly the
    // maximum or 0 nothing moves further that way.
    if (deltaY < 0 && m_activateRateDouble != m_rateMaximum)
        showRate(m_activateRateDouble + step());
    else if (deltaY > 0 && m_activateRateDouble != 0)
        showRate(m_activateRateDouble - step());
}

bool ActivatePriceOpenOrderVC::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    onTextFieldScrollWheelWithSender(TextFieldCatchScrollWheel::verticalDelta(event), sender);
    // Answers true even when the rate stayed where it was.
    return true;
}

// The up and down keys move the rate by one step. True is returned just when the rate was changed;
// at the limit, or for another command, the answer is false.
bool ActivatePriceOpenOrderVC::control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    if (field != m_tfRate)
        return false;
    if (command == Command::MoveUp && m_activateRateDouble != m_rateMaximum) {
        showRate(m_activateRateDouble + step());
        return true;
    }
    if (command == Command::MoveDown && m_activateRateDouble != 0) {
        showRate(m_activateRateDouble - step());
        return true;
    }
    return false;
}

void ActivatePriceOpenOrderVC::controlTextDidChange(QLineEdit *field)
{
    if (field != m_tfRate)
        return;
    // The member is written directly, so the field keeps the text exactly as typed while the user
    // is still editing; the number and the stepper follow with each edit.
    m_activateRateStr = field->text();
    setActivateRateDouble(CustomNSFormatter::leadingDouble(field->text()));
}

void ActivatePriceOpenOrderVC::controlTextDidEndEditing(QLineEdit *field)
{
    // A field left empty stays empty; formatting it would show a zero rate nobody entered.
    if (field != m_tfRate || field->text().isEmpty())
        return;
    // The text is rewritten from the number in the pair's format, now that no typing can be
    // disturbed.
    setActivateRateStr(OrderRateRules::formatRate(m_format, m_activateRateDouble));
}
