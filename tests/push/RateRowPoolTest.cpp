// The rate rows' pool: a row let go on another thread comes back to the
// next row of its kind with the fields it had, and rows outlive the pool.
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include "push/cache/RateRowPool.h"

namespace {

TEST(RateRowPool, RowLetGoElsewhereComesBackToItsKindWithItsFields)
{
    push::RateRowPool pool;
    std::shared_ptr<PriceAndQuotationDtos> row = pool.take(3);
    row->symbolCode = QStringLiteral("1");
    row->bidRate = QStringLiteral("150.123");
    const PriceAndQuotationDtos *address = row.get();
    const QString *bid = &*row->bidRate;
    // Held by another thread (a screen queue) and let go there.
    std::shared_ptr<const PriceAndQuotationDtos> held = std::move(row);
    std::weak_ptr<const PriceAndQuotationDtos> watch = held;
    std::thread([held = std::move(held)]() mutable { held.reset(); }).join();
    EXPECT_TRUE(watch.expired());

    // Another kind gets a row of its own; its own kind gets the row back.
    const std::shared_ptr<PriceAndQuotationDtos> other = pool.take(1);
    EXPECT_NE(other.get(), address);
    EXPECT_FALSE(other->symbolCode);
    const std::shared_ptr<PriceAndQuotationDtos> again = pool.take(3);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->bidRate, u"150.123");
    EXPECT_EQ(&*again->bidRate, bid);
    // A row in use is never handed out twice.
    EXPECT_NE(pool.take(3).get(), address);
}

TEST(RateRowPool, RowsOutliveThePool)
{
    std::shared_ptr<const PriceAndQuotationDtos> kept;
    std::weak_ptr<const PriceAndQuotationDtos> watch;
    {
        push::RateRowPool pool;
        std::shared_ptr<PriceAndQuotationDtos> row = pool.take(0);
        row->askRate = QStringLiteral("1.08512");
        kept = row;
        watch = kept;
        pool.take(0).reset(); // one back in the pool when it goes
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->askRate, u"1.08512");
    // Let go on another thread after the pool has gone: freed there.
    std::thread([kept = std::move(kept)]() mutable { kept.reset(); }).join();
    EXPECT_TRUE(watch.expired());
}

// Many threads let rows go at once while new ones are taken: every row
// comes back (the same rows serve again, none is lost).
TEST(RateRowPool, RowsComeBackFromManyThreadsAtOnce)
{
    push::RateRowPool pool;
    constexpr int Rows = 20000;
    std::vector<std::set<const PriceAndQuotationDtos *>> made(7); // by kind
    std::vector<std::thread> threads;
    std::vector<std::vector<std::shared_ptr<const PriceAndQuotationDtos>>> handedOut(4);
    for (int i = 0; i < Rows; ++i) {
        std::shared_ptr<PriceAndQuotationDtos> row = pool.take(size_t(i % 7));
        row->seq = QString::number(i);
        made[size_t(i % 7)].insert(row.get());
        handedOut[size_t(i % 4)].push_back(std::move(row));
        if (i % 1000 == 999) {
            for (auto &rows : handedOut)
                threads.emplace_back([rows = std::exchange(rows, {})]() mutable { rows.clear(); });
        }
    }
    for (std::thread &t : threads)
        t.join();
    std::vector<std::shared_ptr<PriceAndQuotationDtos>> again;
    for (size_t kind = 0; kind < made.size(); ++kind) {
        for (size_t i = 0; i < made[kind].size(); ++i) {
            again.push_back(pool.take(kind));
            ASSERT_TRUE(made[kind].count(again.back().get())) << "kind " << kind << ": row " << i << " is new";
        }
    }
}

