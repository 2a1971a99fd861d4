/*
 * Carries a notice poll from the fetch to a blinking button, in two halves joined by a posted
 * call. The poll half fetches both lists, decides whether they bring anything new and stores them;
 * the GUI half then swaps the button's images from a timer. Two atomic flags pass between them:
 * one says that a poll found something, the other that polling has ended, and the latter is tested
 * again after the fetches and in the posted call because a stop can come in between. Once set it
 * is not cleared, so a stopped object stays stopped. Callbacks may be unset and are tested before
 * use.
 */
#include "mainwindow/MainWinNotices.h"
#include <QIcon>
#include <QPushButton>
#include <QSet>
#include "WebService/ConnectionUtils.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/LocalizedText.h"
#include "mainwindow/MainWindowImages.h"
#include "platform/Cancellation.h"
#include "platform/MainThread.h"
#include "session/InitialDataLoader.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ThemeUtils.h"

MainWinNotices::MainWinNotices(QPushButton *notificationBtn, Dependencies dependencies, QObject *parent)
    : QObject(parent), m_button(notificationBtn), m_deps(std::move(dependencies))
{
    // The timer is only prepared here; changeBgColorNotification starts it.
    m_timer.setInterval(kBlinkIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { startTimerChangeImage(); });
}

MainWinNotices::~MainWinNotices()
{
    m_stopped = true;
}

void MainWinNotices::stopPolling()
{
    // The flag goes up before the timer is stopped: a changeBgColorNotification already posted but
    // not yet run then returns at its test instead of starting the timer again.
    m_stopped = true;
    if (platform::isMainThread())
        stopTimerGetNotification();
    else
        platform::runOnMain(this, [this] { stopTimerGetNotification(); });
}

bool MainWinNotices::hasNewNotices(const NoticeList &newCompany, const NoticeList &newCustomer,
                                   const std::optional<NoticeList> &heldCompany,
                                   const std::optional<NoticeList> &heldCustomer)
{
    const auto newIn = [](const NoticeList &fresh, const std::optional<NoticeList> &held) {
        // A list not held yet counts as empty, so a first notice is new while an empty first reply
        // is not.
        const qsizetype heldCount = held ? held->size() : 0;
        if (fresh.size() > heldCount)
            return true;
        // The ids matter when the count has not grown. Held A, B against fresh B, C has the same
        // size, but C is unknown, so true; fresh B alone gives false.
        QSet<QString> known;
        if (held)
            for (const InformationDtos &notice : *held)
                if (notice.informationId)
                    known.insert(*notice.informationId);
        // A notice without an id cannot be matched with a held one and therefore counts as new at
        // each poll that brings it.
        for (const InformationDtos &notice : fresh)
            if (!notice.informationId || !known.contains(*notice.informationId))
                return true;
        return false;
    };
    return newIn(newCompany, heldCompany) || newIn(newCustomer, heldCustomer);
}

bool MainWinNotices::pollIsStopped() const
{
    return m_stopped || platform::currentStopToken().stop_requested();
}

void MainWinNotices::startTimerGetNotification()
{
    // Lowered until this poll finds something. A blinking already under way goes on, since it
    // depends on the timer and not on this flag.
    m_needToChangeBgNotify = false;
    if (pollIsStopped() || !m_deps.service)
        return;
    const int language = m_deps.languageType ? m_deps.languageType() : 0;
    // Index 0 holds the company notices, 1 the customer's. Both fetches must succeed before
    // anything is compared, so a failure of the second discards the first as well.
    NoticeList lists[2];
    for (int customer = 0; customer < 2; ++customer) {
        NSCustomResult errorMsg;
        const auto found = InitialDataLoader::searchNotices(*m_deps.service, customer == 1, language, errorMsg,
                                                            ConnectionUtils::heartBeatRequestId);
        // Anything but "OK" (a missing result, as after a cancelled request,
        // included): nothing changes. A reply that beat the session's stop
        // is dropped as well.
        if (!found || !errorMsg.result || *errorMsg.result != QLatin1String("OK") || pollIsStopped())
            return;
        // An "OK" reply without a list is taken as an empty list, not as a failure.
        lists[customer] = found->value_or(NoticeList());
    }
    const auto held = m_deps.heldLists ? m_deps.heldLists()
                                       : std::pair<std::optional<NoticeList>, std::optional<NoticeList>>();
    // Lists without news are stored too, so withdrawn notices disappear: held A, B and fresh A
    // leaves A held, without blinking.
    if (hasNewNotices(lists[0], lists[1], held.first, held.second))
        updateValueWhenHasNewNotificationList(lists[0], lists[1]);
    else if (m_deps.setHeldLists)
        m_deps.setHeldLists(lists[0], lists[1]);
}

