// The main window's answer of where a pair dragged out of a screen lands
// (ScreenRequests::pairDropTarget): the screen itself, a docked chart of the
// selected tab, or the frontmost detached chart or window that takes a pair.
#include <QApplication>
#include <QWidget>
#include <climits>
#include "core/WindowRegistry.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinAnswers.h"
#include "mainwindow/MainWinAlerts.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/ScreenInfo.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "ui/kit/WindowOrder.h"

namespace {
// Stands for a window that is not in the window order. As the largest int it compares as behind
// all real indexes and needs no case of its own.
constexpr int kNone = INT_MAX;

QRect globalRectOf(const QWidget *widget)
{
    // A hidden widget gets an empty rectangle, which contains no point, so callers need no
    // visibility test of their own.
    if (!widget || !widget->isVisible())
        return {};
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

int orderedIndex(const QWidget *window)
{
    if (!window)
        return kNone;
    const int index = windowOrder()->orderedIndex(window);
    // Lower indexes lie nearer the front; a window the order does not know becomes kNone.
    return index < 0 ? kNone : index;
}

// The screen's frame, when it has one.
MovableViewCtr *frameOf(QWidget *screen)
{
    auto *base = qobject_cast<NSBaseViewController *>(screen);
    // Each link may be missing: a screen of another class, or one without a delegate, gives null,
    // and the helpers below then fall back on the widget itself.
    MDIDelegate *delegate = base ? base->mdiDelegate() : nullptr;
    return delegate ? delegate->getMovableViewCtrl() : nullptr;
}

bool isDocked(QWidget *screen, QWidget *mainWindow)
{
    // The frame's own record decides when there is one; comparing windows is the fallback for a
    // screen without a frame or record.
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->screenSetting())
            return frame->screenSetting()->isMDI;
    return screen && mainWindow && screen->window() == mainWindow;
}

// The area of the screen in the main window: its frame's view, else itself.
QWidget *dockedAreaOf(QWidget *screen)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->isViewLoaded())
            return frame->view();
    return screen;
}

QWidget *windowOf(QWidget *screen)
{
    // The frame's switcher window comes first; without one, the window Qt finds above the screen
    // is taken.
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->switcherWindow() && frame->switcherWindow()->window())
            return frame->switcherWindow()->window();
    return screen ? screen->window() : nullptr;
}

// The windows that take a pair (order, repeat-order and quick-order windows).
QList<QWidget *> pairDropWindows()
{
    // Targets are found by dynamic_cast among the top-level windows, so a new kind of window takes
    // part by deriving from PairDropTarget and being visible.
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (dynamic_cast<PairDropTarget *>(window) && window->isVisible())
            windows.append(window);
    return windows;
}

WindowRegistry &registryOf(WindowRegistry *registry)
{
    return registry ? *registry : WindowRegistry::shared();
}
} // namespace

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
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/ShellRequests.h"
#include "mainwindow/TabContentView.h"
#include "platform/MainThread.h"
#include "push/cache/DataProvider.h"
#include "ui/theme/ThemeUtils.h"
#include "platform/Assert.h"

void MainWinAnswers::showAllowableSpreadAlert(QWidget *window)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Without an alerts object the warning is dropped.
    if (w.alerts())
        w.alerts()->showAllowableSpreadAlert(window);
}

bool MainWinAnswers::showTurningPointAlert(const QString &message)
{
    CVN_ASSERT(platform::isMainThread(), return false);
    // False also stands for having no alerts object, so a caller cannot tell that from the box
    // limit being reached.
    return w.alerts() && w.alerts()->showTurningPointAlert(message);
}

void MainWinAnswers::refreshMarginStatusBar()
{
    CVN_ASSERT(platform::isMainThread(), return );
    w.bars().refreshMarginStatusBar();
}

void MainWinAnswers::setLoginInfo(bool crossOrder)
{
    CVN_ASSERT(platform::isMainThread(), return );
    w.bars().setLoginInfo(crossOrder);
}

