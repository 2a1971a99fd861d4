#include "app/ControlWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QMetaObject>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include "support/Wait.h"

namespace controlwalk {

namespace {

QString classOf(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

bool insideItemView(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    return false;
}

// A menu's items can be reached: a menu on a button only while the button
// can be pressed, a submenu only while its item can be chosen.
bool reachable(const QMenu *menu, const QWidget *root, int depth = 0)
{
    if (!menu || depth > 8)
        return false;
    bool asSubmenu = false;
    for (QObject *holder : menu->menuAction()->associatedObjects()) {
        if (const auto *parent = qobject_cast<const QMenu *>(holder)) {
            asSubmenu = true;
            if (menu->menuAction()->isEnabled() && menu->menuAction()->isVisible()
                && reachable(parent, root, depth + 1))
                return true;
        }
    }
    if (asSubmenu)
        return false;
    if (const auto *button = qobject_cast<const QAbstractButton *>(menu->parentWidget()))
        return button->isEnabled() && button->isVisibleTo(root);
    return true;
}

QString nameOf(const QAbstractButton *button)
{
    if (!button->objectName().isEmpty())
        return button->objectName();
    return button->text().isEmpty() ? button->toolTip() : button->text();
}

QString nameOf(const QAction *action, const QMenu *menu)
{
    QString text = action->objectName().isEmpty() ? action->text() : action->objectName();
    text.remove(u'&');
    const QString menuName = menu->objectName().isEmpty() ? menu->title() : menu->objectName();
    return menuName.isEmpty() ? text : menuName + u'/' + text;
}

QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        // (What a window draws off the screen, a picture to print, is no window.)
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && !w->testAttribute(Qt::WA_DontShowOnScreen))
            out.append(w);
    return out;
}

// The check marks of the window's menu items: a choice made in a menu
// shows there even where the window looks the same.
QList<bool> checkMarks(const QWidget *window)
{
    QList<bool> marks;
    if (window)
        for (const QMenu *menu : window->findChildren<QMenu *>())
            for (const QAction *action : menu->actions())
                if (action->isCheckable())
                    marks.append(action->isChecked());
    return marks;
}

bool isGone(const QPointer<QWidget> &window)
{
    return !window || !window->isVisible();
}

void dismiss(QWidget *window)
{
    if (!window)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isModal())
        dialog->reject();
    else
        window->close();
}

} // namespace

// A radio button or an item of an exclusive group that is on already does
// nothing when chosen again.
bool isChosenAlready(const Control &c)
{
    if (c.button)
        return c.button->isCheckable() && c.button->isChecked() && c.button->autoExclusive();
    return c.action && c.action->isCheckable() && c.action->isChecked() && c.action->actionGroup()
        && c.action->actionGroup()->isExclusive();
}

void Control::trigger() const
{
    // A button that pops its menu up on the press itself is pressed with the
    // mouse; the others are clicked.
    if (button && button->isVisible() && button->inherits("LeftMouseContextMenuButton"))
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    else if (button)
        button->click();
    else if (action)
        action->trigger();
}

QString Outcome::describe() const
{
    QStringList what;
    if (!opened.isEmpty())
        what.append(QStringLiteral("opened ") + opened.join(u','));
    if (requested)
        what.append(QStringLiteral("sent a request"));
    if (changed)
        what.append(QStringLiteral("changed the view"));
    if (closed)
        what.append(QStringLiteral("closed the window"));
    return window + u' ' + key + QStringLiteral(": ")
        + (what.isEmpty() ? QStringLiteral("did nothing") : what.join(QStringLiteral(", ")));
}

