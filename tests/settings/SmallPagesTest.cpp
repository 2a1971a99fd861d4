// The foreground, quit, alert, trend-line and margin status bar pages, and
// the lot presets with their dialog.
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/ChoiceSettingViewCtrl.h"
#include "settings/DeleteMenuSettingTrendLineViewCtrl.h"
#include "settings/LotNumberDialogCtrl.h"
#include "settings/LotNumberSettingViewCtrl.h"
#include "settings/MarginStatusBarSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "ui/design/DesignSettingViewCustom.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace settingstest;

namespace {

// Drives the small settings pages as a user would and checks where each change lands. A test
// normally copies the shared order settings, builds a page on the copy, calls view() before it
// touches a control, works the controls and then calls updateSettings(), which writes the page
// into the copy. Several tests also check that the shared record has not moved. The margin bar's
// colours differ: a write puts them straight into the design colours. Modal windows get their
// answers from a queue that is filled before the call that opens them.
class SmallPages : public SettingsTest
{
};

// Types a lot into the open lot dialog and presses its OK.
ModalAnswerer::Answer typeLot(const QString &lot)
{
    // The lot is captured by value because the answer runs later, when typeLot has returned. The
    // lambda returns nothing, as ASSERT_NE requires, and a failed cast leaves it there, before the
    // null pointer is used.
    return [lot](QDialog *d) {
        auto *dialog = qobject_cast<LotNumberDialogCtrl *>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->tfLot()->setText(lot);
        dialog->controlTextDidChange();
        // A refused lot brings up a message from here, so the caller has to queue an answer for
        // that message right after this one.
        dialog->pushOkButton();
    };
}

} // namespace

TEST_F(SmallPages, TheChoicePagesShowANewRecordAndWriteTheirPopups)
{
    auto copy = OrderSettings::copyDataFromInstance();
    ForeGroundSettingViewCtrl foreground(copy);
    ExitSettingViewCtrl quit(copy);
    AlertSettingViewCtrl alert(copy);
    // The list names its base type because the three pointers have different types, and a plain
    // braced list could not deduce a common one.
    for (ChoiceSettingViewCtrl *p : std::initializer_list<ChoiceSettingViewCtrl *>{&foreground, &quit, &alert})
        p->view();
    EXPECT_EQ(foreground.cbOrderScreen()->currentIndex(), 0);
    // In both foreground popups the first item stands for true and the second for false, so a new
    // record keeps order windows in front (index 0) and other screens not (index 1).
    EXPECT_EQ(foreground.cbOtherSreen()->currentIndex(), 1);
    EXPECT_EQ(quit.cbConfirmQuit()->currentIndex(), 0);
    EXPECT_EQ(quit.cbSaveSetting()->currentIndex(), 0);
    EXPECT_EQ(alert.alertMethodPopup()->currentText(), settingskit::text("ORD_STG_alert_SOUND_MESSAGE"));

    foreground.cbOrderScreen()->setCurrentIndex(1);
    quit.cbConfirmQuit()->setCurrentIndex(1);
    alert.alertMethodPopup()->setCurrentIndex(1);
    foreground.updateSettings();
    quit.updateSettings();
    alert.updateSettings();
    EXPECT_FALSE(copy->foregroundSetting()->orderScreen);
    EXPECT_FALSE(copy->quitSetting()->confirmQuit);
    // This popup was left at index 0, so the write gives true back; the change to confirmQuit
    // beside it must not spill over.
    EXPECT_TRUE(copy->quitSetting()->saveSetting);
    EXPECT_EQ(copy->alertSetting()->alertMethod, AlertSetting::SoundOnly);
}

