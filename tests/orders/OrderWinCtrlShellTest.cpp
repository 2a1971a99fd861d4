// The order window's shell and memory: the limit of three windows and their
// menu tags, the opening parameters, attached and detached, the main window
// miniaturised, tooltips, the record saved with the settings and the
// windows reopened from it at the next start.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <gtest/gtest.h>

#include "OrderSimSession.h"
#include "OrderWindowTestSupport.h"
#include "core/LocalizedText.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/WindowRegistry.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/pages/NormalOrderTypeViewCtrl.h"
#include "orders/window/OrderPageHost.h"
#include "orders/window/OrderSubmission.h"
#include "orders/window/OrderWinCtrl.h"
#include "platform/NotificationCenter.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"
#include "ui/kit/TooltipSetting.h"
#include "support/Wait.h"

using namespace ordertest;

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

class OrderWinCtrlShellSimTest : public OrderSimTest<OrderWinCtrlShellSimTest>
{
protected:
    void SetUp() override
    {
        OrderSimTest::SetUp();
        if (HasFatalFailure())
            return;
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setWindowTitle(QStringLiteral("main"));
        mainWindow->resize(800, 600);
        mainWindow->show();
        session.services.mainWindowShown = mainWindow.get();
    }
    void TearDown() override
    {
        TooltipSetting::setSource(nullptr);
        OrderPageHost::setPageFactoryForTesting(nullptr);
        closeAllOrderWindows();
        mainWindow.reset();
        OrderSimTest::TearDown();
    }
    OrderWinCtrl *open(const QString &pair = QStringLiteral("USD/JPY"))
    {
        return OrderWinCtrl::showOpenOrder(marketParam(pair, 1, QStringLiteral("2")), mainWindow.get());
    }
    static bool isChildOf(OrderWinCtrl *w, QWidget *parent)
    {
        return w->windowHandle() && w->windowHandle()->transientParent() == parent->windowHandle();
    }

    std::unique_ptr<QWidget> mainWindow;
};

TEST_F(OrderWinCtrlShellSimTest, AtMostThreeWindowsEachWithItsMenuTag)
{
    // The free tags, the next one first; the process started with 5900, 5901, 5902.
    const QStringList free = OrderWinCtrl::listOfAvailableNormalOrderTag();
    ASSERT_EQ(QSet<QString>(free.begin(), free.end()), (QSet<QString>{"5900", "5901", "5902"}));
    QPointer<OrderWinCtrl> a = open(QStringLiteral("USD/JPY"));
    QPointer<OrderWinCtrl> b = open(QStringLiteral("EUR/JPY"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->index(), free[0].toInt());
    EXPECT_EQ(b->index(), free[1].toInt());
    EXPECT_EQ(session.services.menu.first(),
              QStringLiteral("add %1 ").arg(free[0]) + text("Rate_NormalOrder") + QStringLiteral(": USD/JPY"));
    // A closed window's tag goes back at the end of the list.
    a->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !a; }));
    EXPECT_EQ(OrderWinCtrl::listOfAvailableNormalOrderTag(), (QStringList{free[2], free[0]}));
    EXPECT_TRUE(session.services.menu.contains(QStringLiteral("remove ") + free[0]));
    QPointer<OrderWinCtrl> c = open();
    QPointer<OrderWinCtrl> d = open();
    ASSERT_TRUE(c && d);
    EXPECT_EQ(c->index(), free[2].toInt());
    EXPECT_EQ(d->index(), free[0].toInt());

    // The registry lists them for the menu with their tags and titles.
    QStringList entries;
    for (const auto &w : WindowRegistry::shared().find(WindowClass::Order))
        entries.append(QStringLiteral("%1 %2").arg(w->windowMenuTag()).arg(w->windowTitle()));
    const QString title = text("Rate_NormalOrder");
    EXPECT_EQ(entries, (QStringList{free[1] + u' ' + title + QStringLiteral(": EUR/JPY"),
                                    free[2] + u' ' + title + QStringLiteral(": USD/JPY"),
                                    free[0] + u' ' + title + QStringLiteral(": USD/JPY")}));

    // A fourth: the limit alert over the opener, nothing opens.
    EXPECT_EQ(open(), nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.boxes().size() == 1; }));
    EXPECT_EQ(boxes.boxes()[0].title, text("ORDER_MAXIMUM_NUMBER_WARNING_WINDOW_TITLE"));
    EXPECT_EQ(boxes.boxes()[0].message, text("ORDER_MAXIMUM_NUMBER_WARNING_MESSAGE"));
    EXPECT_EQ(OrderWinCtrl::getNumberOfOpenWindows(), 3);
}

