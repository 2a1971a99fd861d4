#pragma once
// What the indicator settings window hands the chart that opened it: at
// Done and at every Apply, the chart's own settings object, just collected
// from the window's outline and working copies. The chart adopts it and
// lays out and redraws its panes.
//
// GUI thread.
#include <memory>

class ChartSettings;

class ChartSettingDelegate
{
public:
    virtual ~ChartSettingDelegate() = default;
    virtual void applySetting(const std::shared_ptr<ChartSettings> &settings) = 0;
};
