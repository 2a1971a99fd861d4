// The main window's layout: building every tab's screens from the layout
// record at start (or the default layout), collecting the record again, the
// central save of all settings, logout and the reset to defaults.
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <utility>
#include "BuildConfig.h"
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "core/FileErrorText.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/OrderDialogsSetting.h"
#include "core/ScreenKind.h"
#include "core/SettingInfo.h"
#include "core/TextHelpers.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/TabSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinLayoutStore.h"
#include "mainwindow/MainWinTabs.h"
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/PositionRequests.h"
#include "platform/Cancellation.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "core/Notifications.h"
#include <QWindow>

namespace {

// The logout's waits under way (GUI thread), and whether a test holds them.
bool g_logOutWaitHeld = false;
QList<QPointer<QTimer>> &logOutWaits()
{
    static QList<QPointer<QTimer>> waits;
    return waits;
}

// A tab record of default screens of these types, in this order.
std::shared_ptr<TabSetting> tabWithScreens(quint64 tabIndex, const QString &name,
                                           std::initializer_list<ScreenKind> kinds)
{
    auto tab = TabSetting::initWithDefault();
    tab->tabIndex = tabIndex;
    tab->tabName = name;
    tab->arrayScreen.clear();
    for (ScreenKind kind : kinds) {
        auto screen = SettingScreen::initWithDefault();
        screen->screenType = int(kind);
        tab->arrayScreen.append(screen);
    }
    return tab;
}

// The shown records of a tab record, in order.
QList<std::shared_ptr<SettingScreen>> shownRecords(const std::shared_ptr<TabSetting> &tab)
{
    QList<std::shared_ptr<SettingScreen>> out;
    if (tab)
        for (const std::shared_ptr<SettingScreen> &record : tab->arrayScreen)
            if (record && record->isShow)
                out.append(record);
    return out;
}

} // namespace

namespace {

// The width and height (their integer parts) that a layout's fractions take.
struct Area
{
    float W = 0;
    float H = 0;
};

Area areaOf(const QWidget *widget)
{
    return widget ? Area{float(widget->width()), float(widget->height())} : Area{};
}

} // namespace

MainWinLayoutStore::~MainWinLayoutStore()
{
    if (m_logoutQueue) {
        m_logoutStop.request_stop();
        m_logoutQueue->drain();
    }
}

void MainWinLayoutStore::performLogOut()
{
    WebService *service = w.dependencies().service;
    if (!service)
        return;
    if (!platform::isMainThread()) {
        platform::runOnMain(&w, [this] { w.performLogOut(); });
        return;
    }
    // A session logs out once, whichever ways out ask for it.
    if (std::exchange(m_logoutQueued, true))
        return;
    if (!m_logoutQueue)
        m_logoutQueue = std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.LogOut"),
                                                                platform::SerialQueue::Tasks::SessionWork);
    // The outcome is not looked at: the program goes on as if logged out.
    m_logoutQueue->async([this, service, stop = m_logoutStop.get_token()] {
        {
            const platform::CancelScope scope(stop);
            NSCustomResult errorMsg;
            service->logout(errorMsg);
        }
        // The store drains this queue before it goes: it is still there.
        platform::runOnMain(&w, [this] { logoutFinished(); });
    });
}

void MainWinLayoutStore::quitApplication(bool saveSettings, std::function<void()> quit)
{
    if (m_closing)
        return;
    // Settings that were to be saved and could not be: the user stays (to
    // free space and quit again) unless they choose to quit without them.
    const std::optional<QFileDevice::FileError> failure = saveMainWinSetting(saveSettings);
    if (saveSettings && failure && !endWithoutSaving(*failure, Ending::Quit))
        return;
    w.performLogOut();
    // The window goes at once; the push session stops with it.
    m_closing = true;
    w.close();
    logOutThen(MainWinCtr::kLogOutWaitMs, std::move(quit));
}

void MainWinLayoutStore::setGeometryFromSetting(const QRectF &rect)
{
    if (!(rect.width() > 0 && rect.height() > 0))
        return;
    // A record saved at another scale or on a screen that is gone comes back
    // on a screen, with the desktop's decoration when it is known.
    const QMargins margins = w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
    w.setGeometry(frameOnScreen(rect.toRect().marginsAdded(margins)).marginsRemoved(margins));
}

