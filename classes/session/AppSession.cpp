/*
 * Brings up the parts of a login session in dependency order, shows the login window, hands over
 * to the main window and takes it all down again. Start-up opens the settings first; without them
 * it shows a failure box and builds no service. Causes that end a session meet in one dialog
 * routine on the main thread, which stops the push service and then saves flags and relaunches the
 * program, so the next process carries on from the settings file. Other threads may report errors
 * or wait for start-up to finish. The objects hold plain pointers to one another, so the order of
 * creation and destruction matters.
 */
#include "session/AppSession.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/WebService.h"
#include "calculation/Calculation.h"
#include "core/AppState.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/PullErrorTable.h"
#include "core/SettingInfo.h"
#include "core/TextHelpers.h"
#include "core/OrderDialogsSetting.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/UserSetting.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "WebService/dto/UserInfoDto.h"
#include "platform/Bundle.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/PropertyList.h"
#include "platform/SessionWork.h"
#include "platform/SystemConsole.h"
#include "push/cache/CoreSettingsBridge.h"
#include "push/cache/DataProvider.h"
#include "push/dispatch/PushManager.h"
#include "push/stream/PushService.h"
#include "session/CalculationServicesBridge.h"
#include "session/LoginInitialDataLoading.h"
#include "session/LoginWinCtrl.h"
#include "session/QtLanguage.h"
#include "session/MainWinCtrHandle.h"
#include "session/MainWindowHandOver.h"
#include "session/PushStarter.h"
#include "session/Relauncher.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"

namespace {

// Runs the call on the main thread, waiting, when made from another thread.
template <class F>
bool onMainThread(F &&f)
{
    // False means that nothing has run and the caller, already on the main thread, goes on with
    // its own body. True means that the work is done and the caller must return at once, or it
    // would be done twice.
    if (platform::isMainThread())
        return false;
    platform::runOnMainAndWait(std::forward<F>(f));
    return true;
}

} // namespace

AppSession::AppSession()
    : AppSession(Options{})
{
}

AppSession::AppSession(Options options)
    : m_options(std::move(options))
{
    // A relauncher from the options is only borrowed and must outlive the session; the session's
    // own one is held by m_ownRelauncher. Later code uses m_relauncher alone.
    if (m_options.relauncher) {
        m_relauncher = m_options.relauncher;
    } else {
        m_ownRelauncher = std::make_unique<ProcessRelauncher>();
        m_relauncher = m_ownRelauncher.get();
    }
}

AppSession::~AppSession()
{
    // Ends the requests, the login thread, the load and the stream while everything they use still
    // exists. It does nothing when applicationWillTerminate has already ended the session.
    endSession();
    // The load and the starter hold plain pointers to the service, the cache and the push service,
    // and the load's callbacks call the starter. So the load goes first, then the starter, then
    // what they point to.
    m_loginLoad.reset();
    m_pushStarter.reset();
    // The push service's receive queues call the dispatcher: the service
    // (which ends its queues, waiting for a record being handled) goes first.
    m_pushService.reset();
    // The manager was built on a reference to m_calculation, so it goes before it.
    m_pushManager.reset();
    m_calculation.reset();
    m_loginWinCrl.reset();
    m_errorBox.reset();
    m_disconectWarningBox.reset();
    m_settingsBridge.reset();
    m_calculationServices.reset();
    if (m_appState)
        m_appState->setStoredPairListHolder(nullptr);
    // The global pointer is cleared only while it still names this session's cache; a provider set
    // by someone else since then stays.
    if (m_dataProvider && ::dataProvider() == m_dataProvider.get())
        setDataProvider(nullptr);
    // Whoever received the service through this hook is told to let go of it before it is
    // destroyed.
    if (m_service && m_options.installWindowAreas)
        m_options.installWindowAreas(nullptr);
    m_service.reset();
    m_appState.reset();
    m_dataProvider.reset();
    // Done last, so that the parts destroyed above could still reach the session through the
    // global delegate.
    if (appDelegate() == this)
        setAppDelegate(nullptr);
}

// ---------------------------------------------------------------------------
// Start-up

