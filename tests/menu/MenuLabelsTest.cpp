// Titles, tooltips and check marks: the relabelling follows the tooltip
// switch and runs on the GUI thread whoever asks; the check marks follow the
// menu setting, the font size and the screens of the current tab.
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <thread>
#include "core/LocalizedText.h"
#include "menu/MenuTestSupport.h"
#include "platform/NotificationCenter.h"
#include "support/Wait.h"
#include "core/Notifications.h"

using namespace menutest;

// Puts a prepared menu setting into the menu and checks the texts, tooltips and ticks that come
// out of it. Tooltips change when the labels are refreshed, so the helper replaces the setting and
// then asks for the refresh. Ticks are worked out when an item is validated, which is why the
// font-size tests call validateMenuItem() themselves before reading a check mark. A change made by
// choosing an item is also followed to the notification that tells the windows.
class MenuLabelsTest : public MenuFixture
{
protected:
    void setTooltips(bool on)
    {
        auto setting = MenuSetting::initWithDefault();
        setting->isShowTooltip = on;
        menu->updateSetting(setting);
        menu->refreshLabelMenuItem();
    }
};

TEST_F(MenuLabelsTest, TooltipsFollowTheSwitch)
{
    build(MainMenuCtr::Firm::Zrm);
    setTooltips(false);
    for (const MainMenuCtr::MenuTable &table : MainMenuCtr::menuTables()) {
        for (QAction *action : menu->menuWithTag(table.tag)->actions()) {
            const qint64 tag = MainMenuCtr::tagOf(action);
            SCOPED_TRACE(tag);
            // The one item of the tables that keeps its tooltip with the switch off, so it is
            // checked against its text and not for emptiness.
            if (tag == 5346)
                EXPECT_EQ(action->toolTip(), localizedString(QStringLiteral("MenuAnalysisZRMTooltip")))
                    << "keeps the tooltip it was built with";
            else
                EXPECT_TRUE(ownTooltip(action).isEmpty());
        }
    }
    // The state submenus lose theirs too.
    for (QAction *state : item(522, 5229)->menu()->actions())
        EXPECT_TRUE(ownTooltip(state).isEmpty());

    menu->setCommandHandler(5883, [] {});
    setTooltips(true);
    EXPECT_EQ(ownTooltip(item(588, 5883)), localizedString(QStringLiteral("MenuLossCutCalculationToolTip")));
    EXPECT_EQ(ownTooltip(item(522, 5220)), QString()) << "the font-size item has none";
    // The font-size item itself has no tooltip, but the sizes in its submenu do, so the
    // relabelling has to go down into submenus.
    EXPECT_EQ(ownTooltip(menu->itemWithTag(522, 5220)->menu()->actions().first()),
              localizedString(QStringLiteral("MenuSetSmallFontTooltip")));
    const QList<QAction *> states = item(522, 5229)->menu()->actions();
    // Asserted before indexing, because at(3) on a shorter list would abort the whole run.
    ASSERT_EQ(states.size(), 7);
    EXPECT_EQ(ownTooltip(states.at(3)), localizedString(QStringLiteral("StateSubmenuAttach")));
    EXPECT_TRUE(ownTooltip(states.at(0)).isEmpty());
}

// The end of the initial load asks from the load thread; the menu is a
// window's and is changed on the GUI thread only.
TEST_F(MenuLabelsTest, RelabellingAskedFromAnotherThreadRunsOnTheGuiThread)
{
    setTooltips(true);
    QThread *ranOn = nullptr;
    // With a direct connection the lambda runs on the thread that emits the signal, so ranOn shows
    // where the relabelling happened. A queued one would report the GUI thread in any case.
    QObject::connect(menu.get(), &MainMenuCtr::labelsRefreshed, menu.get(), [&ranOn] { ranOn = QThread::currentThread(); },
                     Qt::DirectConnection);
    // A wrong text, so that the check at the end proves the item was really relabelled.
    item(511, 5118)->setText(QStringLiteral("stale"));
    menu->menuSetting()->isShowTooltip = false;
    std::thread loader([this] { menu->refreshLabelMenuItem(); });
    // The GUI thread waits here without handling events, so work posted to it is still pending
    // when ranOn is checked next; waitFor() then lets it run.
    loader.join();
    EXPECT_EQ(ranOn, nullptr) << "nothing was done on the load thread";
    ASSERT_TRUE(testsupport::waitFor([&ranOn] { return ranOn != nullptr; }));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(item(511, 5118)->text(), localizedString(QStringLiteral("MenuLogoutConfirm")));
    EXPECT_TRUE(ownTooltip(item(511, 5118)).isEmpty());
}

