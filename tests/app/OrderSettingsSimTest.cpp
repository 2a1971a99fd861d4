// The order settings in the running program against the local trading
// service: every opener reaches its page (the menu, the rate screens' gear
// menus, an order window's gear menu, a double click on the margin status
// bar), what OK changes is seen at once elsewhere (what a click on the rate
// panel's price does, the margin bar's items, an order window's lot
// presets), the settings are there at the next start, a save that cannot
// be written tells the user and leaves the file as it was, and OK's reading
// of the day's profit and loss waits for no slow service.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <csignal>

#include "app/MainWindowSimFixture.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "menu/MainMenuCtr.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/window/OrderWinCtrl.h"
#include "rates/MyAnimateBevelView.h"
#include "rates/MyCellView.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePanelViewCell.h"
#include "rates/RatePanelViewCtr.h"
#include "session/AppTestSupport.h"
#include "settings/ChoiceSettingViewCtrl.h"
#include "settings/LotNumberDialogCtrl.h"
#include "settings/LotNumberSettingViewCtrl.h"
#include "settings/MainOrderSettingViewCtrl.h"
#include "settings/MarginStatusBarSettingViewCtrl.h"
#include "settings/OrderMethodSettingViewCtrl.h"
#include "settings/OrderOperatorSettingViewCtrl.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace apptest;

namespace {

class OrderSettingsSimTest : public MainWindowSimFixture
{
protected:
    template <class Screen>
    static Screen *screenOf(MainWinCtr *window)
    {
        for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo())
            if (auto *s = dynamic_cast<Screen *>(info->screen->contentCtr()))
                return s;
        return nullptr;
    }
    // Runs the opener; the window that comes is handed to `use`, which must
    // close it. Fails when no window came.
    static void withSettingsWindow(const std::function<void()> &opener,
                                   std::function<void(MainOrderSettingViewCtrl *)> use)
    {
        bool came = false;
        whenDialogShown<MainOrderSettingViewCtrl>([&came, use](MainOrderSettingViewCtrl *w) {
            came = true;
            use(w);
        });
        opener();
        EXPECT_TRUE(came) << "no order settings window";
    }
    static void answerAlertsWithOk() { whenDialogShown<AlertDlgCtrl>([](AlertDlgCtrl *a) { a->actOk(); }); }
    static void answerConfirmWithOk() { whenDialogShown<ConfirmDlgCtrl>([](ConfirmDlgCtrl *c) { c->actOk(); }); }
    static int ordersSent()
    {
        return requestsTo(QStringLiteral("normalOrderService/executeNormalOrder"));
    }
    static QAction *lastItemOf(QMenu *menu) { return menu && !menu->actions().isEmpty() ? menu->actions().last() : nullptr; }
};

} // namespace

