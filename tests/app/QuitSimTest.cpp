// Every way out of the running program, with rates flowing from the local
// trading service: the close button, the quit key, the exit confirmation,
// logout and a relaunch. Whichever way, the push session (stream, beacon
// check, one-second timers, receive and screen queues) has ended before the
// main window goes, and a call of the push layer already under way when it
// went (the main window's receiver held by a push queue) reaches nothing.
// The way out never waits for a service that does not answer the logout for
// longer than a few seconds, and the GUI thread serves events meanwhile; a
// save that cannot be written is told before the window goes, the user may
// stay, and the settings file keeps what it held; a request that changes
// orders or money still under way is told in the quit and the logout
// confirmations; every save of all settings keeps the choice not to be
// warned again of locked positions.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>
#include <QLabel>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

#include "app/MainWindowSimFixture.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/WindowRegistry.h"
#include "core/settings/QuitSetting.h"
#include "menu/ExitConfirmDlg.h"
#include "menu/MainMenuCtr.h"
#include "menu/SessionEndConfirmDlg.h"
#include "positions/autosettle/AmountGivenWinCtrl.h"
#include "positions/autosettle/WarningInclucdeLockPosotion.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/stream/PushService.h"
#include "core/Log.h"
#include "platform/Format.h"
#include "platform/SerialQueue.h"
#include "support/BoxWatcher.h"
#include "support/SessionWorkThreads.h"
#include "support/WindowLook.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"

using namespace apptest;

namespace {

enum class Way { CloseButton, QuitKey, ExitConfirmation, Logout, Relaunch };
enum class Ending { Quit, Logout };

std::string nameOf(Way way)
{
    switch (way) {
    case Way::CloseButton:
        return "CloseButton";
    case Way::QuitKey:
        return "QuitKey";
    case Way::ExitConfirmation:
        return "ExitConfirmation";
    case Way::Logout:
        return "Logout";
    case Way::Relaunch:
        return "Relaunch";
    }
    return "?";
}

void PrintTo(Way way, std::ostream *out)
{
    *out << nameOf(way);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class QuitSimTest : public MainWindowSimFixture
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
    // Logged in, the stream delivering rates (a new one has been handled).
    MainWinCtr *logInWithRatesFlowing()
    {
        MainWinCtr *window = logIn();
        if (!window)
            return nullptr;
        PushManager *push = app->pushManager();
        const auto first = push->currentRatePush();
        EXPECT_TRUE(waitFor([&] { return push->currentRatePush() && push->currentRatePush() != first; }, 20000))
            << "rates reach the client";
        return window;
    }
    static QString settingFilePath() { return SettingInfo::existingSettingInfo()->settingFilePath(); }
    // The user quits (the window's close button) or logs out (the menu's
    // item), as the quit setting says.
    void end(MainWinCtr *window, Ending ending)
    {
        if (ending == Ending::Quit) {
            window->close();
            return;
        }
        QAction *logout = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5118);
        ASSERT_NE(logout, nullptr);
        logout->trigger();
    }
    // The boxes one "Save all settings" raised, once its confirmation was
    // answered and it has ended.
    QList<testsupport::SeenBox> saveAllFromTheMenu()
    {
        testsupport::BoxWatcher boxes;
        whenDialogShown<ConfirmDlgCtrl>([](ConfirmDlgCtrl *confirm) { confirm->btnOK()->click(); });
        QAction *saveAll = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5112);
        EXPECT_NE(saveAll, nullptr);
        if (saveAll)
            saveAll->trigger(); // returns once every box it raised is closed
        processMainEvents(50);
        return boxes.boxes();
    }
    // The way out has run to its end: logged out once, and the program
    // ended (its window gone) or started again.
    bool ended(MainWinCtr *window, Ending ending)
    {
        return waitFor([&] {
            return !window->isVisible() && logoutRequests() == 1 && !window->layoutStore().isLoggingOut()
                && (ending == Ending::Quit || m_relauncher.launches().size() == 1);
        });
    }
};

