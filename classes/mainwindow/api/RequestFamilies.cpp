// The families of requests of the public face: one base answering nothing
// and one installed answer each (RequestFamily).
#include <QApplication>
#include <QWidget>
#include <climits>
#include "mainwindow/api/AccountRequests.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/HistoryRequests.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/NewsRequests.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/RequestFamily.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "push/cache/DataProvider.h"
#include "session/DealFigures.h"
#include "ui/kit/WindowOrder.h"

// clang-format off
#define CVN_REQUEST_FAMILY(Type, getter, setter)                                                                       \
    namespace {                                                                                                        \
    Type g_nothing##Type;                                                                                              \
    RequestFamily<Type> g_family##Type(&g_nothing##Type);                                                              \
    }                                                                                                                  \
    Type &getter() { return g_family##Type.get(); }                                                                    \
    void setter(Type *answer) { g_family##Type.set(answer); }

// Each line expands to a base object, a RequestFamily that points at it, and the two accessors.
// The type name is pasted into both variable names, so a type can be listed only once, and it must
// be default-constructible, which rules out pure virtual requests in a family.
CVN_REQUEST_FAMILY(OrderRequests, orderRequests, setOrderRequests)
CVN_REQUEST_FAMILY(SettlementRequests, settlementRequests, setSettlementRequests)
CVN_REQUEST_FAMILY(QuickOrderRequests, quickOrderRequests, setQuickOrderRequests)
CVN_REQUEST_FAMILY(PositionRequests, positionRequests, setPositionRequests)
CVN_REQUEST_FAMILY(ScreenRequests, screenRequests, setScreenRequests)
CVN_REQUEST_FAMILY(ChartRequests, chartRequests, setChartRequests)
CVN_REQUEST_FAMILY(HistoryRequests, historyRequests, setHistoryRequests)
CVN_REQUEST_FAMILY(SettingsRequests, settingsRequests, setSettingsRequests)
CVN_REQUEST_FAMILY(NewsRequests, newsRequests, setNewsRequests)
CVN_REQUEST_FAMILY(AccountRequests, accountRequests, setAccountRequests)
CVN_REQUEST_FAMILY(ShellRequests, shellRequests, setShellRequests)
CVN_REQUEST_FAMILY(MenuRequests, menuRequests, setMenuRequests)
CVN_REQUEST_FAMILY(SessionServices, sessionServices, setSessionServices)
// clang-format on

ScreenRequests::PairDrop ScreenRequests::pairDropTarget(QWidget *screen, const QPoint &globalPoint)
{
    // No tabs: the screen's own window, or the frontmost window at the point
    // that takes a pair, by the windows' activation order.
    constexpr int kNone = INT_MAX;
    // Lower means nearer the front. A null window and one the order doesn't know (a negative
    // index) both become INT_MAX: without that, -1 would compare as being in front of index 0.
    const auto orderedIndex = [](const QWidget *window) {
        const int index = window ? windowOrder()->orderedIndex(window) : -1;
        return index < 0 ? kNone : index;
    };
    // frameGeometry() counts the title bar and borders, and is in global coordinates only for
    // top-level windows, so pass no child widget. isVisible() stays true for a window covered by
    // others, which is why the order has to decide between hits.
    const auto contains = [&globalPoint](const QWidget *window) {
        return window && window->isVisible() && window->frameGeometry().contains(globalPoint);
    };
    int front = kNone;
    QWidget *frontWindow = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The window object itself must implement PairDropTarget; a target nested inside another
        // window isn't found here. The list also holds hidden windows, which contains() drops.
        if (!dynamic_cast<PairDropTarget *>(window) || !contains(window))
            continue;
        const int index = orderedIndex(window);
        // Since front starts at kNone, a window without a place in the order can't win. With hits
        // at 4, 1 and 3, front goes 4, then 1, and stays there.
        if (index < front) {
            front = index;
            frontWindow = window;
        }
    }
    // The chart member stays null on every path, as docked charts are unknown here.
    PairDrop drop;
    QWidget *own = screen ? screen->window() : nullptr;
    // With the own window at 1 and the nearest target at 3, the drop is inside; with the own
    // window at 2 and a target at 0, that target takes it. A null screen is never inside.
    drop.inside = orderedIndex(own) < front && contains(own);
    if (!drop.inside && frontWindow != own)
        drop.window = frontWindow;
    return drop;
}

void SessionServices::reloadOrdersAndPositions()
{
    // A null service makes the whole call a no-op; the data provider is dereferenced untested, so
    // it must exist whenever a service does.
    if (WebService *client = service())
        dealfigures::rereadAll(*client, *dataProvider(), calculation());
}
