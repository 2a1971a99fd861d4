#pragma once
// A walk over every enabled control of a window: its buttons, the sections
// of its table headers where a click chooses a column, the items of its menus (context menus,
// gear menus, pull-downs) and of the context menus a right click on its
// parts brings up, triggered one at a time. Each must do something a user
// can see or the service can: open a window, dialog, message or menu, send a
// request to the service, or change what the window shows (or close it).
// What opens is judged as a user sees it: a menu or pop-up counts only with
// items in it and a visible size, a window or box only on a screen, with a
// visible size and something in it. A request family's base answer reached
// by a control aborts the test (asserts are fatal in the tests).
//
// What a control opens is dismissed before the next one: a modal dialog is
// rejected, a pop-up closed, a new window closed. The windows a screen's
// control opens are walked in turn, once each (a child window's own
// children are dismissed without a walk): a control that closes the child
// ends that pass, and the child is opened again by the same control to go
// on with the next one. A control that an earlier one enabled (Edit once a
// column is chosen) joins the walk of its window, that one pressed again
// before it where a later control disabled it.
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QAction;
class QAbstractButton;
class QHeaderView;
class QWidget;

namespace controlwalk {

// One control: a button, a header section or a menu item, named by its
// class, object name or text (and a count where names repeat).
struct Control
{
    QString key;
    QPointer<QAbstractButton> button;
    QPointer<QAction> action;
    // A section of a table's header, clicked with the mouse.
    QPointer<QHeaderView> header;
    int section = -1;
    // An item of the context menu that a right click on the widget at the
    // point brings up (the menu may be made anew each time): the item's
    // texts from the menu down.
    QPointer<QWidget> target;
    QPoint at;
    QStringList path;
    // The place in its window's walk of the control that enabled this one
    // (-1: enabled from the start).
    int enabledBy = -1;

    // Whether the user can reach it now (enabled and shown).
    bool isReachable(const QWidget *root) const;
    // Triggers it as a user does; false when its context menu no longer
    // offers the item.
    bool trigger() const;
};

// What one control did.
struct Outcome
{
    QString window; // the walked window's class
    QString key;
    QStringList opened; // the classes of what it opened
    // What came up but showed the user nothing (an empty pop-up, a window
    // off the screen): the class and why.
    QStringList empty;
    QStringList sent; // the paths of the requests it sent
    bool changed = false;
    bool closed = false;
    // The context menu did not offer the item again.
    bool unreachable = false;
    bool didSomething() const { return !opened.isEmpty() || !sent.isEmpty() || changed || closed; }
    bool idleAllowed = false;
    // A control that did nothing and may not.
    bool isFault() const { return !didSomething() && !idleAllowed && !unreachable; }
    QString describe() const;
};

// What the walk leaves out of a window: keys (or parts of keys) of controls
// that end the session or belong to the frame around a screen.
struct Rules
{
    QStringList skip;
    // The same for the windows the controls open, by the window's class.
    QHash<QString, QStringList> skipIn;
    // The paths of the requests the service has received, in order (the
    // walk takes those that came while a control ran).
    std::function<QStringList()> requests;
    // The requests the client sends on its own (polls on a timer), by the
    // end of their path: they tell nothing of what a control did.
    QStringList background;
    // The same for windows: those the client opens on its own (a notice the
    // service posted), by class, are closed and tell nothing either.
    QStringList backgroundWindows;
    // Brings the screen to the walk's start before each of its controls (the
    // rows its commands act on chosen again).
    std::function<void(QWidget *)> prepare;
    // What may do nothing the walk can see, by window class and key, because
    // the walk's state gives it nothing to do (Apply with nothing edited).
    QHash<QString, QStringList> mayBeIdle;
    // The windows, by class, whose table headers a user clicks to choose a
    // column (each section is a control there).
    QStringList headersIn;
    // A control not allowed to do nothing is waited for until it shows its
    // effect: this long at most, a bound on one that does nothing, far
    // beyond what a loaded machine takes. (One that may do nothing is judged
    // once the GUI thread has served what it was handed.)
    int effectTimeoutMs = 60000;
};

// What a window or pop-up that came up shows a user: an empty text when it
// is on a screen with a visible size and something in it (a menu's items, a
// pop-up's controls, a window's parts), else what it lacks.
QString lacks(const QWidget *window);

// The enabled controls of the window, in a stable order: its buttons (not
// the buttons of the rows of a table), the sections of its table headers
// where the rules name the window, then each menu's items, submenus walked
// in.
QList<Control> enabledControls(QWidget *window, const Rules &rules);

class Walker
{
public:
    explicit Walker(Rules rules);
    ~Walker();

    // Walks every enabled control of the window (a screen, or a window of its
    // own); the windows they open are walked once each.
    QList<Outcome> walk(QWidget *window);
    // Triggers the control of the owner (a menu item of the main window,
    // say), waits for the window it opens and walks that window as a child
    // (opened again where one of its controls closed it). The control's own
    // outcome comes first.
    QList<Outcome> walkOpenedBy(QWidget *owner, const Control &opener);

private:
    struct ChildWalk;
    // Triggers the control and judges what it did. Pressed `again` to bring
    // back the child it opened, it may do nothing now (an earlier control
    // took its cause away): judged as one that may do nothing.
    Outcome triggerOnce(QWidget *window, const Control &control, bool walkChildren, bool again = false);
    void dismissModalsAndPopups();
    // What came up while a control ran, judged before it goes.
    void note(const QWidget *window);
    // Walks the child's controls not walked yet, until one closes it.
    void walkFrom(QWidget *window, ChildWalk *child);
    QList<Outcome> walkChildOf(QWidget *window, const Control &c);
    // The controls of the window: its enabled controls, then the items of
    // the context menus its parts bring up.
    QList<Control> controlsOf(QWidget *window);
    // The controls the one at `by` enabled, appended once each.
    void addNewlyEnabled(QWidget *window, QList<Control> &controls, int by);
    // Whether the control at `at` can be reached, the control that enabled it
    // pressed again where a later one disabled it.
    bool reach(QWidget *window, const QList<Control> &controls, int at);
    QList<Control> contextMenuItems(QWidget *window, const QList<Control> &known);
    QImage picture(QWidget *window) const;
    // Whether the window that came up is the child to walk now.
    bool takesChild(QWidget *child);

    Rules m_rules;
    QTimer m_timer;
    QStringList m_seen;           // what the dismisser met during a trigger
    QStringList m_seenEmpty;      // and what of it showed nothing
    ChildWalk *m_child = nullptr; // a child window's walk waiting for it to open
    bool m_awaitChild = false;    // a control's effect is the child it opens
    QSet<QString> m_walked;       // the kinds of child window walked
    int m_depth = 0;
    // A window or pop-up that showed nothing yet, and since when.
    QPointer<QWidget> m_doubtful;
    QElapsedTimer m_doubtfulSince;
};

} // namespace controlwalk