TEST_F(MenuLabelsTest, CheckMarksFollowTheMenuSetting)
{
    struct Case
    {
        const char *name;
        std::function<void(MenuSetting &)> change;
        // Items left out of the map are not checked in that case. For 5227 a tick means the bar is
        // shown, so isHideMarginStatusBar = true expects false.
        QMap<qint64, bool> checked; // Display menu item -> ticked
    };
    const QList<Case> cases = {
        {"defaults", [](MenuSetting &) {},
         {{5221, true}, {5222, true}, {5223, true}, {5225, false}, {5226, false}, {5227, true}}},
        {"all off, bar hidden",
         [](MenuSetting &s) {
             s.isShowTooltip = s.isShowToolbar = s.isShowNewsMarquee = false;
             s.isHideMarginStatusBar = true;
         },
         {{5221, false}, {5222, false}, {5223, false}, {5227, false}}},
        {"magnet and zoom", [](MenuSetting &s) { s.isMagnetEnabled = s.isZooming = true; }, {{5225, true}, {5226, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto setting = MenuSetting::initWithDefault();
        c.change(*setting);
        menu->updateSetting(setting);
        for (auto it = c.checked.cbegin(); it != c.checked.cend(); ++it)
            EXPECT_EQ(checkedWhenShown(522, it.key()), it.value()) << it.key();
    }
    // 711 and 712 are never ticked.
    EXPECT_FALSE(checkedWhenShown(71, 711));
    EXPECT_FALSE(checkedWhenShown(71, 712));
}

TEST_F(MenuLabelsTest, OneFontSizeIsTickedWhileTheStoredSizeIsOne)
{
    // Sizes 0 to 4 have an item; 5 and -1 lie just outside on either side and must leave all of
    // them unticked.
    for (int size : {0, 2, 4, 5, -1}) {
        SCOPED_TRACE(size);
        // Built anew for each size, so a tick from the previous pass cannot be mistaken for a
        // result of this one.
        build(MainMenuCtr::buildFirm(), false);
        auto setting = MenuSetting::initWithDefault();
        setting->fontSize = size;
        menu->updateSetting(setting);
        QMenu *sizes = menu->itemWithTag(522, 5220)->menu();
        QList<qint64> ticked;
        for (QAction *action : sizes->actions()) {
            menu->validateMenuItem(action);
            if (action->isChecked())
                ticked << MainMenuCtr::tagOf(action);
        }
        // Size 2 expects just 52202, while size 5 expects an empty list instead of 52205.
        EXPECT_EQ(ticked, size >= 0 && size <= 4 ? QList<qint64>{52200 + size} : QList<qint64>{});
    }
}

TEST_F(MenuLabelsTest, ChoosingAFontSizeTicksItAndTellsTheWindows)
{
    int changes = 0;
    QVariant object;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kChangeFontNotification,
                                                              [&](const platform::Notification &n) {
                                                                  ++changes;
                                                                  object = n.object;
                                                              });
    auto setting = MenuSetting::initWithDefault();
    setting->fontSize = 1;
    menu->updateSetting(setting);
    QMenu *sizes = menu->itemWithTag(522, 5220)->menu();
    // The same size is chosen twice: the second time Qt's own flip would untick the item, yet it
    // must stay ticked, and the windows must be told again, which makes two changes.
    for (int index : {3, 3}) {
        sizes->actions().at(index)->trigger();
        menu->validateMenuItem(sizes->actions().at(index));
        EXPECT_TRUE(sizes->actions().at(index)->isChecked());
        EXPECT_EQ(menu->currentFont(), quint64(52200 + index));
    }
    EXPECT_EQ(menu->menuSetting()->fontSize, 3);
    EXPECT_EQ(menu->menuSetting()->lastFontSize, 3) << "the size already set is still stored as the last one";
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(object.value<QObject *>(), menu.get());
}
