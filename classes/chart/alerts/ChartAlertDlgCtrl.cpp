/*
 * Edits one price alert in a modal window and writes it to the shared list only when the user
 * confirms. The prepare methods store the record and the mode, then build the widgets from them;
 * the number of decimals of the pair sets the formatter, the largest rate and the step. Typing,
 * arrow keys, wheel and stepper all meet in the rate field, whose text is what gets saved, while
 * the stepper is kept at the same value. Confirming updates the record, stores the list, then
 * informs the delegate and the chart.
 */
#include "chart/alerts/ChartAlertDlgCtrl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include "chart/alerts/ChartDataSender.h"
#include "chart/alerts/ChartDataWindows.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/ValidatePossitiveDouble5dot5.h"
#include "ui/formatters/ValidatePossitiveDouble6dot4.h"
#include "ui/formatters/ValidatePossitiveDouble7dot3.h"
#include "ui/formatters/ValidatePossitiveDouble8dot2.h"
#include "ui/formatters/ValidatePossitiveDouble9dot1.h"
#include "ui/widgets/ArrowStepper.h"

namespace {

// Picks the input formatter with as many decimals as the pair shows. Its cases must stay in line
// with those of rateLimits, or typing and stepping would follow different limits.
CustomNSFormatter *formatterFor(int decimalDigit, QObject *parent)
{
    switch (decimalDigit) {
    case 1:
        return new ValidatePossitiveDouble9dot1(parent);
    case 2:
        return new ValidatePossitiveDouble8dot2(parent);
    case 3:
        return new ValidatePossitiveDouble7dot3(parent);
    case 4:
        return new ValidatePossitiveDouble6dot4(parent);
    default:
        return new ValidatePossitiveDouble5dot5(parent);
    }
}

} // namespace

// The largest rate has ten digits in each case, split by the decimals: 3 gives 9999999.999 and a
// step of 10^-3, that is 0.001. It is kept as text because step() compares it with formatted text.
ChartAlertDlgCtrl::RateLimits ChartAlertDlgCtrl::rateLimits(int decimalDigit)
{
    RateLimits limits;
    limits.decimalDigit = qMax(0, decimalDigit);
    switch (decimalDigit) {
    case 1:
        limits.strMax = QStringLiteral("999999999.9");
        break;
    case 2:
        limits.strMax = QStringLiteral("99999999.99");
        break;
    case 3:
        limits.strMax = QStringLiteral("9999999.999");
        break;
    case 4:
        limits.strMax = QStringLiteral("999999.9999");
        break;
    default:
        limits.strMax = QStringLiteral("99999.99999");
        break;
    }
    limits.step = std::pow(10.0, -limits.decimalDigit);
    return limits;
}

ChartAlertDlgCtrl::ChartAlertDlgCtrl(ChartDataSender *sender, QWidget *parent)
    : QDialog(parent),
      m_chartSender(sender)
{
    setObjectName(QStringLiteral("ChartAlertDlg"));
}

ChartAlertDlgCtrl::~ChartAlertDlgCtrl() = default;

void ChartAlertDlgCtrl::prepareAddNew(const std::shared_ptr<ChartAlertData> &alert)
{
    // The record and the mode must be set before windowDidLoad, which reads both for the title and
    // the first values.
    m_alert = alert;
    m_isNew = true;
    windowDidLoad();
}

void ChartAlertDlgCtrl::prepareEditAt(int index, const std::shared_ptr<ChartAlertData> &alert)
{
    m_alert = alert;
    m_idxAlert = index;
    m_isNew = false;
    windowDidLoad();
}

void ChartAlertDlgCtrl::showAsAddNew(const std::shared_ptr<ChartAlertData> &alert, QWidget *parent)
{
    prepareAddNew(alert);
    ChartDataWindows::runModal(this, parent);
}

void ChartAlertDlgCtrl::showEditAt(int index, const std::shared_ptr<ChartAlertData> &alert, QWidget *parent)
{
    prepareEditAt(index, alert);
    ChartDataWindows::runModal(this, parent);
}

QString ChartAlertDlgCtrl::formatted(double value) const
{
    // Fixed notation with the pair's decimals, so 1.5 at 3 decimals reads "1.500" and large rates
    // never turn into an exponent. It depends on m_limits, which windowDidLoad has to fill first.
    return QString::number(value, 'f', m_limits.decimalDigit);
}

