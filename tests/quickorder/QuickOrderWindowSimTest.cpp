// The quick-order windows against the local trading service: opening
// (through the family, at most three across the layouts, with their menu
// tags), one-click orders with the execution pushed before or after the
// reply, settle-all and close-and-reverse end to end, closing while a reply
// is on its way, the pair grid, the scale and the restore at the next start.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "QuickOrderSimSession.h"
#include "core/LocalizedText.h"
#include "core/settings/UserSetting.h"
#include "platform/KeyedArchive.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "platform/Format.h"
#include "quickorder/QuickOrderHorizontalWinCtrl.h"
#include "quickorder/QuickOrderLargeWinCtrl.h"
#include "quickorder/QuickOrderWinCtrl.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "support/Wait.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using namespace qotest;

namespace {

// Expected titles and messages are looked up by key, so the tests compare with the same localized
// wording the windows show and hold no copy of it. The key is read as Latin-1.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Two ways to open a window: open() for tests that name a pair, a lot and one of two layouts, and
// everyLayout() for tests that run the same steps on all three. The session, the main window and
// helpers such as openWindow() and closeAll() come from the base fixture.
class QuickOrderWindowSimTest : public QuickOrderWindowsTest<QuickOrderWindowSimTest>
{
protected:
    // A standard window (or a horizontal one) on the pair, showing its rate.
    QuickOrderWindow *open(const QString &pair, int lot, bool horizontal = false)
    {
        // The cast gives both branches of the conditional one type, QuickOrderWindow; the other
        // pointer then converts to it.
        return horizontal ? static_cast<QuickOrderWindow *>(openWindow<QuickOrderHorizontalWinCtrl>(pair, lot))
                          : openWindow<QuickOrderWinCtrl>(pair, lot);
    }
    // Every layout by its name, with the opening of a window of it on
    // USD/JPY.
    struct Layout
    {
        const char *name;
        // Nothing opens until this is called, so a loop over the layouts decides when each window
        // appears and how many are open at a time.
        std::function<QuickOrderWindow *()> open;
    };
    // The stored lambdas hold the fixture's this, so the list must be used within the running
    // test.
    std::vector<Layout> everyLayout()
    {
        return {
            {"standard", [this] { return openWindow<QuickOrderWinCtrl>(QStringLiteral("USD/JPY"), 1); }},
            {"horizontal", [this] { return openWindow<QuickOrderHorizontalWinCtrl>(QStringLiteral("USD/JPY"), 1); }},
            {"large", [this] { return openWindow<QuickOrderLargeWinCtrl>(QStringLiteral("USD/JPY"), 1); }},
        };
    }
};

// ---------------------------------------------------------------- the registry

TEST_F(QuickOrderWindowSimTest, AtMostThreeWindowsAcrossLayoutsEachWithItsMenuTag)
{
    // The numbers 1, 2 and 3 choose the standard, horizontal and large layouts, as the checks of
    // the three windows below show. The third goes through showQuickOrder with a pair of its own,
    // so both entry points are counted together.
    quickOrderRequests().openQuickOrder(1);
    quickOrderRequests().openQuickOrder(2);
    quickOrderRequests().showQuickOrder(3, &mainWindow, QStringLiteral("EUR/USD"), true, 2);
    // An ASSERT, since the at(0) to at(2) calls that follow need three entries.
    ASSERT_EQ(QuickOrderWinCtrl::getNumberOfOpenWindows(), 3);
    const auto windows = QuickOrderWinCtrl::getListOfOrderListWindowController();
    QList<int> tags{windows.at(0)->index(), windows.at(1)->index(), windows.at(2)->index()};
    // Sorted, because what counts is that the three tags are distinct and fill 6200 to 6202, not
    // which window holds which.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, QList<int>({6200, 6201, 6202}));
    EXPECT_EQ(windows.at(0)->policy().layout, QuickOrderPolicy::Layout::Standard);
    EXPECT_TRUE(qobject_cast<QuickOrderHorizontalWinCtrl *>(windows.at(1).data()));
    EXPECT_TRUE(qobject_cast<QuickOrderLargeWinCtrl *>(windows.at(2).data()));
    EXPECT_EQ(windows.at(2)->currencyPair(), u"EUR/USD");
    EXPECT_EQ(windows.at(2)->windowTitle(), text("MW_quickOrderLargeBtn"));
    EXPECT_TRUE(session.services.menu.contains(
        QStringLiteral("title %1 %2 : EUR/USD").arg(windows.at(2)->index()).arg(text("MW_quickOrderLargeBtn"))));

    // A fourth of any layout is refused with the limit alert.
    session.services.boxes.clear();
    // One refused call per layout, again over both entry points. Each must leave the count at
    // three and raise its own alert, hence three copies of the same message below.
    quickOrderRequests().openQuickOrder(2);
    quickOrderRequests().showQuickOrder(1, &mainWindow, QStringLiteral("USD/JPY"), true, 1);
    quickOrderRequests().openQuickOrder(3);
    EXPECT_EQ(QuickOrderWinCtrl::getNumberOfOpenWindows(), 3);
    EXPECT_EQ(session.services.messages(), QStringList(3, text("QORDER_MAXIMUM_NUMBER_WARNING_MESSAGE")));

    // A closed window gives its tag back; the next window takes it.
    const int freed = windows.at(1)->index();
    windows.at(1)->close();
    // The count is waited for, since a closing window need not have left the list when close()
    // returns.
    ASSERT_TRUE(testsupport::waitFor([] { return QuickOrderWinCtrl::getNumberOfOpenWindows() == 2; }));
    EXPECT_TRUE(session.services.menu.contains(QStringLiteral("remove %1").arg(freed)));
    quickOrderRequests().openQuickOrder(2);
    const auto now = QuickOrderWinCtrl::getListOfOrderListWindowController();
    ASSERT_EQ(now.size(), 3);
    // The list follows the order of opening, not of tags: the tag freed by the second window is
    // now carried by the third entry.
    EXPECT_EQ(now.at(2)->index(), freed);
    // The answer is yes for each layout although three windows are open, so canOpenQuickOrder()
    // does not tell whether the limit is reached. The limit shows itself when a window is asked
    // for.
    for (int layout : {1, 2, 3})
        EXPECT_TRUE(quickOrderRequests().canOpenQuickOrder(layout)) << layout;
}

// Walks one standard window through attached, detached and attached again, and checks at each stop
// that isSDI() and isChildOfParent() are opposites. The floating button is tried while the window
// is detached.
TEST_F(QuickOrderWindowSimTest, AttachedThenDetachedAndKeptOnTop)
{
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isSDI());
    EXPECT_TRUE(w->isChildOfParent());
    w->swicherButtonClick();
    EXPECT_TRUE(w->isSDI());
    EXPECT_FALSE(w->isChildOfParent());
    // The floating button switches between kept on top and normal.
    const int level = w->windowLevel();
    // The level and the window flag are two records of the same state; the checks below require
    // that they change together.
    w->windowFloatingButtonClick();
    EXPECT_NE(w->windowLevel(), level);
    EXPECT_EQ(bool(w->windowFlags() & Qt::WindowStaysOnTopHint), w->windowLevel() == AttachableWindow::kLevelTop);
    // The first click may have led away from the top, depending on the level the window began
    // with. A second click then brings it on top, so the re-attaching below starts from the same
    // state either way.
    if (w->windowLevel() != AttachableWindow::kLevelTop)
        w->windowFloatingButtonClick();
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    w->swicherButtonClick();
    EXPECT_FALSE(w->isSDI());
    EXPECT_TRUE(w->isChildOfParent());
    // Escape leaves the window open.
    QTest::keyClick(w, Qt::Key_Escape);
    // Gives a close set off by the key the chance to take effect before the count is read; without
    // it the check could pass too early.
    processMainEvents(20);
    EXPECT_EQ(QuickOrderWinCtrl::getNumberOfOpenWindows(), 1);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(QuickOrderWindowSimTest, TheTitleBarButtonsShowTheirPicturesSideBySide)
{
    // The static_cast holds because open() was asked for the horizontal layout; with the last
    // argument false it would be wrong.
    auto *h = static_cast<QuickOrderHorizontalWinCtrl *>(open(QStringLiteral("USD/JPY"), 1, true));
    ASSERT_TRUE(h);
    // Run in three states: attached, detached, and detached at 1.3 times the size. It reads the
    // geometry as it stands, so the layouts must be settled before each call after a change.
    const auto check = [h] {
        QList<QPushButton *> shown;
        // The list's type is spelled out so that buttons of different classes are all taken as
        // QPushButton pointers.
        for (QPushButton *b : std::initializer_list<QPushButton *>{h->paintButton(), h->gearButton(),
                                                                   h->windowFloatingButton(), h->swicherButton()})
            if (!b->isHidden())
                shown.append(b);
        // One more button is shown while the window is detached: four against three. A hidden
        // button is left out of the geometry checks.
        EXPECT_EQ(shown.size(), h->isSDI() ? 4 : 3);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QRect r = shown[i]->geometry();
            // Each shows its picture.
            EXPECT_FALSE(shown[i]->icon().isNull()) << shown[i]->objectName().toStdString();
            // geometry() is in the parent's coordinates, so it is held against the parent's own
            // rectangle, not the window's.
            EXPECT_TRUE(shown[i]->parentWidget()->rect().contains(r)) << shown[i]->objectName().toStdString();
            // Starting at i + 1 compares each pair once: four buttons give six comparisons.
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(r.intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " " << shown[j]->objectName().toStdString();
        }
    };
    {
        SCOPED_TRACE("attached");
        check();
    }
    h->swicherButtonClick();
    ASSERT_TRUE(testsupport::settleLayouts(h));
    {
        SCOPED_TRACE("detached");
        check();
    }
    h->resize(h->size() * 1.3);
    ASSERT_TRUE(testsupport::settleLayouts(h));
    {
        SCOPED_TRACE("detached, larger");
        check();
    }
}

// ---------------------------------------------------------------- one click

TEST_F(QuickOrderWindowSimTest, BuysAndSellsAtOneClickAndShowsTheDealtPrice)
{
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 2);
    ASSERT_TRUE(w);
    // Both prices are read before any click, as they are the texts the orders and the messages
    // must carry.
    const QString ask = w->core().priceText(w->core().mASKValue());
    const QString bid = w->core().priceText(w->core().mBIDValue());
    // The right pane buys (side 1) at the ask and the left pane sells (side 2) at the bid. The
    // window stays open for both rounds, so the second also shows that it takes a new order after
    // the first is done.
    for (const auto &[bidPane, side, price] : {std::tuple{false, "1", ask}, std::tuple{true, "2", bid}}) {
        SCOPED_TRACE(side);
        const int before = int(normalOrders().size());
        session.services.boxes.clear();
        w->mouseLeftClick(bidPane ? w->controls().leftFlashView : w->controls().rightFlashView);
        // Relies on the click having marked the window busy before it returns; otherwise the wait
        // would end at once and the order might not be counted yet.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }));
        ASSERT_EQ(normalOrders().size(), before + 1);
        const QJsonObject order = normalOrders().last().value(QStringLiteral("inputOrderDto")).toObject();
        EXPECT_EQ(order.value(QStringLiteral("orderSubId")).toString(), u"2");
        EXPECT_EQ(order.value(QStringLiteral("orderType")).toString(), u"2");
        EXPECT_EQ(order.value(QStringLiteral("side")).toString(), QString::fromLatin1(side));
        // The quantity is the lot count the window was opened with.
        EXPECT_EQ(order.value(QStringLiteral("orderQty")).toString(), u"2");
        EXPECT_EQ(order.value(QStringLiteral("price")).toString(), price);
        // With the rates still, the order fills at the shown price.
        EXPECT_EQ(session.services.messages(),
                  QStringList{platform::format(text("ORD_Confirm_message_normal"), price)});
    }
}

