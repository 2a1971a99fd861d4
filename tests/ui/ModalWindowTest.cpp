// Where dialogs appear and how they run: centred over their opener on its
// screen, or on the primary screen, and always wholly on screen; where a
// window restored from its saved frame comes back; windows placed beside
// others kept on screen; boxes kept in front of their windows.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

#include "DialogTestHelpers.h"
#include "support/FrontLog.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/BoxStacking.h"
#include "ui/kit/ModalWindow.h"

using dialogtest::whileModal;

namespace {

// The action runs from the event loop while the dialog runs modally over
// the window, as a menu command runs a window of its own.
void whileModalOver(QDialog *dialog, QWidget *window, std::function<void()> action)
{
    whileModal(dialog, std::move(action), [&] {
        centerWindowOnWindow(dialog, window);
        showModalWindowAboveParent(dialog, window);
    });
}

} // namespace

TEST(CentredWindowOrigin, CentresOverTheParentAndStaysOnItsScreen)
{
    const QRect primary(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1280, 1024);
    struct Case
    {
        const char *name;
        QSize size;
        std::optional<QRect> parent;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"larger parent shares the centre", {300, 120}, QRect(100, 100, 800, 600), primary, {350, 340}},
        {"smaller parent shares the centre", {400, 200}, QRect(500, 500, 200, 100), primary, {400, 450}},
        {"parent at the right edge: pulled in", {400, 200}, QRect(1800, 400, 100, 100), primary, {1520, 350}},
        {"parent above the top: pulled down", {300, 200}, QRect(100, -300, 400, 200), primary, {150, 0}},
        {"parent on the second screen", {300, 120}, QRect(2000, 100, 600, 400), second, {2150, 240}},
        {"second screen, parent at its left edge", {400, 200}, QRect(1900, 100, 100, 100), second, {1920, 50}},
        {"no parent: centre of the screen", {300, 120}, std::nullopt, primary, {810, 480}},
        {"no parent, larger than the screen", {2000, 1200}, std::nullopt, primary, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(centredWindowOrigin(c.size, c.parent, c.area), c.expected) << c.name;
}

TEST(FrameFittedToAreas, ARestoredFrameComesBackOnTheScreenThatHoldsMostOfIt)
{
    const QRect primary(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1280, 1024);
    const QList<QRect> both{primary, second};
    struct Case
    {
        const char *name;
        QRect frame;
        QList<QRect> areas;
        QRect expected;
    };
    const Case cases[] = {
        {"on the screen: unchanged", QRect(100, 80, 1024, 768), both, QRect(100, 80, 1024, 768)},
        {"past the right edge: pulled in", QRect(1920, 0, 460, 500), {primary}, QRect(1460, 0, 460, 500)},
        {"past the bottom: pulled up", QRect(300, 900, 460, 500), both, QRect(300, 580, 460, 500)},
        {"saved at twice the scale: above and left", QRect(-64, -114, 1024, 768), both, QRect(0, 0, 1024, 768)},
        {"mostly on the second screen", QRect(2500, 500, 800, 700), both, QRect(2400, 324, 800, 700)},
        {"more on the primary screen", QRect(1500, 100, 600, 400), both, QRect(1320, 100, 600, 400)},
        {"on a screen that is gone: the primary", QRect(3300, 200, 400, 300), both, QRect(1520, 200, 400, 300)},
        {"nowhere near a screen: the primary", QRect(-5000, 9000, 400, 300), both, QRect(0, 780, 400, 300)},
        {"larger than its screen: cut to it", QRect(2000, -50, 1600, 1200), both, QRect(1920, 0, 1280, 1024)},
        {"larger than the only screen", QRect(10, 10, 2500, 900), {primary}, QRect(0, 10, 1920, 900)},
        {"an empty frame: unchanged", QRect(-10, -10, 0, 0), both, QRect(-10, -10, 0, 0)},
        {"no screen: unchanged", QRect(-10, -10, 100, 100), {}, QRect(-10, -10, 100, 100)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(frameFittedToAreas(c.frame, c.areas), c.expected) << c.name;
        // A window placed by its own code is moved the same way, never cut.
        EXPECT_EQ(originFittedToAreas(c.frame, c.areas), c.expected.topLeft()) << c.name;
    }
}

TEST(ModalWindow, AlertIsCentredOverItsParent)
{
    QMainWindow parent;
    parent.setGeometry(120, 90, 900, 640);
    parent.show();
    AlertDlgCtrl dlg(QString("T"), QString("Centred"));
    QRect seen;
    QWindow *transient = nullptr;
    bool modal = false;
    whileModal(&dlg, [&] {
        seen = dlg.frameGeometry();
        transient = dlg.windowHandle()->transientParent();
        modal = dlg.isModal();
        dlg.btnOk()->click();
    }, [&] { dlg.showAlertWindow(&parent); });
    EXPECT_LE((seen.center() - parent.frameGeometry().center()).manhattanLength(), 2) << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height() << " parent " << parent.frameGeometry().x() << "," << parent.frameGeometry().y() << " " << parent.frameGeometry().width() << "x" << parent.frameGeometry().height() << " geom " << dlg.geometry().x() << "," << dlg.geometry().y();
    EXPECT_EQ(transient, parent.windowHandle());
    EXPECT_TRUE(modal);
    // The parent keeps no ownership of the dialog.
    EXPECT_EQ(dlg.parent(), nullptr);
}

TEST(ModalWindow, WithoutParentTheDialogIsOnThePrimaryScreen)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screenForParent(nullptr), screen);
    const QRect area = screen->availableGeometry();
    AlertDlgCtrl dlg(QString("T"), QString("No parent"));
    QRect seen;
    whileModal(&dlg, [&] { seen = dlg.frameGeometry(); dlg.btnOk()->click(); },
               [&] { dlg.showAlertWindow(nullptr); });
    EXPECT_TRUE(area.contains(seen)) << seen.x() << "," << seen.y();
    EXPECT_LE((seen.center() - area.center()).manhattanLength(), 2);
}

