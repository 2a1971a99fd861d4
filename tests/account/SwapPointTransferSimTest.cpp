// The swap-point transfer against the local trading service, opened as the
// position list opens it (the account family): the two open positions of
// demo01 transferred with the amounts as edited; the checks run with the
// confirmation on and with it off; a refusal keeps the rows; a reply that
// is lost is not sent again and the rows show the swap as it now stands; a
// refresh keeps the ticks, resets the amounts and drops positions gone.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "account/AccountWindows.h"
#include "account/SwapPointTransferConfirmCtrl.h"
#include "account/SwapPointTransferCtrl.h"
#include "account/SwapTextStepperView.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"

using namespace accounttest;

namespace {

// Used both to set the faults and to count what was sent; refused and lost requests count too.
const QString kTransfer = QStringLiteral("swapTransferService/executeSwapTransfer");

class SwapPointTransferSimTest : public AccountSimTest<SwapPointTransferSimTest>
{
protected:
    void TearDown() override
    {
        answers.clear();
        // Null when the test opened no window or it has already gone, and then there is nothing to
        // close.
        if (QWidget *w = windows().swapPointTransferDlgCtrl()) {
            // A call still open could deliver its reply to a window being closed, so the calls run
            // out first.
            ASSERT_TRUE(waitFor([] { return accountservice::activeCount() == 0; }));
            w->close();
        }
        // Lets the event loop deal with what closing left pending before the base takes its own
        // things down.
        processMainEvents(20);
        AccountSimTest::TearDown();
    }
    static AccountWindows &windows() { return AccountWindows::accountRequestsAnswer(); }
    // The window for every open position, as the position list asks for it.
    SwapPointTransferCtrl *open()
    {
        const DataProvider::PositionList positions = session.cache.getSoftArrPositionListForUpdatingUI();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Callers therefore check the returned pointer themselves.
        EXPECT_EQ(positions.size(), 2);
        windows().showSwapPointTransferDlg(positions, QString(), QString(), session.mainWindow.get(), 1);
        // Gives null for a window of another class as well as for none.
        auto *w = qobject_cast<SwapPointTransferCtrl *>(windows().swapPointTransferDlgCtrl());
        EXPECT_NE(w, nullptr);
        if (w) {
            // The tests send keys and clicks, so the window has to be on screen before they start.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    // Goes through key events as a user's edit does, so the editor's own handling of input takes
    // part. Selecting everything first makes the first key replace the old amount; otherwise the
    // digits would be added to it.
    static void type(SwapTextStepperView *editor, const QString &amount)
    {
        editor->textField()->setFocus();
        editor->textField()->selectAll();
        QTest::keyClicks(editor->textField(), amount);
    }
    // A missing array or row gives an empty object, so a wrong request shows up as a failed
    // comparison and not as a crash.
    static QJsonObject sentRow(const QJsonObject &body, int i)
    {
        return body.value(QStringLiteral("swapTransferPositionDtos")).toArray().at(i).toObject();
    }
};

} // namespace

TEST_F(SwapPointTransferSimTest, TwoPositionsAreTransferredWithTheirAmountsAsEdited)
{
    EXPECT_TRUE(windows().canShowSwapPointTransferDlg());
    SwapPointTransferCtrl *w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->dataList().size(), 2);
    // Added up from the rows themselves, so the totals are checked against whatever swap the
    // positions hold.
    qint64 sum = 0;
    for (const SwapPointTransferModel &row : w->dataList()) {
        EXPECT_TRUE(row.check) << "every row starts ticked";
        EXPECT_EQ(row.transferAmount, textOrEmpty(row.openSwapProfitLoss));
        ASSERT_NE(row.viewCtrl, nullptr);
        EXPECT_EQ(row.viewCtrl->swapPoint(), leadingInt64(row.openSwapProfitLoss)) << "the bound: the swap shown";
        sum += leadingInt64(row.openSwapProfitLoss);
    }
    EXPECT_EQ(w->totalTransferPos(), 2);
    EXPECT_EQ(w->totalTransferAmount(), sum);
    // A second opening while it is on screen is ignored.
    windows().showSwapPointTransferDlg({}, QString(), QString(), session.mainWindow.get(), 1);
    // The ignored call passed an empty list, so the rows used below also depend on it having had
    // no effect.
    EXPECT_EQ(windows().swapPointTransferDlgCtrl(), w);