// The reply to an order and the push of its execution can arrive in either order. Each round holds
// one of the two back, checks that the window is still busy with half the news, then releases it
// and expects a single message with the dealt price.
TEST_F(QuickOrderWindowSimTest, TheExecutionPushedBeforeOrAfterTheReplyIsMatched)
{
    QuickOrderWindow *w = open(QStringLiteral("EUR/USD"), 1);
    ASSERT_TRUE(w);
    const QString dealt =
        platform::format(text("ORD_Confirm_message_normal"), w->core().priceText(w->core().mASKValue()));
    for (const char *mode : {"holdReplies", "holdExecutions"}) {
        SCOPED_TRACE(mode);
        session.services.boxes.clear();
        session.setExecutions(QString::fromLatin1(mode));
        const int before = int(normalOrders().size());
        w->mouseLeftClick(w->controls().rightFlashView);
        ASSERT_TRUE(testsupport::waitFor([&] { return normalOrders().size() == before + 1; }));
        // Wrapped in QByteArray because comparing two char pointers with == would compare
        // addresses, not the text.
        if (QByteArray(mode) == "holdReplies") {
            // The execution is out first; the window holds it for its reply.
            ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
        } else {
            // The other order of events: the reply is in and the window waits for the execution
            // before it can tell the price.
            ASSERT_TRUE(testsupport::waitFor([&] { return w->core().isWaittingToShowPriceDlg(); }));
        }
        EXPECT_TRUE(w->core().isBusyToOrder());
        session.releaseHeld();
        ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }));
        // Comparing the whole list also rules out a second box, as would appear if reply and
        // execution were each reported.
        EXPECT_EQ(session.services.messages(), QStringList{dealt});
        // Back to normal delivery, so that the next round begins with nothing held back.
        session.setExecutions(QStringLiteral("live"));
    }
}

