#pragma once
// The menu built on a bar of its own, for a firm, with a settings store of
// its own and a main window that records the commands it is sent; helpers
// that read the menus by tag and answer the modal dialogs the commands open.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/SettingInfo.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include <functional>
#include "mainwindow/api/MainMenuDelegate.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "mainwindow/TabTestHelpers.h"
#include "menu/MainMenuCtr.h"
#include "menu/MainMenuCtr_p.h"
#include "platform/Bundle.h"

namespace menutest {

// The main window's side: every command is recorded by name.
class RecordingDelegate : public MainMenuDelegate
{
public:
    void openOrderListScreen() override { calls << "openOrderListScreen"; }
    void openPositionListScreen() override { calls << "openPositionListScreen"; }
    void openRateListScreen() override { calls << "openRateListScreen"; }
    void openRatePanelScreen() override { calls << "openRatePanelScreen"; }
    void openMarginStatusReferenceScreen() override { calls << "openMarginStatusReferenceScreen"; }
    void openTotalizePositionScreen() override { calls << "openTotalizePositionScreen"; }
    void openNewsScreen() override { calls << "openNewsScreen"; }
    void openOperationCalendarScreen() override { calls << "openOperationCalendarScreen"; }
    void openTradeConditionListScreen() override { calls << "openTradeConditionListScreen"; }
    void openHistoryDealingAutoScreen() override { calls << "openHistoryDealingAutoScreen"; }
    void addChartNormal() override { calls << "addChartNormal"; }
    void addChartWithTemplate() override { calls << "addChartWithTemplate"; }
    void manageTemplates() override { calls << "manageTemplates"; }
    void openHistorySearchScreen() override { calls << "openHistorySearchScreen"; }
    void openPackageOrderScreen() override { calls << "openPackageOrderScreen"; }
    void openQuickOrder() override { calls << "openQuickOrder"; }
    void openQuickOrderHorizontal() override { calls << "openQuickOrderHorizontal"; }
    void openQuickOrderLarge() override { calls << "openQuickOrderLarge"; }
    void openQuickOrderScreen() override { calls << "openQuickOrderScreen"; }
    void openRepeatTimeDesignatedScreen() override { calls << "openRepeatTimeDesignatedScreen"; }
    void showMarginStatusBar(bool show) override { calls << QStringLiteral("showMarginStatusBar %1").arg(show); }
    void showToolbar(bool show) override { calls << QStringLiteral("showToolbar %1").arg(show); }
    void showNewsMarquee(bool show) override { calls << QStringLiteral("showNewsMarquee %1").arg(show); }
    void arrangeChildViews() override { calls << "arrangeChildViews"; }
    void arrangeChildViewsHorizontal() override { calls << "arrangeChildViewsHorizontal"; }
    bool saveAllSettings() override
    {
        calls << "saveAllSettings";
        return saveSucceeds;
    }
    void resetToDefaultSetting() override { calls << "resetToDefaultSetting"; }
    void logoutConfirmDlgDoneWithSaving(bool save) override
    {
        calls << QStringLiteral("logoutConfirmDlgDoneWithSaving %1").arg(save);
    }

