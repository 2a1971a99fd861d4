/*
 * Ties top-level widgets together with two helper objects stored among the windows' own QObject
 * children: a link on the parent, which lists the attached windows and filters the parent's
 * events, and a tag on the child, which points back and remembers its own level. Attaching and
 * detaching keep both sides in step, along with the native transient parent. The level in force
 * sits in a dynamic property, and a change of it runs down the tree through the links. Nothing is
 * kept globally, so helpers go when their window does.
 */
#include "ui/kit/ChildWindows.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/kit/BoxStacking.h"

namespace {

// Kept on a child window: the parent it follows and the level it has of its
// own (its level is at least its parent's while it is attached).
class ChildWindowTag : public QObject
{
public:
    explicit ChildWindowTag(QWidget *child)
        : QObject(child)
    {
    }
    // Clears itself when the parent is destroyed, so a tag can exist without a parent. It also
    // stays, with null here, after a removal.
    QPointer<QWidget> parentWindow;
    qint64 ownLevel = 0;
};

// Kept on a parent window: its children, moved along with it and raised
// whenever it comes to the front.
class ChildWindowLink : public QObject
{
public:
    explicit ChildWindowLink(QWidget *parent)
        : QObject(parent),
          m_parent(parent),
          m_lastPosition(parent->pos())
    {
        parent->installEventFilter(this);
    }

    QList<QPointer<QWidget>> children;

    // Returns a separate list, so moving or raising a child does not iterate over `children`
    // itself. Entries of destroyed windows have become null and are skipped, not erased.
    QList<QWidget *> liveChildren() const
    {
        QList<QWidget *> out;
        for (const QPointer<QWidget> &child : children)
            if (child)
                out.append(child);
        return out;
    }

    void raiseChildren()
    {
        for (QWidget *child : liveChildren())
            if (child->isVisible())
                child->raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_parent)
            return false;
        switch (event->type()) {
        case QEvent::Move: {
            const QPoint now = m_parent->pos();
            const QPoint delta = now - m_lastPosition;
            // Stored before the children move, so each delta counts once: a parent going from
            // (100,100) to (130,90) shifts a child at (200,200) to (230,190).
            m_lastPosition = now;
            if (!delta.isNull())
                for (QWidget *child : liveChildren())
                    child->move(child->pos() + delta);
            break;
        }
        case QEvent::Show:
        case QEvent::WindowActivate:
            // Takes the position without shifting the children; the next move is measured from
            // here.
            m_lastPosition = m_parent->pos();
            raiseChildren();
            break;
        default:
            break;
        }
        // False lets the parent still handle the event itself.
        return false;
    }

private:
    QWidget *m_parent;
    QPoint m_lastPosition;
};

constexpr char kLevelProperty[] = "cvnWindowLevel";

QWidget *windowOf(QWidget *widget) { return widget ? widget->window() : nullptr; }

// The helpers have no meta-object of their own (findChild would take any
// QObject child for them, the tag of a window that is also a parent for its
// link): they are told apart by their C++ type.
template <class T> T *directChildOf(const QWidget *window)
{
    if (window)
        for (QObject *child : window->children())
            if (auto *helper = dynamic_cast<T *>(child))
                return helper;
    return nullptr;
}

ChildWindowTag *tagOf(const QWidget *child) { return directChildOf<ChildWindowTag>(child); }

ChildWindowLink *linkOf(const QWidget *parent) { return directChildOf<ChildWindowLink>(parent); }

// The level the window shows: the flag of floating windows follows it.
void applyLevel(QWidget *window, qint64 level)
{
    window->setProperty(kLevelProperty, level);
    const bool floating = level > 0;
    // The flag is touched only when the level crosses 0, because changing it hides the window: 0
    // to 3 does, 3 to 7 does not.
    if (bool(window->windowFlags() & Qt::WindowStaysOnTopHint) != floating) {
        // Both must be read before the flag changes, to be put back afterwards.
        const bool wasVisible = window->isVisible();
        const QRect geometry = window->geometry();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, floating); // hides the window
        window->setGeometry(geometry);
        if (wasVisible)
            window->show();
    }
    if (ChildWindowLink *link = linkOf(window)) {
        for (QWidget *child : link->liveChildren()) {
            const ChildWindowTag *tag = tagOf(child);
            // With a parent at 3, a child whose own level is 0 shows 3, and one whose own level is
            // 7 keeps 7.
            applyLevel(child, std::max(level, tag ? tag->ownLevel : 0));
        }
    }
}

} // namespace

namespace ChildWindows {

void addChildWindow(QWidget *parent, QWidget *child)
{
    parent = windowOf(parent);
    child = windowOf(child);
    if (!parent || !child || parent == child)
        return;
    keepBoxesAboveTheirWindows();
    ChildWindowTag *tag = tagOf(child);
    if (!tag) {
        tag = new ChildWindowTag(child);
        // Read only when the tag is made, before a parent's level is applied; adding the child
        // again must not take an inherited level for its own.
        tag->ownLevel = windowLevel(child);
    }
    if (tag->parentWindow && tag->parentWindow != parent)
        removeChildWindow(tag->parentWindow, child);
    ChildWindowLink *link = linkOf(parent);
    if (!link)
        link = new ChildWindowLink(parent);
    // A second entry would apply every move of the parent to the child twice.
    if (!link->children.contains(child))
        link->children.append(child);
    tag->parentWindow = parent;
    applyLevel(child, std::max(tag->ownLevel, windowLevel(parent)));
    // Asking for the id creates the native window, without which windowHandle() can be null for a
    // window not yet shown.
    child->winId();
    parent->winId();
    if (QWindow *handle = child->windowHandle())
        handle->setTransientParent(parent->windowHandle());
    if (child->isVisible())
        child->raise();
}

void removeChildWindow(QWidget *parent, QWidget *child)
{
    parent = windowOf(parent);
    child = windowOf(child);
    ChildWindowLink *link = linkOf(parent);
    ChildWindowTag *tag = tagOf(child);
    // Null arguments end here too, since the lookups return null for them.
    if (!link || !tag || tag->parentWindow != parent)
        return;
    link->children.removeAll(child);
    tag->parentWindow = nullptr;
    if (QWindow *handle = child->windowHandle())
        handle->setTransientParent(nullptr);
    applyLevel(child, tag->ownLevel);
}

QList<QWidget *> childWindows(const QWidget *parent)
{
    const ChildWindowLink *link = parent ? linkOf(parent->window()) : nullptr;
    return link ? link->liveChildren() : QList<QWidget *>();
}

QWidget *parentWindow(const QWidget *child)
{
    const ChildWindowTag *tag = child ? tagOf(child->window()) : nullptr;
    return tag ? tag->parentWindow.data() : nullptr;
}

qint64 windowLevel(const QWidget *window)
{
    if (!window)
        return 0;
    // An unset property converts to 0. For an attached child this is the level in force, not its
    // own.
    return window->window()->property(kLevelProperty).toLongLong();
}

void setWindowLevel(QWidget *window, qint64 level)
{
    window = windowOf(window);
    if (!window)
        return;
    ChildWindowTag *tag = tagOf(window);
    if (tag) {
        // Kept even when the parent's level wins: setting 1 under a parent at 3 shows 3, and
        // removal brings the window to 1.
        tag->ownLevel = level;
        if (tag->parentWindow)
            level = std::max(level, windowLevel(tag->parentWindow));
    }
    applyLevel(window, level);
}

} // namespace ChildWindows
