// The withdrawal list against the local trading service: a request in its
// three calls and its cancellation reach the service and the list; the
// amount typed is judged before any request and sent as its own digits;
// a refused check leads back to the amount (but one above the payable
// amount ends the flow); an execution or a cancellation whose reply is
// lost is not sent again, the list shows what the service holds and the
// user is told that the outcome is not known; while a request is out the
// window says so and still closes; a refusal reads as the service wrote it
// at every step.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

#include "AccountTestSupport.h"
#include "account/AccountListTable.h"
#include "account/PaymentDlgCtrl.h"
#include "core/LocalizedText.h"
#include "ui/widgets/CustomInputTextField.h"

using namespace accounttest;

namespace {

const QString kInfo = QStringLiteral("bondTransferService/getBondTransferInfo");
const QString kConfirm = QStringLiteral("bondTransferService/confirmBondTransfer");
const QString kExecute = QStringLiteral("bondTransferService/executeBondTransfer");
const QString kCancel = QStringLiteral("cancelPaymentRequestService/request");
const QString kSearch = QStringLiteral("cashFlowHistorySearchService/searchCashFlowHistory");

class PaymentDlgSimTest : public AccountSimTest<PaymentDlgSimTest>
{
protected:
    void TearDown() override
    {
        answers.clear();
        if (list) {
            ASSERT_TRUE(waitFor([this] { return !list->isBusy(); }));
            list->close();
        }
        list.reset();
        AccountSimTest::TearDown();
    }
    // The list on screen with its first search shown.
    void open()
    {
        list = std::make_unique<PaymentDlgCtrl>();
        list->show();
        ASSERT_TRUE(waitFor([this] { return list->searchesShown() == 1; }));
    }
    // The amount typed into each input dialog that comes up (then Confirm).
    void typeAmount(const QString &typed)
    {
        answers.on<PaymentInputDlgCtrl>([typed](PaymentInputDlgCtrl *d) {
            QTimer::singleShot(0, d, [d, typed] {
                d->txtRequestTransferAmount()->setText(typed);
                d->actConfirmClick();
            });
        });
    }
    // A request of the amount, confirmed and executed; waits for the list again.
    void requestWithdrawal(const QString &typed)
    {
        const int searches = list->searchesShown();
        typeAmount(typed);
        answers.on<PaymentInputConfirmDlgCtrl>([this](PaymentInputConfirmDlgCtrl *d) {
            confirmedAmountShown = d->lbTransferAmount()->text();
            QTimer::singleShot(0, d, [d] { d->actBtnTransferRequest(); });
        });
        list->btnRequest()->click();
        ASSERT_TRUE(waitFor([&] { return list->searchesShown() > searches && !list->isBusy(); }));
        answers.clear();
    }
    // The amount typed the first time the input dialog comes up, Cancel
    // each time after; Transfer Request in the confirmation. How often the
    // input dialog came up.
    std::shared_ptr<int> requestOnceThenBackOut(const QString &typed)
    {
        auto inputs = std::make_shared<int>(0);
        answers.on<PaymentInputDlgCtrl>([inputs, typed](PaymentInputDlgCtrl *d) {
            QTimer::singleShot(0, d, [d, typed, first = ++*inputs == 1] {
                if (first) {
                    d->txtRequestTransferAmount()->setText(typed);
                    d->actConfirmClick();
                } else {
                    d->actCancelClick();
                }
            });
        });
        answers.on<PaymentInputConfirmDlgCtrl>(
            [](PaymentInputConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actBtnTransferRequest(); }); });
        return inputs;
    }
    QString cellText(int row, int column) const
    {
        return list->contentTable()->model()->index(row, column).data().toString();
    }

    std::unique_ptr<PaymentDlgCtrl> list;
    QString confirmedAmountShown;
};

} // namespace

