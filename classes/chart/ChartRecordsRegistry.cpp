/*
 * Gathers the chart record headers in one translation unit, so that linking it registers their
 * classes for unarchiving, and hands ChartSettingsInfo a way to build default chart settings.
 */
#include "chart/ChartRecordsRegistry.h"

// Each archived record of the charts is included here: including its header
// is what registers the class.
#include "chart/ArchivedColor.h"
#include "chart/ChartAlertData.h"
#include "chart/ChartCommentData.h"
#include "chart/ChartOrderData.h"
#include "chart/ChartPositionData.h"
#include "chart/ChartSettingDisplayDlg.h"
#include "chart/ChartSettingPsychological.h"
#include "chart/ChartSettingRCI.h"
#include "chart/ChartSettingROC.h"
#include "chart/ChartSettingUOSI.h"
#include "chart/ChartSettingWillam.h"
#include "chart/ChartSettings.h"
#include "chart/ChartSettingsBoll.h"
#include "chart/ChartSettingsDMI.h"
#include "chart/ChartSettingsDetail.h"
#include "chart/ChartSettingsDisplay.h"
#include "chart/ChartSettingsEMA.h"
#include "chart/ChartSettingsEnvelop.h"
#include "chart/ChartSettingsGMMA.h"
#include "chart/ChartSettingsGeneral.h"
#include "chart/ChartSettingsHL.h"
#include "chart/ChartSettingsHeiken.h"
#include "chart/ChartSettingsIchimoku.h"
#include "chart/ChartSettingsMACD.h"
#include "chart/ChartSettingsParabolic.h"
#include "chart/ChartSettingsPriceAxisScale.h"
#include "chart/ChartSettingsPrimary.h"
#include "chart/ChartSettingsRSI.h"
#include "chart/ChartSettingsRVI.h"
#include "chart/ChartSettingsRateDeviation.h"
#include "chart/ChartSettingsSBoll.h"
#include "chart/ChartSettingsSMA.h"
#include "chart/ChartSettingsSpan.h"
#include "chart/ChartSettingsStochastic.h"
#include "chart/SettingTrendLineToolBarView.h"
#include "chart/TrendLine.h"

#include "core/settings/ChartSettingsInfo.h"

// The call matters, not a result: a linker may leave out an object file of a static library that
// nothing refers to, and its registrations with it. Calling this repeatedly changes nothing.
void ensureChartRecordsRegistered()
{
    // The includes above do the work; this body only makes sure this file is linked.
    static const bool registered = true;
    (void)registered;
}

void installChartRecords()
{
    // The next statement passes a function rather than a finished object, so no ChartSettings is
    // built here; the black-background defaults are made when that function is called.
    ensureChartRecordsRegistered();
    ChartSettingsInfo::setDefaultChartSettingsFactory([] { return ChartSettings::initDefautValueWithBlackBG(); });
}