void AppSession::applicationWillFinishLaunching()
{
    // Comes before writeAppInfoToFile, which logs the version code read here.
    loadAppVersion();
    m_tempArrScreenSaved.clear();
    m_logMode = readLogMode();
    writeAppInfoToFile();

    SettingInfo *store = SettingInfo::getSettingInfo();
    const QString path = SettingInfo::settingFilePathForUser();
    // On this path the cache, the service, the push side and the login window are never made,
    // which is why later methods test their pointers. Start-up is still marked complete, so that
    // no thread goes on waiting for it.
    if (!store) {
        writeLog(QStringLiteral("Load: "), path, true);
        startupFailed(SettingInfo::openError(), SettingInfo::openErrorLanguageType(), SettingInfo::openErrorDetail());
        markStartupComplete();
        return;
    }
    if (!path.isNull() && QFile::exists(path))
        platform::writeToSystemConsole(QStringLiteral("*** SettingFile: ") + path);
    // The language is set before the login window is built, so that its texts come up in it.
    QtLanguage::followLanguage(store->languageType());

    m_requestState.setNeedCacheCookie(false);
    if (m_options.setInitialToolTipDelay)
        m_options.setInitialToolTipDelay(50);

    m_appActived = true;
    m_stoppedService = false;
    getColorSpace();
    registerNotifications();
    getOSXVersion();

    m_isShowingErrorDlg = false;
    m_isShowinfWarningBox = false;
    m_isAllowedStartService = true;
    m_isFinishPullAtInitial = false;

    // Made first and published globally, because the calculation, the push manager, the push
    // starter and the load all take this cache.
    m_dataProvider = std::make_unique<DataProvider>();
    setDataProvider(m_dataProvider.get());
    m_appState = std::make_unique<AppState>();
    m_settingsBridge = std::make_unique<CoreSettingsBridge>(m_appState.get());
    // An address in the options wins over the one built in, each on its own: with just pushUrl
    // given, the other two still come from BuildConfig.
    const QUrl serviceUrl = m_options.serviceUrl.isEmpty() ? QUrl(QString::fromUtf8(BuildConfig::serviceBaseUrl))
                                                           : m_options.serviceUrl;
    const QUrl freeUrl =
        m_options.freeUrl.isEmpty() ? QUrl(QString::fromUtf8(BuildConfig::serviceFreeUrl)) : m_options.freeUrl;
    const QUrl pushUrl =
        m_options.pushUrl.isEmpty() ? QUrl(QString::fromUtf8(BuildConfig::pushBaseUrl)) : m_options.pushUrl;
    if (m_options.trustedCertificatePem.isEmpty())
        m_service = std::make_unique<WebService>(serviceUrl, freeUrl, pushUrl);
    else
        m_service = std::make_unique<WebService>(serviceUrl, freeUrl, pushUrl, m_options.trustedCertificatePem);
    if (m_options.installWindowAreas)
        m_options.installWindowAreas(m_service.get());
    // Before the push side exists: its calculation takes the services when made.
    m_calculationServices = std::make_unique<CalculationServicesBridge>(m_service.get(), m_appState.get());
    // Gets the push address already chosen, so that the web service and the push stream use the
    // same one.
    createPushAndLoad(pushUrl);

    showLogin(store->isAutoLogin());

    // Cleared after showLogin has read them, and saved at once, so they count for one start only.
    // For example, relogin saves auto login as true, this start logs in by itself, and a later
    // plain start finds false and waits for the user.
    store->setIsAutoLogin(false);
    store->setIsInitialMenuClicked(false);
    store->saveSettingsToFile();

    // The load is given waitUntilStartupComplete, so a login already begun by showLogin can be
    // held back until the market conditions are loaded and the mark is set.
    m_appState->loadMarketCondition();
    markStartupComplete();
}

// Builds the push side and then the initial load, tying them together with callbacks instead of
// letting them know this class. Needs the cache, the service and the calculation services bridge
// to exist. The callbacks capture this or plain pointers, so their holders must go before what
// they call; the destructor keeps to that.
void AppSession::createPushAndLoad(const QUrl &pushUrl)
{
    if (m_options.trustedCertificatePem.isEmpty())
        m_pushService = std::make_unique<PushService>(pushUrl);
    else
        m_pushService = std::make_unique<PushService>(pushUrl, m_options.trustedCertificatePem);
    // After the service client: the dispatch reads its pair lookups.
    m_calculation = std::make_unique<Calculation>(m_dataProvider.get());
    m_pushManager = std::make_unique<PushManager>(*m_calculation, m_dataProvider.get());
    m_pushManager->setServices(PushManager::servicesOf(m_service.get()));

    PushStarter::Hooks hooks;
    // Captured as a plain pointer by the hooks below; it stays valid because the destructor resets
    // the starter before the manager.
    PushManager *manager = m_pushManager.get();
    hooks.pushHandler = [manager] { return manager->handler(); };
    hooks.startTimerUpdateUI = [manager] { manager->startTimerUpdateUI(); };
    hooks.stopTimerUpdateUI = [manager] { manager->stopTimerUpdateUI(); };
    // The main window is looked up at each call and not captured, so after endSession has cleared
    // the pointer the hook does nothing.
    hooks.performLogOut = [this] {
        if (MainWindowHandOver *mainWindow = m_options.mainWindowHandOver)
            mainWindow->performLogOut();
    };
    hooks.showDisconectWarningBox = [this] { showDisconectWarningBox(); };
    // The load is made further down, after the starter, hence the test at the time of the call.
    hooks.stopTimerGetNotification = [this] {
        if (m_loginLoad)
            m_loginLoad->stopTimerGetNotification();
    };
    hooks.appliVer = [this] { return m_checkAppliVer; };
    m_pushStarter = std::make_unique<PushStarter>(m_service.get(), m_pushService.get(), m_dataProvider.get(), hooks);
    // A stopper that has been set before is kept; otherwise stopService goes to the push starter.
    if (!m_pushServiceStopper)
        m_pushServiceStopper = [this] { m_pushStarter->stopService(); };

    LoginInitialDataLoading::Dependencies deps;
    deps.loader.service = m_service.get();
    deps.loader.cache = m_dataProvider.get();
    deps.loader.startService = [this](NSCustomResult &errorMsg) { return m_pushStarter->startService(errorMsg); };
    deps.loader.stopService = [this] { m_pushStarter->stopService(); };
    deps.loader.calculation = m_calculation.get();
    deps.loader.getDataNotify = [this] {
        if (MainWindowHandOver *mainWindow = m_options.mainWindowHandOver)
            mainWindow->getDataNotify();
    };
    deps.loader.waitUntilStartupComplete = [this] { waitUntilStartupComplete(); };
    deps.loader.setIsFinishPullAtInitial = [this](bool value) { setIsFinishPullAtInitial(value); };
    deps.mainWindow = [this] { return m_options.mainWindowHandOver; };
    // Settings and theme are applied first, then the window is shown, so that it never appears
    // with the wrong ones.
    deps.startMainWindow = [this](LoginWinCtrl *loginWindow) {
        startInitMainWin();
        doneInitial(loginWindow);
    };
    m_loginLoad = std::make_unique<LoginInitialDataLoading>(std::move(deps));
}

