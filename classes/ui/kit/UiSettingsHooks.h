#pragma once
// What the theme and the controls read of the settings lives below the
// widgets, in appearance/ (the chart model reads it too); this header keeps
// the areas that include it from here building.
#include "appearance/UiSettingsHooks.h"
