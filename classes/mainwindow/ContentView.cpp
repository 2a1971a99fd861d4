/*
 * Ends mouse and wheel events here by accepting them and returning true, since Qt would pass an
 * ignored one to the parent.
 */
#include "mainwindow/ContentView.h"

#include <QEvent>

ContentView::ContentView(QWidget *parent)
    : QWidget(parent)
{
}

bool ContentView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}
