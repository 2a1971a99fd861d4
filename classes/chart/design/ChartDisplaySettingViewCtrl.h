#pragma once
// The display page of the chart design window: for each kind of mark the
// price pane draws for the chart's pair (positions, pending new orders and
// their trigger form, pending settlement orders and their trigger form,
// trigger rates, the average contract price of the buy and of the sell
// positions), whether its icon and its price line are shown, the icon's
// colour, the line's colour and style. The two average-price rows have a
// line only (their lines show while the chart's display switch for them is
// on). It edits the chart's displaySettings. GUI thread.
#include "chart/design/ChartDesignLinesPage.h"

class ChartDisplaySettingViewCtrl : public ChartDesignLinesPage<ChartSettingsDisplay>
{
public:
    ChartDisplaySettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent = nullptr);
};
