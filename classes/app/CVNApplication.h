#pragma once
// The application object. It routes the standard key equivalents (Ctrl on
// this platform): Ctrl-X, C, V, Z, A and Q send cut, copy, paste, undo,
// select-all and closeWindow, Ctrl-Shift-Z sends redo, to the focused
// control and its parents (closeWindow to the active window). The
// application itself answers undo, redo and closeWindow by doing nothing,
// so those keys are always consumed; the others only when some control
// performed them.
#include <QApplication>

class QKeyEvent;

class CVNApplication : public QApplication
{
    Q_OBJECT
public:
    enum class KeyEquivalent { None, Cut, Copy, Paste, Undo, Redo, SelectAll, CloseWindow };

    CVNApplication(int &argc, char **argv);
    ~CVNApplication() override;

    // The action of a key with exactly these modifiers (keypad flag aside).
    static KeyEquivalent keyEquivalentFor(int key, Qt::KeyboardModifiers modifiers);
    // Sends the action to the focused widget's chain (closeWindow: to the
    // active window's chain). Answers whether the event is consumed.
    static bool sendKeyEquivalent(KeyEquivalent action, QWidget *focus, QWidget *activeWindow);
    // The whole routing of one key press.
    static bool routeKeyEquivalent(const QKeyEvent *event);

    // Milliseconds before a tooltip appears.
    void setInitialToolTipDelay(int milliseconds);

    bool notify(QObject *receiver, QEvent *event) override;

public slots:
    void undo() {}
    void redo() {}
    void closeWindow() {}
};
