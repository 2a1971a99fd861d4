#include "chart/ChartRecordsRegistry.h"

// Each archived record of the charts is included here: including its header
// is what registers the class.
#include "chart/ChartColor.h"
#include "chart/ChartSettingDisplayDlg.h"
#include "chart/ChartSettingsDetail.h"
#include "chart/ChartSettingsDisplay.h"
#include "chart/ChartSettingsGeneral.h"
#include "chart/ChartSettingsPriceAxisScale.h"
#include "chart/ChartSettingsPrimary.h"
#include "chart/SettingTrendLineToolBarView.h"
#include "chart/TrendLine.h"

void ensureChartRecordsRegistered()
{
    // The includes above do the work; this body only makes sure this file is linked.
    static const bool registered = true;
    (void)registered;
}