void MainWinAnswers::openQuickOrderWithLayout(int layout)
{
    // Within this class layout 1 comes from openQuickOrder and openQuickOrderScreen, 2 from
    // openQuickOrderHorizontal and 3 from openQuickOrderLarge.
    quickOrderRequests().openQuickOrder(layout);
}

void MainWinAnswers::arrangeChildViews()
{
    w.tabs().autoArrange(false);
}

void MainWinAnswers::arrangeChildViewsHorizontal()
{
    w.tabs().autoArrange(true);
}

bool MainWinAnswers::checkExistScreen(ScreenKind screenType)
{
    return registryOf(w.dependencies().windowRegistry).snapshot()->hasScreen(int(screenType), false);
}

std::shared_ptr<SettingScreen> MainWinAnswers::recordForOpening(int screenType)
{
    const ScreenType *type = ScreenTypes::find(screenType);
    if (!type)
        return nullptr;
    // With no tab selected the index is negative; it is raised to 0 because as quint64 a -1 would
    // turn into a huge tab number.
    std::shared_ptr<SettingScreen> record = w.tabs().getSettingScreenFromArrScreenSavedAtTabIndex(
        quint64(qMax(0, w.tabs().indexOfSelectedTabViewItem())), screenType);
    switch (type->opening) {
    case ScreenType::Opening::Remembered:
        return record;
    case ScreenType::Opening::RememberedFloating:
        if (record) {
            // The window level in the saved record is overwritten from the current foreground
            // setting, so a level saved earlier does not survive; without settings the normal
            // level is used.
            const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
            const std::shared_ptr<ForegroundSetting> foreground =
                orderSettings ? orderSettings->foregroundSetting() : nullptr;
            record->isFloatingWindow =
                foreground && foreground->otherScreen ? MovableViewCtr::kLevelInFront : MovableViewCtr::kLevelNormal;
        }
        return record;
    case ScreenType::Opening::RememberedWhenZooming: {
        const std::shared_ptr<MenuSetting> menu = w.menuSetting();
        // The && chain binds tighter than the ?:, so the record is used only while zooming is on
        // and the record is docked; otherwise the screen opens without a record.
        return menu && menu->isZooming && record && record->isMDI ? record : nullptr;
    }
    }
    return record;
}

void MainWinAnswers::openScreenOfType(ScreenKind kind)
{
    const int screenType = int(kind);
    CVN_ASSERT(platform::isMainThread(), return );
    const ScreenType *type = ScreenTypes::find(screenType);
    if (!type)
        return;
    // Charts leave here, before the tab checks and the menu update below.
    if (type->isChart) {
        addChartNormal();
        return;
    }
    const int selected = w.tabs().indexOfSelectedTabViewItem();
    if (selected < 0)
        return;
    bool refocused = false;
    // When the tab already holds enough screens of this kind, the existing one is brought forward
    // instead of a new one being added.
    if (w.tabs().checkExistEnoughScreen(screenType, quint64(selected))) {
        w.tabs().refocusedScreen(screenType, quint64(selected));
        refocused = true;
    } else {
        w.tabs().addChildScreen(w.tabs().makeScreen(screenType),
                                type->addWithSelectedTabValue ? MainWinCtr::kSelectedTab : quint64(selected),
                                recordForOpening(screenType));
    }
    // A kind marked WhenAdded updates its menu item after a new screen was added but not after
    // refocusing; Always updates it in both cases. A menuTag of 0 stops the update for either.
    const bool updatesItem = type->menuUpdate == ScreenType::MenuUpdate::Always
        || (type->menuUpdate == ScreenType::MenuUpdate::WhenAdded && !refocused);
    if (type->menuTag && updatesItem)
        menuRequests().updateMenuTag(type->menuTag, type->itemTag);
}

void MainWinAnswers::openOrderListScreen()
{
    // The toolbar's order-list button may be pressed from a nested loop of
    // another thread's hand-off: always on the GUI thread.
    platform::runOnMainAndWait([this] { openScreenOfType(ScreenKind::OrderList); });
}

