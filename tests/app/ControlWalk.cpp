#include "app/ControlWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include "support/Wait.h"

namespace controlwalk {

namespace {

// A window or pop-up narrower or lower than this shows a user nothing.
constexpr int kSmallestSide = 12;
// A window or pop-up that shows nothing yet is judged once it shows
// something (a layout or an answer of the service may come late): empty
// only when it has not filled in after this long, a bound on one that
// never does, far beyond what a loaded machine takes.
constexpr int kFillInMs = 60000;
// The same bound on what settles after a control: the windows its
// dismissal brought up gone, its drawing done.
constexpr int kSettleMs = 60000;
// At most this many controls join a window's walk once an earlier control
// enabled them.
constexpr int kMostJoining = 200;
// The mark of a context menu the walk found by a right click: its items are
// walked through the right click, not as the window's own menu.
const char *const kContextMenuMark = "controlWalkContextMenu";

QString classOf(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

// Qt's own windows (file, print and colour dialogs, message boxes): a Q and
// a capital.
bool isQtOwn(const QString &kind)
{
    return kind.size() > 1 && kind.at(0) == u'Q' && kind.at(1).isUpper();
}

bool insideItemView(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    return false;
}

// A field that takes typed text: its context menu is Qt's own (undo, copy,
// paste).
bool isTextInput(const QWidget *w)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

bool insideTextInput(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget())
        if (isTextInput(w))
            return true;
    return false;
}

// Something a user can press, choose or type in.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QComboBox *>(w) || isTextInput(w);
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

// A context menu the walk found, or a submenu of one.
bool isFoundContextMenu(const QMenu *menu, int depth = 0)
{
    if (!menu || depth > 8)
        return false;
    if (menu->property(kContextMenuMark).toBool())
        return true;
    for (QObject *holder : menu->menuAction()->associatedObjects())
        if (isFoundContextMenu(qobject_cast<const QMenu *>(holder), depth + 1))
            return true;
    return false;
}

QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().isEmpty() ? button->toolTip() : button->text();
    return classOf(widget);
}

QString textOf(const QAction *action)
{
    QString text = action->objectName().isEmpty() ? action->text() : action->objectName();
    text.remove(u'&');
    return text;
}

QString nameOf(const QAction *action, const QMenu *menu)
{
    const QString text = textOf(action);
    const QString menuName = menu->objectName().isEmpty() ? menu->title() : menu->objectName();
    return menuName.isEmpty() ? text : menuName + u'/' + text;
}

QString titleOf(const QHeaderView *header, int section)
{
    const QAbstractItemModel *model = header->model();
    const QString title = model ? model->headerData(section, header->orientation()).toString() : QString();
    return title.isEmpty() ? QStringLiteral("#%1").arg(section) : title;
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

void closePopups()
{
    for (int n = 0; n < 16; ++n) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        popup->close();
    }
}

// The middle of the part of the widget its window shows.
QPoint visibleMiddle(const QWidget *w)
{
    const QRect shown = w->visibleRegion().boundingRect();
    return shown.isEmpty() ? w->rect().center() : shown.center();
}

// A right click's context request to the widget at the point (Qt hands it on
// to the parents while none takes it); the menu it popped up, if any.
QMenu *requestContextMenu(QWidget *w, const QPoint &at)
{
    closePopups();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &request);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The paths of the menu's enabled items, submenus walked in.
void itemPaths(const QMenu *menu, const QStringList &above, QList<QStringList> &out, int depth = 0)
{
    if (depth > 8)
        return;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        const QStringList path = above + QStringList{textOf(action)};
        if (action->menu())
            itemPaths(action->menu(), path, out, depth + 1);
        else
            out.append(path);
    }
}

QAction *itemAt(const QMenu *menu, const QStringList &path)
{
    for (int i = 0; menu && i < path.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && action->isVisible() && textOf(action) == path.at(i))
                found = action;
        if (!found)
            return nullptr;
        if (i == path.size() - 1)
            return found->menu() ? nullptr : found;
        menu = found->menu();
    }
    return nullptr;
}

} // namespace

