// The chart screen: its toolbar reloads the chart, two charts of one link
// group follow each other, the link setting hides the link pop-ups, the
// context commands reach the order window and the change and cancel of an
// order, a saved chart comes back with its pair, interval, type, indicators
// and trend lines, a dropped pair changes the chart, and the order hand-over
// never holds up the GUI thread and, when it waited too long, leaves the pane
// as it was, and paints the pane again only for lists it draws differently.
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QCheckBox>
#include <QMenu>
#include <QPaintEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <mutex>
#include <thread>
#include "ui/calendar/PopupDatePicker.h"
#include "ChartViewTestSupport.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/OrderShapeObject.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chart/container/ChartPrinting.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chart/design/ChartDesignSettingWinCtrl.h"
#include "chart/design/ChartDisplaySettingDlg.h"
#include "chart/design/PriceAxisScaleSettingDlgCtrl.h"
#include "chart/pane/ChartView.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "core/Notifications.h"
#include "core/settings/ChartSettingsInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/KeyedArchive.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "core/SettingInfo.h"
#include "ui/theme/WidgetColors.h"
#include "support/SoftAsserts.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListPrinter.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/TextContrast.h"
#include "ui/widgets/SliderCustom.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"

namespace {

using testsupport::waitFor;

class RecordingOrders : public OrderRequests
{
public:
    RecordingOrders() { setOrderRequests(this); }
    ~RecordingOrders() override { setOrderRequests(nullptr); }
    void showOpenOrder(const OpenOrderParam &param, QWidget *) override { opened.append(param); }
    void openChangeOrderDialog(const OrderSearchDtos &order, QWidget *, bool priceChanged) override
    {
        changes.append({order, priceChanged});
    }
    bool canOpenChangeOrderDialog(const OrderSearchDtos &order) const override
    {
        return textOrEmpty(order.orderId) != unchangeableOrderId;
    }
    QList<OpenOrderParam> opened;
    QList<std::pair<OrderSearchDtos, bool>> changes;
    // The order whose kind has no change window.
    QString unchangeableOrderId;
};

class RecordingPositions : public PositionRequests
{
public:
    RecordingPositions() { setPositionRequests(this); }
    ~RecordingPositions() override { setPositionRequests(nullptr); }
    void showOrderCancelConfirm(const OrderRows &rows, QWidget *) override { cancels.append(rows); }
    bool canShowOrderCancelConfirm() const override { return true; }
    QList<OrderRows> cancels;
};

class RecordingChartRequests : public ChartRequests
{
public:
    RecordingChartRequests() { setChartRequests(this); }
    ~RecordingChartRequests() override { setChartRequests(nullptr); }
    void showChartAlertAsAddNew(const QString &code, double value, bool bid, QWidget *) override
    {
        alerts.append({code, value});
        lastBid = bid;
    }
    bool canShowChartAlert() const override { return true; }
    void showCommentAsAddNew(const QString &code, double date, QWidget *) override { comments.append({code, date}); }
    bool canShowComments() const override { return true; }
    void openChartSettings(const platform::ObjectPtr &settings, int selected, QWidget *,
                           std::function<void(const platform::ObjectPtr &)> apply) override
    {
        settingsOpened.append(selected);
        edited = settings;
        applyEdited = std::move(apply);
    }
    QList<std::pair<QString, double>> alerts;
    QList<std::pair<QString, double>> comments;
    bool lastBid = false;
    QList<int> settingsOpened;
    platform::ObjectPtr edited;
    std::function<void(const platform::ObjectPtr &)> applyEdited;
};

// Quick-order windows as the quick-order family names them: the pair of
// each link group that has one.
class LinkedQuickOrders : public QuickOrderRequests
{
public:
    LinkedQuickOrders() { setQuickOrderRequests(this); }
    ~LinkedQuickOrders() override { setQuickOrderRequests(nullptr); }
    QString currencyPairOfLinkGroup(int group) const override
    {
        asked.push_back(group);
        return pairs.value(group);
    }
    QHash<int, QString> pairs;
    mutable std::vector<int> asked; // not a QList: its == of two empty lists passes memcmp a null pointer
};

class RecordingSettings : public SettingsRequests
{
public:
    RecordingSettings() { setSettingsRequests(this); }
    ~RecordingSettings() override { setSettingsRequests(nullptr); }
    void openOrderSettingScreenWithInitialViewCtrlIdx(int index) override { pages.append(index); }
    void openOrderSettingScreenOverWindow(QWidget *window) override { overWindows.append(window); }
    QList<int> pages;
    QList<QWidget *> overWindows;
};

class ChartScreenTest : public ChartPaneTest
{
protected:
    void SetUp() override
    {
        ChartPaneTest::SetUp();
        pairs.add(QStringLiteral("2"), QStringLiteral("EUR/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        pairs.add(QStringLiteral("3"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        setDataProvider(&cache);
        DataProvider::StoredMarketConditionList stored;
        for (const auto &[code, text] : {std::pair{"1", "USD/JPY"}, {"2", "EUR/JPY"}, {"3", "EUR/USD"}}) {
            auto pair = std::make_shared<MarketCondition>();
            pair->symbolCode = QString::fromLatin1(code);
            pair->symbolText = QString::fromLatin1(text);
            pair->enable = true;
            stored.append(pair);
        }
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        setLinkSetting(1);
    }
    void TearDown() override
    {
        screens.clear();
        setDataProvider(nullptr);
        ChartPaneTest::TearDown();
    }
    static void setLinkSetting(int value) { OrderSettings::getOrderSettings()->orderOperation()->linkSetting = value; }
    // A chart screen shown and set up, on the settings (none: a new chart).
    ChartViewCtr *makeScreen(std::shared_ptr<ChartSettings> s = nullptr, const platform::ObjectPtr &saved = nullptr)
    {
        auto screen = std::make_unique<ChartViewCtr>(s ? s : settings->copyWithZone());
        if (saved)
            screen->setLocalSetting(saved);
        screen->resize(900, 560);
        screen->show();
        screen->ensureLoaded();
        // The toolbar's pop-ups show with the next turn of the event loop.
        EXPECT_TRUE(waitFor([&] { return screen->toolbar().controls().pubCurrencyPair->isVisible(); }));
        screens.push_back(std::move(screen));
        return screens.back().get();
    }
    static int indexOfTag(QComboBox *box, int tag) { return box->findData(tag); }
    // The user picks the item of the tag in the pop-up.
    static void pick(ChartViewCtr &screen, ChartViewCtr::Popup popup, QComboBox *box, int tag)
    {
        const int index = box->findData(tag);
        ASSERT_GE(index, 0) << tag;
        screen.toolbar().actMenuPopupButtonsSelectedItem(popup, index);
    }
    static void pickPair(ChartViewCtr &screen, const QString &text)
    {
        const int index = screen.toolbar().controls().pubCurrencyPair->findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        screen.toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, index);
    }

    DataProvider cache;
    std::vector<std::unique_ptr<ChartViewCtr>> screens;
};

TEST_F(ChartScreenTest, PairIntervalAndTypeChangesReloadTheSeries)
{
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *chart = screen->chartView();
    EXPECT_EQ(chart->code(), QStringLiteral("1"));
    const QString first = chart->loading().chartKey();

    pickPair(*screen, QStringLiteral("EUR/JPY"));
    EXPECT_EQ(chart->code(), QStringLiteral("2"));
    EXPECT_EQ(screen->settings()->code(), OptionalText(QStringLiteral("2")));
    EXPECT_TRUE(screen->checkScreenIsMatchCurrency(QStringLiteral("2")));
    EXPECT_TRUE(waitFor([&] { return chart->loading().chartKey() != first; }));

    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 240);
    EXPECT_EQ(chart->ashi(), OptionalText(QStringLiteral("240")));
    EXPECT_TRUE(waitFor([&] { return chart->loading().chartKey().startsWith(QStringLiteral("2 ")); }));

    // Ticks: candles give way to the bid line and the tick chart types.
    pick(*screen, ChartViewCtr::Popup::ChartType, screen->toolbar().controls().pubChartType, 1);
    EXPECT_TRUE(chart->ask());
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, ChartViewCtr::kTickTag);
    EXPECT_FALSE(chart->ashi().has_value());
    EXPECT_EQ(screen->toolbar().controls().pubChartType->count(), 3);
    EXPECT_EQ(screen->toolbar().controls().pubChartType->currentData().toInt(), 2);
    EXPECT_EQ(chart->priType(), 1);
    // Back to bars: the bar chart types, the line kept.
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 60);
    EXPECT_EQ(screen->toolbar().controls().pubChartType->count(), 7);
    EXPECT_EQ(screen->toolbar().controls().pubChartType->currentData().toInt(), 2);

    // The day interval enables the date of a past search.
    EXPECT_FALSE(screen->toolbar().controls().datePicker->isEnabled());
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 1440);
    EXPECT_TRUE(screen->toolbar().controls().datePicker->isEnabled());
    EXPECT_FALSE(screen->toolbar().controls().chartSearchBtn->isEnabled());
}