// Shows the login window and, when asked, presses its login button for the user. The delegate and
// the banner address are set before the window is shown, since an automatic login starts straight
// after.
void AppSession::showLogin(bool automatic)
{
    SettingInfo *store = SettingInfo::existingSettingInfo();
    const bool initialMenuClicked = store && store->isInitialMenuClicked();
    m_loginWinCrl = std::make_unique<LoginWinCtrl>(QStringLiteral("LoginWinCtrl"), initialMenuClicked);
    m_loginWinCrl->setDelegate(this);
    if (m_options.bannerUrl)
        m_loginWinCrl->setBannerUrl(*m_options.bannerUrl);
    m_loginWinCrl->showWindow();
    // The initial-menu mark overrules automatic login: with both set, the window waits for the
    // user.
    if (automatic && !initialMenuClicked)
        m_loginWinCrl->loginClick();
    if (!store)
        return;
    // endSessionAndRelaunch sets the backup mark. After such a relaunch the user settings are
    // restored, after an ordinary start they are updated; both calls pass a null user id.
    if (store->dataWasBackup())
        store->restoreUserSettingWithUserId(QString());
    else
        store->updateUserSettingWithUserId(QString());
}

void AppSession::loadAppVersion()
{
    m_checkAppliVer =
        WebService::applicationVersionCode(platform::Bundle::infoValue(QStringLiteral("CFBundleShortVersionString")));
    m_appliVer = m_checkAppliVer;
}

void AppSession::writeAppInfoToFile()
{
    writeLog(QString(), platform::format(QStringLiteral("OS           : %@ %@"), systemName(), systemVersionText()), true);
    // The date and time are those of the compilation of this source file, not of the linking of
    // the program.
    writeLog(QString(),
             platform::format(QStringLiteral("Build Version: %@ CheckAppVersion: %@"),
                              QStringLiteral(__DATE__ " " __TIME__), m_checkAppliVer),
             true);
    writeLog(QString(), platform::format(QStringLiteral("Pull address : %@"), QString::fromUtf8(BuildConfig::serviceBaseUrl)),
             true);
    writeLog(QString(), platform::format(QStringLiteral("Push address : %@"), QString::fromUtf8(BuildConfig::pushBaseUrl)),
             true);
}

// Takes the first two numbers of a dotted version; a part that is missing or not a number counts
// as 0. So "10.15.7" gives {10, 15}, "11" gives {11, 0}, and an empty text gives {0, 0}.
std::pair<int, int> AppSession::versionNumbers(const QString &versionText)
{
    const QStringList parts = versionText.trimmed().split(u'.');
    // value(i) gives an empty string beyond the end of the list, so a short version needs no
    // length check.
    auto number = [&parts](int i) {
        bool ok = false;
        const int v = parts.value(i).toInt(&ok);
        return ok ? v : 0;
    };
    return {number(0), number(1)};
}

void AppSession::getOSXVersion()
{
    // Takes the second word of the text: "Version 14.2 (X)" gives "14.2" and so 14 and 2. A text
    // of one word gives an empty section, hence 0 and 0.
    const auto [major, minor] = versionNumbers(systemVersionText().section(u' ', 1, 1));
    m_osVersionMajor = major;
    m_osVersionMinor = minor;
    writePrivateLog(platform::format(QStringLiteral("%@, %d, %d"), QStringLiteral("getOSXVersion"), major, minor));
}

// Without a GUI application the cast gives null and nothing is connected. The connections have
// this object as their context, so Qt drops them when it is destroyed.
void AppSession::registerNotifications()
{
    // A change of displays or of the primary display renews the colour space.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { getColorSpace(); });
        connect(app, &QGuiApplication::screenAdded, this, [this] { getColorSpace(); });
        connect(app, &QGuiApplication::screenRemoved, this, [this] { getColorSpace(); });
        // Any state other than active, such as inactive or hidden, counts as not active.
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { m_appActived = state == Qt::ApplicationActive; });
    }
}

QColorSpace AppSession::newSystemColorSpace()
{
    // The displays give no colour profile here; the device space is sRGB.
    return QColorSpace(QColorSpace::SRgb);
}

