#pragma once
// What the main window keeps of its own dialogs: the warning box, the
// service-error box, and the serial queue of the one-time-URL requests
// ("Corvane.OneTimeService"). The dialogs of which one may exist in the
// whole program belong to their areas (the settlement family and its
// SettlementDialogs, the account family).
//
// GUI thread, except getOneTimeServiceWithBlock and showServiceErrorAlert
// (any thread).
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {
class SerialQueue;
}

class MainWinDialogs : public QObject
{
    Q_OBJECT
public:
    explicit MainWinDialogs(QWidget *mainWindow, QObject *parent = nullptr);
    ~MainWinDialogs() override;

    // ---- Boxes ----
    void showWarningSmallBox(const QString &text, const QString &title, QWidget *window);
    // Any thread: the box comes up on the GUI thread, the caller goes on.
    void showServiceErrorAlert(const QString &message);
    // Any thread: the block joins the one-time-URL queue; the blocks run one
    // after the other in the order given, never on the GUI thread.
    void getOneTimeServiceWithBlock(std::function<void()> block);

private:
    QWidget *m_mainWindow;
    std::mutex m_queueMutex;
    std::unique_ptr<platform::SerialQueue> m_oneTimeServiceQueue;
};
