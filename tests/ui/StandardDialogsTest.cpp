// Results and callbacks of the standard dialogs for every way of closing them.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestHelpers.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmCbDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/dialogs/WarningLargerBox.h"
#include "ui/dialogs/WarningMediumBox.h"
#include "ui/dialogs/WarningSmallBox.h"

using dialogtest::whileModal;

namespace {

// Each table row or loop below names one of these and hands it to closeBy while the dialog is
// modal. Failure messages print the value as an int, so 0 is Ok, 1 Cancel, 2 TitleBar and 3
// Escape; reordering the names changes what those numbers mean.
enum class Close { Ok, Cancel, TitleBar, Escape };

// Implements the delegate interfaces of the dialogs and boxes tested here, so one object can
// listen to any of them. Each callback appends a short text to a single list, and comparing that
// list with the expected one checks which callbacks ran, how often, in what order and with which
// argument.
struct Recorder : AlertDelegate, ConfirmDelegate, AlertCbDelegate, ConfirmCbDelegate, WarningSmallBoxDelegate,
                  WarningMediumBoxDelegate, WarningLargerBoxDelegate
{
    QStringList calls;
    void actOkClickedOnAlertDlgCtrl() override { calls << "ok"; }
    // The overload with an id leaves a different trace from the one without: "ok:7" against plain
    // "ok". A dialog that picks the wrong overload therefore fails the comparison.
    void actOkClickedOnAlertDlgCtrl(int id) override { calls << QString("ok:%1").arg(id); }
    void onCloseAlertWithTag(const QString &tag) override { calls << "close:" + tag; }
    void actOkClickedOnConfirmDlgCtrl() override { calls << "ok"; }
    void actCancelClickedOnConfirmDlgCtrl() override { calls << "cancel"; }
    void actOkClickedOnConfirmDlgCtrl(int id) override { calls << QString("ok:%1").arg(id); }
    void actCancelClickedOnConfirmDlgCtrl(int id) override { calls << QString("cancel:%1").arg(id); }
    void actOkClickedWithCbChecked(bool t) override { calls << (t ? "ok:ticked" : "ok:clear"); }
    void onCloseAlertCbWithTag(const QString &tag) override { calls << "close:" + tag; }
    void actOkClickedWithConfirmCbChecked(bool t) override { calls << (t ? "ok:ticked" : "ok:clear"); }
    void onCloseConfirmCbWithTag(const QString &tag) override { calls << "close:" + tag; }
    void btnOkButtonWarningSmallBoxClicked() override { calls << "small"; }
    void btnOkInWarningMediumBoxClicked() override { calls << "medium"; }
    void btnOkInWarningLargerBoxClicked() override { calls << "larger"; }
};

// ok and cancel are dereferenced only in their own case, so a caller may pass nullptr for a button
// its dialog lacks. Such a caller must keep Close::Cancel out of its table.
void closeBy(QDialog *dialog, Close how, QPushButton *ok, QPushButton *cancel)
{
    switch (how) {
    case Close::Ok: ok->click(); break;
    case Close::Cancel: cancel->click(); break;
    // close() sends the dialog a close event, as the title bar button does, whereas Escape arrives
    // as a key press. The two stay apart because ConfirmDlgCtrl is expected to answer them
    // differently: 3 for the title bar, 2 for Escape.
    case Close::TitleBar: dialog->close(); break;
    case Close::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
    }
}

} // namespace