void AppSession::getColorSpace()
{
    // Pairs with colorspace(), which returns a copy under the same lock, so a reader on another
    // thread never sees a half-written value.
    QMutexLocker lock(&m_colorMutex);
    m_colorspace = newSystemColorSpace();
}

QColorSpace AppSession::colorspace() const
{
    QMutexLocker lock(&m_colorMutex);
    return m_colorspace;
}

void AppSession::applicationWillTerminate()
{
    // What was still waiting for the service ends now and says so in the
    // log while this delegate lets the lines through.
    endSession();
    if (!m_loginWinCrl)
        return;
    // Missing order settings or a missing quit setting count as "do not save". The login window is
    // updated after endSession has waited for its thread, so the two do not run at once.
    const auto settings = OrderSettings::getOrderSettings();
    const bool save = settings && settings->quitSetting() && settings->quitSetting()->saveSetting;
    m_loginWinCrl->updateLoginWinSetting(save);
}

// Brings back a minimised main window and leaves it alone otherwise; the answer is true in either
// case.
bool AppSession::applicationShouldHandleReopen(bool)
{
    if (m_mainWinCtr && m_mainWinCtr->isMinimizing()) {
        if (QWidget *window = m_mainWinCtr->window()) {
            window->showNormal();
            window->raise();
            window->activateWindow();
        }
    }
    return true;
}

// Each way out of start-up shown here calls this, the failed ones too; a way that left it out
// would block the threads in waitUntilStartupComplete for good. The flag is never taken back, so
// later waiters pass straight through.
void AppSession::markStartupComplete()
{
    QMutexLocker lock(&m_startupMutex);
    m_startupComplete = true;
    m_startupDone.wakeAll();
}

bool AppSession::isStartupComplete() const
{
    QMutexLocker lock(&m_startupMutex);
    return m_startupComplete;
}

void AppSession::waitUntilStartupComplete()
{
    if (platform::isMainThread()) {
        // The main thread runs the start-up itself; it never waits for it.
        return;
    }
    QMutexLocker lock(&m_startupMutex);
    // The wait releases the mutex while it sleeps, so markStartupComplete can get in. The loop
    // tests the flag again because a wait may end without it being set.
    while (!m_startupComplete)
        m_startupDone.wait(&m_startupMutex);
}

namespace {

// The language the settings file names (opened for that alone), when that
// much of it reads.
int languageOfTheSettingsFile()
{
    const SettingInfo *store = SettingInfo::getSettingInfo();
    return store ? store->languageType() : SettingInfo::openErrorLanguageType();
}

// Why the settings cannot be opened or saved, when a relaunch would find
// it again, told so that the user can mend it.
QString settingsTroubleText(SettingInfo::OpenError why, int language)
{
    const auto text = [language](const char *key) {
        return localizedStringForLanguage(QString::fromLatin1(key), language);
    };
    const QString path = SettingInfo::settingFilePathForUser();
    // A link on the way keeps the folder from being made or written, and
    // the file from being read or made: it is named with where it points.
    if (const auto dead = platform::PropertyList::deadLinkOn(path)) {
        // For a path /a/b/s.plist, a dead link at /a/b/s.plist itself gives the file message with
        // its target. A dead link at /a/b gives the folder message, which names the path, the link
        // and the target.
        if (dead->link == path)
            return platform::format(
                text(dead->loops ? "ERR_SETTING_FILE_LINK_LOOPS" : "ERR_SETTING_FILE_LINK_LEADS_NOWHERE"), path,
                dead->target);
        return platform::format(
            text(dead->loops ? "ERR_SETTING_FOLDER_LINK_LOOPS" : "ERR_SETTING_FOLDER_LINK_LEADS_NOWHERE"), path,
            dead->link, dead->target);
    }
    // A file that could not be kept aside: its own folder (a link's
    // target's) is the one that refused.
    if (why == SettingInfo::OpenError::UnreadableFile) {
        // When the path is a link, the file it leads to is meant; without such an answer the path
        // itself is used.
        const QString file = platform::PropertyList::savedFileOf(path).value_or(path);
        const QString folder = QFileInfo(file).absolutePath();
        if (!QFileInfo(folder).isWritable())
            return platform::format(text("ERR_SETTING_FILE_UNREADABLE_FOLDER_READ_ONLY"), file, folder);
        return platform::format(text("ERR_SETTING_FOLDER_NOT_WRITABLE"), folder);
    }
    const QString folder = platform::StandardFolders::preferencesFolder();
    // With no preferences folder to name, the message names the settings path instead.
    return platform::format(text("ERR_SETTING_FOLDER_NOT_WRITABLE"), folder.isEmpty() ? path : folder);
}

} // namespace

// startupFailed treats this cause as one that a relaunch would meet again, so the OK button of the
// box quits the program.
void AppSession::settingsFolderNotWritable(const QString &detail)
{
    startupFailed(SettingInfo::OpenError::FolderNotWritable, languageOfTheSettingsFile(), detail);
    markStartupComplete();
}

// Does not go through startupFailed, so it sets the quit flag itself. The flag has to be set
// before the box is shown, since the OK button reads it.
void AppSession::settingsLockBroken(const QString &lockPath, const QString &detail)
{
    const int language = languageOfTheSettingsFile();
    // It would be found again at the next start.
    m_quitInsteadOfRelaunch = true;
    writeLog(QStringLiteral("Load: "), detail, true);
    showStartupFailure(
        language,
        platform::format(localizedStringForLanguage(QStringLiteral("ERR_SETTING_LOCK_BROKEN"), language), lockPath));
    markStartupComplete();
}

