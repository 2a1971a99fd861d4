// The real-time transfer against the local trading service, opened as the
// menu opens it: an amount inside the instant band is checked and executed
// as a real-time transfer ("25"), one outside it, after its confirmation,
// as an ordinary request ("4"), each sent as its own digits; refused
// amounts reach nothing; a refused check brings the window back (but one
// above the payable amount ends the flow); an execution whose reply is lost
// is not sent again; a failed information request is told once and every
// amount is refused then; a refusal reads as the service wrote it.
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "account/AccountWindows.h"
#include "account/RealTimePaymentConfirmDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/widgets/CustomInputTextField.h"

using namespace accounttest;

namespace {

// The three paths are the steps in the order a transfer takes them: the figures, the check, the
// execution. The same strings name the request to fault, to count and to read back, so a changed
// path has to change here alone.
const QString kInfo = QStringLiteral("bondTransferService/getBondTransferInfo");
const QString kConfirm = QStringLiteral("bondTransferService/confirmBondTransfer");
const QString kExecute = QStringLiteral("bondTransferService/executeBondTransfer");

class RealTimePaymentSimTest : public AccountSimTest<RealTimePaymentSimTest>
{
protected:
    // The window is reached through a static accessor and not owned by the fixture, so a flow
    // still open would reach into what follows. The wait accepts a window that was not created or
    // is hidden, but not a fetch under way. If it times out, ASSERT_TRUE leaves here and the base
    // TearDown is not run.
    void TearDown() override
    {
        // Some handlers hold references to locals of the test body, which are gone by now. They
        // have to be dropped before the wait below runs events that could call them.
        answers.clear();
        ASSERT_TRUE(waitFor([] {
            RealTimePaymentInputDlg *w = AccountWindows::accountRequestsAnswer().realInput();
            return !AccountWindows::accountRequestsAnswer().isFetchingRealTimeInput() && (!w || !w->isVisible());
        }));
        AccountSimTest::TearDown();
    }
    static AccountWindows &windows() { return AccountWindows::accountRequestsAnswer(); }
    // Types the amount into the window each time it comes up, then Confirm.
    void typeAmount(const QString &typed)
    {
        // The timer puts the typing off until control is back in the event loop, so the window has
        // finished coming up before Confirm is pressed. With the window as the timer's context,
        // nothing fires once it is destroyed. The handler stays until answers.clear(), so it suits
        // flows that do not lead back to the window.
        answers.on<RealTimePaymentInputDlg>([typed](RealTimePaymentInputDlg *d) {
            QTimer::singleShot(0, d, [d, typed] {
                d->txtTransferRequestAmount()->setText(typed);
                d->btnConfirm();
            });
        });
    }
    // The window's first show types the amount and confirms; its return
    // (the flow leads back to it) is taken down and cancelled.
    struct Returned
    {
        // Counted when the handler runs, before the deferred typing or cancelling. A test that
        // waits for 2 must therefore also wait for the window to be hidden before it reads the
        // field.
        int shown = 0;
        QString field;
    };
    using Return = std::shared_ptr<Returned>;
    // The handler and the test share the counter and the text, so both stay valid whichever is
    // dropped first.
    Return typeThenTakeTheReturn(const QString &typed)
    {
        auto back = std::make_shared<Returned>();
        answers.on<RealTimePaymentInputDlg>([back, typed](RealTimePaymentInputDlg *d) {
            // Settled before the timer is set: the first show makes the count 1 and types, the
            // second makes it 2 and cancels, as would any later one.
            const bool first = ++back->shown == 1;
            QTimer::singleShot(0, d, [back, typed, d, first] {
                if (first) {
                    d->txtTransferRequestAmount()->setText(typed);
                    d->btnConfirm();
                } else {
                    // Read before Cancel, while the field still holds what the flow put back.
                    back->field = d->txtTransferRequestAmount()->text();
                    d->btnCancel();
                }
            });
        });
        return back;
    }
    // Two different windows can ask. The general confirmation is accepted in either case; the flag
    // decides only the transfer's own one, between executing and going back.
    void answerConfirmations(bool execute)
    {
        answers.on<ConfirmDlgCtrl>([](ConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actOk(); }); });
        answers.on<RealTimePaymentConfirmDlgCtrl>([execute](RealTimePaymentConfirmDlgCtrl *d) {
            QTimer::singleShot(0, d, [d, execute] { execute ? d->btnTransferExecute() : d->btnCancel(); });
        });
    }
};

} // namespace

