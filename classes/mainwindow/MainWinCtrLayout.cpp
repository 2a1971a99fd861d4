// The main window's layout: building every tab's screens from the layout
// record at start (or the default layout), collecting the record again, the
// central save of all settings, logout and the reset to defaults.
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include "BuildConfig.h"
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/TextHelpers.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/TabSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinCtrTabSide_p.h"
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabContentView.h"
#include "platform/Cancellation.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"

namespace {

const QString kLogoutNotification = QStringLiteral("NOTIFICATION_LOGOUT");

// A tab record of default screens of these types, in this order.
std::shared_ptr<TabSetting> tabWithScreens(quint64 tabIndex, const QString &name, std::initializer_list<int> types)
{
    auto tab = TabSetting::initWithDefault();
    tab->tabIndex = tabIndex;
    tab->tabName = name;
    tab->arrayScreen.clear();
    for (int type : types) {
        auto screen = SettingScreen::initWithDefault();
        screen->screenType = type;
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

// ---------------------------------------------------------------------------
// Restoring at start

void MainWinCtr::loadSetting()
{
    TabSide &side = TabSide::of(this);
    // The tab view takes its size before screens are placed on fractions of it.
    layoutBars();
    side.sizeTabContentsToTabView();
    if (m_mainSetting->selectedTabIndex < quint64(kTabSlots))
        selectTabViewItemAtIndex(int(m_mainSetting->selectedTabIndex));
    side.sizeTabContentsToTabView();

    SettingInfo *store = SettingInfo::existingSettingInfo();
    if (store && store->isDefaultSetting()) {
        initSubScreenFromDefault(defaultLayoutOfFirm(QString::fromUtf8(BuildConfig::firm)));
        store->setIsDefaultSetting(false);
        store->saveSettingsToFile();
    } else {
        initSubScreenFromSetting();
        loadScreenSavedFromSetting();
    }
    changeTooltip();
    if (m_customSegmentCtr)
        m_customSegmentCtr->changeTooltip();
    m_isLoadedFromSetting = false;
}

void MainWinCtr::initSubScreenFromSetting()
{
    // A damaged record may name a slot twice: the strip shows the first tab
    // of a slot, so only its screens are built.
    QSet<quint64> built;
    const QList<std::shared_ptr<TabSetting>> tabs = m_mainSetting->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs) {
        if (!tab || tab->tabIndex >= quint64(kTabSlots) || built.contains(tab->tabIndex))
            continue;
        built.insert(tab->tabIndex);
        TabSide::of(this).buildScreens(tab, tab->tabIndex);
    }
}

void MainWinCtr::loadScreenSavedFromSetting()
{
    QSet<quint64> taken;
    for (const std::shared_ptr<TabSetting> &tab : m_mainSetting->arrayTab) {
        if (!tab || tab->tabIndex >= quint64(kTabSlots) || taken.contains(tab->tabIndex))
            continue;
        taken.insert(tab->tabIndex);
        if (TabContentView *content = getTabContentByIndex(tab->tabIndex))
            content->setArrScreenSaved(tab->arrScreenSaved);
    }
}

// ---------------------------------------------------------------------------
// Collecting the layout

void MainWinCtr::saveSetting()
{
    const bool fullScreen = isFullscreenMode() || (windowState() & Qt::WindowFullScreen);
    m_mainSetting->isFullScreen = fullScreen;
    // A window in full screen (or zoomed) keeps the frame it comes back to.
    m_mainSetting->mainRect = QRectF(fullScreen || isMaximized() ? normalGeometry() : geometry());
    m_mainSetting->arrayTab.clear();
    if (!m_customSegmentCtr)
        return;
    for (CustomTab *tab : m_customSegmentCtr->getCurrentArrayTab()) {
        if (tab->isSelected())
            m_mainSetting->selectedTabIndex = tab->tabIndex();
        std::shared_ptr<TabSetting> record = TabSide::of(this).collectTab(tab->tabIndex());
        record->tabIndex = tab->tabIndex();
        record->tabName = tab->getLabel();
        m_mainSetting->arrayTab.append(record);
    }
}

// ---------------------------------------------------------------------------
// The central save, logout, reset

void MainWinCtr::updateMainWinSetting(bool all)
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
    // write succeeds. The first failure is told.
    QString failure;
    const auto checkWrite = [store, &failure] {
        if (store && failure.isEmpty())
            failure = store->lastSaveError();
    };
    if (m_delegate)
        m_delegate->updateLoginWinSetting(all);
    if (all) {
        checkWrite();
        saveSetting();
        OrderSettings::save();
        checkWrite();
        if (m_delegate)
            m_delegate->saveWindowAreaSettings();
        checkWrite();
        DesignSettingData::save();
        checkWrite();
        OrderDialogsSetting::saveSetting();
        checkWrite();
        if (m_delegate)
            m_delegate->saveSetting();
        checkWrite();
        if (!failure.isEmpty())
            showSaveFailure(failure);
    } else if (store) {
        store->setDataWasBackup(false);
        store->saveSettingsToFile();
    }
}

void MainWinCtr::showSaveFailure(const QString &reason)
{
    writeLog(QStringLiteral("Save error: "), QStringLiteral("the settings were not saved"), true);
    AlertDlgCtrl box(localizedString(QStringLiteral("ERR_TITLE")),
                     platform::format(localizedString(QStringLiteral("ERR_SETTING_FILE_NOT_SAVED")), reason),
                     localizedString(QStringLiteral("TITLE_OK")));
    box.loadWindow();
    box.showAlertWindow(this);
}

void MainWinCtr::saveAllSettings() { updateMainWinSetting(true); }

void MainWinCtr::performLogOut()
{
    WebService *service = m_deps.service;
    if (!service)
        return;
    if (!platform::isMainThread()) {
        platform::runOnMain(this, [this] { performLogOut(); });
        return;
    }
    TabSide &side = TabSide::of(this);
    // A session logs out once, whichever ways out ask for it.
    if (std::exchange(side.logoutQueued, true))
        return;
    if (!side.logoutQueue)
        side.logoutQueue = std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.LogOut"));
    // The outcome is not looked at: the program goes on as if logged out.
    side.logoutQueue->async([this, service, stop = side.logoutStop.get_token()] {
        {
            const platform::CancelScope scope(stop);
            NSCustomResult errorMsg;
            service->logout(errorMsg);
        }
        // The window drains this queue before it goes: it is still there.
        platform::runOnMain(this, [this] { TabSide::of(this).logoutFinished(); });
    });
}

void MainWinCtr::logOutThen(int timeoutMs, std::function<void()> then)
{
    performLogOut();
    TabSide &side = TabSide::of(this);
    if (!side.logoutQueued || side.logoutEnded) {
        if (then)
            then();
        return;
    }
    side.afterLogout.append(std::move(then));
    QTimer::singleShot(qMax(0, timeoutMs), this, [this] {
        TabSide &s = TabSide::of(this);
        if (s.afterLogout.isEmpty())
            return;
        writeLog(QStringLiteral("Logout: "), QStringLiteral("no answer from the service; not waited for"), true);
        // Whatever the service does now, the client is done with it.
        s.logoutStop.request_stop();
        s.logoutFinished();
    });
}

bool MainWinCtr::isLoggingOut() const
{
    return m_tabSide && m_tabSide->logoutQueued && !m_tabSide->logoutEnded;
}

void MainWinCtr::TabSide::logoutFinished()
{
    logoutEnded = true;
    const QList<std::function<void()>> waiting = std::exchange(afterLogout, {});
    for (const std::function<void()> &then : waiting)
        if (then)
            then();
}

void MainWinCtr::quitApplication(bool saveSettings, std::function<void()> quit)
{
    if (m_closing)
        return;
    updateMainWinSetting(saveSettings);
    performLogOut();
    // The window goes at once; the push session stops with it.
    m_closing = true;
    close();
    logOutThen(kLogOutWaitMs, std::move(quit));
}

void MainWinCtr::TabSide::closeAndRestart()
{
    platform::NotificationCenter::defaultCenter().postNotificationName(kLogoutNotification);
    w->emptyMainWin();
    w->m_closing = true;
    w->close();
    MainWinCtr *window = w;
    w->logOutThen(kLogOutWaitMs, [window] {
        if (window->m_delegate)
            window->m_delegate->restartApp();
    });
}

void MainWinCtr::logoutConfirmDlgDoneWithSaving(bool save)
{
    performLogOut();
    if (SettingInfo *store = SettingInfo::existingSettingInfo()) {
        store->setIsAutoLogin(false);
        store->setDataWasBackup(false);
        store->setIsSaveTmpUserPass(false);
    }
    updateMainWinSetting(save);
    TabSide::of(this).closeAndRestart();
}

void MainWinCtr::resetToDefaultSetting()
{
    platform::runOnMain(this, [this] {
        performLogOut();
        if (SettingInfo *store = SettingInfo::existingSettingInfo()) {
            store->setIsAutoLogin(true);
            store->setDataWasBackup(false);
            store->setIsDefaultSetting(true);
            store->setIsInitialMenuClicked(true);
            store->saveSettingsToFile();
            store->setIsSaveIncludeLockPosition(false);
        }
        TabSide::of(this).closeAndRestart();
    });
}

void MainWinCtr::emptyMainWin()
{
    if (!m_customSegmentCtr)
        return;
    for (CustomTab *tab : m_customSegmentCtr->getCurrentArrayTab()) {
        TabContentView *content = getTabContentByIndex(tab->tabIndex());
        if (!content)
            continue;
        const QList<ScreenInfoPtr> entries = content->arrScreenInfo();
        for (const ScreenInfoPtr &entry : entries)
            if (TabContentView::checkNotNullScreenInfo(entry.get()) && !entry->screen->screenSetting()->isMDI)
                if (SwitcherWindowCtr *window = entry->screen->switcherWindow())
                    if (QWidget *w = window->window(); w && w->isVisible())
                        w->close();
    }
}

// ---------------------------------------------------------------------------
// Default layouts

MainWinCtr::DefaultLayout MainWinCtr::defaultLayoutOfFirm(const QString &firm)
{
    return firm == QLatin1String("ZRM") ? DefaultLayout::ZRM : DefaultLayout::Standard;
}

std::shared_ptr<MainWinSetting> MainWinCtr::defaultMainWinSetting(DefaultLayout layout)
{
    auto setting = MainWinSetting::initWithDefault();
    const QString name = localizedString(QStringLiteral("MW_tabDefault"));
    switch (layout) {
    case DefaultLayout::Standard: break;
    case DefaultLayout::ZRM:
        setting->arrayTab = {tabWithScreens(0, name, {4, 2, 0, 1, 9})};
        break;
    case DefaultLayout::Brisvel: {
        const QString second = nextCopyName(name);
        setting->arrayTab = {tabWithScreens(0, name, {4, 1, 9, 2, 10}), tabWithScreens(1, second, {1, 9, 0, 5}),
                             tabWithScreens(2, nextCopyName(second), {3, 2, 2, 2})};
        break;
    }
    }
    return setting;
}

std::shared_ptr<MainWinSetting> MainWinCtr::defaultMainWinSetting()
{
    return defaultMainWinSetting(defaultLayoutOfFirm(QString::fromUtf8(BuildConfig::firm)));
}

void MainWinCtr::initSubScreenFromDefault(DefaultLayout layout)
{
    switch (layout) {
    case DefaultLayout::Standard: initSubScreenFromDefault(); break;
    case DefaultLayout::ZRM: initSubScreenFromDefaultForZRM(); break;
    case DefaultLayout::Brisvel: initSubScreenFromDefaultForBrisvel(); break;
    }
}

// The screens of a default layout: each shown record the rule gives a
// rectangle takes it and becomes a new screen of its type in the record's
// slot (the rectangles are rounded when the screens are added); a record
// without one is left unbuilt. With checkLimits a screen the tab may not take
// brings the one it has forward instead.
void MainWinCtr::TabSide::placeDefaultScreens(const std::shared_ptr<TabSetting> &tab,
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
        if (checkLimits && w->checkExistEnoughScreen(type, slot)) {
            w->refocusedScreen(type, slot);
            continue;
        }
        record->rectMDI = *rect;
        if (NSBaseViewController *screen = newScreen(type))
            w->addChildScreen(screen, slot, record);
    }
}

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

