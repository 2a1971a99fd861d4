// The menu bar as built: the thirteen menus with every item of each firm in
// order, the titles and tooltips of their keys, the key equivalents, and the
// items whose windows come with other areas.
#include <QKeySequence>
#include <QTest>
#include "core/LocalizedText.h"
#include "menu/MenuTestSupport.h"

using namespace menutest;
using Firm = MainMenuCtr::Firm;

namespace {

// The items of each menu in order, 0 for a separator (and the spacer).
QMap<qint64, QList<qint64>> expectedTags(Firm firm)
{
    const bool ferrow = firm == Firm::Ferrow;
    const bool zrm = firm == Firm::Zrm;
    QList<qint64> information{5330, 5331, 0, 5332, 5333, 5334, 5335, 0};
    if (zrm)
        information << 5346 << 0;
    if (ferrow)
        information << 5344 << 0;
    information << 5336 << 5337;
    if (ferrow)
        information << 5345;
    information << 5338 << 5339 << 0 << 5342 << 5343;
    QList<qint64> chart{5440, 5441, 5442};
    if (ferrow || zrm)
        chart << 5451 << 5454 << 5450;
    chart << 0;
    return {
        {511, {5110, 5121, 5111, 0, 5112, 5122, 0, 5113, 5114, 5115, 5116, 0, 5117, 5118, 0, 5119, 5123, 0, 5120}},
        {522, {5220, 5221, 5227, 5222, 5223, 0, 5224, 5228, 5229, 5225, 5226}},
        {533, information},
        {612, {6123, 6121, 6122}},
        {71, {711, 0, 712}},
        {544, chart},
        {555, {5550, 5551, 5552}},
        {566, {5660, 5661}},
        {577, {5770, 5778, 5771, 0, 0}},
        {588, {5880, 5883, 5881, 5882}},
        {599, {5990}},
        {611, {6110}},
        {621, {}},
    };
}

} // namespace

class MenuBarTest : public MenuFixture
{
};

TEST_F(MenuBarTest, EveryFirmGetsItsMenusAndItemsInOrder)
{
    const QList<qint64> menus{511, 522, 533, 612, 71, 544, 555, 566, 577, 588, 599, 611, 621};
    for (Firm firm : {Firm::Ferrow, Firm::Zrm, Firm::Pellory}) {
        SCOPED_TRACE(int(firm));
        build(firm);
        EXPECT_EQ(menuTags(bar), menus);
        ASSERT_EQ(bar->actions().size(), menus.size() + 1);
        EXPECT_FALSE(bar->actions().first()->isVisible()) << "the login menu stays, hidden, in front";
        const auto expected = expectedTags(firm);
        for (qint64 menuTag : menus) {
            SCOPED_TRACE(menuTag);
            EXPECT_EQ(tagsOf(menu->menuWithTag(menuTag)), expected.value(menuTag));
        }
        QList<qint64> sizes = tagsOf(menu->itemWithTag(522, 5220)->menu());
        EXPECT_EQ(sizes, (QList<qint64>{52200, 52201, 52202, 52203, 52204}));
        EXPECT_NE(menu->itemWithTag(522, 5229)->menu(), nullptr) << "the all-windows state submenu";
    }
}

TEST_F(MenuBarTest, TheFirmsChartItemsCarryTheirOwnKeys)
{
    struct Case
    {
        Firm firm;
        QStringList keys; // 5451, 5454, 5450
    };
    const QList<Case> cases = {
        {Firm::Ferrow, {"MenuTovraChartPlus", "MenuTovraChartBasic", "MenuPredictiveChartTovraFX"}},
        {Firm::Zrm, {"MenuQuadrelChartPlus", "MenuQuadrelChartBasic", "MenuPredictiveChartZRM"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.firm));
        build(c.firm);
        menu->refreshLabelMenuItem();
        const QList<qint64> tags{5451, 5454, 5450};
        for (int i = 0; i < tags.size(); ++i) {
            QAction *action = item(544, tags[i]);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->objectName(), c.keys[i]);
            EXPECT_EQ(action->text(), localizedString(c.keys[i]));
        }
    }
}

