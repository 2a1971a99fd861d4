#pragma once
// A turn of the mouse wheel as the window system delivers it: to the window
// under the pointer, which hands it to the widget at the point; the
// application gives the focus to a widget that takes it from the wheel and
// passes the event on to the parents while none accepts it. (An event sent
// to a widget directly goes to that widget alone.)
#include <QApplication>
#include <QComboBox>
#include <QPoint>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <cstdlib>

namespace testsupport {

// `steps` notches of the wheel, one event each (a notch is 120 eighths of a
// degree; a positive step turns the wheel away from the user, which scrolls
// up, a negative one towards the user), over the point `at` of `over` (its
// centre when left out). The pointer stays where it is while what it was
// over may scroll away. The widget's window is on screen.
inline void turnWheel(QWidget *over, int steps, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = over->rect().center();
    QWidget *window = over->window();
    const QPointF inWindow(over->mapTo(window, at));
    const QPointF onScreen(over->mapToGlobal(at));
    for (int i = 0; i < std::abs(steps); ++i) {
        QWheelEvent event(inWindow, onScreen, QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window->windowHandle(), &event);
    }
}

// The pop-ups of the window that a notch of the wheel over them changes
// while they do not have the focus: each pop-up shown, enabled and in the
// visible part of the window, in turn, a notch towards a choice it can
// take. A line each: its object name (its class's when it has none) and
// its choices before and after.
inline QStringList popUpsTheWheelChanges(QWidget *window)
{
    QStringList changed;
    for (QComboBox *popUp : window->findChildren<QComboBox *>()) {
        const QPoint centre = popUp->rect().center();
        if (!popUp->isVisible() || !popUp->isEnabled() || popUp->count() < 2
            || !popUp->visibleRegion().contains(centre))
            continue;
        if (popUp->hasFocus())
            popUp->clearFocus();
        const int before = popUp->currentIndex();
        const QString was = popUp->currentText();
        turnWheel(popUp, before + 1 < popUp->count() ? -1 : 1, centre);
        if (popUp->currentIndex() != before)
            changed << QStringLiteral("%1: %2 -> %3")
                           .arg(popUp->objectName().isEmpty() ? QString::fromLatin1(popUp->metaObject()->className())
                                                              : popUp->objectName(),
                                was, popUp->currentText());
    }
    return changed;
}

} // namespace testsupport
