#pragma once
// What follows the initial load: the main window takes its layout, is built
// and shown, the login window closes, and for the rest of the session the
// main window fetches the notices again on each poll and logs the session
// out when the push session is stopped. The main window implements it and
// the session holds one (AppSession::Options) when the program has a main
// window; without one the load ends at the login window.
//
// The session's start of the main window (AppSession::startInitMainWin and
// doneInitial) calls, on the GUI thread with the session's theme loaded:
// startInitMainWin, then startMainWindow, then reopens the order windows of
// the last exit over the main window.
#include <memory>

class LoginWinCtrl;
class MainWinSetting;
class MenuSetting;

class MainWindowHandOver
{
public:
    virtual ~MainWindowHandOver() = default;
    // The layout record and the View-menu state of the session: the saved
    // ones, or new default ones after a reset to defaults (isDefaultSetting;
    // then a main window already built takes the default frame at once).
    virtual void startInitMainWin(const std::shared_ptr<MainWinSetting> &layout,
                                  const std::shared_ptr<MenuSetting> &menu, bool isDefaultSetting)
    {
        (void)layout, (void)menu, (void)isDefaultSetting;
    }
    // Closes the login window (closeLoginWindow) and builds and shows the
    // main window.
    virtual void startMainWindow(LoginWinCtrl *loginWindow) = 0;
    // The notice poll's tick (on the load thread): the notices again.
    virtual void getDataNotify() = 0;
    // The push session was stopped while signed in: log out at the service.
    virtual void performLogOut() = 0;
};
