// The wait for a market order's execution on its own: the matching rule,
// the buffer's states and bound, the time-out, and the texts of the outcome.
#include <gtest/gtest.h>
#include "push/records/PushOrderDetail.h"
#include "core/LocalizedText.h"
#include "ui/kit/ExecutionWait.h"
#include "support/Wait.h"


namespace {

PushOrderDetail record(const char *id, const char *subId, const char *status, const char *price = "150.123")
{
    PushOrderDetail r;
    r.orderId = QString::fromLatin1(id);
    r.orderSubId = QString::fromLatin1(subId);
    r.orderStatus = QString::fromLatin1(status);
    r.execPrice = QString::fromLatin1(price);
    return r;
}

TEST(ExecutionWaitTest, MatchingRule)
{
    struct Case
    {
        const char *name;
        QList<PushOrderDetail> records;
        QString awaited;
        std::optional<QString> price; // of the record found
    };
    const QList<Case> cases = {
        {"same id", {record("7", "1", "17")}, "7", QString("150.123")},
        {"ids compare as numbers", {record("0007", "1", "17")}, "7", QString("150.123")},
        {"another order", {record("8", "1", "17")}, "7", std::nullopt},
        {"cancelled attached leg skipped",
         {record("7", "10", "8", "0"), record("7", "4", "17", "151.000")}, "7", QString("151.000")},
        {"cancelled IFO legs skipped",
         {record("7", "14", "8", "0"), record("7", "15", "8", "0"), record("7", "13", "17", "152.000")}, "7",
         QString("152.000")},
        {"a live attached leg counts", {record("7", "10", "3", "153.000")}, "7", QString("153.000")},
        {"a cancelled first leg counts", {record("7", "1", "8", "")}, "7", QString("")},
        {"the first match wins", {record("7", "1", "17", "1"), record("7", "1", "17", "2")}, "7", QString("1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = ExecutionWait::findExecution(c.records, c.awaited);
        ASSERT_EQ(found.has_value(), c.price.has_value());
        if (found) {
            EXPECT_EQ(textOrEmpty(found->execPrice), *c.price);
        }
    }
}

TEST(ExecutionWaitTest, RecordsAreBufferedOnlyWhileAnOrderIsOnItsWay)
{
    ExecutionWait wait;
    // Before the first order: ignored.
    wait.showDealtMessage({record("1", "1", "17")});
    EXPECT_TRUE(wait.pushList().isEmpty());
    EXPECT_FALSE(wait.pullOrderId().has_value());

    // On its way: buffered, at most the bound, the oldest dropped.
    wait.orderSent();
    for (int i = 0; i < ExecutionWait::kBufferLimit + 10; ++i)
        wait.showDealtMessage({record(QByteArray::number(i).constData(), "1", "17")});
    ASSERT_EQ(wait.pushList().size(), ExecutionWait::kBufferLimit);
    EXPECT_EQ(wait.pushList().first().orderId, QStringLiteral("10"));

    // The next order starts with an empty buffer.
    wait.orderSent();
    EXPECT_TRUE(wait.pushList().isEmpty());
    wait.showDealtMessage({record("42", "1", "17")});
    // Taking the execution out empties the buffer; a miss leaves it.
    EXPECT_FALSE(wait.takeFromBuffer(QStringLiteral("41")));
    EXPECT_EQ(wait.pushList().size(), 1);
    EXPECT_TRUE(wait.takeFromBuffer(QStringLiteral("42")));
    EXPECT_TRUE(wait.pushList().isEmpty());

    // A reply that starts no wait: still buffering.
    wait.replyWithoutWait();
    wait.showDealtMessage({record("43", "1", "17")});
    EXPECT_EQ(wait.pushList().size(), 1);
}

TEST(ExecutionWaitTest, AWaitEndsOnceByTheExecutionOrByTheTime)
{
    ExecutionWait wait;
    wait.orderSent();
    int dealt = 0;
    int timedOut = 0;
    wait.startWaitting(QStringLiteral("9"), [&](const PushOrderDetail &) { ++dealt; }, [&] { ++timedOut; });
    EXPECT_TRUE(wait.isWaittingToShowPriceDlg());
    wait.showDealtMessage({record("8", "1", "17")}); // not ours
    EXPECT_EQ(dealt, 0);
    wait.showDealtMessage({record("9", "1", "17")});
    wait.showDealtMessage({record("9", "1", "17")}); // after the end: ignored
    EXPECT_EQ(dealt, 1);
    EXPECT_FALSE(wait.isWaittingToShowPriceDlg());
    EXPECT_TRUE(wait.pushList().isEmpty()); // nothing buffered while an id is awaited

    // The time runs out: once, and a late execution is ignored.
    wait.orderSent();
    wait.startWaitting(QStringLiteral("10"), [&](const PushOrderDetail &) { ++dealt; }, [&] { ++timedOut; });
    ASSERT_TRUE(testsupport::waitFor([&] { return timedOut == 1; }, ExecutionWait::kWaitMs + 2000));
    wait.showDealtMessage({record("10", "1", "17")});
    EXPECT_EQ(dealt, 1);
    EXPECT_EQ(timedOut, 1);
    EXPECT_TRUE(wait.isStopChecking());
}

TEST(ExecutionWaitTest, SeveralOrdersAwaitedEndOnTheFirstExecutionOfAny)
{
    ExecutionWait wait;
    wait.orderSent();
    wait.showDealtMessage({record("5", "1", "17", "1.000"), record("6", "1", "17", "2.000")});
    // The buffer is searched order by order, in the orders' order.
    const auto buffered = wait.takeFromBuffer(QStringList{QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("5")});
    ASSERT_TRUE(buffered);
    EXPECT_EQ(buffered->execPrice, QStringLiteral("2.000"));
    EXPECT_TRUE(wait.pushList().isEmpty());

    wait.orderSent();
    QStringList dealt;
    wait.startWaitting(QStringList{QStringLiteral("7"), QStringLiteral("8")},
                       [&](const PushOrderDetail &r) { dealt << textOrEmpty(r.orderId); }, [] {});
    wait.showDealtMessage({record("9", "1", "17")});
    EXPECT_TRUE(dealt.isEmpty());
    wait.showDealtMessage({record("8", "1", "17")});
    wait.showDealtMessage({record("7", "1", "17")}); // the wait has ended
    EXPECT_EQ(dealt, QStringList{QStringLiteral("8")});
}

TEST(ExecutionWaitTest, TheDealtTextTakesThePriceAsPlainText)
{
    const QString withPrice = ExecutionWait::dealtMessage(record("1", "1", "17", "150.123"));
    EXPECT_EQ(withPrice, ExecutionWait::substitutePlaceholder(localizedString(QStringLiteral("ORD_Confirm_message_normal")),
                                                             QStringLiteral("150.123")));
    EXPECT_TRUE(withPrice.contains(QStringLiteral("150.123")));
    EXPECT_EQ(ExecutionWait::dealtMessage(record("1", "1", "17", "")),
              localizedString(QStringLiteral("RESULT_ORDER_MAKET_NOT_HOLD")));

    struct Case
    {
        QString text, value, expected;
    };
    const QList<Case> cases = {
        {"Dealt at %@.", "150.123", "Dealt at 150.123."},
        {"Dealt at %1$@.", "150.123", "Dealt at 150.123."},
        // A value is never read as a format.
        {"Dealt at %@.", "%@%d%s%n", "Dealt at %@%d%s%n."},
        // Only the one placeholder; other conversions stay as written.
        {"%@ at %@ (%d%%)", "1", "1 at %@ (%d%)"},
        {"no placeholder", "1", "no placeholder"},
        {"trailing %", "1", "trailing %"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExecutionWait::substitutePlaceholder(c.text, c.value), c.expected) << c.text.toStdString();
}

} // namespace