QList<Control> enabledControls(QWidget *window, const Rules &rules)
{
    QList<Control> out;
    QHash<QString, int> seen;
    const QStringList skips = rules.skip + rules.skipIn.value(classOf(window));
    const auto add = [&](Control c) {
        for (const QString &skip : skips)
            if (c.key.contains(skip))
                return;
        const int n = seen[c.key]++;
        if (n > 0)
            c.key += QStringLiteral("#%1").arg(n + 1);
        out.append(c);
    };
    if (qEnvironmentVariableIsSet("CVN_WALK_TRACE"))
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            std::fprintf(stderr, "button %s %s enabled %d visible %d in view %d\n", qPrintable(classOf(window)),
                         qPrintable(nameOf(button)), button->isEnabled(), button->isVisibleTo(window),
                         insideItemView(button, window));
    if (qEnvironmentVariableIsSet("CVN_WALK_TRACE"))
        for (QMenu *menu : window->findChildren<QMenu *>())
            for (QAction *action : menu->actions())
                if (!action->isSeparator() && !action->menu() && action->isVisible())
                    std::fprintf(stderr, "action %s %s enabled %d reachable %d\n", qPrintable(classOf(window)),
                                 qPrintable(nameOf(action, menu)), action->isEnabled(), reachable(menu, window));
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isEnabled() || !button->isVisibleTo(window) || insideItemView(button, window))
            continue;
        Control c;
        c.key = classOf(button) + u':' + nameOf(button);
        c.button = button;
        add(c);
    }
    QSet<QAction *> done;
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!reachable(menu, window))
            continue;
        for (QAction *action : menu->actions()) {
            if (done.contains(action) || action->isSeparator() || action->menu() || !action->isEnabled()
                || !action->isVisible())
                continue;
            done.insert(action);
            Control c;
            c.key = QStringLiteral("QAction:") + nameOf(action, menu);
            c.action = action;
            add(c);
        }
    }
    return out;
}

// A child window's walk, handed on from one opening of the child to the next.
struct Walker::ChildWalk
{
    int from = 0;
    int next = 0;
    bool finished = false;
    bool ran = false;
    QList<Outcome> outcomes;
};

bool Walker::takesChild(QWidget *child)
{
    if (!m_child || m_child->ran || m_depth != 0)
        return false;
    // Qt's own dialogs (file, print, colour) are only dismissed.
    const QString kind = classOf(child);
    if (kind.startsWith(u'Q'))
        return false;
    // A kind of window is walked once, from the first control that opens it.
    if (m_child->from == 0 && m_walked.contains(classOf(child)))
        return false;
    m_walked.insert(classOf(child));
    m_child->ran = true;
    return true;
}

Walker::Walker(Rules rules)
    : m_rules(std::move(rules))
{
    m_timer.setInterval(15);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { dismissModalsAndPopups(); });
    m_timer.start();
}

Walker::~Walker() = default;

QImage Walker::picture(QWidget *window) const
{
    return window && window->isVisible() ? window->grab().toImage() : QImage();
}

void Walker::dismissModalsAndPopups()
{
    // While the walker lives, between controls too: a box that comes up
    // late (a reply's outcome) never blocks the walk or the session's end.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        m_seen.append(classOf(popup));
        popup->close();
        return;
    }
    // (A modal run of a dialog that could not show itself counts too.)
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal->property("controlWalkWalking").toBool())
        return;
    if (takesChild(modal)) {
        // The child to walk came up modally: walked inside its own run, from
        // a timer of its own (the dismissing timer does not fire again
        // while its own handler runs, and the walk needs it for what the
        // child's controls bring up).
        m_seen.append(classOf(modal));
        modal->setProperty("controlWalkWalking", true);
        ChildWalk *child = m_child;
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(0, modal, [this, child, guard] {
            ++m_depth;
            bool closedEarly = false;
            child->outcomes += walkFrom(guard, child->from, &child->next, &closedEarly);
            --m_depth;
            child->finished = !closedEarly;
            // (A dialog that is shown again is the same window.)
            if (guard)
                guard->setProperty("controlWalkWalking", false);
            if (guard && guard->isVisible())
                dismiss(guard);
        });
        return;
    }
    m_seen.append(classOf(modal));
    dismiss(modal);
}

