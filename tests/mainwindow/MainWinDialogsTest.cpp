// The dialogs of which only one may exist: the close-type tables, a dialog
// asked for twice raising or keeping the first, the settlement dialogs
// excluding each other with the warning box (SettlementDialogs, with a fake
// settlement area), the single-dialog base's one registry entry and close
// path, and the main window's one-time-URL queue running its blocks one
// after the other off the GUI thread.
#include <QApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

#include "WebService/dto/PositionSearchDtos.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainWinDialogs.h"
#include "mainwindow/api/SettlementDialogs.h"
#include "mainwindow/api/SingleDialog.h"
#include "platform/MainThread.h"

namespace {

using Start = SettlementDialogs::CloseOrderStart;

SettlementRequests::PositionRow position(const char *id)
{
    auto p = std::make_shared<PositionSearchDtos>();
    p->positionId = QLatin1String(id);
    return p;
}

// A fake settlement area: its makers write down what they make, its warning
// box is counted.
class FakeSettlement : public SettlementDialogs
{
public:
    QStringList made;
    Start lastStart;
    int warnings = 0;
    std::vector<std::unique_ptr<SingleDialog>> windows;

protected:
    SingleDialog *makeCloseOrder(const PositionRow &p, const Start &start, QWidget *) override
    {
        made << QStringLiteral("close ") + p->positionId.value_or(QString());
        lastStart = start;
        return make();
    }
    SingleDialog *makeCloseOrderFromPosition(const PositionList &, QWidget *, int) override
    {
        made << QStringLiteral("several");
        return make();
    }
    SingleDialog *makePackageCloseOrder(const QString &code, const QString &side, const PositionList &, const RateRow &,
                                   const Start &, QWidget *, bool) override
    {
        made << QStringLiteral("package %1 %2").arg(code, side);
        return make();
    }
    SingleDialog *makeAllCloseOrder(QWidget *) override
    {
        made << QStringLiteral("all");
        return make();
    }
    void showWarningSmallBox(const QString &, const QString &, QWidget *) override { ++warnings; }

private:
    // Not registered: the rules here are the family's, not the registry's.
    SingleDialog *make()
    {
        windows.push_back(std::make_unique<SingleDialog>(WindowClass::OtherWindow));
        windows.back()->resize(100, 80);
        return windows.back().get();
    }
};

class MainWinDialogsTest : public ::testing::Test
{
protected:
    MainWinDialogsTest()
        : oneTimeQueue(&mainWindow)
    {
    }

    QWidget mainWindow;
    FakeSettlement dialogs;
    MainWinDialogs oneTimeQueue;
    QStringList &made = dialogs.made;
    Start &lastStart = dialogs.lastStart;
    int &warnings = dialogs.warnings;
};

} // namespace

TEST_F(MainWinDialogsTest, TheCloseTypeChoosesTheStartingPage)
{
    SettlementDialogs::InitialValues streaming;
    streaming.closeMethod = 0;
    streaming.closeExeType = 100;
    SettlementDialogs::InitialValues timed;
    timed.closeExeType = 11;
    const struct
    {
        int closeType;
        SettlementDialogs::InitialValues initial;
        qint64 singleType, singleExec;
        bool trigger;
        qint64 packageType, packageExec;
    } cases[] = {
        {0, streaming, 2, 100, false, 2, 100},  // the streaming page in both
        {0, timed, 3, 11, false, 0, 11},
        {6, streaming, 3, 10, false, 0, 10},    // time-specified page only in the single dialog
        {10, streaming, 0, 2, true, 0, 14},
        {12, streaming, 0, 9, true, 0, 16},
        {9, timed, 1, 11, false, 1, 11},
        {13, timed, 3, 11, false, 0, 11},       // outside the table: the defaults
    };
    for (const auto &c : cases) {
        const Start single = SettlementDialogs::closeOrderStart(c.closeType, c.initial);
        const Start package = SettlementDialogs::packageCloseOrderStart(c.closeType, c.initial);
        EXPECT_EQ(single.orderTypeValue, c.singleType) << c.closeType;
        EXPECT_EQ(single.excutionConditionValue, c.singleExec) << c.closeType;
        EXPECT_EQ(single.isTriggerMode, c.trigger) << c.closeType;
        EXPECT_EQ(package.orderTypeValue, c.packageType) << c.closeType;
        EXPECT_EQ(package.excutionConditionValue, c.packageExec) << c.closeType;
    }
}