void ChartAlertDlgCtrl::windowDidLoad()
{
    // The widgets are built once; later calls return here. A call without a record does not count
    // as loaded, so a later one with a record still builds the window.
    if (m_loaded || !m_alert)
        return;
    m_loaded = true;

    m_currentcyPairVal = new QLineEdit(this);
    m_currentcyPairVal->setObjectName(QStringLiteral("currentcyPairVal"));
    m_currentcyPairVal->setReadOnly(true);
    m_lbCurrentPair = new QLabel(this);
    m_lbRate = new QLabel(this);
    m_lbBidAsk = new QLabel(this);
    m_lbUSD = new QLabel(this);
    m_rdBid = new QRadioButton(this);
    m_rdBid->setObjectName(QStringLiteral("rdBid"));
    m_rdAsk = new QRadioButton(this);
    m_rdAsk->setObjectName(QStringLiteral("rdAsk"));
    m_stepVal = new TextFieldCatchScrollWheel(this);
    m_stepVal->setObjectName(QStringLiteral("stepVal"));
    m_step = new ArrowStepper(this);
    m_step->setObjectName(QStringLiteral("step"));
    m_btnDecide = new QPushButton(this);
    m_btnDecide->setObjectName(QStringLiteral("btnDecide"));
    m_btnCalce = new QPushButton(this);
    m_btnCalce->setObjectName(QStringLiteral("btnCalce"));

    auto *sides = new QHBoxLayout;
    sides->addWidget(m_rdBid);
    sides->addWidget(m_rdAsk);
    sides->addStretch(1);
    auto *rate = new QHBoxLayout;
    rate->setSpacing(2);
    rate->addWidget(m_stepVal, 1);
    rate->addWidget(m_step);
    auto *grid = new QGridLayout;
    grid->addWidget(m_lbCurrentPair, 0, 0);
    grid->addWidget(m_currentcyPairVal, 0, 1);
    grid->addWidget(m_lbBidAsk, 1, 0);
    grid->addLayout(sides, 1, 1);
    grid->addWidget(m_lbRate, 2, 0);
    grid->addLayout(rate, 2, 1);
    grid->addWidget(m_lbUSD, 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCalce);
    buttons->addWidget(m_btnDecide);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    m_stepVal->setMinimumWidth(120);

    m_stepVal->setTextFieldDelegate(this);
    m_stepVal->setCommandHandler([this](TextFieldCatchScrollWheel::Command c) { return doCommand(c); });
    const QString code = m_alert->code.value_or(QString());
    // The limits have to be known before the stepper is set up and before formatted() writes the
    // first rate into the field.
    m_limits = rateLimits(ChartDataWindows::decimalDigitOfText(code));
    m_step->setMinValue(0);
    m_step->setIncrement(m_limits.step);
    m_step->setMaxValue(m_limits.strMax.toDouble());
    formatterFor(m_limits.decimalDigit, m_stepVal)->attachTo(m_stepVal);

    setWindowTitle(localizedString(m_isNew ? QStringLiteral("RUA_title") : QStringLiteral("RUA_title_edit")));
    m_lbCurrentPair->setText(localizedString(QStringLiteral("RUA_currencyPair")));
    m_lbRate->setText(localizedString(QStringLiteral("RUA_rate")));
    m_lbBidAsk->setText(localizedString(QStringLiteral("RUA_bidAsk")));
    m_lbUSD->setText(QString());
    m_rdBid->setText(QStringLiteral("BID"));
    m_rdAsk->setText(QStringLiteral("ASK"));
    m_btnDecide->setText(localizedString(QStringLiteral("RUA_decide")));
    m_btnCalce->setText(localizedString(QStringLiteral("RUA_cancel")));
    ChartDataWindows::applyTheme(this, {m_lbCurrentPair, m_lbBidAsk, m_lbRate, m_rdBid, m_rdAsk, m_lbUSD});

    m_currentcyPairVal->setText(code);
    // The bid flag alone decides both buttons, so one of them starts checked whatever the record's
    // ask flag holds.
    m_rdBid->setChecked(m_alert->bid);
    m_rdAsk->setChecked(!m_alert->bid);
    m_stepVal->setText(formatted(m_alert->alertVal));
    m_step->setValue(m_alert->alertVal);

    setTabOrder(m_rdBid, m_rdAsk);
    setTabOrder(m_rdAsk, m_stepVal);
    setTabOrder(m_stepVal, m_btnDecide);
    setTabOrder(m_btnDecide, m_btnCalce);
    m_rdBid->setFocus();
    m_btnDecide->setDefault(true);
    connect(m_btnDecide, &QPushButton::clicked, this, &ChartAlertDlgCtrl::btnDone);
    connect(m_btnCalce, &QPushButton::clicked, this, &ChartAlertDlgCtrl::btnCancel);
    connect(m_rdBid, &QRadioButton::clicked, this, &ChartAlertDlgCtrl::actRadioBid);
    connect(m_rdAsk, &QRadioButton::clicked, this, &ChartAlertDlgCtrl::actRadioAsk);
    connect(m_step, &ArrowStepper::clicked, this, &ChartAlertDlgCtrl::step);
    // textEdited reports typing but not setText, so the texts written by stepBy() and step() do
    // not come back through controlTextDidChange.
    connect(m_stepVal, &QLineEdit::textEdited, this, &ChartAlertDlgCtrl::controlTextDidChange);
}

