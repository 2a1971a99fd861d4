/*
 * Edits the trail width of an order, held both as a number for the stepper and as text for the
 * field. buildDataRateTrailWithIsSelectionCPair supplies pair, decimals, limits and settings, and
 * has to run before user input is handled, since step, format and maximum come from it. Buttons,
 * stepper, wheel and arrow keys change the number and pass through putInRangeAndShow, which clamps
 * it and rewrites both forms. Typing goes the other way: the text updates the number, and the
 * field is reformatted when editing ends.
 */
#include "orders/inputs/RateTrailOpenOrderVC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>

#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/WidgetColors.h"

RateTrailOpenOrderVC::RateTrailOpenOrderVC(QWidget *parent)
    : ViewController(QStringLiteral("RateTrailOpenOrderVC"), parent)
{
    // Made here and not in loadView, because setValidationTrailInputText sets its format even
    // while no view is loaded. The parent owns it.
    m_rateValueValidation = new ValidateWithCustomeFormat(this);
}

RateTrailOpenOrderVC::~RateTrailOpenOrderVC() = default;

void RateTrailOpenOrderVC::loadView()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(4);
    m_containerViewLblRateTrail = new ContainerViewBackGround(this);
    auto *labelLayout = new QHBoxLayout(m_containerViewLblRateTrail);
    labelLayout->setContentsMargins(6, 2, 6, 2);
    m_lblRateTrail = new QLabel(m_containerViewLblRateTrail);
    labelLayout->addWidget(m_lblRateTrail);
    m_tfRateTrail = new TextFieldCatchScrollWheel(this);
    m_tfRateTrail->setAlignment(Qt::AlignRight);
    m_tfRateTrail->setFixedWidth(96);
    m_rateTrailStepper = new ArrowStepper(this);
    m_rateTrailStepper->setMinValue(0);
    m_btnDefault = new QPushButton(this);
    m_btnPlus100 = new QPushButton(QStringLiteral("+100"), this);
    m_btnMinus100 = new QPushButton(QStringLiteral("-100"), this);
    // One handler serves the three buttons; btnClickRate tells them apart by pointer. NoFocus
    // leaves the keyboard focus in the field during a click.
    for (QPushButton *button : {m_btnDefault, m_btnPlus100, m_btnMinus100}) {
        button->setFixedWidth(48);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, button] { btnClickRate(button); });
    }
    layout->addWidget(m_containerViewLblRateTrail);
    layout->addWidget(m_tfRateTrail);
    layout->addWidget(m_rateTrailStepper);
    layout->addWidget(m_btnDefault);
    layout->addWidget(m_btnPlus100);
    layout->addWidget(m_btnMinus100);
    layout->addStretch(1);

    // The number must be copied from the stepper first: clickStepperValue ignores its argument and
    // works from m_rateTrail.
    connect(m_rateTrailStepper, &ArrowStepper::clicked, this, [this] {
        m_rateTrail = m_rateTrailStepper->value();
        clickStepperValue(m_rateTrailStepper);
    });
    // textEdited fires for user edits but not for setText, so text written by setRateTrailStr does
    // not come back through controlTextDidChange.
    connect(m_tfRateTrail, &QLineEdit::textEdited, this, [this] { controlTextDidChange(m_tfRateTrail); });
    connect(m_tfRateTrail, &TextFieldCatchScrollWheel::editingEnded, this,
            [this] { controlTextDidEndEditing(m_tfRateTrail); });
    m_tfRateTrail->setCommandHandler(
        [this](TextFieldCatchScrollWheel::Command command) { return control(m_tfRateTrail, command); });
}

void RateTrailOpenOrderVC::awakeFromNib()
{
    // A copy of its own, so a later assignment to the shared settings object does not replace this
    // one. The build call puts its own settings in place of it.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    m_tfRateTrail->setTextFieldDelegate(this);
    m_lblRateTrail->setText(localizedString(QStringLiteral("ORD_done_Trail_label")));
    setTextColour(m_lblRateTrail, ColorDataBases::colorString());
    m_btnDefault->setText(localizedString(QStringLiteral("ORD_BTN_Current")));
    m_btnDefault->setEnabled(false);
}

// Stores the number even before the view exists; the stepper is created in loadView and can be
// touched only after that. The text is left alone, so callers set it separately.
void RateTrailOpenOrderVC::setRateTrail(double width)
{
    m_rateTrail = width;
    if (isViewLoaded())
        m_rateTrailStepper->setValue(width);
}

void RateTrailOpenOrderVC::setRateTrailStr(const OptionalText &text)
{
    m_rateTrailStr = text;
    if (!isViewLoaded())
        return;
    // Calling setText moves the cursor to the end and drops the selection, so it is skipped when
    // the field already shows this text.
    const QString shown = textOrEmpty(text);
    if (m_tfRateTrail->text() != shown)
        m_tfRateTrail->setText(shown);
}

double RateTrailOpenOrderVC::step() const
{
    return OrderRateRules::pipStep(m_localDecimal);
}

// The pair's default width from the settings; 0 when there are no settings, no pair or no row for
// the pair.
double RateTrailOpenOrderVC::trailMarginOfPair() const
{
    if (!m_localOrderSettings || !m_currencyPair)
        return 0;
    const auto row = m_localOrderSettings->getSettingsWithCurrencyCode(
        marketConditionLookup()->searchSymbolCodeFromText(*m_currencyPair));
    return row ? row->trailMargin.valueNum : 0;
}

