#pragma once
// Local setting of a chart screen: the chart's settings record as a whole.
// The chart settings record belongs to the chart model, which installs the
// maker of its black-background default at start-up.
#include <functional>
#include "core/settings/LocalScreenSetting.h"

class ChartSettingsInfo : public LocalScreenSetting
{
    CVN_ARCHIVED(ChartSettingsInfo)
public:
    using ChartSettingsFactory = std::function<platform::ObjectPtr()>;
    // The maker of a default chart setting (black background); without one a
    // default record holds no chart setting.
    static void setDefaultChartSettingsFactory(ChartSettingsFactory factory);

    static std::shared_ptr<ChartSettingsInfo> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    // Copies share the chart setting with the source.
    std::shared_ptr<ChartSettingsInfo> copyValues() const
    { return std::make_shared<ChartSettingsInfo>(*this); }

    platform::ObjectPtr settings;
};
CVN_REGISTER_ARCHIVED(ChartSettingsInfo)