TEST_F(MainWinDialogsTest, ADialogAskedForTwiceKeepsOrRaisesTheFirst)
{
    OrderSettings::resetSharedInstanceForTesting();
    // The same position twice: no warning, no second dialog.
    dialogs.openCloseOrderWithType(1, position("P1"), &mainWindow);
    dialogs.openCloseOrderWithType(1, position("P1"), &mainWindow);
    EXPECT_EQ(made, QStringList{"close P1"});
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(lastStart.excutionConditionValue, 1);
    // Another position: the warning, the open dialog keeps its position.
    QWidget *first = dialogs.closeOrderDialog();
    dialogs.openCloseOrderWithType(1, position("P2"), &mainWindow);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(dialogs.closeOrderDialog(), first);
    // The settle-several dialog is excluded while it is open, and back.
    dialogs.showCloseOrderFromPosition({position("P3")}, &mainWindow, 1);
    EXPECT_EQ(warnings, 2);
    first->close();
    dialogs.showCloseOrderFromPosition({position("P3")}, &mainWindow, 1);
    dialogs.openCloseOrderWithType(1, position("P2"), &mainWindow);
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(made, (QStringList{"close P1", "several"}));

    // The package dialog: the same pair and side comes to the front, another warns.
    dialogs.showPackageCloseOrderDlg("1", "2", {position("P4")}, nullptr, 0, &mainWindow, true);
    QWidget *package = dialogs.packCloseOrderDlg();
    package->lower();
    dialogs.showPackageCloseOrderDlg("1", "2", {position("P4")}, nullptr, 0, &mainWindow, true);
    dialogs.showPackageCloseOrderDlg("1", "1", {position("P4")}, nullptr, 0, &mainWindow, true);
    EXPECT_EQ(warnings, 4);
    EXPECT_EQ(dialogs.packCloseOrderDlg(), package);

    // Settle-all: one at a time, a new one once the first is closed.
    dialogs.showAllCloseOrderDlg(&mainWindow);
    dialogs.showAllCloseOrderDlg(&mainWindow);
    dialogs.allCloseOrerDlgCtrl()->close();
    dialogs.showAllCloseOrderDlg(&mainWindow);
    EXPECT_EQ(made.count(QStringLiteral("all")), 2);
    OrderSettings::resetSharedInstanceForTesting();
}

TEST_F(MainWinDialogsTest, TheOneTimeRequestsRunOneAfterTheOtherOffTheGuiThread)
{
    std::mutex m;
    QStringList order;
    std::atomic<int> onGui{0};
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    for (int i = 0; i < 5; ++i)
        oneTimeQueue.getOneTimeServiceWithBlock([&, i] {
            if (running.fetch_add(1) != 0)
                overlapped = true;
            onGui += platform::isMainThread();
            QThread::yieldCurrentThread();
            {
                std::lock_guard<std::mutex> l(m);
                order << QString::number(i);
            }
            running.fetch_sub(1);
        });
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> l(m);
        return order.size() == 5;
    }, 5000));
    EXPECT_EQ(order, (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(onGui, 0);
}

// The single-dialog base: one of its class in the window registry, found
// there while open; a second is refused; closing takes it out at once.
TEST(SingleDialogTest, OneOfAClassIsRegisteredUntilItCloses)
{
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    auto *first = new SingleDialog(WindowClass::AllCloseOrder);
    ASSERT_TRUE(first->registerDialog());
    EXPECT_EQ(SingleDialog::openDialogOf(WindowClass::AllCloseOrder), first);
    SingleDialog second(WindowClass::AllCloseOrder);
    EXPECT_FALSE(second.registerDialog());
    EXPECT_EQ(second.pushAdapter(), nullptr);

    QPointer<SingleDialog> shown = first;
    first->showModeless(&parent);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->belowWindow(), &parent);
    first->close();
    EXPECT_EQ(SingleDialog::openDialogOf(WindowClass::AllCloseOrder), nullptr);
    // Modeless, it is deleted once closed.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown.isNull();
    }));
    // Now another of the class may open.
    EXPECT_TRUE(second.registerDialog());
    EXPECT_EQ(SingleDialog::openDialogOf(WindowClass::AllCloseOrder), &second);
    second.done(0);
    EXPECT_TRUE(second.isClosed());
    EXPECT_EQ(SingleDialog::openDialogOf(WindowClass::AllCloseOrder), nullptr);
}