TEST_F(RealTimePaymentSimTest, InsideTheBandARealTimeTransferOutsideItAnOrdinaryRequest)
{
    const BondTransferDto info = session.transferInfo();
    const qint64 possible = textOrEmpty(info.paymentPossibleAmount).toLongLong();
    ASSERT_EQ(textOrEmpty(info.instantlyLowerLimitAmount), QStringLiteral("10000"));
    // Keeps the first case in the band and leaves room for the rest. With 200001 it sends 100001,
    // above the lower limit of 10000, and 100000 stays available, while the other five add up to
    // only 31200.
    ASSERT_GT(possible, 200000);
    ASSERT_LE(possible, 10000000) << "the upper limit lies above what demo01 may take out";
    struct Case
    {
        // What goes into the field, what the check must carry and the cash-flow type expected with
        // it. Separators and surrounding blanks are dropped, leading zeros are not: "10,001"
        // becomes "10001", but "0700" stays "0700".
        QString typed;
        QString sent;
        QString type;
    };
    // Each transfer lowers what may be taken out: the largest first.
    const QList<Case> cases = {
        {QString::number(possible - 100000), QString::number(possible - 100000), QStringLiteral("25")},
        {QStringLiteral("10000"), QStringLiteral("10000"), QStringLiteral("25")},
        {QStringLiteral("10,001"), QStringLiteral("10001"), QStringLiteral("25")},
        {QStringLiteral("9999"), QStringLiteral("9999"), QStringLiteral("4")},
        {QStringLiteral(" 500\t"), QStringLiteral("500"), QStringLiteral("4")},
        {QStringLiteral("0700"), QStringLiteral("0700"), QStringLiteral("4")},
    };
    // The cases run in one session, so requests add up. Boxes and handlers are cleared on each
    // round, because the old handler would type the previous amount.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Taken before the window opens, since earlier rounds have already counted; this one must
        // add exactly one.
        const int executions = session.countOf(kExecute);
        boxes.clear();
        answers.clear();
        typeAmount(c.typed);
        answerConfirmations(true);
        windows().openRealtimeTransferRequestInputScreen();
        // The request is counted before its reply can produce the report, so the count alone would
        // let the checks below run without a box.
        ASSERT_TRUE(waitFor([&] { return session.countOf(kExecute) == executions + 1 && !boxes.boxes().isEmpty(); }));
        const QJsonObject checked = inner(session.requestsTo(kConfirm).last(), "bondTransferDto");
        // Whole objects are compared, so an additional field in the request fails as well as a
        // wrong value.
        EXPECT_EQ(checked, (QJsonObject{{"transferAmount", c.sent}, {"cashFlowType", c.type}}));
        // The execution carries the amount the check answered (the
        // service's own text of it).
        const QJsonObject executed = inner(session.requestsTo(kExecute).last(), "bondTransferDto");
        // Here the amount has been through a number: "0700" went out in the check, and "700" is
        // expected in the execution.
        EXPECT_EQ(executed,
                  (QJsonObject{{"transferAmount", QString::number(c.sent.toLongLong())}, {"cashFlowType", c.type}}));
        const testsupport::SeenBox report = boxes.boxes().last();
        EXPECT_EQ(report.title,
                  localizedString(c.type == u"25" ? QStringLiteral("RTC_tran_sms3")
                                                  : QStringLiteral("PDLG_PIC_DLG_WD_Title")));
        // The lead, the acceptance number as issued between corner
        // brackets, a line break and the second text.
        const QString lead = localizedString(QStringLiteral("RTC_tran_sms1")) + u'\u3010';
        const QString tail = u'\u3011' + QStringLiteral("\n") + localizedString(QStringLiteral("RTC_tran_sms2"));
        // Asserted, because cutting out the number below relies on both ends being there.
        ASSERT_TRUE(report.message.startsWith(lead) && report.message.endsWith(tail)) << report.message.toStdString();
        // What lies between the two ends: a message of 30 characters with a lead of 12 and a tail
        // of 10 leaves the 8 from position 12.
        const QString number = report.message.mid(lead.size(), report.message.size() - lead.size() - tail.size());
        // The plus sign also rules out an empty number.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(number).hasMatch())
            << "the service's cash-flow id: " << number.toStdString();
        EXPECT_TRUE(report.informationIcon) << "a success";
        // The report can be on screen while the flow is still finishing. The next round opens the
        // same window, so this flow has to be over first.
        ASSERT_TRUE(waitFor([] { return !windows().realInput()->isFlowRunning(); }));
        EXPECT_FALSE(windows().realInput()->isVisible()) << "executed: the window does not come back";
    }
}

