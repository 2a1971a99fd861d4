#pragma once
// The session of the running program, the part of the application delegate
// below the windows: owns the service client, the data cache, the
// application state, the push objects and the login window for the life of
// the process, runs the start-up sequence, turns result codes into texts,
// shows the boxes that end a session (one at a time, only over a main
// window) and relaunches the program for every new session.
//
// The application delegate (app/AppDelegate.h) is this object with the
// windows added: it builds the main window and the menu and hands them over
// through MainWinCtrHandle and MainWindowHandOver, which live here so that
// the main window can implement them.
#include <QColorSpace>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>
#include "core/AppDelegateInterface.h"
#include "core/SettingInfo.h"
#include "core/SharedRequestState.h"
#include "platform/Types.h"
#include "session/InitialDataLoading.h"
#include "session/LoginWinCtrlDelegate.h"
#include "ui/dialogs/DialogDelegates.h"

class AlertDlgCtrl;
class AppState;
class Calculation;
class ConfirmDlgCtrl;
class CoreSettingsBridge;
class DataProvider;
class LoginInitialDataLoading;
class LoginWinCtrl;
class MainWinCtrHandle;
class MainWindowHandOver;
class PushManager;
class PushService;
class PushStarter;
class Relauncher;
class WebService;
class CalculationServicesBridge;
struct ServerSavedSettingDto;

