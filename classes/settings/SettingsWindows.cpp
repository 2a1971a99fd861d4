/*
 * Opens the settings windows, holding each in a member for as long as it runs. An opener first
 * checks that it is on the main thread, then creates the window, blocks in its modal run and
 * destroys it, so the members are non-null only in between. The two order entries differ in the
 * condition that refuses them and in the window they sit over, and both end in runOrderSetting().
 */
#include "settings/SettingsWindows.h"

#include "core/WindowRegistry.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "settings/MainOrderSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "settings/SoundSettingDlg.h"
#include "ui/design/DesignSettingWinCtrl.h"
#include "ui/kit/ModalWindow.h"

SettingsWindows &SettingsWindows::settingsRequestsAnswer()
{
    static SettingsWindows answer;
    return answer;
}

// Constructor and destructor are defined here, where the window classes are complete; the header
// only declares them, and unique_ptr cannot delete an incomplete type.
SettingsWindows::SettingsWindows() = default;
SettingsWindows::~SettingsWindows() = default;

void SettingsWindows::openOrderSettingScreenWithInitialViewCtrlIdx(int index)
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *main = shellRequests().window();
    if (settlementRequests().isAmountSpecifiedOpening()) {
        settingskit::showNotice(main, settingskit::text("MW_order_setting_warning_title"),
                                settingskit::text("MW_order_setting_warning_msg"));
        return;
    }
    runOrderSetting(index, main);
}

void SettingsWindows::openOrderSettingScreenOverWindow(QWidget *window)
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *over = window ? window : shellRequests().window();
    if (WindowRegistry::shared().snapshot()->count(WindowClass::Order) > 0) {
        settingskit::showNotice(over, settingskit::text("MW_order_setting_warning_title"),
                                settingskit::text("MW_order_setting_warning_msg"));
        return;
    }
    // Opened over a given window, the order settings start at index 0.
    runOrderSetting(0, over);
}

void SettingsWindows::runOrderSetting(int index, QWidget *parent)
{
    // A request while one window runs (a second gear menu reached through a
    // detached window) brings that one forward.
    if (m_opening && m_orderSetting) {
        // The index and parent of the second request are dropped; the running window stays on its
        // page.
        m_orderSetting->raise();
        m_orderSetting->activateWindow();
        return;
    }
    // show() returns only once the window has closed, so the flag covers the whole modal run,
    // nested requests included.
    m_opening = true;
    m_orderSetting = std::make_unique<MainOrderSettingViewCtrl>(index);
    m_orderSetting->show(parent);
    m_opening = false;
    // Closed: it goes now, not with the process, whose widgets end first.
    m_orderSetting.reset();
}

void SettingsWindows::openDesignSettingScreenWithInitialViewCtrlIdx(int index)
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *main = shellRequests().window();
    m_designSetting = std::make_unique<DesignSettingWinCtrl>(index);
    // The window is placed before the modal call, which does not return until it is closed.
    centerWindowOnWindow(m_designSetting.get(), main);
    showModalWindowAboveParent(m_designSetting.get(), main);
    m_designSetting.reset();
}

void SettingsWindows::openSoundSettingScreen()
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *main = shellRequests().window();
    m_soundSettingDlg = std::make_unique<SoundSettingDlg>();
    m_soundSettingDlg->show(main);
    m_soundSettingDlg.reset();
}
