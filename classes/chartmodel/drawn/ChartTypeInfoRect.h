#pragma once
// One clickable indicator title of a chart pane's legend: the indicator code
// (a price-pane overlay bit, or a technical pane's code) and the rectangle it
// was drawn in (pane coordinates, y up).
#include <QRectF>

class ChartTypeInfoRect
{
public:
    int chartType = 0;
    QRectF infoRect;
};
