/*
 * Shows the main window's boxes and runs one-time service blocks on a serial queue made at the
 * first request. The alert is passed to the GUI thread, while the warning box opens directly in
 * its caller's. A mutex guards the queue pointer, so simultaneous first requests share one queue.
 */
#include "mainwindow/MainWinDialogs.h"
#include <QWidget>
#include "core/LocalizedText.h"
#include "platform/MainThread.h"
#include "platform/SerialQueue.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/dialogs/WarningSmallBox.h"

MainWinDialogs::MainWinDialogs(QWidget *mainWindow, QObject *parent) : QObject(parent), m_mainWindow(mainWindow) {}

MainWinDialogs::~MainWinDialogs()
{
    // Runs what was asked for, then ends the queue's thread.
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_oneTimeServiceQueue.reset();
}

void MainWinDialogs::showWarningSmallBox(const QString &text, const QString &title, QWidget *window)
{
    WarningSmallBox box(text, title, QStringLiteral("OK"));
    // Without a window of its own, the box is centred on and modal to the main window.
    QWidget *over = window ? window : m_mainWindow;
    centerWindowOnWindow(&box, over);
    showModalWindowAboveParent(&box, over);
}

void MainWinDialogs::showServiceErrorAlert(const QString &message)
{
    // The message is captured by value, as the caller may have returned before the box opens.
    platform::runOnMain(this, [this, message] {
        AlertDlgCtrl box(localizedString(QStringLiteral("ERR_PROCCESS_TITLE")), message);
        box.showAlertWindow(m_mainWindow);
    });
}

void MainWinDialogs::getOneTimeServiceWithBlock(std::function<void()> block)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!m_oneTimeServiceQueue)
        m_oneTimeServiceQueue = std::make_unique<platform::SerialQueue>(QStringLiteral("Corvane.OneTimeService"),
                                                                        platform::SerialQueue::Tasks::SessionWork);
    m_oneTimeServiceQueue->async(std::move(block));
}