// A template takes the chart to its pair only when the service lists it: the
// standard templates name "2001", which it does not.
TEST_F(ChartScreenTest, ATemplateTakesThePairOnlyWhenTheServiceListsIt)
{
    auto ofPair = [](const char *code) {
        auto t = ChartSettings::initDefautValueWithBlackBG();
        t->setCode(QString::fromLatin1(code));
        return t;
    };
    const struct
    {
        const char *name;
        std::shared_ptr<ChartSettings> chosen;
        const char *code;
        const char *text;
        int digits;
    } cases[] = {
        {"white background", ChartSettings::initDefautValueWithWhiteBG(), "2", "EUR/JPY", 3},
        {"black background", ChartSettings::initDefautValueWithBlackBG(), "2", "EUR/JPY", 3},
        {"a listed pair", ofPair("3"), "3", "EUR/USD", 5},
        {"a pair no longer listed", ofPair("9"), "2", "EUR/JPY", 3},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ChartViewCtr *screen = makeScreen();
        pickPair(*screen, QStringLiteral("EUR/JPY"));
        ChartViewContainer *chart = screen->chartView();
        screen->commands().actApplyTemplate(test.chosen);
        const QString code = QString::fromLatin1(test.code);
        EXPECT_EQ(chart->code(), code);
        EXPECT_EQ(screen->settings()->code(), OptionalText(code));
        EXPECT_TRUE(waitFor([&] { return chart->loading().chartKey().startsWith(code + u' '); }));
        EXPECT_EQ(chart->containerSettings().decimalDigit(), test.digits);
        const QComboBox *chooser = screen->toolbar().controls().pubCurrencyPair;
        EXPECT_EQ(chooser->currentText(), QString::fromLatin1(test.text));
        EXPECT_EQ(chooser->count(), 3);
        // The rest of the template is taken.
        EXPECT_EQ(chart->ashi(), OptionalText(QStringLiteral("5")));
        screens.clear();
    }
}

TEST_F(ChartScreenTest, TwoLinkedChartsFollowEachOther)
{
    ChartViewCtr *a = makeScreen();
    ChartViewCtr *b = makeScreen();
    ChartViewCtr *other = makeScreen();
    pick(*a, ChartViewCtr::Popup::CurrencyPairLink, a->toolbar().controls().pubCurrencyPairLink, 2);
    pick(*b, ChartViewCtr::Popup::CurrencyPairLink, b->toolbar().controls().pubCurrencyPairLink, 2);
    pick(*a, ChartViewCtr::Popup::IntervalLink, a->toolbar().controls().pubIntervalLink, 1);
    pick(*b, ChartViewCtr::Popup::IntervalLink, b->toolbar().controls().pubIntervalLink, 1);

    pickPair(*a, QStringLiteral("EUR/USD"));
    EXPECT_EQ(a->chartView()->code(), QStringLiteral("3")); // the poster follows its own link
    EXPECT_EQ(b->chartView()->code(), QStringLiteral("3"));
    EXPECT_EQ(other->chartView()->code(), QStringLiteral("1")); // not linked

    pick(*b, ChartViewCtr::Popup::Interval, b->toolbar().controls().pubInterval, 15);
    EXPECT_EQ(a->chartView()->ashi(), OptionalText(QStringLiteral("15")));
    EXPECT_EQ(b->chartView()->ashi(), OptionalText(QStringLiteral("15")));
    EXPECT_EQ(other->chartView()->ashi(), settings->ashi());

    // A chart that joins the group takes the pair of the group.
    pick(*other, ChartViewCtr::Popup::CurrencyPairLink, other->toolbar().controls().pubCurrencyPairLink, 2);
    EXPECT_EQ(other->chartView()->code(), QStringLiteral("3"));

    // A chart that is not in the selected tab (hidden) does not follow.
    other->hide();
    pickPair(*a, QStringLiteral("EUR/JPY"));
    EXPECT_EQ(b->chartView()->code(), QStringLiteral("2"));
    EXPECT_EQ(other->chartView()->code(), QStringLiteral("3"));

    // Malformed link objects change nothing.
    auto &center = platform::NotificationCenter::defaultCenter();
    center.postNotificationName(NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK, QStringList{QStringLiteral("2")});
    center.postNotificationName(NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK,
                                QStringList{QStringLiteral("x"), QStringLiteral("USD/JPY")});
    center.postNotificationName(NOTIFICATION_CHANGE_INTERVAL_LINK,
                                QStringList{QStringLiteral("1"), QStringLiteral("99")});
    EXPECT_EQ(a->chartView()->code(), QStringLiteral("2"));
    EXPECT_EQ(a->chartView()->ashi(), OptionalText(QStringLiteral("15")));
}

TEST_F(ChartScreenTest, LinkSettingZeroHidesTheLinkPopupsAndUnlinks)
{
    ChartViewCtr *a = makeScreen();
    ChartViewCtr *b = makeScreen();
    pick(*a, ChartViewCtr::Popup::CurrencyPairLink, a->toolbar().controls().pubCurrencyPairLink, 1);
    pick(*b, ChartViewCtr::Popup::CurrencyPairLink, b->toolbar().controls().pubCurrencyPairLink, 1);
    EXPECT_TRUE(a->toolbar().controls().pubCurrencyPairLink->isVisible());

    setLinkSetting(0);
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING);
    for (ChartViewCtr *screen : {a, b}) {
        EXPECT_FALSE(screen->toolbar().controls().pubCurrencyPairLink->isVisible());
        EXPECT_FALSE(screen->toolbar().controls().pubIntervalLink->isVisible());
        EXPECT_EQ(screen->settings()->currencyPairLinkType, 0);
        EXPECT_EQ(screen->settings()->intervalLinkType, 0);
    }
    pickPair(*a, QStringLiteral("EUR/USD"));
    EXPECT_EQ(a->chartView()->code(), QStringLiteral("3"));
    EXPECT_EQ(b->chartView()->code(), QStringLiteral("1"));

    // A new chart with the setting off starts unlinked whatever it stored.
    auto stored = settings->copyWithZone();
    stored->currencyPairLinkType = 3;
    ChartViewCtr *c = makeScreen(stored);
    EXPECT_EQ(c->settings()->currencyPairLinkType, 0);
    EXPECT_FALSE(c->toolbar().controls().pubCurrencyPairLink->isVisible());
}

TEST_F(ChartScreenTest, OrdersAtTheClickedPriceOpenTheOrderWindow)
{
    RecordingOrders orders;
    ChartViewCtr *screen = makeScreen();
    // Below the newest close a buy is a limit and a sell a stop; at or
    // above it the other way round.
    struct Case
    {
        int tag;
        double price;
        int condition;
    };
    const Case cases[] = {
        {ChartViewContainer::TagBuyAt, 149.5, 2},  {ChartViewContainer::TagBuyAt, 150.0, 3},
        {ChartViewContainer::TagBuyAt, 151.0, 3},  {ChartViewContainer::TagSellAt, 149.5, 3},
        {ChartViewContainer::TagSellAt, 150.0, 2}, {ChartViewContainer::TagSellAt, 151.0, 2},
    };
    for (const Case &c : cases) {
        const int side = c.tag == ChartViewContainer::TagBuyAt ? 1 : 2;
        if (side == 1)
            screen->commands().chartSelectMenuBuyAt(c.price, 150.0);
        else
            screen->commands().chartSelectMenuSellAt(c.price, 150.0);
        ASSERT_FALSE(orders.opened.isEmpty());
        const OpenOrderParam p = orders.opened.takeLast();
        EXPECT_EQ(p.orderType, 0);
        EXPECT_EQ(p.orderBuySell, side);
        EXPECT_EQ(p.orderCondition, c.condition) << side << " at " << c.price;
        EXPECT_DOUBLE_EQ(p.rateIndicate, c.price);
        EXPECT_EQ(p.currencyPair, OptionalText(QStringLiteral("USD/JPY")));
        EXPECT_EQ(p.orderLotNumber, OptionalText(QStringLiteral("-1")));
    }

    // The plain buy with the streaming condition opens the streaming panel.
    auto initial = OrderSettings::getOrderSettings()->orderInitial();
    initial->openExeType = 100;
    initial->openMethod = 1;
    screen->commands().chartSelectMenuBuy();
    ASSERT_EQ(orders.opened.size(), 1);
    EXPECT_EQ(orders.opened.first().orderType, 4);
    EXPECT_EQ(orders.opened.first().orderCondition, 100);

    // The menu's alert goes to the chart family with the pair's text.
    RecordingChartRequests charts;
    screen->commands().chartSelectMenuAlertAt(151.25);
    ASSERT_EQ(charts.alerts.size(), 1);
    EXPECT_EQ(charts.alerts.first(), std::make_pair(QStringLiteral("USD/JPY"), 151.25));
}