// A rate screen opens the window through the order family and drops a pair
// on it: the window takes it as a drop target.
TEST_F(OrderWinCtrlShellSimTest, TheOrderFamilyOpensAWindowThatTakesADroppedPair)
{
    setOrderRequests(&OrderWinCtrl::orderRequestsAnswer());
    const auto takeBack = qScopeGuard([] { setOrderRequests(nullptr); });

    orderRequests().showOpenOrder(*marketParam(QStringLiteral("USD/JPY"), 2, QStringLiteral("3")), mainWindow.get());
    const QList<OrderWinCtrl *> open = openOrderWindows();
    ASSERT_EQ(open.size(), 1);
    OrderWinCtrl *w = open.first();
    EXPECT_TRUE(isChildOf(w, mainWindow.get()));
    EXPECT_EQ(w->pageHost().inputOrderDtoFirst().side, QStringLiteral("2"));
    EXPECT_EQ(w->pageHost().inputOrderDtoFirst().orderQty, QStringLiteral("3"));

    CurrencyPairAndLotNumberViewCtrl *pairView = w->currentOrderTypeViewCtrl()->currencyPairAndLotNumberViewCtrl();
    ASSERT_TRUE(pairView);
    // Dropped on the window, the page takes the pair as if chosen.
    PairDropTarget *target = dynamic_cast<PairDropTarget *>(w);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->dropCurrencyPair(QStringLiteral("EUR/JPY")));
    EXPECT_EQ(pairView->popupCurrencyPair()->currentText(), QStringLiteral("EUR/JPY"));
    EXPECT_EQ(w->pageHost().currencyPairIsSelected(), QStringLiteral("EUR/JPY"));
    // A pair the pop-up does not offer is refused; the window keeps its pair.
    EXPECT_FALSE(target->dropCurrencyPair(QStringLiteral("XXX/YYY")));
    EXPECT_EQ(pairView->popupCurrencyPair()->currentText(), QStringLiteral("EUR/JPY"));
    // Without a main window, a drop at the window's centre finds it (the
    // base of the screen family looks at the windows that take a pair).
    ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
    w->activateWindow();
    const ScreenRequests::PairDrop drop = screenRequests().pairDropTarget(nullptr, w->frameGeometry().center());
    EXPECT_FALSE(drop.inside);
    EXPECT_EQ(drop.window.data(), static_cast<QWidget *>(w));
}

TEST_F(OrderWinCtrlShellSimTest, OpeningParametersFillTheFirstLeg)
{
    // The pair's default size when asked for, the given one otherwise.
    auto settings = OrderSettings::getOrderSettings();
    settings->getSettingsWithCurrencyCode(QStringLiteral("2"))->lotNum.setValue(QStringLiteral("7"));
    auto p = marketParam(QStringLiteral("EUR/JPY"), 2, QStringLiteral("-1"));
    OrderWinCtrl *w = OrderWinCtrl::showOpenOrder(p, nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pageHost().inputOrderDtoFirst().orderQty, QStringLiteral("7"));
    EXPECT_EQ(w->pageHost().inputOrderDtoFirst().symbolCode, QStringLiteral("2"));
    EXPECT_EQ(w->pageHost().inputOrderDtoFirst().side, QStringLiteral("2"));
    EXPECT_EQ(w->pageHost().inputOrderDtoFirst().orderSubId, QStringLiteral("1"));

    // A proposed price: the limit price with condition 2, written "%f".
    auto limit = marketParam(QStringLiteral("USD/JPY"), 1, QStringLiteral("4"));
    limit->orderCondition = 2;
    limit->rateIndicate = 149.5;
    OrderWinCtrl *l = OrderWinCtrl::showOpenOrder(limit, nullptr);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->pageHost().inputOrderDtoFirst().orderQty, QStringLiteral("4"));
    EXPECT_EQ(l->pageHost().inputOrderDtoFirst().price, QStringLiteral("149.500000"));
    EXPECT_EQ(l->pageHost().inputOrderDtoFirst().triggerPrice, QStringLiteral(""));
    // A new window opens attached, on the normal page.
    EXPECT_FALSE(l->isSDI());
    EXPECT_EQ(l->currentOrderTypeViewCtrl()->orderType(), 0);
}

