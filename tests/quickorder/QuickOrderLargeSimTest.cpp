// The large quick-order window against the local trading service: opened
// from the menu's command it trades at one click, settles all and reverses;
// what it does differently from the shared column design, case by case; its
// memory across a start; a reverse whose settlement is dealt late or never;
// and a walk that clicks every enabled control.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "QuickOrderSimSession.h"
#include "core/LocalizedText.h"
#include "core/settings/UserSetting.h"
#include "platform/Format.h"
#include "platform/KeyedArchive.h"
#include "quickorder/QuickOrderLargeWinCtrl.h"
#include "support/Wait.h"
#include "ui/widgets/CustomColorButton.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using namespace qotest;
using quickorder::Input;

namespace {

// Expected texts are looked up by key instead of being spelled out, so the checks follow the
// wording of the string table. The key is read as Latin-1.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Edits a copy of the current quick-order settings and then installs the copy, so the object held
// so far is not changed under anyone who shares it. The settings must already hold a quick-order
// object, because it is dereferenced for the copy, and edit must not be empty.
void setQuick(const std::function<void(QuickOrderSetting &)> &edit)
{
    auto settings = OrderSettings::getOrderSettings();
    auto q = std::make_shared<QuickOrderSetting>(*settings->quickOrderSetting());
    edit(*q);
    settings->setQuickOrderSetting(q);
}

// Works like setQuick: the lot settings are copied, the preset list is replaced in the copy, and
// the other fields keep their values. The tests call it before they open the window.
void setLotPresets(const QStringList &presets)
{
    auto settings = OrderSettings::getOrderSettings();
    auto lots = std::make_shared<LotNumberSetting>(*settings->lotNumberSetting());
    lots->lotNumberArray = presets;
    settings->setLotNumberSetting(lots);
}

// The texts come in row order and include blank rows, so a list with an empty first entry gives ""
// as its first element.
QStringList itemsOf(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

// The fixture passes itself to its base template and adds the shortcuts for the large window. A
// new fixture object is made for each test, but the order settings are a shared instance that
// outlives a single window, which is why the case loop below resets them itself.
class QuickOrderLargeSimTest : public QuickOrderWindowsTest<QuickOrderLargeSimTest>
{
protected:
    // The result can be null, so callers assert it before use. The pointer is not owned by the
    // caller and dies with the window: pressing the close button ends in its deletion, as the last
    // test checks.
    QuickOrderLargeWinCtrl *open(const QString &pair = QStringLiteral("USD/JPY"), int lot = 1)
    {
        return openWindow<QuickOrderLargeWinCtrl>(pair, lot);
    }
    // An input's text as its field shows it.
    static QString shown(QuickOrderLargeWinCtrl &w, Input input)
    {
        // Reads the stepper value in the core, not the line edit. Checks made through here cover
        // the stored input, while those that read a field's text() cover what is displayed.
        return textOrEmpty(quickorder::textOf(w.core().stepperValue(), input));
    }
};

// ---------------------------------------------------------------- end to end

TEST_F(QuickOrderLargeSimTest, FromTheMenuItTradesAtOneClickSettlesAllAndReverses)
{
    // The menu's item asks the family for layout 3.
    ASSERT_TRUE(quickOrderRequests().canOpenQuickOrder(3));
    // The request returns no window, so the new controller is fetched from the shared list below
    // and cast to the large type. The cast gives null if another layout was opened.
    quickOrderRequests().openQuickOrder(3);
    const auto windows = QuickOrderWinCtrl::getListOfOrderListWindowController();
    ASSERT_EQ(windows.size(), 1);
    auto *w = qobject_cast<QuickOrderLargeWinCtrl *>(windows.first().data());
    ASSERT_TRUE(w);
    // Prices arrive after the window is shown. Without the wait for a bid above 0, the click
    // further down could come before there is a price to trade at.
    ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible() && w->core().mBIDValue() > 0; }));
    EXPECT_EQ(w->windowTitle(), text("MW_quickOrderLargeBtn"));
    EXPECT_EQ(w->customParentWindow(), &mainWindow);
    EXPECT_FALSE(w->isSDI());
    EXPECT_EQ(w->index(), 6200);
    // The first shown pair, demo01's 2 lots of USD/JPY bought.
    EXPECT_EQ(w->currencyPair(), u"USD/JPY");
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblBuyRemainLot->text() == u"2"; }));

    // One click on the ask buys the lot at the shown ask.
    quickorder::setLot(w->core().stepperValue(), QStringLiteral("3"));
    // Taken directly before the click, with no event processing between the two statements, so a
    // new quote cannot slip in. The order and the message are both compared with this text.
    const QString ask = w->core().priceText(w->core().mASKValue());
    w->mouseLeftClick(w->controls().rightFlashView);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }));
    ASSERT_EQ(normalOrders().size(), 1);
    const QJsonObject order = normalOrders().last().value(QStringLiteral("inputOrderDto")).toObject();
    EXPECT_EQ(order.value(QStringLiteral("side")).toString(), u"1");
    EXPECT_EQ(order.value(QStringLiteral("orderQty")).toString(), u"3");
    EXPECT_EQ(order.value(QStringLiteral("price")).toString(), ask);
    EXPECT_EQ(session.services.messages().last(), platform::format(text("ORD_Confirm_message_normal"), ask));
    // The label follows the position data, not the order's reply, so it needs its own wait: 2 lots
    // held plus 3 bought make 5.
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblBuyRemainLot->text() == u"5"; }));

    // Reverse the buys: 5 lots settled fill-or-kill, then 5 sold.
    w->core().setNeedConfirmDoten(false);
    w->controls().btnBuyDoten->click();
    // Both conditions are needed. The idle state alone could be seen before the reverse has been
    // sent, and the second order alone could be seen before its result has been handled.
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder() && normalOrders().size() == 2; }, 20000));
    const auto fok = session.requestsTo(QStringLiteral("allSettlementService/executeAllSettlementFOK"));
    ASSERT_EQ(fok.size(), 1);
    EXPECT_EQ(fok.first().value(QStringLiteral("allSettlementQty")).toString(), u"5");
    const QJsonObject reverse = normalOrders().last().value(QStringLiteral("inputOrderDto")).toObject();
    EXPECT_EQ(reverse.value(QStringLiteral("side")).toString(), u"2");
    EXPECT_EQ(reverse.value(QStringLiteral("orderQty")).toString(), u"5");
    // The text before the first percent sign is the part ahead of the first placeholder, so the
    // start of the message is compared and the dealt price is left out. The localized text must
    // have something before that sign, or the check would hold for any message.
    EXPECT_TRUE(session.services.messages().last().startsWith(text("QO_Doten_Dealt_Price").section(u'%', 0, 0)));
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblSellRemainLot->text() == u"5"; }));

    // Settle all of the pair: nothing left, the buttons off.
    w->core().setNeedConfirmAllClose(false);
    w->controls().btnAllCloseByCurrency->click();
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblSellRemainLot->text() == u"0"; }));
    // Read without a further wait, so the buttons have to be switched off no later than the label
    // shows 0. The sell side is the one to look at, because the reverse left 5 sold lots and no
    // buys.
    EXPECT_FALSE(w->controls().btnSellAllCloseOrder->isEnabled());
    EXPECT_FALSE(w->controls().btnSellDoten->isEnabled());
}