TEST_F(MenuBarTest, TitlesComeFromTheKeysAndKeyEquivalentsShow)
{
    QAction *setting = menu->menuItemWithTag(511);
    EXPECT_EQ(setting->text(), localizedString(QStringLiteral("MenuSetting")));
    // Relabelling keeps the bar's title of the package-order menu.
    menu->refreshLabelMenuItem();
    EXPECT_EQ(menu->menuItemWithTag(71)->text(), localizedString(QStringLiteral("MW_packageOrderNewMenuTitle")));
    EXPECT_EQ(item(511, 5118)->text(), localizedString(QStringLiteral("MenuLogoutConfirm")));
    EXPECT_EQ(ownTooltip(item(511, 5118)), localizedString(QStringLiteral("MenuLogoutConfirmTooltip")));
    // A title holding "&" shows it, not a mnemonic.
    EXPECT_EQ(menu->menuItemWithTag(611)->text().count(u'&') % 2, 0);

    const QMap<qint64, QKeySequence> keys{{5120, QKeySequence(Qt::CTRL | Qt::Key_Q)},
                                          {5112, QKeySequence(Qt::CTRL | Qt::Key_S)},
                                          {5110, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
                                          {5440, QKeySequence(Qt::CTRL | Qt::Key_N)},
                                          {5990, QKeySequence(Qt::Key_F1)}};
    for (const MainMenuCtr::MenuTable &table : MainMenuCtr::menuTables()) {
        for (QAction *action : menu->menuWithTag(table.tag)->actions()) {
            const qint64 tag = MainMenuCtr::tagOf(action);
            SCOPED_TRACE(tag);
            EXPECT_EQ(action->shortcut(), keys.value(tag, QKeySequence()));
        }
    }

    // The keys work in the window holding the bar; a disabled item's key
    // does nothing.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("addChartNormal")});
}

// The items whose windows and pages other areas build are there, disabled,
// and say what they will open; registering the command enables them.
TEST_F(MenuBarTest, ItemsOfWindowsNotBuiltYetAreDisabledAndNameWhatTheyOpen)
{
    struct Case
    {
        qint64 menuTag;
        qint64 tag;
        const char *opens;
    };
    const QList<Case> cases = {
        {511, 5113, "TargetMailSettingListWinCtrl"},
        {511, 5114, "ChangeMailCtrl"},
        {511, 5115, "PasswordChangeWinCtrl"},
        {511, 5116, "SoundSettingDlg"},
        {511, 5122, "web page"},
        {612, 6123, "QuickOrderLargeWinCtrl"},
        {71, 711, "PackageOrderWinCtrl"},
        {71, 712, "RepeatDesignatedOrderWinCtrl"},
        {544, 5441, "AddNewChartCtrl"},
        {544, 5442, "TemplateManagementCtrl"},
        {555, 5551, "RealTimePaymentInputDlg"},
        {555, 5552, "PaymentDlgCtrl"},
        {577, 5770, "HistorySearchConditionInputDlgCtrl"},
        {577, 5771, "TradeReportDlgCtrl"},
        {588, 5881, "web page"},
        {511, 5110, "MainOrderSettingViewCtrl"},
        {511, 5120, "ExitConfirmDlg"},
    };
    const QString format = localizedString(QStringLiteral("MenuNotAvailableTooltip"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        QAction *action = item(c.menuTag, c.tag);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isVisible());
        EXPECT_FALSE(action->isEnabled());
        EXPECT_EQ(ownTooltip(action), QString(format).replace(QStringLiteral("%@"), QString::fromLatin1(c.opens)));
    }
    // The screens and the commands built here are ready.
    for (qint64 tag : {5330, 5331, 5332, 5333, 5334, 5335, 5336, 5338, 5339})
        EXPECT_TRUE(item(533, tag)->isEnabled()) << tag;
    for (qint64 tag : {5111, 5121, 5112, 5117, 5118, 5119})
        EXPECT_TRUE(item(511, tag)->isEnabled()) << tag;

    int opened = 0;
    menu->setCommandHandler(711, [&opened] { ++opened; });
    EXPECT_TRUE(item(71, 711)->isEnabled());
    EXPECT_EQ(ownTooltip(item(71, 711)), localizedString(QStringLiteral("NW_packageOrdermenuItemTooltip")));
    choose(71, 711);
    EXPECT_EQ(opened, 1);
    menu->setCommandHandler(711, {});
    EXPECT_FALSE(item(71, 711)->isEnabled());

    // Quitting goes to the shell family: enabled once a main window answers it.
    EXPECT_FALSE(item(511, 5120)->isEnabled());
    struct Shell : ShellRequests
    {
        QWidget main;
        int closes = 0;
        QWidget *window() override { return &main; }
        void closeWindow() override { ++closes; }
    } shell;
    setShellRequests(&shell);
    menu->refreshCommandStates();
    EXPECT_TRUE(item(511, 5120)->isEnabled());
    choose(511, 5120);
    EXPECT_EQ(shell.closes, 1);
    setShellRequests(nullptr);
    menu->refreshCommandStates();
}

// Every item of every firm either runs a command now or waits for its
// area's: registering a command for the item's tag enables it and choosing
// it runs that command, and only that one.
TEST_F(MenuBarTest, EveryItemWithoutItsWindowCallsTheCommandRegisteredForIt)
{
    for (Firm firm : {Firm::Ferrow, Firm::Zrm, Firm::Pellory}) {
        SCOPED_TRACE(int(firm));
        build(firm);
        QList<qint64> waiting;
        for (QAction *top : bar->actions()) {
            if (!top->isVisible() || !top->menu())
                continue;
            for (QAction *action : top->menu()->actions()) {
                const qint64 tag = MainMenuCtr::tagOf(action);
                if (tag != 0 && !action->isSeparator() && !action->menu() && !action->isEnabled())
                    waiting << tag;
            }
        }
        // The order settings window and quitting come through the settings
        // and shell families;
        // 5346 carries no command.
        waiting.removeAll(5110);
        waiting.removeAll(5120);
        if (firm == Firm::Zrm) {
            EXPECT_EQ(waiting.removeAll(5346), 1);
        }
        EXPECT_GE(waiting.size(), 20);
        QList<qint64> ran;
        for (qint64 tag : waiting)
            menu->setCommandHandler(tag, [&ran, tag] { ran << tag; });
        for (QAction *top : bar->actions())
            if (top->isVisible() && top->menu())
                for (QAction *action : top->menu()->actions())
                    if (waiting.contains(MainMenuCtr::tagOf(action))) {
                        EXPECT_TRUE(action->isEnabled()) << MainMenuCtr::tagOf(action);
                        action->trigger();
                    }
        EXPECT_EQ(ran, waiting);
        EXPECT_TRUE(delegate.calls.isEmpty()) << delegate.calls.join(u' ').toStdString();
    }
    EXPECT_FALSE(item(533, 5346)) << "a ZRM item only";
}

// The windows the main window opens through its openers: their items go to
// the main window once its opener is there, as the screen items do.
TEST_F(MenuBarTest, ItemsOfTheMainWindowsOpenersGoToTheMainWindowOnceAvailable)
{
    struct Case
    {
        qint64 menuTag;
        qint64 tag;
        const char *call;
    };
    const QList<Case> cases = {
        {612, 6123, "openQuickOrderLarge"},
        {612, 6121, "openQuickOrder"},
        {612, 6122, "openQuickOrderHorizontal"},
        {71, 711, "openPackageOrderScreen"},
        {71, 712, "openRepeatTimeDesignatedScreen"},
        {544, 5441, "addChartWithTemplate"},
        {544, 5442, "manageTemplates"},
        {577, 5770, "openHistorySearchScreen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        QAction *action = item(c.menuTag, c.tag);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        EXPECT_TRUE(menu->setMainWindowCommandAvailable(c.tag, true));
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(delegate.calls.last(), QString::fromLatin1(c.call));
        menu->setMainWindowCommandAvailable(c.tag, false);
        EXPECT_FALSE(action->isEnabled());
    }
    EXPECT_EQ(delegate.calls.size(), cases.size());
}
