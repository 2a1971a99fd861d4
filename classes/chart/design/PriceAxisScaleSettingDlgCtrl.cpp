/*
 * Edits how a chart's price axis is scaled: automatically, between a fixed maximum and minimum, or
 * by pips up and down, together with the spacing of the scale lines. Radio clicks go through
 * selectMode or the two spacing slots to updateWhenAxisCandleChange, which enables the fields of
 * the chosen mode and ends in validateTextField, the check that switches the Done button. Typing,
 * stepper clicks, the wheel and step keys change the pips through setPip, which keeps number,
 * text, field and stepper equal. The shared record is written in btnDoneClicked alone.
 */
#include "chart/design/PriceAxisScaleSettingDlgCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include "appearance/ColorDataBases.h"
#include "chart/alerts/ChartDataWindows.h"
#include "chart/container/ChartViewContainer.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "platform/NotificationCenter.h"
#include "ui/formatters/ValidatePositiveInterger4Character.h"
#include "ui/formatters/ValidatePossitiveDouble3dot5.h"
#include "ui/formatters/ValidatePossitiveDouble4dot4.h"
#include "ui/formatters/ValidatePossitiveDouble5dot3.h"
#include "ui/formatters/ValidatePossitiveDouble6dot2.h"
#include "ui/formatters/ValidatePossitiveDouble7dot1.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/BoxTitleColor.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ArrowStepper.h"

