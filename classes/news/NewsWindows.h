#pragma once
// The news area's answer of the news family and its parts the application
// delegate installs: the notices window (opened from the main window's
// notice button, reloaded after each poll), the screen types of the news,
// swap-point list and trading-conditions screens, the news ticker for the
// main window's ticker strip, and the menu's web pages. GUI thread.
#include <QPointer>
#include <functional>
#include <memory>
#include "mainwindow/api/NewsRequests.h"
#include "news/NotificationCtrl.h"
#include "news/WebPages.h"

class NewsMarqueeViewCtrl;
class QWidget;

class NewsWindows : public NewsRequests
{
public:
    static NewsWindows &newsRequestsAnswer();

    // The notices window over the main window, not modal (made on first use
    // and kept); it reloads its lists when it opens. Returns at once.
    void showNotification() override;
    bool canShowNotification() const override { return true; }
    // After a poll (GUI thread): the open notices window takes the new lists.
    void reloadNotices();
    // Where the notices window takes its lists and the customer's name.
    void setNoticeDependencies(NotificationCtrl::Dependencies dependencies);
    NotificationCtrl *notificationCtrl() const { return m_notificationCtrl; }

    // The screen types 10 (news), 11 (swap points) and 12 (trading
    // conditions).
    static void registerScreenTypes();

    // The ticker, made once into the main window's strip (it runs while
    // the strip shows).
    NewsMarqueeViewCtrl *installNewsMarquee(QWidget *strip);

    // The menu's web pages (dependencies from the main window).
    void setWebPageDependencies(WebPages::Dependencies dependencies);
    WebPages *webPages() const { return m_webPages.get(); }

private:
    NotificationCtrl::Dependencies m_noticeDeps;
    QPointer<NotificationCtrl> m_notificationCtrl;
    std::unique_ptr<WebPages> m_webPages;
};