void MainWinLayoutStore::loadSetting()
{
    // The tab view takes its size before screens are placed on fractions of it.
    w.bars().layoutBars();
    w.tabs().sizeTabContentsToTabView();
    if (w.mainSetting()->selectedTabIndex < quint64(MainWinCtr::kTabSlots))
        w.tabs().selectTabViewItemAtIndex(int(w.mainSetting()->selectedTabIndex));
    w.tabs().sizeTabContentsToTabView();

    SettingInfo *store = SettingInfo::existingSettingInfo();
    if (store && store->isDefaultSetting()) {
        initSubScreenFromDefault(defaultLayoutOfFirm(QString::fromUtf8(BuildConfig::firm)));
        m_builtFromDefaults = true;
        store->setIsDefaultSetting(false);
        store->saveSettingsToFile();
    } else {
        initSubScreenFromSetting();
        loadScreenSavedFromSetting();
    }
    w.bars().changeTooltip();
    if (w.tabs().customSegmentCtr())
        w.tabs().customSegmentCtr()->changeTooltip();
    w.setIsLoadedFromSetting(false);
}

void MainWinLayoutStore::fitDefaultLayoutShown()
{
    if (!std::exchange(m_builtFromDefaults, false))
        return;
    w.tabs().fitFramesToTheirScreens();
}

void MainWinLayoutStore::initSubScreenFromSetting()
{
    // A damaged record may name a slot twice: the strip shows the first tab
    // of a slot, so only its screens are built.
    QSet<quint64> built;
    const QList<std::shared_ptr<TabSetting>> tabs = w.mainSetting()->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs) {
        if (!tab || tab->tabIndex >= quint64(MainWinCtr::kTabSlots) || built.contains(tab->tabIndex))
            continue;
        built.insert(tab->tabIndex);
        w.tabs().buildScreens(tab, tab->tabIndex);
    }
}

void MainWinLayoutStore::loadScreenSavedFromSetting()
{
    QSet<quint64> taken;
    for (const std::shared_ptr<TabSetting> &tab : w.mainSetting()->arrayTab) {
        if (!tab || tab->tabIndex >= quint64(MainWinCtr::kTabSlots) || taken.contains(tab->tabIndex))
            continue;
        taken.insert(tab->tabIndex);
        if (TabContentView *content = w.tabs().getTabContentByIndex(tab->tabIndex))
            content->setArrScreenSaved(tab->arrScreenSaved);
    }
}

void MainWinLayoutStore::saveSetting()
{
    const bool fullScreen = w.isFullscreenMode() || (w.windowState() & Qt::WindowFullScreen);
    w.mainSetting()->isFullScreen = fullScreen;
    // A window in full screen (or zoomed) keeps the frame it comes back to.
    w.mainSetting()->mainRect = QRectF(fullScreen || w.isMaximized() ? w.normalGeometry() : w.geometry());
    w.mainSetting()->arrayTab.clear();
    if (!w.tabs().customSegmentCtr())
        return;
    for (CustomTab *tab : w.tabs().customSegmentCtr()->getCurrentArrayTab()) {
        if (tab->isSelected())
            w.mainSetting()->selectedTabIndex = tab->tabIndex();
        std::shared_ptr<TabSetting> record = w.tabs().collectTab(tab->tabIndex());
        record->tabIndex = tab->tabIndex();
        record->tabName = tab->getLabel();
        w.mainSetting()->arrayTab.append(record);
    }
}

bool MainWinLayoutStore::updateMainWinSetting(bool all)
{
    const std::optional<QFileDevice::FileError> failure = saveMainWinSetting(all);
    if (all && failure)
        showSaveFailure(*failure);
    return !failure;
}

std::optional<QFileDevice::FileError> MainWinLayoutStore::saveMainWinSetting(bool all)
{
    SettingInfo *store = SettingInfo::existingSettingInfo();
    if (store) {
        if (!store->isSavePassword())
            store->setPassword(QString());
        if (!store->isSaveUsername())
            store->setUsername(QString());
    }
    // Each step writes the settings file whole; a write that fails keeps the
    // file as it was and leaves that step's part unsaved, even when a later
    // write succeeds. The first failure of this save is told (a failure of
    // an earlier save is not this one's).
    const quint64 failedBefore = store ? store->saveFailures().count : 0;
    std::optional<QFileDevice::FileError> failure;
    const auto checkWrite = [store, failedBefore, &failure] {
        if (!store || failure)
            return;
        if (const SettingInfo::SaveFailures now = store->saveFailures(); now.count != failedBefore)
            failure = now.lastKind;
    };
    if (w.delegate())
        w.delegate()->updateLoginWinSetting(all);
    if (all) {
        checkWrite();
        // Before the store is written: the automatic settlement's choice not
        // to be warned again of locked positions, made in this run.
        positionRequests().saveAmountSpecifiedSetting(true);
        saveSetting();
        OrderSettings::save();
        checkWrite();
        if (w.delegate())
            w.delegate()->saveWindowAreaSettings();
        checkWrite();
        DesignSettingData::save();
        checkWrite();
        OrderDialogsSetting::saveSetting();
        checkWrite();
        if (w.delegate())
            w.delegate()->saveSetting();
        checkWrite();
        return failure;
    }
    if (!store)
        return std::nullopt;
    store->setDataWasBackup(false);
    if (store->saveSettingsToFile())
        return std::nullopt;
    return store->saveFailures().lastKind;
}

