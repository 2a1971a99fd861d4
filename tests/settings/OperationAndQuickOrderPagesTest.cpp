// Pages 3 and 7: the seventeen operation switches with their guarded
// options, and the quick-order page with its rules and its two questions
// whose answers go into the working copy at once.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/OrderOperatorSettingViewCtrl.h"
#include "settings/QuickOrderSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "support/Wait.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingstest;
using Row = OrderOperatorSettingViewCtrl::Row;

namespace {

// Drives the operation switches and the quick-order page on a working copy of the shared settings.
// On the operation page a test sets a popup's index, calls pushRow to run the row's guard, and
// reads the result from the popup or, after updateSettings, from the copy. The quick-order page
// works through clicks, and two of its questions write their answer to the copy straight away,
// without updateSettings. A ModalAnswerer supplies the answers in order and records the boxes, so
// the number seen tells which steps asked.
class OperationAndQuickOrderPages : public SettingsTest
{
};

} // namespace

TEST_F(OperationAndQuickOrderPages, EveryOperationPopupWritesItsFieldAsShown)
{
    auto copy = OrderSettings::copyDataFromInstance();
    OrderOperatorSettingViewCtrl page(copy);
    page.view();
    // A new record as shown.
    EXPECT_EQ(page.popupOf(Row::ConfirmScreen)->currentIndex(), 0);
    EXPECT_EQ(page.popupOf(Row::OneClickClose)->currentIndex(), 1);
    // The disabled row is left out of the table below; its stored value has to come through
    // updateSettings unchanged, which the last line checks.
    EXPECT_FALSE(page.popupOf(Row::ConfirmScreenStreamming)->isEnabled());
    struct Case
    {
        Row row;
        int index;
        // A predicate and not a member pointer, because the fields differ in type and some of them
        // run opposite to the index.
        std::function<bool(const OrderOperationSettings &)> check;
    };
    // For most switches here index 0 means on, so index 1 clears confirmScreen. The two
    // order-dialog rows run the other way: index 1 sets the flag. The numeric rows store the index
    // plus one, as in CloseSeq, where index 3 becomes 4.
    const Case cases[] = {
        {Row::OrderDialog, 1, [](const auto &o) { return o.orderDlg; }},
        {Row::OrrderDialogStreamming, 1, [](const auto &o) { return o.orderDlgStreaming; }},
        {Row::ConfirmScreen, 1, [](const auto &o) { return !o.confirmScreen; }},
        {Row::ConfirmScreenAllClose, 1, [](const auto &o) { return !o.confirmAllClose; }},
        {Row::DeakAcceptanceMsg, 1, [](const auto &o) { return !o.dealAcceptance; }},
        {Row::DealAcceptancePackageOrderMsg, 0, [](const auto &o) { return o.dealAcceptancePackageOrder; }},
        {Row::RateDiffStadAmount, 1, [](const auto &o) { return o.singleClose == 2; }},
        {Row::CloseSeq, 3, [](const auto &o) { return o.closeSeq == 4; }},
        {Row::CloseOption, 1, [](const auto &o) { return o.closeOption == 2; }},
    };
    // No pushRow is needed for these rows: updateSettings reads the popups themselves.
    for (const Case &c : cases)
        page.popupOf(c.row)->setCurrentIndex(c.index);
    page.updateSettings();
    for (const Case &c : cases)
        EXPECT_TRUE(c.check(*copy->orderOperation())) << "row " << int(c.row);
    EXPECT_EQ(copy->orderOperation()->confirmScreenStreaming, shared()->orderOperation()->confirmScreenStreaming);
}

TEST_F(OperationAndQuickOrderPages, AGuardedOptionAsksWhenSwitchedOnFromOffAndNeverWhenSwitchedOff)
{
    for (Row row : {Row::OneClickClose, Row::OneClickDotenOrder, Row::PositionLock, Row::AllowableSpread,
                    Row::BidAskStopLoss, Row::SwapPointTransfer}) {
        SCOPED_TRACE(int(row));
        // A fresh copy and page for each row. The shared record is never written here, so every
        // round starts from the same stored state.
        auto copy = OrderSettings::copyDataFromInstance();
        OrderOperatorSettingViewCtrl page(copy);
        page.view();
        QComboBox *p = page.popupOf(row);
        ModalAnswerer answers;
        // Refused: back to off.
        answers.cancel();
        p->setCurrentIndex(0);
        // setCurrentIndex only moves the popup, as a user's choice would; the guard runs in
        // pushRow, which goes back to index 1 when refused.
        page.pushRow(row);
        EXPECT_EQ(p->currentIndex(), 1);
        // Confirmed: on; choosing on again asks nothing; off asks nothing.
        answers.ok();
        p->setCurrentIndex(0);
        page.pushRow(row);
        EXPECT_EQ(p->currentIndex(), 0);
        // The popup still shows on, and no question follows: the page compares with the last
        // accepted choice, not just with the index it finds.
        page.pushRow(row);
        p->setCurrentIndex(1);
        page.pushRow(row);
        // And on again asks once more.
        answers.ok();
        p->setCurrentIndex(0);
        page.pushRow(row);
        // One refusal and two confirmations. The repeated on and the switch to off must not have
        // added a box.
        EXPECT_EQ(answers.seen().size(), 3);
    }
}

