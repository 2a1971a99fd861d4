#pragma once
// A dialog window that keeps the main window and the window that opened it
// (belowWindow) directly beneath itself: each time it becomes the active
// window, the main window is raised, then belowWindow when it is a normal
// (not floating) window, then the dialog itself. Without belowWindow,
// becoming active changes nothing.
#include <QDialog>
#include <QPointer>
#include <functional>

class WindowOrderedModal : public QDialog
{
    Q_OBJECT
public:
    // The application's main window; the main window controller installs it.
    using MainWindowProvider = std::function<QWidget *()>;
    static void setMainWindowProvider(MainWindowProvider provider);
    // How a window is brought to the front (tests record it); an empty
    // function restores QWidget::raise().
    using Raiser = std::function<void(QWidget *)>;
    static void setRaiser(Raiser raiser);

    explicit WindowOrderedModal(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QWidget *belowWindow() const { return m_belowWindow; }
    void setBelowWindow(QWidget *window) { m_belowWindow = window; }

protected:
    bool event(QEvent *e) override;
    void notificationWindowDidBecomeKey();

private:
    QPointer<QWidget> m_belowWindow;
};
