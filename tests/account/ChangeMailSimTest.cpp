// The notification-mail settings against the local trading service, opened
// as the menu opens them: a choice, a second address added and Decide send
// the whole record once; after a failed load nothing can be sent; a refused
// update opens the window again with the record that was sent; a lost reply
// is not sent again and the settings are loaded and shown again; the
// addresses never reach the log; a click on an address's header lets it be
// edited or deleted; a wheel over a choice scrolls the table unless the
// choice has the focus.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "WebService/ConnectionUtils.h"
#include "account/AccountListTable.h"
#include "account/AccountWindows.h"
#include "account/ChangeMailCtrl.h"
#include "account/ChangeMailModel.h"
#include "core/LocalizedText.h"
#include "support/FontSizeChoice.h"
#include "support/MouseWheel.h"
#include "ui/kit/WheelFocusRule.h"

using namespace accounttest;

namespace {

// Each test registers handlers that run when a window of their type shows, opens the settings
// through `windows()`, and turns the event loop with waitFor until request counts, boxes or flags
// show that the flow has ended. Only then does it read the recorded requests. These two paths key
// the counts, the recorded bodies and the injected faults alike. The steps run inside the windows,
// while the final checks run in the test body, so each step sets a flag or counter that proves it
// ran.
const QString kGet = QStringLiteral("mailDeliverySettingService/getMailDeliverySetting");
const QString kUpdate = QStringLiteral("mailDeliverySettingService/updateMailDeliverySetting");

class ChangeMailSimTest : public AccountSimTest<ChangeMailSimTest>
{
protected:
    void TearDown() override
    {
        // The handlers go first: their steps hold references to locals of the test body, which has
        // already returned here, so a window that shows during the wait must not start one.
        answers.clear();
        // The window pointer can be null when no test step has opened it. A timeout fails the
        // assertion and returns, so the base class's TearDown is then not reached.
        ASSERT_TRUE(waitFor([] {
            ChangeMailCtrl *w = windows().changeMailCtrl();
            return !windows().isFetchingMailSetting() && (!w || !w->isVisible()) && accountservice::activeCount() == 0;
        }));
        AccountSimTest::TearDown();
    }
    static AccountWindows &windows() { return AccountWindows::accountRequestsAnswer(); }
    // Each time the window comes up, the next step (the last one repeats).
    void steps(QList<std::function<void(ChangeMailCtrl *)>> list)
    {
        // The list is held by shared pointer so that every copy of the handler draws from the same
        // queue; a list captured by value would start afresh in each copy.
        auto remaining = std::make_shared<QList<std::function<void(ChangeMailCtrl *)>>>(std::move(list));
        answers.on<ChangeMailCtrl>([remaining](ChangeMailCtrl *d) {
            // With two steps the first showing takes one and leaves one, which then serves the
            // second and any later showing. The list must not be empty, as first() needs an
            // element.
            const auto step = remaining->size() > 1 ? remaining->takeFirst() : remaining->first();
            // The step runs from the event loop, after the show handler has returned. With the
            // window as context, the timer is dropped if the window is destroyed first.
            QTimer::singleShot(0, d, [d, step] { step(d); });
        });
    }
};

} // namespace