TEST_F(OperationAndQuickOrderPages, AnOptionOnWhenThePageOpensIsNotAskedAgain)
{
    // The remembered choice starts from the stored record, so on is already the accepted state
    // when the row is pushed.
    shared()->orderOperation()->oneClick = true;
    auto copy = OrderSettings::copyDataFromInstance();
    OrderOperatorSettingViewCtrl page(copy);
    page.view();
    ModalAnswerer answers;
    page.popupOf(Row::OneClickClose)->setCurrentIndex(0);
    page.pushRow(Row::OneClickClose);
    EXPECT_TRUE(answers.seen().isEmpty());
}

TEST_F(OperationAndQuickOrderPages, TheLinkSettingAsksAtEachOfItsTwoLevels)
{
    struct Case
    {
        int from;
        int to;
        bool confirm;
        bool asks;
        int result;
    };
    // A question comes exactly when the level rises, and a refusal returns to the level stored
    // before: 1 to 2 refused gives 1, and 0 to 2 refused gives 0, not the level between. Going
    // down from 2 takes effect without asking.
    const Case cases[] = {
        {0, 1, false, true, 0}, {0, 1, true, true, 1}, {0, 2, false, true, 0}, {1, 2, false, true, 1},
        {1, 2, true, true, 2},  {2, 1, false, false, 1}, {2, 0, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // The starting level goes into the shared record before the copy is taken, so each round
        // replaces the one left by the round before.
        shared()->orderOperation()->linkSetting = c.from;
        auto copy = OrderSettings::copyDataFromInstance();
        OrderOperatorSettingViewCtrl page(copy);
        page.view();
        ModalAnswerer answers;
        // An answer is queued only where a box is expected, so that none is left over.
        if (c.asks) {
            if (c.confirm)
                answers.ok();
            else
                answers.cancel();
        }
        page.popupOf(Row::LinkSetting)->setCurrentIndex(c.to);
        page.pushRow(Row::LinkSetting);
        EXPECT_EQ(page.popupOf(Row::LinkSetting)->currentIndex(), c.result);
        page.updateSettings();
        EXPECT_EQ(copy->orderOperation()->linkSetting, c.result);
    }
}

TEST_F(OperationAndQuickOrderPages, ChangingTheAllowableSpreadShowsItsAlertAgainAndOutOfRangeCodesAreWrittenBack)
{
    shared()->orderOperation()->notDisplayAllowableSpreadAlert = true;
    // Neither code has an item. The write-back gives what the popup shows: closeSeq 9 falls to
    // index 0 and is stored as 1, while singleClose 7 is stored as 2, the code of index 1.
    shared()->orderOperation()->closeSeq = 9;
    shared()->orderOperation()->singleClose = 7;
    auto copy = OrderSettings::copyDataFromInstance();
    OrderOperatorSettingViewCtrl page(copy);
    page.view();
    EXPECT_EQ(page.popupOf(Row::CloseSeq)->currentIndex(), 0);
    page.updateSettings();
    EXPECT_TRUE(copy->orderOperation()->notDisplayAllowableSpreadAlert) << "unchanged spread: flag kept";
    EXPECT_EQ(copy->orderOperation()->closeSeq, 1);
    EXPECT_EQ(copy->orderOperation()->singleClose, 2);
    ModalAnswerer answers;
    answers.ok();
    page.popupOf(Row::AllowableSpread)->setCurrentIndex(0);
    page.pushRow(Row::AllowableSpread);
    // This second write differs from the first only in the spread switch, which went from off to
    // on. That change is what clears the do-not-show flag, so the alert can appear again.
    page.updateSettings();
    EXPECT_TRUE(copy->orderOperation()->allowableSpread);
    EXPECT_FALSE(copy->orderOperation()->notDisplayAllowableSpreadAlert);
}

TEST_F(OperationAndQuickOrderPages, ANewQuickOrderRecordShowsItsDefaultsAndWritesThemBack)
{
    auto copy = OrderSettings::copyDataFromInstance();
    QuickOrderSettingViewCtrl page(copy);
    page.view();
    EXPECT_TRUE(page.cbCommonItem()->isChecked());
    EXPECT_EQ(page.cbDefaultQuickOrderScreen()->currentIndex(), 1);
    EXPECT_EQ(page.allCloseOderMethod()->selectedTag(), 0);
    EXPECT_FALSE(page.cbDisplayDotenButton()->isChecked());
    EXPECT_TRUE(page.cbDisplayDotenConfirmScreen()->isChecked());
    for (QCheckBox *area : page.itemArr())
        EXPECT_TRUE(area->isChecked());
    // Layouts count from 0 and sub-items from 1, so subItem(2, 1) further down is the field
    // cbHorizontalItem6_SubItem1.
    for (int layout = 0; layout < 3; ++layout)
        for (int n = 1; n <= 3; ++n)
            EXPECT_FALSE(page.subItem(layout, n)->isChecked());
    page.cbDefaultQuickOrderScreen()->setCurrentIndex(2);
    page.cbLargeItem()->setChecked(true);
    page.subItem(2, 1)->setChecked(true);
    page.updateSettings();
    EXPECT_EQ(copy->quickOrderSetting()->cbDefaultOrderScreen, 2);
    EXPECT_TRUE(copy->quickOrderSetting()->cbLargeItem);
    EXPECT_TRUE(copy->quickOrderSetting()->cbHorizontalItem6_SubItem1);
}

TEST_F(OperationAndQuickOrderPages, StopLossAndTrailExcludeEachOtherInEachLayout)
{
    auto copy = OrderSettings::copyDataFromInstance();
    QuickOrderSettingViewCtrl page(copy);
    page.view();
    for (int layout = 0; layout < 3; ++layout) {
        SCOPED_TRACE(layout);
        // Both boxes start off. The clicks tick 2, then tick 3, which clears 2, then tick 2 again,
        // which clears 3.
        page.subItem(layout, 2)->click();
        page.subItem(layout, 3)->click();
        EXPECT_FALSE(page.subItem(layout, 2)->isChecked());
        EXPECT_TRUE(page.subItem(layout, 3)->isChecked());
        page.subItem(layout, 2)->click();
        EXPECT_FALSE(page.subItem(layout, 3)->isChecked());
        // Clearing one changes nothing else.
        page.subItem(layout, 2)->click();
        EXPECT_FALSE(page.subItem(layout, 3)->isChecked());
    }
}

TEST_F(OperationAndQuickOrderPages, TheHorizontalWindowKeepsAnAreaOrItsCloseAndReverseButtons)
{
    auto copy = OrderSettings::copyDataFromInstance();
    QuickOrderSettingViewCtrl page(copy);
    page.view();
    ModalAnswerer answers;
    // A single answer for the whole loop: the first five areas go without a box, and only the last
    // one left is held back.
    answers.ok(); // the alert at the sixth area
    for (QCheckBox *area : page.itemArr())
        area->click();
    EXPECT_TRUE(page.itemArr().last()->isChecked()) << "the sixth click leaves that area ticked";
    EXPECT_EQ(answers.seen(), QStringList({settingskit::text("QORDER_Menu_WD_Title")}));

    // With the close-and-reverse buttons on, every area can go; then the
    // buttons cannot.
    answers.ok(); // yes to the buttons
    // The buttons start hidden, so this click turns them on and brings up its question.
    page.cbDisplayDotenButton()->click();
    EXPECT_TRUE(copy->quickOrderSetting()->cbShowDotenButton) << "stored at once";
    page.itemArr().last()->click();
    EXPECT_FALSE(page.itemArr().last()->isChecked());
    answers.ok(); // the alert
    // No area is left now, so the buttons are the last thing in the window and the click must not
    // take them away.
    page.cbDisplayDotenButton()->click();
    EXPECT_TRUE(page.cbDisplayDotenButton()->isChecked());
}

TEST_F(OperationAndQuickOrderPages, RefusedQuestionsStoreTheRefusalAndPutTheControlBackOnTheNextTurn)
{
    auto copy = OrderSettings::copyDataFromInstance();
    QuickOrderSettingViewCtrl page(copy);
    page.view();
    ModalAnswerer answers;
    answers.cancel();
    page.cbDisplayDotenButton()->click();
    // The refusal is in the copy as soon as the click returns, while the checkbox may still be
    // ticked.
    EXPECT_FALSE(copy->quickOrderSetting()->cbShowDotenButton);
    // The control is put back from the event loop, so the test has to let events run; a direct
    // check here would be too early.
    EXPECT_TRUE(testsupport::waitFor([&] { return !page.cbDisplayDotenButton()->isChecked(); }));

    answers.cancel();
    page.allCloseOderMethod()->clickCell(page.allCloseOderMethod()->cellAtRow(0, 1));
    EXPECT_EQ(copy->quickOrderSetting()->allCloseOrderMethod, 0);
    // Waiting here also lets the next click start from tag 0 again, as a new choice of tag 1.
    EXPECT_TRUE(testsupport::waitFor([&] { return page.allCloseOderMethod()->selectedTag() == 0; }));
    answers.ok();
    page.allCloseOderMethod()->clickCell(page.allCloseOderMethod()->cellAtRow(0, 1));
    EXPECT_EQ(copy->quickOrderSetting()->allCloseOrderMethod, 1);
    // Market never asks.
    page.allCloseOderMethod()->clickCell(page.allCloseOderMethod()->cellAtRow(0, 0));
    EXPECT_EQ(copy->quickOrderSetting()->allCloseOrderMethod, 0);
    // One question for the buttons and two for the close method, refused and then accepted.
    EXPECT_EQ(answers.seen().size(), 3);
}