TEST(AlertDlgCtrl, ResultsAndCallbacksForEveryWayOfClosing)
{
    struct Case
    {
        Close how;
        int callId; // -1: none
        // What buttonResult2() should give: 1 for OK, 2 for Cancel, 0 for the title bar or Escape.
        int expectedResult2;
        QStringList expectedCalls;
    };
    // However the alert is closed, the delegate hears the OK callback first and the tagged close
    // second; only buttonResult2() tells the ways apart. The last row shows that 0 counts as a
    // real call id and yields "ok:0"; just -1 means no id.
    const Case cases[] = {
        {Close::Ok, -1, 1, {"ok", "close:price-alert"}},
        {Close::Cancel, -1, 2, {"ok", "close:price-alert"}},
        {Close::TitleBar, -1, 0, {"ok", "close:price-alert"}},
        {Close::Escape, -1, 0, {"ok", "close:price-alert"}},
        {Close::TitleBar, 7, 0, {"ok:7", "close:price-alert"}},
        {Close::Ok, 0, 1, {"ok:0", "close:price-alert"}},
    };
    for (const Case &c : cases) {
        // A new recorder and dialog for each row keep the calls of one row out of the next. The
        // recorder is declared first so that it is destroyed after the dialog that points to it.
        Recorder rec;
        AlertDlgCtrl dlg(QString("Title"), QString("Message"), std::nullopt, c.callId);
        if (c.callId == -1)
            dlg.setLcAlertCallId(-1);
        dlg.setAlertTag(QString("price-alert"));
        dlg.setDelegate(&rec);
        // Cancel is hidden by default, so without this the Cancel row would press a button the
        // user cannot see.
        dlg.setShowsCancelButton(true);
        dlg.loadWindow();
        EXPECT_EQ(dlg.buttonResult(), 2);
        // The closing step is passed first and the opening step second. The checks that follow
        // rely on the dialog being closed again when whileModal returns.
        whileModal(&dlg, [&] { closeBy(&dlg, c.how, dlg.btnOk(), dlg.btnCancel()); },
                   [&] { dlg.showAlertWindow(nullptr); });
        EXPECT_FALSE(dlg.isVisible());
        // Goes from 2 before showing to 1 after any of these closings, Cancel included, so it says
        // that the alert was closed but not how.
        EXPECT_EQ(dlg.buttonResult(), 1);
        EXPECT_EQ(dlg.buttonResult2(), c.expectedResult2) << int(c.how);
        EXPECT_EQ(rec.calls, c.expectedCalls) << int(c.how);
    }
}

TEST(AlertDlgCtrl, CancelButtonHiddenUnlessAskedFor)
{
    AlertDlgCtrl dlg(QString("T"), QString("M"));
    dlg.loadWindow();
    // isHidden() is used because the dialog is never shown: isVisible() would be false for both
    // buttons and could not tell them apart.
    EXPECT_TRUE(dlg.btnCancel()->isHidden());
    EXPECT_FALSE(dlg.btnOk()->isHidden());
}

TEST(ConfirmDlgCtrl, ResultsAndCallbacksForEveryWayOfClosing)
{
    struct Case
    {
        Close how;
        int callId;
        int expectedResult;
        QStringList expectedCalls;
    };
    // Cancel and Escape count as the same answer, 2 with a cancel callback. The title bar gives no
    // answer: no callback runs, with or without a call id, and the result stays at 3, the value it
    // had before the dialog was shown.
    const Case cases[] = {
        {Close::Ok, -1, 1, {"ok"}},
        {Close::Cancel, -1, 2, {"cancel"}},
        {Close::Escape, -1, 2, {"cancel"}},
        {Close::TitleBar, -1, 3, {}},
        {Close::Ok, 4, 1, {"ok:4"}},
        {Close::Cancel, 4, 2, {"cancel:4"}},
        {Close::TitleBar, 4, 3, {}},
    };
    for (const Case &c : cases) {
        Recorder rec;
        ConfirmDlgCtrl dlg(QString("T"), QString("Send the order?"), std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, c.callId);
        dlg.setDelegate(&rec);
        dlg.loadWindow();
        EXPECT_EQ(dlg.buttonResult(), 3);
        whileModal(&dlg, [&] { closeBy(&dlg, c.how, dlg.btnOK(), dlg.btnCancel()); },
                   [&] { dlg.showConfirmWindow(nullptr); });
        EXPECT_EQ(dlg.buttonResult(), c.expectedResult) << int(c.how);
        EXPECT_EQ(rec.calls, c.expectedCalls) << int(c.how);
    }
}

