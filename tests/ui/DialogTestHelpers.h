#pragma once
// Driving modal dialogs in tests: the action runs once the modal loop is up;
// a watchdog closes a dialog that the action failed to close.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace dialogtest {

inline void whileModal(QDialog *dialog, std::function<void()> action, const std::function<void()> &show)
{
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(0, dialog, std::move(action));
    QTimer::singleShot(5000, dialog, [guard] {
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "dialog left open";
            guard->done(0);
        }
    });
    show();
}

template <class T>
T *visibleTopLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<T *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

} // namespace dialogtest