QString MainWinLayoutStore::saveFailureText(QFileDevice::FileError kind)
{
    // (The system's own words of the failure are in the log already.)
    writeLog(QStringLiteral("Save error: "), QStringLiteral("the settings were not saved"), true);
    QString reason = fileErrorReason(kind);
    if (reason.isEmpty())
        reason = localizedString(QStringLiteral("ERR_FILE_NOT_WRITTEN"));
    return platform::format(localizedString(QStringLiteral("ERR_SETTING_FILE_NOT_SAVED")), reason);
}

void MainWinLayoutStore::showSaveFailure(QFileDevice::FileError kind)
{
    AlertDlgCtrl box(localizedString(QStringLiteral("ERR_TITLE")), saveFailureText(kind),
                     localizedString(QStringLiteral("TITLE_OK")));
    box.loadWindow();
    box.showAlertWindow(&w);
}

bool MainWinLayoutStore::endWithoutSaving(QFileDevice::FileError kind, Ending ending)
{
    struct Words
    {
        const char *question;
        const char *go;
        const char *stay;
        const char *wentLog;
        const char *stayedLog;
    };
    const Words words = ending == Ending::Quit
        ? Words{"ERR_SETTING_QUIT_WITHOUT_SAVING", "ERR_SETTING_QUIT_WITHOUT_SAVING_OK",
                "ERR_SETTING_QUIT_WITHOUT_SAVING_STAY", "quit without saving", "not quit, to save again"}
        : Words{"ERR_SETTING_LOGOUT_WITHOUT_SAVING", "ERR_SETTING_LOGOUT_WITHOUT_SAVING_OK",
                "ERR_SETTING_LOGOUT_WITHOUT_SAVING_STAY", "logged out without saving", "not logged out, to save again"};
    const auto text = [](const char *key) { return localizedString(QString::fromLatin1(key)); };
    ConfirmDlgCtrl box(text("ERR_TITLE"), saveFailureText(kind) + QStringLiteral("\n\n") + text(words.question),
                       text(words.go), text(words.stay));
    // Staying is what keeps the settings: a Return or Escape stays.
    box.setFirstFocusControl(ConfirmDlgCtrl::FocusCancel);
    box.loadWindow();
    box.showConfirmWindow(&w);
    const bool go = box.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
    writeLog(QStringLiteral("Save error: "), QString::fromLatin1(go ? words.wentLog : words.stayedLog), true);
    return go;
}

void MainWinLayoutStore::logOutThen(int timeoutMs, std::function<void()> then)
{
    w.performLogOut();
    if (!m_logoutQueued || m_logoutEnded) {
        if (then)
            then();
        return;
    }
    m_afterLogout.append(std::move(then));
    auto *wait = new QTimer(&w);
    wait->setSingleShot(true);
    QObject::connect(wait, &QTimer::timeout, &w, [this, wait] {
        wait->deleteLater();
        if (m_afterLogout.isEmpty())
            return;
        writeLog(QStringLiteral("Logout: "), QStringLiteral("no answer from the service; not waited for"), true);
        // Whatever the service does now, the client is done with it.
        m_logoutStop.request_stop();
        logoutFinished();
    });
    logOutWaits().removeAll(nullptr);
    logOutWaits().append(wait);
    if (!g_logOutWaitHeld)
        wait->start(qMax(0, timeoutMs));
}

void MainWinCtr::holdLogOutWaitForTesting(bool hold)
{
    g_logOutWaitHeld = hold;
}

void MainWinCtr::reachLogOutWaitForTesting()
{
    for (const QPointer<QTimer> &wait : std::exchange(logOutWaits(), {}))
        if (wait)
            wait->start(0);
}

