/*
 * Sets an action's enabled state once at the call, then again whenever the given menu is about to
 * show.
 */
#include "ui/kit/ActionAvailability.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

void enableWhileAvailable(QMenu *menu, QAction *action, std::function<bool()> available)
{
    if (!action || !available)
        return;
    action->setEnabled(available());
    // With action as the context object, Qt drops the connection when it is destroyed, so the
    // captured pointer is not used afterwards.
    if (menu)
        QObject::connect(menu, &QMenu::aboutToShow, action,
                         [action, available = std::move(available)] { action->setEnabled(available()); });
}