TEST_F(ChartScreenTest, ChangeAndCancelReachTheOrderAndPositionFamilies)
{
    RecordingOrders orders;
    RecordingPositions positions;
    ChartViewCtr *screen = makeScreen();
    auto order = std::make_shared<OrderSearchDtos>();
    order->orderId = QStringLiteral("77");
    order->correctableFlag = QStringLiteral("1");
    order->cancelableFlag = QStringLiteral("1");
    order->orderPrice = QStringLiteral("151.25");
    screen->commands().chartOrderChanged(order, true);
    ASSERT_EQ(orders.changes.size(), 1);
    EXPECT_EQ(orders.changes.first().first.orderPrice, order->orderPrice);
    EXPECT_TRUE(orders.changes.first().second);

    // Cancel: the listed rows of the order id; an order no longer listed
    // opens nothing.
    auto leg1 = std::make_shared<OrderSearchDtos>(*order);
    auto leg2 = std::make_shared<OrderSearchDtos>(*order);
    auto another = std::make_shared<OrderSearchDtos>();
    another->orderId = QStringLiteral("78");
    cache.setSoftArrOrderListForCalculating({leg1, another, leg2});
    screen->commands().chartOrderDelete(QStringLiteral("77"));
    ASSERT_EQ(positions.cancels.size(), 1);
    EXPECT_EQ(positions.cancels.first().size(), 2);
    screen->commands().chartOrderDelete(QStringLiteral("99"));
    EXPECT_EQ(positions.cancels.size(), 1);

    // The container's order menu reaches the same families.
    ChartViewContainer *pane = screen->chartView();
    pane->menus().setMenusPopUp(false);
    pane->orderShapeRightMouseDown(nullptr, order);
    EXPECT_TRUE(pane->menus().menuItem(pane->menus().menuOrder(), ChartViewContainer::TagChangeOrder)->isEnabled());
    pane->menus().menuSelectedItem(ChartViewContainer::TagChangeOrder);
    ASSERT_EQ(orders.changes.size(), 2);
    EXPECT_FALSE(orders.changes.last().second);
    pane->menus().menuSelectedItem(ChartViewContainer::TagCancelOrder);
    EXPECT_EQ(positions.cancels.size(), 2);

    // An order kind without a change window: its change item is disabled
    // and no change is asked for, neither from the menu nor from a drop.
    orders.unchangeableOrderId = QStringLiteral("77");
    pane->orderShapeRightMouseDown(nullptr, order);
    EXPECT_FALSE(pane->menus().menuItem(pane->menus().menuOrder(), ChartViewContainer::TagChangeOrder)->isEnabled());
    EXPECT_TRUE(pane->menus().menuItem(pane->menus().menuOrder(), ChartViewContainer::TagCancelOrder)->isEnabled());
    screen->commands().chartOrderChanged(order, true);
    EXPECT_EQ(orders.changes.size(), 2);
}

// The settlement of a position from the position menu and the turning-point
// alert reach the families that answer them: the settlement area and the
// main window.
TEST_F(ChartScreenTest, ThePositionMenuAndTheTurningPointAlertReachTheirFamilies)
{
    struct Settlements : SettlementRequests
    {
        Settlements() { setSettlementRequests(this); }
        ~Settlements() override { setSettlementRequests(nullptr); }
        void openCloseOrderWithType(int closeType, const PositionRow &position, QWidget *window) override
        {
            opened.append({closeType, position ? textOrEmpty(position->positionId) : QString()});
            parent = window;
        }
        QList<std::pair<int, QString>> opened;
        QWidget *parent = nullptr;
    } settlements;
    struct Shell : ShellRequests
    {
        Shell() { setShellRequests(this); }
        ~Shell() override { setShellRequests(nullptr); }
        bool showTurningPointAlert(const QString &message) override
        {
            alerts.append(message);
            return true;
        }
        QStringList alerts;
    } shell;
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *pane = screen->chartView();
    pane->menus().setMenusPopUp(false);
    auto position = std::make_shared<PositionSearchDtos>();
    position->positionId = QStringLiteral("P7");
    pane->positionShapeRightMouseDown(nullptr, position);
    pane->menus().menuSelectedItem(ChartViewContainer::TagMarketClose + 1); // limit
    ASSERT_EQ(settlements.opened.size(), 1);
    EXPECT_EQ(settlements.opened.first(), std::make_pair(2, QStringLiteral("P7")));
    EXPECT_EQ(settlements.parent, screen->window());

    // Shown, the screen passes the alert on; hidden, it keeps it.
    screen->viewWillAppear();
    EXPECT_TRUE(screen->commands().showTurningPointAlert(QStringLiteral("turned")));
    EXPECT_EQ(shell.alerts, QStringList{QStringLiteral("turned")});
    screen->viewWillDisappear();
    EXPECT_FALSE(screen->commands().showTurningPointAlert(QStringLiteral("hidden")));
    EXPECT_EQ(shell.alerts.size(), 1);
}

// The chart's items and tool buttons whose windows no area has built yet
// are disabled; each enables itself once its query answers.
TEST_F(ChartScreenTest, CommandsWithoutTheirWindowsAreDisabledUntilAnswered)
{
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *pane = screen->chartView();
    pane->menus().setMenusPopUp(false);
    using T = ChartViewContainer;
    const QList<int> unbuilt{T::TagAlertAt,         T::TagComment,          T::TagGeneralSettings, T::TagPriceAxisScale,
                             T::TagDisplaySettings, T::TagCommentAlertList, T::TagTemplateApply,   T::TagTemplateSaving,
                             T::TagQuick,           T::TagOrderSettings};
    const auto enabled = [pane](int tag) {
        QAction *item = pane->menus().menuItem(pane->menus().menuChart(), tag);
        return item && item->isEnabled();
    };
    pane->chartRightMouseDown(nullptr, 150.0, std::nullopt);
    for (int tag : unbuilt)
        EXPECT_FALSE(enabled(tag)) << tag;
    for (int tag : {T::TagBuy, T::TagSell, T::TagBuyAt, T::TagChartSettings, T::TagPrint, T::TagCSV})
        EXPECT_TRUE(enabled(tag)) << tag;
    for (const char *name : {"btnChartGeneralSetting", "btnPriceAxis", "btnOtherChartData", "btnChartDisplaySetting"})
        EXPECT_FALSE(screen->findChild<QToolButton *>(QString::fromLatin1(name))->isEnabled()) << name;

    // The alert editor and the comment dialogs answered: their items enable.
    RecordingChartRequests charts;
    pane->chartRightMouseDown(nullptr, 150.0, std::nullopt);
    EXPECT_TRUE(enabled(T::TagCommentAlertList));
    EXPECT_FALSE(enabled(T::TagTemplateApply));
}

// The design, display and scale buttons answered by the chart area: each
// runs its window on the chart and what it is left with reaches the pane;
// another scale puts the price-axis zoom back to 0 and the chart to moving
// sideways, the same scale again leaves both alone.
TEST_F(ChartScreenTest, TheDesignDisplayAndScaleWindowsReachThePane)
{
    setChartRequests(&chartRequestsAnswer());
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *pane = screen->chartView();
    ASSERT_TRUE(waitFor([&] { return pane->firstLoaded(); }));
    pane->loading().installBars(makeBars(200, 150.0, 1, tokyo("2026.01.13.10.00.00")));
    const auto button = [screen](const char *name) {
        return screen->findChild<QToolButton *>(QString::fromLatin1(name));
    };
    for (const char *name : {"btnChartGeneralSetting", "btnPriceAxis", "btnChartDisplaySetting"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    auto *slider = screen->findChild<QSlider *>(QStringLiteral("sliderPriceAxis"));
    ASSERT_NE(slider, nullptr);

    const auto runScale = [&](std::function<void(PriceAxisScaleSettingDlgCtrl *)> edit) {
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, edit] {
            auto *dialog = qobject_cast<PriceAxisScaleSettingDlgCtrl *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->deleteLater();
            timer->stop();
            edit(dialog);
        });
        timer->start(5);
        button("btnPriceAxis")->click();
    };
    slider->setValue(6);
    screen->settings()->directionMode = ChartSettings::DirectionFree;
    runScale([](PriceAxisScaleSettingDlgCtrl *dialog) {
        dialog->rdFixed()->click();
        dialog->txtMax()->setText(QStringLiteral("160"));
        dialog->txtMin()->setText(QStringLiteral("140"));
        dialog->btnDoneClicked();
    });
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(screen->settings()->directionMode, ChartSettings::DirectionHorizontal);
    ASSERT_TRUE(screen->settings()->priceAxisScaleSettings());
    EXPECT_EQ(screen->settings()->priceAxisScaleSettings()->scaleType, 1);
    EXPECT_EQ(pane->chart()->priceAxisScaleSettings(), screen->settings()->priceAxisScaleSettings());
    EXPECT_DOUBLE_EQ(pane->chart()->data()->view().max, 160);
    EXPECT_DOUBLE_EQ(pane->chart()->data()->view().min, 140);
    // The same scale confirmed again: zoom and direction stay.
    slider->setValue(4);
    screen->settings()->directionMode = ChartSettings::DirectionFree;
    runScale([](PriceAxisScaleSettingDlgCtrl *dialog) { dialog->btnDoneClicked(); });
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(screen->settings()->directionMode, ChartSettings::DirectionFree);
    // Cancelled: the chart keeps its scale.
    runScale([](PriceAxisScaleSettingDlgCtrl *dialog) {
        dialog->rdAuto()->click();
        dialog->btnCancelClicked();
    });
    EXPECT_EQ(screen->settings()->priceAxisScaleSettings()->scaleType, 1);

    // The display switches: the current-rate line off.
    auto *switches = new QTimer;
    QObject::connect(switches, &QTimer::timeout, [switches] {
        auto *dialog = qobject_cast<ChartDisplaySettingDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        switches->deleteLater();
        switches->stop();
        dialog->cbDisplayCurrentRate()->click();
        dialog->btnDecideClicked();
    });
    switches->start(5);
    button("btnChartDisplaySetting")->click();
    EXPECT_FALSE(pane->chart()->data()->view().displaySettings->displayCurrentRate);

    // The design window from the paint menu's first item: a new background.
    auto *design = new QTimer;
    QObject::connect(design, &QTimer::timeout, [design] {
        auto *window = qobject_cast<ChartDesignSettingWinCtrl *>(QApplication::activeModalWidget());
        if (!window)
            return;
        design->deleteLater();
        design->stop();
        window->findChild<CustomColorWell *>(QStringLiteral("colorWellBG"))->setColor(QColor(0, 40, 0));
        window->btnDone()->click();
    });
    design->start(5);
    ASSERT_NE(screen->paintMenu(), nullptr);
    QAction *first = screen->paintMenu()->actions().value(0);
    ASSERT_TRUE(first && first->isEnabled());
    first->trigger();
    EXPECT_EQ(pane->chart()->data()->view().generalSettings->bgColor, QColor(0, 40, 0));
    EXPECT_EQ(pane->settings(), screen->settings());
    setChartRequests(nullptr);
}

