#pragma once
// The chart's modal windows are made on the heap and run over a parent that
// may go during the run (its chart screen closed, the session ended): the
// parent then deletes the window with itself, and the window is deleted here
// only while it is still there. run must not touch the window once its modal
// run has returned. GUI thread.
#include <QPointer>
#include <utility>

template <class Window, class Run>
void runOnHeap(Window *window, Run &&run)
{
    QPointer<Window> guard(window);
    std::forward<Run>(run)(*window);
    delete guard.data();
}