namespace {

// Pips shown when the record is not in pip mode, and stored when another mode is saved.
constexpr int kDefaultPips = 500;
constexpr int kFieldWidth = 90;

// The formatter of the maximum and minimum by the pair's decimal places.
CustomNSFormatter *priceFormatter(int digits)
{
    // Makes a new formatter on each call, one per field. Any count outside 1 to 4, 0 included,
    // gets the last one.
    switch (digits) {
    case 1:
        return new ValidatePossitiveDouble7dot1;
    case 2:
        return new ValidatePossitiveDouble6dot2;
    case 3:
        return new ValidatePossitiveDouble5dot3;
    case 4:
        return new ValidatePossitiveDouble4dot4;
    default:
        return new ValidatePossitiveDouble3dot5;
    }
}

QLabel *makeLabel(QWidget *parent, const char *objectName, const char *key)
{
    auto *label = new QLabel(key ? localizedString(QLatin1String(key)) : QString(), parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QRadioButton *makeRadio(QWidget *parent, const char *objectName, const char *key)
{
    auto *radio = new QRadioButton(localizedString(QLatin1String(key)), parent);
    radio->setObjectName(QLatin1String(objectName));
    // The dialog turns the radios on and off itself (none may be on).
    radio->setAutoExclusive(false);
    setIndicatorColours(radio);
    return radio;
}

// A caller may pass a field of a derived class; the same object comes back, which is what makes
// the static_cast to TextFieldCatchScrollWheel in buildControls valid.
QLineEdit *makeField(QWidget *parent, const char *objectName, QLineEdit *field = nullptr)
{
    if (!field)
        field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setFixedWidth(kFieldWidth);
    field->setAlignment(Qt::AlignRight);
    setTextFieldColours(field);
    return field;
}

// The range, 0 to kMaxPips, is the one setPip clamps to, so the stepper can show any number that
// setPip stores. The two must change together.
ArrowStepper *makeStepper(QWidget *parent, const char *objectName)
{
    auto *stepper = new ArrowStepper(parent);
    stepper->setObjectName(QLatin1String(objectName));
    stepper->setIncrement(1);
    stepper->setMinValue(0);
    stepper->setMaxValue(ChartSettingsPriceAxisScale::kMaxPips);
    return stepper;
}

// Links each widget to the next. The list closes into a circle only if the caller repeats the
// first widget at its end.
void chainKeyViews(const QList<QWidget *> &loop)
{
    for (int i = 0; i + 1 < loop.size(); ++i)
        QWidget::setTabOrder(loop.at(i), loop.at(i + 1));
}

} // namespace

// A null record is replaced by a new default one, so m_settings is not null afterwards and the
// other methods use it without a check.
PriceAxisScaleSettingDlgCtrl::PriceAxisScaleSettingDlgCtrl(std::shared_ptr<ChartSettingsPriceAxisScale> settings,
                                                           QWidget *parent)
    : QDialog(parent),
      m_settings(settings ? std::move(settings) : std::make_shared<ChartSettingsPriceAxisScale>())
{
    setObjectName(QStringLiteral("PriceAxisScaleSettingDlg"));
    windowDidLoad();
}

PriceAxisScaleSettingDlgCtrl::~PriceAxisScaleSettingDlgCtrl()
{
    // Ends the tooltip observer, whose handler holds this.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Creates and lays out the widgets only. Rules, values, colours and signals follow in
// windowDidLoad, which must call this first because it uses the widgets at once.
void PriceAxisScaleSettingDlgCtrl::buildControls()
{
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("box"));
    m_rdAuto = makeRadio(m_box, "rdAuto", "PASS_auto");
    m_rdFixed = makeRadio(m_box, "rdFixed", "PASS_fixed");
    m_rdPip = makeRadio(m_box, "rdPip", "PASS_pip");
    m_lbMax = makeLabel(m_box, "lbMax", "PASS_max");
    m_lbMin = makeLabel(m_box, "lbMin", "PASS_min");
    m_txtMax = makeField(m_box, "txtMax");
    m_txtMin = makeField(m_box, "txtMin");
    m_btnGetCurSts = new QPushButton(localizedString(QStringLiteral("PASS_getCurrentStatus")), m_box);
    m_btnGetCurSts->setObjectName(QStringLiteral("btnGetCurSts"));
    m_btnGetCurSts->setAutoDefault(false);
    m_lbUpPip = makeLabel(m_box, "lbUpPip", "PASS_upPip");
    m_lbDownPip = makeLabel(m_box, "lbDownPip", "PASS_downPip");
    m_txtUpPip =
        static_cast<TextFieldCatchScrollWheel *>(makeField(m_box, "txtUpPip", new TextFieldCatchScrollWheel(m_box)));
    m_txtDownPip =
        static_cast<TextFieldCatchScrollWheel *>(makeField(m_box, "txtDownPip", new TextFieldCatchScrollWheel(m_box)));
    m_stepperUpPip = makeStepper(m_box, "stepperUpPip");
    m_stepperDownPip = makeStepper(m_box, "stepperDownPip");

    // Column 0 is a narrow indent: the radios start in it and the fields of each mode start in
    // column 1, beneath their radio.
    auto *grid = new QGridLayout(m_box);
    grid->setColumnMinimumWidth(0, 20);
    grid->addWidget(m_rdAuto, 0, 0, 1, 5);
    grid->addWidget(m_rdFixed, 1, 0, 1, 5);
    grid->addWidget(m_lbMax, 2, 1);
    grid->addWidget(m_txtMax, 2, 2);
    // Spans the rows of the maximum and the minimum, as it fills both.
    grid->addWidget(m_btnGetCurSts, 2, 4, 2, 1, Qt::AlignVCenter);
    grid->addWidget(m_lbMin, 3, 1);
    grid->addWidget(m_txtMin, 3, 2);
    grid->addWidget(m_rdPip, 4, 0, 1, 5);
    grid->addWidget(m_lbUpPip, 5, 1);
    grid->addWidget(m_txtUpPip, 5, 2);
    grid->addWidget(m_stepperUpPip, 5, 3, Qt::AlignLeft);
    grid->addWidget(m_lbDownPip, 6, 1);
    grid->addWidget(m_txtDownPip, 6, 2);
    grid->addWidget(m_stepperDownPip, 6, 3, Qt::AlignLeft);
    grid->setColumnStretch(5, 1);

    m_scaleWidthBox = new QGroupBox(this);
    m_scaleWidthBox->setObjectName(QStringLiteral("scaleWidthBox"));
    m_rdPipAuto = makeRadio(m_scaleWidthBox, "rdPipAuto", "rdPipAuto");
    m_rdPipFixed = makeRadio(m_scaleWidthBox, "rdPipFixed", "rdPipFixed");
    m_lblWidthScaleLine = makeLabel(m_scaleWidthBox, "lblWidthScaleLine", "lblWidthScaleLine");
    m_txtWidthScaleLine = makeField(m_scaleWidthBox, "txtWidthScaleLine");
    m_lbl10pip = makeLabel(m_scaleWidthBox, "lbl10pip", "PASS_10pip");
    auto *width = new QGridLayout(m_scaleWidthBox);
    width->setColumnMinimumWidth(0, 20);
    width->addWidget(m_rdPipAuto, 0, 0, 1, 4);
    width->addWidget(m_rdPipFixed, 1, 0, 1, 4);
    width->addWidget(m_lblWidthScaleLine, 2, 1);
    width->addWidget(m_txtWidthScaleLine, 2, 2);
    width->addWidget(m_lbl10pip, 2, 3);
    width->setColumnStretch(4, 1);

    m_btnDone = new QPushButton(localizedString(QStringLiteral("PASS_done")), this);
    m_btnDone->setObjectName(QStringLiteral("btnDone"));
    m_btnDone->setDefault(true);
    m_btCancel = new QPushButton(localizedString(QStringLiteral("PASS_cancel")), this);
    m_btCancel->setObjectName(QStringLiteral("btCancel"));
    m_btCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btCancel);
    buttons->addWidget(m_btnDone);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_box);
    top->addWidget(m_scaleWidthBox);
    top->addLayout(buttons);
}

