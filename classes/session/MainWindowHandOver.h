#pragma once
// What follows the initial load: the main window is built and shown, the
// login window closes, and for the rest of the session the main window
// fetches the notices again on each poll and logs the session out when the
// push session is stopped. The main window implements it and the session
// holds one (AppSession::Options) when the program has a main window; until
// then the load ends at the login window.
class LoginWinCtrl;

class MainWindowHandOver
{
public:
    virtual ~MainWindowHandOver() = default;
    // GUI thread, with the theme of the session loaded. Builds and shows the
    // main window and closes the login window (closeLoginWindow).
    virtual void startMainWindow(LoginWinCtrl *loginWindow) = 0;
    // The notice poll's tick (on the load thread): the notices again.
    virtual void getDataNotify() = 0;
    // The push session was stopped while signed in: log out at the service.
    virtual void performLogOut() = 0;
};
