#pragma once
// The position summary of a quick-order window: the window pair's sell and
// buy remaining lots, average rates, pip and valued profit and loss and
// their total, with pips figured at the current rate over all positions or
// without the locked ones (the gear menu's aggregation target); the colours
// by sign, the flash of a remaining lot that changed, and the settle-all and
// reverse buttons enabled for a side that has positions. One of the
// window's collaborators (QuickOrderWindow::positionSummary()), made with it
// and living as long as it; it reaches the window through its public face.
// GUI thread.
#include <optional>
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "push/records/PushRecords.h"

class MyBevelView;
class QuickOrderWindow;

class QuickOrderPositionSummary final
{
public:
    explicit QuickOrderPositionSummary(QuickOrderWindow &window)
        : m_window(window)
    {
    }
    QuickOrderPositionSummary(const QuickOrderPositionSummary &) = delete;
    QuickOrderPositionSummary &operator=(const QuickOrderPositionSummary &) = delete;

    // Pushed rows (none: the market's rows, at the current rate).
    void updatePosition(const std::optional<push::SummaryRowList> &rows);
    // The window pair's row of the rows at the rate, shown; a change flashes
    // only when the rows are the market's and not the first after a pair
    // change.
    void buildPostionData(const std::optional<push::SummaryRowList> &rows, const push::RateRow &rate);
    // The next summary is the first of a new pair (it never flashes).
    void setIsFirstChange(bool value) { m_isFirstChange = value; }

    // ---- The aggregation target (gear menu) ----
    void actMenuAggregationTargetAllPosition();
    void actMenuAggregationTargetPositionWithoutLock();
    bool aggregatesAllPositions() const;

    void applyDesignSettingForPosition(const std::optional<OtcPositionSummaryDtos> &row);

private:
    void updatePositionToUI(const std::optional<OtcPositionSummaryDtos> &row, bool needFlash);
    void flashRemainLot(MyBevelView *cell);

    QuickOrderWindow &m_window;
    bool m_isFirstChange = true;
};