TEST(ModalWindow, ParentPartlyOffScreenKeepsTheDialogOnScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.setGeometry(area.right() - 60, area.bottom() - 40, 200, 150);
    parent.show();
    AlertDlgCtrl dlg(QString("T"), QString("Near the corner"));
    QRect seen;
    whileModal(&dlg, [&] { seen = dlg.frameGeometry(); dlg.btnOk()->click(); },
               [&] { dlg.showAlertWindow(&parent); });
    EXPECT_TRUE(area.contains(seen));
}

TEST(ModalWindow, FloatingParentMakesTheDialogFloatToo)
{
    QWidget parent(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    parent.setGeometry(100, 100, 500, 400);
    parent.show();
    AlertDlgCtrl dlg(QString("T"), QString("Above a floating window"));
    bool floating = false;
    bool visibleDuringRun = false;
    whileModal(&dlg, [&] {
        floating = dlg.windowFlags() & Qt::WindowStaysOnTopHint;
        visibleDuringRun = dlg.isVisible();
        dlg.btnOk()->click();
    }, [&] { dlg.showAlertWindow(&parent); });
    EXPECT_TRUE(floating);
    EXPECT_TRUE(visibleDuringRun);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ModalWindow, NoWindowDoesNothing)
{
    QWidget parent;
    EXPECT_EQ(showModalWindowAboveParent(nullptr, &parent), 0);
    centerWindowOnWindow(nullptr, &parent);
}

TEST(ModelessAlert, ReturnsAtOnceAndFloatsAboveAVisibleParent)
{
    QWidget parent;
    parent.setGeometry(200, 150, 700, 500);
    parent.show();
    AlertDlgCtrl dlg(QString("Price alert"), QString("USD/JPY reached 150.00"));
    dlg.showLessModelAlertWindow(&parent);
    // Still here while the alert is up: no event loop ran in the call.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModal());
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg.windowHandle()->transientParent(), parent.windowHandle());
    EXPECT_EQ(dlg.parentWindow(), &parent);
    EXPECT_LE((dlg.frameGeometry().center() - parent.frameGeometry().center()).manhattanLength(), 2);
    dlg.btnOk()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.buttonResult(), 1);
    EXPECT_EQ(dlg.buttonResult2(), 1);
}

TEST(ModelessAlert, HiddenParentGivesAFreeFloatingAlertWithoutBlocking)
{
    QWidget parent;
    parent.setGeometry(200, 150, 700, 500);
    AlertCbDlgCtrl dlg(QString("Spread"), QString("The spread is wider than allowed"));
    dlg.showLessModelAlertWindow(&parent);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg.windowHandle()->transientParent(), nullptr);
    const QRect area = screenForParent(&parent)->availableGeometry();
    EXPECT_TRUE(area.contains(dlg.frameGeometry()));
    dlg.close();
    EXPECT_EQ(dlg.alertResult(), 1);
    EXPECT_EQ(dlg.buttonCbResult(), 0);
}

