#pragma once
// Placement and modal runs of dialogs and secondary windows.
//
// A dialog is centred over the window that opened it, on that window's
// screen; with no opener it is centred on the primary screen. Either way it
// is kept wholly on the screen's available area when it fits (when it is
// larger, its top-left corner stays on the screen). A window restored from a
// saved frame is put on the screen that holds most of it and fitted to that
// screen's available area; a window placed beside another one is moved onto
// the screen that holds most of it. Every dialog placed here stays in front
// of the window it belongs to (BoxStacking.h). GUI thread only.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QDialog;
class QScreen;
class QWidget;

// Top-left corner for a window of the given frame size centred over
// parentFrame (or over screenArea when there is no parent), moved as little
// as needed to lie within screenArea.
QPoint centredWindowOrigin(const QSize &windowSize, const std::optional<QRect> &parentFrame, const QRect &screenArea);

// A saved window frame (the outer frame, decoration included) as it is
// restored: on the area that holds the largest part of it (the first area
// when none holds any of it), cut to that area's size and moved as little as
// needed to lie within it. An empty frame or no area: the frame unchanged.
QRect frameFittedToAreas(const QRect &frame, const QList<QRect> &availableAreas);
// The same over the screens' available areas, the primary screen's first:
// where a window saved at that frame comes back, whatever screens, scale
// and resolution this run has.
QRect frameOnScreen(const QRect &frame);

// The origin of a frame moved as little as needed to lie on the area that
// holds the largest part of it (the first area when none holds any); a
// frame larger than that area keeps its top-left corner on it. Its size is
// not changed. An empty frame or no area: the frame's own origin.
QPoint originFittedToAreas(const QRect &frame, const QList<QRect> &availableAreas);
// The same over the screens' available areas, the primary screen's first.
QPoint originOnScreen(const QRect &frame);

// Puts the top-left corner of the window's frame at the point, then moves it
// as little as needed to lie on the screen that holds most of it.
void moveWindowOnScreen(QWidget *window, const QPoint &topLeft);
// From now on the window is moved back onto a screen whenever it is shown or
// changes its size (a window that its own code places, or that grows with
// its content); where the user drags it is left alone. Also at once when it
// is visible. Calling it again for the same window does nothing more.
void keepWindowOnScreen(QWidget *window);

// The screen that holds the parent's centre (the parent's own screen when no
// screen does); the primary screen for no parent.
QScreen *screenForParent(const QWidget *parent);

// The window a box opens over when no window asked for it by name (a reply
// of the service to a request of the window the user works in): the active
// window, unless it is hidden, minimised or a pop-up; else the fallback's
// window.
QWidget *windowUserWorksIn(QWidget *fallback);

// Centres the top-level window over the parent's window (see above), shows it,
// brings it to the front and makes it active.
void centerWindowOnWindow(QWidget *window, QWidget *parent);

// Makes the window belong to the parent's window (it stays above it) and, when
// the parent floats above normal windows, floats the window too. Does not
// take ownership. Called by showModalWindowAboveParent; a caller that
// centres first calls it before centring so that nothing is re-shown.
void attachWindowAboveParent(QWidget *window, QWidget *parent);

// Runs the dialog modally above the parent and returns the result of the run
// when the dialog closes; nothing happens (and 0 is returned) for no dialog.
// With no parent the dialog runs modally on its own. A parent that closes
// or is destroyed while the dialog runs leaves the run as it is.
int showModalWindowAboveParent(QDialog *window, QWidget *parent);