// The service is told to answer the order with a result code in place of a success. The window
// must end its busy state, show one box with some text and raise no spread alert; the wording
// itself is not compared.
TEST_F(QuickOrderWindowSimTest, ARefusalShowsTheServicesMessage)
{
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.notDisplayAllowableSpreadAlert = true; });
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    session.fault(QStringLiteral("normalOrderService/executeNormalOrder"), QStringLiteral("result"),
                  QStringLiteral("WCDA_ORDER_0084"));
    w->mouseLeftClick(w->controls().rightFlashView);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }));
    // An ASSERT on the count, since first() below needs an entry.
    ASSERT_EQ(session.services.boxes.size(), 1);
    EXPECT_FALSE(session.services.messages().first().isEmpty());
    EXPECT_EQ(session.services.spreadAlerts.load(), 0);
}

// The order is already with the service when its window goes. The reply is let out after the
// window is destroyed, so it finds nobody to report to, and no box may appear.
TEST_F(QuickOrderWindowSimTest, ClosingWhileTheReplyIsOnItsWayDropsIt)
{
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    session.setExecutions(QStringLiteral("holdReplies"));
    w->mouseLeftClick(w->controls().rightFlashView);
    // A held reply proves that the order reached the service; closing earlier would test an order
    // that was perhaps not sent yet.
    ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 1; }));
    // Turns null when the window is destroyed, which the wait below needs; w itself must not be
    // used after that.
    QPointer<QuickOrderWindow> gone(w);
    w->close();
    ASSERT_TRUE(testsupport::waitFor([&] { return !gone; }));
    EXPECT_EQ(QuickOrderWinCtrl::getNumberOfOpenWindows(), 0);
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return session.heldReplies() == 0; }));
    // A box raised by the late reply would come through the event loop, so the loop runs a little
    // before the list is found empty.
    processMainEvents(50);
    EXPECT_TRUE(session.services.boxes.isEmpty());
    session.setExecutions(QStringLiteral("live"));
}

