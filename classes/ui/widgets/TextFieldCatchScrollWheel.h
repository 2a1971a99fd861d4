#pragma once
// A text field that hands wheel events to its textFieldDelegate instead of
// letting an enclosing scroll area scroll, selects all of its text when it
// takes the focus, and offers its owner the editing commands (arrow keys,
// Return, Tab) before handling them itself.
//
// Editing begins with the first edit by the user after the field took the
// focus (editingBegan carries the text before that edit) and ends when the
// field loses the focus or Return is not taken by the owner (editingEnded).
#include <QLineEdit>
#include <QPointer>
#include <functional>

class QWheelEvent;
class TextFieldCatchScrollWheel;

// Both operations are optional: the field calls the first and, when that
// answers false (not implemented), the second.
class TextFieldCatchScrollWheelDelegate
{
public:
    virtual ~TextFieldCatchScrollWheelDelegate() = default;
    virtual bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
    {
        Q_UNUSED(event)
        Q_UNUSED(sender)
        return false;
    }
    virtual void onTextFieldScrollWheel(QWheelEvent *event) { Q_UNUSED(event) }
};

class TextFieldCatchScrollWheel : public QLineEdit
{
    Q_OBJECT
public:
    enum class Command { MoveUp, MoveDown, InsertNewline, InsertTab, InsertBacktab };

    explicit TextFieldCatchScrollWheel(QWidget *parent = nullptr);

    TextFieldCatchScrollWheelDelegate *textFieldDelegate() const { return m_textFieldDelegate; }
    void setTextFieldDelegate(TextFieldCatchScrollWheelDelegate *delegate) { m_textFieldDelegate = delegate; }

    // Asked first for each editing command; answering true swallows the key.
    void setCommandHandler(std::function<bool(Command)> handler) { m_commandHandler = std::move(handler); }
    // A handler that takes the up and down arrow keys as steps (1 up, -1
    // down; the key is consumed) and lets every other command go on.
    void setStepHandler(std::function<void(int direction)> step);

    bool isEditing() const { return m_editing; }

    // The vertical wheel delta in lines (one notch of a mouse wheel is 1.0;
    // positive when the wheel turns away from the user).
    static double verticalDelta(const QWheelEvent *event);

signals:
    void editingBegan(const QString &textBefore);
    void editingEnded();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool offerCommand(Command command);
    void endEditing();

    TextFieldCatchScrollWheelDelegate *m_textFieldDelegate = nullptr;
    std::function<bool(Command)> m_commandHandler;
    QString m_shownText;
    bool m_editing = false;
};