// ---------------------------------------------------------------- its differences

TEST_F(QuickOrderLargeSimTest, WhatTheLargeLayoutDoesDifferently)
{
    // One row of the table. The settings function runs before the window is opened and may be
    // empty; check gets the open window.
    struct Case
    {
        const char *name;
        std::function<void()> settings;
        std::function<void(QuickOrderLargeWinCtrl &)> check;
    };
    // The cases share no window: the loop below opens a new one for each row and closes it
    // afterwards, so a check may leave its window in any state.
    const QList<Case> cases = {
        {"366 points wide at scale 1.0, no narrower",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             EXPECT_EQ(w.designSize().width(), QuickOrderPolicy::kLargeBaseWidth);
             EXPECT_EQ(w.width(), 366);
             EXPECT_EQ(w.minimumWidth(), 366);
             EXPECT_EQ(w.controls().txtLotNumber->font().pixelSize(), 13);
         }},
        {"twice as wide, every text and the menus twice their size",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             const double aspect = double(w.width()) / w.height();
             // The old height is passed on purpose. The window has to adjust it by itself to keep
             // its proportions, and that may take a few events, hence the wait. 732 / 366 gives
             // scale 2.0, so the 13 pixel font becomes 26.
             w.resize(732, w.height());
             ASSERT_TRUE(testsupport::waitFor([&] { return std::abs(w.windowScale() - 2.0) < 0.01; }));
             EXPECT_NEAR(double(w.width()) / w.height(), aspect, 0.02);
             EXPECT_EQ(w.controls().txtLotNumber->font().pixelSize(), 26);
             EXPECT_EQ(w.controls().gearMenu->font().pointSizeF(), 24);
         }},
        {"four lot presets, the rest in the list",
         [] {
             setLotPresets({"1", "5", "10", "50", "100", "500"});
         },
         [](QuickOrderLargeWinCtrl &w) {
             // The first four presets go to the buttons in order, whatever numbers the button
             // names carry. With six presets, 100 and 500 are left for the list, which starts with
             // a blank row.
             for (QPushButton *b : {w.btnLotPlus1(), w.btnLotPlus5(), w.btnLotPlus10(), w.btnLotPlus50()})
                 EXPECT_TRUE(b->isVisibleTo(&w)) << b->objectName().toStdString();
             EXPECT_EQ(w.btnLotPlus50()->text(), u"50");
             EXPECT_EQ(itemsOf(w.pullLotValueList()), (QStringList{"", "100", "500"}));
             EXPECT_TRUE(w.disclosureLotNumber(0)->isVisibleTo(&w));
             // The window was opened with 1 lot and the field then shows 50, not 51: here the
             // preset replaces the lot instead of adding to it.
             w.btnLotPlus50()->click();
             EXPECT_EQ(w.controls().txtLotNumber->text(), u"50");
         }},
        {"two lot presets: two buttons, no list",
         [] {
             setLotPresets({"2", "3"});
         },
         [](QuickOrderLargeWinCtrl &w) {
             // With two presets the second button is the last one shown. Nothing remains for the
             // list, so it is hidden too.
             EXPECT_TRUE(w.btnLotPlus5()->isVisibleTo(&w));
             EXPECT_FALSE(w.btnLotPlus10()->isVisibleTo(&w));
             EXPECT_FALSE(w.btnLotPlus50()->isVisibleTo(&w));
             EXPECT_FALSE(w.pullLotValueList()->isVisibleTo(&w));
             EXPECT_FALSE(w.disclosureLotNumber(2)->isVisibleTo(&w));
         }},
        {"slippage +10 has no ceiling, -10 stops at 0",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             // 995 is chosen so that one click passes the limit of 999: 995 + 10 = 1005 is stored
             // as it is.
             quickorder::textEdited(w.core().stepperValue(), Input::Slip, QStringLiteral("995"));
             w.btnAllowedSlipPlus10()->click();
             EXPECT_EQ(shown(w, Input::Slip), u"1005");
             // An arrow step then keeps the limit.
             QTest::keyClick(w.controls().txtAllowedSlip, Qt::Key_Up);
             // A step up from 1005 lands on 999, not 1006, because the key step applies the upper
             // limit that the +10 button leaves out.
             EXPECT_EQ(shown(w, Input::Slip), u"999");
             quickorder::textEdited(w.core().stepperValue(), Input::Slip, QStringLiteral("5"));
             // 5 - 10 would be -5; the button stops at 0.
             w.btnAllowedSlipMinus10()->click();
             EXPECT_EQ(w.controls().txtAllowedSlip->text(), u"0");
         }},
        {"a wheel turned over the window steps the input that has the focus",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             quickorder::textEdited(w.core().stepperValue(), Input::Slip, QStringLiteral("5"));
             // The event goes to the window and not to the field, so the focus is what selects the
             // input to step. It must be set before the wheel is turned.
             w.controls().txtAllowedSlip->setFocus();
             ASSERT_EQ(w.focusWidget(), w.controls().txtAllowedSlip);
             // Turned away from the user: one step up; towards: one down.
             QWheelEvent away(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
             // An angle delta of 120 is one notch of a common wheel. sendEvent delivers at once,
             // so the value can be read right after it: 5 becomes 6, and two notches back make it
             // 4.
             QCoreApplication::sendEvent(&w, &away);
             EXPECT_EQ(shown(w, Input::Slip), u"6");
             QWheelEvent towards(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                 Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(&w, &towards);
             QCoreApplication::sendEvent(&w, &towards);
             EXPECT_EQ(shown(w, Input::Slip), u"4");
         }},
        {"spread -10 stops at 1, its default means no limit",
         [] { QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.allowableSpread = true; }); },
         [](QuickOrderLargeWinCtrl &w) {
             quickorder::textEdited(w.core().stepperValue(), Input::Spread, QStringLiteral("5"));
             // 5 - 10 would be -5, but the lower end here is 1 and not 0 as for the slippage. The
             // next click counts from that 1 and gives 11.
             w.btnAllowableSpreadMinus10()->click();
             EXPECT_EQ(w.controls().txtAllowableSpread->text(), u"1");
             w.btnAllowableSpreadPlus10()->click();
             EXPECT_EQ(w.controls().txtAllowableSpread->text(), u"11");
         }},
        {"limit and stop loss +100, -100 stopping at 0; in trail mode on the trail",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             StepperValue &v = w.core().stepperValue();
             quickorder::textEdited(v, Input::Limit, QStringLiteral("50"));
             w.btnCloseLimitMinus100()->click();
             EXPECT_EQ(w.controls().txtCloseLimitMargin->text(), u"0");
             w.btnCloseLimitPlus100()->click();
             EXPECT_EQ(w.controls().txtCloseLimitMargin->text(), u"100");
             // Row 0 of the matrix has the stop loss in column 0 and the trail in column 1. The
             // same pair of 100 buttons serves both, and the chosen cell decides which input they
             // change.
             w.controls().radioStoplossTrail->clickCell(w.controls().radioStoplossTrail->cellAtRow(0, 0));
             quickorder::textEdited(v, Input::Stoploss, QStringLiteral("150"));
             w.bntCloseStopLossMinus100()->click();
             EXPECT_EQ(w.controls().txtCloseStoplossMargin->text(), u"50");
             w.controls().radioStoplossTrail->clickCell(w.controls().radioStoplossTrail->cellAtRow(0, 1));
             quickorder::textEdited(v, Input::Trail, QStringLiteral("0.250"));
             // The trail is a price distance. For this pair 100 steps are 0.100, so one step is
             // 0.001, and 0.250 goes to 0.150 and then to 0.050.
             w.bntCloseStopLossMinus100()->click();
             EXPECT_EQ(w.controls().txtCloseTrailMargin->text(), u"0.150");
             w.bntCloseStopLossMinus100()->click();
             EXPECT_EQ(w.controls().txtCloseTrailMargin->text(), u"0.050");
             // Not above 100 steps: the trail becomes 0.
             w.bntCloseStopLossMinus100()->click();
             EXPECT_EQ(w.controls().txtCloseTrailMargin->text(), u"0.000");
             w.btnCloseStopLossPlus100()->click();
             EXPECT_EQ(w.controls().txtCloseTrailMargin->text(), u"0.100");
             EXPECT_EQ(w.controls().txtCloseStoplossMargin->text(), u"50") << "the stop loss untouched";
         }},
        {"the trail keeps its text as typed",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             w.controls().radioStoplossTrail->clickCell(w.controls().radioStoplossTrail->cellAtRow(0, 1));
             w.controls().txtCloseTrailMargin->setFocus();
             w.controls().txtCloseTrailMargin->clear();
             // The buttons write three decimals, as in 0.150, while typed text is not padded to
             // 0.500 even after Return. The number behind it is compared exactly, which is sound
             // because 0.5 has an exact binary form.
             QTest::keyClicks(w.controls().txtCloseTrailMargin, QStringLiteral("0.5"));
             QTest::keyClick(w.controls().txtCloseTrailMargin, Qt::Key_Return);
             EXPECT_EQ(w.controls().txtCloseTrailMargin->text(), u"0.5");
             EXPECT_EQ(w.core().stepperValue().closeTrailMarginValue(), 0.5);
         }},
        {"the close area and its boxes from the large window's settings",
         [] {
             // The medium window's flag is off while the large one's is on, so the close area can
             // open here only if the large window reads its own flag. The two sub-items are those
             // behind the limit box and the stop-loss box.
             setQuick([](QuickOrderSetting &q) {
                 q.cbLargeItem = true;
                 q.cbLargeSubItem1 = true;
                 q.cbLargeSubItem3 = true;
                 q.cbMediumItem = false;
             });
             QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = true; });
         },
         [](QuickOrderLargeWinCtrl &w) {
             EXPECT_TRUE(w.closeDlg()->isVisibleTo(&w));
             EXPECT_EQ(w.closeDlg()->height(), 160);
             EXPECT_TRUE(w.controls().cbCloseLimit->isChecked());
             EXPECT_TRUE(w.controls().cbCloseStoplossTrail->isChecked());
             EXPECT_EQ(w.controls().radioStoplossTrail->selectedTag(), 0);
             // Hidden: the window loses the area's height.
             const int height = w.height();
             w.cbCloseDlg()->click();
             EXPECT_FALSE(w.closeDlg()->isVisibleTo(&w));
             // The difference is exactly the area's 160 because the window is still at scale 1.0.
             EXPECT_EQ(w.height(), height - 160);
         }},
        {"without the bid/ask stop-loss row the close area is 120 points",
         [] {
             setQuick([](QuickOrderSetting &q) { q.cbLargeItem = true; });
             QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = false; });
         },
         [](QuickOrderLargeWinCtrl &w) {
             // The missing bid/ask row takes 40 points off the 160 of the case above. Its cell,
             // row 1 and column 0, remains in the matrix and can still be addressed, but is
             // transparent.
             EXPECT_EQ(w.closeDlg()->height(), 120);
             EXPECT_TRUE(
                 w.controls().radioStoplossTrail->isCellTransparent(w.controls().radioStoplossTrail->cellAtRow(1, 0)));
         }},
        {"the settle-all buttons keep their own colours",
         {},
         [](QuickOrderLargeWinCtrl &w) {
             const auto *buy = qobject_cast<CustomColorButton *>(w.controls().btnBuyAllCloseOrder);
             const auto *sell = qobject_cast<CustomColorButton *>(w.controls().btnSellAllCloseOrder);
             // The cast gives null if a button is of a plain type, and the colour checks below
             // need both pointers.
             ASSERT_TRUE(buy && sell);
             EXPECT_EQ(buy->cell().colorEnable, QColor(253, 151, 151));
             EXPECT_EQ(sell->cell().colorEnable, QColor(67, 136, 180));
             EXPECT_EQ(sell->cell().colorHighlight, QColor(17, 86, 130));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The settings must be in place before the window is opened, since the cases test what it
        // shows from the start.
        if (c.settings)
            c.settings();
        QuickOrderLargeWinCtrl *w = open();
        ASSERT_TRUE(w);
        // A failed ASSERT inside a check leaves just that lambda. The loop still closes the
        // window, resets the settings and goes on to the next case.
        c.check(*w);
        closeAll();
        // Drops what the case changed, such as its lot presets. Deal acceptance is then switched
        // on again for the next case.
        OrderSettings::resetSharedInstanceForTesting();
        QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = true; });
    }
}

