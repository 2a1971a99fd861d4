// The rate batches of the push dispatch: every row added for a receiver
// reaches it once and in order through the batches its operations take,
// while receivers come and go, queues are closed between batches and the
// rooms of taken batches serve later ones; a taken batch lets its rows go.
#include <gtest/gtest.h>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include "push/RateBatches.h"

namespace {

push::RateRow makeRow(int n)
{
    auto row = std::make_shared<PriceAndQuotationDtos>();
    row->seq = QString::number(n);
    return row;
}

int seqOf(const push::RateRow &row)
{
    return row->seq->toInt();
}

// A receiver as the dispatch sees it: a queue and a receiver address, and
// an owner when it can go (an order window). The operations queued for it
// run in the order they were queued.
struct Receiver
{
    const void *queue = nullptr;
    const void *address = nullptr;
    std::shared_ptr<int> owner;
    std::deque<std::shared_ptr<RateBatches::Batch>> queued;
    std::vector<int> added, delivered;
};

Receiver receiver(const void *queue, const void *address, std::shared_ptr<int> owner = {})
{
    Receiver r;
    r.queue = queue;
    r.address = address;
    r.owner = std::move(owner);
    return r;
}

class Dispatch
{
public:
    RateBatches batches;
    std::map<int, Receiver> receivers;

    void add(int who, int seq)
    {
        Receiver &r = receivers.at(who);
        r.added.push_back(seq);
        const std::weak_ptr<const void> owner = r.owner;
        if (auto batch = batches.add(r.queue, r.address, makeRow(seq), owner))
            r.queued.push_back(std::move(batch));
    }
    // Runs the receiver's oldest queued operation.
    void runOne(int who)
    {
        Receiver &r = receivers.at(who);
        if (r.queued.empty())
            return;
        const RateBatches::Taken rows = batches.take(r.queued.front());
        r.queued.pop_front();
        for (const push::RateRow &row : rows)
            r.delivered.push_back(seqOf(row));
    }
    void runAll()
    {
        for (auto &[who, r] : receivers)
            while (!r.queued.empty())
                runOne(who);
    }
};

const char kQueueA = 0, kQueueB = 0, kScreen = 0, kPanel = 0, kWindow = 0;

// Adds, operations run, queues closed and an order window closed and
// opened again at the same address, interleaved at random (a fixed seed):
// each receiver gets exactly its rows, in order, however they were batched.
TEST(RateBatches, EveryReceiverGetsItsRowsOnceAndInOrder)
{
    const void *window = &kWindow; // one address for the windows opened there
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Dispatch d;
        d.receivers[0] = receiver(&kQueueA, &kScreen);
        d.receivers[1] = receiver(&kQueueA, &kPanel);
        d.receivers[2] = receiver(&kQueueB, &kScreen);
        d.receivers[3] = receiver(window, window, std::make_shared<int>(3));
        std::mt19937 random(seed);
        int seq = 0;
        int nextWindow = 4;
        for (int step = 0; step < 4000; ++step) {
            const unsigned what = random() % 100;
            const int who = int(random() % 4);
            if (what < 60) {
                d.add(who < 3 ? who : nextWindow - 1, ++seq);
            } else if (what < 90) {
                d.runOne(who < 3 ? who : nextWindow - 1);
            } else if (what < 95) {
                d.batches.close(who % 2 ? &kQueueA : &kQueueB);
            } else {
                // The window closes (its calls queued still run) and another
                // opens at the same address: it never joins the old batch.
                d.receivers.at(nextWindow - 1).owner.reset();
                d.receivers[nextWindow] = receiver(window, window, std::make_shared<int>(nextWindow));
                ++nextWindow;
            }
        }
        d.runAll();
        for (const auto &[who, r] : d.receivers) {
            SCOPED_TRACE(who);
            EXPECT_EQ(r.delivered, r.added);
        }
        EXPECT_LE(d.batches.spareRooms(), RateBatches::SpareRooms);
    }
}

// A rate joins the open batch; another operation on the queue (close)
// makes the next rate open a new one, which its own operation takes.
TEST(RateBatches, CloseMakesTheNextRateOpenABatchBehindTheOperation)
{
    RateBatches batches;
    const auto first = batches.add(&kQueueA, &kScreen, makeRow(1));
    ASSERT_TRUE(first);
    EXPECT_FALSE(batches.add(&kQueueA, &kScreen, makeRow(2)));
    // Another queue's receiver of the same kind has batches of its own.
    EXPECT_TRUE(batches.add(&kQueueB, &kScreen, makeRow(3)));
    batches.close(&kQueueA);
    const auto second = batches.add(&kQueueA, &kScreen, makeRow(4));
    ASSERT_TRUE(second);
    std::vector<int> got;
    for (const auto &batch : {first, second}) {
        const RateBatches::Taken rows = batches.take(batch);
        for (const push::RateRow &row : rows)
            got.push_back(seqOf(row));
        got.push_back(0);
    }
    EXPECT_EQ(got, (std::vector<int>{1, 2, 0, 4, 0}));
}