void PriceAxisScaleSettingDlgCtrl::windowDidLoad()
{
    // The order matters from here on: the decimal places must be known before the formatters are
    // chosen and the prices written, and the mode is selected last, when the fields already hold
    // their values.
    buildControls();
    m_decimalDigit = ChartDataWindows::decimalDigitOfCode(m_settings->code);

    // Input rules: the prices by the pair's places, four digits elsewhere.
    priceFormatter(m_decimalDigit)->attachTo(m_txtMax);
    priceFormatter(m_decimalDigit)->attachTo(m_txtMin);
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(m_txtUpPip), static_cast<QLineEdit *>(m_txtDownPip), m_txtWidthScaleLine})
        (new ValidatePositiveInterger4Character)->attachTo(field);
    // Wheel events of the two pip fields arrive in onTextFieldScrollWheelWithSender.
    m_txtUpPip->setTextFieldDelegate(this);
    m_txtDownPip->setTextFieldDelegate(this);
    // The handlers step from the stored number, not from the field's text; setPip takes care of
    // the limits.
    m_txtUpPip->setStepHandler([this](int step) { setAndSyncUpPip(m_upPipInt + step); });
    m_txtDownPip->setStepHandler([this](int step) { setAndSyncDownPip(m_downPipInt + step); });

    // Spacing.
    m_rdPipAuto->setChecked(m_settings->autoWidthLine);
    // The two spacing radios are kept opposite by hand, as they do not exclude each other.
    m_rdPipFixed->setChecked(!m_settings->autoWidthLine);
    m_txtWidthScaleLine->setEnabled(m_rdPipFixed->isChecked());

    // The texts by the scale type (another type shows none).
    switch (m_settings->scaleType) {
    // The pips are filled in although this mode does not use them, so that a change to pip mode
    // starts from usable numbers.
    case 0:
        setAndSyncUpPip(kDefaultPips);
        setAndSyncDownPip(kDefaultPips);
        break;
    // The prices come from the record in this mode only. In the others both price fields start
    // empty, so choosing the fixed mode leaves Done off until they are filled.
    case 1:
        m_txtMax->setText(priceText(m_settings->maxVal));
        m_txtMin->setText(priceText(m_settings->minVal));
        setAndSyncUpPip(kDefaultPips);
        setAndSyncDownPip(kDefaultPips);
        break;
    case 2:
        setAndSyncUpPip(m_settings->upPip);
        setAndSyncDownPip(m_settings->downPip);
        break;
    default:
        break;
    }
    // A pipVal of 0 leaves the field empty. With fixed spacing Done then stays off until a number
    // other than 0 is entered.
    if (m_settings->pipVal != 0 && m_rdPipFixed->isChecked())
        m_txtWidthScaleLine->setText(QString::number(m_settings->pipVal));

    setWindowTitle(localizedString(QStringLiteral("PASS_title")));
    const QColor text = ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
    setTitleColor(m_box, localizedString(QStringLiteral("PASS_boxTitle")), text);
    setTitleColor(m_scaleWidthBox, localizedString(QStringLiteral("ScaleWidth_Setting_Box")), text);
    ChartDataWindows::applyTheme(this, {});
    ChartDataWindows::applyDisabledButtonText(this);
    // Set after the theme so that these colours stand.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_rdAuto, m_rdFixed, m_lbMax, m_lbMin, m_rdPip, m_lbUpPip, m_lbDownPip,
                                          m_rdPipAuto, m_rdPipFixed, m_lblWidthScaleLine, m_lbl10pip})
        setTextColour(w, text);

    connect(m_rdAuto, &QRadioButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::rdAutoClicked);
    connect(m_rdFixed, &QRadioButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::rdFixedClicked);
    connect(m_rdPip, &QRadioButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::rdPipClicked);
    connect(m_rdPipAuto, &QRadioButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::rdPipAutoClicked);
    connect(m_rdPipFixed, &QRadioButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::rdPipFixedClicked);
    connect(m_stepperUpPip, &ArrowStepper::clicked, this, &PriceAxisScaleSettingDlgCtrl::clickStepperUpPip);
    connect(m_stepperDownPip, &ArrowStepper::clicked, this, &PriceAxisScaleSettingDlgCtrl::clickStepperDownPip);
    connect(m_btnGetCurSts, &QPushButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::btnGetCurStsClicked);
    connect(m_btnDone, &QPushButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::btnDoneClicked);
    connect(m_btCancel, &QPushButton::clicked, this, &PriceAxisScaleSettingDlgCtrl::btnCancelClicked);
    // Each change of a text, by the user or by code, checks Done again.
    for (QLineEdit *field : {m_txtMax, m_txtMin, static_cast<QLineEdit *>(m_txtUpPip),
                             static_cast<QLineEdit *>(m_txtDownPip), m_txtWidthScaleLine})
        connect(field, &QLineEdit::textChanged, this, &PriceAxisScaleSettingDlgCtrl::validateTextField);
    // textEdited comes from the user's typing and not from setText, so the text that setPip writes
    // back does not return here. What was typed is replaced by the plain form of the clamped
    // number.
    connect(m_txtUpPip, &QLineEdit::textEdited, this,
            [this](const QString &t) { setAndSyncUpPip(CustomNSFormatter::leadingInteger(t)); });
    connect(m_txtDownPip, &QLineEdit::textEdited, this,
            [this](const QString &t) { setAndSyncDownPip(CustomNSFormatter::leadingInteger(t)); });

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    // Sets the present state; the observer above handles later changes.
    changeToolTip();
    ApplicationFont::applyAppFont(this);

    // The mode of the record (another type turns no radio on).
    switch (m_settings->scaleType) {
    // Selecting the mode sets the radios, the enabled fields and the tab order. setChecked emits
    // no clicked signal, so the slots connected above are not run by it.
    case 0:
        selectMode(m_rdAuto);
        break;
    case 1:
        selectMode(m_rdFixed);
        break;
    case 2:
        selectMode(m_rdPip);
        break;
    default:
        // With no mode radio on this leaves the fields' enabled state alone and just checks Done.
        updateWhenAxisCandleChange();
        break;
    }
    // selectMode has put the focus on the radio of the chosen mode; this moves it to the first one
    // whatever the mode.
    m_rdAuto->setFocus();
}

