#pragma once
// A login window stand-in for the initial load: it records the progress
// steps, the errors, the alerts and the hand-over, and on which thread each
// came.
#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <functional>
#include "session/InitialLoadView.h"

class RecordingLoadView : public InitialLoadView
{
public:
    void updateProgressBar() override
    {
        note();
        QMutexLocker l(&m_mutex);
        m_value = LoadProgress::advanced(m_value);
        m_steps.append(m_value);
        m_statusTexts.append(LoadProgress::statusText(m_value));
    }
    void showError(const OptionalText &text) override
    {
        QMutexLocker l(&m_mutex);
        m_errors.append(text);
    }
    void showAlert(const OptionalText &title, const OptionalText &message) override
    {
        note();
        QMutexLocker l(&m_mutex);
        m_alerts.append(title.value_or(QString()) + QLatin1Char('|') + message.value_or(QString()));
    }
    void startMainWindow() override
    {
        note();
        if (onStartMainWindow)
            onStartMainWindow();
        ++m_mainWindows;
    }

    QList<int> steps() const { QMutexLocker l(&m_mutex); return m_steps; }
    QStringList statusTexts() const { QMutexLocker l(&m_mutex); return m_statusTexts; }
    QList<OptionalText> errors() const { QMutexLocker l(&m_mutex); return m_errors; }
    QStringList alerts() const { QMutexLocker l(&m_mutex); return m_alerts; }
    int mainWindows() const { return m_mainWindows.load(); }
    bool allOnMainThread() const { return !m_offMain.load(); }

    std::function<void()> onStartMainWindow;

private:
    void note()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            m_offMain = true;
    }
    mutable QMutex m_mutex;
    int m_value = 0;
    QList<int> m_steps;
    QStringList m_statusTexts;
    QList<OptionalText> m_errors;
    QStringList m_alerts;
    std::atomic<int> m_mainWindows{0};
    std::atomic<bool> m_offMain{false};
};
