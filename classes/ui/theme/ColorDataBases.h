#pragma once
// The theme colour table lives below the widgets, in appearance/ (the chart
// model reads it too); this header keeps the areas that include it from here
// building.
#include "appearance/ColorDataBases.h"
