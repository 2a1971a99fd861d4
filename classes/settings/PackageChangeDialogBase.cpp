/*
 * Builds a dialog of whole-number rows from a list of field descriptions, with a label, a text
 * field and a stepper in each row. Rows are addressed by tags that start at 1. Typing, move
 * commands, the wheel and stepper clicks change a row through setStrOf(), which updates its text
 * and number together and then redraws both controls. The change button closes the dialog and then
 * tells the delegate.
 */
#include "settings/PackageChangeDialogBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "settings/SettingsPageKit.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateIntFrom0To999.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace settingskit;

PackageChangeDialogBase::PackageChangeDialogBase(const QString &name, QList<Field> fields, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(text("ORD_STG_package_change_title"));
    paintWindowBackground(this);
    auto *grid = new QGridLayout;
    int tag = 1;
    for (const Field &f : fields) {
        Row row;
        row.field = f;
        row.label = label(f.labelKey, this, f.labelName);
        row.edit = new TextFieldCatchScrollWheel(this);
        row.edit->setObjectName(QString::fromLatin1(f.fieldName));
        row.edit->setMinimumWidth(110);
        if (f.maximum == 999) {
            auto *formatter = new ValidateIntFrom0To999(row.edit);
            formatter->attachTo(row.edit);
        } else {
            auto *formatter = new ValidateIntFrom0To999999999(row.edit);
            formatter->attachTo(row.edit);
        }
        refuseOutOfRange(row.edit, wholeNumberRangeMessage(f.maximum));
        row.stepper = new ArrowStepper(this);
        row.stepper->setMinValue(f.allowableSpread ? 1 : 0);
        row.stepper->setMaxValue(f.maximum);
        grid->addWidget(row.label, tag - 1, 0);
        grid->addWidget(row.edit, tag - 1, 1);
        grid->addWidget(row.stepper, tag - 1, 2);
        connect(row.edit, &QLineEdit::textEdited, this, [this, tag] { controlTextDidChange(tag); });
        row.edit->setCommandHandler([this, tag](TextFieldCatchScrollWheel::Command command) {
            if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
                doIncrementStepperWithTag(tag);
                return true;
            }
            if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
                doDecrementStepperWithTag(tag);
                return true;
            }
            return false;
        });
        ArrowStepper *stepper = row.stepper;
        connect(stepper, &ArrowStepper::clicked, this, [this, tag, stepper] {
            setIntOf(tag, int(stepper->value()));
            stepperAction(tag);
        });
        m_rows.append(row);
        ++tag;
    }
    grid->setColumnStretch(1, 1);
    m_btnChange = new QPushButton(text("ORD_STG_package_change_ok"), this);
    m_btnChange->setObjectName(QStringLiteral("btnChange"));
    m_btnChange->setDefault(true);
    m_btnCancel = new QPushButton(text("ORD_STG_package_change_cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnChange);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(m_btnChange, &QPushButton::clicked, this, [this] { pushBtnChange(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { pushBtnCancel(); });
    ApplicationFont::applyAppFont(this);
}

// Tag 1 is the first row; a tag below 1 or past the last row gives null, on which the callers do
// nothing or return an empty result. The pointer refers into m_rows, so it must not be kept across
// changes to that list.
PackageChangeDialogBase::Row *PackageChangeDialogBase::rowOf(int tag)
{
    return tag >= 1 && tag <= m_rows.size() ? &m_rows[tag - 1] : nullptr;
}

const PackageChangeDialogBase::Row *PackageChangeDialogBase::rowOf(int tag) const
{
    return tag >= 1 && tag <= m_rows.size() ? &m_rows[tag - 1] : nullptr;
}

TextFieldCatchScrollWheel *PackageChangeDialogBase::fieldOf(int tag) const
{
    const Row *r = rowOf(tag);
    return r ? r->edit : nullptr;
}

ArrowStepper *PackageChangeDialogBase::stepperOf(int tag) const
{
    const Row *r = rowOf(tag);
    return r ? r->stepper : nullptr;
}

QLabel *PackageChangeDialogBase::labelOf(int tag) const
{
    const Row *r = rowOf(tag);
    return r ? r->label : nullptr;
}

QString PackageChangeDialogBase::strOf(int tag) const
{
    const Row *r = rowOf(tag);
    return r ? r->text : QString();
}

int PackageChangeDialogBase::intOf(int tag) const
{
    const Row *r = rowOf(tag);
    return r ? r->number : 0;
}

// An absent text leaves the row as it is, whereas the text -1 empties it, with a blank text and
// the number 0. Other text is kept as given beside its leading integer. A blank row and a row
// holding 0 therefore share the number and differ only in the text.
void PackageChangeDialogBase::setStrOf(int tag, const OptionalText &text)
{
    Row *r = rowOf(tag);
    if (!r || !text)
        return;
    if (*text == QLatin1String("-1")) {
        r->text.clear();
        r->number = 0;
    } else {
        r->text = *text;
        r->number = CustomNSFormatter::leadingInteger(*text);
    }
    show(*r);
}

void PackageChangeDialogBase::setIntOf(int tag, int number)
{
    setStrOf(tag, QString::number(number));
}

// QLineEdit::setText() moves the cursor to the end, so an equal text is skipped to leave the
// cursor where the user is typing. It emits no textEdited either, so this doesn't loop back into
// controlTextDidChange().
void PackageChangeDialogBase::show(Row &row)
{
    if (row.edit->text() != row.text)
        row.edit->setText(row.text);
    row.stepper->setValue(row.number);
}

void PackageChangeDialogBase::controlTextDidChange(int tag)
{
    const Row *r = rowOf(tag);
    if (!r)
        return;
    const QString typed = r->edit->text();
    // An emptied field is passed on as -1, which setStrOf() turns into a blank row; passing 0
    // would put a 0 into the field the user has just cleared.
    setIntOf(tag, typed.isEmpty() ? -1 : CustomNSFormatter::leadingInteger(typed));
}

void PackageChangeDialogBase::focusTextField(int tag)
{
    if (Row *r = rowOf(tag))
        r->edit->setFocus(Qt::OtherFocusReason);
}

// With a maximum of 999, a row at 999 stays there. A blank row counts as 0 and becomes 1.
void PackageChangeDialogBase::doIncrementStepperWithTag(int tag)
{
    focusTextField(tag);
    const Row *r = rowOf(tag);
    if (!r)
        return;
    setIntOf(tag, qMin(r->number + 1, r->field.maximum));
}

void PackageChangeDialogBase::doDecrementStepperWithTag(int tag)
{
    focusTextField(tag);
    const Row *r = rowOf(tag);
    if (!r)
        return;
    // Stepping never takes an allowable spread below 1; an empty one stays empty.
    if (r->field.allowableSpread ? r->number >= 2 : r->number > 0)
        setIntOf(tag, r->number - 1);
}

// Makes sure a stepper click leaves a value behind: a blank ordinary row becomes 0, and an
// allowable spread at or below 0 becomes 1, its minimum.
void PackageChangeDialogBase::stepperAction(int tag)
{
    focusTextField(tag);
    Row *r = rowOf(tag);
    if (!r)
        return;
    if (r->field.allowableSpread) {
        if (r->number <= 0)
            setIntOf(tag, 1);
    } else if (r->text.isEmpty()) {
        setIntOf(tag, 0);
    }
}

// Moves the row whose field has the focus by one step per event, whatever the size of the delta; a
// positive delta counts down. With no field focused, the event is accepted but changes nothing.
void PackageChangeDialogBase::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta == 0)
        return;
    for (int tag = 1; tag <= m_rows.size(); ++tag) {
        if (m_rows[tag - 1].edit->hasFocus()) {
            if (delta > 0)
                doDecrementStepperWithTag(tag);
            else
                doIncrementStepperWithTag(tag);
            return;
        }
    }
}

// Closing comes first, so the dialog has already been accepted when the delegate reads the fields;
// it must therefore stay alive until actChange() returns. Without a delegate the button only
// closes the dialog.
void PackageChangeDialogBase::pushBtnChange()
{
    accept();
    if (m_delegate)
        m_delegate->actChange();
}

void PackageChangeDialogBase::pushBtnCancel()
{
    reject();
}
