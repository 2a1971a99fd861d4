// Every enabled control of every screen does something: logged in on the
// local trading service with a waiting order, a settlement order, open
// positions and a chart, each screen type's buttons, context menus and
// toolbar items are triggered one at a time, and so are those of the
// windows they open. Each must open a window, dialog, message or menu that
// shows something, send a request or change what is shown; none may reach a
// request family's base answer (a fatal assert in the tests). A control of a
// window that is not built yet stays out of the walk by being disabled; once
// its window exists, it joins.
// Windows of their own are walked from what opens them: the quick-order
// windows and the notification mails from the main menu, the settle-all
// window with nothing to settle from the position summary. The template
// manager, which the chart menu opens, is walked on its own.
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QStyleHints>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/NumberText.h"
#include "core/ScreenKind.h"
#include "core/OrderRateRules.h"
#include "app/ControlWalk.h"
#include "app/MainWindowSimFixture.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/OrderRequests.h"
#include "menu/MainMenuCtr.h"
#include "positions/common/ListTableView.h"
#include "positions/orderlist/OrderListCtrl.h"
#include "positions/combined/PositionAndOrderListCtr.h"
#include "positions/summary/PositionGatherWinCtr.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "orders/change/ChangeRepeatDesignatedOrderWinCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/repeat/RepeatDesignatedOrderWinCtrl.h"
#include "orders/repeat/RepeatDesignatedTimedViewCtrl.h"
#include "push/cache/DataProvider.h"
#include "support/Wait.h"
#include "ui/widgets/RadioMatrix.h"