// Decides between relaunching and quitting after the box. An unreadable file that was moved aside,
// or that no longer exists, leads to a relaunch, which starts without it. A file still in place,
// or any other cause, leads to quitting, since the next start would fail in the same way.
void AppSession::startupFailed(SettingInfo::OpenError why, int language, const QString &detail)
{
    // In the language the file names, when that much of it could be read.
    const auto text = [language](const char *key) {
        return localizedStringForLanguage(QString::fromLatin1(key), language);
    };
    QString message = text("ERR_SETTING_FILE_UNREADABLE");
    m_quitInsteadOfRelaunch = false;
    if (why == SettingInfo::OpenError::UnreadableFile) {
        // Kept aside rather than deleted, so that nothing is lost.
        const OptionalText movedTo = SettingInfo::moveUnreadableFileAside();
        if (movedTo) {
            writeLog(QStringLiteral("Load: "), QStringLiteral("unreadable settings file kept as ") + *movedTo, true);
            message += QLatin1Char('\n') + platform::format(text("ERR_SETTING_FILE_KEPT"), *movedTo);
        } else if (QFile::exists(SettingInfo::settingFilePathForUser())) {
            // It would be found again at the next start: do not relaunch
            // for ever.
            m_quitInsteadOfRelaunch = true;
        }
    } else {
        m_quitInsteadOfRelaunch = true;
    }
    // When the trouble would last, the general message gives way to one that names the file,
    // folder or link to mend, and the technical detail goes to the log.
    if (m_quitInsteadOfRelaunch) {
        message = settingsTroubleText(why, language);
        writeLog(QStringLiteral("Load: "), detail, true);
    }
    showStartupFailure(language, message);
}

// Returns while the box is still open; the answer comes later through actOkClickedOnAlertDlgCtrl.
// So the box must be held in a member, and m_quitInsteadOfRelaunch must be decided before the
// call.
void AppSession::showStartupFailure(int language, const QString &message)
{
    const auto text = [language](const char *key) {
        return localizedStringForLanguage(QString::fromLatin1(key), language);
    };
    m_errorBox = std::make_unique<AlertDlgCtrl>(text("ERR_TITLE"), message, text("TITLE_OK"), false);
    m_errorBox->setDelegate(this);
    // Centred on the screen, without a modal session.
    m_errorBox->showLessModelAlertWindow(nullptr);
}

// Answers the start-up failure box. Quitting breaks the circle of relaunch and failure; a relaunch
// is chosen when the bad file is out of the way.
void AppSession::actOkClickedOnAlertDlgCtrl()
{
    if (m_quitInsteadOfRelaunch)
        terminateApplication();
    else
        restartApp();
}

// ---------------------------------------------------------------------------
// Delegate services

WebService *AppSession::service()
{
    return m_service.get();
}

// A loader from the options takes precedence. Otherwise this is the session's own, which is null
// until createPushAndLoad has run and after a failed start-up.
InitialDataLoading *AppSession::initialDataLoading()
{
    return m_options.initialDataLoading ? m_options.initialDataLoading : m_loginLoad.get();
}

void AppSession::terminateApplication()
{
    m_relauncher->terminateApplication();
}

// ---------------------------------------------------------------------------
// Result codes and session-ending boxes

OptionalText AppSession::processPullError(const OptionalText &code)
{
    // The leading :: picks the free function; without it the method would call itself.
    return ::processPullError(code);
}

// Needs a main window, so before the hand-over a cause is logged and no box appears. The flag is
// separate from that of the warning box, so one kind does not hold back the other.
bool AppSession::canShowErrorBox() const
{
    return !m_isShowingErrorDlg && m_mainWinCtr;
}

bool AppSession::canShowWarningBox() const
{
    return !m_isShowinfWarningBox && m_mainWinCtr;
}

void AppSession::stopService()
{
    // The exchange lets the first caller through and turns later ones away, even when two threads
    // call together. Start-up sets it back to false.
    if (m_stoppedService.exchange(true))
        return;
    if (m_pushServiceStopper)
        m_pushServiceStopper();
}

// Ends the session's work in an order in which each step waits only for things already told to
// stop. Runs once, from applicationWillTerminate or else from the destructor, and copes with parts
// that were never made.
void AppSession::endSession()
{
    if (std::exchange(m_sessionEnded, true))
        return;
    // Nothing waits for the service any more: a request under way ends now,
    // so that no thread the end waits for holds it up to its time-out.
    if (m_service)
        m_service->mConnector().endRequests();
    // No restart by the network monitor from here on.
    setAllowedStartService(false);
    // Comes after the requests were ended, so a login in progress gives up at once and this wait
    // is short.
    if (m_loginWinCrl)
        m_loginWinCrl->waitForLoginThread();
    // The load and its notice poll end first: the poll calls the main window.
    if (m_loginLoad)
        m_loginLoad->loader().stopAndWait();
    // From here on the hooks that look up the main window find none and do nothing. The load,
    // which calls the window too, has stopped by now.
    m_options.mainWindowHandOver = nullptr;
    // Goes straight to the starter: stopService would return early if it had been called before,
    // although the stream may need stopping here.
    if (m_pushStarter)
        m_pushStarter->stopService();
    if (m_pushService)
        m_pushService->finishReceiving();
    // Stopped with the stream already, unless the stream was stopped alone
    // (a lost network) and never started again.
    if (m_pushManager)
        m_pushManager->stopTimerUpdateUI();
    // After a failed start-up there are no requests to wait for, but the session work still has to
    // be ended.
    if (!m_service) {
        platform::SessionWork::end();
        return;
    }
    if (!endRequestsOf(*m_service))
        writeLog(QStringLiteral("Pull Exception: "), QStringLiteral("a request still runs as the program ends"), true);
}

