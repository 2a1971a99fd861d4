// Pages 0 to 2: the initial values and the two order-method pages. Control
// changes reach the working copy at updateSettings and nowhere else; the
// cross-order choices ask only in their direction; the order methods' boxes
// follow the one-click row.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/InitValueSettingViewCtrl.h"
#include "settings/OrderMethodSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingstest;

namespace {

// Drives the initial-value page and the two order-method pages as a user would and reads back the
// settings they write. A test puts stored values into the shared settings, takes a working copy
// with copyDataFromInstance, builds the page on that copy and calls view() before touching a
// control. Choices stay in the controls until updateSettings writes them to the copy, so the
// assertions look at the controls first and the copy afterwards. Where a choice opens a box, the
// answers are queued in a ModalAnswerer beforehand and are used up in order.
class InitialAndMethodPages : public SettingsTest
{
};

} // namespace

TEST_F(InitialAndMethodPages, EachPopupWritesItsTagIntoItsFieldAtUpdateSettingsOnly)
{
    auto copy = OrderSettings::copyDataFromInstance();
    InitValueSettingViewCtrl page(copy);
    page.view();
    struct Case
    {
        QComboBox *popup;
        int tag;
        // A pointer to member, so that one table row can read the same field from the snapshot and
        // from the copy.
        qint32 OrderInitialSettings::*field;
    };
    const Case cases[] = {
        {page.cbOrderMethod(), 4, &OrderInitialSettings::openMethod},
        {page.cbClosingMethod(), 2, &OrderInitialSettings::closeMethod},
        {page.cbCrossOrderIF(), 1, &OrderInitialSettings::ifDoneOCOCrossOrder},
        {page.cbExpiration(), 6, &OrderInitialSettings::expiration},
        {page.cbOpenExeCondition(), 12, &OrderInitialSettings::openExeType},
        {page.cbCloseExeCondition(), 9, &OrderInitialSettings::closeExeType},
    };
    // ASSERT ends the test when a popup has no item with the tag, since the comparisons further
    // down would then mean nothing.
    for (const Case &c : cases)
        ASSERT_TRUE(settingskit::selectItemWithTag(c.popup, c.tag)) << c.tag;
    // Copied by value, because a reference to the record would change along with it and the
    // comparison would hold whatever the page did.
    const OrderInitialSettings before = *copy->orderInitial();
    for (const Case &c : cases)
        EXPECT_EQ(copy->orderInitial().get()->*c.field, before.*c.field) << "nothing before updateSettings";
    page.updateSettings();
    for (const Case &c : cases)
        EXPECT_EQ(copy->orderInitial().get()->*c.field, c.tag);
    // The shared record is never the page's.
    EXPECT_NE(shared()->orderInitial()->openMethod, 4);
}

TEST_F(InitialAndMethodPages, AStoredExpiryOfADateShowsTheThirdItemAndIsWrittenBackUnchanged)
{
    // Set before the copy is taken: the page sees the shared value only through the copy.
    shared()->orderInitial()->expiration = 8;
    auto copy = OrderSettings::copyDataFromInstance();
    InitValueSettingViewCtrl page(copy);
    page.view();
    EXPECT_EQ(page.cbExpiration()->currentIndex(), 2);
    page.updateSettings();
    // The popup was not touched, so the page has to give back the stored 8 and not a value worked
    // out from the item at index 2.
    EXPECT_EQ(copy->orderInitial()->expiration, 8);
}

TEST_F(InitialAndMethodPages, CrossOrdersAskOnlyWhenSwitchedInTheGuardedDirection)
{
    shared()->orderInitial()->crossOrder = 2;
    shared()->orderInitial()->ifDoneOCOCrossOrder = 1;
    shared()->orderInitial()->pipcrossOrder = 2;
    auto copy = OrderSettings::copyDataFromInstance();
    InitValueSettingViewCtrl page(copy);
    page.view();
    // The boxes are modal, so an answer has to be waiting before the push that opens one.
    ModalAnswerer answers;

    // Ordinary cross orders, no -> yes: asked; refused goes back to no.
    answers.cancel();
    // Tag 1 is yes and tag 2 is no. Selecting the item changes the popup alone; the question comes
    // from the push method called next, which also puts the popup back on a refusal.
    settingskit::selectItemWithTag(page.cbCrossOrder(), 1);
    page.pushComboCrossOrder();
    EXPECT_EQ(settingskit::selectedTag(page.cbCrossOrder()), 2);
    // The close box is a refusal too.
    answers.close();
    settingskit::selectItemWithTag(page.cbCrossOrder(), 1);
    page.pushComboCrossOrder();
    EXPECT_EQ(settingskit::selectedTag(page.cbCrossOrder()), 2);
    // Confirmed stays on yes; yes -> no asks nothing.
    answers.ok();
    settingskit::selectItemWithTag(page.cbCrossOrder(), 1);
    page.pushComboCrossOrder();
    EXPECT_EQ(settingskit::selectedTag(page.cbCrossOrder()), 1);
    settingskit::selectItemWithTag(page.cbCrossOrder(), 2);
    page.pushComboCrossOrder();
    EXPECT_EQ(settingskit::selectedTag(page.cbCrossOrder()), 2);
    // The same value again asks nothing.
    page.pushComboCrossOrder();

    // IFD/IFO: yes -> no asks; no -> yes does not.
    answers.cancel();
    // The guarded direction is reversed here: 1 to 2 asks, and the refusal brings the popup back
    // to 1.
    settingskit::selectItemWithTag(page.cbCrossOrderIF(), 2);
    page.pushComboCrossOrderIF();
    EXPECT_EQ(settingskit::selectedTag(page.cbCrossOrderIF()), 1);
    answers.ok();
    settingskit::selectItemWithTag(page.cbCrossOrderIF(), 2);
    page.pushComboCrossOrderIF();
    settingskit::selectItemWithTag(page.cbCrossOrderIF(), 1);
    page.pushComboCrossOrderIF();
    EXPECT_EQ(settingskit::selectedTag(page.cbCrossOrderIF()), 1);

    // One-click cross orders ask as the ordinary ones.
    answers.ok();
    settingskit::selectItemWithTag(page.cbCrossOrderPip(), 1);
    page.pushComboCrossOrderPip();
    page.updateSettings();
    EXPECT_EQ(copy->orderInitial()->crossOrder, 2);
    EXPECT_EQ(copy->orderInitial()->ifDoneOCOCrossOrder, 1);
    EXPECT_EQ(copy->orderInitial()->pipcrossOrder, 1);
    // Three questions for the ordinary choice (cancel, close, ok), two for IFD/IFO (cancel, ok)
    // and one for one-click. A question in an unguarded direction would raise the count.
    EXPECT_EQ(answers.seen().size(), 6);
}