namespace apptest {
namespace {

using testsupport::waitFor;

// One screen type and what the walk leaves out of it.
struct ScreenCase
{
    int type;
    const char *name;
    // Keys (or parts of keys) of controls the walk does not press.
    QStringList skip;
    // What a user does before the screen's commands beyond choosing a row
    // (none: choosing the first row of each table is all).
    void (*prepare)(QWidget *screen) = nullptr;
    // Lines the walk's record must hold: what the windows the screen opens
    // must do, so that the walk keeps reaching them.
    QStringList expected = {};
};

// A row chosen in each of the screen's tables, as a user does before the
// row's commands: selected, then right-clicked.
void chooseFirstRows(QWidget *screen)
{
    for (QTableView *table : screen->findChildren<QTableView *>()) {
        if (!table->isVisibleTo(screen) || !table->model() || table->model()->rowCount() == 0)
            continue;
        table->selectRow(0);
        const QRect cell = table->visualRect(table->model()->index(0, 0));
        QContextMenuEvent menu(QContextMenuEvent::Mouse, cell.center(), table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(table->viewport(), &menu);
    }
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// The order table of the positions-and-orders screen lists the orders of
// the positions chosen above it: the position of the settlement order is
// chosen, and the order's row below, so that the order table's commands
// have a row to act on.
void choosePositionWithOrder(QWidget *screen)
{
    auto *both = qobject_cast<PositionAndOrderListCtr *>(screen);
    DataProvider *cache = dataProvider();
    if (!both || !cache)
        return;
    QSet<QString> withOrders;
    for (const auto &order : cache->getSoftArrOrderListForUpdatingUI())
        if (order && order->positionId)
            withOrders.insert(*order->positionId);
    const PositionListCtrl::Rows rows = both->positionList()->dataList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) && withOrders.contains(rows.at(i)->positionId)) {
            both->positionList()->listTable()->selectRows({i});
            break;
        }
    }
    chooseFirstRows(both->orderList());
}

// The chart's order and position menus act on the icon right-clicked: the
// settlement order and its position, as their icons' right clicks give them.
void rightClickChartIcons(QWidget *screen)
{
    auto *chart = qobject_cast<ChartViewCtr *>(screen);
    DataProvider *cache = dataProvider();
    if (!chart || !cache)
        return;
    ChartViewContainer *pane = chart->chartView();
    pane->menus().setMenusPopUp(false);
    for (const auto &order : cache->getSoftArrOrderListForUpdatingUI())
        if (order && leadingInt(order->orderDiv) != 1)
            pane->orderShapeRightMouseDown(nullptr, std::make_shared<OrderSearchDtos>(*order));
    for (const auto &position : cache->getSoftArrPositionListForUpdatingUI())
        if (position && position->symbolCode == OptionalText(QStringLiteral("1")))
            pane->positionShapeRightMouseDown(nullptr, std::make_shared<PositionSearchDtos>(*position));
    pane->menus().setMenusPopUp(true);
}

// The chart with its inline trend-line bar open, so that its tools are
// walked too (the change-properties tool, clear-all, the palette switch).
void prepareChart(QWidget *screen)
{
    rightClickChartIcons(screen);
    auto *chart = qobject_cast<ChartViewCtr *>(screen);
    if (chart && !chart->isShowTrendLineTool() && !ChartViewCtr::isShowTrendLineToolDlg())
        chart->openTrendLine();
}

// The screens: one row each kind of the screen-kind table, named as the
// kind, so that a new kind is walked too. The rows' own buttons (the
// one-click columns of the position lists) settle positions at once and
// have their tests in the positions area; the walk presses the screens'
// bars and menus.
ScreenCase screenCase(ScreenKind kind, const char *name)
{
    ScreenCase c{int(kind), name, {}};
    switch (kind) {
    case ScreenKind::PositionAndOrderList:
        c.prepare = &choosePositionWithOrder;
        break;
    case ScreenKind::Chart:
        c.prepare = &prepareChart;
        break;
    case ScreenKind::RatePanel:
        // The order window's rate header offers a rate alert on a right
        // click; the quick-order window's pair button shows the pairs to
        // choose from.
        c.expected = {
            QStringLiteral(
                "OrderWinCtrl Context:StatisticViewControllerSpread/Add rate alert: opened ChartAlertDlgCtrl"),
            QStringLiteral("QuickOrderWinCtrl CustomButtonLoop:btnCurrencyPair: opened CurrencyPairPopover")};
        break;
    default:
        break;
    }
    return c;
}

#define CVN_WALK_SCREEN_CASE(name, number) screenCase(ScreenKind::name, #name),
const ScreenCase kScreens[] = {CVN_SCREEN_KINDS(CVN_WALK_SCREEN_CASE)};
#undef CVN_WALK_SCREEN_CASE

// What the walk does not press in the windows the screens open: the buttons
// that carry out what the window was opened for on the account (cancel the
// orders, settle, send the change). They are pressed by their windows' own
// tests; here they would take away the order or position the walk goes on
// with.
const QHash<QString, QStringList> kChildWindowSkips = {
    {QStringLiteral("OrderCancelConfirmDlg"), {QStringLiteral("buttonOK")}},
};

// What may do nothing the walk can see in the walk's state: nothing was
// edited before it, a value is at what the control sets, or what it shows
// needs the mouse over the chart (the properties window's Apply before a
// line was picked on the chart). (Matched as the whole key or its part
// after the class.)
const QHash<QString, QStringList> kMayBeIdle = {
    {QStringLiteral("ChangeTrendTypeDlg"), {QStringLiteral("btnApply")}},
    {QStringLiteral("DesignSettingWinCtrl"), {QStringLiteral("btnDefault"), QStringLiteral("btnApply")}},
    {QStringLiteral("ChartSettingRootWinCtrl"), {QStringLiteral("btnApply")}},
    {QStringLiteral("ChartDesignSettingWinCtrl"), {QStringLiteral("btnApply")}},
    // The automatic scale and the scale lines' automatic spacing are chosen
    // already.
    {QStringLiteral("PriceAxisScaleSettingDlgCtrl"), {QStringLiteral("rdAuto"), QStringLiteral("rdPipAuto")}},
    {QStringLiteral("ChartViewCtr"), {QStringLiteral("QAction:chart/Cross Line")}},
    // The lot's quick buttons: the lot is 1 already.
    {QStringLiteral("OrderWinCtrl"), {QStringLiteral("1")}},
    {QStringLiteral("ChangeOrderWinCtrl"), {QStringLiteral("1")}},
    {QStringLiteral("RepeatDesignatedOrderWinCtrl"), {QStringLiteral("1")}},
    // The quick-order windows: the lot is 1 already, and all positions are
    // counted and the normal text style chosen already.
    {QStringLiteral("QuickOrderWinCtrl"),
     {QStringLiteral("btnLotPlus1"), QStringLiteral("QAction:Positions counted/All positions"),
      QStringLiteral("QAction:Text style/Normal")}},
    {QStringLiteral("QuickOrderHorizontalWinCtrl"),
     {QStringLiteral("btnLotPlus1"), QStringLiteral("QAction:Positions counted/All positions"),
      QStringLiteral("QAction:Text style/Normal")}},
    {QStringLiteral("QuickOrderLargeWinCtrl"),
     {QStringLiteral("btnLotPlus1"), QStringLiteral("QAction:Positions counted/All positions"),
      QStringLiteral("QAction:Text style/Normal")}},
    // The kinds' column chooses no address: with none chosen yet, nothing
    // changes.
    {QStringLiteral("ChangeMailCtrl"), {QStringLiteral("QHeaderView:contentTable/#0")}},
};

// The client's own traffic: on the push stream (its answers to the
// service's beacons) and the profit-and-loss summary it asks for a moment
// after an execution (the walk's orders placed before it); and the notices
// it shows when the service has posted some: they tell nothing of what a
// control did.
const QStringList kBackgroundRequests = {QStringLiteral("/push-server-ws/wsock"),
                                         QStringLiteral("/getProfitLossPeriodSummary")};
const QStringList kBackgroundWindows = {QStringLiteral("NotificationCtrl")};

// The parameter's name in the test's messages.
void PrintTo(const ScreenCase &screen, std::ostream *os)
{
    *os << screen.name;
}

// Fails on a control that did nothing and may not, and on an expected line
// the record lacks; gives the walk's record, one line a control, for a
// person to read.
QString expectEveryControlDidSomething(const QList<controlwalk::Outcome> &outcomes, const QStringList &expected = {})
{
    QStringList idle;
    QStringList all;
    for (const controlwalk::Outcome &o : outcomes) {
        if (o.isFault())
            idle.append(o.describe());
        all.append(o.describe());
    }
    EXPECT_TRUE(idle.isEmpty()) << idle.join(u'\n').toStdString();
    const QString record = all.join(u'\n');
    for (const QString &line : expected)
        EXPECT_TRUE(record.contains(line)) << "the walk's record lacks: " << line.toStdString();
    return record;
}

// A walk on still rates: a window's picture changes only by what a control
// does.
class WalkSimTest : public MainWindowSimFixture
{
public:
    static void SetUpTestSuite() { SetUpTestSuiteWithStillRates(); }

protected:
    void SetUp() override
    {
        MainWindowSimFixture::SetUp();
        // No blinking caret in the pictures the walk compares.
        QApplication::setCursorFlashTime(0);
    }

