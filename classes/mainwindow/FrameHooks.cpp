/*
 * Keeps one process-wide set of hooks and answers the frames' questions from it. Each reader tries
 * its hook first, then the shared main window, then a last default, so frames work before hooks
 * are installed and after their window is gone.
 */
#include "mainwindow/FrameHooks.h"

#include <QObject>
#include <QStackedWidget>
#include <QWidget>
#include "core/settings/MenuSetting.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/ShellRequests.h"

namespace {

FrameHooks &hookStore()
{
    static FrameHooks hooks;
    return hooks;
}

} // namespace

// The hooks reach into the window that installed them: when that window
// goes, the frames fall back on the defaults instead of calling into it.
void FrameHooks::setHooks(FrameHooks hooks)
{
    static QMetaObject::Connection ownerGone;
    // The former window must be cut off first, or its later destruction would wipe the hooks
    // installed here.
    QObject::disconnect(ownerGone);
    // Read before the move below, which empties this parameter.
    QWidget *owner = hooks.mainWindow ? hooks.mainWindow() : nullptr;
    hookStore() = std::move(hooks);
    if (owner)
        ownerGone = QObject::connect(owner, &QObject::destroyed, [] {
            // Dropping every hook at once also releases what their lambdas captured of the window.
            hookStore() = FrameHooks();
            QObject::disconnect(ownerGone);
        });
}

const FrameHooks &FrameHooks::hooks()
{
    return hookStore();
}

QSizeF FrameHooks::mainTabViewSize(const MovableViewCtr &frame)
{
    if (hooks().tabViewSize)
        return hooks().tabViewSize();
    if (MainWinCtr *main = MainWinCtr::shared(); main && main->tabView())
        return QSizeF(main->tabView()->size());
    return frame.tabSize();
}

bool FrameHooks::menuIsZooming()
{
    if (hooks().isZooming)
        return hooks().isZooming();
    if (MainWinCtr *main = MainWinCtr::shared())
        if (const std::shared_ptr<MenuSetting> menu = main->menuSetting())
            return menu->isZooming;
    return false;
}

QWidget *FrameHooks::window()
{
    if (hooks().mainWindow)
        return hooks().mainWindow();
    if (MainWinCtr *main = MainWinCtr::shared())
        return main;
    return shellRequests().window();
}
