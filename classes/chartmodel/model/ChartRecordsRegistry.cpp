#include "chartmodel/model/ChartRecordsRegistry.h"

// Each archived record of the charts is included here: including its header
// is what registers the class.
#include "chartmodel/records/ArchivedColor.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsEnvelop.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/indicators/ChartSettingsHL.h"
#include "chartmodel/indicators/ChartSettingsHeiken.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsMACD.h"
#include "chartmodel/indicators/ChartSettingsParabolic.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsRVI.h"
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"
#include "chartmodel/indicators/ChartSettingsSBoll.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chartmodel/drawn/TrendLine.h"
#include "chartmodel/templates/TemplateTreeNode.h"

#include "core/settings/ChartSettingsInfo.h"

void ensureChartRecordsRegistered()
{
    // The includes above do the work; this body only makes sure this file is linked.
    static const bool registered = true;
    (void)registered;
}

void installChartRecords()
{
    ensureChartRecordsRegistered();
    ChartSettingsInfo::setDefaultChartSettingsFactory([] { return ChartSettings::initDefautValueWithBlackBG(); });
}
