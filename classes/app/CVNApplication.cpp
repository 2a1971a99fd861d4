/*
 * Catches key presses before the widgets see them and turns the standard editing and closing keys
 * into slot calls. notify() hands a press to routeKeyEquivalent(), which maps it to an action;
 * sendKeyEquivalent() then walks from the focused widget up to its window and calls the first
 * method with the action's name. A consumed press ends there, and any other goes on to normal Qt
 * delivery. The tooltip delay is separate and works through a proxy style.
 */
#include "app/CVNApplication.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QWidget>

namespace {

class ToolTipDelayStyle : public QProxyStyle
{
public:
    explicit ToolTipDelayStyle(int delay) : m_delay(delay) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return m_delay;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_delay;
};

// The strings are looked up in the meta-object at run time, so renaming a widget's slot breaks its
// key without a compile error.
const char *slotName(CVNApplication::KeyEquivalent action)
{
    using K = CVNApplication::KeyEquivalent;
    switch (action) {
    case K::Cut:
        return "cut";
    case K::Copy:
        return "copy";
    case K::Paste:
        return "paste";
    case K::Undo:
        return "undo";
    case K::Redo:
        return "redo";
    case K::SelectAll:
        return "selectAll";
    case K::CloseWindow:
        return "closeWindow";
    case K::None:
        break;
    }
    return nullptr;
}

// The first object of the chain that has the slot performs it.
bool performOnChain(QObject *start, const char *slot)
{
    const QByteArray signature = QByteArray(slot) + "()";
    for (QObject *o = start; o; o = o->parent()) {
        if (o->metaObject()->indexOfMethod(signature.constData()) >= 0)
            return QMetaObject::invokeMethod(o, slot, Qt::DirectConnection);
        // The window itself has been tried by now; stopping here keeps a dialog's key from acting
        // on the window that owns it.
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
            break;
    }
    return false;
}

} // namespace

CVNApplication::CVNApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

CVNApplication::~CVNApplication() = default;

CVNApplication::KeyEquivalent CVNApplication::keyEquivalentFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+V with the keypad flag still reads as paste, while Ctrl+Alt+V fails the exact
    // comparison and gives None.
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_X:
            return KeyEquivalent::Cut;
        case Qt::Key_C:
            return KeyEquivalent::Copy;
        case Qt::Key_V:
            return KeyEquivalent::Paste;
        case Qt::Key_Z:
            return KeyEquivalent::Undo;
        case Qt::Key_A:
            return KeyEquivalent::SelectAll;
        case Qt::Key_Q:
            return KeyEquivalent::CloseWindow;
        default:
            return KeyEquivalent::None;
        }
    }
    if (m == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z)
        return KeyEquivalent::Redo;
    return KeyEquivalent::None;
}

bool CVNApplication::sendKeyEquivalent(KeyEquivalent action, QWidget *focus, QWidget *activeWindow)
{
    const char *slot = slotName(action);
    if (!slot)
        return false;
    bool performed = false;
    if (action == KeyEquivalent::CloseWindow) {
        QWidget *window = activeWindow ? activeWindow : (focus ? focus->window() : nullptr);
        // The walk starts at the focus only if it lies in the chosen window, so a focused child
        // can answer closeWindow first; otherwise the window is asked directly.
        QObject *start = focus && window && focus->window() == window ? static_cast<QObject *>(focus) : window;
        performed = start && performOnChain(start, slot);
    } else {
        performed = focus && performOnChain(focus, slot);
    }
    // The application answers undo, redo and closeWindow itself.
    const bool answeredByApplication =
        action == KeyEquivalent::Undo || action == KeyEquivalent::Redo || action == KeyEquivalent::CloseWindow;
    return performed || answeredByApplication;
}

bool CVNApplication::routeKeyEquivalent(const QKeyEvent *event)
{
    const KeyEquivalent action = keyEquivalentFor(event->key(), event->modifiers());
    if (action == KeyEquivalent::None)
        return false;
    return sendKeyEquivalent(action, QApplication::focusWidget(), QApplication::activeWindow());
}

void CVNApplication::setInitialToolTipDelay(int milliseconds)
{
    // QApplication takes ownership of the style, and a later call replaces it.
    setStyle(new ToolTipDelayStyle(milliseconds));
}

bool CVNApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && receiver && receiver->isWidgetType()) {
        // Returning true withholds the event from the receiver, so a widget's own keyPressEvent()
        // does not see Ctrl+Z.
        if (routeKeyEquivalent(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QApplication::notify(receiver, event);
}