void RateTrailOpenOrderVC::buildDataRateTrailWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair,
                                                                  qint32 localDecimal, qint32, double bidValue,
                                                                  double askValue,
                                                                  const std::shared_ptr<OrderSettings> &orderSettings)
{
    // Loads the view first, because the stepper is used below without a check.
    view();
    m_localOrderSettings =
        orderSettings ? orderSettings : std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    m_localDecimal = localDecimal;
    m_format = OrderRateRules::rateFormat(localDecimal);
    // The default width is loaded only when a different pair has just been chosen. A price
    // refresh, or choosing the same pair again, keeps the width the user entered. On the first
    // call m_currencyPair is unset and so differs from any given pair.
    if (isSelectionCPair && cPair && cPair != m_currencyPair) {
        m_currencyPair = cPair;
        const auto row = m_localOrderSettings->getSettingsWithCurrencyCode(
            marketConditionLookup()->searchSymbolCodeFromText(*cPair));
        // A pair without a settings row starts with width 0 and an empty field. The text is the
        // one stored in the settings, not one formatted from the number.
        setRateTrail(row ? row->trailMargin.valueNum : 0);
        setRateTrailStr(row ? row->trailMargin.value : QString());
    }
    m_bidValue = bidValue;
    m_askValue = askValue;
    m_rateMaximum = OrderRateRules::rateMaximum(localDecimal);
    m_rateTrailMaximum = OrderRateRules::rateTrailMaximum(localDecimal);
    m_rateTrailStepper->setIncrement(step());
    m_rateTrailStepper->setMaxValue(m_rateTrailMaximum);
    setValidationTrailInputText();
}

// Shows a given width in both forms. The text uses m_format, so the build call for the pair's
// decimals comes first.
void RateTrailOpenOrderVC::loadRateTrail(double width)
{
    setRateTrail(width);
    setRateTrailStr(OrderRateRules::formatRate(m_format, width));
}

// Clamps to 0 through m_rateTrailMaximum: a negative width becomes 0, one above the maximum
// becomes the maximum.
double RateTrailOpenOrderVC::ensureTrailInRange(double width) const
{
    if (width > m_rateTrailMaximum)
        return m_rateTrailMaximum;
    if (width < 0)
        return 0;
    return width;
}

void RateTrailOpenOrderVC::setValidationTrailInputText()
{
    // The two arguments add up to 7, so more decimals leave fewer places for the other part: 3
    // decimals give 4 and 3, 5 decimals give 2 and 5.
    m_rateValueValidation->setNumberFormat(OrderRateRules::inputPattern(7 - m_localDecimal, m_localDecimal));
    if (isViewLoaded())
        m_tfRateTrail->setValidator(m_rateValueValidation);
}

// Number and text are both made from the clamped width, so stepper and field agree afterwards.
void RateTrailOpenOrderVC::putInRangeAndShow(double width)
{
    const double inRange = ensureTrailInRange(width);
    setRateTrail(inRange);
    setRateTrailStr(OrderRateRules::formatRate(m_format, inRange));
}

// Default goes back to the pair's margin; the other two move by 100 steps from the current number.
// With a step of 0.001, +100 takes 0.300 to 0.400, while -100 takes 0.050 to -0.050, which the
// clamp turns into 0.
void RateTrailOpenOrderVC::btnClickRate(QAbstractButton *sender)
{
    setValidationTrailInputText();
    double width = m_rateTrail;
    if (sender == m_btnDefault)
        width = trailMarginOfPair();
    else if (sender == m_btnPlus100)
        width += 100 * step();
    else if (sender == m_btnMinus100)
        width -= 100 * step();
    putInRangeAndShow(width);
}

void RateTrailOpenOrderVC::clickStepperValue(ArrowStepper *)
{
    putInRangeAndShow(m_rateTrail);
}

void RateTrailOpenOrderVC::onTextFieldScrollWheelWithSender(double deltaY, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_tfRateTrail)
        return;
    double width = m_rateTrail;
    // A negative delta widens the trail and a positive one narrows it, one step per event. At a
    // limit the width stays and is merely shown again.
    if (deltaY < 0 && !isMaximumRateTrail(width))
        width += step();
    else if (deltaY > 0 && !isMinimumRate(width))
        width -= step();
    putInRangeAndShow(width);
}

bool RateTrailOpenOrderVC::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    onTextFieldScrollWheelWithSender(TextFieldCatchScrollWheel::verticalDelta(event), sender);
    return true;
}

bool RateTrailOpenOrderVC::control(TextFieldCatchScrollWheel *field, TextFieldCatchScrollWheel::Command command)
{
    using Command = TextFieldCatchScrollWheel::Command;
    if (field != m_tfRateTrail)
        return false;
    // Up and down move the width one step, with the same limit checks as the wheel. Other commands
    // change nothing.
    if (command == Command::MoveUp && !isMaximumRateTrail(m_rateTrail))
        putInRangeAndShow(m_rateTrail + step());
    else if (command == Command::MoveDown && !isMinimumRate(m_rateTrail))
        putInRangeAndShow(m_rateTrail - step());
    return false;
}

void RateTrailOpenOrderVC::controlTextDidChange(QLineEdit *field)
{
    if (field != m_tfRateTrail)
        return;
    // The text is stored directly because the field already shows it. It is not reformatted here,
    // which would change the input under the cursor while the user types.
    m_rateTrailStr = field->text();
    setRateTrail(CustomNSFormatter::leadingDouble(field->text()));
}

void RateTrailOpenOrderVC::controlTextDidEndEditing(QLineEdit *field)
{
    // An emptied field stays empty instead of being filled with a formatted zero. Otherwise the
    // text is rebuilt from the number, so with a three-decimal format a typed 0.5 becomes 0.500.
    if (field != m_tfRateTrail || field->text().isEmpty())
        return;
    setRateTrailStr(OrderRateRules::formatRate(m_format, m_rateTrail));
}
