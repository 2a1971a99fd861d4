#pragma once
// The main window's layout persistence and its way out: building every
// tab's screens from the layout record at start (or from a default layout),
// collecting the record again, the central save of all settings, the logout
// at the service, the logout and the reset to defaults, and the quit. One of
// the main window's collaborators (MainWinCtr::layoutStore()), made with the
// window and living as long as it.
//
// Threads: GUI thread, except performLogOut (any thread).
#include <QFileDevice>
#include <QList>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include "platform/SerialQueue.h"

class MainWinCtr;
class MainWinSetting;
class SettingScreen;
class TabSetting;

class MainWinLayoutStore final
{
public:
    explicit MainWinLayoutStore(MainWinCtr &window)
        : w(window)
    {
    }
    // A logout still waiting for the service is cancelled, then its queue
    // drained: the request never outlives the service client and the window
    // never waits for it.
    ~MainWinLayoutStore();
    MainWinLayoutStore(const MainWinLayoutStore &) = delete;
    MainWinLayoutStore &operator=(const MainWinLayoutStore &) = delete;

    // ---- Restoring at start ----
    void loadSetting();
    void initSubScreenFromSetting();
    void loadScreenSavedFromSetting();
    // The layout record's window rectangle (the client area), put on screen.
    void setGeometryFromSetting(const QRectF &rect);
    // Once the window first shows (its screens set up, their bars in their
    // texts), the frames of a default layout fitted to their lists again.
    void fitDefaultLayoutShown();

    // ---- The default layouts ----
    // Built from fixed fractions of the tab content area when the settings
    // store asks for the defaults: the standard one (the firms FERROW and
    // PELLORY), the firm ZRM's, the brand Brisvel's.
    enum class DefaultLayout { Standard, ZRM, Brisvel };
    static DefaultLayout defaultLayoutOfFirm(const QString &firm);
    // The layout record a start on the defaults builds from (the standard
    // record; ZRM's with a chart; Brisvel's with three tabs), and the one of
    // this build's firm (what the application delegate gives setMainWinSetting).
    static std::shared_ptr<MainWinSetting> defaultMainWinSetting(DefaultLayout layout);
    static std::shared_ptr<MainWinSetting> defaultMainWinSetting();
    // The routine of the layout, for every tab record of the window's layout record.
    void initSubScreenFromDefault(DefaultLayout layout);
    void initSubScreenFromDefault();
    void initSubScreenFromDefaultForZRM();
    void initSubScreenForZRM(const std::shared_ptr<TabSetting> &tab);
    void initSubScreenFromDefaultForBrisvel();
    void initSubScreen1ForBrisvel(const std::shared_ptr<TabSetting> &tab);
    void initSubScreen2ForBrisvel(const std::shared_ptr<TabSetting> &tab);
    void initSubScreen3ForBrisvel(const std::shared_ptr<TabSetting> &tab);

    // ---- Saving ----
    void saveSetting();
    // The central save; with all, a save that could not be written is told
    // in a box over the window before this returns (the settings file keeps
    // what it held). Answers whether everything was written.
    bool updateMainWinSetting(bool all);

    // ---- Logout, reset, quit ----
    void resetToDefaultSetting();
    // The user logs out, with save all settings saved first: a save that
    // could not be written is told and the user may stay logged in as
    // before; then the logout at the service and a start again at the login
    // window.
    void logoutConfirmDlgDoneWithSaving(bool save);
    // Logs the session out at the service on "Corvane.LogOut" and returns at
    // once; once a session (later calls do nothing). Any thread.
    void performLogOut();
    // performLogOut, then `then` on the GUI thread once the logout has
    // ended or after timeoutMs at most (at once without a logout).
    void logOutThen(int timeoutMs, std::function<void()> then);
    // A logout was asked for and is still waited for (neither ended nor
    // given up after the wait).
    bool isLoggingOut() const;
    // The user quits: see MainWinCtr::quitApplication(saveSettings, quit).
    void quitApplication(bool saveSettings, std::function<void()> quit);
    void emptyMainWin();
    // The window is on its way out (quit, logout, reset): its close goes
    // through instead of asking.
    bool isClosing() const { return m_closing; }

private:
    // The default layouts' step: see MainWinLayoutStore.cpp.
    void placeDefaultScreens(const std::shared_ptr<TabSetting> &tab,
                             const std::function<std::optional<QRectF>(SettingScreen &)> &rectOf,
                             bool checkLimits) const;
    // The central save without its box: the kind of its first failure, or
    // nothing when everything was written.
    std::optional<QFileDevice::FileError> saveMainWinSetting(bool all);
    // "ERR_SETTING_FILE_NOT_SAVED" with the reason of a failure of the kind.
    static QString saveFailureText(QFileDevice::FileError kind);
    void showSaveFailure(QFileDevice::FileError kind);
    // The settings were to be saved at a quit or a logout and could not be:
    // whether the user chose to go all the same (else they stay, the window
    // and the session as they were). One box, in the words of the way out.
    enum class Ending { Quit, Logout };
    bool endWithoutSaving(QFileDevice::FileError kind, Ending ending);
    // The main window closes and the program starts again (logout, reset)
    // once the logout has ended, or after kLogOutWaitMs.
    void closeAndRestart();
    // The logout has ended, or is no longer waited for: what waits for it
    // runs (GUI thread).
    void logoutFinished();

    MainWinCtr &w;
    bool m_closing = false;
    bool m_builtFromDefaults = false;
    // Logging out at the service, off the GUI thread, once a session.
    std::unique_ptr<platform::SerialQueue> m_logoutQueue;
    std::stop_source m_logoutStop;
    bool m_logoutQueued = false;
    bool m_logoutEnded = false;
    // What waits for the logout (logOutThen), in the order asked.
    QList<std::function<void()>> m_afterLogout;
};