    // The paths of the requests the service has received, in order.
    static QStringList requestPaths()
    {
        QStringList paths;
        for (const QJsonValue &v :
             sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray())
            paths.append(v.toObject().value(QStringLiteral("path")).toString());
        return paths;
    }
    // What every walk counts and allows.
    static controlwalk::Rules walkRules()
    {
        controlwalk::Rules rules;
        rules.skipIn = kChildWindowSkips;
        rules.mayBeIdle = kMayBeIdle;
        rules.requests = &WalkSimTest::requestPaths;
        rules.background = kBackgroundRequests;
        rules.backgroundWindows = kBackgroundWindows;
        return rules;
    }

    // The walker outlives the test's body: what comes up while the session
    // ends is dismissed too.
    std::unique_ptr<controlwalk::Walker> walker;
};

class ControlWalkSimTest : public WalkSimTest, public ::testing::WithParamInterface<ScreenCase>
{};

TEST_P(ControlWalkSimTest, EveryEnabledControlOfTheScreenAndItsWindowsDoesSomething)
{
    const ScreenCase &screenCase = GetParam();
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(placeSettlementOrder().isEmpty());
    ASSERT_TRUE(placeWaitingOrder());
    NSBaseViewController *screen = screenOfType(window, screenCase.type);
    ASSERT_NE(screen, nullptr);
    if (auto *chart = qobject_cast<ChartViewCtr *>(screen)) {
        ASSERT_TRUE(waitFor([chart] { return chart->isLoaded() && chart->chartView()->firstLoaded(); }, 30000));
    }
    // A screen that loads its content first shows its controls once loaded.
    controlwalk::Rules rulesForCount;
    EXPECT_TRUE(waitFor([&] { return !controlwalk::enabledControls(screen, rulesForCount).isEmpty(); }, 15000));
    chooseFirstRows(screen);
    // What the screen's controls are walked from (the chart's trend-line bar open).
    if (screenCase.prepare)
        screenCase.prepare(screen);

    controlwalk::Rules rules = walkRules();
    rules.skip = screenCase.skip;
    rules.prepare = [prepare = screenCase.prepare](QWidget *w) {
        chooseFirstRows(w);
        if (prepare)
            prepare(w);
    };
    walker = std::make_unique<controlwalk::Walker>(rules);
    const QList<controlwalk::Outcome> outcomes = walker->walk(screen);
    EXPECT_FALSE(outcomes.isEmpty());
    std::cout << expectEveryControlDidSomething(outcomes, screenCase.expected).toStdString() << std::endl;
}

// A window of its own, walked from the main window's control that opens it,
// in the state the case sets up first.
struct WindowCase
{
    const char *name;
    // The main menu's item that opens the window (menu and tag), or, for a
    // menu of 0, the button of that object name on the screen of the type
    // given as the tag.
    int menu;
    qint64 tag;
    const char *button = nullptr;
    // The account's state before (nothing: as the service starts).
    void (*state)(WebService *service, DataProvider *cache) = nullptr;
    // The window classes whose table headers a user clicks to choose a
    // column.
    QStringList headersIn = {};
    // Lines the record must hold, and lines it must not (a control that must
    // stay out of reach in the case's state).
    QStringList expected = {};
    QStringList absent = {};
};

void PrintTo(const WindowCase &window, std::ostream *os)
{
    *os << window.name;
}

// A second notification address, so that both address columns show.
void registerSecondAddress(WebService *service, DataProvider *)
{
    const bool registered = runOnWorker([service] {
        NSCustomResult r;
        std::optional<MailSettingDto> mail = service->getMailDeliverySetting(r, QStringLiteral("test"));
        if (!mail)
            return false;
        mail->mobileMailAddress = QStringLiteral("second.box@example.com");
        return service->updateMailDeliverySetting(*mail, r, QStringLiteral("test")) && r.isOK();
    });
    EXPECT_TRUE(registered);
}

// Every position settled: the account's settle-all has nothing to settle.
void settleEveryPosition(WebService *service, DataProvider *cache)
{
    ASSERT_FALSE(cache->getSoftArrPositionListForUpdatingUI().isEmpty());
    const bool settled = runOnWorker([service] {
        NSCustomResult r;
        service->executeAllSettlement(QString(), QString(), r, QStringLiteral("test"));
        return r.isOK();
    });
    ASSERT_TRUE(settled);
    ASSERT_TRUE(waitFor([cache] {
        for (const auto &pair : cache->getSoftArrOtcPositionSummaryDtosForUpdatingUI())
            if (leadingInt64(pair.sellExitPossibleQty) > 0 || leadingInt64(pair.buyExitPossibleQty) > 0)
                return false;
        return cache->getSoftArrPositionListForUpdatingUI().isEmpty();
    }));
}

const WindowCase kWindows[] = {
    // The pair button of each quick-order window shows the pairs to choose
    // from.
    {"QuickOrder",
     MainMenuCtr::kMenuQuickOrder,
     6121,
     nullptr,
     nullptr,
     {},
     {QStringLiteral("QuickOrderWinCtrl CustomButtonLoop:btnCurrencyPair: opened CurrencyPairPopover")}},
    {"QuickOrderHorizontal",
     MainMenuCtr::kMenuQuickOrder,
     6122,
     nullptr,
     nullptr,
     {},
     {QStringLiteral("QuickOrderHorizontalWinCtrl CustomButtonLoop:btnCurrencyPair: opened CurrencyPairPopover")}},
    {"QuickOrderLarge",
     MainMenuCtr::kMenuQuickOrder,
     6123,
     nullptr,
     nullptr,
     {},
     {QStringLiteral("QuickOrderLargeWinCtrl CustomButtonLoop:btnCurrencyPair: opened CurrencyPairPopover")}},
    // An address column chosen by its header is edited or deleted.
    {"NotificationMail",
     MainMenuCtr::kMenuSetting,
     5114,
     nullptr,
     &registerSecondAddress,
     {QStringLiteral("ChangeMailCtrl")},
     {QStringLiteral("ChangeMailCtrl QPushButton:btnEdit: opened AddAndEditMailAddressCtrl"),
      QStringLiteral("ChangeMailCtrl QPushButton:btnDelete: ")}},
    // With nothing to settle, settle-all offers no order to confirm.
    {"SettleAllWithNothingToSettle",
     0,
     9,
     "allCloseOrderButton",
     &settleEveryPosition,
     {},
     {QStringLiteral("PositionGatherWinCtr QPushButton:allCloseOrderButton: opened AllCloseOrderDlgCtrl")},
     {QStringLiteral("AllCloseOrderDlgCtrl QPushButton:btnOrder:")}},
};

class WindowWalkSimTest : public WalkSimTest, public ::testing::WithParamInterface<WindowCase>
{};

TEST_P(WindowWalkSimTest, EveryEnabledControlOfTheWindowDoesSomething)
{
    const WindowCase &windowCase = GetParam();
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    if (windowCase.state)
        windowCase.state(app->service(), app->dataProvider());
    if (HasFatalFailure())
        return;
    QWidget *owner = window;
    controlwalk::Control opener;
    if (windowCase.menu != 0) {
        opener.action = app->mainMenuCtr()->itemWithTag(windowCase.menu, windowCase.tag);
        ASSERT_TRUE(opener.action && opener.action->isEnabled());
        opener.key = QStringLiteral("QAction:") + opener.action->text();
    } else {
        owner = screenOfType(window, int(windowCase.tag));
        ASSERT_NE(owner, nullptr);
        opener.button = owner->findChild<QAbstractButton *>(QLatin1String(windowCase.button));
        ASSERT_TRUE(opener.button && opener.button->isEnabled());
        opener.key = QStringLiteral("QPushButton:") + QLatin1String(windowCase.button);
    }
    controlwalk::Rules rules = walkRules();
    rules.headersIn = windowCase.headersIn;
    walker = std::make_unique<controlwalk::Walker>(rules);
    const QList<controlwalk::Outcome> outcomes = walker->walkOpenedBy(owner, opener);
    EXPECT_GT(outcomes.size(), 1) << "the window was not walked";
    const QString record = expectEveryControlDidSomething(outcomes, windowCase.expected);
    for (const QString &line : windowCase.absent)
        EXPECT_FALSE(record.contains(line)) << "in reach: " << line.toStdString();
    std::cout << record.toStdString() << std::endl;
}

// The repeat-order windows: the new one as the main window's command opens
// it (the notice switched off), and the change window of a pending repeat
// order as its Change in the lists opens it.
class RepeatWindowsWalkSimTest : public WalkSimTest
{
protected:
    // A repeat limit order of 1 lot bought at 9:05 every day of the next
    // week, below the market; its row once the order list holds it.
    std::shared_ptr<const OrderSearchDtos> placeRepeatOrder()
    {
        QDate day = QDate::currentDate().addDays(2);
        while (day.dayOfWeek() != Qt::Wednesday)
            day = day.addDays(1);
        InputOrderDto leg;
        leg.orderSubId = QStringLiteral("1");
        leg.symbolCode = QStringLiteral("1");
        leg.orderQty = QStringLiteral("1");
        leg.orderType = QStringLiteral("10");
        leg.side = QStringLiteral("1");
        leg.openClose = QStringLiteral("1");
        leg.straddle = QStringLiteral("1");
        leg.orderExpireDate = day.toString(QStringLiteral("yyyy.MM.dd"));
        leg.orderExpireTime = QStringLiteral("9.5");
        leg.repeatInterval = QStringLiteral("1");
        leg.repeatEndDate = day.addDays(7).toString(QStringLiteral("yyyy.MM.dd"));
        const auto rate = app->dataProvider()->getRateBySymbolCode(QStringLiteral("1"), false);
        if (!rate)
            return nullptr;
        leg.price = QString::number(OrderRateRules::rateValue(rate->askRate) - 1, 'f', 3);
        WebService *client = app->service();
        const OptionalText id = runOnWorker([&] {
            NSCustomResult r;
            return client->executeNormalOrder(leg, r, QStringLiteral("test"));
        });
        if (!id || id->isEmpty() || !listed(*id))
            return nullptr;
        for (const auto &o : app->dataProvider()->getSoftArrOrderListForUpdatingUI())
            if (o && o->orderId == id)
                return o;
        return nullptr;
    }

