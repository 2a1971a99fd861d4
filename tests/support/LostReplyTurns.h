#pragma once
// A lost reply as a user meets it: the service client's own box (shown as
// the application shows it: a stays-on-top alert run modally over the
// window the user works in) and the window's word on the outcome, one after
// the other, each alone, in front (no window came forward after it but its
// own boxes) and taking clicks; and the word comes while the re-reading of
// what a deal changes still waits for the service.
//
// RereadGate holds that re-reading (a fake's reloadOrdersAndPositions
// passes it first) until released; ServiceErrorBoxes makes the recording
// delegate show the service client's box. For the GUI test areas (header
// only: the support library links no window).
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>

#include "WebService/ConnectionTestSupport.h"
#include "core/LocalizedText.h"
#include "support/FrontLog.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ModalWindow.h"

namespace testsupport {

// Holds the re-reading after a lost reply while held. Any thread.
class RereadGate
{
public:
    void hold()
    {
        std::lock_guard l(m_mutex);
        m_held = true;
    }
    void release()
    {
        {
            std::lock_guard l(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    // On the re-reading's worker: waits while held (at most a minute, so
    // that a fault cannot hang the test program).
    void pass()
    {
        std::unique_lock l(m_mutex);
        ++m_waiting;
        m_changed.wait_for(l, std::chrono::minutes(1), [this] { return !m_held; });
        --m_waiting;
    }
    // How many re-readings wait at the gate now.
    int waiting() const
    {
        std::lock_guard l(m_mutex);
        return m_waiting;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_waiting = 0;
};

// While it lives, the delegate shows the service client's report of a
// failed request (a time-out, an unreadable or empty reply) as the
// application does: an alert titled "ERR_PROCCESS_TITLE", floating above
// every window, run modally over the window the user works in (else the
// fallback's window); one at a time.
class ServiceErrorBoxes
{
public:
    ServiceErrorBoxes(RecordingDelegate &delegate, QWidget *fallback)
        : m_delegate(delegate)
    {
        delegate.parseErrorBox = [this, fallback = QPointer<QWidget>(fallback)](const QString &message) {
            if (m_current)
                return;
            AlertDlgCtrl box(localizedString(QStringLiteral("ERR_PROCCESS_TITLE")), message);
            box.loadWindow();
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            m_current = &box;
            box.showAlertWindow(windowUserWorksIn(fallback));
        };
    }
    ~ServiceErrorBoxes() { m_delegate.parseErrorBox = nullptr; }
    ServiceErrorBoxes(const ServiceErrorBoxes &) = delete;
    ServiceErrorBoxes &operator=(const ServiceErrorBoxes &) = delete;

    // The box on show, or null.
    AlertDlgCtrl *current() const { return m_current && m_current->isVisible() ? m_current.data() : nullptr; }

private:
    RecordingDelegate &m_delegate;
    QPointer<AlertDlgCtrl> m_current;
};

// The message boxes on screen (the modal ones only: those that run).
inline QList<QWidget *> visibleMessageBoxes(bool modalOnly = false)
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<MessageDialogBase *>(w) && (!modalOnly || w->isModal()))
            out.append(w);
    return out;
}

// The box is the only one up and the one that runs (it takes clicks).
inline ::testing::AssertionResult aloneAndInFront(QWidget *box)
{
    const QList<QWidget *> up = visibleMessageBoxes();
    if (up != QList<QWidget *>{box}) {
        auto failure = ::testing::AssertionFailure() << up.size() << " boxes up:";
        for (const QWidget *w : up)
            failure << " \"" << w->windowTitle().toStdString() << "\"";
        return failure;
    }
    if (QApplication::activeModalWidget() != box)
        return ::testing::AssertionFailure()
            << "\"" << box->windowTitle().toStdString() << "\" is up but another box takes the clicks";
    return ::testing::AssertionSuccess();
}

// The window is the box or one of its boxes (however deep).
inline bool ownedBy(const QWidget *window, const QWidget *box)
{
    const QWindow *boxHandle = box->windowHandle();
    for (const QWindow *w = window->windowHandle(); w; w = w->transientParent())
        if (w == boxHandle)
            return true;
    return window == box;
}

// No window came to the front after the box but its own: a window raised
// after it covers it (without a window manager nothing puts the box back),
// though the box still runs.
inline ::testing::AssertionResult inFrontOfEveryWindow(const QWidget *box, const FrontLog &front)
{
    for (const QWidget *w : front.broughtForwardAfter(box))
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup && !ownedBy(w, box))
            return ::testing::AssertionFailure()
                << w->metaObject()->className() << " \"" << w->windowTitle().toStdString() << "\" came in front of \""
                << box->windowTitle().toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

// Clicks the box's OK as a user does, through its window: a click that a
// box running over it keeps from it.
inline void clickOk(AlertDlgCtrl *box)
{
    QPushButton *ok = box->btnOk();
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, ok->mapTo(box, ok->rect().center()));
}

// What follows a lost reply, watched from the event loop (the boxes run
// modally, each in a loop of its own), once start() is called before the
// request goes: the service client's box comes, alone in front while the
// window's word waits its turn, and a click on its OK closes it; then the
// window's word comes, alone in front, and a click on its OK closes it.
// Each box is in front of every window when it is clicked. With
// rereadsHeld the re-reading waits at the gate until the word is up and
// released then. A step not reached in time is a failure, and from then on
// the boxes are closed so that the test goes on. done() once it is over (or
// failed); told() the title and message of the window's word, wordOver()
// the window it was opened over. A box that runs after the word has gone,
// while this lives, is a failure too, and is closed: it would otherwise
// hold the test for good (it runs its own loop inside the test's wait,
// whose time then never runs out).
//
// A window that says nothing of its own on a lost reply is watched as
// Silent: its `heard` tells that it has taken the reply (and done at once
// what it does then); from then on the service client's box is looked at
// and clicked, and no box is to come after it.
class OneBoxAtATime
{
public:
    struct Silent
    {
        std::function<bool()> heard;
    };