    // A copy taken before the edits: it keeps the original swap and id, while its editor pointer
    // still leads to the live row.
    const SwapPointTransferModel first = w->dataList().at(0);
    const QString secondAmount = w->dataList().at(1).transferAmount;
    const qint64 swap = leadingInt64(first.openSwapProfitLoss);
    // Makes the half at least 1 and different from the whole. With a swap of 3, typing 30 gives 3
    // and the half is 1.
    ASSERT_GT(swap, 2);
    type(first.viewCtrl, QString::number(swap * 10));
    EXPECT_EQ(w->dataList().at(0).transferAmount, QString::number(swap)) << "above the swap: the swap";
    type(first.viewCtrl, QString::number(swap / 2));
    EXPECT_EQ(w->dataList().at(0).transferAmount, QString::number(swap / 2));
    // Only the first row has changed. With swaps of 7 and 5 the sum is 12, the half of 7 is 3 and
    // the total becomes 8.
    EXPECT_EQ(w->totalTransferAmount(), sum - swap + swap / 2);

    bool confirmed = false;
    answers.on<SwapPointTransferConfirmCtrl>([&confirmed](SwapPointTransferConfirmCtrl *d) {
        confirmed = d->dataList().size() == 2;
        QTimer::singleShot(0, d, [d] { d->pushTransferButton(); });
    });
    // Becomes null if closing destroys the window, so the wait below does not touch a deleted
    // object.
    QPointer<SwapPointTransferCtrl> alive(w);
    w->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] { return !alive || !alive->isVisible(); }));
    EXPECT_TRUE(confirmed);
    ASSERT_EQ(session.countOf(kTransfer), 1);
    const QJsonObject body = session.requestsTo(kTransfer).at(0);
    // The rows go out in the order of the table, so index 0 is the edited position and index 1 the
    // one left alone.
    EXPECT_EQ(sentRow(body, 0).value(QStringLiteral("positionId")).toString(), textOrEmpty(first.positionId));
    EXPECT_EQ(sentRow(body, 0).value(QStringLiteral("swapTransferAmount")).toString(), QString::number(swap / 2));
    EXPECT_EQ(sentRow(body, 1).value(QStringLiteral("swapTransferAmount")).toString(), secondAmount);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "success closes without a message";
}

// The checks run whether or not the confirmation comes; the box decides
// only whether it does.
TEST_F(SwapPointTransferSimTest, TheChecksRunWithTheConfirmationOnAndOff)
{
    for (bool confirming : {true, false}) {
        SCOPED_TRACE(confirming ? "confirmation on" : "confirmation off");
        SwapPointTransferCtrl *w = open();
        ASSERT_NE(w, nullptr);
        w->cbDisplayConfirm()->setChecked(confirming);
        boxes.clear();
        // With no row ticked, Confirm must stop at the selection message.
        w->deSelectAllButton()->click();
        w->confirmButton()->click();
        ASSERT_TRUE(waitFor([&] { return boxes.boxes().size() == 1; }));
        EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("Swap_Alert_Select_Position")));
        // The ticks have to be back, or the selection message would come again before the amount
        // is looked at. The zero goes into the second row while the first stays valid, so checking
        // just the first row would not be enough.
        w->selectAllButton()->click();
        type(w->dataList().at(1).viewCtrl, QStringLiteral("0"));
        w->confirmButton()->click();
        // The boxes are not cleared between the two refusals, so the second makes the count 2.
        ASSERT_TRUE(waitFor([&] { return boxes.boxes().size() == 2; }));
        EXPECT_EQ(boxes.boxes().at(1).message, localizedString(QStringLiteral("Swap_Alert_Amount_Not_Zero")));
        EXPECT_EQ(boxes.boxes().at(1).title, localizedString(QStringLiteral("Swap_alertTitle")));
        EXPECT_EQ(session.countOf(kTransfer), 0) << "nothing sent";
        EXPECT_TRUE(w->isVisible());
        // An opening is ignored while a window is on screen, so this one must be gone before the
        // next round asks for its own.
        w->close();
        processMainEvents(20);
    }
    // Without the confirmation a valid transfer goes out at once.
    SwapPointTransferCtrl *w = open();
    ASSERT_NE(w, nullptr);
    w->cbDisplayConfirm()->setChecked(false);
    QPointer<SwapPointTransferCtrl> alive(w);
    w->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] { return !alive || !alive->isVisible(); }));
    EXPECT_EQ(session.countOf(kTransfer), 1);
    // No handler is set in this test, and none was called upon either.
    EXPECT_EQ(answers.answered(), 0) << "no confirmation window";
}

