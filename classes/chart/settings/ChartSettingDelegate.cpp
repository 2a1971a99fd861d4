/*
 * Passes collected settings to the stored callback; an empty callback is skipped.
 */
#include "chart/settings/ChartSettingDelegate.h"

#include "chartmodel/settings/ChartSettings.h"

void ChartSettingApplyHandler::applySetting(const std::shared_ptr<ChartSettings> &settings)
{
    if (m_apply)
        m_apply(settings);
}
