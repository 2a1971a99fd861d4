/*
 * Stacks row widgets from top to bottom in a window and fits the window's size to them. Changes go
 * to m_viewList first; refreshViews then hides the rows from a given one down, resizes the window
 * and places those rows again, with m_remainHeigh as the running top edge. With needToRefresh
 * false a caller can make several changes and lay out once at the end. Views put beside a row are
 * shown as children but never enter the list. A logout notification closes the window.
 */
#include "ui/kit/DynamicWindow.h"

#include <QCloseEvent>
#include <cmath>
#include "platform/NotificationCenter.h"
#include "core/Notifications.h"

namespace {

int points(double v)
{
    // Rounds to the nearest where a plain cast would cut: 10.6 gives 11, not 10.
    return int(std::lround(v));
}

} // namespace

QString DynamicWindow::logoutNotificationName()
{
    return NOTIFICATION_LOGOUT;
}

DynamicWindow::DynamicWindow(QWidget *parent, Qt::WindowFlags flags)
    : WindowOrderedModal(parent, flags)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        this, logoutNotificationName(), [this](const platform::Notification &) {
            // Runs at once on the window's own thread and is queued from another; a queued call is
            // dropped if the window is destroyed first.
            QMetaObject::invokeMethod(this, [this] { dynamicWindowWillClose(); }, Qt::AutoConnection);
        });
    m_observingLogout = true;
}

DynamicWindow::~DynamicWindow()
{
    stopObservingLogout();
}

void DynamicWindow::stopObservingLogout()
{
    // Reached from closeEvent and again from the destructor; the flag lets only the first call
    // remove the observer.
    if (!m_observingLogout)
        return;
    m_observingLogout = false;
    platform::NotificationCenter::defaultCenter().removeObserver(this, logoutNotificationName());
}

QList<QWidget *> DynamicWindow::viewList() const
{
    // Destroyed rows are skipped, so a position here can differ from the one in m_viewList.
    QList<QWidget *> rows;
    for (const auto &row : m_viewList)
        if (row)
            rows.append(row);
    return rows;
}

void DynamicWindow::setViewList(const QList<QWidget *> &rows)
{
    // Only the list changes; no widget is shown, hidden or given a parent until a refresh. Repeats
    // are dropped against the list being filled: A, B, A gives A, B.
    m_viewList.clear();
    for (QWidget *row : rows)
        if (row && indexOfRow(row) < 0)
            m_viewList.append(row);
}

int DynamicWindow::indexOfRow(const QWidget *view) const
{
    // Without this test a null view would match the cleared pointer of a destroyed row.
    if (!view)
        return -1;
    for (int i = 0; i < m_viewList.size(); ++i)
        if (m_viewList.at(i) == view)
            return i;
    return -1;
}

bool DynamicWindow::containView(const QWidget *view) const
{
    return indexOfRow(view) >= 0;
}

void DynamicWindow::removeFromWindow(QWidget *view)
{
    // Hides only: the widget keeps its parent and is not deleted, so it can be inserted again.
    if (view && view->parentWidget() == this)
        view->hide();
}

void DynamicWindow::refreshViews(QWidget *row)
{
    // Destroyed rows must go first, since the steps below use every entry's height without a null
    // test.
    m_viewList.removeAll(QPointer<QWidget>());
    const int from = indexOfRow(row);
    if (from < 0)
        return;
    // The order matters: locateWindow sets m_remainHeigh back to the top padding, and pushViews
    // counts on from there.
    removeEffectedViews(from);
    locateWindow();
    pushViews(from);
}

void DynamicWindow::removeEffectedViews(int from)
{
    for (int i = from; i < m_viewList.size(); ++i)
        removeFromWindow(m_viewList.at(i));
}

void DynamicWindow::locateWindow()
{
    // With paddings of 10 above and below and rows of 30 and 40, the height is 90.
    double rows = 0;
    for (const auto &row : m_viewList)
        rows += row->height();
    m_remainHeigh = m_topPading;
    // resize() keeps the top-left corner, so the top edge stays.
    resize(points(m_windowWidth), points(m_topPading + m_bottomPading + rows));
}

void DynamicWindow::pushViews(int from)
{
    // Rows above stay where they are but their heights count: with top padding 10 and a first row
    // of 30, the row at index 1 goes to 40.
    for (int i = 0; i < from; ++i)
        m_remainHeigh += m_viewList.at(i)->height();
    for (int i = from; i < m_viewList.size(); ++i)
        insertView(m_viewList.at(i));
}

void DynamicWindow::insertView(QWidget *row)
{
    // setParent hides the widget and resets its position, so the move and the show must follow it.
    if (row->parentWidget() != this)
        row->setParent(this);
    row->move(points(m_leftPading), points(m_remainHeigh));
    row->show();
    m_remainHeigh += row->height();
}