TEST_F(OrderSettingsSimTest, TheMenuAndTheRateScreensGearMenusOpenTheirPagesAndTheRatePanelClickFollowsOk)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    QAction *item = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5110);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled()) << "the settings family answers";
    withSettingsWindow([item] { item->trigger(); }, [](MainOrderSettingViewCtrl *w) {
        EXPECT_EQ(w->listItemSetting()->currentRow(), 0);
        w->pushCancelButton();
    });

    auto *list = screenOf<RateListViewCtr>(window);
    ASSERT_NE(list, nullptr);
    QAction *listItem = lastItemOf(list->gearMenu());
    ASSERT_NE(listItem, nullptr);
    withSettingsWindow([listItem] { listItem->trigger(); }, [](MainOrderSettingViewCtrl *w) {
        EXPECT_EQ(w->listItemSetting()->currentRow(), 1);
        w->pushCancelButton();
    });

    // The rate panel's page: one-click orders; the operation page: no
    // confirmation, no waiting for the deal.
    auto *panel = screenOf<RatePanelViewCtr>(window);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::waitFor([panel] { return !panel->cellViews().isEmpty(); }, 10000));
    QAction *panelItem = lastItemOf(panel->gearMenu());
    ASSERT_NE(panelItem, nullptr);
    withSettingsWindow([panelItem] { panelItem->trigger(); }, [](MainOrderSettingViewCtrl *w) {
        EXPECT_EQ(w->listItemSetting()->currentRow(), 2);
        auto *page = w->page<OrderMethodRatePanelSettingViewCtrl>();
        answerAlertsWithOk();
        page->radioOrder()->clickCell(page->radioOrder()->cellAtRow(3, 0));
        w->selectViewAtIndex(MainOrderSettingViewCtrl::OrderOperatorPage);
        auto *operation = w->page<OrderOperatorSettingViewCtrl>();
        operation->popupOf(OrderOperatorSettingViewCtrl::ConfirmScreen)->setCurrentIndex(1);
        operation->popupOf(OrderOperatorSettingViewCtrl::DeakAcceptanceMsg)->setCurrentIndex(1);
        w->pushOKButton();
    });
    EXPECT_EQ(OrderSettings::getOrderSettings()->ratePanelSetting()->orderMethod, RateSetting::OneClickOrder);
    EXPECT_EQ(panel->setting()->orderMethod, RateSetting::OneClickOrder) << "the panel was laid out anew";

    // A click on the ask now orders at once.
    panel->viewBecomeKey();
    const int before = ordersSent();
    MyAnimateBevelView *ask = panel->cellViews().first()->cell()->askView();
    QTest::mouseClick(ask, Qt::LeftButton, {}, ask->rect().center());
    EXPECT_TRUE(testsupport::waitFor([before] { return ordersSent() == before + 1; }, 15000));
    endSession();
}

TEST_F(OrderSettingsSimTest, TheMarginBarsDoubleClickOpensItsPageAndAChangedItemShowsAtOnce)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    QWidget *bar = window->marginStatusBar();
    ASSERT_TRUE(bar && bar->isVisible());
    const QString leverage = localizedString(QStringLiteral("MW_leverageLabel"));
    auto shows = [window](const QString &text) {
        for (QLabel *label : window->marginStatusLabels())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    };
    EXPECT_FALSE(shows(leverage));
    withSettingsWindow(
        [bar] {
            const QPoint at(bar->width() / 2, bar->height() / 2);
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(bar, &dbl);
        },
        [](MainOrderSettingViewCtrl *w) {
            EXPECT_EQ(w->listItemSetting()->currentRow(), MainOrderSettingViewCtrl::MarginStatusBarPage);
            auto *page = w->page<MarginStatusBarSettingViewCtrl>();
            // The last shown item makes room for the leverage.
            page->tableDisplay()->item(5)->setSelected(true);
            page->btnMoveToHideClick();
            const int row = int(page->dataNonDisplay().indexOf(QStringLiteral("MW_leverageLabel")));
            ASSERT_GE(row, 0);
            page->tableNonDisplay()->item(row)->setSelected(true);
            page->btnMoveToShowClick();
            w->pushOKButton();
        });
    EXPECT_TRUE(shows(leverage)) << "the bar shows the new item at once";
    endSession();
}

TEST_F(OrderSettingsSimTest, AnOrderWindowsGearMenuOpensThePresetsAndANewPresetReachesItsLotList)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    window->answers().sellOrderClick();
    OrderWinCtrl *order = nullptr;
    ASSERT_TRUE(testsupport::waitFor([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *o = qobject_cast<OrderWinCtrl *>(w); o && o->isVisible())
                order = o;
        return order != nullptr;
    }, 10000));
    CurrencyPairAndLotNumberViewCtrl *lots = order->findChild<CurrencyPairAndLotNumberViewCtrl *>();
    ASSERT_NE(lots, nullptr);
    ASSERT_NE(lots->stpValueList(), nullptr);
    EXPECT_EQ(lots->stpValueList()->findText(QStringLiteral("777")), -1);
    withSettingsWindow([order] { order->controls().gearMenuItem1->trigger(); }, [](MainOrderSettingViewCtrl *w) {
        EXPECT_EQ(w->listItemSetting()->currentRow(), 0);
        w->selectViewAtIndex(MainOrderSettingViewCtrl::LotNumberPage);
        auto *page = w->page<LotNumberSettingViewCtrl>();
        whenDialogShown<LotNumberDialogCtrl>([](LotNumberDialogCtrl *d) {
            d->tfLot()->setText(QStringLiteral("777"));
            d->controlTextDidChange();
            d->pushOkButton();
        });
        page->addButtonClick();
        // The notice that open order windows keep their values comes after OK.
        answerAlertsWithOk();
        w->pushOKButton();
    });
    EXPECT_GE(lots->stpValueList()->findText(QStringLiteral("777")), 0) << "the lot list follows the presets";
    order->close();
    endSession();
}