void MainWinAnswers::openPositionListScreen()
{
    openScreenOfType(ScreenKind::PositionAndOrderList);
}

void MainWinAnswers::openRateListScreen()
{
    openScreenOfType(ScreenKind::RateList);
}

void MainWinAnswers::openRatePanelScreen()
{
    openScreenOfType(ScreenKind::RatePanel);
}

void MainWinAnswers::openMarginStatusReferenceScreen()
{
    openScreenOfType(ScreenKind::MarginStatus);
}

void MainWinAnswers::openTotalizePositionScreen()
{
    openScreenOfType(ScreenKind::PositionSummary);
}

void MainWinAnswers::openNewsScreen()
{
    openScreenOfType(ScreenKind::News);
}

void MainWinAnswers::openOperationCalendarScreen()
{
    openScreenOfType(ScreenKind::SwapPointList);
}

void MainWinAnswers::openTradeConditionListScreen()
{
    openScreenOfType(ScreenKind::TradingConditions);
}

void MainWinAnswers::openHistoryDealingAutoScreen()
{
    openScreenOfType(ScreenKind::DealingAuto);
}

void MainWinAnswers::addChartNormal()
{
    w.tabs().addChartWithSetting(nullptr);
}

void MainWinAnswers::addChartWithSetting(const std::shared_ptr<platform::ArchivedObject> &settings)
{
    w.tabs().addChartWithSetting(settings);
}

void MainWinAnswers::addChartWithTemplate()
{
    const int selected = w.tabs().indexOfSelectedTabViewItem();
    // The template request is not made at all when no tab is selected or the tab already has
    // enough charts.
    if (selected < 0 || w.tabs().checkExistEnoughScreen(int(ScreenKind::Chart), quint64(selected)))
        return;
    chartRequests().addChartWithTemplate();
}

void MainWinAnswers::manageTemplates()
{
    chartRequests().manageTemplates();
}

void MainWinAnswers::openHistorySearchScreen()
{
    historyRequests().openHistorySearch();
}

void MainWinAnswers::openPackageOrderScreen()
{
    positionRequests().openPackageOrder();
}

void MainWinAnswers::openRepeatTimeDesignatedScreen()
{
    // Goes through the alerts object, which applies the window limit and the confirmation, whereas
    // openRepeatDesignatedOrderClick goes straight to the order requests.
    if (MainWinAlerts *alerts = w.alerts())
        alerts->openRepeatTimeDesignatedScreen();
}

void MainWinAnswers::openQuickOrder()
{
    openQuickOrderWithLayout(1);
}

void MainWinAnswers::openQuickOrderScreen()
{
    openQuickOrderWithLayout(1);
}

void MainWinAnswers::openQuickOrderHorizontal()
{
    openQuickOrderWithLayout(2);
}

void MainWinAnswers::openQuickOrderLarge()
{
    openQuickOrderWithLayout(3);
}