// Batches at one queue and address are apart by owner: rows without an
// owner (or with the empty one) share one, each owner has its own, and an
// owner gone keeps its batch from one at the address used again.
TEST(RateBatches, OwnersKeepTheirBatchesApartAtOneAddress)
{
    RateBatches batches;
    auto window = std::make_shared<int>(1);
    auto reopened = std::make_shared<int>(2);
    const std::weak_ptr<const void> none, first = window, second = reopened;
    struct Step
    {
        const std::weak_ptr<const void> *owner; // null: the owner-less add
        int seq;
        bool opens;
    };
    const Step steps[] = {
        {nullptr, 1, true}, {&none, 2, false},  {&first, 3, true}, {nullptr, 4, false},
        {&first, 5, false}, {&second, 6, true}, {&none, 7, false}, {&second, 8, false},
    };
    std::vector<std::shared_ptr<RateBatches::Batch>> opened;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.seq);
        auto batch = step.owner ? batches.add(&kQueueA, &kWindow, makeRow(step.seq), *step.owner)
                                : batches.add(&kQueueA, &kWindow, makeRow(step.seq));
        EXPECT_EQ(bool(batch), step.opens);
        if (batch)
            opened.push_back(std::move(batch));
        if (step.seq == 5)
            window.reset(); // its batch stays its own
    }
    std::vector<std::vector<int>> got;
    for (const auto &batch : opened) {
        got.emplace_back();
        for (const push::RateRow &row : batches.take(batch))
            got.back().push_back(seqOf(row));
    }
    EXPECT_EQ(got, (std::vector<std::vector<int>>{{1, 2, 4, 7}, {3, 5}, {6, 8}}));
}

// A taken batch lets its rows go when its operation is done: a room kept
// for later batches holds no row, and a later batch in that room holds
// only its own rows. A burst's large room is not kept.
TEST(RateBatches, TakenRowsAreLetGoAndTheirRoomServesLaterBatchesEmpty)
{
    RateBatches batches;
    const push::RateRow kept = makeRow(1);
    {
        const auto batch = batches.add(&kQueueA, &kScreen, kept);
        for (int i = 2; i <= 40; ++i)
            batches.add(&kQueueA, &kScreen, makeRow(i));
        const RateBatches::Taken rows = batches.take(batch);
        EXPECT_EQ(rows.size(), 40u);
        EXPECT_EQ(kept.use_count(), 2);
    }
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(batches.spareRooms(), 1u);

    const auto next = batches.add(&kQueueA, &kScreen, makeRow(41));
    EXPECT_EQ(batches.spareRooms(), 0u); // the room serves the new batch
    {
        const RateBatches::Taken rows = batches.take(next);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(seqOf(*rows.begin()), 41);
    }

    const auto burst = batches.add(&kQueueA, &kScreen, makeRow(0));
    for (size_t i = 0; i < RateBatches::LargestSpareRoom; ++i)
        batches.add(&kQueueA, &kScreen, kept);
    EXPECT_EQ(kept.use_count(), qsizetype(RateBatches::LargestSpareRoom) + 1);
    batches.take(burst);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(batches.spareRooms(), 0u);
}

// Rows added on one thread while another takes the batches (the receive
// queue and a screen queue): every row arrives once and in order.
TEST(RateBatches, RowsAddedWhileAnotherThreadTakesArriveOnceInOrder)
{
    RateBatches batches;
    constexpr int Rows = 20000;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<RateBatches::Batch>> queued;
    bool done = false;
    std::vector<int> delivered;
    std::thread taker([&] {
        for (;;) {
            std::shared_ptr<RateBatches::Batch> batch;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return done || !queued.empty(); });
                if (queued.empty())
                    return;
                batch = std::move(queued.front());
                queued.pop_front();
            }
            const RateBatches::Taken rows = batches.take(batch);
            for (const push::RateRow &row : rows)
                delivered.push_back(seqOf(row));
        }
    });
    for (int i = 1; i <= Rows; ++i) {
        if (auto batch = batches.add(&kQueueA, &kScreen, makeRow(i))) {
            std::lock_guard lock(mutex);
            queued.push_back(std::move(batch));
            wake.notify_one();
        }
    }
    {
        std::lock_guard lock(mutex);
        done = true;
        wake.notify_one();
    }
    taker.join();
    ASSERT_EQ(delivered.size(), size_t(Rows));
    for (int i = 0; i < Rows; ++i)
        ASSERT_EQ(delivered[size_t(i)], i + 1);
}

} // namespace
