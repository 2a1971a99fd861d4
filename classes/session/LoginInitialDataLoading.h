#pragma once
// The initial load as the login window starts it: the login window is the
// load's view (progress bar and errors in the window, alerts over it), the
// load itself is an InitialDataLoader, and the hand-over loads the session's
// theme before the main window takes over.
#include <functional>
#include <memory>
#include "session/InitialDataLoader.h"
#include "session/InitialDataLoading.h"

class MainWindowHandOver;
class SettingInfo;

class LoginInitialDataLoading : public InitialDataLoading
{
public:
    struct Dependencies
    {
        // The loader's service client, data cache, push start, calculation,
        // start-up gate and finish-pull flag (see InitialDataLoader).
        InitialDataLoader::Dependencies loader;
        // The main window's part; nullptr: the load ends at the login window,
        // which stays up with its progress complete.
        std::function<MainWindowHandOver *()> mainWindow;
        // The start of the main window (theme, settings, the hand-over);
        // unset: the theme, then the main window's startMainWindow.
        std::function<void(LoginWinCtrl *loginWindow)> startMainWindow;
    };

    explicit LoginInitialDataLoading(Dependencies dependencies);
    ~LoginInitialDataLoading() override;
    LoginInitialDataLoading(const LoginInitialDataLoading &) = delete;
    LoginInitialDataLoading &operator=(const LoginInitialDataLoading &) = delete;

    void startInitialLoad(LoginWinCtrl *loginWindow, const LoginInputs &inputs) override;

    // The running load (its state, what it keeps for the session).
    InitialDataLoader &loader() { return *m_loader; }
    // Ends the notice poll. Any thread.
    void stopTimerGetNotification();

    // The session's theme, before the main window is built (GUI thread): the
    // colour tables of "white" (theme type not 0) or "blue", the design
    // colours (theme defaults when the store runs on the default settings,
    // else read again from the store), new rate-panel and calendar theme
    // managers, and once per process the shared controls' theme hooks.
    static void applySessionTheme(const SettingInfo *store);

private:
    class View;
    void startMainWindow(LoginWinCtrl *loginWindow);

    Dependencies m_deps;
    std::unique_ptr<View> m_view;
    std::unique_ptr<InitialDataLoader> m_loader;
};