// ---------------------------------------------------------------- memory

TEST_F(QuickOrderLargeSimTest, ItComesBackAtTheNextStartAsItWasLeft)
{
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = true; });
    SettingInfo *store = SettingInfo::getSettingInfo();
    // Starts from default user settings, so what comes back after the restart was recorded by this
    // test.
    store->setUserSetting(UserSetting::initWithDefault());
    QuickOrderLargeWinCtrl *w = open(QStringLiteral("EUR/USD"), 4);
    ASSERT_TRUE(w);
    // A newly opened window is not in SDI mode, as the first test checks. This click switches the
    // mode, and the restored window must report SDI.
    w->swicherButtonClick();
    // Integer arithmetic: 366 * 3 / 2 = 549, which is scale 1.5. The wait for more than 1.4 leaves
    // room for rounding.
    w->resize(w->width() * 3 / 2, w->height());
    ASSERT_TRUE(testsupport::waitFor([&] { return w->windowScale() > 1.4; }));
    w->controls().menuFontBold->trigger();
    w->controls().cbCloseLimit->setChecked(true);
    w->controls().radioStoplossTrail->clickCell(w->controls().radioStoplossTrail->cellAtRow(1, 0)); // bid/ask stop loss
    w->btnAllowedSlipPlus10()->click();
    const QString slip = w->controls().txtAllowedSlip->text();
    w->positionSummary().actMenuAggregationTargetPositionWithoutLock();
    // The click toggles the area, so it is made only when the area is open. An unconditional click
    // would open one that is already hidden.
    if (w->cbCloseDlg()->isChecked())
        w->cbCloseDlg()->click(); // the close area hidden, its boxes kept
    // Scale and position are read after the last change to the window and kept as plain values,
    // because the checks after the restart look at a different window object.
    const double scale = w->windowScale();
    const QPoint at = w->frameGeometry().topLeft();

    // The order-operation setting changes meanwhile: the record brings its row back.
    restartWithSavedWindows(
        [] { QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = false; }); });
    const auto windows = QuickOrderWinCtrl::getListOfOrderListWindowController();
    // Exactly one window must come back: neither lost nor restored twice.
    ASSERT_EQ(windows.size(), 1);
    auto *r = qobject_cast<QuickOrderLargeWinCtrl *>(windows.first().data());
    ASSERT_TRUE(r);
    ASSERT_TRUE(testsupport::waitFor([&] { return r->isVisible(); }));
    EXPECT_EQ(r->currencyPair(), u"EUR/USD");
    EXPECT_TRUE(r->isSDI());
    EXPECT_NEAR(r->windowScale(), scale, 0.01);
    EXPECT_EQ(r->frameGeometry().topLeft(), at);
    EXPECT_TRUE(r->controls().menuFontBold->isChecked());
    EXPECT_TRUE(r->controls().txtLotNumber->font().bold());
    EXPECT_EQ(r->controls().txtLotNumber->text(), u"4");
    EXPECT_EQ(r->controls().txtAllowedSlip->text(), slip);
    // The area stays hidden while the limit box inside it is still checked: hiding it must not
    // clear the choices it contains.
    EXPECT_FALSE(r->cbCloseDlg()->isChecked());
    EXPECT_FALSE(r->closeDlg()->isVisibleTo(r));
    EXPECT_TRUE(r->controls().cbCloseLimit->isChecked());
    // 17 is the tag of the cell clicked before the restart, row 1 and column 0. The setting that
    // normally shows this row is off by now, yet the cell must be selected and visible.
    EXPECT_EQ(r->controls().radioStoplossTrail->selectedTag(), 17);
    EXPECT_FALSE(
        r->controls().radioStoplossTrail->isCellTransparent(r->controls().radioStoplossTrail->cellAtRow(1, 0)));
    EXPECT_FALSE(r->positionSummary().aggregatesAllPositions());
    EXPECT_EQ(r->controls().lblBlank->text(), text("QOrder_Target_Position_Without_Lock"));
}

