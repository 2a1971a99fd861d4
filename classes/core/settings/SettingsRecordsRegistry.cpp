/*
 * Pulls in the headers of the settings records so that their archive registrations become part of
 * the program, and offers one function for other code to call. The call does no useful work at run
 * time; what counts is that the reference to it makes the linker keep this object file, together
 * with the registrations its headers bring. A new record class needs its header in the list below.
 */
#include "core/settings/SettingsRecordsRegistry.h"

#include "core/settings/AlertSetting.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/DealingHistorySetting.h"
#include "core/settings/DeleteTrendlineSetting.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/HistorySearchModel.h"
#include "core/settings/LocalScreenSetting.h"
#include "core/settings/LotNumberSetting.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderHistorySetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderListCtrlSetting.h"
#include "core/settings/OrderListSettingInfo.h"
#include "core/settings/OrderListTableSettingModel.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderParamSetting.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/PackageOrderSetting.h"
#include "core/settings/PipOrderSettingTableData.h"
#include "core/settings/QuickOrderSetting.h"
#include "core/settings/RateListSettingInfo.h"
#include "core/settings/RateSetting.h"
#include "core/settings/SettingScreen.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/TabSetting.h"
#include "core/settings/TableColumnData.h"
#include "core/settings/TransferHistorySettingInfo.h"
#include "core/settings/TrendlineSetting.h"

// Keeps no state that matters and has no failure case, so repeated calls change nothing.
void ensureSettingsRecordsRegistered()
{
    // Including the headers above is what registers the classes; this body
    // only makes sure this file is linked.
    static const bool registered = true;
    (void)registered;
}
