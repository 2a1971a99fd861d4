#pragma once
// A signed-in session at the local trading service for the quick-order
// tests: the service client of user demo01 with the pairs and the initial
// prices, a data cache of its own, and the push stream feeding the
// process-wide window registry through a push dispatcher, as after the
// initial load. The quick-order windows reach the client through the
// installed session services and see the fake shell and menu families; the
// re-reading after a lost reply is counted and can be held.
// Boxes the windows show are written down and answered at once.
#include <QApplication>
#include <QTest>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "core/OrderDialogsSetting.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/UserSetting.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Bundle.h"
#include "platform/KeyedArchive.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/DataProvider.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "quickorder/QuickOrderWindow.h"
#include "support/LostReplyTurns.h"
#include "support/OrderSettingsEdit.h"
#include "support/TradingSimSession.h"
#include "support/SimProcess.h"
#include "support/Wait.h"

namespace qotest {

// What the quick-order windows use of the rest of the program, faked: the
// session services, the shell family (a main window, full screen, the
// spread warning counted) and the menu family (the entries written down).
class TestQuickOrderServices : public SessionServices, public ShellRequests, public MenuRequests
{
public:
    WebService *service() override { return client; }
    Calculation *calculation() override { return dispatch ? dispatchCalculation : nullptr; }
    // Counted, and held at the gate while it is held.
    void reloadOrdersAndPositions() override
    {
        rereadGate.pass();
        ++reloads;
        SessionServices::reloadOrdersAndPositions();
    }
    testsupport::RereadGate rereadGate;
    std::atomic<int> reloads{0};

    QWidget *window() override { return mainWindowShown; }
    bool isFullscreenMode() override { return fullscreen; }
    void showAllowableSpreadAlert(QWidget *) override { ++spreadAlerts; }

    void addStateMenuQuickOrderWithIndex(int tag, const QString &title) override
    {
        menu.append(QStringLiteral("title %1 %2").arg(tag).arg(title));
    }
    void removeQuickOrderMenuAtIndex(int tag) override { menu.append(QStringLiteral("remove %1").arg(tag)); }

    // Installs the three families and the box recorder (nullptr: takes them back).
    static void install(TestQuickOrderServices *services)
    {
        setSessionServices(services);
        setShellRequests(services);
        setMenuRequests(services);
        if (services)
            QuickOrderWindow::setBoxAnswerForTesting([services](const QString &title, const QString &message) {
                services->boxes.append(title + QStringLiteral(" | ") + message);
                return services->confirmAnswer;
            });
        else
            QuickOrderWindow::setBoxAnswerForTesting({});
    }
    // The messages of the boxes shown (title | message).
    QStringList messages() const
    {
        QStringList out;
        for (const QString &b : boxes)
            out.append(b.section(QStringLiteral(" | "), 1));
        return out;
    }

    WebService *client = nullptr;
    PushManager *dispatch = nullptr;
    Calculation *dispatchCalculation = nullptr; // the dispatch's
    QWidget *mainWindowShown = nullptr;
    bool fullscreen = false;
    bool confirmAnswer = true;
    QStringList menu;
    QStringList boxes;
    std::atomic<int> spreadAlerts{0};
};

class QuickOrderSimSession : public testsupport::AreaSimSession<TestQuickOrderServices>
{
public:
    // ---- What the service saw ----
    QList<QJsonObject> requestsTo(const QString &servicePath) const { return sim().requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return sim().countOf(servicePath); }

    void setExecutions(const QString &mode) const { ASSERT_TRUE(sim().setExecutions(mode)); }
    void releaseHeld() const { sim().releaseHeldExecutions(); }
    int heldReplies() const { return sim().heldReplies(); }
    // Settlements at market dealt dealAfterMs later (0: when released, below 0: at once).
    void holdSettlementDeals(int dealAfterMs) const { ASSERT_TRUE(sim().holdSettlementDeals(dealAfterMs)); }
    int releaseSettlementDeals() const { return sim().releaseSettlementDeals(); }
    void fault(const QString &path, const QString &mode, const QString &result = QString()) const
    {
        ASSERT_TRUE(sim().armFault(path, mode, {result, QString()}));
    }