class QuitWaysSimTest : public QuitSimTest, public ::testing::WithParamInterface<Way>
{};

} // namespace

TEST_P(QuitWaysSimTest, ThePushSessionHasEndedBeforeTheMainWindowGoes)
{
    const Way way = GetParam();
    MainWinCtr *window = logInWithRatesFlowing();
    ASSERT_NE(window, nullptr);
    // What a push queue holds while it calls the main window.
    const std::shared_ptr<MainWindowPushReceiver> held =
        PushReceiverRegistry(WindowRegistry::shared()).receiver<MainWindowPushReceiver>();
    ASSERT_TRUE(held);

    switch (way) {
    case Way::CloseButton:
        setQuit(false, true);
        window->close();
        break;
    case Way::QuitKey:
        setQuit(false, true);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        break;
    case Way::ExitConfirmation:
        setQuit(true, true);
        whenDialogShown<ExitConfirmDlg>([](ExitConfirmDlg *dialog) { dialog->okBtnClick(); });
        window->close();
        break;
    case Way::Logout: {
        setQuit(false, true);
        QAction *logout = app->mainMenuCtr()->itemWithTag(MainMenuCtr::kMenuSetting, 5118);
        ASSERT_NE(logout, nullptr);
        logout->trigger();
        break;
    }
    case Way::Relaunch:
        // A session that ends by a relaunch (as after a session-ending box):
        // nothing has stopped the push session before.
        app->relogin();
        break;
    }
    // The way out has run to its end (the recorded relaunch or termination,
    // or the event loop's quit once the window has closed and logged out).
    switch (way) {
    case Way::CloseButton:
    case Way::QuitKey:
        EXPECT_TRUE(waitFor(
            [&] { return !window->isVisible() && logoutRequests() == 1 && !window->layoutStore().isLoggingOut(); }));
        break;
    case Way::ExitConfirmation:
        EXPECT_TRUE(waitFor([this] { return m_relauncher.terminations() == 1; }));
        EXPECT_FALSE(window->isVisible());
        break;
    case Way::Logout:
    case Way::Relaunch:
        EXPECT_TRUE(waitFor([this] { return m_relauncher.launches().size() == 1; }));
        break;
    }

    // As main() does after the event loop: the delegate goes.
    AppDelegate *session = app.get();
    bool checkedAtTheWindowsEnd = false;
    QObject::connect(window, &QObject::destroyed, [&] {
        checkedAtTheWindowsEnd = true;
        EXPECT_FALSE(session->pushManager()->isTimerUpdateUIRunning()) << "the one-second timers run on";
        EXPECT_FALSE(session->pushService()->isCheckingBeacon()) << "the stream runs on";
    });
    endSession();
    EXPECT_TRUE(checkedAtTheWindowsEnd);

    // A call that was under way on a push queue when the window went.
    const push::AccountFigures account = AccountMarginInfoDto{};
    auto rate = std::make_shared<PriceAndQuotationDtos>();
    rate->symbolCode = QStringLiteral("1");
    rate->bidRate = QStringLiteral("150.000");
    rate->askRate = QStringLiteral("150.010");
    std::thread([&] {
        held->refreshMainWinUI(account);
        held->checkChartAlert(rate, rate);
    }).join();
    QCoreApplication::processEvents();
    if (way != Way::Relaunch) {
        EXPECT_EQ(logoutRequests(), 1) << "logged out once";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, QuitWaysSimTest,
                         ::testing::Values(Way::CloseButton, Way::QuitKey, Way::ExitConfirmation, Way::Logout,
                                           Way::Relaunch),
                         [](const ::testing::TestParamInfo<Way> &way) { return nameOf(way.param); });

// The service takes the logout and never answers (it holds the answer, or
// the service process stopped), maybe with a request of a window still
// waiting on a worker (an order sent just before): the window goes at once,
// the settings are on disk before the logout goes out, the GUI thread
// serves events while the logout is waited for, and the program ends, as
// its entry point ends it, once the logout's wait is over (held here until
// the test ends it, the clock the test controls), without waiting for the
// service. The request still under way is told in the log as one whose
// outcome is not known.
struct SilentService
{
    const char *name;
    bool stopped;         // the service process stopped (else the logout delayed)
    bool requestUnderWay; // an order waits for its reply on a worker
};

void PrintTo(const SilentService &c, std::ostream *out)
{
    *out << c.name;
}

class SilentServiceSimTest : public QuitSimTest, public ::testing::WithParamInterface<SilentService>
{};

TEST_P(SilentServiceSimTest, QuittingEndsAtTheLogoutsWaitAndNeverHoldsTheGuiThread)
{
    const SilentService c = GetParam();
    MainWinCtr *window = logInWithRatesFlowing();
    ASSERT_NE(window, nullptr);
    setQuit(true, true);
    const QString path = settingFilePath();
    const QByteArray before = fileBytes(path);
    const auto holdEveryAnswer = [](const char *servicePath) {
        const QJsonObject fault{{QStringLiteral("path"), QString::fromLatin1(servicePath)},
                                {QStringLiteral("mode"), QStringLiteral("hold")},
                                {QStringLiteral("count"), 0}};
        return sim->post(QStringLiteral("sim/fault"), fault).status == 200;
    };
    if (!c.stopped) {
        ASSERT_TRUE(holdEveryAnswer("loginService/logout"));
    }
    // The order goes on a named queue, as the package order's do; the end
    // of the program runs what those queues hold.
    std::atomic<bool> sending{false};
    std::atomic<bool> answered{false};
    if (c.requestUnderWay) {
        if (c.stopped) {
            ASSERT_TRUE(sim->pause());
        } else {
            ASSERT_TRUE(holdEveryAnswer("normalOrderService/executeNormalOrder"));
        }
        WebService *client = app->service();
        platform::SerialQueue::named(QStringLiteral("Test.Quit.Order"), platform::SerialQueue::Tasks::SessionWork)
            .async([client, &sending, &answered] {
                sending = true;
                NSCustomResult result;
                client->executeNormalOrder(buyLeg(QStringLiteral("1")), result, QStringLiteral("test"));
                answered = bool(result.result);
            });
        ASSERT_TRUE(waitFor([&] { return sending.load(); }));
    }

    MainWinCtr::holdLogOutWaitForTesting(true);
    const auto unhold = qScopeGuard([] { MainWinCtr::holdLogOutWaitForTesting(false); });
    bool hiddenAtOnce = false;
    whenDialogShown<ExitConfirmDlg>([&](ExitConfirmDlg *dialog) {
        EXPECT_TRUE(dialog->saveCell()->isChecked());
        if (c.stopped && !c.requestUnderWay) {
            ASSERT_TRUE(sim->pause());
        }
        dialog->okBtnClick(); // the save runs in here, before the wait
        hiddenAtOnce = !window->isVisible();
    });
    window->close();
    // The logout is waited for, the GUI thread serving events meanwhile.
    bool served = false;
    QTimer::singleShot(0, [&served] { served = true; });
    EXPECT_TRUE(waitFor([&] { return served; })) << "the GUI thread was held";
    EXPECT_EQ(m_relauncher.terminations(), 0) << "the logout was not given its time";
    if (!c.stopped) {
        EXPECT_TRUE(waitFor([&] { return sim->heldReplies() == (c.requestUnderWay ? 2 : 1); }))
            << "the service holds the logout (and the order)";
    }
    // The wait is over: the program ends without the service's answer.
    MainWinCtr::reachLogOutWaitForTesting();
    EXPECT_TRUE(waitFor([this] { return m_relauncher.terminations() == 1; }, 20000));
    // What the entry point does once the event loop has returned.
    app->applicationWillTerminate();
    flushLogQueue();
    endSession();
    flushLogQueue();
    platform::SerialQueue::shutdownAll();
    platform::SerialQueue::reopenAllForTesting();

    EXPECT_TRUE(hiddenAtOnce) << "the window went when the user confirmed";
    const QStringList log = todaysMainLogLines();
    const auto told = [&log](const char *prefix, const char *what) {
        return std::any_of(log.cbegin(), log.cend(), [&](const QString &line) {
            return line.contains(QLatin1String(prefix)) && line.contains(QLatin1String(what));
        });
    };
    // Ended by its wait, not by an answer or a time-out of the logout, which
    // the end gives up.
    EXPECT_TRUE(told("Logout: ", "not waited for"));
    // Its request is cut on this side, by that wait or by the end, whichever
    // comes first (only the end's cut makes a line of the main log); it
    // neither failed nor timed out.
    EXPECT_FALSE(told("Pull Exception: ", "loginService/logout")) << "the logout failed or timed out";
    if (!c.stopped) {
        EXPECT_EQ(sim->heldReplies(), c.requestUnderWay ? 2 : 1) << "an answer went out";
    }
    EXPECT_NE(fileBytes(path), before) << "the settings were saved";
    if (c.requestUnderWay) {
        EXPECT_FALSE(answered.load()) << "the order came back";
        EXPECT_TRUE(told("Pull abandoned: ", "normalOrderService/executeNormalOrder"))
            << "the order whose outcome is not known is not in the log";
    }
    if (c.stopped) {
        ASSERT_TRUE(sim->resume());
    } else {
        EXPECT_EQ(logoutRequests(), 1) << "the logout went out";
        sim->releaseHeldExecutions();
    }
}

INSTANTIATE_TEST_SUITE_P(LogoutUnanswered, SilentServiceSimTest,
                         ::testing::Values(SilentService{"LogoutDelayed", false, false},
                                           SilentService{"ServiceStopped", true, false},
                                           SilentService{"LogoutAndOrderDelayed", false, true},
                                           SilentService{"ServiceStoppedUnderAnOrder", true, true}),
                         [](const ::testing::TestParamInfo<SilentService> &variant) {
                             return std::string(variant.param.name);
                         });

// A request that changes orders or money waits for its reply (the service
// stopped) as the user quits or logs out, a bulk settlement of two positions
// or a withdrawal: the confirmation says that a request is under way and
// that its outcome will not be known, also where the quit setting asks for
// no confirmation (its "do not ask again" then ticked, as the user chose),
// and its text fits (both languages, both themes); cancelling stays. Once
// the reply has come, the quit or the logout is as the quit setting says
// again.
enum class Held { BulkSettlement, Withdrawal };

struct HeldRequest
{
    const char *name;
    Ending ending;
    Held held;
    bool confirmQuit;
    int theme;
    int language;
};

void PrintTo(const HeldRequest &c, std::ostream *out)
{
    *out << c.name;
}

class HeldRequestSimTest : public QuitSimTest, public ::testing::WithParamInterface<HeldRequest>
{};

TEST_P(HeldRequestSimTest, TheConfirmationSaysItsOutcomeWillNotBeKnown)
{
    const HeldRequest c = GetParam();
    const bool quits = c.ending == Ending::Quit;
    MainWinCtr *window = logIn(c.theme, c.language);
    ASSERT_NE(window, nullptr);
    // (In the language chosen at the login.)
    const QString underWay =
        localizedString(quits ? QStringLiteral("ECD_request_under_way") : QStringLiteral("LCD_request_under_way"));
    const QString question =
        localizedString(quits ? QStringLiteral("ECD_info_title") : QStringLiteral("LCD_WINDOW_MSG"));
    setQuit(c.confirmQuit, true);
    WebService *client = app->service();
    ASSERT_FALSE(client->isChangeUnderWay());

    ASSERT_TRUE(sim->pause());
    std::atomic<bool> answered{false};
    std::thread request = testsupport::sessionThread([client, held = c.held, &answered] {
        NSCustomResult result;
        if (held == Held::BulkSettlement) {
            QList<ExitOrderDtos> positions;
            for (const char *id : {"1", "2"})
                positions.append(ExitOrderDtos::initWithData(QString::fromLatin1(id),
                                                             InputCloseOrderDto::initWithDefaultValue(),
                                                             InputCloseOrderDto::initWithDefaultValue()));
            int count = 0;
            client->executePositionExitOrder(positions, count, result, QStringLiteral("1"), QStringLiteral("test"));
        } else {
            client->executeBondTransfer(QStringLiteral("10000"), QStringLiteral("1"), result, QStringLiteral("test"));
        }
        answered = true;
    });
    EXPECT_TRUE(waitFor([client] { return client->isChangeUnderWay(); }));

    QString told;
    QStringList findings;
    bool keepsNotAsking = false;
    whenDialogShown<SessionEndConfirmDlg>([&](SessionEndConfirmDlg *dialog) {
        EXPECT_EQ(qobject_cast<ExitConfirmDlg *>(dialog) != nullptr, quits) << "the other way out's confirmation";
        told = dialog->messageLabel()->text();
        keepsNotAsking = dialog->chkNotDisplayScreen()->isChecked();
        for (const testsupport::LookFinding &f :
             testsupport::lookAt(dialog, QStringLiteral("request-under-way-%1").arg(QString::fromLatin1(c.name))))
            findings.append(f.line());
        dialog->cancelBtn()->click();
    });
    end(window, c.ending);
    EXPECT_TRUE(waitFor([&] { return !told.isEmpty(); }));
    EXPECT_TRUE(told.startsWith(underWay)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(question)) << told.toStdString();
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_EQ(keepsNotAsking, !c.confirmQuit) << "the check box undoes the quit setting";
    EXPECT_TRUE(window->isVisible()) << "cancelled, yet the window went";

    // (No assertion may leave the test before the thread is joined.)
    EXPECT_TRUE(sim->resume());
    EXPECT_EQ(logoutRequests(), 0) << "cancelled, yet logged out";
    EXPECT_TRUE(waitFor([&] { return answered.load(); }, 20000));
    request.join();
    EXPECT_FALSE(client->isChangeUnderWay());
    if (c.confirmQuit) {
        told.clear();
        whenDialogShown<SessionEndConfirmDlg>([&](SessionEndConfirmDlg *dialog) {
            told = dialog->messageLabel()->text();
            dialog->confirmButton()->click();
        });
        end(window, c.ending);
        EXPECT_TRUE(
            waitFor([&] { return quits ? m_relauncher.terminations() == 1 : m_relauncher.launches().size() == 1; }));
        EXPECT_EQ(told, question);
    } else {
        end(window, c.ending);
        EXPECT_TRUE(ended(window, c.ending));
    }
    endSession();
}

INSTANTIATE_TEST_SUITE_P(
    OrdersAndMoney, HeldRequestSimTest,
    ::testing::Values(
        HeldRequest{"BulkSettlementConfirmedBlueJa", Ending::Quit, Held::BulkSettlement, true, 0, 0},
        HeldRequest{"BulkSettlementNotAskedWhiteEn", Ending::Quit, Held::BulkSettlement, false, 1, 1},
        HeldRequest{"WithdrawalConfirmedBlueEn", Ending::Quit, Held::Withdrawal, true, 0, 1},
        HeldRequest{"WithdrawalNotAskedWhiteJa", Ending::Quit, Held::Withdrawal, false, 1, 0},
        HeldRequest{"LogoutBulkSettlementNotAskedBlueJa", Ending::Logout, Held::BulkSettlement, false, 0, 0},
        HeldRequest{"LogoutBulkSettlementConfirmedWhiteEn", Ending::Logout, Held::BulkSettlement, true, 1, 1},
        HeldRequest{"LogoutWithdrawalNotAskedWhiteJa", Ending::Logout, Held::Withdrawal, false, 1, 0},
        HeldRequest{"LogoutWithdrawalConfirmedBlueEn", Ending::Logout, Held::Withdrawal, true, 0, 1}),
    [](const ::testing::TestParamInfo<HeldRequest> &variant) { return std::string(variant.param.name); });

// The settings file cannot be written while one of these stands: the disk
// full (a file size limit, which holds root too) or the settings folder gone
// (a plain file in its place). Put back as it was when it goes.
class FailingWrites
{
public:
    FailingWrites(const QString &settingFile, bool diskFull)
        : m_folder(QFileInfo(settingFile).absolutePath()),
          m_diskFull(diskFull)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &m_limit), 0);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (m_diskFull) {
            rlimit limit = m_limit;
            limit.rlim_cur = kSmallerThanTheFile;
            EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        } else {
            EXPECT_TRUE(QFile::rename(m_folder, m_folder + QStringLiteral(".kept")));
            QFile blocker(m_folder);
            EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
    }
    ~FailingWrites()
    {
        if (m_diskFull) {
            EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &m_limit), 0);
        } else {
            QFile::remove(m_folder);
            EXPECT_TRUE(QFile::rename(m_folder + QStringLiteral(".kept"), m_folder));
        }
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;

    static constexpr rlim_t kSmallerThanTheFile = 1024;