TEST_F(SmallPages, TheForegroundPagePostsBothValuesEveryTimeItWritesChangedOrNot)
{
    // The recorder has to exist before the first write, or the first pair of posts would be lost.
    NotificationRecorder recorder({ForeGroundSettingViewCtrl::kChangeForegroundSetting,
                                   ForeGroundSettingViewCtrl::kChangeForegroundOrderSetting});
    auto copy = OrderSettings::copyDataFromInstance();
    ForeGroundSettingViewCtrl page(copy);
    page.view();
    page.updateSettings();
    page.cbOtherSreen()->setCurrentIndex(0);
    page.updateSettings();
    // Two writes with two posts each make four. The first write posts false for other screens,
    // then true for order windows; the second posts true and true, the order value again although
    // it did not change. The size is asserted because the lines below index into the list.
    ASSERT_EQ(recorder.posted.size(), 4);
    EXPECT_EQ(recorder.posted[0].first, ForeGroundSettingViewCtrl::kChangeForegroundSetting);
    EXPECT_FALSE(recorder.posted[0].second.toBool());
    EXPECT_TRUE(recorder.posted[1].second.toBool()) << "order windows stay in front";
    EXPECT_TRUE(recorder.posted[2].second.toBool()) << "other screens now in front";
}

TEST_F(SmallPages, AnAlertMethodOfNeitherItemShowsTheFirstAndIsSavedAsTwo)
{
    // The odd value goes into the shared record before the copy is taken, so that the copy carries
    // it to the page.
    shared()->alertSetting()->alertMethod = 9;
    auto copy = OrderSettings::copyDataFromInstance();
    AlertSettingViewCtrl page(copy);
    page.view();
    EXPECT_EQ(page.alertMethodPopup()->currentIndex(), 0);
    page.updateSettings();
    // The write stores what the popup shows, not what was loaded: 9 falls back to index 0 and is
    // saved as SoundAndMessage, though nobody touched the popup.
    EXPECT_EQ(copy->alertSetting()->alertMethod, AlertSetting::SoundAndMessage);
}

TEST_F(SmallPages, TheTrendLinePageLocksTheDefaultLevelsAndKeepsWhatNoChoiceStandsFor)
{
    // These three values are set before the copy is made, and each one is something the page
    // cannot show as it stands: a level that contradicts the ticked default, a line style without
    // an item, and a delete method without a radio button.
    const auto t = shared()->trendlineSetting();
    t->showFiboRetraceLevel23_6 = true; // differs from the default set
    t->startExtendLineStyle = 5;
    shared()->DeleteSetting()->deleteMethod = 0;
    auto copy = OrderSettings::copyDataFromInstance();
    DeleteMenuSettingTrendLineViewCtrl page(copy);
    page.view();
    using P = DeleteMenuSettingTrendLineViewCtrl;
    // The default set shows, locked.
    EXPECT_TRUE(page.defaultBox(P::Retracement)->isChecked());
    // The record says true for 23.6, but while the default box is ticked the page shows the
    // default set instead of the record's own flags.
    EXPECT_FALSE(page.levelBoxes(P::Retracement).at(1)->isChecked()) << "23.6 off in the default set";
    EXPECT_FALSE(page.levelBoxes(P::Retracement).at(1)->isEnabled());
    EXPECT_EQ(page.cbStraightStartExtendLineType()->currentIndex(), 1) << "an unknown style shows dotted";
    EXPECT_EQ(page.radioOrder()->selectedTag(), -1) << "no delete choice for 0";
    EXPECT_FALSE(page.levelDisplayPosition(P::Retracement)->isEnabled()) << "level values hidden";

    // Default off: the levels unlock, showing the default set.
    page.defaultBox(P::Fan)->click();
    // The click took the tick off the fan's default box. Its level boxes keep the default picture
    // (index 0 off, index 1 on) as a starting point and can now be edited.
    EXPECT_TRUE(page.levelBoxes(P::Fan).at(0)->isEnabled());
    EXPECT_FALSE(page.levelBoxes(P::Fan).at(0)->isChecked());
    EXPECT_TRUE(page.levelBoxes(P::Fan).at(1)->isChecked());
    page.levelBoxes(P::Fan).at(5)->setChecked(true);
    // Values shown: the position choice is enabled.
    page.levelDisplay(P::Expansion)->clickCell(page.levelDisplay(P::Expansion)->cellAtRow(0, 0));
    // The first cell means that values are shown and is saved as 0 below. The retracement group,
    // whose values are hidden, had the same position control disabled.
    EXPECT_TRUE(page.levelDisplayPosition(P::Expansion)->isEnabled());

    page.updateSettings();
    EXPECT_FALSE(copy->trendlineSetting()->showFiboRetraceLevel23_6) << "the default set is saved";
    // Unlike the delete method, an unknown line style is not kept: 5 was shown as index 1, and
    // that index is what gets written.
    EXPECT_EQ(copy->trendlineSetting()->startExtendLineStyle, 1);
    EXPECT_FALSE(copy->trendlineSetting()->showFiboFanLevelDefault);
    EXPECT_TRUE(copy->trendlineSetting()->showFiboFanLevel100_0);
    EXPECT_EQ(copy->trendlineSetting()->fiboExpanLevelDisplay, 0);
    EXPECT_EQ(copy->DeleteSetting()->deleteMethod, 0) << "nothing chosen, nothing written";
    // The first delete choice is saved as 1, not 0, which is why a stored 0 matches no button and
    // gives the tag -1.
    page.radioOrder()->clickCell(page.radioOrder()->cellAtRow(0, 0));
    page.updateSettings();
    EXPECT_EQ(copy->DeleteSetting()->deleteMethod, 1);
}