void DynamicWindow::addView(QWidget *view, int position, bool needToRefresh)
{
    // Cleared before the range test, so position counts living rows; a position equal to the size
    // appends.
    m_viewList.removeAll(QPointer<QWidget>());
    if (!view || position < 0 || position > m_viewList.size() || containView(view))
        return;
    m_viewList.insert(position, view);
    if (needToRefresh)
        refreshViews(m_viewList.at(position));
}

void DynamicWindow::insertViewWith(QWidget *view, QWidget *bellowView, bool needToRefresh)
{
    if (!view)
        return;
    removeFromWindow(view);
    // Despite its name, bellowView is the row above the new one; a null or unknown one gives -1
    // and nothing is inserted.
    const int above = indexOfRow(bellowView);
    if (containView(view) || above < 0)
        return;
    m_viewList.insert(above + 1, view);
    if (needToRefresh)
        refreshViews(view);
}

void DynamicWindow::replaceView(QWidget *oldRow, QWidget *newView, bool needToRefresh)
{
    const int index = indexOfRow(oldRow);
    // A row may replace itself, which amounts to a refresh; another row of the window is refused,
    // so none is listed twice.
    if (index < 0 || !newView || (newView != oldRow && containView(newView)))
        return;
    removeFromWindow(oldRow);
    m_viewList[index] = newView;
    if (needToRefresh)
        refreshViews(newView);
}

void DynamicWindow::removeView(QWidget *row, bool needToRefresh)
{
    const int index = indexOfRow(row);
    if (index < 0)
        return;
    removeFromWindow(row);
    m_viewList.removeAt(index);
    // Without rows there is nothing to lay out, and the window keeps its last size.
    if (m_viewList.isEmpty())
        return;
    // True when the bottom row went: of three rows, removing index 2 leaves size 2. The window is
    // then fitted again whatever needToRefresh says; otherwise the row that moved up to index is
    // the first to be placed anew.
    if (index == m_viewList.size())
        refreshViews(m_viewList.last());
    else if (needToRefresh)
        refreshViews(m_viewList.at(index));
}

void DynamicWindow::removeBelowViewsOfView(QWidget *row, bool needToRefresh)
{
    const int index = indexOfRow(row);
    if (index < 0)
        return;
    // Taken from the bottom, so index stays valid throughout.
    while (m_viewList.size() > index + 1) {
        removeFromWindow(m_viewList.last());
        m_viewList.removeLast();
    }
    if (needToRefresh)
        refreshViews(row);
}

// The view does not join m_viewList, so its height does not count towards the window's and a
// refresh does not move it.
void DynamicWindow::putView(QWidget *view, QWidget *atRightOfView, bool needToRefresh)
{
    if (!view || !atRightOfView)
        return;
    removeFromWindow(view);
    const QRect row = atRightOfView->geometry();
    if (view->parentWidget() != this)
        view->setParent(this);
    // A row at x 10 with width 200 and a left padding of 10 puts the view at 220, level with the
    // row's top.
    view->move(row.x() + row.width() + points(m_leftPading), row.y());
    view->show();
    if (needToRefresh)
        refreshViews(atRightOfView);
}

// The last argument is ignored: this never lays out the rows.
void DynamicWindow::putViewBellowView(QWidget *view, QWidget *bellowView, bool)
{
    if (!view || !bellowView)
        return;
    const QRect upper = bellowView->geometry();
    if (view->parentWidget() != this)
        view->setParent(this);
    view->move(upper.x(), upper.y() + upper.height());
    view->show();
}

void DynamicWindow::putViews(const QList<QWidget *> &views, QWidget *atRightOfView, bool needToRefresh)
{
    if (views.isEmpty() || !atRightOfView)
        return;
    for (QWidget *view : views)
        removeFromWindow(view);
    // Each view takes its place from the one before, so the first must be placed before the loop;
    // the false arguments leave a single refresh for the end.
    putView(views.first(), atRightOfView, false);
    for (int i = 1; i < views.size(); ++i)
        putViewBellowView(views.at(i), views.at(i - 1), false);
    if (needToRefresh)
        refreshViews(atRightOfView);
}

void DynamicWindow::dynamicWindowWillClose()
{
    // close leads to closeEvent, so a logout ends the observation the same way as the user closing
    // the window.
    close();
}

void DynamicWindow::closeEvent(QCloseEvent *e)
{
    // Stops here rather than in the destructor alone, so a closed window that still exists does
    // not react to a later logout.
    stopObservingLogout();
    WindowOrderedModal::closeEvent(e);
}
