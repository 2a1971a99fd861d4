/*
 * Turns key presses into commands that the owner's handler may take, and lets the line edit act on
 * those it refuses. Tab and Backtab are caught in event, the other keys in keyPressEvent, and both
 * go through offerCommand. The m_editing flag pairs the two editing signals: the first user edit
 * sets it and endEditing clears it.
 */
#include "ui/widgets/TextFieldCatchScrollWheel.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

TextFieldCatchScrollWheel::TextFieldCatchScrollWheel(QWidget *parent)
    : QLineEdit(parent)
{
    // textEdited comes before textChanged, so m_shownText still holds the
    // text before the edit when the first edit starts the editing.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_editing) {
            m_editing = true;
            emit editingBegan(m_shownText);
        }
    });
    // Runs for setText too, so text set by the program counts as the text before the next edit.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_shownText = text; });
}

double TextFieldCatchScrollWheel::verticalDelta(const QWheelEvent *event)
{
    // angleDelta counts eighths of a degree and a common wheel notch is 15 degrees: 120 gives 1.0,
    // -60 gives -0.5.
    return event->angleDelta().y() / 120.0;
}

void TextFieldCatchScrollWheel::setStepHandler(std::function<void(int direction)> step)
{
    // Replaces a handler set earlier with setCommandHandler, since both setters fill the same
    // member.
    setCommandHandler([step = std::move(step)](Command command) {
        if (command != Command::MoveUp && command != Command::MoveDown)
            return false;
        step(command == Command::MoveUp ? 1 : -1);
        return true;
    });
}

bool TextFieldCatchScrollWheel::offerCommand(Command command)
{
    return m_commandHandler && m_commandHandler(command);
}

void TextFieldCatchScrollWheel::endEditing()
{
    if (!m_editing)
        return;
    // Cleared before the signal, so a focus loss caused by a slot does not report the end twice.
    m_editing = false;
    emit editingEnded();
}

bool TextFieldCatchScrollWheel::event(QEvent *e)
{
    // Tab normally moves the focus before the key reaches keyPressEvent.
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (offerCommand(Command::InsertTab)) {
                e->accept();
                return true;
            }
        } else if (key->key() == Qt::Key_Backtab) {
            if (offerCommand(Command::InsertBacktab)) {
                e->accept();
                return true;
            }
        }
    }
    return QLineEdit::event(e);
}

void TextFieldCatchScrollWheel::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up:
        if (offerCommand(Command::MoveUp))
            return e->accept();
        break;
    case Qt::Key_Down:
        if (offerCommand(Command::MoveDown))
            return e->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (offerCommand(Command::InsertNewline))
            return e->accept();
        QLineEdit::keyPressEvent(e);
        endEditing();
        // Comes after endEditing, whose slots may rewrite the text and so drop a selection made
        // earlier.
        selectAll();
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(e);
}

void TextFieldCatchScrollWheel::wheelEvent(QWheelEvent *e)
{
    if (m_textFieldDelegate && !m_textFieldDelegate->onTextFieldScrollWheelWithSender(e, this))
        m_textFieldDelegate->onTextFieldScrollWheel(e);
    e->accept(); // never passed on to an enclosing scroll area
}

void TextFieldCatchScrollWheel::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (!text().isEmpty()) {
        QPointer<TextFieldCatchScrollWheel> self(this);
        // Deferred to the event loop because a mouse press that gives the focus places the caret
        // after this event, which would undo the selection.
        QTimer::singleShot(0, this, [self] {
            if (self && self->hasFocus())
                self->selectAll();
        });
    }
}

void TextFieldCatchScrollWheel::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    endEditing();
}
