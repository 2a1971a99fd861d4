#pragma once
// The settings family: the settings windows on a page (the settings area
// answers). The base opens none. GUI thread.
class SettingsRequests
{
public:
    virtual ~SettingsRequests() = default;

    // The order settings and the design settings window on a page, modal
    // (order settings page 12: the margin status bar's figures, which the
    // bar's double click asks for).
    virtual void openOrderSettingScreenWithInitialViewCtrlIdx(int index) { (void)index; }
    virtual void openDesignSettingScreenWithInitialViewCtrlIdx(int index) { (void)index; }
    // There is an order settings window (the menu's item follows it).
    virtual bool canOpenOrderSettings() const { return false; }
};

SettingsRequests &settingsRequests();
void setSettingsRequests(SettingsRequests *answer);
