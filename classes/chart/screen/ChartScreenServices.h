#pragma once
// What the chart panes and containers ask of the chart screens as a whole
// (the class-level side of the chart screen): which chart screen the user
// worked in last, whether the floating trend-line palette is shown, and on
// which chart a clear-all of trend lines was confirmed. The chart screens
// install an implementation; until then the base answers: no chart screen,
// no palette, and the application's own active state. GUI thread.
#include <QString>
#include <optional>

class ChartView;
class QWidget;

class ChartScreenServices
{
public:
    virtual ~ChartScreenServices() = default;

    // The price pane of the chart screen that last became the focused one;
    // null when there is none.
    virtual ChartView *lastSelectedPrimaryChart() { return nullptr; }
    // The view of that chart screen (the automatic scrolling of a chart drag
    // follows the pointer inside it); null when there is none.
    virtual QWidget *lastSelectedChartScreenView() { return nullptr; }
    // The floating trend-line palette is shown.
    virtual bool isShowTrendLineToolDlg() { return false; }
    // The pair display text shown by the chart screen on which a clear-all
    // of trend lines was last confirmed; nothing when none.
    virtual std::optional<QString> pairTextOfChartWillClearTrendLine() { return std::nullopt; }
    // The application is the active one (hovering does nothing otherwise).
    virtual bool appActived();
};

// The installed services, or the base. Never null.
ChartScreenServices *chartScreenServices();
// nullptr restores the base. Not owned.
void setChartScreenServices(ChartScreenServices *services);