TEST_F(OrderWinCtrlShellSimTest, AttachedDetachedAndTheMainWindowMiniaturised)
{
    auto fg = std::make_shared<ForegroundSetting>(*OrderSettings::getOrderSettings()->foregroundSetting());
    fg->orderScreen = true;
    OrderSettings::getOrderSettings()->setForegroundSetting(fg);
    QPointer<OrderWinCtrl> attached = open();
    QPointer<OrderWinCtrl> detached = open();
    ASSERT_TRUE(attached && detached);
    EXPECT_TRUE(isChildOf(attached, mainWindow.get()));
    EXPECT_TRUE(detached->windowFloatingButton()->isHidden());

    // Detached: its own window, kept on top as the foreground setting says.
    detached->swicherButtonClick();
    EXPECT_TRUE(detached->isSDI());
    EXPECT_FALSE(detached->windowFloatingButton()->isHidden());
    EXPECT_EQ(detached->windowLevel(), OrderWinCtrl::kLevelTop);
    EXPECT_TRUE(detached->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(isChildOf(detached, mainWindow.get()));
    detached->windowFloatingButtonClick();
    EXPECT_EQ(detached->windowLevel(), OrderWinCtrl::kLevelNormal);
    EXPECT_FALSE(detached->windowFlags() & Qt::WindowStaysOnTopHint);

    // The main window miniaturised: only the attached window hides, and comes back.
    ASSERT_TRUE(testsupport::waitFor([&] { return attached->isVisible() && detached->isVisible(); }));
    AttachableWindow::windowWillMiniaturize();
    EXPECT_FALSE(attached->isVisible());
    EXPECT_TRUE(attached->getIsMinimizeByMainWin());
    EXPECT_TRUE(detached->isVisible());
    AttachableWindow::windowDidDeminiaturize();
    EXPECT_TRUE(attached->isVisible());
    EXPECT_FALSE(attached->getIsMinimizeByMainWin());

    // In full-screen mode a detached window stays the main window's child.
    session.services.fullscreen = true;
    attached->swicherButtonClick();
    EXPECT_TRUE(attached->isSDI());
    EXPECT_TRUE(isChildOf(attached, mainWindow.get()));
    // Back: attached again.
    detached->swicherButtonClick();
    EXPECT_FALSE(detached->isSDI());
    EXPECT_TRUE(isChildOf(detached, mainWindow.get()));
}

TEST_F(OrderWinCtrlShellSimTest, TooltipsFollowTheMenuSetting)
{
    bool shown = false;
    TooltipSetting::setSource([&] { return shown; });
    OrderSimSession::setOperation([](OrderOperationSettings &o) { o.confirmScreen = false; });
    OrderWinCtrl *w = open();
    ASSERT_TRUE(w);
    for (QWidget *c : {static_cast<QWidget *>(w->swicherButton()), static_cast<QWidget *>(w->controls().btnOrder),
                       static_cast<QWidget *>(w->controls().cancel)})
        EXPECT_TRUE(c->toolTip().isEmpty());
    shown = true;
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->controls().cancel->toolTip().isEmpty(); }));
    EXPECT_EQ(w->swicherButton()->toolTip(), text("Standard_Tooltip_Button_Switcher_MDI"));
    EXPECT_EQ(w->controls().btnOrder->toolTip(), text("Open_Order_Button_OK_Tooltip"));
    EXPECT_EQ(w->controls().cancel->toolTip(), text("Close_Button_Tooltip"));
    EXPECT_TRUE(w->controls().activatePriceVisibleBtn->toolTip().isEmpty());
    w->controls().confirmScreen->click();
    EXPECT_EQ(w->controls().btnOrder->toolTip(), text("Order_Button_In_Confirm_State_Tooltip"));
    EXPECT_EQ(w->controls().btnOrder->text(), text("Order_Button_In_Confirm_State"));
}

TEST_F(OrderWinCtrlShellSimTest, TheGearsOrderSettingsItemFollowsTheSettingsFamily)
{
    // Without an order settings window the item would open nothing.
    struct Settings : SettingsRequests
    {
        void openOrderSettingScreenWithInitialViewCtrlIdx(int index) override { pages.append(index); }
        bool canOpenOrderSettings() const override { return true; }
        QList<int> pages;
    };
    OrderWinCtrl *w = open();
    ASSERT_TRUE(w);
    QAction *item = w->controls().gearMenuItem1;
    EXPECT_FALSE(item->isEnabled());
    Settings settings;
    setSettingsRequests(&settings);
    const auto back = qScopeGuard([] { setSettingsRequests(nullptr); });
    Q_EMIT w->controls().gearMenu->aboutToShow();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(settings.pages, QList<int>({0}));
}