// ---------------------------------------------------------------- close and reverse

TEST_F(QuickOrderLargeSimTest, AReverseWhoseSettlementIsDealtLateOrNeverOpensNothingMeanwhile)
{
    QuickOrderLargeWinCtrl *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().lblBuyRemainLot->text() == u"2"; }));
    w->core().setNeedConfirmDoten(false);
    const QString notConfirmed = text("PLS_Doten_Settlement_Not_Confirmed");
    // The data cache holds a USD/JPY buy (with its settleable lots or not).
    const auto buysHeld = [this] {
        // Looks in the cache and not at the window's label, because a position waiting for its
        // deal is still held. Null entries are skipped; symbol code 1 with side 1 is the USD/JPY
        // buy.
        for (const auto &p : session.cache.getSoftArrPositionListForCalculating())
            if (p && textOrEmpty(p->symbolCode) == u"1" && textOrEmpty(p->side) == u"1")
                return true;
        return false;
    };

    // The settlement dealt 8 s after it was accepted, the wait 3 s; then
    // never dealt: the service still holds the buy position when the wait
    // ends, so nothing is reversed and the user is told, whatever the
    // deal-acceptance setting.
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = false; });
    // The third value is the wait for the deal, and the last part of the test raises it to 30000.
    // At 3000 it ends well before a deal that comes after 8000.
    w->core().setWaits({3000, 30000, 3000});
    // 8000 deals the settlement late by itself; 0 holds it until it is released by hand further
    // down.
    for (const int dealAfterMs : {8000, 0}) {
        SCOPED_TRACE(dealAfterMs);
        // An old box would satisfy the wait below at once, and its text would be among the
        // messages compared there.
        session.services.boxes.clear();
        session.holdSettlementDeals(dealAfterMs);
        if (dealAfterMs == 0) {
            // A new buy to reverse.
            w->core().makeLeftViewFlash(false);
            ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }));
            // The first round settled the buys in the end, so this round needs a new position, and
            // the reverse button is enabled only after that position has reached the window.
            ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().btnBuyDoten->isEnabled(); }));
        }
        // Counted after the new buy, so that the buy is not mistaken for a reverse order.
        const int normalsBefore = int(normalOrders().size());
        w->core().onClickBuyDotenButton();
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return !w->core().isBusyToOrder() && !session.services.boxes.isEmpty(); }, 20000));
        EXPECT_EQ(session.services.messages(), QStringList{notConfirmed});
        EXPECT_EQ(normalOrders().size(), normalsBefore);
        // In the first round the wait ends about 5 s before the deal, so the position must still
        // be there.
        EXPECT_TRUE(buysHeld());
        if (dealAfterMs == 0) {
            // Exactly one settlement was being held: the one this round's reverse asked for.
            EXPECT_EQ(session.releaseSettlementDeals(), 1);
        }
        // Dealt at last: the buys go, and no reverse follows.
        ASSERT_TRUE(testsupport::waitFor([&] { return !buysHeld(); }, 20000));
        // Gives a wrongly sent reverse time to show up after the deal before the orders are
        // counted again.
        processMainEvents(200);
        EXPECT_EQ(normalOrders().size(), normalsBefore);
    }

    // Dealt 2 s later within the 30 s wait: the reverse follows the deal.
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) { o.dealAcceptance = true; });
    w->core().setWaits({3000, 30000, 30000});
    // Both rounds above ended with the buys settled, so another buy is needed before there is
    // something to reverse.
    w->core().makeLeftViewFlash(false);
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }));
    ASSERT_TRUE(testsupport::waitFor([&] { return w->controls().btnBuyDoten->isEnabled(); }));
    session.holdSettlementDeals(2000);
    const int normalsBefore = int(normalOrders().size());
    w->core().onClickBuyDotenButton();
    // This state lies between the accepted settlement and its deal. The count on the next line
    // proves that the reverse has not been sent ahead of the deal.
    ASSERT_TRUE(testsupport::waitFor([&] { return w->core().isWaittingDotenResult(); }));
    EXPECT_EQ(normalOrders().size(), normalsBefore);
    ASSERT_TRUE(testsupport::waitFor([&] { return normalOrders().size() == normalsBefore + 1; }, 20000));
    ASSERT_TRUE(testsupport::waitFor([&] { return !w->core().isBusyToOrder(); }, 20000));
    EXPECT_TRUE(session.services.messages().last().startsWith(text("QO_Doten_Dealt_Price").section(u'%', 0, 0)));
    // Ends the holding of settlement deals that was set above.
    session.holdSettlementDeals(-1);
}