// The standard layout, on each tab's content area: the rate panel over the
// top 40 %; below it the left 55 % holds the order list over the positions
// and orders, the right 45 % the rate list over the position summary. The
// fractions are single-precision.
void MainWinCtr::initSubScreenFromDefault()
{
    const QList<std::shared_ptr<TabSetting>> tabs = m_mainSetting->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs) {
        if (!tab)
            continue;
        const auto [W, H] = areaOf(getTabContentByIndex(tab->tabIndex));
        TabSide::of(this).placeDefaultScreens(tab, [W = W, H = H](SettingScreen &record) -> std::optional<QRectF> {
            switch (record.screenType) {
            case 4: return QRectF(0, 0, W, 0.4f * H);
            case 0: return QRectF(0, 0.4f * H, 0.55f * W, 0.22f * H);
            case 1: return QRectF(0, 0.4f * H + 0.22f * H, 0.55f * W, 0.38f * H);
            case 3: return QRectF(0.55f * W, 0.4f * H, 0.45f * W, 0.35f * H);
            case 9: return QRectF(0.55f * W, 0.4f * H + 0.35f * H, 0.45f * W, 0.25f * H);
            case 2:
                // No chart is made; the record gets a default chart setting.
                record.localSetting = ChartSettingsInfo::initWithDefault();
                return std::nullopt;
            default: return std::nullopt;
            }
        }, true);
    }
}