// An order whose reply is lost, in each layout: the service client's box
// (floating above every window) and the window's word that the outcome is
// not known come one after the other, each alone, in front and taking a
// click, and the word comes while the re-reading of what a deal changes
// still waits for the service. Never sent again; the lists read once.
TEST_F(QuickOrderWindowSimTest, ALostReplyIsToldOneBoxAtATimeInEveryLayout)
{
    // The prepared box answer is taken away, so that the boxes really open and their order can be
    // observed.
    QuickOrderWindow::setBoxAnswerForTesting({});
    // Puts the recording services back however the test ends, also when an ASSERT returns from the
    // middle of a round.
    const auto recordAgain = qScopeGuard([&] { TestQuickOrderServices::install(&session.services); });
    testsupport::ServiceErrorBoxes errors(session.delegate, &mainWindow);
    const QString kNormal = QStringLiteral("normalOrderService/executeNormalOrder");
    // Three layouts, each with the re-reads free and held: six rounds, each with its own window.
    for (const Layout &c : everyLayout())
        for (const bool rereadsHeld : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (rereadsHeld ? ", the re-reads held" : ""));
            QPointer<QuickOrderWindow> w = c.open();
            ASSERT_TRUE(w);
            // The counters run on from round to round, so each round compares with the values it
            // began with.
            const int sent = session.countOf(kNormal);
            const int reloads = session.services.reloads;
            testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
            // Started before the click, so that the first box is already watched for.
            turns.start();
            session.fault(kNormal, QStringLiteral("lost"));
            w->mouseLeftClick(w->controls().rightFlashView);
            ASSERT_TRUE(testsupport::waitFor([&] { return turns.done(); }, 60000));
            // The title and the text are joined by a line break, and this must be the whole of
            // what the window told.
            EXPECT_EQ(turns.told(), text("ORD_result_order_success_title") + u'\n' + text("QORDER_No_Reply"));
            ASSERT_TRUE(testsupport::waitFor([&] { return w && !w->core().isBusyToOrder(); }));
            // Checked after the boxes are done: with the re-reads held, the reload finishes late,
            // yet it still counts one per order.
            ASSERT_TRUE(testsupport::waitFor([&] { return session.services.reloads == reloads + 1; }));
            EXPECT_EQ(session.countOf(kNormal), sent + 1) << "sent once";
            w->close();
            // The window must be gone before the next round; six left open would run into the
            // limit of three.
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
}

// ---------------------------------------------------------------- settle-all and doten