QString PriceAxisScaleSettingDlgCtrl::priceText(double value) const
{
    // A NaN or an infinity becomes an empty text, which validateTextField refuses in the fixed
    // mode.
    return std::isfinite(value) ? formatFixed(m_decimalDigit, value) : QString();
}

// ---- the pips ------------------------------------------------------------------------

void PriceAxisScaleSettingDlgCtrl::setPip(int value, bool up)
{
    // The callers add steps without looking at the limits: a step down from 0 asks for -1 and gets
    // 0, and a step up from kMaxPips stays there.
    const int pips = std::clamp(value, 0, ChartSettingsPriceAxisScale::kMaxPips);
    (up ? m_upPipInt : m_downPipInt) = pips;
    (up ? m_upPipStr : m_downPipStr) = QString::number(pips);
    showPip(up);
    // Needed as well as the textChanged connection, which stays silent when the field already
    // showed this text.
    validateTextField();
}

// The field and the stepper show the properties.
void PriceAxisScaleSettingDlgCtrl::showPip(bool up)
{
    QLineEdit *field = up ? m_txtUpPip : m_txtDownPip;
    const QString &text = up ? m_upPipStr : m_downPipStr;
    // setText moves the cursor to the end and clears the undo history even for an equal text, so
    // it is skipped while the user types a number that needs no correction.
    if (field->text() != text)
        field->setText(text);
    (up ? m_stepperUpPip : m_stepperDownPip)->setValue(up ? m_upPipInt : m_downPipInt);
}

void PriceAxisScaleSettingDlgCtrl::setAndSyncUpPip(int value)
{
    setPip(value, true);
}

void PriceAxisScaleSettingDlgCtrl::setAndSyncDownPip(int value)
{
    setPip(value, false);
}

void PriceAxisScaleSettingDlgCtrl::clickStepperUpPip()
{
    // The stepper already holds its new value; sending it through setPip brings the stored number
    // and the field level with it.
    setAndSyncUpPip(int(m_stepperUpPip->value()));
}