TEST_F(PaymentDlgSimTest, ARequestAndItsCancellationReachTheServiceAndTheList)
{
    open();
    EXPECT_TRUE(list->dataList().isEmpty());
    EXPECT_EQ(list->coboCurrentInfo()->count(), 1);
    EXPECT_FALSE(list->coboCurrentInfo()->isEnabled()) << "no pending request";
    EXPECT_FALSE(list->contentTable()->isEnabled());
    EXPECT_FALSE(list->btnCancelTransfer()->isEnabled());
    const QJsonObject condition = inner(session.requestsTo(kSearch).last(), "cashFlowSearchConditionDto");
    EXPECT_EQ(condition.value(QStringLiteral("cashFlowType")).toString(), QStringLiteral("4"));
    EXPECT_EQ(condition.value(QStringLiteral("cashFlowStatus")).toString(), QStringLiteral("1"));
    EXPECT_EQ(inner(condition, "tableResultConditionDto").value(QStringLiteral("pageRowSize")).toString(),
              QStringLiteral("100"));

    requestWithdrawal(QStringLiteral("50,000"));
    EXPECT_EQ(confirmedAmountShown, QStringLiteral("50,000"));
    ASSERT_EQ(session.countOf(kConfirm), 1);
    EXPECT_EQ(inner(session.requestsTo(kConfirm).at(0), "bondTransferDto"),
              (QJsonObject{{"transferAmount", "50000"}, {"cashFlowType", "4"}}));
    ASSERT_EQ(session.countOf(kExecute), 1);
    EXPECT_EQ(inner(session.requestsTo(kExecute).at(0), "bondTransferDto"),
              (QJsonObject{{"transferAmount", "50000"}, {"cashFlowType", "4"}}));
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.boxes().last().title, localizedString(QStringLiteral("PDLG_PIC_DLG_WD_Title")));
    ASSERT_EQ(list->dataList().size(), 1);
    const QString id = textOrEmpty(list->dataList().at(0).cashFlowId);
    EXPECT_TRUE(boxes.boxes().last().message.startsWith(localizedString(QStringLiteral("PDLG_PIC_DLG_LBL_Above"))
                                                        + QStringLiteral(" [%1]\n").arg(id)))
        << "the acceptance id";
    EXPECT_TRUE(boxes.boxes().last().informationIcon) << "a success";
    EXPECT_EQ(cellText(0, 0), id);
    EXPECT_EQ(cellText(0, 1), localizedString(QStringLiteral("THW_subjectCCA"))) << "a withdrawal";
    EXPECT_EQ(cellText(0, 3), QStringLiteral("50,000"));
    EXPECT_TRUE(list->keyEquivalentsOn());

    // Cancel it.
    list->contentTable()->selectRow(0);
    ASSERT_TRUE(list->btnCancelTransfer()->isEnabled());
    answers.on<PaymentCancelConfirmDlgCtrl>(
        [](PaymentCancelConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actConfirmClicked(); }); });
    const int searches = list->searchesShown();
    boxes.clear();
    list->btnCancelTransfer()->click();
    ASSERT_TRUE(waitFor([&] { return list->searchesShown() > searches && !list->isBusy(); }));
    ASSERT_EQ(session.countOf(kCancel), 1);
    EXPECT_EQ(session.requestsTo(kCancel).at(0).value(QStringLiteral("cashFlowId")).toString(), id);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("PCC_DLG_LBL_Message")));
    EXPECT_TRUE(boxes.boxes().at(0).informationIcon) << "a success";
    EXPECT_TRUE(list->dataList().isEmpty()) << "cancelled: no longer pending";

    // Closing the cancel dialog without Confirm searches again.
    requestWithdrawal(QStringLiteral("1000"));
    list->contentTable()->selectRow(0);
    answers.on<PaymentCancelConfirmDlgCtrl>(
        [](PaymentCancelConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actCancelClicked(); }); });
    const int before = list->searchesShown();
    list->btnCancelTransfer()->click();
    ASSERT_TRUE(waitFor([&] { return list->searchesShown() > before && !list->isBusy(); }));
    EXPECT_EQ(session.countOf(kCancel), 1);
    EXPECT_EQ(list->dataList().size(), 1);
}

