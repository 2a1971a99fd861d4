#pragma once
// The application delegate, the composition root of the program: the
// session (start-up, login, initial load, push start and stop, session end
// and relaunch; session/AppSession.h) with the areas above it added. It
// installs the window areas' models in the start-up (the chart model), will
// build the main window and the menu and hand the main window to the session
// through the hand-over interfaces of session/, installs the window requests
// through which the window areas open one another's windows (mainwindow/
// WindowRequests.h), and wires every area together. Nothing else lives here.
//
// The main window and the menu come with their own areas; until then the
// initial load ends at the login window.
#include <memory>
#include "session/AppSession.h"

class SoundEffectBackend;

class AppDelegate : public AppSession
{
    Q_OBJECT
public:
    AppDelegate();
    // The session's options with the areas' parts filled in.
    explicit AppDelegate(Options options);
    ~AppDelegate() override;

private:
    // The sounds of the session (installed while the delegate lives).
    std::unique_ptr<SoundEffectBackend> m_soundBackend;
};