    void expectEveryControlDoesSomething(QWidget *window)
    {
        controlwalk::Rules rules = walkRules();
        // Sending the change would take the order away from the walk.
        rules.skipIn = {{QStringLiteral("ChangeRepeatDesignatedOrderWinCtrl"), {QStringLiteral("btnOrder")}}};
        // Closing would end the walk before the controls made after it (the
        // notice link); the test closes the window itself.
        rules.skip = {QStringLiteral("QPushButton:cancel")};
        // Each control from a limit entered by rate 100 steps below the
        // market, so that the other conditions, the entry by pips and the
        // rate's buttons are pressed, and the distance's Default has a
        // distance to clear.
        rules.prepare = [](QWidget *w) {
            auto *orderWindow = qobject_cast<OrderWinCtrl *>(w);
            auto *page = orderWindow
                ? qobject_cast<TimeSpecifyOrderTypeViewCtrl *>(orderWindow->currentOrderTypeViewCtrl())
                : nullptr;
            if (!page)
                return;
            RadioMatrix *condition = page->radioExecutionCondition();
            QRadioButton *limit = condition->cellWithTag(TimeSpecifyOrderTypeViewCtrl::kConditionLimit);
            if (condition->isEnabled() && limit && !limit->isChecked())
                condition->clickCell(limit);
            if (OrderRateViewCtrl *rate = page->orderRateViewCtrl()) {
                QRadioButton *byRate = rate->rows().radioRate->cellWithTag(OrderRateViewCtrl::kRadioRate);
                if (byRate && !byRate->isChecked())
                    rate->rows().radioRate->clickCell(byRate);
                for (QPushButton *button : {rate->rows().btnRateDefault, rate->rows().btnRateMinus100})
                    if (button->isEnabled() && button->isVisibleTo(w))
                        button->click();
            }
        };
        walker = std::make_unique<controlwalk::Walker>(rules);
        const QList<controlwalk::Outcome> outcomes = walker->walk(window);
        EXPECT_FALSE(outcomes.isEmpty());
        walkRecord = expectEveryControlDidSomething(outcomes);
        EXPECT_TRUE(walkRecord.contains(QStringLiteral(":lblNotice: opened AlertDlgCtrl"))) << "the notice link";
        std::cout << walkRecord.toStdString() << std::endl;
    }
    // The last walk's record, one line a control.
    QString walkRecord;
};

TEST_F(RepeatWindowsWalkSimTest, EveryEnabledControlOfTheRepeatOrderWindowsDoesSomething)
{
    MainWinCtr *window = logIn(0, 1);
    ASSERT_NE(window, nullptr);
    OrderSettings::getOrderSettings()->orderOperation()->notDisplayRepeatDesignatedAlert = true;
    window->answers().openRepeatTimeDesignatedScreen();
    QPointer<RepeatDesignatedOrderWinCtrl> repeat;
    ASSERT_TRUE(waitFor([&] {
        const auto open = RepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController();
        repeat = open.isEmpty() ? nullptr : open.first();
        return repeat && repeat->isVisible();
    }));
    ASSERT_TRUE(repeat->repeatDesignatedSpecifyViewCtrl());
    // The walk starts from a limit (see prepare): its rate section is walked.
    RadioMatrix *condition = repeat->repeatDesignatedSpecifyViewCtrl()->radioExecutionCondition();
    condition->clickCell(condition->cellWithTag(TimeSpecifyOrderTypeViewCtrl::kConditionLimit));
    expectEveryControlDoesSomething(repeat);
    ASSERT_TRUE(repeat);
    // A click's line lists all it did (a request the window had due may
    // go out meanwhile); what counts is that the view changed.
    const auto changedTheView = [this](const QString &control) {
        const QStringList lines = walkRecord.split(QLatin1Char('\n'));
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.contains(control + QLatin1String(": ")) && line.contains(QLatin1String("changed the view"));
        });
    };
    for (const char *pressed : {":Market", ":Stop", ":Pips", ":Current", ":+100", ":-100"})
        EXPECT_TRUE(changedTheView(QLatin1String(pressed))) << pressed;
    repeat->close();

    const std::shared_ptr<const OrderSearchDtos> row = placeRepeatOrder();
    ASSERT_TRUE(row);
    ASSERT_TRUE(orderRequests().canOpenChangeOrderDialog(*row));
    orderRequests().openChangeOrderDialog(*row, window, false);
    QPointer<ChangeRepeatDesignatedOrderWinCtrl> change;
    ASSERT_TRUE(waitFor([&] {
        for (const auto &w : ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController())
            if (w && w->isVisible())
                change = w;
        return bool(change);
    }));
    expectEveryControlDoesSomething(change);
    ASSERT_TRUE(change);
    // The change of a limit: its rate's buttons are pressed.
    EXPECT_TRUE(changedTheView(QStringLiteral("ChangeRepeatDesignatedOrderWinCtrl QPushButton:+100")));
    change->close();
}

