#pragma once
// What the history tests share: a signed-in session at the local trading
// service (the service client of demo01 with its pairs in a data cache of
// its own, the session services the screens use, and, for today's
// dealings, the push stream feeding a push dispatcher as after the initial
// load), a watcher that answers the boxes that come up and writes them
// down, the requests the service recorded, and the faults it can be told
// to make.
#include <QApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Bundle.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/DataProvider.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "support/SimProcess.h"
#include "support/TradingSimSession.h"
#include "support/BoxWatcher.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/WarningSmallBox.h"

namespace historytest {

using testsupport::BoxWatcher;
using testsupport::SeenBox;

// The session services, shell and menu families the screens use, faked:
// the session's client and push dispatch, a main window to parent boxes,
// and the menu's entries written down.
class TestServices : public SessionServices, public ShellRequests, public MenuRequests
{
public:
    WebService *service() override { return client; }
    Calculation *calculation() override { return dispatch ? dispatchCalculation : nullptr; }
    PushManager *pushManager() override { return dispatch; }
    QWidget *window() override { return mainWindow; }
    void removeStateSubmenuInTag(int menuTag, int itemTag) override
    {
        menu.append(QStringLiteral("remove %1 %2").arg(menuTag).arg(itemTag));
    }

    static void install(TestServices *services)
    {
        setSessionServices(services);
        setShellRequests(services);
        setMenuRequests(services);
    }

    WebService *client = nullptr;
    PushManager *dispatch = nullptr;
    Calculation *dispatchCalculation = nullptr; // the dispatch's
    QWidget *mainWindow = nullptr;
    QStringList menu;
};

// demo01 signed in, the pairs in the data cache; with `push` the stream runs.
class HistorySession : public testsupport::AreaSimSession<TestServices>
{
public:
    QList<QJsonObject> requestsTo(const QString &servicePath) const { return sim().requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return sim().countOf(servicePath); }
    // A fault for the next `count` requests of the path (see sim/README.md).
    void fault(const QString &path, const QString &mode, const QString &result = QString(), int count = 1,
               int delayMs = 0, const QString &message = QString()) const
    {
        ASSERT_TRUE(sim().armFault(path, mode, {result, message, count, delayMs}));
    }
    void setExecutions(const QString &mode) const { ASSERT_TRUE(sim().setExecutions(mode)); }
    void releaseHeld() const { sim().releaseHeldExecutions(); }
};

} // namespace historytest
