// The pair, side and size block: stepping and typing the size, the presets,
// the pair list that follows the user's shown pairs, and filling from a leg.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <vector>

#include "OrdersTestSupport.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "platform/NotificationCenter.h"
#include "support/QtLists.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using namespace orderstest;
using Command = TextFieldCatchScrollWheel::Command;

namespace {

// Plays the page that owns the view: it answers the view's questions from plain fields and logs
// what the view reports, in order. Tests compare the whole log, so a missing, repeated or
// unexpected report fails as well as a wrong one.
struct RecordingPairHost : CurrencyPairAndLotNumberViewCtrlDelegate
{
    // Starts empty and is written by setCurrencyPairIsSelected alone, so a pair found here after
    // load() was put there by the view.
    OptionalText current;
    InputMultiOrderDto first;
    std::shared_ptr<OpenOrderParam> param;
    QStringList calls;
    QList<qint32> lots;

    OptionalText getCurrencyPairIsSelected() override { return current; }
    void setCurrencyPairIsSelected(const OptionalText &pair) override
    {
        // An empty pair is dropped, so current keeps the last real pair.
        if (pair)
            current = pair;
    }
    InputMultiOrderDto *getDtoFirst() override { return &first; }
    std::shared_ptr<OpenOrderParam> getOpenOrderParam() override { return param; }
    void selectCurrencyPairWithObject(QComboBox *popup, bool direct) override
    {
        // The text is read from the pop-up during the call, so the view must have moved the
        // selection before it reports. The suffix tells a user's pick, "pair USD/JPY direct", from
        // a leg being filled in, "pair USD/JPY".
        calls.append(QStringLiteral("pair %1%2").arg(popup->currentText(), direct ? " direct" : ""));
    }
    void selectSellBuyWithObject(RadioMatrix *radio) override
    {
        calls.append(QStringLiteral("side %1").arg(radio->selectedTag()));
    }
    void selectCrossOrderWithObject(RadioMatrix *) override { calls.append(QStringLiteral("cross")); }
    // Sizes go to a list of their own, so the exact comparisons of calls are not disturbed by size
    // reports.
    void changeLotNumberAt(QLineEdit *, qint32 lot) override { lots.append(lot); }
    void makeFirstResponderWithObject(QWidget *) override {}
};

class PairAndLotViewTest : public OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        // The leg is only stored here. Building the view is left to load(), so a test can first
        // change the settings or presets that the view reads while it is built.
        host.first = openingLeg(kEurUsd, "1", "1", "3");
    }
    void load()
    {
        // The delegate has to be set before view(): building already asks it for the first leg and
        // hands the starting pair back to it.
        view.setDelegate(&host);
        view.view();
    }
    QStringList popupItems() const
    {
        QStringList items;
        for (int i = 0; i < view.popupCurrencyPair()->count(); ++i)
            items.append(view.popupCurrencyPair()->itemText(i));
        return items;
    }
    // Puts the number and its text to the same start, then empties the list of reported sizes, so
    // what is found there later comes from the action under test and not from this preparation.
    void setLot(qint32 lot)
    {
        view.stepperValue()->setLotValue(lot);
        view.stepperValue()->setLotValueStr(QString::number(lot));
        host.lots.clear();
    }

    // Declared before the view and so destroyed after it, because the view is given this object's
    // address.
    RecordingPairHost host;
    CurrencyPairAndLotNumberViewCtrl view;
};

} // namespace

TEST_F(PairAndLotViewTest, SetUpStartsFromTheFirstLegsPairAndItsDefaultSize)
{
    // The leg from SetUp carries size 3. Finding 7 after load() shows that the pair's own default
    // wins over the size in the leg.
    settingsRow(kEurUsd)->lotNum.setValue(QStringLiteral("7"));
    load();
    EXPECT_EQ(host.current, OptionalText(kEurUsd));
    EXPECT_EQ(view.popupCurrencyPair()->currentText(), kEurUsd);
    EXPECT_EQ(view.stepperValue()->lotValue(), 7);
    EXPECT_EQ(view.tfLotNumber()->text(), QStringLiteral("7"));
    // Cells are known by tag, not by place: the first cell of the side matrix has tag 2, that of
    // the cross-order matrix tag 1.
    EXPECT_EQ(view.radioSellBuy()->cellWithTag(2), view.radioSellBuy()->cellAtRow(0, 0));
    EXPECT_EQ(view.radioCrossOrder()->cellWithTag(1), view.radioCrossOrder()->cellAtRow(0, 0));
}

