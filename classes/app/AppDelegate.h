#pragma once
// The application delegate, the composition root of the program: the
// session (start-up, login, initial load, push start and stop, session end
// and relaunch; session/AppSession.h) with the areas above it added. It
// installs the window areas' models in the start-up (the chart model),
// registers the areas' screens in the screen-type table, builds the main
// window after the initial load and hands it to the session (the hand-over
// interfaces of session/), installs each request family of the main
// window's public face (mainwindow/api/) with the area that answers it (the
// main window the shell and screen families, the menu the menu family, the
// order windows the order family; a family of an area not built yet keeps
// its base, which answers nothing), and wires every area together. Nothing
// else lives here.
//
// The window areas take the session's service client and push calculation
// through the session services (mainwindow/api/SessionServices.h).
//
// The menu bar comes with its own area.
#include <memory>
#include "mainwindow/MainWinDelegate.h"
#include "session/AppSession.h"

class MainMenuCtr;
class MainWinCtr;
class MenuSetting;
class SoundEffectBackend;
class WheelFocusRule;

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
    // The menu bar's controller, made with the main window (null before).
    MainMenuCtr *mainMenuCtr() const { return m_mainMenuCtr.get(); }

    // The menu items of the windows the main window opens through the
    // request families (quick orders, package order, chart templates,
    // history search) are enabled as the families can open them; called
    // again after an area installs its family.
    void menuCommandsFollowFamilies();
    // The news area's parts of the main window: the notices window's lists,
    // the poll's reload and the web pages' one-time queue.
    void installNewsArea();

    // The settings saved on the server were changed elsewhere: the menu
    // logs out, saving every setting.
    void serverSavedSettingChanged() override;

    // ---- MainWinDelegate ----
    // The layout, the View-menu state and the sound setting go into the user
    // settings, which are written (as the backup copy while the store says
    // the data was backed up).
    void saveSetting() override;
    void stopService() override { AppSession::stopService(); }
    // The chart area's trend lines.
    void saveWindowAreaSettings() override;
    void restartApp() override { AppSession::restartApp(); }
    void terminateApplication() override { AppSession::terminateApplication(); }

    // The areas' screens in the screen-type table (once per process).
    static void registerScreenTypes();

private:
    class MainWindowPart;
    // Makes the main window the first time and installs it.
    MainWinCtr *ensureMainWindow();
    // Makes the menu bar of the main window the first time, and hands it
    // the start's menu setting.
    void ensureMainMenu(const std::shared_ptr<MenuSetting> &menuSetting, bool isDefaultSetting);

    std::unique_ptr<MainWindowPart> m_mainWindowPart;
    std::unique_ptr<MainWinCtr> m_mainWinCtr;
    std::unique_ptr<MainMenuCtr> m_mainMenuCtr;
    // The sounds of the session (installed while the delegate lives).
    std::unique_ptr<SoundEffectBackend> m_soundBackend;
    // The wheel changes a pop-up only with the focus (while the delegate lives).
    std::unique_ptr<WheelFocusRule> m_wheelFocusRule;
};
