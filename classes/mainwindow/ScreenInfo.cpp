/*
 * Answers the Window menu's questions about one screen and carries out its commands by passing
 * them to the frame the entry holds. The isMDI flag splits the work: an attached frame is driven
 * through its own button handlers and focus call, a detached one mostly through the top-level
 * window of its SwitcherWindowCtr. Without a frame the type is -1, the title is empty and commands
 * do nothing.
 */
#include "mainwindow/ScreenInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "core/settings/SettingScreen.h"
#include "mainwindow/FrameButton.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/NSBaseWindowController.h"
#include "mainwindow/SwitcherWindowCtr.h"

namespace {

// A missing button reads as tag 0, so runCommand can compare tags without testing the button
// first.
int tagOfButton(const TitleBarButton *button)
{
    return button ? button->tag() : 0;
}

bool isMinimizedWindow(const QWidget *window)
{
    return window && (window->windowState() & Qt::WindowMinimized);
}

// A window that is null or has no screen falls back to the primary screen.
QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

void ScreenInfo::setScreen(std::shared_ptr<MovableViewCtr> frame, qint64 tag, bool mdi)
{
    screen = std::move(frame);
    screenInMenuTag = tag;
    isMDI = mdi;
}

int ScreenInfo::tabScreenType() const
{
    return screen && screen->screenSetting() ? screen->screenSetting()->screenType : -1;
}

QString ScreenInfo::tabScreenTitle() const
{
    return screen ? screen->screenTitle() : QString();
}

void ScreenInfo::bringToFront()
{
    if (!screen)
        return;
    if (isMDI) {
        screen->bringViewToTop(screen->view());
    } else if (SwitcherWindowCtr *switcher = screen->switcherWindow()) {
        if (QWidget *window = switcher->window()) {
            // The window is shown first because raising or activating a hidden window brings
            // nothing into view.
            window->show();
            window->raise();
            window->activateWindow();
        }
    }
}

void ScreenInfo::runCommand(Command command)
{
    if (!screen)
        return;
    // The entry may go with the frame's close: hold the frame.
    const std::shared_ptr<MovableViewCtr> frame = screen;
    if (isMDI) {
        switch (command) {
        case Command::Restore:
            if (frame->isDefaultSetting())
                return;
            frame->onRestoreMenuItem();
            frame->makeFocus();
            return;
        case Command::Minimise:
            // The tag tells the button's present role. Once it is the restore tag the frame is
            // already minimised, so the click is left out and repeating the command only moves the
            // focus.
            if (tagOfButton(frame->controls().minBtn) != MovableViewCtr::kTagRestoreFromMinimized)
                frame->minBtnClick();
            frame->makeFocus();
            return;
        case Command::Maximise:
            if (tagOfButton(frame->controls().maxBtn) != MovableViewCtr::kTagRestoreFromMaximized)
                frame->maxBtnClick();
            frame->makeFocus();
            return;
        case Command::Detach:
            // A minimised frame is restored before the switch, so that it does not leave the tab
            // in its bar form.
            if (tagOfButton(frame->controls().minBtn) == MovableViewCtr::kTagRestoreFromMinimized)
                frame->onRestoreMenuItem();
            frame->switcherBtnClick();
            return;
        case Command::Attach:
            return;
        case Command::TopLeft:
            if (QWidget *view = frame->view())
                view->move(0, 0);
            frame->makeFocus();
            return;
        case Command::Close:
            frame->closeBtnClick();
            return;
        }
        return;
    }

    SwitcherWindowCtr *switcher = frame->switcherWindow();
    QWidget *window = switcher ? switcher->window() : nullptr;
    switch (command) {
    case Command::Restore:
        if (frame->isDefaultSetting() || !window)
            return;
        // For a minimised window, coming back up is the whole restore; restoreRect is applied only
        // by a further Restore, once the window is no longer minimised.
        if (isMinimizedWindow(window)) {
            window->showNormal();
            return;
        }
        if (window->windowState() & Qt::WindowFullScreen)
            window->showNormal();
        // An empty rectangle would collapse the window, so without a usable one the window keeps
        // its present frame.
        if (!switcher->restoreRect().isNull() && !switcher->restoreRect().isEmpty())
            NSBaseWindowController::setWindowFrame(window, switcher->restoreRect());
        return;
    case Command::Minimise:
        if (window)
            window->showMinimized();
        return;
    case Command::Maximise:
        if (!window)
            return;
        if (isMinimizedWindow(window))
            window->showNormal();
        // The order matters: the frame is stored after a minimised window has come up and before
        // the window is enlarged. Stored later, it would be the enlarged frame and Restore would
        // change nothing.
        switcher->setRestoreRect(NSBaseWindowController::windowFrame(window));
        NSBaseWindowController::setWindowFrame(window, screenOf(window)->availableGeometry());
        return;
    case Command::Detach:
        return;
    case Command::Attach:
        frame->switcherBtnClick();
        return;
    case Command::TopLeft:
        if (window) {
            window->move(screenOf(window)->availableGeometry().topLeft());
            window->activateWindow();
            window->raise();
        }
        return;
    case Command::Close:
        frame->closeBtnClick();
        // The close may already have dropped this entry, so only the locals are used from here on.
        if (frame->screenSetting())
            frame->screenSetting()->isMinimized = switcher && switcher->isMinimized();
        if (switcher && switcher->isWindowLoaded())
            switcher->window()->close();
        return;
    }
}