TEST_F(QuickOrderWindowSimTest, SettlesAllAndReverses)
{
    // demo01 holds 2 lots of USD/JPY bought.
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    // The lots appear after the window is shown, once the positions have been read. A reverse
    // clicked earlier would find no lots to turn.
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblBuyRemainLot->text() == u"2"; }));
    // A side can be reversed when it holds lots: 2 bought and none sold enable the buy button
    // alone.
    EXPECT_TRUE(w->controls().btnBuyDoten->isEnabled());
    EXPECT_FALSE(w->controls().btnSellDoten->isEnabled());

    // Reverse: the buys settled fill-or-kill, then 2 lots sold.
    w->core().setNeedConfirmDoten(false);
    w->core().onClickBuyDotenButton();
    // Allows more time than a single order, since busy lasts over the settlement and the opposite
    // order that follows it.
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }, 20000));
    const auto fok = session.requestsTo(QStringLiteral("allSettlementService/executeAllSettlementFOK"));
    ASSERT_EQ(fok.size(), 1);
    EXPECT_EQ(fok.first().value(QStringLiteral("buySellType")).toString(), u"1");
    EXPECT_EQ(fok.first().value(QStringLiteral("checkQtyFlg")).toString(), u"1");
    // The whole side is settled. The window was opened with 1 lot, so this 2 comes from the
    // position and not from the lot field; the opposite order's quantity below is the same 2.
    EXPECT_EQ(fok.first().value(QStringLiteral("allSettlementQty")).toString(), u"2");
    ASSERT_EQ(normalOrders().size(), 1);
    const QJsonObject opposite = normalOrders().first().value(QStringLiteral("inputOrderDto")).toObject();
    EXPECT_EQ(opposite.value(QStringLiteral("side")).toString(), u"2");
    EXPECT_EQ(opposite.value(QStringLiteral("orderQty")).toString(), u"2");
    // The opposite order is a sell, so it deals at the bid.
    const QString bid = w->core().priceText(w->core().mBIDValue());
    EXPECT_EQ(session.services.messages().last(), platform::format(text("QO_Doten_Dealt_Price"), bid));
    // The labels follow the service's positions with a delay. Buy 2 and sell 0 have become buy 0
    // and sell 2, the same size on the other side.
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblSellRemainLot->text() == u"2"; }));
    EXPECT_EQ(w->controls().lblBuyRemainLot->text(), u"0");

    // Settle all of the pair (the normal method): nothing left.
    w->core().setNeedConfirmAllClose(false);
    w->core().clickAllCloseByCurrencyButton();
    // Both conditions are waited for together: the request can be out before the label shows the
    // emptied side. The FOK settlement sent above goes to another path and does not add to this
    // count.
    ASSERT_TRUE(testsupport::waitFor([&] {
        return session.countOf(QStringLiteral("allSettlementService/executeAllSettlement")) == 1
            && w->controls().lblSellRemainLot->text() == u"0";
    }));
    EXPECT_FALSE(w->controls().btnSellAllCloseOrder->isEnabled());
}

// A locked position stays open until it is unlocked: the reverse of its
// side sends the side's whole lots, the service refuses them, the window
// shows the service's message and no opposite order goes out.
TEST_F(QuickOrderWindowSimTest, AReverseOfASideHoldingALockedPositionShowsTheServicesRefusal)
{
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblBuyRemainLot->text() == u"2"; }));
    // The entries are copied out of the cache, so the lock request works on its own list while the
    // cache may change.
    QList<PositionSearchDtos> buys;
    for (const auto &p : session.cache.getSoftArrPositionListForCalculating())
        if (p && p->symbolCode == u"1" && p->side == u"1")
            buys.append(*p);
    ASSERT_EQ(buys.size(), 1);
    // The service call runs on a worker, not on the main thread, and its outcome comes back as the
    // return value. The locals it refers to live long enough because the test has the result
    // before it goes on.
    const bool locked = runOnWorker([&] {
        NSCustomResult r;
        session.client->positionLockService(buys, QStringLiteral("1"), r, QStringLiteral("test"));
        return r.isOK();
    });
    ASSERT_TRUE(locked);

    w->core().setNeedConfirmDoten(false);
    w->core().onClickBuyDotenButton();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }, 20000));
    const auto fok = session.requestsTo(QStringLiteral("allSettlementService/executeAllSettlementFOK"));
    ASSERT_EQ(fok.size(), 1);
    // The locked lots are included in the quantity; the window does not hold the request back, and
    // the refusal comes from the service.
    EXPECT_EQ(fok.first().value(QStringLiteral("allSettlementQty")).toString(), u"2");
    EXPECT_EQ(session.services.messages(),
              QStringList{QStringLiteral("決済数量が建玉数量と一致しないため、注文は受け付けられませんでした。")});
    EXPECT_TRUE(normalOrders().isEmpty());
    // Asked of the service anew, not read from the cache: both positions must still be there, with
    // the lock on USD/JPY (1) and none on the other (2).
    const OrdersAndPositionsSearch held = runOnWorker([&] {
        NSCustomResult r;
        return OrdersAndPositionsSearch::search(*session.client, r);
    });
    ASSERT_EQ(held.positions.size(), 2);
    for (const auto &p : held.positions)
        EXPECT_EQ(p->positionLockStatus, p->symbolCode == u"1" ? 1 : 2) << textOrEmpty(p->symbolCode).toStdString();
}

