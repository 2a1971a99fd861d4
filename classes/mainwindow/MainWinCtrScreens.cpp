// The screen types of the main window: queries about open screens, adding a
// screen to a tab, the open commands of the menu and the toolbar, charts,
// and the toolbar's order and quick-order actions.
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QThread>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/WindowRegistry.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuickOrderSetting.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/CustomTab.h"
#include "mainwindow/HoverButton.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/HistoryRequests.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/ShellRequests.h"
#include "mainwindow/TabContentView.h"
#include "platform/MainThread.h"
#include "push/DataProvider.h"
#include "ui/theme/ThemeUtils.h"

namespace {

// An injected registry wins over the shared one. The null test sits here so that no query has to
// repeat it.
WindowRegistry &registryOf(WindowRegistry *registry)
{
    return registry ? *registry : WindowRegistry::shared();
}

// Halves away from zero, as the layout records are stored.
double roundHalfAway(double v)
{
    return std::round(v);
}

} // namespace

// ---------------------------------------------------------------------------
// Queries

bool MainWinCtr::checkExistScreen(int screenType)
{
    // Reads a snapshot of the registry, not the tabs themselves. The second argument is the one
    // difference from checkExistInCurrentScreen, which passes true.
    return registryOf(m_deps.windowRegistry).snapshot()->hasScreen(screenType, false);
}

bool MainWinCtr::checkExistInCurrentScreen(int screenType) const
{
    return registryOf(m_deps.windowRegistry).snapshot()->hasScreen(screenType, true);
}

// Asks the tab content area directly instead of the registry. A slot without one answers false.
bool MainWinCtr::checkExistScreen(int screenType, quint64 tabIndex) const
{
    const TabContentView *tab = getTabContentByIndex(tabIndex);
    return tab && tab->checkExistScreen(screenType);
}

// False has two meanings here: the tab has room for another screen of the type, or the slot has no
// tab content at all. Callers that add a screen on false therefore check for a selected tab first.
bool MainWinCtr::checkExistEnoughScreen(int screenType, quint64 tabIndex)
{
    TabContentView *tab = getTabContentByIndex(tabIndex);
    return tab && tab->checkExistEnoughScreen(screenType);
}

void MainWinCtr::refocusedScreen(int screenType, quint64 tabIndex)
{
    if (TabContentView *tab = getTabContentByIndex(tabIndex))
        tab->refocusedScreen(screenType);
}

// Looks in the tab's own saved records first and in the temporary list after that; the first
// record of the type wins, and null means nothing is remembered. The call can change the tab: a
// found record may be taken out of its list.
std::shared_ptr<SettingScreen> MainWinCtr::getSettingScreenFromArrScreenSavedAtTabIndex(quint64 tabIndex,
                                                                                        int screenType)
{
    if (TabContentView *tab = getTabContentByIndex(tabIndex)) {
        SettingScreenList &saved = tab->arrScreenSaved();
        for (qsizetype i = 0; i < saved.size(); ++i) {
            // A copy of the pointer, not a reference into the list: removeAt below drops the
            // list's share, and the record still has to be returned.
            const std::shared_ptr<SettingScreen> record = saved.at(i);
            if (!record || record->screenType != screenType)
                continue;
            const ScreenType *type = ScreenTypes::find(screenType);
            // A record that is used up, or whose type is not registered, can be handed out once.
            // Other records stay in the list, so the caller then shares the object with it and
            // edits show there too. Removing inside the loop is fine because the function returns
            // right after.
            if (!type || type->keptRecord == ScreenType::KeptRecord::UsedUp)
                saved.removeAt(i);
            return record;
        }
    }
    // Records of this list are returned without being removed, so a second call can find the same
    // one again.
    for (const std::shared_ptr<SettingScreen> &record : std::as_const(tempArrScreenSaved()))
        if (record && record->screenType == screenType)
            return record;
    return nullptr;
}