private:
    const QString m_folder;
    const bool m_diskFull;
    rlimit m_limit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// A save at quit or at logout that cannot be written (the disk full, the
// settings folder gone): the user is told, in a box that lets them choose,
// while the main window is still up. Staying keeps the window and the
// session as they were (no logout, no start again), and once the disk has
// room again the next quit or logout saves; going without saving quits (or
// logs out and starts again at the login window), and the settings file
// keeps what it held. The box's texts fit (looked at in both languages and
// both themes).
struct FailedSave
{
    Ending ending;
    bool diskFull;
    bool stay;
    int theme;
    int language;
};

void PrintTo(const FailedSave &c, std::ostream *out)
{
    *out << (c.ending == Ending::Quit ? "quit" : "logout") << (c.diskFull ? ", disk full" : ", folder gone")
         << (c.stay ? ", stay" : ", go") << ", theme " << c.theme << ", language " << c.language;
}

class FailedSaveSimTest : public QuitSimTest, public ::testing::WithParamInterface<FailedSave>
{};

TEST_P(FailedSaveSimTest, AtQuitOrLogoutIsToldBeforeTheWindowGoesAndTheUserMayStay)
{
    const FailedSave c = GetParam();
    const char *way = c.ending == Ending::Quit ? "quit" : "logout";
    MainWinCtr *window = logIn(c.theme, c.language);
    ASSERT_NE(window, nullptr);
    setQuit(false, true);
    const QString path = settingFilePath();
    const QByteArray before = fileBytes(path);
    ASSERT_GT(before.size(), qsizetype(FailingWrites::kSmallerThanTheFile));

    QString told;
    QStringList findings;
    bool windowUpWhenTold = false;
    bool answered = false;
    // A plain box that tells the failure and goes on is answered (and kept).
    testsupport::BoxWatcher plainBoxes;
    {
        const FailingWrites failing(path, c.diskFull);
        whenDialogShown<ConfirmDlgCtrl>([&](ConfirmDlgCtrl *box) {
            told = box->lcAlertMesage();
            windowUpWhenTold = window->isVisible();
            // (Its picture cannot be written on the full disk.)
            if (!c.diskFull) {
                for (const testsupport::LookFinding &f :
                     testsupport::lookAt(box, QStringLiteral("%1-save-failed-%2").arg(way, c.stay ? "stay" : "go")))
                    findings.append(f.line());
            }
            // Staying is the default answer.
            EXPECT_TRUE(box->btnCancel()->isDefault());
            (c.stay ? box->btnCancel() : box->btnOK())->click();
            answered = true;
        });
        end(window, c.ending);
        if (c.stay) {
            // The box ran inside the close or the menu command, which has
            // returned by then.
            ASSERT_TRUE(waitFor([&] { return answered; }));
            EXPECT_TRUE(window->isVisible()) << "the window went though the user stayed";
            EXPECT_FALSE(window->layoutStore().isClosing());
            EXPECT_EQ(logoutRequests(), 0) << "logged out though the user stayed";
            EXPECT_EQ(m_relauncher.launches().size(), 0) << "started again though the user stayed";
        } else {
            EXPECT_TRUE(ended(window, c.ending));
        }
    }

    EXPECT_TRUE(plainBoxes.messages().isEmpty()) << plainBoxes.messages().join(u'|').toStdString();
    const QString expected =
        localizedString(QStringLiteral("ERR_SETTING_FILE_NOT_SAVED")).section(QStringLiteral("%@"), 0, 0);
    EXPECT_TRUE(!expected.isEmpty() && told.startsWith(expected)) << told.toStdString();
    const QString question = c.ending == Ending::Quit ? QStringLiteral("ERR_SETTING_QUIT_WITHOUT_SAVING")
                                                      : QStringLiteral("ERR_SETTING_LOGOUT_WITHOUT_SAVING");
    EXPECT_TRUE(told.endsWith(localizedString(question))) << told.toStdString();
    EXPECT_TRUE(windowUpWhenTold) << "told after the window had gone";
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_EQ(fileBytes(path), before) << "the file the failed save left";
    if (c.stay) {
        // Room on the disk again: the next quit or logout saves and goes.
        end(window, c.ending);
        EXPECT_TRUE(ended(window, c.ending));
        EXPECT_NE(fileBytes(path), before) << "the settings were not saved the second time";
    }
    endSession();
}