TEST(ConfirmDlgCtrl, FirstFocusControlPicksTheDefaultButton)
{
    struct Case
    {
        int focus;
        bool okIsDefault;
    };
    // Only 2 moves the default to Cancel. 1 asks for OK, and the values 0 and 9, which name
    // neither button, fall back to OK as well.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, true}, Case{9, true}}) {
        ConfirmDlgCtrl dlg(QString("T"), QString("M"), std::nullopt, std::nullopt);
        dlg.setFirstFocusControl(c.focus);
        dlg.loadWindow();
        EXPECT_EQ(dlg.btnOK()->isDefault(), c.okIsDefault) << c.focus;
        // Checked as the opposite of the OK button, so a dialog with two default buttons or none
        // fails.
        EXPECT_EQ(dlg.btnCancel()->isDefault(), !c.okIsDefault) << c.focus;
    }
}

TEST(ConfirmDlgCtrl, TooltipsFollowTheTooltipSetting)
{
    bool show = true;
    // The lambda captures show by reference, so changing the variable later changes the answer of
    // the setting without installing a new source.
    TooltipSetting::setSource([&] { return show; });
    ConfirmDlgCtrl withTips(QString("T"), QString("M"), std::nullopt, std::nullopt, QString("Send it"),
                            QString("Go back"));
    withTips.loadWindow();
    EXPECT_EQ(withTips.btnOK()->toolTip(), "Send it");
    EXPECT_EQ(withTips.btnCancel()->toolTip(), "Go back");

    show = false;
    // The dialog is already loaded with its tooltips in place. The notification is what makes it
    // look at the setting again, so it has to be posted after show has changed.
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    EXPECT_TRUE(withTips.btnOK()->toolTip().isEmpty());
    EXPECT_TRUE(withTips.btnCancel()->toolTip().isEmpty());

    // Tooltips are switched on again so that the empty tooltip below comes from the absent text
    // and not from the setting.
    show = true;
    ConfirmDlgCtrl emptyTips(QString("T"), QString("M"), std::nullopt, std::nullopt);
    emptyTips.loadWindow();
    EXPECT_TRUE(emptyTips.btnOK()->toolTip().isEmpty());

    // The source refers to the local variable show and must be removed before the test returns, or
    // later dialogs would read a dead variable. An ASSERT added above would return early and skip
    // this line.
    TooltipSetting::setSource({});
}

TEST(AlertCbDlgCtrl, ResultsAndCallbacksForEveryWayOfClosing)
{
    struct Case
    {
        bool tick;
        Close how;
        // What buttonCbResult() should give: 1 for OK with the box ticked, 2 for OK with it clear,
        // 0 when the dialog was closed without OK.
        int expectedCbResult;
        QStringList expectedCalls;
    };
    // The third row is the subtle one: the box is ticked but the title bar closes the dialog, so
    // the delegate is told "ok:clear" and the tick is not passed on.
    const Case cases[] = {
        {true, Close::Ok, 1, {"ok:ticked", "close:spread"}},
        {false, Close::Ok, 2, {"ok:clear", "close:spread"}},
        {true, Close::TitleBar, 0, {"ok:clear", "close:spread"}},
        {false, Close::Escape, 0, {"ok:clear", "close:spread"}},
    };
    for (const Case &c : cases) {
        Recorder rec;
        AlertCbDlgCtrl dlg(QString("T"), QString("Spread too wide"));
        dlg.setLcAlertCbTitle("Do not show again");
        dlg.setAlertTag(QString("spread"));
        dlg.setDelegate(&rec);
        dlg.loadWindow();
        EXPECT_EQ(dlg.cbRemain()->text(), "Do not show again");
        whileModal(&dlg, [&] {
            if (c.tick)
                dlg.cbRemain()->click();
            // There is no Cancel button to pass, which is fine as long as no row uses
            // Close::Cancel.
            closeBy(&dlg, c.how, dlg.btnOk(), nullptr);
        }, [&] { dlg.showAlertWindow(nullptr); });
        EXPECT_EQ(dlg.alertResult(), 1);
        // The box itself keeps its tick even where the callback reported it as clear, so
        // cbChecked() alone does not tell whether the user confirmed the choice.
        EXPECT_EQ(dlg.cbChecked(), c.tick);
        EXPECT_EQ(dlg.buttonCbResult(), c.expectedCbResult);
        EXPECT_EQ(rec.calls, c.expectedCalls);
    }
}

