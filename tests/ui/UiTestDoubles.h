#pragma once
// Controls of the stand-ins the ui tests link in place of services that are
// not part of this library (see UiTestDoubles.cpp), and of the settings the
// theme code reads.
#include <QString>
#include <QStringList>
#include <memory>
#include "platform/KeyedArchive.h"

namespace uitest {

// Log entries written through writeLog ("prefix|text").
QStringList &loggedEntries();
// Names of the notifications posted through the notification centre.
QStringList &postedNotifications();

// The settings the theme code reads, installed as its hooks.
struct FakeSettings
{
    int themeType = 0;
    int fontSizeIndex = 1;
    int lastFontSizeIndex = 1;
    platform::ObjectPtr storedDesignSet;  // what getDesignSettingInfo copies
    platform::ObjectPtr savedDesignSet;   // last set given to saveDesignSettingData
    int saveCount = 0;
};
FakeSettings &fakeSettings();
// Installs hooks reading fakeSettings() (after resetting it).
void installFakeSettings();
// Loads the theme table of the fake theme type afresh.
void loadTheme(int themeType);

} // namespace uitest
