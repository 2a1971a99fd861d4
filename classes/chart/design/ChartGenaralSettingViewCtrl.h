#pragma once
// The general page of the chart design window: the chart's background
// colour and its grid lines (the vertical mini scale, scale, sub-scale and
// four cycle lines, the horizontal mini scale and scale), each shown or not,
// with its colour and line style. It edits the chart's generalSettings.
// GUI thread.
#include "chart/design/ChartDesignLinesPage.h"

class ChartGenaralSettingViewCtrl : public ChartDesignLinesPage<ChartSettingsGeneral>
{
public:
    ChartGenaralSettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent = nullptr);
};
