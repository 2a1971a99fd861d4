#pragma once
// What the main window needs of the application delegate.

// The application delegate, as the main window sees it.
class MainWinDelegate
{
public:
    virtual ~MainWinDelegate() = default;
    // The last step of the central save: the layout and the other records
    // go into the user settings, which are written for the logged-in user.
    virtual void saveSetting() = 0;
    // Stops the push service once (the main window closes).
    virtual void stopService() {}
    // The central save's stores of the window areas above the main window
    // (news details, trend-line tool, chart templates, trend lines, chart
    // alerts, positions, orders and comments), before saveSetting.
    virtual void saveWindowAreaSettings() {}
    // After a logout or a reset to defaults: the application starts again.
    virtual void restartApp() {}
    // After the quit confirmation: the application ends.
    virtual void terminateApplication() {}
    // The central save's step for the login window's stored settings (with
    // false its remembered theme goes back into the settings store).
    virtual void updateLoginWinSetting(bool save) { (void)save; }
};