// The execution that would confirm the settlement is held back, so the window has to learn from a
// position search that the side is empty before it sends the opposite order.
TEST_F(QuickOrderWindowSimTest, AReverseWhoseSettlementIsPushedLateOpensOnlyOnceThePositionIsGone)
{
    QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblBuyRemainLot->text() == u"2"; }));
    w->core().setWaits({3000, 30000, 300});
    w->core().setNeedConfirmDoten(false);
    // Taken before the click, so that the search made for this reverse can be told from those made
    // when the window opened.
    const int searchesBefore = session.countOf(kPositionSearch);
    session.setExecutions(QStringLiteral("holdExecutions"));
    w->core().onClickBuyDotenButton();
    // The settlement's execution does not come; the service holds no buy
    // position any more: the opposite order goes out.
    ASSERT_TRUE(testsupport::waitFor([&] { return normalOrders().size() == 1; }));
    // Exactly one more search: a single look at the service was enough to let the opposite order
    // go.
    EXPECT_EQ(session.countOf(kPositionSearch), searchesBefore + 1);
    // Now the held executions arrive, and the window can finish and stop being busy.
    session.releaseHeld();
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }, 20000));
    session.setExecutions(QStringLiteral("live"));
}

// ---------------------------------------------------------------- scale and memory

TEST_F(QuickOrderWindowSimTest, AResizedWindowKeepsItsAspectAndEveryControlInside)
{
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "standard");
        QuickOrderWindow *w = open(QStringLiteral("USD/JPY"), 1, horizontal);
        ASSERT_TRUE(w);
        const QSize base = w->size();
        // Converted to double first, or the integer division would drop the fraction.
        const double aspect = double(base.width()) / base.height();
        // The standard window follows its width, the horizontal its height.
        // (The horizontal window is not made wider than the screen.)
        const double factor = horizontal ? 1.25 : 2.0;
        // One side alone is changed, and the window must bring the other along itself. That is
        // what the aspect check below proves.
        w->resize(horizontal ? QSize(base.width(), int(base.height() * factor))
                             : QSize(int(base.width() * factor), base.height()));
        // The scale is applied after resize() returns. The wait is a little loose (above 1.95 or
        // 1.20); the next line then asks for the factor within 0.01.
        ASSERT_TRUE(testsupport::waitFor([&] { return w->windowScale() > factor - 0.05; }));
        EXPECT_NEAR(w->windowScale(), factor, 0.01);
        EXPECT_NEAR(double(w->width()) / w->height(), aspect, 0.02);
        // The 12 pixel text grows with the window: 24 at a factor of 2, 15 at 1.25.
        EXPECT_EQ(w->controls().txtLotNumber->font().pixelSize(), int(12 * factor));
        const QRect inside = w->rect();
        for (QWidget *child : w->findChildren<QWidget *>()) {
            // Hidden children have no place to check, and a child that is a window of its own,
            // such as a pop-up, may lie outside.
            if (!child->isVisibleTo(w) || child->isWindow())
                continue;
            // Children can be nested, so their corner is mapped to the window's coordinates before
            // the comparison.
            const QRect at(child->mapTo(w, QPoint(0, 0)), child->size());
            EXPECT_TRUE(inside.contains(at)) << child->objectName().toStdString();
        }
        // Back to scale 1: the texts have their layout sizes again.
        w->resize(base);
        ASSERT_TRUE(testsupport::waitFor([&] { return w->windowScale() < 1.01; }));
        EXPECT_EQ(w->controls().txtLotNumber->font().pixelSize(), 12);
        closeAll();
    }
}

// Opens both layouts with the row shown, then again with it hidden. The setting is changed before
// the windows are opened, and both layouts must come out 28 pixels shorter: the horizontal one
// goes from 176 to 148.
TEST_F(QuickOrderWindowSimTest, HidingTheAllowableSpreadRowShortensTheWindow)
{
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.allowableSpread = true; });
    QuickOrderWindow *with = open(QStringLiteral("USD/JPY"), 1);
    QuickOrderWindow *withH = open(QStringLiteral("USD/JPY"), 1, true);
    ASSERT_TRUE(with && withH);
    // Kept as a number, because closeAll() takes the windows away before the comparison.
    const int withHeight = with->height();
    EXPECT_EQ(withH->height(), 176);
    EXPECT_TRUE(with->controls().txtAllowableSpread->isVisibleTo(with));
    closeAll();
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.allowableSpread = false; });
    QuickOrderWindow *without = open(QStringLiteral("USD/JPY"), 1);
    QuickOrderWindow *withoutH = open(QStringLiteral("USD/JPY"), 1, true);
    ASSERT_TRUE(without && withoutH);
    EXPECT_EQ(without->height(), withHeight - 28);
    EXPECT_EQ(withoutH->height(), 148);
    // isVisibleTo() asks about the row itself, whether or not the window happens to be on the
    // screen.
    EXPECT_FALSE(without->controls().txtAllowableSpread->isVisibleTo(without));
    EXPECT_FALSE(withoutH->controls().txtAllowableSpread->isVisibleTo(withoutH));
}

