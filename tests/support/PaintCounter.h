#pragma once
// Watchers of paint events: PaintCounter counts those of the widgets it
// watches; PaintedRegion merges what the widgets it filters were asked to
// paint.
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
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

// The region asked to be painted, merged over the paints of the widgets it
// is installed on as an event filter.
struct PaintedRegion : QObject
{
    QRegion region;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace testsupport