TEST_F(ChangeMailSimTest, AChoiceAndASecondAddressAreSentInOneRecord)
{
    // Registered before the settings open, because actBtnAddClicked returns only when this editor
    // has closed; the step below checks the new column on the very next line.
    answers.on<AddAndEditMailAddressCtrl>([](AddAndEditMailAddressCtrl *d) {
        QTimer::singleShot(0, d, [d] {
            d->txtMailAddress()->setText(QStringLiteral("second.box@example.com"));
            d->actBtnOkClick();
        });
    });
    bool looked = false;
    steps({[&looked](ChangeMailCtrl *d) {
        looked = true;
        // Column 1 carries mailAddress and column 2 mobileMailAddress, as the record sent at the
        // end shows.
        EXPECT_TRUE(d->isAddressColumnShown(1));
        EXPECT_FALSE(d->isAddressColumnShown(2)) << "an empty second address has no column";
        EXPECT_TRUE(d->btnAdd()->isEnabled());
        EXPECT_FALSE(d->btnEdit()->isEnabled());
        // A failed ASSERT leaves only this lambda: Decide is then not pressed and the wait in the
        // test body runs out.
        ASSERT_NE(d->choiceOf(2, 1), nullptr);
        EXPECT_EQ(d->choiceOf(2, 1)->currentIndex(), 0) << "executions sent, all of them: the first choice";
        // The arguments are mail kind, address column and choice index. Index 1 goes out as
        // orderWebFlg "2", while the new address's untouched index 0 goes out as orderMobileFlg
        // "1".
        d->setChoice(1, 1, 1);
        d->actBtnAddClicked();
        EXPECT_TRUE(d->isAddressColumnShown(2));
        EXPECT_FALSE(d->btnAdd()->isEnabled());
        EXPECT_EQ(d->choiceOf(1, 2)->currentIndex(), 0) << "a new address gets every mail";
        d->actBtnDecideClicked();
    }});
    // Both calls come before waitFor turns the event loop, so the second meets the first load
    // still under way.
    windows().setNotificationMailAddress();
    windows().setNotificationMailAddress();
    // The request is counted before its reply has been handled, so the box is waited for too;
    // last() below needs one.
    ASSERT_TRUE(waitFor([&] { return looked && session.countOf(kUpdate) == 1 && !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(session.countOf(kGet), 1) << "a second choice while the first loads is ignored";
    const QJsonObject sent = inner(session.requestsTo(kUpdate).at(0), "mailSettingDto");
    EXPECT_EQ(sent.value(QStringLiteral("mailAddress")).toString(), QStringLiteral("demo01@example.com"));
    EXPECT_EQ(sent.value(QStringLiteral("mobileMailAddress")).toString(), QStringLiteral("second.box@example.com"));
    EXPECT_EQ(sent.value(QStringLiteral("orderWebFlg")).toString(), QStringLiteral("2"));
    EXPECT_EQ(sent.value(QStringLiteral("orderMobileFlg")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent.value(QStringLiteral("revocationDeliveryMobileFlg")).toString(), QStringLiteral("2"));
    EXPECT_EQ(boxes.boxes().last().message, localizedString(QStringLiteral("DecideMailAddr_textWarning")));
    EXPECT_TRUE(boxes.boxes().last().informationIcon) << "a success";
    for (const char *address : {"demo01@example.com", "second.box@example.com"})
        EXPECT_FALSE(logged().contains(QString::fromLatin1(address))) << address;
}

TEST_F(ChangeMailSimTest, AfterAFailedLoadNothingCanBeSent)
{
    session.fault(kGet, QStringLiteral("result"), QStringLiteral("WCDA_MAIL_0001"));
    bool looked = false;
    steps({[&looked](ChangeMailCtrl *d) {
        looked = true;
        for (QPushButton *b : {d->btnDecide(), d->btnAdd(), d->btnEdit(), d->btnDelete()})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(d->btnCancel()->isEnabled());
        // Calling the slot directly gets past the disabled button, so the zero updates at the end
        // also cover what the slot itself does after a failed load.
        d->actBtnDecideClicked();
        d->actBtnCancelClicked();
    }});
    windows().setNotificationMailAddress();
    // The flag is tested first, since the window pointer may still be null until the window has
    // shown.
    ASSERT_TRUE(waitFor([&] { return looked && !windows().changeMailCtrl()->isVisible(); }));
    EXPECT_EQ(session.countOf(kUpdate), 0);
}

TEST_F(ChangeMailSimTest, ARefusalReopensWithTheRecordSentAndALostReplyLoadsAgain)
{
    session.fault(kUpdate, QStringLiteral("result"), QStringLiteral("WCDA_MAIL_0001"), 1, QStringLiteral("not taken"));
    int shown = 0;
    int reopenedChoice = -1;
    steps({[&shown](ChangeMailCtrl *d) {
               ++shown;
               // The choice loads at index 0, so finding 1 at the reopening can only come from the
               // record sent.
               d->setChoice(1, 1, 1);
               d->actBtnDecideClicked();
           },
           [&](ChangeMailCtrl *d) {
               ++shown;
               reopenedChoice = d->choiceOf(1, 1)->currentIndex();
               d->actBtnCancelClicked();
           }});
    windows().setNotificationMailAddress();
    ASSERT_TRUE(waitFor([&] { return shown == 2 && !windows().changeMailCtrl()->isVisible(); }));
    EXPECT_EQ(reopenedChoice, 1) << "the record that was sent, not the one loaded";
    EXPECT_EQ(session.countOf(kGet), 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("not taken"));
    EXPECT_FALSE(boxes.boxes().at(0).informationIcon);

    // Lost: performed once, then loaded and shown again.
    answers.clear();
    boxes.clear();
    session.fault(kUpdate, QStringLiteral("lost"));
    // The counter must restart, because reopenedChoice still holds 1 from the first half; only
    // shown == 2 proves that the second step below has written it again.
    shown = 0;
    steps({[&shown](ChangeMailCtrl *d) {
               ++shown;
               d->setChoice(3, 1, 1);
               d->actBtnDecideClicked();
           },
           [&](ChangeMailCtrl *d) {
               ++shown;
               reopenedChoice = d->choiceOf(3, 1)->currentIndex();
               d->actBtnCancelClicked();
           }});
    windows().setNotificationMailAddress();
    ASSERT_TRUE(waitFor([&] { return shown == 2 && !windows().changeMailCtrl()->isVisible(); }));
    // The counts run on from the first half. Updates: one refused plus one lost makes 2. Loads:
    // one before the refusal, then one for this opening and one after the lost reply makes 3.
    EXPECT_EQ(session.countOf(kUpdate), 2) << "the lost one not sent again";
    EXPECT_EQ(session.countOf(kGet), 3);
    EXPECT_EQ(reopenedChoice, 1) << "as the service now holds it";
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ChangeMailSimTest, EditAndDeleteChangeOnlyTheirAddress)
{
    answers.on<AddAndEditMailAddressCtrl>([](AddAndEditMailAddressCtrl *d) {
        QTimer::singleShot(0, d, [d] {
            // A blank address is refused first, then the new one taken.
            d->txtMailAddress()->setText(QStringLiteral("   "));
            d->actBtnOkClick();
            d->txtMailAddress()->setText(QStringLiteral("renamed@example.com"));
            d->actBtnOkClick();
        });
    });
    steps({[](ChangeMailCtrl *d) {
        d->didClickTableColumn(1);
        EXPECT_TRUE(d->btnEdit()->isEnabled());
        // The first address can be edited but not deleted; Delete becomes available for the second
        // address only.
        EXPECT_FALSE(d->btnDelete()->isEnabled());
        d->actBtnEditClicked();
        EXPECT_EQ(d->mailAddress(), OptionalText(QStringLiteral("renamed@example.com")));
        EXPECT_FALSE(d->btnEdit()->isEnabled()) << "the editor's close clears the choice";
        d->actBtnDecideClicked();
    }});
    windows().setNotificationMailAddress();
    // Two boxes are due, in this order: the editor's refusal of the blank address, then the answer
    // to the update. Waiting for both keeps at(0) the refusal.
    ASSERT_TRUE(waitFor([&] { return session.countOf(kUpdate) == 1 && boxes.boxes().size() == 2; }));
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("DecideMailAddr_textWarningForBlank")));
    const QJsonObject sent = inner(session.requestsTo(kUpdate).at(0), "mailSettingDto");
    EXPECT_EQ(sent.value(QStringLiteral("mailAddress")).toString(), QStringLiteral("renamed@example.com"));
    EXPECT_EQ(sent.value(QStringLiteral("orderWebFlg")).toString(), QStringLiteral("1")) << "the codes stay";
}

// The address an Edit or a Delete works on is chosen with the mouse on its
// column's header, as a user chooses it.
TEST_F(ChangeMailSimTest, AClickOnAnAddressHeaderLetsThatAddressBeEditedOrDeleted)
{
    // Each opening of the editor takes the next text: Add gets the first, Edit the second. The
    // list being empty at the end shows that both were used, and a third opening would find
    // nothing to take.
    auto typed = std::make_shared<QStringList>(
        QStringList{QStringLiteral("second.box@example.com"), QStringLiteral("other.box@example.com")});
    answers.on<AddAndEditMailAddressCtrl>([typed](AddAndEditMailAddressCtrl *d) {
        QTimer::singleShot(0, d, [d, typed] {
            d->txtMailAddress()->setText(typed->takeFirst());
            d->actBtnOkClick();
        });
    });
    // A disabled button ignores a real mouse click, whereas a direct call of its slot would run
    // regardless, so these clicks also depend on the buttons' state.
    const auto click = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); };
    const auto clickHeader = [](ChangeMailCtrl *d, int column) {
        QHeaderView *header = d->contentTable()->horizontalHeader();
        // The middle of the section in viewport coordinates: a section starting at 120 and 80 wide
        // is clicked at 160. The click goes to the viewport, which is the widget that receives a
        // header's mouse events.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    };
    // Add, Edit, Delete as a click on each header leaves them.
    const auto enabled = [](ChangeMailCtrl *d) {
        // Each bool is written as 1 or 0, so "011" means Add off, Edit on, Delete on.
        return QStringLiteral("%1%2%3")
            .arg(d->btnAdd()->isEnabled())
            .arg(d->btnEdit()->isEnabled())
            .arg(d->btnDelete()->isEnabled());
    };
    bool looked = false;
    steps({[&](ChangeMailCtrl *d) {
        looked = true;
        click(d->btnAdd());
        ASSERT_TRUE(d->isAddressColumnShown(2));
        clickHeader(d, 2);
        EXPECT_EQ(enabled(d), QStringLiteral("011"));
        click(d->btnEdit());
        EXPECT_EQ(d->mobileMailAddress(), OptionalText(QStringLiteral("other.box@example.com")));
        EXPECT_EQ(enabled(d), QStringLiteral("000")) << "the editor's close clears the choice";
        clickHeader(d, 1);
        EXPECT_EQ(enabled(d), QStringLiteral("010"));
        // Column 0 holds no address, so a click there drops the choice made before; column 2 must
        // be clicked again before Delete.
        clickHeader(d, 0);
        EXPECT_EQ(enabled(d), QStringLiteral("000"));
        clickHeader(d, 2);
        click(d->btnDelete());
        EXPECT_FALSE(d->isAddressColumnShown(2));
        // Deleting the second address frees its place, so Add is available again and nothing is
        // chosen.
        EXPECT_EQ(enabled(d), QStringLiteral("100"));
        click(d->btnDecide());
    }});
    windows().setNotificationMailAddress();
    ASSERT_TRUE(waitFor([&] { return looked && session.countOf(kUpdate) == 1 && !boxes.boxes().isEmpty(); }));
    const QJsonObject sent = inner(session.requestsTo(kUpdate).at(0), "mailSettingDto");
    EXPECT_EQ(sent.value(QStringLiteral("mailAddress")).toString(), QStringLiteral("demo01@example.com"));
    // QString treats null and empty as equal, so this holds for an empty text, a JSON null and an
    // absent key alike.
    EXPECT_EQ(sent.value(QStringLiteral("mobileMailAddress")).toString(), QString()) << "deleted";
    EXPECT_TRUE(typed->isEmpty());
}

// At the largest font the table shows half of its rows: a wheel over a
// choice scrolls the table and leaves every choice as loaded; once the
// choice has the focus the wheel changes it, and the table stays.
TEST_F(ChangeMailSimTest, AWheelOverAChoiceScrollsTheTableUnlessTheChoiceHasTheFocus)
{
    // Both objects are set up before the window opens and live to the end of the test body, so
    // they cover the window's whole time on screen.
    const WheelFocusRule rule;
    testsupport::FontSizeChoice fontSize(4);
    const int deposit = 4;
    bool looked = false;
    steps({[&](ChangeMailCtrl *d) {
        looked = true;
        // Reads the first address's choice for every mail kind, so one comparison shows whether
        // the wheel changed any of them.
        const auto choices = [d] {
            QList<int> out;
            for (int kind : changemail::arrMailKey())
                out.append(d->choiceOf(kind, 1)->currentIndex());
            return out;
        };
        // A widget has the focus only in an active window, so the hasFocus and setFocus steps
        // below depend on this.
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QScrollBar *bar = d->contentTable()->verticalScrollBar();
        QComboBox *choice = d->choiceOf(deposit, 1);
        ASSERT_GT(bar->maximum(), 0) << "the table scrolls";
        ASSERT_EQ(bar->value(), 0);
        ASSERT_TRUE(choice->isVisible());
        const QList<int> loaded = choices();
        // The list follows the order of arrMailKey, so the kind is looked up by position. Index 0
        // is needed as the start for the single turn further down.
        ASSERT_EQ(loaded.at(changemail::arrMailKey().indexOf(deposit)), 0) << "demo01 gets deposit mails";

        // Negative turns go towards the last row; the bar stops at its maximum, so ten may be more
        // than the rows need.
        testsupport::turnWheel(choice, -10);
        EXPECT_EQ(bar->value(), bar->maximum()) << "scrolled to the last row";
        EXPECT_EQ(choices(), loaded);
        // By default a Qt combo box can take the focus from a wheel turn, after which the next
        // turn would change the choice.
        EXPECT_FALSE(choice->hasFocus());

        // Back to the top, so that the second half starts from bar 0 and choice 0: one turn must
        // move the choice to 1 and leave the bar at 0.
        bar->setValue(0);
        choice->setFocus(Qt::TabFocusReason);
        testsupport::turnWheel(choice, -1);
        EXPECT_EQ(choice->currentIndex(), 1) << "do not send";
        EXPECT_EQ(bar->value(), 0);
        // Cancel, not Decide: the choice just changed is dropped and no update is counted.
        d->actBtnCancelClicked();
    }});
    windows().setNotificationMailAddress();
    ASSERT_TRUE(waitFor([&] { return looked && !windows().changeMailCtrl()->isVisible(); }));
    EXPECT_EQ(session.countOf(kUpdate), 0);
}