TEST_F(ChartScreenTest, ASavedChartComesBackWithPairIntervalTypeIndicatorsAndTrendLines)
{
    RecordingChartRequests charts;
    ChartViewCtr *screen = makeScreen();
    pickPair(*screen, QStringLiteral("EUR/USD"));
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 30);
    pick(*screen, ChartViewCtr::Popup::ChartType, screen->toolbar().controls().pubChartType, 6);
    // Indicators through the settings window: an RSI pane and Bollinger bands.
    screen->commands().openChartSettingsDlg();
    ASSERT_EQ(charts.settingsOpened, QList<int>{2});
    auto edited = std::dynamic_pointer_cast<ChartSettings>(charts.edited);
    ASSERT_TRUE(edited);
    edited->techType1 = ChartSettings::TechRSI;
    edited->stdType = ChartSettings::StdBoll;
    charts.applyEdited(edited);
    EXPECT_EQ(screen->chartView()->stack().techType(1), int(ChartSettings::TechRSI));
    screen->openTrendLine();
    screen->commands().chartSelectMenuCrossline(true, false);

    screen->saveLocalSetting();
    // Through the layout's archive, as a restart reads it.
    const QByteArray archive = platform::KeyedArchiver::archivedDataWithRootObject(*screen->localSetting());
    const platform::ObjectPtr restored = platform::KeyedUnarchiver::unarchiveObjectWithData(archive);
    ASSERT_TRUE(std::dynamic_pointer_cast<ChartSettingsInfo>(restored));

    ChartViewCtr *again = makeScreen(nullptr, restored);
    ChartViewContainer *chart = again->chartView();
    EXPECT_EQ(chart->code(), QStringLiteral("3"));
    EXPECT_EQ(again->toolbar().controls().pubCurrencyPair->currentText(), QStringLiteral("EUR/USD"));
    EXPECT_EQ(chart->ashi(), OptionalText(QStringLiteral("30")));
    EXPECT_EQ(again->toolbar().controls().pubChartType->currentData().toInt(), 6);
    EXPECT_TRUE(chart->ask());
    EXPECT_FALSE(chart->bid());
    EXPECT_EQ(chart->priType(), 3);
    EXPECT_EQ(chart->stack().techType(1), int(ChartSettings::TechRSI));
    EXPECT_EQ(chart->containerSettings().stdType(), int(ChartSettings::StdBoll));
    EXPECT_TRUE(chart->getCrosslineEnabled());
    EXPECT_TRUE(again->trendLineBar()->isVisible());

    // A chart saved on a pair that is no longer enabled shows it on top.
    auto gone = settings->copyWithZone();
    gone->setCode(QStringLiteral("9"));
    auto goneInfo = std::make_shared<ChartSettingsInfo>();
    goneInfo->settings = gone;
    ChartViewCtr *old = makeScreen(nullptr, goneInfo);
    EXPECT_EQ(old->toolbar().controls().pubCurrencyPair->currentIndex(), 0);
    EXPECT_EQ(old->toolbar().controls().pubCurrencyPair->currentData().toString(), QStringLiteral("9"));
    EXPECT_EQ(old->chartView()->code(), QStringLiteral("9"));

    // A new chart on a pair that is not shown starts on the first pair.
    EXPECT_EQ(makeScreen(gone)->chartView()->code(), QStringLiteral("1"));

    // A chart never shown keeps the setting it came with.
    ChartViewCtr hidden(settings->copyWithZone());
    hidden.setLocalSetting(restored);
    hidden.saveLocalSetting();
    auto kept = std::dynamic_pointer_cast<ChartSettingsInfo>(hidden.localSetting());
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::dynamic_pointer_cast<ChartSettings>(kept->settings)->code(), OptionalText(QStringLiteral("3")));
}

// On a white chart the tool bar shows the pane's foreground as the colour of
// new lines until the user chooses one; writing the shown colour back with
// another change of the tool chooses nothing, a preset well chooses its
// colour, white included.
TEST_F(ChartScreenTest, TheToolBarsColourFollowsThePaneUntilOneIsChosen)
{
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("white"));
    auto white = ChartSettings::initDefautValueWithWhiteBG();
    white->setCode(QStringLiteral("1"));
    ChartViewCtr *screen = makeScreen(white);
    screen->openTrendLine();
    const QColor foreground = screen->chartView()->chart()->defaultTrendLineColor();
    const QColor plot = white->generalSettings()->bgColor.value_or(QColor());
    EXPECT_GE(contrastRatio(foreground, plot), kReadableContrast);
    EXPECT_EQ(screen->getTrendLineColor(), foreground);
    screen->setTrendLineColor(screen->getTrendLineColor());
    EXPECT_FALSE(screen->getSettingTrendLineToolBarView()->chosenTrendLineColor());

    screen->trendLineBar()->colorWellClicked(0);
    EXPECT_EQ(screen->getSettingTrendLineToolBarView()->chosenTrendLineColor(), OptionalColor(QColor(255, 255, 255)));
    EXPECT_EQ(screen->getTrendLineColor(), QColor(255, 255, 255));
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("blue"));
}

TEST_F(ChartScreenTest, ADroppedPairChangesTheChart)
{
    ChartViewCtr *screen = makeScreen();
    PairDropTarget *target = screen;
    EXPECT_TRUE(target->dropCurrencyPair(QStringLiteral("EUR/JPY")));
    EXPECT_EQ(screen->chartView()->code(), QStringLiteral("2"));
    EXPECT_FALSE(target->dropCurrencyPair(QStringLiteral("GBP/CHF"))); // not in its list
    EXPECT_EQ(screen->chartView()->code(), QStringLiteral("2"));

    // On a linked chart the drop reaches its group.
    ChartViewCtr *other = makeScreen();
    pick(*screen, ChartViewCtr::Popup::CurrencyPairLink, screen->toolbar().controls().pubCurrencyPairLink, 4);
    pick(*other, ChartViewCtr::Popup::CurrencyPairLink, other->toolbar().controls().pubCurrencyPairLink, 4);
    EXPECT_TRUE(target->dropCurrencyPair(QStringLiteral("EUR/USD")));
    EXPECT_EQ(other->chartView()->code(), QStringLiteral("3"));
}

// The order and position lists reach the price pane one hand-over at a
// time; the push fan-out calls the screen on the GUI thread, which never
// waits for a hand-over that holds the permit (a load takes it at its start).
// A worker hands the newest lists over after it, or, when it held the permit
// too long, nothing: the pane keeps what it has.
TEST_F(ChartScreenTest, TheGuiThreadNeverWaitsForAHandOverAndOneThatWaitedTooLongLeavesThePane)
{
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *chart = screen->chartView();
    ASSERT_TRUE(waitFor([chart] { return chart->loading().pendingLoadsForTesting() == 0; }));
    auto order = std::make_shared<OrderSearchDtos>();
    order->orderId = QStringLiteral("1");
    order->symbolCode = QStringLiteral("1");
    order->orderStatus = QStringLiteral("3");
    order->orderDiv = QStringLiteral("1");
    order->orderPrice = QStringLiteral("150.000");
    const auto shown = [chart] {
        ChartView *pane = chart->getPrimaryChart();
        platform::Locker lock(*pane->synchronizedCandleArr());
        return pane->data()->icons().arrOrderShapeObject.size();
    };
    const auto waits = [chart] { return chart->loading().handOverWaitsForTesting(); };
    push::ChartRefreshData withOrder;
    withOrder.orderList = {order};
    const push::ChartRefreshData none;
    screen->refreshUIWithData(withOrder);
    EXPECT_EQ(shown(), 1) << "a free permit: handed over at once";

    // Held until the test lets it go, the worker waiting for it without a
    // limit. The GUI thread leaves the hand-over to the refresh queue
    // (waits): had it waited for the permit itself, nothing would be queued,
    // however long the machine took.
    ChartContainerLoading::setHandOverWaitForTesting(-1);
    ASSERT_TRUE(chart->loading().holdHandOverForTesting(true));
    screen->refreshUIWithData(none);
    screen->refreshUIWithData(withOrder);
    screen->refreshUIWithData(none);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(waits());
    chart->loading().holdHandOverForTesting(false);
    EXPECT_TRUE(waitFor([&] { return !waits() && shown() == 0; })) << "the newest lists, after the one before";

    // Held past the worker's limit: it hands nothing over.
    ChartContainerLoading::setHandOverWaitForTesting(50);
    ASSERT_TRUE(chart->loading().holdHandOverForTesting(true));
    screen->refreshUIWithData(withOrder);
    EXPECT_TRUE(waitFor([&] { return !waits(); })) << "the worker gave up";
    EXPECT_EQ(shown(), 0);
    chart->loading().holdHandOverForTesting(false);
    ChartContainerLoading::setHandOverWaitForTesting(0);
    // The permit is back once: the next hand-over goes through at once.
    screen->refreshUIWithData(withOrder);
    EXPECT_EQ(shown(), 1);
}