// Gives two windows settings that differ from a fresh window, restarts, and checks that each comes
// back with its own. What is compared is noted before the restart, since the old windows do not
// outlast it.
TEST_F(QuickOrderWindowSimTest, WindowsComeBackAtTheNextStartAsTheyWereLeft)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    // Starts from default settings, so that no window saved earlier comes back among the two.
    store->setUserSetting(UserSetting::initWithDefault());
    QuickOrderWindow *standard = open(QStringLiteral("EUR/USD"), 4);
    QuickOrderWindow *horizontal = open(QStringLiteral("USD/JPY"), 2, true);
    ASSERT_TRUE(standard && horizontal);
    standard->swicherButtonClick();
    standard->windowFloatingButtonClick();
    // The standard layout scales with its width, so one and a half times the width means a scale
    // near 1.5; the wait accepts anything above 1.4.
    standard->resize(standard->width() * 3 / 2, standard->height());
    ASSERT_TRUE(testsupport::waitFor([&] { return standard->windowScale() > 1.4; }));
    standard->controls().cbCloseLimit->setChecked(true);
    // The clicked cell sits in column 1, while the restored choice is expected to have tag 0: a
    // cell's tag is not its column number.
    standard->controls().radioStoplossTrail->clickCell(standard->controls().radioStoplossTrail->cellAtRow(0, 1));
    standard->controls().txtAllowedSlip->setText(QStringLiteral("7"));
    standard->positionSummary().actMenuAggregationTargetPositionWithoutLock();
    // The third flag is false and hides Area3. The restored width must therefore be the full width
    // less kAreaWidths[2], the third entry counted from zero.
    static_cast<QuickOrderHorizontalWinCtrl *>(horizontal)
        ->applyAreaMenuResult({true, true, false, true, true, true, true, false, false});
    const double scale = standard->windowScale();
    const int level = standard->windowLevel();
    const QPoint at = standard->frameGeometry().topLeft();

    // The next start: the records become windows again, shown over the main window.
    restartWithSavedWindows();
    ASSERT_EQ(QuickOrderWinCtrl::getNumberOfOpenWindows(), 2);
    const auto windows = QuickOrderWinCtrl::getListOfOrderListWindowController();
    ASSERT_EQ(windows.size(), 2);
    // The restored list keeps the order of opening, so the standard window comes first and the
    // horizontal one second.
    QuickOrderWindow *s = windows.at(0);
    auto *h = qobject_cast<QuickOrderHorizontalWinCtrl *>(windows.at(1).data());
    ASSERT_TRUE(s && h);
    ASSERT_TRUE(testsupport::waitFor([&] { return s->isVisible() && h->isVisible(); }));
    EXPECT_EQ(s->currencyPair(), u"EUR/USD");
    EXPECT_TRUE(s->isSDI());
    EXPECT_EQ(s->windowLevel(), level);
    EXPECT_NEAR(s->windowScale(), scale, 0.01);
    // The corner of the frame, title bar included, is what must stay in place, not that of the
    // contents.
    EXPECT_EQ(s->frameGeometry().topLeft(), at);
    EXPECT_TRUE(s->controls().cbCloseLimit->isChecked());
    EXPECT_EQ(s->controls().radioStoplossTrail->selectedTag(), 0);
    EXPECT_EQ(s->controls().txtAllowedSlip->text(), u"7");
    EXPECT_EQ(s->controls().txtLotNumber->text(), u"4");
    EXPECT_FALSE(s->positionSummary().aggregatesAllPositions());
    EXPECT_EQ(h->currencyPair(), u"USD/JPY");
    EXPECT_FALSE(h->isAreaShown(QuickOrderHorizontalWinCtrl::Area3));
    EXPECT_TRUE(h->isAreaShown(QuickOrderHorizontalWinCtrl::DotenArea));
    EXPECT_FALSE(h->needConfrimAllClose());
    EXPECT_EQ(h->width(), int(QuickOrderPolicy::kHorizontalFullWidth - QuickOrderHorizontalWinCtrl::kAreaWidths[2]));
}

} // namespace

