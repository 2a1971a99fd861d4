#pragma once
// What the indicator and design settings windows hand the chart that
// opened them: at Done and at every Apply, the chart's own settings object,
// just collected from the window's pages. The chart adopts it and lays out
// and redraws its panes.
//
// GUI thread.
#include <functional>
#include <memory>
#include "platform/KeyedArchive.h"

class ChartSettings;

class ChartSettingDelegate
{
public:
    virtual ~ChartSettingDelegate() = default;
    virtual void applySetting(const std::shared_ptr<ChartSettings> &settings) = 0;
};

// An opener's handler as a window's delegate, for one modal run: the
// settings handed on as the chart family's records travel.
class ChartSettingApplyHandler : public ChartSettingDelegate
{
public:
    using Apply = std::function<void(const platform::ObjectPtr &)>;
    explicit ChartSettingApplyHandler(Apply apply)
        : m_apply(std::move(apply))
    {
    }
    void applySetting(const std::shared_ptr<ChartSettings> &settings) override;

private:
    Apply m_apply;
};
