#pragma once
// The main window's answers: what it answers of the shell family
// (ShellRequests), the screen family (ScreenRequests) and the menu's
// commands (MainMenuDelegate), with the open commands of the toolbar and the
// menu behind them (screens, charts, order and quick-order windows, the
// history search) and where a pair dragged out of a screen lands. One of the
// main window's collaborators (MainWinCtr::answers()), made with the window
// and living as long as it; the application delegate installs it as the
// window's answer of those families.
//
// Threads: GUI thread, except checkExistScreen (any thread: reads the window
// registry's snapshot) and the open command of the order list (moves itself
// to the GUI thread).
#include <QString>
#include <memory>
#include "mainwindow/api/MainMenuDelegate.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Types.h"

class MainWinCtr;
class SettingScreen;

class MainWinAnswers final : public MainMenuDelegate, public ShellRequests, public ScreenRequests
{
public:
    explicit MainWinAnswers(MainWinCtr &window)
        : w(window)
    {
    }
    MainWinAnswers(const MainWinAnswers &) = delete;
    MainWinAnswers &operator=(const MainWinAnswers &) = delete;

    // ---- ShellRequests ----
    QWidget *window() override;
    bool isFullscreenMode() override;
    void mouseDownOnMainWin(QMouseEvent *event) override;
    void closeWindow() override;
    void quitApplication(bool save) override;
    // The allowable-spread alert of MainWinAlerts.
    void showAllowableSpreadAlert(QWidget *window) override;
    // The turning-point alert of MainWinAlerts.
    bool showTurningPointAlert(const QString &message) override;
    // The margin status bar and the login line anew (the settings window's OK).
    void refreshMarginStatusBar() override;
    void setLoginInfo(bool crossOrder) override;

    // ---- ScreenRequests ----
    // Some tab holds a screen of the type. Any thread: reads the window
    // registry's snapshot.
    bool checkExistScreen(ScreenKind screenType) override;
    // Opens the screen of the type as its open command does (any type).
    void openScreenOfType(ScreenKind screenType) override;
    void addChartWithSetting(const std::shared_ptr<platform::ArchivedObject> &settings) override;
    // The layout refresh of a type's screens in the tabs, and where a dragged
    // pair lands.
    bool updateScreenLayoutOfType(ScreenKind screenType, Tabs tabs) override;
    PairDrop pairDropTarget(QWidget *screen, const QPoint &globalPoint) override;

    // ---- MainMenuDelegate: the open commands ----
    void openOrderListScreen() override;
    void openPositionListScreen() override;
    void openRateListScreen() override;
    void openRatePanelScreen() override;
    void openMarginStatusReferenceScreen() override;
    void openTotalizePositionScreen() override;
    void openNewsScreen() override;
    void openOperationCalendarScreen() override;
    void openTradeConditionListScreen() override;
    void openHistoryDealingAutoScreen() override;
    void addChartNormal() override;
    void addChartWithTemplate() override;
    void manageTemplates() override;
    void openHistorySearchScreen() override;
    void openPackageOrderScreen() override;
    void openQuickOrder() override;
    void openQuickOrderHorizontal() override;
    void openQuickOrderLarge() override;
    void openQuickOrderScreen() override;
    // The main window's alerts run the notice before the window opens
    // (openRepeatDesignatedOrderClick).
    void openRepeatTimeDesignatedScreen() override;
    // ---- MainMenuDelegate: the bars, arranging, saving, logout ----
    void showMarginStatusBar(bool show) override;
    void showToolbar(bool show) override;
    void showNewsMarquee(bool show) override;
    void arrangeChildViews() override;
    void arrangeChildViewsHorizontal() override;
    bool saveAllSettings() override;
    void resetToDefaultSetting() override;
    void logoutConfirmDlgDoneWithSaving(bool save) override;

    // ---- The toolbar's order and search buttons ----
    void sellOrderClick();
    void buyOrderClick();
    void openRepeatDesignatedOrderClick();
    void historySearchClick();
    // The quick-order window of the layout (the quick-order family).
    void openQuickOrderWithLayout(int layout);
    // What the toolbar's new-order buttons open with: the order settings'
    // page and condition (condition 100 on the normal page: the streaming
    // page), lot "-1" and the first pair of the pair list.
    struct NewOrderParams
    {
        int orderType = 0;
        int orderBuySell = 0;
        int orderCondition = 0;
        QString orderLotNumber;
        OptionalText currencyPair;
        double rateIndicate = 0;
    };
    NewOrderParams newOrderParams(int orderBuySell) const;

private:
    // Whether a type is opened on the selected tab with the remembered
    // record (the open commands' table).
    std::shared_ptr<SettingScreen> recordForOpening(int screenType);
    void openNewOrder(int orderBuySell, bool repeatDesignated);

    MainWinCtr &w;
};