TEST_F(RealTimePaymentSimTest, RefusedAmountsReachNothingAndTheFieldShowsTheLastAccepted)
{
    const qint64 possible = textOrEmpty(session.transferInfo().paymentPossibleAmount).toLongLong();
    const QString invalid = localizedString(QStringLiteral("RTI_warning1"));
    const QString greater = localizedString(QStringLiteral("RTI_warning2"));
    // Text that is not a positive whole number gets the first message, a number above the payable
    // amount the second. The last two are one above the largest signed 32-bit and 64-bit values:
    // they must read as too large, not wrap to a negative number or count as unreadable.
    const QList<std::pair<QString, QString>> cases = {
        {QString(), invalid},
        {QStringLiteral("0"), invalid},
        {QStringLiteral("-100"), invalid},
        {QStringLiteral("100.5"), invalid},
        {QStringLiteral("1e3"), invalid},
        {QStringLiteral("abc"), invalid},
        {QString::number(possible + 1), greater},
        {QStringLiteral("2147483648"), greater},
        {QStringLiteral("9223372036854775808"), greater},
    };
    // One entry for each case in the same order, so the index of a case also finds its field text
    // and its box.
    QStringList fieldsAfter;
    bool done = false;
    answers.on<RealTimePaymentInputDlg>([&](RealTimePaymentInputDlg *d) {
        QTimer::singleShot(0, d, [&, d] {
            // A refusal leaves the window open, so one show serves all the cases.
            for (const auto &[typed, message] : cases) {
                d->txtTransferRequestAmount()->setText(typed);
                d->btnConfirm();
                fieldsAfter.append(d->txtTransferRequestAmount()->text());
            }
            // Cancel comes after the last case, so the window is closed by the time the test goes
            // on and TearDown does not wait for it in vain.
            d->btnCancel();
            done = true;
        });
    });
    windows().openRealtimeTransferRequestInputScreen();
    ASSERT_TRUE(waitFor([&] { return done; }));
    // The refusals came from the window itself: not one amount got as far as the check.
    EXPECT_EQ(session.countOf(kConfirm), 0);
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(boxes.boxes().size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases.at(i).first.toStdString());
        EXPECT_EQ(boxes.boxes().at(i).message, cases.at(i).second);
        EXPECT_EQ(boxes.boxes().at(i).title, localizedString(QStringLiteral("HSC_warningTitle")));
        EXPECT_EQ(fieldsAfter.at(i), QString()) << "no amount accepted yet: the field is emptied";
    }
}

TEST_F(RealTimePaymentSimTest, ARefusedCheckBringsTheWindowBackButOneAbovePayableEndsTheFlow)
{
    session.fault(kConfirm, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0001"), 1,
                  QStringLiteral("checked and refused"));
    const Return back = typeThenTakeTheReturn(QStringLiteral("20,000"));
    windows().openRealtimeTransferRequestInputScreen();
    ASSERT_TRUE(waitFor([&] { return back->shown == 2 && !windows().realInput()->isVisible(); }));
    // The field may show the amount with separators, so only its digits are compared.
    EXPECT_EQ(CustomInputTextField::bareNumber(back->field), QStringLiteral("20000"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("RTP_tille_error")));
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("checked and refused"));

    // The first handler has already counted two shows and would cancel the next one instead of
    // typing.
    answers.clear();
    boxes.clear();
    session.fault(kConfirm, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0015"), 1,
                  QStringLiteral("above payable"));
    // This handler types on each show, so a window brought back by mistake would confirm again
    // instead of passing unnoticed.
    typeAmount(QStringLiteral("20000"));
    windows().openRealtimeTransferRequestInputScreen();
    // The window may be hidden a little after the flow has ended, so that is waited for separately
    // below.
    ASSERT_TRUE(waitFor([&] { return boxes.boxes().size() == 1 && !windows().realInput()->isFlowRunning(); }));
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("above payable"));
    EXPECT_TRUE(waitFor([&] { return !windows().realInput()->isVisible(); })) << "the flow ends with the window closed";
    EXPECT_EQ(session.countOf(kExecute), 0);
}

TEST_F(RealTimePaymentSimTest, BackInTheConfirmationBringsTheWindowBackAndALostExecutionIsNotSentAgain)
{
    // Back: the window again, with the accepted amount.
    const Return back = typeThenTakeTheReturn(QStringLiteral("15000"));
    // With false the transfer's confirmation is left by Cancel, which must lead back to the input
    // without an execution.
    answerConfirmations(false);
    windows().openRealtimeTransferRequestInputScreen();
    ASSERT_TRUE(waitFor([&] { return back->shown == 2 && !windows().realInput()->isVisible(); }));
    EXPECT_EQ(CustomInputTextField::bareNumber(back->field), QStringLiteral("15000"));
    EXPECT_EQ(session.countOf(kExecute), 0);

    // Execute, the reply lost: one execution, no report, the flow ends.
    answers.clear();
    boxes.clear();
    session.fault(kExecute, QStringLiteral("lost"));
    typeAmount(QStringLiteral("15000"));
    answerConfirmations(true);
    windows().openRealtimeTransferRequestInputScreen();
    // The count rises when the request arrives, while its reply is still awaited. Only with no
    // call active is the loss known to the application, and only then could a repeat follow.
    ASSERT_TRUE(waitFor([&] { return session.countOf(kExecute) == 1 && accountservice::activeCount() == 0; }));
    EXPECT_TRUE(
        waitFor([&] { return !windows().realInput()->isVisible() && !windows().realInput()->isFlowRunning(); }));
    // A repeat or a late box would need the event loop to run, so it gets some more time before
    // the checks that nothing came.
    processMainEvents(100); // (nothing sent again, no box)
    EXPECT_EQ(session.countOf(kExecute), 1) << "never sent twice";
    EXPECT_TRUE(boxes.boxes().isEmpty()) << "the request machinery told the user";
    EXPECT_FALSE(windows().realInput()->isVisible());
    EXPECT_FALSE(windows().realInput()->isFlowRunning());
}