bool MainWinLayoutStore::isLoggingOut() const
{
    return m_logoutQueued && !m_logoutEnded;
}

void MainWinLayoutStore::logoutFinished()
{
    m_logoutEnded = true;
    const QList<std::function<void()>> waiting = std::exchange(m_afterLogout, {});
    for (const std::function<void()> &then : waiting)
        if (then)
            then();
}

void MainWinLayoutStore::closeAndRestart()
{
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_LOGOUT);
    emptyMainWin();
    m_closing = true;
    w.close();
    MainWinCtr *window = &w;
    logOutThen(MainWinCtr::kLogOutWaitMs, [window] {
        if (window->delegate())
            window->delegate()->restartApp();
    });
}

void MainWinLayoutStore::logoutConfirmDlgDoneWithSaving(bool save)
{
    // The logout's marks go into the file with the save; put back if the
    // user stays.
    SettingInfo *store = SettingInfo::existingSettingInfo();
    struct Marks
    {
        bool autoLogin = false;
        bool dataWasBackup = false;
        bool saveTmpUserPass = false;
    };
    Marks before;
    if (store) {
        before = {store->isAutoLogin(), store->dataWasBackup(), store->isSaveTmpUserPass()};
        store->setIsAutoLogin(false);
        store->setDataWasBackup(false);
        store->setIsSaveTmpUserPass(false);
    }
    // Saved before the logout goes out: settings that were to be saved and
    // could not be let the user stay logged in (to free space and log out
    // again) unless they choose to log out without them.
    const std::optional<QFileDevice::FileError> failure = saveMainWinSetting(save);
    if (save && failure && !endWithoutSaving(*failure, Ending::Logout)) {
        if (store) {
            store->setIsAutoLogin(before.autoLogin);
            store->setDataWasBackup(before.dataWasBackup);
            store->setIsSaveTmpUserPass(before.saveTmpUserPass);
        }
        return;
    }
    w.performLogOut();
    closeAndRestart();
}

void MainWinLayoutStore::resetToDefaultSetting()
{
    platform::runOnMain(&w, [this] {
        w.performLogOut();
        if (SettingInfo *store = SettingInfo::existingSettingInfo()) {
            store->setIsAutoLogin(true);
            store->setDataWasBackup(false);
            store->setIsDefaultSetting(true);
            store->setIsInitialMenuClicked(true);
            store->saveSettingsToFile();
            store->setIsSaveIncludeLockPosition(false);
        }
        closeAndRestart();
    });
}

void MainWinLayoutStore::emptyMainWin()
{
    if (!w.tabs().customSegmentCtr())
        return;
    for (CustomTab *tab : w.tabs().customSegmentCtr()->getCurrentArrayTab()) {
        TabContentView *content = w.tabs().getTabContentByIndex(tab->tabIndex());
        if (!content)
            continue;
        const QList<ScreenInfoPtr> entries = content->arrScreenInfo();
        for (const ScreenInfoPtr &entry : entries)
            if (TabContentView::checkNotNullScreenInfo(entry.get()) && !entry->screen->screenSetting()->isMDI)
                if (SwitcherWindowCtr *window = entry->screen->switcherWindow())
                    if (QWidget *detached = window->window(); detached && detached->isVisible())
                        detached->close();
    }
}

MainWinLayoutStore::DefaultLayout MainWinLayoutStore::defaultLayoutOfFirm(const QString &firm)
{
    return firm == QLatin1String("ZRM") ? DefaultLayout::ZRM : DefaultLayout::Standard;
}

std::shared_ptr<MainWinSetting> MainWinLayoutStore::defaultMainWinSetting(DefaultLayout layout)
{
    using K = ScreenKind;
    auto setting = MainWinSetting::initWithDefault();
    const QString name = localizedString(QStringLiteral("MW_tabDefault"));
    switch (layout) {
    case DefaultLayout::Standard:
        break;
    case DefaultLayout::ZRM:
        setting->arrayTab = {tabWithScreens(
            0, name, {K::RatePanel, K::Chart, K::OrderList, K::PositionAndOrderList, K::PositionSummary})};
        break;
    case DefaultLayout::Brisvel: {
        const QString second = nextCopyName(name);
        setting->arrayTab = {
            tabWithScreens(0, name, {K::RatePanel, K::PositionAndOrderList, K::PositionSummary, K::Chart, K::News}),
            tabWithScreens(1, second, {K::PositionAndOrderList, K::PositionSummary, K::OrderList, K::MarginStatus}),
            tabWithScreens(2, nextCopyName(second), {K::RateList, K::Chart, K::Chart, K::Chart})};
        break;
    }
    }
    return setting;
}

