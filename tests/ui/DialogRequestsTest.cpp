// Dialogs asked for from worker threads are made and shown on the GUI thread.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "DialogTestHelpers.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/DialogRequests.h"
#include "support/Wait.h"

using testsupport::waitFor;

// The worker blocks in the call while this thread runs the dialog. The answer comes back as the
// call's return value: 1 for OK and 2 for Cancel.
TEST(DialogRequests, WorkerWaitsForTheAnswerOfAConfirmationShownOnTheGuiThread)
{
    struct Case
    {
        bool pressOk;
        int expected;
    };
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        // -1 stands for no answer yet. It is atomic because the worker writes it while this thread
        // reads it.
        std::atomic<int> result{-1};
        // The dialog runs a nested loop inside the queued call, so the answer
        // is given from a timer that fires within that loop.
        bool onGuiThread = false;
        QString message;
        int resultWhileOpen = 0;
        QTimer answer;
        // A tick that finds no dialog does nothing, so it does not matter how long the worker
        // takes to ask.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *dlg = dialogtest::visibleTopLevel<ConfirmDlgCtrl>()) {
                // Stopped before the click, so that no further tick can press a button again.
                answer.stop();
                onGuiThread = dlg->thread() == QApplication::instance()->thread();
                message = dlg->lblAlertMessage()->text();
                resultWhileOpen = result.load();
                (c.pressOk ? dlg->btnOK() : dlg->btnCancel())->click();
            }
        });
        answer.start(10);
        std::thread worker([&] {
            result = DialogRequests::showConfirmAndWait(QString("Settle"), QString("Settle all positions?"));
        });
        // Waiting here keeps this thread's events running, which the queued dialog needs. Joining
        // first would block the very thread the worker is waiting for.
        ASSERT_TRUE(waitFor([&] { return result.load() != -1; }));
        worker.join();
        EXPECT_TRUE(onGuiThread);
        EXPECT_EQ(message, "Settle all positions?");
        EXPECT_EQ(resultWhileOpen, -1) << "the worker must wait for the answer";
        EXPECT_EQ(result.load(), c.expected);
    }
}

TEST(DialogRequests, WaitingCallOnTheGuiThreadRunsInline)
{
    // Queued before the call below, which blocks until the alert is closed; the timer fires inside
    // the alert's own loop.
    QTimer::singleShot(0, [] {
        if (auto *dlg = dialogtest::visibleTopLevel<AlertDlgCtrl>())
            dlg->btnOk()->click();
    });
    EXPECT_EQ(DialogRequests::showAlertAndWait(QString("T"), QString("Inline")), 1);
}

TEST(DialogRequests, PostedModelessAlertReturnsAtOnceAndReleasesItselfWhenClosed)
{
    std::atomic<bool> posted{false};
    QString closedTag;
    bool closedOnGui = false;
    std::thread worker([&] {
        DialogRequests::postLessModelAlert(QString("Alert"), QString("EUR/USD crossed 1.1000"), {}, QString("alert-3"),
                                           [&](const QString &tag) {
                                               closedTag = tag;
                                               closedOnGui = QThread::currentThread() == QApplication::instance()->thread();
                                           });
        posted = true;
    });
    // Joined before any event is handled. If posting waited for the GUI thread, the test would
    // hang here.
    worker.join();
    EXPECT_TRUE(posted.load());
    AlertDlgCtrl *dlg = nullptr;
    // The alert appears only once the posted request is handled, hence the wait.
    ASSERT_TRUE(waitFor([&] { return (dlg = dialogtest::visibleTopLevel<AlertDlgCtrl>()) != nullptr; }));
    EXPECT_FALSE(dlg->isModal());
    // Becomes null when the alert is destroyed, which the plain pointer could not show.
    QPointer<AlertDlgCtrl> guard(dlg);
    dlg->btnOk()->click();
    EXPECT_EQ(closedTag, "alert-3");
    EXPECT_TRUE(closedOnGui);
    // A deferred delete is not carried out by the click itself, so it is delivered by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}