// The lists the push path hands over every second, each time new records:
// an opening order waiting for its activation price, a settlement order of
// the position and the position.
struct MarkLists
{
    QList<OrderSearchDtos> orders;
    QList<PositionSearchDtos> positions;

    static MarkLists standard()
    {
        MarkLists m;
        OrderSearchDtos open;
        open.orderId = QStringLiteral("11");
        open.orderSubId = QStringLiteral("1");
        open.orderReceivedDate = QStringLiteral("2026.01.13 09:00:00");
        open.symbolCode = QStringLiteral("1");
        open.orderStatus = QStringLiteral("3");
        open.orderDiv = QStringLiteral("1");
        open.orderType = QStringLiteral("3");
        open.buySellType = QStringLiteral("1");
        open.orderQty = QStringLiteral("1000");
        open.orderPrice = QStringLiteral("150.200");
        open.activatePrice = QStringLiteral("150.400");
        open.correctableFlag = QStringLiteral("1");
        OrderSearchDtos close = open;
        close.orderId = QStringLiteral("12");
        close.orderReceivedDate = QStringLiteral("2026.01.13 09:30:00");
        close.orderDiv = QStringLiteral("2");
        close.orderType = QStringLiteral("1");
        close.buySellType = QStringLiteral("2");
        close.orderPrice = QStringLiteral("149.800");
        close.activatePrice.reset();
        close.positionId = QStringLiteral("21");
        PositionSearchDtos position;
        position.positionId = QStringLiteral("21");
        position.symbolCode = QStringLiteral("1");
        position.side = QStringLiteral("1");
        position.execPrice = QStringLiteral("150.000");
        position.execDateTime = QStringLiteral("2026.01.13 08:00:00");
        position.exitPossibleQty = QStringLiteral("1000");
        position.evaluationPrice = QStringLiteral("150.010");
        m.orders = {open, close};
        m.positions = {position};
        return m;
    }
    push::ChartRefreshData handedOver() const
    {
        push::ChartRefreshData data;
        for (const OrderSearchDtos &o : orders)
            data.orderList.append(std::make_shared<OrderSearchDtos>(o));
        for (const PositionSearchDtos &p : positions)
            data.positionList.append(std::make_shared<PositionSearchDtos>(p));
        return data;
    }
};

// What the price pane paints for the call. Every update asked for before a
// marker update is painted by the first paint after the marker was asked
// for at the latest: one such marker before the call ends the paints owed
// before it, one after the call those the call asked for.
QRegion paintedFor(ChartView *pane, const std::function<void()> &call)
{
    struct Paints : QObject
    {
        int count = 0;
        bool recording = false;
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                ++count;
                if (recording)
                    region += static_cast<QPaintEvent *>(event)->region();
            }
            return false;
        }
    } paints;
    pane->installEventFilter(&paints);
    const auto paintMarker = [&] {
        std::optional<int> askedAt;
        platform::runOnMain([&] {
            pane->update(QRect(0, 0, 2, 2));
            askedAt = paints.count;
        });
        EXPECT_TRUE(waitFor([&] { return askedAt && paints.count > *askedAt; }));
    };
    paintMarker();
    paints.recording = true;
    call();
    paintMarker();
    pane->removeEventFilter(&paints);
    return paints.region;
}

class ChartScreenMarksTest : public ChartScreenTest
{
protected:
    void SetUp() override
    {
        ChartScreenTest::SetUp();
        screen = makeScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        ASSERT_TRUE(waitFor([this] { return screen->chartView()->loading().pendingLoadsForTesting() == 0; }));
        pane = screen->chartView()->getPrimaryChart();
        // The first lists prune the saved placements and paint.
        handOver(MarkLists::standard());
        ASSERT_EQ(shapes(), (std::array<qsizetype, 3>{2, 1, 1}));
    }
    QRegion handOver(const MarkLists &lists)
    {
        return paintedFor(pane, [&] { screen->refreshUIWithData(lists.handedOver()); });
    }
    // Orders, triggers, positions drawn.
    std::array<qsizetype, 3> shapes() const
    {
        platform::Locker lock(*pane->synchronizedCandleArr());
        const ChartPaneIcons &icons = pane->data()->icons();
        return {icons.arrOrderShapeObject.size(), icons.arrOrderTriggerShapeObject.size(),
                icons.arrPositionShapeObject.size()};
    }
    bool wholePane(const QRegion &region) const { return QRegion(pane->rect()).subtracted(region).isEmpty(); }

    ChartViewCtr *screen = nullptr;
    ChartView *pane = nullptr;
};

