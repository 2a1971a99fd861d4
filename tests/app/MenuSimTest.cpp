// The menu bar of the running program against the local trading service:
// logout and quit from the menu end the session at the service (the logout
// request is seen once), the quit key equivalent reaches the quit command,
// and the gallery of the bar with each of its menus open in both themes and
// both languages.
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "account/ChangeMailCtrl.h"
#include "account/PasswordChangeWinCtrl.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/TargetMailSettingListWinCtrl.h"
#include "account/TradeReportDlgCtrl.h"
#include "app/MainWindowSimFixture.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "core/settings/QuitSetting.h"
#include "menu/ExitConfirmDlg.h"
#include "menu/MainMenuCtr.h"
#include "menu/SessionEndConfirmDlg.h"
#include "mainwindow/HoverButton.h"
#include "mainwindow/MainWinAnswers.h"
#include "positions/package/PackageOrderWinCtrl.h"
#include "quickorder/QuickOrderLargeWinCtrl.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"

using namespace apptest;

namespace {

class MenuSimTest : public MainWindowSimFixture
{
protected:
    static int logoutRequests() { return requestsTo(QStringLiteral("loginService/logout")); }
    static void setQuit(bool confirmQuit, bool saveSetting)
    {
        auto quit = QuitSetting::initWithDefault();
        quit->confirmQuit = confirmQuit;
        quit->saveSetting = saveSetting;
        SessionEndConfirmDlg::storeQuitSetting(*quit);
    }
};

} // namespace

TEST_F(MenuSimTest, LogoutFromTheMenuLogsOutOnceAndStartsAgain)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(app->mainMenuCtr(), nullptr);
    setQuit(false, true);
    QAction *logout = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5118);
    ASSERT_NE(logout, nullptr);
    logout->trigger();
    EXPECT_TRUE(waitFor([] { return logoutRequests() == 1; }));
    // Once the service has answered the logout.
    EXPECT_TRUE(waitFor([this] { return m_relauncher.launches().size() == 1; })) << "the application starts again";
    endSession();
    EXPECT_EQ(logoutRequests(), 1);
}

// The quick-order menu's three items are on once the quick-order windows'
// answer is installed; the large one opens the large window over the main
// window.
TEST_F(MenuSimTest, TheQuickOrderItemsOpenTheirLayoutsTheLargeOneToo)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    MainMenuCtr *menu = app->mainMenuCtr();
    for (qint64 tag : {6121, 6122, 6123})
        EXPECT_TRUE(menu->itemWithTag(MainMenuCtr::kMenuQuickOrder, tag)->isEnabled()) << tag;
    menu->itemWithTag(MainMenuCtr::kMenuQuickOrder, 6123)->trigger();
    QuickOrderLargeWinCtrl *large = nullptr;
    EXPECT_TRUE(waitFor([&large] {
        for (const auto &w : QuickOrderWinCtrl::getListOfOrderListWindowController())
            if (auto *l = qobject_cast<QuickOrderLargeWinCtrl *>(w.data()); l && l->isVisible())
                large = l;
        return large != nullptr;
    }));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->customParentWindow(), window);
    large->close();
    EXPECT_TRUE(waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
    endSession();
}

// The chart menu's template items are on once the chart's answer is
// installed: the manager opens over the main window, and the new-chart
// window adds a chart with the chosen template's settings to the tab.
TEST_F(MenuSimTest, TheTemplateItemsManageTemplatesAndOpenAChartFromOne)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    MainMenuCtr *menu = app->mainMenuCtr();
    QAction *add = menu->itemWithTag(MainMenuCtr::kMenuChart, 5441);
    QAction *manage = menu->itemWithTag(MainMenuCtr::kMenuChart, 5442);
    ASSERT_TRUE(add && manage);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(manage->isEnabled());

    bool managed = false;
    QTimer::singleShot(0, [&managed] {
        EXPECT_TRUE(waitFor([] { return qobject_cast<TemplateManagementCtrl *>(QApplication::activeModalWidget()); }));
        if (auto *w = qobject_cast<TemplateManagementCtrl *>(QApplication::activeModalWidget())) {
            managed = true;
            w->closeDialog();
        }
    });
    manage->trigger();
    EXPECT_TRUE(managed);

    const int tab = window->tabs().indexOfSelectedTabViewItem();
    const int charts = window->tabs().getNumberOfChartAtTabIndex(tab);
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(waitFor([] { return qobject_cast<AddNewChartCtrl *>(QApplication::activeModalWidget()); }));
        if (auto *w = qobject_cast<AddNewChartCtrl *>(QApplication::activeModalWidget())) {
            w->selectRow(2); // the white standard template
            w->openSeletedTemplate();
        }
    });
    add->trigger();
    EXPECT_TRUE(waitFor([&] { return window->tabs().getNumberOfChartAtTabIndex(tab) == charts + 1; }));
    const QList<ChartViewCtr *> screens = ChartViewCtr::allChartScreens();
    ASSERT_FALSE(screens.isEmpty());
    EXPECT_EQ(screens.last()->settings()->generalSettings()->bgColor,
              ChartSettings::initDefautValueWithWhiteBG()->generalSettings()->bgColor);
    endSession();
}

