#pragma once
// Counts the paint events of the widgets it watches.
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QWidget>

namespace testsupport {

struct PaintCounter : QObject
{
    QHash<QObject *, int> paints;
    void watch(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

} // namespace testsupport
