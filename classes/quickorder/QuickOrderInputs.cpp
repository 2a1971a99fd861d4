/*
 * Ties the fields, step buttons, check boxes and radio groups of a quick-order window to the
 * values its core holds. An edit, arrow key, wheel turn or button click goes to the rules in the
 * quickorder namespace, which change the core's StepperValue; its changed signal brings the new
 * text back into the field, and updateInfoLabel then brings the window up to date. The check boxes
 * and radio groups write to the core's choices instead. The window's controls must exist before
 * bindInputs runs, since it connects to them directly.
 */
#include "quickorder/QuickOrderInputs.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "quickorder/QuickOrderWindow.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using quickorder::Input;

QLineEdit *QuickOrderInputs::fieldOf(Input input) const
{
    switch (input) {
    case Input::Lot:
        return m_window.controls().txtLotNumber;
    case Input::Slip:
        return m_window.controls().txtAllowedSlip;
    case Input::Spread:
        return m_window.controls().txtAllowableSpread;
    case Input::Limit:
        return m_window.controls().txtCloseLimitMargin;
    case Input::Stoploss:
        return m_window.controls().txtCloseStoplossMargin;
    case Input::Trail:
        return m_window.controls().txtCloseTrailMargin;
    }
    return nullptr;
}

// Finds the input by comparing addresses with the six fields; any other object gives no value,
// which the event handlers use to leave foreign widgets alone.
std::optional<Input> QuickOrderInputs::inputOf(const QObject *field) const
{
    for (Input i : {Input::Lot, Input::Slip, Input::Spread, Input::Limit, Input::Stoploss, Input::Trail})
        if (fieldOf(i) == field)
            return i;
    return std::nullopt;
}

void QuickOrderInputs::showFieldText(Input input)
{
    QLineEdit *field = fieldOf(input);
    const QString t = textOrEmpty(quickorder::textOf(m_window.core().stepperValue(), input));
    // QLineEdit::setText moves the cursor to the end and clears the undo history, so an unchanged
    // text is not set again; otherwise typing in the middle of a field would lose its place. It
    // does not emit textEdited, so showing a text never re-enters the typing rule.
    if (field && field->text() != t)
        field->setText(t);
}

void QuickOrderInputs::bindField(QLineEdit *field, Input input)
{
    // Belongs to the field: setDataComponent finds it there with findChild to change the trail's
    // pattern when the decimals change.
    auto *formatter = new ValidateWithCustomeFormat(field);
    formatter->setNumberFormat(input == Input::Trail ? quickorder::trailPattern(m_window.core().localDecimal())
                                                     : quickorder::integerPattern());
    formatter->attachTo(field);
    // Makes the window the filter of the field's events; filterFieldEvent decides what becomes of
    // its arrow keys and wheel turns.
    field->installEventFilter(&m_window);
    QObject::connect(field, &QLineEdit::textEdited, &m_window, [this, field, input](const QString &typed) {
        const QString shown = quickorder::textEdited(m_window.core().stepperValue(), input, typed);
        // The rule may answer another text than the typed one, for example "1" for a spread of
        // "0"; the field then has to follow.
        if (shown != field->text())
            field->setText(shown);
        m_window.updateInfoLabel();
    });
    // The policy is read once, while binding. editingFinished comes with Return or the loss of
    // focus, so the trail is not reformatted between keystrokes.
    if (input == Input::Trail && m_window.policy().formatsTrailAtEndOfEditing)
        QObject::connect(field, &QLineEdit::editingFinished, &m_window, [this, field] {
            field->setText(
                quickorder::trailEditingEnded(m_window.core().stepperValue(), m_window.core().localDecimal()));
            m_window.updateInfoLabel();
        });
}

// The decimals are read at each click, not while binding, so the buttons step correctly after
// setDataComponent has stored those of another pair.
void QuickOrderInputs::bindStepButtons(QPushButton *up, QPushButton *down, Input input)
{
    QObject::connect(up, &QPushButton::clicked, &m_window, [this, input] {
        quickorder::stepByButton(m_window.core().stepperValue(), input, true, m_window.core().localDecimal());
        m_window.updateInfoLabel();
    });
    QObject::connect(down, &QPushButton::clicked, &m_window, [this, input] {
        quickorder::stepByButton(m_window.core().stepperValue(), input, false, m_window.core().localDecimal());
        m_window.updateInfoLabel();
    });
}