// Returns false when a request is still running after waitMs. The session work is ended between
// refusing new requests and the wait, so what it does cannot start another one.
bool AppSession::endRequestsOf(WebService &service, int waitMs)
{
    // Nothing waits for the service any more (every way out has waited for
    // the logout as long as it does): a request under way ends now, and
    // none is sent from here on.
    ConnectionUtils &requests = service.mConnector();
    requests.endRequests();
    // What the session's work does after its requests, done with before
    // anything it uses goes.
    platform::SessionWork::end();
    return requests.waitUntilNoRequestRuns(waitMs);
}

// Keeps the value here and passes it on when there is a starter; before createPushAndLoad and
// after a failed start-up there is none.
void AppSession::setAllowedStartService(bool allowed)
{
    m_isAllowedStartService = allowed;
    if (m_pushStarter)
        m_pushStarter->setIsAllowedStartService(allowed);
}

// The common course of all boxes that end a session: log, stop the services, ask or tell, then
// relaunch with or without automatic login. A caller on another thread is held until the main
// thread has been through all of it.
void AppSession::runSessionEndingDialog(const SessionDialog &d)
{
    // The description is copied into the call, which then enters this method again on the main
    // thread and goes past this test.
    if (onMainThread([this, d] { runSessionEndingDialog(d); }))
        return;
    // Every cause reaches the log, also when no box can be shown (before the
    // main window) or while another one is up.
    if (d.logPrefix)
        writeLog(*d.logPrefix, d.logText, true);
    if (!canShowErrorBox())
        return;
    // Set before anything else, because the box runs its own event loop: a second cause arriving
    // while it is open is logged above and then turned away by canShowErrorBox.
    m_isShowingErrorDlg = true;
    // Keeps the push service from being started again while the user reads the box.
    setAllowedStartService(false);
    if (d.clearMargin && m_mainWinCtr)
        m_mainWinCtr->clearMarginInfo();
    stopService();

    QWidget *parent = m_mainWinCtr ? m_mainWinCtr->window() : nullptr;
    bool yes = false;
    if (d.confirmation) {
        m_disconectWarningBox = std::make_unique<ConfirmDlgCtrl>(
            localizedString(d.titleKey), d.message, localizedString(d.okKey), localizedString(d.cancelKey));
        m_disconectWarningBox->loadWindow();
        m_disconectWarningBox->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        m_disconectWarningBox->showConfirmWindow(parent);
        // Read straight after the box, which returns once it has been answered. Any result but OK,
        // closing the box included, counts as no and leads to the login dialog.
        yes = m_disconectWarningBox->buttonResult() == ConfirmDlgCtrl::AnsweredOk;
    } else {
        m_errorBox = std::make_unique<AlertDlgCtrl>(localizedString(d.titleKey), d.message, localizedString(d.okKey));
        m_errorBox->loadWindow();
        m_errorBox->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        m_errorBox->showAlertWindow(parent);
    }

    // Both outcomes save the settings and relaunch the program. They differ in the stored auto
    // login mark: relogin stores true, showLoginDialog false.
    switch (d.followUp) {
    case FollowUp::ShowLoginDialog:
        showLoginDialog();
        break;
    case FollowUp::ReloginOnYes:
        if (yes)
            relogin();
        else
            showLoginDialog();
        break;
    case FollowUp::Relogin:
        relogin();
        break;
    }
    // Runs when the follow-up has returned, so starting is allowed again and a later cause may
    // show its box.
    setAllowedStartService(true);
    m_isShowingErrorDlg = false;
}

void AppSession::showCommonErrorBox(const QString &text)
{
    // The values are matched by position: log prefix, log text, whether to ask, title key,
    // message, OK key, cancel key, follow-up, whether to clear the margin. An alert has one
    // button, hence the empty cancel key.
    runSessionEndingDialog({QStringLiteral("Pull Exception: "), text, false, QStringLiteral("ERR_TITLE"), text,
                            QStringLiteral("TITLE_OK"), QString(), FollowUp::ShowLoginDialog, false});
}

void AppSession::showPullErrorBox(const QString &text)
{
    // The log gets the general disconnect message, while the box shows the text passed in.
    runSessionEndingDialog({QStringLiteral("Pull Exception: "), localizedString(QStringLiteral("DDN_message")),
                            false, QStringLiteral("ERR_TITLE"), text, QStringLiteral("TITLE_OK"), QString(),
                            FollowUp::ShowLoginDialog, false});
}

