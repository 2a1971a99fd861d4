// The main window's answer of where a pair dragged out of a screen lands
// (ScreenRequests::pairDropTarget): the screen itself, a docked chart of the
// selected tab, or the frontmost detached chart or window that takes a pair.
#include <QApplication>
#include <QWidget>
#include <climits>
#include "core/settings/SettingScreen.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/ScreenInfo.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "ui/kit/WindowOrder.h"

namespace {
constexpr int kNone = INT_MAX;

QRect globalRectOf(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return {};
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

int orderedIndex(const QWidget *window)
{
    if (!window)
        return kNone;
    const int index = windowOrder()->orderedIndex(window);
    return index < 0 ? kNone : index;
}

// The screen's frame, when it has one.
MovableViewCtr *frameOf(QWidget *screen)
{
    auto *base = qobject_cast<NSBaseViewController *>(screen);
    MDIDelegate *delegate = base ? base->mdiDelegate() : nullptr;
    return delegate ? delegate->getMovableViewCtrl() : nullptr;
}

bool isDocked(QWidget *screen, QWidget *mainWindow)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->screenSetting())
            return frame->screenSetting()->isMDI;
    return screen && mainWindow && screen->window() == mainWindow;
}

// The area of the screen in the main window: its frame's view, else itself.
QWidget *dockedAreaOf(QWidget *screen)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->isViewLoaded())
            return frame->view();
    return screen;
}

QWidget *windowOf(QWidget *screen)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->switcherWindow() && frame->switcherWindow()->window())
            return frame->switcherWindow()->window();
    return screen ? screen->window() : nullptr;
}

// The windows that take a pair (order, repeat-order and quick-order windows).
QList<QWidget *> pairDropWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (dynamic_cast<PairDropTarget *>(window) && window->isVisible())
            windows.append(window);
    return windows;
}
} // namespace

ScreenRequests::PairDrop MainWinCtr::pairDropTarget(QWidget *screen, const QPoint &globalPoint)
{
    PairDrop drop;
    QWidget *mainWindow = this;
    const bool docked = isDocked(screen, mainWindow);

    // Candidates: the charts of the selected tab under the point, and the
    // windows that contain it.
    QList<QWidget *> chartsUnderPoint;
    QList<QWidget *> windows;
    if (TabContentView *tab = getSelectedTabContent()) {
        for (const ScreenInfoPtr &info : tab->arrScreenInfo()) {
            if (!info || !info->screen)
                continue;
            MovableViewCtr *frame = info->screen.get();
            NSBaseViewController *content = frame->contentCtr();
            if (!content)
                continue;
            const bool frameDocked = frame->screenSetting() ? frame->screenSetting()->isMDI : info->isMDI;
            if (content->isChartViewCtrl()) {
                if (frameDocked && frame->isViewLoaded() && globalRectOf(frame->view()).contains(globalPoint))
                    chartsUnderPoint.append(content);
                else if (!frameDocked && frame->switcherWindow() &&
                         globalRectOf(frame->switcherWindow()->window()).contains(globalPoint))
                    windows.append(content);
            } else if (content == screen && docked && frame->isViewLoaded() &&
                       globalRectOf(frame->view()).contains(globalPoint)) {
                windows.append(mainWindow);
            }
        }
    }
    if (docked && screen && !frameOf(screen) && globalRectOf(screen).contains(globalPoint))
        windows.append(mainWindow); // a screen without a frame (in tests): itself
    for (QWidget *window : pairDropWindows())
        if (window && globalRectOf(window->window()).contains(globalPoint))
            windows.append(window);

    // The front window among them; docked charts count as the main window.
    const int mainIndex = orderedIndex(mainWindow);
    int front = chartsUnderPoint.isEmpty() ? kNone : mainIndex;
    QWidget *frontWindow = nullptr;
    for (QWidget *candidate : std::as_const(windows)) {
        const int index = orderedIndex(candidate->window());
        if (index < front) {
            frontWindow = candidate;
            front = index;
        }
    }

    if (docked) {
        drop.inside = (front == kNone || front == mainIndex) && globalRectOf(dockedAreaOf(screen)).contains(globalPoint);
    } else {
        QWidget *own = windowOf(screen);
        drop.inside = orderedIndex(own) < front && globalRectOf(own).contains(globalPoint);
    }
    if (drop.inside)
        return drop;
    if (!chartsUnderPoint.isEmpty() && front == mainIndex) {
        // The chart whose frame is drawn on top in the tab.
        QWidget *top = nullptr;
        int topIndex = -1;
        for (QWidget *chart : std::as_const(chartsUnderPoint)) {
            QWidget *frameView = chart;
            while (frameView->parentWidget() && !qobject_cast<MainView *>(frameView))
                frameView = frameView->parentWidget();
            const QWidget *area = frameView->parentWidget();
            const int index = area ? int(area->children().indexOf(frameView)) : 0;
            if (index > topIndex) {
                topIndex = index;
                top = chart;
            }
        }
        drop.chart = top;
    } else if (frontWindow && frontWindow != mainWindow) {
        drop.window = frontWindow;
    }
    return drop;
}