// The template manager as the chart menu opens it, with four user templates
// and the second chosen before each control (so that moving it up and down
// has somewhere to go): every enabled control does something, those of the
// rename dialog and of the delete confirmation included.
using TemplateManagerWalkSimTest = WalkSimTest;

TEST_F(TemplateManagerWalkSimTest, EveryEnabledControlOfTheTemplateManagerDoesSomething)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    // Rows: 0 standard, 1 black, 2 white, 3 user, 4 to 7 the user templates.
    ChartTemplateStore::settingsForNewChart();
    ChartTemplateStore::Archives list = ChartTemplateStore::getDataTemplates();
    for (int k = 4; k >= 1; --k) {
        auto node = TemplateTreeNode::initWithName(QStringLiteral("Mine %1").arg(k));
        node->setDisplayName(node->description());
        node->setIsMovable(true);
        node->setChartSettings(ChartSettings::initDefautValueWithBlackBG());
        list.insert(4, ChartTemplateStore::archive(*node));
    }
    ChartTemplateStore::setDataTemplates(list);
    QAction *manage = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuChart, 5442);
    ASSERT_TRUE(manage && manage->isEnabled());

    QList<controlwalk::Outcome> outcomes;
    QTimer::singleShot(0, [&] {
        QPointer<TemplateManagementCtrl> manager;
        EXPECT_TRUE(waitFor([&] {
            manager = qobject_cast<TemplateManagementCtrl *>(QApplication::activeModalWidget());
            return bool(manager);
        }));
        if (!manager)
            return;
        // Walked inside its own modal run, not dismissed.
        manager->setProperty("controlWalkWalking", true);
        controlwalk::Rules rules = walkRules();
        rules.prepare = [](QWidget *w) {
            if (auto *m = qobject_cast<TemplateManagementCtrl *>(w))
                m->selectRow(5);
        };
        rules.prepare(manager); // (the commands are enabled by the row)
        walker = std::make_unique<controlwalk::Walker>(rules);
        outcomes = walker->walk(manager);
        if (manager && manager->isVisible())
            manager->closeDialog();
    });
    manage->trigger();

    const QString record = expectEveryControlDidSomething(outcomes);
    for (const char *expected : {"QPushButton:btnRename: opened TemplateChangeNameCtrl",
                                 "TemplateChangeNameCtrl QPushButton:btnChange: opened AlertDlgCtrl",
                                 "QPushButton:btnDelete: opened ConfirmDlgCtrl",
                                 "TemplateManagementCtrl QPushButton:btnClose: closed the window"})
        EXPECT_TRUE(record.contains(QLatin1String(expected))) << expected;
    std::cout << record.toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlWalkSimTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase> &screen) {
                             return std::string(screen.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Windows, WindowWalkSimTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase> &window) {
                             return std::string(window.param.name);
                         });

} // namespace
} // namespace apptest
