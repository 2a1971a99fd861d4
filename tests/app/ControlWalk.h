#pragma once
// A walk over every enabled control of a window: its buttons and the items
// of its menus (context menus, gear menus, pull-downs), triggered one at a
// time. Each must do something a user can see or the service can: open a
// window, dialog or menu, send a request to the service, or change what
// the window shows (or close it). A request family's base answer reached by
// a control aborts the test (asserts are fatal in the tests).
//
// What a control opens is dismissed before the next one: a modal dialog is
// rejected, a pop-up closed, a new window closed. The windows a screen's
// control opens are walked in turn, once each (a child window's own
// children are dismissed without a walk): a control that closes the child
// ends that pass, and the child is opened again by the same control to go
// on with the next one.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QAction;
class QAbstractButton;
class QWidget;

namespace controlwalk {

// One control: a button or a menu item, named by its class, object name or
// text (and a count where names repeat).
struct Control
{
    QString key;
    QPointer<QAbstractButton> button;
    QPointer<QAction> action;
    void trigger() const;
};

// What one control did.
struct Outcome
{
    QString window; // the walked window's class
    QString key;
    QStringList opened; // the classes of what it opened
    bool requested = false;
    bool changed = false;
    bool closed = false;
    bool didSomething() const { return !opened.isEmpty() || requested || changed || closed; }
    bool idleAllowed = false;
    QString describe() const;
};

// What the walk leaves out of a window: keys (or parts of keys) of controls
// that end the session or belong to the frame around a screen.
struct Rules
{
    QStringList skip;
    // The same for the windows the controls open, by the window's class.
    QHash<QString, QStringList> skipIn;
    // Counts the requests the service has received (the walk compares the
    // count before and after each control).
    std::function<int()> requestCount;
    // Brings the screen to the walk's start before each of its controls (the
    // rows its commands act on chosen again).
    std::function<void(QWidget *)> prepare;
    // What may do nothing the walk can see, by window class and key, because
    // the walk's state gives it nothing to do (Apply with nothing edited).
    QHash<QString, QStringList> mayBeIdle;
    // How long a control may take to show its effect.
    int effectTimeoutMs = 4000;
};

// The enabled controls of the window, in a stable order: its buttons (not
// the buttons of the rows of a table), then each menu's items, submenus
// walked in.
QList<Control> enabledControls(QWidget *window, const Rules &rules);

class Walker
{
public:
    explicit Walker(Rules rules);
    ~Walker();

    // Walks every enabled control of the window (a screen, or a window of its
    // own); the windows they open are walked once each.
    QList<Outcome> walk(QWidget *window);

private:
    struct ChildWalk;
    Outcome triggerOnce(QWidget *window, const Control &control, bool walkChildren);
    void dismissModalsAndPopups();
    QList<Outcome> walkFrom(QWidget *window, int from, int *next, bool *closedEarly);
    QImage picture(QWidget *window) const;
    // Whether the window that came up is the child to walk now.
    bool takesChild(QWidget *child);

    Rules m_rules;
    QTimer m_timer;
    QStringList m_seen;           // what the dismisser met during a trigger
    ChildWalk *m_child = nullptr; // a child window's walk waiting for it to open
    QSet<QString> m_walked;       // the kinds of child window walked
    int m_depth = 0;
};

} // namespace controlwalk