TEST_F(OrderSettingsSimTest, TheSettingsAreThereAtTheNextStartAndAFailedSaveKeepsTheFile)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    QAction *item = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5110);
    withSettingsWindow([item] { item->trigger(); }, [](MainOrderSettingViewCtrl *w) {
        w->selectViewAtIndex(MainOrderSettingViewCtrl::AlertPage);
        w->page<AlertSettingViewCtrl>()->alertMethodPopup()->setCurrentIndex(1);
        w->pushOKButton();
    });
    ASSERT_EQ(OrderSettings::getOrderSettings()->alertSetting()->alertMethod, AlertSetting::SoundOnly);
    window->layoutStore().updateMainWinSetting(true);

    // A later save that cannot be written: told, the file kept, the
    // settings in force as they are.
    withSettingsWindow([item] { item->trigger(); }, [](MainOrderSettingViewCtrl *w) {
        w->selectViewAtIndex(MainOrderSettingViewCtrl::ExitPage);
        w->page<ExitSettingViewCtrl>()->cbConfirmQuit()->setCurrentIndex(1);
        w->pushOKButton();
    });
    const QString path = SettingInfo::settingFilePathForUser();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString told;
    whenDialogShown<AlertDlgCtrl>([&told](AlertDlgCtrl *box) {
        told = box->lcAlertMesage();
        box->actOk();
    });
    window->layoutStore().updateMainWinSetting(true);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(told.isEmpty()) << "the user is told";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the file as it was";
    file.close();
    EXPECT_FALSE(OrderSettings::getOrderSettings()->quitSetting()->confirmQuit) << "the settings stay in force";

    // The next start has what the good save stored.
    endSession();
    OrderSettings::resetSharedInstanceForTesting();
    SettingInfo::resetSharedInstanceForTesting();
    MainWinCtr *again = logIn();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(OrderSettings::getOrderSettings()->alertSetting()->alertMethod, AlertSetting::SoundOnly);
    endSession();
}

// With no today's dealings screen open, OK asks the service for the day's
// profit and loss. The window closes and the program goes on while the
// service takes its time; the answer reaches the data cache when it comes.
TEST_F(OrderSettingsSimTest, OkAsksForTheDaysProfitAndLossWithoutWaitingForTheService)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    DataProvider *cache = app->dataProvider();
    ASSERT_TRUE(testsupport::waitFor([cache] { return cache->getProfitLossSummary().has_value(); }, 15000))
        << "the initial load reads the summary";
    cache->setProfitlossSummary(std::nullopt);
    const QString summaryPath = QStringLiteral("profitLossSummarySearchService/getProfitLossPeriodSummary");
    const int before = requestsTo(summaryPath);
    // The service holds the answer until the test lets it go.
    ASSERT_TRUE(sim->armFault(summaryPath, QStringLiteral("hold"), SimProcess::FaultSpec()));

    QAction *item = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5110);
    ASSERT_NE(item, nullptr);
    bool okReturned = false;
    withSettingsWindow([item] { item->trigger(); },
                       [&okReturned](MainOrderSettingViewCtrl *w) {
                           w->pushOKButton();
                           okReturned = true;
                       });
    EXPECT_TRUE(okReturned);
    ASSERT_TRUE(testsupport::waitFor([&] { return sim->heldReplies() == 1; })) << "the summary was asked for";
    EXPECT_FALSE(cache->getProfitLossSummary().has_value()) << "the answer is still on its way";
    sim->releaseHeldExecutions();
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return requestsTo(summaryPath) == before + 1 && cache->getProfitLossSummary().has_value(); }, 20000));
    endSession();
}
