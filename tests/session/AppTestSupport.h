/*
 * Lets a test run a real AppSession while its outward effects land in recorders. AppFixture
 * redirects the settings folder and the browser opener, and options() wires the recorders into the
 * session that start() creates and launches. Tests then read back what was recorded. Dialogs that
 * block in their own event loop are answered by whenDialogShown, which has to be called before the
 * code that opens them.
 */
#pragma once
// Doubles and a fixture for the application tests: relaunches, terminations
// and load starts are recorded instead of performed, the settings store
// lives in a fresh temporary folder, and pages meant for the browser are
// recorded.
#include <QApplication>
#include <QtWidgets>
#include <QDialog>
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "WebService/WebService.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "platform/Bundle.h"
#include "session/AppSession.h"
#include "session/InitialDataLoading.h"
#include "session/LoginWinCtrl.h"
#include "session/MainWinCtrHandle.h"
#include "session/Relauncher.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "support/MainLog.h"
#include "support/Wait.h"

namespace apptest {

using testsupport::waitFor;

// The mutex lets calls come from another thread while the test reads; the getters hand out copies
// for the same reason.
class RecordingRelauncher : public Relauncher
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
    };
    void waitBeforeRelaunch() override {}
    bool startRelaunchProgram(const QString &program, const QStringList &arguments) override
    {
        QMutexLocker l(&m_mutex);
        m_launches.append({program, arguments});
        // Reports success, so the caller goes on as if the program had started.
        return true;
    }
    void terminateApplication() override
    {
        QMutexLocker l(&m_mutex);
        // Only counted: the test process keeps running after a termination.
        ++m_terminations;
    }
    QList<Launch> launches() const
    {
        QMutexLocker l(&m_mutex);
        return m_launches;
    }
    int terminations() const
    {
        QMutexLocker l(&m_mutex);
        return m_terminations;
    }

private:
    mutable QMutex m_mutex;
    QList<Launch> m_launches;
    int m_terminations = 0;
};

// Keeps the inputs of each start and does nothing more, so no load result follows.
class RecordingLoad : public InitialDataLoading
{
public:
    void startInitialLoad(LoginWinCtrl *, const LoginInputs &inputs) override
    {
        QMutexLocker l(&m_mutex);
        m_starts.append(inputs);
    }
    QList<LoginInputs> starts() const
    {
        QMutexLocker l(&m_mutex);
        return m_starts;
    }

private:
    mutable QMutex m_mutex;
    QList<LoginInputs> m_starts;
};

class FakeMainWin : public MainWinCtrHandle
{
public:
    // The fake owns this window, so callers must not delete it.
    QWidget *window() override { return &m_window; }
    void saveAllSettings() override { ++saveCount; }
    void clearMarginInfo() override { ++clearMarginCount; }
    bool isMinimizing() const override { return false; }
    int saveCount = 0;
    int clearMarginCount = 0;

private:
    QWidget m_window;
};

// Runs action once a visible dialog of type T is up (from inside its modal
// loop); fails the test when none comes within the time.
template <class T>
void whenDialogShown(std::function<void(T *)> action, int timeoutMs = 5000)
{
    // Has no parent and outlives this call, so both ways out below must delete it.
    auto *timer = new QTimer;
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, elapsed, timeoutMs] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<T *>(w); d && d->isVisible()) {
                // Stopped before the action, which may run an event loop of its own in which the
                // timer would fire again.
                timer->stop();
                timer->deleteLater();
                action(d);
                // Leaves the loop at once, because the action may have destroyed widgets that the
                // list still names.
                return;
            }
        }
        *elapsed += 20;
        // Counts ticks, not real time: with 5000 the failure comes at tick 251 (5020), and later
        // if ticks are delayed.
        if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog appeared";
        }
    });
    timer->start(20);
}

inline int visibleDialogCount()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w) && w->isVisible())
            ++n;
    return n;
}

class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_dir.isValid());
        // Set before the settings instance is reset, so that a store opened afterwards lies in the
        // temporary folder.
        platform::StandardFolders::setTestRoot(m_dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        BrowserUrl::setOpenerForTesting([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The session goes first, while the recorders, the opener and the folder it may use are
        // still in place.
        m_delegate.reset();
        // Drops the lambda that captured this fixture before the fixture is destroyed.
        BrowserUrl::setOpenerForTesting({});
        SettingInfo::resetSharedInstanceForTesting();
        platform::StandardFolders::setTestRoot(QString());
    }

    // The pointers lead to members of the fixture, so the options must not be used beyond the
    // test. A test can change the result before passing it to start().
    AppSession::Options options()
    {
        AppSession::Options o;
        o.relauncher = &m_relauncher;
        o.initialDataLoading = &m_load;
        o.bannerUrl = QUrl(); // no banner request
        // Nothing listens here: a login fails at once with a transport error.
        o.serviceUrl = QUrl(QStringLiteral("https://127.0.0.1:9/fx/"));
        o.pushUrl = QUrl(QStringLiteral("https://127.0.0.1:9/push/"));
        return o;
    }

    AppSession &start(AppSession::Options o)
    {
        m_delegate = std::make_unique<AppSession>(std::move(o));
        // Made the application delegate before launching, so launch code that asks for the
        // delegate finds this session.
        setAppDelegate(m_delegate.get());
        m_delegate->applicationWillFinishLaunching();
        return *m_delegate;
    }
    AppSession &start() { return start(options()); }

    // Opens the store of a fresh run, as the next start of the program would.
    SettingInfo *reopenStore()
    {
        // The folder root stays as it is, so the new instance opens in the same temporary folder.
        // Do not use pointers to the earlier instance after this.
        SettingInfo::resetSharedInstanceForTesting();
        return SettingInfo::getSettingInfo();
    }

    // Declared first and so destroyed last: the folder is removed after the other members are
    // gone.
    QTemporaryDir m_dir;
    RecordingRelauncher m_relauncher;
    RecordingLoad m_load;
    QList<QUrl> m_opened;
    std::unique_ptr<AppSession> m_delegate;
};

} // namespace apptest
