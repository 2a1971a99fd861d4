#pragma once
// The floating trend-line palette that all chart screens share, as the
// panes, the inline tool bars and the properties window see it (the palette
// itself is TrendLineToolDlg). While it is shown every chart takes its tool
// state from the one shared record (SettingTrendLineToolBarView::
// getSettingTrendLineTool) instead of its own. GUI thread.
#include <QString>
#include <optional>

class QWidget;

namespace TrendLinePalette {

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