INSTANTIATE_TEST_SUITE_P(
    WritesFail, FailedSaveSimTest,
    ::testing::Values(FailedSave{Ending::Quit, true, true, 1, 1}, FailedSave{Ending::Quit, true, false, 0, 0},
                      FailedSave{Ending::Quit, false, true, 1, 0}, FailedSave{Ending::Quit, false, false, 0, 1},
                      FailedSave{Ending::Logout, true, true, 1, 0}, FailedSave{Ending::Logout, true, false, 0, 1},
                      FailedSave{Ending::Logout, false, true, 0, 0}, FailedSave{Ending::Logout, false, false, 1, 1}),
    [](const ::testing::TestParamInfo<FailedSave> &variant) {
        return std::string(variant.param.ending == Ending::Quit ? "Quit" : "Logout")
            + (variant.param.diskFull ? "DiskFull" : "FolderGone") + (variant.param.stay ? "Stay" : "GoWithoutSaving");
    });

// "Save all settings" of the menu, in either language, while the file cannot
// be written, then once it can again: each save tells what happened to it,
// once, in the session's language (the reason in it too, never the system's
// English words), and a good save after a failed one is told as saved.
class SaveAllSimTest : public QuitSimTest, public ::testing::WithParamInterface<std::tuple<int, bool>>
{};