    // ---- Order settings ----
    static void setOperation(const std::function<void(OrderOperationSettings &)> &edit)
    {
        testsupport::editOrderOperation(edit);
    }
    static void setInitial(const std::function<void(OrderInitialSettings &)> &edit)
    {
        testsupport::editOrderInitial(edit);
    }

protected:
    // The customer's orders, positions and position summary too.
    bool installFamilies(QString *why) override
    {
        WebService &c = *client;
        const OrdersAndPositionsSearch found = runOnWorker([&] {
            NSCustomResult r;
            return OrdersAndPositionsSearch::search(c, r);
        });
        cache.setSoftArrPositionListForCalculating(found.positions);
        cache.setSoftArrOrderListForCalculating(found.orders);
        const auto summary = runOnWorker([&] {
            NSCustomResult r;
            return c.getPositionSummary(r, QString());
        });
        if (summary)
            cache.setSoftPositionSummaryForCalculating(*summary);
        return AreaSimSession::installFamilies(why);
    }
    bool afterDispatch(QString *why) override
    {
        AreaSimSession::afterDispatch(why);
        dispatchCalculation->reCalculatingPositionSummaryFirstLoad();
        dispatchCalculation->getDistinctSymbolCode();
        manager->startTimerUpdateUI();
        return true;
    }
    void beforeStop() override
    {
        if (manager)
            manager->stopTimerUpdateUI();
        AreaSimSession::beforeStop();
    }
};

// A fixture of tests sharing one service, each signed in afresh.
template <class Derived>
class QuickOrderSimTest : public SimSuiteTest<Derived>
{
public:
    static QStringList simArguments() { return QuickOrderSimSession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*SimSuiteTest<Derived>::sim, &why)) << why.toStdString();
    }
    void TearDown() override { session.stop(); }

    QuickOrderSimSession session;
};

// A fixture of window tests: a main window shown, the quick-order windows'
// answer of the family installed, deal acceptance on; every window closed
// after each test.
template <class Derived>
class QuickOrderWindowsTest : public QuickOrderSimTest<Derived>
{
protected:
    void SetUp() override
    {
        QuickOrderSimTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        mainWindow.resize(900, 700);
        mainWindow.show();
        this->session.services.mainWindowShown = &mainWindow;
        setQuickOrderRequests(&QuickOrderWinCtrl::quickOrderRequestsAnswer());
        QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = true; });
    }
    void TearDown() override
    {
        closeAll();
        setQuickOrderRequests(nullptr);
        QuickOrderSimTest<Derived>::TearDown();
    }
    static void closeAll()
    {
        for (const auto &w : QuickOrderWinCtrl::getListOfOrderListWindowController())
            if (w)
                w->close();
        EXPECT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 0; }));
        QApplication::processEvents();
    }
    // A window of the layout on the pair with the lot, showing its rate.
    template <class Window>
    Window *openWindow(const QString &pair, int lot)
    {
        Window *w = Window::showQuickOrder(&mainWindow, pair, true, lot);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(testsupport::waitFor([w] { return w->isVisible() && w->core().mBIDValue() > 0; }));
        }
        return w;
    }
    QList<QJsonObject> normalOrders() const
    {
        return this->session.requestsTo(QStringLiteral("normalOrderService/executeNormalOrder"));
    }
    // The open windows saved into the user settings and closed; the settings
    // as the next start reads them back from their file (`meanwhile` runs
    // then); the saved windows made again and shown over the main window.
    void restartWithSavedWindows(const std::function<void()> &meanwhile = {})
    {
        SettingInfo *store = SettingInfo::getSettingInfo();
        OrderDialogsSetting::saveSetting();
        closeAll();
        const QByteArray file = platform::KeyedArchiver::archivedDataWithRootObject(*store->userSetting());
        store->setUserSetting(platform::KeyedUnarchiver::unarchive<UserSetting>(file));
        ASSERT_TRUE(store->getCurrentOrder().has_value());
        if (meanwhile)
            meanwhile();
        OrderDialogsSetting::loadSetting();
        OrderDialogsSetting::showOrderDlgOnWindow(&mainWindow);
    }
    static inline const QString kPositionSearch =
        QStringLiteral("positionSearchService/getPositionInfomationByCondition");

    QWidget mainWindow;
};

} // namespace qotest
