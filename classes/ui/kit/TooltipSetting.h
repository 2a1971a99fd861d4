#pragma once
// Whether tooltips are switched on (the view menu's setting). The menu
// controller installs the source and posts "changeTooltip" when the setting
// flips; until a source is installed there is no menu, so tooltips are off.
#include <QString>
#include "core/Notifications.h"
#include <functional>

class TooltipSetting
{
public:
    static inline const QString &kChangeTooltipNotification = ::kChangeTooltipNotification;

    static bool isShowTooltip();
    // An empty function removes the source. GUI thread.
    static void setSource(std::function<bool()> source);
};