// With the session's areas installed the package-order item and the
// toolbar's button are enabled, and each opens the one package window.
TEST_F(MenuSimTest, ThePackageOrderItemAndButtonOpenThePackageWindow)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    QAction *item = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuPackageOrder, 711);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    HoverButton *button = window->toolbarButtons().at(2);
    EXPECT_EQ(button->objectName(), QStringLiteral("toolbar_packageOrder"));
    EXPECT_TRUE(button->isEnabled());
    item->trigger();
    QPointer<PackageOrderWinCtrl> opened = PackageOrderWinCtrl::getStaticPackageOrderWinCtrl();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(waitFor([&] { return opened->isVisible(); }));
    // The button brings no second one.
    window->answers().openPackageOrderScreen();
    EXPECT_EQ(PackageOrderWinCtrl::getStaticPackageOrderWinCtrl(), opened.data());
    opened->close();
    ASSERT_TRUE(waitFor([&] { return !opened; }));
    window->answers().openPackageOrderScreen();
    EXPECT_TRUE(PackageOrderWinCtrl::getStaticPackageOrderWinCtrl());
    PackageOrderWinCtrl::getStaticPackageOrderWinCtrl()->close();
}

// Ctrl+Q on the main window is the quit item: the confirmation asks, and
// quitting logs the session out at the service and ends the program.
TEST_F(MenuSimTest, TheQuitKeyAsksThenLogsOutAndEnds)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    setQuit(true, false);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    bool asked = false;
    whenDialogShown<ExitConfirmDlg>([&asked](ExitConfirmDlg *dialog) {
        asked = true;
        EXPECT_TRUE(dialog->notSaveCell()->isChecked()) << "the stored choice";
        dialog->okBtnClick();
    });
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&asked] { return asked; }));
    EXPECT_TRUE(waitFor([this] { return m_relauncher.terminations() == 1; }));
    EXPECT_TRUE(waitFor([] { return logoutRequests() == 1; }));
    EXPECT_TRUE(m_relauncher.launches().isEmpty());
    endSession();
    EXPECT_EQ(logoutRequests(), 1);
}

// The account items are enabled once the account area answers, and each
// opens its window over the main window (its request at the service first
// for the real-time transfer).
TEST_F(MenuSimTest, TheAccountItemsOpenTheirWindows)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    MainMenuCtr *menu = app->mainMenuCtr();
    struct Item
    {
        qint64 tag;
        std::function<void(bool &)> answer;
    };
    const QList<Item> items = {
        {5552,
         [](bool &seen) {
             whenDialogShown<PaymentDlgCtrl>([&seen](PaymentDlgCtrl *d) {
                 seen = true;
                 d->actClose();
             });
         }},
        {5771,
         [](bool &seen) {
             whenDialogShown<TradeReportDlgCtrl>([&seen](TradeReportDlgCtrl *d) {
                 seen = true;
                 d->btnClose();
             });
         }},
        {5551,
         [](bool &seen) {
             whenDialogShown<RealTimePaymentInputDlg>([&seen](RealTimePaymentInputDlg *d) {
                 seen = true;
                 d->btnCancel();
             });
         }},
    };
    for (const Item &item : items) {
        SCOPED_TRACE(item.tag);
        QAction *action = menu->itemWithTag(MainMenuCtr::kMenuReceiptTransfer, item.tag);
        if (!action)
            action = menu->itemWithTag(MainMenuCtr::kMenuSearchReport, item.tag);
        if (!action)
            action = menu->itemWithTag(MainMenuCtr::kMenuSetting, item.tag);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        bool seen = false;
        item.answer(seen);
        action->trigger();
        EXPECT_TRUE(waitFor([&seen] { return seen; }));
    }
    EXPECT_EQ(requestsTo(QStringLiteral("bondTransferService/getBondTransferInfo")), 1);
    endSession();
}

// Every title of the bar shows (none behind "»") at the default width in
// both languages.
TEST_F(MenuSimTest, GalleryTheMenuBarWithEachMenuOpenInBothThemesAndLanguages)
{
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        SettingInfo::resetSharedInstanceForTesting();
        MainWinCtr *window = logIn(theme, language);
        ASSERT_NE(window, nullptr);
        {
            QMenuBar *bar = app->mainMenuCtr()->menuBar();
            const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(bar);
            EXPECT_TRUE(clipped.isEmpty()) << "at 1024: " << testsupport::describeClippedTexts(clipped).toStdString();
        }
        window->resize(1280, 800);
        MainMenuCtr *menu = app->mainMenuCtr();
        menu->refreshLabelMenuItem();
        ASSERT_TRUE(testsupport::settleLayouts(window));
        QMenuBar *bar = menu->menuBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->mapTo(window, QPoint(0, 0)), QPoint(0, 0)) << "the bar is at the top of the main window";
        // One picture: the bar over the window's top, and beneath it every
        // menu as it shows when opened, side by side.
        QList<QImage> menus;
        int shownMenus = 0;
        for (QAction *top : bar->actions()) {
            QMenu *open = top->menu();
            if (!top->isVisible() || !open)
                continue;
            ++shownMenus;
            if (open->actions().isEmpty())
                continue;
            open->popup(window->mapToGlobal(QPoint(0, bar->height())));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(open));
            EXPECT_GT(open->width(), 40) << MainMenuCtr::tagOf(top);
            menus << open->grab().toImage();
            open->hide();
        }
        EXPECT_EQ(shownMenus, 13);
        const QImage top = window->grab(QRect(0, 0, window->width(), 160)).toImage();
        int width = top.width();
        int row = 0;
        int height = 0;
        for (const QImage &m : menus) {
            row += m.width() + 8;
            height = std::max(height, m.height());
        }
        width = std::max(width, row);
        QImage sheet(width, top.height() + 8 + height, QImage::Format_RGB32);
        sheet.fill(Qt::darkGray);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, top);
        int x = 0;
        for (const QImage &m : menus) {
            painter.drawImage(x, top.height() + 8, m);
            x += m.width() + 8;
        }
        painter.end();
        EXPECT_TRUE(sheet.save(QStringLiteral("%1/menu-bar-%2.png").arg(testsupport::testOutputDir(), name)));
        endSession();
    }
}