// ---------------------------------------------------------------- every control

// Every enabled control of the window, clicked in turn with the inputs in
// the middle of their ranges, changes what the user sees or sends a request.
TEST_F(QuickOrderLargeSimTest, EveryEnabledControlDoesSomething)
{
    // These settings and the ones below bring up the optional parts, such as the spread input, the
    // bid/ask row, the close area and the reverse buttons. A control that is hidden would be
    // skipped by the walk.
    QuickOrderSimSession::setOperation([](OrderOperationSettings &o) {
        o.allowableSpread = true;
        o.bidAskStopLoss = true;
        o.linkSetting = 2;
        o.dealAcceptance = true;
    });
    setQuick([](QuickOrderSetting &q) {
        q.cbLargeItem = true;
        q.cbShowDotenButton = true;
        q.allCloseOrderMethod = 0;
    });
    setLotPresets({"1", "5", "10", "50", "100", "500"});
    QuickOrderLargeWinCtrl *w = open(QStringLiteral("USD/JPY"), 1);
    ASSERT_TRUE(w);
    // Positions of both sides (a sell beside demo01's buy), so every settle
    // button is on.
    w->controls().radioCrossOrder->clickCell(w->controls().radioCrossOrder->cellWithTag(1));
    // The cross-order choice made just above lets the sell stand beside the existing buy. The
    // enabled sell reverse button shows that the new position has arrived.
    w->mouseLeftClick(w->controls().leftFlashView);
    ASSERT_TRUE(
        testsupport::waitFor([&] { return !w->core().isBusyToOrder() && w->controls().btnSellDoten->isEnabled(); }));

    // Leaves room in both directions, so that a button at the end of its range does not look dead:
    // slippage 50 can go to 40 or 60, while from 0 a -10 click would change nothing. Lot 7 is none
    // of the presets, so a preset click also shows.
    const auto middle = [&] {
        StepperValue &v = w->core().stepperValue();
        for (const auto &[input, value] :
             {std::pair{Input::Lot, "7"}, std::pair{Input::Slip, "50"}, std::pair{Input::Spread, "50"},
              std::pair{Input::Limit, "500"}, std::pair{Input::Stoploss, "500"}, std::pair{Input::Trail, "0.500"}})
            quickorder::textEdited(v, input, QLatin1String(value));
    };
    // A snapshot flattened to strings, so that two of them can be compared as a whole. It joins
    // input texts, checked states, visibility, window state, message boxes and request counts; a
    // change in one of them is enough to count as an effect.
    const auto seen = [&] {
        QStringList out;
        for (Input i : {Input::Lot, Input::Slip, Input::Spread, Input::Limit, Input::Stoploss, Input::Trail})
            out << textOrEmpty(quickorder::textOf(w->core().stepperValue(), i));
        for (const QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isCheckable())
                out << QString::number(b->isChecked());
        for (const QWidget *c : w->findChildren<QWidget *>())
            out << QString::number(c->isVisibleTo(w));
        out << QString::number(w->isSDI()) << QString::number(w->windowLevel()) << QString::number(w->height())
            << QString::number(w->pairChooser().linkGroup())
            << QString::number(bool(w->pairChooser().popoverController()))
            << QString::number(session.services.boxes.size())
            << QString::number(session.countOf(QStringLiteral("allSettlementService/executeAllSettlement")))
            << QString::number(session.countOf(QStringLiteral("allSettlementService/executeAllSettlementFOK")))
            << QString::number(normalOrders().size());
        for (const QAction *a : w->controls().gearMenu->findChildren<QAction *>())
            out << QString::number(a->isChecked());
        return out;
    };
    // The window's own controls; its close button last.
    QList<QAbstractButton *> controls;
    // The buttons are collected before the first click. The close button is left out because it
    // would end the walk, and the gear button because its menu items are triggered one by one
    // below.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b != w->controls().btnCancel && b != static_cast<QAbstractButton *>(w->gearButton()))
            controls.append(b);
    int clicked = 0;
    // Visibility and enabled state are tested when a button's turn comes, since earlier clicks can
    // change them. Settling all positions, for example, switches off settle buttons that come
    // later.
    for (QAbstractButton *b : std::as_const(controls)) {
        // A radio button already chosen stays so.
        if (!b->isVisibleTo(w) || !b->isEnabled() || (qobject_cast<QRadioButton *>(b) && b->isChecked()))
            continue;
        SCOPED_TRACE(b->objectName().toStdString() + " " + b->text().toStdString());
        // The reset comes before the snapshot, so that its own changes are not counted as the
        // click's effect.
        middle();
        const QStringList before = seen();
        b->click();
        // Its requests answered (a plain settle-all holds no busy state).
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return !w->core().isBusyToOrder() && !w->core().isWaitingProcessAfterOrder(); }, 20000));
        // Some effects arrive with a later event or reply, so the snapshot is taken repeatedly
        // until it differs.
        EXPECT_TRUE(testsupport::waitFor([&] { return seen() != before; }));
        ++clicked;
        // A popover or menu opened by this click is closed again, so that it neither covers the
        // next control nor counts in its result.
        if (w->pairChooser().popoverController())
            w->pairChooser().popoverController()->close();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *popup = qobject_cast<QMenu *>(top); popup && popup->isVisible())
                popup->close();
    }
    // Guards against a walk that passes because nearly everything was skipped.
    EXPECT_GE(clicked, 25);
    // The gear menu's items that are on.
    for (QAction *a : w->controls().gearMenu->findChildren<QAction *>()) {
        // Submenu headers, separators and untitled actions do nothing themselves. The search is
        // recursive, so items of nested child menus are visited too.
        if (a->menu() || a->isSeparator() || a->text().isEmpty())
            continue;
        // The menu is never really opened here, so its signal is sent by hand to let it refresh
        // its items. This has to happen before their enabled and checked states are read.
        emit w->controls().gearMenu->aboutToShow();
        // An item of a choice already chosen stays so.
        if (!a->isEnabled() || (a->isCheckable() && a->isChecked()))
            continue;
        SCOPED_TRACE(a->text().toStdString());
        const QStringList before = seen();
        a->trigger();
        // Compared without waiting: a menu item must take effect at once.
        EXPECT_NE(seen(), before);
    }
    // The combo boxes: another item.
    for (QComboBox *box : {w->controls().pubCurrencyPairLink, w->pullLotValueList()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        middle();
        const QStringList before = seen();
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the signal is sent by hand. The last row is a real entry in the lot list, 500,
        // and not the blank first one.
        box->setCurrentIndex(box->count() - 1);
        emit box->activated(box->count() - 1);
        EXPECT_NE(seen(), before);
    }
    // The close button closes.
    QPointer<QuickOrderLargeWinCtrl> gone(w);
    // The window pointer must not be used after this click. The QPointer becomes null when the
    // object is destroyed, so hiding the window would not be enough; the wait allows for a
    // deletion that happens later in the event loop.
    w->controls().btnCancel->click();
    EXPECT_TRUE(testsupport::waitFor([&] { return !gone; }));
}

} // namespace