Outcome Walker::triggerOnce(QWidget *window, const Control &control, bool walkChildren)
{
    Outcome outcome;
    outcome.window = classOf(window);
    outcome.key = control.key;
    const QList<QWidget *> before = visibleTopLevels();
    const int requestsBefore = m_rules.requestCount ? m_rules.requestCount() : 0;
    const QImage pictureBefore = picture(window);
    const QList<bool> marksBefore = checkMarks(window);
    QPointer<QWidget> guard(window);
    const QStringList seenBefore = std::exchange(m_seen, {});
    static const bool trace = qEnvironmentVariableIsSet("CVN_WALK_TRACE");
    if (trace)
        std::fprintf(stderr, "walk: %s %s\n", qPrintable(outcome.window), qPrintable(control.key));
    control.trigger();
    const auto opened = [&] {
        QList<QWidget *> fresh;
        for (QWidget *w : visibleTopLevels())
            if (!before.contains(w) && !w->property("controlWalkWalking").toBool())
                fresh.append(w);
        return fresh;
    };
    const auto effect = [&] {
        return !m_seen.isEmpty() || !opened().isEmpty() || isGone(guard)
            || (m_rules.requestCount && m_rules.requestCount() != requestsBefore) || picture(guard) != pictureBefore
            || checkMarks(guard) != marksBefore;
    };
    (void)testsupport::waitFor(effect, m_rules.effectTimeoutMs);
    outcome.opened = m_seen;
    for (QWidget *w : opened())
        outcome.opened.append(classOf(w));
    outcome.closed = isGone(guard);
    outcome.requested = m_rules.requestCount && m_rules.requestCount() != requestsBefore;
    outcome.changed = !outcome.closed && (picture(guard) != pictureBefore || checkMarks(guard) != marksBefore);
    if (trace && !outcome.didSomething())
        std::fprintf(stderr, "idle: modal %s popup %s\n", qPrintable(classOf(QApplication::activeModalWidget())),
                     qPrintable(classOf(QApplication::activePopupWidget())));
    for (const QString &idle : m_rules.mayBeIdle.value(outcome.window))
        outcome.idleAllowed = outcome.idleAllowed || control.key == idle || control.key.section(u':', 1) == idle;

    // A window of its own that came up: walked once (a child of a child is
    // only closed), then closed.
    const QList<QWidget *> fresh = opened();
    if (walkChildren && !fresh.isEmpty() && takesChild(fresh.first())) {
        QPointer<QWidget> child(fresh.first());
        child->setProperty("controlWalkWalking", true);
        ++m_depth;
        bool closedEarly = false;
        m_child->outcomes += walkFrom(child, m_child->from, &m_child->next, &closedEarly);
        --m_depth;
        m_child->finished = !closedEarly;
        if (child)
            child->setProperty("controlWalkWalking", false);
    }
    for (QWidget *w : opened())
        dismiss(w);
    // What the dismissal brought up (a box asking to confirm a close), and
    // what the control still draws: settled before the next control.
    (void)testsupport::waitFor([&] { return opened().isEmpty(); }, 2000);
    QImage last = picture(guard);
    (void)testsupport::waitFor(
        [&] {
            const QImage now = picture(guard);
            return std::exchange(last, now) == now;
        },
        1000);
    m_seen = seenBefore + m_seen;
    return outcome;
}

QList<Outcome> Walker::walkFrom(QWidget *window, int from, int *next, bool *closedEarly)
{
    QList<Outcome> outcomes;
    QPointer<QWidget> guard(window);
    *closedEarly = false;
    *next = from;
    if (!window)
        return outcomes;
    const QList<Control> controls = enabledControls(window, m_rules);
    for (int i = from; i < controls.size(); ++i) {
        if (isGone(guard)) {
            *next = i;
            *closedEarly = true;
            return outcomes;
        }
        const Control &c = controls.at(i);
        if (!c.button && !c.action)
            continue;
        // What an earlier control hid or disabled is out of the user's reach.
        if ((c.button && (!c.button->isEnabled() || !c.button->isVisibleTo(window)))
            || (c.action && !c.action->isEnabled()))
            continue;
        if (isChosenAlready(c))
            continue;
        outcomes.append(triggerOnce(window, c, false));
    }
    *next = int(controls.size());
    return outcomes;
}

QList<Outcome> Walker::walk(QWidget *window)
{
    QList<Outcome> outcomes;
    const QList<Control> controls = enabledControls(window, m_rules);
    for (const Control &c : controls) {
        if (!window->isVisible())
            break;
        // Each control from the same start: the rows chosen again.
        if (m_rules.prepare)
            m_rules.prepare(window);
        if ((c.button && (!c.button->isEnabled() || !c.button->isVisibleTo(window)))
            || (c.action && !c.action->isEnabled()))
            continue;
        if (isChosenAlready(c))
            continue;
        ChildWalk child;
        m_child = &child;
        outcomes.append(triggerOnce(window, c, true));
        // The child this control opened is walked to its end, opened again
        // where one of its controls closed it.
        if (child.ran) {
            int guardRounds = 0;
            while (!child.finished && child.next > child.from && ++guardRounds < 64 && window->isVisible()) {
                child.from = child.next;
                child.ran = false;
                (void)triggerOnce(window, c, true);
                if (!child.ran)
                    break;
            }
            outcomes += child.outcomes;
        }
        m_child = nullptr;
    }
    return outcomes;
}

} // namespace controlwalk
