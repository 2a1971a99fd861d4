#pragma once
// The settings area's answer of the settings family: the order settings
// window on a page, the design settings window on a page, and the sound
// settings dialog (the menu's command, which the application delegate
// registers). Each opening makes a new window, centred over the main window
// and run modally; it goes when it has closed. The order
// settings refuse, with their alert, while the automatic settlement window
// is open (from a chart: while a new-order window is open). GUI thread.
#include <memory>
#include "mainwindow/api/SettingsRequests.h"

class DesignSettingWinCtrl;
class MainOrderSettingViewCtrl;
class SoundSettingDlg;

class SettingsWindows : public SettingsRequests
{
public:
    // The one answer of the process.
    static SettingsWindows &settingsRequestsAnswer();

    SettingsWindows();
    ~SettingsWindows() override;

    void openOrderSettingScreenWithInitialViewCtrlIdx(int index) override;
    void openDesignSettingScreenWithInitialViewCtrlIdx(int index) override;
    void openOrderSettingScreenOverWindow(QWidget *window) override;
    bool canOpenOrderSettings() const override { return true; }
    void openSoundSettingScreen();

    // The windows while they run (null otherwise).
    MainOrderSettingViewCtrl *orderSetting() const { return m_orderSetting.get(); }
    SoundSettingDlg *soundSettingDlg() const { return m_soundSettingDlg.get(); }

private:
    std::unique_ptr<MainOrderSettingViewCtrl> m_orderSetting;
    std::unique_ptr<DesignSettingWinCtrl> m_designSetting;
    std::unique_ptr<SoundSettingDlg> m_soundSettingDlg;
    bool m_opening = false;

    void runOrderSetting(int index, QWidget *parent);
};
