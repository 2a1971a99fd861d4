#pragma once
// The main window's side of the notice poll. The session's poll
// (session/NoticePoll) ticks every 300 s on the load thread and calls the
// main window's getDataNotify, which runs startTimerGetNotification here on
// that thread: both notice lists are fetched again and compared by notice id
// with the lists the session holds; when something new has arrived the new
// lists are stored, the notices window is asked to reload, and the notice
// button blinks until the user clicks it. A failed fetch changes nothing.
// The click stops the blinking only; the poll goes on, and the next new
// notice makes the button blink again.
//
// Threads: startTimerGetNotification and updateValueWhenHasNewNotificationList
// run on the poll thread and only hand work to the GUI thread, never waiting
// for it; the blinking (changeBgColorNotification, startTimerChangeImage,
// updateImage, stopTimerGetNotification) runs on the GUI thread from a 0.5 s
// timer. The session's end releases a poll that is still waiting for the
// service (the poll thread's stop token cancels its request), and stopPolling
// (the logout) drops one: nothing such a poll finds is stored or shown.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <optional>
#include "WebService/dto/InformationDtos.h"
#include "platform/Types.h"

class QPushButton;
class WebService;

class MainWinNotices : public QObject
{
    Q_OBJECT
public:
    using NoticeList = QList<InformationDtos>;
    static constexpr int kBlinkIntervalMs = 500;

    struct Dependencies
    {
        WebService *service = nullptr;
        // The language of the display dates (0 Japanese).
        std::function<int()> languageType;
        // The session's held lists and their replacement (any thread).
        std::function<std::pair<std::optional<NoticeList>, std::optional<NoticeList>>()> heldLists;
        std::function<void(const NoticeList &company, const NoticeList &customer)> setHeldLists;
        // The notices window reloads its tables when it is open and visible
        // (GUI thread).
        std::function<void()> reloadNotices;
        // The button's status (1 normal, 2 blinking) as the main window keeps it.
        std::function<void(int status)> setStatusOfNotifyBtn;
    };

    // The notice button is the main window's (not owned).
    MainWinNotices(QPushButton *notificationBtn, Dependencies dependencies, QObject *parent = nullptr);
    ~MainWinNotices() override;

    // The session's held lists (the application delegate installs them
    // before the first poll).
    void setHeldLists(decltype(Dependencies::heldLists) get, decltype(Dependencies::setHeldLists) set)
    {
        m_deps.heldLists = std::move(get);
        m_deps.setHeldLists = std::move(set);
    }
    void setReloadNotices(std::function<void()> reload) { m_deps.reloadNotices = std::move(reload); }

    // ---- Poll thread ----
    // One poll.
    void startTimerGetNotification();
    // The lists are new: stored, the notices window reloads, the blinking starts.
    void updateValueWhenHasNewNotificationList(const NoticeList &company, const NoticeList &customer);
    // True when the new lists hold more entries than the held ones, or an id
    // the held list of the same kind lacks.
    static bool hasNewNotices(const NoticeList &newCompany, const NoticeList &newCustomer,
                              const std::optional<NoticeList> &heldCompany,
                              const std::optional<NoticeList> &heldCustomer);
    // Any thread (the session's end): no poll stores or shows anything from
    // now on, and the blinking stops.
    void stopPolling();

    // ---- GUI thread ----
    void changeBgColorNotification();
    void startTimerChangeImage();
    void updateImage();
    // Stops the blinking (the button's click, a new start).
    void stopTimerGetNotification();
    // Back to the normal images (after the click).
    void restoreNormalImages();
    // The held lists as the plain box shows them: the general notices, then
    // the personal ones under the customer's name, each notice its date and
    // headline on a line (at most kNoticesInBox a list).
    QString noticesText() const;
    static constexpr int kNoticesInBox = 10;
    // The held notices in a plain box over the window, for as long as no
    // notices window answers the button's click (GUI thread; returns when
    // the box is closed).
    void showNoticesInBox(QWidget *window);
    bool isBlinking() const { return m_timer.isActive(); }
    int countChangeColor() const { return m_countChangeColor; }
    bool needToChangeBgNotify() const { return m_needToChangeBgNotify.load(); }

private:
    // The session has stopped this poll (stopPolling, or the stop token of
    // the poll thread's cancel scope).
    bool pollIsStopped() const;
    void setImages(const QString &image, const std::optional<QString> &pressed);

    QPointer<QPushButton> m_button;
    Dependencies m_deps;
    std::atomic<bool> m_needToChangeBgNotify{false};
    std::atomic<bool> m_stopped{false};
    int m_countChangeColor = 0;
    QTimer m_timer;
};
