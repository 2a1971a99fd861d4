/*
 * Copies the vertical scroll value of a followed area into this one through a single signal
 * connection. Setting a new area drops the old connection first and copies the current value at
 * once, so the two need no scroll to line up. The following is one-way: scrolling here leaves the
 * other area where it is.
 */
#include "ui/widgets/NSSynchronizingScrollView.h"

#include <QScrollBar>

NSSynchronizingScrollView::NSSynchronizingScrollView(QWidget *parent)
    : QScrollArea(parent)
{
}

NSSynchronizingScrollView::~NSSynchronizingScrollView()
{
    stopSynchronizing();
}

void NSSynchronizingScrollView::setSynchronizedScrollView(QAbstractScrollArea *other)
{
    stopSynchronizing();
    // Null only ends the earlier following.
    if (!other)
        return;
    m_synchronizedScrollView = other;
    m_connection = connect(other->verticalScrollBar(), &QScrollBar::valueChanged, this,
                           [this] { synchronizedViewContentBoundsDidChange(); });
    synchronizedViewContentBoundsDidChange();
}

void NSSynchronizingScrollView::stopSynchronizing()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
    m_synchronizedScrollView = nullptr;
}

void NSSynchronizingScrollView::synchronizedViewContentBoundsDidChange()
{
    if (!m_synchronizedScrollView)
        return;
    const int otherY = m_synchronizedScrollView->verticalScrollBar()->value();
    // The scroll bar clamps the value to its own range, so shorter content stops at its end.
    if (verticalScrollBar()->value() != otherY)
        verticalScrollBar()->setValue(otherY);
}
