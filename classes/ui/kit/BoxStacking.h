#pragma once
// Boxes stay in front of the windows they belong to.
//
// A window's boxes are the windows it is the transient parent of (the
// desktop's "transient for": a dialog shown over it, an alert floating over
// it, a window attached to it) and, in turn, theirs. A window manager keeps
// them in front of their window by itself; without one nothing does, and a
// window raised while its box is open (a reply that brings its window to the
// front while the box of the same reply waits for the user) would cover the
// box. So, once this is switched on, every time a window comes to the front
// (it is raised, or shown: a window shown again is raised, since the
// desktop puts it back where it stood) its boxes are raised after it, the
// ones shown first first; and the application-modal box that runs, the one
// window the user can answer, is raised last, above every window but its
// own boxes.
//
// Switched on by the first box that the kit places (ModalWindow.h,
// ChildWindows.h); switching it on again does nothing. GUI thread.
//
// A box that a window opens of its own accord, to tell what became of a
// request, waits its turn (showBoxInTurn): above all after a reply that was
// lost, which the service client reports in a box of its own (floating
// above every window) at the same time as the window learns of it. Two
// application-modal boxes at once leave the one in front dead to clicks
// until the newer one under it is answered; in turn, one box is up at a
// time, in front, and takes clicks. A modal window that asks is no box in
// the way of its own: its box comes over it at once.
#include <functional>

class QObject;
class QWidget;

void keepBoxesAboveTheirWindows();

// Runs `show` (which opens the window's box) from the event loop, after
// what the loop holds already (a box the service client asked for before),
// once no application-modal box runs but the window that asks (context,
// when it is a widget: its window), or one that window is a box of; until
// then it looks again every 100 ms. Dropped when context is destroyed
// before. GUI thread.
void showBoxInTurn(const QObject *context, std::function<void()> show);
// The same for a box shown over `window` while it is open and otherwise
// elsewhere (context outlives it): its turn comes as for a box of the
// window while the window is open, once no application-modal box runs
// after.
void showBoxInTurn(const QObject *context, const QWidget *window, std::function<void()> show);
// How many boxes wait for their turn now.
int boxesWaitingTheirTurn();