void MainWinNotices::updateValueWhenHasNewNotificationList(const NoticeList &company, const NoticeList &customer)
{
    if (pollIsStopped())
        return;
    if (m_deps.setHeldLists)
        m_deps.setHeldLists(company, customer);
    // Raised before the call is posted, because changeBgColorNotification does nothing while it is
    // down.
    m_needToChangeBgNotify = true;
    // The poll thread does not wait for the window.
    platform::runOnMain(this, [this] {
        if (m_deps.reloadNotices)
            m_deps.reloadNotices();
        changeBgColorNotification();
    });
}

void MainWinNotices::changeBgColorNotification()
{
    if (!m_needToChangeBgNotify || m_stopped)
        return;
    // A blinking already running starts over: with the count back at 0 and the lit image set, the
    // next tick is again the first dark one.
    stopTimerGetNotification();
    m_countChangeColor = 0;
    setImages(QStringLiteral("button_oshirase_on"), QStringLiteral("button_oshirase_on_click"));
    if (m_deps.setStatusOfNotifyBtn)
        m_deps.setStatusOfNotifyBtn(2);
    m_timer.start();
}

void MainWinNotices::startTimerChangeImage()
{
    ++m_countChangeColor;
    updateImage();
}

// No pressed image is passed, so the one named when the blinking began stays through the ticks.
// Count 1 shows the dark image, 2 the lit one.
void MainWinNotices::updateImage()
{
    // Lit at the start, dark after the first half second, and so on.
    setImages(m_countChangeColor % 2 ? QStringLiteral("button_oshirase") : QStringLiteral("button_oshirase_on"),
              std::nullopt);
}

void MainWinNotices::stopTimerGetNotification()
{
    m_timer.stop();
}

void MainWinNotices::restoreNormalImages()
{
    setImages(QStringLiteral("button_oshirase"), QStringLiteral("button_oshirase_click"));
}

QString MainWinNotices::noticesText() const
{
    const auto held =
        m_deps.heldLists ? m_deps.heldLists() : std::pair<std::optional<NoticeList>, std::optional<NoticeList>>();
    const auto section = [](const QString &title, const std::optional<NoticeList> &list) {
        QStringList lines{title};
        const NoticeList notices = list.value_or(NoticeList());
        if (notices.isEmpty())
            lines << localizedString(QStringLiteral("NT_No_Notices"));
        // With 12 notices ten lines and an ellipsis appear; with exactly 10 there is no ellipsis.
        for (qsizetype i = 0; i < std::min<qsizetype>(notices.size(), kNoticesInBox); ++i)
            lines << QStringLiteral("%1  %2").arg(notices[i].displayStartDateTime.value_or(QString()),
                                                  notices[i].headLine.value_or(QString()));
        if (notices.size() > kNoticesInBox)
            lines << QStringLiteral("\u2026");
        return lines.join(QLatin1Char('\n'));
    };
    const std::optional<UserInfoDto> user = m_deps.service ? m_deps.service->mUserInfo() : std::nullopt;
    const QString name = user ? user->customerName.value_or(QString()).trimmed() : QString();
    QString personal = name + localizedString(QStringLiteral("NT_Personal_Noti"));
    // Without a name the text that follows it stands alone.
    while (name.isEmpty() && !personal.isEmpty() && !personal.front().isLetterOrNumber())
        personal.remove(0, 1);
    return section(localizedString(QStringLiteral("NT_Member_Noti")), held.first) + QStringLiteral("\n\n")
        + section(personal, held.second);
}

void MainWinNotices::showNoticesInBox(QWidget *window)
{
    AlertDlgCtrl box(localizedString(QStringLiteral("NT_Window_title")), noticesText());
    box.showAlertWindow(window);
}

void MainWinNotices::setImages(const QString &image, const std::optional<QString> &pressed)
{
    // The button belongs to the window; the QPointer reads null once it has been deleted.
    if (!m_button)
        return;
    // The pressed image stays until it is named again.
    if (pressed)
        m_button->setProperty("noticePressedImage", *pressed);
    const QPixmap shown = mainWindowImage(themePrefixedName(image));
    QIcon icon(shown);
    const QString pressedName = m_button->property("noticePressedImage").toString();
    if (!pressedName.isEmpty())
        icon.addPixmap(mainWindowImage(themePrefixedName(pressedName)), QIcon::Active, QIcon::On);
    m_button->setIcon(icon);
    m_button->setIconSize(shown.size());
    // The names are kept without the theme prefix, which is put on anew at each call and so
    // follows the theme of that moment.
    m_button->setProperty("noticeImage", image);
}