TEST_F(RealTimePaymentSimTest, AFailedInformationRequestIsToldOnceAndEveryAmountIsRefused)
{
    session.fault(kInfo, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0001"), 1, QStringLiteral("no info"));
    bool done = false;
    // Once the window has told of the failed request.
    std::function<void(RealTimePaymentInputDlg *)> step = [&](RealTimePaymentInputDlg *d) {
        if (boxes.boxes().isEmpty() || BoxWatcher::anyVisible()) {
            QTimer::singleShot(10, d, [&step, d] { step(d); });
            return;
        }
        // A well-formed amount, below the 500 that passes when the figures are there. It can be
        // refused as too great only because no payable amount is known.
        d->txtTransferRequestAmount()->setText(QStringLiteral("100"));
        d->btnConfirm();
        d->btnCancel();
        done = true;
    };
    answers.on<RealTimePaymentInputDlg>([&](RealTimePaymentInputDlg *d) { step(d); });
    // Both calls are made without returning to the event loop, so the second meets the first while
    // its request is still open.
    windows().openRealtimeTransferRequestInputScreen();
    windows().openRealtimeTransferRequestInputScreen();
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(session.countOf(kInfo), 1) << "a second choice while the first is asked for is ignored";
    // The first box is from the failed request, the second from the amount typed after it.
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("no info"));
    EXPECT_EQ(boxes.boxes().at(1).message, localizedString(QStringLiteral("RTI_warning2")));
    EXPECT_EQ(session.countOf(kConfirm), 0);
}

// The transfer operations' refusals come percent-encoded; each step's box
// shows the text the service meant.
TEST_F(RealTimePaymentSimTest, ARefusalIsShownAsTheServiceWroteItAtEveryStep)
{
    // Holds Japanese text, blanks, brackets and a colon, which percent-encoding can change, so a
    // message shown without decoding would differ from it.
    const QString refusal = QStringLiteral("即時振替は受付時間外です (21:00 - 7:00)");
    struct Case
    {
        QString path;
        const char *titleKey;
        // Also part of the wait below: 2 for the check, since the window returns once, and 1 for
        // the other two steps.
        int shows; // a refused check brings the window back
    } cases[] = {
        {kInfo, "HSC_warningTitle", 1},
        {kConfirm, "RTP_tille_error", 2},
        {kExecute, "HSC_warningTitle", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        answers.clear();
        boxes.clear();
        session.fault(c.path, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0001"), 1, refusal);
        // An amount in the band the first time the window has its figures;
        // otherwise out of the flow.
        auto shown = std::make_shared<int>(0);
        answers.on<RealTimePaymentInputDlg>([shown](RealTimePaymentInputDlg *d) {
            // The count goes up when the handler runs, not when the timer fires, so each show
            // keeps its own answer to whether it was the first.
            QTimer::singleShot(0, d, [d, first = ++*shown == 1] {
                // When the information request is the refused one there are no figures to type
                // against, so even the first show is cancelled.
                if (first && d->resultFromService().isOK()) {
                    d->txtTransferRequestAmount()->setText(QStringLiteral("20000"));
                    d->btnConfirm();
                } else {
                    d->btnCancel();
                }
            });
        });
        // Accepting is needed to get as far as the execution, the last of the three steps to be
        // refused.
        answerConfirmations(true);
        windows().openRealtimeTransferRequestInputScreen();
        // The box may come before the window returns or the flow ends. Waiting for all of it keeps
        // a late show or reply from falling into the next round, which clears the handlers and
        // sets another fault.
        ASSERT_TRUE(waitFor([&] {
            RealTimePaymentInputDlg *w = windows().realInput();
            return !boxes.boxes().isEmpty() && !BoxWatcher::anyVisible() && *shown == c.shows && w && !w->isVisible()
                && !w->isFlowRunning() && accountservice::activeCount() == 0;
        }));
        EXPECT_EQ(boxes.boxes().first().message, refusal);
        EXPECT_EQ(boxes.boxes().first().title, localizedString(QLatin1String(c.titleKey)));
        EXPECT_FALSE(boxes.boxes().first().informationIcon) << "a refusal keeps the warning icon";
    }
}