void AppSession::showPushErrorBox(const QString &text)
{
    // Joins the text and the localised suffix with a space: "E1" and "try again?" become "E1 try
    // again?". The box asks, and yes logs in again.
    const QString message =
        platform::format(QStringLiteral("%@ %@"), text, localizedString(QStringLiteral("PUSH_ERR_SUFFIX")));
    runSessionEndingDialog({QStringLiteral("Push Exception: "), localizedString(QStringLiteral("DDN_message")), true,
                            QStringLiteral("ERR_TITLE"), message, QStringLiteral("DDN_btnYes"),
                            QStringLiteral("DDN_btnNo"), FollowUp::ReloginOnYes, false});
}

void AppSession::showDisconectWarningBox()
{
    const QString message = localizedString(QStringLiteral("DDN_message"));
    runSessionEndingDialog({QStringLiteral("Disconnect:"), message, true, QStringLiteral("DDN_title"), message,
                            QStringLiteral("DDN_btnYes"), QStringLiteral("DDN_btnNo"), FollowUp::ReloginOnYes, false});
}

void AppSession::showHeartBeatTimeoutWarningBox()
{
    const QString message = localizedString(QStringLiteral("PUSH_ERR_HEART_BEAT_TIME_OUT"));
    runSessionEndingDialog({QStringLiteral("Push Exception: "), message, true, QStringLiteral("DDN_title"), message,
                            QStringLiteral("DDN_btnYes"), QStringLiteral("DDN_btnNo"), FollowUp::ReloginOnYes, false});
}

void AppSession::showMaintenaceFishedMessageBox()
{
    // No prefix means no log line. The box has just an OK button, so a new login follows whatever
    // the user does, and the margin display is cleared first.
    runSessionEndingDialog({std::nullopt, QString(), false, QStringLiteral("TITLE_AFTER_MAINTENANCE_FINISHED"),
                            localizedString(QStringLiteral("MSG_AFTER_MAINTENANCE_FINISHED")),
                            QStringLiteral("TITLE_OK"), QString(), FollowUp::Relogin, true});
}

QWidget *AppSession::boxParentWindow() const
{
    // Over the window the user works in (a quick-order window, whose request
    // it speaks of), else the main window.
    if (!m_mainWinCtr)
        return nullptr;
    return windowUserWorksIn(m_mainWinCtr->window());
}

// Reports an answer that could not be read without ending the session: the services keep running
// and nothing is relaunched.
void AppSession::showParseJsonError(const QString &message)
{
    if (onMainThread([this, message] { showParseJsonError(message); }))
        return;
    writeLog(QStringLiteral("Pull Exception: "), message, true);
    if (!canShowWarningBox())
        return;
    // Held while the box is open, so further errors that arrive in its event loop are logged but
    // do not pile up boxes. The box can be a local, as its answer is not used.
    m_isShowinfWarningBox = true;
    AlertDlgCtrl box(localizedString(QStringLiteral("ERR_PROCCESS_TITLE")), message);
    box.loadWindow();
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.showAlertWindow(boxParentWindow());
    m_isShowinfWarningBox = false;
}

// ---------------------------------------------------------------------------
// Relaunch

void AppSession::endSessionAndRelaunch(bool autoLogin)
{
    if (SettingInfo *store = SettingInfo::existingSettingInfo()) {
        store->setIsAutoLogin(autoLogin);
        store->setDataWasBackup(true);
        // The temporary user id and password of this session, for the next
        // login window (the password is held for this one hand-over only).
        store->prepareRelaunchCredentials();
        store->setIsSaveTmpUserPass(true);
        store->saveSettingsToFile();
    }
    if (m_mainWinCtr)
        m_mainWinCtr->saveAllSettings();
    restartApp();
}

void AppSession::relogin()
{
    endSessionAndRelaunch(true);
}

void AppSession::showLoginDialog()
{
    endSessionAndRelaunch(false);
}

void AppSession::restartApp()
{
    // A modal window, perhaps the box that led here, would keep its event loop running under the
    // relaunch, so it is closed first.
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    relaunch();
}

// Starts the helper program and ends this process. The log queue is flushed first, as lines still
// waiting would be lost with the process.
void AppSession::relaunch()
{
    m_relauncher->waitBeforeRelaunch();
    flushLogQueue();
    // The helper gets the path of this executable and the id of this process as text, for example
    // "4321".
    const QStringList arguments{platform::Bundle::executablePath(),
                                platform::format(QStringLiteral("%d"), static_cast<int>(QCoreApplication::applicationPid()))};
    m_relauncher->startRelaunchProgram(platform::Bundle::relaunchProgramPath(), arguments);
    // The application ends whether or not the helper could be started.
    m_relauncher->terminateApplication();
}

// ---------------------------------------------------------------------------
// The main window's start