    QStringList calls;
    bool saveSucceeds = true;
};

// The tooltip an item was given, or none. QAction answers its title for an
// item without a tooltip, while the menus show none for it.
inline QString ownTooltip(const QAction *item)
{
    if (!item)
        return QString();
    QString title = item->text();
    title.remove(QStringLiteral("..."));
    for (qsizetype i = 0; i < title.size(); ++i)
        if (title.at(i) == u'&')
            title.remove(i, 1);
    const QString tip = item->toolTip();
    return tip == title.trimmed() ? QString() : tip;
}

// The tags of a menu's items in order (separators and the spacer 0).
inline QList<qint64> tagsOf(const QMenu *menu)
{
    QList<qint64> tags;
    if (menu)
        for (const QAction *item : menu->actions())
            tags << MainMenuCtr::tagOf(item);
    return tags;
}

// The visible top-level menus' tags in order.
inline QList<qint64> menuTags(const QMenuBar *bar)
{
    QList<qint64> tags;
    for (const QAction *top : bar->actions())
        if (top->isVisible())
            tags << MainMenuCtr::tagOf(top);
    return tags;
}

class MenuFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::StandardFolders::setTestRoot(m_dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        store = SettingInfo::getSettingInfo();
        ASSERT_NE(store, nullptr);
        store->updateUserSettingWithUserId(QString());
        OrderSettings::resetSharedInstanceForTesting();
        build(MainMenuCtr::buildFirm());
    }
    void TearDown() override
    {
        menu.reset();
        window.reset();
        OrderSettings::resetSharedInstanceForTesting();
        SettingInfo::resetSharedInstanceForTesting();
        platform::StandardFolders::setTestRoot(QString());
    }

    // A new window and menu for the firm; the bar held one login menu before.
    // The default menu settings are handed over unless the test hands its own.
    void build(MainMenuCtr::Firm firm, bool withDefaultSetting = true)
    {
        menu.reset();
        window = std::make_unique<QWidget>();
        window->resize(900, 500);
        bar = new QMenuBar(window.get());
        QMenu *login = bar->addMenu(QStringLiteral("login"));
        login->addAction(QStringLiteral("quit"));
        menu = MainMenuCtr::initMenu(bar, firm);
        menu->setDelegate(&delegate);
        if (withDefaultSetting)
            menu->updateSetting(MenuSetting::initWithDefault());
    }

    QAction *item(qint64 menuTag, qint64 itemTag) const { return menu->itemWithTag(menuTag, itemTag); }

    // The item's command, as choosing it in the menu runs it.
    void choose(qint64 menuTag, qint64 itemTag)
    {
        QAction *action = item(menuTag, itemTag);
        ASSERT_NE(action, nullptr) << menuTag << " " << itemTag;
        ASSERT_TRUE(action->isEnabled()) << itemTag;
        action->trigger();
    }

    // The check mark the menu shows when it opens.
    bool checkedWhenShown(qint64 menuTag, qint64 itemTag)
    {
        QAction *action = item(menuTag, itemTag);
        EXPECT_NE(action, nullptr) << itemTag;
        if (!action)
            return false;
        menu->validateMenuItem(action);
        return action->isChecked();
    }

    QTemporaryDir m_dir;
    SettingInfo *store = nullptr;
    RecordingDelegate delegate;
    std::unique_ptr<QWidget> window;
    QMenuBar *bar = nullptr;
    std::unique_ptr<MainMenuCtr> menu;
};

// Fakes of the families the menu asks beyond the main window's commands:
// the settings family (the order settings window), the settlement family
// (whether the automatic settlement window is open) and the shell family
// (quitting), each answering with the function set; installed while it lives.
struct MenuFamilies : SettingsRequests, SettlementRequests, ShellRequests
{
    MenuFamilies()
    {
        setSettingsRequests(this);
        setSettlementRequests(this);
        setShellRequests(this);
    }
    ~MenuFamilies() override
    {
        setSettingsRequests(nullptr);
        setSettlementRequests(nullptr);
        setShellRequests(nullptr);
    }
    void openOrderSettingScreenWithInitialViewCtrlIdx(int page) override
    {
        if (openOrderSettingScreen)
            openOrderSettingScreen(page);
    }
    bool canOpenOrderSettings() const override { return bool(openOrderSettingScreen); }
    bool isAmountSpecifiedOpening() override { return isAmountSpecified && isAmountSpecified(); }
    void quitApplication(bool save) override
    {
        if (quit)
            quit(save);
    }

    std::function<void(int)> openOrderSettingScreen;
    std::function<bool()> isAmountSpecified;
    std::function<void(bool)> quit;
};

} // namespace menutest
