#pragma once
// The front-to-back order of the application's windows, as drag and drop
// needs it to find the window in front at a point: the ordered index of a
// window is 0 for the frontmost.
//
// ActivationOrderList keeps the order from the windows' own events: a window
// that is shown or becomes the active window goes to the front, one that is
// hidden or destroyed leaves the list. Windows of a higher level
// (ChildWindows::windowLevel) come before those of a lower one, and a child
// window (ChildWindows, or a window whose parent widget lies in another
// window) comes right before its parent when the parent is in front of it.
// GUI thread.
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class WindowOrder
{
public:
    virtual ~WindowOrder() = default;
    // The visible top-level windows, frontmost first.
    virtual QList<QWidget *> orderedWindows() const = 0;
    // The window's place in orderedWindows (0 the frontmost), -1 for a
    // window that is not listed.
    int orderedIndex(const QWidget *window) const;
};

class ActivationOrderList : public QObject, public WindowOrder
{
    Q_OBJECT
public:
    // Watches the application's events from now on; the windows already
    // shown are listed in the order the application gives them.
    explicit ActivationOrderList(QObject *parent = nullptr);
    ~ActivationOrderList() override;

    QList<QWidget *> orderedWindows() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toFront(QWidget *window);
    void forget(QWidget *window);

    // Most recently shown or activated first.
    QList<QPointer<QWidget>> m_windows;
};

// The order the application uses: the installed one, else an activation
// list made at the first call (make that call early: windows activated
// before it are listed only once they are shown or activated again).
WindowOrder *windowOrder();
// Installs an order (not owned; nullptr returns to the default).
void setWindowOrder(WindowOrder *order);