// Looks at live screens of the selected tab, unlike getSettingScreenFromArrScreenSavedAtTabIndex,
// which looks at remembered records.
std::shared_ptr<SettingScreen> MainWinCtr::getSettingScreenByScreenType(int screenType) const
{
    if (const ScreenInfo *info = getScreenInfoAtTabContent(getSelectedTabContent(), screenType))
        return info->screen->screenSetting();
    return nullptr;
}

// The pointer returned does not own the entry. Use it at once and do not keep it past a change to
// the tab's screens.
ScreenInfo *MainWinCtr::getScreenInfoAtTabContent(TabContentView *tabContent, int screenType) const
{
    if (!tabContent)
        return nullptr;
    // The null check has to stay on the left of the &&, since the right side goes through the
    // entry, its screen and the screen's record.
    for (const ScreenInfoPtr &info : tabContent->arrScreenInfo())
        if (TabContentView::checkNotNullScreenInfo(info.get()) && info->screen->screenSetting()->screenType == screenType)
            return info.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Adding a screen

NSBaseViewController *MainWinCtr::makeScreen(int screenType) const
{
    if (screenType == 2)
        return initChartWithDefaultSetting();
    return ScreenTypes::make(screenType);
}

// Frames a screen and puts it into a tab. With a record, the screen takes the record's type and
// rectangle; with null, a default record is built from the screen's class name and the new frame
// is cascaded. A null screen is ignored.
void MainWinCtr::addChildScreen(NSBaseViewController *screen, quint64 tabIndex, std::shared_ptr<SettingScreen> setting)
{
    if (!screen)
        return;
    if (setting) {
        // The reference makes the rounding land in the caller's record, which a saved list may
        // share. The four values are rounded separately: x 10.5 with width 100.5 becomes 11 and
        // 101, and x -10.5 becomes -11.
        QRectF &r = setting->rectMDI;
        r = QRectF(roundHalfAway(r.x()), roundHalfAway(r.y()), roundHalfAway(r.width()), roundHalfAway(r.height()));
    }
    const MovableViewCtr::Ptr frame = MovableViewCtr::initWithNibName();
    // The screen goes into its frame before the tab is looked up, so that the early return below
    // has an owner to release it.
    frame->setContentCtr(screen);
    TabContentView *tab = getTabContentByIndex(tabIndex);
    if (!tab)
        return; // the frame (and with it the screen) goes
    const ScreenType *type = nullptr;
    bool cascade = false;
    if (!setting) {
        setting = SettingScreen::initWithDefault();
        const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
        const std::shared_ptr<ForegroundSetting> foreground =
            orderSettings ? orderSettings->foregroundSetting() : nullptr;
        setting->isFloatingWindow = foreground && foreground->otherScreen ? MovableViewCtr::kLevelInFront
                                                                           : MovableViewCtr::kLevelNormal;
        // The screen carries no type number at this point, so its type is found by class name. If
        // none matches, the record keeps the type and rectangle of initWithDefault.
        for (const ScreenType &t : ScreenTypes::all())
            if (t.className == screen->nibName())
                type = &t;
        if (type) {
            setting->screenType = type->type;
            // The default size depends on the menu font size. The position is left at 0,0 because
            // cascade is set for such a record.
            const QSize size = type->defaultSize(menuFontSizeIndex());
            setting->rectMDI = QRectF(0, 0, size.width(), size.height());
        }
        cascade = true;
    } else {
        type = ScreenTypes::find(setting->screenType);
    }
    // History screens are cascaded even when they come with a record. While a layout is loaded or
    // a tab is copied this is left out, so that the recorded position counts.
    if (type && type->isHistory && !m_isLoadedFromSetting && !m_isTabCopying)
        cascade = true;
    // The slot can be given as kSelectedTab or as the real index, and both count as selected. The
    // comparison is signed because the selected index is negative when no tab is selected.
    const bool selected = tabIndex == kSelectedTab || qint64(tabIndex) == indexOfSelectedTabViewItem();
    tab->customAddChildView(frame, 1, nullptr, false, setting, cascade, selected);
    // Screens added while a layout loads start unselected, so the last one built does not end up
    // looking active merely by its order.
    if (m_isLoadedFromSetting && frame->isViewLoaded())
        frame->view()->makeViewToSelected(false);
}

// ---------------------------------------------------------------------------
// Open commands

std::shared_ptr<SettingScreen> MainWinCtr::recordForOpening(int screenType)
{
    const ScreenType *type = ScreenTypes::find(screenType);
    if (!type)
        return nullptr;
    // Without the lower bound, an index of -1 would turn into a huge unsigned slot number; slot 0
    // is used instead.
    std::shared_ptr<SettingScreen> record =
        getSettingScreenFromArrScreenSavedAtTabIndex(quint64(qMax(0, indexOfSelectedTabViewItem())), screenType);
    switch (type->opening) {
    case ScreenType::Opening::Remembered:
        return record;
    case ScreenType::Opening::RememberedFloating:
        if (record) {
            const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
            const std::shared_ptr<ForegroundSetting> foreground =
                orderSettings ? orderSettings->foregroundSetting() : nullptr;
            // The window level follows the present foreground setting, not the one in force when
            // the record was saved. It is written into the record itself, so a kept record changes
            // in the saved list as well.
            record->isFloatingWindow = foreground && foreground->otherScreen ? MovableViewCtr::kLevelInFront
                                                                              : MovableViewCtr::kLevelNormal;
        }
        return record;
    case ScreenType::Opening::RememberedWhenZooming: {
        const std::shared_ptr<MenuSetting> menu = menuSetting();
        // The remembered rectangle is used only while zooming and for an MDI record. Otherwise
        // null goes to addChildScreen, which means default size and cascading.
        return menu && menu->isZooming && record && record->isMDI ? record : nullptr;
    }
    }
    return record;
}

// Common path of the open commands: refocus if the tab already has enough screens of the type,
// otherwise make one with its remembered record, then update the menu. Unregistered types do
// nothing.
void MainWinCtr::openScreenOfType(int screenType)
{
    const ScreenType *type = ScreenTypes::find(screenType);
    if (!type)
        return;
    // Charts leave here: addChartNormal does its own tab and limit checks, and no menu tag is
    // updated for them.
    if (screenType == 2) {
        addChartNormal();
        return;
    }
    const int selected = indexOfSelectedTabViewItem();
    if (selected < 0)
        return;
    bool refocused = false;
    if (checkExistEnoughScreen(screenType, quint64(selected))) {
        refocusedScreen(screenType, quint64(selected));
        refocused = true;
    } else {
        addChildScreen(makeScreen(screenType), type->addWithSelectedTabValue ? kSelectedTab : quint64(selected),
                       recordForOpening(screenType));
    }
    // A menuTag of zero skips the update. After a refocus the menu is updated only for types that
    // ask for it; after the adding branch, for any type with a tag.
    if (type->menuTag && (!refocused || type->menuUpdateWhenRefocused))
        menuRequests().updateMenuTag(type->menuTag, type->itemTag);
}

void MainWinCtr::openOrderListScreen()
{
    // The toolbar's order-list button may be pressed from a nested loop of
    // another thread's hand-off: always on the GUI thread.
    platform::runOnMainAndWait([this] { openScreenOfType(0); });
}

// These commands differ only in the type number. Unlike openOrderListScreen they do not switch
// threads, so they must be called on the GUI thread.
void MainWinCtr::openPositionListScreen() { openScreenOfType(1); }
void MainWinCtr::openRateListScreen() { openScreenOfType(3); }
void MainWinCtr::openRatePanelScreen() { openScreenOfType(4); }
void MainWinCtr::openMarginStatusReferenceScreen() { openScreenOfType(5); }
void MainWinCtr::openTotalizePositionScreen() { openScreenOfType(9); }
void MainWinCtr::openNewsScreen() { openScreenOfType(10); }
void MainWinCtr::openOperationCalendarScreen() { openScreenOfType(11); }
void MainWinCtr::openTradeConditionListScreen() { openScreenOfType(12); }
void MainWinCtr::openHistoryDealingAutoScreen() { openScreenOfType(14); }

// ---------------------------------------------------------------------------
// Charts

NSBaseViewController *MainWinCtr::initChartWithDefaultSetting() const
{
    // The chart area's factory reads the default template itself.
    return ScreenTypes::make(2);
}

void MainWinCtr::addChartNormal()
{
    addChartWithSetting(nullptr);
}

void MainWinCtr::addChartWithSetting(const platform::ObjectPtr &chartSettings)
{
    const int selected = indexOfSelectedTabViewItem();
    // With enough charts in the tab the request is dropped without refocusing one, unlike
    // openScreenOfType.
    if (selected < 0 || checkExistEnoughScreen(2, quint64(selected)))
        return;
    NSBaseViewController *chart = initChartWithDefaultSetting();
    // Applied over the default template and before the chart is added, so it enters the tab
    // already configured.
    if (chartSettings)
        ScreenTypes::applyChartSettings(chart, chartSettings);
    addChildScreen(chart, quint64(selected), nullptr);
}

void MainWinCtr::addChartWithTemplate()
{
    const int selected = indexOfSelectedTabViewItem();
    if (selected < 0 || checkExistEnoughScreen(2, quint64(selected)))
        return;
    chartRequests().addChartWithTemplate();
}

void MainWinCtr::manageTemplates()
{
    chartRequests().manageTemplates();
}

// ---------------------------------------------------------------------------
// Other windows

void MainWinCtr::openHistorySearchScreen()
{
    historyRequests().openHistorySearch();
}

void MainWinCtr::openPackageOrderScreen()
{
    positionRequests().openPackageOrder();
}

void MainWinCtr::openQuickOrder() { openQuickOrderWithLayout(1); }
void MainWinCtr::openQuickOrderScreen() { openQuickOrderWithLayout(1); }
void MainWinCtr::openQuickOrderHorizontal() { openQuickOrderWithLayout(2); }
void MainWinCtr::openQuickOrderLarge() { openQuickOrderWithLayout(3); }

// Opens a quick order in the layout chosen in the settings: 1 gives layout 1, 2 gives layout 2,
// and any other value gives layout 3, including the 0 used when settings are missing.
void MainWinCtr::historySearchClick()
{
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<QuickOrderSetting> quick = orderSettings ? orderSettings->quickOrderSetting() : nullptr;
    const int choice = quick ? quick->cbDefaultOrderScreen : 0;
    if (choice == 1)
        openQuickOrder();
    else if (choice == 2)
        openQuickOrderHorizontal();
    else
        openQuickOrderLarge();
}

MainWinCtr::NewOrderParams MainWinCtr::newOrderParams(int orderBuySell) const
{
    NewOrderParams p;
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderInitialSettings> initial = orderSettings ? orderSettings->orderInitial() : nullptr;
    p.orderType = initial ? initial->openMethod : 0;
    p.orderBuySell = orderBuySell;
    const int exeType = initial ? initial->openExeType : 0;
    // Execution type 100 together with open method 0 becomes order type 4; with open method 1 the
    // type stays 1. The condition below remains 100 in both cases.
    if (exeType == 100 && p.orderType == 0)
        p.orderType = 4;
    p.orderCondition = exeType;
    p.orderLotNumber = QStringLiteral("-1");
    p.rateIndicate = 0.0;
    if (m_deps.dataProvider) {
        const DataProvider::StoredMarketConditionList pairs =
            m_deps.dataProvider->getSoftArrMarketConditionStoredForUpdatingUI();
        // The first stored pair is the preset. With no provider or an empty list the pair keeps
        // its initial value.
        if (!pairs.isEmpty() && pairs.first())
            p.currencyPair = pairs.first()->symbolText;
    }
    return p;
}

void MainWinCtr::openNewOrder(int orderBuySell, bool repeatDesignated)
{
    const NewOrderParams p = newOrderParams(orderBuySell);
    OpenOrderParam param = OpenOrderParam::init();
    param.orderType = p.orderType;
    param.orderBuySell = p.orderBuySell;
    param.orderCondition = p.orderCondition;
    param.orderLotNumber = p.orderLotNumber;
    param.currencyPair = p.currencyPair;
    param.rateIndicate = p.rateIndicate;
    // The flag only selects which order screen is asked for; the parameters are the same for both.
    if (repeatDesignated)
        orderRequests().showRepeatDesignatedOrder(param, this);
    else
        orderRequests().showOpenOrder(param, this);
}

// Side 2 is sell and 1 is buy. The repeat order starts with side 2.
void MainWinCtr::sellOrderClick() { openNewOrder(2, false); }
void MainWinCtr::buyOrderClick() { openNewOrder(1, false); }
void MainWinCtr::openRepeatDesignatedOrderClick() { openNewOrder(2, true); }

// ---------------------------------------------------------------------------
// The tab view and its frames

int MainWinCtr::getNumberOfChartAtTabIndex(qint64 position) const
{
    if (!m_customSegmentCtr)
        return 0;
    const QList<CustomTab *> tabs = m_customSegmentCtr->getCurrentArrayTab();
    if (position < 0 || position >= tabs.size() || !tabs.at(position))
        return 0;
    // The argument is a place in the strip, while contents are found by the tab's own index: place
    // 1 may hold the tab with index 5.
    const TabContentView *tab = getTabContentByIndex(tabs.at(position)->tabIndex());
    if (!tab)
        return 0;
    int count = 0;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        if (TabContentView::checkNotNullScreenInfo(info.get()) && info->screen->screenSetting()->screenType == 2)
            ++count;
    return count;
}

void MainWinCtr::mouseDownOnMainWin(QMouseEvent *event)
{
    TabContentView *tab = getSelectedTabContent();
    if (!tab || !event)
        return;
    // The event is in main window coordinates; frame geometries are compared in those of the tab
    // content.
    const QPoint point = tab->mapFrom(this, event->position().toPoint());
    if (!tab->rect().contains(point))
        return;
    // Iterates over a copy, so a press handler that changes the tab's screens cannot invalidate
    // the loop.
    const QList<ScreenInfoPtr> entries = tab->arrScreenInfo();
    // Runs from the last entry to the first and stops at the first hit: where frames overlap, only
    // the later entry gets the press.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const ScreenInfoPtr &info = *it;
        if (!TabContentView::checkNotNullScreenInfo(info.get()) || !info->isMDI || !info->screen->isViewLoaded())
            continue;
        if (info->screen->view()->geometry().contains(point)) {
            info->screen->onMouseDown(event);
            return;
        }
    }
}

void MainWinCtr::moveMainWindowToBack()
{
    if (TabContentView *tab = getTabContentByIndex(m_mainSetting->selectedTabIndex))
        tab->moveMainWindowToBack();
}

bool MainWinCtr::updateScreenLayoutOfType(int screenType, Tabs tabs)
{
    // Selected runs only this step, Others only the next one, and any further value runs both.
    if (tabs != Tabs::Others)
        updatChildScreenLayout(screenType, kSelectedTab);
    if (tabs != Tabs::Selected)
        updateChildScreenLayoutForOtherTab(screenType);
    return true;
}

// The hooks are set on the class, not on one frame, and capture this window by pointer, so they
// may be called only while it lives. Size and zoom state are read at each call, never stored.
void MainWinCtr::installFrameHooks()
{
    MovableViewCtr::Hooks hooks;
    hooks.tabViewSize = [this] { return QSizeF(m_tabView->size()); };
    hooks.isZooming = [this] {
        const std::shared_ptr<MenuSetting> menu = menuSetting();
        return menu && menu->isZooming;
    };
    hooks.mainWindow = [this]() -> QWidget * { return this; };
    MovableViewCtr::setHooks(std::move(hooks));
}