// Each amount typed, and what reaches the service: refused ones reach
// nothing and stay in the field; an accepted one goes out as its digits
// typed, leading zeros kept (only commas and the white space around go),
// and Back brings the input dialog again with it, grouped.
TEST_F(PaymentDlgSimTest, TheAmountTypedIsJudgedBeforeAnyRequestAndSentAsItsDigits)
{
    open();
    const qint64 possible = textOrEmpty(session.transferInfo().paymentPossibleAmount).toLongLong();
    ASSERT_GT(possible, 100000);
    const QString invalid = localizedString(QStringLiteral("PI_DLG_LBL_InputErrorMessage"));
    const QString greater = localizedString(QStringLiteral("PI_DLG_LBL_InputErrorMessageGreater"));
    struct Case
    {
        QString typed;
        QString sent;    // empty: refused
        QString message; // the refusal's
    };
    const QList<Case> cases = {
        {QStringLiteral("1,000,000"), QStringLiteral("1000000"), {}},
        {QStringLiteral("0500"), QStringLiteral("0500"), {}},
        {QStringLiteral(" 0,500 "), QStringLiteral("0500"), {}},
        {QStringLiteral("1,000"), QStringLiteral("1000"), {}},
        {QStringLiteral(" 70000 "), QStringLiteral("70000"), {}},
        {QString::number(possible), QString::number(possible), {}},
        {QString(), {}, invalid},
        {QStringLiteral("0"), {}, invalid},
        {QStringLiteral("000"), {}, invalid},
        {QStringLiteral("-100"), {}, invalid},
        {QStringLiteral("100.5"), {}, invalid},
        {QStringLiteral("12") + QChar(1) + QStringLiteral("3"), {}, invalid},
        {QString::number(possible + 1), {}, greater},
        {QStringLiteral("2147483648"), {}, greater},
        {QStringLiteral("9223372036854775808"), {}, greater},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const int confirms = session.countOf(kConfirm);
        boxes.clear();
        QString fieldAfter;
        bool judged = false;
        bool backShown = false;
        answers.on<PaymentInputDlgCtrl>([&](PaymentInputDlgCtrl *d) {
            QTimer::singleShot(0, d, [d, &c, &fieldAfter, &judged] {
                d->txtRequestTransferAmount()->setText(c.typed);
                d->actConfirmClick();
                judged = true;
                fieldAfter = d->txtRequestTransferAmount()->text();
                if (d->isVisible())
                    d->actCancelClick();
            });
        });
        // Confirmed, then Back: the transferable amount again and the input
        // dialog with the amount entered before.
        QString reopenedWith;
        bool reopened = false;
        answers.on<PaymentInputConfirmDlgCtrl>([&](PaymentInputConfirmDlgCtrl *d) {
            backShown = true;
            answers.clear();
            answers.on<PaymentInputDlgCtrl>([&reopenedWith, &reopened](PaymentInputDlgCtrl *again) {
                reopened = true;
                reopenedWith = again->txtRequestTransferAmount()->text();
                QTimer::singleShot(0, again, [again] { again->actCancelClick(); });
            });
            QTimer::singleShot(0, d, [d] { d->actBtnBackClick(); });
        });
        list->btnRequest()->click();
        if (c.sent.isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return judged && !list->isBusy(); }));
            EXPECT_EQ(session.countOf(kConfirm), confirms) << "nothing sent";
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.boxes().at(0).message, c.message);
            EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("PI_DLG_WD_InputErrorTitle")));
            if (!c.typed.trimmed().isEmpty()) {
                EXPECT_FALSE(fieldAfter.isEmpty()) << "the text typed stays";
            }
        } else {
            ASSERT_TRUE(waitFor([&] { return backShown && reopened && !list->isBusy(); }));
            ASSERT_EQ(session.countOf(kConfirm), confirms + 1);
            EXPECT_EQ(inner(session.requestsTo(kConfirm).last(), "bondTransferDto")
                          .value(QStringLiteral("transferAmount"))
                          .toString(),
                      c.sent);
            // Shown again grouped, as a number.
            EXPECT_EQ(CustomInputTextField::bareNumber(reopenedWith), QString::number(c.sent.toLongLong()))
                << reopenedWith.toStdString();
        }
        answers.clear();
    }
    EXPECT_EQ(session.countOf(kExecute), 0);
}