TEST_P(SaveAllSimTest, EachSaveTellsWhatHappenedOnceInTheSessionsLanguage)
{
    const auto [language, diskFull] = GetParam();
    MainWinCtr *window = logIn(0, language);
    ASSERT_NE(window, nullptr);
    const QString path = settingFilePath();
    const QByteArray before = fileBytes(path);

    QList<testsupport::SeenBox> failed;
    {
        const FailingWrites failing(path, diskFull);
        failed = saveAllFromTheMenu();
    }
    const QString reason =
        localizedString(diskFull ? QStringLiteral("ERR_FILE_NOT_WRITTEN") : QStringLiteral("CSV_ERR_CANNOT_OPEN"));
    QStringList messages;
    for (const testsupport::SeenBox &box : failed)
        messages.append(box.message);
    ASSERT_EQ(failed.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_EQ(failed.first().message,
              platform::format(localizedString(QStringLiteral("ERR_SETTING_FILE_NOT_SAVED")), reason));
    EXPECT_FALSE(failed.first().message.contains(QStringLiteral("File too large"))
                 || failed.first().message.contains(QStringLiteral("Not a directory"))
                 || failed.first().message.contains(path))
        << "the system's own words in the box: " << failed.first().message.toStdString();
    EXPECT_EQ(fileBytes(path), before) << "the file the failed save left";

    const QList<testsupport::SeenBox> saved = saveAllFromTheMenu();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().message, localizedString(QStringLiteral("MW_save_all_settings_alert_dlg_msg")));
}

