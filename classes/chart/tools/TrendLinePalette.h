#pragma once
// The floating trend-line palette that all chart screens share, as the
// panes and the inline tool bars see it. The palette is not built: it is
// never shown, so every chart keeps its own tool state and the inline bar,
// and no clear-all of a pair's lines comes from it.
#include <QString>
#include <optional>

namespace TrendLinePalette {

// The palette is shown (the charts then follow its shared tool state).
inline bool isShown()
{
    return false;
}
// The pair display text of the chart screen on which a clear-all of trend
// lines was last confirmed in the palette; nothing when none.
inline std::optional<QString> pairTextOfChartWillClearTrendLine()
{
    return std::nullopt;
}

} // namespace TrendLinePalette