TEST(ConfirmCbDlgCtrl, ResultsAndCallbacksForEveryWayOfClosing)
{
    struct Case
    {
        bool tick;
        Close how;
        int expectedCbResult;
        QStringList expectedCalls;
    };
    // Unlike AlertCbDlgCtrl, closing without OK runs no OK callback at all: the delegate gets just
    // the tagged close, and a tick made before Cancel or the title bar still gives 0.
    const Case cases[] = {
        {true, Close::Ok, 1, {"ok:ticked", "close:t"}},
        {false, Close::Ok, 2, {"ok:clear", "close:t"}},
        {true, Close::Cancel, 0, {"close:t"}},
        {true, Close::TitleBar, 0, {"close:t"}},
        {false, Close::Escape, 0, {"close:t"}},
    };
    for (const Case &c : cases) {
        Recorder rec;
        ConfirmCbDlgCtrl dlg(QString("T"), QString("Settle all?"), QString("Do not ask again"));
        dlg.setAlertTag(QString("t"));
        dlg.setDelegate(&rec);
        dlg.loadWindow();
        whileModal(&dlg, [&] {
            if (c.tick)
                dlg.cbRemain()->click();
            closeBy(&dlg, c.how, dlg.btnOk(), dlg.btnCancel());
        }, [&] { dlg.showAlertWindow(nullptr); });
        EXPECT_EQ(dlg.alertResult(), 1);
        EXPECT_EQ(dlg.buttonCbResult(), c.expectedCbResult);
        EXPECT_EQ(rec.calls, c.expectedCalls);
    }
}

// std::nullopt and an empty string are different requests: the first keeps the default caption of
// the dialog, the second produces a button without text.
TEST(StandardDialogs, AbsentCaptionsKeepDefaultsAndEmptyCaptionsShowNothing)
{
    AlertDlgCtrl alertDefault(std::nullopt, std::nullopt, std::nullopt);
    AlertDlgCtrl alertEmpty(QString("T"), QString("M"), QString(""));
    ConfirmDlgCtrl confirmDefault(QString("T"), QString("M"), std::nullopt, std::nullopt);
    ConfirmDlgCtrl confirmGiven(QString("T"), QString("M"), QString("Send"), QString(""));
    ConfirmCbDlgCtrl confirmCbDefault(QString("T"), QString("M"), std::nullopt, std::nullopt, std::nullopt);
    // The casts give the list one element type; pointers to different dialog classes would not
    // deduce to a common one.
    for (MessageDialogBase *d : {static_cast<MessageDialogBase *>(&alertDefault), static_cast<MessageDialogBase *>(&alertEmpty),
                                 static_cast<MessageDialogBase *>(&confirmDefault), static_cast<MessageDialogBase *>(&confirmGiven),
                                 static_cast<MessageDialogBase *>(&confirmCbDefault)})
        d->loadWindow();
    EXPECT_EQ(alertDefault.btnOk()->text(), "OK");
    EXPECT_EQ(alertDefault.windowTitle(), "");
    EXPECT_EQ(alertDefault.lblAlertMessage()->text(), "");
    EXPECT_EQ(alertEmpty.btnOk()->text(), "");
    // This default is spelled "Ok" while the other two dialogs use "OK", and the comparison is
    // case-sensitive.
    EXPECT_EQ(confirmDefault.btnOK()->text(), "Ok");
    EXPECT_EQ(confirmDefault.btnCancel()->text(), "Cancel");
    EXPECT_EQ(confirmGiven.btnOK()->text(), "Send");
    EXPECT_EQ(confirmGiven.btnCancel()->text(), "");
    EXPECT_EQ(confirmCbDefault.btnOk()->text(), "OK");
    EXPECT_EQ(confirmCbDefault.btnCancel()->text(), "Cancel");
}