QString lacks(const QWidget *w)
{
    if (w->width() < kSmallestSide || w->height() < kSmallestSide)
        return QStringLiteral("%1x%2 pixels").arg(w->width()).arg(w->height());
    bool onScreen = false;
    for (const QScreen *screen : QGuiApplication::screens())
        onScreen = onScreen || screen->geometry().intersects(w->frameGeometry());
    if (!onScreen)
        return QStringLiteral("off the screen at %1,%2").arg(w->x()).arg(w->y());
    if (const auto *menu = qobject_cast<const QMenu *>(w)) {
        for (const QAction *action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                return QString();
        return QStringLiteral("no items");
    }
    // A pop-up shows controls; a window any part of its own.
    const bool popup = w->windowType() == Qt::Popup;
    for (const QWidget *child : w->findChildren<QWidget *>()) {
        if (child->isWindow() || !child->isVisibleTo(w) || child->width() <= 0 || child->height() <= 0
            || (popup && !isControl(child)))
            continue;
        if (w->rect().contains(QRect(child->mapTo(w, QPoint(0, 0)), child->size()).center()))
            return QString();
    }
    return popup ? QStringLiteral("no control in sight") : QStringLiteral("nothing in it");
}

// A radio button or an item of an exclusive group that is on already does
// nothing when chosen again.
bool isChosenAlready(const Control &c)
{
    if (c.button)
        return c.button->isCheckable() && c.button->isChecked() && c.button->autoExclusive();
    return c.action && c.action->isCheckable() && c.action->isChecked() && c.action->actionGroup()
        && c.action->actionGroup()->isExclusive();
}

bool Control::isReachable(const QWidget *root) const
{
    if (button)
        return button->isEnabled() && button->isVisibleTo(root);
    if (action)
        return action->isEnabled();
    if (header)
        return header->isEnabled() && header->isVisibleTo(root) && !header->isSectionHidden(section);
    return target && target->isEnabled() && target->isVisibleTo(root);
}

bool Control::trigger() const
{
    // A button that pops its menu up on the press itself is pressed with the
    // mouse; the others are clicked.
    if (button && button->isVisible() && button->inherits("LeftMouseContextMenuButton")) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else if (button) {
        button->click();
    } else if (action) {
        action->trigger();
    } else if (header) {
        const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middle, header->viewport()->height() / 2));
    } else if (target) {
        QMenu *menu = requestContextMenu(target, at);
        if (!menu)
            return false;
        menu->setProperty(kContextMenuMark, true);
        // (No path: the right click itself, its menu left up to be judged.)
        if (path.isEmpty())
            return true;
        QAction *item = itemAt(menu, path);
        closePopups();
        if (!item || !item->isEnabled())
            return false;
        item->trigger();
    }
    return true;
}

QString Outcome::describe() const
{
    QStringList what;
    if (!opened.isEmpty())
        what.append(QStringLiteral("opened ") + opened.join(u','));
    for (const QString &e : empty)
        what.append(QStringLiteral("opened an empty ") + e);
    if (!sent.isEmpty())
        what.append(QStringLiteral("sent ") + sent.join(u','));
    if (changed)
        what.append(QStringLiteral("changed the view"));
    if (closed)
        what.append(QStringLiteral("closed the window"));
    if (unreachable)
        what.append(QStringLiteral("its context menu no longer offers it"));
    if (!didSomething() && !unreachable)
        what.append(QStringLiteral("did nothing"));
    return window + u' ' + key + QStringLiteral(": ") + what.join(QStringLiteral(", "));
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
    // The sections of the headers a click chooses a column by, those in sight.
    const bool headers = rules.headersIn.contains(classOf(window));
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!headers || header->orientation() != Qt::Horizontal || !header->isEnabled() || !header->isVisibleTo(window)
            || !header->model())
            continue;
        const QWidget *view = header->parentWidget();
        const QString table = view ? nameOf(view) : classOf(header);
        for (int section = 0; section < header->count(); ++section) {
            const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0 || middle < 0
                || middle >= header->viewport()->width())
                continue;
            Control c;
            c.key = QStringLiteral("QHeaderView:") + table + u'/' + titleOf(header, section);
            c.header = header;
            c.section = section;
            add(c);
        }
    }
    QSet<QAction *> done;
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!reachable(menu, window) || isFoundContextMenu(menu))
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
    QSet<QString> done; // the keys walked
    bool finished = false;
    bool ran = false;
    bool started = false;
    int walkedLastRound = 0;
    QList<Outcome> outcomes;
};