// A window whose own code places it beside another one, and that changes
// its height with its content, stays wholly on the screen.
TEST(ModalWindow, AWindowKeptOnScreenComesBackOnItWhenShownOrResized)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget tool(nullptr, Qt::Tool);
    tool.resize(300, 200);
    keepWindowOnScreen(&tool);
    keepWindowOnScreen(&tool);                    // once is enough
    tool.move(area.right() + 1, area.top() + 10); // beside a window filling the screen
    tool.show();
    EXPECT_TRUE(area.contains(tool.frameGeometry())) << tool.frameGeometry().x();
    tool.move(area.right() - 300, area.bottom() - 250);
    tool.resize(300, 400);
    EXPECT_TRUE(area.contains(tool.frameGeometry())) << tool.frameGeometry().y();
    moveWindowOnScreen(&tool, QPoint(area.left() - 100, area.top() + 5));
    EXPECT_EQ(tool.frameGeometry().topLeft(), QPoint(area.left(), area.top() + 5));
}

// Without a window manager nothing keeps a box in front of its window: a
// window that comes to the front while its box is open (an order reply that
// brings it forward while the time-out box of that request waits) must
// bring its boxes after it, and a modal box stays in front of every window
// shown while it runs.
TEST(ModalWindow, BoxesComeToTheFrontAfterTheirWindow)
{
    enum class Box { Modal, Modeless, ModalOverModal };
    enum class Forward { Raised, RaisedAndActivated, AnotherWindowShown };
    struct Case
    {
        const char *name;
        Box box;
        Forward forward;
    };
    const Case cases[] = {
        {"modal box, its window raised", Box::Modal, Forward::Raised},
        {"modal box, its window raised and activated", Box::Modal, Forward::RaisedAndActivated},
        {"modal box, another window shown", Box::Modal, Forward::AnotherWindowShown},
        {"floating alert, its window raised", Box::Modeless, Forward::Raised},
        {"box over a box, the window raised", Box::ModalOverModal, Forward::Raised},
        {"box over a box, another window shown", Box::ModalOverModal, Forward::AnotherWindowShown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(100, 100, 500, 400);
        window.show();
        QWidget other;
        other.setGeometry(150, 150, 300, 200);
        AlertDlgCtrl first(QString("Processing error"), QString("The server did not reply in time."));
        AlertDlgCtrl second(QString("Result"), QString("Accepted"));
        // Brings the window (or another one) forward, then checks that the
        // open boxes came after it, the newest last.
        const auto forwardAndCheck = [&](const QList<QWidget *> &boxes) {
            const auto log = std::make_unique<testsupport::FrontLog>();
            QWidget *front = &window;
            switch (c.forward) {
            case Forward::Raised:
                window.raise();
                break;
            case Forward::RaisedAndActivated:
                window.raise();
                window.activateWindow();
                break;
            case Forward::AnotherWindowShown:
                other.show();
                front = &other;
                break;
            }
            QWidget *previous = front;
            for (QWidget *box : boxes) {
                EXPECT_TRUE(testsupport::waitFor([&] { return log->inFront(box, previous); }, 2000))
                    << box->windowTitle().toStdString();
                previous = box;
            }
        };
        switch (c.box) {
        case Box::Modal:
            whileModal(
                &first,
                [&] {
                    forwardAndCheck({&first});
                    first.btnOk()->click();
                },
                [&] { first.showAlertWindow(&window); });
            break;
        case Box::Modeless:
            first.showLessModelAlertWindow(&window);
            forwardAndCheck({&first});
            first.btnOk()->click();
            break;
        case Box::ModalOverModal:
            whileModal(
                &first,
                [&] {
                    whileModal(
                        &second,
                        [&] {
                            forwardAndCheck({&first, &second});
                            second.btnOk()->click();
                        },
                        [&] { second.showAlertWindow(&first); });
                    first.btnOk()->click();
                },
                [&] { first.showAlertWindow(&window); });
            break;
        }
    }
}

// A box on screen takes its modality only when it is shown, so a modal run
// of a box already shown hides and shows it again; shown again, it goes back
// to where it stood. Its window, raised in between (as a box raises the
// window it was opened over when it becomes active), would cover it: the box
// comes in front of it again.
TEST(ModalWindow, ABoxShownAgainForItsModalRunComesInFrontOfItsWindow)
{
    const auto log = std::make_unique<testsupport::FrontLog>();
    QWidget window;
    window.setGeometry(100, 100, 500, 400);
    window.show();
    QDialog box;
    box.resize(300, 120);
    centerWindowOnWindow(&box, &window);
    window.raise();
    ASSERT_FALSE(log->inFront(&box, &window));
    whileModal(
        &box,
        [&] {
            EXPECT_TRUE(testsupport::waitFor([&] { return log->inFront(&box, &window); }, 2000));
            box.accept();
        },
        [&] { showModalWindowAboveParent(&box, &window); });
}

// Without a window manager nothing says which window the user works in
// once a dialog has closed: the service client's box, run modally over the
// main window while a modal window of the main window runs (the withdrawal
// window), is the box that takes the input, and no raise (its own as it
// comes, the modal window's, the main window's) may put the modal window it
// keeps from the input in front of it.
TEST(ModalWindow, AModalBoxBesideARunningModalWindowStaysInFrontOfIt)
{
    const auto log = std::make_unique<testsupport::FrontLog>();
    QWidget window;
    window.setGeometry(100, 100, 600, 500);
    window.show();
    QDialog modal;
    modal.resize(400, 300);
    AlertDlgCtrl box(QString("Processing error"), QString("The server did not reply in time."));
    whileModalOver(&modal, &window, [&] {
        whileModal(
            &box,
            [&] {
                for (QWidget *raised : {static_cast<QWidget *>(&box), static_cast<QWidget *>(&modal), &window}) {
                    SCOPED_TRACE(raised->metaObject()->className());
                    raised->raise();
                    EXPECT_TRUE(testsupport::waitFor([&] { return log->inFront(&box, &modal); }, 2000));
                }
                box.btnOk()->click();
            },
            [&] { box.showAlertWindow(&window); });
        modal.accept();
    });
}

// A box in turn waits for no modal window that asks for it (by itself, by
// one of its controls, or for it with a context that outlives it): it comes
// at once over it, as the withdrawal window's word after a lost reply; a box
// asked for by the window under the modal one waits until that has closed.
TEST(ModalWindow, ABoxInTurnComesAtOnceOverTheModalWindowThatAsksForIt)
{
    enum class Asker { TheModalWindow, AControlOfIt, ALongerContextForIt };
    const struct
    {
        const char *name;
        Asker asker;
    } cases[] = {
        {"the modal window", Asker::TheModalWindow},
        {"a control of the modal window", Asker::AControlOfIt},
        {"a context that outlives the modal window, for it", Asker::ALongerContextForIt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(100, 100, 600, 500);
        window.show();
        QObject longer;
        QDialog modal;
        modal.resize(400, 300);
        auto *control = new QPushButton(&modal);
        // The modal box that ran when each box's turn came (null: none).
        std::optional<const QWidget *> overRan;
        std::optional<const QWidget *> underRan;
        whileModalOver(&modal, &window, [&] {
            showBoxInTurn(&window, [&] { underRan = QApplication::activeModalWidget(); });
            const auto over = [&] { overRan = QApplication::activeModalWidget(); };
            switch (c.asker) {
            case Asker::TheModalWindow:
                showBoxInTurn(&modal, over);
                break;
            case Asker::AControlOfIt:
                showBoxInTurn(control, over);
                break;
            case Asker::ALongerContextForIt:
                showBoxInTurn(&longer, &modal, over);
                break;
            }
            EXPECT_TRUE(testsupport::waitFor([&] { return overRan.has_value(); }, 2000));
            EXPECT_EQ(overRan.value_or(nullptr), &modal) << "at once, while the modal window runs";
            // Its turn was looked at first.
            EXPECT_FALSE(underRan.has_value()) << "a box of the window under it waits";
            modal.accept();
        });
        EXPECT_TRUE(testsupport::waitFor([&] { return underRan.has_value(); }, 2000));
        EXPECT_EQ(underRan.value_or(&window), nullptr);
    }
}

// A box outlives the window it was opened over when that window closes
// while the box runs: the service client's time-out box opens over the
// window the user works in, which may be the note of a package order on its
// way, and the end of the run closes the note (with the run's own box over
// the main window meanwhile). The box's run ends with the user's answer,
// however the window went.
TEST(ModalWindow, ABoxOutlivesAWindowThatClosesDuringItsRun)
{
    enum class Parent { ModelessNote, Window, FloatingWindow, WidgetInAWindow };
    enum class Run { Alert, Confirmation, Dialog };
    struct Case
    {
        const char *name;
        Parent parent;
        Run run;
        bool boxOverBox; // the window closes while a second box runs over the first
    };
    const Case cases[] = {
        {"alert over a modeless note closed", Parent::ModelessNote, Run::Alert, false},
        {"alert over a note closed under a second box", Parent::ModelessNote, Run::Alert, true},
        {"confirmation over a note closed", Parent::ModelessNote, Run::Confirmation, false},
        {"alert over a window deleted", Parent::Window, Run::Alert, false},
        {"dialog over a floating window deleted", Parent::FloatingWindow, Run::Dialog, false},
        {"dialog over a floating window deleted under a second box", Parent::FloatingWindow, Run::Dialog, true},
        {"confirmation over a control whose window is deleted", Parent::WidgetInAWindow, Run::Confirmation, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget main;
        main.setGeometry(100, 100, 700, 500);
        main.show();
        // The window the box opens over, and what it is closed by.
        QPointer<QWidget> window;
        QWidget *over = nullptr;
        std::function<void()> closeWindow;
        switch (c.parent) {
        case Parent::ModelessNote: {
            auto *note = new AlertDlgCtrl(QString("Package order"), QString("Order 2 of 3 is on its way"));
            note->setAttribute(Qt::WA_DeleteOnClose);
            note->showLessModelAlertWindow(&main);
            window = over = note;
            closeWindow = [note] { note->close(); };
            break;
        }
        case Parent::Window:
        case Parent::FloatingWindow:
        case Parent::WidgetInAWindow: {
            auto *w = new QWidget(
                nullptr, c.parent == Parent::FloatingWindow ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window);
            w->setGeometry(200, 150, 400, 300);
            auto *control = new QPushButton(QString("Order"), w);
            w->show();
            window = w;
            over = c.parent == Parent::WidgetInAWindow ? static_cast<QWidget *>(control) : w;
            closeWindow = [w] { delete w; };
            break;
        }
        }
        ASSERT_TRUE(testsupport::waitFor([&] { return window && window->isVisible(); }));
        const auto closeAndWait = [&] {
            closeWindow();
            EXPECT_TRUE(testsupport::waitFor([&] { return window.isNull(); })) << "the window is gone";
        };
        // While the box runs (under a second one over the main window when
        // the case says so), the window closes; then the box is answered.
        AlertDlgCtrl second(QString("Result"), QString("Row 2: no reply"));
        QDialog *box = nullptr;
        std::function<void()> answer;
        const auto whileRunning = [&] {
            if (c.boxOverBox)
                whileModal(
                    &second,
                    [&] {
                        closeAndWait();
                        second.btnOk()->click();
                    },
                    [&] { second.showAlertWindow(&main); });
            else
                closeAndWait();
            EXPECT_TRUE(box->isVisible()) << "the box is still up";
            answer();
        };
        AlertDlgCtrl alert(QString("Processing error"), QString("The service did not reply in time."));
        ConfirmDlgCtrl confirmation(QString("Confirm"), QString("Settle?"), QString("OK"), QString("Cancel"));
        QDialog dialog;
        dialog.resize(300, 120);
        int dialogResult = -1;
        switch (c.run) {
        case Run::Alert:
            box = &alert;
            answer = [&] { alert.btnOk()->click(); };
            whileModal(&alert, whileRunning, [&] { alert.showAlertWindow(over); });
            EXPECT_EQ(alert.buttonResult(), 1);
            break;
        case Run::Confirmation:
            box = &confirmation;
            answer = [&] { confirmation.btnOK()->click(); };
            whileModal(&confirmation, whileRunning, [&] { confirmation.showConfirmWindow(over); });
            EXPECT_EQ(confirmation.buttonResult(), ConfirmDlgCtrl::AnsweredOk);
            break;
        case Run::Dialog:
            box = &dialog;
            answer = [&] { dialog.accept(); };
            whileModal(&dialog, whileRunning, [&] { dialogResult = showModalWindowAboveParent(&dialog, over); });
            EXPECT_EQ(dialogResult, QDialog::Accepted);
            break;
        }
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(window.isNull());
        delete window.data();
    }
}