void ChartAlertDlgCtrl::actRadioBid()
{
    m_rdBid->setFocus();
    m_rdBid->setChecked(true);
    m_rdAsk->setChecked(false);
}

void ChartAlertDlgCtrl::actRadioAsk()
{
    m_rdAsk->setFocus();
    m_rdAsk->setChecked(true);
    m_rdBid->setChecked(false);
}

void ChartAlertDlgCtrl::controlTextDidChange()
{
    m_oldStr = m_stepVal->text();
    // Keeps the stepper at the typed value, so its next click starts from there. Text that is not
    // a number, an empty field included, counts as 0.
    m_step->setValue(m_stepVal->text().toDouble());
}

void ChartAlertDlgCtrl::stepBy(int direction)
{
    // Rounding to the pair's decimals before the check removes binary residue from the sum, so
    // repeated steps do not drift. At 3 decimals 1.234 goes up to "1.235".
    const QString candidate = formatted(m_stepVal->text().toDouble() + direction * m_limits.step);
    const double value = candidate.toDouble();
    // A step beyond either end is dropped, not clamped: from 0 downwards the candidate is -0.001
    // at 3 decimals, and both the field and the stepper keep their values.
    if (value > m_limits.strMax.toDouble() || value < 0)
        return;
    m_stepVal->setText(candidate);
    m_step->setValue(value);
}

bool ChartAlertDlgCtrl::doCommand(TextFieldCatchScrollWheel::Command command)
{
    if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
        stepBy(1);
        return true;
    }
    if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
        stepBy(-1);
        return true;
    }
    return false;
}

void ChartAlertDlgCtrl::onTextFieldScrollWheel(QWheelEvent *event)
{
    // A negative delta raises the rate and a positive one lowers it, by one step per event however
    // large the delta is; zero does nothing.
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta < 0)
        stepBy(1);
    else if (delta > 0)
        stepBy(-1);
}

void ChartAlertDlgCtrl::step()
{
    m_stepVal->setFocus();
    m_oldStr = m_stepVal->text();
    // The stepper already holds its new value here, while the field still shows the old one;
    // comparing the two reveals a wrap.
    const QString newStr = formatted(m_step->value());
    const double oldValue = m_oldStr.toDouble();
    // A click that wrapped around the stepper's range is undone.
    if ((oldValue > 10.0 && newStr.toDouble() == 0) || (oldValue == 0 && newStr == m_limits.strMax)) {
        // Puts the stepper back to the field's rate. With 3 decimals, going from 9999999.999 to 0
        // or from 0 to 9999999.999 is undone, whereas 0.001 to 0 is accepted because the old rate
        // is not above 10.
        m_step->setValue(oldValue);
        return;
    }
    m_stepVal->setText(newStr);
}

void ChartAlertDlgCtrl::btnDone()
{
    // The check comes before any write, so after the warning the record and the list are as they
    // were and the editor stays open.
    if (m_stepVal->text().isEmpty()) {
        AlertDlgCtrl box(localizedString(QStringLiteral("RUA_warnigTitle")),
                         localizedString(QStringLiteral("RUA_warining")));
        box.showAlertWindow(this);
        return;
    }
    // The field's text is the rate (the stepper follows it, within its
    // limits).
    const double rate = m_stepVal->text().toDouble();
    ChartAlertData::List list = ChartAlertData::getDataAlert();
    // The three fields change in one locked step, so code that takes the same lock does not meet a
    // new side with an old rate.
    ChartAlertData::withLock([&] {
        m_alert->bid = m_rdBid->isChecked();
        m_alert->ask = m_rdAsk->isChecked();
        m_alert->alertVal = rate;
    });
    if (m_isNew) {
        m_alert->check = false;
        // The index is the list size before appending, which is the place the alert is about to
        // take: with four alerts present it becomes 4.
        m_alert->index = qint32(list.size());
        list.append(m_alert);
    } else if (m_idxAlert >= 0 && m_idxAlert < list.size()) {
        list[m_idxAlert] = m_alert;
    }
    // The list is stored before the delegate and the chart are told, so both find the finished
    // alert in it. Closing comes last.
    ChartAlertData::setDataAlert(list);
    if (m_alertDelegate)
        m_alertDelegate->actDoneAlertDlg(m_alert);
    if (m_chartSender)
        m_chartSender->displayAlertsOnChart();
    accept();
}

void ChartAlertDlgCtrl::btnCancel()
{
    // Nothing needs restoring, because the record is written in btnDone alone.
    reject();
}
