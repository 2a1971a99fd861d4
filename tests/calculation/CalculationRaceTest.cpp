// A rate chain and an execution batch racing on the two receive queues end
// with the figures of the same records applied one after the other.
#include <atomic>
#include <thread>
#include "core/NumberText.h"
#include "calculation/CalculationFixture.h"

namespace {

// Each call builds a change of the same position P1, with lots and swap worked out from k. The
// last batch therefore decides its lasting lots and swap: k = 2999 leaves 1 + 2999 % 5 = 5 lots
// and a swap of 2999, however the rates fell in between.
DealtingNotificationData execution(int k)
{
    PushPositionSettlement changed;
    changed.positionId = txt("P1");
    changed.symbolCode = txt("1");
    changed.side = txt("1");
    changed.execPrice = txt("150.000");
    changed.exitPossibleQty = QString::number(1 + k % 5);
    changed.positionQty = changed.exitPossibleQty;
    changed.openSwapProfitLoss = QString::number(k);
    DealtingNotificationData data;
    data.arrayPushPositionSetlement = {changed};
    return data;
}

QString bid(int k)
{
    // The text repeats every 50 steps and keeps three decimals: k = 123 gives 150.023.
    return QString::number(150.0 + (k % 50) / 1000.0, 'f', 3);
}

void rateStep(MarketFixture &m, int k)
{
    // Odd steps quote pair 1 and even steps pair 2. The zeros are placeholders that both branches
    // below overwrite.
    RatePushData r = m.rate(k % 2 ? "1" : "2", "0", "0");
    if (k % 2) {
        r._bidRate = bid(k);
        // The ask starts from the bid's rounded text, so the spread between the two texts stays
        // exact: k = 7 gives 150.007 and 150.010.
        r._askRate = QString::number(leadingDouble(r._bidRate) + 0.003, 'f', 3);
    } else {
        r._bidRate = QString::number(1.1 + (k % 30) / 100000.0, 'f', 5);
        r._askRate = QString::number(leadingDouble(r._bidRate) + 0.0001, 'f', 5);
    }
    m.calc->calculatingRateChain(r, false);
}

void finish(MarketFixture &m)
{
    // The same closing rates on both sides make the figures comparable.
    m.calc->calculatingRateChain(m.rate("1", "150.100", "150.103"), false);
    // Pair 2 needs its own closing rate, as the steps moved both pairs.
    m.calc->calculatingRateChain(m.rate("2", "1.10200", "1.10210"), false);
}

TEST(CalculationRace, RatesAndExecutionsDoNotLoseEachOthersRows)
{
    constexpr int Steps = 3000;
    MarketFixture reference;
    reference.services.system = 1;
    MarketFixture raced;
    raced.services.system = 1;

    for (int k = 0; k < Steps; ++k)
        rateStep(reference, k);
    // All rates first and all batches after is a fair reference, because every batch overwrites
    // the same position and finish() values both runs again at equal rates.
    for (int k = 0; k < Steps; ++k)
        reference.calc->calculatingExecutionBatch(execution(k), nullptr);
    finish(reference);

    std::thread rates([&] {
        for (int k = 0; k < Steps; ++k)
            rateStep(raced, k);
    });
    // A rate never changes lots: right after each batch the stored position
    // and its summary row hold the lots the batch wrote, whatever the rates do.
    int lostWrites = 0;
    std::thread executions([&] {
        for (int k = 0; k < Steps; ++k) {
            raced.calc->calculatingExecutionBatch(execution(k), nullptr);
            const QString lots = QString::number(1 + k % 5);
            // The summary row is expected two lots above P1 itself, for the other buys held on the
            // pair: at k = 4 P1 holds 5 and the row 7.
            if (raced.storedPosition("P1")->exitPossibleQty != lots
                || raced.storedSummary("1")->buyExitPossibleQty != QString::number(3 + k % 5))
                ++lostWrites;
        }
    });
    // A screen reading all along never sees a row half valued (the total is
    // the swap plus the valuation in every row it gets), and the rows it
    // holds never change under it.
    std::atomic<bool> racing{true};
    // Plain ints are enough for these counters: the screen thread alone writes them, and the test
    // reads them after joining it.
    int halfRows = 0;
    int changedHeld = 0;
    std::thread screen([&] {
        auto texts = [&](const DataProvider::PositionList &list) {
            QStringList out;
            for (const auto &p : list) {
                // Rows that have no valuation yet are left out of the check. A bad row may be
                // counted more than once, which does no harm as the test expects zero.
                if (p->unfixedYenProfitLoss
                    && leadingInt64(p->totalProfitLoss)
                        != leadingInt64(p->openSwapProfitLoss) + leadingInt64(p->unfixedYenProfitLoss))
                    ++halfRows;
                out << p->pipProfitLoss.value_or(QString()) + u' ' + p->totalProfitLoss.value_or(QString());
            }
            return out;
        };
        DataProvider::PositionList held;
        QStringList taken;
        while (racing.load()) {
            // The held list is turned into text again before it is replaced; a row edited in place
            // since then would give other texts. On the first pass both lists are empty and so
            // equal.
            if (texts(held) != taken)
                ++changedHeld;
            held = raced.cache.getSoftArrPositionListForUpdatingUI();
            taken = texts(held);
        }
    });
    // Both writers must end before the flag is cleared, so that the screen reads during the whole
    // race. Joining the screen before clearing the flag would wait forever.
    rates.join();
    executions.join();
    racing = false;
    screen.join();
    finish(raced);
    EXPECT_EQ(lostWrites, 0);
    EXPECT_EQ(halfRows, 0);
    EXPECT_EQ(changedHeld, 0);

    const auto expected = reference.cache.getSoftArrPositionListForUpdatingUI();
    const auto actual = raced.cache.getSoftArrPositionListForUpdatingUI();
    // The loop below indexes both lists together, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i]->positionId, expected[i]->positionId);
        EXPECT_EQ(actual[i]->exitPossibleQty, expected[i]->exitPossibleQty) << i;
        EXPECT_EQ(actual[i]->openSwapProfitLoss, expected[i]->openSwapProfitLoss) << i;
        EXPECT_EQ(actual[i]->totalProfitLoss, expected[i]->totalProfitLoss) << i;
        EXPECT_EQ(actual[i]->pipProfitLoss, expected[i]->pipProfitLoss) << i;
    }
    const auto expectedRows = reference.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI();
    const auto actualRows = raced.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI();
    ASSERT_EQ(actualRows.size(), expectedRows.size());
    for (qsizetype i = 0; i < actualRows.size(); ++i) {
        EXPECT_EQ(actualRows[i].buyExitPossibleQty, expectedRows[i].buyExitPossibleQty) << i;
        EXPECT_EQ(actualRows[i].buyExecPrice, expectedRows[i].buyExecPrice) << i;
        EXPECT_EQ(actualRows[i].totalPositionProfitLoss, expectedRows[i].totalPositionProfitLoss) << i;
        EXPECT_EQ(actualRows[i].orderRequiredMargin, expectedRows[i].orderRequiredMargin) << i;
    }
    const auto a = *raced.cache.getAccountDetailForUpdatingUI();
    const auto e = *reference.cache.getAccountDetailForUpdatingUI();
    EXPECT_EQ(a.positionProfitLoss, e.positionProfitLoss);
    EXPECT_EQ(a.openSwapProfitLoss, e.openSwapProfitLoss);
    EXPECT_EQ(a.onOrderRequirdMargin, e.onOrderRequirdMargin);
    EXPECT_EQ(a.orderRequiredMargin, e.orderRequiredMargin);
    EXPECT_EQ(a.receivedMargin, e.receivedMargin);
    EXPECT_EQ(a.nowLeverage, e.nowLeverage);
}

} // namespace