// The lists come again every second: when the pane would draw them as it
// did, it paints nothing again, and the icons take the new records (what
// the mouse and the order windows read of them, here whether the order can
// be changed).
TEST_F(ChartScreenMarksTest, ListsDrawnAsBeforePaintNothingAgain)
{
    const auto correctable = [this](const char *id) {
        platform::Locker lock(*pane->synchronizedCandleArr());
        for (const auto &shape : pane->data()->icons().arrOrderShapeObject)
            if (shape->orderData->orderId == QString::fromLatin1(id))
                return shape->orderData->correctableFlag;
        return OptionalText();
    };
    const struct
    {
        const char *name;
        std::function<void(MarkLists &)> change;
    } cases[] = {
        {"the same lists", [](MarkLists &) {}},
        {"the same lists in another order", [](MarkLists &m) { std::reverse(m.orders.begin(), m.orders.end()); }},
        {"a position of another pair added",
         [](MarkLists &m) {
             m.positions.prepend(m.positions.first());
             m.positions.first().positionId = QStringLiteral("20");
             m.positions.first().symbolCode = QStringLiteral("2");
         }},
        {"values not drawn changed",
         [](MarkLists &m) {
             m.positions.first().evaluationPrice = QStringLiteral("150.370");
             m.positions.first().totalProfitLoss = QStringLiteral("3700");
             m.orders.first().correctableFlag = QStringLiteral("0");
             m.orders.first().orderExpireDate = QStringLiteral("2026.01.14");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MarkLists lists = MarkLists::standard();
        c.change(lists);
        EXPECT_FALSE(wholePane(handOver(lists))) << "the whole pane painted again";
        EXPECT_EQ(shapes(), (std::array<qsizetype, 3>{2, 1, 1}));
        const OrderSearchDtos &first = lists.orders.first();
        EXPECT_EQ(correctable(qPrintable(*first.orderId)), first.correctableFlag);
    }
}

// Each change the user sees among the marks paints the pane again.
TEST_F(ChartScreenMarksTest, EachChangeOfTheMarksPaintsThePaneAgain)
{
    const auto order = [](MarkLists &m, const char *id) -> OrderSearchDtos & {
        return *std::find_if(m.orders.begin(), m.orders.end(),
                             [&](const auto &o) { return o.orderId == QString::fromLatin1(id); });
    };
    const struct
    {
        const char *name;
        std::function<void(MarkLists &)> change;
        std::array<qsizetype, 3> shapes;
    } cases[] = {
        {"an order added",
         [&](MarkLists &m) {
             m.orders.append(order(m, "12"));
             m.orders.last().orderId = QStringLiteral("13");
             m.orders.last().orderPrice = QStringLiteral("149.600");
         },
         {3, 1, 1}},
        {"an order's price changed",
         [&](MarkLists &m) { order(m, "12").orderPrice = QStringLiteral("149.700"); },
         {2, 1, 1}},
        {"an order's quantity changed",
         [&](MarkLists &m) { order(m, "12").orderQty = QStringLiteral("2000"); },
         {2, 1, 1}},
        {"an order's side changed", [&](MarkLists &m) { order(m, "11").buySellType = QStringLiteral("2"); }, {2, 1, 1}},
        {"an activation price changed",
         [&](MarkLists &m) { order(m, "11").activatePrice = QStringLiteral("150.5"); },
         {2, 1, 1}},
        {"an order activated",
         [&](MarkLists &m) { order(m, "11").activateDateTime = QStringLiteral("2026.01.13 10:00:00"); },
         {2, 0, 1}},
        {"an order gone", [](MarkLists &m) { m.orders.removeLast(); }, {1, 1, 1}},
        {"an order done", [&](MarkLists &m) { order(m, "11").orderStatus = QStringLiteral("5"); }, {1, 0, 1}},
        {"a position added",
         [](MarkLists &m) {
             m.positions.append(m.positions.first());
             m.positions.last().positionId = QStringLiteral("22");
             m.positions.last().execPrice = QStringLiteral("150.300");
         },
         {2, 1, 2}},
        {"a position's price changed",
         [](MarkLists &m) { m.positions.first().execPrice = QStringLiteral("150.1"); },
         {2, 1, 1}},
        {"a position's quantity changed",
         [](MarkLists &m) { m.positions.first().exitPossibleQty = QStringLiteral("500"); },
         {2, 1, 1}},
        {"a position settled", [](MarkLists &m) { m.positions.clear(); }, {2, 1, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MarkLists lists = MarkLists::standard();
        c.change(lists);
        EXPECT_TRUE(wholePane(handOver(lists))) << "the marks not painted again";
        EXPECT_EQ(shapes(), c.shapes);
        // Back to the lists before: painted again too.
        EXPECT_TRUE(wholePane(handOver(MarkLists::standard())));
    }
}

// The chart area answers the quick-order windows' question for the pair of
// a link group; a chart joining a group with no chart in it takes a linked
// quick-order window's pair, but only while quick-order windows take part
// in the links (link setting 2).
TEST_F(ChartScreenTest, ChartsAndQuickOrderWindowsOfALinkGroupShareThePair)
{
    LinkedQuickOrders quick;
    quick.pairs = {{3, QStringLiteral("EUR/USD")}};
    ChartViewCtr *a = makeScreen();
    pick(*a, ChartViewCtr::Popup::CurrencyPairLink, a->toolbar().controls().pubCurrencyPairLink, 2);
    pickPair(*a, QStringLiteral("EUR/JPY"));

    // What a quick-order window joining a group is told.
    ChartRequests &answer = chartRequestsAnswer();
    EXPECT_EQ(answer.currencyPairOfLinkGroup(2), QStringLiteral("EUR/JPY"));
    EXPECT_EQ(answer.currencyPairOfLinkGroup(1), QString()); // no chart in it
    EXPECT_EQ(answer.currencyPairOfLinkGroup(0), QString()); // 0 links nothing
    a->hide();                                               // another tab
    EXPECT_EQ(answer.currencyPairOfLinkGroup(2), QString());
    a->show();

    // A chart joining a group: another chart of the group first, then a
    // quick-order window of it with the link setting 2 only.
    const struct
    {
        int linkSetting, group;
        const char *pair;
        bool asksQuickOrders;
    } cases[] = {
        {2, 2, "EUR/JPY", false}, // the chart of group 2 answers
        {2, 3, "EUR/USD", true},  // no chart: the quick-order window's pair
        {2, 4, "USD/JPY", true},  // nobody in group 4: the pair stays
        {1, 3, "USD/JPY", false}, // quick-order windows not linked
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "link setting " << c.linkSetting << ", group " << c.group);
        setLinkSetting(c.linkSetting);
        quick.asked.clear();
        ChartViewCtr *joining = makeScreen();
        ASSERT_EQ(joining->chartView()->code(), QStringLiteral("1"));
        pick(*joining, ChartViewCtr::Popup::CurrencyPairLink, joining->toolbar().controls().pubCurrencyPairLink,
             c.group);
        EXPECT_EQ(joining->toolbar().controls().pubCurrencyPair->currentText(), QString::fromLatin1(c.pair));
        EXPECT_EQ(quick.asked, c.asksQuickOrders ? std::vector<int>{c.group} : std::vector<int>());
        joining->hide(); // out of the way of the next case
    }

    // A quick-order window's choice reaches the charts of its group as
    // their own does.
    platform::NotificationCenter::defaultCenter().postNotificationName(
        NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK, QStringList{QStringLiteral("2"), QStringLiteral("EUR/USD")});
    EXPECT_EQ(a->chartView()->code(), QStringLiteral("3"));
}

// The chart's order settings command opens them over the chart's window,
// where the settings area refuses them while a new-order window is open.
TEST_F(ChartScreenTest, OrderSettingsOpenOverTheChartsWindow)
{
    RecordingSettings settingsWindows;
    ChartViewCtr *screen = makeScreen();
    screen->commands().chartSelectMenuOrderSettings();
    EXPECT_EQ(settingsWindows.overWindows, QList<QWidget *>{screen->window()});
    EXPECT_TRUE(settingsWindows.pages.isEmpty()) << "not the menu's opener, which knows no chart";
}

// The left bar's buttons, the price-axis slider and its labels stay within
// the screen at a new chart's size (616 x 392 with its frame), their icons
// smaller there;
// a tall screen keeps the full icons.
TEST_F(ChartScreenTest, TheLeftBarFitsTheScreenAtItsDefaultSize)
{
    // In a frame, as in a tab: a window of its own would not get lower than
    // its layout's minimum.
    QWidget host;
    host.resize(920, 580);
    ChartViewCtr chart(settings->copyWithZone(), &host);
    ChartViewCtr *screen = &chart;
    host.show();
    screen->ensureLoaded();
    QWidget *bar = screen->findChild<QWidget *>(QStringLiteral("leftBar"));
    ASSERT_TRUE(bar);
    for (const QSize size : {QSize(616, 360), QSize(900, 560)}) {
        SCOPED_TRACE(size.height());
        screen->setGeometry(QRect(QPoint(0, 0), size));
        ASSERT_TRUE(testsupport::settleLayouts(&host));
        ASSERT_EQ(screen->size(), size);
        for (QWidget *w : bar->findChildren<QWidget *>()) {
            const bool control =
                qobject_cast<QAbstractButton *>(w) || qobject_cast<QSlider *>(w) || qobject_cast<QLabel *>(w);
            if (!control || !w->isVisibleTo(screen))
                continue;
            const QRect on = QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
            EXPECT_LE(on.bottom(), screen->height() - 1) << qPrintable(w->objectName());
        }
        const auto *cross = screen->findChild<QToolButton *>(QStringLiteral("btnCrossline"));
        ASSERT_TRUE(cross);
        if (size.height() > 500)
            EXPECT_EQ(cross->iconSize(), QSize(22, 22));
        else
            EXPECT_LT(cross->iconSize().height(), 22);
    }
}

// The inline trend-line bar shows whole in a frame of any size: in one row
// where the screen is wide enough, else its line controls under its tools,
// with the chart below it and the left bar still whole beside the chart.
TEST_F(ChartScreenTest, TheTrendLineBarShowsWholeInAFrameOfAnySize)
{
    QWidget host;
    host.resize(1240, 720);
    ChartViewCtr chart(settings->copyWithZone(), &host);
    ChartViewCtr *screen = &chart;
    host.show();
    screen->ensureLoaded();
    screen->openTrendLineToolDlg();
    ASSERT_TRUE(screen->isShowTrendLineTool());
    TrendLineToolBarView *bar = screen->trendLineBar();
    QWidget *content = screen->findChild<QWidget *>(QStringLiteral("chartViewContent"));
    ASSERT_TRUE(content);
    QWidget *left = screen->findChild<QWidget *>(QStringLiteral("leftBar"));
    ASSERT_TRUE(left);
    // What of the bars shows not whole, or lies over the chart (empty: none).
    const auto uncovered = [&] {
        QStringList out;
        int lowest = 0;
        QList<QWidget *> controls = bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : left->findChildren<QWidget *>())
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QSlider *>(w) || qobject_cast<QLabel *>(w))
                controls.append(w);
        for (QWidget *w : std::as_const(controls)) {
            if (!w->isVisibleTo(screen))
                continue;
            const QRect on = QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
            if (w->parentWidget() == bar)
                lowest = std::max(lowest, on.bottom());
            if (!screen->rect().contains(on))
                out.append(QStringLiteral("%1 %2 at %3,%4 %5x%6")
                               .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                               .arg(on.x())
                               .arg(on.y())
                               .arg(on.width())
                               .arg(on.height()));
        }
        if (content->mapTo(screen, QPoint(0, 0)).y() <= lowest)
            out.append(QStringLiteral("the chart from %1, the bar to %2")
                           .arg(content->mapTo(screen, QPoint(0, 0)).y())
                           .arg(lowest));
        return out.join(u'\n');
    };
    for (const QSize size : {QSize(1200, 700), QSize(900, 560), QSize(616, 360), QSize(520, 400)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        screen->setGeometry(QRect(QPoint(0, 0), size));
        // The bar's rows settle, then the screen's layout around them.
        EXPECT_TRUE(waitFor([&] { return uncovered().isEmpty(); })) << qPrintable(uncovered());
        ASSERT_EQ(screen->size(), size);
        if (size.width() >= 1200 || size.width() <= 520) {
            EXPECT_EQ(bar->inTwoRows(), size.width() <= 520);
        }
    }
}

// The wheel moves the price-axis slider two steps a notch once the axis
// view beside it was clicked, never past the slider's ends, and the
// container's axis with it; before the click it moves nothing.
TEST_F(ChartScreenTest, TheWheelMovesThePriceAxisOnceItsViewWasClicked)
{
    ChartViewCtr *screen = makeScreen();
    ASSERT_TRUE(waitFor([&] { return screen->chartView()->firstLoaded(); }));
    SLSlider *slider = screen->toolbar().controls().sliderPriceAxis;
    ChartView *pane = screen->chartView()->getPrimaryChart();
    // A notch over the price pane. The window system's wheel goes from the
    // widget under the pointer to its parents until one takes it: none
    // between the pane and the screen does.
    const auto notch = [](int delta) {
        return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
    };
    for (QWidget *w = pane; w != screen; w = w->parentWidget()) {
        QWheelEvent event = notch(120);
        QApplication::sendEvent(w, &event);
        EXPECT_FALSE(event.isAccepted()) << qPrintable(w->metaObject()->className());
    }
    const auto wheel = [&](int delta) {
        QWheelEvent event = notch(delta);
        QApplication::sendEvent(screen, &event);
    };
    screen->toolbar().setSlider(10);
    wheel(120);
    EXPECT_EQ(slider->value(), 10) << "the axis view was not clicked";

    QTest::mouseClick(screen->toolbar().controls().customChangeAxisOriginView, Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, 2));
    ASSERT_EQ(screen->window()->focusWidget(), screen->toolbar().controls().customChangeAxisOriginView);
    const struct
    {
        int from, delta, to;
    } cases[] = {
        {10, 120, 8},   {10, -120, 12}, {10, 0, 10},    // up lowers the value, down raises it
        {1, 120, 1},    {2, 120, 0},    {0, 120, 0},    // not below the minimum
        {19, -120, 19}, {18, -120, 20}, {20, -120, 20}, // nor above the maximum (20)
        {10, 15, 8},                                    // a touchpad's small step counts as a notch
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.delta);
        screen->toolbar().setSlider(c.from);
        screen->chartView()->changePriceAxis(c.from, false);
        wheel(c.delta);
        EXPECT_EQ(slider->value(), c.to);
        platform::Locker lock(*pane->synchronizedCandleArr());
        EXPECT_EQ(pane->data()->view().priceAxisLevel, c.to);
    }

    // A click elsewhere (the pane takes the focus) ends it.
    screen->toolbar().setSlider(10);
    pane->QWidget::setFocus();
    wheel(120);
    EXPECT_EQ(slider->value(), 10);
}

