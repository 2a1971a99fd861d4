#pragma once
// The settings the theme code reads, installed as its hooks for the tests.
#include <QString>
#include <memory>
#include "platform/KeyedArchive.h"

namespace uitest {

struct FakeSettings
{
    int themeType = 0;
    int fontSizeIndex = 1;
    int lastFontSizeIndex = 1;
    platform::ObjectPtr storedDesignSet; // what getDesignSettingInfo copies
    platform::ObjectPtr savedDesignSet;  // last set given to saveDesignSettingData
    int saveCount = 0;
};
FakeSettings &fakeSettings();
// Installs hooks reading fakeSettings() (after resetting it).
void installFakeSettings();
// Loads the theme table of the theme type afresh and makes it the fake's.
void loadTheme(int themeType);

} // namespace uitest
