#include "news/NewsWindows.h"

#include <QApplication>
#include <QVBoxLayout>
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/ShellRequests.h"
#include "news/NewsListViewCtr.h"
#include "news/NewsMarqueeViewCtrl.h"
#include "news/OperationCalendarViewCtrl.h"
#include "news/TradeConditionListViewCtr.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/WindowHelpers.h"

NewsWindows &NewsWindows::newsRequestsAnswer()
{
    static NewsWindows answer;
    return answer;
}

void NewsWindows::setNoticeDependencies(NotificationCtrl::Dependencies dependencies)
{
    m_noticeDeps = std::move(dependencies);
}

void NewsWindows::showNotification()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_notificationCtrl && m_notificationCtrl->isVisible()) {
        m_notificationCtrl->raise();
        return;
    }
    QWidget *mainWindow = shellRequests().window();
    if (!m_notificationCtrl)
        m_notificationCtrl = new NotificationCtrl(m_noticeDeps, mainWindow);
    m_notificationCtrl->reloadData();
    if (mainWindow) {
        const QRect over = mainWindow->frameGeometry();
        m_notificationCtrl->move(over.center() - m_notificationCtrl->rect().center());
    }
    // Not modal and not taking the focus: the main window opens it at its
    // start as well, and the trader goes on trading (and the main window's
    // shortcuts keep working) while the notices are open.
    m_notificationCtrl->setModal(false);
    m_notificationCtrl->setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget *active = QApplication::activeWindow();
    m_notificationCtrl->show();
    m_notificationCtrl->raise();
    // Platforms that activate every window shown: the focus goes back.
    if (mainWindow && (active == mainWindow || !active))
        mainWindow->activateWindow();
}

void NewsWindows::reloadNotices()
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (m_notificationCtrl && m_notificationCtrl->isVisible())
        m_notificationCtrl->reloadData();
}

void NewsWindows::setWebPageDependencies(WebPages::Dependencies dependencies)
{
    m_webPages = std::make_unique<WebPages>(std::move(dependencies));
}

NewsMarqueeViewCtrl *NewsWindows::installNewsMarquee(QWidget *strip)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (!strip)
        return nullptr;
    if (auto *existing = strip->findChild<NewsMarqueeViewCtrl *>())
        return existing;
    auto *marquee = new NewsMarqueeViewCtrl(strip);
    auto *layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(marquee);
    // The passes run from the first show (hidden strips keep them going).
    marquee->runAnimation(true);
    return marquee;
}

void NewsWindows::registerScreenTypes()
{
    ScreenTypes::registerScreenFactory(NewsListViewCtr::kScreenType, [] { return new NewsListViewCtr(); });
    ScreenTypes::registerScreenFactory(OperationCalendarViewCtrl::kScreenType,
                                       [] { return new OperationCalendarViewCtrl(); });
    ScreenTypes::registerScreenFactory(TradeConditionListViewCtr::kScreenType,
                                       [] { return new TradeConditionListViewCtr(); });
}