void MainWinAnswers::historySearchClick()
{
    // The choice comes from cbDefaultOrderScreen: 1 gives layout 1, 2 gives layout 2, and anything
    // else, including the 0 used when the settings are missing, gives layout 3.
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

MainWinAnswers::NewOrderParams MainWinAnswers::newOrderParams(int orderBuySell) const
{
    NewOrderParams p;
    const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderInitialSettings> initial = orderSettings ? orderSettings->orderInitial() : nullptr;
    p.orderType = initial ? initial->openMethod : 0;
    p.orderBuySell = orderBuySell;
    const int exeType = initial ? initial->openExeType : 0;
    // An openExeType of 100 with order type 0 changes the order type to 4, while orderCondition
    // still receives the 100. With openMethod 1 and openExeType 100 the order type stays 1.
    if (exeType == 100 && p.orderType == 0)
        p.orderType = 4;
    p.orderCondition = exeType;
    p.orderLotNumber = QStringLiteral("-1");
    p.rateIndicate = 0.0;
    if (w.dependencies().dataProvider) {
        // The first stored pair is the preset; with no provider, an empty list or a null first
        // entry the pair is left unset.
        const DataProvider::StoredMarketConditionList pairs =
            w.dependencies().dataProvider->getSoftArrMarketConditionStoredForUpdatingUI();
        if (!pairs.isEmpty() && pairs.first())
            p.currencyPair = pairs.first()->symbolText;
    }
    return p;
}

void MainWinAnswers::openNewOrder(int orderBuySell, bool repeatDesignated)
{
    const NewOrderParams p = newOrderParams(orderBuySell);
    OpenOrderParam param = OpenOrderParam::init();
    param.orderType = p.orderType;
    param.orderBuySell = p.orderBuySell;
    param.orderCondition = p.orderCondition;
    param.orderLotNumber = p.orderLotNumber;
    param.currencyPair = p.currencyPair;
    param.rateIndicate = p.rateIndicate;
    if (repeatDesignated)
        orderRequests().showRepeatDesignatedOrder(param, &w);
    else
        orderRequests().showOpenOrder(param, &w);
}

void MainWinAnswers::sellOrderClick()
{
    openNewOrder(2, false);
}

void MainWinAnswers::buyOrderClick()
{
    openNewOrder(1, false);
}

void MainWinAnswers::openRepeatDesignatedOrderClick()
{
    openNewOrder(2, true);
}

bool MainWinAnswers::updateScreenLayoutOfType(ScreenKind kind, Tabs tabs)
{
    CVN_ASSERT(platform::isMainThread(), return false);
    // The two tests are written as exclusions: Selected passes only the first, Others only the
    // second, and a further value passes both, so the selected tab and the others are updated.
    if (tabs != Tabs::Others)
        w.tabs().updatChildScreenLayout(int(kind), MainWinCtr::kSelectedTab);
    if (tabs != Tabs::Selected)
        w.tabs().updateChildScreenLayoutForOtherTab(int(kind));
    return true;
}

ScreenRequests::PairDrop MainWinAnswers::pairDropTarget(QWidget *screen, const QPoint &globalPoint)
{
    CVN_ASSERT(platform::isMainThread(), return {});
    PairDrop drop;
    QWidget *mainWindow = &w;
    const bool docked = isDocked(screen, mainWindow);

    // Candidates: the charts of the selected tab under the point, and the
    // windows that contain it.
    QList<QWidget *> chartsUnderPoint;
    QList<QWidget *> windows;
    if (TabContentView *tab = w.tabs().getSelectedTabContent()) {
        for (const ScreenInfoPtr &info : tab->arrScreenInfo()) {
            if (!info || !info->screen)
                continue;
            MovableViewCtr *frame = info->screen.get();
            NSBaseViewController *content = frame->contentCtr();
            if (!content)
                continue;
            // The frame's own record is preferred; the tab's entry is asked only when the frame
            // has none.
            const bool frameDocked = frame->screenSetting() ? frame->screenSetting()->isMDI : info->isMDI;
            if (content->isChartViewCtrl()) {
                // Docked charts are measured by their frame's view and kept apart from the
                // windows, because they share the main window's place in the window order. A
                // detached chart is measured by its switcher window and competes as a window.
                if (frameDocked && frame->isViewLoaded() && globalRectOf(frame->view()).contains(globalPoint))
                    chartsUnderPoint.append(content);
                else if (!frameDocked && frame->switcherWindow()
                         && globalRectOf(frame->switcherWindow()->window()).contains(globalPoint))
                    windows.append(content);
            } else if (content == screen && docked && frame->isViewLoaded()
                       && globalRectOf(frame->view()).contains(globalPoint)) {
                // The dragged screen, docked and under the point, enters the main window as a
                // candidate, so that front can become the main window's index even with no chart
                // there.
                windows.append(mainWindow);
            }
        }
    }
    if (docked && screen && !frameOf(screen) && globalRectOf(screen).contains(globalPoint))
        windows.append(mainWindow); // a screen without a frame (in tests): itself
    for (QWidget *window : pairDropWindows())
        if (window && globalRectOf(window->window()).contains(globalPoint))
            windows.append(window);

    // The front window among them; docked charts count as the main window.
    const int mainIndex = orderedIndex(mainWindow);
    // The smallest index wins. With the main window at 2, a docked chart under the point and an
    // order window at 0, front goes from 2 to 0 and the order window leads; with that window at 3,
    // front stays 2 and the chart leads.
    int front = chartsUnderPoint.isEmpty() ? kNone : mainIndex;
    QWidget *frontWindow = nullptr;
    for (QWidget *candidate : std::as_const(windows)) {
        const int index = orderedIndex(candidate->window());
        // The strict comparison keeps the main window from replacing a docked chart that has the
        // same index; frontWindow then stays null.
        if (index < front) {
            frontWindow = candidate;
            front = index;
        }
    }

    if (docked) {
        // A docked screen keeps the pair when no candidate lies in front of the main window. This
        // is settled before the charts are looked at, so the screen's own area wins over another
        // docked chart that overlaps it.
        drop.inside =
            (front == kNone || front == mainIndex) && globalRectOf(dockedAreaOf(screen)).contains(globalPoint);
    } else {
        QWidget *own = windowOf(screen);
        // A detached screen's window must have a smaller index than front; one unknown to the
        // order has kNone, which is never smaller.
        drop.inside = orderedIndex(own) < front && globalRectOf(own).contains(globalPoint);
    }
    if (drop.inside)
        return drop;
    if (!chartsUnderPoint.isEmpty() && front == mainIndex) {
        // The chart whose frame is drawn on top in the tab.
        QWidget *top = nullptr;
        int topIndex = -1;
        for (QWidget *chart : std::as_const(chartsUnderPoint)) {
            QWidget *frameView = chart;
            // Climbs from the chart's content to the MainView of its frame, because the frames are
            // the siblings whose order is compared. If none is met, the climb ends at the topmost
            // widget, which counts as index 0.
            while (frameView->parentWidget() && !qobject_cast<MainView *>(frameView))
                frameView = frameView->parentWidget();
            const QWidget *area = frameView->parentWidget();
            // Qt draws later children over earlier ones, so the highest position in the children
            // list is the frame on top: of frames at 1 and 4, the one at 4 gets the pair.
            const int index = area ? int(area->children().indexOf(frameView)) : 0;
            if (index > topIndex) {
                topIndex = index;
                top = chart;
            }
        }
        drop.chart = top;
    } else if (frontWindow && frontWindow != mainWindow) {
        // The main window in front without a chart under the point is no target, so the answer
        // then stays empty.
        drop.window = frontWindow;
    }
    return drop;
}

// ---------------------------------------------------------------------------
// Forwarded to the window and its layout store

QWidget *MainWinAnswers::window()
{
    return &w;
}

bool MainWinAnswers::isFullscreenMode()
{
    return w.isFullscreenMode();
}

void MainWinAnswers::mouseDownOnMainWin(QMouseEvent *event)
{
    w.mouseDownOnMainWin(event);
}

void MainWinAnswers::closeWindow()
{
    CVN_ASSERT(platform::isMainThread(), return );
    w.closeWindow();
}

void MainWinAnswers::quitApplication(bool save)
{
    CVN_ASSERT(platform::isMainThread(), return );
    w.quitApplication(save);
}

void MainWinAnswers::showMarginStatusBar(bool show)
{
    // The bars take a hide flag, so the show flag is inverted here and in the two methods below.
    w.bars().hideMarginStatusBar(!show);
}

void MainWinAnswers::showToolbar(bool show)
{
    w.bars().hideToolbar(!show);
}

void MainWinAnswers::showNewsMarquee(bool show)
{
    w.bars().hideNewsMarquee(!show);
}

bool MainWinAnswers::saveAllSettings()
{
    return w.layoutStore().updateMainWinSetting(true);
}

void MainWinAnswers::resetToDefaultSetting()
{
    w.layoutStore().resetToDefaultSetting();
}

void MainWinAnswers::logoutConfirmDlgDoneWithSaving(bool save)
{
    w.layoutStore().logoutConfirmDlgDoneWithSaving(save);
}