TEST_F(PaymentDlgSimTest, ARefusedCheckLeadsBackToTheAmountButOneAbovePayableEnds)
{
    open();
    session.fault(kConfirm, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0001"), 1,
                  QStringLiteral("checked and refused"));
    int inputs = 0;
    QString reopenedWith;
    answers.on<PaymentInputDlgCtrl>([&](PaymentInputDlgCtrl *d) {
        ++inputs;
        reopenedWith = d->txtRequestTransferAmount()->text();
        QTimer::singleShot(0, d, [d, inputs] {
            if (inputs == 1) {
                d->txtRequestTransferAmount()->setText(QStringLiteral("12345"));
                d->actConfirmClick();
            } else {
                d->actCancelClick();
            }
        });
    });
    list->btnRequest()->click();
    ASSERT_TRUE(waitFor([&] { return inputs == 2 && !list->isBusy(); }));
    EXPECT_EQ(session.countOf(kInfo), 2) << "the transferable amount is asked for again";
    // Shown grouped, and as plain digits while the field has the focus.
    EXPECT_EQ(CustomInputTextField::bareNumber(reopenedWith), QStringLiteral("12345"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("PDLG_WarningTitle")));
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("checked and refused"));
    EXPECT_FALSE(boxes.boxes().at(0).informationIcon);

    // Above the payable amount: the box, and the flow ends.
    answers.clear();
    boxes.clear();
    session.fault(kConfirm, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0015"), 1,
                  QStringLiteral("above payable"));
    typeAmount(QStringLiteral("12345"));
    list->btnRequest()->click();
    ASSERT_TRUE(waitFor([&] { return boxes.boxes().size() == 1 && !list->isBusy(); }));
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("above payable"));
    processMainEvents(50);
    EXPECT_EQ(session.countOf(kInfo), 3) << "no new start after the box";
    EXPECT_EQ(session.countOf(kExecute), 0);
    EXPECT_TRUE(list->btnRequest()->isEnabled());
    EXPECT_FALSE(list->isLocked());
}

TEST_F(PaymentDlgSimTest, AnExecutionOrACancellationWhoseReplyIsLostIsNotSentAgain)
{
    open();
    session.fault(kExecute, QStringLiteral("lost"));
    requestWithdrawal(QStringLiteral("30000"));
    EXPECT_EQ(session.countOf(kExecute), 1) << "never sent twice";
    ASSERT_EQ(list->dataList().size(), 1) << "the list shows that it went through";
    EXPECT_EQ(list->dataList().at(0).paymentRequestAmount, QStringLiteral("30,000"));
    EXPECT_FALSE(list->isRequestTransferring());
    // The outcome is not known, and the user is told what was read again.
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.messages(), QStringList{localizedString(QStringLiteral("PDLG_NoReply_Request"))});
    EXPECT_TRUE(waitFor([&] { return session.services.reloads == 1; })) << "the account read again";

    boxes.clear();
    session.fault(kCancel, QStringLiteral("lost"));
    list->contentTable()->selectRow(0);
    answers.on<PaymentCancelConfirmDlgCtrl>(
        [](PaymentCancelConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actConfirmClicked(); }); });
    const int searches = list->searchesShown();
    list->btnCancelTransfer()->click();
    ASSERT_TRUE(waitFor([&] { return list->searchesShown() > searches && !list->isBusy(); }));
    EXPECT_EQ(session.countOf(kCancel), 1);
    EXPECT_TRUE(list->dataList().isEmpty()) << "cancelled at the service";
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.messages(), QStringList{localizedString(QStringLiteral("PDLG_NoReply_Cancel"))});
    EXPECT_TRUE(waitFor([&] { return session.services.reloads == 2; }));
}

