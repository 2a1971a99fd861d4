/*
 * Serves the theme code's settings hooks from one shared struct that tests edit directly. The
 * hooks read it when they are called, so a field changed after installing takes effect at the next
 * read. Design sets go through copy() both ways, and a null set stays null.
 */
#include "UiTestDoubles.h"

#include "appearance/ColorDataBases.h"
#include "appearance/UiSettingsHooks.h"

namespace uitest {

FakeSettings &fakeSettings()
{
    static FakeSettings settings;
    return settings;
}

void installFakeSettings()
{
    // Also drops the save count and design sets an earlier test left.
    fakeSettings() = FakeSettings();
    UiSettingsHooks hooks;
    hooks.themeType = [] { return fakeSettings().themeType; };
    hooks.menuFontSizeIndex = [] { return fakeSettings().fontSizeIndex; };
    hooks.lastMenuFontSizeIndex = [] { return fakeSettings().lastFontSizeIndex; };
    hooks.getDesignSettingInfo = []() -> platform::ObjectPtr {
        const auto &stored = fakeSettings().storedDesignSet;
        return stored ? stored->copy() : nullptr;
    };
    hooks.saveDesignSettingData = [](const platform::ObjectPtr &set) {
        fakeSettings().savedDesignSet = set ? set->copy() : nullptr;
        ++fakeSettings().saveCount;
    };
    setUiSettingsHooks(hooks);
}

void loadTheme(int themeType)
{
    fakeSettings().themeType = themeType;
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
}

} // namespace uitest
