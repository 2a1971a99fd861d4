#pragma once
// The colour forms live below the widgets, in appearance/ (the chart model
// reads them too); this header keeps the areas that include them from here
// building.
#include "appearance/ColorCorvane.h"