TEST_F(PairAndLotViewTest, SteppingAndTypingTheSize)
{
    load();
    struct Case
    {
        const char *name;
        qint32 start;
        std::function<bool(CurrencyPairAndLotNumberViewCtrl &)> act; // true: the key was taken
        qint32 lot;
        QString text;
        // The sizes the delegate heard during the action, in order; empty means that it must hear
        // nothing.
        std::vector<qint32> told;
        bool handled;
    };
    // The command is captured by value, because the returned function outlives this call.
    const auto key = [](Command c) {
        return [c](CurrencyPairAndLotNumberViewCtrl &v) { return v.control(v.tfLotNumber(), c); };
    };
    const auto wheel = [](double dy) {
        return [dy](CurrencyPairAndLotNumberViewCtrl &v) {
            v.onTextFieldScrollWheelWithSender(dy, v.tfLotNumber());
            return false;
        };
    };
    // The text is set first and the change reported afterwards, since the view reads the field
    // when told. Both steps together may report just one size.
    const auto type = [](const QString &text) {
        return [text](CurrencyPairAndLotNumberViewCtrl &v) {
            v.tfLotNumber()->setText(text);
            v.controlTextDidChange(v.tfLotNumber());
            return false;
        };
    };
    // An arrow key within the range is taken and tells the delegate nothing: 5 becomes 6 with an
    // empty list. At either end, 0 or 999999999, the size stays, the key is not taken and the
    // unchanged size is reported once. The wheel reports each time, and a negative delta raises
    // the size. Typed text is normalised in the field too: "012" becomes 12 and an empty text
    // becomes 0.
    const QList<Case> cases = {
        {"up", 5, key(Command::MoveUp), 6, "6", {}, true},
        {"up at the top", 999999999, key(Command::MoveUp), 999999999, "999999999", {999999999}, false},
        {"down", 7, key(Command::MoveDown), 6, "6", {}, true},
        {"down at 0", 0, key(Command::MoveDown), 0, "0", {0}, false},
        {"return", 4, key(Command::InsertNewline), 4, "4", {4}, false},
        {"wheel towards the user", 5, wheel(-1), 6, "6", {6}, false},
        {"wheel away at 0", 0, wheel(1), 0, "0", {0}, false},
        {"wheel away", 3, wheel(1), 2, "2", {2}, false},
        {"typed with a leading zero", 3, type("012"), 12, "12", {12}, false},
        {"typed empty", 3, type(""), 0, "0", {0}, false},
        {"stepper", 5,
         [](CurrencyPairAndLotNumberViewCtrl &v) {
             // No method of the view is called here, so the click has to reach it through the
             // stepper's own connection.
             v.spLot()->clickUp();
             return false;
         },
         6, "6", {6}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One view serves all the cases, so each has to start by wiping what the last one left.
        setLot(c.start);
        EXPECT_EQ(c.act(view), c.handled);
        EXPECT_EQ(view.stepperValue()->lotValue(), c.lot);
        EXPECT_EQ(view.tfLotNumber()->text(), c.text);
        EXPECT_EQ(testsupport::asVector(host.lots), c.told);
    }
}

TEST_F(PairAndLotViewTest, PresetsReplaceTheSizeAndLayOutByCount)
{
    // Six presets are more than the four buttons hold: the first four go to the buttons, and "100"
    // and "500" to the further list behind a blank entry.
    OrderSettings::getOrderSettings()->lotNumberSetting()->updateLotNumberArrayWithArray({"1", "5", "10", "50", "100", "500"});
    load();
    EXPECT_FALSE(view.btnLotNumber4()->isHidden());
    EXPECT_FALSE(view.moreLotContainerView()->isHidden());
    QStringList further;
    for (int i = 0; i < view.stpValueList()->count(); ++i)
        further.append(view.stpValueList()->itemText(i));
    EXPECT_EQ(further, QStringList({"", "100", "500"}));

    setLot(33);
    view.setLotValueByBtn(view.btnLotNumber3());
    EXPECT_EQ(view.stepperValue()->lotValue(), 10);
    EXPECT_EQ(view.tfLotNumber()->text(), QStringLiteral("10"));
    // Index 0 is the blank entry, so index 2 is "500".
    view.stpValueList()->setCurrentIndex(2);
    view.setLotValue(view.stpValueList());
    EXPECT_EQ(view.stepperValue()->lotValue(), 500);
    // A preset replaces the size and does not add to it: from 33 the third button gives 10, not
    // 43.
    EXPECT_EQ(host.lots, QList<qint32>({10, 500}));

    // The new presets are stored before the notification is posted, as the notification carries
    // only its name and the view has to read the settings again. Three presets leave nothing for
    // the fourth button or the further list.
    OrderSettings::getOrderSettings()->lotNumberSetting()->updateLotNumberArrayWithArray({"2", "4", "8"});
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_LOT_NUMBER_SETTING);
    EXPECT_EQ(view.btnLotNumber3()->text(), QStringLiteral("8"));
    EXPECT_TRUE(view.btnLotNumber4()->isHidden());
    EXPECT_TRUE(view.moreLotContainerView()->isHidden());
}