TEST(WarningBoxes, EveryWayOfClosingTellsTheDelegateOnce)
{
    // Cancel is left out because these boxes have a single button and closeBy receives nullptr for
    // the other.
    for (Close how : {Close::Ok, Close::Escape, Close::TitleBar}) {
        Recorder rec;
        WarningSmallBox small(QString("Lot too large"));
        WarningMediumBox medium(QString("Above"), QString("Under"));
        WarningLargerBox larger(QString("Long warning"));
        small.setDelegate(&rec);
        medium.setDelegate(&rec);
        larger.setDelegate(&rec);
        small.loadWindow();
        medium.loadWindow();
        larger.loadWindow();
        whileModal(&small, [&] { closeBy(&small, how, small.btnOkSmallBox(), nullptr); },
                   [&] { showModalWindowAboveParent(&small, nullptr); });
        whileModal(&medium, [&] { closeBy(&medium, how, medium.btnOkMediumBox(), nullptr); },
                   [&] { showModalWindowAboveParent(&medium, nullptr); });
        whileModal(&larger, [&] { closeBy(&larger, how, larger.btnLargerBox(), nullptr); },
                   [&] { showModalWindowAboveParent(&larger, nullptr); });
        // The three boxes share one recorder, so a box that reported both the click and the
        // closing that follows it would show up as an extra entry, such as "small" twice.
        EXPECT_EQ(rec.calls, QStringList({"small", "medium", "larger"})) << int(how);
    }
}

// No delegate is set before the click. The test passes when the click neither crashes nor leaves
// the box open.
TEST(WarningBoxes, ClosingWithoutDelegateIsHarmless)
{
    WarningSmallBox small(QString("No one listens"));
    small.loadWindow();
    whileModal(&small, [&] { small.btnOkSmallBox()->click(); }, [&] { showModalWindowAboveParent(&small, nullptr); });
    EXPECT_FALSE(small.isVisible());
}

TEST(WarningBoxes, TitleAndCaptionFallBackToTheirTexts)
{
    WarningSmallBox smallDefault(QString("w"));
    WarningSmallBox smallGiven(QString("w"), QString("Lot"), QString("Close"));
    WarningMediumBox mediumDefault(QString("a"), QString("u"));
    WarningMediumBox mediumGiven(QString("a"), QString("u"), QString("Rate"), QString("Back"));
    // Given a title but no caption, which shows that the two fall back independently: the title is
    // "Big" while the button keeps the default text.
    WarningLargerBox largerGiven(QString("w"), QString("Big"));
    for (MessageDialogBase *d : {static_cast<MessageDialogBase *>(&smallDefault), static_cast<MessageDialogBase *>(&smallGiven),
                                 static_cast<MessageDialogBase *>(&mediumDefault), static_cast<MessageDialogBase *>(&mediumGiven),
                                 static_cast<MessageDialogBase *>(&largerGiven)})
        d->loadWindow();
    // The expected defaults are looked up by key, so the test does not depend on the wording of
    // the texts.
    const QString title = localizedString("ERR_BOX_TITLE");
    const QString ok = localizedString("ERR_BUTTON_OK");
    EXPECT_EQ(smallDefault.windowTitle(), title);
    EXPECT_EQ(smallDefault.btnOkSmallBox()->text(), ok);
    EXPECT_EQ(smallGiven.windowTitle(), "Lot");
    EXPECT_EQ(smallGiven.btnOkSmallBox()->text(), "Close");
    EXPECT_EQ(mediumDefault.windowTitle(), title);
    EXPECT_EQ(mediumDefault.btnOkMediumBox()->text(), ok);
    EXPECT_EQ(mediumGiven.btnOkMediumBox()->text(), "Back");
    EXPECT_EQ(mediumGiven.lbAboveMediumBox()->text(), "a");
    EXPECT_EQ(mediumGiven.lbUnderMediumBox()->text(), "u");
    EXPECT_EQ(largerGiven.windowTitle(), "Big");
    EXPECT_EQ(largerGiven.btnLargerBox()->text(), ok);
}