bool Walker::takesChild(QWidget *child)
{
    if (!m_child || m_child->ran || m_depth != 0)
        return false;
    // Qt's own dialogs (file, print, colour) are only dismissed.
    const QString kind = classOf(child);
    if (isQtOwn(kind))
        return false;
    // A kind of window is walked once, from the first control that opens it.
    if (!m_child->started && m_walked.contains(kind))
        return false;
    m_walked.insert(kind);
    m_child->ran = true;
    m_child->started = true;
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

void Walker::note(const QWidget *window)
{
    const QString why = lacks(window);
    if (why.isEmpty())
        m_seen.append(classOf(window));
    else
        m_seenEmpty.append(classOf(window) + QStringLiteral(" (") + why + u')');
}

void Walker::dismissModalsAndPopups()
{
    // What shows nothing yet is given a moment to fill in before it is judged.
    const auto judgedNow = [this](QWidget *w) {
        if (lacks(w).isEmpty())
            return true;
        if (m_doubtful != w) {
            m_doubtful = w;
            m_doubtfulSince.start();
        }
        return m_doubtfulSince.elapsed() >= kFillInMs;
    };
    // While the walker lives, between controls too: a box that comes up
    // late (a reply's outcome) never blocks the walk or the session's end.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        if (!judgedNow(popup))
            return;
        note(popup);
        popup->close();
        return;
    }
    // (A modal run of a dialog that could not show itself counts too.)
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal->property("controlWalkWalking").toBool())
        return;
    if (m_rules.backgroundWindows.contains(classOf(modal))) {
        dismiss(modal);
        return;
    }
    if (!judgedNow(modal))
        return;
    if (takesChild(modal)) {
        // The child to walk came up modally: walked inside its own run, from
        // a timer of its own (the dismissing timer does not fire again
        // while its own handler runs, and the walk needs it for what the
        // child's controls bring up).
        note(modal);
        modal->setProperty("controlWalkWalking", true);
        ChildWalk *child = m_child;
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(0, modal, [this, child, guard] {
            ++m_depth;
            walkFrom(guard, child);
            --m_depth;
            // (A dialog that is shown again is the same window.)
            if (guard)
                guard->setProperty("controlWalkWalking", false);
            if (guard && guard->isVisible())
                dismiss(guard);
        });
        return;
    }
    note(modal);
    dismiss(modal);
}

Outcome Walker::triggerOnce(QWidget *window, const Control &control, bool walkChildren, bool again)
{
    Outcome outcome;
    outcome.window = classOf(window);
    outcome.key = control.key;
    // A context menu's item: its right click first, so that what the click
    // itself shows is not taken for the item's effect.
    if (control.target && !control.path.isEmpty()) {
        (void)requestContextMenu(control.target, control.at);
        closePopups();
    }
    const QList<QWidget *> before = visibleTopLevels();
    const qsizetype requestsBefore = m_rules.requests ? m_rules.requests().size() : 0;
    // The requests that came since the control ran, less the client's polls.
    const auto sentSince = [&] {
        QStringList sent;
        if (!m_rules.requests)
            return sent;
        for (const QString &path : m_rules.requests().mid(requestsBefore)) {
            bool polled = false;
            for (const QString &poll : m_rules.background)
                polled = polled || path.endsWith(poll);
            if (!polled)
                sent.append(path.section(u'/', -2));
        }
        return sent;
    };
    const QImage pictureBefore = picture(window);
    const QList<bool> marksBefore = checkMarks(window);
    QPointer<QWidget> guard(window);
    const QStringList seenBefore = std::exchange(m_seen, {});
    const QStringList emptyBefore = std::exchange(m_seenEmpty, {});
    static const bool trace = qEnvironmentVariableIsSet("CVN_WALK_TRACE");
    if (trace)
        std::fprintf(stderr, "walk: %s %s\n", qPrintable(outcome.window), qPrintable(control.key));
    outcome.unreachable = !control.trigger();
    const auto opened = [&] {
        QList<QWidget *> fresh;
        for (QWidget *w : visibleTopLevels()) {
            if (before.contains(w) || w->property("controlWalkWalking").toBool())
                continue;
            if (m_rules.backgroundWindows.contains(classOf(w)))
                dismiss(w);
            else
                fresh.append(w);
        }
        return fresh;
    };
    // (The opener's effect is the child it opens; the child's controls are
    // judged as any.)
    const bool awaitsChild = m_awaitChild && m_depth == 0;
    const auto effect = [&] {
        if (awaitsChild)
            return (m_child && m_child->ran) || !opened().isEmpty() || !m_seenEmpty.isEmpty();
        return !m_seen.isEmpty() || !m_seenEmpty.isEmpty() || !opened().isEmpty() || isGone(guard)
            || !sentSince().isEmpty() || picture(guard) != pictureBefore || checkMarks(guard) != marksBefore;
    };
    for (const QString &idle : m_rules.mayBeIdle.value(outcome.window))
        outcome.idleAllowed = outcome.idleAllowed || control.key == idle || control.key.section(u':', 1) == idle;
    if (!outcome.unreachable && (again || (outcome.idleAllowed && !awaitsChild))) {
        // What may do nothing acts on the GUI thread alone: what it does is
        // done once the GUI thread has served what it was handed meanwhile.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } else if (!outcome.unreachable) {
        // Anything else does something: its effect is waited for.
        (void)testsupport::waitFor(effect, m_rules.effectTimeoutMs);
    }
    // A window that came up is judged once it has filled in.
    (void)testsupport::waitFor(
        [&] {
            for (const QWidget *w : opened())
                if (!lacks(w).isEmpty())
                    return false;
            return true;
        },
        kFillInMs);
    outcome.opened = m_seen;
    outcome.empty = m_seenEmpty;
    for (QWidget *w : opened()) {
        const QString why = lacks(w);
        if (why.isEmpty())
            outcome.opened.append(classOf(w));
        else
            outcome.empty.append(classOf(w) + QStringLiteral(" (") + why + u')');
    }
    outcome.closed = isGone(guard);
    outcome.sent = sentSince();
    outcome.changed = !outcome.closed && (picture(guard) != pictureBefore || checkMarks(guard) != marksBefore);
    if (trace && !outcome.didSomething())
        std::fprintf(stderr, "idle: modal %s popup %s\n", qPrintable(classOf(QApplication::activeModalWidget())),
                     qPrintable(classOf(QApplication::activePopupWidget())));

    // A window of its own that came up: walked once (a child of a child is
    // only closed), then closed.
    const QList<QWidget *> fresh = opened();
    if (walkChildren && !fresh.isEmpty() && takesChild(fresh.first())) {
        QPointer<QWidget> child(fresh.first());
        child->setProperty("controlWalkWalking", true);
        ++m_depth;
        walkFrom(child, m_child);
        --m_depth;
        if (child)
            child->setProperty("controlWalkWalking", false);
    }
    for (QWidget *w : opened())
        dismiss(w);
    closePopups();
    // What the dismissal brought up (a box asking to confirm a close), and
    // what the control still draws: settled before the next control.
    (void)testsupport::waitFor([&] { return opened().isEmpty(); }, kSettleMs);
    QImage last = picture(guard);
    (void)testsupport::waitFor(
        [&] {
            const QImage now = picture(guard);
            return std::exchange(last, now) == now;
        },
        kSettleMs);
    m_seen = seenBefore + m_seen;
    m_seenEmpty = emptyBefore + m_seenEmpty;
    return outcome;
}