TEST_F(SwapPointTransferSimTest, ARefusalKeepsTheRowsAndALostReplyShowsTheSwapAsItNowStands)
{
    SwapPointTransferCtrl *w = open();
    ASSERT_NE(w, nullptr);
    // Each click on Confirm below then sends its request directly.
    w->cbDisplayConfirm()->setChecked(false);
    session.fault(kTransfer, QStringLiteral("result"), QStringLiteral("WCDA_SWAP_0001"), 1, QStringLiteral("too much"));
    const QString amount = w->dataList().at(0).transferAmount;
    w->confirmButton()->click();
    // The box alone is not enough: the next click needs the transfer to be over.
    ASSERT_TRUE(waitFor([&] { return boxes.boxes().size() == 1 && !w->isTransferring(); }));
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("too much"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->dataList().size(), 2);
    EXPECT_EQ(w->dataList().at(0).transferAmount, amount);

    // A code the application reports itself: no second box.
    boxes.clear();
    // Set without a message text, unlike the refusal above.
    session.fault(kTransfer, QStringLiteral("result"), QStringLiteral("WCDA_COMMON_0003"));
    w->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] { return session.countOf(kTransfer) == 2 && !w->isTransferring(); }));
    // Gives a late box the time to appear before its absence is checked.
    processMainEvents(50);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // Lost: performed, not sent again, the positions read again.
    session.fault(kTransfer, QStringLiteral("lost"));
    // Opening may already have read the positions, so the test waits for the count to rise and not
    // for a fixed number.
    const int positionSearches =
        session.countOf(QStringLiteral("positionSearchService/getPositionInfomationByCondition"));
    w->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] {
        return session.countOf(QStringLiteral("positionSearchService/getPositionInfomationByCondition"))
            > positionSearches
            && accountservice::activeCount() == 0;
    }));
    processMainEvents(50);
    // The two refused requests and the lost one.
    EXPECT_EQ(session.countOf(kTransfer), 3) << "never sent twice";
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "no empty box";
    ASSERT_EQ(w->dataList().size(), 2);
    // Both rows went out with their full swap, the amount they start with, so nothing is left on
    // either.
    for (const SwapPointTransferModel &row : w->dataList())
        EXPECT_EQ(leadingInt64(row.openSwapProfitLoss), 0) << "transferred: the swap now";
}

TEST_F(SwapPointTransferSimTest, ARefreshKeepsTheTicksResetsTheAmountsAndDropsPositionsGone)
{
    SwapPointTransferCtrl *w = open();
    ASSERT_NE(w, nullptr);
    // Unticks the row that is about to disappear, while the row that stays keeps its tick.
    w->setChecked(0, false);
    // An amount other than the swap, so that the reset can be seen.
    type(w->dataList().at(1).viewCtrl, QStringLiteral("1"));
    const DataProvider::PositionList live = session.cache.getSoftArrPositionListForUpdatingUI();
    // The second position's swap moved; the first one is gone.
    auto moved = std::make_shared<PositionSearchDtos>(*live.at(1));
    moved->openSwapProfitLoss = QString::number(leadingInt64(moved->openSwapProfitLoss) + 100);
    // The remaining position moves from row 1 to row 0, so its tick has to be matched by position.
    // Taken over by row number, it would get the cleared tick of the position that is gone.
    w->refreshSwapPointData(DataProvider::PositionList{moved});
    ASSERT_EQ(w->dataList().size(), 1);
    EXPECT_EQ(w->dataList().at(0).positionId, moved->positionId);
    EXPECT_TRUE(w->dataList().at(0).check);
    // The new swap, not the 1 typed before: a swap of 300 would now show 400, and the editor's
    // bound moves with it.
    EXPECT_EQ(w->dataList().at(0).transferAmount, textOrEmpty(moved->openSwapProfitLoss));
    EXPECT_EQ(w->dataList().at(0).viewCtrl->swapPoint(), leadingInt64(moved->openSwapProfitLoss));
    EXPECT_EQ(w->totalTransferPos(), 1);
    w->refreshSwapPointData(DataProvider::PositionList{});
    EXPECT_TRUE(w->dataList().isEmpty()) << "an empty list empties the table";
}
