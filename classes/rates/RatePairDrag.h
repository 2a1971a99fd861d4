#pragma once
// Dragging a currency pair out of a rate screen (the rate list drags a row,
// the rate panel a cell): the floating window that shows the dragged image,
// and the drop both screens share.
//
// No platform drag and drop and no clipboard: the screen follows the drag
// with its own mouse events and, at the release, asks findDropTarget where
// the release point lands:
// - inside the screen itself (its frame in the main window, or its own
//   detached window, when nothing is in front of it there): the screen
//   reorders its pairs;
// - on a docked chart of the selected tab with no window in front of the
//   main window there (the chart drawn on top when several overlap);
// - on the frontmost window at the point among the detached charts of the
//   selected tab and the open windows that take a pair (PairDropTarget: the
//   quick-order, order and repeat-order windows), by the activation-order
//   list of the windows (ui/kit/WindowOrder.h);
// - nowhere.
// dropOnTarget then gives the pair to the chart or window (its
// PairDropTarget), only when the user's pair list holds it enabled.
//
//     const RatePairDrag::Drop drop = RatePairDrag::findDropTarget(this, globalPoint);
//     if (drop.inside) reorder(); else RatePairDrag::dropOnTarget(drop, pairText);
//     RatePairDrag::dragWindowFor(RatePairDrag::RatePanel).close();
//
// GUI thread.
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>
#include "mainwindow/api/ScreenRequests.h"

class NSBaseViewController;
class QLabel;
class QWidget;

class RatePairDrag
{
public:
    // The two screen classes; each has its own floating window.
    enum ScreenClass { RateList, RatePanel };
    // The floating window of the class: made at the first drag, kept for the
    // life of the process, closed and empty between drags.
    static RatePairDrag &dragWindowFor(ScreenClass screenClass);

    // Shows the image in the floating window: a child of the parent window,
    // in front of it (the modal-panel level), top-left corner at the point.
    void show(const QPixmap &image, QWidget *parentWindow, const QPoint &globalTopLeft);
    // Moves the window's top-left corner to the point, keeping its size.
    void moveTo(const QPoint &globalTopLeft);
    bool isVisible() const;
    // The clean-up of every drop: the image goes, the window leaves its
    // parent and closes.
    void close();
    QWidget *window() const;

    // Where a release lands: on the screen itself, a docked chart of the
    // selected tab, or the frontmost window at the point (not the main window).
    using Drop = ScreenRequests::PairDrop;
    // The release at the global point, for the screen that drags (the
    // screens family: the main window knows its tabs and windows).
    static Drop findDropTarget(NSBaseViewController *screen, const QPoint &globalPoint);
    // Not inside: gives the pair (display text) to the chart or the window,
    // when the user's pair list holds it enabled. True when a target took it.
    static bool dropOnTarget(const Drop &drop, const QString &symbolText);
    // The user's pair list holds an enabled record with the text.
    static bool myCurrencyPairSettingContainsSymbolText(const QString &symbolText);

    ~RatePairDrag();

private:
    RatePairDrag() = default;
    void ensureWindow();

    std::unique_ptr<QWidget> m_window;
    QLabel *m_image = nullptr;
};
