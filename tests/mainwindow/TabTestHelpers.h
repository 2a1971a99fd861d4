#pragma once
// Answering the modal dialogs of the tab strip and the tabs in tests: the
// answer runs as soon as a visible window of the class is up (polled on the
// event loop, never a fixed wait), and a dialog nobody answers fails the test
// and is closed after 5 s.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tabtest {

template <class T>
T *visibleWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<T *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs answer(dialog) once the next visible T is up; returns at once.
template <class T>
void whenShown(std::function<void(T *)> answer)
{
    auto *poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, started, answer = std::move(answer)] {
        if (T *dialog = visibleWindow<T>()) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
            return;
        }
        if (started->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->done(0);
        }
    });
    poll->start();
}

} // namespace tabtest

namespace tabtest {

// While it lives, any modal dialog that comes up fails the test and is closed.
class NoModalDialogs
{
public:
    NoModalDialogs()
    {
        m_poll.setInterval(0);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected dialog " << modal->metaObject()->className() << ": "
                              << modal->windowTitle().toStdString();
                modal->done(0);
            }
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

} // namespace tabtest
