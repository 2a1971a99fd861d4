/*
 * Takes a lot number from typing, arrow keys, the wheel or the stepper and holds it as text and as
 * a number. Each input ends in setIntLot, which goes through setStrLot, and showValue then brings
 * the field and the stepper to the same value. The preset's limits are checked in pushOkButton, so
 * until then the field can hold a number that OK refuses. The caller sets the mode and start value
 * before showing the dialog, then reads isOKPush and strLot.
 */
#include "settings/LotNumberDialogCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <climits>

#include "settings/SettingsPageKit.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace settingskit;

LotNumberDialogCtrl::LotNumberDialogCtrl(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LotNumberDialogCtrl"));
    windowDidLoad();
}

void LotNumberDialogCtrl::windowDidLoad()
{
    paintWindowBackground(this);
    m_lblLot = label("ORD_STG_lot_dialog_label", this, "lblLot");
    m_tfLot = new TextFieldCatchScrollWheel(this);
    m_tfLot->setObjectName(QStringLiteral("tfLot"));
    m_tfLot->setMinimumWidth(110);
    auto *formatter = new ValidateIntFrom0To999999999(m_tfLot);
    formatter->attachTo(m_tfLot);
    refuseOutOfRange(m_tfLot, wholeNumberRangeMessage(999999999));
    m_stepper = new ArrowStepper(this);
    m_stepper->setObjectName(QStringLiteral("stepper"));
    m_stepper->setMinValue(0);
    // The stepper may run past kMaxLot; the check against 3000 waits for pushOkButton.
    m_stepper->setMaxValue(INT_MAX);
    m_okButton = new QPushButton(text("ORD_STG_lot_dialog_ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(text("ORD_STG_lot_dialog_cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // With autoDefault on, Cancel would become the default button when it has the focus, and Enter
    // would press it in place of OK.
    m_cancelButton->setAutoDefault(false);

    auto *field = new QHBoxLayout;
    field->addWidget(m_lblLot);
    field->addWidget(m_tfLot, 1);
    field->addWidget(m_stepper);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);

    // textEdited is sent for the user's edits but not for setText, so showValue can rewrite the
    // field without coming back here.
    connect(m_tfLot, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    m_tfLot->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
            doIncrementStepperWithTag(0);
            return true;
        }
        if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
            doDecrementStepperWithTag(0);
            return true;
        }
        return false;
    });
    connect(m_stepper, &ArrowStepper::clicked, this, [this] {
        setIntLot(int(m_stepper->value()));
        stepperLotAction();
    });
    connect(m_okButton, &QPushButton::clicked, this, [this] { pushOkButton(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { pushCancelButton(); });
    setIsAddDialog(m_isAddDialog);
    ApplicationFont::applyAppFont(this);
}

void LotNumberDialogCtrl::setIsAddDialog(bool add)
{
    m_isAddDialog = add;
    setWindowTitle(text(add ? "ORD_STG_lot_dialog_title_add" : "ORD_STG_lot_dialog_title_change"));
}

void LotNumberDialogCtrl::showEvent(QShowEvent *event)
{
    // Each showing starts as not accepted, so an OK from an earlier showing cannot count for this
    // one.
    m_isOKPush = false;
    QDialog::showEvent(event);
}

void LotNumberDialogCtrl::setStrLot(const OptionalText &text)
{
    if (!text)
        return;
    if (*text == QLatin1String("-1")) {
        m_strLot.clear();
        m_intLot = 0;
    } else {
        m_strLot = *text;
        m_intLot = CustomNSFormatter::leadingInteger(*text);
    }
    showValue();
}

// Goes through the text form, so -1 becomes "-1" and takes the emptying branch of setStrLot, while
// 25 gives the text "25" and the number 25.
void LotNumberDialogCtrl::setIntLot(int number)
{
    setStrLot(QString::number(number));
}

void LotNumberDialogCtrl::showValue()
{
    // Setting equal text would still move the cursor to the end, which would disturb typing in the
    // middle of the number.
    if (m_tfLot->text() != m_strLot)
        m_tfLot->setText(m_strLot);
    m_stepper->setValue(m_intLot);
}

// What was typed is replaced by the plain decimal form of the number read from it. An empty field
// passes -1 so that it stays empty; passing 0 would write a 0 into it.
void LotNumberDialogCtrl::controlTextDidChange()
{
    const QString typed = m_tfLot->text();
    setIntLot(typed.isEmpty() ? -1 : CustomNSFormatter::leadingInteger(typed));
}

// An empty field counts as 0, so the first step up shows 1, while a step down leaves it empty. The
// INT_MAX test keeps the addition from overflowing.
void LotNumberDialogCtrl::doIncrementStepperWithTag(int)
{
    m_tfLot->setFocus(Qt::OtherFocusReason);
    if (m_intLot < INT_MAX)
        setIntLot(m_intLot + 1);
}

void LotNumberDialogCtrl::doDecrementStepperWithTag(int)
{
    m_tfLot->setFocus(Qt::OtherFocusReason);
    if (m_intLot > 0)
        setIntLot(m_intLot - 1);
}

void LotNumberDialogCtrl::wheelEvent(QWheelEvent *event)
{
    m_tfLot->setFocus(Qt::OtherFocusReason);
    if (TextFieldCatchScrollWheel::verticalDelta(event) > 0)
        doDecrementStepperWithTag(0);
    else
        doIncrementStepperWithTag(0);
    event->accept();
}

void LotNumberDialogCtrl::stepperLotAction()
{
    m_tfLot->setFocus(Qt::OtherFocusReason);
    if (m_strLot.isEmpty())
        setIntLot(0);
}

void LotNumberDialogCtrl::pushOkButton()
{
    const QString title = text("ORD_STG_lot_alert_title");
    if (m_tfLot->text().isEmpty() || m_intLot == 0) {
        showNotice(this, title, text("ORD_STG_lot_alert_message_empty"));
        return;
    }
    // 3000 passes and 3001 is refused. Returning before accept keeps the dialog open with the
    // number still in the field.
    if (m_intLot > kMaxLot) {
        QString message = text("ORD_STG_lot_alert_message_max");
        message.replace(QLatin1String("[maxlot]"), QString::number(kMaxLot));
        showNotice(this, title, message);
        return;
    }
    m_isOKPush = true;
    accept();
}

void LotNumberDialogCtrl::pushCancelButton()
{
    reject();
}