std::shared_ptr<MainWinSetting> MainWinLayoutStore::defaultMainWinSetting()
{
    return defaultMainWinSetting(defaultLayoutOfFirm(QString::fromUtf8(BuildConfig::firm)));
}

void MainWinLayoutStore::initSubScreenFromDefault(DefaultLayout layout)
{
    switch (layout) {
    case DefaultLayout::Standard:
        initSubScreenFromDefault();
        break;
    case DefaultLayout::ZRM:
        initSubScreenFromDefaultForZRM();
        break;
    case DefaultLayout::Brisvel:
        initSubScreenFromDefaultForBrisvel();
        break;
    }
}

// The screens of a default layout: each shown record the rule gives a
// rectangle takes it and becomes a new screen of its type in the record's
// slot (the rectangles are rounded when the screens are added); a record
// without one is left unbuilt. With checkLimits a screen the tab may not take
// brings the one it has forward instead.
void MainWinLayoutStore::placeDefaultScreens(const std::shared_ptr<TabSetting> &tab,
                                             const std::function<std::optional<QRectF>(SettingScreen &)> &rectOf,
                                             bool checkLimits) const
{
    if (!tab)
        return;
    const quint64 slot = tab->tabIndex;
    for (const std::shared_ptr<SettingScreen> &record : shownRecords(tab)) {
        const std::optional<QRectF> rect = rectOf(*record);
        if (!rect)
            continue;
        const int type = record->screenType;
        if (checkLimits && w.tabs().checkExistEnoughScreen(type, slot)) {
            w.tabs().refocusedScreen(type, slot);
            continue;
        }
        record->rectMDI = *rect;
        if (NSBaseViewController *screen = w.tabs().makeScreen(type))
            w.tabs().addChildScreen(screen, slot, record);
    }
    // The fractions are the same at every font size; the lists' rows are not.
    if (TabContentView *content = w.tabs().getTabContentByIndex(slot))
        content->fitFramesToTheirScreens();
}

// The standard layout, on each tab's content area: the rate panel over the
// top 40 %; below it the left 55 % holds the order list over the positions
// and orders, the right 45 % the rate list over the position summary. The
// fractions are single-precision.
void MainWinLayoutStore::initSubScreenFromDefault()
{
    const QList<std::shared_ptr<TabSetting>> tabs = w.mainSetting()->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs) {
        if (!tab)
            continue;
        const auto [W, H] = areaOf(w.tabs().getTabContentByIndex(tab->tabIndex));
        placeDefaultScreens(
            tab,
            [W, H](SettingScreen &record) -> std::optional<QRectF> {
                switch (ScreenKind(record.screenType)) {
                case ScreenKind::RatePanel:
                    return QRectF(0, 0, W, 0.4f * H);
                case ScreenKind::OrderList:
                    return QRectF(0, 0.4f * H, 0.55f * W, 0.22f * H);
                case ScreenKind::PositionAndOrderList:
                    return QRectF(0, 0.4f * H + 0.22f * H, 0.55f * W, 0.38f * H);
                case ScreenKind::RateList:
                    return QRectF(0.55f * W, 0.4f * H, 0.45f * W, 0.35f * H);
                case ScreenKind::PositionSummary:
                    return QRectF(0.55f * W, 0.4f * H + 0.35f * H, 0.45f * W, 0.25f * H);
                case ScreenKind::Chart:
                    // No chart is made; the record gets a default chart setting.
                    record.localSetting = ChartSettingsInfo::initWithDefault();
                    return std::nullopt;
                default:
                    return std::nullopt;
                }
            },
            true);
    }
}

void MainWinLayoutStore::initSubScreenFromDefaultForZRM()
{
    const QList<std::shared_ptr<TabSetting>> tabs = w.mainSetting()->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs)
        initSubScreenForZRM(tab);
}