TEST_F(SmallPages, TheMarginBarListsKeepAtMostSixShownItemsAndMoveInOrder)
{
    auto copy = OrderSettings::copyDataFromInstance();
    MarginStatusBarSettingViewCtrl page(copy);
    page.view();
    // Asserted, because the steps below reach for rows up to 5 and would get null items from a
    // shorter list.
    ASSERT_EQ(page.dataDisplay().size(), 6);
    // Six shown: nothing more can be shown, by button or double click.
    page.tableNonDisplay()->item(0)->setSelected(true);
    EXPECT_FALSE(page.btnMoveToShow()->isEnabled());
    // A double click does not pass through the disabled button, so the page has to apply the limit
    // of six on this path too.
    page.doubleClickTableNonDisplay(0);
    EXPECT_EQ(page.dataDisplay().size(), 6);

    // Rows 2 and 3 to the bottom, in their order, still selected.
    const QStringList before = page.dataDisplay();
    page.tableDisplay()->item(2)->setSelected(true);
    page.tableDisplay()->item(3)->setSelected(true);
    page.btnBottomClick();
    // With rows a b c d e f, moving c and d to the bottom gives a b e f c d: the last two are the
    // former rows 2 and 3, in the same order.
    EXPECT_EQ(page.dataDisplay().mid(4), before.mid(2, 2));
    EXPECT_TRUE(page.tableDisplay()->item(4)->isSelected());
    EXPECT_TRUE(page.tableDisplay()->item(5)->isSelected());
    // Rows 0 and 3 selected, Up: nothing moves.
    page.tableDisplay()->clearSelection();
    // Row 0 is already at the top and holds back the whole selection. Row 3 has room above it but
    // stays, so selected rows do not close up on each other.
    page.tableDisplay()->item(0)->setSelected(true);
    page.tableDisplay()->item(3)->setSelected(true);
    const QStringList now = page.dataDisplay();
    page.btnUpClick();
    EXPECT_EQ(page.dataDisplay(), now);

    // Hide two; with four shown, two hidden ones can be shown, three cannot.
    page.tableDisplay()->clearSelection();
    page.tableDisplay()->item(0)->setSelected(true);
    page.tableDisplay()->item(1)->setSelected(true);
    page.btnMoveToHideClick();
    ASSERT_EQ(page.dataDisplay().size(), 4);
    // The hidden list has at least three rows here: the two just hidden and the one used at the
    // start. Four shown plus three selected would make seven, so the button is off; without row 2
    // it is six, which is allowed.
    for (int row : {0, 1, 2})
        page.tableNonDisplay()->item(row)->setSelected(true);
    EXPECT_FALSE(page.btnMoveToShow()->isEnabled());
    page.tableNonDisplay()->item(2)->setSelected(false);
    EXPECT_TRUE(page.btnMoveToShow()->isEnabled());
    page.btnMoveToShowClick();
    EXPECT_EQ(page.dataDisplay().size(), 6);

    // Hide all, then the defaults again.
    page.btnMoveToHideAll();
    EXPECT_TRUE(page.dataDisplay().isEmpty());
    // With an empty shown list there is no row to hide or move, so each button that acts on shown
    // rows must be off.
    for (QPushButton *b : {page.btnMoveToHide(), page.btnMoveToHideAllButton(), page.btnUp(), page.btnDown(),
                           page.btnTop(), page.btnBottom()})
        EXPECT_FALSE(b->isEnabled());
    page.btnResetListToDefault();
    const auto defaults = MarginStatusBarSetting::initWithDefault();
    EXPECT_EQ(page.dataDisplay(), defaults->dataDisplay);
    EXPECT_EQ(page.dataNonDisplay(), defaults->dataNonDisplay);
    page.updateSettings();
    EXPECT_EQ(copy->marginStatusBarSetting()->dataDisplay, defaults->dataDisplay);
}

