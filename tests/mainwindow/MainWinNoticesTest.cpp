// The main window's side of the notice poll: new notices found by id, the
// held lists replaced, the button blinking from the GUI thread when the poll
// thread finds something new, the click stopping it (and showing the
// notices), and the session's end dropping what a late poll finds.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"

#include "MainWindowFixture.h"
#include "core/LocalizedText.h"
#include "mainwindow/MainWinNotices.h"
#include "mainwindow/api/NewsRequests.h"
#include "platform/MainThread.h"
#include "ui/dialogs/AlertDlgCtrl.h"

namespace {

InformationDtos notice(const char *id)
{
    InformationDtos n;
    n.informationId = QLatin1String(id);
    return n;
}

MainWinNotices::NoticeList list(std::initializer_list<const char *> ids)
{
    MainWinNotices::NoticeList out;
    for (const char *id : ids)
        out.append(notice(id));
    return out;
}

} // namespace

TEST(MainWinNoticesTest, NewNoticesAreFoundByIdAndCount)
{
    using L = MainWinNotices::NoticeList;
    const struct
    {
        const char *what;
        L company, customer;
        std::optional<L> heldCompany, heldCustomer;
        bool fresh;
    } cases[] = {
        {"the same notices again", list({"1", "2"}), list({"9"}), list({"1", "2"}), list({"9"}), false},
        {"a notice removed", list({"2"}), list({"9"}), list({"1", "2"}), list({"9"}), false},
        {"one replaced by a new one", list({"1", "3"}), list({"9"}), list({"1", "2"}), list({"9"}), true},
        {"a new personal notice", list({"1"}), list({"9", "8"}), list({"1"}), list({"9"}), true},
        {"both empty, nothing held", L(), L(), std::nullopt, std::nullopt, false},
        {"the first notices", list({"1"}), L(), std::nullopt, std::nullopt, true},
        // Ids are compared within their own kind.
        {"an id known only as the other kind", list({"9"}), list({"9"}), list({"1"}), list({"9"}), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWinNotices::hasNewNotices(c.company, c.customer, c.heldCompany, c.heldCustomer), c.fresh)
            << c.what;
}

TEST(MainWinNoticesTest, NewNoticesMakeTheButtonBlinkUntilItIsClicked)
{
    QPushButton button;
    int status = 1;
    int reloads = 0;
    std::pair<MainWinNotices::NoticeList, MainWinNotices::NoticeList> stored;
    MainWinNotices::Dependencies deps;
    deps.setHeldLists = [&](const MainWinNotices::NoticeList &a, const MainWinNotices::NoticeList &b) {
        stored = {a, b};
    };
    deps.reloadNotices = [&] { ++reloads; };
    deps.setStatusOfNotifyBtn = [&](int s) { status = s; };
    MainWinNotices notices(&button, deps);

    // Without new notices the blinking does not start.
    notices.changeBgColorNotification();
    EXPECT_FALSE(notices.isBlinking());

    // As the poll thread hands them over: it does not wait for the GUI thread.
    runOnWorker([&] { notices.updateValueWhenHasNewNotificationList(list({"1"}), list({"2"})); });
    EXPECT_EQ(stored.first.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.isBlinking(); }, 5000));
    EXPECT_EQ(status, 2);
    EXPECT_EQ(reloads, 1);
    // Lit at the start, then alternating every half second.
    EXPECT_EQ(button.property("noticeImage").toString(), QStringLiteral("button_oshirase_on"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.countChangeColor() >= 2; }, 5000));
    notices.startTimerChangeImage();
    const int step = notices.countChangeColor();
    EXPECT_EQ(button.property("noticeImage").toString(),
              step % 2 ? QStringLiteral("button_oshirase") : QStringLiteral("button_oshirase_on"));

    // The click stops it at once, whatever the step.
    notices.stopTimerGetNotification();
    notices.restoreNormalImages();
    EXPECT_FALSE(notices.isBlinking());
    EXPECT_EQ(button.property("noticeImage").toString(), QStringLiteral("button_oshirase"));

    // A further find restarts from step 0.
    runOnWorker([&] { notices.updateValueWhenHasNewNotificationList(list({"1", "3"}), list({"2"})); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.isBlinking(); }, 5000));
    EXPECT_LE(notices.countChangeColor(), 1);
    notices.stopTimerGetNotification();
}