QList<Control> Walker::contextMenuItems(QWidget *window, const QList<Control> &known)
{
    QSet<const QMenu *> knownMenus;
    for (const Control &c : known)
        if (c.action)
            for (QObject *holder : c.action->associatedObjects())
                if (const auto *menu = qobject_cast<const QMenu *>(holder))
                    knownMenus.insert(menu);
    // What a right click brings up is the dismisser's business only while a
    // control runs.
    const QStringList seenBefore = m_seen;
    const QStringList emptyBefore = m_seenEmpty;
    QList<Control> out;
    QSet<QString> menusFound;
    QList<QWidget *> parts{window};
    parts += window->findChildren<QWidget *>();
    for (QWidget *part : parts) {
        if (part != window && (part->isWindow() || !part->isVisibleTo(window)))
            continue;
        // (Qt's own menus of text fields, and the rows of the lists, which
        // the screens choose and right-click themselves.)
        if (qobject_cast<QMenu *>(part) || insideTextInput(part, window) || insideItemView(part, window)
            || qobject_cast<QAbstractItemView *>(part))
            continue;
        const QPoint at = visibleMiddle(part);
        QMenu *menu = requestContextMenu(part, at);
        if (!menu || knownMenus.contains(menu)) {
            closePopups();
            continue;
        }
        menu->setProperty(kContextMenuMark, true);
        QList<QStringList> paths;
        itemPaths(menu, {}, paths);
        QStringList texts;
        for (const QStringList &p : paths)
            texts.append(p.join(u'/'));
        // One menu is reached from each of its parts: walked once, named by
        // the part that made it.
        const QString which = classOf(menu->parentWidget()) + u'|' + texts.join(u'|');
        const bool empty = !lacks(menu).isEmpty();
        const QWidget *owner = menu->parentWidget() && !menu->parentWidget()->isWindow() ? menu->parentWidget() : part;
        const QString name = QStringLiteral("Context:") + nameOf(owner);
        closePopups();
        if (menusFound.contains(which))
            continue;
        menusFound.insert(which);
        if (empty) {
            // The right click itself: its empty menu fails the walk.
            Control c;
            c.key = name;
            c.target = part;
            c.at = at;
            out.append(c);
        }
        for (const QStringList &p : paths) {
            Control c;
            c.key = name + u'/' + p.join(u'/');
            c.target = part;
            c.at = at;
            c.path = p;
            out.append(c);
        }
    }
    m_seen = seenBefore;
    m_seenEmpty = emptyBefore;
    return out;
}

