#pragma once
// What a window area's tests install of the session and the shell: the
// session's service client and a main window to parent the windows
// (SessionServices and ShellRequests faked), and a theme loaded as the
// settings store would choose it. For the test areas that link the window
// kit (header only: the support library does not).
#include <QWidget>

#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace testsupport {

class TestServices : public SessionServices, public ShellRequests
{
public:
    WebService *service() override { return client; }
    QWidget *window() override { return mainWindow; }
    // nullptr takes them back.
    static void install(TestServices *services)
    {
        setSessionServices(services);
        setShellRequests(services);
    }
    WebService *client = nullptr;
    QWidget *mainWindow = nullptr;
};

// The theme (0 blue, 1 white) as the settings say, its colour tables, the
// design colours, the badges and the calendar's colours made anew.
inline void loadTheme(int themeType)
{
    static int current = 0;
    current = themeType;
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.themeType = [] { return current; };
    setUiSettingsHooks(hooks);
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
    DesignSettingData::reset();
    ImageSellBuyManager::applyColorForImageSellBuy();
    CalendarThemeManager::reset();
}

} // namespace testsupport