void AppSession::startInitMainWin()
{
    SettingInfo *store = SettingInfo::existingSettingInfo();
    // The theme first: no window of the session is built before it.
    LoginInitialDataLoading::applySessionTheme(store);
    MainWindowHandOver *mainWindow = m_options.mainWindowHandOver;
    const bool isDefaultSetting = store && store->isDefaultSetting();
    // Starting with defaults also resets what the window does not carry itself: sounds, order
    // settings, design data and the stored pairs, which are all enabled and sorted again.
    if (isDefaultSetting) {
        const std::shared_ptr<UserSetting> defaults = UserSetting::initWithDefault();
        if (mainWindow)
            mainWindow->startInitMainWin(defaults->mainWinSetting, defaults->menuSetting, true);
        SoundSetting::reset();
        OrderSettings::sweepout();
        store->resetDesignSettingData();
        if (m_dataProvider)
            enableAndSortStoredPairs(*m_dataProvider);
    } else {
        const std::shared_ptr<UserSetting> saved = store ? store->userSetting() : nullptr;
        // A user without saved settings gets the default values here, yet the window is told
        // false: this is not the reset that the user asked for.
        const std::shared_ptr<UserSetting> user = saved ? saved : UserSetting::initWithDefault();
        if (mainWindow)
            mainWindow->startInitMainWin(user->mainWinSetting, user->menuSetting, false);
        if (user->soundSetting)
            SoundSetting::replaceShared(*user->soundSetting);
        OrderDialogsSetting::loadSetting();
    }
    if (m_options.resetWindowAreaStores)
        m_options.resetWindowAreaStores(isDefaultSetting);

    std::optional<UserInfoDto> user;
    if (m_service)
        user = m_service->mUserInfo();
    std::optional<ServerSavedSettingDto> serverSaved;
    if (m_loginLoad)
        serverSaved = m_loginLoad->loader().serverSavedSettingDto();
    // Comes last, since the values saved on the server must win over the order settings reset or
    // loaded above. Without a service or a load the arguments are empty and nothing changes.
    updateServerSavedSetting(user ? user->serverSavedSettingFlg : std::nullopt, serverSaved);
}

// Without a main window there is nothing for the saved order windows to lie over, so they are not
// opened either.
void AppSession::doneInitial(LoginWinCtrl *loginWindow)
{
    MainWindowHandOver *mainWindow = m_options.mainWindowHandOver;
    if (!mainWindow)
        return;
    mainWindow->startMainWindow(loginWindow);
    // The order windows of the last exit, over the main window.
    OrderDialogsSetting::showOrderDlgOnWindow(nullptr);
}

// Takes over the order settings kept on the server. Returns true when they were applied; it needs
// the flag to read as 1, the settings themselves and open order settings. " 1 " passes after
// trimming, while "0", a missing flag or a word does not.
bool AppSession::updateServerSavedSetting(const OptionalText &serverSavedSettingFlg,
                                          const std::optional<ServerSavedSettingDto> &setting)
{
    if (!serverSavedSettingFlg || serverSavedSettingFlg->trimmed().toInt() != 1 || !setting)
        return false;
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    if (!orderSettings)
        return false;
    // Missing text and text that is not a number both give 0, and that 0 replaces the current
    // value.
    const auto number = [](const OptionalText &text) { return text ? text->trimmed().toInt() : 0; };
    // Changes a copy of the current settings, so the fields not named here keep their values and
    // holders of the old object do not see it change under them.
    auto initial = orderSettings->orderInitial() ? std::make_shared<OrderInitialSettings>(*orderSettings->orderInitial())
                                                 : std::make_shared<OrderInitialSettings>();
    const int straddle = number(setting->straddle);
    // The one server value goes to three kinds of order: a straddle of "1" sets all three fields
    // to 1.
    initial->crossOrder = straddle;
    initial->ifDoneOCOCrossOrder = straddle;
    initial->pipcrossOrder = straddle;
    orderSettings->setOrderInitial(initial);
    auto operation = orderSettings->orderOperation()
                         ? std::make_shared<OrderOperationSettings>(*orderSettings->orderOperation())
                         : std::make_shared<OrderOperationSettings>();
    operation->closeSeq = number(setting->closeSeq);
    operation->closeOption = number(setting->closeOption);
    orderSettings->setOrderOperation(operation);
    return true;
}

// Replaces the stored list with an enabled copy in order of symbolSequence. Null entries are
// dropped: sequences 3, 1, null, 2 become 1, 2, 3.
void AppSession::enableAndSortStoredPairs(DataProvider &dataProvider)
{
    DataProvider::StoredMarketConditionList pairs = dataProvider.getSoftArrMarketConditionStoredForCalculating();
    DataProvider::StoredMarketConditionList enabled;
    enabled.reserve(pairs.size());
    for (const std::shared_ptr<MarketCondition> &pair : pairs) {
        if (!pair)
            continue;
        // Each pair is copied before it is enabled, so code that still holds the old objects sees
        // no change.
        auto copy = std::make_shared<MarketCondition>(*pair);
        copy->enable = true;
        enabled.append(copy);
    }
    // Pairs with equal sequences keep their order: A with 2, B with 1 and C with 2 come out as B,
    // A, C. The null entries must be gone by now, as the comparison reads through both pointers.
    std::stable_sort(enabled.begin(), enabled.end(),
                     [](const auto &a, const auto &b) { return a->symbolSequence < b->symbolSequence; });
    dataProvider.setSoftArrMarketConditionStoredForCalculating(enabled);
}