class AppSession : public QObject,
                   public AppDelegateInterface,
                   public LoginWinCtrlDelegate,
                   public AlertDelegate
{
    Q_OBJECT
public:
    struct Options
    {
        // Endpoints of the service client (the build's when empty).
        QUrl serviceUrl;
        QUrl freeUrl;
        QUrl pushUrl;
        // Extra trusted certificates (PEM) for the service client.
        QByteArray trustedCertificatePem;
        // Not owned; nullptr: the process relauncher.
        Relauncher *relauncher = nullptr;
        // Not owned; nullptr: the session's own load (LoginInitialDataLoading).
        InitialDataLoading *initialDataLoading = nullptr;
        // Not owned; what follows the load (nullptr: the load ends at the
        // login window).
        MainWindowHandOver *mainWindowHandOver = nullptr;
        // The login window's banner page (the build's when empty).
        std::optional<QUrl> bannerUrl;

        // What the areas above the session add to the start-up; the
        // application delegate fills these in, and unset they do nothing.
        // The window areas' models (the chart model): called with the
        // service client once it exists, before the push side, the login
        // window and the user settings; with nullptr once the push session
        // has stopped, before the service client goes.
        std::function<void(WebService *service)> installWindowAreas;
        // The application object's tooltip delay, once the settings store
        // is open.
        std::function<void(int milliseconds)> setInitialToolTipDelay;
        // The window areas' stores at the main window's start (chart trend
        // lines): emptied on the default settings, read again otherwise.
        std::function<void(bool isDefaultSetting)> resetWindowAreaStores;
    };

    AppSession();
    explicit AppSession(Options options);
    ~AppSession() override;

    // ---- Start-up ----
    void applicationWillFinishLaunching();
    // In place of the start-up when the settings folder cannot be written
    // (the one-client lock in it could not be made; detail says how, for
    // the log): the box that says so, in the language of the settings file
    // when it reads; closing it quits.
    void settingsFolderNotWritable(const QString &detail);
    // In place of the start-up when the one-client lock file, no client's,
    // is no file that can be used and cannot be replaced (detail says how,
    // for the log): the box that names it, in the language of the settings
    // file when it reads; closing it quits.
    void settingsLockBroken(const QString &lockPath, const QString &detail);
    void showLogin(bool automatic);
    void loadAppVersion();
    void writeAppInfoToFile();
    void getOSXVersion();
    void registerNotifications();
    void getColorSpace();
    static QColorSpace newSystemColorSpace();
    // After the event loop, before the delegate goes: the session ends
    // (endSession), then the login window's setting is saved as the quit
    // setting says.
    void applicationWillTerminate();
    // The application was asked to show itself again: a minimised main
    // window comes back to the front. Always true.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    bool appActived() const override { return m_appActived; }
    // True once the start-up sequence has run to its end.
    bool isStartupComplete() const;

    // ---- The main window's start (GUI thread, the load thread waits) ----
    // The session's theme, the user settings (or the defaults after a reset
    // to defaults) handed to the main window and the stores, and the
    // server-saved setting applied to the order settings.
    void startInitMainWin();
    // The login window closes, the main window shows, and the order windows
    // open at the last exit come back over it.
    void doneInitial(LoginWinCtrl *loginWindow);
    // The user record's server-saved-setting flag "1" with a saved setting:
    // the three cross-order settings become its straddle value, the close
    // sequence and option its values. True when it applied them.
    static bool updateServerSavedSetting(const OptionalText &serverSavedSettingFlg,
                                         const std::optional<ServerSavedSettingDto> &setting);
    // Every pair of the stored pair list enabled and in symbolSequence order
    // (a start on the default settings).
    static void enableAndSortStoredPairs(DataProvider &dataProvider);
    // The main window's part, set once the application delegate has made it.
    void setMainWindowHandOver(MainWindowHandOver *handOver) { m_options.mainWindowHandOver = handOver; }

    // ---- Session end ----
    OptionalText processPullError(const OptionalText &code) override;
    bool canShowErrorBox() const;
    bool canShowWarningBox() const;
    void showCommonErrorBox(const QString &text) override;
    void showPullErrorBox(const QString &text) override;
    void showPushErrorBox(const QString &text) override;
    void showDisconectWarningBox();
    void showHeartBeatTimeoutWarningBox() override;
    void showMaintenaceFishedMessageBox() override;
    void showParseJsonError(const QString &message) override;
    // The window a box of the service client opens over.
    QWidget *boxParentWindow() const;
    void relogin();
    void showLoginDialog();
    void restartApp();
    void relaunch();
    // Stops the push service once (by default the push start's stop; see
    // setPushServiceStopper).
    void stopService();
    // The session's end, for good, before any window goes (every way out
    // has saved and logged out already): the requests under way end and
    // none is sent any more; the login thread and the load with its notice
    // poll end; the stream, its beacon check, the network monitor and the
    // UI timers stop, and the receive queues drop what waits; then the
    // session's work runs dry (endRequestsOf) while the service client,
    // the data cache and the calculation still stand. Nothing of the push
    // layer reaches a window afterwards. GUI thread; once: the end of the
    // event loop calls it (applicationWillTerminate), the application
    // delegate first thing when it goes, the session's destructor
    // otherwise.
    void endSession();
    // How long the end waits for the requests it ended to leave the service
    // client (they end at once; a thread may first have to finish a step).
    static constexpr int kRequestsEndWaitMs = 1000;
    // A session's requests end, whoever ends it (this session, a test's):
    // every request under way through the client ends at once and none is
    // sent any more; then the session's work runs dry
    // (platform::SessionWork::end: its tasks go on after a request, a lost
    // reply is read again) while the client, the data cache and the
    // calculation still stand, and a request still leaving the client does
    // so within waitMs. Answers whether none runs any more. GUI thread;
    // called again, it only waits.
    static bool endRequestsOf(WebService &service, int waitMs = kRequestsEndWaitMs);
    void setPushServiceStopper(std::function<void()> stopper) { m_pushServiceStopper = std::move(stopper); }

    // ---- AppDelegateInterface ----
    int logMode() const override { return m_logMode.load(); }
    SharedRequestState &requestState() override { return m_requestState; }

    // ---- LoginWinCtrlDelegate ----
    WebService *service() override;
    QString checkAppliVer() const override { return m_checkAppliVer; }
    void waitUntilStartupComplete() override;
    InitialDataLoading *initialDataLoading() override;
    void terminateApplication() override;

    // ---- AlertDelegate (the start-up alert only) ----
    using AlertDelegate::actOkClickedOnAlertDlgCtrl;
    void actOkClickedOnAlertDlgCtrl() override;

    // ---- Fields ----
    DataProvider *dataProvider() const { return m_dataProvider.get(); }
    AppState *appState() const { return m_appState.get(); }
    LoginWinCtrl *loginWinCrl() const { return m_loginWinCrl.get(); }
    MainWinCtrHandle *mainWinCtr() const { return m_mainWinCtr; }
    // Not owned; set when the main window is built.
    void setMainWinCtr(MainWinCtrHandle *mainWinCtr) { m_mainWinCtr = mainWinCtr; }
    // The push objects and the load of the run (made at start-up).
    PushManager *pushManager() const { return m_pushManager.get(); }
    // The calculation the dispatch runs the pushes through.
    Calculation *calculation() const { return m_calculation.get(); }
    PushService *pushService() const { return m_pushService.get(); }
    PushStarter *pushStarter() const { return m_pushStarter.get(); }
    LoginInitialDataLoading *loginInitialDataLoading() const { return m_loginLoad.get(); }
    MainWindowHandOver *mainWindowHandOver() const { return m_options.mainWindowHandOver; }
    QString appliVer() const { return m_appliVer; }
    int OSXversionMajor() const { return m_osVersionMajor; }
    int OSXversionMinor() const { return m_osVersionMinor; }
    QColorSpace colorspace() const;
    AlertDlgCtrl *errorBox() const { return m_errorBox.get(); }
    ConfirmDlgCtrl *disconectWarningBox() const { return m_disconectWarningBox.get(); }
    bool isShowingErrorDlg() const { return m_isShowingErrorDlg; }
    bool isShowinfWarningBox() const { return m_isShowinfWarningBox; }
    bool isAllowedStartService() const { return m_isAllowedStartService.load(); }
    bool isFinishPullAtInitial() const override { return m_isFinishPullAtInitial.load(); }
    void setIsFinishPullAtInitial(bool value) { m_isFinishPullAtInitial = value; }
    bool stoppedService() const { return m_stoppedService.load(); }
    QVariantList &tempArrScreenSaved() { return m_tempArrScreenSaved; }
    double autoDealingDelay() const { return m_autoDealingDelay.load(); }
    void setAutoDealingDelay(double value) { m_autoDealingDelay = value; }

    // The major and minor numbers of a system version text such as "11.1".
    static std::pair<int, int> versionNumbers(const QString &versionText);

private:
    enum class FollowUp { ShowLoginDialog, ReloginOnYes, Relogin };
    struct SessionDialog
    {
        OptionalText logPrefix; // no entry when absent
        QString logText;
        bool confirmation = false;
        QString titleKey;
        QString message;
        QString okKey;
        QString cancelKey;
        FollowUp followUp = FollowUp::ShowLoginDialog;
        bool clearMargin = false;
    };
    void runSessionEndingDialog(const SessionDialog &dialog);
    void endSessionAndRelaunch(bool autoLogin);
    // The box of a store that could not be opened (why, in the language
    // given, the log told of detail), which quits or relaunches when closed.
    void startupFailed(SettingInfo::OpenError why, int language, const QString &detail);
    // The box of a start that cannot go on, in the language; closing it
    // quits or starts again (m_quitInsteadOfRelaunch).
    void showStartupFailure(int language, const QString &message);
    void markStartupComplete();
    void createPushAndLoad(const QUrl &pushUrl);
    // The delegate's flag and the push start's, which the network monitor reads.
    void setAllowedStartService(bool allowed);

    Options m_options;
    std::unique_ptr<Relauncher> m_ownRelauncher;
    Relauncher *m_relauncher = nullptr;

    // Replaced only on the main thread during start-up; read by other threads
    // after the start-up gate has opened.
    std::unique_ptr<DataProvider> m_dataProvider;
    std::unique_ptr<WebService> m_service;
    std::unique_ptr<AppState> m_appState;
    std::unique_ptr<CoreSettingsBridge> m_settingsBridge;
    std::unique_ptr<CalculationServicesBridge> m_calculationServices;
    std::unique_ptr<PushService> m_pushService;
    std::unique_ptr<Calculation> m_calculation; // outlives the dispatch
    std::unique_ptr<PushManager> m_pushManager;
    std::unique_ptr<PushStarter> m_pushStarter;
    std::unique_ptr<LoginInitialDataLoading> m_loginLoad;
    std::unique_ptr<LoginWinCtrl> m_loginWinCrl;
    MainWinCtrHandle *m_mainWinCtr = nullptr;

    QVariantList m_tempArrScreenSaved;
    std::atomic<double> m_autoDealingDelay{0};
    mutable QMutex m_colorMutex;
    QColorSpace m_colorspace;
    SharedRequestState m_requestState;
    std::atomic<int> m_logMode{0};
    int m_osVersionMajor = 0;
    int m_osVersionMinor = 0;
    QString m_appliVer;
    QString m_checkAppliVer;
    std::unique_ptr<AlertDlgCtrl> m_errorBox;
    std::unique_ptr<ConfirmDlgCtrl> m_disconectWarningBox;
    bool m_appActived = false;
    std::atomic<bool> m_stoppedService{false};
    bool m_sessionEnded = false;
    bool m_isShowingErrorDlg = false;
    bool m_isShowinfWarningBox = false;
    std::atomic<bool> m_isAllowedStartService{true};
    std::atomic<bool> m_isFinishPullAtInitial{false};
    std::function<void()> m_pushServiceStopper;
    // What the start-up failure alert leads to when closed.
    bool m_quitInsteadOfRelaunch = false;

    mutable QMutex m_startupMutex;
    QWaitCondition m_startupDone;
    bool m_startupComplete = false;
};