TEST(MainWinNoticesTest, TheSessionsEndStopsTheBlinkingAndALatePollStoresAndShowsNothing)
{
    QPushButton button;
    int stores = 0;
    MainWinNotices::Dependencies deps;
    deps.setHeldLists = [&](const MainWinNotices::NoticeList &, const MainWinNotices::NoticeList &) { ++stores; };
    MainWinNotices notices(&button, deps);
    // Blinking when the session ends (from the thread that stops the push).
    notices.updateValueWhenHasNewNotificationList(list({"1"}), list({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.isBlinking(); }, 5000));
    stores = 0;
    runOnWorker([&] { notices.stopPolling(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.isBlinking(); }, 5000));
    runOnWorker([&] {
        notices.startTimerGetNotification();
        notices.updateValueWhenHasNewNotificationList(list({"1"}), list({}));
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(stores, 0);
    EXPECT_FALSE(notices.isBlinking());
}

// The notice button of the main window: its click stops the blinking but not
// the poll, so a later find blinks again; while no notices window answers,
// the held notices are shown in a plain box.
TEST(MainWinNoticesTest, TheButtonsClickShowsTheNoticesAndLaterNoticesBlinkAgain)
{
    tabtest::MainWindowFixture fixture;
    MainWinCtr &window = fixture.window;
    MainWinNotices *notices = window.notices();
    ASSERT_NE(notices, nullptr);
    MainWinNotices::NoticeList company = list({"1"});
    company[0].displayStartDateTime = QStringLiteral("2024/05/01 09:00");
    company[0].headLine = QStringLiteral("Year-end trading hours");
    std::pair<MainWinNotices::NoticeList, MainWinNotices::NoticeList> held;
    notices->setHeldLists([&] { return std::make_pair(std::optional(held.first), std::optional(held.second)); },
                          [&](const MainWinNotices::NoticeList &a, const MainWinNotices::NoticeList &b) {
                              held = {a, b};
                          });
    auto *button = window.findChild<QPushButton *>(QStringLiteral("notificationBtn"));
    ASSERT_NE(button, nullptr);

    // Closes each plain box as it comes up, keeping its texts.
    QStringList shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<AlertDlgCtrl *>(w); box && box->isVisible()) {
                shown << box->lcAlertTitle() + u'|' + box->lcAlertMesage();
                box->actOk();
            }
    });
    watcher.start(10);

    runOnWorker([&] { notices->updateValueWhenHasNewNotificationList(company, {}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices->isBlinking(); }, 5000));
    EXPECT_EQ(window.statusOfNotifyBtn(), 2);
    button->click();
    EXPECT_FALSE(notices->isBlinking());
    EXPECT_EQ(window.statusOfNotifyBtn(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(localizedString(QStringLiteral("NT_Window_title")) + u'|'));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("2024/05/01 09:00  Year-end trading hours")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(localizedString(QStringLiteral("NT_No_Notices")))) << shown[0].toStdString();

    // The poll goes on: its next find makes the button blink again.
    company.append(notice("2"));
    runOnWorker([&] { notices->updateValueWhenHasNewNotificationList(company, list({"7"})); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices->isBlinking(); }, 5000));
    EXPECT_EQ(held.first.size(), 2);

    // Once a notices window answers, the click opens it and no box is shown.
    struct NoticesWindow : NewsRequests
    {
        void showNotification() override { ++opened; }
        bool canShowNotification() const override { return true; }
        int opened = 0;
    } news;
    setNewsRequests(&news);
    const int &opened = news.opened;
    shown.clear();
    button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened == 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(notices->isBlinking());
    setNewsRequests(nullptr);
}