// After a lost reply the service client's box and the window's word on the
// outcome come one after the other, each alone, in front and taking
// clicks (two at once left the one in front dead to clicks); the word comes
// at once, while the account may still be waiting to be read again.
TEST_F(PaymentDlgSimTest, AfterALostReplyOneBoxAtATimeAndTheWordBeforeTheReReads)
{
    open();
    boxes.setHolding(true);
    testsupport::ServiceErrorBoxes errors(session.delegate, list.get());
    const QString title = localizedString(QStringLiteral("PDLG_WarningTitle")) + u'\n';
    struct Case
    {
        const char *name;
        QString path;
        // Asks for it, with the answer of its confirmation.
        std::function<void()> ask;
        const char *noReplyKey;
        // How the list's rows change once it went through.
        int rowChange;
        const char *shown;
    };
    const Case cases[] = {
        {"a request", kExecute,
         [&] {
             typeAmount(QStringLiteral("20000"));
             answers.on<PaymentInputConfirmDlgCtrl>(
                 [](PaymentInputConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actBtnTransferRequest(); }); });
             list->btnRequest()->click();
         },
         "PDLG_NoReply_Request", +1, "the list shows that it went through"},
        {"a cancellation", kCancel,
         [&] {
             list->contentTable()->selectRow(0);
             answers.on<PaymentCancelConfirmDlgCtrl>(
                 [](PaymentCancelConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actConfirmClicked(); }); });
             list->btnCancelTransfer()->click();
         },
         "PDLG_NoReply_Cancel", -1, "the list shows that it was cancelled"},
    };
    for (const bool rereadsHeld : {false, true}) {
        SCOPED_TRACE(rereadsHeld ? "the re-reads held" : "the re-reads answered");
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const int reloads = session.services.reloads;
            const qsizetype rows = list->dataList().size();
            testsupport::OneBoxAtATime turns(errors, session.services.rereadGate, rereadsHeld);
            turns.start();
            session.fault(c.path, QStringLiteral("lost"));
            c.ask();
            ASSERT_TRUE(waitFor([&] { return turns.done(); }, 60000));
            EXPECT_EQ(turns.told(), title + localizedString(QLatin1String(c.noReplyKey)));
            ASSERT_TRUE(waitFor([&] { return session.services.reloads == reloads + 1; }));
            ASSERT_TRUE(waitFor([&] { return !list->isBusy() && list->dataList().size() == rows + c.rowChange; }))
                << c.shown;
            answers.clear();
        }
    }
}

