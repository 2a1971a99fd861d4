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

void keepBoxesAboveTheirWindows();
