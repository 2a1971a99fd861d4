#pragma once
// What the theme and the shared controls read of the settings store, the view
// menu and the configuration. A member left empty answers its default: the
// theme and the stored design colours come from the opened settings store
// (SettingInfo), the font size and the application font from the defaults
// below until the menu controller and the configuration install theirs.
// Tests install fakes.
#include <QFont>
#include <functional>
#include "platform/KeyedArchive.h"

struct UiSettingsHooks
{
    // SettingInfo.themeType: 0 blue, 1 white (0 while no store is open).
    std::function<int()> themeType;
    // SettingInfo.getDesignSettingInfo: a copy of the stored design colour set
    // (a DesignSettingData) of the current theme, or null.
    std::function<platform::ObjectPtr()> getDesignSettingInfo;
    // SettingInfo.saveDesignSettingData: stores a copy in the current theme's
    // slot (nothing while no store is open).
    std::function<void(const platform::ObjectPtr &)> saveDesignSettingData;
    // MenuSetting.fontSize and MenuSetting.lastFontSize (index 0 to 4).
    // Default: 1 (12 points) for both.
    std::function<int()> menuFontSizeIndex;
    std::function<int()> lastMenuFontSizeIndex;
    // Configure.appFontWithSize: the application font at a point size, or the
    // system font of that size. Default: the system font.
    std::function<QFont(double)> appFontWithSize;
};

// The installed sources; a missing member answers its default.
const UiSettingsHooks &uiSettingsHooks();
// Replaces the sources (main thread, before any window is built).
void setUiSettingsHooks(const UiSettingsHooks &hooks);

// The readers every ui class uses.
namespace UiSettings {
int themeType();
platform::ObjectPtr getDesignSettingInfo();
void saveDesignSettingData(const platform::ObjectPtr &set);
int menuFontSizeIndex();
int lastMenuFontSizeIndex();
QFont appFontWithSize(double pointSize);
} // namespace UiSettings
