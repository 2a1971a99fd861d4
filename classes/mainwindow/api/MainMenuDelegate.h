#pragma once
// The commands the menu controller sends to the main window (the menu bar
// comes with its own area and calls these; the main window implements
// them). GUI thread. Each takes no sender: the menu's item is not needed.
class MainMenuDelegate
{
public:
    virtual ~MainMenuDelegate() = default;

    // ---- Screens of the selected tab (open, or bring the open one forward) ----
    virtual void openOrderListScreen() = 0;
    virtual void openPositionListScreen() = 0;
    virtual void openRateListScreen() = 0;
    virtual void openRatePanelScreen() = 0;
    virtual void openMarginStatusReferenceScreen() = 0;
    virtual void openTotalizePositionScreen() = 0;
    virtual void openNewsScreen() = 0;
    virtual void openOperationCalendarScreen() = 0;
    virtual void openTradeConditionListScreen() = 0;
    virtual void openHistoryDealingAutoScreen() = 0;
    virtual void addChartNormal() = 0;
    virtual void addChartWithTemplate() = 0;
    virtual void manageTemplates() = 0;
    virtual void openHistorySearchScreen() = 0;

    // ---- Windows ----
    virtual void openPackageOrderScreen() = 0;
    virtual void openQuickOrder() = 0;
    virtual void openQuickOrderHorizontal() = 0;
    virtual void openQuickOrderLarge() = 0;
    virtual void openQuickOrderScreen() = 0;
    // A repeat-order window: the limit box with 3 open, else the window
    // after the repeat-order notice (unless the customer switched it off).
    virtual void openRepeatTimeDesignatedScreen() = 0;

    // ---- View menu ----
    virtual void showMarginStatusBar(bool show) = 0;
    virtual void showToolbar(bool show) = 0;
    virtual void showNewsMarquee(bool show) = 0;

    // ---- Window menu: arrange the attached frames of the selected tab ----
    virtual void arrangeChildViews() = 0;
    virtual void arrangeChildViewsHorizontal() = 0;

    // ---- Settings and session ----
    // Saves every setting of the session now; a save that could not be
    // written has been told in its box when this answers false.
    virtual bool saveAllSettings() = 0;
    // After the menu's confirmation: log out and start again on the defaults.
    virtual void resetToDefaultSetting() = 0;
    // The logout confirmation: log out, saving first or not.
    virtual void logoutConfirmDlgDoneWithSaving(bool save) = 0;
};
