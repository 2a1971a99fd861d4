#pragma once
// The view state of one chart pane: what it shows (the chart's identity:
// pair, digits, interval, chart and indicator kinds), where (the geometry
// the pane's frame and the last drawing pass gave), over which values (the
// vertical range) and with which settings records (the chart's own objects,
// shared, not copied, so a settings window that edits them changes what
// the pane draws). Part of ChartViewData and guarded by its lock like the
// rest of it. Readers see it const (ChartViewData::view()); only
// ChartViewData's named writes change it: the identity by setCode() and the
// set…Type()/setAshi() writes, the geometry by setFrame(), setTextHeights(),
// takeUnitWidth() and layOutPlot() (the drawing pass), setMarginRight() and
// setInfoHidden(); the range by the recalc and setPriceAxisLevel(); the
// records by takeSettingsRecords() and setSettingsRecord().
#include <QString>
#include <limits>
#include <memory>
#include "chartmodel/settings/ChartSettings.h"

struct ChartPaneView
{
    // ---- Identity ----
    int techType = 0;
    int stdType = 0;
    int priType = 0;
    int makingType = 5;
    QString code;
    QString codeText;
    int decimalDigit = 0;
    int ashi = 0;
    int dataType = 0;

    // ---- Geometry (pane coordinates, y up) ----
    double wChartView = 0;
    double hChartView = 0;
    double marginLeft = 5;
    double marginBottom = 5;
    double marginTop = 0;
    double marginRight = 63;
    double xChart = 5;
    double yChart = 5;
    double wChart = 0;
    double hChart = 0;
    double unitWidth = 0;
    double heightInfo = 14;
    double hFirstInfoLinePrimaryChart = 14;
    double hFirstInfoLineTechChart = 14;
    double heightDateText = 15;
    bool isInfoHidden = false;

    // ---- Vertical range ----
    double min = 0;
    double max = 0;
    double scale = 0;
    double minDisplay = std::numeric_limits<double>::quiet_NaN();
    double maxDisplay = std::numeric_limits<double>::quiet_NaN();
    double ldismin_backup = 0;
    double ldismax_backup = 0;
    double priceAxisLevel = 0;

    // ---- Settings records (the chart's own objects) ----
    std::shared_ptr<ChartSettingsGeneral> generalSettings;
    std::shared_ptr<ChartSettingsDetail> detailSettings;
    std::shared_ptr<ChartSettingsDisplay> mainDisplaySettings;
    std::shared_ptr<ChartSettingsPrimary> primarySettings;
    std::shared_ptr<ChartSettingDisplayDlg> displaySettings;
    std::shared_ptr<ChartSettingsPriceAxisScale> priceAxisScaleSettings;
    std::shared_ptr<ChartSettingsSMA> smaSettings;
    std::shared_ptr<ChartSettingsEMA> emaSettings;
    std::shared_ptr<ChartSettingsGMMA> gmmaSettings;
    std::shared_ptr<ChartSettingsSpan> spanSettings;
    std::shared_ptr<ChartSettingsSBoll> sbollSettings;
    std::shared_ptr<ChartSettingsHL> hlSettings;
    std::shared_ptr<ChartSettingsIchimoku> ichiSettings;
    std::shared_ptr<ChartSettingsBoll> bollSettings;
    std::shared_ptr<ChartSettingsParabolic> parabolicSettings;
    std::shared_ptr<ChartSettingsEnvelop> envelopSettings;
    std::shared_ptr<ChartSettingsStochastic> stoSettings;
    std::shared_ptr<ChartSettingsRSI> rsiSettings;
    std::shared_ptr<ChartSettingsRateDeviation> rateDeviationSettings;
    std::shared_ptr<ChartSettingPsychological> pciSettings;
    std::shared_ptr<ChartSettingsDMI> dmiSettings;
    std::shared_ptr<ChartSettingRCI> rciSettings;
    std::shared_ptr<ChartSettingsMACD> macdSettings;
    std::shared_ptr<ChartSettingsRVI> rviSettings;
    std::shared_ptr<ChartSettingROC> rocSettings;
    std::shared_ptr<ChartSettingWillam> willamSettings;
    std::shared_ptr<ChartSettingUOSI> uosiSettings;
    std::shared_ptr<ChartSettingsHeiken> heikenSettings;
};