void PriceAxisScaleSettingDlgCtrl::clickStepperDownPip()
{
    setAndSyncDownPip(int(m_stepperDownPip->value()));
}

bool PriceAxisScaleSettingDlgCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event,
                                                                    TextFieldCatchScrollWheel *sender)
{
    // Returning false tells the caller that the event was not handled here; the two pip fields get
    // true even if nothing moved.
    if (sender != m_txtUpPip && sender != m_txtDownPip)
        return false;
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    // Only the sign counts: a delta of -120 raises the pips by 1, a delta of 120 lowers them by 1,
    // and the size of the turn is ignored.
    const int step = delta < 0 ? 1 : delta > 0 ? -1 : 0;
    if (step == 0)
        return true;
    if (sender == m_txtUpPip)
        setAndSyncUpPip(m_upPipInt + step);
    else
        setAndSyncDownPip(m_downPipInt + step);
    return true;
}

// ---- modes -------------------------------------------------------------------------------

void PriceAxisScaleSettingDlgCtrl::selectMode(QRadioButton *mode)
{
    // Does by hand what auto-exclusive radios would do. A click on a radio that is already on
    // switches it off first, as auto-exclusion is disabled, and the loop below switches it on
    // again.
    mode->setFocus();
    for (QRadioButton *radio : {m_rdAuto, m_rdFixed, m_rdPip})
        radio->setChecked(radio == mode);
    updateWhenAxisCandleChange();
}

void PriceAxisScaleSettingDlgCtrl::rdAutoClicked()
{
    selectMode(m_rdAuto);
}

void PriceAxisScaleSettingDlgCtrl::rdFixedClicked()
{
    selectMode(m_rdFixed);
}

void PriceAxisScaleSettingDlgCtrl::rdPipClicked()
{
    selectMode(m_rdPip);
}

void PriceAxisScaleSettingDlgCtrl::rdPipAutoClicked()
{
    m_rdPipAuto->setFocus();
    m_rdPipAuto->setChecked(true);
    m_rdPipFixed->setChecked(false);
    m_txtWidthScaleLine->setEnabled(false);
    // Cleared after the radios are set, because the resulting textChanged runs the check, which
    // must already see automatic spacing.
    m_txtWidthScaleLine->clear();
    updateWhenAxisCandleChange();
}

void PriceAxisScaleSettingDlgCtrl::rdPipFixedClicked()
{
    m_rdPipFixed->setFocus();
    m_rdPipFixed->setChecked(true);
    m_rdPipAuto->setChecked(false);
    // The field may be empty at this point, and Done then goes off in the call below until a width
    // is entered.
    m_txtWidthScaleLine->setEnabled(true);
    updateWhenAxisCandleChange();
}

void PriceAxisScaleSettingDlgCtrl::updateWhenAxisCandleChange()
{
    const bool fixed = m_rdFixed->isChecked();
    const bool pips = m_rdPip->isChecked();
    // With no mode chosen, as for a record of another scale type, the tab order and the enabled
    // states are left as they are.
    if (m_rdAuto->isChecked() || fixed || pips) {
        // The tab order is rebuilt for each mode, so Tab runs through the chosen mode's fields
        // between its radio and the next. In fixed mode it goes rdFixed, txtMax, txtMin,
        // btnGetCurSts, rdPip.
        QList<QWidget *> loop{m_rdAuto, m_rdFixed};
        if (fixed)
            loop << m_txtMax << m_txtMin << m_btnGetCurSts;
        loop << m_rdPip;
        if (pips)
            loop << m_txtUpPip << m_stepperUpPip << m_txtDownPip << m_stepperDownPip;
        // The first radio is repeated at the end, so Tab after Cancel starts the circle again.
        loop << m_rdPipAuto << m_rdPipFixed << m_txtWidthScaleLine << m_btnDone << m_btCancel << m_rdAuto;
        chainKeyViews(loop);
        for (QWidget *w : std::initializer_list<QWidget *>{m_lbMax, m_txtMax, m_lbMin, m_txtMin})
            w->setEnabled(fixed);
        // Taking the shown prices needs the chart.
        m_btnGetCurSts->setEnabled(fixed && m_settings->chartViewContainerGetCurrentMinMax);
        for (QWidget *w : std::initializer_list<QWidget *>{m_lbUpPip, m_txtUpPip, m_stepperUpPip, m_lbDownPip,
                                                           m_txtDownPip, m_stepperDownPip})
            w->setEnabled(pips);
    }
    // Outside the condition, so Done is checked even when no mode is chosen.
    validateTextField();
}