TEST_F(OrderWinCtrlShellSimTest, TheSavedRecordReopensTheWindowAsItWas)
{
    QPointer<OrderWinCtrl> w = open(QStringLiteral("EUR/JPY"));
    ASSERT_TRUE(w);
    auto *pair = w->currentOrderTypeViewCtrl()->currencyPairAndLotNumberViewCtrl();
    pair->radioSellBuy()->selectCellWithTag(2);
    w->controls().remainOrder->setChecked(true);
    w->controls().confirmScreen->setChecked(true);
    w->swicherButtonClick(); // detached
    // Left partly below the screen (a screen of another size since).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    w->move(120, area.bottom() - 40);

    // Saved with the settings (the window's own record, kind 0) ...
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_TRUE(store);
    store->updateUserSettingWithUserId(QString());
    OrderDialogsSetting::saveSetting();
    store->saveUserSettingWithUserId(QString());
    const auto record = std::dynamic_pointer_cast<OrderParamSetting>(w->memory().orderParameSetting());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->dialogType, 0);
    EXPECT_EQ(record->currencyPair, QStringLiteral("EUR/JPY"));
    EXPECT_EQ(record->orderMethod, 0);
    EXPECT_EQ(record->lotNumber, QStringLiteral("2"));
    EXPECT_EQ(record->sellBuy1, 2);
    EXPECT_TRUE(record->checkRemainDialog);
    EXPECT_TRUE(record->checkShowConfirm);
    EXPECT_TRUE(record->isSDI);
    EXPECT_EQ(record->windowFrame.topLeft().toPoint(), w->frameGeometry().topLeft());
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

    // ... and reopened at the next start, not shown until the main window is.
    SettingInfo::resetSharedInstanceForTesting();
    store = SettingInfo::getSettingInfo();
    ASSERT_TRUE(store);
    store->updateUserSettingWithUserId(QString());
    OrderWinCtrl::registerOrderDialogFactory();
    OrderDialogsSetting::loadSetting();
    ASSERT_EQ(OrderWinCtrl::getNumberOfOpenWindows(), 1);
    QPointer<OrderWinCtrl> back = openOrderWindows().first();
    EXPECT_FALSE(back->isVisible());
    OrderDialogsSetting::showOrderDlgOnWindow(mainWindow.get());
    ASSERT_TRUE(testsupport::waitFor([&] { return back->isVisible(); }));
    EXPECT_TRUE(back->isSDI());
    // On the screen again, as near its place as it fits.
    EXPECT_TRUE(area.contains(back->frameGeometry())) << back->frameGeometry().y();
    EXPECT_EQ(back->frameGeometry().x(), 120);
    EXPECT_EQ(back->frameGeometry().bottom(), area.bottom());
    EXPECT_TRUE(back->controls().remainOrder->isChecked());
    EXPECT_TRUE(back->controls().confirmScreen->isChecked());
    auto *backPair = back->currentOrderTypeViewCtrl()->currencyPairAndLotNumberViewCtrl();
    EXPECT_EQ(backPair->popupCurrencyPair()->currentText(), QStringLiteral("EUR/JPY"));
    EXPECT_EQ(backPair->radioSellBuy()->selectedTag(), 2);
    EXPECT_EQ(backPair->stepperValue()->lotValue(), 2);
}

TEST_F(OrderWinCtrlShellSimTest, TheStreamingPageSavesTheRememberedConfirmation)
{
    class Streaming : public BaseOrderTypeViewCtrl
    {
    public:
        Streaming()
            : BaseOrderTypeViewCtrl(QStringLiteral("Streaming"))
        {
            setOrderType(4);
        }

    protected:
        void loadView() override { setFixedSize(420, 100); }
    };
    OrderPageHost::setPageFactoryForTesting([](int tag) -> std::unique_ptr<BaseOrderTypeViewCtrl> {
        return tag == 4 ? std::make_unique<Streaming>() : nullptr;
    });
    OrderWinCtrl *w = open();
    ASSERT_TRUE(w);
    w->controls().confirmScreen->setChecked(true);
    w->controls().remainOrder->setChecked(false);
    w->selectOrderTypeByTag(4);
    EXPECT_FALSE(w->controls().confirmScreen->isChecked());
    w->controls().remainOrder->setChecked(true); // the streaming page's own keep-open choice
    w->memory().getOrderParamSetting();
    EXPECT_TRUE(w->memory().orderParameSetting()->checkShowConfirm);
    EXPECT_EQ(w->memory().orderParameSetting()->orderMethod, 4);
    EXPECT_TRUE(w->memory().orderParameSetting()->checkRemainDialogStreaming);
    EXPECT_FALSE(w->memory().orderParameSetting()->checkRemainDialog);
    w->selectOrderTypeByTag(0);
    EXPECT_FALSE(w->controls().remainOrder->isChecked());
}

} // namespace
