/*
 * Pops up an attached menu on a context request; without one the event goes to the base class.
 */
#include "ui/widgets/CustomizeViewForMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

CustomizeViewForMenu::CustomizeViewForMenu(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

QMenu *CustomizeViewForMenu::menuForEvent()
{
    if (!m_menu)
        return nullptr;
    // Only the menu's direct actions are enabled, overriding any disabled state set earlier; items
    // inside submenus keep theirs.
    const auto actions = m_menu->actions();
    for (QAction *action : actions)
        action->setEnabled(true);
    return m_menu;
}

void CustomizeViewForMenu::contextMenuEvent(QContextMenuEvent *e)
{
    if (QMenu *menu = menuForEvent()) {
        e->accept();
        menu->popup(e->globalPos());
        return;
    }
    QWidget::contextMenuEvent(e);
}
