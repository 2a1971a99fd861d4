#pragma once
// The application delegate, the composition root of the program: the
// session (start-up, login, initial load, push start and stop, session end
// and relaunch; session/AppSession.h) with the areas above it added. It
// installs the window areas' models in the start-up (the chart model),
// registers the areas' screens in the screen-type table, builds the main
// window after the initial load and hands it to the session (the hand-over
// interfaces of session/), installs the window requests through which the
// window areas open one another's windows (mainwindow/WindowRequests.h),
// and wires every area together. Nothing else lives here.
//
// The order windows take the session's service client and push calculation
// and answer the window requests for new-order windows, one-click orders and
// pairs dropped on them.
//
// The menu bar comes with its own area.
#include <memory>
#include "mainwindow/MainWinDelegate.h"
#include "session/AppSession.h"

class MainWinCtr;

class AppDelegate : public AppSession, public MainWinDelegate
{
    Q_OBJECT
public:
    AppDelegate();
    // The session's options with the areas' parts filled in.
    explicit AppDelegate(Options options);
    ~AppDelegate() override;

    // The main window, made when the initial load hands over (null before).
    MainWinCtr *mainWinCtr() const { return m_mainWinCtr.get(); }

    // ---- MainWinDelegate ----
    // The layout, the View-menu state and the sound setting go into the user
    // settings, which are written (as the backup copy while the store says
    // the data was backed up).
    void saveSetting() override;
    void stopService() override { AppSession::stopService(); }
    // The chart area's trend lines.
    void saveWindowAreaSettings() override;
    void restartApp() override { AppSession::restartApp(); }

    // The areas' screens in the screen-type table (once per process).
    static void registerScreenTypes();

private:
    class MainWindowPart;
    // Makes the main window the first time and installs it.
    MainWinCtr *ensureMainWindow();

    std::unique_ptr<MainWindowPart> m_mainWindowPart;
    std::unique_ptr<MainWinCtr> m_mainWinCtr;
};