INSTANTIATE_TEST_SUITE_P(WritesFailThenWork, SaveAllSimTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>> &variant) {
                             return std::string(std::get<0>(variant.param) == 0 ? "Japanese" : "English")
                                 + (std::get<1>(variant.param) ? "DiskFull" : "FolderGone");
                         });

// In the automatic settlement window the user ticks "include locked
// positions" and, in the warning, chooses not to be warned again: every save
// of all settings keeps that choice for the next run ("Save all settings" of
// the menu, then a logout without saving; a quit or a logout that saves,
// asked or not), and a way out without saving leaves it to this run.
struct KeptChoice
{
    const char *name;
    bool saveAllFirst; // "Save all settings" of the menu before the way out
    Ending ending;
    bool confirmQuit, saveSetting; // the quit setting (the box confirms its choice)
    bool kept;
};

void PrintTo(const KeptChoice &c, std::ostream *out)
{
    *out << c.name;
}

class KeptChoiceSimTest : public QuitSimTest, public ::testing::WithParamInterface<KeptChoice>
{};

TEST_P(KeptChoiceSimTest, EverySaveKeepsTheChoiceNotToBeWarnedOfLockedPositions)
{
    const KeptChoice c = GetParam();
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(SettingInfo::existingSettingInfo()->isSaveIncludeLockPosition());
    AmountSpecifiedWinCtrl *amount = AmountSpecifiedWinCtrl::getInstance();
    amount->showOver(window);
    amount->judgementStandardCell(1)->click(); // locked positions count on this standard only
    bool warned = false;
    whenDialogShown<WarningInclucdeLockPosotion>([&warned](WarningInclucdeLockPosotion *warning) {
        warned = true;
        warning->alwayHideAlertInFuture()->setChecked(true);
        warning->okButton()->click();
    });
    amount->includeLockPositionFlgCb()->click(); // returns once the warning has closed
    EXPECT_TRUE(warned);
    EXPECT_TRUE(amount->isOffWarningIncludeLockPosition());
    amount->clickCancelBtn();
    ASSERT_FALSE(AmountSpecifiedWinCtrl::isOpening());

    setQuit(c.confirmQuit, c.saveSetting);
    if (c.saveAllFirst) {
        const QList<testsupport::SeenBox> saved = saveAllFromTheMenu();
        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved.first().message, localizedString(QStringLiteral("MW_save_all_settings_alert_dlg_msg")));
    }
    if (c.confirmQuit) {
        whenDialogShown<SessionEndConfirmDlg>([](SessionEndConfirmDlg *dialog) { dialog->confirmButton()->click(); });
    }
    end(window, c.ending);
    EXPECT_TRUE(ended(window, c.ending));
    endSession();

    // The next run, as it reads the settings file.
    const SettingInfo *next = reopenStore();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->isSaveIncludeLockPosition(), c.kept);
    EXPECT_EQ(next->isSaveTempIncludeLockPosition(), c.kept) << "what the window starts from";
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, KeptChoiceSimTest,
    ::testing::Values(KeptChoice{"SaveAllThenLogoutWithoutSaving", true, Ending::Logout, false, false, true},
                      KeptChoice{"QuitSavingNotAsked", false, Ending::Quit, false, true, true},
                      KeptChoice{"LogoutSavingNotAsked", false, Ending::Logout, false, true, true},
                      KeptChoice{"QuitSavingAsked", false, Ending::Quit, true, true, true},
                      KeptChoice{"LogoutSavingAsked", false, Ending::Logout, true, true, true},
                      KeptChoice{"QuitWithoutSaving", false, Ending::Quit, false, false, false},
                      KeptChoice{"LogoutWithoutSavingAsked", false, Ending::Logout, true, false, false}),
    [](const ::testing::TestParamInfo<KeptChoice> &variant) { return std::string(variant.param.name); });