void MainWinCtr::initSubScreenFromDefaultForZRM()
{
    const QList<std::shared_ptr<TabSetting>> tabs = m_mainSetting->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs)
        initSubScreenForZRM(tab);
}

// The firm ZRM's, on the tab's content area: the rate panel over a chart on
// the left 48 %; the order list, the positions and orders and the position
// summary on the right.
void MainWinCtr::initSubScreenForZRM(const std::shared_ptr<TabSetting> &tab)
{
    if (!tab)
        return;
    const auto [W, H] = areaOf(getTabContentByIndex(tab->tabIndex));
    TabSide::of(this).placeDefaultScreens(tab, [W = W, H = H](SettingScreen &record) -> std::optional<QRectF> {
        switch (record.screenType) {
        case 4: return QRectF(0, 0, 0.48f * W, 0.6f * H);
        case 2: return QRectF(0, 0.6f * H, 0.48f * W, 0.4f * H);
        case 0: return QRectF(0.48f * W, 0, 0.52f * W, 0.25f * H);
        case 1: return QRectF(0.48f * W, 0.25f * H, 0.52f * W, 0.5f * H);
        case 9: return QRectF(0.48f * W, 0.25f * H + 0.5f * H, 0.52f * W, 0.25f * H);
        default: return std::nullopt;
        }
    }, false);
}

