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
// records by takeSettingsRecords(), setSettingsRecord() and
// setIndicatorRecord().
#include <QString>
#include <array>
#include <limits>
#include <memory>
#include "chartmodel/series/ChartIndicators.h"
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
    // The indicator table's records at their kind (the price pane holds the
    // overlays', a technical pane those of its slot; null: none), each of
    // its row's class: the rows store and read them (ChartIndicatorRow::
    // setPaneRecord, paneRecord).
    std::array<platform::ObjectPtr, kChartIndicatorKindCount> indicatorRecords;
};