// The firm ZRM's, on the tab's content area: the rate panel over a chart on
// the left 48 %; the order list, the positions and orders and the position
// summary on the right.
void MainWinLayoutStore::initSubScreenForZRM(const std::shared_ptr<TabSetting> &tab)
{
    if (!tab)
        return;
    const auto [W, H] = areaOf(w.tabs().getTabContentByIndex(tab->tabIndex));
    placeDefaultScreens(
        tab,
        [W, H](SettingScreen &record) -> std::optional<QRectF> {
            switch (ScreenKind(record.screenType)) {
            case ScreenKind::RatePanel:
                return QRectF(0, 0, 0.48f * W, 0.6f * H);
            case ScreenKind::Chart:
                return QRectF(0, 0.6f * H, 0.48f * W, 0.4f * H);
            case ScreenKind::OrderList:
                return QRectF(0.48f * W, 0, 0.52f * W, 0.25f * H);
            case ScreenKind::PositionAndOrderList:
                return QRectF(0.48f * W, 0.25f * H, 0.52f * W, 0.5f * H);
            case ScreenKind::PositionSummary:
                return QRectF(0.48f * W, 0.25f * H + 0.5f * H, 0.52f * W, 0.25f * H);
            default:
                return std::nullopt;
            }
        },
        false);
}

void MainWinLayoutStore::initSubScreenFromDefaultForBrisvel()
{
    const QList<std::shared_ptr<TabSetting>> tabs = w.mainSetting()->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs) {
        if (!tab)
            continue;
        switch (tab->tabIndex) {
        case 0:
            initSubScreen1ForBrisvel(tab);
            break;
        case 1:
            initSubScreen2ForBrisvel(tab);
            break;
        case 2:
            initSubScreen3ForBrisvel(tab);
            break;
        default:
            break;
        }
    }
}

// Brisvel's tabs take their fractions of the main window's tab view.
void MainWinLayoutStore::initSubScreen1ForBrisvel(const std::shared_ptr<TabSetting> &tab)
{
    const auto [W, H] = areaOf(w.tabView());
    const float w2 = 0.5f * W;
    placeDefaultScreens(
        tab,
        [w2, H](SettingScreen &record) -> std::optional<QRectF> {
            switch (ScreenKind(record.screenType)) {
            case ScreenKind::RatePanel:
                return QRectF(0, 0, w2, 0.4f * H);
            case ScreenKind::PositionAndOrderList:
                return QRectF(0, 0.4f * H, w2, 0.35f * H);
            case ScreenKind::PositionSummary:
                return QRectF(0, 0.4f * H + 0.35f * H, w2, 0.25f * H);
            case ScreenKind::Chart:
                return QRectF(w2, 0, w2, 0.55f * H);
            case ScreenKind::News:
                return QRectF(w2, 0.55f * H, w2, 0.45f * H);
            default:
                return std::nullopt;
            }
        },
        false);
}

void MainWinLayoutStore::initSubScreen2ForBrisvel(const std::shared_ptr<TabSetting> &tab)
{
    const auto [W, H] = areaOf(w.tabView());
    const float w2 = 0.5f * W;
    placeDefaultScreens(
        tab,
        [w2, W, H](SettingScreen &record) -> std::optional<QRectF> {
            switch (ScreenKind(record.screenType)) {
            case ScreenKind::PositionAndOrderList:
                return QRectF(0, 0, W, 0.45f * H);
            case ScreenKind::PositionSummary:
                return QRectF(0, 0.45f * H, w2, 0.3f * H);
            case ScreenKind::OrderList:
                return QRectF(0, 0.45f * H + 0.3f * H, w2, 0.25f * H);
            case ScreenKind::MarginStatus:
                return QRectF(w2, 0.45f * H, w2, 0.55f * H);
            default:
                return std::nullopt;
            }
        },
        false);
}

// The rate list and up to three charts, placed by their number among the
// shown chart records; from the fourth chart on none is built.
void MainWinLayoutStore::initSubScreen3ForBrisvel(const std::shared_ptr<TabSetting> &tab)
{
    const auto [W, H] = areaOf(w.tabView());
    const float w2 = 0.5f * W;
    int charts = 0;
    placeDefaultScreens(
        tab,
        [&charts, w2, H](SettingScreen &record) -> std::optional<QRectF> {
            if (record.screenType == int(ScreenKind::RateList))
                return QRectF(0, 0, w2, 0.46f * H);
            if (record.screenType != int(ScreenKind::Chart))
                return std::nullopt;
            switch (charts++) {
            case 0:
                return QRectF(0, 0.46f * H, w2, 0.54f * H);
            case 1:
                return QRectF(w2, 0, w2, 0.46f * H);
            case 2:
                return QRectF(w2, 0.46f * H, w2, 0.54f * H);
            default:
                return std::nullopt;
            }
        },
        false);
}