TEST_F(InitialAndMethodPages, TheOneClickBoxesFollowTheOneClickRowAndStopLossAndTrailExcludeEachOther)
{
    const auto list = shared()->rateListSetting();
    list->orderMethod = RateSetting::OneClickOrder;
    list->stopLossPip = true;
    list->trailPip = true;
    shared()->ratePanelSetting()->orderMethod = RateSetting::NewOrderWindow;
    // Stored on while the method is a different one, so that the page has something to switch off.
    shared()->ratePanelSetting()->limitPip = true;
    auto copy = OrderSettings::copyDataFromInstance();
    OrderMethodRateListSettingViewCtrl listPage(copy);
    OrderMethodRatePanelSettingViewCtrl panelPage(copy);
    listPage.view();
    panelPage.view();

    // Shown as stored, both on; a click on one turns the other off.
    EXPECT_EQ(listPage.currentRow(), 3);
    EXPECT_TRUE(listPage.chkStopLossPip()->isChecked());
    EXPECT_TRUE(listPage.chkTrailPip()->isChecked());
    // click() toggles, and this box is already ticked, so this is a clearing click; the trail box
    // goes off all the same.
    listPage.chkStopLossPip()->click();
    EXPECT_FALSE(listPage.chkTrailPip()->isChecked());
    listPage.chkTrailPip()->click();
    EXPECT_FALSE(listPage.chkStopLossPip()->isChecked());

    // Not one-click: disabled and off, and written off.
    EXPECT_EQ(panelPage.currentRow(), 1);
    EXPECT_FALSE(panelPage.chkLimitPip()->isEnabled());
    EXPECT_FALSE(panelPage.chkLimitPip()->isChecked());

    // One-click -> quick -> one-click: a notice each time, the boxes enabled and off.
    ModalAnswerer answers;
    // One answer for the change from row 3 to row 0 and one for the way back.
    answers.ok();
    answers.ok();
    listPage.radioOrder()->clickCell(listPage.radioOrder()->cellAtRow(0, 0));
    EXPECT_FALSE(listPage.chkTrailPip()->isEnabled());
    listPage.radioOrder()->clickCell(listPage.radioOrder()->cellAtRow(3, 0));
    EXPECT_TRUE(listPage.chkTrailPip()->isEnabled());
    // Trail was ticked before the trip through row 0. Coming back to one-click enables the box but
    // does not restore the tick.
    EXPECT_FALSE(listPage.chkTrailPip()->isChecked());
    // The row already in force shows no notice.
    listPage.radioOrder()->clickCell(listPage.radioOrder()->cellAtRow(3, 0));
    EXPECT_EQ(answers.seen(), QStringList({settingskit::text("ORD_STG_rate_alert_title"),
                                           settingskit::text("ORD_STG_rate_alert_title")}));

    // The change of method left this box off, so a single click ticks it and true is what must be
    // written.
    listPage.chkLimitPip()->click();
    listPage.updateSettings();
    panelPage.updateSettings();
    EXPECT_EQ(copy->rateListSetting()->orderMethod, RateSetting::OneClickOrder);
    EXPECT_TRUE(copy->rateListSetting()->limitPip);
    EXPECT_FALSE(copy->rateListSetting()->trailPip);
    EXPECT_EQ(copy->ratePanelSetting()->orderMethod, RateSetting::NewOrderWindow);
    EXPECT_FALSE(copy->ratePanelSetting()->limitPip) << "written off while another method is chosen";
}

TEST_F(InitialAndMethodPages, AnOrderMethodOutsideTheFourShowsTheQuickOrderRowAndIsWrittenAsFour)
{
    // 7 matches none of the rows, so the page falls back to row 0. The write-back follows the row
    // shown, not the stored number: unlike the expiry of 8 above, the value changes although no
    // control was touched.
    shared()->ratePanelSetting()->orderMethod = 7;
    auto copy = OrderSettings::copyDataFromInstance();
    OrderMethodRatePanelSettingViewCtrl page(copy);
    page.view();
    EXPECT_EQ(page.currentRow(), 0);
    page.updateSettings();
    EXPECT_EQ(copy->ratePanelSetting()->orderMethod, RateSetting::QuickOrderWindow);
    EXPECT_EQ(copy->rateListSetting()->orderMethod, shared()->rateListSetting()->orderMethod) << "only its own record";
}