namespace {

// The pair button opens the whole grid of pairs, wholly on the screen, in
// every layout, and a click in it switches the window.
TEST_F(QuickOrderWindowSimTest, ThePairButtonOpensTheWholeGridInEveryLayout)
{
    // The windows are left open from round to round. Three layouts make three windows, as many as
    // may be open.
    for (const Layout &c : everyLayout()) {
        SCOPED_TRACE(c.name);
        QuickOrderWindow *w = c.open();
        ASSERT_TRUE(w);
        w->controls().btnCurrencyPair->click();
        // Held by QPointer, because the click on a pair destroys the pop-up and the last check of
        // the round waits for that.
        const QPointer<CurrencyPairPopover> popover = w->pairChooser().popoverController();
        ASSERT_TRUE(popover && popover->isVisible());
        const QList<QPushButton *> buttons = w->pairChooser().currencyPairViewCtrl()->arrButton();
        ASSERT_GE(buttons.size(), 6);
        // One button for each pair the chooser offers; a grid cut short would fail here.
        ASSERT_EQ(buttons.size(), w->pairChooser().currencyPairList().size());
        // The pop-up's frame is measured against the part of the screen that task bars and the
        // like leave free.
        EXPECT_TRUE(popover->screen()->availableGeometry().contains(popover->frameGeometry()));
        for (const QPushButton *b : buttons) {
            EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
            EXPECT_TRUE(popover->rect().contains(QRect(b->mapTo(popover.data(), QPoint(0, 0)), b->size())))
                << b->text().toStdString() << " lies outside the pop-up of " << popover->width() << "x"
                << popover->height();
        }
        const auto eurJpy =
            std::find_if(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->text() == u"EUR/JPY"; });
        // Must hold before the iterator is dereferenced for the click.
        ASSERT_NE(eurJpy, buttons.end());
        (*eurJpy)->click();
        EXPECT_EQ(w->currencyPair(), u"EUR/JPY");
        // The button's text has two spaces in front of the pair.
        EXPECT_EQ(w->controls().btnCurrencyPair->text(), u"  EUR/JPY");
        EXPECT_TRUE(testsupport::waitFor([&] { return !popover; }));
    }
}

// Two windows of different layouts share group 1 and a third stays outside, then joins. A pair
// chosen in one member must reach all members and leave the outsider as it was, whether it is
// chosen directly or by a click in the grid.
TEST_F(QuickOrderWindowSimTest, APairChosenInALinkGroupMovesTheWholeGroup)
{
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.linkSetting = 2; });
    QuickOrderWindow *a = open(QStringLiteral("USD/JPY"), 1);
    QuickOrderWindow *b = open(QStringLiteral("EUR/USD"), 1, true);
    QuickOrderWindow *c = open(QStringLiteral("GBP/JPY"), 1);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->controls().pubCurrencyPairLink->isVisibleTo(a));
    a->pairChooser().setLinkGroup(1);
    b->pairChooser().setLinkGroup(1);
    a->actSelectCurrencyPair(QStringLiteral("AUD/JPY"));
    EXPECT_EQ(a->currencyPair(), u"AUD/JPY");
    EXPECT_EQ(b->currencyPair(), u"AUD/JPY");
    EXPECT_EQ(c->currencyPair(), u"GBP/JPY"); // no group
    // A chart joining a group asks the family for the group's pair.
    EXPECT_EQ(quickOrderRequests().currencyPairOfLinkGroup(1), u"AUD/JPY");
    // A group without windows has no pair and gives an empty text. So does 0, although one open
    // window belongs to no group.
    EXPECT_EQ(quickOrderRequests().currencyPairOfLinkGroup(2), QString());
    EXPECT_EQ(quickOrderRequests().currencyPairOfLinkGroup(0), QString());
    EXPECT_EQ(b->controls().btnCurrencyPair->text(), u"  AUD/JPY");
    // The new pair's rate shows at once; its defaults replace the inputs.
    EXPECT_GT(b->core().mBIDValue(), 0);
    // The decimals move with the pair: three for AUD/JPY.
    EXPECT_EQ(a->core().localDecimal(), 3);
    // Joining the group takes the group's pair.
    c->pairChooser().setLinkGroup(1);
    // Setting the group is followed by this call, after which the window is checked to show the
    // pair the group already has.
    c->pairChooser().actCurrencyPairLinkChange();
    EXPECT_EQ(c->currencyPair(), u"AUD/JPY");
    // The chooser offers the shown pairs; a grid click chooses as the group does.
    a->pairChooser().actCurrencyPairClick();
    ASSERT_TRUE(a->pairChooser().currencyPairViewCtrl());
    EXPECT_EQ(a->pairChooser().currencyPairViewCtrl()->arrCurrencyPair(), a->pairChooser().currencyPairList());
    // A reference into the open chooser, so the button must be found and clicked while the pop-up
    // is there; the list is not used after the click.
    const auto &buttons = a->pairChooser().currencyPairViewCtrl()->arrButton();
    const auto usdJpy =
        std::find_if(buttons.begin(), buttons.end(), [](QPushButton *p) { return p->text() == u"USD/JPY"; });
    ASSERT_NE(usdJpy, buttons.end());
    (*usdJpy)->click();
    EXPECT_EQ(b->currencyPair(), u"USD/JPY");
    EXPECT_EQ(c->currencyPair(), u"USD/JPY");
    // The chooser gives up its pop-up within the click itself, so no wait is needed here.
    EXPECT_FALSE(a->pairChooser().popoverController());
}

} // namespace