// A burst's rows (the screens held many at once) are freed once a whole
// window of takes has passed without needing them; the rows the stream takes
// in every window stay and serve again, none made anew.
TEST(RateRowPool, RowsFreeThroughAWindowOfTakesGoAndRowsInUseStay)
{
    push::RateRowPool pool;
    constexpr size_t Burst = 1000;
    constexpr size_t InUse = 40;
    {
        std::vector<std::shared_ptr<PriceAndQuotationDtos>> held;
        for (size_t i = 0; i < Burst; ++i)
            held.push_back(pool.take(2));
    }
    EXPECT_EQ(pool.freeRowsKept(), Burst);
    // The stream after the burst: kinds 2 and 5 in turn, InUse rows of each
    // out at once.
    std::set<const PriceAndQuotationDtos *> serving;
    size_t notServing = 0;
    auto cycle = [&](bool first) {
        std::vector<std::shared_ptr<PriceAndQuotationDtos>> out;
        for (size_t i = 0; i < InUse; ++i) {
            out.push_back(pool.take(2));
            out.push_back(pool.take(5));
        }
        for (const auto &row : out) {
            if (first)
                serving.insert(row.get());
            else
                notServing += serving.count(row.get()) ? 0 : 1;
        }
    };
    cycle(true);
    for (size_t takes = 2 * InUse; takes < 2 * push::RateRowPool::TrimWindow; takes += 2 * InUse)
        cycle(false);
    EXPECT_EQ(notServing, 0u);
    EXPECT_EQ(pool.freeRowsKept(), 2 * InUse);
}

// What a window's end frees is what lay free through all of it: a row that
// was out when the window began and came back in it stays, so does one that
// came back just before its end and the top of a list whose bottom goes,
// and a kind not taken in a whole window loses all its free rows.
TEST(RateRowPool, AWindowsEndFreesOnlyTheRowsFreeThroughAllOfIt)
{
    push::RateRowPool pool;
    constexpr size_t Window = push::RateRowPool::TrimWindow; // the k-th window ends at take k * Window
    size_t takes = 0;
    const auto take = [&](size_t kind) {
        ++takes;
        return pool.take(kind);
    };
    // Kind 0 taken and let go until `last` takes have been made.
    const auto fillTo = [&](size_t last) {
        while (takes < last)
            take(0).reset();
    };

    // The first window: a burst of five rows of kind 1 comes back; a row of
    // kind 2 stays out.
    {
        std::vector<std::shared_ptr<PriceAndQuotationDtos>> burst;
        for (int i = 0; i < 5; ++i)
            burst.push_back(take(1));
    }
    std::shared_ptr<PriceAndQuotationDtos> out = take(2);
    const PriceAndQuotationDtos *const outRow = out.get();
    fillTo(Window - 1);
    take(0).reset(); // ends it: every free row came back in it
    EXPECT_EQ(pool.freeRowsKept(), 5u + 1u);

    // The second: two of the burst serve, the row of kind 2 comes back, and
    // a row of kind 3 comes back just before the end.
    std::set<const PriceAndQuotationDtos *> serving;
    {
        const std::shared_ptr<PriceAndQuotationDtos> a = take(1), b = take(1);
        serving = {a.get(), b.get()};
    }
    out.reset();
    fillTo(2 * Window - 2);
    const PriceAndQuotationDtos *const lateRow = take(3).get();
    std::shared_ptr<PriceAndQuotationDtos> next = take(0); // ends it
    EXPECT_EQ(pool.freeRowsKept(), 2u + 1u + 1u) << "the three of the burst that did not serve are freed";
    const std::shared_ptr<PriceAndQuotationDtos> again = take(2);
    EXPECT_EQ(again.get(), outRow);
    EXPECT_EQ(take(3).get(), lateRow);
    {
        const std::shared_ptr<PriceAndQuotationDtos> a = take(1), b = take(1);
        EXPECT_EQ((std::set<const PriceAndQuotationDtos *>{a.get(), b.get()}), serving);
    }
    next.reset();
    fillTo(3 * Window - 1);
    take(0).reset(); // ends the third: kinds 0, 1 and 3 came back in it
    EXPECT_EQ(pool.freeRowsKept(), 1u + 2u + 1u);

    // The fourth: only kind 0 is taken; kinds 1 and 3 lose their rows
    // (kind 2's is out).
    fillTo(4 * Window - 1);
    next = take(0); // ends it
    EXPECT_EQ(pool.freeRowsKept(), 0u) << "kind 0's one free row is out";
    next.reset();
    EXPECT_EQ(pool.freeRowsKept(), 1u);
}

} // namespace