TEST_F(PairAndLotViewTest, TheSizeFieldTakesNineDigits)
{
    load();
    QValidator *validator = const_cast<QValidator *>(view.tfLotNumber()->validator());
    ASSERT_NE(validator, nullptr);
    // Takes a copy, because validate() may change the text it is given. Only Acceptable counts, so
    // a text that is merely unfinished is refused here as well.
    const auto accepts = [validator](QString text) {
        int pos = 0;
        return validator->validate(text, pos) == QValidator::Acceptable;
    };
    EXPECT_TRUE(accepts("999999999"));
    EXPECT_TRUE(accepts("012345678"));
    EXPECT_FALSE(accepts("1234567890"));
    EXPECT_FALSE(accepts("00"));
    EXPECT_FALSE(accepts("1.5"));
}

TEST_F(PairAndLotViewTest, ThePopUpFollowsTheShownPairsAndKeepsAHiddenCurrentPair)
{
    load();
    // The current pair, EUR/USD, stands second: a shown pair keeps the place the user gave it.
    EXPECT_EQ(popupItems(), QStringList({kUsdJpy, kEurUsd, kEurJpy}));

    // Re-picking the selected pair does nothing.
    view.doSelectionPopupCurrencyPair(view.popupCurrencyPair(), false);
    EXPECT_EQ(view.lblLotNumber()->text(), QStringLiteral("1Lot=10,000"));
    host.calls.clear();
    view.doSelectionPopupCurrencyPair(view.popupCurrencyPair());
    EXPECT_TRUE(host.calls.isEmpty());

    // The user only reorders: the pop-up follows, the selection stays.
    setShownPairs({kEurJpy, kEurUsd, kUsdJpy});
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFYCATION_CHANGE_CURRENCY_PAIR);
    EXPECT_EQ(popupItems(), QStringList({kEurJpy, kEurUsd, kUsdJpy}));
    EXPECT_EQ(view.popupCurrencyPair()->currentText(), kEurUsd);
    EXPECT_TRUE(host.calls.isEmpty());

    // The user hides the page's pair: it stays first and selected, silently.
    setShownPairs({kUsdJpy, kEurJpy}, {kEurUsd});
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFYCATION_CHANGE_CURRENCY_PAIR);
    EXPECT_EQ(popupItems(), QStringList({kEurUsd, kUsdJpy, kEurJpy}));
    EXPECT_EQ(view.popupCurrencyPair()->currentText(), kEurUsd);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_FALSE(view.returnFromSetting());

    // The user picks another pair: the delegate hears it, the size stays.
    setLot(42);
    // The hidden EUR/USD still holds index 0, so index 1 is USD/JPY. The size was set to 42
    // beforehand so that a reset to the new pair's default would show.
    view.popupCurrencyPair()->setCurrentIndex(1);
    view.doSelectionPopupCurrencyPair(view.popupCurrencyPair());
    EXPECT_EQ(host.calls, QStringList({"pair USD/JPY direct"}));
    EXPECT_EQ(host.current, OptionalText(kUsdJpy));
    EXPECT_EQ(view.stepperValue()->lotValue(), 42);
    // The hidden pair is no longer current: the list is the shown pairs.
    EXPECT_EQ(popupItems(), QStringList({kUsdJpy, kEurJpy}));
}

TEST_F(PairAndLotViewTest, FillingFromALeg)
{
    load();
    host.calls.clear();
    // Pair, side, cross order and size all differ from the leg of SetUp, so a field that was not
    // filled would show.
    const InputMultiOrderDto leg = openingLeg(kUsdJpy, "2", "2", "15", "2");
    view.buildCurrencyPairAndLotNumberData(leg);
    EXPECT_EQ(view.popupCurrencyPair()->currentText(), kUsdJpy);
    EXPECT_EQ(view.radioSellBuy()->selectedTag(), 2);
    EXPECT_EQ(view.radioCrossOrder()->selectedTag(), 2);
    EXPECT_EQ(view.stepperValue()->lotValue(), 15);
    EXPECT_EQ(view.tfLotNumber()->text(), QStringLiteral("15"));
    // The whole list is compared: filling is not reported as a direct pick, and the cross order is
    // set without a call.
    EXPECT_EQ(host.calls, QStringList({"pair USD/JPY", "side 2"}));
    EXPECT_EQ(view.currentCPairIsSelectedInOneTab(), OptionalText(kUsdJpy));

    // A pair the service does not know leaves the pop-up as built.
    host.calls.clear();
    // Only the pair's code differs from the leg before. The side is still filled and reported,
    // while no pair is reported and the remembered one is emptied.
    InputMultiOrderDto unknown = leg;
    unknown.symbolCode = QStringLiteral("99");
    view.buildCurrencyPairAndLotNumberData(unknown);
    EXPECT_EQ(host.calls, QStringList({"side 2"}));
    EXPECT_FALSE(view.currentCPairIsSelectedInOneTab());
}