    OneBoxAtATime(ServiceErrorBoxes &errors, RereadGate &gate, bool rereadsHeld)
        : m_errors(errors),
          m_gate(gate),
          m_rereadsHeld(rereadsHeld)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
    }
    OneBoxAtATime(ServiceErrorBoxes &errors, RereadGate &gate, Silent silent)
        : OneBoxAtATime(errors, gate, false)
    {
        m_silent = std::move(silent);
    }
    ~OneBoxAtATime() { m_gate.release(); }
    OneBoxAtATime(const OneBoxAtATime &) = delete;
    OneBoxAtATime &operator=(const OneBoxAtATime &) = delete;

    void start()
    {
        if (m_rereadsHeld)
            m_gate.hold();
        m_front = std::make_shared<FrontLog>();
        m_clock.start();
        m_timer.start(10);
    }
    bool done() const { return m_step == Step::Done; }
    const QString &told() const { return m_told; }
    QWidget *wordOver() const { return m_wordOver; }

private:
    enum class Step { ErrorBox, WordAsked, ErrorBoxClosed, Word, WordClosed, Done };

    void next(Step step)
    {
        m_step = step;
        m_clock.restart();
    }
    // From a failure on, every box that comes is answered, so that the
    // test goes on.
    void fail(const char *what)
    {
        ADD_FAILURE() << what;
        m_gate.release();
        m_failed = true;
        m_step = Step::Done;
    }
    // The click runs from the event loop, not inside this timer's own call:
    // it lets events through, and a box that opens then (the window's word,
    // its turn come once the service client's box has gone) runs its loop
    // there. Inside the call it would wait for good, since a timer never
    // fires again while its own call runs. Posted after the box was seen up,
    // it comes after what its show brought to the front.
    void clickLater(AlertDlgCtrl *box) const
    {
        QTimer::singleShot(0, box, [box, front = m_front] {
            EXPECT_TRUE(inFrontOfEveryWindow(box, *front)) << "when its OK is clicked";
            clickOk(box);
        });
    }
    void step()
    {
        if (m_step == Step::Done && !m_failed) {
            for (QWidget *w : visibleMessageBoxes(true)) {
                auto *alert = qobject_cast<AlertDlgCtrl *>(w);
                ADD_FAILURE() << (m_silent ? "a box came after the service client's box: \""
                                           : "a box came after the window's word: \"")
                              << w->windowTitle().toStdString() << "\" "
                              << (alert ? alert->lcAlertMesage().toStdString() : std::string());
                if (alert)
                    alert->actOk();
                else
                    w->close();
            }
            return;
        }
        if (m_failed) {
            for (QWidget *w : visibleMessageBoxes())
                if (auto *alert = qobject_cast<AlertDlgCtrl *>(w))
                    alert->actOk();
            return;
        }
        if (m_clock.elapsed() > 10000) {
            static const char *const waitedFor[] = {
                "the service client's box did not come", "the window's word on the outcome did not come",
                "a click on OK did not close the service client's box",
                "the window's word did not come once that box had gone", "a click on OK did not close the word"};
            fail(m_silent && m_step == Step::WordAsked ? "the window did not take the lost reply"
                                                       : waitedFor[int(m_step)]);
            return;
        }
        switch (m_step) {
        case Step::ErrorBox:
            if ((m_error = m_errors.current()))
                next(Step::WordAsked);
            return;
        case Step::WordAsked:
            // The window has heard of the lost reply: its box is up, or
            // waits its turn.
            if (m_silent ? !m_silent->heard() : boxesWaitingTheirTurn() == 0 && visibleMessageBoxes(true).size() < 2)
                return;
            if (!m_error) {
                fail("the service client's box went by itself");
                return;
            }
            EXPECT_TRUE(aloneAndInFront(m_error)) << "while the service client's box is up";
            clickLater(m_error);
            next(Step::ErrorBoxClosed);
            return;
        case Step::ErrorBoxClosed:
            if (!m_errors.current())
                next(m_silent ? Step::WordClosed : Step::Word);
            return;
        case Step::Word: {
            const QList<QWidget *> up = visibleMessageBoxes(true);
            if (up.isEmpty() || (m_rereadsHeld && m_gate.waiting() == 0))
                return;
            auto *word = qobject_cast<AlertDlgCtrl *>(up.first());
            if (!word) {
                fail("the window's word is not an alert");
                return;
            }
            EXPECT_TRUE(aloneAndInFront(word)) << "the window's word";
            if (m_rereadsHeld) {
                EXPECT_EQ(m_gate.waiting(), 1) << "told while the re-reads wait for the service";
            }
            m_told = word->windowTitle() + u'\n' + word->lcAlertMesage();
            if (const QWindow *over = word->windowHandle()->transientParent())
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == over)
                        m_wordOver = w;
            m_gate.release();
            clickLater(word);
            next(Step::WordClosed);
            return;
        }
        case Step::WordClosed:
            // From then on only a box that should not come is looked for.
            if (visibleMessageBoxes().isEmpty()) {
                m_timer.setInterval(50);
                m_step = Step::Done;
            }
            return;
        case Step::Done:
            return;
        }
    }

    ServiceErrorBoxes &m_errors;
    RereadGate &m_gate;
    const bool m_rereadsHeld;
    std::optional<Silent> m_silent;
    std::shared_ptr<FrontLog> m_front;
    QTimer m_timer;
    QElapsedTimer m_clock;
    Step m_step = Step::ErrorBox;
    bool m_failed = false;
    QPointer<AlertDlgCtrl> m_error;
    QString m_told;
    QPointer<QWidget> m_wordOver;
};

} // namespace testsupport