void MainWinCtr::initSubScreenFromDefaultForBrisvel()
{
    const QList<std::shared_ptr<TabSetting>> tabs = m_mainSetting->arrayTab;
    for (const std::shared_ptr<TabSetting> &tab : tabs) {
        if (!tab)
            continue;
        switch (tab->tabIndex) {
        case 0: initSubScreen1ForBrisvel(tab); break;
        case 1: initSubScreen2ForBrisvel(tab); break;
        case 2: initSubScreen3ForBrisvel(tab); break;
        default: break;
        }
    }
}

// Brisvel's tabs take their fractions of the main window's tab view.
void MainWinCtr::initSubScreen1ForBrisvel(const std::shared_ptr<TabSetting> &tab)
{
    const auto [W, H] = areaOf(m_tabView);
    const float w2 = 0.5f * W;
    TabSide::of(this).placeDefaultScreens(tab, [w2, H = H](SettingScreen &record) -> std::optional<QRectF> {
        switch (record.screenType) {
        case 4: return QRectF(0, 0, w2, 0.4f * H);
        case 1: return QRectF(0, 0.4f * H, w2, 0.35f * H);
        case 9: return QRectF(0, 0.4f * H + 0.35f * H, w2, 0.25f * H);
        case 2: return QRectF(w2, 0, w2, 0.55f * H);
        case 10: return QRectF(w2, 0.55f * H, w2, 0.45f * H);
        default: return std::nullopt;
        }
    }, false);
}

void MainWinCtr::initSubScreen2ForBrisvel(const std::shared_ptr<TabSetting> &tab)
{
    const auto [W, H] = areaOf(m_tabView);
    const float w2 = 0.5f * W;
    TabSide::of(this).placeDefaultScreens(tab, [w2, W = W, H = H](SettingScreen &record) -> std::optional<QRectF> {
        switch (record.screenType) {
        case 1: return QRectF(0, 0, W, 0.45f * H);
        case 9: return QRectF(0, 0.45f * H, w2, 0.3f * H);
        case 0: return QRectF(0, 0.45f * H + 0.3f * H, w2, 0.25f * H);
        case 5: return QRectF(w2, 0.45f * H, w2, 0.55f * H);
        default: return std::nullopt;
        }
    }, false);
}

// The rate list and up to three charts, placed by their number among the
// shown chart records; from the fourth chart on none is built.
void MainWinCtr::initSubScreen3ForBrisvel(const std::shared_ptr<TabSetting> &tab)
{
    const auto [W, H] = areaOf(m_tabView);
    const float w2 = 0.5f * W;
    int charts = 0;
    TabSide::of(this).placeDefaultScreens(tab, [&charts, w2, H = H](SettingScreen &record) -> std::optional<QRectF> {
        if (record.screenType == 3)
            return QRectF(0, 0, w2, 0.46f * H);
        if (record.screenType != 2)
            return std::nullopt;
        switch (charts++) {
        case 0: return QRectF(0, 0.46f * H, w2, 0.54f * H);
        case 1: return QRectF(w2, 0, w2, 0.46f * H);
        case 2: return QRectF(w2, 0.46f * H, w2, 0.54f * H);
        default: return std::nullopt;
        }
    }, false);
}