// Meant to run once per window: a second call would connect everything twice, and one click would
// then step twice. The handlers capture this object, so it must live as long as they can be
// called.
void QuickOrderInputs::bindInputs()
{
    bindField(m_window.controls().txtLotNumber, Input::Lot);
    bindField(m_window.controls().txtAllowedSlip, Input::Slip);
    bindField(m_window.controls().txtAllowableSpread, Input::Spread);
    bindField(m_window.controls().txtCloseLimitMargin, Input::Limit);
    bindField(m_window.controls().txtCloseStoplossMargin, Input::Stoploss);
    bindField(m_window.controls().txtCloseTrailMargin, Input::Trail);
    bindStepButtons(m_window.controls().stpLotUp, m_window.controls().stpLotDown, Input::Lot);
    bindStepButtons(m_window.controls().stpAllowedSlipUp, m_window.controls().stpAllowedSlipDown, Input::Slip);
    bindStepButtons(m_window.controls().stpAllowableSpreadUp, m_window.controls().stpAllowableSpreadDown,
                    Input::Spread);
    bindStepButtons(m_window.controls().stpCloseLimitUp, m_window.controls().stpCloseLimitDown, Input::Limit);
    bindStepButtons(m_window.controls().stpCloseStoplossUp, m_window.controls().stpCloseStoplossDown, Input::Stoploss);
    bindStepButtons(m_window.controls().stpCloseTrailUp, m_window.controls().stpCloseTrailDown, Input::Trail);
    QObject::connect(&m_window.core().stepperValue(), &StepperValue::changed, &m_window, [this](StepperValue::Field f) {
        using F = StepperValue::Field;
        // Only the text fields matter here, since the line edits show text; a change of a number
        // alone falls to the default and draws nothing.
        switch (f) {
        case F::lotValueStr:
            showFieldText(Input::Lot);
            break;
        case F::allowSlipStr:
            showFieldText(Input::Slip);
            break;
        case F::allowableSpreadStr:
            showFieldText(Input::Spread);
            break;
        case F::closeLimitMarginStr:
            showFieldText(Input::Limit);
            break;
        case F::closeStoplossMarginStr:
            showFieldText(Input::Stoploss);
            break;
        case F::closeTrailMarginStr:
            showFieldText(Input::Trail);
            break;
        default:
            break;
        }
    });
    // QCheckBox::toggled also fires when code changes the tick, so the core's choice follows
    // loaded settings as well as clicks.
    QObject::connect(m_window.controls().cbCloseLimit, &QCheckBox::toggled, &m_window, [this](bool on) {
        m_window.core().choices().closeLimit = on;
        m_window.updateInfoLabel();
    });
    QObject::connect(m_window.controls().cbCloseStoplossTrail, &QCheckBox::toggled, &m_window, [this](bool on) {
        m_window.core().choices().closeStoplossTrail = on;
        m_window.updateInfoLabel();
    });
    QObject::connect(m_window.controls().radioStoplossTrail, &RadioMatrix::activated, &m_window, [this] {
        m_window.core().choices().stopLossTrailTag = m_window.controls().radioStoplossTrail->selectedTag();
        // Swaps the stop-loss and trail controls to match the new tag before the window's
        // information is updated.
        setDisplayStopLossTrail();
        m_window.updateInfoLabel();
    });
    QObject::connect(m_window.controls().radioCrossOrder, &RadioMatrix::activated, &m_window, [this] {
        m_window.core().choices().crossOrderTag = m_window.controls().radioCrossOrder->selectedTag();
        m_window.updateInfoLabel();
    });
}

bool QuickOrderInputs::filterFieldEvent(QObject *watched, QEvent *event)
{
    // Looked up first, because the cast to QWidget further down relies on the object being one of
    // the six line edits.
    const std::optional<Input> input = inputOf(watched);
    if (input && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            QuickOrderCore &core = m_window.core();
            const bool consumed =
                quickorder::stepByArrow(core.stepperValue(), *input, key->key() == Qt::Key_Up, core.localDecimal());
            if (consumed)
                m_window.updateInfoLabel();
            // True keeps the key from the field. A refused step, such as Up at the highest lot,
            // answers false and the field handles the key itself.
            return consumed;
        }
    }
    // Without the focus the wheel passes on, so turning it over a field the user is not editing
    // changes no order value.
    if (input && event->type() == QEvent::Wheel && static_cast<QWidget *>(watched)->hasFocus()) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Turned away from the user (up) steps up.
        QuickOrderCore &core = m_window.core();
        // Qt reports a positive angle for a turn away from the user while the rule steps up on a
        // negative one, hence the sign: 120 is passed as -120 and steps up once. The size of the
        // angle does not matter; one event is one step.
        quickorder::stepByWheel(core.stepperValue(), *input, -wheel->angleDelta().y(), core.localDecimal());
        m_window.updateInfoLabel();
        // Taken even when the value is at its limit or the vertical angle is 0.
        return true;
    }
    return false;
}