// A service that answers late: while the request is out the window says so,
// asks for nothing else and still closes at once by its Close button; the
// answer is told over the main window when it comes.
TEST_F(PaymentDlgSimTest, WhileARequestIsOutTheWindowSaysSoAndClosesAtOnce)
{
    open();
    requestWithdrawal(QStringLiteral("40000"));
    ASSERT_EQ(list->dataList().size(), 1);
    boxes.clear();
    struct Case
    {
        QString path;
        const char *statusKey;
        const char *answerTitleKey;
    } cases[] = {
        {kCancel, "PDLG_LBL_SendingCancel", "PCC_DLG_WD_Title"},
        {kExecute, "PDLG_LBL_SendingRequest", "PDLG_PIC_DLG_WD_Title"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (!list) {
            open();
            boxes.clear();
        }
        // The answer is held until the window has closed.
        ASSERT_TRUE(sim->armFault(c.path, QStringLiteral("hold"), {}));
        answers.clear();
        if (c.path == kExecute) {
            requestOnceThenBackOut(QStringLiteral("25000"));
            list->btnRequest()->click();
        } else {
            list->contentTable()->selectRow(0);
            answers.on<PaymentCancelConfirmDlgCtrl>(
                [](PaymentCancelConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actConfirmClicked(); }); });
            list->btnCancelTransfer()->click();
        }
        const int sentBefore = c.path == kExecute ? 1 : 0;
        ASSERT_TRUE(waitFor([&] { return session.countOf(c.path) == sentBefore + 1 && list->isLocked(); }));
        EXPECT_TRUE(list->lbStatus()->isVisible());
        EXPECT_EQ(list->lbStatus()->text(), localizedString(QLatin1String(c.statusKey)));
        for (QWidget *w : std::initializer_list<QWidget *>{list->btnRequest(), list->btnCancelTransfer(),
                                                           list->btnSearch(), list->coboCurrentInfo()})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        ASSERT_TRUE(list->btnClose()->isEnabled());
        QTest::mouseClick(list->btnClose(), Qt::LeftButton, Qt::NoModifier, list->btnClose()->rect().center());
        EXPECT_FALSE(list->isVisible()) << "closed at once";
        EXPECT_TRUE(boxes.boxes().isEmpty());
        sim->releaseHeldExecutions();
        ASSERT_TRUE(waitFor([&] { return !boxes.boxes().isEmpty(); }, 10000));
        EXPECT_EQ(boxes.boxes().first().title, localizedString(QLatin1String(c.answerTitleKey)));
        EXPECT_TRUE(boxes.boxes().first().informationIcon) << "a success, told over the main window";
        ASSERT_TRUE(waitFor([&] { return !list->isBusy(); }));
        list.reset();
    }
    EXPECT_EQ(session.countOf(kExecute), 2);
    EXPECT_EQ(session.countOf(kCancel), 1);
}

TEST_F(PaymentDlgSimTest, ARefusedExecutionIsToldAndLeadsBackToTheAmount)
{
    open();
    session.fault(kExecute, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0001"), 1,
                  QStringLiteral("not now"));
    const std::shared_ptr<int> inputs = requestOnceThenBackOut(QStringLiteral("20000"));
    list->btnRequest()->click();
    ASSERT_TRUE(waitFor([&] { return *inputs == 2 && !list->isBusy(); }));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("not now"));
    EXPECT_FALSE(boxes.boxes().at(0).informationIcon);
    EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("CM_DLG_WD_Error_Title")));
    EXPECT_EQ(session.countOf(kExecute), 1);
}

// The transfer operations' refusals come percent-encoded; each step's box
// shows the text the service meant.
TEST_F(PaymentDlgSimTest, ARefusalIsShownAsTheServiceWroteItAtEveryStep)
{
    open();
    const QString refusal = QStringLiteral("出金できません。受付時間外です (21:00 - 7:00)");
    struct Case
    {
        QString path;
        const char *titleKey;
    } cases[] = {
        {kInfo, "CM_DLG_WD_Error_Title"},
        {kConfirm, "PDLG_WarningTitle"},
        {kExecute, "CM_DLG_WD_Error_Title"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        answers.clear();
        boxes.clear();
        session.fault(c.path, QStringLiteral("result"), QStringLiteral("WCDA_PAYMENT_0001"), 1, refusal);
        requestOnceThenBackOut(QStringLiteral("20000"));
        const int executions = session.countOf(kExecute);
        list->btnRequest()->click();
        ASSERT_TRUE(waitFor([&] { return !boxes.boxes().isEmpty() && !list->isBusy() && !BoxWatcher::anyVisible(); }));
        EXPECT_EQ(boxes.boxes().first().message, refusal);
        EXPECT_EQ(boxes.boxes().first().title, localizedString(QLatin1String(c.titleKey)));
        EXPECT_FALSE(boxes.boxes().first().informationIcon) << "a refusal keeps the warning icon";
        EXPECT_EQ(session.countOf(kExecute), executions + (c.path == kExecute ? 1 : 0));
        ASSERT_TRUE(waitFor([&] {
            PaymentInputDlgCtrl *input = list->paymentInputDlgCtrl();
            return !list->isBusy() && (!input || !input->isVisible());
        }));
    }
}
