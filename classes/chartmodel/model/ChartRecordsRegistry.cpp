#include "chartmodel/model/ChartRecordsRegistry.h"

// Each archived record of the charts is included here: including its header
// is what registers the class. The indicators' parameter records come with
// ChartSettings.h, whose record lists name every one of them.
#include "chartmodel/records/ArchivedColor.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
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