// The same step for a caller that already knows the focused widget, so no focus test is made.
// False means the widget is not one of the six inputs and nothing was changed.
bool QuickOrderInputs::stepFocusedByWheel(QWidget *focus, int angleDeltaY)
{
    const std::optional<Input> input = inputOf(focus);
    if (!input)
        return false;
    QuickOrderCore &core = m_window.core();
    quickorder::stepByWheel(core.stepperValue(), *input, -angleDeltaY, core.localDecimal());
    m_window.updateInfoLabel();
    return true;
}

// ---- Values from the pair's settings ---------------------------------------------

void QuickOrderInputs::setDataComponent(int decimals)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    QuickOrderCore &core = m_window.core();
    // Stored before anything else, because the typing, step and formatting handlers read the
    // trail's decimals from the core.
    core.setLocalDecimal(decimals);
    if (auto *trail = ui.txtCloseTrailMargin->findChild<ValidateWithCustomeFormat *>())
        trail->setNumberFormat(quickorder::trailPattern(decimals));
    const auto record = core.market().pairOfText(m_window.currencyPair());
    ui.labelLot1000->setText(platform::format(QStringLiteral("%@%@"), QStringLiteral("1Lot="),
                                              groupedIntegerText(record ? record->lotAmount : std::nullopt)));
    const OptionalText code = record ? record->symbolCode : std::nullopt;
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    // Either lookup may find nothing; the texts then become empty and the numbers 0, so no value
    // of the previous pair remains. The lot is not touched here.
    const auto row = settings->getSettingsWithCurrencyCode(code);
    const auto pip = settings->getPipSettingsWithCurrencyCode(code);
    StepperValue &v = core.stepperValue();
    v.setAllowSlipStr(row ? row->allowedSlip.value : QString());
    v.setAllowSlip(row ? row->allowedSlip.valueNum : 0);
    v.setAllowableSpreadStr(row ? row->allowableSpread.value : QString());
    // An empty spread gets the number 0 whatever valueNum holds, the same pair of values that
    // setDefault leaves for no spread.
    v.setAllowableSpread(row && !row->allowableSpread.value.isEmpty() ? row->allowableSpread.valueNum : 0);
    v.setCloseLimitMarginStr(pip ? pip->closePipLimit.value : QString());
    // The close margins take their numbers from the saved texts, so the two agree from the start.
    // The trail's text is shown as saved, not reformatted to the decimals.
    v.setCloseLimitMarginValue(pip ? leadingInt(pip->closePipLimit.value) : 0);
    v.setCloseStoplossMarginStr(pip ? pip->closePipStoploss.value : QString());
    v.setCloseStoplossMarginValue(pip ? leadingInt(pip->closePipStoploss.value) : 0);
    v.setCloseTrailMarginStr(pip ? pip->closePipTrail.value : QString());
    v.setCloseTrailMarginValue(pip ? leadingDouble(pip->closePipTrail.value) : 0);
    setDisplayStopLossTrail();
}

// Shows either the stop-loss field and its buttons or the trail's, after the selected radio tag;
// the window's policy decides which tags mean stop loss. The holder is not changed, so the hidden
// input keeps its value and shows it again when the user switches back.
void QuickOrderInputs::setDisplayStopLossTrail()
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    const bool stopLoss = m_window.policy().isStopLossTag(ui.radioStoplossTrail->selectedTag());
    for (QWidget *w : {static_cast<QWidget *>(ui.txtCloseStoplossMargin), static_cast<QWidget *>(ui.stpCloseStoplossUp),
                       static_cast<QWidget *>(ui.stpCloseStoplossDown)}) {
        w->setEnabled(stopLoss);
        w->setVisible(stopLoss);
    }
    for (QWidget *w : {static_cast<QWidget *>(ui.txtCloseTrailMargin), static_cast<QWidget *>(ui.stpCloseTrailUp),
                       static_cast<QWidget *>(ui.stpCloseTrailDown)}) {
        w->setEnabled(!stopLoss);
        w->setVisible(!stopLoss);
    }
}

void QuickOrderInputs::buildPopupCrossOrder()
{
    RadioMatrix *cross = m_window.controls().radioCrossOrder;
    const int tag = OrderSettings::getOrderSettings()->orderInitial()->crossOrder;
    // A saved tag that matches no cell falls back to tag 1.
    if (!cross->selectCellWithTag(tag))
        cross->selectCellWithTag(1);
    // Read back from the control, so that after the fallback the core holds the tag really
    // selected, not the saved one.
    m_window.core().choices().crossOrderTag = cross->selectedTag();
}

void QuickOrderInputs::setLotValueFromInitialLot(int lot)
{
    // Goes through the text so that an opening lot takes the same path as a lot preset; the
    // changed signal then fills the field.
    quickorder::setLot(m_window.core().stepperValue(), QString::number(lot));
}
