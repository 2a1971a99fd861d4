#pragma once
// The floating trend-line palette that all chart screens share, as the
// panes, the inline tool bars and the properties window see it (the palette
// itself is TrendLineToolDlg). While it is shown every chart takes its tool
// state from the one shared record (SettingTrendLineToolBarView::
// getSettingTrendLineTool) instead of its own. GUI thread.
#include <QColor>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace TrendLinePalette {

// What the palette asks of the charts, whose panes and screens rank above
// the tools: the chart screens install it (ChartViewCtr, with the first
// screen made). Not installed, there is no chart.
class Charts
{
public:
    virtual ~Charts() = default;
    // The colour a new line takes by default on the chart the user worked
    // in last; none without one.
    virtual std::optional<QColor> lastChartTrendLineColor() const = 0;
    // The chart screen the user worked in last, or null.
    virtual QObject *lastChartScreen() const = 0;
    // The pair display text the screen's pair pop-up shows now; none when
    // it has none.
    virtual std::optional<QString> pairTextOfScreen(QObject *screen) const = 0;
};
void setCharts(const Charts *charts);

// The palette is shown (the charts follow its shared tool state).
bool isShown();
void setShown(bool shown);

// A clear-all of trend lines is asked for (by the palette or an inline tool
// bar): the chart screen the user worked in last is named as the one whose
// pair's lines go.
void nameChartToClear();
// The pair display text of the chart screen named for the clear-all (its
// pair pop-up's choice now); nothing when none is named or it has gone.
std::optional<QString> pairTextOfChartWillClearTrendLine();

// The shared properties window closes by its own close path: while the
// palette is shown the palette ends its change-properties tool (which
// closes the window) and answers true; otherwise false.
bool propertiesWindowShouldClose(QWidget *window);

} // namespace TrendLinePalette
