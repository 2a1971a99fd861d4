#pragma once
// The screens family: what the window areas ask of the screens in the main
// window's tabs (the main window answers). The base finds no screen and
// re-lays out none. GUI thread unless a request says otherwise.
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace platform {
class ArchivedObject;
}

class ScreenRequests
{
public:
    virtual ~ScreenRequests() = default;

    // Which tabs a request reaches.
    enum class Tabs { Selected, Others, Every };
    // The layout refresh (updateScreenLayout) of the screens of the type in
    // the tabs. False when no main window holds screens: nothing was done.
    virtual bool updateScreenLayoutOfType(int screenType, Tabs tabs)
    {
        (void)screenType, (void)tabs;
        return false;
    }
    // True when some tab holds a screen of the type (0 order list,
    // 1 positions and orders, 2 chart, 3 rate list, 4 rate panel, 5 margin
    // status, 6 dealing history, 7 order history, 8 transfer history,
    // 9 position summary, 10 news, 11 swap-point list, 12 trading
    // conditions, 14 today's dealings). Any thread.
    virtual bool checkExistScreen(int screenType)
    {
        (void)screenType;
        return false;
    }
    // Opens a screen of the type in the selected tab as its open command
    // does (or brings the open one forward).
    virtual void openScreenOfType(int screenType) { (void)screenType; }
    // A new chart screen in the selected tab with the chart settings (a
    // ChartSettings, which the screen keeps as its own), as the new-chart
    // command adds one: a tab that takes no more charts gets the main
    // window's warning and no chart. The base adds none.
    virtual void addChartWithSetting(const std::shared_ptr<platform::ArchivedObject> &settings) { (void)settings; }

    // Where a pair dragged out of a screen lands at the global point.
    struct PairDrop
    {
        bool inside = false;      // on the dragging screen itself
        QPointer<QWidget> chart;  // a docked chart of the selected tab
        QPointer<QWidget> window; // the frontmost window at the point (not the main window)
    };
    // The drop for the screen that drags: inside it when nothing is in front
    // of it at the point; else the docked chart of the selected tab drawn on
    // top there, or the frontmost of the detached charts and the windows
    // that take a pair (PairDropTarget) by the windows' activation order.
    // The base: inside when the screen's own window is at the point.
    virtual PairDrop pairDropTarget(QWidget *screen, const QPoint &globalPoint);
};

ScreenRequests &screenRequests();
void setScreenRequests(ScreenRequests *answer);

// A window or screen that takes a currency pair dropped on it (an order,
// repeat-order or quick-order window, a chart). True when it took it.
class PairDropTarget
{
public:
    virtual ~PairDropTarget() = default;
    virtual bool dropCurrencyPair(const QString &currencyPair) = 0;
};