// The date of a past search: the picker offers 1998/01/01 to today, only
// for day, week and month charts; the search button follows its date; the
// same search is not repeated until the interval or the pair changes.
TEST_F(ChartScreenTest, APastSearchRunsOnceADateAndFollowsThePicker)
{
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *chart = screen->chartView();
    PopupDatePicker *picker = screen->toolbar().controls().datePicker;
    QPushButton *search = screen->toolbar().controls().chartSearchBtn;
    EXPECT_EQ(ChartScreenToolbar::earliestSearchDate().date(), QDate(1998, 1, 1));

    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 1440);
    ASSERT_TRUE(picker->isEnabled());
    EXPECT_FALSE(search->isEnabled()) << "no date yet";
    const QDateTime day(QDate(2025, 3, 14), QTime(0, 0));
    picker->setDateValue(day);
    EXPECT_TRUE(search->isEnabled());
    picker->setDateValue(std::nullopt);
    EXPECT_FALSE(search->isEnabled());
    picker->setDateValue(day);

    search->click();
    EXPECT_EQ(chart->searchDate(), day.date());
    EXPECT_EQ(screen->settings()->lastDateSearch(), std::nullopt) << "stored when saved";
    // The same date again searches nothing: the container keeps what it has.
    const QDate marker(2024, 1, 5);
    chart->changeSearchDate(marker);
    search->click();
    EXPECT_EQ(chart->searchDate(), marker);
    // Another interval and back: the same date searches again.
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 10080);
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 1440);
    search->click();
    EXPECT_EQ(chart->searchDate(), day.date());
    screen->saveLocalSetting();
    EXPECT_EQ(screen->settings()->lastDateSearch(), OptionalText(QStringLiteral("2025/03/14")));
    EXPECT_EQ(screen->settings()->currentDate(), OptionalText(QStringLiteral("2025/03/14")));

    // A minute chart: no picker, no search.
    pick(*screen, ChartViewCtr::Popup::Interval, screen->toolbar().controls().pubInterval, 60);
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_FALSE(search->isEnabled());
}

// A chart made from its saved setting searches its last date again where
// its interval allows a search and then shows the date its picker showed;
// a stored date that cannot be read leaves the picker without one.
TEST_F(ChartScreenTest, ARestoredChartSearchesItsLastDateWhereItsIntervalAllows)
{
    const struct
    {
        const char *ashi;
        std::optional<const char *> lastSearch, current;
        std::optional<QDate> searched, shown;
    } cases[] = {
        {"1440", "2025/03/14", "2025/03/20", QDate(2025, 3, 14), QDate(2025, 3, 20)},
        {"10080", "2025/03/14", std::nullopt, QDate(2025, 3, 14), QDate(2025, 3, 14)},
        {"60", "2025/03/14", "2025/03/20", std::nullopt, QDate(2025, 3, 20)}, // a minute chart
        {"1440", "2025-03-14", std::nullopt, std::nullopt, std::nullopt},     // unreadable
        {"1440", "2025/03/14", "20/03/2025", QDate(2025, 3, 14), std::nullopt},
        {"1440", std::nullopt, "2025/03/20", std::nullopt, QDate(2025, 3, 20)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ashi << " " << c.lastSearch.value_or("-") << " "
                                        << c.current.value_or("-"));
        auto stored = settings->copyWithZone();
        stored->setAshi(QString::fromLatin1(c.ashi));
        if (c.lastSearch)
            stored->setLastDateSearch(QString::fromLatin1(*c.lastSearch));
        if (c.current)
            stored->setCurrentDate(QString::fromLatin1(*c.current));
        auto info = std::make_shared<ChartSettingsInfo>();
        info->settings = stored;
        ChartViewCtr *screen = makeScreen(nullptr, info);
        EXPECT_EQ(screen->chartView()->searchDate(), c.searched);
        const std::optional<QDateTime> shown = screen->toolbar().controls().datePicker->dateValue();
        EXPECT_EQ(shown ? std::optional<QDate>(shown->date()) : std::nullopt, c.shown);
        EXPECT_EQ(screen->toolbar().controls().chartSearchBtn->isEnabled(),
                  c.shown.has_value() && screen->toolbar().controls().datePicker->isEnabled());
    }
}

// The screen's entries are for the GUI thread: from another thread each one
// reports the broken contract and changes nothing.
TEST_F(ChartScreenTest, EntriesCalledOffTheGuiThreadReportAndChangeNothing)
{
    ChartViewCtr *screen = makeScreen();
    ChartViewContainer *chart = screen->chartView();
    pick(*screen, ChartViewCtr::Popup::CurrencyPairLink, screen->toolbar().controls().pubCurrencyPairLink, 1);
    auto soft = std::make_unique<testsupport::SoftAssertScope>();
    const std::function<void()> calls[] = {
        [&] { screen->toolbar().actMenuPopupButtonsSelectedItem(ChartViewCtr::Popup::CurrencyPair, 1); },
        [&] {
            screen->toolbar().linkForceChangeCurrencyPair(QStringList{QStringLiteral("1"), QStringLiteral("EUR/USD")});
        },
        [&] { EXPECT_FALSE(screen->dropCurrencyPair(QStringLiteral("EUR/JPY"))); },
        [&] { EXPECT_EQ(chartRequestsAnswer().currencyPairOfLinkGroup(1), QString()); },
        [&] { chart->setCurrencyPair(QStringLiteral("2"), true); },
        [&] { chart->setInterval(QStringLiteral("5"), true); },
    };
    for (const auto &call : calls)
        std::thread(call).join();
    const QStringList reports = soft->messages();
    soft.reset();
    EXPECT_EQ(reports.size(), qsizetype(std::size(calls)));
    EXPECT_EQ(chart->code(), QStringLiteral("1"));
    EXPECT_EQ(chart->ashi(), settings->ashi());
    EXPECT_EQ(screen->toolbar().controls().pubCurrencyPair->currentText(), QStringLiteral("USD/JPY"));
}

// Today's values of USD/JPY for the value bar, the same on both sides.
OHLCData todaysValues()
{
    OHLCData today;
    today.symbolCode = QStringLiteral("1");
    today.bidOpenPrice = today.askOpenPrice = QStringLiteral("150.123");
    today.bidHighPrice = today.askHighPrice = QStringLiteral("151.715");
    today.bidLowPrice = today.askLowPrice = QStringLiteral("148.915");
    today.bidClosePrice = today.askClosePrice = QStringLiteral("151.315");
    return today;
}

// Today's values arrive after the value bar was laid out with none: the
// slider moves aside for the longer text, with no resize.
TEST_F(ChartScreenTest, TheValueBarsSliderMakesRoomForTodaysValuesWhenTheyArrive)
{
    cache.setSoftChartOHLCDataForCalculating({});
    auto s = ChartSettings::initDefautValueWithBlackBG();
    s->setCode(QStringLiteral("1"));
    s->setAshi(QStringLiteral("60"));
    ChartViewCtr screen(s);
    screen.resize(960, 620);
    screen.show();
    screen.ensureLoaded();
    ASSERT_TRUE(waitFor([&] { return screen.chartView()->firstLoaded(); }));
    ASSERT_TRUE(testsupport::settleLayouts(&screen));
    const QLabel *values = screen.chartView()->range().controls().valueBar;
    const QString before = values->text();

    cache.setSoftChartOHLCDataForCalculating({std::make_shared<const OHLCData>(todaysValues())});
    screen.chartView()->loading().updateOHLCData();
    screen.chartView()->update();
    ASSERT_TRUE(waitFor([&] { return values->text() != before; }));
    EXPECT_GT(values->width(), QFontMetrics(values->font()).horizontalAdvance(before));
    EXPECT_TRUE(waitFor([&] {
        return values->geometry().right() < screen.chartView()->range().slider()->geometry().left();
    })) << values->geometry().right()
        << " " << screen.chartView()->range().slider()->geometry().left();
}