QList<Control> Walker::controlsOf(QWidget *window)
{
    QList<Control> controls = enabledControls(window, m_rules);
    const QStringList skips = m_rules.skip + m_rules.skipIn.value(classOf(window));
    QHash<QString, int> seen;
    for (const Control &c : controls)
        ++seen[c.key];
    for (Control c : contextMenuItems(window, controls)) {
        bool skipped = false;
        for (const QString &skip : skips)
            skipped = skipped || c.key.contains(skip);
        if (skipped)
            continue;
        // (Two parts of a window that make alike menus.)
        if (const int n = seen[c.key]++; n > 0)
            c.key += QStringLiteral("#%1").arg(n + 1);
        controls.append(c);
    }
    return controls;
}

void Walker::addNewlyEnabled(QWidget *window, QList<Control> &controls, int by)
{
    if (!window || !window->isVisible())
        return;
    const auto objectOf = [](const Control &c) -> const QObject * {
        if (c.button)
            return c.button.data();
        return c.action.data();
    };
    QSet<QString> keys;
    QSet<const QObject *> objects;
    for (const Control &c : controls) {
        keys.insert(c.key);
        if (const QObject *object = objectOf(c))
            objects.insert(object);
    }
    int joined = int(window->property("controlWalkJoined").toInt());
    for (Control c : enabledControls(window, m_rules)) {
        if (joined >= kMostJoining)
            break;
        if (keys.contains(c.key) || objects.contains(objectOf(c)))
            continue;
        c.enabledBy = by;
        controls.append(c);
        ++joined;
    }
    window->setProperty("controlWalkJoined", joined);
}

bool Walker::reach(QWidget *window, const QList<Control> &controls, int at)
{
    const Control &c = controls.at(at);
    if (c.isReachable(window))
        return true;
    const int by = c.enabledBy;
    if (by < 0 || !reach(window, controls, by))
        return false;
    (void)triggerOnce(window, controls.at(by), false);
    return window->isVisible() && c.isReachable(window);
}

void Walker::walkFrom(QWidget *window, ChildWalk *child)
{
    QPointer<QWidget> guard(window);
    child->finished = false;
    child->walkedLastRound = 0;
    if (!window)
        return;
    QList<Control> controls = controlsOf(window);
    for (int i = 0; i < controls.size(); ++i) {
        if (isGone(guard))
            return;
        const Control c = controls.at(i);
        // What an earlier control hid or disabled is out of the user's reach.
        if (child->done.contains(c.key) || !reach(window, controls, i) || isChosenAlready(c))
            continue;
        child->done.insert(c.key);
        ++child->walkedLastRound;
        child->outcomes.append(triggerOnce(window, c, false));
        addNewlyEnabled(guard, controls, i);
    }
    child->finished = !isGone(guard);
}

QList<Outcome> Walker::walkChildOf(QWidget *window, const Control &c)
{
    QList<Outcome> outcomes;
    ChildWalk child;
    m_child = &child;
    outcomes.append(triggerOnce(window, c, true));
    // The child this control opened is walked to its end, opened again
    // where one of its controls closed it.
    if (child.ran) {
        int guardRounds = 0;
        while (!child.finished && child.walkedLastRound > 0 && ++guardRounds < 64 && window->isVisible()) {
            child.ran = false;
            (void)triggerOnce(window, c, true, true);
            if (!child.ran)
                break;
        }
        outcomes += child.outcomes;
    }
    m_child = nullptr;
    return outcomes;
}

QList<Outcome> Walker::walk(QWidget *window)
{
    QList<Outcome> outcomes;
    QList<Control> controls = controlsOf(window);
    for (int i = 0; i < controls.size(); ++i) {
        if (!window->isVisible())
            break;
        const Control c = controls.at(i);
        // Each control from the same start: the rows chosen again.
        if (m_rules.prepare)
            m_rules.prepare(window);
        if (!reach(window, controls, i) || isChosenAlready(c))
            continue;
        outcomes += walkChildOf(window, c);
        addNewlyEnabled(window, controls, i);
    }
    return outcomes;
}

QList<Outcome> Walker::walkOpenedBy(QWidget *owner, const Control &opener)
{
    m_awaitChild = true;
    QList<Outcome> outcomes = walkChildOf(owner, opener);
    m_awaitChild = false;
    return outcomes;
}

} // namespace controlwalk