TEST_F(SmallPages, TheMarginBarColoursGoStraightIntoTheDesignColoursAndTheStartOfTheDayIntoTheCopy)
{
    auto copy = OrderSettings::copyDataFromInstance();
    MarginStatusBarSettingViewCtrl page(copy);
    page.view();
    page.arrColorData().at(1)->setColor(QColor(0x12, 0x34, 0x56));
    page.startTimeMatrix()->clickCell(page.startTimeMatrix()->cellAtRow(0, 1));
    // Picking a colour changes the page alone; the design colour must still differ until
    // updateSettings() runs.
    EXPECT_NE(DesignSettingData::getDesignSettingData()->marginBar_minusValueTextcolor(), QColor(0x12, 0x34, 0x56));
    page.updateSettings();
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->marginBar_minusValueTextcolor(), QColor(0x12, 0x34, 0x56));
    // One write has two targets: the colour is already live in the design settings, while the
    // start of the day has reached only the copy.
    EXPECT_FALSE(copy->marginStatusBarSetting()->isCalendarBase);
    EXPECT_TRUE(shared()->marginStatusBarSetting()->isCalendarBase) << "the shared record waits for OK";
    // The colours' reset goes to the design colours at the next write only.
    page.btnResetColorToDefault();
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->marginBar_minusValueTextcolor(), QColor(0x12, 0x34, 0x56));
    page.updateSettings();
    // resetColor() counts the colours as arrColorData() does, so index 1 is the minus value's text
    // colour in both.
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->marginBar_minusValueTextcolor(),
              MarginStatusBarSettingViewCtrl::resetColor(1));
}