// The printed chart's value bar carries today's values, as the screen's does.
TEST_F(ChartScreenTest, ThePrintedValueBarShowsTodaysValues)
{
    cache.setSoftChartOHLCDataForCalculating({std::make_shared<const OHLCData>(todaysValues())});
    auto s = ChartSettings::initDefautValueWithBlackBG();
    s->setCode(QStringLiteral("1"));
    s->setAshi(QStringLiteral("60"));
    ChartViewCtr screen(s);
    screen.resize(960, 620);
    screen.show();
    screen.ensureLoaded();
    ASSERT_TRUE(waitFor([&] { return screen.chartView()->firstLoaded(); }));
    screen.chartView()->loading().updateOHLCData();
    screen.chartView()->update();
    const QLabel *shownBar = screen.chartView()->range().controls().valueBar;
    ASSERT_TRUE(waitFor([&] { return shownBar->text().contains(QStringLiteral("151.715")); }))
        << qPrintable(shownBar->text());
    QString printedBar;
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &paint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(testsupport::testOutputDir() + QStringLiteral("/chart-print-values.pdf"));
        paint(printer);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *copy = qobject_cast<ChartViewContainer *>(w); copy && copy->printMode())
                if (const QLabel *bar = copy->range().controls().valueBar; bar->isVisibleTo(copy))
                    printedBar = bar->text();
        return true;
    });
    std::optional<bool> printed;
    ChartPrinting::openPrintDlg(*screen.chartView(), QString(), [&](bool done) { printed = done; });
    ASSERT_TRUE(waitFor([&] { return printed.has_value(); }));
    setPrintPanelForTesting(nullptr);
    EXPECT_EQ(printedBar, shownBar->text());
}

// The print button's print is named after the chart's pair and interval, in
// the language of the screen (the name a print to a file proposes, so
// without the pair's "/").
TEST_F(ChartScreenTest, ThePrintIsNamedAfterThePairAndInterval)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    const struct
    {
        int language;
        const char *name;
    } cases[] = {{0, "USDJPY 1時間足"}, {1, "USDJPY 1 hour"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        store->setLanguageType(c.language);
        auto s = ChartSettings::initDefautValueWithBlackBG();
        s->setCode(QStringLiteral("1"));
        s->setAshi(QStringLiteral("60"));
        ChartViewCtr *screen = makeScreen(s);
        ASSERT_TRUE(waitFor([&] { return screen->chartView()->firstLoaded(); }));
        QString name;
        setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &) {
            name = printer.docName();
            return false;
        });
        std::optional<bool> printed;
        screen->commands().openPrintDlg([&](bool done) { printed = done; });
        ASSERT_TRUE(waitFor([&] { return printed.has_value(); }));
        setPrintPanelForTesting(nullptr);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
    store->setLanguageType(0);
}

// The chart screen docked (in a frame of the size of a main window's tab)
// and detached (a window of its own), in both themes and languages.
TEST_F(ChartScreenTest, Gallery)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    QList<std::pair<double, double>> ranges;
    for (int i = 0; i < 120; ++i)
        ranges.append({150 + std::sin(i / 9.0) * 1.5, 150.6 + std::sin(i / 9.0) * 1.5 + (i % 5) * 0.05});
    const ChartSlots bars = barsOfRanges(ranges, tokyo("2026.01.13.10.00.00"), 60, 20);
    cache.setSoftChartOHLCDataForCalculating({std::make_shared<const OHLCData>(todaysValues())});
    for (const char *theme : {"blue", "white"}) {
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(QString::fromLatin1(theme));
        const bool blue = QString::fromLatin1(theme) == QLatin1String("blue");
        auto s = blue ? ChartSettings::initDefautValueWithBlackBG() : ChartSettings::initDefautValueWithWhiteBG();
        s->setCode(QStringLiteral("1"));
        s->setAshi(QStringLiteral("60"));
        s->techType1 = ChartSettings::TechRSI;
        for (int language : {0, 1}) {
            store->setLanguageType(language);
            for (const char *frame : {"docked", "detached", "small"}) {
                // Docked: inside a tab-sized area; detached: a window of its
                // own; small: a narrow frame of a tab, where the value bar's
                // text must still fit.
                const bool docked = QString::fromLatin1(frame) != QLatin1String("detached");
                const bool small = QString::fromLatin1(frame) == QLatin1String("small");
                const QSize size = small ? QSize(520, 470) : QSize(960, 620);
                QWidget host;
                host.resize(size + QSize(20, 20));
                setBackgroundColour(&host, ColorDataBases::colorTheme());
                auto owned = std::make_unique<ChartViewCtr>(s->copyWithZone(), docked ? &host : nullptr);
                ChartViewCtr *screen = owned.get();
                QWidget *shown = docked ? &host : static_cast<QWidget *>(screen);
                screen->setGeometry(docked ? 10 : 0, docked ? 10 : 0, size.width(), size.height());
                shown->show();
                screen->ensureLoaded();
                screen->openTrendLine();
                // The first load (no service: no bars) ends; then the bars.
                ASSERT_TRUE(waitFor([&] { return screen->chartView()->firstLoaded(); }));
                ASSERT_TRUE(waitFor([&] { return screen->toolbar().controls().pubCurrencyPair->isVisible(); }));
                screen->chartView()->loading().updateOHLCData();
                screen->chartView()->loading().installBars(bars);
                screen->chartView()->loading().recalcAndDraw();
                ASSERT_TRUE(testsupport::settleLayouts(shown));
                const QImage image = shown->grab().toImage();
                const QString path = testsupport::testOutputDir()
                    + QStringLiteral("/chart-screen-%1-%2-%3.png")
                          .arg(QString::fromLatin1(theme), QString::fromLatin1(frame),
                               language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
                EXPECT_TRUE(image.save(path)) << qPrintable(path);
                // The toolbar's texts fit their controls; in the small frame,
                // narrower than the toolbar (which its edge cuts), the texts
                // of the chart and its value bar.
                if (small) {
                    EXPECT_LT(screen->chartView()->range().controls().valueBar->font().pointSizeF(), 13)
                        << "drawn smaller";
                }
                // The slider stands beside the values, as long as they are now
                // (it follows a paint that changed them at the next turn of
                // the event loop).
                ChartViewContainer *chart = screen->chartView();
                EXPECT_TRUE(waitFor([chart] {
                    return chart->range().controls().valueBar->geometry().right()
                        <= chart->range().slider()->geometry().left();
                })) << chart->range().controls().valueBar->geometry().right()
                    << " " << chart->range().slider()->geometry().left();
                const auto clipped = testsupport::clippedTexts(small ? static_cast<QWidget *>(screen->chartView())
                                                                     : static_cast<QWidget *>(screen));
                EXPECT_TRUE(clipped.isEmpty()) << qPrintable(testsupport::describeClippedTexts(clipped));
                if (docked)
                    owned.reset(); // before its host
            }
        }
    }
    store->setLanguageType(0);
}

} // namespace

namespace {

TEST_F(ChartScreenTest, ACommentShownFromTheListOpensItsPairDailyFromThreeMonthsBefore)
{
    ChartViewCtr *screen = makeScreen();
    screen->settings()->displayDlgSettings()->displayComment = false;
    auto comment = ChartCommentData::init();
    comment->code = QStringLiteral("2");
    // Three months before the 31st of May is the 31st of February, which
    // carries into March (2024 is a leap year).
    comment->date = QDateTime(QDate(2024, 5, 31), QTime(14, 30), Qt::UTC);
    screen->commands().doChartCommentDisplayAction(comment);
    EXPECT_EQ(screen->chartView()->code(), QStringLiteral("2"));
    EXPECT_EQ(screen->chartView()->ashi(), OptionalText(QStringLiteral("1440")));
    ASSERT_TRUE(screen->toolbar().controls().datePicker->dateValue().has_value());
    EXPECT_EQ(screen->toolbar().controls().datePicker->dateValue()->date(), QDate(2024, 3, 2));
    EXPECT_TRUE(screen->settings()->displayDlgSettings()->displayComment);
    EXPECT_TRUE(screen->chartView()->settings()->displayDlgSettings()->displayComment);

    // The alert list's display on chart: the pair, and the alerts shown.
    screen->settings()->displayDlgSettings()->displayAlert = false;
    screen->commands().showAlertOnChart(QStringLiteral("EUR/USD"));
    EXPECT_EQ(screen->chartView()->code(), QStringLiteral("3"));
    EXPECT_TRUE(screen->settings()->displayDlgSettings()->displayAlert);
}

} // namespace