void PriceAxisScaleSettingDlgCtrl::validateTextField()
{
    // The automatic mode needs no input, so it starts as valid, and so does the case of no radio
    // on.
    bool valid = true;
    if (m_rdFixed->isChecked()) {
        // The maximum must be strictly above the minimum: 110.50 over 110.00 passes, while 110.00
        // over 110.00 does not.
        valid = !m_txtMax->text().isEmpty() && !m_txtMin->text().isEmpty()
            && CustomNSFormatter::leadingDouble(m_txtMax->text()) > CustomNSFormatter::leadingDouble(m_txtMin->text());
    } else if (m_rdPip->isChecked()) {
        // Zero pips on either side are refused here, although setPip and the steppers allow 0, so
        // a user can pass through 0 while editing.
        valid = !m_txtUpPip->text().isEmpty() && !m_txtDownPip->text().isEmpty()
            && CustomNSFormatter::leadingInteger(m_txtUpPip->text()) != 0
            && CustomNSFormatter::leadingInteger(m_txtDownPip->text()) != 0;
    }
    // The spacing is checked in each mode and can only turn a valid result into an invalid one.
    if (!m_rdPipAuto->isChecked() && m_rdPipFixed->isChecked())
        valid = valid && !m_txtWidthScaleLine->text().isEmpty()
            && CustomNSFormatter::leadingInteger(m_txtWidthScaleLine->text()) != 0;
    m_btnDone->setEnabled(valid);
}

// ---- take current, done, cancel ---------------------------------------------------------

void PriceAxisScaleSettingDlgCtrl::btnGetCurStsClicked()
{
    m_btnGetCurSts->setFocus();
    // The cast gives null when there is no container or the object is of another class; the two
    // fields then keep their texts.
    if (const auto *chart = qobject_cast<const ChartViewContainer *>(m_settings->chartViewContainerGetCurrentMinMax)) {
        const double high = chart->getMaxPriceCurrent();
        const double low = chart->getMinPriceCurrent();
        m_txtMax->setText(priceText(high));
        m_txtMin->setText(priceText(low));
        m_btnDone->setEnabled(high > low);
    }
    // Checks again from the texts, and this result is the one that stands. With two decimal
    // places, 1.234 and 1.231 both read 1.23, so Done ends up off although the raw prices differ.
    updateWhenAxisCandleChange();
}

void PriceAxisScaleSettingDlgCtrl::changeToolTip()
{
    m_btnGetCurSts->setToolTip(
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("PASS_getCurrentStatusTooltip")) : QString());
}

void PriceAxisScaleSettingDlgCtrl::btnDoneClicked()
{
    m_btnDone->setFocus();
    // The record is changed in place, so whoever shares it sees the new values from here on.
    ChartSettingsPriceAxisScale &s = *m_settings;
    // Values that the chosen mode does not use go back to fixed defaults, prices to 0 and pips to
    // 500, so nothing from an earlier mode stays in the record. With no radio on, scaleType,
    // prices and pips are left as they were.
    if (m_rdAuto->isChecked()) {
        s.scaleType = 0;
        s.maxVal = 0;
        s.minVal = 0;
        s.upPip = kDefaultPips;
        s.downPip = kDefaultPips;
    } else if (m_rdFixed->isChecked()) {
        s.scaleType = 1;
        s.maxVal = CustomNSFormatter::leadingDouble(m_txtMax->text());
        s.minVal = CustomNSFormatter::leadingDouble(m_txtMin->text());
        s.upPip = kDefaultPips;
        s.downPip = kDefaultPips;
    } else if (m_rdPip->isChecked()) {
        s.scaleType = 2;
        s.maxVal = 0;
        s.minVal = 0;
        // The stored numbers are used rather than the texts; they are already clamped by setPip.
        s.upPip = m_upPipInt;
        s.downPip = m_downPipInt;
    }
    s.autoWidthLine = m_rdPipAuto->isChecked();
    s.pipVal = CustomNSFormatter::leadingInteger(m_txtWidthScaleLine->text());
    // Called after the last write and before closing, so the delegate receives the finished
    // record.
    if (m_delegate)
        m_delegate->actDonePriceScaleDlg(m_settings);
    accept();
}

void PriceAxisScaleSettingDlgCtrl::btnCancelClicked()
{
    m_btCancel->setFocus();
    // Nothing has to be undone, since the edits are in the widgets and the dialog's own pip
    // members. The delegate is not told.
    reject();
}