TEST_F(SmallPages, LotPresetsAreAddedChangedDeletedAndMovedWithinOneToSixteen)
{
    auto copy = OrderSettings::copyDataFromInstance();
    LotNumberSettingViewCtrl page(copy);
    page.view();
    ASSERT_EQ(page.lotArray(), QStringList({"1", "5", "10", "50", "100", "500"}));
    EXPECT_EQ(page.lotNumberList()->currentRow(), 0);
    ModalAnswerer answers;
    // Add: refused values keep the dialog open; 3000 goes in at the end.
    answers.then(typeLot(QStringLiteral("0")));
    answers.ok(); // "1 or more"
    answers.then(typeLot(QStringLiteral("3001")));
    answers.ok(); // "at most 3000"
    answers.then(typeLot(QStringLiteral("3000")));
    page.addButtonClick();
    EXPECT_EQ(page.lotArray().last(), QStringLiteral("3000"));
    EXPECT_EQ(page.lotNumberList()->currentRow(), 6);
    // Five windows for one Add: the dialog counts again after each refusal. Index 1 is therefore
    // the first message, the one for 0.
    ASSERT_EQ(answers.seen().size(), 5);
    EXPECT_EQ(answers.seen().at(1), settingskit::text("ORD_STG_lot_alert_title"));

    // Cancel leaves the list.
    answers.cancel();
    page.addButtonClick();
    ASSERT_EQ(page.lotArray().size(), 7);

    // Change the selected one; move it up; delete selects the one above.
    page.lotNumberList()->setCurrentRow(3);
    answers.then(typeLot(QStringLiteral("25")));
    page.changeButtonClick();
    EXPECT_EQ(page.lotArray().at(3), QStringLiteral("25"));
    // The buttons work on the current row, which follows the moved preset. 1 5 10 25 100 becomes 1
    // 5 25 10 100; Delete then removes 25 at row 2 and selects row 1.
    page.upButtonClick();
    EXPECT_EQ(page.lotArray().at(2), QStringLiteral("25"));
    page.deleteButtonClick();
    EXPECT_EQ(page.lotNumberList()->currentRow(), 1);
    EXPECT_FALSE(page.lotArray().contains(QStringLiteral("25")));

    // Up to sixteen: Add disabled; down to one: Delete disabled.
    while (page.lotArray().size() < LotNumberSettingViewCtrl::kMaxPresets) {
        // Six presets are left, so this runs ten times. The same lot 7 goes in each time:
        // duplicates are accepted and count towards the sixteen.
        answers.then(typeLot(QStringLiteral("7")));
        page.addButtonClick();
    }
    EXPECT_FALSE(page.addButton()->isEnabled());
    while (page.lotArray().size() > 1)
        page.deleteButtonClick();
    EXPECT_FALSE(page.deleteButton()->isEnabled());
    EXPECT_TRUE(page.addButton()->isEnabled());
    page.updateSettings();
    EXPECT_EQ(copy->lotNumberSetting()->lotNumberArray.size(), 1);
    EXPECT_EQ(shared()->lotNumberSetting()->lotNumberArray.size(), 6) << "the shared presets wait for OK";
}

TEST_F(SmallPages, TheLotDialogStepsAndRefusesANinthDigit)
{
    LotNumberDialogCtrl dialog;
    // "-1" stands for no lot and empties the field, whereas an OptionalText without a value,
    // further down, leaves the field as it is.
    dialog.setStrLot(QStringLiteral("-1"));
    EXPECT_TRUE(dialog.strLot().isEmpty());
    dialog.doDecrementStepperWithTag(0);
    EXPECT_TRUE(dialog.strLot().isEmpty()) << "down on an empty field changes nothing";
    dialog.doIncrementStepperWithTag(0);
    EXPECT_EQ(dialog.strLot(), QStringLiteral("1"));
    dialog.setStrLot(OptionalText());
    EXPECT_EQ(dialog.strLot(), QStringLiteral("1")) << "nothing changes nothing";
    // A tenth digit is refused with the field's message.
    dialog.tfLot()->setText(QStringLiteral("123456789"));
    dialog.tfLot()->setFocus();
    // The cursor goes to the end so that the 5 would be appended, giving 1234567895, which is
    // above the field's limit of 999999999. This limit on typing is separate from the 3000 that OK
    // enforces.
    dialog.tfLot()->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(dialog.tfLot(), &key);
    EXPECT_EQ(dialog.tfLot()->text(), QStringLiteral("123456789"));
    EXPECT_EQ(dialog.tfLot()->property("refusalMessage").toString(), settingskit::wholeNumberRangeMessage(999999999));
}
