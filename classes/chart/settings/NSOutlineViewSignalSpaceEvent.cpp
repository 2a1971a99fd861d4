/*
 * Lets the tree view handle a key first, so a delegate told of the space bar sees the outcome.
 */
#include "chart/settings/NSOutlineViewSignalSpaceEvent.h"

#include <QKeyEvent>

NSOutlineViewSignalSpaceEvent::NSOutlineViewSignalSpaceEvent(QWidget *parent)
    : QTreeView(parent)
{
}

void NSOutlineViewSignalSpaceEvent::keyPressEvent(QKeyEvent *event)
{
    QTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && m_spaceDownDelegate)
        m_spaceDownDelegate->spaceDownOnOutlineView(this);
}
