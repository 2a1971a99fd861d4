#pragma once
// What the order settings window posts when OK has put the working copy in
// force (no object): the operation settings changed (always), the
// quick-order or lot presets changed (when that page was on screen at OK),
// the start of the day changed (when a today's dealings screen is open).
#include <QString>
#include "core/Notifications.h"

struct OrderSettingNotifications
{
    static inline const QString &changeOrderOperationSetting = NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING;
    static inline const QString &changeLotNumberSetting = NOTIFICATION_CHANGE_LOT_NUMBER_SETTING;
    static inline const QString &changeQuickOrderSetting = NOTIFICATION_CHANGE_QUICK_ORDER_SETTING;
    static inline const QString &changeCalendarBase = NOTIFICATION_CHANGE_CALENDAR_BASE;
};
